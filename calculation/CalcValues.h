#pragma once
// The value shapes of the calculation's members and the few steps every member repeats: an empty
// amount to start from, a count that is never rounded as money, a rate, the floor at 0 and the
// two roundings (taxes and premiums down, credits and relief up). An empty value stays empty
// through all of them, so an empty input keeps a figure empty instead of making it 0.
#include "core/values/GomValue.h"
#include "taxmodel/common/WholeEuros.h"

namespace calc {

inline GomValue EmptyAmount() { return GomValue::WithKind(ValueKind::Number); }
inline GomValue Zero() { return GomValue::FromInt(0); }
inline GomValue Flag(bool b) { return GomValue::FromBool(b); }

// A number of days or months: the amount flag off, so no rounding touches it.
inline GomValue Count(long n) {
  GomValue count = GomValue::FromInt(n);
  count.SetAmountFlag(false);
  return count;
}
inline GomValue AsCount(GomValue value) {
  value.SetAmountFlag(false);
  return value;
}

// A rate as a fraction (0.179). It keeps the amount flag the Number constructors give, so the
// premium percentages can be cut to 4 decimals by the value rounding.
inline GomValue Rate(double fraction) { return GomValue::FromDouble(fraction); }

// Replaces a value below 0 by the Number 0; an empty value stays empty.
inline GomValue FloorAtZero(const GomValue& value) {
  return ValueLess(value, Zero()) ? Zero() : value;
}
// An empty value becomes the Number 0 first (for the members that must not stay empty).
inline GomValue EmptyAsZero(const GomValue& value) { return value.IsEmpty() ? Zero() : value; }

// The value, or the cap when the value lies above it. Unlike the minimum of the value rules, an
// empty value stays empty (nothing withheld gives no credit, not the whole cap), and an empty cap
// leaves the value.
inline GomValue CapAt(const GomValue& value, const GomValue& cap) {
  return ValueGreater(value, cap) ? cap : value;
}

// Taxes and premiums: down to whole euros. Credits and relief: up, a fraction below a cent falls
// away (WholeEuros.h).
using ::RoundDownToEuro;
using ::RoundUpToEuro;

// A rate cut down to 4 decimals (premium percentages).
inline GomValue RoundDownTo4Decimals(GomValue rate) {
  RoundValue(rate, kRoundDown, 4);
  return rate;
}

// amount x fraction, the amount's kind and flags kept (empty stays empty).
inline GomValue Times(const GomValue& amount, double fraction) {
  return ValueMultiply(amount, GomValue::FromDouble(fraction));
}

}  // namespace calc

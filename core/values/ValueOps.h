#pragma once
// Comparisons and sums of a value with a plain number, as the rules of the request, the tax model
// and the calculation write them ("the value is at least 65", "the amount minus 1"). The number is
// made a Number value first and the value rules decide the rest: an ordering with an empty or Unset
// side is false, equality holds for an Unset side (GomValue.h).
#include "core/values/GomValue.h"

// value == n, value < n, value > n, value >= n.
[[nodiscard]] bool ValueEqualsInt(const GomValue& value, long n);
[[nodiscard]] bool ValueLessThanInt(const GomValue& value, long n);
[[nodiscard]] bool ValueGreaterThanInt(const GomValue& value, long n);
[[nodiscard]] bool ValueAtLeastInt(const GomValue& value, long n);
// The same tests with the number on the left: n == value, n < value.
[[nodiscard]] bool IntEqualsValue(long n, const GomValue& value);
[[nodiscard]] bool IntLessThanValue(long n, const GomValue& value);
// A Bool made from the flag differs from the value.
[[nodiscard]] bool BoolDiffersFromValue(bool flag, const GomValue& value);

// New values: value - n (an empty or Unset value gives -n), value * factor (an Unset value gives
// itself, an empty one an empty value of its kind), x + value (an empty or Unset value gives x).
GomValue ValueMinusInt(const GomValue& value, long n);
GomValue ValueTimesFactor(const GomValue& value, double factor);
GomValue NumberPlusValue(double x, const GomValue& value);

// In place, answering a copy: value += n (an Unset value or an empty Number becomes n); value -= 1
// unless it is empty.
GomValue AddIntInPlace(GomValue& value, long n);
GomValue DecrementValue(GomValue& value);

/*
 * Wraps each plain number in a GomValue (FromInt for a long, FromDouble for a double, FromBool for
 * a flag) and hands both sides to the general value operation, keeping the number on the side the
 * function's name puts it, so the value rules alone decide empty and Unset cases.
 */
#include "core/values/ValueOps.h"

namespace {

// Each long becomes an integer value, so every comparison and sum here is between two Number
// values.
GomValue Number(long n) { return GomValue::FromInt(n); }

}  // namespace

bool ValueEqualsInt(const GomValue& value, long n) { return ValueEquals(value, Number(n)); }
bool ValueLessThanInt(const GomValue& value, long n) { return ValueLess(value, Number(n)); }
bool ValueGreaterThanInt(const GomValue& value, long n) { return ValueGreater(value, Number(n)); }
bool ValueAtLeastInt(const GomValue& value, long n) {
  return ValueGreaterOrEqual(value, Number(n));
}
bool IntEqualsValue(long n, const GomValue& value) { return ValueEquals(Number(n), value); }
bool IntLessThanValue(long n, const GomValue& value) { return ValueLess(Number(n), value); }

bool BoolDiffersFromValue(bool flag, const GomValue& value) {
  return ValueNotEquals(GomValue::FromBool(flag), value);
}

GomValue ValueMinusInt(const GomValue& value, long n) { return ValueSubtract(value, Number(n)); }

GomValue ValueTimesFactor(const GomValue& value, double factor) {
  return ValueMultiply(value, GomValue::FromDouble(factor));
}

GomValue NumberPlusValue(double x, const GomValue& value) {
  return ValueAdd(GomValue::FromDouble(x), value);
}

// value itself holds the sum afterwards; what AddAssign answers is passed back to the caller.
GomValue AddIntInPlace(GomValue& value, long n) { return value.AddAssign(Number(n)); }

GomValue DecrementValue(GomValue& value) {
  value.Decrement();  // an empty or Unset value stays as it is
  return value;
}

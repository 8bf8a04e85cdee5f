/*
 * Each helper turns its plain number into a GomValue with Number and hands both operands to the
 * general value operation, the number on the side the helper's name gives it. So IntMinusValue(12,
 * v) computes ValueSubtract(12, v), and every empty or Unset rule comes from that operation alone.
 */
#include "taxmodel/common/ValueHelpers.h"

namespace {

// The wrapped operand: never empty, never Unset, so every special case comes from the other side.
GomValue Number(long n) { return GomValue::FromInt(n); }
// The overload follows the argument type: a long parameter picks FromInt, a double picks
// FromDouble.
GomValue Number(double x) { return GomValue::FromDouble(x); }

}  // namespace

bool ValueNotEqualsInt(const GomValue& value, long n) { return ValueNotEquals(value, Number(n)); }
bool ValueAtMostInt(const GomValue& value, long n) { return ValueLessOrEqual(value, Number(n)); }
bool ValueLessThanNumber(const GomValue& value, double x) { return ValueLess(value, Number(x)); }
bool ValueGreaterThanNumber(const GomValue& value, double x) {
  return ValueGreater(value, Number(x));
}
bool ValueNotEqualsText(const GomValue& value, std::string_view text) {
  return ValueNotEquals(value, GomValue::FromText(text));
}

GomValue IntPlusValue(long n, const GomValue& value) { return ValueAdd(Number(n), value); }
GomValue IntMinusValue(long n, const GomValue& value) { return ValueSubtract(Number(n), value); }
GomValue ValueDividedByInt(const GomValue& value, long n) { return ValueDivide(value, Number(n)); }
GomValue NumberDividedByValue(double x, const GomValue& value) {
  return ValueDivide(Number(x), value);
}
GomValue ValueTimesInt(const GomValue& value, long n) { return ValueMultiply(value, Number(n)); }
GomValue NumberTimesValue(double x, const GomValue& value) {
  return ValueMultiply(Number(x), value);
}

// SubtractAssign changes the caller's value itself, and its result is passed back.
GomValue SubtractIntInPlace(GomValue& value, long n) { return value.SubtractAssign(Number(n)); }

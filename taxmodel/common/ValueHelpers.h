#pragma once
// The rules of the return and of the calculation keep combining a value (nearly always an amount)
// with a plain number: a whole-euro limit of the tax-year amounts, a rate, a constant such as 0 or
// 12. These helpers make the number a Number value (an amount, 0 decimals) and apply one value
// operation, so an empty or Unset operand follows the same rule wherever it turns up. The number
// always takes the side its name gives it: IntMinusValue is n - value.
//
// The comparisons and sums with the number first that the request rules use as well live in
// core/values/ValueOps.h.
#include <string_view>

#include "core/values/GomValue.h"

// value != n. An Unset value differs from nothing; an empty one differs from every number.
[[nodiscard]] bool ValueNotEqualsInt(const GomValue& value, long n);
// value <= n, value < x, value > x. False for an empty or Unset value.
[[nodiscard]] bool ValueAtMostInt(const GomValue& value, long n);
[[nodiscard]] bool ValueLessThanNumber(const GomValue& value, double x);
[[nodiscard]] bool ValueGreaterThanNumber(const GomValue& value, double x);
// value != text, the text read as a value of the value's kind ("3112" against a day-month).
[[nodiscard]] bool ValueNotEqualsText(const GomValue& value, std::string_view text);

// n + value, n - value: an empty or Unset value gives n.
GomValue IntPlusValue(long n, const GomValue& value);
GomValue IntMinusValue(long n, const GomValue& value);
// value / n: Unset stays Unset, an empty value stays empty, and a division by 0 gives an empty
// Number (never 0, which would read as a result).
GomValue ValueDividedByInt(const GomValue& value, long n);
// x / value: an Unset value gives x; an empty value or one of 0 gives an empty Number.
GomValue NumberDividedByValue(double x, const GomValue& value);
// value * n: Unset stays Unset, an empty value stays empty.
GomValue ValueTimesInt(const GomValue& value, long n);
// x * value: an Unset value gives x, an empty value an empty Number.
GomValue NumberTimesValue(double x, const GomValue& value);

// value -= n in place (an Unset value or an empty Number becomes -n; a value of another kind stays
// as it is); answers a copy of the value as it now stands.
GomValue SubtractIntInPlace(GomValue& value, long n);

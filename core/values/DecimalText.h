#pragma once
// Decimal text in both directions with the Dutch decimal comma, and the floating tolerance of
// the value rules.
#include <string>
#include <string_view>

// Two doubles are equal when they differ by less than this (2 to the power -52).
constexpr double kValueTolerance = 2.220446049250313e-16;

[[nodiscard]] inline bool IsZeroWithinTolerance(double x) {
  return x < kValueTolerance && x > -kValueTolerance;
}
[[nodiscard]] inline bool EqualWithinTolerance(double a, double b) {
  return IsZeroWithinTolerance(a - b);
}

// The number as text, at most 25 characters: with the printf pattern when one is given, else
// with the given decimals. With the comma the decimal point becomes a comma (without a pattern
// only at its proper place, with a pattern the last '.'). A minus sign not followed by a digit
// 1-9 is dropped, so nothing shows as negative zero.
std::string FormatDecimal(double x, int precision, bool comma, std::string_view pattern = {});
// With the comma and no pattern.
std::string FormatDecimalComma(double x, int precision);
// No decimals, with the comma rule and the pattern.
std::string FormatWholeNumber(double x, std::string_view pattern = {});

// The number read from a text: digits and signs are kept, white space and '.' skipped; a ','
// is the decimal point when commaIsDecimal, otherwise it ends the number, as does any other
// character. So "1.234,5" reads 1234.5 and "12,5 %" 12.5. Nothing readable gives 0.
double ParseDecimalText(std::string_view text, bool commaIsDecimal);

// x to the integer power n by repeated squaring; a negative n gives 1 / x^-n.
double IntegerPower(double x, int n);

#pragma once
// Checks of typed value texts that the input controllers make before a text reaches its binding,
// and the comparison of two bound values of period and balance groups. No text (nullopt) passes
// every check.
#include <optional>
#include <string_view>

// Digits, '.' and ',' only, with '+' or '-' allowed as the first character.
[[nodiscard]] bool IsNumericText(std::optional<std::string_view> text);
// The text read as a number lies strictly between -999999999999 and 9999999999999; a value equal
// to a bound within the value tolerance is out of range.
[[nodiscard]] bool IsAmountInRange(std::optional<std::string_view> text);
[[nodiscard]] bool IsDigitsOnly(std::optional<std::string_view> text);

// The comparison, or equal within the value tolerance.
[[nodiscard]] bool DoubleLessEqual(double a, double b);
[[nodiscard]] bool DoubleGreaterEqual(double a, double b);

// Two controllers' view texts as values (nothing: no controller): true when either controller is
// absent or either value is empty, otherwise whether they differ.
[[nodiscard]] bool ValuesDiffer(std::optional<std::string_view> first,
                                std::optional<std::string_view> second);

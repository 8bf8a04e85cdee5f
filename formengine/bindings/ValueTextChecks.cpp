/*
 * Checks typed texts before they reach their bindings and compares two bound values; a nullopt
 * text passes each check. Number reading, value emptiness and the tolerance all come from the
 * DecimalText and GomValue helpers.
 */
#include "formengine/bindings/ValueTextChecks.h"

#include <algorithm>
#include <string>

#include "core/values/DecimalText.h"
#include "core/values/GomValue.h"

namespace {

// The largest and smallest amounts a field can show.
constexpr double kAmountUpperBound = 9999999999999.0;
// The bounds are not mirror images: the upper bound has thirteen nines, the lower one twelve.
constexpr double kAmountLowerBound = -999999999999.0;

[[nodiscard]] bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsNumericText(std::optional<std::string_view> text) {
  if (!text) return true;
  std::string_view rest = *text;
  // Only one leading sign is skipped, so "+-5" fails. An empty text or a lone sign passes.
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) rest.remove_prefix(1);
  return std::all_of(rest.begin(), rest.end(),
                     [](char c) { return IsDigit(c) || c == '.' || c == ','; });
}

bool IsAmountInRange(std::optional<std::string_view> text) {
  if (!text) return true;
  const double value = ParseDecimalText(*text, true);
  // Both bounds are exclusive and widened by the tolerance: a value within tolerance of
  // 9999999999999 is out of range.
  return value < kAmountUpperBound && !EqualWithinTolerance(value, kAmountUpperBound) &&
         value > kAmountLowerBound && !EqualWithinTolerance(value, kAmountLowerBound);
}

bool IsDigitsOnly(std::optional<std::string_view> text) {
  // An empty text passes.
  return !text || std::all_of(text->begin(), text->end(), IsDigit);
}

bool DoubleLessEqual(double a, double b) { return a < b || EqualWithinTolerance(a, b); }

bool DoubleGreaterEqual(double a, double b) { return a > b || EqualWithinTolerance(a, b); }

bool ValuesDiffer(std::optional<std::string_view> first, std::optional<std::string_view> second) {
  // A missing text or an empty value counts as different, so two empty fields never compare equal
  // here.
  if (!first || !second) return true;
  const GomValue a = GomValue::FromText(*first);
  const GomValue b = GomValue::FromText(*second);
  if (a.IsEmpty() || b.IsEmpty()) return true;
  return ValueNotEquals(a, b);
}

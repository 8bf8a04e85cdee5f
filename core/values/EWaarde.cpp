/*
 * Implements the Number value type: a double payload whose empty state is the DBL_MAX sentinel. It
 * validates range and decimal count, formats with a decimal comma and optional thousands dots,
 * treats near-equal values as equal and near-zero values as false, and does plain double
 * arithmetic. The GomValue layer settles Unset and empty operands and converts the other operand
 * to a Number before calling in, so these methods read and write payloads directly.
 */
#include <cfloat>
#include <cmath>

#include "core/values/DecimalText.h"
#include "core/values/EType.h"
#include "core/values/TextHelpers.h"

namespace {

// Precondition of every use: v holds a NumberPayload, since std::get throws otherwise.
double Of(const GomValue& v) { return v.AsNumber().value; }

// Dots between the groups of three digits of the integer part (counted from the comma).
std::string GroupThousands(const std::string& text) {
  const std::size_t first = text.find_first_of("0123456789");
  // A text without any digit is returned unchanged.
  if (first == std::string::npos) return text;
  std::size_t end = text.find(',');
  // Without a comma the whole text counts as the integer part.
  if (end == std::string::npos) end = text.size();
  std::string grouped = text.substr(0, first);
  for (std::size_t i = first; i < end; ++i) {
    // A dot goes before each digit whose distance to the comma is a multiple of three, never
    // before the first digit. For "-1234567,89", first is 1 and end is 8, so dots land before
    // indexes 2 and 5, giving "-1.234.567,89".
    if (i > first && (end - i) % 3 == 0) grouped += '.';
    grouped += text[i];
  }
  return grouped + text.substr(end);
}

}  // namespace

bool EWaarde::Validate(const GomValue& value, MessageNumber& message) const {
  message = 0;
  // An empty value is valid; being out of range and having too many decimals both set the same
  // message.
  if (IsEmpty(value)) return true;
  const double x = Of(value);
  // Each bound is widened by kValueTolerance, so a value within tolerance of a limit still passes.
  const bool inRange = x >= kMinimum - kValueTolerance && x <= kMaximum + kValueTolerance;
  // Decimals 0 through 8 are accepted.
  if (inRange && value.AsNumber().decimals < 9) return true;
  message = 1013_msg;
  return false;
}

bool EWaarde::IsEmpty(const GomValue& value) const { return Of(value) == DBL_MAX; }

void EWaarde::Clear(GomValue& value) const { value.AsNumber().value = DBL_MAX; }

void EWaarde::Parse(GomValue& value, std::string_view text) const {
  if (text.empty()) {
    Clear(value);
  } else {
    value.AsNumber().value = ParseDecimalText(text, true);
  }
}

void EWaarde::AssignFrom(GomValue& target, const GomValue& source) const {
  switch (source.Kind()) {
    // Only the double is taken from a Number source; the target keeps its own amount flag and
    // decimals.
    case ValueKind::Number:
      target.AsNumber().value = Of(source);
      break;
    case ValueKind::Text:
      // A blank text empties the target here, whereas Parse only clears on a text of length zero.
      if (IsBlankText(source.TextValue())) {
        Clear(target);
      } else {
        Parse(target, source.TextValue());
      }
      break;
    case ValueKind::Bool:
      target.AsNumber().value = source.BoolValue() ? 1.0 : 0.0;
      break;
    // Other kinds leave the target unchanged.
    default:
      break;
  }
}

std::string EWaarde::Format(const GomValue& value, std::string_view pattern) const {
  if (IsEmpty(value)) return {};
  // The limits are checked on the truncated whole part, so a fraction just past a limit still
  // formats; beyond them a marker text replaces the digits.
  const double whole = std::trunc(Of(value));
  if (whole > kMaximum) return "!te veel";
  if (whole < kMinimum) return "!te weinig";
  const std::string text = FormatDecimalComma(Of(value), value.AsNumber().decimals);
  // A pattern starting with 'J' asks for thousands dots; any other or empty pattern gives the
  // plain text.
  return !pattern.empty() && pattern[0] == 'J' ? GroupThousands(text) : text;
}

bool EWaarde::Equal(const GomValue& a, const GomValue& b) const {
  return EqualWithinTolerance(Of(a), Of(b));
}
bool EWaarde::LessOrEqual(const GomValue& a, const GomValue& b) const {
  // Less is exact but Equal uses the tolerance, so an a slightly above b, within tolerance, still
  // counts as less-or-equal.
  return Less(a, b) || Equal(a, b);
}
bool EWaarde::GreaterOrEqual(const GomValue& a, const GomValue& b) const {
  return Greater(a, b) || Equal(a, b);
}
bool EWaarde::Less(const GomValue& a, const GomValue& b) const { return Of(a) < Of(b); }
bool EWaarde::Greater(const GomValue& a, const GomValue& b) const { return Of(a) > Of(b); }

bool EWaarde::And(const GomValue& a, const GomValue& b) const {
  // A value within tolerance of zero counts as false.
  return !IsZeroWithinTolerance(Of(a)) && !IsZeroWithinTolerance(Of(b));
}
bool EWaarde::Or(const GomValue& a, const GomValue& b) const {
  return !IsZeroWithinTolerance(Of(a)) || !IsZeroWithinTolerance(Of(b));
}
bool EWaarde::Not(const GomValue& a) const { return IsZeroWithinTolerance(Of(a)); }

GomValue EWaarde::AddAssign(GomValue& a, const GomValue& b) const {
  // The in-place forms change only the double, keeping flags and decimals; GomValue::AddAssign and
  // SubtractAssign screen out empty operands before calling.
  a.AsNumber().value += Of(b);
  return a;
}
GomValue EWaarde::SubtractAssign(GomValue& a, const GomValue& b) const {
  a.AsNumber().value -= Of(b);
  return a;
}
GomValue EWaarde::Increment(GomValue& a) const {
  a.AsNumber().value += 1.0;
  return a;
}
GomValue EWaarde::Decrement(GomValue& a) const {
  a.AsNumber().value -= 1.0;
  return a;
}
GomValue EWaarde::Negate(GomValue& a) const {
  a.AsNumber().value = -Of(a);
  return a;
}

GomValue EWaarde::Add(const GomValue& a, const GomValue& b) const {
  // Results come from FromDouble, so they are amounts with 0 decimals whatever the operands held.
  return GomValue::FromDouble(Of(a) + Of(b));
}
GomValue EWaarde::Subtract(const GomValue& a, const GomValue& b) const {
  return GomValue::FromDouble(Of(a) - Of(b));
}
GomValue EWaarde::Multiply(const GomValue& a, const GomValue& b) const {
  return GomValue::FromDouble(Of(a) * Of(b));
}
GomValue EWaarde::Divide(const GomValue& a, const GomValue& b) const {
  // ValueDivide returns early on a zero divisor, so that path never reaches this division with
  // one.
  return GomValue::FromDouble(Of(a) / Of(b));
}

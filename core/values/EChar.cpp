/*
 * Implements the Char value type on one byte in the payload's c field. A blank is the empty value,
 * and a zero byte formats as empty text. Reading a text keeps only its first byte, and an empty
 * text gives the blank.
 */
#include "core/values/EType.h"

bool EChar::Validate(const GomValue&, MessageNumber& message) const {
  message = 0;
  return true;
}

bool EChar::IsEmpty(const GomValue& value) const { return value.CharValue() == ' '; }

void EChar::Clear(GomValue& value) const { value.AsChar().c = ' '; }

void EChar::Parse(GomValue& value, std::string_view text) const {
  value.AsChar().c = text.empty() ? ' ' : text[0];
}

void EChar::AssignFrom(GomValue& target, const GomValue& source) const {
  switch (source.Kind()) {
    case ValueKind::Text:
      Parse(target, source.TextValue());
      break;
    case ValueKind::Char:
      target.AsChar().c = source.CharValue();
      break;
    case ValueKind::Bool:
      // A Bool becomes 'J' or 'N', the letters that EBoolean reads as true and false.
      target.AsChar().c = source.BoolValue() ? 'J' : 'N';
      break;
    default:
      break;
  }
}

std::string EChar::Format(const GomValue& value, std::string_view) const {
  const char c = value.CharValue();
  return c == '\0' ? std::string() : std::string(1, c);  // a zero byte ends a text
}

bool EChar::Equal(const GomValue& a, const GomValue& b) const {
  return a.CharValue() == b.CharValue();
}
bool EChar::And(const GomValue& a, const GomValue& b) const {
  // And and Or test for the zero byte, not for the blank, so two blanks And to true.
  return a.CharValue() != '\0' && b.CharValue() != '\0';
}
bool EChar::Or(const GomValue& a, const GomValue& b) const {
  return a.CharValue() != '\0' || b.CharValue() != '\0';
}

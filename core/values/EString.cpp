/*
 * Implements the Text value type on the payload's text string. A text of only blanks counts as
 * empty and formats as empty text, and a value of another kind is converted through its own
 * Text().
 */
#include "core/values/EType.h"
#include "core/values/TextHelpers.h"

bool EString::Validate(const GomValue&, MessageNumber& message) const {
  message = 0;
  return true;
}

// Blank-only text is empty here, yet Equal still compares bytes, so "  " is not Equal to "".
bool EString::IsEmpty(const GomValue& value) const { return IsBlankText(value.TextValue()); }

void EString::Clear(GomValue& value) const { value.AsText().text.clear(); }

void EString::Parse(GomValue& value, std::string_view text) const { value.StoreText(text); }

void EString::AssignFrom(GomValue& target, const GomValue& source) const {
  if (source.Kind() == ValueKind::Text) {
    target.StoreText(source.TextValue());
  } else {
    target.StoreText(source.Text());
  }
}

std::string EString::Format(const GomValue& value, std::string_view) const {
  return IsEmpty(value) ? std::string() : value.TextValue();
}

bool EString::Equal(const GomValue& a, const GomValue& b) const {
  return a.TextValue() == b.TextValue();
}

// The raw texts are joined as stored, and the answer is a copy of a after the change.
GomValue EString::AddAssign(GomValue& a, const GomValue& b) const {
  a.StoreText(a.TextValue() + b.TextValue());
  return a;
}

GomValue EString::Add(const GomValue& a, const GomValue& b) const {
  return GomValue::FromText(a.TextValue() + b.TextValue());
}

/*
 * Implements the Bool value type on the payload's b field. There 1 is true and formats as J, and 0
 * is false, formats as N and is also the empty value, so clearing and reading an empty text both
 * give false.
 */
#include "core/values/EType.h"

namespace {

void Set(GomValue& value, bool b) { value.AsBool().b = b ? 1 : 0; }

}  // namespace

bool EBoolean::Validate(const GomValue&, MessageNumber& message) const {
  message = 0;
  return true;
}

bool EBoolean::IsEmpty(const GomValue& value) const { return value.AsBool().b == 0; }

void EBoolean::Clear(GomValue& value) const { Set(value, false); }

void EBoolean::Parse(GomValue& value, std::string_view text) const {
  // Only an uppercase J as the first character gives true, so "ja" or "1" read false, unlike
  // AssignFrom from a Text, which also takes '1'.
  Set(value, !text.empty() && text[0] == 'J');
}

void EBoolean::AssignFrom(GomValue& target, const GomValue& source) const {
  switch (source.Kind()) {
    case ValueKind::Number:
      Set(target, !source.IsEmpty() && source.IsTrue());
      break;
    case ValueKind::Text: {
      const std::string& text = source.TextValue();
      Set(target, !text.empty() && (text[0] == 'J' || text[0] == '1'));
      break;
    }
    case ValueKind::Char: {
      const char c = source.CharValue();
      // A Char counts as true unless it is a blank or 'N', so 'j' or 'X' give true.
      Set(target, c != ' ' && c != 'N');
      break;
    }
    case ValueKind::Bool:
      target.AsBool().b = source.AsBool().b;
      break;
    default:
      break;
  }
}

std::string EBoolean::Format(const GomValue& value, std::string_view) const {
  // Any b other than 0 or 1 formats as one blank.
  switch (value.AsBool().b) {
    case 1:
      return "J";
    case 0:
      return "N";
    default:
      return " ";
  }
}

bool EBoolean::Equal(const GomValue& a, const GomValue& b) const {
  return a.AsBool().b == b.AsBool().b;
}
bool EBoolean::And(const GomValue& a, const GomValue& b) const {
  return a.AsBool().b != 0 && b.AsBool().b != 0;
}
bool EBoolean::Or(const GomValue& a, const GomValue& b) const {
  return a.AsBool().b != 0 || b.AsBool().b != 0;
}

/*
 * Connects template elements to model members. ElementValueText resolves an element's path, then
 * reads the member or calls it, and formats the result. StoreElementText goes the other way: it
 * validates a text and writes it, forced, in the member's current kind. ElementMemberAccepts only
 * asks whether the member is editable. All three resolve through ElementMember, so a path that
 * names no member gives an empty text or false.
 */
#include "filing/documents/ElementValue.h"

#include <algorithm>
#include <optional>

#include "core/gom/MemberRef.h"
#include "core/gom/MemberTable.h"

namespace {

// The member an element names; nothing when its path names no member.
std::optional<PathResolution> ElementMember(std::string_view path) {
  const PathResolution found = ResolvePath(path);
  if (!found.IsMember()) return std::nullopt;
  return found;
}

}  // namespace

std::string FormatElementValue(const GomValue& value, std::string_view mask) {
  if (!mask.empty()) return value.Format(mask);
  std::string text = value.Text();
  // Without a mask, a number's decimal comma becomes a point, so "12,5" is written as "12.5".
  if (value.Kind() == ValueKind::Number) std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

std::string ElementValueText(const ElementSettings& settings) {
  const auto found = ElementMember(settings.gomPath);
  if (!found) return {};
  // Only a function takes an argument: given to a stored member it would be written.
  const GomValue value = settings.repetitionIndex != -1 && found->kind == MemberKind::Function
                             ? found->Member().Call(GomValue::FromInt(settings.repetitionIndex))
                             : found->Member().Read();
  return value.IsEmpty() ? std::string() : FormatElementValue(value, settings.mask);
}

bool ElementMemberAccepts(const ElementSettings& settings) {
  std::string path = settings.gomPath;
  // Each "#" is read as 0, so the path "a#.b" is checked as "a0.b".
  std::replace(path.begin(), path.end(), '#', '0');
  const auto found = ElementMember(path);
  return found && found->Member().IsEditable();
}

bool StoreElementText(const ElementSettings& settings, std::string_view text) {
  const auto found = ElementMember(settings.gomPath);
  if (!found || !IsAttributeKind(found->kind)) return false;
  const MemberRef member = found->Member();
  if (!member.ValidateText(text, nullptr)) return false;
  // The forced read only supplies the kind that the text is parsed into.
  const GomValue current = member.ReadForced();
  member.Write(GomValue::FromTextAs(text, current.Kind()), MemberWriteMode::kForced);
  return true;
}

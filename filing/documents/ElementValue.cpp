#include "filing/documents/ElementValue.h"

#include <algorithm>
#include <optional>

#include "core/gom/GomAccess.h"
#include "core/gom/MemberTable.h"

namespace {

struct MemberRef {
  int component = -1;
  int member = -1;
  int kind = kPathNothing;
};

std::optional<MemberRef> ResolveMember(std::string_view path) {
  MemberRef ref;
  if (ResolveGomPath(path, &ref.component, &ref.member, -1, &ref.kind) < 0 || ref.member < 0) {
    return std::nullopt;
  }
  return ref;
}

bool IsFunction(const MemberRef& ref) { return ref.kind == static_cast<int>(MemberKind::Function); }

bool IsStored(const MemberRef& ref) {
  return ref.kind == static_cast<int>(MemberKind::Attribute) ||
         ref.kind == static_cast<int>(MemberKind::TransientAttribute);
}

}  // namespace

std::string FormatElementValue(const GomValue& value, std::string_view mask) {
  if (!mask.empty()) return value.Format(mask);
  std::string text = value.Text();
  if (value.Kind() == ValueKind::Number) std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

std::string ElementValueText(const ElementSettings& settings) {
  const auto ref = ResolveMember(settings.gomPath);
  if (!ref) return {};
  // Only a function takes an argument: given to a stored member it would be written.
  const GomValue argument = settings.repetitionIndex != -1 && IsFunction(*ref)
                                ? GomValue::FromInt(settings.repetitionIndex)
                                : GomValue();
  const GomValue value = GomValueAccess(ref->component, ref->member, argument, false, nullptr);
  return value.IsEmpty() ? std::string() : FormatElementValue(value, settings.mask);
}

bool ElementMemberAccepts(const ElementSettings& settings) {
  std::string path = settings.gomPath;
  std::replace(path.begin(), path.end(), '#', '0');
  const auto ref = ResolveMember(path);
  return ref && GomIsMemberEditable(ref->component, ref->member, 0);
}

bool StoreElementText(const ElementSettings& settings, std::string_view text) {
  const auto ref = ResolveMember(settings.gomPath);
  if (!ref || !IsStored(*ref)) return false;
  if (!GomValidateText(ref->component, ref->member, text, nullptr)) return false;
  const GomValue current = GomValueAccess(ref->component, ref->member, GomValue(), true, nullptr);
  GomValueAccess(ref->component, ref->member, GomValue::FromTextAs(text, current.Kind()), true,
                 nullptr);
  return true;
}

#include "core/gom/GomAccess.h"

#include <array>

#include "core/gom/CalcCache.h"
#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomHost.h"
#include "core/gom/TransLog.h"

namespace {

// A path of at most 255 characters has at most 128 non-empty segments.
constexpr std::size_t kMaxSegments = (kMaxGomPathLength + 1) / 2;

struct Segments {
  std::array<std::string_view, kMaxSegments> items;
  std::size_t count = 0;
};

Segments Split(std::string_view path) {
  Segments segments;
  std::size_t from = 0;
  while (from <= path.size()) {
    std::size_t dot = path.find('.', from);
    if (dot == std::string_view::npos) dot = path.size();
    if (dot > from && segments.count < kMaxSegments) {
      segments.items[segments.count++] = path.substr(from, dot - from);
    }
    from = dot + 1;
  }
  return segments;
}

}  // namespace

int PersonReturnIndex(Person person) {
  return ComponentRegistry::Instance().PersonIndex(static_cast<int>(person));
}

int CurrentReturnIndex() { return PersonReturnIndex(GomCurrentPerson()); }

int ResolveGomPath(std::string_view path, int* component, int* member, int start, int* kind) {
  if (!IsNumbered()) return -1;
  int foundComponent = -1;
  int foundMember = -1;
  int foundKind = kPathNothing;
  int result = -1;
  auto finish = [&]() {
    if (component != nullptr) *component = foundComponent;
    if (member != nullptr) *member = foundMember;
    if (kind != nullptr) *kind = foundKind;
    return result;
  };

  if (path.size() > static_cast<std::size_t>(kMaxGomPathLength)) {
    path = path.substr(0, kMaxGomPathLength);
  }
  const int root = RootIndex();
  int current = ComponentAt(start) != nullptr ? start : root;
  if (!path.empty() && path.front() == '/') {
    current = root;
    path.remove_prefix(1);
  }
  const Segments segments = Split(path);
  std::size_t next = 0;
  if (current == root && segments.count > 0 &&
      (segments.items[0] == "aangifte" || segments.items[0] == "ander")) {
    const Person person = GomCurrentPerson();
    current = PersonReturnIndex(segments.items[0] == "aangifte" ? person : OtherPerson(person));
    if (current < 0) return finish();
    result = current;
    next = 1;
  }
  if (next >= segments.count) return finish();  // nothing after the start: no component

  for (; next + 1 < segments.count; ++next) {
    current = FindChild(segments.items[next], current);
    if (current < 0) {
      result = -1;
      return finish();
    }
  }

  std::string_view name = segments.items[next];
  MemberKind sought = MemberKind::Attribute;
  if (name.size() > 2 && name.ends_with("()")) {
    name.remove_suffix(2);
    sought = MemberKind::Function;
  }
  const Component* c = ComponentAt(current);
  const int m = c != nullptr ? c->FindMember(name, sought) : -1;
  if (m >= 0) {
    const MemberKind found = c->MemberKindOf(m);
    foundComponent = current;
    foundMember = m;
    foundKind = static_cast<int>(found);
    result = m;
  } else {
    foundComponent = FindChild(name, current);
    foundKind = foundComponent >= 0 ? kPathComponent : kPathNothing;
    result = foundComponent;
  }
  return finish();
}

GomValue GomValueAccess(int component, int member, const GomValue& argument, bool force,
                        bool* changed) {
  CalcCache& cache = CalcCache::Instance();
  if (argument.IsUnset()) {
    cache.EnableIfNeeded();
  } else {
    cache.InvalidateAll();
  }
  if (changed != nullptr) *changed = false;
  Component* c = ComponentAt(component);
  if (c == nullptr) return GomValue();
  if (member < 0) return GomValue::FromBool(c->IsApplicable());
  return c->AccessMember(member, argument, force, changed, false);
}

bool GomValidateText(int component, int member, std::string_view text, BaseController* controller) {
  CalcCache::Instance().EnableIfNeeded();
  Component* c = ComponentAt(component);
  return c != nullptr && c->ValidateText(member, text, controller);
}

bool GomIsMemberEditable(int component, int a, int b) {
  CalcCache::Instance().EnableIfNeeded();
  Component* c = ComponentAt(component);
  return c != nullptr && c->IsMemberEditable(a, b);
}

void GomCallChangeHook(bool before, int component, int member) {
  if (Component* c = ComponentAt(component)) c->CallChangeHook(before, member);
}

void ResetGomState() {
  TransactionLog::Instance().Reset();
  CalcCache::Instance().Reset();
  ComponentRegistry::Instance().Reset();
}

/*
 * Implements the member handle and path resolution. A MemberRef holds only two indices and looks
 * its component up on every call, so once the component has left the tree it answers the defaults
 * (None, Unset, false). Reads and questions switch the calculation cache on, while writes and
 * calls clear it, all through Access. ResolvePath splits a path into dot-separated segments and
 * maps a leading person word to a return through the host. It walks child components by name, then
 * tries the last segment as a member and, failing that, as a child.
 */
#include "core/gom/MemberRef.h"

#include <array>

#include "core/gom/CalcCache.h"
#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/GomHost.h"

namespace {

// A path of at most 255 characters has at most 128 non-empty segments.
constexpr std::size_t kMaxSegments = (kMaxGomPathLength + 1) / 2;

// A fixed array of views into the path: only the first count items are filled, and they stay valid
// only while the path's characters do.
struct Segments {
  std::array<std::string_view, kMaxSegments> items;
  std::size_t count = 0;
};

// Collects the stretches between dots, skipping empty ones and any past kMaxSegments. The loop
// runs while from <= size so that the stretch after the last dot is seen. For example, "a..b."
// gives "a" (from 0), skips the empty stretch at 2, gives "b" (from 3), then finds nothing at 5
// and stops with from 6.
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

// --- MemberRef ---------------------------------------------------------------------------------

bool MemberRef::Exists() const { return Kind() != MemberKind::None; }

MemberKind MemberRef::Kind() const {
  const Component* c = ComponentAt(component_);
  return c != nullptr ? c->MemberKindOf(member_) : MemberKind::None;
}

std::string MemberRef::PathText() const {
  return Exists() ? MemberPathText(component_, member_) : std::string();
}

// An Unset argument makes this a read that switches the cache on. Any other argument clears the
// whole cache before the component is looked up, so even a write to a missing member clears it.
GomValue MemberRef::Access(const GomValue& argument, bool force, bool* changed) const {
  CalcCache& cache = CalcCache::Instance();
  if (argument.IsUnset()) {
    cache.EnableIfNeeded();
  } else {
    cache.InvalidateAll();
  }
  // Reset before the early return, so a missing member reads as unchanged.
  if (changed != nullptr) *changed = false;
  Component* c = ComponentAt(component_);
  if (c == nullptr || member_ < 0) return GomValue();
  return c->AccessMember(member_, argument, force, changed, false);
}

GomValue MemberRef::Read() const { return Access(UnsetValue(), false, nullptr); }

GomValue MemberRef::ReadForced() const { return Access(UnsetValue(), true, nullptr); }

// Writing an Unset value takes the read branch above: it switches the cache on instead of clearing
// it.
GomValue MemberRef::Write(const GomValue& value, MemberWriteMode mode, bool* changed) const {
  return Access(value, mode == MemberWriteMode::kForced, changed);
}

GomValue MemberRef::Call(const GomValue& argument, MemberWriteMode mode) const {
  return Access(argument, mode == MemberWriteMode::kForced, nullptr);
}

// Only the component is asked; the member index is not checked, so a ref with an unknown member
// still answers its component's applicability.
bool MemberRef::IsApplicable() const {
  CalcCache::Instance().EnableIfNeeded();
  Component* c = ComponentAt(component_);
  return c != nullptr && c->IsApplicable();
}

bool MemberRef::IsEditable(int detail) const {
  CalcCache::Instance().EnableIfNeeded();
  Component* c = ComponentAt(component_);
  return c != nullptr && c->IsMemberEditable(member_, detail);
}

bool MemberRef::ValidateText(std::string_view text, BaseController* controller) const {
  CalcCache::Instance().EnableIfNeeded();
  Component* c = ComponentAt(component_);
  return c != nullptr && c->ValidateText(member_, text, controller);
}

namespace {

// One slot for the whole program: it holds the last ref passed to BeforeChange until any
// AfterChange empties it.
MemberRef editUnderWay;  // between BeforeChange and AfterChange

}  // namespace

void MemberRef::BeforeChange() const {
  // Set before the hook runs, so the hook itself already sees this edit as under way.
  editUnderWay = *this;
  if (Component* c = ComponentAt(component_)) c->CallChangeHook(true, member_);
}

void MemberRef::AfterChange() const {
  if (Component* c = ComponentAt(component_)) c->CallChangeHook(false, member_);
  // Emptied only after the hook, which still sees the edit.
  editUnderWay = MemberRef();
}

MemberRef MemberEditUnderWay() { return editUnderWay; }

// --- paths -------------------------------------------------------------------------------------

PathResolution ResolvePath(std::string_view path, int start) {
  // The result starts as kNothing, so each early return answers nothing.
  PathResolution found;
  if (!IsNumbered()) return found;
  // Longer paths are cut to their first 255 characters rather than refused.
  if (path.size() > static_cast<std::size_t>(kMaxGomPathLength)) {
    path = path.substr(0, kMaxGomPathLength);
  }
  const int root = RootIndex();
  int current = ComponentAt(start) != nullptr ? start : root;
  // A leading slash restarts at the root even when start names a component.
  if (!path.empty() && path.front() == '/') {
    current = root;
    path.remove_prefix(1);
  }
  const Segments segments = Split(path);
  std::size_t next = 0;
  // The person words count only at the root. With the partner current, "ander.box1" is looked up
  // under the taxpayer's return; below the root the same words are ordinary child names.
  if (current == root && segments.count > 0 &&
      (segments.items[0] == "aangifte" || segments.items[0] == "ander")) {
    const Person person = GomCurrentPerson();
    current = PersonReturnIndex(segments.items[0] == "aangifte" ? person : OtherPerson(person));
    if (current < 0) return found;
    next = 1;
    if (next >= segments.count) {  // a bare "aangifte": the return, no member
      found.target = PathTarget::kPersonReturn;
      found.component = current;
      return found;
    }
  }
  if (next >= segments.count) return found;  // nothing after the start

  // Every segment but the last must name a child of the component before it; the first unknown
  // name ends the walk with nothing.
  for (; next + 1 < segments.count; ++next) {
    current = FindChild(segments.items[next], current);
    if (current < 0) return found;
  }

  std::string_view name = segments.items[next];
  MemberKind sought = MemberKind::Attribute;
  // The size test keeps a bare "()" from becoming an empty name. "VISGevuld()" seeks the function
  // VISGevuld, and "wBedrag" an attribute.
  if (name.size() > 2 && name.ends_with("()")) {
    name.remove_suffix(2);
    sought = MemberKind::Function;
  }
  const Component* c = ComponentAt(current);
  const int m = c != nullptr ? c->FindMember(name, sought) : -1;
  if (m >= 0) {
    found.target = PathTarget::kMember;
    found.component = current;
    found.member = m;
    // The kind is read back from the component rather than copied from sought.
    found.kind = c->MemberKindOf(m);
    return found;
  }
  // A last segment that names no member may still name a child; a name that ended in "()" is tried
  // as a child without its parentheses.
  const int child = FindChild(name, current);
  if (child >= 0) {
    found.target = PathTarget::kComponent;
    found.component = child;
  }
  return found;
}

MemberRef ResolveMember(std::string_view path, int start) {
  return ResolvePath(path, start).Member();
}

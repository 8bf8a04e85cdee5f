#pragma once
// The typed face of the access layer: a member named by (component index, member index) with one
// call per thing done to it, and the result of resolving a path that says what it found. The
// bindings, the facade, the product and the tools reach the model through these; the procedural
// names of GomAccess.h forward to them.
//
// Every access drives the calculation cache as the access layer does: a read, an applicability or
// an editability question switches it on; a write, or a call with an argument, clears every cached
// value first, whether or not anything changes. Nothing here notifies bound controls: the callers
// do.
#include <string>
#include <string_view>

#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class BaseController;

// Whose write it is: the user's follows the component's applicability (a component that does
// not apply ignores it); a forced write stores whatever the applicability (loading, undo,
// take-over).
enum class MemberWriteMode { kUser, kForced };

class MemberRef {
 public:
  MemberRef() = default;  // names nothing
  MemberRef(int component, int member) : component_(component), member_(member) {}

  int ComponentIndex() const { return component_; }
  int MemberIndex() const { return member_; }
  // The component is in the tree and the member in its chain.
  [[nodiscard]] bool Exists() const;
  // The member's kind; None when it does not exist.
  MemberKind Kind() const;
  // The member's path ("aangever.soFi.sNr"); empty when it does not exist.
  std::string PathText() const;

  // The value as a screen reads it (an empty value of the kind while the component does not
  // apply); Unset when the member does not exist.
  GomValue Read() const;
  // The value whatever the component's applicability.
  GomValue ReadForced() const;
  // Stores the value (converted to the member's kind) and answers it as stored; `changed` (may be
  // null) tells whether it differs from the value before.
  GomValue Write(const GomValue& value, MemberWriteMode mode, bool* changed = nullptr) const;
  // Calls a function member with an argument (header fields take the person); like a write it
  // clears the cache first.
  GomValue Call(const GomValue& argument, MemberWriteMode mode = MemberWriteMode::kUser) const;

  // Whether the member's component applies; false outside the tree.
  [[nodiscard]] bool IsApplicable() const;
  // The component's answer whether the member may be edited (Component::IsMemberEditable with
  // the member and the detail); false outside the tree.
  [[nodiscard]] bool IsEditable(int detail = 0) const;
  // Whether the text may be stored in the member (nothing is stored); a refusal queues its
  // message for the controller.
  [[nodiscard]] bool ValidateText(std::string_view text, BaseController* controller) const;
  // The component's hooks around an edit of the member. In between the member is the edit under
  // way (MemberEditUnderWay).
  void BeforeChange() const;
  void AfterChange() const;

  friend bool operator==(const MemberRef&, const MemberRef&) = default;

 private:
  // The one road into the component's member operation.
  GomValue Access(const GomValue& argument, bool force, bool* changed) const;

  int component_ = -1;
  int member_ = -1;
};

// The member a binding is editing, between its BeforeChange and AfterChange; names nothing
// outside an edit. The guard of a request already sent, asked in between, reads whose data the
// edit reaches from it.
MemberRef MemberEditUnderWay();

// What a path named.
enum class PathTarget {
  kNothing,       // it does not resolve (or names nothing after its start)
  kPersonReturn,  // a bare "aangifte" or "ander": the person's return, no member
  kComponent,     // a component; no member
  kMember,        // a member of a component
};

struct PathResolution {
  PathTarget target = PathTarget::kNothing;
  int component = -1;                  // the component found (the member's owner for a member)
  int member = -1;                     // the member index; -1 unless a member was found
  MemberKind kind = MemberKind::None;  // the member's kind; None unless a member was found

  [[nodiscard]] bool IsMember() const { return target == PathTarget::kMember; }
  [[nodiscard]] bool IsComponent() const { return target == PathTarget::kComponent; }
  // The member found; names nothing unless IsMember.
  MemberRef Member() const { return IsMember() ? MemberRef(component, member) : MemberRef(); }
};

// Resolves a GOM path (GomAccess.h) from the start component (negative or outside the tree: the
// root). Nothing resolves in a tree that is not numbered.
PathResolution ResolvePath(std::string_view path, int start = -1);
// The member at the path; names nothing when the path names no member.
MemberRef ResolveMember(std::string_view path, int start = -1);

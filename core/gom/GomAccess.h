#pragma once
// The procedural access layer over the component tree: resolve a dotted path to (component index,
// member index), read, write or call a member by that pair, check a typed text for a member, and
// call the change hooks around an edit. Reads switch the calculation cache on; writes clear it.
// The layer never notifies bound controls itself: its callers do.
//
// Code reaches members through the typed MemberRef and PathResolution (MemberRef.h); the
// functions below keep the access layer's procedural names and int conventions as one-line
// forwarders over them.
//
// A GOM path is made of segments separated by '.' (empty segments are ignored): component names
// (an element of a repeated child with its number, as loon(2)) and, last, a member name; a last
// segment ending in "()" names a function. A leading "/" starts at the root; from the root a
// first segment "aangifte" stands for the current person's return and "ander" for the other
// person's. At most 255 characters are read. Example: aangifte.box1.loon(0).wBedrag.
#include <string_view>

#include "core/gom/GomHost.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class BaseController;

inline constexpr int kMaxGomPathLength = 255;

// Path kinds reported by resolution.
enum GomPathKind : int {
  kPathNothing = 0,
  kPathComponent = 1,  // a component, no member
  // otherwise the MemberKind of the member found: 2, 4 or 8
};

// Resolves a path from the start component (negative or outside the tree: the root). Answers the
// member index when a member was found, the child's index when the last segment named a child,
// the person's return index for a bare "aangifte" or "ander", and -1 when the path does not
// resolve. Outputs may be null; a tree that is not numbered leaves them alone.
int ResolveGomPath(std::string_view path, int* component, int* member, int start, int* kind);

// Reads (Unset argument) or writes a member. A write first invalidates every cached computed
// value, changed or not; a read switches the cache on. A component index outside the tree gives
// Unset; a negative member index gives a Bool of the component's applicability; a member index
// outside the chain gives Unset. `changed` (may be null) tells whether an attribute write changed
// the value. Never notifies.
GomValue GomValueAccess(int component, int member, const GomValue& argument, bool force,
                        bool* changed);

// Whether the text may be stored in the member (nothing is stored); a refusal queues its message.
[[nodiscard]] bool GomValidateText(int component, int member, std::string_view text,
                                   BaseController* controller);

// The component's IsMemberEditable; false for a component outside the tree.
[[nodiscard]] bool GomIsMemberEditable(int component, int a, int b);

// BeforeMemberChange (before) or AfterMemberChange (after) with the member's operation.
void GomCallChangeHook(bool before, int component, int member);

// The index of a person's return ("aangever" or "partner"); -1 when absent.
int PersonReturnIndex(Person person);
// The current person's return (the one "aangifte" resolves to), -1 when absent.
int CurrentReturnIndex();

// Back to the state at program start: no tree, an empty unreserved cache, no transaction.
// Destroys the shared child arrays; the components the caller owns must be gone (or are
// forgotten). Tests call it between cases.
void ResetGomState();

#pragma once
// The access layer over the component tree. Code reaches members through the typed MemberRef and
// PathResolution (MemberRef.h): resolve a dotted path to (component index, member index), read,
// write or call a member by that pair, check a typed text for a member, and call the change hooks
// around an edit. Reads switch the calculation cache on; writes clear it. The layer never
// notifies bound controls itself: its callers do. This header keeps the path grammar, the
// persons' returns and the reset between tests.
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

inline constexpr int kMaxGomPathLength = 255;

// The index of a person's return ("aangever" or "partner"); -1 when absent.
int PersonReturnIndex(Person person);
// The current person's return (the one "aangifte" resolves to), -1 when absent.
int CurrentReturnIndex();

// Back to the state at program start: no tree, an empty unreserved cache, no transaction.
// Destroys the shared child arrays; the components the caller owns must be gone (or are
// forgotten). Tests call it between cases.
void ResetGomState();

#pragma once
// Components of a request reached by their path below another component (product/root/
// ProductPaths.h), for the questions, checks and done marks the request's rules read, write and
// reset on children that the tax model supplies. A child that is not there reads as an empty
// request's: not applicable, unanswered, not selected (core/components/PathReads.h), an empty
// value; writes and resets to it do nothing. Once the child exists it is read as it is.
//
// The product's own writes go through the attribute protocol as a set (logged, not reported, left
// alone by a component that does not apply) and clear the calculation cache like every other
// write.
#include "core/components/PathReads.h"
#include "core/gom/ChildPath.h"
#include "core/gom/Component.h"
#include "core/gom/MemberRef.h"
#include "core/values/GomValue.h"
#include "product/root/ProductPaths.h"

// The member the path names, read without force (empty when its component does not apply);
// `empty` for a missing child, Unset for a member the child does not have.
GomValue MemberAt(const Component& from, const ReadPath& path, const GomValue& empty);

// The member the path names, for what a MemberRef does; names nothing for a missing child or a
// member the child does not have.
MemberRef MemberRefAt(const Component& from, const ReadPath& path);

// Sets the attribute the path names and clears the calculation cache; false for a missing child
// or a member that is no attribute of it.
[[nodiscard]] bool WriteMemberAt(const Component& from, const ReadPath& path,
                                 const GomValue& value);

// Sets an attribute on the user's behalf and clears the calculation cache.
void WriteForUser(Attribute& attribute, const GomValue& value);

// Empties the subtree of the component at the path (Component::ResetSubtree; a member the path
// names is not read) and clears the calculation cache; nothing for a missing child (it has
// nothing to empty).
void ResetAt(const Component& from, const ReadPath& path);

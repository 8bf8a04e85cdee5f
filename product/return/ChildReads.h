#pragma once
// Components of a request reached by their path below another component ("burgerlijkeStaat.
// samenwonend.notarielContract"), for the questions, checks and done marks the request's rules read
// and reset on children that the tax model supplies. A child that is not there reads as an empty
// request's: not applicable, unanswered, not selected, an empty value; writes and resets to it do
// nothing. Once the child exists it is read as it is.
//
// The product's own writes go through the attribute protocol as a set (logged, not reported, left
// alone by a component that does not apply) and clear the calculation cache like every other
// write.
#include <string_view>

#include "core/gom/ChildPath.h"
#include "core/gom/Component.h"
#include "core/values/GomValue.h"

// CVraag::AnswerIsYes / AnswerIsNo of a question; Component::HasInput; IsApplicable; CBool::
// IsSelected. False for a missing child.
[[nodiscard]] bool AnsweredYesAt(const Component& from, std::string_view path);
[[nodiscard]] bool AnsweredNoAt(const Component& from, std::string_view path);
[[nodiscard]] bool HasInputAt(const Component& from, std::string_view path);
[[nodiscard]] bool AppliesAt(const Component& from, std::string_view path);
[[nodiscard]] bool SelectedAt(const Component& from, std::string_view path);

// A member of a component read without force (empty when it does not apply); Unset for a member
// the component does not have.
GomValue MemberAt(Component& component, std::string_view member);
// The same at a path; `empty` for a missing child.
GomValue MemberAt(const Component& from, std::string_view path, std::string_view member,
                  const GomValue& empty);

// Sets an attribute of a component by name and clears the calculation cache; false when the
// component has no such attribute.
[[nodiscard]] bool WriteMember(Component& component, std::string_view member,
                               const GomValue& value);
// The same at a path; false for a missing child.
[[nodiscard]] bool WriteMemberAt(const Component& from, std::string_view path,
                                 std::string_view member, const GomValue& value);

// Sets an attribute on the user's behalf and clears the calculation cache.
void WriteForUser(Attribute& attribute, const GomValue& value);

// Empties the subtree at the path (Component::ResetSubtree) and clears the calculation cache;
// nothing for a missing child (it has nothing to empty).
void ResetAt(const Component& from, std::string_view path);

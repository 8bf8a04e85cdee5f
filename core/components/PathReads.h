#pragma once
// What a component below another answers, reached by a ReadPath (core/gom/ChildPath.h): the
// questions, tick boxes and pages the calculation and the product read of a person's return. The
// path's component is read; its member, when it names one, is not. A component that is not there
// (or not of the kind asked) reads as an empty request's: not applicable, without input,
// unanswered, not ticked.
#include "core/gom/ChildPath.h"
#include "core/gom/Component.h"

// Component::IsApplicable of the component at the path.
[[nodiscard]] bool AppliesAt(const Component& from, const ReadPath& path);
// Component::HasInput of the component at the path.
[[nodiscard]] bool HasInputAt(const Component& from, const ReadPath& path);
// CVraag::AnswerIsYes / AnswerIsNo of the question at the path: it applies and is answered J / N.
[[nodiscard]] bool AnsweredYesAt(const Component& from, const ReadPath& path);
[[nodiscard]] bool AnsweredNoAt(const Component& from, const ReadPath& path);
// CBool::IsSelected of the tick box at the path.
[[nodiscard]] bool SelectedAt(const Component& from, const ReadPath& path);

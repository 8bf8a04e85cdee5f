/*
 * Each read resolves the path with ChildAtPath and asks the component it finds. A missing
 * component answers false. The question and tick-box reads also answer false when the component
 * there fails the dynamic_cast to CVraag or CBool.
 */
#include "core/components/PathReads.h"

#include "core/components/GenericValues.h"

bool AppliesAt(const Component& from, const ReadPath& path) {
  Component* child = ChildAtPath(from, path);
  return child != nullptr && child->IsApplicable();
}

bool HasInputAt(const Component& from, const ReadPath& path) {
  Component* child = ChildAtPath(from, path);
  return child != nullptr && child->HasInput();
}

bool AnsweredYesAt(const Component& from, const ReadPath& path) {
  // A component of another kind at the path reads as unanswered, not as an error.
  auto* question = dynamic_cast<CVraag*>(ChildAtPath(from, path));
  return question != nullptr && question->AnswerIsYes();
}

bool AnsweredNoAt(const Component& from, const ReadPath& path) {
  auto* question = dynamic_cast<CVraag*>(ChildAtPath(from, path));
  return question != nullptr && question->AnswerIsNo();
}

bool SelectedAt(const Component& from, const ReadPath& path) {
  auto* check = dynamic_cast<CBool*>(ChildAtPath(from, path));
  return check != nullptr && check->IsSelected();
}

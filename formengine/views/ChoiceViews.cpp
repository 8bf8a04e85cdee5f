/*
 * Makes the platform controls of the choice views and mirrors the bound member into them: a list
 * entry or radio item is selected when the nearest binding's value text equals its answer code, a
 * check box when the binding is true. Each CreateControl returns early once a control exists, lets
 * BaseView place the layout pen, then hands the factory's control to AdoptControl. A confirmed
 * click activates the owner with Clicked.
 */
#include "formengine/views/ChoiceViews.h"

#include <string>
#include <string_view>

#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"

namespace {

// Selects the control when the condition holds, deselects it otherwise.
void ShowSelection(PlatformControl& control, bool selected) {
  if (selected) {
    control.Select();
  } else {
    control.Deselect();
  }
}

// Whether the item is the one its member holds: the nearest binding's value text is its code.
[[nodiscard]] bool HoldsCode(const ViewOwner& owner, const ChoiceItemOwner& item) {
  GOMREF* ref = owner.NearestDataRef();
  // A missing or unresolved binding counts as not chosen; an item whose answer code is empty
  // matches a member whose value text is empty.
  return ref != nullptr && ref->Resolves() && ref->ValueText().text == item.AnswerCode();
}

}  // namespace

// --- ListboxView ----------------------------------------------------------------------------

void ListboxView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(
        factory->CreateListbox(this, list_.ListStyle(), list_.ListSize(), list_.ListStyle()));
}

// --- ListboxItemView ------------------------------------------------------------------------

void ListboxItemView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreateListboxItem(this, Text()));
}

void ListboxItemView::UpdateControl() {
  BaseViewText::UpdateControl();
  if (PlatformControl* control = Control(); control != nullptr && HoldsCode(Owner(), item_))
    control->Select();
}

bool ListboxItemView::Click() {
  item_.ClearChoice();
  return true;  // the key was handled, whatever the member said
}

bool ListboxItemView::ConfirmQueuedMessages() { return Owner().Activate(Activation::kClicked); }

// --- RadioView ------------------------------------------------------------------------------

void RadioView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreateRadio(this, radio_.ItemNumber(), radio_.WrapWidth()));
}

void RadioView::UpdateControl() {
  // Deselects as well, so a radio that lost the choice shows it; the selection is set before the
  // caption is pushed.
  if (PlatformControl* control = Control()) ShowSelection(*control, HoldsCode(Owner(), item_));
  BaseViewText::UpdateControl();
}

bool RadioView::Click() {
  item_.ClearChoice();
  // Delete on a radio item that lacks the focus is reported as not handled, though the choice was
  // cleared.
  return Engine().focusedView == this;
}

bool RadioView::CharTyped(char character) {
  radio_.SelectByMnemonic(character);
  return true;  // a typed character on a radio item is always taken
}

bool RadioView::ConfirmQueuedMessages() { return Owner().Activate(Activation::kClicked); }

std::string RadioView::QuestionText() {
  ViewOwner* group = Owner().Parent();
  // An item outside a group has no question.
  return group != nullptr ? group->LabelOrRowLabel() : std::string();
}

// --- CheckboxView ---------------------------------------------------------------------------

void CheckboxView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreateCheckbox(this, checkbox_.Option()));
}

void CheckboxView::UpdateControl() {
  if (PlatformControl* control = Control()) {
    GOMREF* ref = Owner().NearestDataRef();
    // A missing or unresolved binding shows the box cleared.
    ShowSelection(*control, ref != nullptr && ref->Resolves() && ref->IsTrue());
  }
  BaseViewText::UpdateControl();
}

bool CheckboxView::ConfirmQueuedMessages() { return Owner().Activate(Activation::kClicked); }

namespace {

bool IsBlank(std::string_view text) {
  // Only spaces, tabs and line ends count as blank; an empty text is blank too.
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::string CheckboxView::LabelText() {
  std::string label = BaseView::LabelText();
  std::string own = Text();
  // Example: label "Who had an income", own text "Partner": the box is named "Partner". With an
  // empty label, a blank own text or one equal to the label, the label names it.
  if (label.empty() || IsBlank(own) || own == label) return label;
  return own;
}

std::string CheckboxView::QuestionText() {
  std::string label = BaseView::LabelText();
  const std::string own = Text();
  // The same three cases as LabelText, so the label is the question only when the own text names
  // the box.
  if (label.empty() || IsBlank(own) || own == label) return {};
  return label;
}

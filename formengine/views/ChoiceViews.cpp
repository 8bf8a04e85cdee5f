#include "formengine/views/ChoiceViews.h"

#include <string>

#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/controllers/ChoiceControllers.h"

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
[[nodiscard]] bool HoldsCode(const ChoiceItemController& item) {
  GOMREF* ref = item.NearestDataRef();
  return ref != nullptr && ref->Resolves() && ref->ValueText().text == item.AnswerCode();
}

}  // namespace

// --- ListboxView ----------------------------------------------------------------------------

ListboxView::ListboxView(ListboxController& controller) : BaseView(controller), list_(controller) {}

void ListboxView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(
        factory->CreateListbox(this, list_.ListStyle(), list_.ListSize(), list_.ListStyle()));
}

// --- ListboxItemView ------------------------------------------------------------------------

ListboxItemView::ListboxItemView(ListboxItemController& controller)
    : BaseViewText(controller), item_(controller) {}

void ListboxItemView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreateListboxItem(this, Text()));
}

void ListboxItemView::UpdateControl() {
  BaseViewText::UpdateControl();
  if (PlatformControl* control = Control(); control != nullptr && HoldsCode(item_))
    control->Select();
}

bool ListboxItemView::Click() {
  if (ListboxController* list = item_.List()) list->ClearSelection(item_);
  return true;  // the key was handled, whatever the member said
}

bool ListboxItemView::ConfirmQueuedMessages() { return item_.Activate("Clicked"); }

// --- RadioView ------------------------------------------------------------------------------

RadioView::RadioView(RadioController& controller) : BaseViewText(controller), item_(controller) {}

void RadioView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreateRadio(this, item_.ItemNumber(), item_.WrapWidth()));
}

void RadioView::UpdateControl() {
  if (PlatformControl* control = Control()) ShowSelection(*control, HoldsCode(item_));
  BaseViewText::UpdateControl();
}

bool RadioView::Click() {
  if (BaseGroupController* group = item_.Group()) group->ClearChoice();
  return Engine().focusedView == this;
}

bool RadioView::CharTyped(char character) {
  if (BaseGroupController* group = item_.Group()) group->SelectByMnemonic(item_, character);
  return true;  // a typed character on a radio item is always taken
}

bool RadioView::ConfirmQueuedMessages() { return item_.Activate("Clicked"); }

// --- CheckboxView ---------------------------------------------------------------------------

CheckboxView::CheckboxView(CheckboxController& controller)
    : BaseViewText(controller), checkbox_(controller) {}

void CheckboxView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreateCheckbox(this, checkbox_.Option()));
}

void CheckboxView::UpdateControl() {
  if (PlatformControl* control = Control()) {
    GOMREF* ref = checkbox_.NearestDataRef();
    ShowSelection(*control, ref != nullptr && ref->Resolves() && ref->IsTrue());
  }
  BaseViewText::UpdateControl();
}

bool CheckboxView::ConfirmQueuedMessages() { return checkbox_.Activate("Clicked"); }

/*
 * Makes a button's platform control once, with the label as tool tip; each update mirrors the
 * bound member as selection before pushing the caption, and a confirmed press activates the owner
 * as clicked.
 */
#include "formengine/views/ButtonView.h"

#include <string>

#include "core/iface/PlatformFactory.h"
#include "formengine/bindings/GomRef.h"

void ButtonView::CreateControl() {
  // A second call keeps the control already made.
  if (Control() != nullptr) return;
  // Runs before Text() so that a command's own caption message is already the text read below.
  button_.UseCaptionMessage();
  BaseView::CreateControl();
  AbstractPlatformFactory* factory = Factory();
  if (factory == nullptr) return;
  std::string caption = Text();
  if (caption.find("@@") != std::string::npos) caption.clear();
  const std::string toolTip = Owner().LabelText().value_or(std::string());
  AdoptControl(factory->CreateButton(this, button_.CommandCode(), caption, toolTip));
}

void ButtonView::UpdateControl() {
  if (PlatformControl* control = Control()) {
    GOMREF* ref = Owner().NearestDataRef();
    // An unresolved binding leaves the control's selection as it was.
    if (ref != nullptr && ref->Resolves()) {
      if (ref->IsTrue()) {
        control->Select();
      } else {
        control->Deselect();
      }
    }
  }
  BaseViewText::UpdateControl();
}

bool ButtonView::ConfirmQueuedMessages() { return Owner().Activate(Activation::kClicked); }

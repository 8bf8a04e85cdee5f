#include "formengine/views/ButtonView.h"

#include <string>

#include "core/components/ModelHost.h"
#include "core/iface/PlatformFactory.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/controllers/ButtonController.h"

ButtonView::ButtonView(ButtonController& controller)
    : BaseViewText(controller), button_(controller) {}

void ButtonView::CreateControl() {
  if (Control() != nullptr) return;
  if (const std::optional<MessageNumber> message = ButtonCaptionMessage(button_.CommandCode()))
    button_.SetText(ModelMessageText(*message));
  BaseView::CreateControl();
  AbstractPlatformFactory* factory = Factory();
  if (factory == nullptr) return;
  std::string caption = Text();
  if (caption.find("@@") != std::string::npos) caption.clear();
  const std::string toolTip = button_.LabelText().value_or(std::string());
  AdoptControl(factory->CreateButton(this, button_.CommandCode(), caption, toolTip));
}

void ButtonView::UpdateControl() {
  if (PlatformControl* control = Control()) {
    GOMREF* ref = Controller()->NearestDataRef();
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

bool ButtonView::ConfirmQueuedMessages() { return button_.Activate("Clicked"); }

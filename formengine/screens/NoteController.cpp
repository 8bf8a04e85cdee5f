/*
 * Keeps the note pane's state: which instruction it shows and whether it is shown. ShowInstruction
 * toggles that state, HideInstruction and ForgetShownInstruction reset it, and the help command
 * opens the focused view's help. The button made at construction is kept in helpButton_, and
 * ShowInstruction shows or hides it.
 */
#include "formengine/screens/NoteController.h"

#include <memory>

#include "formengine/FormEngineContext.h"
#include "formengine/controllers/ButtonController.h"
#include "formengine/views/AreaViews.h"

NoteController::NoteController() {
  helpButton_ = static_cast<ButtonController*>(
      AddChild(std::make_unique<ButtonController>(kHelpCommand), true));
  SetView(std::make_unique<NoteView>(*this));
}

void NoteController::ShowInstruction(BaseController* instruction) {
  BaseView* view = View();
  // A shown note is hidden first. Asking again for the instruction on show stops there with
  // nothing shown: show A, then A again, hides it, and a third A shows it.
  if (shown_) {
    if (view != nullptr) view->Hide();
    shown_ = false;
    if (instruction == instruction_) {
      instruction_ = nullptr;
      return;  // the note toggles off
    }
  }
  if (instruction != instruction_ && view != nullptr) view->MarkLayoutPending();
  instruction_ = instruction;
  if (instruction == nullptr) return;
  if (BaseView* button = helpButton_->View()) {
    // With a negative help topic the button is disabled and hidden; otherwise it is enabled and
    // shown.
    if (instruction->HelpTopic(false) < 0) {
      button->Disable();
      button->Hide();
    } else {
      button->Enable();
      button->Show();
    }
  }
  if (view != nullptr) view->Show();
  shown_ = true;
}

void NoteController::HideInstruction() {
  if (BaseView* view = View()) view->Hide();
  shown_ = false;
  instruction_ = nullptr;
}

void NoteController::ForgetShownInstruction(const BaseController* instruction) {
  if (instruction != nullptr && instruction == instruction_) HideInstruction();
}

bool NoteController::UpdateState(bool& hasData, BaseController** /*rowLabel*/) {
  hasData = false;
  BaseView* view = View();
  if (view == nullptr || !view->IsShown()) return false;
  view->Disable();
  view->Enable();
  return true;
}

bool NoteController::DoCommand(int commandCode) {
  if (commandCode != kHelpCommand) return true;  // as in a container without commands
  if (BaseView* focused = Engine().focusedView) focused->ShowHelp();
  return true;  // the help opened or said why not
}

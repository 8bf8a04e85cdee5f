/*
 * Connects screen views to the engine's screen stack: accepting, cancelling and switching focus
 * areas go to the current screen, and each gives false or does nothing when no stack is set.
 * Dialog screens and the file manager make their control from the view's text through the platform
 * factory and mark themselves shown once it exists. Their button accepts the current screen and
 * their close request cancels it. The file manager's Show runs the dialog, then picks accept or
 * cancel from whether the control reports a change.
 */
#include "formengine/views/ScreenViews.h"

#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"

// --- ScreenView -----------------------------------------------------------------------------

bool ScreenView::AcceptCurrentScreen() {
  ScreenStack* screens = Engine().screens;
  return screens != nullptr && screens->Accept();
}

void ScreenView::CancelCurrentScreen() {
  if (ScreenStack* screens = Engine().screens) {
    // A dialog's cancel always closes it; a screen that refuses keeps itself open.
    [[maybe_unused]] const bool cancelled = screens->Cancel();
  }
}

bool ScreenView::SwitchArea(bool direction) {
  ScreenStack* screens = Engine().screens;
  return screens != nullptr && screens->SwitchFocusArea(direction);
}

bool ScreenView::MoveFocus(bool backward) {
  if (backward) {
    Owner().FocusBackward(nullptr);
  } else {
    Owner().FocusForward(nullptr);
  }
  return true;
}

// --- DialogScreenView -----------------------------------------------------------------------

void DialogScreenView::CreateControl() {
  if (Control() != nullptr) return;
  AbstractPlatformFactory* factory = Factory();
  if (factory == nullptr) return;
  AdoptControl(MakeDialog(*factory));
  // Marked shown only when the factory returned a control, so a failed make leaves the view
  // unshown.
  if (Control() != nullptr) MarkShown();
}

void DialogScreenView::Show() {
  if (PlatformControl* control = Control()) control->Show();
  // Marked shown even when there is no control to show.
  MarkShown();
}

bool DialogScreenView::Click() { return AcceptCurrentScreen(); }

bool DialogScreenView::RequestClose() {
  CancelCurrentScreen();
  return true;  // the close button was handled
}

PlatformControl* DirectoryDialogView::MakeDialog(AbstractPlatformFactory& factory) {
  return factory.CreateDirectoryDialog(this, Text());
}

// --- FileManagerView ------------------------------------------------------------------------

void FileManagerView::CreateControl() {
  if (Control() != nullptr) return;
  AbstractPlatformFactory* factory = Factory();
  if (factory == nullptr) return;
  AdoptControl(factory->CreateFileManagerDialog(this, Text()));
  if (Control() != nullptr) MarkShown();
}

void FileManagerView::Show() {
  PlatformControl* control = Control();
  if (control == nullptr) return;
  control->Show();
  MarkShown();
  // A modified control counts as the user's choice and accepts the screen; anything else cancels
  // it.
  if (control->IsModified()) {
    // The dialog's screen closes itself; what it answers changes nothing here.
    [[maybe_unused]] const bool accepted = Click();
  } else {
    [[maybe_unused]] const bool closed = RequestClose();
  }
}

bool FileManagerView::Click() { return AcceptCurrentScreen(); }

bool FileManagerView::RequestClose() {
  CancelCurrentScreen();
  return true;
}

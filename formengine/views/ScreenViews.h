#pragma once
// The views of screens.
//   ScreenView            a screen's face: areas and focus moves go through the screen, keys
//                         that no field takes stop here
//     DialogScreenView      a dialog screen made by the factory with the view's text (its
//                           button: the screen's Accept; closing it: its Cancel)
//       DirectoryDialogView   the platform's folder dialog, on the folder given to Open
//       ProgressDialogView    the progress dialog, titled with the view's text (AreaViews.h)
//     FileManagerView       the platform's file manager: showing it runs it, and what the user
//                           did (a result or not) then accepts or cancels the screen
// The dialogs make their control without a place of their own and count as shown from then on.
#include "formengine/views/BaseView.h"

class ScreenView : public BaseView {
 public:
  using BaseView::BaseView;

  [[nodiscard, gnu::warn_unused_result]] bool SwitchArea(bool direction) override;
  // Moves without asking the focused field first (the screen's own walk); true.
  [[nodiscard, gnu::warn_unused_result]] bool MoveFocus(bool backward) override;
  [[nodiscard, gnu::warn_unused_result]] bool AcceptsKey(int /*keyKind*/) override { return false; }
  [[nodiscard, gnu::warn_unused_result]] bool KeyDown(int /*key*/) override { return false; }

 protected:
  // The current screen's Accept and Cancel (a dialog's cancel always closes it).
  [[nodiscard]] static bool AcceptCurrentScreen();
  static void CancelCurrentScreen();
};

class DialogScreenView : public ScreenView {
 public:
  using ScreenView::ScreenView;

  // Made with the view's text; counts as shown from then on.
  void CreateControl() override;
  // The platform runs the dialog.
  void Show() override;
  // The dialog's button: the current screen's Accept.
  [[nodiscard, gnu::warn_unused_result]] bool Click() override;
  // The close button: the current screen's Cancel; true.
  [[nodiscard, gnu::warn_unused_result]] bool RequestClose() override;

 protected:
  virtual PlatformControl* MakeDialog(AbstractPlatformFactory& factory) = 0;
};

class DirectoryDialogView : public DialogScreenView {
 public:
  using DialogScreenView::DialogScreenView;

 protected:
  PlatformControl* MakeDialog(AbstractPlatformFactory& factory) override;
};

class FileManagerView : public ScreenView {
 public:
  using ScreenView::ScreenView;

  // On the name given to Open (the view's text).
  void CreateControl() override;
  // Runs the dialog, then accepts the screen when the user chose something and cancels it
  // otherwise. The screen closes itself then: nothing of this view is touched afterwards.
  void Show() override;
  [[nodiscard, gnu::warn_unused_result]] bool Click() override;
  [[nodiscard, gnu::warn_unused_result]] bool RequestClose() override;
};

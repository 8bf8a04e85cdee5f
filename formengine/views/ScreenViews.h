#pragma once
// The views of screens.
//   ScreenView            a screen's face: areas and focus moves go through the screen, keys
//                         that no field takes stop here
//     DirectoryDialogView   the platform's folder dialog (OK: the screen's Accept; closing it:
//                           its Cancel)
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
};

class DirectoryDialogView : public ScreenView {
 public:
  using ScreenView::ScreenView;

  // On the folder given to Open (the view's text).
  void CreateControl() override;
  // The platform runs the dialog.
  void Show() override;
  // The platform's OK: the current screen's Accept.
  [[nodiscard, gnu::warn_unused_result]] bool Click() override;
  // The current screen's Cancel; true.
  [[nodiscard, gnu::warn_unused_result]] bool RequestClose() override;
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

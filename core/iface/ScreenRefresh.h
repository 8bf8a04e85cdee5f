#pragma once
// What the components and the root ask of the screens: a refresh after a file was read or the
// return emptied, the toolbar's file marks, and the directory dialog of the settings screen. The
// application object implements it over the form engine and registers itself
// (IfaceSeams().screens); without one every request is passed over and the dialog answers
// nothing.
#include <string>
#include <string_view>

// The toolbar buttons the model marks.
enum class ToolbarMark : int { kPrint = 1, kFile = 2 };

class ScreenRefresh {
 public:
  virtual ~ScreenRefresh() = default;

  // Requests a refresh of the task list and the content of the current screen.
  virtual void RefreshCurrentScreen() = 0;
  // The task states of the current screen, without re-evaluation.
  virtual void RefreshScreenBindings() = 0;
  // The task states of the main screen reset: every task not done (a return of another version).
  virtual void ReevaluateScreen() = 0;
  // Marks a toolbar button with a value (1: the button may be used).
  virtual void MarkToolbarButton(ToolbarMark button, int value) = 0;
  // Opens the directory dialog on the folder; false when it could not be opened.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ChooseDirectory(std::string_view folder) = 0;
  // The value the current screen (the dialog) answered, and closing it.
  virtual std::string GetCurrentScreenValue() = 0;
  virtual void CloseCurrentScreen() = 0;
};

// The registered screens (IfaceSeams().screens), or null.
ScreenRefresh* CurrentScreens();

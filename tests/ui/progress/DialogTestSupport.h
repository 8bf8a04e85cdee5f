#pragma once
// What the window tests of the progress dialog, the print and the file manager share: a program
// context of their own with a recording message sink, the program's factory over fake desktop
// services, a main window (a test screen) to place dialogs by, and a click as a user makes it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "core/iface/MessageSink.h"
#include "core/util/ProgramContext.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/desktop/DesktopTestSupport.h"
#include "ui/factory/WxFactory.h"

class wxWindow;

// Moves the pointer to the middle of the window and clicks its left button (XTest).
void ClickOn(wxWindow& window);
// The texts the sink was shown at once, oldest first, and those queued.
std::vector<std::string> ShownTexts(const RecordingMessageSink& sink);
std::vector<std::string> QueuedTexts(const RecordingMessageSink& sink);

class DialogTest : public testing::Test {
 protected:
  DialogTest();
  ~DialogTest() override;

  // The main window: 800 by 600 at (20, 30), shown.
  TestScreen& Main() { return *main_; }

  ScopedProgramContext context_;
  RecordingMessageSink sink_;
  std::unique_ptr<WxFactory> factory_;
  TestScreen* main_ = nullptr;
};

// Sets an environment variable for a scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

std::string ReadFile(const std::string& path);

// Sets one input as an input control does (the member's check, the change hooks around it); the
// value as a user types it (UTF-8).
[[nodiscard]] bool FillInput(const char* path, const char* value);

// The program as its entry wires it (without screens), on a copy of the built resource folder,
// in a home of its own.
class ProgramDialogTest : public DialogTest {
 protected:
  ProgramDialogTest();
  ~ProgramDialogTest() override;
  [[nodiscard]] bool StartProgramHere();
  // Started, with a request for "Jan de Vries" (123456782) saved as the current data file.
  [[nodiscard]] bool StartWithASavedReturn();

  TempFolder resources;
  TempFolder home;

 private:
  ScopedVariable home_;
  bool started_ = false;
};

// The message dialog running modally now, if any.
wxDialog* RunningMessageDialog();

// Does what the user does once a message dialog runs (polled, so the dialog's own loop runs it).
class WhenShown : public wxTimer {
 public:
  explicit WhenShown(std::function<void(wxDialog&)> act) : act_(std::move(act)) { Start(10); }
  void Notify() override;

 private:
  std::function<void(wxDialog&)> act_;
};

#pragma once
// What the program's window tests share: the program started in this process as its entry
// starts it (WireProgram, then the start-up's steps with the real factory and form engine on the
// built resource folder), in a home of its own, with fake desktop detectors and no key held; and
// a hand that answers the message dialogs as they appear.
//
//   ProgramTest     the fixture: Start() runs the start-up, the end takes it down again
//   DialogHand      records every message dialog (title, text, buttons, preselected button) and
//                   answers it with a chosen button, or with the one that never commits (after
//                   the Escape key, which answers nothing)
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "core/util/ProgramContext.h"
#include "tests/ui/desktop/DesktopTestSupport.h"
#include "tests/ui/desktop/FakeDesktop.h"
#include "ui/app/ProgramStart.h"

// A message dialog as the user saw it.
struct SeenDialog {
  std::string title;         // UTF-8
  std::string text;          // UTF-8
  std::vector<int> buttons;  // the library's ids, in their order
  int preselected = 0;       // the id of the default button
  // What each button says (mnemonic marks removed) and what a screen reader calls it, by id.
  std::map<int, std::string> labels;
  std::map<int, std::string> accessibleNames;
  // Pressed Escape: whether the dialog still ran afterwards.
  bool openAfterEscape = false;
};

// Answers each message dialog that runs while it lives.
class DialogHand {
 public:
  // The Escape key, which answers nothing; then the button that never commits.
  static constexpr int kEscape = -1;
  // Neither: the dialog is left to whatever ends it.
  static constexpr int kLeave = -2;
  // The button that never commits: Cancel where there is one, else No, else OK.
  static constexpr int kDecline = -3;
  using Choice = std::function<int(const SeenDialog&)>;

  explicit DialogHand(Choice choose);
  // Every dialog answered with the same button id (or kEscape, kDecline).
  explicit DialogHand(int button) : DialogHand([button](const SeenDialog&) { return button; }) {}
  ~DialogHand();
  DialogHand(const DialogHand&) = delete;
  DialogHand& operator=(const DialogHand&) = delete;

  const std::vector<SeenDialog>& Seen() const { return seen_; }
  std::vector<std::string> Texts() const;

 private:
  void OnTick(wxTimerEvent& event);

  Choice choose_;
  std::vector<SeenDialog> seen_;
  // Weak, so that a later dialog made at the address of an answered one that is gone is not
  // taken for it.
  std::vector<wxWeakRef<wxDialog>> answered_;
  wxTimer timer_;
};

// The message dialog running now, or null.
wxDialog* RunningMessageDialog();

// The window of the main screen's content area, or null before the main screen stands.
wxWindow* MainContentWindow();

// Switches the toolkit's theme as the desktop's settings do, and back at the end. The program
// hears a switch through the toolkit's own colour-change event.
class ThemeSwitch {
 public:
  ThemeSwitch();
  ~ThemeSwitch();
  ThemeSwitch(const ThemeSwitch&) = delete;
  ThemeSwitch& operator=(const ThemeSwitch&) = delete;
  void To(const char* theme);

 private:
  char* old_ = nullptr;
};

class ProgramTest : public testing::Test {
 protected:
  static void SetUpTestSuite();

  ProgramTest();
  ~ProgramTest() override;

  // Options for this test's start: the built resource folder, this test's single-instance lock,
  // the fake detectors (no screen reader, no high contrast), no key held, a fit system.
  StartupOptions Options();
  // The start-up's steps with the options; the end of the test takes down what it made.
  [[nodiscard]] bool Start(StartupOptions options);
  [[nodiscard]] bool Start() { return Start(Options()); }
  // Takes the program down as its exit does (and what a failed start left).
  void Stop();

  FakeScreenReader* screenReader_ = nullptr;
  FakeHighContrast* highContrast_ = nullptr;
  TempFolder home_;
  TempFolder locks_;

 private:
  ScopedProgramContext context_;
  ScopedEnv homeVariable_;
  ScopedEnv configVariable_{"XDG_CONFIG_HOME", nullptr};
  ScopedEnv documentsVariable_{"XDG_DOCUMENTS_DIR", nullptr};
  ScopedEnv dataVariable_{"XDG_DATA_HOME", nullptr};
  bool started_ = false;
};

/*
 * Runs the program's start-up inside the test process and answers the message dialogs it raises.
 * DialogHand polls every kTickMilliseconds with a wxTimer for a running modal message dialog. It
 * records each such dialog once as a SeenDialog, asks its Choice for a button id and sends that
 * button a click event. ProgramTest wires the program once per process, points HOME at a folder of
 * its own and builds start options with fake desktop services and a single-instance name unique to
 * each test; Stop() undoes a start only when Start() ran. ThemeSwitch saves the GTK theme name and
 * puts it back when it ends.
 */
#include "tests/ui/app/ProgramTestSupport.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/control.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

#include "core/gom/GomAccess.h"
#include "core/iface/MessageSink.h"
#include "core/iface/PlatformControl.h"
#include "core/iface/PlatformServices.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/AccessibleText.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/factory/WxFactory.h"
#include "ui/look/LookAndFeel.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// kButtonIds is only the order in which buttons are looked up; the recorded order comes later from
// their x positions.
constexpr int kTickMilliseconds = 10;
constexpr int kButtonIds[] = {wxID_YES, wxID_NO, wxID_OK, wxID_CANCEL};

}  // namespace

// --- the main screen ----------------------------------------------------------------------------

wxWindow* MainContentWindow() {
  // Each link can be missing, for example with no current factory or a main screen that is not a
  // WxControlScreen, and any missing link gives null.
  WxFactory* factory = WxFactory::Current();
  auto* main =
      factory != nullptr ? dynamic_cast<WxControlScreen*>(factory->GetMainScreen()) : nullptr;
  WxPlatformControl* content = main != nullptr ? main->ContentArea() : nullptr;
  return content != nullptr ? content->GetWindow() : nullptr;
}

// --- DialogHand ----------------------------------------------------------------------------------

wxDialog* RunningMessageDialog() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    // A dialog that is still in the top-level list while being deleted is skipped, so a box that
    // was just answered is not found again.
    if (dialog != nullptr && dialog->GetName() == kMessageDialogName && dialog->IsModal() &&
        !dialog->IsBeingDeleted())
      return dialog;
  }
  return nullptr;
}

DialogHand::DialogHand(Choice choose) : choose_(std::move(choose)) {
  // Polling starts at construction, and the destructor stops it, so OnTick never runs on a hand
  // that is gone.
  timer_.Bind(wxEVT_TIMER, &DialogHand::OnTick, this);
  timer_.Start(kTickMilliseconds);
}

DialogHand::~DialogHand() { timer_.Stop(); }

std::vector<std::string> DialogHand::Texts() const {
  std::vector<std::string> texts;
  for (const SeenDialog& dialog : seen_) texts.push_back(dialog.text);
  return texts;
}

void DialogHand::OnTick(wxTimerEvent& /*event*/) {
  wxDialog* dialog = RunningMessageDialog();

  if (dialog == nullptr) return;
  // A dialog that is already answered is skipped, so each one is recorded and answered once, even
  // one left running after kLeave.
  if (std::ranges::any_of(answered_, [dialog](const wxWeakRef<wxDialog>& answered) {
        return answered.get() == dialog;
      }))
    return;
  auto* message = dynamic_cast<wxMessageDialogBase*>(dialog);
  // A dialog that is not a message dialog is neither recorded nor marked, so it is checked again
  // on every tick.
  if (message == nullptr) return;
  SeenDialog seen{.title = dialog->GetTitle().utf8_string(),
                  .text = message->GetMessage().utf8_string(),
                  .buttons = {},
                  .preselected = 0,
                  .labels = {},
                  .accessibleNames = {}};
  for (const int id : kButtonIds) {
    wxWindow* button = dialog->FindWindow(id);
    if (button == nullptr) continue;
    seen.buttons.push_back(id);
    seen.labels[id] = wxControl::RemoveMnemonics(button->GetLabel()).utf8_string();
    seen.accessibleNames[id] = std::string(AccessibleName(*button));
  }
  // Sorting by x position makes buttons the left-to-right order the user sees.
  std::ranges::sort(seen.buttons, [dialog](int a, int b) {
    return dialog->FindWindow(a)->GetPosition().x < dialog->FindWindow(b)->GetPosition().x;
  });
  // preselected stays 0 when the dialog has no default button.
  if (wxWindow* preselected = dialog->GetDefaultItem()) seen.preselected = preselected->GetId();
  answered_.push_back(dialog);
  seen_.push_back(seen);
  int choice = choose_(seen);
  // kLeave records the dialog but sends no click.
  if (choice == kLeave) return;
  if (choice == kEscape) {
    // As the key reaches a dialog: through its character hook. It answers nothing; the user then
    // declines.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(dialog);
    dialog->GetEventHandler()->ProcessEvent(key);
    // This records whether the same dialog still runs after the key went through its handler.
    seen_.back().openAfterEscape = RunningMessageDialog() == dialog;
  }
  // A button the dialog does not have: the user declines.
  if (std::ranges::find(seen.buttons, choice) == seen.buttons.end()) {
    const auto has = [&](int id) {
      return std::ranges::find(seen.buttons, id) != seen.buttons.end();
    };
    choice = has(wxID_CANCEL) ? wxID_CANCEL : has(wxID_NO) ? wxID_NO : wxID_OK;
  }
  if (wxWindow* button = dialog->FindWindow(choice)) {
    // The click goes through the button's own handler, as a real press does.
    wxCommandEvent click(wxEVT_BUTTON, choice);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
  }
}

// --- ProgramTest ---------------------------------------------------------------------------------

void ProgramTest::SetUpTestSuite() {
  static bool wired = false;
  // SetUpTestSuite runs for every suite derived from ProgramTest, but the static flag keeps
  // WireProgram to once per process.
  if (!wired) WireProgram();
  wired = true;
}

// home_ is declared before homeVariable_, so it is already built when its Path() is read here.
ProgramTest::ProgramTest() : homeVariable_("HOME", home_.Path().c_str()) {
  // A window test keeps the loop running while the last window goes.
  wxTheApp->SetExitOnFrameDelete(false);
  // Messages left by an earlier test must not count in this one.
  FallbackMessageSink().Clear();
}

ProgramTest::~ProgramTest() {
  // Stop runs in the body, so the program is down before the members that restore the environment
  // are destroyed.
  Stop();
  (void)Look().SetScreenReaderPresent(false);  // the next test's factory decides afresh
  (void)Look().SetHighContrast(false);
}

StartupOptions ProgramTest::Options() {
  // The counter keeps instance names apart within one process, and the pid keeps them apart across
  // processes, so two tests never share a single-instance lock.
  static int next = 0;
  StartupOptions options;
  FakeDesktop desktop;
  // The detector pointers are taken before the desktop's services are moved into the options.
  screenReader_ = desktop.screenReader;
  highContrast_ = desktop.highContrast;
  // Any file of the built resource folder stands in for the program beside its resources.
  desktop.programLocation->path = std::string(TARVALON_RESOURCE_DIR) + "/xr2013.mld";
  options.factory.desktop = std::move(desktop.services);
  options.environment.instanceName =
      ".tarvalon-app-test-" + std::to_string(::getpid()) + "-" + std::to_string(++next);
  options.environment.instanceFolder = locks_.Path();
  options.modifierKeys = [](int) { return false; };
  // A start that reaches this question fails the test.
  options.askAssistiveSoftware = [] {
    ADD_FAILURE() << "nobody asked about assistive software";
    return true;
  };
  options.toolkitVersion = [] { return std::pair{3, 24}; };
  options.screenSize = [] { return std::pair{1024, 768}; };
  return options;
}

bool ProgramTest::Start(StartupOptions options) {
  // started_ is set before the start-up runs, so Stop also takes down what a failed start left.
  started_ = true;
  const bool started = RunStartup(std::move(options));
  // The splash would take the first key and stand over the windows the test clicks.
  if (PlatformControl* splash = CurrentSplashControl()) splash->Destroy();
  PumpPending();
  return started;
}

void ProgramTest::Stop() {
  // std::exchange makes a second Stop, such as the destructor's after an explicit call, return at
  // once.
  if (!std::exchange(started_, false)) return;
  ShutdownApplication();
  PumpPending();
  ResetGomState();
  FallbackMessageSink().Clear();
}

// --- ThemeSwitch
// -----------------------------------------------------------------------------------

ThemeSwitch::ThemeSwitch() {
  // g_object_get hands back a newly allocated copy of the name, which the destructor frees with
  // g_free.
  g_object_get(gtk_settings_get_default(), "gtk-theme-name", &old_, nullptr);
}

ThemeSwitch::~ThemeSwitch() {
  g_object_set(gtk_settings_get_default(), "gtk-theme-name", old_, nullptr);
  g_free(old_);
  // Pending events are handled so the program takes up the restored theme before the next test.
  PumpPending();
}

void ThemeSwitch::To(const char* theme) {
  // To may be called any number of times, and only the theme saved at construction is restored.
  g_object_set(gtk_settings_get_default(), "gtk-theme-name", theme, nullptr);
}

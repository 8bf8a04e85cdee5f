// The progress dialog under Xvfb, made by the factory as a run's progress screen makes it and
// driven through the form engine's progress tracker: its title, place and log, Cancel during a
// run, the wait for the user, the busy cursor around it, the send's wait and its stop by the
// user, the keyboard it takes as it shows, and its end, which gives the keyboard back to the
// main window when the dialog had it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "core/iface/IfaceSeams.h"
#include "core/iface/ProgressDialogImp.h"
#include "formengine/progress/ProgressTracker.h"
#include "tests/ui/progress/DialogTestSupport.h"
#include "ui/controls/WxText.h"
#include "ui/dialogs/WxProgressDialog.h"
#include "ui/screens/WindowGate.h"

namespace {

// Does what the user does once the dialog runs modally (the lines before the wait yield, so a
// plain CallAfter would come too early).
class WhenModal : public wxTimer {
 public:
  WhenModal(WxProgressDialog& dialog, std::function<void()> act)
      : dialog_(dialog), act_(std::move(act)) {
    Start(10);
  }
  void Notify() override {
    if (!dialog_.InModalRun()) return;
    Stop();
    act_();
  }

 private:
  WxProgressDialog& dialog_;
  std::function<void()> act_;
};

class ProgressDialogTest : public DialogTest {
 protected:
  // As the progress screen asks for it.
  WxProgressDialog& Made(std::string_view title = "") {
    PlatformControl* control = factory_->CreateProgressDialog(nullptr, title);
    EXPECT_EQ(factory_->GetStatusCode(), 0);
    auto* dialog = dynamic_cast<WxProgressDialog*>(control);
    EXPECT_NE(dialog, nullptr);
    EXPECT_TRUE(PumpUntil([dialog] { return dialog->IsShownOnScreen(); }));
    return *dialog;
  }

  static std::string TextOf(const WxProgressDialog& dialog) {
    return FromWx(dialog.TextArea()->GetValue());
  }
};

TEST_F(ProgressDialogTest, MadeWithTheTitleAskedForPlacedByTheMainWindowAndCurrent) {
  WxProgressDialog& dialog = Made("Verzenden");
  EXPECT_EQ(FromWx(dialog.GetTitle()), "Verzenden");  // never a placeholder title
  EXPECT_EQ(IfaceSeams().progressDialog, static_cast<ProgressDialogImp*>(&dialog));
  EXPECT_EQ(WxProgressDialog::GetCurrent(5006), static_cast<ProgressDialogImp*>(&dialog));
  EXPECT_EQ(dialog.Model().HelpTopic(), 5006);
  EXPECT_TRUE(dialog.HelpButton()->IsEnabled());
  // The main window is 800 by 600 at (20, 30).
  const wxRect main = Main().GetRect();
  EXPECT_EQ(dialog.GetPosition(),
            wxPoint(main.x + (main.width - 528) / 2, main.y + (main.height - 251) / 2));
  EXPECT_FALSE(dialog.OkButton()->IsEnabled());
  EXPECT_TRUE(dialog.CancelButton()->IsEnabled());
  EXPECT_FALSE(dialog.InModalRun());
  EXPECT_EQ(FromWx(dialog.PercentLabel()->GetLabel()), "   0%");
  // Fitted to its content: never smaller than the text area and its borders.
  EXPECT_GE(dialog.GetClientSize().GetWidth(), kProgressTextWidth + 2 * kProgressBorder);
  EXPECT_EQ(dialog.GetMinClientSize(), dialog.GetClientSize());
}

TEST_F(ProgressDialogTest, TheTrackersTitleLinesAndBarReachTheWindow) {
  WxProgressDialog& dialog = Made();
  ProgressTracker tracker(0, 16151_msg, {37, 50, 87, 100});
  ASSERT_TRUE(tracker.HasDialog());
  tracker.SetText("Pagina: 1");
  tracker.SetMessageTextArg(16151_msg, "x");  // no texts here: a '!' line of its own
  dialog.AddLine("!Er is een probleem opgetreden bij het printen.");
  tracker.SetStepPercent(50);
  EXPECT_EQ(TextOf(dialog), "Pagina: 1\n\n\n\nEr is een probleem opgetreden bij het printen.");
  // The red line is red, the first plain.
  wxTextAttr first;
  wxTextAttr last;
  ASSERT_TRUE(dialog.TextArea()->GetStyle(2, first));
  ASSERT_TRUE(dialog.TextArea()->GetStyle(dialog.TextArea()->GetLastPosition() - 2, last));
  EXPECT_NE(first.GetTextColour(), *wxRED);
  EXPECT_EQ(last.GetTextColour(), *wxRED);
  EXPECT_EQ(dialog.Gauge()->GetValue(), 18);  // 50 % of the first band up to 37
  EXPECT_EQ(FromWx(dialog.PercentLabel()->GetLabel()), "18%    ");
  dialog.SetPosition(100);
  EXPECT_EQ(FromWx(dialog.PercentLabel()->GetLabel()), "   ");
}

TEST_F(ProgressDialogTest, CancelDuringARunIsSeenByTheTracker) {
  WxProgressDialog& dialog = Made();
  ProgressTracker tracker(0, 16151_msg, {100});
  ASSERT_TRUE(tracker.HasDialog());
  dialog.SetTitle("Afdrukken");
  // Input reaches the program while the run polls: then only the dialog takes it.
  bool mainEnabledWhilePolling = true;
  wxTheApp->CallAfter([&] {
    mainEnabledWhilePolling = Main().IsEnabled();
    ClickOn(*dialog.CancelButton());
  });
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int step = 0;
  bool cancelled = false;
  while (!(cancelled = tracker.IsCancelled()) && std::chrono::steady_clock::now() < end)
    tracker.SetStepPercent(++step % 100);
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(mainEnabledWhilePolling);
  EXPECT_TRUE(Main().IsEnabled());
  EXPECT_TRUE(tracker.CancelFlag());
  // From now on the dialog shows nothing new.
  const std::string before = TextOf(dialog);
  tracker.SetText("Pagina: 2");
  dialog.SetTitle("Verzenden");
  EXPECT_EQ(TextOf(dialog), before);
  EXPECT_EQ(FromWx(dialog.GetTitle()), "Afdrukken");
}

TEST_F(ProgressDialogTest, AfterSetStoppedNothingChangesInTheWindow) {
  WxProgressDialog& dialog = Made("Afdrukken");
  dialog.AddLine("Pagina: 1");
  dialog.SetPosition(30);
  dialog.SetStopped(true);
  EXPECT_TRUE(dialog.IsStopped());
  EXPECT_TRUE(dialog.Poll());
  dialog.AddLine("Pagina: 2");
  dialog.SetPosition(60);
  dialog.SetTitle("Anders");
  dialog.WaitForConfirm();  // returns at once: nobody is asked
  EXPECT_EQ(TextOf(dialog), "Pagina: 1");
  EXPECT_EQ(dialog.Gauge()->GetValue(), 30);
  EXPECT_EQ(FromWx(dialog.GetTitle()), "Afdrukken");
  EXPECT_FALSE(dialog.InModalRun());
}

// The wait before a next page: OK confirms, and the run goes on (and may still be cancelled).
TEST_F(ProgressDialogTest, OkEndsTheWaitAndTheRunGoesOn) {
  WxProgressDialog& dialog = Made("Afdrukken");
  ProgressTracker tracker(0, 16151_msg, {100});
  bool okEnabledDuringTheWait = false;
  bool cancelEnabledDuringTheWait = true;
  bool mainDisabledDuringTheWait = false;
  const WhenModal user(dialog, [&] {
    okEnabledDuringTheWait = dialog.OkButton()->IsEnabled();
    cancelEnabledDuringTheWait = dialog.CancelButton()->IsEnabled();
    mainDisabledDuringTheWait = !Main().IsEnabled();
    ClickOn(*dialog.OkButton());
  });
  tracker.SetTextAndAdvance("Druk op OK voor de volgende pagina");
  EXPECT_TRUE(okEnabledDuringTheWait);
  EXPECT_FALSE(cancelEnabledDuringTheWait);
  EXPECT_TRUE(mainDisabledDuringTheWait);
  EXPECT_TRUE(Main().IsEnabled());
  EXPECT_FALSE(tracker.IsCancelled());
  EXPECT_FALSE(dialog.OkButton()->IsEnabled());
  EXPECT_TRUE(dialog.CancelButton()->IsEnabled());
  // The next page's lines still show, and a second wait asks again.
  tracker.SetText("Pagina: 2");
  EXPECT_EQ(TextOf(dialog), "Druk op OK voor de volgende pagina\n\nPagina: 2");
  const WhenModal again(dialog, [&dialog] { ClickOn(*dialog.OkButton()); });
  tracker.SetTextAndAdvance("Druk op OK voor de volgende pagina");
  EXPECT_EQ(TextOf(dialog),
            "Druk op OK voor de volgende pagina\n\nPagina: 2\n\nDruk op OK voor de volgende "
            "pagina");
}

TEST_F(ProgressDialogTest, TheBusyCursorRestsWhileTheUserIsAskedAndComesBackAfter) {
  WxProgressDialog& dialog = Made("Afdrukken");
  wxBeginBusyCursor();
  wxBeginBusyCursor();
  bool busyDuringTheWait = true;
  const WhenModal user(dialog, [&] {
    busyDuringTheWait = wxIsBusy();
    ClickOn(*dialog.OkButton());
  });
  dialog.WaitForConfirm();
  EXPECT_FALSE(busyDuringTheWait);
  ASSERT_TRUE(wxIsBusy());
  wxEndBusyCursor();
  ASSERT_TRUE(wxIsBusy());  // both levels came back
  wxEndBusyCursor();
  EXPECT_FALSE(wxIsBusy());
}

TEST_F(ProgressDialogTest, CancelEndsAModalRunAndTheCloseBoxCancelsToo) {
  WxProgressDialog& dialog = Made("Afdrukken");
  const WhenModal user(dialog, [&dialog] { ClickOn(*dialog.CancelButton()); });
  EXPECT_TRUE(dialog.RunModal());
  dialog.SetStopped(false);
  dialog.FinishStep();  // OK enabled, Cancel not: the close box is the way out
  EXPECT_TRUE(dialog.OkButton()->IsEnabled());
  EXPECT_FALSE(dialog.CancelButton()->IsEnabled());
  const WhenModal closing(dialog, [&dialog] { dialog.Close(); });
  EXPECT_TRUE(dialog.RunModal());
  EXPECT_TRUE(dialog.Model().IsCancelled());
  EXPECT_TRUE(dialog.IsShown());  // the dialog goes with its screen, not on its own
}

TEST_F(ProgressDialogTest, HidingTheExtrasLeavesTheBarAndCancel) {
  WxProgressDialog& dialog = Made("Verzenden");
  const wxSize before = dialog.GetSize();
  dialog.HideExtras();
  dialog.Relayout();
  EXPECT_FALSE(dialog.TextArea()->IsShown());
  EXPECT_FALSE(dialog.OkButton()->IsShown());
  EXPECT_FALSE(dialog.HelpButton()->IsShown());
  EXPECT_TRUE(dialog.CancelButton()->IsShown());
  EXPECT_TRUE(dialog.Gauge()->IsShown());
  EXPECT_LT(dialog.GetSize().GetHeight(), before.GetHeight());
  EXPECT_TRUE(dialog.Model().IsFinished());
}

// A send that has finished when it is waited for: its wake-up is called by the test.
struct FinishedAtOnce : SendWait {
  std::function<void()> wake;
  bool WaitFor(std::chrono::milliseconds) override { return true; }
  void Wait() override {}
  void OnFinished(std::function<void()> then) override { wake = std::move(then); }
};

// While a send waits in its nested loop, the main window takes no input, the dialog does.
TEST_F(ProgressDialogTest, OnlyTheDialogTakesInputWhileASendWaits) {
  WxProgressDialog& dialog = Made("Verzenden");
  FinishedAtOnce send;
  bool mainEnabled = true;
  bool dialogEnabled = false;
  wxTheApp->CallAfter([&] {
    mainEnabled = Main().IsEnabled();
    dialogEnabled = dialog.IsEnabled() && dialog.CancelButton()->IsEnabled();
    send.wake();
  });
  factory_->WaitForSendThread(send);
  EXPECT_FALSE(mainEnabled);
  EXPECT_TRUE(dialogEnabled);
  EXPECT_TRUE(Main().IsEnabled());
}

// The dialog takes the keyboard when it asks the user (OK focused); answered with Return, and
// then hidden or ended by its run, it gives the keyboard back: the main window is active again,
// the focus on the field that had it. Else no window had it.
TEST_F(ProgressDialogTest, GoneAfterItHadTheKeyboardItGivesItBack) {
  auto* field = new wxTextCtrl(&Main(), wxID_ANY, "", wxPoint(10, 10));
  Main().ShowScreenWithKeyboard();
  field->SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return Main().IsActive() && wxWindow::FindFocus() == field; }));
  for (const bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "ended" : "hidden");
    WxProgressDialog& dialog = Made("Verzenden");
    bool dialogHadTheKeyboard = false;
    const WhenModal user(dialog, [&] {
      dialogHadTheKeyboard = PumpUntil([&dialog] { return dialog.IsActive(); });
      wxUIActionSimulator keys;
      EXPECT_TRUE(ParkPointer());  // the Return below ends the dialog all the same
      keys.Char(WXK_RETURN);
    });
    dialog.WaitForConfirm();
    EXPECT_TRUE(dialogHadTheKeyboard);
    ASSERT_TRUE(PumpUntil([&dialog] { return dialog.IsActive(); }));
    ProgressDialogImp& run = dialog;
    if (ended) {
      run.Destroy();
    } else {
      run.Hide();
    }
    EXPECT_TRUE(PumpUntil([&] { return Main().IsActive(); })) << "no window has the keyboard";
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field; }));
    if (!ended) run.Destroy();
    PumpPending();
  }
}

// The send's wait keeps the main window from input; afterwards its focus is where it was (the
// toolkit drops the focus of a window it makes insensitive).
TEST_F(ProgressDialogTest, AfterTheSendsWaitTheFocusIsWhereItWas) {
  auto* field = new wxTextCtrl(&Main(), wxID_ANY, "", wxPoint(10, 10));
  Main().ShowScreenWithKeyboard();
  field->SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return Main().IsActive() && wxWindow::FindFocus() == field; }));
  WxProgressDialog& dialog = Made("Verzenden");
  FinishedAtOnce send;
  bool fieldDisabled = false;
  wxTheApp->CallAfter([&] {
    fieldDisabled = !field->IsEnabled();
    send.wake();
  });
  factory_->WaitForSendThread(send);
  EXPECT_TRUE(fieldDisabled);
  // The dialog has the keyboard until its run ends it.
  ProgressDialogImp& run = dialog;
  run.Destroy();
  EXPECT_TRUE(PumpUntil([&] { return Main().IsActive() && wxWindow::FindFocus() == field; }));
}

// As it shows, the dialog takes the keyboard itself, on Annuleren (no window manager hands it
// over, and the pointer rests off every window); ended by its run, it gives it back.
TEST_F(ProgressDialogTest, AsItShowsItTakesTheKeyboardOnAnnuleren) {
  auto* field = new wxTextCtrl(&Main(), wxID_ANY, "", wxPoint(10, 10));
  Main().ShowScreenWithKeyboard();
  field->SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return Main().IsActive() && wxWindow::FindFocus() == field; }));
  ASSERT_TRUE(ParkPointer());
  WxProgressDialog& dialog = Made("Verzenden");
  EXPECT_TRUE(PumpUntil(
      [&] { return dialog.IsActive() && wxWindow::FindFocus() == dialog.CancelButton(); }));
  EXPECT_FALSE(Main().IsActive());
  ProgressDialogImp& run = dialog;
  run.Destroy();
  EXPECT_TRUE(PumpUntil([&] { return Main().IsActive() && wxWindow::FindFocus() == field; }));
}

// A send held by its server: it ends when it is stopped, or (so that a test that finds no stop
// ends all the same) after a while.
class HeldSend final : public SendWait, public wxTimer {
 public:
  HeldSend() { StartOnce(10000); }
  bool WaitFor(std::chrono::milliseconds) override { return stopped; }
  void Wait() override {}
  void OnFinished(std::function<void()> then) override { wake_ = std::move(then); }
  // The transfer closes and the work ends: its wake-up follows.
  void Stop() override {
    ++stops;
    stopped = true;
    Finish();
  }
  void Notify() override { Finish(); }

  bool stopped = false;
  int stops = 0;

 private:
  void Finish() {
    if (const std::function<void()> wake = std::exchange(wake_, nullptr)) wake();
  }
  std::function<void()> wake_;
};

struct StopWay {
  const char* name;
  std::function<void(WxProgressDialog&)> act;
};

void PrintTo(const StopWay& way, std::ostream* out) { *out << way.name; }

class ProgressStops : public ProgressDialogTest, public testing::WithParamInterface<StopWay> {};

// While a send waits, the user's Annuleren (Space or Return on it, Escape, a click, the close
// box) stops the send itself, not only the dialog: the transfer's end then ends the wait. The end
// from outside stops it the same way.
TEST_P(ProgressStops, StopTheSendItsWaitHolds) {
  ASSERT_TRUE(ParkPointer());
  WxProgressDialog& dialog = Made("Verzenden");
  HeldSend send;
  bool hadTheKeyboard = false;
  wxTheApp->CallAfter([&] {
    hadTheKeyboard = PumpUntil(
        [&] { return dialog.IsActive() && wxWindow::FindFocus() == dialog.CancelButton(); });
    GetParam().act(dialog);
  });
  factory_->WaitForSendThread(send);
  EXPECT_TRUE(PumpUntil([] { return !WindowGate::IsEnding(); })) << "the end from outside stays";
  EXPECT_TRUE(hadTheKeyboard);
  EXPECT_TRUE(send.stopped);
  EXPECT_TRUE(dialog.Model().IsCancelled());
  EXPECT_TRUE(Main().IsEnabled());
  ProgressDialogImp& run = dialog;
  run.Destroy();
  PumpPending();
}

void Key(int key) {
  wxUIActionSimulator keys;
  keys.Char(key);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ProgressStops,
    testing::Values(
        StopWay{"Space", [](WxProgressDialog&) { Key(WXK_SPACE); }},
        StopWay{"Return", [](WxProgressDialog&) { Key(WXK_RETURN); }},
        StopWay{"Escape", [](WxProgressDialog&) { Key(WXK_ESCAPE); }},
        StopWay{"Click", [](WxProgressDialog& dialog) { ClickOn(*dialog.CancelButton()); }},
        StopWay{"CloseBox", [](WxProgressDialog& dialog) { dialog.Close(); }},
        // A termination signal, the session's end: as Annuleren, then the rest.
        StopWay{"EndFromOutside", [](WxProgressDialog&) { WindowGate::EndEveryWindow([] {}); }}),
    [](const testing::TestParamInfo<StopWay>& info) { return std::string(info.param.name); });

// Stopped before its send waits (Annuleren while the message was made): the send is stopped as
// its wait begins. Without a wait nothing is stopped.
TEST_F(ProgressDialogTest, AStoppedDialogStopsTheSendAsItsWaitBegins) {
  WxProgressDialog& dialog = Made("Verzenden");
  ClickOn(*dialog.CancelButton());
  ASSERT_TRUE(PumpUntil([&] { return dialog.Model().IsCancelled(); }));
  HeldSend send;
  factory_->WaitForSendThread(send);
  EXPECT_TRUE(send.stopped);
  EXPECT_EQ(send.stops, 1);
  ClickOn(*dialog.CancelButton());  // the wait is over: nothing to stop
  PumpPending();
  EXPECT_EQ(send.stops, 1);
}

TEST_F(ProgressDialogTest, DestroyEndsTheCurrentDialogAndARunThenReadsStopped) {
  Made("Afdrukken");
  ProgressTracker tracker(0, 16151_msg, {100});
  ASSERT_TRUE(tracker.HasDialog());
  tracker.Close();  // the tracker ends its dialog
  EXPECT_EQ(IfaceSeams().progressDialog, nullptr);
  EXPECT_EQ(WxProgressDialog::Current(), nullptr);
  EXPECT_EQ(CurrentProgressDialog(0), nullptr);
  ProgressTracker later(0, 16151_msg, {100});
  EXPECT_FALSE(later.HasDialog());
  EXPECT_TRUE(later.IsCancelled());
  PumpPending();
}

TEST_F(ProgressDialogTest, ASecondDialogTakesThePlaceOfTheFirst) {
  Made("Afdrukken");
  WxProgressDialog& second = Made("Verzenden");
  EXPECT_EQ(WxProgressDialog::Current(), &second);
  EXPECT_EQ(IfaceSeams().progressDialog, static_cast<ProgressDialogImp*>(&second));
  PumpPending();
}

}  // namespace

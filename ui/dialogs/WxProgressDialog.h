#pragma once
// The progress dialog of long runs (the print, the send): a title, a log of lines, a bar with its
// percentage and the buttons OK (2001), Help (2002) and Annuleren (2003). The form engine's
// progress tracker drives it through ProgressDialogImp; what it shows and which operations still
// act is decided by its ProgressDialogModel (ui/rules/ProgressRules.h).
//
//   ProgressDialogImp         AddLine     = AddText           SetPosition = SetPercentage
//                             Poll        = UpdateAndIsCancelled (a safe yield, then the flag)
//                             WaitForConfirm = WaitForUser    Hide        = HideAndEnableOthers
//                             SetStopped/IsStopped = the cancelled flag
//                             HideExtras  = SwitchToFinishedLayout, Relayout = fit again
//
// At most one exists: made, it becomes the program's current progress dialog
// (IfaceSeams().progressDialog, GetCurrent); its Destroy clears that again, so a run that asks
// afterwards reads "stopped" instead of a dialog that is gone. Made, it is shown at once (not
// modal): other windows are kept from input only while it runs modally, while a poll yields, and
// while a send waits (the factory's own disabler).
//
// OK during a wait for the user confirms and lets the run go on (Cancel enabled again); OK at any
// other time closes the dialog's work (the closed flag). Cancel (its keys, a click, its accessible
// action), Escape and the close box set the cancelled flag, end a modal run and stop what a
// ProgressStopHook hooked on (a send's transfer). As it shows, the dialog takes the keyboard, on
// its own button (Annuleren; OK when it waits for the user): no window manager hands it over, and
// the windows below take no input while a run goes. Hidden or ended while it has the keyboard,
// it gives the keyboard back to the window that had it as the dialog showed.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <wx/dialog.h>
#include <wx/weakref.h>

#include "core/iface/ProgressDialogImp.h"
#include "ui/rules/ProgressRules.h"
#include "ui/screens/ModalSupport.h"
#include "ui/screens/WxControlScreen.h"

class wxButton;
class wxCloseEvent;
class wxCommandEvent;
class wxGauge;
class wxGUIEventLoop;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

// ProgressDialogImp's Destroy has the signature of the control's, which is final there: this
// face gives it a name of its own.
class ProgressDialogFace : public ProgressDialogImp {
 public:
  void Destroy() final { EndProgressDialog(); }

 protected:
  virtual void EndProgressDialog() = 0;
};

class WxProgressDialog final : public wxDialog, public WxControlScreen, public ProgressDialogFace {
  friend class ProgressStopHook;

 public:
  // Hidden, titled, placed by the main window (ProgressDialogPlace), laid out and fitted; it is
  // the current progress dialog from now on (a previous one is ended).
  WxProgressDialog(wxWindow* parent, std::string_view title, const ProgressPlace& place);

  // The current dialog with its help topic set to the value, or null.
  static ProgressDialogImp* GetCurrent(int helpTopic);
  static WxProgressDialog* Current();

  // --- ProgressDialogImp ------------------------------------------------------------------------
  void SetTitle(std::string_view title) override;
  void AddLine(std::string_view line) override;
  void SetPosition(int position) override;
  [[nodiscard]] bool Poll() override;
  void WaitForConfirm() override;
  void SetStopped(bool stopped) override;
  [[nodiscard]] bool IsStopped() const override;
  // Hides the dialog and lets the windows it kept from input take it again.
  void Hide() override;
  void HideExtras() override;
  void Relayout() override;
  void SetHelpTopic(int topic) override;

  // --- the dialog's further operations
  // ------------------------------------------------------------
  void SetYield(bool yield) { model_.SetYield(yield); }
  // Runs the dialog modally unless stopped; the cancelled flag.
  [[nodiscard]] bool RunModal();
  void ShowHelp();
  // The first time: Cancel disabled, OK enabled and focused; the second: closed, a modal run ends.
  void FinishStep();
  void ShowAndDisableOthers();
  void SwitchToFinishedLayout();
  void HideButtonRow();
  // Whether a modal run is going on.
  [[nodiscard]] bool InModalRun() const { return loop_ != nullptr; }
  const ProgressDialogModel& Model() const { return model_; }
  wxTextCtrl* TextArea() const { return text_; }
  wxGauge* Gauge() const { return gauge_; }
  wxStaticText* PercentLabel() const { return percent_; }
  wxButton* OkButton() const { return ok_; }
  wxButton* HelpButton() const { return help_; }
  wxButton* CancelButton() const { return cancel_; }

  // --- PlatformControl and the screen
  // ------------------------------------------------------------- Shown without a modal run.
  void Show() override;
  // Escape: as Annuleren.
  void Cancel() override;
  // A dialog shows no status line.
  void ShowFocusInfo(WxPlatformControl* /*control*/) override {}
  void EndControl() override;

 private:
  ~WxProgressDialog() override;
  void EndProgressDialog() override { WxPlatformControl::Destroy(); }
  void BuildLayout();
  // Lets pending input through (a safe yield, when the yield flag is set), then repaints.
  void UpdateNow();
  // Fits the dialog to what is shown: its size and its minimum size.
  void FitToContent();
  // Shows the dialog, noting where the keyboard is, and takes the keyboard.
  void ShowNoting();
  // Focuses the button the keyboard belongs on: Annuleren while it acts, else OK.
  void FocusOwnButton();
  void RunModalLoop();
  void EndModalLoop();
  void OnOk(wxCommandEvent& event);
  void OnHelp(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);

  ProgressDialogModel model_;
  wxTextCtrl* text_ = nullptr;
  wxGauge* gauge_ = nullptr;
  wxStaticText* percent_ = nullptr;
  wxButton* ok_ = nullptr;
  wxButton* help_ = nullptr;
  wxButton* cancel_ = nullptr;
  wxSizer* textRow_ = nullptr;
  wxSizer* buttonRow_ = nullptr;
  wxGUIEventLoop* loop_ = nullptr;
  bool waiting_ = false;  // a wait for the user is running
  std::unique_ptr<FocusKeepingDisabler> othersDisabled_;
  KeyboardKeeper keeper_;
  std::function<void()> onStop_;  // ProgressStopHook's
  // Cleared when the object goes: a yield or a modal run may end it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// While it lives, the user's stop of the current progress dialog (Annuleren by its keys, a click
// or its accessible action, Escape, the close box) also runs `stop`, at once on the user-interface
// thread: a send's wait hooks the transfer on it. A dialog stopped already runs it as the hook is
// made. Without a current dialog nothing runs.
class ProgressStopHook {
 public:
  explicit ProgressStopHook(std::function<void()> stop);
  ~ProgressStopHook();
  ProgressStopHook(const ProgressStopHook&) = delete;
  ProgressStopHook& operator=(const ProgressStopHook&) = delete;

 private:
  wxWeakRef<WxProgressDialog> dialog_;
};

#include "ui/dialogs/WxProgressDialog.h"

#include <string>
#include <utility>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "core/iface/IfaceSeams.h"
#include "core/iface/PlatformFactory.h"
#include "ui/controls/WxText.h"
#include "ui/look/LookAndFeel.h"

namespace {

WxProgressDialog*& CurrentSlot() {
  static WxProgressDialog* current = nullptr;
  return current;
}

// The blanks between the bar's three labels.
const std::string kLabelGap(65, ' ');

}  // namespace

// --- life --------------------------------------------------------------------------------------

WxProgressDialog::WxProgressDialog(wxWindow* parent, std::string_view title,
                                   const ProgressPlace& place)
    : wxDialog(parent, wxID_ANY, ToWx(title), wxPoint(place.x, place.y),
               wxSize(kProgressDialogWidth, kProgressDialogHeight), wxDEFAULT_DIALOG_STYLE,
               "voortgang"),
      WxControlScreen(this, false) {
  // At most one: a dialog some run left behind makes way for this one.
  if (WxProgressDialog* previous = std::exchange(CurrentSlot(), this))
    previous->WxPlatformControl::Destroy();
  CurrentSlot() = this;
  IfaceSeams().progressDialog = this;
  WxControlScreen::SetText(title);
  BuildLayout();
  if (const wxIcon& icon = Look().ProgramIcon(); icon.IsOk()) SetIcon(icon);
  SetEscapeId(kProgressCancelId);
  Bind(wxEVT_BUTTON, &WxProgressDialog::OnOk, this, kProgressOkId);
  Bind(wxEVT_BUTTON, &WxProgressDialog::OnHelp, this, kProgressHelpId);
  Bind(wxEVT_BUTTON, &WxProgressDialog::OnCancel, this, kProgressCancelId);
  Bind(wxEVT_CLOSE_WINDOW, &WxProgressDialog::OnClose, this);
}

WxProgressDialog::~WxProgressDialog() {
  *alive_ = false;
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
  if (IfaceSeams().progressDialog == static_cast<ProgressDialogImp*>(this))
    IfaceSeams().progressDialog = nullptr;
}

ProgressDialogImp* WxProgressDialog::GetCurrent(int helpTopic) {
  WxProgressDialog* current = CurrentSlot();
  if (current != nullptr) current->SetHelpTopic(helpTopic);
  return current;
}

WxProgressDialog* WxProgressDialog::Current() { return CurrentSlot(); }

// Destroy: a modal run ends, the windows it kept from input take it again, and the program has
// no progress dialog any more; then the screen ends.
void WxProgressDialog::EndControl() {
  const KeyboardKeeper back = keeper_.Closing(*this);
  EndModalLoop();
  othersDisabled_.reset();
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
  if (IfaceSeams().progressDialog == static_cast<ProgressDialogImp*>(this))
    IfaceSeams().progressDialog = nullptr;
  // The screen's end activates the screen left on top: queued, unless it is active already.
  WxControlScreen* below = GetTopScreen() == this ? PreviousScreen() : GetTopScreen();
  const bool activationQueued = below != nullptr && !below->IsActiveScreen();
  WxControlScreen::EndControl();  // may delete this object: nothing of it is used after
  if (!back.GiveBack() || !activationQueued || below->GetWindow() == nullptr) return;
  // The screen below took the keyboard back: its activation is done now. Left queued, it would
  // come after a message box that opens next, and raise the screen over the box.
  below->GetWindow()->GetEventHandler()->ProcessPendingEvents();
}

// --- layout ------------------------------------------------------------------------------------

void WxProgressDialog::BuildLayout() {
  auto* column = new wxBoxSizer(wxVERTICAL);

  text_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                         wxSize(kProgressTextWidth, kProgressTextHeight),
                         wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
  textRow_ = new wxBoxSizer(wxHORIZONTAL);
  textRow_->Add(text_, 1, wxEXPAND);
  column->Add(textRow_, 0, wxEXPAND | wxALL, kProgressBorder);

  auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Voortgang");
  gauge_ = new wxGauge(box->GetStaticBox(), wxID_ANY, 100, wxDefaultPosition,
                       wxSize(kProgressTextWidth, kProgressGaugeHeight));
  box->Add(gauge_, 0, wxEXPAND);
  auto* labels = new wxBoxSizer(wxHORIZONTAL);
  // The blanks keep the running label in the middle; they stretch instead of setting the width.
  auto gap = [&] {
    auto* blank = new wxStaticText(box->GetStaticBox(), wxID_ANY, ToWx(kLabelGap),
                                   wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    blank->SetMinSize(wxSize(1, -1));
    return blank;
  };
  labels->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, "0%"));
  labels->Add(gap(), 1);
  percent_ = new wxStaticText(box->GetStaticBox(), wxID_ANY, ToWx(model_.PercentLabel()));
  labels->Add(percent_);
  labels->Add(gap(), 1);
  labels->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, "100%"));
  box->Add(labels, 0, wxEXPAND);
  column->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, kProgressBorder);

  ok_ = new wxButton(this, kProgressOkId, "&OK");
  help_ = new wxButton(this, kProgressHelpId, "&Help");
  cancel_ = new wxButton(this, kProgressCancelId, "&Annuleren");
  ok_->Disable();
  help_->Disable();
  buttonRow_ = new wxBoxSizer(wxHORIZONTAL);
  for (wxButton* button : {ok_, help_, cancel_}) buttonRow_->Add(button, 0, wxALL, kProgressBorder);
  column->Add(buttonRow_, 0, wxALIGN_CENTER_HORIZONTAL);

  SetSizer(column);
  FitToContent();
  cancel_->SetFocus();
}

void WxProgressDialog::FitToContent() {
  Layout();
  if (wxSizer* sizer = GetSizer()) sizer->SetSizeHints(this);
}

void WxProgressDialog::UpdateNow() {
  if (model_.Yields()) {
    const std::shared_ptr<bool> alive = alive_;
    [[maybe_unused]] const auto yielded = wxSafeYield(this, true);  // nothing pending is no failure
    if (!*alive) return;
  }
  wxDialog::Update();
}

// --- ProgressDialogImp -------------------------------------------------------------------------

void WxProgressDialog::SetTitle(std::string_view title) {
  if (!model_.SetTitle(title)) return;
  WxControlScreen::SetText(title);
  UpdateNow();
}

void WxProgressDialog::AddLine(std::string_view line) {
  const std::vector<ProgressTextRun> runs = model_.AddText(line);
  if (runs.empty()) return;
  const wxTextAttr plain(text_->GetForegroundColour());
  for (const ProgressTextRun& run : runs) {
    if (run.red) text_->SetDefaultStyle(wxTextAttr(*wxRED));
    text_->AppendText(ToWx(run.text));
    if (run.red) text_->SetDefaultStyle(plain);
  }
  text_->ShowPosition(text_->GetLastPosition());
  UpdateNow();
}

void WxProgressDialog::SetPosition(int position) {
  if (!model_.SetPercentage(position)) return;
  percent_->SetLabel(ToWx(model_.PercentLabel()));
  gauge_->SetValue(model_.Gauge());
  UpdateNow();
}

bool WxProgressDialog::Poll() {
  const std::shared_ptr<bool> alive = alive_;
  UpdateNow();
  // Gone meanwhile: there is no dialog to go on with.
  if (!*alive) return true;
  return model_.IsCancelled();
}

void WxProgressDialog::WaitForConfirm() {
  if (!model_.Acts()) return;
  const std::shared_ptr<bool> alive = alive_;
  cancel_->Disable();
  ok_->Enable();
  ok_->SetFocus();
  waiting_ = true;
  RunModalLoop();
  if (!*alive) return;
  waiting_ = false;
  // Confirmed: the run goes on and may be cancelled again.
  if (model_.Acts()) {
    ok_->Disable();
    cancel_->Enable();
    cancel_->SetFocus();
  }
}

void WxProgressDialog::SetStopped(bool stopped) { model_.SetCancelled(stopped); }

bool WxProgressDialog::IsStopped() const { return model_.IsCancelled(); }

void WxProgressDialog::Hide() {
  const KeyboardKeeper back = keeper_.Closing(*this);
  wxDialog::Show(false);
  othersDisabled_.reset();
  back.GiveBack();
}

void WxProgressDialog::HideExtras() { SwitchToFinishedLayout(); }

void WxProgressDialog::Relayout() { FitToContent(); }

void WxProgressDialog::SetHelpTopic(int topic) {
  if (model_.SetHelpTopic(topic)) help_->Enable();
}

// --- the further operations --------------------------------------------------------------------

bool WxProgressDialog::RunModal() {
  if (model_.Acts()) RunModalLoop();
  return model_.IsCancelled();
}

void WxProgressDialog::ShowHelp() {
  if (!model_.Acts()) return;
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) [[maybe_unused]]
    const auto shown =
        factory->ShowHelpOrCalculator(1, std::to_string(model_.HelpTopic()));  // shown or not
}

void WxProgressDialog::FinishStep() {
  if (!model_.Acts()) return;
  if (!model_.IsFinished()) {
    model_.SetFinished();
    cancel_->Disable();
    ok_->Enable();
    ok_->SetFocus();
    return;
  }
  model_.SetClosed(true);
  EndModalLoop();
}

void WxProgressDialog::ShowAndDisableOthers() {
  const BusyCursorPause normalPointer;
  ShowNoting();
  if (othersDisabled_ == nullptr) othersDisabled_ = std::make_unique<FocusKeepingDisabler>(this);
}

void WxProgressDialog::SwitchToFinishedLayout() {
  model_.SetFinished();
  if (wxSizer* sizer = GetSizer()) sizer->Show(textRow_, false, true);
  ok_->Hide();
  help_->Hide();
  FitToContent();
}

void WxProgressDialog::HideButtonRow() {
  if (wxSizer* sizer = GetSizer()) sizer->Show(buttonRow_, false, true);
  FitToContent();
}

void WxProgressDialog::Show() { ShowNoting(); }

void WxProgressDialog::ShowNoting() {
  if (IsShown()) return;
  keeper_.Note(*this, GetParent());
  wxDialog::Show(true);
  // The only window that takes input while its run goes: no window manager hands it the keyboard.
  TakeKeyboard(this);
  FocusOwnButton();
}

void WxProgressDialog::FocusOwnButton() {
  for (wxButton* button : {cancel_, ok_}) {
    if (button->IsShown() && button->IsEnabled()) {
      button->SetFocus();
      return;
    }
  }
}

void WxProgressDialog::Cancel() {
  model_.SetCancelled(true);
  EndModalLoop();
  // A copy: what it stops may end this dialog.
  if (const std::function<void()> stop = onStop_) stop();
}

// --- modal runs ----------------------------------------------------------------------------------

// A nested loop in which only this dialog takes input; the busy cursor rests meanwhile.
void WxProgressDialog::RunModalLoop() {
  if (loop_ != nullptr || wxTheApp == nullptr) return;
  const std::shared_ptr<bool> alive = alive_;
  const BusyCursorPause normalPointer;
  ShowNoting();
  const FocusKeepingDisabler onlyThis(this);
  wxGUIEventLoop loop;
  loop_ = &loop;
  loop.Run();
  if (*alive) loop_ = nullptr;
}

void WxProgressDialog::EndModalLoop() {
  if (loop_ != nullptr) {
    loop_->ScheduleExit();
    loop_ = nullptr;
  }
}

void WxProgressDialog::OnOk(wxCommandEvent& /*event*/) {
  if (waiting_) {
    waiting_ = false;
  } else {
    model_.SetClosed(true);
  }
  EndModalLoop();
}

void WxProgressDialog::OnHelp(wxCommandEvent& /*event*/) { ShowHelp(); }

void WxProgressDialog::OnCancel(wxCommandEvent& /*event*/) { Cancel(); }

// The close box stops the run as Cancel does; the dialog itself goes with its screen.
void WxProgressDialog::OnClose(wxCloseEvent& event) {
  if (event.CanVeto()) event.Veto();
  Cancel();
}

// --- the stop hook -------------------------------------------------------------------------------

ProgressStopHook::ProgressStopHook(std::function<void()> stop)
    : dialog_(WxProgressDialog::Current()) {
  WxProgressDialog* dialog = dialog_.get();
  if (dialog == nullptr || !stop) return;
  dialog->onStop_ = std::move(stop);
  if (dialog->Model().IsCancelled()) dialog->onStop_();
}

ProgressStopHook::~ProgressStopHook() {
  if (WxProgressDialog* dialog = dialog_.get()) dialog->onStop_ = nullptr;
}

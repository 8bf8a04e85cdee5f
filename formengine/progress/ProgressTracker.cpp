/*
 * Drives the open progress dialog for a long run. The constructor takes the current dialog and
 * makes the tracker the engine's current one. SetStepPercent maps a step's percent onto the
 * current band of the bar, and NextBand moves to the following band. Numbered messages are cut to
 * the dialog's length, have their "@@" placeholders filled by the application, and are cut again
 * before they are shown. Close destroys the dialog exactly once. After that, or when there never
 * was a dialog, every display call is skipped and IsCancelled answers true.
 */
#include "formengine/progress/ProgressTracker.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/components/ModelHost.h"
#include "core/iface/ProgressDialogImp.h"
#include "formengine/FormEngineContext.h"

namespace {

// The title holds at most this many characters; placeholders are filled within one less.
constexpr std::size_t kTitleLength = 135;
// The fill capacity is one below the cut length.
constexpr int kTitleFillCapacity = 134;
// A message line holds at most this many characters; placeholders are filled within 401.
constexpr std::size_t kLineLength = 403;
constexpr int kLineFillCapacity = 401;

// Truncates by std::string size (bytes); shorter text is returned unchanged.
std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

// Fills the "@@" placeholders; a text that does not fit is shown as far as it was filled.
void FillPlaceholders(std::string& text, int capacity) {
  // Without an application host the "@@" placeholders stay as they are. The fill result is
  // ignored, so a partly filled text is still shown.
  if (ApplicationHost* application = Engine().application) {
    [[maybe_unused]] const bool filled = application->ReplacePlaceholders(text, capacity, false);
  }
}

}  // namespace

// Empty limits or a negative band give 0. A band past the end is clamped to the last one. Limits
// 37, 50, 87, 100: 50% of band 2 is 50 + 50*37/100 = 68, and 50% of band 7 (clamped to 3) is 87 +
// 50*13/100 = 93.
int ProgressBarPosition(const std::vector<int>& limits, int band, int percent) {
  if (limits.empty() || band < 0) return 0;
  const std::size_t index = std::min(static_cast<std::size_t>(band), limits.size() - 1);
  const int start = index == 0 ? 0 : limits.at(index - 1);
  return start + percent * (limits.at(index) - start) / 100;
}

std::string SubstituteTextArgument(std::string_view format, std::string_view argument) {
  std::string text;
  text.reserve(format.size() + argument.size());
  bool substituted = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A '%' counts as an escape only when another character follows it, so a trailing '%' is
    // copied as is. Example: format "%d%% of %s %s" with argument "x" gives "%d% of x %s".
    const bool escape = format[i] == '%' && i + 1 < format.size();
    if (escape && format[i + 1] == '%') {
      text += '%';
      ++i;
    } else if (escape && format[i + 1] == 's' && !substituted) {
      text += argument;
      substituted = true;
      ++i;
    } else {
      text += format[i];
    }
  }
  return text;
}

ProgressTracker::ProgressTracker(int dialogKind, MessageNumber title, std::vector<int> limits)
    : dialog_(CurrentProgressDialog(dialogKind)), limits_(std::move(limits)) {
  Engine().progress = this;
  SetTitleMessage(title);
}

ProgressTracker::~ProgressTracker() {
  // The current tracker is cleared only if it is still this one, so a newer tracker stays current.
  if (Engine().progress == this) Engine().progress = nullptr;
}

void ProgressTracker::SetStepPercent(int percent) {
  // lastPercent_ 40: 30 and 40 are ignored, 0 is taken and restarts the band, and a later 60 is
  // taken. A 0 while already at 0 is ignored. lastPercent_ is updated even without a dialog.
  if (percent <= lastPercent_ && !(percent == 0 && lastPercent_ != 0)) return;
  lastPercent_ = percent;
  if (dialog_ != nullptr) dialog_->SetPosition(ProgressBarPosition(limits_, band_, percent));
}

void ProgressTracker::NextBand() {
  // At the last band lastPercent_ is not reset, so percents at or below the last one stay ignored.
  if (band_ + 1 >= static_cast<int>(limits_.size())) return;
  lastPercent_ = 0;
  ++band_;
}

// Without a dialog this reports a cancel, so callers that poll it stop once the dialog is gone.
bool ProgressTracker::IsCancelled() { return dialog_ == nullptr || dialog_->Poll(); }

bool ProgressTracker::CancelFlag() const { return dialog_ != nullptr && dialog_->IsStopped(); }

void ProgressTracker::SetText(std::string_view text) {
  if (dialog_ != nullptr) dialog_->AddLine(text);
}

void ProgressTracker::SetTextAndAdvance(std::string_view text) {
  if (dialog_ == nullptr) return;
  dialog_->AddLine(text);
  dialog_->WaitForConfirm();
}

void ProgressTracker::SetTitleMessage(MessageNumber number) {
  if (dialog_ == nullptr) return;
  // The text is cut before filling so the filler sees at most 135 characters, and cut again
  // because filling can lengthen it.
  std::string text = Cut(ModelMessageText(number), kTitleLength);
  FillPlaceholders(text, kTitleFillCapacity);
  dialog_->SetTitle(Cut(std::move(text), kTitleLength));
}

void ProgressTracker::SetMessageText(MessageNumber number) {
  if (dialog_ == nullptr) return;
  std::string text = Cut(ModelMessageText(number), kLineLength);
  FillPlaceholders(text, kLineFillCapacity);
  dialog_->AddLine(Cut(std::move(text), kLineLength));
}

void ProgressTracker::SetMessageTextArg(MessageNumber number,
                                        std::optional<std::string_view> argument) {
  if (dialog_ == nullptr) return;
  // The '!' is prepended before substitution. The argument is inserted verbatim, so any '%' inside
  // it is never interpreted.
  const std::string format = "!" + ModelMessageText(number);
  std::string text = argument ? SubstituteTextArgument(format, *argument) : format;
  text = Cut(std::move(text), kLineLength);
  FillPlaceholders(text, kLineFillCapacity);
  dialog_->AddLine(Cut(std::move(text), kLineLength));
}

void ProgressTracker::SetStopped(bool stopped) {
  if (dialog_ != nullptr) dialog_->SetStopped(stopped);
}

void ProgressTracker::Hide() {
  if (dialog_ != nullptr) dialog_->Hide();
}

void ProgressTracker::HideExtras() {
  if (dialog_ != nullptr) dialog_->HideExtras();
}

void ProgressTracker::Relayout() {
  if (dialog_ != nullptr) dialog_->Relayout();
}

void ProgressTracker::Close() {
  // Clearing dialog_ before Destroy makes a second Close harmless. Clearing the limits makes later
  // bar positions 0.
  if (ProgressDialogImp* dialog = std::exchange(dialog_, nullptr)) dialog->Destroy();
  limits_.clear();
  if (Engine().progress == this) Engine().progress = nullptr;
}

std::unique_ptr<ProgressTracker> OpenProgress(int dialogKind, MessageNumber title,
                                              std::vector<int> limits) {
  return std::make_unique<ProgressTracker>(dialogKind, title, std::move(limits));
}

void CloseProgress(ProgressTracker& tracker) { tracker.Close(); }

ProgressTracker* CurrentProgress() { return Engine().progress; }

/*
 * Splits the send's progress bar into bands and maps each step's percent onto the current band of
 * the progress dialog. NextBand moves on, and SetStepPercent only moves forward within a band.
 */
#include "formengine/send/SendProgress.h"

#include <string>

#include "core/components/ModelHost.h"
#include "core/iface/ProgressDialogImp.h"
#include "formengine/FormEngineContext.h"

namespace {

// A title of the dialog holds at most this many characters; placeholders are filled within one
// less.
constexpr int kTitleCapacity = 135;

}  // namespace

std::vector<int> SendBandLimits(int persons) {
  std::vector<int> limits;
  if (persons <= 0) return limits;
  const int width = 100 / persons;
  for (int i = 0; i < persons; ++i) {
    const int start = i * width;
    limits.push_back(start + width * 3 / 4);
    limits.push_back(start + width);
  }
  // Whole-number division can leave the last band short: three persons give w = 33, so it would
  // end at 66 + 33 = 99; it is set to 100.
  limits.back() = 100;
  return limits;
}

SendProgress::SendProgress(MessageNumber title, std::vector<int> limits)
    : dialog_(CurrentProgressDialog(0)), limits_(std::move(limits)) {
  if (dialog_ == nullptr) return;
  std::string text = ModelMessageText(title);
  if (ApplicationHost* application = Engine().application) {
    // A title that does not fit is shown as far as it was filled.
    [[maybe_unused]] const bool filled =
        application->ReplacePlaceholders(text, kTitleCapacity - 1, false);
  }
  if (text.size() > kTitleCapacity) text.resize(kTitleCapacity);
  dialog_->SetTitle(text);
}

void SendProgress::SetStepPercent(int percent) {
  // A 0 after a higher percent restarts the step; any other repeat or step back is dropped.
  if (percent <= lastPercent_ && !(percent == 0 && lastPercent_ != 0)) return;
  lastPercent_ = percent;
  if (dialog_ == nullptr || limits_.empty()) return;
  const std::size_t band = static_cast<std::size_t>(band_);
  const int start = band == 0 ? 0 : limits_.at(band - 1);
  // Band 1 of 37 50 87 100 runs from 37 to 50: 40 percent gives 37 + 40 * 13 / 100 = 42.
  dialog_->SetPosition(start + percent * (limits_.at(band) - start) / 100);
}

void SendProgress::NextBand() {
  if (band_ + 1 >= static_cast<int>(limits_.size())) return;
  lastPercent_ = 0;
  ++band_;
}

bool SendProgress::IsCancelled() { return dialog_ == nullptr || dialog_->Poll(); }

bool SendProgress::Stopped() const { return dialog_ != nullptr && dialog_->IsStopped(); }

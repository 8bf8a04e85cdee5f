#pragma once
// The progress of a send: the bar of the progress dialog advances through bands, two per person
// (filling the documents, then the network call), and a step's own 0 to 100 percent is mapped
// onto its band. The dialog is the open progress screen's (CurrentProgressDialog); without one
// nothing is shown and nothing can be cancelled.
#include <vector>

#include "core/text/MessageNumber.h"
#include "formengine/send/SendServices.h"

class ProgressDialogImp;

// The 2n band limits of a send of n persons: with w = 100 / n (whole numbers), person i's bands
// end at i*w + w*3/4 and at i*w + w; the last band ends at 100. Two persons: 37 50 87 100.
std::vector<int> SendBandLimits(int persons);

class SendProgress final : public SendProgressSink {
 public:
  // Shows the title message in the current progress dialog and hides the dialog's optional parts.
  SendProgress(MessageNumber title, std::vector<int> limits);

  [[nodiscard]] bool HasDialog() const { return dialog_ != nullptr; }
  // p not above the last percent of the band is ignored, unless it is 0 (a new start).
  void SetStepPercent(int percent) override;
  // The next band, from its start; nothing at the last band.
  void NextBand();
  // The dialog's answer; true without a dialog.
  [[nodiscard, gnu::warn_unused_result]] bool IsCancelled() override;
  // Whether the user stopped the send at the dialog, without letting input through; false
  // without a dialog.
  [[nodiscard]] bool Stopped() const;
  // The dialog goes with its screen: nothing is shown any more.
  void Close() { dialog_ = nullptr; }

  int Band() const { return band_; }

 private:
  ProgressDialogImp* dialog_;
  std::vector<int> limits_;
  int band_ = 0;
  int lastPercent_ = 0;
};

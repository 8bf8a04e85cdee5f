#pragma once
// The progress of a long run (a print run, a send) in the open progress dialog.
//   ProgressTracker   the bar advances through bands, one per step of the run: a step's own 0 to
//                     100 percent is mapped onto its band; texts and numbered messages become
//                     lines of the dialog
//
// At most one tracker is current (Engine().progress). The dialog is the open progress screen's
// (CurrentProgressDialog); the caller opens that screen before the tracker. Without a dialog every
// display call is skipped and IsCancelled answers true.
//
// Message texts are never used as printf formats: SetMessageTextArg puts its argument in place of
// the text's "%s" and nothing else of the text is interpreted.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/MessageNumber.h"

class ProgressDialogImp;

class ProgressTracker {
 public:
  // Becomes the current tracker with band 0 and shows the title message. `limits` are the
  // ascending ends of the bands on the bar (0 to 100).
  ProgressTracker(int dialogKind, MessageNumber title, std::vector<int> limits);
  // Stops being the current tracker (the dialog stays: Close ends it).
  ~ProgressTracker();
  ProgressTracker(const ProgressTracker&) = delete;
  ProgressTracker& operator=(const ProgressTracker&) = delete;

  // Moves the bar to p percent of the current band. A p not above the last one is ignored,
  // unless it is 0 after a higher one (the band starts again).
  void SetStepPercent(int percent);
  // The next band, from its start; nothing at the last band.
  void NextBand();

  // The dialog's answer to whether the user stopped the run (it lets the platform process
  // pending input first); true without a dialog.
  [[nodiscard]] bool IsCancelled();
  // The dialog's stored stopped flag, without polling; false without a dialog.
  [[nodiscard]] bool CancelFlag() const;

  // A text line in the dialog; SetTextAndAdvance then waits until the user confirms.
  void SetText(std::string_view text);
  void SetTextAndAdvance(std::string_view text);
  // The numbered message as the dialog's title (at most 135 characters, "@@" filled within 134).
  void SetTitleMessage(MessageNumber number);
  // The numbered message as a text line (at most 403 characters, "@@" filled within 401).
  void SetMessageText(MessageNumber number);
  // '!' and the numbered message, its "%s" replaced by the argument, as an emphasised line.
  void SetMessageTextArg(MessageNumber number, std::optional<std::string_view> argument);

  // Pass-throughs to the dialog.
  void SetStopped(bool stopped);
  void Hide();
  void HideExtras();
  void Relayout();

  // Ends the dialog and stops being current; nothing is shown any more.
  void Close();

  [[nodiscard]] bool HasDialog() const { return dialog_ != nullptr; }
  int Band() const { return band_; }
  int LastPercent() const { return lastPercent_; }

 private:
  ProgressDialogImp* dialog_;
  int lastPercent_ = 0;
  int band_ = 0;
  std::vector<int> limits_;
};

// The bar position of p percent of band `band` (integer arithmetic): band 0 runs from 0 to
// limits[0], band k from limits[k-1] to limits[k]. Limits 37, 50, 87, 100: 50% of band 0 is 18.
int ProgressBarPosition(const std::vector<int>& limits, int band, int percent);

// The text with its first "%s" replaced by the argument and every "%%" made one '%'; any other
// '%' stays as it is.
std::string SubstituteTextArgument(std::string_view format, std::string_view argument);

// Creates the current tracker (the send controllers hand their limits over as one list).
std::unique_ptr<ProgressTracker> OpenProgress(int dialogKind, MessageNumber title,
                                              std::vector<int> limits);
// Ends the tracker's dialog; the caller then lets the tracker go.
void CloseProgress(ProgressTracker& tracker);
// The current tracker, or null.
ProgressTracker* CurrentProgress();

#pragma once
// The progress dialog without its window: what it shows (title, the log of lines with their
// colours, the bar and its running label), which of its operations still act once the user
// stopped or closed it, and where it stands on the screen. WxProgressDialog
// (ui/dialogs/WxProgressDialog.h) holds one model and draws what it decides.
//
// Gate: setting the title, adding a line, setting the percentage, waiting for the user, a modal
// run, the help and its topic and finishing a step do nothing once the dialog is cancelled or
// closed; the flags themselves, hiding and the layout always act.
#include <string>
#include <string_view>
#include <vector>

// The dialog's fixed sizes and its button numbers.
inline constexpr int kProgressDialogWidth = 527;
inline constexpr int kProgressDialogHeight = 50;
inline constexpr int kProgressTextWidth = 477;
inline constexpr int kProgressTextHeight = 100;
inline constexpr int kProgressGaugeHeight = 20;
inline constexpr int kProgressBorder = 10;
inline constexpr int kProgressOkId = 2001;
inline constexpr int kProgressHelpId = 2002;
inline constexpr int kProgressCancelId = 2003;

// The running label of the bar: "%ld%%    " below 100 (the blanks keep the label's width), three
// blanks from 100 on.
std::string ProgressPercentText(long percent);

// A piece of the log, red or in the area's own colour.
struct ProgressTextRun {
  std::string text;
  bool red = false;
  friend bool operator==(const ProgressTextRun&, const ProgressTextRun&) = default;
};

// The dialog's place: with the main window's position and outer size, centred on it when the
// main window is at least 527 by 250 pixels (x = X + (W - 528) / 2, y = Y + (H - 251) / 2), else
// from the main window's centre (x = X + (W - 1) / 2, y = Y + (H - 1) / 2); integer division.
struct ProgressPlace {
  int x = 0;
  int y = 0;
  friend bool operator==(const ProgressPlace&, const ProgressPlace&) = default;
};
ProgressPlace ProgressDialogPlace(int mainX, int mainY, int mainWidth, int mainHeight);

class ProgressDialogModel {
 public:
  // --- what is shown ----------------------------------------------------------------------------
  // Each answers whether it acted (false once stopped).
  [[nodiscard]] bool SetTitle(std::string_view title);
  // A line of the log: an empty line is ignored; a leading '!' is dropped and the line is red;
  // a line after earlier text is preceded by "\n\n". Answers the runs appended (none when the
  // line was ignored or the dialog is stopped).
  std::vector<ProgressTextRun> AddText(std::string_view line);
  [[nodiscard]] bool SetPercentage(long percent);

  const std::string& Title() const { return title_; }
  // The whole log as written, and the same in its runs.
  const std::string& Text() const { return text_; }
  const std::vector<ProgressTextRun>& Runs() const { return runs_; }
  // The bar's value (0 to 100) and its running label ("   0%" at start).
  int Gauge() const { return gauge_; }
  const std::string& PercentLabel() const { return percentLabel_; }

  // --- the flags --------------------------------------------------------------------------------
  // Cancelled (the user pressed Cancel or the tracker stopped the run) or closed (the user
  // confirmed the end): the gated operations do nothing any more.
  [[nodiscard]] bool Acts() const { return !cancelled_ && !closed_; }
  void SetCancelled(bool cancelled) { cancelled_ = cancelled; }
  [[nodiscard]] bool IsCancelled() const { return cancelled_; }
  void SetClosed(bool closed) { closed_ = closed; }
  [[nodiscard]] bool IsClosed() const { return closed_; }
  void SetFinished() { finished_ = true; }
  [[nodiscard]] bool IsFinished() const { return finished_; }
  void SetYield(bool yield) { yield_ = yield; }
  [[nodiscard]] bool Yields() const { return yield_; }
  // A negative topic is not taken; answers whether the dialog acted (Help is enabled then).
  [[nodiscard]] bool SetHelpTopic(int topic);
  int HelpTopic() const { return helpTopic_; }

 private:
  std::string title_;
  std::string text_;
  std::vector<ProgressTextRun> runs_;
  int gauge_ = 0;
  std::string percentLabel_ = "   0%";
  bool finished_ = false;
  bool cancelled_ = false;
  bool closed_ = false;
  bool yield_ = true;
  int helpTopic_ = 0;
};

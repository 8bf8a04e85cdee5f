/*
 * Implements the progress dialog model: the bar's label, the dialog's place on screen, and setters
 * that change what is shown only while Acts() holds and report whether they acted.
 */
#include "ui/rules/ProgressRules.h"

#include <algorithm>

namespace {

// The main window from which the dialog is centred on it rather than placed at its centre.
constexpr int kCentredFromWidth = 527;
constexpr int kCentredFromHeight = 250;

}  // namespace

std::string ProgressPercentText(long percent) {
  // From 100 on, the label is blanks. Below that any value is printed, negative ones too: -5 gives
  // "-5%    ".
  if (percent >= 100) return "   ";
  return std::to_string(percent) + "%    ";
}

ProgressPlace ProgressDialogPlace(int mainX, int mainY, int mainWidth, int mainHeight) {
  if (mainWidth >= kCentredFromWidth && mainHeight >= kCentredFromHeight)
    return {mainX + (mainWidth - 528) / 2, mainY + (mainHeight - 251) / 2};
  return {mainX + (mainWidth - 1) / 2, mainY + (mainHeight - 1) / 2};
}

bool ProgressDialogModel::SetTitle(std::string_view title) {
  if (!Acts()) return false;
  title_ = std::string(title);
  return true;
}

std::vector<ProgressTextRun> ProgressDialogModel::AddText(std::string_view line) {
  std::vector<ProgressTextRun> added;
  if (!Acts() || line.empty()) return added;
  const bool red = line.front() == '!';
  if (red) line.remove_prefix(1);
  // The separator run is never red. Both runs also go into text_, so Text() and Runs() hold the
  // same characters.
  if (!text_.empty()) added.push_back({"\n\n", false});
  added.push_back({std::string(line), red});
  for (const ProgressTextRun& run : added) {
    text_ += run.text;
    runs_.push_back(run);
  }
  return added;
}

bool ProgressDialogModel::SetPercentage(long percent) {
  if (!Acts()) return false;
  percentLabel_ = ProgressPercentText(percent);
  // The label uses the unclamped value: 150 gives three blanks and a gauge of 100.
  gauge_ = static_cast<int>(std::clamp(percent, 0L, 100L));
  return true;
}

bool ProgressDialogModel::SetHelpTopic(int topic) {
  if (!Acts()) return false;
  if (topic >= 0) helpTopic_ = topic;
  return true;
}

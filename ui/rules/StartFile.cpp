/*
 * Picks how the program starts: reopening the last file or the pre-fill alone, then refreshes the
 * screens. Only kPrefillFailed makes it fail; every other answer, kPrefillDone included, counts as
 * success.
 */
#include "ui/rules/StartFile.h"

namespace {

// last file readable -> reopen it, or what the pre-fill asks instead
[[nodiscard]] bool ReopenLastFile(StartFileSteps& steps, std::string_view startFile) {
  const int result = steps.OpenPrefillFile(startFile);
  if (result == kPrefillDone) return true;
  if (result == kPrefillFailed) return false;
  steps.ShowQueuedMessages();
  // kPrefillNone, kPrefillKept and kPrefillLookForFiles all go on to reopen the last file.
  if (result == kPrefillEmptyReturn) {
    steps.ClearReturn();
    steps.FinishPrefill();
  } else if (!steps.OpenLastFile()) {
    steps.ClearReturn();
  }
  return true;
}

// no readable last file -> the pre-fill alone
[[nodiscard]] bool StartWithoutLastFile(StartFileSteps& steps, std::string_view startFile) {
  steps.ClearLastFilePath();
  // Without pre-fill support the start file is ignored and the step still succeeds.
  if (!steps.SupportsPrefill()) return true;
  const int result = steps.OpenPrefillFile(startFile);
  if (result == kPrefillDone) return true;
  if (result == kPrefillFailed) return false;
  steps.ShowQueuedMessages();
  if (result == kPrefillEmptyReturn) {
    steps.FinishPrefill();
  } else if (result == kPrefillLookForFiles) {
    std::string chosen;
    // chosen is read only when exactly one candidate is found.
    const int count = steps.ListCandidates(startFile, chosen);
    if (count == 0) {
      steps.FinishPrefill();
    } else if (count == 1) {
      // What the pre-fill makes of the one candidate is its own affair.
      [[maybe_unused]] const int opened = steps.OpenPrefillFile(chosen);
    } else if (steps.ConfirmFileManagement()) {
      steps.OpenFileManagement(startFile);
    } else {
      steps.FinishPrefill();
    }
  }
  return true;
}

}  // namespace

bool OpenStartFile(StartFileSteps& steps, std::string_view startFile) {
  const bool opened = steps.LastFileReadable() ? ReopenLastFile(steps, startFile)
                                               : StartWithoutLastFile(steps, startFile);
  if (!opened) return false;
  steps.RefreshAfterLoad();
  return true;
}

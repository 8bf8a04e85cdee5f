#pragma once
// The last step but one of the start-up: the file the program starts with. The last data file of
// the previous run reopens when it can still be read; a file named on the command line goes to
// the product's pre-fill (which this product does not support, so it has no effect). The
// application object's side is behind StartFileSteps, so the tree is tested with a fake.
//
//   last file readable:  r = pre-fill(S); 5: done; 2: fails; else the queued messages are shown,
//                        and r = 1 empties the return and finishes the pre-fill, any other r
//                        reopens the last file (the return emptied when that fails)
//   otherwise:           the recorded path is cleared; with pre-fill support r = pre-fill(S):
//                        5: done; 2: fails; else the queued messages are shown and r = 1
//                        finishes the pre-fill, r = 4 looks for candidate files of the name
//                        (none: finish; one: pre-fill it; more: message 2112, OK opens the file
//                        management for the name, anything else finishes)
//   then the screens are refreshed after the load; the step succeeds.
#include <string>
#include <string_view>

// The pre-fill's answers (CAppl::OpenPrefillFile).
enum PrefillResult : int {
  kPrefillNone = 0,
  kPrefillEmptyReturn = 1,
  kPrefillFailed = 2,
  kPrefillKept = 3,
  kPrefillLookForFiles = 4,
  kPrefillDone = 5,
};

class StartFileSteps {
 public:
  virtual ~StartFileSteps() = default;
  // The data root holds the last data file's path and that file can be read.
  [[nodiscard]] virtual bool LastFileReadable() = 0;
  virtual int OpenPrefillFile(std::string_view name) = 0;
  // Shows the queued messages (stopping after a Cancel).
  virtual void ShowQueuedMessages() = 0;
  virtual void ClearReturn() = 0;
  virtual void FinishPrefill() = 0;
  // Opens the data root's file; false when it cannot.
  [[nodiscard]] virtual bool OpenLastFile() = 0;
  virtual void ClearLastFilePath() = 0;
  [[nodiscard]] virtual bool SupportsPrefill() = 0;
  // The number of candidate files for the name, with the one chosen.
  virtual int ListCandidates(std::string_view name, std::string& chosen) = 0;
  // Message 2112 shown at once (information, OK and Cancel); answers whether OK was chosen.
  [[nodiscard]] virtual bool ConfirmFileManagement() = 0;
  virtual void OpenFileManagement(std::string_view name) = 0;
  virtual void RefreshAfterLoad() = 0;
};

// Runs the step for the start file's full path (empty when none was given); false when it fails.
[[nodiscard]] bool OpenStartFile(StartFileSteps& steps, std::string_view startFile);

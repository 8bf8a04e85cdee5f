#include "ui/dialogs/LastFileCheck.h"

#include <string>

#include "core/components/ModelHost.h"
#include "core/data/FileState.h"
#include "core/root/CGOM.h"

bool CheckLastDataFile(CGOM& root) {
  const std::string path = root.CurrentDataFile();
  if (path.empty()) return false;
  const FileState state = root.TestReadDataFile(path);
  if (state == FileState::kOk) return true;
  root.SetDataFilePath("");
  ModelHost* host = CurrentModelHost();
  if (state == FileState::kMissing || host == nullptr) return false;
  // A file that cannot be opened in these editions is in use elsewhere: the read said so.
  const bool inUse = state == FileState::kCannotRead &&
                     (host->Identity().IsNoSendEdition() || host->UsesSharedDataFolder());
  if (inUse) return false;
  host->ShowFileError(state, path);
  // Told once: a settings file that cannot take it tells again at the next start.
  [[maybe_unused]] const bool recorded = root.SaveSessionState();
  return false;
}

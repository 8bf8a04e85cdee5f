#include "product/appl/ReturnBackup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/appl/CAppl.h"
#include "core/components/ModelHost.h"
#include "core/iface/MessageSink.h"
#include "core/util/Files.h"
#include "product/appl/StagedCopy.h"

namespace fs = std::filesystem;

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if ((x >= 'A' && x <= 'Z' ? x + 32 : x) != (y >= 'A' && y <= 'Z' ? y + 32 : y)) return false;
  }
  return true;
}

// 0 when the folder's drive has the space and a file can be made, removed, in the folder;
// otherwise the file result of the problem (a file that cannot be made counts as 7).
int TestCompanionFolder(const std::string& folder) {
  if (const int space = CheckBackupSpace(folder, kBackupSpace); space != kDiskSpaceOk) return space;
  const std::string probe = folder + std::string(kBackupProbeName);
  // A probe left behind (or a link by its name) is removed first, never written through.
  std::error_code ec;
  fs::remove(probe, ec);
  const int file =
      ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file < 0) return 7;
  ::close(file);
  fs::remove(probe, ec);
  return 0;
}

// Shows an error at once and answers the user's choice.
MessageAnswer ShowError(std::string text, std::string title, ButtonSet buttons) {
  QueuedMessage message;
  message.kind = MessageKind::kError;
  message.buttonSet = buttons;
  message.title = std::move(title);
  message.text = std::move(text);
  return CurrentMessageSink().ShowNow(message);
}

// An error with one button: whatever is answered, the backup goes no further.
void ReportError(std::string text) {
  [[maybe_unused]] const MessageAnswer seen = ShowError(std::move(text), {}, ButtonSet::kDefault);
}

// The problem of the companion folder; true when the user wants the test again (OK).
bool AskRetry(int result, const std::string& folder) {
  // The drive message names the drive: the folder stands in for it.
  std::string text = FillFirstPlaceholder(ModelMessageText(FileResultToMessage(result)), folder);
  return ShowError(std::move(text), ModelMessageText(1702_msg), ButtonSet::kOkCancel) ==
         MessageAnswer::kOk;
}

// Copies the return over the backup. A backup that does not exist yet starts as a file the user
// alone may read (it holds incomes and citizen numbers); an existing one keeps its own rights,
// and survives a copy that fails. Anything but a plain file by the backup's name (a link) is
// refused, never written through.
bool CopyBackup(const std::string& current, const std::string& target) {
  std::error_code ec;
  const fs::file_status existing = fs::symlink_status(target, ec);
  if (fs::exists(existing) && !fs::is_regular_file(existing)) return false;
  const fs::path path(target);
  StagedCopy copy(current, path.parent_path());
  return copy.Staged() && copy.Commit(path.filename().string(), true);
}

std::string TypeLetters(std::uint16_t code) {
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xff)};
}

std::string Year4(int year) {
  std::string digits = std::to_string(year);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return digits;
}

}  // namespace

std::string CompanionFolder(const CAppl& application) {
  std::string folder = application.GetCompanionFolder();
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder + '/';
}

std::string BackupFolder(const CAppl& application) {
  return CompanionFolder(application) + TypeLetters(application.GetDocumentTypeCode()) +
         Year4(application.GetTaxYear()) + '/';
}

int RemoveStaleCompanionCopies(const CAppl& application) {
  if (!application.HasCompanionFolder()) return 0;
  return RemoveStaleStagedCopies(CompanionFolder(application)) +
         RemoveStaleStagedCopies(BackupFolder(application));
}

bool BackupReturn(CAppl& application) {
  if (!application.UsesPin()) return false;
  if (!application.HasCompanionFolder()) return true;  // nowhere to back up to: nothing to do

  const std::string companion = CompanionFolder(application);
  for (int result = TestCompanionFolder(companion); result != 0;
       result = TestCompanionFolder(companion)) {
    if (!AskRetry(result, companion)) return true;  // the user goes on without a backup
  }

  const std::string folder = BackupFolder(application);
  std::error_code ec;
  const bool created = fs::create_directory(folder, ec);
  if (!created && ec && ec.value() != EEXIST) {
    const MessageNumber numbers[] = {ErrnoToMessage(ec.value()), 3005_msg};
    ReportError(JoinMessageTexts(numbers));
    return true;  // the send stands; the user was told there is no backup
  }
  // Like the data folder, a folder of saved returns is the user's alone.
  if (created) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);

  const std::string current = application.CurrentDataFileName();
  if (current.empty()) return true;  // no saved return to back up
  const std::string target =
      folder + fs::path(current).stem().string() + application.GetProductFile().Extension();
  if (EqualIgnoringCase(fs::path(target).lexically_normal().string(),
                        fs::path(current).lexically_normal().string()))
    return true;  // the return is its own backup
  if (!CopyBackup(current, target)) ReportError(ModelMessageText(3005_msg));
  return true;  // a failed copy was shown; it does not undo the send
}

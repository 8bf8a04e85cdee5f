/*
 * Finds, builds and creates the program's folders, and reports failures through the message sink.
 * The data folder comes from one of three sources, tried in this order: the registry or ini
 * setting when `usesSetting_` says so, then the folder the user chose, then a default built below
 * the user's documents folder. Only the default data folder and the application-data folder are
 * checked against the length limit and created. The application-data folder is worked out lazily
 * on first read, at most once. Folders this code makes get mode 0700, one level at a time.
 */
#include "core/appl/ApplicationFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/iface/MessageSink.h"
#include "core/values/NumberPattern.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"

namespace {

constexpr char kSeparator = '/';
constexpr mode_t kUserFolderMode = 0700;  // the folders hold citizen numbers and incomes

constexpr std::string_view kPathTooLongTitle = "Pad te lang!";
constexpr std::string_view kDataFolderTooLongText =
    "Het pad waar de data bestanden worden geplaatst is te lang.\n\n";
constexpr std::string_view kAppDataFolderTooLongText =
    "Het pad waar de applicatie data bestanden worden geplaatst is te lang.\n\n";
constexpr std::string_view kFolderNotCreatedText = "Document map kon niet aangemaakt worden";
constexpr std::string_view kSettingMissingText =
    "De benodigde registry/ini instelling is niet gevonden.\r\nHet programma wordt beeindigd.";

// Adds the separator only when it is missing, so an empty folder becomes the separator alone and
// "a/" stays "a/".
std::string WithTrailing(std::string_view folder, char separator) {
  std::string text(folder);
  if (text.empty() || text.back() != separator) text += separator;
  return text;
}

// Creates a missing folder with its parents, readable by the user alone.
bool CreateUserFolder(const std::string& folder) {
  // Walk down from the first missing level so that every folder made here gets the user-only
  // mode (create_directories would use the process's default mode).
  std::filesystem::path path(folder);
  // Collects the missing levels from the deepest one upward; the walk stops at a level that
  // exists, or at the root, whose parent is itself.
  std::vector<std::filesystem::path> missing;
  std::error_code ec;
  for (auto p = path; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  // Creates the levels from the shallowest down, so that each parent exists before its child.
  // EEXIST is accepted because a level may appear between the check and mkdir.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (it->filename().empty()) continue;  // the trailing separator's empty last part
    if (::mkdir(it->c_str(), kUserFolderMode) != 0 && errno != EEXIST) return false;
  }
  // Success is judged by the final path being a directory, so an existing file at that path gives
  // false.
  return std::filesystem::is_directory(path, ec);
}

void QueueFolderMessage(std::string_view text, std::string_view title) {
  QueuedMessage message;
  message.kind = MessageKind::kError;
  message.buttonSet = ButtonSet::kDefault;
  message.title = std::string(title);
  message.text = std::string(text);
  CurrentMessageSink().Queue(message);
}

// Refuses a folder longer than the limit (with tooLongText and the folder) and creates it when
// missing; false with the explaining message queued.
bool PrepareUserFolder(const std::string& folder, std::string_view tooLongText) {
  // A 236-character folder is refused before anything is created. The message joins tooLongText
  // and the folder, under the "Pad te lang!" title.
  if (folder.size() > kMaxFolderLength) {
    QueueFolderMessage(std::string(tooLongText) + folder, kPathTooLongTitle);
    return false;
  }
  // An empty folder arrives here when no documents or config folder was found. It is reported with
  // the folder, which is then empty, as the title.
  if (folder.empty() || !CreateUserFolder(folder)) {
    QueueFolderMessage(kFolderNotCreatedText, folder);
    return false;
  }
  return true;
}

}  // namespace

ApplicationFolders::ApplicationFolders(const ProgramIdentity& identity,
                                       std::function<bool()> usesSetting)
    : identity_(identity), usesSetting_(std::move(usesSetting)) {}

void ApplicationFolders::SetProgramFolder(std::string_view folder) {
  programFolder_ = WithTrailing(folder, kSeparator);
}

void ApplicationFolders::SetResourceFolder(std::string folder, std::string settingsName) {
  resourceFolder_ = std::move(folder);
  settingsName_ = std::move(settingsName);
}

std::string ApplicationFolders::Folder(FileFolder folder) const {
  switch (folder) {
    case FileFolder::kProgram:
      return programFolder_;
    case FileFolder::kResource:
      return resourceFolder_;
    case FileFolder::kData:
      return dataFolder_;
    case FileFolder::kAppData:
      return AppDataFolder();
  }
  // Reached only for a value outside the enumerators; gives an empty folder.
  return {};
}

// With documents "/home/u", the result is "/home/u/Cijnshuis/<first kind's description>/<year
// padded to 4 digits>/". It is only "/home/u/Cijnshuis/" when there are no document kinds, and
// empty without a documents folder.
std::string ApplicationFolders::MakeDefaultDataFolder() const {
  const auto documents = UserDocumentsFolder();
  if (!documents) return {};
  std::string folder = WithTrailing(*documents, kSeparator);
  folder += "Cijnshuis";
  folder += kSeparator;
  if (!identity_.documentKinds.empty()) {
    folder += identity_.documentKinds.front().description;
    folder += kSeparator;
    folder += FormatPaddedInt(identity_.documentKinds.front().year, 4);
    folder += kSeparator;
  }
  return folder;
}

bool ApplicationFolders::DetermineDataFolder(std::optional<std::string_view> chosen) {
  std::string folder;
  if (usesSetting_ && usesSetting_()) {
    // The setting and the chosen folder are used as they are: no length check and no creation,
    // unlike the default.
    const std::string value = ReadRegistrySetting(settingsName_, "Bestanden", "Data", "");
    if (value.empty()) {
      QueueMessageDialog(MessageKind::kError, ButtonSet::kOk, "", kSettingMissingText, nullptr);
      return false;
    }
    folder = WithTrailing(value, '/');
  } else if (chosenDataFolderFlag_) {
    // The `chosen` argument replaces the stored folder for this determination only;
    // chosenDataFolder_ itself is not changed.
    folder = WithTrailing(chosen ? *chosen : std::string_view(chosenDataFolder_), kSeparator);
  } else {
    folder = MakeDefaultDataFolder();
    if (!PrepareUserFolder(folder, kDataFolderTooLongText)) return false;
  }
  dataFolder_ = folder;
  // The folder is stored even when empty, so an empty chosen folder leaves dataFolder_ empty and
  // gives false.
  return !dataFolder_.empty();
}

bool ApplicationFolders::SetChosenDataFolder(std::string_view folder) {
  chosenDataFolder_ = std::string(folder);
  chosenDataFolderFlag_ = true;
  // The flag stays set and the text stays stored even when the determination fails.
  return DetermineDataFolder();
}

void ApplicationFolders::SetChosenDataFolderValue(bool chosen, std::string_view folder) {
  chosenDataFolderFlag_ = chosen;
  chosenDataFolder_ = std::string(folder);
}

bool ApplicationFolders::DetermineAppDataFolder() const {
  // Marked as tried before the attempt, so a failed attempt is not repeated on each later
  // AppDataFolder call and its message is queued once.
  appDataFolderTried_ = true;
  const auto config = UserConfigFolder();
  const std::string folder =
      config ? WithTrailing(*config, kSeparator) + "Cijnshuis" + kSeparator : std::string();
  if (!PrepareUserFolder(folder, kAppDataFolderTooLongText)) return false;
  appDataFolder_ = folder;
  return true;
}

const std::string& ApplicationFolders::AppDataFolder() const {
  // A failure was queued and leaves the folder empty, which the callers test.
  if (appDataFolder_.empty() && !appDataFolderTried_) static_cast<void>(DetermineAppDataFolder());
  return appDataFolder_;
}

void ApplicationFolders::SetCompanionFolder(std::string_view folder) {
  companionFolder_ = std::string(folder);
  // Uses a backslash, not kSeparator, so "C:\x" becomes "C:\x\"; an empty folder clears the flag.
  if (!companionFolder_.empty() && companionFolder_.back() != '\\') companionFolder_ += '\\';
  companionFolderFlag_ = !companionFolder_.empty();
}

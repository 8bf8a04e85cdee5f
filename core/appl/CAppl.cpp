#include "core/appl/CAppl.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/appl/ProductHooks.h"
#include "core/components/ComponentSeams.h"
#include "core/data/DataSeams.h"
#include "core/gom/CalcCache.h"
#include "core/gom/GomSeams.h"
#include "core/iface/DisplayFormat.h"
#include "core/iface/FormEngineHost.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/PlatformFactory.h"
#include "core/root/CGOM.h"
#include "core/root/RootSeams.h"
#include "core/root/SavedReturnStore.h"
#include "core/values/Calendar.h"
#include "core/values/NumberPattern.h"
#include "core/values/ValuesSeams.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"

namespace {

CAppl* g_application = nullptr;
std::unique_ptr<CAppl> g_owned;  // the object CreateAppl made; DestroyApplication deletes it

constexpr char kSeparator = '/';
constexpr mode_t kUserFolderMode = 0700;  // the folders hold citizen numbers and incomes

std::string WithTrailing(std::string_view folder, char separator) {
  std::string text(folder);
  if (text.empty() || text.back() != separator) text += separator;
  return text;
}

}  // namespace

// --- singleton -----------------------------------------------------------------------------------

CAppl* GetApplication() { return g_application; }
bool ApplicationExists() { return g_application != nullptr; }

CAppl* CreateAppl() {
  ProductHooks* hooks = CurrentProductHooks();
  if (!hooks) {
    ReportMissingHook("CreateAppl", "no product hooks registered");
    return nullptr;
  }
  std::unique_ptr<CAppl> created = hooks->CreateAppl();
  if (!created) return nullptr;
  if (g_application != created.get()) {
    // The product's constructor must register the object; one that did not is not used.
    ReportMissingHook("CreateAppl", "the application object did not register itself");
    return nullptr;
  }
  g_owned = std::move(created);
  return g_application;
}

void DestroyApplication() {
  ReleasePlaceholderState();
  if (FormEngineHost* host = CurrentFormEngineHost()) host->ReleasePendingControllers();
  g_owned.reset();
}

CAppl::CAppl() {
  for (std::size_t i = 0; i < kDataFileKinds.size(); ++i)
    dataFiles_[i] = MakeFileVersion(*this, kDataFileKinds[i]);
  ValuesSeams().taxYear = identity_.taxYear;
}

void CAppl::RegisterSingleton() {
  g_application = this;
  // The application object is the host of the layers below it.
  GomSeams().gomHost = this;
  ComponentSeamFields& components = ComponentSeams();
  components.modelHost = this;
  components.folders = this;
  IfaceSeams().screens = this;
}

CAppl::~CAppl() {
  if (g_application == this) g_application = nullptr;
  if (GomSeams().gomHost == this) GomSeams().gomHost = nullptr;
  ComponentSeamFields& components = ComponentSeams();
  if (components.modelHost == this) components.modelHost = nullptr;
  if (components.folders == this) components.folders = nullptr;
  if (IfaceSeams().screens == this) IfaceSeams().screens = nullptr;
  FreeTaxParameters();
  messages_.reset();
  root_.reset();
}

void CAppl::SetTaxYear(int year) {
  identity_.taxYear = year;
  ValuesSeams().taxYear = year;
}

// --- data-file table -----------------------------------------------------------------------------

CFileVersion& CAppl::GetDataFile(DataFile which) const {
  return *dataFiles_[static_cast<std::size_t>(which)];
}

std::string CAppl::Folder(FileFolder folder) const {
  switch (folder) {
    case FileFolder::kProgram:
      return programFolder_;
    case FileFolder::kResource:
      return resourceFolder_;
    case FileFolder::kData:
      return dataFolder_;
    case FileFolder::kAppData:
      return GetAppDataFolder();
  }
  return {};
}

// --- document kinds ------------------------------------------------------------------------------

void CAppl::EnableDocumentKinds(int mask) {
  if (identity_.documentKinds.empty() || identity_.documentKinds.front().extension.empty()) return;
  for (auto& row : identity_.documentKinds) row.enabled = (row.kindMask & mask) != 0;
}

void CAppl::EnableAllDocumentKinds() {
  for (auto& row : identity_.documentKinds) row.enabled = true;
}

// --- folders -------------------------------------------------------------------------------------

void CAppl::SetProgramFolder(std::string_view folder) {
  programFolder_ = WithTrailing(folder, kSeparator);
}

bool CAppl::BuildResourceFolder() {
  resourceFolder_ = programFolder_;
  repositories_.SetFolder(resourceFolder_);
  // The settings of the program live under the program's file name without extension.
  const std::string& exe = GetProgramFile().FileName();
  settingsProgramName_ = exe.substr(0, exe.find('.'));
  return true;
}

bool CAppl::CreateUserFolder(const std::string& folder) {
  // Walk down from the first missing level so that every folder made here gets the user-only
  // mode (create_directories would use the process's default mode).
  std::filesystem::path path(folder);
  std::vector<std::filesystem::path> missing;
  std::error_code ec;
  for (auto p = path; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (it->filename().empty()) continue;  // the trailing separator's empty last part
    if (::mkdir(it->c_str(), kUserFolderMode) != 0 && errno != EEXIST) return false;
  }
  return std::filesystem::is_directory(path, ec);
}

void CAppl::QueueFolderMessage(std::string_view text, const std::string& title) const {
  QueuedMessage message;
  message.kind = MessageKind::kError;
  message.buttonSet = ButtonSet::kDefault;
  message.title = title;
  message.text = std::string(text);
  CurrentMessageSink().Queue(message);
}

bool CAppl::PrepareUserFolder(const std::string& folder, std::string_view tooLongText) const {
  if (folder.size() > kMaxFolderLength) {
    QueueFolderMessage(std::string(tooLongText) + folder, std::string(kPathTooLongTitle));
    return false;
  }
  if (folder.empty() || !CreateUserFolder(folder)) {
    QueueFolderMessage(kFolderNotCreatedText, folder);
    return false;
  }
  return true;
}

std::string CAppl::MakeDefaultDataFolder() const {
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

bool CAppl::DetermineDataFolder(std::optional<std::string_view> chosen) {
  std::string folder;
  if (identity_.IsNoSendEdition() || UsesSharedDataFolder()) {
    const std::string value = ReadRegistrySetting(settingsProgramName_, "Bestanden", "Data", "");
    if (value.empty()) {
      QueueMessage(MessageKind::kError, ButtonSet::kOk, "", kSettingMissingText);
      return false;
    }
    folder = WithTrailing(value, '/');
  } else if (chosenDataFolderFlag_) {
    folder = WithTrailing(chosen ? *chosen : std::string_view(chosenDataFolder_), kSeparator);
  } else {
    folder = MakeDefaultDataFolder();
    if (!PrepareUserFolder(folder, kDataFolderTooLongText)) return false;
  }
  dataFolder_ = folder;
  return !dataFolder_.empty();
}

bool CAppl::SetChosenDataFolder(std::string_view folder) {
  chosenDataFolder_ = std::string(folder);
  chosenDataFolderFlag_ = true;
  return DetermineDataFolder();
}

void CAppl::SetChosenDataFolderValue(bool chosen, std::string_view folder) {
  chosenDataFolderFlag_ = chosen;
  chosenDataFolder_ = std::string(folder);
}

bool CAppl::DetermineAppDataFolder() const {
  appDataFolderTried_ = true;
  const auto config = UserConfigFolder();
  const std::string folder =
      config ? WithTrailing(*config, kSeparator) + "Cijnshuis" + kSeparator : std::string();
  if (!PrepareUserFolder(folder, kAppDataFolderTooLongText)) return false;
  appDataFolder_ = folder;
  return true;
}

const std::string& CAppl::GetAppDataFolder() const {
  // A failure was queued and leaves the folder empty, which the callers test.
  if (appDataFolder_.empty() && !appDataFolderTried_) static_cast<void>(DetermineAppDataFolder());
  return appDataFolder_;
}

void CAppl::SetCompanionFolder(std::string_view folder) {
  companionFolder_ = std::string(folder);
  if (!companionFolder_.empty() && companionFolder_.back() != '\\') companionFolder_ += '\\';
  companionFolderFlag_ = !companionFolder_.empty();
}

// --- messages ------------------------------------------------------------------------------------

std::string CAppl::GetMessageText(MessageNumber number, bool* found) {
  if (!messages_) {
    // A damaged archive is reported under its own path.
    messages_ = std::make_unique<MessageCatalog>(
        [this](std::string_view entry) { return repositories_.EntryContent(entry, "MLD"); },
        GetMessagesFile().FullPath());
  }
  return std::string(messages_->Text(number, found));
}

void CAppl::QueueMessage(MessageKind kind, ButtonSet buttonSet, std::string_view title,
                         std::string_view text, BaseController* owner) {
  QueueMessageDialog(kind, buttonSet, title, text, owner);
}

std::string CAppl::FormatFileMessage(FileState state, std::string_view name) {
  const std::string path = name.empty() ? CurrentDataFileName() : std::string(name);
  return FillFirstPlaceholder(GetMessageText(FileErrorMessage(state)), path);
}

void CAppl::ShowFileError(FileState state, std::string_view name) {
  QueueMessage(MessageKind::kError, ButtonSet::kDefault, "", FormatFileMessage(state, name));
}

void CAppl::ShowFileMessage(FileState state) {
  QueueMessage(
      MessageKind::kError, ButtonSet::kDefault, "",
      FillFirstPlaceholder(GetMessageText(FileWriteMessage(state)), CurrentDataFileName()));
}

std::string CAppl::GetAboutText(std::size_t capacity) {
  std::string platformText;
  if (AbstractPlatformFactory* factory = GetPlatformFactory())
    platformText = factory->GetPlatformVersionText().substr(0, 127);
  const ProgramIdentity& id = identity_;
  const std::string major = std::to_string(id.versionMajor);
  const std::string minor = std::to_string(id.versionMinor);
  std::string text = id.title;
  text += " (Versie " + major + "." + minor + " Productcode " + id.productCode.substr(0, 2) +
          FormatPaddedInt(id.taxYear, 4) + "-" + major + "." + minor + "." +
          std::to_string(id.buildNumber) + "." + std::to_string(id.revisionNumber) + "-" +
          id.editionCode.substr(0, 4) + ")\n";
  text += "\n\n" + platformText + "\n" + GetMessageText(1820_msg);
  if (capacity == 0) return {};
  if (text.size() > capacity - 1) text.resize(capacity - 1);
  return text;
}

// --- archives ------------------------------------------------------------------------------------

const char* CAppl::GetResource(std::string_view name, std::string_view key, std::size_t* size) {
  return repositories_.GetResource(name, key, size);
}

void CAppl::ReleaseResource(std::string_view key) { repositories_.ReleaseResource(key); }

bool CAppl::HasResource(std::string_view name, std::string_view key) const {
  return repositories_.HasEntry(name, key);
}

// --- start-up ------------------------------------------------------------------------------------

bool CAppl::OpenMessages() {
  const CFileVersion& file = GetMessagesFile();
  if (!file.Exists()) {
    QueueMessage(MessageKind::kError, ButtonSet::kDefault, file.FullPath(), kMessagesNotLoadedText);
    return false;
  }
  if (!repositories_.OpenMessages(*this)) return false;
  if (messages_) messages_->Reset();  // texts asked before the archive was open are forgotten
  bool found = false;
  std::string edition = GetMessageText(1500_msg, &found);
  identity_.editionCode = found ? std::move(edition) : std::string();
  return true;
}

bool CAppl::CheckDataFileVersions() {
  const DataFile required[] = {DataFile::kResourceArchive, DataFile::kExplanations,
                               DataFile::kPrintLayouts,    DataFile::kAmounts,
                               DataFile::kScreens,         DataFile::kHelp};
  for (DataFile which : required) {
    const CFileVersion& file = GetDataFile(which);
    if (!file.Exists()) {
      ShowFileError(FileState::kMissing, file.FullPath());
      return false;
    }
  }
  std::string missing;
  if (!ResourceFilesPresent(&missing)) {
    ShowFileError(FileState::kMissing, missing);
    return false;
  }
  return true;
}

bool CAppl::OpenResources() {
  if (!CheckDataFileVersions()) return false;
  if (!repositories_.OpenAllButMessages(*this, !identity_.IsNoSendEdition())) return false;
  GetMessageText(1500_msg);
  return true;
}

bool CAppl::LoadParametersAndRoot() {
  if (!GetTaxParameters()) {
    const CFileVersion& amounts = GetAmountsFile();
    ShowFileError(amounts.Exists() ? FileState::kBadHeader : FileState::kMissing,
                  amounts.FullPath());
    return false;
  }
  return ReinitialiseRoot();
}

bool StartApplication(std::string_view programFolder) {
  if (!ApplicationExists()) CreateAppl();
  CAppl* appl = GetApplication();
  if (!appl) return false;
  if (!appl->CreateRoot() || !appl->GetDataRoot()) return false;
  // The root reads and writes saved returns and the program settings through the file the
  // program entry chose.
  CGOM* root = appl->GetDataRoot();
  if (!root->GetSavedReturnStore() && RootSeams().makeReturnStore)
    root->SetSavedReturnStore(RootSeams().makeReturnStore(*root));
  appl->SetProgramFolder(programFolder);
  if (!appl->BuildResourceFolder()) return false;
  if (!appl->OpenMessages()) return false;
  appl->Initialise();
  // The program settings live in the application-data folder: without one they are neither read
  // nor written anywhere else.
  if (appl->GetAppDataFolder().empty()) return false;
  // Without a recorded last file the program starts with an empty return.
  [[maybe_unused]] const bool lastFile = appl->GetDataRoot()->LoadSessionState();
  if (!appl->DetermineDataFolder()) return false;
  CreatePlaceholderState();
  return true;
}

// --- tax-year parameters -------------------------------------------------------------------------

const TaxParameters* CAppl::GetTaxParameters() {
  if (!taxParameters_) {
    taxParameters_ = std::make_unique<TaxParameters>();
    DataSeams().taxParameters = taxParameters_.get();
    if (!ControleerResourceVersie(*this, *taxParameters_)) FreeTaxParameters();
  }
  return taxParameters_.get();
}

void CAppl::FreeTaxParameters() {
  if (!taxParameters_) return;
  if (DataSeams().taxParameters == taxParameters_.get()) DataSeams().taxParameters = nullptr;
  taxParameters_.reset();
}

// --- virtual operations --------------------------------------------------------------------------

bool CAppl::ReadReturnFile(FileState* state) {
  FileState local = FileState::kOk;
  return root_ && root_->ReadDataFile(state != nullptr ? state : &local);
}

bool CAppl::AfterDeadline() const {
  const GomValue today = GetToday();
  if (today.IsEmpty()) return false;
  if (!identity_.deadlineDateText.empty()) {
    const GomValue deadline = GomValue::FromTextAs(identity_.deadlineDateText, ValueKind::Date);
    if (deadline.IsEmpty()) return false;
    return ValueGreater(today, deadline);
  }
  return GetDeadlineYear() < today.Year();
}

bool CAppl::QueryRootOption(int reason, std::string_view fileName) {
  return root_ && root_->InterceptClose(reason, fileName);
}

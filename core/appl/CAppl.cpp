/*
 * Implements the single application object. This covers the registered pointer and the owning
 * pointer, the data-file table and the start-up steps StartApplication, then OpenResources, then
 * LoadParametersAndRoot. It also covers the tax-year record loaded on first use and the deadline
 * check. Registration points the lower layers' seam fields at this object and its hosts.
 * Destruction clears each field only if it still points here, so an object that never registered
 * disturbs nothing. Creation succeeds only when the product's constructor registered the object
 * itself.
 */
#include "core/appl/CAppl.h"

#include <algorithm>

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

namespace {

// Set by RegisterSingleton at the end of the derived constructor, so it is already non-null inside
// CreateAppl before g_owned takes the object; cleared by the destructor.
CAppl* g_application = nullptr;
std::unique_ptr<CAppl> g_owned;  // the object CreateAppl made; DestroyApplication deletes it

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
    // created is destroyed on return, so the unregistered object is deleted; its destructor leaves
    // another object's registration untouched.
    return nullptr;
  }
  g_owned = std::move(created);
  return g_application;
}

// Both releases run while the application still exists; g_owned.reset then runs ~CAppl, which
// clears g_application and the seams.
void DestroyApplication() {
  ReleasePlaceholderState();
  if (FormEngineHost* host = CurrentFormEngineHost()) host->ReleasePendingControllers();
  g_owned.reset();
}

CAppl::CAppl() {
  // GetDataFile indexes this array by the DataFile value, so kDataFileKinds must list the kinds in
  // that enum's order.
  for (std::size_t i = 0; i < kDataFileKinds.size(); ++i)
    dataFiles_[i] = MakeFileVersion(*this, kDataFileKinds[i]);
  // The value checks' tax year starts from the identity's default; SetTaxYear keeps the two in
  // step afterwards.
  ValuesSeams().taxYear = identity_.taxYear;
}

void CAppl::RegisterSingleton() {
  g_application = this;
  // The application object is the host of the layers below it.
  GomSeams().gomHost = this;
  ComponentSeamFields& components = ComponentSeams();
  components.modelHost = &modelHost_;
  components.folders = &folders_;
  IfaceSeams().screens = &screens_;
}

CAppl::~CAppl() {
  if (g_application == this) g_application = nullptr;
  if (GomSeams().gomHost == this) GomSeams().gomHost = nullptr;
  ComponentSeamFields& components = ComponentSeams();
  if (components.modelHost == &modelHost_) components.modelHost = nullptr;
  if (components.folders == &folders_) components.folders = nullptr;
  if (IfaceSeams().screens == &screens_) IfaceSeams().screens = nullptr;
  // The tax-year record is freed before the root; FreeTaxParameters also clears the data layer's
  // pointer when it still points at this record.
  FreeTaxParameters();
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

// --- document kinds ------------------------------------------------------------------------------

void CAppl::EnableDocumentKinds(int mask) {
  // With no rows, or an empty extension in row 0, every flag keeps its value; otherwise mask 5
  // enables rows with kind mask 1, 4 or 5 and disables one with 2.
  if (identity_.documentKinds.empty() || identity_.documentKinds.front().extension.empty()) return;
  for (auto& row : identity_.documentKinds) row.enabled = (row.kindMask & mask) != 0;
}

void CAppl::EnableAllDocumentKinds() {
  for (auto& row : identity_.documentKinds) row.enabled = true;
}

// --- folders -------------------------------------------------------------------------------------

bool CAppl::BuildResourceFolder() {
  repositories_.SetFolder(GetProgramFolder());
  // The settings of the program live under the program's file name without extension.
  const std::string& exe = GetProgramFile().FileName();
  // "prog.exe" gives "prog", and "a.b.exe" gives "a"; a name without a dot is kept whole, because
  // find answers npos and substr keeps everything.
  folders_.SetResourceFolder(GetProgramFolder(), exe.substr(0, exe.find('.')));
  return true;
}

// --- messages ------------------------------------------------------------------------------------

void CAppl::QueueMessage(MessageKind kind, ButtonSet buttonSet, std::string_view title,
                         std::string_view text, BaseController* owner) {
  QueueMessageDialog(kind, buttonSet, title, text, owner);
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
  // Capacity 0 gives an empty text; otherwise at most capacity - 1 characters remain, e.g. 1023
  // for the default 1024, leaving room for a caller's terminating byte.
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
  // The missing file is named in the dialog's title with a fixed text, because no message texts
  // can be read yet.
  if (!file.Exists()) {
    QueueMessage(MessageKind::kError, ButtonSet::kDefault, file.FullPath(), kMessagesNotLoadedText);
    return false;
  }
  if (!repositories_.OpenMessages(*this)) return false;
  modelHost_.ResetMessages();  // texts asked before the archive was open are forgotten
  bool found = false;
  std::string edition = GetMessageText(1500_msg, &found);
  // When message 1500 is absent the edition code is emptied, so the edition checks answer false.
  identity_.editionCode = found ? std::move(edition) : std::string();
  return true;
}

bool CAppl::CheckDataFileVersions() {
  const DataFile required[] = {DataFile::kResourceArchive, DataFile::kExplanations,
                               DataFile::kPrintLayouts,    DataFile::kAmounts,
                               DataFile::kScreens,         DataFile::kHelp};
  // Stops at the first missing file, so exactly one error is queued; ResourceFilesPresent is asked
  // only after all six exist.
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
  // The flag passed is true for every edition except the no-send one.
  if (!repositories_.OpenAllButMessages(*this, !identity_.IsNoSendEdition())) return false;
  GetMessageText(1500_msg);
  return true;
}

bool CAppl::LoadParametersAndRoot() {
  if (!GetTaxParameters()) {
    const CFileVersion& amounts = GetAmountsFile();
    // An amounts file that exists but cannot be loaded is reported as a bad header; an absent one
    // is reported as missing.
    ShowFileError(amounts.Exists() ? FileState::kBadHeader : FileState::kMissing,
                  amounts.FullPath());
    return false;
  }
  return ReinitialiseRoot();
}

CAppl* StartApplication(std::string_view programFolder) {
  // CreateAppl's result is not checked here; GetApplication answers null when creation failed.
  if (!ApplicationExists()) CreateAppl();
  CAppl* appl = GetApplication();
  if (!appl) return nullptr;
  if (!appl->CreateRoot() || !appl->GetDataRoot()) return nullptr;
  // The root reads and writes saved returns and the program settings through the file the
  // program entry chose.
  CGOM* root = appl->GetDataRoot();
  // A store is made only when the root has none and a maker is registered; otherwise the root
  // keeps the store it has.
  if (!root->GetSavedReturnStore() && RootSeams().makeReturnStore)
    root->SetSavedReturnStore(RootSeams().makeReturnStore(*root));
  appl->SetProgramFolder(programFolder);
  if (!appl->BuildResourceFolder()) return nullptr;
  if (!appl->OpenMessages()) return nullptr;
  appl->Initialise();
  // The program settings live in the application-data folder: without one they are neither read
  // nor written anywhere else.
  if (appl->GetAppDataFolder().empty()) return nullptr;
  // Without a recorded last file the program starts with an empty return.
  [[maybe_unused]] const bool lastFile = appl->GetDataRoot()->LoadSessionState();
  if (!appl->DetermineDataFolder()) return nullptr;
  // The placeholder state is created only after every step succeeded; DestroyApplication releases
  // it.
  CreatePlaceholderState();
  return appl;
}

// --- tax-year parameters -------------------------------------------------------------------------

const TaxParameters* CAppl::GetTaxParameters() {
  // The data layer sees the record during the version check already. A failed check frees it, so
  // this call answers null and the next call tries again.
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
  // Without a root the answer is false and the state is left untouched; a null state is replaced
  // by a local, so ReadDataFile always has somewhere to write.
  return root_ && root_->ReadDataFile(state != nullptr ? state : &local);
}

bool CAppl::AfterDeadline() const {
  const GomValue today = GetToday();
  // With no known date, the program is never past its deadline.
  if (today.IsEmpty()) return false;
  if (!identity_.deadlineDateText.empty()) {
    const GomValue deadline = GomValue::FromTextAs(identity_.deadlineDateText, ValueKind::Date);
    if (deadline.IsEmpty()) return false;
    // A deadline text takes precedence over the year, and an unreadable one counts as not past.
    // Without a text, deadline year Y counts as past from the first day of year Y + 1.
    return ValueGreater(today, deadline);
  }
  return GetDeadlineYear() < today.Year();
}

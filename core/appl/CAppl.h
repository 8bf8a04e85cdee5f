#pragma once
// CAppl: the single application object. It carries the identity of the build (title, product
// code, tax year, version numbers, edition), the table of the program's data files and the
// folders they live in, the numbered message texts, the tax-year record and the open resource
// archives; it owns the GOM root. The user interface runs the start-up operations in this order:
//
//   StartApplication(programFolder)   creates the product's object (CreateAppl), its root, the
//                                     folders, opens the messages, reads the program settings and
//                                     determines the data folder; answers the object
//   application->OpenResources()      checks the data files and opens the archives
//   application->LoadParametersAndRoot()   loads the tax-year amounts, re-initialises the root
//
// Each fails (false, or no object) with the explaining messages queued (MessageSink.h).
//
// CAppl is also the facade through which the form engine and the product reach the GOM, the undo
// log, the screens, files and sending (the free functions of ApplFacade.h and the members below).
// The product derives XRCAppl, fills the identity and the document kinds in its constructor and
// implements CreateRoot and Send.
//
// What the layers below ask of the running program is answered by objects the application object
// owns and registers when it becomes the application: the model's host with the message texts
// (ApplicationModelHost), the folders (ApplicationFolders) and the screens (ApplicationScreens).
// CAppl itself is the start-up sequence, the identity and the facade's state.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/appl/ApplicationFolders.h"
#include "core/appl/ApplicationModelHost.h"
#include "core/appl/ApplicationScreens.h"
#include "core/components/ModelHost.h"
#include "core/data/DataFileKinds.h"
#include "core/data/FileVersion.h"
#include "core/data/MessageList.h"
#include "core/data/RepositorySet.h"
#include "core/data/TaxParameters.h"
#include "core/gom/GomHost.h"
#include "core/iface/MessageSink.h"
#include "core/iface/ScreenRefresh.h"
#include "core/savefile/BuildStamp.h"
#include "core/text/MessageNumber.h"

class CGOM;
class BaseController;

// Texts fixed in the program.
inline constexpr std::string_view kStartFailedText =
    "Kan programma niet starten.\nDe applicatie is mogelijk niet goed ge\xEFnstalleerd!";
inline constexpr std::string_view kErrorTitle = "Fout!";
inline constexpr std::string_view kCannotSendText =
    "Met deze versie van het programma kan niet worden verzonden.";

// The file manager's way to open a chosen file.
class FileOpener {
 public:
  // A new return (isNew) or the named file; true on success.
  [[nodiscard]] bool Open(std::string_view name, bool isNew);
};

class CAppl : public DataFileContext, public GomHost {
 public:
  CAppl(const CAppl&) = delete;
  CAppl& operator=(const CAppl&) = delete;

  // --- virtual operations, in slot order --------------------------------------------------------
  // The root's read of the current data file; true when the state is 0.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ReadReturnFile(FileState* state);
  // Called once after the message archive is open.
  virtual void Initialise() {}
  // The supplier code of sent messages: the edition code.
  virtual std::string GetSupplierCode() const { return identity_.editionCode; }
  virtual char GetPlatformLetter() const { return 'W'; }
  [[nodiscard, gnu::warn_unused_result]] virtual bool QueryOptionA() const { return false; }
  [[nodiscard, gnu::warn_unused_result]] virtual bool UsesPin() const { return false; }
  virtual std::string FormCode() { return {}; }
  // True: the data folder comes from the setting, as in edition RZEM.
  [[nodiscard, gnu::warn_unused_result]] virtual bool UsesSharedDataFolder() const { return false; }
  [[nodiscard, gnu::warn_unused_result]] virtual bool QueryXmlOption() const { return false; }
  // The last check of CheckDataFileVersions; `missing` receives the path of a file that is not
  // there.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ResourceFilesPresent(
      std::string* /*missing*/) const {
    return true;
  }
  // Whether the program is past its deadline (callers then show message 1810).
  [[nodiscard, gnu::warn_unused_result]] virtual bool AfterDeadline() const;
  [[nodiscard, gnu::warn_unused_result]] virtual bool SupportsPrefill() const { return false; }
  [[nodiscard, gnu::warn_unused_result]] virtual bool SnapshotUntickRules(
      std::string_view screenName);
  [[nodiscard, gnu::warn_unused_result]] virtual bool ApplyUntickRules(std::string_view screenName);
  void ReevaluateScreen() { screens_.ReevaluateScreen(); }
  // The product's send operation (see SendReturn).
  [[nodiscard, gnu::warn_unused_result]] virtual bool Send() = 0;
  void ResetSendState();
  virtual void RefreshAfterLoad();
  virtual ~CAppl();
  // Creates the product's root (SetDataRoot) and reserves the calculation cache.
  [[nodiscard, gnu::warn_unused_result]] virtual bool CreateRoot() = 0;
  // The text of a numbered "@@nn" placeholder; empty in this product.
  virtual std::string PlaceholderFillerText(int /*number*/) { return {}; }

  // --- identity ---------------------------------------------------------------------------------
  // The build stamp written after the summary of every saved return: derived from the member
  // tables of this build, so a file of another build is restored by path (empty before the
  // tree is numbered).
  std::string GetBuildStamp() const { return savefile::BuildStamp(); }
  // The identity as the layers below read it (ModelHost).
  const ProgramIdentity& Identity() const { return identity_; }
  const std::string& GetTitle() const { return identity_.title; }
  void SetTitle(std::string title) { identity_.title = std::move(title); }
  const std::string& GetProductCode() const { return identity_.productCode; }
  void SetProductCode(std::string code) { identity_.productCode = std::move(code); }
  std::uint16_t GetDocumentTypeCode() const { return identity_.documentTypeCode; }
  void SetDocumentTypeCode(std::uint16_t code) { identity_.documentTypeCode = code; }
  int GetTaxYear() const { return identity_.taxYear; }
  // Also the tax year the value checks use (CurrentTaxYear).
  void SetTaxYear(int year);
  std::uint8_t GetVersionMajor() const { return identity_.versionMajor; }
  void SetVersionMajor(std::uint8_t v) { identity_.versionMajor = v; }
  std::uint8_t GetVersionMinor() const { return identity_.versionMinor; }
  void SetVersionMinor(std::uint8_t v) { identity_.versionMinor = v; }
  std::uint16_t GetBuildNumber() const { return identity_.buildNumber; }
  void SetBuildNumber(std::uint16_t v) { identity_.buildNumber = v; }
  std::uint16_t GetRevisionNumber() const { return identity_.revisionNumber; }
  void SetRevisionNumber(std::uint16_t v) { identity_.revisionNumber = v; }
  const std::string& GetVersionText() const { return identity_.versionText; }
  void SetVersionText(std::string text) { identity_.versionText = std::move(text); }
  // The text of message 1500 once the messages are open; empty before.
  const std::string& GetEditionCode() const { return identity_.editionCode; }
  void SetEditionCode(std::string code) { identity_.editionCode = std::move(code); }
  const std::string& GetExtraCode() const { return identity_.extraCode; }
  void SetExtraCode(std::string code) { identity_.extraCode = std::move(code); }
  void SetDeadlineYearOffset(int offset) { identity_.deadlineYearOffset = offset; }
  int GetDeadlineYear() const { return identity_.DeadlineYear(); }
  void SetHelpTopicA(int topic) { helpTopicA_ = topic; }
  void SetHelpTopicB(int topic) { helpTopicB_ = topic; }
  void SetHelpTopicC(int topic) { helpTopicC_ = topic; }
  void SetFileManagerHelpTopic(int topic) { fileManagerHelpTopic_ = topic; }
  void SetSendHelpTopic(int topic) { sendHelpTopic_ = topic; }
  int GetHelpTopicA() const { return helpTopicA_; }
  int GetHelpTopicB() const { return helpTopicB_; }
  int GetHelpTopicC() const { return helpTopicC_; }
  int GetFileManagerHelpTopic() const { return fileManagerHelpTopic_; }
  int GetSendHelpTopic() const { return sendHelpTopic_; }

  // --- data-file table --------------------------------------------------------------------------
  CFileVersion& GetDataFile(DataFile which) const;
  CFileVersion& GetProgramFile() const { return GetDataFile(DataFile::kProgram); }
  CFileVersion& GetResourceFile() const { return GetDataFile(DataFile::kResourceArchive); }
  CFileVersion& GetHelpFile() const { return GetDataFile(DataFile::kHelp); }
  CFileVersion& GetProductFile() const { return GetDataFile(DataFile::kProductFile); }
  CFileVersion& GetMessageTemplateFile() const {
    return GetDataFile(DataFile::kMessageTemplateFile);
  }
  CFileVersion& GetProgramDataFile() const { return GetDataFile(DataFile::kProgramSettings); }
  CFileVersion& GetMessagesFile() const { return GetDataFile(DataFile::kMessages); }
  CFileVersion& GetEdifactFile() const { return GetDataFile(DataFile::kMessageTemplates); }
  CFileVersion& GetCertificateFile() const { return GetDataFile(DataFile::kCertificate); }
  CFileVersion& GetAmountsFile() const { return GetDataFile(DataFile::kAmounts); }
  CFileVersion& GetConnectionSettingsFile() const {
    return GetDataFile(DataFile::kConnectionSettings);
  }

  // DataFileContext: what the file names and folders are made of.
  std::string ProductCode() const override { return identity_.productCode; }
  std::uint16_t DocumentTypeCode() const override { return identity_.documentTypeCode; }
  int TaxYear() const override { return identity_.taxYear; }
  std::string Folder(FileFolder folder) const override { return folders_.Folder(folder); }

  // --- document kinds ---------------------------------------------------------------------------
  std::span<const DocumentKind> GetDocumentKinds() const { return identity_.documentKinds; }
  std::vector<DocumentKind>& DocumentKinds() { return identity_.documentKinds; }
  // Each row's enabled flag becomes whether its kind mask meets the mask; nothing when row 0 has
  // no extension.
  void EnableDocumentKinds(int mask);
  void EnableAllDocumentKinds();

  // --- folders (ApplicationFolders) -----------------------------------------------------------
  ApplicationFolders& Folders() { return folders_; }
  void SetProgramFolder(std::string_view folder) { folders_.SetProgramFolder(folder); }
  const std::string& GetProgramFolder() const { return folders_.ProgramFolder(); }
  const std::string& GetResourceFolder() const { return folders_.ResourceFolder(); }
  [[nodiscard]] bool DetermineDataFolder(std::optional<std::string_view> chosen = std::nullopt) {
    return folders_.DetermineDataFolder(chosen);
  }
  const std::string& GetDataFolder() const { return folders_.GetDataFolder(); }
  const std::string& GetAppDataFolder() const { return folders_.AppDataFolder(); }
  [[nodiscard]] bool SetChosenDataFolder(std::string_view folder) {
    return folders_.SetChosenDataFolder(folder);
  }
  void SetChosenDataFolderValue(bool chosen, std::string_view folder) {
    folders_.SetChosenDataFolderValue(chosen, folder);
  }
  [[nodiscard]] bool HasChosenDataFolder() const { return folders_.HasChosenDataFolder(); }
  const std::string& GetChosenDataFolderText() const { return folders_.GetChosenDataFolderText(); }
  void SetCompanionFolder(std::string_view folder) { folders_.SetCompanionFolder(folder); }
  [[nodiscard]] bool HasCompanionFolder() const { return folders_.HasCompanionFolder(); }
  const std::string& GetCompanionFolder() const { return folders_.GetCompanionFolder(); }

  // --- messages (ApplicationModelHost) -----------------------------------------------------------
  // The text of a numbered message (the list is read on first use).
  std::string GetMessageText(MessageNumber number, bool* found = nullptr) {
    return modelHost_.GetMessageText(number, found);
  }
  [[nodiscard]] bool IsMessageListLoaded() const { return modelHost_.MessagesLoaded(); }
  // The text of a file state's message with the file name filled into its "%s" (the current data
  // file's path when the name is empty).
  std::string FormatFileMessage(FileState state, std::string_view name = {}) {
    return modelHost_.FileErrorText(state, name);
  }
  // Queues that text as an error.
  void ShowFileError(FileState state, std::string_view name = {}) {
    modelHost_.ShowFileError(state, name);
  }
  // Queues message 2016 (state 10), 2040 (state 11) or 2002 with the current data file's path.
  void ShowFileMessage(FileState state) { modelHost_.ShowFileMessage(state); }
  // The about text, cut to capacity - 1 characters.
  std::string GetAboutText(std::size_t capacity = 1024);
  // Queues a message dialog (MessageSink.h).
  void QueueMessage(MessageKind kind, ButtonSet buttonSet, std::string_view title,
                    std::string_view text, BaseController* owner = nullptr);

  // --- archives ---------------------------------------------------------------------------------
  const char* GetResource(std::string_view name, std::string_view key, std::size_t* size = nullptr);
  void ReleaseResource(std::string_view key);
  [[nodiscard]] bool HasResource(std::string_view name, std::string_view key) const;
  RepositorySet& Repositories() { return repositories_; }

  // --- start-up ---------------------------------------------------------------------------------
  [[nodiscard]] bool OpenResources();
  [[nodiscard]] bool LoadParametersAndRoot();
  [[nodiscard]] bool CheckDataFileVersions();
  [[nodiscard]] bool OpenMessages();
  [[nodiscard]] bool BuildResourceFolder();

  // --- tax-year parameters ----------------------------------------------------------------------
  // The record, loaded on first use (null when the amounts file cannot be read).
  const TaxParameters* GetTaxParameters();
  void FreeTaxParameters();

  // --- GomHost ----------------------------------------------------------------------------------
  Person CurrentPerson() const override { return currentPerson_; }
  void NotifyValueChanged(int component, int member) override;
  void QueueNumberedMessages(MessageKind kind, std::span<const MessageNumber> numbers,
                             BaseController* owner) override;
  void QueueMessageText(MessageKind kind, std::string_view text, BaseController* owner) override;

  // --- facade: undo log ------------------------------------------------------------------------
  [[nodiscard]] bool BeginTransaction();
  [[nodiscard]] bool CommitTransaction();
  [[nodiscard]] bool RollbackTransaction();
  [[nodiscard]] bool HasChanged(int component, int member, bool storedOnly) const;
  [[nodiscard]] bool IsTransactionActive() const;

  // --- facade: data root ------------------------------------------------------------------------
  CGOM* GetDataRoot() const { return root_.get(); }
  // Takes the product's root (CreateRoot).
  void SetDataRoot(std::unique_ptr<CGOM> root);
  // Frees the root (ReleaseDataModel).
  void ReleaseRoot();

  // --- facade: screens (through the form engine; ApplicationScreens) -----------------------------
  void RefreshScreenBindings() { screens_.RefreshScreenBindings(); }
  void RefreshCurrentScreen() { screens_.RefreshCurrentScreen(); }
  [[nodiscard]] bool OpenScreen(std::string_view fileName);
  [[nodiscard]] bool ChooseDirectory(std::string_view folder) {
    return screens_.ChooseDirectory(folder);
  }
  std::string GetCurrentScreenValue() { return screens_.GetCurrentScreenValue(); }
  [[nodiscard]] bool CommitAndCloseScreen();
  [[nodiscard]] bool OpenProgressScreen();
  void NotifyCurrentScreen();
  void CloseCurrentScreen() { screens_.CloseCurrentScreen(); }
  [[nodiscard]] bool OpenFileScreen();
  // Keeps the current screen out of the task history (the take-over screen asks it); the screens
  // take the mark when they record the history, which clears it.
  void KeepScreenOutOfTaskHistory() { keepOutOfTaskHistory_ = true; }
  [[nodiscard]] bool TakeKeepOutOfTaskHistory() {
    return std::exchange(keepOutOfTaskHistory_, false);
  }
  void MarkToolbarButton(ToolbarMark button, int value) {
    screens_.MarkToolbarButton(button, value);
  }
  [[nodiscard]] bool PrintWithScript(std::string_view script, int a, std::string* output, int b);
  std::string GetCurrencySignText();
  [[nodiscard]] bool IsModifierKeyDown(int keys);

  // --- facade: files ----------------------------------------------------------------------------
  [[nodiscard]] bool ReinitialiseRoot();
  [[nodiscard]] bool LoadProgramSettings();
  [[nodiscard]] bool SaveProgramSettings();
  [[nodiscard]] bool SaveReturn();
  [[nodiscard]] bool OpenReturnFile(std::string_view path);
  [[nodiscard]] bool ClearReturn();
  int OpenPrefillFile(std::string_view name);
  [[nodiscard]] bool FinishPrefill();
  // The current data file's path (empty without a root).
  std::string CurrentDataFileName();
  FileOpener& GetFileOpener() { return fileOpener_; }

  // --- facade: the current person and the sent request ------------------------------------------
  void SelectPerson(Person person);
  void SetSentFlag(bool sent) { sentFlag_ = sent; }
  [[nodiscard]] bool IsSentFlagSet() const { return sentFlag_; }
  // The sent flag's guard of a change (GuardSentState): asks the product when a sent request
  // changes inside a screen (the flag set, or the root recording the request or a person's part
  // of it as sent); a yes clears the flag.
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmChangeOfSentRequest();

  // --- facade: sending --------------------------------------------------------------------------
  [[nodiscard, gnu::warn_unused_result]] bool SendReturn();

  // --- display formats (DisplayFormat.h) ---------------------------------------------------------
  // Fills the "@@" placeholders of the text; capacity counts the terminating byte of the
  // callers' buffers (the text ends at most capacity - 1 long). True when it fits.
  [[nodiscard]] bool ReplacePlaceholders(std::string& text, int capacity, bool keepMode);
  // Formats a value text by a format letter, with currency "EUR" and character 'e'.
  void FormatValueText(std::string& text, int width, char letter, std::string_view pattern);

 protected:
  // Sets up the data-file table; the singleton is registered by the derived constructor's end
  // (RegisterSingleton) so that a half-built object is never visible.
  CAppl();
  void RegisterSingleton();

 private:
  friend CAppl* StartApplication(std::string_view programFolder);
  friend void DestroyApplication();

  ProgramIdentity identity_;
  std::array<std::unique_ptr<CFileVersion>, kDataFileKinds.size()> dataFiles_;
  int helpTopicA_ = -1;
  int helpTopicB_ = -1;
  int fileManagerHelpTopic_ = -1;
  int sendHelpTopic_ = -1;
  int helpTopicC_ = -1;
  std::unique_ptr<TaxParameters> taxParameters_;
  FileOpener fileOpener_;
  RepositorySet repositories_;
  // The hosts of the layers below, registered with the singleton.
  ApplicationModelHost modelHost_{*this};
  ApplicationFolders folders_{
      identity_, [this] { return identity_.IsNoSendEdition() || UsesSharedDataFolder(); }};
  ApplicationScreens screens_;
  std::unique_ptr<CGOM> root_;
  // The facade's state: which person "aangifte" stands for, whether the current request was sent,
  // and the backup run after a PIN send.
  Person currentPerson_ = Person::kTaxpayer;
  bool sentFlag_ = false;
  bool keepOutOfTaskHistory_ = false;
};

// --- singleton -----------------------------------------------------------------------------------
CAppl* GetApplication();
[[nodiscard]] bool ApplicationExists();
// At exit: releases the display-format state and the form engine's pending controllers, deletes
// the application object.
void DestroyApplication();

// --- start-up, step 1 (the object's own steps are OpenResources and LoadParametersAndRoot) -------
// The started object, handed to whoever goes on with it; null when a step failed.
[[nodiscard]] CAppl* StartApplication(std::string_view programFolder);

// --- document kinds ------------------------------------------------------------------------------
// The first row whose kind mask equals the value; row 0 when none does or the value is 0 (null
// without an application or rows).
const DocumentKind* FindDocumentKind(int mask);

// --- editions (false without an application or edition code) -----------------------------------
[[nodiscard]] bool IsNoSendEdition();    // "RZEM"
[[nodiscard]] bool IsTestEdition();      // "TEST"
[[nodiscard]] bool IsNonFinalEdition();  // "XXXX"
[[nodiscard]] bool IsPinEdition();       // the eleven PIN editions
[[nodiscard]] bool
IsKnownProductType();  // the document type code is one of three codes of other products

// --- folders of earlier files --------------------------------------------------------------------
// The data folder of the earlier files of a document-kind row (a take-over source), or nothing.
std::optional<std::string> FindEarlierDataFolder(int row);
[[nodiscard]] bool HasEarlierDataFolder();

#include "core/appl/ApplFacade.h"

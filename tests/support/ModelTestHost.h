#pragma once
// An in-memory stand-in for the application object, for tests of the components, the root and the
// saved-return file. It answers what those layers ask of the running program -- the identity
// (product XR, 2013, version 1.10 "11", title "Tarvalon 2013", the product's document kinds),
// message texts ("M<n>" for every number, or the texts a test sets), the folders and the product's
// options and decisions -- and records what they ask of the screens. Nothing is written to disk
// and no archive is read.
//
// ModelTestContext installs a host, a recording message sink and a fresh object model for the life
// of a fixture, and puts every program-wide seam back afterwards:
//
//   class MyTest : public ::testing::Test {
//     ModelTestContext context;                  // context.host, context.sink
//   };
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/components/ModelHost.h"
#include "core/data/FileVersion.h"
#include "core/gom/GomHost.h"
#include "core/iface/MessageSink.h"
#include "core/iface/ScreenRefresh.h"
#include "core/util/ProgramContext.h"

class CGOM;

class ModelTestHost : public GomHost, public ModelHost, public DataFolders, public ScreenRefresh {
 public:
  // `folder` holds the program's own files (the program settings); empty: the current folder.
  explicit ModelTestHost(std::string folder = {});

  // --- GomHost ---------------------------------------------------------------------------------
  Person CurrentPerson() const override { return person; }
  void NotifyValueChanged(int component, int member) override {
    if (recordNotifications) notified.emplace_back(component, member);
  }
  void QueueNumberedMessages(MessageKind kind, std::span<const MessageNumber> numbers,
                             BaseController* owner) override;
  void QueueMessageText(MessageKind kind, std::string_view text, BaseController* owner) override;

  // --- ModelHost -------------------------------------------------------------------------------
  const ProgramIdentity& Identity() const override { return identity; }
  // The text set in `messages`, else "M<n>"; 1500 is the edition code.
  std::string GetMessageText(MessageNumber number, bool* found = nullptr) override;
  void ShowFileError(FileState state, std::string_view name = {}) override;
  void ShowFileMessage(FileState state) override;
  CFileVersion& GetDataFile(DataFile which) const override;
  bool AfterDeadline() const override { return afterDeadline; }
  bool UsesPin() const override { return usesPin; }
  bool SupportsPrefill() const override { return supportsPrefill; }
  bool UsesSharedDataFolder() const override { return sharedDataFolder; }
  std::string FormCode() override { return formCode; }
  // The root's read of its current data file (root must be set), as the application object does.
  bool ReadReturnFile(FileState* state) override;
  bool SendReturn() override;
  void ResetSendState() override { ++sendStateResets; }
  void SetSentFlag(bool sent) override { sentFlag = sent; }
  bool ConfirmChangeOfSentRequest() override;

  // --- DataFolders -----------------------------------------------------------------------------
  const std::string& GetDataFolder() const override { return dataFolder; }
  bool HasChosenDataFolder() const override { return chosenDataFolder.has_value(); }
  const std::string& GetChosenDataFolderText() const override;
  // Becomes the data folder (with a trailing '/'); answers chosenFolderUsable.
  bool SetChosenDataFolder(std::string_view folder) override;
  bool HasCompanionFolder() const override { return !companionFolder.empty(); }
  const std::string& GetCompanionFolder() const override { return companionFolder; }
  void SetCompanionFolder(std::string_view folder) override;

  // --- ScreenRefresh: every request is recorded in `screenCalls` --------------------------------
  void RefreshCurrentScreen() override { screenCalls.push_back("RefreshCurrentScreen"); }
  void RefreshScreenBindings() override { screenCalls.push_back("RefreshScreenBindings"); }
  void ReevaluateScreen() override { screenCalls.push_back("ReevaluateScreen"); }
  void MarkToolbarButton(ToolbarMark button, int value) override;
  bool ChooseDirectory(std::string_view folder) override;
  std::string GetCurrentScreenValue() override { return chosenFolder; }
  void CloseCurrentScreen() override { screenCalls.push_back("CloseCurrentScreen"); }

  // --- what a test sets -----------------------------------------------------------------------
  ProgramIdentity identity;
  std::map<int, std::string> messages;  // texts that differ from "M<n>"
  Person person = Person::kTaxpayer;
  CGOM* root = nullptr;  // for ReadReturnFile
  std::string dataFolder;
  std::optional<std::string> chosenDataFolder;
  bool chosenFolderUsable = true;
  std::string companionFolder;
  bool usesPin = false;
  bool supportsPrefill = false;
  bool sharedDataFolder = false;
  bool afterDeadline = false;
  std::string formCode = "IB 020 - 1Z*1FD";
  bool sendResult = true;
  bool confirmChangeAnswer = true;
  bool directoryDialogOpens = true;
  std::string chosenFolder;         // the directory dialog's answer
  bool recordNotifications = true;  // off in benchmarks: the real program has no such list

  // --- what a test reads ----------------------------------------------------------------------
  std::vector<std::pair<int, int>> notified;
  std::vector<std::string> screenCalls;
  int sendCalls = 0;
  int sendStateResets = 0;
  bool sentFlag = false;
  std::vector<std::string> confirmations;  // "ConfirmChangeOfSentRequest" per question

 private:
  FixedDataFileContext files_;
  std::vector<std::unique_ptr<CFileVersion>> dataFiles_;
};

// The product's identity as the tests of the generic layer know it.
ProgramIdentity TestProductIdentity(std::string_view edition = "QZOL");

// A host, a recording message sink and a fresh object model for the life of a test; every
// program-wide seam is put back (and the object model reset) at its end.
class ModelTestContext {
 public:
  explicit ModelTestContext(std::string folder = {});
  ~ModelTestContext();
  ModelTestContext(const ModelTestContext&) = delete;
  ModelTestContext& operator=(const ModelTestContext&) = delete;

  // The texts of the queued and of the shown messages.
  std::vector<std::string> QueuedTexts() const;
  std::vector<std::string> ShownTexts() const;

 private:
  ScopedProgramContext scope_;

 public:
  ModelTestHost host;
  RecordingMessageSink sink;
};

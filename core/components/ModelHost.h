#pragma once
// What the components and the root need of the running program, as two small interfaces the
// application object implements and registers (ComponentSeams().modelHost and .folders):
//
//   ModelHost    the program's identity, its numbered message texts, the file messages, the
//                product's options and its decisions around reading, sending and sent requests;
//   DataFolders  the data folder and the folders the user chose.
//
// Component tests install small in-memory doubles (tests/support/ModelTestHost.h) instead of an
// application object. Without a host the model answers as a program without texts: empty texts,
// an empty identity, no deadline, no folders, and every product decision refused.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/data/DataFileKinds.h"
#include "core/data/FileState.h"
#include "core/data/ProgramIdentity.h"
#include "core/text/MessageNumber.h"

class CFileVersion;

class ModelHost {
 public:
  virtual ~ModelHost() = default;

  virtual const ProgramIdentity& Identity() const = 0;
  // The text of a numbered message; `found` tells whether the messages hold it.
  virtual std::string GetMessageText(MessageNumber number, bool* found = nullptr) = 0;
  // Queues the message of a file state (2000, 2003, 2030, 2010 or 2004) with the file name filled
  // in; an empty name stands for the current data file.
  virtual void ShowFileError(FileState state, std::string_view name = {}) = 0;
  // Queues message 2016 (state 10), 2040 (state 11) or 2002 with the current data file's path.
  virtual void ShowFileMessage(FileState state) = 0;
  // An entry of the program's data-file table (extensions and headers of the files it writes).
  virtual CFileVersion& GetDataFile(DataFile which) const = 0;

  // --- the product's options ---------------------------------------------------------------------
  [[nodiscard, gnu::warn_unused_result]] virtual bool AfterDeadline() const = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool UsesPin() const = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool SupportsPrefill() const = 0;
  // The data folder comes from the setting (a shared folder other users may have files open in).
  [[nodiscard, gnu::warn_unused_result]] virtual bool UsesSharedDataFolder() const = 0;
  // The printed form code.
  virtual std::string FormCode() = 0;

  // --- the product's decisions -------------------------------------------------------------------
  // Reads the current data file into the tree; `state` receives the file state (0 read).
  [[nodiscard, gnu::warn_unused_result]] virtual bool ReadReturnFile(FileState* state) = 0;
  // Saves and sends the request (the product's send); true when it was sent and saved.
  [[nodiscard, gnu::warn_unused_result]] virtual bool SendReturn() = 0;
  // Clears the sent marks of a request that changed after it was sent.
  virtual void ResetSendState() = 0;
  // Records whether the current request was sent.
  virtual void SetSentFlag(bool sent) = 0;
  // Before a stored member of a sent request changes inside a screen: asks the user (through the
  // product) whether it may; false when refused. True when nothing was sent or no screen is open.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ConfirmChangeOfSentRequest() = 0;
};

class DataFolders {
 public:
  virtual ~DataFolders() = default;

  virtual const std::string& GetDataFolder() const = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasChosenDataFolder() const = 0;
  virtual const std::string& GetChosenDataFolderText() const = 0;
  // Stores the chosen folder and determines the data folder again; false when it cannot be used
  // (the reason is queued).
  [[nodiscard, gnu::warn_unused_result]] virtual bool SetChosenDataFolder(
      std::string_view folder) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasCompanionFolder() const = 0;
  virtual const std::string& GetCompanionFolder() const = 0;
  virtual void SetCompanionFolder(std::string_view folder) = 0;
};

// The registered host and folders, or null.
ModelHost* CurrentModelHost();
DataFolders* CurrentDataFolders();

// --- what the model asks, with the answers of a program without a host ------------------------
// The identity (an empty one without a host).
const ProgramIdentity& ModelIdentity();
// The text of a numbered message; empty without a host.
std::string ModelMessageText(MessageNumber number);
// The joined texts of the numbers (0 skipped), no separator.
std::string JoinMessageTexts(std::span<const MessageNumber> numbers);
// Joins the texts of the numbers and asks them at once as a question (warning, Yes/No, no
// title); true when the answer is yes.
[[nodiscard]] bool AskWarningMessages(std::span<const MessageNumber> numbers);
[[nodiscard]] bool AskWarningMessages(std::initializer_list<MessageNumber> numbers);
// The data folder; empty without folders.
std::string ModelDataFolder();

// --- the file messages
// ---------------------------------------------------------------------------- The message of a
// file state that failed a read: 2000 (cannot read, missing), 2003 (bad header), 2030 (bad CRC),
// 2010 (other version), else 2004.
MessageNumber FileErrorMessage(FileState state);
// The message of a failed save: 2016 (cannot write), 2040 (not writable), else 2002.
MessageNumber FileWriteMessage(FileState state);
// Fills the first "%s" of a message text with a value. The text is never read as a format: every
// other character, '%' included, stays as it is.
std::string FillFirstPlaceholder(std::string_view text, std::string_view value);

#pragma once
// What the components and the root ask of the running program (ModelHost), answered for the
// application object: its identity and data-file table, the numbered message texts (read from the
// messages archive on first use and kept here), the file messages, and the product's options and
// decisions, which the product's application object makes. The application object owns one and
// registers it.
#include <memory>
#include <string>
#include <string_view>

#include "core/components/ModelHost.h"
#include "core/data/MessageList.h"

class CAppl;

class ApplicationModelHost final : public ModelHost {
 public:
  explicit ApplicationModelHost(CAppl& appl) : appl_(appl) {}

  const ProgramIdentity& Identity() const override;
  // The text of a numbered message (the texts are read on first use).
  std::string GetMessageText(MessageNumber number, bool* found = nullptr) override;
  [[nodiscard]] bool MessagesLoaded() const { return messages_ && messages_->IsLoaded(); }
  // Forgets texts asked before the messages archive was open.
  void ResetMessages();
  // The text of a file state's message with the file name filled into its "%s" (the current data
  // file's path when the name is empty).
  std::string FileErrorText(FileState state, std::string_view name = {});
  void ShowFileError(FileState state, std::string_view name = {}) override;
  void ShowFileMessage(FileState state) override;
  CFileVersion& GetDataFile(DataFile which) const override;

  [[nodiscard, gnu::warn_unused_result]] bool AfterDeadline() const override;
  [[nodiscard, gnu::warn_unused_result]] bool UsesPin() const override;
  [[nodiscard, gnu::warn_unused_result]] bool SupportsPrefill() const override;
  [[nodiscard, gnu::warn_unused_result]] bool UsesSharedDataFolder() const override;
  std::string FormCode() override;

  [[nodiscard, gnu::warn_unused_result]] bool ReadReturnFile(FileState* state) override;
  [[nodiscard, gnu::warn_unused_result]] bool SendReturn() override;
  void ResetSendState() override;
  void SetSentFlag(bool sent) override;
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmChangeOfSentRequest() override;

 private:
  CAppl& appl_;
  std::unique_ptr<MessageCatalog> messages_;
};

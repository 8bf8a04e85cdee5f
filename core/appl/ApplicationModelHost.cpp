/*
 * Answers the model's questions by passing nearly all of them straight on to the application
 * object. Only the numbered message texts are held here, in a catalog built on the first
 * GetMessageText call that reads its entries through the repositories' "MLD" content. The file
 * messages choose a message number from the file state, fill the first placeholder with a path and
 * queue the result as an error dialog.
 */
#include "core/appl/ApplicationModelHost.h"

#include "core/appl/CAppl.h"

const ProgramIdentity& ApplicationModelHost::Identity() const { return appl_.Identity(); }

std::string ApplicationModelHost::GetMessageText(MessageNumber number, bool* found) {
  // The catalog is built only once. ResetMessages keeps the object, so later calls reuse this
  // loader and the messages file's path.
  if (!messages_) {
    // A damaged archive is reported under its own path.
    messages_ = std::make_unique<MessageCatalog>(
        [this](std::string_view entry) { return appl_.Repositories().EntryContent(entry, "MLD"); },
        appl_.GetMessagesFile().FullPath());
  }
  return std::string(messages_->Text(number, found));
}

void ApplicationModelHost::ResetMessages() {
  if (messages_) messages_->Reset();
}

std::string ApplicationModelHost::FileErrorText(FileState state, std::string_view name) {
  // An empty name stands for the current data file, so FileErrorText(kMissing) reports the open
  // return's own path.
  const std::string path = name.empty() ? appl_.CurrentDataFileName() : std::string(name);
  return FillFirstPlaceholder(GetMessageText(FileErrorMessage(state)), path);
}

void ApplicationModelHost::ShowFileError(FileState state, std::string_view name) {
  appl_.QueueMessage(MessageKind::kError, ButtonSet::kDefault, "", FileErrorText(state, name));
}

// Unlike ShowFileError, the number comes from FileWriteMessage, and the path filled in is always
// the current data file's.
void ApplicationModelHost::ShowFileMessage(FileState state) {
  appl_.QueueMessage(
      MessageKind::kError, ButtonSet::kDefault, "",
      FillFirstPlaceholder(GetMessageText(FileWriteMessage(state)), appl_.CurrentDataFileName()));
}

CFileVersion& ApplicationModelHost::GetDataFile(DataFile which) const {
  return appl_.GetDataFile(which);
}

bool ApplicationModelHost::AfterDeadline() const { return appl_.AfterDeadline(); }
bool ApplicationModelHost::UsesPin() const { return appl_.UsesPin(); }
bool ApplicationModelHost::SupportsPrefill() const { return appl_.SupportsPrefill(); }
bool ApplicationModelHost::UsesSharedDataFolder() const { return appl_.UsesSharedDataFolder(); }
std::string ApplicationModelHost::FormCode() { return appl_.FormCode(); }

bool ApplicationModelHost::ReadReturnFile(FileState* state) { return appl_.ReadReturnFile(state); }
bool ApplicationModelHost::SendReturn() { return appl_.SendReturn(); }
void ApplicationModelHost::ResetSendState() { appl_.ResetSendState(); }
void ApplicationModelHost::SetSentFlag(bool sent) { appl_.SetSentFlag(sent); }
bool ApplicationModelHost::ConfirmChangeOfSentRequest() {
  return appl_.ConfirmChangeOfSentRequest();
}

/*
 * Reaches the registered host and folders through the component seams and answers as a program
 * without texts when they are absent. The message helpers build on ModelMessageText, and
 * AskWarningMessages shows the joined texts at once as a Yes/No warning. The file-state mappings
 * and FillFirstPlaceholder are pure functions.
 */
#include "core/components/ModelHost.h"

#include "core/components/ComponentSeams.h"
#include "core/gom/GomHost.h"
#include "core/iface/MessageSink.h"

ModelHost* CurrentModelHost() { return ComponentSeams().modelHost; }
DataFolders* CurrentDataFolders() { return ComponentSeams().folders; }

const ProgramIdentity& ModelIdentity() {
  // A static empty identity, so the reference stays valid without a host.
  static const ProgramIdentity kNoProgram;
  const ModelHost* host = CurrentModelHost();
  return host != nullptr ? host->Identity() : kNoProgram;
}

std::string ModelMessageText(MessageNumber number) {
  ModelHost* host = CurrentModelHost();
  return host != nullptr ? host->GetMessageText(number) : std::string();
}

std::string JoinMessageTexts(std::span<const MessageNumber> numbers) {
  std::string text;
  for (MessageNumber number : numbers)
    if (number != 0) text += ModelMessageText(number);
  return text;
}

bool AskWarningMessages(std::span<const MessageNumber> numbers) {
  QueuedMessage message;
  message.kind = MessageKind::kWarning;
  message.buttonSet = ButtonSet::kYesNo;
  message.text = JoinMessageTexts(numbers);
  // Any answer other than yes, including a closed box, counts as no.
  return CurrentMessageSink().ShowNow(message) == MessageAnswer::kYes;
}

bool AskWarningMessages(std::initializer_list<MessageNumber> numbers) {
  return AskWarningMessages(std::span<const MessageNumber>(numbers.begin(), numbers.size()));
}

MessageNumber FileErrorMessage(FileState state) {
  switch (state) {
    case FileState::kCannotRead:
    case FileState::kMissing:
      return 2000_msg;
    case FileState::kBadHeader:
      return 2003_msg;
    case FileState::kBadCrc:
      return 2030_msg;
    case FileState::kOtherVersion:
      return 2010_msg;
    // Every state not listed above, including unknown ones, maps to 2004.
    default:
      return 2004_msg;
  }
}

MessageNumber FileWriteMessage(FileState state) {
  switch (state) {
    case FileState::kCannotWrite:
      return 2016_msg;
    case FileState::kNotWritable:
      return 2040_msg;
    default:
      return 2002_msg;
  }
}

std::string FillFirstPlaceholder(std::string_view text, std::string_view value) {
  std::string result(text);
  const auto at = result.find("%s");
  // Only the first "%s" is replaced: "%s of %s" filled with "a" gives "a of %s". Text without "%s"
  // is returned unchanged.
  if (at != std::string::npos) result.replace(at, 2, value);
  return result;
}

std::string ModelDataFolder() {
  const DataFolders* folders = CurrentDataFolders();
  return folders != nullptr ? folders->GetDataFolder() : std::string();
}

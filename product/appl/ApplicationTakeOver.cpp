/*
 * Answers the take-over's platform questions by handing each one to the application object, except
 * the earlier data folder, which goes to a free function.
 */
#include "product/appl/ApplicationTakeOver.h"

#include "core/appl/CAppl.h"

std::optional<std::string> ApplicationTakeOverPlatform::FindEarlierDataFolder(int row) {
  // The global qualifier calls the free function of the same name rather than this member.
  return ::FindEarlierDataFolder(row);
}

bool ApplicationTakeOverPlatform::OpenReturnFile(std::string_view path) {
  return application_.OpenReturnFile(path);
}

void ApplicationTakeOverPlatform::EnableDocumentKinds(int mask) {
  application_.EnableDocumentKinds(mask);
}

bool ApplicationTakeOverPlatform::OpenFileManager(std::string_view folder) {
  return application_.OpenScreen(folder);
}

std::string ApplicationTakeOverPlatform::DisplayCitizenNumber(std::string_view number) {
  // The text is formatted in place on a copy, and that copy is returned.
  std::string text(number);
  application_.FormatValueText(text, 11, 'S', "");
  return text;
}

void ApplicationTakeOverPlatform::KeepScreenOutOfTaskHistory() {
  application_.KeepScreenOutOfTaskHistory();
}

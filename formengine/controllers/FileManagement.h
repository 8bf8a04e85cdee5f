#pragma once
// The file management of the scripts: the choice on the file-management screen (action 600),
// the file-management action queued for the main screen's accept (action 601), and the way into
// the file manager that start-up uses too. They reach the application object through
// Engine().application and the screens through Engine().screens.
#include <optional>
#include <string_view>

// The letters of the file-management choice; any other letter opens a file.
enum class FileManagementLetter : char {
  kFromEarlierYear = 'M',  // the file manager on the folder of last year's files
  kManage = 'V',           // the file manager on the own files
  kNewReturn = 'Z',        // an empty return
};

// The function the queued action calls when the main screen is accepted.
inline constexpr std::string_view kQueuedFileManagementPath = "/beheer.ACTBestandsBeheer()";
// The longest folder of earlier files the file manager is opened on.
inline constexpr std::size_t kMaxFolderNameLength = 260;

// Carries out the choice; false when a screen refused to be left.
[[nodiscard]] bool RunFileManagementChoice();
// Opens the file manager on a file (or the current data file): after cancelling the current
// screen when `closeCurrent`, else inside a transaction that is rolled back afterwards. False
// when the current screen refused to be cancelled.
[[nodiscard]] bool OpenFileManagement(bool closeCurrent, std::optional<std::string_view> fileName);
// Appends the file-management action (event 10) to the action list of the current screen's
// content panel.
void QueueFileManagementAction();

#pragma once
// The commands of the accessible main window's menu bar that the application class carries out
// (exit is the main window's own). Files, settings and print are guarded: they do nothing
// outside screen-reader mode or while the focused field does not accept what it holds, and
// the focused field first hands its typed text to its controller (a refusal opens nothing).
//
//   5014  ShowVersionInformation   the about text, at once, titled "Informatie"
//   5015  ShowFocusedHelp          the help of the focused control
//   5000  OpenFilesFromMenu        the file popup "BESTAND"
//   5022  OpenSettingsFromMenu     the popup "SETTINGS"
//   5010  PrintFromMenu            the popup "PRINT" when the toolbar's print button is ready,
//                                  else a warning that printing is not possible yet
#include <string_view>

inline constexpr std::string_view kInformationTitle = "Informatie";
inline constexpr std::string_view kCannotPrintText =
    "Printen is niet mogelijk. Uw aangifte of verzoek is nog niet ingevuld.";

void ShowVersionInformation();
void ShowFocusedHelp();
void OpenFilesFromMenu();
void OpenSettingsFromMenu();
void PrintFromMenu();

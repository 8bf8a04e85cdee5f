#pragma once
// The batch operations on saved returns of the PIN editions, reached by Shift+F7 (print) and
// Shift+F5 (move) through ProductApplicationHost:
//   SelectReturnFiles   the saved returns the user chooses in the data folder, in the file dialog
//                       of the platform factory: every chosen path, however many
//   BatchPrintReturns   prints each chosen return with "aangifte.PRT" (the partner's request as
//                       well when the couple asks together), on one print control, so the printer
//                       is chosen once for the whole batch; then reads the open return again
//   BatchCopyReturns    moves each chosen return into the companion-program folder, showing its
//                       progress; afterwards the program starts from an empty return
// Both first ask 2402 when the open screen holds changes, and roll those changes back when the
// user goes on. The returns they read replace the tree while they run.
#include <string>
#include <string_view>
#include <vector>

#include "core/text/MessageNumber.h"

class CAppl;

// Texts fixed in the program (Windows-1252).
inline constexpr std::string_view kStartPrintText = "Start print voor %s";
inline constexpr std::string_view kReplaceReturnText =
    "In de map %s staat al een bestand %s.\n\n"
    "Wilt u het vervangen door het bestand dat u verplaatst? Kiest u Nee, dan blijven beide "
    "bestanden bewaard en wordt dit bestand niet verplaatst.";
inline constexpr std::string_view kNotAllMovedText =
    "!Niet alle bestanden zijn verplaatst: wat al in de doelmap stond, is niet vervangen.";

// The paths the user chose (file-system bytes) in the dialog titled by the message, over the
// data folder and listing the product's files; none when cancelled or without a platform.
std::vector<std::string> SelectReturnFiles(CAppl& application, MessageNumber title);

// False outside the PIN editions, when the user keeps the open screen's changes, chooses no
// file, or a return could not be read or printed (the messages are queued); a print the user
// cancels ends the batch and answers false without a message.
[[nodiscard]] bool BatchPrintReturns(CAppl& application);

// True without a companion-program folder (nothing to do). Otherwise true when every chosen
// return was moved; the progress dialog shows why not (and the user confirms it there).
// Outside the PIN editions false, and nothing is asked or opened.
[[nodiscard]] bool BatchCopyReturns(CAppl& application);

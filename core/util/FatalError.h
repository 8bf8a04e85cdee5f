#pragma once
// The one way the program gives up: a fatal error is reported to the installed handler, whose
// default prints the text and ends the program with exit code 1. The user interface installs a
// handler that shows the text as an error dialog before it ends the program; tests install one
// that throws or records.
//
// A handler that returns hands control back to the caller, which then abandons what it was
// doing (an archive that failed stays unopened) and never touches the damaged data again.
#include <functional>
#include <string_view>

// Shown when an archive cannot be opened or fails its checks; the title is the archive's path.
inline constexpr std::string_view kCorruptFileText =
    "Bestand kan niet worden geopend (het is mogelijk corrupt).\r\nHet programma wordt beeindigd.";

// Exit code of a program that stops on a fatal error.
inline constexpr int kFatalExitCode = 1;

using FatalErrorHandler = std::function<void(std::string_view title, std::string_view text)>;

// Reports a fatal error (title and text are Windows-1252).
void ReportFatalError(std::string_view title, std::string_view text);

// The default: writes title and text to standard error and exits with kFatalExitCode.
[[noreturn]] void DefaultFatalErrorHandler(std::string_view title, std::string_view text);

// Installs a handler for the life of a scope and restores the previous one afterwards.
class ScopedFatalErrorHandler {
 public:
  explicit ScopedFatalErrorHandler(FatalErrorHandler handler);
  ~ScopedFatalErrorHandler();
  ScopedFatalErrorHandler(const ScopedFatalErrorHandler&) = delete;
  ScopedFatalErrorHandler& operator=(const ScopedFatalErrorHandler&) = delete;

 private:
  FatalErrorHandler previous_;
};

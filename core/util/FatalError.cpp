/*
 * Sends fatal errors to the handler in UtilSeams().fatalError, or to the default that prints and
 * exits when none is set. ScopedFatalErrorHandler swaps its handler in and puts the previous one
 * back when it is destroyed.
 */
#include "core/util/FatalError.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/text/Cp1252.h"
#include "core/util/UtilSeams.h"

ScopedFatalErrorHandler::ScopedFatalErrorHandler(FatalErrorHandler handler)
    : previous_(std::exchange(UtilSeams().fatalError, std::move(handler))) {}

ScopedFatalErrorHandler::~ScopedFatalErrorHandler() {
  UtilSeams().fatalError = std::move(previous_);
}

void DefaultFatalErrorHandler(std::string_view title, std::string_view text) {
  const std::string message = cp1252::ToUtf8(title) + ": " + cp1252::ToUtf8(text) + "\n";
  std::fputs(message.c_str(), stderr);
  std::fflush(stderr);
  std::exit(kFatalExitCode);
}

void ReportFatalError(std::string_view title, std::string_view text) {
  if (const FatalErrorHandler& handler = UtilSeams().fatalError) {
    // A handler that returns makes ReportFatalError return to its caller as well.
    handler(title, text);
    return;
  }
  DefaultFatalErrorHandler(title, text);
}

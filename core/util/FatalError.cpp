#include "core/util/FatalError.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/text/Cp1252.h"

namespace {

FatalErrorHandler& Handler() {
  static FatalErrorHandler handler;
  return handler;
}

}  // namespace

FatalErrorHandler SetFatalErrorHandler(FatalErrorHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void DefaultFatalErrorHandler(std::string_view title, std::string_view text) {
  const std::string message = cp1252::ToUtf8(title) + ": " + cp1252::ToUtf8(text) + "\n";
  std::fputs(message.c_str(), stderr);
  std::fflush(stderr);
  std::exit(kFatalExitCode);
}

void ReportFatalError(std::string_view title, std::string_view text) {
  if (Handler()) {
    Handler()(title, text);
    return;
  }
  DefaultFatalErrorHandler(title, text);
}

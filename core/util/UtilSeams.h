#pragma once
// The seams of the utilities: the replaceable sources of "now", of free disk space and the
// fatal-error handler. Empty ones fall back to the system; tests set them inside a
// ScopedProgramContext (core/util/ProgramContext.h) or through ScopedClock and
// ScopedFatalErrorHandler.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/util/Clock.h"
#include "core/util/FatalError.h"

struct UtilSeamFields {
  ClockSource clock;             // empty: the system clock
  FatalErrorHandler fatalError;  // empty: DefaultFatalErrorHandler
  // Free bytes of the file system holding a path; empty: the file system is asked.
  std::function<std::optional<std::uintmax_t>(const std::filesystem::path&)> freeSpace;
};

UtilSeamFields& UtilSeams();

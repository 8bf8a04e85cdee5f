#pragma once
// A dry run of a take-over: the records of last year's file go through a fresh mapper tree that
// writes nothing, so that a file with a record the take-over cannot read is refused before the
// open request is given up for it.
#include <string>

#include "core/root/CGOM.h"

// Whether the file at `path` is one the take-over accepts (its header names an earlier kind of
// the document kinds) and one of its records does not read; false for any other file, whose own
// checks belong to the reader.
[[nodiscard]] bool TakeOverFileIsDamaged(const std::string& path);

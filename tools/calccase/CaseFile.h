#pragma once
// The case files of the calculation runner: one "path = value" line per input, paths as the
// access layer resolves them from the root ("aangever.box1..." or "partner..."), values in the
// text form the inputs accept; blank lines and lines starting with '#' are skipped. The same form
// serves the expected figures a run is checked against (an empty value: the figure is empty).
#include <string>
#include <string_view>
#include <vector>

#include "core/values/GomValue.h"

struct CaseLine {
  int number = 0;  // 1-based line number in the file
  std::string path;
  std::string value;  // UTF-8 as read; trimmed
};

struct CaseParse {
  std::vector<CaseLine> lines;
  std::vector<std::string> errors;  // "line N: ..." for lines that are not "path = value"
};

// Parses the text of a case file. A line without '=' or with an empty path is an error; a path
// must start at "aangever" or "partner" when startAtPerson is set.
CaseParse ParseCaseText(std::string_view text, bool startAtPerson);

// A figure as a case file writes it: a number at full precision (the shortest text that reads
// back as the same double), a true Bool as "true", a text in UTF-8; an empty value (the false
// Bool included) as nothing.
std::string CaseValueText(const GomValue& value);

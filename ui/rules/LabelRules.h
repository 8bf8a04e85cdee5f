#pragma once
// How a label's text is fitted to its width, without a window: words are wrapped onto lines of a
// pixel width, and a word too wide for any line is shortened with "...". Labels, check boxes,
// radio buttons and task labels wrap through it; the caller measures in the window's font, tests
// with a fixed-width measurer.
#include <functional>
#include <string>
#include <string_view>

// The width in pixels of a text in the font the caller measures with. A text never gets narrower
// when words are added to its end (the wrapper relies on it to measure few candidate lines).
using TextWidthOf = std::function<int(std::string_view text)>;

inline constexpr std::string_view kEllipsis = "...";

struct WrappedText {
  std::string text;
  bool shortened = false;  // some line ended in "..."
};

// Wraps the text to `width` pixels: the words (separated by blanks) of each existing line are put
// on a line as long as its width does not exceed `width`; a word that fits no line stands on a
// line of its own and is then shortened: characters go from its end until it fits beside "...",
// which is appended (when even "..." is wider than `width`, only "..." is left). Existing line
// breaks stay. A width of 0 or less leaves the text as it is.
WrappedText WrapLabelText(std::string_view text, int width, const TextWidthOf& measure);

// Shortens one line to `width` pixels as the wrapper does; a line that fits stays. Answers
// whether it was shortened.
bool ShortenLine(std::string& line, int width, const TextWidthOf& measure);

// Every "&" doubled, so that the library forms no accelerator from it.
std::string DoubleAmpersands(std::string_view text);

#pragma once
// The rules of a screen's areas that need no window: where a commit bar puts a button, which
// colour a content area's background takes, which history step a notice leads to, and how the
// context line shows its title (the blanks in front, the spacers, the width it is shortened to).
// The area controls (ui/controls/areas) call them.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/rules/Colours.h"
#include "ui/rules/LabelRules.h"

// --- commit bar -------------------------------------------------------------------------------

enum class CommitSide { kLeft, kRight, kNotPlaced };

// The group of the commit bar a button with the command code goes to. Confirm, continue and the
// other forward commands (16, 32, 64, 65, 128, 32768) stand at the right; cancel and previous
// (2048, 16384, 16385) at the left; any other code is not placed. In screen-reader mode every
// button stands at the left, in creation order, so that Tab reaches them in one row.
[[nodiscard]] CommitSide CommitBarSide(int commandCode, bool screenReader);

// --- toolbar ----------------------------------------------------------------------------------

// How many of the toolbar's buttons stand on each line: the fewest lines on which every line's
// buttons fit the width side by side (each as wide as it asks, at least `gap` pixels between two
// of a line), the buttons shared out as evenly as the lines allow, the first lines taking one more
// where they cannot be even. A button wider than the width stands on a line of its own. No
// buttons: no lines.
[[nodiscard]] std::vector<int> ToolbarLines(const std::vector<int>& widths, int width, int gap);

// --- content area -----------------------------------------------------------------------------

// The background kind that takes the colour the view gives instead of a table entry.
inline constexpr int kOwnBackgroundKind = 7;
// The colour-table entry of the content area's background before a kind is given.

// The colour-table entry of a background kind other than 7: kind 4 entry 9, kind 5 entry 11,
// any other entry 10.
[[nodiscard]] int ContentBackgroundEntry(int kind);

// The history notice carries a direction (2 back, 1 forward). Back is tried first: a notice of
// 2 navigates back when the view accepts 2; otherwise a notice of 1 navigates forward when the
// view accepts 1. Answers the direction to navigate, 0 for none. `accepts` asks the view.
[[nodiscard]] int HistoryDirection(int notice, const std::function<bool(int direction)>& accepts);

// --- context line -----------------------------------------------------------------------------

// The title as the context line keeps it: three blanks in front of the text.
[[nodiscard]] std::string ContextTitleText(std::string_view text);

// The proportions of the spacers left and right of the title: alignment 1 puts the title at the
// left (0, 1), 2 at the right (1, 0), any other leaves both 0.
[[nodiscard]] std::pair<int, int> ContextSpacerProportions(int alignment);

// The width the title is shortened to: the panel's width, half of it when the view has an
// alignment.
[[nodiscard]] int ContextTitleWidth(int panelWidth, int alignment);

// --- shortening ---------------------------------------------------------------------------------

// Every line (lines end at "\n") wider than `width` is shortened as the label wrapper shortens a
// word (ShortenLine: characters go from its end until it fits beside "...", which is appended).
// Lines that fit stay as they are; a width of 0 or less leaves the text alone. `shortened` tells
// whether any line was.
[[nodiscard]] std::string ShortenLines(std::string_view text, int width, const TextWidthOf& widthOf,
                                       bool* shortened = nullptr);

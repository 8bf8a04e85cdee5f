/*
 * Builds a task entry's screen-reader name, its "Navigatie" menu label, the entry's width limit
 * and size decision, and a menu item's insert position, each from its arguments alone, with no
 * state shared between the functions.
 */
#include "ui/rules/TaskRules.h"

#include <algorithm>

namespace {

constexpr int kTaskRightMargin = 14;
// One level of indent in a navigation label, repeated once per level of depth.
constexpr std::string_view kIndentStep = "   ";

}  // namespace

std::string TaskAccessibleName(const TaskNameFacts& facts) {
  if (facts.caption.empty()) return {};
  std::string name = facts.hasSubTasks ? "Hoofdrubriek"
                     : facts.isSubTask ? "Subrubriek"
                                       : "Rubriek";
  name += " '" + facts.caption + "'";
  if (facts.done.has_value()) name += *facts.done ? " is gevinkt" : " is niet gevinkt";
  if (facts.isCurrent) {
    if (facts.done.has_value()) name += " en";
    name += " is geselecteerd";
    if (facts.labelHasFocus) name += ", druk op F6 of Control-TAB om gegevens te bewerken";
  } else if (facts.labelHasFocus) {
    name += ", druk op de spatiebalk om te selecteren";
  }
  return name;
}

std::string NavigationLabel(std::string_view caption, bool isSubTask, int depth) {
  if (!isSubTask) return std::string(caption) + " (Hoofdonderwerp)";
  std::string label;
  for (int level = 0; level < depth; ++level) label += kIndentStep;
  return label + std::string(caption);
}

int TaskWidthLimit(int taskListWidth, int scrollBarWidth) {
  // A negative scroll bar width counts as 0: a list 300 wide with a bar of 16 gives 300 - 16 - 14
  // = 270, with a bar of -1 gives 286.
  return taskListWidth - std::max(0, scrollBarWidth) - kTaskRightMargin;
}

TaskSizeDecision DecideTaskSize(const TaskRect& current, const TaskRect& requested, int limit) {
  // A request for the place and size it has leaves nothing to repaint: a layout of the list asks
  // every entry again.
  if (current.width > limit)
    return {.ignore = false, .repaint = requested != current, .rect = requested};
  // At or below the limit repaint stays false; a wider request is taken as it is, a narrower one
  // keeps the current width: current 200x20 at (0,0) and request 150x20 at (0,0) is ignored, the
  // same request at y 10 moves to (0,10) and stays 200 wide.
  TaskSizeDecision decision{.rect = requested};
  if (requested.width < current.width) {
    decision.rect.width = current.width;
    decision.ignore =
        requested.x == current.x && requested.y == current.y && requested.height == current.height;
  }
  return decision;
}

std::size_t MenuInsertPosition(const std::vector<int>& menuIds, int id) {
  // Ids 3, 5, 9 with id 5 give index 2, so an equal id goes after the one already there; with no
  // larger id the position is the size, the end.
  const auto larger = std::find_if(menuIds.begin(), menuIds.end(), [id](int i) { return i > id; });
  return static_cast<std::size_t>(larger - menuIds.begin());
}

#pragma once
// The rules of the task list that need no window: the name a screen reader reads for a task
// entry, the label of a task in the "Navigatie" menu of screen-reader mode, the widest a task
// entry may grow before it follows its requested size, and where a task's item goes in that
// menu. The task controls (ui/controls/tasks) call them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the accessible name of a task entry is made of.
struct TaskNameFacts {
  std::string caption;
  bool hasSubTasks = false;
  bool isSubTask = false;
  // The done state, for a task bound to a data item; nothing for one that is not.
  std::optional<bool> done;
  bool isCurrent = false;
  // The focus manager's current control is the task's label.
  bool labelHasFocus = false;
};

// "Hoofdrubriek" (a task with sub-tasks), "Subrubriek" (a sub-task) or "Rubriek"; " '", the
// caption, "'"; for a bound task " is gevinkt" or " is niet gevinkt"; for the current task " en"
// (only after the done part) and " is geselecteerd", then, when its label has the focus,
// ", druk op F6 of Control-TAB om gegevens te bewerken"; for another task whose label has the
// focus ", druk op de spatiebalk om te selecteren". No separators between the parts. A task
// without a caption (one that does not apply, whose caption is made from its data) has no name:
// its entry is never shown, and a name without the task would say nothing.
[[nodiscard]] std::string TaskAccessibleName(const TaskNameFacts& facts);

// The label of a task's item in the "Navigatie" menu: a main task gets the suffix
// " (Hoofdonderwerp)", a sub-task three blanks for each task above it (`depth`: 1 under a main
// task, 2 under a sub-task ...).
[[nodiscard]] std::string NavigationLabel(std::string_view caption, bool isSubTask, int depth);

// The widest a task entry may be before it takes every requested size: the task list's width
// minus the system's vertical scroll bar (0 when not positive) minus 14 pixels.
[[nodiscard]] int TaskWidthLimit(int taskListWidth, int scrollBarWidth);

struct TaskRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const TaskRect&, const TaskRect&) = default;
};

// What a task entry does with a requested position and size.
struct TaskSizeDecision {
  bool ignore = false;   // nothing changes
  bool repaint = false;  // the old area is repainted on the top screen first
  TaskRect rect;         // the position and size taken
};

// An entry wider than the limit repaints its area when the request changes it, and takes the
// request. Otherwise a width below the current one is raised to it (an entry does not shrink
// while the list lays out), and a request that then changes neither the position nor the height
// is ignored.
[[nodiscard]] TaskSizeDecision DecideTaskSize(const TaskRect& current, const TaskRect& requested,
                                              int limit);

// Where an item with the id goes among the menu's items, whose ids are given in menu order: in
// front of the first item with a larger id, so the menu keeps the order of the ids.
[[nodiscard]] std::size_t MenuInsertPosition(const std::vector<int>& menuIds, int id);

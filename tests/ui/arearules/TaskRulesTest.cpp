/*
 * Rules of the task list, checked without a window. They cover the sentence a screen reader speaks
 * for a task entry, the navigation menu's labels and where a new item goes, an entry's width
 * limit, and how it answers size requests. The name facts come from one helper, with an empty
 * optional standing for a task that has no bound data.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/rules/TaskRules.h"

namespace {

struct NameCase {
  const char* name;
  TaskNameFacts facts;
  const char* spoken;
};

// A task with no bound data: its spoken name says nothing about being done.
constexpr std::optional<bool> kUnbound = std::nullopt;

TaskNameFacts Facts(const char* caption, bool hasSubTasks, bool isSubTask, std::optional<bool> done,
                    bool isCurrent, bool labelHasFocus) {
  TaskNameFacts facts;
  facts.caption = caption;
  facts.hasSubTasks = hasSubTasks;
  facts.isSubTask = isSubTask;
  facts.done = done;
  facts.isCurrent = isCurrent;
  facts.labelHasFocus = labelHasFocus;
  return facts;
}

// From the rows: the kind word is Hoofdrubriek for any task with sub-tasks, Subrubriek for a plain
// sub-task and Rubriek otherwise. Then comes the quoted caption and, if bound, gevinkt or niet
// gevinkt. "is geselecteerd" follows for the current task, joined by "en" only after a done part.
// With focus, the current task gets the F6 hint and others the spacebar hint. An empty caption
// gives an empty name.
TEST(TaskName, Grammar) {
  const std::vector<NameCase> cases = {
      // The current main task whose label holds the focus: the parts in this order, nothing
      // between them.
      {"current main task with focus", Facts("Uw inkomsten", true, false, kUnbound, true, true),
       "Hoofdrubriek 'Uw inkomsten' is geselecteerd, druk op F6 of Control-TAB om gegevens te "
       "bewerken"},
      {"plain task", Facts("Aftrekposten", false, false, kUnbound, false, false),
       "Rubriek 'Aftrekposten'"},
      {"sub-task bound and done", Facts("Eigen woning", false, true, true, false, false),
       "Subrubriek 'Eigen woning' is gevinkt"},
      {"sub-task with sub-tasks reads as a main topic",
       Facts("Inkomsten van uw fiscale partner", true, true, false, false, false),
       "Hoofdrubriek 'Inkomsten van uw fiscale partner' is niet gevinkt"},
      {"bound current task joins with en", Facts("Box 3", false, false, false, true, false),
       "Rubriek 'Box 3' is niet gevinkt en is geselecteerd"},
      {"bound current task with focus", Facts("Box 3", false, false, true, true, true),
       "Rubriek 'Box 3' is gevinkt en is geselecteerd, druk op F6 of Control-TAB om gegevens te "
       "bewerken"},
      {"another task with focus", Facts("Heffingskortingen", false, false, false, false, true),
       "Rubriek 'Heffingskortingen' is niet gevinkt, druk op de spatiebalk om te selecteren"},
      {"unbound other task with focus", Facts("Afsluiting", false, false, kUnbound, false, true),
       "Rubriek 'Afsluiting', druk op de spatiebalk om te selecteren"},
      // A task that does not apply has no caption to name it by (its entry is never shown).
      {"sub-task without a caption", Facts("", false, true, false, false, false), ""},
      {"task without a caption", Facts("", false, false, false, false, false), ""},
  };
  for (const NameCase& c : cases) EXPECT_EQ(TaskAccessibleName(c.facts), c.spoken) << c.name;
}

// Main tasks get the suffix. Sub-tasks are indented three spaces per level, with no suffix.
TEST(NavigationMenu, LabelsOfMainAndSubTasks) {
  EXPECT_EQ(NavigationLabel("Uw inkomsten", false, 0), "Uw inkomsten (Hoofdonderwerp)");
  EXPECT_EQ(NavigationLabel("Loon", true, 1), "   Loon");
  // A sub-task of a sub-task.
  EXPECT_EQ(NavigationLabel("Loon", true, 2), "      Loon");
  EXPECT_EQ(NavigationLabel("", false, 0), " (Hoofdonderwerp)");
}

// From the values: 273 - 15 - 14 = 244 and 273 - 0 - 14 = 259, with a negative scroll bar width
// counted as 0.
TEST(TaskEntry, WidthLimit) {
  EXPECT_EQ(TaskWidthLimit(273, 15), 244);
  EXPECT_EQ(TaskWidthLimit(273, 0), 259);
  // The system reports no scroll bar: taken as 0.
  EXPECT_EQ(TaskWidthLimit(273, -1), 259);
}

struct SizeCase {
  const char* name;
  TaskRect current;
  TaskRect requested;
  TaskSizeDecision decision;
};

// A wider request is taken. A narrower one at the same place and height is ignored. A narrower one
// that moves or grows taller keeps the current width. An entry already past the limit takes the
// request and repaints, unless the request changes nothing.
TEST(TaskEntry, SizeRequests) {
  const int limit = 244;
  const std::vector<SizeCase> cases = {
      {"wider: taken", {10, 20, 200, 15}, {10, 20, 230, 15}, {false, false, {10, 20, 230, 15}}},
      {"narrower, same place and height: ignored",
       {10, 20, 200, 15},
       {10, 20, 150, 15},
       {true, false, {10, 20, 200, 15}}},
      {"narrower and moved: moved at its width",
       {10, 20, 200, 15},
       {10, 40, 150, 15},
       {false, false, {10, 40, 200, 15}}},
      {"narrower and taller: keeps its width",
       {10, 20, 200, 15},
       {10, 20, 150, 30},
       {false, false, {10, 20, 200, 30}}},
      {"beyond the limit: repainted and takes the request",
       {10, 20, 250, 15},
       {10, 20, 150, 15},
       {false, true, {10, 20, 150, 15}}},
      {"beyond the limit, asked for the same place and size: nothing to repaint",
       {10, 20, 250, 15},
       {10, 20, 250, 15},
       {false, false, {10, 20, 250, 15}}},
      {"beyond the limit and moved: repainted",
       {10, 20, 250, 15},
       {10, 40, 250, 15},
       {false, true, {10, 40, 250, 15}}},
  };
  // The rect is compared only when the request is not ignored.
  for (const SizeCase& c : cases) {
    const TaskSizeDecision decision = DecideTaskSize(c.current, c.requested, limit);
    EXPECT_EQ(decision.ignore, c.decision.ignore) << c.name;
    EXPECT_EQ(decision.repaint, c.decision.repaint) << c.name;
    if (!c.decision.ignore) {
      EXPECT_EQ(decision.rect, c.decision.rect) << c.name;
    }
  }
}

// Returns the index of the first id greater than the new one, or the end if there is none, so the
// ids stay ascending.
TEST(NavigationMenu, ItemsStayInTheOrderOfTheirIds) {
  EXPECT_EQ(MenuInsertPosition({}, 6100), 0u);
  EXPECT_EQ(MenuInsertPosition({6100, 6101, 6103}, 6102), 2u);
  EXPECT_EQ(MenuInsertPosition({6100, 6101, 6103}, 6104), 3u);
  EXPECT_EQ(MenuInsertPosition({6101, 6103}, 6100), 0u);
}

}  // namespace

// How wide a drop-down list is: its minimum width or its widest entry, with its button, and never
// narrower than the toolkit shows its widest entry in.
#include <gtest/gtest.h>

#include "ui/rules/ChoiceRules.h"

namespace {

TEST(ChoiceRulesTest, AListIsItsMinimumWidthOrItsWidestEntryAndNeverCutsAnEntry) {
  struct Case {
    const char* what;
    int minimumWidth;
    int widest;
    int chrome;
    int width;
  };
  const Case cases[] = {
      {"no minimum: the widest entry and the button", 0, 200, 25, 225},
      {"a minimum wider than the entries keeps it", 240, 60, 25, 265},
      {"a minimum narrower than an entry: the entry", 20, 60, 25, 85},
      {"the toolkit's parts wider than the button: the entry whole", 23, 22, 41, 63},
      {"no minimum, wide parts", 0, 200, 41, 241},
      {"a wide minimum stays", 240, 60, 41, 265},
      {"nothing to show: the button", 0, 0, 0, 25},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListWidth(c.minimumWidth, c.widest, c.chrome), c.width) << c.what;
}

}  // namespace

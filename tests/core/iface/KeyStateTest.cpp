/*
 * Checks that IsModifierKeyDown answers false until IfaceSeams holds a query, passes only the
 * three modifiers to that query, and answers false again once the context ends.
 */
#include "core/iface/KeyState.h"

#include <gtest/gtest.h>

#include "core/iface/IfaceSeams.h"
#include "core/util/ProgramContext.h"

namespace {

TEST(KeyState, NothingIsHeldUntilTheUserInterfaceAnswers) {
  for (const int key : {kShiftKey, kControlKey, kAltKey}) EXPECT_FALSE(IsModifierKeyDown(key));
}

TEST(KeyState, InstalledQueryAnswersOnlyTheThreeModifiers) {
  {
    ScopedProgramContext context;
    IfaceSeams().modifierKeys = [](int key) { return key != kAltKey; };
    EXPECT_TRUE(IsModifierKeyDown(kShiftKey));
    EXPECT_TRUE(IsModifierKeyDown(kControlKey));
    EXPECT_FALSE(IsModifierKeyDown(kAltKey));
    // The installed query would say true for 0 and 4, so these false answers come from the key
    // check itself.
    EXPECT_FALSE(IsModifierKeyDown(0));
    EXPECT_FALSE(IsModifierKeyDown(4));
  }
  EXPECT_FALSE(IsModifierKeyDown(kShiftKey));
}

}  // namespace

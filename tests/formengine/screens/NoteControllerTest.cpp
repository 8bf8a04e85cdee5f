// The note next to the content: it shows an instruction's explanation, toggles off when asked
// for the same instruction again, and offers its help button only for a help topic.
#include <gtest/gtest.h>

#include "formengine/controllers/ButtonController.h"
#include "formengine/screens/NoteController.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

class NoteControllerTest : public ::testing::Test {
 protected:
  NoteControllerTest() {
    withTopic.SetHelpTopic(12);
    withoutTopic.SetHelpTopic(-1);
  }
  bool ButtonShown() const { return note.HelpButton().View()->IsShown(); }

  EngineTestContext engine;
  NoteController note;
  TestController withTopic{"instructie"};
  TestController withoutTopic{"zonder"};
};

TEST_F(NoteControllerTest, HasItsHelpButtonAsChild) {
  ASSERT_NE(note.FirstChild(), nullptr);
  EXPECT_EQ(note.FirstChild(), &note.HelpButton());
  EXPECT_FALSE(note.IsShowing());
  bool hasData = true;
  EXPECT_FALSE(note.UpdateState(hasData, nullptr));  // hidden: nothing to repaint
}

TEST_F(NoteControllerTest, ShowingTheSameInstructionAgainHidesTheNote) {
  note.ShowInstruction(&withTopic);
  EXPECT_TRUE(note.IsShowing());
  EXPECT_EQ(note.ShownInstruction(), &withTopic);
  EXPECT_TRUE(note.View()->IsShown());
  EXPECT_TRUE(ButtonShown());
  note.ShowInstruction(&withTopic);
  EXPECT_FALSE(note.IsShowing());
  EXPECT_EQ(note.ShownInstruction(), nullptr);
  EXPECT_FALSE(note.View()->IsShown());
}

TEST_F(NoteControllerTest, AnInstructionWithoutHelpTopicHidesTheHelpButton) {
  note.ShowInstruction(&withoutTopic);
  EXPECT_TRUE(note.IsShowing());
  EXPECT_FALSE(ButtonShown());
  note.ShowInstruction(&withTopic);  // another instruction: shown at once
  EXPECT_TRUE(note.IsShowing());
  EXPECT_EQ(note.ShownInstruction(), &withTopic);
  EXPECT_TRUE(ButtonShown());
}

TEST_F(NoteControllerTest, AGoneInstructionHidesTheNoteAndAShownNoteRepaints) {
  note.ShowInstruction(&withTopic);
  bool hasData = true;
  EXPECT_TRUE(note.UpdateState(hasData, nullptr));
  note.ForgetShownInstruction(&withoutTopic);
  EXPECT_TRUE(note.IsShowing());
  note.ForgetShownInstruction(&withTopic);
  EXPECT_FALSE(note.IsShowing());
  EXPECT_EQ(note.ShownInstruction(), nullptr);
}

TEST_F(NoteControllerTest, OnlyTheHelpCommandIsTheNotes) {
  EXPECT_TRUE(note.DoCommand(NoteController::kHelpCommand));
  // Any other code goes through, as in a container without commands.
  EXPECT_TRUE(note.DoCommand(1));
}

}  // namespace

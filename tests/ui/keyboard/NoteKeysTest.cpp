// The note's keys typed as a user types them: Shift+F1 closes it from its page and from its close
// button, Escape as well in screen-reader mode, where F1 on either asks for the note's help; a
// note that gets the keyboard with none of its stops focused (as a window manager gives it to a
// window clicked) puts the focus on its page, where a screen reader reads the explanation and the
// keys work.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <wx/html/htmlwin.h>
#include <wx/uiaction.h>

#include "core/iface/PlatformServices.h"
#include "tests/ui/areas/AreaTestSupport.h"
#include "ui/controls/notes/NoteControls.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NoteKeysTest : public NoteOverFieldTest {
 protected:
  void SetUp() override {
    NoteOverFieldTest::SetUp();
    ASSERT_NE(note, nullptr);
    note->SetText("Uitleg");
    screen->ShowScreenWithKeyboard();
    ASSERT_TRUE(static_cast<PlatformControl*>(field)->SetFocus());
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field; }));
    ASSERT_TRUE(ParkPointer());
  }
  void TearDown() override { SetScreenReaderModeFlag(false); }

  // The key typed; what the note's view was asked meanwhile.
  std::vector<std::string> Type(int key, int modifiers) {
    log.clear();
    keys_.Char(key, modifiers);
    PumpUntil([&] { return !log.empty(); }, std::chrono::milliseconds(500));
    PumpPending();
    return log;
  }

  // Tab in the note until the window has the focus.
  void TabTo(wxWindow& stop) {
    for (int i = 0; i < 6 && wxWindow::FindFocus() != &stop; ++i) {
      wxWindow* before = wxWindow::FindFocus();
      keys_.Char(WXK_TAB);
      PumpUntil([&] { return wxWindow::FindFocus() != before; });
    }
    ASSERT_EQ(wxWindow::FindFocus(), &stop);
  }

  wxUIActionSimulator keys_;
};

// With -A the note takes the keyboard on its page; on the page and on its close button, F1 asks
// for the help its hidden help button gives, Shift+F1 and Escape close it (each asks the view
// once), other keys do not.
TEST_F(NoteKeysTest, ItsKeysCloseItFromEveryStop) {
  SetScreenReaderModeFlag(true);
  auto* help = new TestButton(note, "Help", 32774);
  help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { log.push_back("help pressed"); });
  AreaView& helpView = NewView("help");
  helpView.Adopt(help);
  helpView.Show();
  note->SetText("Uitleg");
  noteView->Show();
  ASSERT_TRUE(PumpUntil([&] { return note->IsActive(); }));
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == note->HtmlView(); }));
  for (wxWindow* stop :
       {static_cast<wxWindow*>(note->HtmlView()), static_cast<wxWindow*>(note->CaptionButton())}) {
    SCOPED_TRACE(stop == note->HtmlView() ? "the page" : "the close button");
    TabTo(*stop);
    EXPECT_THAT(Type(WXK_F1, wxMOD_NONE), ElementsAre("help pressed"));
    EXPECT_THAT(Type(WXK_F1, wxMOD_SHIFT), ElementsAre("note: ConfirmQueuedMessages"));
    EXPECT_THAT(Type(WXK_ESCAPE, wxMOD_NONE), ElementsAre("note: ConfirmQueuedMessages"));
    EXPECT_THAT(Type('a', wxMOD_NONE), IsEmpty());
  }
}

// Outside screen-reader mode the note opens without the keyboard; given it by the user's click
// into its page, it puts the focus on its page, Shift+F1 closes it from there and from its close
// button, and Escape does not.
TEST_F(NoteKeysTest, GivenTheKeyboardItPutsTheFocusOnItsPage) {
  noteView->Show();
  ASSERT_TRUE(PumpUntil([&] { return note->IsShownOnScreen(); }));
  ASSERT_EQ(wxWindow::FindFocus(), field) << "shown without taking the focus";
  // The pointer over the page: the X server gives the keyboard to the window under it.
  const wxRect page = note->HtmlView()->GetScreenRect();
  keys_.MouseMove(page.GetLeft() + page.GetWidth() / 2, page.GetTop() + page.GetHeight() / 2);
  keys_.MouseClick();
  ASSERT_TRUE(PumpUntil([&] { return note->IsActive(); }));
  EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == note->HtmlView(); }));
  EXPECT_THAT(Type(WXK_F1, wxMOD_SHIFT), ElementsAre("note: ConfirmQueuedMessages"));
  TabTo(*note->CaptionButton());
  EXPECT_THAT(Type(WXK_F1, wxMOD_SHIFT), ElementsAre("note: ConfirmQueuedMessages"));
  EXPECT_THAT(Type(WXK_ESCAPE, wxMOD_NONE), IsEmpty());
}

}  // namespace

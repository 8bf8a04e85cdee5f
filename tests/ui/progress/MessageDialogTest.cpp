// The message dialog under Xvfb over a main window: Escape neither closes it nor answers, for
// every set of buttons (a message is answered with one of its buttons); the desktop's close box
// and a program that ends without asking answer it with the button that never commits; answered
// with a key, it gives the keyboard back to the window below, on the field that had it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "core/text/MessageCodes.h"
#include "tests/ui/progress/DialogTestSupport.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/rules/MessageRules.h"
#include "ui/rules/StartupRules.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// The Escape key as it reaches a dialog: through its character hook.
void PressEscape(wxDialog& dialog) {
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = WXK_ESCAPE;
  key.SetEventObject(&dialog);
  dialog.GetEventHandler()->ProcessEvent(key);
}

void Press(wxDialog& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  ASSERT_NE(button, nullptr) << id;
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

// Runs a message with the buttons of the set, as the program asks it; the answer.
int Ask(MessageKind kind, ButtonSet buttons, const char* text = "Doorgaan?") {
  return RunMessageDialog(MessageContent{.text = text,
                                         .title = "",
                                         .kind = static_cast<int>(kind),
                                         .buttonSet = static_cast<int>(buttons),
                                         .helpTopic = 0},
                          0);
}

// A message with a set of buttons, and its answer.
struct AnswerCase {
  const char* name;
  MessageKind kind;
  ButtonSet buttons;
  int answer;
  int press = wxID_NONE;  // the button the user presses, where the user answers with one
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

std::string CaseName(const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; }

class MessageDialogEscape : public DialogTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageDialogEscape, NeitherClosesTheDialogNorAnswers) {
  const AnswerCase& c = GetParam();
  bool openAfterEscape = false;
  const WhenShown user([&](wxDialog& dialog) {
    PressEscape(dialog);
    PressEscape(dialog);
    PumpPending();
    openAfterEscape = dialog.IsModal() && RunningMessageDialog() == &dialog;
    Press(dialog, c.press);
  });
  const int answer = Ask(c.kind, c.buttons);
  EXPECT_TRUE(openAfterEscape);
  EXPECT_EQ(answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, MessageDialogEscape,
    testing::Values(
        // The button pressed once Escape did nothing, and its answer.
        AnswerCase{"AQuestion", MessageKind::kWarning, ButtonSet::kDefault, 2, wxID_YES},
        AnswerCase{"YesNoCancel", MessageKind::kWarning, ButtonSet::kYesNoCancel, 3, wxID_NO},
        AnswerCase{"OkCancel", MessageKind::kInformation, ButtonSet::kOkCancel, 4, wxID_CANCEL},
        AnswerCase{"YesNo", MessageKind::kInformation, ButtonSet::kYesNo, 2, wxID_YES},
        AnswerCase{"AnOkBox", MessageKind::kError, ButtonSet::kDefault, 1, wxID_OK}),
    CaseName);

class MessageDialogCloseBox : public DialogTest, public testing::WithParamInterface<AnswerCase> {};

// The close box as the desktop works it: the toolkit's delete event on the dialog's window.
TEST_P(MessageDialogCloseBox, AnswersWithTheButtonThatNeverCommits) {
  const AnswerCase& c = GetParam();
  const WhenShown user([](wxDialog& dialog) { gtk_window_close(GTK_WINDOW(dialog.GetHandle())); });
  // A close box that left the dialog open: ended after a deadline without an answer.
  bool leftOpen = false;
  wxTimer deadline;
  deadline.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (wxDialog* dialog = RunningMessageDialog()) {
      leftOpen = true;
      dialog->EndModal(wxID_NONE);
    }
  });
  deadline.StartOnce(10000);
  const int answer = Ask(c.kind, c.buttons);
  EXPECT_FALSE(leftOpen);
  EXPECT_EQ(answer, c.answer);
}

// Every set of buttons with every preselection: the button closed with is never the one
// preselected when that one commits, nor Cancel where there is none.
INSTANTIATE_TEST_SUITE_P(
    Sets, MessageDialogCloseBox,
    testing::Values(
        // Ja/Nee, Nee preselected: Nee.
        AnswerCase{"AQuestion", MessageKind::kWarning, ButtonSet::kDefault, 3},
        AnswerCase{"AnInformation", MessageKind::kInformation, ButtonSet::kDefault, 1},
        AnswerCase{"AnError", MessageKind::kError, ButtonSet::kDefault, 1},
        AnswerCase{"Ok", MessageKind::kWarning, ButtonSet::kOk, 1},
        // Ja preselected: Nee.
        AnswerCase{"YesNo", MessageKind::kInformation, ButtonSet::kYesNo, 3},
        AnswerCase{"YesNoAsWarning", MessageKind::kWarning, ButtonSet::kYesNo, 3},
        // Annuleren preselected: Annuleren.
        AnswerCase{"OkCancel", MessageKind::kInformation, ButtonSet::kOkCancel, 4},
        // Ja preselected, and Nee as a warning: Annuleren.
        AnswerCase{"YesNoCancel", MessageKind::kInformation, ButtonSet::kYesNoCancel, 4},
        AnswerCase{"YesNoCancelAsWarning", MessageKind::kWarning, ButtonSet::kYesNoCancel, 4}),
    CaseName);

// The session ends while a question is open: it is answered without committing, and every later
// one too, unseen.
TEST_F(DialogTest, EndingWithoutQuestionsAnswersWithTheButtonThatNeverCommits) {
  int shown = 0;
  const WhenShown user([&](wxDialog&) {
    ++shown;
    EndMessageDialogs();
  });
  const auto ask = [](MessageKind kind, ButtonSet buttons) {
    return Ask(kind, buttons, "Opslaan?");
  };
  EXPECT_EQ(ask(MessageKind::kWarning, ButtonSet::kYesNoCancel), 4);
  EXPECT_EQ(ask(MessageKind::kWarning, ButtonSet::kYesNo), 3);
  EXPECT_EQ(ask(MessageKind::kInformation, ButtonSet::kOk), 1);
  AllowMessageDialogs();
  EXPECT_EQ(shown, 1);
}

// Before the main window exists (the start's question about assistive software, the start's
// failures) a box stands alone, with the buttons its message asks and their answers.
class MessageDialogAlone : public DialogTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageDialogAlone, KeepsTheButtonsItsMessageAsks) {
  const AnswerCase& c = GetParam();
  while (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->Destroy();
  PumpPending();
  std::vector<int> shown;
  const WhenShown user([&](wxDialog& dialog) {
    for (const int id : {wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL})
      if (dialog.FindWindow(id) != nullptr) shown.push_back(id);
    // A box without the button answers with one it has (the check below says which).
    Press(dialog, dialog.FindWindow(c.press) != nullptr || shown.empty() ? c.press : shown[0]);
  });
  const int answer = Ask(c.kind, c.buttons);
  EXPECT_EQ(answer, c.answer);
  const std::map<ButtonSet, std::vector<int>> asked = {
      {ButtonSet::kYesNo, {wxID_YES, wxID_NO}},
      {ButtonSet::kOkCancel, {wxID_OK, wxID_CANCEL}},
      {ButtonSet::kYesNoCancel, {wxID_YES, wxID_NO, wxID_CANCEL}},
      {ButtonSet::kOk, {wxID_OK}}};
  EXPECT_EQ(shown, asked.at(c.buttons));
}

INSTANTIATE_TEST_SUITE_P(
    Sets, MessageDialogAlone,
    testing::Values(
        AnswerCase{"Ja", MessageKind::kInformation, ButtonSet::kYesNo, 2, wxID_YES},
        AnswerCase{"Nee", MessageKind::kInformation, ButtonSet::kYesNo, 3, wxID_NO},
        AnswerCase{"Annuleren", MessageKind::kInformation, ButtonSet::kOkCancel, 4, wxID_CANCEL},
        AnswerCase{"NeeOfThree", MessageKind::kWarning, ButtonSet::kYesNoCancel, 3, wxID_NO},
        AnswerCase{"Ok", MessageKind::kError, ButtonSet::kOk, 1, wxID_OK}),
    CaseName);

// A message asked while the main window has the keyboard, on its field (one whose question no
// view takes back: the send's failure). The box takes the keyboard as it opens; answered with
// Return, it gives it back: the main window is active again, the focus on its field. Else no
// window had it, and the next key went nowhere.
TEST_F(DialogTest, AnsweredWithAKeyItGivesTheKeyboardBack) {
  auto* field = new wxTextCtrl(&Main(), wxID_ANY, "", wxPoint(10, 10));
  Main().ShowScreenWithKeyboard();
  field->SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return Main().IsActive() && wxWindow::FindFocus() == field; }));
  for (const MessageKind kind : {MessageKind::kError, MessageKind::kWarning}) {
    SCOPED_TRACE(static_cast<int>(kind));
    bool boxHadTheKeyboard = false;
    const WhenShown user([&](wxDialog& dialog) {
      boxHadTheKeyboard = PumpUntil([&dialog] { return dialog.IsActive(); });
      wxUIActionSimulator keys;
      EXPECT_TRUE(ParkPointer());  // the Return below ends the dialog all the same
      keys.Char(WXK_RETURN);
    });
    const int answer = Ask(kind, ButtonSet::kOk, "Het klaarzetten van uw verzoek is niet gelukt.");
    EXPECT_TRUE(boxHadTheKeyboard);
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(PumpUntil([&] { return Main().IsActive(); })) << "no window has the keyboard";
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field; }));
  }
}

}  // namespace

// A long line (the start's question to a screen reader's user, a line of some 100 characters)
// wraps at five eighths of the display's width, over the main window and alone before it exists:
// the box stays well inside the display, with room for the frame a window manager adds, and
// stands in the middle of what it stands over.
TEST_F(DialogTest, ALongLineWrapsWellInsideTheDisplay) {
  for (const bool alone : {false, true}) {
    SCOPED_TRACE(alone ? "alone" : "over the main window");
    if (alone) {
      while (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->Destroy();
      PumpPending();
    }
    wxRect box;
    wxRect over;
    wxRect area;
    std::vector<int> lines;
    const WhenShown user([&](wxDialog& dialog) {
      box = dialog.GetScreenRect();
      area = wxDisplay(0u).GetClientArea();
      over = alone ? area : Main().GetScreenRect();
      for (wxWindow* child : dialog.GetChildren())
        if (dynamic_cast<wxStaticText*>(child) != nullptr) lines.push_back(child->GetSize().x);
      Press(dialog, wxID_NO);
    });
    const int answer =
        RunMessageDialog(MessageContent{.text = std::string(kAssistiveSoftwareQuestion),
                                        .title = std::string(kAssistiveSoftwareTitle),
                                        .kind = static_cast<int>(kAssistiveSoftwareKind),
                                        .buttonSet = static_cast<int>(kAssistiveSoftwareButtons),
                                        .helpTopic = 0},
                         0);
    EXPECT_EQ(answer, AnswerOfButton(MessageButton::kNo));
    ASSERT_FALSE(lines.empty());
    for (const int width : lines) EXPECT_LE(width, area.width * 5 / 8);
    EXPECT_LE(box.width, area.width * 3 / 4) << "the box " << box.width << " wide";
    EXPECT_TRUE(area.Contains(box));
    EXPECT_NEAR(box.x + box.width / 2, over.x + over.width / 2, 2);
  }
}

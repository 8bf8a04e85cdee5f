// The message dialog under Xvfb over a main window: Escape neither closes it nor answers, for
// every set of buttons (a message is answered with one of its buttons); the desktop's close box
// and a program that ends without asking answer it with the button that never commits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include <gtk/gtk.h>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "core/text/MessageCodes.h"
#include "tests/ui/progress/DialogTestSupport.h"
#include "ui/dialogs/MessageDialog.h"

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

struct EscapeCase {
  const char* name;
  MessageKind kind;
  ButtonSet buttons;
  int press;  // the button pressed after Escape did nothing
  int answer;
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class MessageDialogEscape : public DialogTest, public testing::WithParamInterface<EscapeCase> {};

TEST_P(MessageDialogEscape, NeitherClosesTheDialogNorAnswers) {
  const EscapeCase& c = GetParam();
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
        EscapeCase{"AQuestion", MessageKind::kWarning, ButtonSet::kDefault, wxID_YES, 2},
        EscapeCase{"YesNoCancel", MessageKind::kWarning, ButtonSet::kYesNoCancel, wxID_NO, 3},
        EscapeCase{"OkCancel", MessageKind::kInformation, ButtonSet::kOkCancel, wxID_CANCEL, 4},
        EscapeCase{"YesNo", MessageKind::kInformation, ButtonSet::kYesNo, wxID_YES, 2},
        EscapeCase{"AnOkBox", MessageKind::kError, ButtonSet::kDefault, wxID_OK, 1}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

struct CloseCase {
  const char* name;
  MessageKind kind;
  ButtonSet buttons;
  int answer;  // of the button that never commits
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class MessageDialogCloseBox : public DialogTest, public testing::WithParamInterface<CloseCase> {};

// The close box as the desktop works it: the toolkit's delete event on the dialog's window.
TEST_P(MessageDialogCloseBox, AnswersWithTheButtonThatNeverCommits) {
  const CloseCase& c = GetParam();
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
        CloseCase{"AQuestion", MessageKind::kWarning, ButtonSet::kDefault, 3},
        CloseCase{"AnInformation", MessageKind::kInformation, ButtonSet::kDefault, 1},
        CloseCase{"AnError", MessageKind::kError, ButtonSet::kDefault, 1},
        CloseCase{"Ok", MessageKind::kWarning, ButtonSet::kOk, 1},
        // Ja preselected: Nee.
        CloseCase{"YesNo", MessageKind::kInformation, ButtonSet::kYesNo, 3},
        CloseCase{"YesNoAsWarning", MessageKind::kWarning, ButtonSet::kYesNo, 3},
        // Annuleren preselected: Annuleren.
        CloseCase{"OkCancel", MessageKind::kInformation, ButtonSet::kOkCancel, 4},
        // Ja preselected, and Nee as a warning: Annuleren.
        CloseCase{"YesNoCancel", MessageKind::kInformation, ButtonSet::kYesNoCancel, 4},
        CloseCase{"YesNoCancelAsWarning", MessageKind::kWarning, ButtonSet::kYesNoCancel, 4}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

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

}  // namespace

// The note in the running program (started in this process as its entry starts it, on the built
// resource folder), plain and with -A, at the font the program picks and at a larger one, typed
// as a user types, the pointer outside every window:
//   Shift+F1 on "Naam" shows the note wholly on the display (with -A centred over the main
//   window, which has no task list)
//   Instellingen's note of its data folder lies on the display, though its question stands near
//   the display's left edge
//   with -A, F1 in the note opens the help of its question, as its hidden help button would, and
//   closing the help viewer gives the keyboard back to the note's page, also where a window
//   manager (openbox) hands it to the main window as the viewer goes
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/html/helpfrm.h>
#include <wx/html/htmlwin.h>
#include <wx/uiaction.h>

#include "formengine/views/BaseView.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/notes/NoteControls.h"
#include "ui/factory/HelpBook.h"
#include "ui/factory/WxFactory.h"
#include "ui/screens/ModalSupport.h"

namespace {

// The first question of the first task's screen.
constexpr const char* kQuestion = "Naam";

struct Mode {
  const char* name;
  bool screenReader;
  std::optional<std::string> face;
};

// Plain and with -A, at the program's own font and at a larger one.
const Mode kModes[] = {
    {"plain", false, std::nullopt},
    {"plain, larger font", false, "DejaVu Sans 9"},
    {"-A", true, std::nullopt},
    {"-A, larger font", true, "DejaVu Sans 9"},
};

wxWindow* TopScreenWindow() {
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  return top != nullptr ? top->GetWindow() : nullptr;
}

// The shown control inside the window that a screen reader calls so (with `input`, the text
// input: its label is called so as well), or null.
WxPlatformControl* ControlNamed(wxWindow& window, const std::string& name, bool input = false) {
  for (wxWindow* child : window.GetChildren()) {
    WxPlatformControl* control = control_registry::ControlOf(child);
    if (control != nullptr && child->IsShown() && (!input || control->IsTextInput()) &&
        control->GetAccessibleName() == name)
      return control;
    if (WxPlatformControl* inner = ControlNamed(*child, name, input)) return inner;
  }
  return nullptr;
}

// The help viewer's window, while it shows.
wxFrame* ViewerFrame() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<wxHtmlHelpFrame*>(window); frame != nullptr && frame->IsShown())
      return frame;
  return nullptr;
}

std::string Placed(const wxRect& rect) {
  return "(" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ") " +
         std::to_string(rect.width) + " by " + std::to_string(rect.height);
}

class NoteInProgramTest : public ProgramTest {
 protected:
  void StartIn(const Mode& mode) {
    StartupOptions options = Options();
    options.commandLine.fontFace = mode.face;
    options.commandLine.invertDetection = mode.screenReader;
    ASSERT_TRUE(Start(std::move(options)));
    ASSERT_TRUE(ParkPointer());
    // The main window has the keyboard, as the desktop gives it to a program started anew (the
    // time of the last key, which the toolkit would give, is an earlier program's here).
    auto* main = dynamic_cast<wxTopLevelWindow*>(TopScreenWindow());
    ASSERT_NE(main, nullptr);
    gdk_window_focus(gtk_widget_get_window(main->GetHandle()), GDK_CURRENT_TIME);
    ASSERT_TRUE(PumpUntil([&] { return main->IsActive(); }));
  }
  // The first question ("Naam") takes the focus, and Shift+F1 shows its note.
  WxControlNote* ShowNoteOfFirstQuestion() {
    WxPlatformControl* field = ControlNamed(*TopScreenWindow(), kQuestion, true);
    EXPECT_NE(field, nullptr);
    if (field == nullptr) return nullptr;
    EXPECT_TRUE(field->GetView()->Activate());
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field->GetWindow(); }));
    keys_.Char(WXK_F1, wxMOD_SHIFT);
    EXPECT_TRUE(PumpUntil(
        [] { return WxControlNote::Current() != nullptr && WxControlNote::Current()->IsShown(); }));
    PumpPending();
    return WxControlNote::Current();
  }
  // Whether the note lies wholly on the display it stands on.
  static void ExpectOnTheDisplay(const WxControlNote& note) {
    const wxRect placed = note.GetScreenRect();
    const int shown = wxDisplay::GetFromPoint(placed.GetTopLeft());
    ASSERT_NE(shown, wxNOT_FOUND) << "the note at " << Placed(placed);
    const wxRect display = wxDisplay(static_cast<unsigned>(shown)).GetClientArea();
    EXPECT_TRUE(display.Contains(placed))
        << "the note at " << Placed(placed) << " on a display " << Placed(display);
  }

  wxUIActionSimulator keys_;
};

TEST_F(NoteInProgramTest, TheNoteOfAQuestionLiesOnTheDisplay) {
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    ASSERT_NO_FATAL_FAILURE(StartIn(mode));
    WxControlNote* note = ShowNoteOfFirstQuestion();
    ASSERT_NE(note, nullptr);
    ExpectOnTheDisplay(*note);
    if (mode.screenReader) {
      // Centred over the main window, which has no task list in screen-reader mode.
      const wxRect main = TopScreenWindow()->GetScreenRect();
      const wxRect placed = note->GetScreenRect();
      EXPECT_LE(std::abs((placed.x + placed.width / 2) - (main.x + main.width / 2)), 1);
      EXPECT_LE(std::abs((placed.y + placed.height / 2) - (main.y + main.height / 2)), 1);
    }
    Stop();
  }
}

// Instellingen (F2) stands near the display's left edge, the note of its data folder left of
// the folder's button (beside it with -A): on the display all the same.
TEST_F(NoteInProgramTest, TheNoteOfInstellingenLiesOnTheDisplay) {
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    ASSERT_NO_FATAL_FAILURE(StartIn(mode));
    wxWindow* main = TopScreenWindow();
    WxPlatformControl* question = ControlNamed(*main, kQuestion, true);
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->GetView()->Activate());
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == question->GetWindow(); }));
    keys_.Char(WXK_F2);
    ASSERT_TRUE(PumpUntil([&] {
      return TopScreenWindow() != main && TopScreenWindow()->GetLabel() == "Instellingen";
    }));
    // The button that chooses another folder carries the folder's explanation: shown as
    // Shift+F1 on the button shows it (the whole program's walk types the keys).
    WxPlatformControl* button = ControlNamed(*TopScreenWindow(), "Andere map kiezen knop");
    ASSERT_NE(button, nullptr);
    button->GetView()->ShowInstruction();
    ASSERT_TRUE(PumpUntil(
        [] { return WxControlNote::Current() != nullptr && WxControlNote::Current()->IsShown(); }));
    PumpPending();
    WxControlNote* note = WxControlNote::Current();
    ASSERT_NE(note, nullptr);
    ExpectOnTheDisplay(*note);
    Stop();
  }
}

// With -A the note holds the keyboard and tells of F1 instead of showing its help button: F1 on
// its page opens the help of its question (as F1 on the question does), and the viewer closed by
// its keys gives the keyboard back to the note, its page focused; the note stays, though a window
// manager activates the main window as the viewer goes.
TEST_F(NoteInProgramTest, F1InTheNoteOpensTheHelpOfItsQuestionAndTheNoteHasTheKeyboardAfter) {
  for (const Mode& mode : kModes) {
    if (!mode.screenReader) continue;
    SCOPED_TRACE(mode.name);
    ASSERT_NO_FATAL_FAILURE(StartIn(mode));
    // The help of the question itself.
    WxPlatformControl* question = ControlNamed(*TopScreenWindow(), kQuestion, true);
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->GetView()->Activate());
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == question->GetWindow(); }));
    keys_.Char(WXK_F1);
    ASSERT_TRUE(PumpUntil([] { return ViewerFrame() != nullptr; }));
    HelpBook* help = WxFactory::Current()->Help();
    ASSERT_NE(help, nullptr);
    const std::string questionsPage = help->ShownPage();
    EXPECT_NE(questionsPage, "");
    ASSERT_TRUE(PumpUntil([] { return HoldsKeyboard(*ViewerFrame()); }));
    keys_.Char(WXK_ESCAPE);
    ASSERT_TRUE(PumpUntil([] { return ViewerFrame() == nullptr; }));
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == question->GetWindow(); }));
    // The keys go where the display sends them: to the main window once it has the keyboard.
    auto* main = dynamic_cast<wxTopLevelWindow*>(TopScreenWindow());
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return main->IsActive(); }));

    WxControlNote* note = ShowNoteOfFirstQuestion();
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return HoldsKeyboard(*note); }));
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == note->HtmlView(); }));
    EXPECT_THAT(note->Page(), ::testing::HasSubstr("toets 'F1'"));
    keys_.Char(WXK_F1);
    EXPECT_TRUE(PumpUntil([] { return ViewerFrame() != nullptr && HoldsKeyboard(*ViewerFrame()); }))
        << "F1 in the note opened no help";
    if (ViewerFrame() == nullptr) {
      Stop();
      continue;
    }
    EXPECT_EQ(help->ShownPage(), questionsPage);
    EXPECT_TRUE(note->IsShown()) << "the note stays while the help shows";
    keys_.Char(WXK_ESCAPE);
    ASSERT_TRUE(PumpUntil([] { return ViewerFrame() == nullptr; }));
    EXPECT_TRUE(PumpUntil([&] { return HoldsKeyboard(*note); })) << "the keyboard back";
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == note->HtmlView(); }));
    EXPECT_TRUE(note->IsShown());
    // A window manager may activate the main window more than once as the viewer goes, the
    // activations heard one after the other: the note stays through each.
    for (int activation = 0; activation < 2; ++activation)
      main->GetEventHandler()->QueueEvent(new wxActivateEvent(wxEVT_ACTIVATE, true, main->GetId()));
    PumpPending();
    PumpPending();  // the closes the activations asked
    EXPECT_TRUE(note->IsShown()) << "the note closed by the window manager's second activation";
    EXPECT_TRUE(PumpUntil([&] { return HoldsKeyboard(*note); }));
    Stop();
  }
}

}  // namespace

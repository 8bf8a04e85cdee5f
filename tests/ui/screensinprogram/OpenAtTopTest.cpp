// A screen opens with its top in view, in the running program at its 800x600 window (started as
// its entry starts it, the real factory and form engine on the built resource folder), at the
// font the program picks itself and at a larger one a user may choose: the content's view starts
// at 0 and the focus stays where the screen puts it ("Verder", the last button of a screen that
// goes on to the next task):
//   the first screen at a new start on a filled request
//   a filled screen opened from the task list, after another screen scrolled to its end
// and the next key's focus (Shift+Tab from "Verder" to the last field) is scrolled into view.
// A screen a window closed over (the file manager, cancelled) shows as it did before: its top,
// with the focus where it was; also with -A, where the main panel around the content scrolls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <string>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "core/appl/CAppl.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/areas/AreaControls.h"
#include "ui/controls/choices/WxControlChoices.h"
#include "ui/dialogs/WxFileManagerDialog.h"
#include "ui/factory/WxFactory.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/screens/WxControlScreen.h"

namespace {

enum class Opening { kNewStart, kFromTheTaskList };

struct OpenCase {
  const char* name;
  const char* font;  // -L; null: the program's own choice
  Opening opening;
  bool screenReader = false;  // -A: the content scrolls in the main panel around it
};

void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

WxControlScreen* MainWindow() {
  WxFactory* factory = WxFactory::Current();
  return factory != nullptr ? dynamic_cast<WxControlScreen*>(factory->GetMainScreen()) : nullptr;
}

WxControlContent* Content() {
  WxControlScreen* main = MainWindow();
  return main != nullptr ? dynamic_cast<WxControlContent*>(main->ContentArea()) : nullptr;
}

std::string ContentScreen() { return Engine().screens->ContentScreenName().value_or(""); }

// What the focus ring holds, by its accessible name.
std::string FocusedName() {
  auto* focused = dynamic_cast<WxPlatformControl*>(WxEventHandler::Get().Focus().Current());
  return focused != nullptr ? cp1252::ToUtf8(focused->GetAccessibleName()) : "nothing";
}

// The registered control holding the native focus, by its accessible name.
std::string NativeFocusName() {
  for (wxWindow* window = wxWindow::FindFocus(); window != nullptr; window = window->GetParent())
    if (WxPlatformControl* control = control_registry::ControlOf(window))
      return cp1252::ToUtf8(control->GetAccessibleName());
  return "nothing";
}

TaskController* TaskFor(const std::string& screen) {
  for (TaskController* task : ProgramMainScreen()->Tasks()->Tasks())
    if (task->ScreenName() == screen && task->GetPerson() == Person::kTaxpayer) return task;
  return nullptr;
}

class OpenAtTopTest : public ProgramTest, public ::testing::WithParamInterface<OpenCase> {
 protected:
  // The program started with the case's font on a filled request; at a new start, the request
  // saved and the program started again on it.
  void StartOnFilledRequest(const OpenCase& c) {
    const auto options = [&] {
      StartupOptions made = Options();
      if (c.font != nullptr) made.commandLine.fontFace = std::string(c.font);
      made.commandLine.invertDetection = c.screenReader;
      return made;
    };
    ASSERT_TRUE(Start(options()));
    FillWorkedCase("couple_division.case");
    KeepFilledRequest();
    if (c.opening != Opening::kNewStart) return;
    ASSERT_TRUE(GetApplication()->SaveReturn());
    Stop();
    ASSERT_TRUE(Start(options()));
    ASSERT_EQ(ContentScreen(), "AANGEVER");
  }

  // The main window on top, taking the keyboard (without a window manager the library gives it
  // the X input focus), and whatever that brought handled.
  static void TakeKeyboard() {
    auto* frame = dynamic_cast<wxFrame*>(MainWindow()->GetWindow());
    ASSERT_NE(frame, nullptr);
    frame->Raise();
    ASSERT_TRUE(PumpUntil([] { return wxWindow::FindFocus() != nullptr; }));
    PumpPending();
  }

  // The screen shows its top: it scrolls in the content itself, or with -A in the main panel
  // around it; every scrolled window from the content outwards is at its top.
  static void ExpectTopInView() {
    WxControlContent* content = Content();
    ASSERT_NE(content, nullptr);
    bool scrolls = false;
    for (wxWindow* w = content; w != nullptr && !w->IsTopLevel(); w = w->GetParent()) {
      auto* scrolled = dynamic_cast<wxScrolledWindow*>(w);
      if (scrolled == nullptr) continue;
      scrolls = scrolls || scrolled->GetVirtualSize().y > scrolled->GetClientSize().y;
      EXPECT_EQ(scrolled->GetViewStart().y, 0) << ContentScreen() << " in " << w->GetName();
    }
    EXPECT_TRUE(scrolls) << ContentScreen() << " is taller than the window";
  }

  // The window the screen scrolls in: the content, or with -A the main panel around it.
  static wxScrolledWindow* ScreenScroller() {
    for (wxWindow* w = Content(); w != nullptr && !w->IsTopLevel(); w = w->GetParent())
      if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(w);
          scrolled != nullptr && scrolled->GetVirtualSize().y > scrolled->GetClientSize().y)
        return scrolled;
    return nullptr;
  }

  // The content shows its top, and the focus is on its "Verder".
  static void ExpectTopInViewAndFocusOnVerder() {
    ExpectTopInView();
    EXPECT_THAT(FocusedName(), ::testing::StartsWith("Verder"));
    EXPECT_THAT(NativeFocusName(), ::testing::StartsWith("Verder"));
  }

  // Shift+Tab from "Verder": what takes the focus then is in the content's view.
  static void ExpectTheNextFocusInView() {
    WxControlContent* content = Content();
    wxWindow* verder = wxWindow::FindFocus();
    ASSERT_NE(verder, nullptr);
    wxUIActionSimulator keys;
    keys.Char(WXK_TAB, wxMOD_SHIFT);
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() != verder; }));
    PumpPending();
    wxWindow* focused = wxWindow::FindFocus();
    ASSERT_NE(focused, nullptr);
    const wxRect shown(content->GetScreenPosition(), content->GetClientSize());
    EXPECT_TRUE(shown.Contains(focused->GetScreenRect())) << NativeFocusName();
    EXPECT_GT(content->GetViewStart().y, 0) << "the last field lies below the screen's top";
  }
};

TEST_P(OpenAtTopTest, TheScreenOpensWithItsTopInViewAndTheFocusWhereItPutsIt) {
  const OpenCase& c = GetParam();
  DialogHand hand(DialogHand::kDecline);
  ASSERT_NO_FATAL_FAILURE(StartOnFilledRequest(c));
  ASSERT_NO_FATAL_FAILURE(TakeKeyboard());
  ASSERT_EQ(MainWindow()->GetWindow()->GetClientSize(), wxSize(800, 600));
  ASSERT_EQ(ContentScreen(), "AANGEVER");
  if (c.opening == Opening::kFromTheTaskList) {
    MainController& main = *ProgramMainScreen();
    // Another screen, looked at to its end, then the filled one again from the task list.
    ASSERT_TRUE(main.GotoTask(TaskFor("VBOX11")));
    PumpPending();
    Content()->Scroll(-1, Content()->GetVirtualSize().y);
    PumpPending();
    ASSERT_TRUE(main.GotoTask(TaskFor("AANGEVER")));
    PumpPending();
    ASSERT_EQ(ContentScreen(), "AANGEVER");
  }
  ExpectTopInViewAndFocusOnVerder();
  ExpectTheNextFocusInView();
}

const OpenCase kCases[] = {
    {"NewStart", nullptr, Opening::kNewStart},
    {"NewStartLargerFont", "DejaVu Sans 9", Opening::kNewStart},
    {"FromTheTaskList", nullptr, Opening::kFromTheTaskList},
    {"FromTheTaskListLargerFont", "DejaVu Sans 9", Opening::kFromTheTaskList},
};

INSTANTIATE_TEST_SUITE_P(Openings, OpenAtTopTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The file manager while it runs, or null.
WxFileManagerDialog* RunningFileManager() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<WxFileManagerDialog*>(window);
    if (dialog != nullptr && dialog->IsModal() && !dialog->IsBeingDeleted()) return dialog;
  }
  return nullptr;
}

// Clicks "Annuleren" of the file manager as it runs; counts the times.
class FileManagerHand {
 public:
  FileManagerHand() {
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      WxFileManagerDialog* dialog = RunningFileManager();
      if (dialog == nullptr || dialog == cancelled_) return;
      cancelled_ = dialog;
      ++cancels;
      wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
      click.SetEventObject(dialog->CancelButton());
      dialog->CancelButton()->GetEventHandler()->ProcessEvent(click);
    });
    timer_.Start(10);
  }
  int cancels = 0;

 private:
  wxTimer timer_;
  const WxFileManagerDialog* cancelled_ = nullptr;
};

class CancelledFileManagerTest : public OpenAtTopTest {};

constexpr char kOpenSaved[] = "Een opgeslagen verzoek openen";

// The shown button below `window` read as "Verder ...".
wxWindow* FindVerder(wxWindow& window) {
  for (wxWindow* child : window.GetChildren()) {
    WxPlatformControl* control = control_registry::ControlOf(child);
    if (dynamic_cast<wxButton*>(child) != nullptr && child->IsShown() && control != nullptr &&
        cp1252::ToUtf8(control->GetAccessibleName()).starts_with("Verder"))
      return child;
    if (wxWindow* found = FindVerder(*child)) return found;
  }
  return nullptr;
}

// Chooses "Een opgeslagen verzoek openen" on the file screen: its radio clicked, or with -A, where
// the choice is a drop-down list, that entry chosen as the toolkit tells a choice made in the
// list's drop-down.
void ChooseToOpenASavedRequest(wxWindow& files) {
  wxWindow* radio = nullptr;
  wxChoice* list = nullptr;
  const std::function<void(wxWindow&)> find = [&](wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
      if (dynamic_cast<WxControlRadio*>(child) != nullptr && child->GetLabel() == kOpenSaved)
        radio = child;
      if (auto* choice = dynamic_cast<wxChoice*>(child);
          choice != nullptr && choice->FindString(kOpenSaved) != wxNOT_FOUND)
        list = choice;
      find(*child);
    }
  };
  find(files);
  if (radio != nullptr) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(radio->GetScreenPosition() + wxPoint(8, radio->GetSize().y / 2));
    PumpPending();
    mouse.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return dynamic_cast<wxRadioButton*>(radio)->GetValue(); }));
  } else {
    ASSERT_NE(list, nullptr) << "no radio or list entry " << kOpenSaved;
    const int entry = list->FindString(kOpenSaved);
    list->SetSelection(entry);
    wxCommandEvent chosen(wxEVT_CHOICE, list->GetId());
    chosen.SetEventObject(list);
    chosen.SetInt(entry);
    chosen.SetString(kOpenSaved);
    list->ProcessWindowEvent(chosen);
  }
  PumpPending();
}

// The file screen's "Een opgeslagen verzoek openen", OK, and "Annuleren" in the file manager, all
// chosen: the filer's screen shows its top again with the focus where it was, on "Verder" at the
// screen's end (with -A, where the reader starts at the top, the user went there and turned the
// wheel back up).
TEST_P(CancelledFileManagerTest, TheScreenBelowShowsItsTopAgain) {
  DialogHand hand(DialogHand::kDecline);
  ASSERT_NO_FATAL_FAILURE(StartOnFilledRequest(GetParam()));
  ASSERT_NO_FATAL_FAILURE(TakeKeyboard());
  ASSERT_EQ(ContentScreen(), "AANGEVER");
  if (GetParam().screenReader) {
    // The reader's focus starts at the screen's top: the user goes on to "Verder" at its end, and
    // turns the wheel back up to the top to read it again.
    ASSERT_NO_FATAL_FAILURE(ExpectTopInView());
    wxWindow* verder = FindVerder(*Content());
    ASSERT_NE(verder, nullptr);
    ASSERT_TRUE(control_registry::ControlOf(verder)->GetView()->Activate());
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == verder; }));
    wxScrolledWindow* scroller = ScreenScroller();
    ASSERT_NE(scroller, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return scroller->GetViewStart().y > 0; }))
        << "Verder lies below the view";
    int unit = 0;
    scroller->GetScrollPixelsPerUnit(nullptr, &unit);
    // A notch scrolls at least a line of a few pixels: enough notches to reach the top.
    ASSERT_TRUE(TurnWheel(*scroller, kWheelUp, scroller->GetViewStart().y * unit / 15 + 1));
    ASSERT_TRUE(PumpUntil([&] { return scroller->GetViewStart().y == 0; }));
    PumpPending();
  }
  ASSERT_NO_FATAL_FAILURE(ExpectTopInViewAndFocusOnVerder());

  ASSERT_TRUE(Engine().screens->OpenPopupScreen("BESTAND", {}));
  auto* popup = dynamic_cast<WxControlScreen*>(WxControlScreen::GetTopScreen());
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup, MainWindow());
  auto* files = dynamic_cast<WxControlContent*>(popup->ContentArea());
  ASSERT_NE(files, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return files->IsShownOnScreen(); }));
  PumpPending();
  wxWindow* ok = nullptr;
  const std::function<void(wxWindow&)> find = [&](wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
      if (files->CommitBar() != nullptr && child->GetParent() == files->CommitBar()->GetWindow() &&
          child->GetLabel() == "OK")
        ok = child;
      find(*child);
    }
  };
  find(*files);
  ASSERT_NE(ok, nullptr);
  ASSERT_NO_FATAL_FAILURE(ChooseToOpenASavedRequest(*files));
  FileManagerHand manager;
  wxUIActionSimulator mouse;
  // The toolkit's button takes a click once it has seen the pointer come in: from off it, as
  // the pointer may rest there already from an earlier run.
  ASSERT_TRUE(ParkPointer());
  PumpPending();
  mouse.MouseMove(ok->GetScreenPosition() + wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2));
  ASSERT_TRUE(PumpUntil([ok] {
    return (gtk_widget_get_state_flags(static_cast<GtkWidget*>(ok->GetHandle())) &
            GTK_STATE_FLAG_PRELIGHT) != 0;
  }));
  mouse.MouseClick();
  ASSERT_TRUE(PumpUntil([&] {
    return manager.cancels == 1 && RunningFileManager() == nullptr &&
           WxControlScreen::GetTopScreen() == MainWindow();
  }));
  ASSERT_NO_FATAL_FAILURE(TakeKeyboard());
  PumpPending();
  ExpectTopInViewAndFocusOnVerder();
  EXPECT_EQ(hand.Texts(), std::vector<std::string>());
}

const OpenCase kFileCases[] = {
    {"OwnFont", nullptr, Opening::kNewStart},
    {"LargerFont", "DejaVu Sans 9", Opening::kNewStart},
    {"OwnFontScreenReader", nullptr, Opening::kNewStart, true},
    {"LargerFontScreenReader", "DejaVu Sans 9", Opening::kNewStart, true},
};

INSTANTIATE_TEST_SUITE_P(Fonts, CancelledFileManagerTest, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

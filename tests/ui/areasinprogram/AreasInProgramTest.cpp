// The areas, the task list and the note in the running program (started as its entry starts it,
// the real factory and form engine on the built resource folder, the font and the theme pinned),
// driven as a user drives them: keys typed through XTest, clicks, menu commands.
//   Page Up and Page Down scroll the content a page; line steps stop exactly at the end
//   the arrows and Tab across the task list open nothing (Tab and Shift+Tab move as Down and Up
//   do), space opens the focused task
//   Shift+F1 shows the note beside its question, the field keeping the focus, and closes it again
//   the note holding the keyboard closes with Shift+F1 (and with -A Escape), the question gets the
//   keyboard back
//   with -A the tasks are check items of "Navigatie", in the order of their ids; the done ones
//   stay checked while the focus moves on from the task opened
//   pictures: the task list (current task, open-task sign, done mark, a long caption on two lines)
//   plain and in high contrast, and the note beside its question
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "core/gom/GomAccess.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/views/BaseView.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/inputs/Screenshots.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxText.h"
#include "ui/controls/areas/AreaControls.h"
#include "ui/controls/notes/NoteControls.h"
#include "ui/controls/tasks/TaskControls.h"
#include "ui/factory/WxFactory.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"

namespace {

using ::testing::ElementsAre;

WxControlScreen* MainWindow() {
  WxFactory* factory = WxFactory::Current();
  return factory != nullptr ? dynamic_cast<WxControlScreen*>(factory->GetMainScreen()) : nullptr;
}
wxFrame* MainFrame() {
  return MainWindow() != nullptr ? dynamic_cast<wxFrame*>(MainWindow()->GetWindow()) : nullptr;
}
MainController& Main() { return *ProgramMainScreen(); }
WxControlContent* Content() {
  return MainWindow() != nullptr ? dynamic_cast<WxControlContent*>(MainWindow()->ContentArea())
                                 : nullptr;
}
std::string ContentScreen() { return Engine().screens->ContentScreenName().value_or(""); }
PlatformControl* Focused() { return WxEventHandler::Get().Focus().Current(); }

TaskController* TaskOfScreen(std::string_view screen, bool partner = false) {
  for (TaskController* task : Main().Tasks()->Tasks())
    if (task->ScreenName() == screen && (task->GetPerson() == Person::kPartner) == partner)
      return task;
  return nullptr;
}
WxControlTask* EntryOf(TaskController* task) {
  return task != nullptr && task->View() != nullptr
             ? dynamic_cast<WxControlTask*>(task->View()->Control())
             : nullptr;
}

// The first text field of the open screen, or null.
WxPlatformControl* FirstTextField(wxWindow& window) {
  for (wxWindow* child : window.GetChildren()) {
    WxPlatformControl* control = control_registry::ControlOf(child);
    if (control != nullptr && control->IsTextInput() && child->IsShown()) return control;
    if (WxPlatformControl* inner = FirstTextField(*child)) return inner;
  }
  return nullptr;
}

bool IsInside(const wxWindow* window, const wxWindow* area) {
  for (; window != nullptr; window = window->GetParent())
    if (window == area) return true;
  return false;
}

// The couple's joint request of a worked case, every value set through its member, with the
// names and citizen numbers the personal screens ask for.
void FillCase(const std::string& name) {
  FillWorkedCase(name);
  SetMember("aangever.burgerlijkeStaat.samenwonend.zelfdeAdres.cAntwoord", "J");
}

class AreasInProgramTest : public ProgramTest {
 protected:
  // The program's options with the pictures' font.
  StartupOptions PinnedOptions() {
    StartupOptions options = Options();
    options.commandLine.fontFace = std::string(kScreenshotFont);
    return options;
  }
  // Started on a couple's request filled in, the task list showing its tasks.
  void StartFilled(StartupOptions options) {
    ASSERT_TRUE(Start(std::move(options)));
    FillCase(caseFile_);
    // The incomes' screen accepted: their sub-tasks open.
    SetMember("aangever.box1.bDone", "J");
    // As a request read from its file: what was filled in is kept, the open screen shows it.
    Main().CommitTransaction();
    Main().BeginTransaction(ContentScreen());
    Main().ShowCurrentTask();
    Main().RefreshAreas(true, true);
    PumpPending();
  }
  void StartFilled() { StartFilled(PinnedOptions()); }
  // The main window on top, taking the keyboard (without a window manager the library gives it
  // the X input focus).
  void TakeKeyboard() {
    MainFrame()->Raise();
    ASSERT_TRUE(PumpUntil([] { return wxWindow::FindFocus() != nullptr; }));
  }
  // Opens a task as the user's click does.
  void Open(TaskController* task) {
    ASSERT_NE(task, nullptr);
    ASSERT_TRUE(Main().GotoTask(task)) << task->Identifier();
    PumpPending();
  }
  // The first question of the open screen ("Naam" on the first task's) takes the focus, and
  // Shift+F1 shows its note.
  void ShowNoteOfFirstQuestion(WxPlatformControl*& field) {
    TakeKeyboard();
    field = FirstTextField(*Content());
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->GetView()->Activate());
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field->GetWindow(); }));
    simulator_.Char(WXK_F1, wxMOD_SHIFT);
    ASSERT_TRUE(PumpUntil(
        [] { return WxControlNote::Current() != nullptr && WxControlNote::Current()->IsShown(); }));
  }
  // The note's page takes the keyboard: in screen-reader mode the note took it as it opened;
  // otherwise the user gives it (a click into the page).
  void GiveTheNoteTheKeyboard(bool screenReader) {
    WxControlNote* note = WxControlNote::Current();
    wxWindow* page = note->HtmlView();
    if (!screenReader) {
      // As the window manager gives the keyboard to the window the user clicks into.
      gdk_window_focus(gtk_widget_get_window(static_cast<GtkWidget*>(note->GetHandle())),
                       GDK_CURRENT_TIME);
      page->SetFocus();
    }
    // Active: the keys go to its window.
    ASSERT_TRUE(PumpUntil([&] { return note->IsActive() && wxWindow::FindFocus() == page; }))
        << FocusedClass();
  }
  static std::wstring FocusedClass() {
    wxWindow* focused = wxWindow::FindFocus();
    return focused != nullptr ? focused->GetClassInfo()->GetClassName() : L"nothing";
  }
  // Waits until the focus manager's current control is another than `from`.
  PlatformControl* FocusMovedFrom(PlatformControl* from) {
    PumpUntil([&] { return Focused() != from; }, std::chrono::seconds(2));
    return Focused();
  }

  wxUIActionSimulator simulator_;
  std::string caseFile_ = "both_earning_savings_divided.case";
};

// --- the content area ---------------------------------------------------------------------------

TEST_F(AreasInProgramTest, PageKeysScrollAPageAndLineStepsStopExactlyAtTheEnd) {
  DialogHand hand(wxID_YES);
  StartFilled();
  // The deductions, the tallest screen of the request, in a main window the user made lower.
  Open(TaskOfScreen("AFTREK"));
  MainFrame()->SetClientSize(800, 300);
  MainWindow()->RelayoutScreen();
  PumpPending();
  WxControlContent* content = Content();
  ASSERT_NE(content, nullptr);
  const int page = content->GetClientSize().y;
  const int end = content->GetVirtualSize().y - page;
  ASSERT_GT(end, page) << "the screen is not taller than two pages of the content area: " << page
                       << " " << end;
  TakeKeyboard();
  // The screen opened with the focus in it (on its last button).
  auto* focused = dynamic_cast<WxPlatformControl*>(Focused());
  ASSERT_NE(focused, nullptr);
  ASSERT_TRUE(IsInside(focused->GetWindow(), content));
  const auto top = [&] { return content->GetViewStart().y; };
  content->Scroll(-1, 0);

  simulator_.Char(WXK_PAGEDOWN);
  EXPECT_TRUE(PumpUntil([&] { return top() == page; })) << top();
  simulator_.Char(WXK_PAGEDOWN);
  EXPECT_TRUE(PumpUntil([&] { return top() == std::min(2 * page, end); })) << top();
  simulator_.Char(WXK_PAGEUP);
  EXPECT_TRUE(PumpUntil([&] { return top() == std::min(2 * page, end) - page; })) << top();
  // The keys went to the content area: the focus stayed where it was.
  EXPECT_EQ(Focused(), focused);

  // The scroll bar's line steps: 15 pixels, the last one stops at the end of the range.
  const auto line = [&](wxEventType type) {
    wxScrollWinEvent event(type, 0, wxVERTICAL);
    event.SetEventObject(content);
    content->GetEventHandler()->ProcessEvent(event);
  };
  content->Scroll(-1, 0);
  line(wxEVT_SCROLLWIN_LINEDOWN);
  EXPECT_EQ(top(), ScaledSize(15));
  content->Scroll(-1, end - 7);
  line(wxEVT_SCROLLWIN_LINEDOWN);
  EXPECT_EQ(top(), end);
  line(wxEVT_SCROLLWIN_LINEUP);
  EXPECT_EQ(top(), end - ScaledSize(15));
  hand.Seen();
}

// --- the task list ------------------------------------------------------------------------------

TEST_F(AreasInProgramTest, ArrowsAndTabAcrossTheTaskListOpenNothingSpaceOpensTheFocusedTask) {
  DialogHand hand(wxID_YES);
  StartFilled();
  TaskController* first = Main().CurrentTask();
  ASSERT_NE(first, nullptr);
  const std::string screen = ContentScreen();
  TakeKeyboard();
  // Into the task list, on the open task's entry.
  ASSERT_TRUE(first->View()->Activate());
  WxControlTask* entry = EntryOf(first);
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == entry->TaskLabel(); }));

  std::vector<std::string> passed;
  // The list is one stop of the ring of areas: the arrows walk its entries.
  for (int step = 0; step < 3; ++step) {
    PlatformControl* before = Focused();
    simulator_.Char(WXK_DOWN);
    PlatformControl* now = FocusMovedFrom(before);
    auto* label = dynamic_cast<WxControlTaskLabel*>(now);
    auto* wx = dynamic_cast<WxPlatformControl*>(now);
    ASSERT_NE(label, nullptr) << "Down left the task list for "
                              << (wx != nullptr && wx->GetWindow() != nullptr
                                      ? wx->GetWindow()->GetClassInfo()->GetClassName()
                                      : L"nothing")
                              << " " << (wx != nullptr ? wx->GetText() : "");
    passed.push_back(label->GetText());
    // Passing over a task opens nothing.
    PumpPending();
    EXPECT_EQ(ContentScreen(), screen);
    EXPECT_EQ(Main().CurrentTask(), first);
  }
  auto* focused = dynamic_cast<WxControlTaskLabel*>(Focused());
  ASSERT_NE(focused, nullptr);
  TaskController* target = nullptr;
  for (TaskController* task : Main().Tasks()->Tasks())
    if (EntryOf(task) != nullptr && EntryOf(task)->TaskLabel() == focused) target = task;
  ASSERT_NE(target, nullptr);
  simulator_.Char(' ');
  EXPECT_TRUE(PumpUntil([&] { return Main().CurrentTask() == target; }))
      << "space did not open " << focused->GetText() << " after " << testing::PrintToString(passed);
  EXPECT_EQ(ContentScreen(), target->ScreenName());

  // Tab moves along the list as Down does, Shift+Tab as Up does; opening nothing.
  ASSERT_TRUE(target->View()->Activate());
  WxControlTaskLabel* opened = EntryOf(target)->TaskLabel();
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == opened; }));
  simulator_.Char(WXK_DOWN);
  auto* below = dynamic_cast<WxControlTaskLabel*>(FocusMovedFrom(opened));
  ASSERT_NE(below, nullptr) << "Down left the task list";
  simulator_.Char(WXK_TAB, wxMOD_SHIFT);
  EXPECT_EQ(FocusMovedFrom(below), opened) << "Shift+Tab did not go back as Up does";
  simulator_.Char(WXK_UP);
  auto* above = dynamic_cast<WxControlTaskLabel*>(FocusMovedFrom(opened));
  ASSERT_NE(above, nullptr) << "Up left the task list";
  simulator_.Char(WXK_TAB);
  EXPECT_EQ(FocusMovedFrom(above), opened) << "Tab did not go on as Down does";
  simulator_.Char(WXK_TAB);
  EXPECT_EQ(FocusMovedFrom(opened), below) << "Tab did not go on as Down does";
  PumpPending();
  EXPECT_EQ(Main().CurrentTask(), target);
}

// Where every shown entry below `window` stands wrong: outside its parent's client area, over or
// above the shown entry before it, or without a height. Empty when all stand at their places.
std::vector<std::string> MisplacedEntries(wxWindow& window) {
  std::vector<std::string> wrong;
  int bottom = 0;
  for (wxWindow* child : window.GetChildren()) {
    auto* entry = dynamic_cast<WxControlTask*>(control_registry::ControlOf(child));
    if (entry == nullptr || !child->IsShown()) continue;
    const wxRect rect = child->GetRect();
    const std::string name = entry->GetText().empty() ? "a separator" : entry->GetText();
    if (rect.height <= 0 || rect.width <= 0) wrong.push_back(name + " has no size");
    if (rect.y < bottom) wrong.push_back(name + " lies over the entry before it");
    if (rect.GetBottom() >= window.GetClientSize().y)
      wrong.push_back(name + " lies outside " + FromWx(window.GetLabel()));
    bottom = rect.GetBottom() + 1;
    for (std::string& inner : MisplacedEntries(*child)) wrong.push_back(std::move(inner));
  }
  return wrong;
}

// Opening a task changes the list: its sub-tasks come into view and done marks follow the
// model. The list shows that as soon as the task is open, with no other event to draw it again.
TEST_F(AreasInProgramTest, OpeningATaskShowsItsSubTasksAndTheDoneMarksAtOnce) {
  DialogHand hand(wxID_YES);
  StartFilled();
  TaskController* incomes = TaskOfScreen("VBOX11");
  ASSERT_NE(incomes, nullptr);
  std::vector<TaskController*> subtasks;
  for (TaskController* task : Main().Tasks()->Tasks())
    if (task->ParentTask() == incomes && task->IsVisible()) subtasks.push_back(task);
  ASSERT_GE(subtasks.size(), 2U) << "the worked case has two kinds of income and the partner";
  for (TaskController* subtask : subtasks) {
    ASSERT_NE(EntryOf(subtask), nullptr);
    EXPECT_FALSE(EntryOf(subtask)->IsShown()) << subtask->Identifier();
  }
  // The division was done; the model takes its mark meanwhile.
  TaskController* division = TaskOfScreen("VERDEEL");
  ASSERT_NE(EntryOf(division), nullptr);
  ASSERT_TRUE(EntryOf(division)->IsModified());
  SetMember("aangever.verdeling.bDone", "N");
  Main().CommitTransaction();
  Main().BeginTransaction(ContentScreen());

  Open(incomes);

  WxControlTask* parent = EntryOf(incomes);
  const int caption = parent->TaskLabel()->GetRect().GetBottom();
  for (TaskController* subtask : subtasks) {
    WxControlTask* entry = EntryOf(subtask);
    EXPECT_TRUE(entry->IsShownOnScreen()) << subtask->Identifier();
    EXPECT_GT(entry->GetPosition().y, caption) << subtask->Identifier();
  }
  EXPECT_GT(EntryOf(subtasks.back())->GetRect().GetBottom(),
            EntryOf(subtasks.front())->GetRect().GetBottom());
  // The entry after the incomes makes room for them.
  WxControlTask* next = EntryOf(TaskOfScreen("BOX3"));
  ASSERT_NE(next, nullptr);
  EXPECT_GT(next->GetScreenPosition().y, EntryOf(subtasks.back())->GetScreenRect().GetBottom());
  EXPECT_THAT(MisplacedEntries(*MainWindow()->Menu()->GetWindow()), ::testing::IsEmpty());
  EXPECT_TRUE(parent->HasSubTasks());
  EXPECT_FALSE(EntryOf(division)->IsModified());
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

// --- the note -----------------------------------------------------------------------------------

TEST_F(AreasInProgramTest, ShiftF1ShowsTheNoteBesideItsQuestionAndTheFieldKeepsTheFocus) {
  ASSERT_TRUE(Start(PinnedOptions()));
  WxPlatformControl* field = nullptr;
  ASSERT_NO_FATAL_FAILURE(ShowNoteOfFirstQuestion(field));
  WxControlNote* note = WxControlNote::Current();
  PumpPending();
  EXPECT_EQ(Focused(), field);
  EXPECT_EQ(wxWindow::FindFocus(), field->GetWindow());
  EXPECT_THAT(note->HtmlView()->ToText().utf8_string(), ::testing::HasSubstr("achternaam"));
  // Beside the question, inside the task list's right edge.
  const wxRect area = MainWindow()->Menu()->GetWindow()->GetScreenRect();
  const wxRect placed = note->GetScreenRect();
  EXPECT_EQ(placed.x + placed.width, area.x + area.width - 1);
  const int questionTop = field->GetWindow()->ClientToScreen(wxPoint(0, 0)).y;
  EXPECT_EQ(placed.y, std::min(questionTop, area.y + area.height - placed.height) - 1);

  simulator_.Char(WXK_F1, wxMOD_SHIFT);
  EXPECT_TRUE(PumpUntil([&] { return !note->IsShown(); }));
  EXPECT_EQ(Focused(), field);
}

// The main window active again: in screen-reader mode the reader's focus is back on the question
// and the note closes; otherwise the note stays beside its question.
TEST_F(AreasInProgramTest, TheMainWindowActiveAgainClosesTheNoteOnlyInScreenReaderMode) {
  for (const bool screenReader : {false, true}) {
    SCOPED_TRACE(screenReader ? "screen-reader mode" : "plain");
    StartupOptions options = PinnedOptions();
    options.commandLine.invertDetection = screenReader;
    ASSERT_TRUE(Start(std::move(options)));
    WxPlatformControl* field = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowNoteOfFirstQuestion(field));
    WxControlNote* note = WxControlNote::Current();

    MainWindow()->Deactivate();
    ASSERT_TRUE(PumpUntil([&] { return !MainWindow()->IsActiveScreen(); }));
    MainWindow()->Activate();
    ASSERT_TRUE(PumpUntil([&] { return MainWindow()->IsActiveScreen(); }));
    PumpPending();
    if (screenReader) {
      EXPECT_TRUE(PumpUntil([&] { return !note->IsShown(); }));
    } else {
      EXPECT_TRUE(note->IsShown());
    }
    Stop();
  }
}

// The note holding the keyboard (the user clicked into it, or in screen-reader mode it took it
// as it opened): Shift+F1 closes it in every mode, Escape only in screen-reader mode; plain,
// Escape leaves the note and the open screen as they are. The main window has the keyboard back
// on the question. At the font the program picks and at a larger one.
TEST_F(AreasInProgramTest, TheNoteHoldingTheKeyboardClosesWithShiftF1AndWithEscapeForAReader) {
  struct Case {
    const char* name;
    bool screenReader;
    std::optional<std::string> face;
    int closingKey;
    int closingModifiers;
  };
  const Case cases[] = {
      {"plain, Shift+F1", false, std::nullopt, WXK_F1, wxMOD_SHIFT},
      {"plain, Shift+F1, larger font", false, "DejaVu Sans 9", WXK_F1, wxMOD_SHIFT},
      {"-A, Shift+F1", true, std::nullopt, WXK_F1, wxMOD_SHIFT},
      {"-A, Shift+F1, larger font", true, "DejaVu Sans 9", WXK_F1, wxMOD_SHIFT},
      {"-A, Escape", true, std::nullopt, WXK_ESCAPE, wxMOD_NONE},
      {"-A, Escape, larger font", true, "DejaVu Sans 9", WXK_ESCAPE, wxMOD_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartupOptions options = Options();
    options.commandLine.fontFace = c.face;
    options.commandLine.invertDetection = c.screenReader;
    ASSERT_TRUE(Start(std::move(options)));
    WxPlatformControl* field = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowNoteOfFirstQuestion(field));
    WxControlNote* note = WxControlNote::Current();
    wxWindow* page = note->HtmlView();
    ASSERT_NO_FATAL_FAILURE(GiveTheNoteTheKeyboard(c.screenReader));
    const std::string screen = ContentScreen();
    if (!c.screenReader) {
      simulator_.Char(WXK_ESCAPE);
      PumpPending();
      EXPECT_TRUE(note->IsShown()) << "Escape closed the note outside screen-reader mode";
      EXPECT_EQ(ContentScreen(), screen);
      EXPECT_EQ(wxWindow::FindFocus(), page);
    }
    simulator_.Char(c.closingKey, c.closingModifiers);
    EXPECT_TRUE(PumpUntil([&] { return !note->IsShown(); }, std::chrono::seconds(2)));
    EXPECT_EQ(ContentScreen(), screen);
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field->GetWindow(); },
                          std::chrono::seconds(2)))
        << "the focus is not back on the question: " << FocusedClass();
    Stop();
  }
}

// Tab and Shift+Tab go round the note's own parts, each named for a screen reader: the page (its
// explanation), the button that closes it and, outside screen-reader mode, the help button
// below the page; the focus never goes on into the main window behind it.
TEST_F(AreasInProgramTest, TabGoesRoundTheNotesOwnNamedParts) {
  for (const bool screenReader : {false, true}) {
    SCOPED_TRACE(screenReader ? "-A" : "plain");
    StartupOptions options = Options();
    options.commandLine.invertDetection = screenReader;
    ASSERT_TRUE(Start(std::move(options)));
    WxPlatformControl* field = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowNoteOfFirstQuestion(field));
    WxControlNote* note = WxControlNote::Current();
    ASSERT_NO_FATAL_FAILURE(GiveTheNoteTheKeyboard(screenReader));
    const std::string explanation = note->HtmlView()->ToText().utf8_string();
    std::vector<std::string> expected = {explanation, "Toelichting verbergen"};
    if (!screenReader) expected.push_back("Meer hulp knop");
    for (const int modifiers : {wxMOD_NONE, wxMOD_SHIFT}) {
      SCOPED_TRACE(modifiers == wxMOD_NONE ? "Tab" : "Shift+Tab");
      std::vector<std::string> round;
      for (std::size_t step = 0; step < expected.size(); ++step) {
        wxWindow* before = wxWindow::FindFocus();
        simulator_.Char(WXK_TAB, modifiers);
        ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() != before; }))
            << "Tab stuck on " << FocusedClass();
        wxWindow* now = wxWindow::FindFocus();
        ASSERT_NE(now, nullptr);
        ASSERT_EQ(wxGetTopLevelParent(now), note)
            << "Tab left the note for " << FocusedClass() << " " << AccessibleName(*now)
            << " after " << testing::PrintToString(round);
        round.emplace_back(AccessibleName(*now));
      }
      EXPECT_EQ(wxWindow::FindFocus(), note->HtmlView()) << "the round does not come back";
      EXPECT_THAT(round, ::testing::UnorderedElementsAreArray(expected));
    }
    Stop();
  }
}

// --- screen-reader mode -------------------------------------------------------------------------

TEST_F(AreasInProgramTest, WithTheSwitchTheTasksAreCheckItemsOfNavigatieInIdOrder) {
  DialogHand hand(wxID_YES);
  StartupOptions options = PinnedOptions();
  options.commandLine.invertDetection = true;  // -A without a screen reader: accessible
  StartFilled(std::move(options));
  wxMenuBar* bar = MainFrame()->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  const int navigationIndex = bar->FindMenu("Navigatie");
  ASSERT_NE(navigationIndex, wxNOT_FOUND);
  EXPECT_EQ(bar->FindMenu("Help"), navigationIndex + 1);
  EXPECT_LT(bar->FindMenu("Bestand"), navigationIndex);
  wxMenu* navigation = bar->GetMenu(static_cast<size_t>(navigationIndex));
  const auto items = [&] {
    std::vector<int> ids;
    std::vector<std::string> labels;
    for (const wxMenuItem* item : navigation->GetMenuItems()) {
      ids.push_back(item->GetId());
      if (item->IsSeparator()) continue;
      EXPECT_TRUE(item->IsCheckable()) << item->GetItemLabel();
      labels.push_back(FromWx(item->GetItemLabel()));
    }
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    return labels;
  };
  std::vector<std::string> labels = items();
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.front(), "Uw persoonlijke gegevens (Hoofdonderwerp)");
  EXPECT_GT(navigation->FindItemByPosition(0)->GetId(), wxID_HIGHEST);
  // The done tasks carry their check mark when the menu opens.
  wxMenuEvent open(wxEVT_MENU_OPEN, 0, navigation);
  navigation->ProcessEvent(open);
  EXPECT_TRUE(navigation->FindItemByPosition(0)->IsChecked());

  // A task's menu command opens it: the incomes, then the partner's within them, whose own
  // sub-tasks stand in the menu two levels in.
  const auto command = [&](TaskController* task) {
    ASSERT_NE(task, nullptr);
    auto* item = dynamic_cast<WxAcc_ControlTask*>(task->View()->Control());
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->IsInMenu()) << item->Label();
    navigation->SendEvent(item->ItemId());
    EXPECT_TRUE(PumpUntil([&] { return Main().CurrentTask() == task; })) << item->Label();
  };
  // The open task's sub-tasks come into the menu as it opens.
  command(TaskOfScreen("VBOX11"));
  command(TaskOfScreen("VBOX11", true));
  labels = items();
  EXPECT_THAT(labels, ::testing::Contains("   Inkomsten van uw fiscale partner"))
      << ::testing::PrintToString(labels);
  EXPECT_NE(
      std::find_if(labels.begin(), labels.end(),
                   [](const std::string& l) { return l.starts_with("      ") && l[6] != ' '; }),
      labels.end())
      << testing::PrintToString(labels);
  command(TaskOfScreen("BOX3"));
  EXPECT_EQ(ContentScreen(), "BOX3");
}

// A done task opened from "Navigatie" keeps its check mark when the focus goes on from it, and the
// other done tasks keep theirs: the menu shows every done task checked each time it opens. At the
// font the program picks and at a larger one.
TEST_F(AreasInProgramTest, WithTheSwitchDoneTasksStayCheckedWhileTheFocusMovesOn) {
  for (const std::optional<std::string>& face :
       {std::optional<std::string>(), std::optional<std::string>("DejaVu Sans 9")}) {
    SCOPED_TRACE(face.value_or("the program's font"));
    DialogHand hand(wxID_YES);
    StartupOptions options = Options();
    options.commandLine.invertDetection = true;
    if (face) options.commandLine.fontFace = *face;
    StartFilled(std::move(options));
    wxMenuBar* bar = MainFrame()->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const int index = bar->FindMenu("Navigatie");
    ASSERT_NE(index, wxNOT_FOUND);
    wxMenu* navigation = bar->GetMenu(static_cast<size_t>(index));
    // The tasks done, by their items' labels, as the menu shows them when it opens.
    const auto checked = [&] {
      wxMenuEvent open(wxEVT_MENU_OPEN, 0, navigation);
      navigation->ProcessEvent(open);
      std::vector<std::string> labels;
      for (const wxMenuItem* item : navigation->GetMenuItems())
        if (!item->IsSeparator() && item->IsChecked())
          labels.push_back(FromWx(item->GetItemLabel()));
      return labels;
    };
    const std::vector<std::string> done = checked();
    ASSERT_THAT(done, ::testing::Contains("Uw persoonlijke gegevens (Hoofdonderwerp)"));
    for (const char* screen : {"AANGEVER", "VBOX11", "AANGEVER"}) {
      TaskController* task = TaskOfScreen(screen);
      ASSERT_NE(task, nullptr) << screen;
      auto* item = dynamic_cast<WxAcc_ControlTask*>(task->View()->Control());
      ASSERT_NE(item, nullptr) << screen;
      navigation->SendEvent(item->ItemId());
      ASSERT_TRUE(PumpUntil([&] { return Main().CurrentTask() == task; })) << screen;
      // The focus goes on, as Tab moves it.
      for (int step = 0; step < 3; ++step) {
        BaseView* focused = Engine().focusedView;
        ASSERT_NE(focused, nullptr) << screen;
        [[maybe_unused]] const bool moved = focused->MoveFocus(false);
        PumpPending();
      }
      EXPECT_EQ(checked(), done) << "after " << screen;
    }
    EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
    Stop();
  }
}

// --- pictures -----------------------------------------------------------------------------------

TEST_F(AreasInProgramTest, TheTaskListLooksAsItShould) {
  DialogHand hand(wxID_YES);
  // The request of a couple: the filer's and the partner's own tasks are done, the first is open;
  // the incomes have sub-tasks.
  StartFilled();
  wxWindow* area = MainWindow()->Menu()->GetWindow();
  MainFrame()->Raise();
  // The pointer away from the task list.
  simulator_.MouseMove(MainFrame()->GetScreenPosition() + wxPoint(790, 590));
  const wxRect rect = area->GetScreenRect();
  ExpectLooksLike(CaptureStable(*area, rect), "task_list");
  ASSERT_TRUE(WxFactory::Current()->SetHighContrast(true));
  ExpectLooksLike(CaptureStable(*area, rect), "task_list_high_contrast");
  ASSERT_FALSE(WxFactory::Current()->SetHighContrast(false));
}

TEST_F(AreasInProgramTest, TheNoteStandsBesideItsQuestion) {
  ASSERT_TRUE(Start(PinnedOptions()));
  TakeKeyboard();
  WxPlatformControl* field = FirstTextField(*Content());
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->GetView()->Activate());
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field->GetWindow(); }));
  simulator_.MouseMove(MainFrame()->GetScreenPosition() + wxPoint(790, 590));
  simulator_.Char(WXK_F1, wxMOD_SHIFT);
  ASSERT_TRUE(PumpUntil(
      [] { return WxControlNote::Current() != nullptr && WxControlNote::Current()->IsShown(); }));
  const wxRect window = MainFrame()->GetScreenRect();
  const wxRect shot(window.x, window.y, window.width, 320);
  ExpectLooksLike(CaptureStable(*MainFrame(), shot), "note_beside_question");
}

}  // namespace

// A done task entry's flag is its done mark, not an edit: the focus passing over it keeps the
// mark, and closing the program with the focus on it asks only the closing question.
TEST_F(AreasInProgramTest, ADoneEntryWithTheFocusHoldsNoUnsavedChange) {
  {
    DialogHand hand(wxID_YES);
    StartFilled();
  }
  TaskController* task = TaskOfScreen("AANGEVER");
  ASSERT_NE(task, nullptr);
  ASSERT_TRUE(task->IsDone());
  ASSERT_TRUE(task->View()->Activate());
  ASSERT_TRUE(PumpUntil([&] { return Engine().focusedView == task->View(); }));
  {
    DialogHand hand(DialogHand::kEscape);
    EXPECT_FALSE(MainWindow()->GetWindow()->Close(false));
    EXPECT_THAT(hand.Texts(),
                ::testing::ElementsAre(::testing::HasSubstr("Wilt u het programma afsluiten?")));
  }
  ASSERT_TRUE(task->View()->MoveFocus(false));
  PumpPending();
  EXPECT_TRUE(task->View()->Control()->IsModified()) << "the focus leaving cleared the done mark";
}

// The keyboard's reach in the running program (started in this process as its entry starts it,
// the real factory and form engine on the built resource folder), keys typed through XTest, on
// the filer's screen:
//   a table of key walks, plain and with -A: the first Tab from the screen's title moves; Tab
//   passes a drop-down list instead of stopping there for good; F6 and Control+Tab enter the
//   content on its first input, or on the input that last had the focus there; Tab after the
//   content's last stop goes on round the areas (toolbar, task list) and back to the content, and
//   Shift+Tab the other way round
//   a table of the area keys (F6, Control+Tab, Shift+Control+Tab), plain and with -A, from an
//   input that is not the content's first: round the areas and back into the content, plain on
//   that input, in screen-reader mode on the screen's title
//   a table of key walks along the task list of a request whose tasks are open: Tab moves to the
//   next entry as Down does and Shift+Tab to the one before as Up does; past the last entry Tab
//   goes on to the content's first stop, before the first Shift+Tab back to the toolbar; F6 and
//   Control+Tab leave the list from any entry
//   the arrows, Tab and Shift+Tab along the list of a request whose pages are done, at the
//   program's font and at a larger one: every entry reads as ticked (the toolkit's names of the
//   entries and their captions kept up to date), and Up on the first entry leaves it there
//   a drop-down list that takes the focus reads as focused on the accessibility toolkit
//   the input the content is entered on is scrolled into the content's view
//   a screen without "Verder" (the sending, the file screen) opens on a control a screen reader
//   can say, and the opening focus does not come back once the user has moved on
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/uiaction.h>

#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/views/BaseView.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/TaskRequests.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/areas/AreaControls.h"
#include "ui/controls/choices/WxControlListbox.h"
#include "ui/controls/labels/WxControlLabel.h"
#include "ui/controls/tasks/TaskControls.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/screens/WxControlFrame.h"
#include "ui/screens/WxControlScreen.h"

namespace {

WxPlatformControl* Current() {
  return dynamic_cast<WxPlatformControl*>(WxEventHandler::Get().Focus().Current());
}

std::string NameOf(WxPlatformControl* control) {
  return control != nullptr ? cp1252::ToUtf8(control->GetAccessibleName()) : "nothing";
}

// The registered control that holds the native focus.
WxPlatformControl* NativeFocus() {
  for (wxWindow* w = wxWindow::FindFocus(); w != nullptr; w = w->GetParent())
    if (WxPlatformControl* control = control_registry::ControlOf(w)) return control;
  return nullptr;
}

void CollectNamed(wxWindow& window, const std::string& name,
                  std::vector<WxPlatformControl*>& found) {
  for (wxWindow* child : window.GetChildren()) {
    if (!child->IsShown()) continue;
    WxPlatformControl* control = control_registry::ControlOf(child);
    if (control != nullptr && NameOf(control) == name) found.push_back(control);
    CollectNamed(*child, name, found);
  }
}

// The shown control below `window` whose accessible name is `name` (UTF-8): the input rather
// than the label beside it that reads the same (screen-reader mode).
WxPlatformControl* FindNamed(wxWindow& window, const std::string& name) {
  std::vector<WxPlatformControl*> found;
  CollectNamed(window, name, found);
  for (WxPlatformControl* control : found)
    if (dynamic_cast<WxControlLabel*>(control) == nullptr) return control;
  return found.empty() ? nullptr : found.front();
}

wxWindow* Window(WxPlatformControl* control) {
  return control != nullptr ? control->GetWindow() : nullptr;
}

bool IsInside(const wxWindow* window, const wxWindow* area) {
  for (; window != nullptr && area != nullptr; window = window->GetParent())
    if (window == area) return true;
  return false;
}

// Whether the control's accessible name is `expected`; one that ends in "*" names the start of
// it (a task entry whose done mark the walk does not pin).
bool Names(WxPlatformControl* control, std::string_view expected) {
  const std::string name = NameOf(control);
  if (expected.ends_with('*')) return name.starts_with(expected.substr(0, expected.size() - 1));
  return name == expected;
}

// A key as the walk types it.
struct Press {
  int key;
  int modifiers = wxMOD_NONE;
};
constexpr Press kTab{WXK_TAB};
constexpr Press kShiftTab{WXK_TAB, wxMOD_SHIFT};
constexpr Press kF6{WXK_F6};
constexpr Press kControlTab{WXK_TAB, wxMOD_CONTROL};

// One step: a key and the control (its accessible name) that holds the focus afterwards, both
// for the dispatcher and natively.
struct Step {
  Press press;
  const char* focused;
};

constexpr const char* kFirstTask =
    "Rubriek 'Uw persoonlijke gegevens' is niet gevinkt en is geselecteerd, druk op F6 of "
    "Control-TAB om gegevens te bewerken";

struct WalkCase {
  const char* name;
  bool screenReader;
  const char* start;  // given the focus by the program first; null: as the screen opens
  std::vector<Step> steps;
};

class ReachTest : public ProgramTest {
 protected:
  // Starts the program on the filer's screen, its window raised and holding the focus.
  void StartOnFilersScreen(bool screenReader) {
    StartupOptions options = Options();
    options.commandLine.invertDetection = screenReader;
    ASSERT_TRUE(Start(std::move(options)));
    PumpPending();
    ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "AANGEVER");
    top_ = WxControlScreen::GetTopScreen();
    ASSERT_NE(top_, nullptr);
    top_->GetWindow()->Raise();
    ASSERT_TRUE(PumpUntil([] { return NativeFocus() != nullptr; }));
    PumpPending();
  }

  WxPlatformControl* Named(const std::string& name) { return FindNamed(*top_->GetWindow(), name); }

  void FocusByProgram(const std::string& name) {
    WxPlatformControl* control = Named(name);
    ASSERT_NE(control, nullptr) << name;
    // The ring may take a moment to follow: the native focus says when it arrived.
    [[maybe_unused]] const bool activated = control->GetView()->Activate();
    ASSERT_TRUE(PumpUntil([&] { return NativeFocus() == control && Current() == control; }))
        << name << " holds no focus; " << NameOf(NativeFocus());
  }

  // Types the key and waits until the named control holds the focus (the dispatcher's and the
  // native one).
  void Expect(const Step& step, int index) {
    keys_.Char(step.press.key, step.press.modifiers);
    const bool reached = PumpUntil(
        [&] { return Names(Current(), step.focused) && Names(NativeFocus(), step.focused); });
    EXPECT_TRUE(reached) << "step " << index << ": expected the focus on \"" << step.focused
                         << "\", the ring holds \"" << NameOf(Current()) << "\", natively \""
                         << NameOf(NativeFocus()) << "\"";
  }

  WxControlScreen* top_ = nullptr;
  wxUIActionSimulator keys_;
};

class KeyWalkTest : public ReachTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(KeyWalkTest, TheFocusGoesWhereTheKeysSay) {
  const WalkCase& param = GetParam();
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(StartOnFilersScreen(param.screenReader));
  if (param.start != nullptr) {
    ASSERT_NO_FATAL_FAILURE(FocusByProgram(param.start));
  }
  for (std::size_t i = 0; i < param.steps.size(); ++i) {
    Expect(param.steps[i], static_cast<int>(i));
    if (HasFailure()) break;
  }
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

const WalkCase kWalks[] = {
    {"ScreenReaderFirstTabFromTheTitleMoves",
     true,
     nullptr,
     {{kTab, "Naam en geboortedatum"}, {kShiftTab, "Persoonlijke gegevens "}}},
    {"ScreenReaderTabPassesTheList",
     true,
     "Telefoonnummer (thuis)",
     {{kTab, "Nummer van uw belastingconsulent (als u die hebt)"},
      {kTab, "Voorlopige aanslag 2013"},
      {kTab,
       "Invulinstructie bij Hebt u voor 2013 al een voorlopige aanslag inkomstenbelasting "
       "ontvangen?"},
      {kTab, "Hebt u voor 2013 al een voorlopige aanslag inkomstenbelasting ontvangen?"},
      {kTab, "Verder knop"},
      {kShiftTab, "Hebt u voor 2013 al een voorlopige aanslag inkomstenbelasting ontvangen?"}}},
    {"F6EntersTheContentOnItsFirstInput",
     false,
     "Programma afsluiten knop",
     {{kF6, kFirstTask}, {kF6, "Naam"}, {kTab, "Invulinstructie bij Burgerservicenummer"}}},
    {"ControlTabEntersTheContentOnTheInputThatHadTheFocus",
     false,
     "Postcode",
     {{kControlTab, "Programma afsluiten knop"},
      {kControlTab, kFirstTask},
      {kControlTab, "Postcode"}}},
    {"TabAfterTheLastStopGoesRoundTheAreasAndBack",
     false,
     "Verder knop",
     {{kTab, "Programma afsluiten knop"},
      {kTab, "Instellingen knop"},
      {kTab, "Rekenmachine knop"},
      {kTab, "Help knop"},
      {kTab, "Bestanden knop"},
      {kTab, kFirstTask},
      {kTab, "Invulinstructie bij Naam"},
      {kTab, "Naam"}}},
    {"ShiftTabGoesRoundTheOtherWay",
     false,
     "Invulinstructie bij Naam",
     {{kShiftTab, kFirstTask},
      {kShiftTab, "Bestanden knop"},
      {kShiftTab, "Help knop"},
      {kShiftTab, "Rekenmachine knop"},
      {kShiftTab, "Instellingen knop"},
      {kShiftTab, "Programma afsluiten knop"},
      {kShiftTab, "Verder knop"}}},
    {"ScreenReaderTabAfterTheLastStopGoesToTheToolbarAndBack",
     true,
     "Verder knop",
     {{kTab, "Programma afsluiten knop"},
      {kShiftTab, "Verder knop"},
      {kTab, "Programma afsluiten knop"},
      {kTab, "Instellingen knop"},
      {kTab, "Rekenmachine knop"},
      {kTab, "Help knop"},
      {kTab, "Bestanden knop"},
      {kTab, "Persoonlijke gegevens "}}},
};

INSTANTIATE_TEST_SUITE_P(Walks, KeyWalkTest, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

// The area keys leave the content from an input that is not its first and come back into it:
// plain on that input, in screen-reader mode on the screen's title, where the reader starts
// reading the screen.
struct EntryCase {
  const char* name;
  bool screenReader;
  Press press;
  std::vector<const char*> areas;  // the stops the key comes to, the content's the last
};

class AreaEntryTest : public ReachTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(AreaEntryTest, TheAreaKeysComeBackIntoTheContent) {
  const EntryCase& param = GetParam();
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(StartOnFilersScreen(param.screenReader));
  ASSERT_NO_FATAL_FAILURE(FocusByProgram("Postcode"));
  for (std::size_t i = 0; i < param.areas.size(); ++i) {
    Expect({param.press, param.areas[i]}, static_cast<int>(i));
    if (HasFailure()) return;
  }
  EXPECT_TRUE(IsInside(Window(Current()), Window(top_->ContentArea())))
      << NameOf(Current()) << " stands outside the content";
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

constexpr Press kShiftControlTab{WXK_TAB, wxMOD_SHIFT | wxMOD_CONTROL};
constexpr const char* kToolbarFirst = "Programma afsluiten knop";
constexpr const char* kTitle = "Persoonlijke gegevens ";

const EntryCase kEntries[] = {
    {"F6", false, kF6, {kToolbarFirst, kFirstTask, "Postcode"}},
    {"ControlTab", false, kControlTab, {kToolbarFirst, kFirstTask, "Postcode"}},
    {"ShiftControlTab", false, kShiftControlTab, {kFirstTask, kToolbarFirst, "Postcode"}},
    // The screen reader reads the task list as a menu of its own: the keys pass it over.
    {"ScreenReaderF6", true, kF6, {kToolbarFirst, kTitle}},
    {"ScreenReaderControlTab", true, kControlTab, {kToolbarFirst, kTitle}},
    {"ScreenReaderShiftControlTab", true, kShiftControlTab, {kToolbarFirst, kTitle}},
};

INSTANTIATE_TEST_SUITE_P(Entries, AreaEntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the accessibility toolkit reads the window's object as focused.
bool ReadsAsFocused(wxWindow& window) {
  AtkObject* accessible = gtk_widget_get_accessible(window.GetHandle());
  if (accessible == nullptr) return false;
  AtkStateSet* states = atk_object_ref_state_set(accessible);
  const bool focused = states != nullptr && atk_state_set_contains_state(states, ATK_STATE_FOCUSED);
  if (states != nullptr) g_object_unref(states);
  return focused;
}

TEST_F(ReachTest, AListThatTakesTheFocusReadsAsFocused) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(StartOnFilersScreen(true));
  const std::string question =
      "Hebt u voor 2013 al een voorlopige aanslag inkomstenbelasting ontvangen?";
  WxPlatformControl* list = Named(question);
  ASSERT_NE(dynamic_cast<WxControlListbox*>(list), nullptr);
  EXPECT_FALSE(ReadsAsFocused(*list->GetWindow()));
  ASSERT_NO_FATAL_FAILURE(FocusByProgram("Invulinstructie bij " + question));
  Expect({kTab, question.c_str()}, 0);
  EXPECT_TRUE(PumpUntil([&] { return ReadsAsFocused(*list->GetWindow()); }));
  Expect({kTab, "Verder knop"}, 1);
  EXPECT_TRUE(PumpUntil([&] { return !ReadsAsFocused(*list->GetWindow()); }));
}

// The part of the content a user sees, on the screen.
wxRect VisibleContent(wxWindow& content) {
  wxRect visible = content.GetScreenRect();
  for (wxWindow* outer = content.GetParent(); outer != nullptr; outer = outer->GetParent()) {
    visible.Intersect(wxRect(outer->ClientToScreen(wxPoint(0, 0)), outer->GetClientSize()));
    if (outer->IsTopLevel()) break;
  }
  return visible;
}

TEST_F(ReachTest, TheInputTheContentIsEnteredOnIsScrolledIntoView) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(StartOnFilersScreen(false));
  // A low window: the screen's end lies well below the view.
  top_->GetWindow()->SetClientSize(800, 260);
  top_->RelayoutScreen();
  wxWindow* content = Window(top_->ContentArea());
  ASSERT_NE(content, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return content->GetClientSize().y < 260; }));
  const std::string last = "Nummer van uw belastingconsulent (als u die hebt)";
  ASSERT_NO_FATAL_FAILURE(FocusByProgram(last));
  Expect({kF6, "Programma afsluiten knop"}, 0);
  Expect({kF6, kFirstTask}, 1);
  auto* scrolled = dynamic_cast<wxScrolledWindow*>(content);
  ASSERT_NE(scrolled, nullptr);
  scrolled->Scroll(0, 0);
  PumpPending();
  wxWindow* field = Window(Named(last));
  ASSERT_NE(field, nullptr);
  ASSERT_FALSE(VisibleContent(*content).Contains(field->GetScreenRect()));
  Expect({kF6, last.c_str()}, 2);
  PumpPending();
  EXPECT_TRUE(VisibleContent(*content).Contains(field->GetScreenRect()));
}

// --- where a screen opens -----------------------------------------------------------------------

// What holds the focus: the control's class and accessible name, for a failure's message.
std::string Describe(WxPlatformControl* control) {
  if (control == nullptr) return "nothing";
  const wxWindow* window = control->GetWindow();
  const std::string kind = window != nullptr
                               ? wxString(window->GetClassInfo()->GetClassName()).utf8_string()
                               : std::string("a control without a window");
  return kind + " \"" + NameOf(control) + "\"";
}

class OpeningTest : public ReachTest {
 protected:
  // Started on the small request of that name, brought to where its task opens, the main window
  // holding the keyboard; then the task opened as a click on its entry opens it.
  void OpenTaskOf(std::string_view name, bool screenReader,
                  std::optional<std::string> face = std::nullopt) {
    StartupOptions options = Options();
    options.commandLine.invertDetection = screenReader;
    if (face) options.commandLine.fontFace = *face;
    ASSERT_TRUE(Start(std::move(options)));
    const std::vector<task_requests::TaskRequest> requests = task_requests::TaskRequests();
    const auto request = std::ranges::find_if(
        requests, [&](const auto& candidate) { return std::string_view(candidate.name) == name; });
    ASSERT_NE(request, requests.end()) << name;
    ASSERT_NO_FATAL_FAILURE(task_requests::PrepareRequest(*request));
    PumpPending();
    TaskController* task = task_requests::TaskOf(request->task);
    ASSERT_NE(task, nullptr) << request->task;
    top_ = WxControlScreen::GetTopScreen();
    ASSERT_NE(top_, nullptr);
    top_->GetWindow()->Raise();
    ASSERT_TRUE(PumpUntil([] { return wxWindow::FindFocus() != nullptr; }));
    ASSERT_TRUE(ProgramMainScreen()->GotoTask(task)) << request->task;
    PumpPending();
  }

  static std::string ContentScreen() { return Engine().screens->ContentScreenName().value_or(""); }

  // The screen just opened holds the focus on a control a screen reader can say: one with a
  // name of its own inside the content, not a panel that only passes the focus on, and the one
  // the toolkit focused.
  static void ExpectOpenedOnANamedControl(const std::string& screen, const wxWindow& content) {
    PumpPending();
    WxPlatformControl* focused = Current();
    ASSERT_NE(focused, nullptr) << screen;
    ASSERT_NE(focused->GetWindow(), nullptr) << screen;
    EXPECT_TRUE(IsInside(focused->GetWindow(), &content)) << screen << ": " << Describe(focused);
    EXPECT_EQ(dynamic_cast<WxControlFrame*>(focused), nullptr)
        << screen << " opened on a panel: " << Describe(focused);
    EXPECT_FALSE(NameOf(focused).empty()) << screen << ": " << Describe(focused);
    EXPECT_EQ(NativeFocus(), focused)
        << screen << ": the toolkit focused " << Describe(NativeFocus()) << ", the program "
        << Describe(focused);
  }
};

// The sending and the file screen have no "Verder" to start on: they open on their first input,
// or where they ask nothing on their first control that says what it is (in screen-reader mode
// on their title), never on the unnamed panel around them.
TEST_F(OpeningTest, AScreenWithoutVerderOpensOnItsFirstInputOrANamedControl) {
  for (const bool screenReader : {false, true}) {
    SCOPED_TRACE(screenReader ? "screen-reader mode" : "plain");
    DialogHand hand(wxID_YES);
    ASSERT_NO_FATAL_FAILURE(OpenTaskOf("Send", screenReader));
    ASSERT_EQ(ContentScreen(), "VERZEND");
    ASSERT_NO_FATAL_FAILURE(ExpectOpenedOnANamedControl("VERZEND", *Window(top_->ContentArea())));

    // The file screen over it: in plain mode on its first choice.
    ASSERT_TRUE(Engine().screens->OpenPopupScreen("BESTAND", {}));
    WxControlScreen* files = WxControlScreen::GetTopScreen();
    ASSERT_NE(files, nullptr);
    wxWindow* filesContent = Window(files->ContentArea());
    ASSERT_NE(filesContent, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return filesContent->IsShownOnScreen(); }));
    ASSERT_NO_FATAL_FAILURE(ExpectOpenedOnANamedControl("BESTAND", *filesContent));
    if (!screenReader) {
      EXPECT_EQ(NameOf(Current()), "Een opgeslagen verzoek openen");
    }
    ASSERT_TRUE(Engine().screens->Cancel());
    PumpPending();
    Stop();
  }
}

// A message of the screen as a whole (the sending screen's question about the open tasks) gives
// the focus back to the screen's panel as it closes: the panel passes it on to a control a screen
// reader can say, never to the row of the screen's heading.
TEST_F(OpeningTest, THePanelGivenTheFocusBackPassesItToANamedControl) {
  for (const bool screenReader : {false, true}) {
    SCOPED_TRACE(screenReader ? "screen-reader mode" : "plain");
    DialogHand hand(wxID_YES);
    ASSERT_NO_FATAL_FAILURE(OpenTaskOf("Send", screenReader));
    ASSERT_EQ(ContentScreen(), "VERZEND");
    // The user is on "Verzenden", in the commit bar below the panel, when the question comes.
    FocusByProgram("Verzenden knop");
    BaseController* panel = ProgramMainScreen()->Content()->Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->View(), nullptr);
    ASSERT_TRUE(panel->View()->Activate());
    PumpPending();
    // The program's record stays with the panel it gave the focus (it passes keys on from
    // there); what the toolkit focused is what the user and a screen reader meet.
    WxPlatformControl* focused = NativeFocus();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(IsInside(focused->GetWindow(), Window(top_->ContentArea()))) << Describe(focused);
    EXPECT_EQ(dynamic_cast<WxControlFrame*>(focused), nullptr) << Describe(focused);
    EXPECT_FALSE(NameOf(focused).empty()) << Describe(focused);
    Stop();
  }
}

// A screen-reader's action chooses "Ja" without moving the focus from where the screen opened;
// a message over the window takes it away, and a click into the field that the choice brought
// along brings the window back. The toolkit reports the window active only after the click has
// put the focus in the field: the focus stays where the click put it.
TEST_F(OpeningTest, AClickThatBringsTheWindowBackKeepsTheFocusItGave) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(OpenTaskOf("SendWithThePin", false));
  ASSERT_EQ(ContentScreen(), "VERZEPIN");
  PumpPending();
  WxPlatformControl* opening = Current();
  WxPlatformControl* yes = Named("Ja");
  ASSERT_NE(yes, nullptr);
  AtkObject* accessible = gtk_widget_get_accessible(yes->GetWindow()->GetHandle());
  ASSERT_TRUE(ATK_IS_ACTION(accessible));
  ASSERT_TRUE(atk_action_do_action(ATK_ACTION(accessible), 0));
  WxPlatformControl* pin = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    pin = Named("Uw pincode");
    return pin != nullptr && pin->GetWindow()->IsShownOnScreen();
  }));
  PumpPending();
  ASSERT_EQ(Current(), opening) << Describe(Current());

  top_->Deactivate();
  PumpPending();
  keys_.MouseMove(pin->GetWindow()->GetScreenRect().GetPosition() + wxPoint(5, 5));
  keys_.MouseClick();
  ASSERT_TRUE(PumpUntil([&] { return NativeFocus() == pin; }))
      << "natively " << Describe(NativeFocus());
  top_->Activate();
  PumpPending();
  EXPECT_EQ(Current(), pin) << Describe(Current());
  EXPECT_EQ(NativeFocus(), pin) << Describe(NativeFocus());
}

// --- along the task list -------------------------------------------------------------------------

// On a single filer's request whose pages are accepted, the credits' task open: the task list
// holds nine entries, the last one (the closing) disabled.
constexpr const char* kOpenedTask =
    "Rubriek 'Heffingskortingen' is gevinkt en is geselecteerd, druk op F6 of Control-TAB om "
    "gegevens te bewerken";
constexpr const char* kCurrentTask = "Rubriek 'Heffingskortingen' *";
constexpr const char* kContentFirstStop =
    "Invulinstructie bij Hebt u een kind dat na 31 december 2000 is geboren?";
constexpr const char* kContentFirstInput = "Ja";
constexpr const char* kTaskAbove =
    "Rubriek 'Overige situaties' is gevinkt, druk op de spatiebalk om te selecteren";
constexpr const char* kTaskBelow = "Rubriek 'Uw berekening' *";
constexpr const char* kLastTask =
    "Rubriek 'Verzenden' is niet gevinkt, druk op de spatiebalk om te selecteren";
constexpr const char* kTopTask =
    "Rubriek 'Uw persoonlijke gegevens' is gevinkt, druk op de spatiebalk om te selecteren";
constexpr Press kDown{WXK_DOWN};
constexpr Press kUp{WXK_UP};

struct TaskWalkCase {
  const char* name;
  std::vector<Step> steps;  // from the current task's entry
};

class TaskWalkTest : public OpeningTest, public ::testing::WithParamInterface<TaskWalkCase> {};

TEST_P(TaskWalkTest, TheFocusGoesWhereTheKeysSay) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(OpenTaskOf("Credits", false));
  ASSERT_EQ(ContentScreen(), "KORTING");
  Expect({kF6, "Programma afsluiten knop"}, -2);
  Expect({kF6, kOpenedTask}, -1);
  ASSERT_FALSE(HasFailure());
  const std::vector<Step>& steps = GetParam().steps;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Expect(steps[i], static_cast<int>(i));
    if (HasFailure()) break;
  }
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

const TaskWalkCase kTaskWalks[] = {
    {"TabGoesToTheNextTaskAsDownDoes",
     {{kTab, kTaskBelow},
      {kShiftTab, kCurrentTask},
      {kDown, kTaskBelow},
      {kUp, kCurrentTask},
      {kTab, kTaskBelow},
      {kTab, kLastTask}}},
    {"ShiftTabGoesToThePreviousTaskAsUpDoes",
     {{kShiftTab, kTaskAbove},
      {kShiftTab, "Rubriek 'Aftrekposten' is gevinkt, druk op de spatiebalk om te selecteren"},
      {kUp, "Rubriek 'Sparen en beleggen' is gevinkt, druk op de spatiebalk om te selecteren"},
      {kShiftTab,
       "Rubriek 'Aanmerkelijk belang' is gevinkt, druk op de spatiebalk om te selecteren"},
      {kShiftTab, "Hoofdrubriek 'Uw inkomsten' is gevinkt, druk op de spatiebalk om te selecteren"},
      {kShiftTab, kTopTask}}},
    // Past the last entry Tab goes on into the content, as Down does, on the content's first
    // stop as a Tab into it lands; Shift+Tab before the first goes back to the toolbar.
    {"TabAfterTheLastTaskGoesOnToTheContent",
     {{kTab, kTaskBelow}, {kTab, kLastTask}, {kTab, kContentFirstStop}}},
    {"ShiftTabBeforeTheFirstTaskGoesBackToTheToolbar",
     {{kShiftTab, kTaskAbove},
      {kShiftTab, "Rubriek 'Aftrekposten' is gevinkt, druk op de spatiebalk om te selecteren"},
      {kShiftTab,
       "Rubriek 'Sparen en beleggen' is gevinkt, druk op de spatiebalk om te selecteren"},
      {kShiftTab,
       "Rubriek 'Aanmerkelijk belang' is gevinkt, druk op de spatiebalk om te selecteren"},
      {kShiftTab, "Hoofdrubriek 'Uw inkomsten' is gevinkt, druk op de spatiebalk om te selecteren"},
      {kShiftTab, kTopTask},
      {kShiftTab, "Bestanden knop"}}},
    // The area keys still leave the task list from any entry.
    {"F6LeavesTheTaskListForTheContent", {{kTab, kTaskBelow}, {kF6, kContentFirstInput}}},
    {"ControlTabLeavesTheTaskListForTheContent",
     {{kShiftTab, kTaskAbove}, {kControlTab, kContentFirstInput}}},
    {"ShiftControlTabLeavesTheTaskListForTheToolbar",
     {{kTab, kTaskBelow}, {kShiftControlTab, "Programma afsluiten knop"}}},
};

INSTANTIATE_TEST_SUITE_P(Tasks, TaskWalkTest, ::testing::ValuesIn(kTaskWalks),
                         [](const auto& info) { return std::string(info.param.name); });

// What the toolkit tells a screen reader of every shown entry and its caption, where that is not
// what the entry says of itself now: empty when every name is up to date.
void CollectStaleNames(wxWindow& window, std::vector<std::string>& stale) {
  for (wxWindow* child : window.GetChildren()) {
    auto* entry = dynamic_cast<WxControlTask*>(control_registry::ControlOf(child));
    if (entry != nullptr && child->IsShown() && entry->TaskLabel() != nullptr) {
      const std::string now = cp1252::ToUtf8(entry->GetAccessibleName());
      for (wxWindow* told : {child, static_cast<wxWindow*>(entry->TaskLabel())})
        if (AccessibleName(*told) != now)
          stale.push_back("\"" + std::string(AccessibleName(*told)) + "\" instead of \"" + now +
                          "\"");
    }
    CollectStaleNames(*child, stale);
  }
}

// The keys walk the task list of a request whose pages are all done: every entry reads as ticked
// however often the focus comes by and leaves, the entries it left as well; Up on the first
// entry leaves the focus there (nothing unnamed takes it over). At the font the program picks
// and at a larger one.
struct TaskNamesCase {
  const char* name;
  std::optional<std::string> face;
};

class TaskNamesTest : public OpeningTest, public ::testing::WithParamInterface<TaskNamesCase> {
 protected:
  // Expect, and the toolkit reads the focused window by the same name; no entry's name is stale.
  // False when the focus did not arrive.
  bool ExpectRead(const Step& step, int index) {
    keys_.Char(step.press.key, step.press.modifiers);
    const bool reached = PumpUntil(
        [&] { return Names(Current(), step.focused) && Names(NativeFocus(), step.focused); });
    EXPECT_TRUE(reached) << "step " << index << ": expected the focus on \"" << step.focused
                         << "\", the ring holds " << Describe(Current()) << ", natively "
                         << Describe(NativeFocus());
    if (!reached) return false;
    PumpPending();
    WxPlatformControl* focused = NativeFocus();
    if (focused == nullptr) return false;
    EXPECT_EQ(AccessibleName(*focused->GetWindow()), step.focused) << "step " << index;
    EXPECT_EQ(Current(), focused) << "step " << index << ": the ring holds " << Describe(Current());
    std::vector<std::string> stale;
    CollectStaleNames(*top_->GetWindow(), stale);
    EXPECT_THAT(stale, ::testing::IsEmpty()) << "step " << index;
    return true;
  }
};

void PrintTo(const TaskNamesCase& names, std::ostream* out) { *out << names.name; }

TEST_P(TaskNamesTest, EveryEntryReadsAsTickedAndUpOnTheFirstStaysThere) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(OpenTaskOf("Credits", false, GetParam().face));
  ASSERT_EQ(ContentScreen(), "KORTING");
  Expect({kF6, "Programma afsluiten knop"}, -2);
  ASSERT_FALSE(HasFailure());
  constexpr const char* kOutcome =
      "Rubriek 'Uw berekening' is gevinkt, druk op de spatiebalk om te selecteren";
  constexpr const char* kIncomes =
      "Hoofdrubriek 'Uw inkomsten' is gevinkt, druk op de spatiebalk om te selecteren";
  const std::vector<Step> steps = {
      {kF6, kOpenedTask},
      {kDown, kOutcome},
      {kUp, kOpenedTask},
      {kTab, kOutcome},
      {kShiftTab, kOpenedTask},
      {kUp, kTaskAbove},
      {kDown, kOpenedTask},
      {kDown, kOutcome},
      {kUp, kOpenedTask},
      {kShiftTab, kTaskAbove},
      {kShiftTab, "Rubriek 'Aftrekposten' is gevinkt, druk op de spatiebalk om te selecteren"},
      {kUp, "Rubriek 'Sparen en beleggen' is gevinkt, druk op de spatiebalk om te selecteren"},
      {kUp, "Rubriek 'Aanmerkelijk belang' is gevinkt, druk op de spatiebalk om te selecteren"},
      {kUp, kIncomes},
      {kUp, kTopTask},
      // Before the first entry: it keeps the focus, and the next Down goes on from it.
      {kUp, kTopTask},
      {kDown, kIncomes},
      {kUp, kTopTask},
      {kUp, kTopTask},
      {kUp, kTopTask},
      {kDown, kIncomes},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (!ExpectRead(steps[i], static_cast<int>(i))) break;
  }
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

const TaskNamesCase kTaskNames[] = {{"ProgramsFont", std::nullopt},
                                    {"LargerFont", "DejaVu Sans 9"}};

INSTANTIATE_TEST_SUITE_P(Tasks, TaskNamesTest, ::testing::ValuesIn(kTaskNames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The program started in this process as its entry starts it, with the real factory and form
// engine on the built resource folder, under Xvfb:
//   the start opens the main window on the task list "menu", with the message queue made with it,
//   and builds the first task's screen once, as a restart of the tasks would leave it
//   a failed system check shows its message and takes everything down
//   message dialogs: title, buttons, preselected button, Escape, answers, busy levels, help topic
//   a changed screen left through a task click asks first (the message queue reaches the user)
//   a refused close keeps the main window; an agreed one ends it
//   a popup over the main window: its place, Escape clicks its last cancel button, and when it
//   goes the main window is active again with its focus back
//   a message raised while the mouse button is down appears after the release
//   with -A: the accessible main window, its menu bar, the status line (never a PIN), the menu
//   commands; without it the guarded commands do nothing
//   the last data file reopens at the next start; the exit takes everything down in order
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "core/appl/CAppl.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/MessageSink.h"
#include "core/iface/PlatformFactory.h"
#include "core/iface/PlatformServices.h"
#include "core/root/CGOM.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/messages/MessageDialogQueue.h"
#include "formengine/parser/ScriptParse.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/MainController.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/views/BaseView.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/controls/harness/Painted.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/app/App.h"
#include "ui/app/MenuCommands.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/areas/AreaControls.h"
#include "ui/controls/buttons/WxControlButton.h"
#include "ui/controls/choices/WxControlChoices.h"
#include "ui/controls/tasks/TaskControls.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/factory/WxFactory.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/StartupRules.h"
#include "ui/screens/MainWindows.h"
#include "ui/screens/MenuAreas.h"
#include "ui/screens/WindowGate.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Utf8(std::string_view text) { return cp1252::ToUtf8(text); }

WxControlMain* MainWindow() {
  WxFactory* factory = WxFactory::Current();
  return factory != nullptr ? dynamic_cast<WxControlMain*>(factory->GetMainScreen()) : nullptr;
}

MainController& Main() { return *ProgramMainScreen(); }

void End(WxPlatformControl* control) { static_cast<PlatformControl*>(control)->Destroy(); }

// Sets a stored member as an input control does, between its change hooks.
void Fill(const std::string& path, std::string_view text) {
  const MemberRef at = ResolveMember("/" + path);
  ASSERT_TRUE(at.Exists()) << path;
  at.BeforeChange();
  at.Write(GomValue::FromText(std::string(text)), MemberWriteMode::kUser);
  at.AfterChange();
}

std::string ValueAt(const std::string& path) {
  const MemberRef at = ResolveMember("/" + path);
  if (!at.Exists()) return "<none>";
  return at.ReadForced().Text();
}

TaskController* TaskNamed(std::string_view identifier) {
  for (TaskController* task : Main().Tasks()->Tasks())
    if (task->ScreenName() == identifier) return task;
  return nullptr;
}

MessageAnswer ShowNow(MessageKind kind, ButtonSet buttons, std::string_view title,
                      std::string_view text) {
  return ProgramMessageQueue()->ShowTextNow(kind, buttons, title, text);
}

// --- the start -----------------------------------------------------------------------------------

using ProgramWindowTest = ProgramTest;

TEST_F(ProgramWindowTest, TheStartOpensTheMainWindowOnTheTaskList) {
  DialogHand hand(wxID_OK);
  ASSERT_TRUE(Start()) << testing::PrintToString(FallbackMessageSink().QueuedTextsNewestFirst());
  EXPECT_TRUE(hand.Seen().empty()) << testing::PrintToString(hand.Texts());
  WxControlMain* main = MainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(dynamic_cast<WxAcc_ControlMain*>(main), nullptr);
  EXPECT_TRUE(main->IsShown());
  // The program's title, followed by the open screen's (the filer's, made of two parts of which
  // only the first has a title).
  EXPECT_EQ(main->GetTitle().utf8_string(), "Tarvalon 2013 - Persoonlijke gegevens");
  EXPECT_EQ(main->GetClientSize(), wxSize(800, 600));
  EXPECT_EQ(wxTheApp->GetTopWindow(), main);
  EXPECT_EQ(WxControlScreen::GetTopScreen(), main);
  // The task list "menu" is loaded, its area stands in the main window's layout.
  ASSERT_NE(Main().Tasks(), nullptr);
  EXPECT_NE(TaskNamed("AANGEVER"), nullptr);
  auto* menu = dynamic_cast<WxControlMenu*>(main->Menu());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetParent(), main);
  EXPECT_EQ(menu->GetContainingSizer(), main->GetSizer());
  EXPECT_GE(menu->GetMinSize().GetWidth(), Look().Metrics().TaskListWidth());
  // The message queue came with the main window and is the program's sink.
  ASSERT_NE(ProgramMessageQueue(), nullptr);
  EXPECT_EQ(IfaceSeams().messageSink, &ProgramMessageQueue()->Sink());
  EXPECT_EQ(Engine().messages, ProgramMessageQueue());
}

// Where a controller stands in the main screen: the child numbers from the screen down.
std::vector<int> PlaceOf(const BaseController* controller) {
  std::vector<int> place;
  for (; controller != nullptr && controller->Parent() != nullptr;
       controller = controller->Parent()) {
    const BaseController::ChildList* siblings = controller->Parent()->Children();
    int index = -1;
    for (std::size_t i = 0; siblings != nullptr && i < siblings->size(); ++i)
      if ((*siblings)[i].get() == controller) index = static_cast<int>(i);
    place.insert(place.begin(), index);
  }
  return place;
}

// What the user meets after the start: the screen, the task, the focus, the history.
struct StartState {
  std::string screen;
  std::string task;
  std::vector<int> focus;
  int controllers = 0;
  bool olderHistory = false;
  bool newerHistory = false;
  bool operator==(const StartState&) const = default;
};

int CountControllers(const BaseController& node) {
  int count = 1;
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) count += CountControllers(*child);
  return count;
}

StartState StateAfterStart() {
  StartState state;
  state.screen = Engine().screens->ContentScreenName().value_or("<none>");
  state.task = Main().CurrentTask() != nullptr ? Main().CurrentTask()->Identifier() : "<none>";
  state.focus =
      PlaceOf(Engine().focusedView != nullptr ? Engine().focusedView->Controller() : nullptr);
  state.controllers = Main().Content() != nullptr ? CountControllers(*Main().Content()) : 0;
  state.olderHistory = Engine().screens->HasOlderHistory();
  state.newerHistory = Engine().screens->HasNewerHistory();
  return state;
}

void PrintTo(const StartState& state, std::ostream* out) {
  *out << state.screen << " " << state.task << " focus " << testing::PrintToString(state.focus)
       << " " << state.controllers << " controllers";
}

// The start file's restart of the tasks opens the first task: its screen and the task list are
// built once, and the start ends where a restart leaves the program (the start used to build the
// first screen before the start file and again in that restart).
TEST_F(ProgramWindowTest, TheStartBuildsTheFirstScreenOnceAsARestartLeavesIt) {
  ForgetParsedScreenScripts();
  DialogHand hand(wxID_OK);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(hand.Seen().empty()) << testing::PrintToString(hand.Texts());
  ASSERT_NE(Main().CurrentTask(), nullptr);
  EXPECT_EQ(Main().CurrentTask(), Main().Tasks()->FirstVisibleEnabledTask());
  const std::string first = Main().CurrentTask()->ScreenName();
  EXPECT_EQ(ScreenScriptBuildsOf(first).Total(), 1);
  EXPECT_EQ(ScreenScriptBuildsOf("menu").Total(), 1);
  EXPECT_FALSE(Main().FirstTaskLeftToRestart());
  ASSERT_NE(Engine().focusedView, nullptr);
  const StartState started = StateAfterStart();
  EXPECT_EQ(started.screen, first);

  Main().RestartTasks(true);
  EXPECT_EQ(StateAfterStart(), started);
  EXPECT_EQ(ScreenScriptBuildsOf(first).Total(), 2);
}

// Without a restart after the start file the task list opens its first task itself.
TEST_F(ProgramWindowTest, AFirstTaskLeftToARestartThatDoesNotComeOpensAfterTheStartFile) {
  ASSERT_TRUE(Start());
  const StartState started = StateAfterStart();
  MainController& main = Main();
  main.LeaveFirstTaskToRestart();
  ASSERT_TRUE(main.LoadTaskList("menu"));
  EXPECT_EQ(main.CurrentTask(), nullptr);
  const int builds = ScreenScriptBuildsOf(started.screen).Total();
  main.OpenLeftFirstTask();
  EXPECT_FALSE(main.FirstTaskLeftToRestart());
  EXPECT_EQ(ScreenScriptBuildsOf(started.screen).Total(), builds + 1);
  const StartState opened = StateAfterStart();
  EXPECT_EQ(opened.screen, started.screen);
  EXPECT_EQ(opened.task, started.task);
  EXPECT_EQ(opened.focus, started.focus);
  EXPECT_EQ(opened.controllers, started.controllers);
  main.OpenLeftFirstTask();  // once only
  EXPECT_EQ(ScreenScriptBuildsOf(started.screen).Total(), builds + 1);
}

TEST_F(ProgramWindowTest, MessagesQueuedWhileStartingShowNewestFirstOverTheMainWindow) {
  // Queued before the queue existed: the queue takes them over.
  QueueMessageDialog(MessageKind::kInformation, ButtonSet::kDefault, "", "eerste");
  QueueMessageDialog(MessageKind::kWarning, ButtonSet::kOk, "", "tweede");
  DialogHand hand(wxID_OK);
  ASSERT_TRUE(Start());
  EXPECT_THAT(hand.Texts(), ElementsAre("tweede", "eerste"));
  EXPECT_EQ(ProgramMessageQueue()->CountQueuedMessages(), 0);
}

TEST_F(ProgramWindowTest, AScreenTooSmallFailsTheStartWithItsMessageOnly) {
  StartupOptions options = Options();
  options.screenSize = [] { return std::pair{1024, 599}; };
  ASSERT_FALSE(Start(std::move(options)));
  {
    DialogHand hand(wxID_OK);
    ShowStartupFailure();
    ASSERT_EQ(hand.Seen().size(), 1u);
    EXPECT_EQ(hand.Seen()[0].text, Utf8(kScreenTooSmallText));
    EXPECT_EQ(hand.Seen()[0].title, "Fout!");
    EXPECT_THAT(hand.Seen()[0].buttons, ElementsAre(wxID_OK));
  }
  // Everything the start made is gone while the toolkit runs.
  EXPECT_EQ(GetPlatformFactory(), nullptr);
  EXPECT_EQ(GetApplication(), nullptr);
  EXPECT_EQ(WxControlScreen::GetTopScreen(), nullptr);
}

TEST_F(ProgramWindowTest, AFailureWithoutMessageShowsTheGenericText) {
  DialogHand hand(wxID_OK);
  ShowStartupFailure();
  ASSERT_EQ(hand.Seen().size(), 1u);
  EXPECT_EQ(
      hand.Seen()[0].text,
      "Kan programma niet starten.\nDe applicatie is mogelijk niet goed ge\xC3\xAFnstalleerd!");
  EXPECT_EQ(hand.Seen()[0].title, "Fout!");
}

TEST_F(ProgramWindowTest, WithAScreenReaderTheUserIsAskedAndNoGivesTheOrdinaryWindow) {
  StartupOptions options = Options();
  screenReader_->running = true;
  int asked = 0;
  options.askAssistiveSoftware = [&] {
    ++asked;
    return false;
  };
  ASSERT_TRUE(Start(std::move(options)));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(dynamic_cast<AccFact*>(WxFactory::Current()), nullptr);
  EXPECT_FALSE(GetPlatformFactory()->GetScreenReaderMode());
}

// The question itself, before the main window: Ja and Nee, Ja preselected; each answer starts the
// mode it names. Shift and Control held: no question, the screen reader's settings.
TEST_F(ProgramWindowTest, WithAScreenReaderTheStartAsksJaOrNeeAndEachAnswerStartsItsMode) {
  struct Case {
    const char* name;
    int press;  // DialogHand's button, or none: Shift and Control held
    bool accessible;
  };
  for (const Case& c : {Case{"Ja", wxID_YES, true}, Case{"Nee", wxID_NO, false},
                        Case{"ShiftAndControl", DialogHand::kLeave, true}}) {
    SCOPED_TRACE(c.name);
    StartupOptions options = Options();
    screenReader_->running = true;
    const bool keysHeld = c.press == DialogHand::kLeave;
    options.modifierKeys = [keysHeld](int) { return keysHeld; };
    options.askAssistiveSoftware = nullptr;  // the program's own box
    DialogHand hand(c.press);
    ASSERT_TRUE(Start(std::move(options)));
    if (keysHeld) {
      EXPECT_TRUE(hand.Seen().empty());
    } else {
      ASSERT_EQ(hand.Seen().size(), 1u);
      const SeenDialog& question = hand.Seen()[0];
      EXPECT_EQ(question.title, "Toegankelijkheidssoftware");
      EXPECT_EQ(question.text, kAssistiveSoftwareQuestion);
      EXPECT_THAT(question.buttons, testing::UnorderedElementsAre(wxID_YES, wxID_NO));
      EXPECT_EQ(question.labels.at(wxID_YES), "Ja");
      EXPECT_EQ(question.labels.at(wxID_NO), "Nee");
      EXPECT_EQ(question.preselected, wxID_YES);
    }
    EXPECT_EQ(dynamic_cast<AccFact*>(WxFactory::Current()) != nullptr, c.accessible);
    EXPECT_EQ(GetPlatformFactory()->GetScreenReaderMode(), c.accessible);
    Stop();
    (void)Look().SetScreenReaderPresent(false);
    SetScreenReaderModeFlag(false);
  }
}

TEST_F(ProgramWindowTest, HighContrastOnlySwitchesTheColours) {
  StartupOptions options = Options();
  highContrast_->on = true;
  ASSERT_TRUE(Start(std::move(options)));
  EXPECT_EQ(dynamic_cast<AccFact*>(WxFactory::Current()), nullptr);
  EXPECT_TRUE(GetPlatformFactory()->GetHighContrast());
}

// --- the desktop's colours -----------------------------------------------------------------------

std::string Html(const wxColour& colour) {
  return colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string() : "none";
}

// Calls `found` for every window of the kind in the tree below `root` that is shown.
template <typename Kind>
void ForShown(wxWindow& root, const std::function<void(Kind&)>& found) {
  for (wxWindow* child : root.GetChildren()) {
    if (!child->IsShownOnScreen()) continue;
    if (auto* window = dynamic_cast<Kind*>(child)) found(*window);
    ForShown<Kind>(*child, found);
  }
}

// Where a radio's text stands on the screen: its label beside the mark.
wxRect RadioText(wxRadioButton& radio) {
  GtkWidget* button = radio.GetHandle();
  GtkWidget* label = GTK_IS_BIN(button) ? gtk_bin_get_child(GTK_BIN(button)) : nullptr;
  if (label == nullptr) return radio.GetScreenRect();
  GtkAllocation outer;
  GtkAllocation inner;
  gtk_widget_get_allocation(button, &outer);
  gtk_widget_get_allocation(label, &inner);
  return wxRect(radio.GetScreenPosition() + wxPoint(inner.x - outer.x, inner.y - outer.y),
                wxSize(inner.width, inner.height));
}

// The parts of the main window whose colours a theme switch has to carry over, by name: the
// texts of the radios the content shows, the toolbar's captions (right of their pictures) and
// the captions of the task list.
std::map<std::string, wxRect> ThemedParts(WxControlMain& main) {
  std::map<std::string, wxRect> parts;
  auto* content = dynamic_cast<wxWindow*>(main.ContentArea());
  auto* toolbar = dynamic_cast<wxWindow*>(main.Toolbar());
  auto* menu = dynamic_cast<wxWindow*>(main.Menu());
  if (content == nullptr || toolbar == nullptr || menu == nullptr) return parts;
  const wxRect view = content->GetScreenRect();
  ForShown<WxControlRadio>(*content, [&](WxControlRadio& radio) {
    if (view.Contains(radio.GetScreenRect()))
      parts["radio " + std::to_string(parts.size()) + " " + Utf8(radio.GetText())] =
          RadioText(radio);
  });
  ForShown<WxControlButton>(*toolbar, [&](WxControlButton& button) {
    wxRect caption = button.GetScreenRect();
    const int picture = caption.width * 11 / 20;
    caption.x += picture;
    caption.width -= picture;
    parts["toolbar " + Utf8(button.GetText())] = caption;
  });
  ForShown<WxControlTaskLabel>(*menu, [&](WxControlTaskLabel& task) {
    parts["task " + Utf8(task.GetText())] = task.GetScreenRect();
  });
  return parts;
}

// What the window shows of each part.
std::map<std::string, ShownColours> ShownParts(WxControlMain& main, const WindowPixels& pixels) {
  std::map<std::string, ShownColours> shown;
  for (const auto& [name, rect] : ThemedParts(main)) shown[name] = pixels.In(rect);
  return shown;
}

// A text stands out from what it is drawn on. The program's own pale text on its pale content
// comes to about 2.3; a text drawn on a background of the other theme comes to about 1.1.
constexpr double kReadable = 2.0;

void ExpectReadable(const std::map<std::string, ShownColours>& parts) {
  for (const auto& [name, shown] : parts)
    EXPECT_GE(Contrast(shown.text, shown.back), kReadable)
        << name << ": " << testing::PrintToString(shown);
}

// A theme switched while the program runs looks as a start in that theme: every area and control
// family takes the new colours (the toolkit's own colour-change event tells them; nothing here
// sends it), the radio groups, the toolbar's captions and the task list read back from the display
// included, and no text is drawn on a background of the other theme. In high contrast the colours
// are the system's, which the switch changes; without it they are the program's own in every
// theme. Both at the font the program picks and at a larger one; from the light high-contrast
// theme to the dark one and back.
TEST_F(ProgramWindowTest, AThemeSwitchedWhileRunningLooksAsAStartInThatTheme) {
  ScopedEnv noForcedTheme("GTK_THEME", nullptr);  // a forced theme would hide the switch
  constexpr const char* kLight = "HighContrast";
  constexpr const char* kDark = "HighContrastInverse";
  for (const std::optional<std::string>& face :
       {std::optional<std::string>(), std::optional<std::string>("DejaVu Sans 9")}) {
    for (const bool contrast : {true, false}) {
      SCOPED_TRACE(face.value_or("the program's own font") +
                   (contrast ? ", high contrast" : ", the program's colours"));
      const auto start = [&](const char* theme, ThemeSwitch& switcher) {
        switcher.To(theme);
        PumpPending();
        StartupOptions options = Options();
        options.commandLine.fontFace = face;
        highContrast_->on = contrast;
        if (!Start(std::move(options))) return false;
        // The pointer rests beside the window: no hovered control or tool tip differs between
        // readings.
        return ParkPointer();
      };
      // What a start in each theme shows.
      std::map<std::string, std::map<std::string, ShownColours>> started;
      std::map<std::string, std::unique_ptr<WindowPixels>> startedWindow;
      for (const char* theme : {kLight, kDark}) {
        SCOPED_TRACE(std::string("a start in ") + theme);
        ThemeSwitch switcher;
        ASSERT_TRUE(start(theme, switcher));
        WxControlMain* main = MainWindow();
        ASSERT_NE(main, nullptr);
        PumpPending();
        startedWindow[theme] = std::make_unique<WindowPixels>(*main);
        ASSERT_TRUE(startedWindow[theme]->Read());
        started[theme] = ShownParts(*main, *startedWindow[theme]);
        ExpectReadable(started[theme]);
        Stop();
      }
      ASSERT_TRUE(std::ranges::any_of(started[kLight], [](const auto& part) {
        return part.first.starts_with("radio");
      })) << "the first screen shows no radio";

      ThemeSwitch switcher;
      ASSERT_TRUE(start(kLight, switcher));
      WxControlMain* main = MainWindow();
      ASSERT_NE(main, nullptr);
      auto* content = dynamic_cast<WxControlContent*>(main->ContentArea());
      ASSERT_NE(content, nullptr);
      int heard = 0;
      main->Bind(wxEVT_SYS_COLOUR_CHANGED, [&](wxSysColourChangedEvent& event) {
        ++heard;
        event.Skip();
      });
      PumpPending();
      wxColour back = PaintedColour(*content, "background-color");
      wxColour text = PaintedColour(*content, "color");
      ASSERT_EQ(back, LookColour(content->BackgroundIndex()));
      ASSERT_EQ(text, LookColour(colour::kText));
      for (const char* theme : {kDark, kLight}) {
        SCOPED_TRACE(std::string("switched to ") + theme);
        const int before = heard;
        switcher.To(theme);
        // The toolkit tells the program itself.
        ASSERT_TRUE(PumpUntil([&] { return heard > before; }));
        const wxColour newBack = LookColour(content->BackgroundIndex());
        const wxColour newText = LookColour(colour::kText);
        EXPECT_TRUE(PumpUntil(
            [&] {
              return PaintedColour(*content, "background-color") == newBack &&
                     PaintedColour(*content, "color") == newText;
            },
            std::chrono::seconds(2)))
            << "painted " << Html(PaintedColour(*content, "color")) << " on "
            << Html(PaintedColour(*content, "background-color")) << ", the system's "
            << Html(newText) << " on " << Html(newBack);
        EXPECT_EQ(content->GetBackgroundColour(), newBack);
        EXPECT_EQ(content->GetForegroundColour(), newText);
        // Both entries follow a system colour in high contrast, and the themes differ in both.
        EXPECT_EQ(newBack != back, contrast);
        EXPECT_EQ(newText != text, contrast);
        back = newBack;
        text = newText;

        const WindowPixels pixels(*main);
        ASSERT_TRUE(pixels.Read());
        const std::map<std::string, ShownColours> shown = ShownParts(*main, pixels);
        ExpectReadable(shown);
        EXPECT_EQ(shown, started[theme]);
        EXPECT_EQ(pixels.Differing(*startedWindow[theme]), 0);
      }
      Stop();
    }
  }
}

// --- message dialogs -----------------------------------------------------------------------------

struct DialogCase {
  const char* name;
  MessageKind kind;
  ButtonSet buttons;
  const char* title;
  int press;  // a button id, or DialogHand::kEscape (then the button that never commits)
  const char* shownTitle;
  std::vector<int> shownButtons;
  int preselected;
  MessageAnswer answer;
};

TEST_F(ProgramWindowTest, MessageDialogsShowTheirButtonsAndAnswer) {
  ASSERT_TRUE(Start());
  const int esc = DialogHand::kEscape;
  const std::vector<DialogCase> cases = {
      {"WarningAsksNoPreselected",
       MessageKind::kWarning,
       ButtonSet::kDefault,
       "",
       wxID_YES,
       "Let op!",
       {wxID_YES, wxID_NO},
       wxID_NO,
       MessageAnswer::kYes},
      {"WarningNo",
       MessageKind::kWarning,
       ButtonSet::kDefault,
       "",
       wxID_NO,
       "Let op!",
       {wxID_YES, wxID_NO},
       wxID_NO,
       MessageAnswer::kNo},
      {"EscapeLeavesAQuestionOpen",
       MessageKind::kWarning,
       ButtonSet::kDefault,
       "Vraag",
       esc,
       "Vraag",
       {wxID_YES, wxID_NO},
       wxID_NO,
       MessageAnswer::kNo},
      {"EscapeLeavesYesNoCancelOpen",
       MessageKind::kWarning,
       ButtonSet::kYesNoCancel,
       "",
       esc,
       "Let op!",
       {wxID_YES, wxID_NO, wxID_CANCEL},
       wxID_NO,
       MessageAnswer::kCancel},
      {"EscapeLeavesOkCancelOpen",
       MessageKind::kInformation,
       ButtonSet::kOkCancel,
       "",
       esc,
       "Info",
       {wxID_OK, wxID_CANCEL},
       wxID_CANCEL,
       MessageAnswer::kCancel},
      {"EscapeLeavesAnOkBoxOpen",
       MessageKind::kError,
       ButtonSet::kDefault,
       "",
       esc,
       "Fout!",
       {wxID_OK},
       wxID_OK,
       MessageAnswer::kOk},
      {"ErrorTitle",
       MessageKind::kError,
       ButtonSet::kOk,
       "",
       wxID_OK,
       "Fout!",
       {wxID_OK},
       wxID_OK,
       MessageAnswer::kOk},
      {"InformationYesNoYesFirst",
       MessageKind::kInformation,
       ButtonSet::kYesNo,
       "",
       wxID_NO,
       "Info",
       {wxID_YES, wxID_NO},
       wxID_YES,
       MessageAnswer::kNo},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    GetPlatformFactory()->SetKeyModifierFlags(5);
    DialogHand hand(c.press);
    const MessageAnswer answer = ShowNow(c.kind, c.buttons, c.title, "Doorgaan?");
    ASSERT_EQ(hand.Seen().size(), 1u);
    EXPECT_EQ(hand.Seen()[0].text, "Doorgaan?");
    EXPECT_EQ(hand.Seen()[0].title, c.shownTitle);
    // In the order the desktop puts them (the committing button last).
    EXPECT_THAT(hand.Seen()[0].buttons, testing::UnorderedElementsAreArray(c.shownButtons));
    EXPECT_EQ(hand.Seen()[0].preselected, c.preselected);
    // Escape neither closes a message nor answers it: the answer is the button pressed after.
    EXPECT_EQ(hand.Seen()[0].openAfterEscape, c.press == esc);
    EXPECT_EQ(answer, c.answer);
    // The factory's code is the answer; the key modifier flags are cleared.
    EXPECT_EQ(GetPlatformFactory()->GetStatusCode(), static_cast<int>(c.answer));
    EXPECT_EQ(GetPlatformFactory()->GetKeyModifierFlags(), 0);
  }
}

// The buttons say, and are read as, "Ja", "Nee", "OK" and "Annuleren".
TEST_F(ProgramWindowTest, MessageDialogButtonsSpeakDutch) {
  ASSERT_TRUE(Start());
  const std::map<int, std::string> dutch = {
      {wxID_YES, "Ja"}, {wxID_NO, "Nee"}, {wxID_OK, "OK"}, {wxID_CANCEL, "Annuleren"}};
  for (const ButtonSet set :
       {ButtonSet::kYesNoCancel, ButtonSet::kOkCancel, ButtonSet::kYesNo, ButtonSet::kOk}) {
    SCOPED_TRACE(static_cast<int>(set));
    DialogHand hand(DialogHand::kEscape);
    [[maybe_unused]] const MessageAnswer answer =
        ShowNow(MessageKind::kWarning, set, "", "Doorgaan?");
    ASSERT_EQ(hand.Seen().size(), 1u);
    const SeenDialog& seen = hand.Seen()[0];
    ASSERT_FALSE(seen.buttons.empty());
    for (const int id : seen.buttons) {
      EXPECT_EQ(seen.labels.at(id), dutch.at(id));
      EXPECT_EQ(seen.accessibleNames.at(id), dutch.at(id));
    }
  }
}

TEST_F(ProgramWindowTest, ADialogEndsBusyLevelsAndLendsItsHelpTopic) {
  ASSERT_TRUE(Start());
  wxBeginBusyCursor();
  wxBeginBusyCursor();
  bool busyDuring = true;
  int topicDuring = 0;
  {
    DialogHand hand([&](const SeenDialog&) {
      busyDuring = wxIsBusy();
      topicDuring = HelpTopicOverride();
      return wxID_OK;
    });
    MessageDialogQueue& queue = *ProgramMessageQueue();
    queue.QueueMessage(MessageKind::kInformation, "Met hulp", nullptr, ButtonSet::kOk, "", 1500);
    queue.ShowQueued();
    ASSERT_EQ(hand.Seen().size(), 1u);
  }
  EXPECT_FALSE(busyDuring);
  EXPECT_EQ(topicDuring, 1500);
  EXPECT_EQ(HelpTopicOverride(), 0);
  // Both levels are back, and go as they came.
  EXPECT_TRUE(wxIsBusy());
  wxEndBusyCursor();
  EXPECT_TRUE(wxIsBusy());
  wxEndBusyCursor();
  EXPECT_FALSE(wxIsBusy());
}

TEST_F(ProgramWindowTest, TheDisplayTextHasOneLineBreakForEveryLineEnd) {
  ASSERT_TRUE(Start());
  DialogHand hand(wxID_OK);
  (void)ShowNow(MessageKind::kError, ButtonSet::kOk, "",
                "Bestand kan niet worden geopend (het is mogelijk corrupt).\r\nHet programma wordt "
                "beeindigd.");
  ASSERT_EQ(hand.Seen().size(), 1u);
  EXPECT_EQ(hand.Seen()[0].text,
            "Bestand kan niet worden geopend (het is mogelijk corrupt).\nHet programma wordt "
            "beeindigd.");
}

// --- leaving and closing -------------------------------------------------------------------------

TEST_F(ProgramWindowTest, LeavingAChangedScreenThroughATaskAsksFirst) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "AANGEVER");
  Fill("aangever.sNaam", "Jan de Vries");
  // The task of the open screen: clicking it leaves the screen for a fresh one.
  TaskController* task = Main().CurrentTask();
  ASSERT_NE(task, nullptr);
  ASSERT_TRUE(task->IsOpenable());
  // The screen's newest error, then the question whether to go on without saving.
  constexpr char kQuestion[] = "Uw wijzigingen zijn nog niet opgeslagen. Wilt u doorgaan?";
  {
    DialogHand hand(wxID_CANCEL);
    EXPECT_FALSE(Main().GotoTask(task));
    ASSERT_FALSE(hand.Seen().empty());
    EXPECT_EQ(hand.Seen().back().text, kQuestion);
    EXPECT_THAT(hand.Seen().back().buttons, testing::UnorderedElementsAre(wxID_OK, wxID_CANCEL));
    EXPECT_EQ(hand.Seen().back().preselected, wxID_CANCEL);
  }
  // Cancel stays on the changed screen; OK leaves it and forgets the change.
  EXPECT_EQ(ValueAt("aangever.sNaam"), "Jan de Vries");
  {
    DialogHand hand(wxID_OK);
    EXPECT_TRUE(Main().GotoTask(task));
    ASSERT_FALSE(hand.Seen().empty());
    EXPECT_EQ(hand.Seen().back().text, kQuestion);
  }
  EXPECT_EQ(Engine().screens->ContentScreenName().value_or(""), "AANGEVER");
  EXPECT_EQ(ValueAt("aangever.sNaam"), "");
  // Unchanged now: nothing to ask.
  DialogHand hand(wxID_CANCEL);
  EXPECT_TRUE(Main().GotoTask(task));
  EXPECT_TRUE(hand.Seen().empty());
}

TEST_F(ProgramWindowTest, ARefusedCloseKeepsTheMainWindowAndAnAgreedOneEndsIt) {
  ASSERT_TRUE(Start());
  WxControlMain* main = MainWindow();
  ASSERT_NE(main, nullptr);
  {
    DialogHand hand(DialogHand::kEscape);
    EXPECT_FALSE(main->Close(false));
    ASSERT_FALSE(hand.Seen().empty());
    EXPECT_THAT(hand.Seen().back().text, HasSubstr("Wilt u het programma afsluiten?"));
  }
  PumpPending();
  ASSERT_EQ(MainWindow(), main);
  EXPECT_TRUE(main->IsShown());
  {
    DialogHand hand(wxID_YES);
    EXPECT_TRUE(main->Close(false));
  }
  PumpPending();
  EXPECT_EQ(MainWindow(), nullptr);
  EXPECT_EQ(WxControlScreen::GetTopScreen(), nullptr);
}

TEST_F(ProgramWindowTest, ForcedCloseAsksNothing) {
  ASSERT_TRUE(Start());
  Fill("aangever.sNaam", "Jan de Vries");
  DialogHand hand(wxID_YES);
  GetPlatformFactory()->CloseMainWindow();
  PumpPending();
  EXPECT_TRUE(hand.Seen().empty());
  EXPECT_EQ(MainWindow(), nullptr);
}

TEST_F(ProgramWindowTest, TheAccessibleWindowClosesBeforeTheExitTakesTheScreensDown) {
  StartupOptions options = Options();
  options.commandLine.invertDetection = true;
  ASSERT_TRUE(Start(std::move(options)));
  // As at the program's end: the main window (with its menu bar) goes first, then the exit.
  GetPlatformFactory()->CloseMainWindow();
  PumpPending();
  EXPECT_EQ(MainWindow(), nullptr);
  Stop();
  EXPECT_EQ(GetApplication(), nullptr);
}

TEST_F(ProgramWindowTest, EndingWithoutQuestionsAnswersTheRunningDialogWithoutCommitting) {
  ASSERT_TRUE(Start());
  DialogHand hand([](const SeenDialog&) {
    EndMessageDialogs();  // the session ends while the question is open
    return DialogHand::kLeave;
  });
  EXPECT_EQ(ShowNow(MessageKind::kWarning, ButtonSet::kYesNoCancel, "", "Opslaan?"),
            MessageAnswer::kCancel);
  // Later ones answer so at once, unseen.
  EXPECT_EQ(ShowNow(MessageKind::kWarning, ButtonSet::kYesNo, "", "Nog een?"), MessageAnswer::kNo);
  EXPECT_EQ(ShowNow(MessageKind::kInformation, ButtonSet::kOk, "", "Klaar."), MessageAnswer::kOk);
  EXPECT_THAT(hand.Texts(), ElementsAre("Opslaan?"));
}

// The end from outside while the start's question on a screen reader is open: the question is
// answered as its cancel does and the start builds nothing more, no main window and no box.
TEST_F(ProgramWindowTest, EndedFromOutsideDuringTheStartsQuestionNoMainWindowIsBuilt) {
  StartupOptions options = Options();
  screenReader_->running = true;
  options.askAssistiveSoftware = nullptr;  // the program's own box
  DialogHand hand([](const SeenDialog&) {
    EndProgramFromOutside();  // the termination signal's handler
    return DialogHand::kLeave;
  });
  EXPECT_FALSE(Start(std::move(options)));
  EXPECT_TRUE(StartEndedFromOutside());
  EXPECT_THAT(hand.Texts(), ElementsAre(std::string(kAssistiveSoftwareQuestion)));
  EXPECT_EQ(MainWindow(), nullptr);
  EXPECT_EQ(MainContentWindow(), nullptr);
  EXPECT_TRUE(PumpUntil([] { return !WindowGate::IsEnding(); }));
  Stop();
  // The next start in this process is not ended.
  ASSERT_TRUE(Start());
  EXPECT_FALSE(StartEndedFromOutside());
  EXPECT_NE(MainWindow(), nullptr);
}

// --- popups --------------------------------------------------------------------------------------

TEST_F(ProgramWindowTest, APopupStandsOverTheMainWindowAndEscapeClicksItsLastCancelButton) {
  ASSERT_TRUE(Start());
  WxControlMain* main = MainWindow();
  main->SetPosition(wxPoint(0, 0));
  ASSERT_TRUE(Engine().screens->OpenPopupScreen("SETTINGS", {}));
  PumpPending();
  auto* popup = dynamic_cast<WxControlPopup*>(WxControlScreen::GetTopScreen());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->PreviousScreen(), main);
  EXPECT_EQ(popup->GetParent(), main);
  EXPECT_TRUE(popup->HasFlag(wxWANTS_CHARS));
  const LayoutMetrics metrics = Look().Metrics();
  const int width = metrics.PopupWidth();
  const int height = metrics.PopupHeight();
  EXPECT_EQ(popup->GetSize().GetWidth(), width);
  const wxRect below = main->GetScreenRect();
  EXPECT_EQ(popup->GetPosition(), wxPoint(below.x + 30 + (below.width - width - 1) / 2,
                                          below.y + (below.height - height - 1) / 4));

  // A content area with a commit bar holding two cancel buttons and another one.
  std::vector<std::string> clicks;
  auto* content = new TestContent(popup);
  auto* bar = new TestPanel(content, "commitbar");
  content->commitBar = bar;
  auto* field = new TestField(bar);
  bar->Place(*field);
  for (const auto& [caption, code] : std::vector<std::pair<const char*, int>>{
           {"Annuleren", 2048}, {"Stoppen", 2048}, {"OK", 1}}) {
    auto* button = new TestButton(bar, caption, code, &clicks);
    bar->Place(*button);
  }
  (void)popup->SetContentArea(content);
  std::vector<std::string> log;
  RecordingView fieldView("field", log);
  fieldView.Adopt(field);
  fieldView.Show();
  content->wxWindow::Show();
  bar->wxWindow::Show();
  popup->RelayoutScreen();
  popup->wxFrame::Show();
  popup->Raise();
  PumpPending();
  // Without a window manager the keyboard goes to the window under the pointer.
  wxUIActionSimulator keys;
  ASSERT_TRUE(keys.MouseMove(popup->GetScreenPosition() + wxPoint(40, 40)));
  ASSERT_TRUE(field->TakeFocus());
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field; }));
  EXPECT_EQ(content->GetContainingSizer(), popup->GetSizer());
  // The height follows the content within the limits.
  EXPECT_GE(popup->GetClientSize().GetHeight(), height);
  EXPECT_LE(popup->GetClientSize().GetHeight(), height * 13 / 10);

  ASSERT_TRUE(keys.Char(WXK_ESCAPE));
  ASSERT_TRUE(PumpUntil([&] { return !clicks.empty(); }));
  EXPECT_THAT(clicks, ElementsAre("Stoppen"));
}

TEST_F(ProgramWindowTest, WhenThePopupGoesTheMainWindowIsActiveWithItsFocusBack) {
  ASSERT_TRUE(Start());
  WxControlMain* main = MainWindow();
  std::vector<std::string> log;
  auto* field = new TestField(main);
  RecordingView fieldView("field", log);
  fieldView.Adopt(field);
  fieldView.Show();
  // The field has the focus, as the program knows it (its focused view) and as the keyboard does.
  ASSERT_TRUE(fieldView.Activate());
  ASSERT_EQ(WxEventHandler::Get().Focus().Current(), field);
  main->Activate();
  PumpPending();
  // A popup opens: without a window manager nothing takes the main window's activation away,
  // so the test does as one does before the popup takes the focus.
  main->Deactivate();
  ASSERT_TRUE(PumpUntil([&] { return !main->IsActiveScreen(); }));
  // The deactivation is handled (the field remembered) before the popup's content takes the focus.
  PumpPending();
  ASSERT_TRUE(Engine().screens->OpenPopupScreen("SETTINGS", {}));
  auto* popup = dynamic_cast<WxControlPopup*>(WxControlScreen::GetTopScreen());
  ASSERT_NE(popup, nullptr);
  PumpPending();

  ASSERT_TRUE(Engine().screens->Cancel());
  ASSERT_TRUE(PumpUntil([&] { return WxControlScreen::GetTopScreen() == main; }));
  EXPECT_TRUE(main->IsActiveScreen());
  // The activation reaches the window as an event: then the remembered control has the focus.
  EXPECT_TRUE(PumpUntil([&] { return WxEventHandler::Get().Focus().Current() == field; }));
  End(field);
}

TEST_F(ProgramWindowTest, ActivatingTheMainWindowUnderAPopupActivatesThePopup) {
  ASSERT_TRUE(Start());
  WxControlMain* main = MainWindow();
  ASSERT_TRUE(Engine().screens->OpenPopupScreen("SETTINGS", {}));
  auto* popup = dynamic_cast<WxControlPopup*>(WxControlScreen::GetTopScreen());
  ASSERT_NE(popup, nullptr);
  popup->Deactivate();
  ASSERT_TRUE(PumpUntil([&] { return !popup->IsActiveScreen(); }));
  main->Deactivate();
  PumpPending();
  main->Activate();
  ASSERT_TRUE(PumpUntil([&] { return popup->IsActiveScreen(); }));
}

// --- the mouse button and messages ---------------------------------------------------------------

TEST_F(ProgramWindowTest, AMessageRaisedWhileTheButtonIsDownAppearsAfterTheRelease) {
  ASSERT_TRUE(Start());
  WxControlMain* main = MainWindow();
  main->SetPosition(wxPoint(0, 0));
  std::vector<std::string> clicks;
  auto* button = new TestButton(main, "Knop", 1, &clicks);
  button->SetSize(wxRect(300, 300, 120, 40));
  button->wxWindow::Show();
  main->Raise();
  PumpPending();
  DialogHand hand(wxID_OK);
  wxUIActionSimulator mouse;
  ASSERT_TRUE(mouse.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(20, 20)));
  ASSERT_TRUE(mouse.MouseDown());
  ASSERT_TRUE(PumpUntil([] { return WxEventHandler::Get().Deferral().IsDeferring(); }));
  // A field refusing to be left says so during the click: the message waits, answered OK.
  EXPECT_EQ(ShowNow(MessageKind::kError, ButtonSet::kDefault, "", "Vul eerst uw naam in."),
            MessageAnswer::kOk);
  PumpPending();
  EXPECT_TRUE(hand.Seen().empty());
  EXPECT_EQ(WxEventHandler::Get().Deferral().HeldCount(), 1u);
  ASSERT_TRUE(mouse.MouseUp());
  ASSERT_TRUE(PumpUntil([&] { return !hand.Seen().empty(); }));
  EXPECT_THAT(hand.Texts(), ElementsAre("Vul eerst uw naam in."));
  End(button);
}

TEST_F(ProgramWindowTest, AQuestionRaisedWhileTheButtonIsDownIsAskedAtOnce) {
  ASSERT_TRUE(Start());
  WxControlMain* main = MainWindow();
  main->SetPosition(wxPoint(0, 0));
  auto* button = new TestButton(main, "Knop", 1);
  button->SetSize(wxRect(300, 300, 120, 40));
  button->wxWindow::Show();
  main->Raise();
  PumpPending();
  DialogHand hand(wxID_NO);
  wxUIActionSimulator mouse;
  ASSERT_TRUE(mouse.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(20, 20)));
  ASSERT_TRUE(mouse.MouseDown());
  ASSERT_TRUE(PumpUntil([] { return WxEventHandler::Get().Deferral().IsDeferring(); }));
  EXPECT_EQ(ShowNow(MessageKind::kWarning, ButtonSet::kYesNo, "", "Doorgaan?"), MessageAnswer::kNo);
  EXPECT_THAT(hand.Texts(), ElementsAre("Doorgaan?"));
  ASSERT_TRUE(mouse.MouseUp());
  PumpPending();
  End(button);
}

// --- the accessible main window ------------------------------------------------------------------

std::vector<std::pair<int, std::string>> Items(const wxMenu& menu) {
  std::vector<std::pair<int, std::string>> items;
  for (const wxMenuItem* item : menu.GetMenuItems())
    items.emplace_back(item->GetId(), item->GetItemLabelText().utf8_string());
  return items;
}

TEST_F(ProgramWindowTest, WithTheSwitchTheAccessibleWindowHasItsMenuBarAndStatusLine) {
  StartupOptions options = Options();
  options.commandLine.invertDetection = true;
  ASSERT_TRUE(Start(std::move(options)));
  ASSERT_NE(dynamic_cast<AccFact*>(WxFactory::Current()), nullptr);
  EXPECT_TRUE(GetPlatformFactory()->GetScreenReaderMode());
  auto* main = dynamic_cast<WxAcc_ControlMain*>(MainWindow());
  ASSERT_NE(main, nullptr);
  ASSERT_NE(main->MainPanel(), nullptr);
  EXPECT_EQ(main->MainPanel()->GetName(), "mainPanel");
  // The menu bar with "Bestand"; the first accessible task added "Navigatie" and "Help".
  wxMenuBar* bar = main->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  auto* accessible = dynamic_cast<WxAcc_ControlMenu*>(bar);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(main->Menu(), accessible);
  ASSERT_EQ(bar->GetMenuCount(), 3u);
  EXPECT_EQ(bar->GetMenuLabelText(0), "Bestand");
  EXPECT_THAT(Items(*bar->GetMenu(0)),
              ElementsAre(std::pair{5000, std::string("Bestanden")},
                          std::pair{5022, std::string("Instellingen")},
                          std::pair{5010, std::string("Afdrukken")},
                          std::pair{5006, std::string("Programma afsluiten")}));
  EXPECT_TRUE(accessible->HasTaskMenus());
  accessible->AppendTaskMenus(new wxMenu());  // once only
  ASSERT_EQ(bar->GetMenuCount(), 3u);
  EXPECT_EQ(bar->GetMenuLabelText(1), "Navigatie");
  EXPECT_EQ(bar->GetMenuLabelText(2), "Help");
  EXPECT_THAT(Items(*bar->GetMenu(2)),
              ElementsAre(std::pair{5015, std::string("Help")},
                          std::pair{5014, std::string("Versie informatie")}));

  // The status line names the focused control, never a PIN.
  std::vector<std::string> log;
  auto* name = new TestField(main->MainPanel());
  auto* pin = new TestField(main->MainPanel(), true);
  RecordingView nameView("name", log), pinView("pin", log);
  nameView.Adopt(name);
  pinView.Adopt(pin);
  nameView.SetLabel("Naam van de aanvrager");
  pinView.SetLabel("");
  name->toolTip = "Zoals in uw paspoort";
  pin->WxPlatformControl::SetText("12345");
  nameView.Show();
  pinView.Show();
  main->Raise();
  ASSERT_TRUE(name->TakeFocus());
  name->wxWindow::SetFocus();
  ASSERT_TRUE(PumpUntil([&] {
    wxStatusBar* status = main->GetStatusBar();
    return status != nullptr && status->GetStatusText(0) == "Naam van de aanvrager";
  }));
  EXPECT_EQ(main->GetStatusBar()->GetName(), "status_line");
  EXPECT_EQ(main->GetStatusBar()->GetStatusText(1), "Zoals in uw paspoort");
  ASSERT_TRUE(pin->TakeFocus());
  pin->wxWindow::SetFocus();
  PumpPending();
  for (int field = 0; field < 2; ++field)
    EXPECT_THAT(main->GetStatusBar()->GetStatusText(field).utf8_string(),
                testing::Not(HasSubstr("12345")));
  End(name);
  End(pin);
}

TEST_F(ProgramWindowTest, TheMenuCommandsOfTheAccessibleMenuBar) {
  StartupOptions options = Options();
  options.commandLine.invertDetection = true;
  ASSERT_TRUE(Start(std::move(options)));
  {
    DialogHand hand(wxID_OK);
    ShowVersionInformation();
    ASSERT_EQ(hand.Seen().size(), 1u);
    EXPECT_EQ(hand.Seen()[0].title, "Informatie");
    EXPECT_THAT(hand.Seen()[0].text, HasSubstr("Tarvalon 2013 (Versie"));
  }
  {
    // Nothing filled in: the toolbar's print button is not ready.
    DialogHand hand(wxID_OK);
    PrintFromMenu();
    ASSERT_EQ(hand.Seen().size(), 1u);
    EXPECT_EQ(hand.Seen()[0].title, "Informatie");
    EXPECT_EQ(hand.Seen()[0].text,
              "Printen is niet mogelijk. Uw aangifte of verzoek is nog niet ingevuld.");
    EXPECT_THAT(hand.Seen()[0].buttons, ElementsAre(wxID_OK));
  }
  // Settings open the popup "SETTINGS" over the main window.
  OpenSettingsFromMenu();
  EXPECT_NE(dynamic_cast<WxControlPopup*>(WxControlScreen::GetTopScreen()), nullptr);
  EXPECT_EQ(Engine().screens->CurrentScreen() != Engine().screens->MainScreen(), true);
}

TEST_F(ProgramWindowTest, WithoutScreenReaderModeTheGuardedCommandsDoNothing) {
  ASSERT_TRUE(Start());
  DialogHand hand(wxID_OK);
  PrintFromMenu();
  OpenSettingsFromMenu();
  OpenFilesFromMenu();
  PumpPending();
  EXPECT_TRUE(hand.Seen().empty());
  EXPECT_EQ(WxControlScreen::GetTopScreen(), MainWindow());
  EXPECT_EQ(Engine().screens->CurrentScreen(), Engine().screens->MainScreen());
}

// --- the task menu area and the window's size
// -----------------------------------------------------

TEST_F(ProgramWindowTest, ResizingWithoutAnotherScaleRebuildsNothing) {
  ASSERT_TRUE(Start());
  WxControlMain* main = MainWindow();
  int rebuilt = 0;
  main->Bind(EVT_LAYOUT_CHANGED, [&](wxCommandEvent& event) {
    event.Skip();
    ++rebuilt;
  });
  main->SetClientSize(900, 700);
  PumpPending();
  main->SetClientSize(800, 600);
  PumpPending();
  EXPECT_EQ(rebuilt, 0);
}

TEST_F(ProgramWindowTest, TheTaskListGoesOffAndOnOnlyInScreenReaderMode) {
  ASSERT_TRUE(Start());
  auto* menu = dynamic_cast<WxControlMenu*>(MainWindow()->Menu());
  ASSERT_NE(menu, nullptr);
  menu->ToggleMenu();
  EXPECT_TRUE(menu->IsMenuOn());  // outside screen-reader mode it stays on
  SetScreenReaderModeFlag(true);
  menu->ToggleMenu();
  EXPECT_FALSE(menu->IsMenuOn());
  ASSERT_NE(menu->MainChild(), nullptr);
  EXPECT_FALSE(menu->MainChild()->GetWindow()->IsShown());
  EXPECT_FALSE(menu->GetView()->IsEnabledFlag());
  menu->ToggleMenu();
  EXPECT_TRUE(menu->IsMenuOn());
  EXPECT_TRUE(menu->GetView()->IsEnabledFlag());
  SetScreenReaderModeFlag(false);
}

TEST_F(ProgramWindowTest, TheFolderChooserStartsInTheFolderAndAsksWithMessage2101) {
  ASSERT_TRUE(Start());
  std::string title;
  gchar* folder = nullptr;
  int ticks = 0;
  bool ended = false;
  wxTimer timer;
  // The library's folder dialog is the toolkit's own file chooser: the user's hand reaches it
  // there.
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at != nullptr; at = at->next) {
      auto* window = static_cast<GtkWidget*>(at->data);
      if (ended || !GTK_IS_FILE_CHOOSER_DIALOG(window) || !gtk_widget_get_visible(window)) continue;
      // The chooser goes to its folder a moment after it shows.
      folder = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(window));
      if (folder == nullptr && ++ticks < 300) continue;
      title = gtk_window_get_title(GTK_WINDOW(window));
      ended = true;
      gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_CANCEL);  // the user closes it
    }
    g_list_free(windows);
  });
  timer.Start(10);
  ASSERT_TRUE(Engine().screens->ChooseDirectory(home_.Path()));
  timer.Stop();
  EXPECT_TRUE(ended);
  EXPECT_EQ(title, "Kies een map.");
  EXPECT_EQ(std::string(folder != nullptr ? folder : ""), home_.Path());
  g_free(folder);
  // Closed without a choice: no folder at all (the folder it started in would read as chosen).
  EXPECT_EQ(Engine().screens->CurrentScreenText(), "");
  Engine().screens->CloseScreenRefreshPrevious();
}

// --- the next start and the exit -----------------------------------------------------------------

TEST_F(ProgramWindowTest, TheLastDataFileReopensAtTheNextStart) {
  ASSERT_TRUE(Start());
  Fill("aangever.sNaam", "Jan de Vries");
  Fill("aangever.soFi.sNr", "123456782");
  Main().CommitTransaction();
  CAppl* application = GetApplication();
  ASSERT_TRUE(application->SaveReturn());
  const std::string saved = application->CurrentDataFileName();
  ASSERT_FALSE(saved.empty());
  Stop();
  EXPECT_EQ(GetApplication(), nullptr);

  ForgetParsedScreenScripts();
  DialogHand hand(wxID_OK);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(hand.Seen().empty()) << testing::PrintToString(hand.Texts());
  EXPECT_EQ(GetApplication()->CurrentDataFileName(), saved);
  EXPECT_EQ(ValueAt("aangever.sNaam"), "Jan de Vries");
  // Built once, after the file was read.
  ASSERT_NE(Main().CurrentTask(), nullptr);
  EXPECT_EQ(ScreenScriptBuildsOf(Main().CurrentTask()->ScreenName()).Total(), 1);
}

TEST_F(ProgramWindowTest, ALastFileThatCannotBeReadIsKeptNamedOnceAndTheReturnStartsEmpty) {
  ASSERT_TRUE(Start());
  Fill("aangever.sNaam", "Jan de Vries");
  Fill("aangever.soFi.sNr", "123456782");
  Main().CommitTransaction();
  ASSERT_TRUE(GetApplication()->SaveReturn());
  const std::string saved = GetApplication()->CurrentDataFileName();
  Stop();
  // Damaged on disk: it is not read at all.
  { std::ofstream(saved, std::ios::binary | std::ios::trunc) << "kapot"; }
  {
    DialogHand hand(wxID_OK);
    ASSERT_TRUE(Start());
    EXPECT_THAT(hand.Texts(),
                ElementsAre("Het bestand " + saved + " is geen geldig bestand van dit programma."));
    EXPECT_EQ(GetApplication()->GetDataRoot()->CurrentDataFile(), "");
    EXPECT_EQ(ValueAt("aangever.sNaam"), "");
  }
  Stop();
  std::ifstream kept(saved, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kapot");
  // Once: the next start says nothing.
  DialogHand hand(wxID_OK);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(hand.Seen().empty()) << testing::PrintToString(hand.Texts());
}

// The system's question whether the session may end is answered yes at once: no veto, and the
// main window is not asked, however much was changed.
TEST_F(ProgramWindowTest, TheSessionsEndIsNeitherVetoedNorAskedAbout) {
  ASSERT_TRUE(Start());
  Fill("aangever.sNaam", "Jan de Vries");
  DialogHand hand(DialogHand::kDecline);
  wxAppConsole* running = wxAppConsole::GetInstance();
  {
    wxAppController application;  // its handlers as the toolkit calls them
    wxCloseEvent query(wxEVT_QUERY_END_SESSION);
    query.SetCanVeto(true);
    application.ProcessEvent(query);
    EXPECT_FALSE(query.GetVeto());
  }
  wxAppConsole::SetInstance(running);
  PumpPending();
  EXPECT_TRUE(hand.Seen().empty()) << testing::PrintToString(hand.Texts());
  EXPECT_NE(MainWindow(), nullptr);
}

TEST_F(ProgramWindowTest, TheExitTakesEverythingDownInOrder) {
  ASSERT_TRUE(Start());
  Fill("aangever.sNaam", "Jan de Vries");
  Stop();
  EXPECT_EQ(GetPlatformFactory(), nullptr);
  EXPECT_EQ(WxFactory::Current(), nullptr);
  EXPECT_EQ(GetApplication(), nullptr);
  EXPECT_EQ(ProgramMainScreen(), nullptr);
  EXPECT_EQ(ProgramMessageQueue(), nullptr);
  EXPECT_EQ(IfaceSeams().messageSink, nullptr);
  EXPECT_EQ(WxControlScreen::GetTopScreen(), nullptr);
  EXPECT_EQ(WxEventHandler::Existing(), nullptr);
}

}  // namespace

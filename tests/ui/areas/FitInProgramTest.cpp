// Every task screen fits the program's 800x600 window with the pinned font, in the running
// program (started as its entry starts it, the real factory and form engine on the built resource
// folder), plain and in screen-reader mode (-A), for the filer and the partner: a couple's request
// with every kind of income, both boxes and the other situations ticked, and for the screens that
// wait for earlier pages, answers or the send, the smallest request that opens each. On each
// screen:
//   no window of the content area ends right of the content's visible width
//   no two controls overlap
//   every text is shown whole: a label, check box or radio is as wide as its text asks, and no
//   line of it was cut with "..."
//   the commit bar's buttons lie inside the main window once the content is scrolled to them
// and on the main window: every toolbar button shows whole, side by side; every task caption
// fits its entry; and the toolkit wrote no critical message or warning from the start to the end.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/TaskRequests.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/ProvidersMade.h"
#include "tests/ui/controls/harness/ToolkitWarnings.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/areas/AreaControls.h"
#include "ui/controls/choices/WxControlRow.h"
#include "ui/controls/drawings/WxControlDrawings.h"
#include "ui/controls/tasks/TaskControls.h"
#include "ui/factory/WxFactory.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/LabelRules.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// What the toolkit wrote since the last look.
std::vector<std::string> NewToolkitWarnings() { return TakeToolkitWarnings(); }

// The font the pictures and this test measure in.
constexpr std::string_view kPinnedFont = "DejaVu Sans 8";

WxControlScreen* MainWindow() {
  WxFactory* factory = WxFactory::Current();
  return factory != nullptr ? dynamic_cast<WxControlScreen*>(factory->GetMainScreen()) : nullptr;
}
wxWindow* MainFrame() { return MainWindow() != nullptr ? MainWindow()->GetWindow() : nullptr; }
WxControlContent* Content() {
  return MainWindow() != nullptr ? dynamic_cast<WxControlContent*>(MainWindow()->ContentArea())
                                 : nullptr;
}
MainController& Main() { return *ProgramMainScreen(); }

// A window of the content area: its control's window, what it says (UTF-8) and its place in the
// area's client coordinates at the scroll position it was read at.
struct Placed {
  wxWindow* window = nullptr;
  std::string text;
  wxRect rect;
};

bool IsLeafControl(wxWindow& window) {
  return control_registry::ControlOf(&window) != nullptr &&
         (window.GetChildren().empty() || dynamic_cast<wxBitmapButton*>(&window) != nullptr);
}

void Collect(const wxWindow& area, wxWindow& window, bool leaves, std::vector<Placed>& out) {
  for (wxWindow* child : window.GetChildren()) {
    if (!child->IsShown()) continue;
    if (!leaves || IsLeafControl(*child)) {
      const wxPoint place = child->GetScreenPosition() - area.GetScreenPosition();
      out.push_back({child, child->GetLabel().utf8_string(), wxRect(place, child->GetSize())});
    }
    Collect(area, *child, leaves, out);
  }
}

// The shown windows below `area`: every one, or only the controls that hold no others.
std::vector<Placed> WindowsOf(const wxWindow& area, bool leaves) {
  std::vector<Placed> windows;
  Collect(area, const_cast<wxWindow&>(area), leaves, windows);
  return windows;
}

// The width the window's text asks in its own font, its widest line.
int TextWidth(const wxWindow& window, const wxString& text) {
  int widest = 0;
  for (const wxString& line : wxSplit(text, '\n', '\0'))
    widest = std::max(widest, window.GetTextExtent(line).GetWidth());
  return widest;
}

bool HasCutLine(const wxString& text) {
  for (const wxString& line : wxSplit(text, '\n', '\0'))
    if (line.EndsWith("...") && !line.EndsWith(" ...")) return true;
  return false;
}

std::string Describe(const Placed& placed) {
  return "\"" + placed.text + "\" (" + typeid(*placed.window).name() + " at " +
         std::to_string(placed.rect.x) + "," + std::to_string(placed.rect.y) + " " +
         std::to_string(placed.rect.width) + "x" + std::to_string(placed.rect.height) + ")";
}

// Arrows are drawn over the rows they lead from: they may overlap what they point past.
bool MayOverlap(const Placed& placed) {
  return control_registry::ControlOf(placed.window) == nullptr ||
         dynamic_cast<WxControlArrow*>(placed.window) != nullptr;
}

// A window that takes no room (an empty row of one pixel).
bool IsSpeck(const Placed& placed) { return placed.rect.width <= 1 || placed.rect.height <= 1; }

// The fields of a row stand where the pen put them: a label before them wider than its room
// does not push them out of their column.
void ExpectFieldsInTheirColumns(const std::string& screen, const std::vector<Placed>& leaves) {
  for (const Placed& placed : leaves) {
    WxPlatformControl* control = control_registry::ControlOf(placed.window);
    auto* row = dynamic_cast<WxControlRow*>(placed.window->GetParent());
    if (control == nullptr || !control->IsTextInput() || row == nullptr) continue;
    if (dynamic_cast<WxAcc_ControlRow*>(row) != nullptr) continue;  // one input a line
    const int pen = row->PenX(placed.window);
    if (pen < 0) continue;
    EXPECT_EQ(placed.window->GetPosition().x, pen)
        << screen << ": " << Describe(placed) << " stands out of its column";
  }
}

// What one screen shows in the content area: everything inside the visible width, nothing on
// top of anything else, every text whole.
void ExpectScreenFits(const std::string& screen, WxControlContent& content) {
  const int visible = content.GetClientSize().x;
  const std::vector<Placed> all = WindowsOf(content, false);
  for (const Placed& placed : all)
    EXPECT_LE(placed.rect.GetRight() + 1, visible)
        << screen << ": " << Describe(placed) << " ends right of the visible width " << visible;

  const std::vector<Placed> leaves = WindowsOf(content, true);
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    const Placed& one = leaves[i];
    if (IsSpeck(one) || MayOverlap(one)) continue;
    for (std::size_t j = i + 1; j < leaves.size(); ++j) {
      const Placed& other = leaves[j];
      if (IsSpeck(other) || MayOverlap(other)) continue;
      EXPECT_FALSE(one.rect.Intersects(other.rect))
          << screen << ": " << Describe(one) << " overlaps " << Describe(other);
    }
  }

  ExpectFieldsInTheirColumns(screen, leaves);
  for (const Placed& placed : leaves) {
    wxWindow& window = *placed.window;
    const bool label = dynamic_cast<wxStaticText*>(&window) != nullptr;
    const bool choice = dynamic_cast<wxCheckBox*>(&window) != nullptr ||
                        dynamic_cast<wxRadioButton*>(&window) != nullptr;
    if (!label && !choice) continue;
    const wxString text = window.GetLabel();
    if (text.empty()) continue;
    EXPECT_FALSE(HasCutLine(text)) << screen << ": " << Describe(placed) << " was cut";
    if (label) {
      EXPECT_GE(placed.rect.width, TextWidth(window, text))
          << screen << ": " << Describe(placed) << " is narrower than its text";
    } else {
      EXPECT_GE(placed.rect.width, window.GetBestSize().x)
          << screen << ": " << Describe(placed) << " is narrower than its text asks";
    }
  }
}

// The commit bar's buttons inside the main window once the content is scrolled to its end.
void ExpectCommitBarReachable(const std::string& screen, WxControlContent& content) {
  WxPlatformControl* bar = content.CommitBar();
  if (bar == nullptr || bar->GetWindow() == nullptr || !bar->GetWindow()->IsShown()) return;
  // The content scrolls, or in screen-reader mode the main panel around it.
  std::vector<wxScrolledWindow*> scrolled;
  for (wxWindow* window = &content; window != nullptr; window = window->GetParent())
    if (auto* frame = dynamic_cast<wxScrolledWindow*>(window)) scrolled.push_back(frame);
  for (wxScrolledWindow* frame : scrolled) frame->Scroll(-1, frame->GetVirtualSize().y);
  PumpPending();
  const wxRect frame(MainFrame()->GetScreenPosition(), MainFrame()->GetClientSize());
  const wxRect area(content.GetScreenPosition(), content.GetClientSize());
  int buttons = 0;
  for (wxWindow* button : bar->GetWindow()->GetChildren()) {
    if (!button->IsShown() || control_registry::ControlOf(button) == nullptr) continue;
    ++buttons;
    const wxRect place(button->GetScreenPosition(), button->GetSize());
    EXPECT_TRUE(frame.Contains(place) && area.Contains(place))
        << screen << ": the button \"" << button->GetLabel().utf8_string() << "\" at " << place.x
        << "," << place.y << " " << place.width << "x" << place.height
        << " lies outside the window";
  }
  EXPECT_GT(buttons, 0) << screen;
  for (wxScrolledWindow* frame : scrolled) frame->Scroll(-1, 0);
}

// The toolbar's buttons side by side inside the bar, each as wide as its picture and caption;
// answers how many it shows.
std::size_t ExpectToolbarWhole(const std::string& screen) {
  WxPlatformControl* toolbar = MainWindow()->Toolbar();
  if (toolbar == nullptr) {
    ADD_FAILURE() << screen << ": no toolbar";
    return 0;
  }
  wxWindow& bar = *toolbar->GetWindow();
  const wxRect inside(wxPoint(0, 0), bar.GetClientSize());
  std::vector<wxRect> seen;
  for (wxWindow* button : bar.GetChildren()) {
    if (!button->IsShown()) continue;
    const wxRect place = button->GetRect();
    const std::string name = button->GetLabel().utf8_string();
    EXPECT_TRUE(inside.Contains(place))
        << "the toolbar button \"" << name << "\" at " << place.x << " " << place.width
        << " wide leaves the bar of " << inside.width;
    EXPECT_GE(place.width, button->GetBestSize().x)
        << screen << ": the toolbar button \"" << name << "\"";
    for (const wxRect& other : seen)
      EXPECT_FALSE(place.Intersects(other))
          << screen << ": the toolbar button \"" << name << "\" overlaps";
    seen.push_back(place);
  }
  return seen.size();
}

// Every shown task caption fits its entry, on more lines when it needs them: no word is cut.
void ExpectTaskCaptionsWhole() {
  for (TaskController* task : Main().Tasks()->Tasks()) {
    if (task->View() == nullptr) continue;
    auto* entry = dynamic_cast<WxControlTask*>(task->View()->Control());
    if (entry == nullptr || entry->TaskLabel() == nullptr || !entry->IsShown()) continue;
    wxWindow& label = *entry->TaskLabel()->GetWindow();
    const std::string caption = label.GetLabel().utf8_string();
    const int room = label.GetSize().x - 2;
    const WrappedText wrapped = WrapLabelText(caption, room, [&label](std::string_view line) {
      return label.GetTextExtent(wxString::FromUTF8(line.data(), line.size())).GetWidth();
    });
    EXPECT_FALSE(wrapped.shortened) << "the task caption \"" << caption << "\" is cut";
    const auto lines = std::count(wrapped.text.begin(), wrapped.text.end(), '\n') + 1;
    EXPECT_GE(label.GetSize().y, lines * label.GetCharHeight())
        << "the task caption \"" << caption << "\" has " << lines << " lines in "
        << label.GetSize().y << " pixels";
  }
}

struct FitCase {
  const char* name;
  bool screenReader;
};

constexpr FitCase kModes[] = {{"plain", false}, {"screen_reader", true}};

// The program started at its window in the mode, with the pinned font.
class FitFixture : public ProgramTest {
 protected:
  [[nodiscard]] bool StartIn(const FitCase& mode) {
    TakeToolkitWarnings();
    StartupOptions options = Options();
    options.commandLine.fontFace = std::string(kPinnedFont);
    options.commandLine.invertDetection = mode.screenReader;
    return Start(std::move(options));
  }

  // Opens the task and checks its screen as the user meets it; answers the screen's name, empty
  // when the task did not open.
  std::string CheckTaskScreen(TaskController& task, const FitCase& mode) {
    if (!Main().GotoTask(&task)) return {};
    PumpPending();
    const std::string screen = Engine().screens->ContentScreenName().value_or("") +
                               (task.GetPerson() == Person::kPartner ? " (partner)" : "");
    WxControlContent* content = Content();
    if (content == nullptr) {
      ADD_FAILURE() << screen << ": no content area";
      return screen;
    }
    ExpectScreenFits(screen, *content);
    ExpectCommitBarReachable(screen, *content);
    if (!mode.screenReader)
      mostToolbarButtons_ = std::max(mostToolbarButtons_, ExpectToolbarWhole(screen));
    EXPECT_EQ(NewToolkitWarnings(), std::vector<std::string>()) << screen;
    return screen;
  }

  std::size_t mostToolbarButtons_ = 0;
};

class FitInProgramTest : public FitFixture, public testing::WithParamInterface<FitCase> {};

TEST_P(FitInProgramTest, EveryTaskScreenFitsTheWindow) {
  DialogHand hand(wxID_YES);
  ASSERT_TRUE(StartIn(GetParam()));
  FillEveryScreen();
  KeepFilledRequest();
  PumpPending();
  // The program's window (in screen-reader mode its menu bar takes part of the height).
  ASSERT_EQ(MainFrame()->GetClientSize().x, 800);
  ASSERT_LE(MainFrame()->GetClientSize().y, 600);

  EXPECT_EQ(NewToolkitWarnings(), std::vector<std::string>()) << "the start";
  if (!GetParam().screenReader) ExpectTaskCaptionsWhole();
  std::vector<std::string> opened;
  bool partnerOpened = false;
  for (TaskController* task : Main().Tasks()->Tasks()) {
    const std::string screen = CheckTaskScreen(*task, GetParam());
    if (screen.empty()) continue;
    partnerOpened = partnerOpened || task->GetPerson() == Person::kPartner;
    opened.push_back(screen);
  }
  if (!GetParam().screenReader) {
    ExpectTaskCaptionsWhole();
    EXPECT_GE(mostToolbarButtons_, 5U) << "the toolbar showed too few buttons";
  }
  // The sweep reached the screens of the request, the partner's too. The credits, the other
  // situations' pages, the contribution, the sending and the closing wait for earlier pages,
  // answers or the send: the small requests below open them.
  EXPECT_GE(opened.size(), 22U) << testing::PrintToString(opened);
  EXPECT_TRUE(partnerOpened);
  EXPECT_EQ(NewToolkitWarnings(), std::vector<std::string>());
  RecordProperty("style_providers_made", ProvidersMade());
  std::cout << "style providers made over the sweep: " << ProvidersMade() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Modes, FitInProgramTest, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<FitCase>& info) {
                           return std::string(info.param.name);
                         });

// The task screens a request of every income does not open, each in the smallest request that
// opens it, in both modes.
class FitOfTaskTest
    : public FitFixture,
      public testing::WithParamInterface<std::tuple<task_requests::TaskRequest, FitCase>> {};

TEST_P(FitOfTaskTest, TheTaskScreenFitsTheWindow) {
  const auto& [request, mode] = GetParam();
  DialogHand hand(wxID_YES);
  ASSERT_TRUE(StartIn(mode));
  ASSERT_NO_FATAL_FAILURE(task_requests::PrepareRequest(request));
  PumpPending();
  TaskController* task = task_requests::TaskOf(request.task);
  ASSERT_NE(task, nullptr) << request.task << " is not in the task list";
  EXPECT_TRUE(task->IsOpenable()) << testing::PrintToString(hand.Texts());
  EXPECT_EQ(CheckTaskScreen(*task, mode).substr(0, task->ScreenName().size()), task->ScreenName())
      << request.task << " did not open";
  EXPECT_EQ(NewToolkitWarnings(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Tasks, FitOfTaskTest,
                         testing::Combine(testing::ValuesIn(task_requests::TaskRequests()),
                                          testing::ValuesIn(kModes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace

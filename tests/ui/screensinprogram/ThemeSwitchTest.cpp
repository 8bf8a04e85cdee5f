// A desktop theme switched while the program runs, on the screens of a filled request that
// together hold every kind of control (radios and check boxes, lists, text and amount fields,
// value displays, headings, instruction and add buttons, groups and rows): each screen then
// looks, pixel for pixel, as when it is made in that theme, in high contrast (the system's
// colours, which the switch changes) and without it (the program's own).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include <wx/uiaction.h>

#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/Painted.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/buttons/WxControlButton.h"
#include "ui/controls/choices/WxControlChoices.h"
#include "ui/controls/choices/WxControlListbox.h"
#include "ui/controls/choices/WxControlRow.h"
#include "ui/controls/drawings/WxControlValue.h"
#include "ui/controls/inputs/NumericInputs.h"
#include "ui/controls/labels/WxControlLabel.h"
#include "ui/controls/notes/NoteControls.h"
#include "ui/factory/WxFactory.h"
#include "ui/screens/WxControlScreen.h"

namespace {

constexpr const char* kLight = "HighContrast";
constexpr const char* kDark = "HighContrastInverse";

// The filer's screens that hold every kind of control between them.
constexpr const char* kScreens[] = {"AANGEVER", "VBOX11", "LOON", "DUBBEL", "OVERZ"};

wxWindow* MainWindow() {
  auto* screen = dynamic_cast<WxControlScreen*>(WxFactory::Current()->GetMainScreen());
  return screen != nullptr ? screen->GetWindow() : nullptr;
}

// The kinds of control the content shows.
void AddKindsShown(wxWindow& root, std::set<std::string>& kinds) {
  for (wxWindow* child : root.GetChildren()) {
    if (!child->IsShownOnScreen()) continue;
    const auto kind = [&]() -> const char* {
      if (dynamic_cast<WxControlRadioGroup*>(child)) return "radio group";
      if (dynamic_cast<WxControlGroup*>(child)) return "group";
      if (dynamic_cast<WxControlRow*>(child)) return "row";
      if (dynamic_cast<WxControlRadio*>(child)) return "radio";
      if (dynamic_cast<WxControlCheckbox*>(child)) return "check box";
      if (dynamic_cast<WxControlListbox*>(child)) return "list";
      if (dynamic_cast<WxControlValue*>(child)) return "value display";
      if (dynamic_cast<WxControlIValue*>(child)) return "amount field";
      if (dynamic_cast<WxControlIText*>(child)) return "text field";
      if (dynamic_cast<WxControlLabel*>(child)) return "label";
      if (dynamic_cast<WxControlInstruction*>(child)) return "instruction";
      if (dynamic_cast<WxControlButton*>(child)) return "button";
      return nullptr;
    }();
    if (kind != nullptr) kinds.insert(kind);
    AddKindsShown(*child, kinds);
  }
}

class ThemeSwitchTest : public ProgramTest {
 protected:
  // A start in the theme on the filled request, the pointer resting beside the window (no
  // hovered control or tool tip differs between readings).
  void StartIn(const char* theme, bool highContrast) {
    switcher_.To(theme);
    shown_ = theme;
    PumpPending();
    StartupOptions options = Options();
    highContrast_->on = highContrast;
    ASSERT_TRUE(Start(std::move(options)));
    FillEveryScreen();
    // Foreign wages: their rows with the list of countries.
    SetMember("aangever.oversit.dubbelBelCheck.bGeselecteerd", "J");
    SetMember("aangever.oversit.dubbelBel.bDubbelBelBox1", "J");
    SetMember("aangever.oversit.dubbelBel.dubbelBelBox1.bLoonGeselecteerd", "J");
    KeepFilledRequest();
    ASSERT_TRUE(ParkPointer());
    MainWindow()->Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
      ++heard_;
      event.Skip();
    });
  }

  // The desktop switches to the theme; the program hears it from the toolkit.
  void SwitchTo(const char* theme) {
    if (shown_ == theme) return;
    const int before = heard_;
    switcher_.To(theme);
    shown_ = theme;
    ASSERT_TRUE(PumpUntil([&] { return heard_ > before; })) << "the switch to " << theme;
    PumpPending();
  }

  // The filer's task of the screen, opened as from the task list.
  static void Open(const std::string& screen) {
    TaskController* task = TaskOpening(screen);
    ASSERT_NE(task, nullptr) << screen;
    ASSERT_TRUE(ProgramMainScreen()->GotoTask(task)) << screen;
    PumpPending();
  }

  ThemeSwitch switcher_;
  std::string shown_;
  int heard_ = 0;
};

// Each screen is made once in the dark theme, and once in the light one and then switched to the
// dark one: the content then looks as when it was made in the dark theme. (The areas around it,
// made at the start, are compared with a start in the theme in test_ui_app.)
TEST_F(ThemeSwitchTest, EveryKindOfControlLooksAfterASwitchAsWhenMadeInTheTheme) {
  ScopedEnv noForcedTheme("GTK_THEME", nullptr);  // a forced theme would hide the switch
  DialogHand hand(DialogHand::kDecline);
  for (const bool highContrast : {true, false}) {
    SCOPED_TRACE(highContrast ? "high contrast" : "the program's colours");
    std::set<std::string> kinds;
    ASSERT_NO_FATAL_FAILURE(StartIn(kDark, highContrast));
    for (const std::string screen : kScreens) {
      SCOPED_TRACE(screen);
      ASSERT_NO_FATAL_FAILURE(Open(screen));
      AddKindsShown(*MainWindow(), kinds);
      const WindowPixels made(*MainWindow());
      ASSERT_TRUE(made.Read());
      ASSERT_NO_FATAL_FAILURE(SwitchTo(kLight));
      ASSERT_NO_FATAL_FAILURE(Open(screen));
      ASSERT_NO_FATAL_FAILURE(SwitchTo(kDark));
      const WindowPixels switched(*MainWindow());
      ASSERT_TRUE(switched.Read());
      EXPECT_EQ(switched.Differing(made, MainContentWindow()->GetScreenRect()), 0);
    }
    Stop();
    EXPECT_EQ(kinds, (std::set<std::string>{"amount field", "button", "check box", "group",
                                            "instruction", "label", "list", "radio", "radio group",
                                            "row", "text field", "value display"}));
  }
}

}  // namespace

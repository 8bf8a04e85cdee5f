// What takes the focus on a shipped screen taller than the window is scrolled into the content's
// view, in the running program (started as its entry starts it, the real factory and form engine
// on the built resource folder), keys typed through XTest:
// The window is made low, so that the screen's end lies well below the view.
//   the program's SetFocus on "Verder" at the screen's end, with the view at the top (both modes)
//   Tab from the last field, with the view scrolled back to the top first
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/uiaction.h>

#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/screens/ScreenStack.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/WxControlScreen.h"

namespace {

enum class Way { kProgramSetFocus, kTabFromLastField };

struct FocusCase {
  const char* name;
  bool screenReader;  // -A: the content scrolls in the main panel around it
  Way way;
};

PlatformControl* Focused() { return WxEventHandler::Get().Focus().Current(); }
wxWindow* WindowOf(PlatformControl* control) {
  auto* wx = dynamic_cast<WxPlatformControl*>(control);
  return wx != nullptr ? wx->GetWindow() : nullptr;
}

std::string Describe(const wxRect& rect) {
  return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) +
         "x" + std::to_string(rect.height);
}

std::string NameOf(wxWindow* window) {
  WxPlatformControl* control = window != nullptr ? control_registry::ControlOf(window) : nullptr;
  return control != nullptr ? cp1252::ToUtf8(control->GetAccessibleName()) : "nothing";
}

// The part of the content a user sees, on the screen: the content's rectangle cut by the client
// area of every window around it (the main panel that scrolls it in screen-reader mode).
wxRect VisibleContent(wxWindow& content) {
  wxRect visible = content.GetScreenRect();
  for (wxWindow* outer = content.GetParent(); outer != nullptr; outer = outer->GetParent()) {
    visible.Intersect(wxRect(outer->ClientToScreen(wxPoint(0, 0)), outer->GetClientSize()));
    if (outer->IsTopLevel()) break;
  }
  return visible;
}

// The scrolled windows from `window` outwards, each back at its top.
void ScrollToTop(wxWindow& window) {
  for (wxWindow* w = &window; w != nullptr && !w->IsTopLevel(); w = w->GetParent())
    if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(w)) scrolled->Scroll(0, 0);
  PumpPending();
}

// Whether any scrolled window from `window` outwards can scroll down.
bool Scrolls(wxWindow& window) {
  for (wxWindow* w = &window; w != nullptr && !w->IsTopLevel(); w = w->GetParent())
    if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(w);
        scrolled != nullptr && scrolled->GetVirtualSize().y > scrolled->GetClientSize().y)
      return true;
  return false;
}

// Whether every scrolled window from `window` outwards is no higher than `height`.
bool Settled(wxWindow& window, int height) {
  for (wxWindow* w = &window; w != nullptr && !w->IsTopLevel(); w = w->GetParent())
    if (w->GetName() != "Content" && dynamic_cast<wxScrolledWindow*>(w) != nullptr &&
        w->GetClientSize().y > height)
      return false;
  return true;
}

bool Inside(const wxWindow& content, const wxWindow* window) {
  for (const wxWindow* w = window; w != nullptr; w = w->GetParent())
    if (w == &content) return true;
  return false;
}

// The first shown button below `window` whose name begins with `name`.
wxWindow* FindButton(wxWindow& window, const std::string& name) {
  for (wxWindow* child : window.GetChildren()) {
    if (dynamic_cast<wxButton*>(child) != nullptr && child->IsShown() &&
        NameOf(child).starts_with(name))
      return child;
    if (wxWindow* found = FindButton(*child, name)) return found;
  }
  return nullptr;
}

// The last shown text input below `window`, in window order.
void FindLastField(wxWindow& window, WxPlatformControl*& last) {
  for (wxWindow* child : window.GetChildren()) {
    WxPlatformControl* control = control_registry::ControlOf(child);
    if (control != nullptr && control->IsTextInput() && child->IsShown() && child->IsEnabled())
      last = control;
    FindLastField(*child, last);
  }
}

class FocusInViewTest : public ProgramTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusInViewTest, TheFocusedControlLiesInsideTheContentsView) {
  const FocusCase& param = GetParam();
  DialogHand hand(wxID_OK);
  StartupOptions options = Options();
  options.commandLine.invertDetection = param.screenReader;
  ASSERT_TRUE(Start(std::move(options)));
  PumpPending();
  ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "AANGEVER");
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  ASSERT_NE(top, nullptr);
  auto* frame = dynamic_cast<wxFrame*>(top->GetWindow());
  ASSERT_NE(frame, nullptr);
  frame->Raise();
  ASSERT_TRUE(PumpUntil([] { return wxWindow::FindFocus() != nullptr; }));
  // A low window: the screen's end lies well below the view.
  frame->SetClientSize(800, 360);
  top->RelayoutScreen();
  PumpPending();
  wxWindow* content = top->ContentArea() != nullptr ? top->ContentArea()->GetWindow() : nullptr;
  ASSERT_NE(content, nullptr);
  // The toolkit gives the areas their new sizes when it gets to it.
  ASSERT_TRUE(PumpUntil([&] { return Settled(*content, 360); }))
      << Describe(content->GetScreenRect());
  ASSERT_TRUE(Scrolls(*content)) << "the filer's screen is taller than the window";

  wxUIActionSimulator keys;
  switch (param.way) {
    case Way::kProgramSetFocus: {
      wxWindow* next = FindButton(*content, "Verder");
      ASSERT_NE(next, nullptr);
      ScrollToTop(*content);
      ASSERT_FALSE(VisibleContent(*content).Contains(next->GetScreenRect()))
          << "Verder is not below the view at first";
      ASSERT_TRUE(WxEventHandler::Get().Focus().SetFocus(control_registry::ControlOf(next), true));
      ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == next; }));
      break;
    }
    case Way::kTabFromLastField: {
      WxPlatformControl* last = nullptr;
      FindLastField(*content, last);
      ASSERT_NE(last, nullptr);
      ASSERT_TRUE(last->GetView()->Activate());
      ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == last->GetWindow(); }));
      ScrollToTop(*content);
      keys.Char(WXK_TAB);
      ASSERT_TRUE(PumpUntil([&] { return Focused() != last; })) << NameOf(WindowOf(Focused()));
      break;
    }
  }
  PumpPending();
  // The registered control that holds the native focus.
  wxWindow* focused = wxWindow::FindFocus();
  while (focused != nullptr && control_registry::ControlOf(focused) == nullptr)
    focused = focused->GetParent();
  ASSERT_NE(focused, nullptr);
  ASSERT_TRUE(Inside(*content, focused)) << NameOf(focused);
  const wxRect visible = VisibleContent(*content);
  EXPECT_TRUE(visible.Contains(focused->GetScreenRect()))
      << NameOf(focused) << " at " << Describe(focused->GetScreenRect()) << " outside "
      << Describe(visible);
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

const FocusCase kCases[] = {
    {"ProgramSetFocusOnVerder", false, Way::kProgramSetFocus},
    {"ProgramSetFocusOnVerderScreenReader", true, Way::kProgramSetFocus},
    {"TabFromTheLastField", false, Way::kTabFromLastField},
};

INSTANTIATE_TEST_SUITE_P(Ways, FocusInViewTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

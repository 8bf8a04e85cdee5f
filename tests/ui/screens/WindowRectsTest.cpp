// Rectangles from positions up the parent chain, for nested, bordered and scrolled windows
// under Xvfb: each equals what the library's screen coordinates give (which ask the display
// server), and a repaint of a control asks the display server nothing and paints its rectangle
// alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>

#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/screens/DisplayRequests.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/screens/WindowRects.h"

namespace {

std::string Describe(const std::optional<wxRect>& rect) {
  if (!rect) return "none";
  return std::to_string(rect->x) + "," + std::to_string(rect->y) + " " +
         std::to_string(rect->width) + "x" + std::to_string(rect->height);
}

// A scrolled window of one-pixel steps, its content `height` high.
wxScrolledWindow* Scrolled(wxWindow* parent, const wxPoint& at, const wxSize& size, long border,
                           int height) {
  auto* scrolled = new wxScrolledWindow(parent, wxID_ANY, at, size, wxVSCROLL | border);
  scrolled->SetScrollRate(0, 1);
  scrolled->SetVirtualSize(size.GetWidth(), height);
  return scrolled;
}

class WindowRectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = new TestScreen();
    screen->SetClientSize(700, 500);
    // The screen holds a plain panel, a bordered one, a themed one and a scrolled window; the
    // scrolled window holds a bordered scrolled window; fields sit at every level.
    plain = new wxPanel(screen, wxID_ANY, wxPoint(10, 20), wxSize(200, 120));
    simple = new wxPanel(plain, wxID_ANY, wxPoint(7, 9), wxSize(150, 90), wxBORDER_SIMPLE);
    simpleField = new wxTextCtrl(simple, wxID_ANY, "", wxPoint(5, 6), wxSize(80, 30));
    themed = new wxPanel(screen, wxID_ANY, wxPoint(230, 20), wxSize(200, 120), wxBORDER_THEME);
    themedField = new wxTextCtrl(themed, wxID_ANY, "", wxPoint(11, 13), wxSize(80, 30));
    sunken = new wxPanel(screen, wxID_ANY, wxPoint(450, 20), wxSize(200, 120), wxBORDER_SUNKEN);
    sunkenPanel = new wxPanel(sunken, wxID_ANY, wxPoint(3, 4), wxSize(60, 40));
    outer = Scrolled(screen, wxPoint(10, 160), wxSize(400, 300), wxBORDER_NONE, 1200);
    outerField = new wxTextCtrl(outer, wxID_ANY, "", wxPoint(20, 400), wxSize(80, 30));
    inner = Scrolled(outer, wxPoint(30, 500), wxSize(300, 200), wxBORDER_SIMPLE, 900);
    innerField = new wxTextCtrl(inner, wxID_ANY, "", wxPoint(15, 600), wxSize(80, 30));
    screen->ShowScreen();
    PumpPending();
    // Both scrolled: the fields come into their windows' views.
    outer->Scroll(0, 350);
    inner->Scroll(0, 560);
    PumpPending();
  }
  void TearDown() override {
    static_cast<PlatformControl*>(screen)->Destroy();
    PumpPending();
  }

  TestScreen* screen = nullptr;
  wxPanel* plain = nullptr;
  wxPanel* simple = nullptr;
  wxTextCtrl* simpleField = nullptr;
  wxPanel* themed = nullptr;
  wxTextCtrl* themedField = nullptr;
  wxPanel* sunken = nullptr;
  wxPanel* sunkenPanel = nullptr;
  wxScrolledWindow* outer = nullptr;
  wxTextCtrl* outerField = nullptr;
  wxScrolledWindow* inner = nullptr;
  wxTextCtrl* innerField = nullptr;
};

TEST_F(WindowRectsTest, RectanglesUpTheParentChainEqualThoseThroughScreenCoordinates) {
  struct Case {
    const char* name;
    wxWindow* window;
  };
  const Case cases[] = {
      {"plain panel", plain},
      {"bordered panel", simple},
      {"field in a border", simpleField},
      {"themed panel", themed},
      {"field in a theme", themedField},
      {"sunken panel", sunken},
      {"panel in a sunken one", sunkenPanel},
      {"scrolled window", outer},
      {"field scrolled", outerField},
      {"bordered scrolled in scrolled", inner},
      {"field scrolled twice", innerField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The outer rectangle (a bordered window's screen position is its client area's).
    const wxPoint corner = c.window->GetParent()->ClientToScreen(c.window->GetPosition());
    EXPECT_EQ(Describe(RectInAncestor(*c.window, c.window->GetRect(), *screen)),
              Describe(wxRect(screen->ScreenToClient(corner), c.window->GetSize())));
    // A rectangle of the parent's client area (a focus frame around the window).
    const wxRect frame = c.window->GetRect().Inflate(2);
    const wxPoint frameCorner = c.window->GetParent()->ClientToScreen(frame.GetPosition());
    EXPECT_EQ(Describe(RectInAncestor(*c.window, frame, *screen)),
              Describe(wxRect(screen->ScreenToClient(frameCorner), frame.GetSize())));
    // The client area's corner: past a panel's border, a native field's own corner.
    EXPECT_EQ(ClientCornerInAncestor(*c.window, *screen),
              screen->ScreenToClient(c.window->ClientToScreen(wxPoint(0, 0))));
  }
}

TEST_F(WindowRectsTest, TheVisiblePartIsClippedToEveryWindowOnTheWayUp) {
  // Wholly in view of both scrolled windows.
  EXPECT_EQ(Describe(VisibleRectInAncestor(*innerField, innerField->GetRect(), *screen)),
            Describe(RectInAncestor(*innerField, innerField->GetRect(), *screen)));
  // Scrolled out of its window: nothing shows.
  inner->Scroll(0, 0);
  EXPECT_EQ(Describe(VisibleRectInAncestor(*innerField, innerField->GetRect(), *screen)),
            Describe(wxRect()));
  // Half out of the outer window's bottom: only the upper part shows.
  outer->Scroll(0, 0);
  const wxRect below = inner->GetRect();  // 500 down, the outer window 300 high
  EXPECT_EQ(Describe(VisibleRectInAncestor(*inner, below, *screen)), Describe(wxRect()));
  outer->Scroll(0, 300);
  const std::optional<wxRect> half = VisibleRectInAncestor(*inner, inner->GetRect(), *screen);
  ASSERT_TRUE(half.has_value());
  EXPECT_EQ(half->GetTop(), screen->ScreenToClient(outer->ClientToScreen(inner->GetPosition())).y);
  EXPECT_EQ(half->GetBottom(), screen->ScreenToClient(outer->ClientToScreen({0, 299})).y);
}

TEST_F(WindowRectsTest, AWindowOutsideTheAncestorHasNoRectangleThere) {
  EXPECT_FALSE(RectInAncestor(*themedField, themedField->GetRect(), *plain).has_value());
  EXPECT_FALSE(RectInAncestor(*screen, screen->GetRect(), *plain).has_value());
  EXPECT_FALSE(PositionInAncestor(*plain, *plain).has_value());
  EXPECT_FALSE(ClientCornerInAncestor(*themed, *plain).has_value());
  auto* other = new TestScreen("Ander scherm");
  auto* elsewhere = new wxPanel(other, wxID_ANY, wxPoint(5, 5), wxSize(20, 20));
  EXPECT_FALSE(RectInAncestor(*elsewhere, elsewhere->GetRect(), *screen).has_value());
  static_cast<PlatformControl*>(other)->Destroy();
  PumpPending();
}

// A repaint of a control on the top screen, as focus frames and marks ask it, and of its focus
// frame in its parent: neither asks the display server anything (each question was a round trip).
TEST_F(WindowRectsTest, ARepaintAsksTheDisplayServerNothing) {
  auto* field = new TestField(inner, false, "veld");
  field->SetSize(15, 80, 80, 30);  // in the part of `inner` that shows
  field->wxTextCtrl::Show();
  PumpPending();
  const long repaints = WxControlScreen::Work().repaints;
  const unsigned long before = NextDisplayRequest();
  for (int i = 0; i < 50; ++i) {
    RepaintOnTopScreen(*field);
    const wxRect frame = field->GetRect().Inflate(1);
    RepaintOnTopScreen(*field, &frame);
  }
  EXPECT_EQ(NextDisplayRequest() - before, 0U);
  EXPECT_EQ(WxControlScreen::Work().repaints - repaints, 100);
}

// A repaint of a control paints its rectangle of the screen again and nothing else: a panel
// elsewhere on the screen is not painted (the top-level window's own refresh paints all of it,
// the task list and the bars at every row a layout moves).
TEST_F(WindowRectsTest, ARepaintPaintsTheControlsRectangleOnly) {
  auto* field = new TestField(simple, false, "veld");
  field->SetSize(5, 50, 80, 30);
  field->wxTextCtrl::Show();
  int around = 0;
  int elsewhere = 0;
  const auto counting = [](wxWindow* window, int& count) {
    window->Bind(wxEVT_PAINT, [window, &count](wxPaintEvent&) {
      wxPaintDC dc(window);
      ++count;
    });
  };
  counting(simple, around);
  counting(themed, elsewhere);
  // Both have been painted once, so no first paint is still to come.
  simple->Refresh();
  themed->Refresh();
  ASSERT_TRUE(PumpUntil([&] { return around > 0 && elsewhere > 0; }));
  PumpPending();
  around = 0;
  elsewhere = 0;
  RepaintOnTopScreen(*field);
  ASSERT_TRUE(PumpUntil([&] { return around > 0; }));
  PumpPending();
  EXPECT_EQ(elsewhere, 0);
}

}  // namespace

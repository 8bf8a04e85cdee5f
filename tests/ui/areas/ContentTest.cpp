// The content area, the context line and the commit bar as the factory makes them: where they
// stand and what they register with, their colours, the content's panel above its commit bar,
// paging and line steps, history notices, the context's title and the commit bar's groups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/uiaction.h>

#include "core/iface/PlatformServices.h"
#include "tests/ui/areas/AreaTestSupport.h"
#include "tests/ui/controls/harness/Painted.h"
#include "tests/ui/controls/harness/ProvidersMade.h"
#include "tests/ui/controls/harness/StyleClasses.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxText.h"
#include "ui/controls/areas/AreaControls.h"
#include "ui/keys/KeyEvents.h"
#include "ui/look/LookAndFeel.h"

namespace {

using ::testing::ElementsAre;

// The windows a sizer holds, in order (nested sizers' windows in their place).
std::vector<wxWindow*> WindowsOf(wxSizer* sizer) {
  std::vector<wxWindow*> windows;
  // A null sizer gives an empty list, so Labels can take a group that was never made and simply
  // report no captions.
  if (sizer == nullptr) return windows;
  for (wxSizerItem* item : sizer->GetChildren()) {
    if (item->IsWindow()) windows.push_back(item->GetWindow());
    // Nested sizers are flattened depth first, so their windows take that sizer's place among its
    // siblings; e.g. items [A, sizer{B, C}, D] give A, B, C, D.
    if (item->IsSizer())
      for (wxWindow* inner : WindowsOf(item->GetSizer())) windows.push_back(inner);
  }
  return windows;
}

// Captions of the windows a sizer holds, in layout order and converted with FromWx, so the commit
// bar's groups can be compared by caption.
std::vector<std::string> Labels(wxSizer* sizer) {
  std::vector<std::string> labels;
  for (wxWindow* window : WindowsOf(sizer)) labels.push_back(FromWx(window->GetLabel()));
  return labels;
}

// Fixture that makes a content area on the test screen through the factory. MakeContent must run
// before FillContent, because FillContent shows contentView, which MakeContent sets.
class ContentTest : public AreaTest {
 protected:
  WxControlContent* MakeContent(BaseView* view = nullptr) {
    // Without a view, a fresh one named "content" is made; a view passed in is treated as an
    // AreaView, which the static_cast does not check.
    AreaView& own = view == nullptr ? NewView("content") : static_cast<AreaView&>(*view);
    contentView = &own;
    // dynamic_cast gives null if the factory made another kind of control, which the tests catch
    // with ASSERT_NE.
    return dynamic_cast<WxControlContent*>(
        MakeFor(own, screen, [](WxFactory& f, BaseView* v) { return f.CreateContent(v); }));
  }
  // The screen's panel in the content, as tall as asked, and its commit bar.
  void FillContent(WxControlContent& content, int height) {
    AreaView& panelView = NewView("panel");
    // The panel and the bar are both made with the content as their parent, so the content can
    // report them as its main child and its commit bar.
    panel =
        MakeFor(panelView, &content, [](WxFactory& f, BaseView* v) { return f.CreatePanel(v); });
    ASSERT_NE(panel, nullptr);
    // The minimum height sets how tall the panel asks to be; 1500 overflows a 200-pixel view by
    // several pages, while 100 or 300 just fill it.
    dynamic_cast<WxPlatformControl*>(panel)->GetWindow()->SetMinSize(wxSize(200, height));
    AreaView& barView = NewView("bar");
    bar =
        MakeFor(barView, &content, [](WxFactory& f, BaseView* v) { return f.CreateCommitBar(v); });
    ASSERT_NE(bar, nullptr);
    // The content is made hidden, so all three views are shown here before any layout, key or
    // scroll step.
    contentView->Show();
    panelView.Show();
    barView.Show();
  }
  // Lays the content out at the size, as the screen's layout does.
  void LayOut(WxControlContent& content, wxSize size) {
    content.SetSize(size);
    // The sizer is non-null only once the panel and bar exist (the first content check shows null
    // without them), so a missing FillContent fails here.
    ASSERT_NE(content.GetLayoutSizer(), nullptr);
    content.FinishLayout();
    content.Layout();
    // Pending events are pumped so the new size and layout are in effect before scroll positions
    // are read.
    PumpPending();
  }
  // Top is the view start as wxScrolledWindow reports it.
  static int Top(WxControlContent& content) { return content.GetViewStart().y; }
  // End is the virtual height less the client height, the furthest the view can start; e.g. a
  // virtual height of 1540 and a client height of 200 give 1340.
  static int End(WxControlContent& content) {
    return content.GetVirtualSize().y - content.GetClientSize().y;
  }
  // QueueEvent delivers later, not during the call, so callers pump until the effect shows; the
  // content is set as the event object, as an event from its own scroll bar would carry.
  static void Queue(WxControlContent& content, wxEvent* event) {
    event->SetEventObject(&content);
    content.GetEventHandler()->QueueEvent(event);
  }

  // Set by MakeContent, or directly by the accessible case; FillContent shows it, and the history
  // case changes what it accepts.
  AreaView* contentView = nullptr;
  // Set by FillContent and null until then; destroyed by the cases that end the screen.
  PlatformControl* panel = nullptr;
  PlatformControl* bar = nullptr;
};

// --- the content area ---------------------------------------------------------------------------

TEST_F(ContentTest, MadeHiddenInThePensParentAsTheTopScreensContentArea) {
  WxControlContent* content = MakeContent();
  ASSERT_NE(content, nullptr);
  // A status code of 0 after creation means the factory reported no error.
  EXPECT_EQ(factory_->GetStatusCode(), 0);
  EXPECT_EQ(content->GetParent(), screen);
  EXPECT_EQ(content->GetName(), "Content");
  EXPECT_FALSE(content->IsShown());
  // wxWANTS_CHARS lets keys such as Page Down reach the area itself rather than being taken for
  // navigation.
  EXPECT_TRUE(content->HasFlag(wxVSCROLL));
  EXPECT_TRUE(content->HasFlag(wxWANTS_CHARS));
  EXPECT_EQ(screen->ContentArea(), content);
  // Entries 9 (background) and 19 (text) of the look's table match the box classes the
  // parametrised look case expects for Content.
  EXPECT_EQ(content->BackgroundIndex(), 9);
  EXPECT_EQ(content->GetBackgroundColour(), LookColour(9));
  EXPECT_EQ(content->GetForegroundColour(), LookColour(19));
  // A content area without its panel and commit bar has no sizer.
  EXPECT_EQ(content->GetLayoutSizer(), nullptr);
}

TEST_F(ContentTest, BackgroundOfEachKind) {
  WxControlContent* content = MakeContent();
  ASSERT_NE(content, nullptr);
  // Each pair maps a kind given to SetBackground to the table entry it selects; e.g. kind 5
  // selects 11, while kinds 3, 1 and 6 all select 10.
  const std::vector<std::pair<int, int>> kinds = {{4, 9}, {5, 11}, {3, 10}, {1, 10}, {6, 10}};
  for (const auto& [kind, entry] : kinds) {
    // The colour argument only counts for kind 7, so 0 is passed for the table kinds.
    content->SetBackground(kind, 0);
    EXPECT_EQ(content->BackgroundIndex(), entry) << kind;
    EXPECT_EQ(content->GetBackgroundColour(), LookColour(entry)) << kind;
  }
  // Kind 7 takes the screen's own colour, written 0x00BBGGRR.
  content->SetBackground(7, 0x00332211);
  EXPECT_EQ(content->GetBackgroundColour(), wxColour(0x11, 0x22, 0x33));
  // Going back to a table kind replaces the script's own colour with the table's entry, here 11.
  content->SetBackground(5, 0);
  EXPECT_EQ(content->GetBackgroundColour(), LookColour(11));
}

// One area kind for the parametrised look check: how to make it, the exact style classes its own
// node carries, and the table entries for its background and text.
struct AreaLookCase {
  const char* name;
  std::function<PlatformControl*(WxFactory&, BaseView*)> make;
  std::vector<std::string> classes;
  int background;
  int text;  // 30: none of its own
};

class AreaLookTest : public ContentTest, public ::testing::WithParamInterface<AreaLookCase> {};

// The areas take their colours from the stylesheet's box classes, with no style provider of
// their own; what they hold inherits the text colour; wx keeps the same colours.
TEST_P(AreaLookTest, ColoursFromBoxClassesWithoutAStyleOfItsOwn) {
  const AreaLookCase& c = GetParam();
  ASSERT_TRUE(Look().ChooseFonts());  // the fonts complete the stylesheet, which is loaded then
  ASSERT_TRUE(Look().Style().Made());
  WxControlContent* content = MakeContent();
  ASSERT_NE(content, nullptr);
  contentView->Show();
  AreaView& view = NewView(c.name);
  // The pen is set to the content before the factory call, so the area under check is made there.
  PenAt(content, 0, 0);
  // Comparing the provider count before and after shows that making the area created no style
  // provider.
  const int before = ProvidersMade();
  PlatformControl* made = c.make(*factory_, &view);
  ASSERT_NE(made, nullptr);
  view.Adopt(made);
  wxWindow& window = *dynamic_cast<WxPlatformControl*>(made)->GetWindow();
  EXPECT_EQ(ProvidersMade(), before);
  // The class lists compare element by element, so both the set of classes and their order must
  // match.
  EXPECT_EQ(StyleClassesOf(OwnNode(window)), c.classes);
  // The colour the toolkit paints and the colour wx keeps are read separately, and both must equal
  // entry c.background.
  EXPECT_EQ(PaintedColour(window, "background-color"), GetColour(c.background));
  EXPECT_EQ(window.GetBackgroundColour(), LookColour(c.background));
  auto* control = dynamic_cast<WxPlatformControl*>(made);
  EXPECT_EQ(control->BackgroundColourIndex(), c.background);
  EXPECT_EQ(control->TextColourIndex(), c.text);
  // The Context case has no text class, so only its index is compared and no text colour is read.
  if (c.text != colour::kLibraryDefault) {
    EXPECT_EQ(PaintedColour(window, "color"), GetColour(c.text));
    EXPECT_EQ(window.GetForegroundColour(), LookColour(c.text));
  }
}

// The last argument names each instance after its area, e.g. .../Content, .../CommitBar,
// .../Context.
INSTANTIATE_TEST_SUITE_P(
    Areas, AreaLookTest,
    ::testing::Values(AreaLookCase{"Content",
                                   [](WxFactory& f, BaseView* v) { return f.CreateContent(v); },
                                   {"tv-box-back-9", "tv-box-text-19"},
                                   9,
                                   19},
                      AreaLookCase{"CommitBar",
                                   [](WxFactory& f, BaseView* v) { return f.CreateCommitBar(v); },
                                   {"tv-box-back-7", "tv-box-text-6"},
                                   7,
                                   6},
                      AreaLookCase{"Context",
                                   [](WxFactory& f, BaseView* v) { return f.CreateContext(v); },
                                   {"tv-box-back-5"},
                                   5,
                                   colour::kLibraryDefault}),
    [](const auto& info) { return std::string(info.param.name); });

// A script's own colour has no class: it is the content area's own, and a colour of the table
// afterwards shows through its class again.
TEST_F(ContentTest, AScriptsOwnColourIsTheAreasOwnUntilATableColourComesBack) {
  ASSERT_TRUE(Look().ChooseFonts());  // the fonts complete the stylesheet, which is loaded then
  ASSERT_TRUE(Look().Style().Made());
  WxControlContent* content = MakeContent();
  ASSERT_NE(content, nullptr);
  // The content's own GTK node is read directly, because a script's own colour is set on it
  // without any class.
  GtkWidget* node = OwnNode(*content);
  content->SetBackground(7, 0x00332211);
  // Only the back class goes; the text class for entry 19 stays, so the text colour still comes
  // from the table.
  EXPECT_EQ(StyleClassesOf(node), std::vector<std::string>{"tv-box-text-19"});
  EXPECT_EQ(PaintedColour(node, "background-color"), wxColour(0x11, 0x22, 0x33));
  content->SetBackground(5, 0);
  // Back on kind 5, a back class for entry 11 returns ahead of the text class.
  EXPECT_EQ(StyleClassesOf(node), (std::vector<std::string>{"tv-box-back-11", "tv-box-text-19"}));
  EXPECT_EQ(PaintedColour(node, "background-color"), GetColour(11));
  EXPECT_EQ(content->GetBackgroundColour(), LookColour(11));
}

TEST_F(ContentTest, PanelAboveTheCommitBarBothAsWideAsTheArea) {
  WxControlContent* content = MakeContent();
  ASSERT_NE(content, nullptr);
  FillContent(*content, 300);
  auto* panelControl = dynamic_cast<WxPlatformControl*>(panel);
  auto* barControl = dynamic_cast<WxPlatformControl*>(bar);
  EXPECT_EQ(content->MainChild(), panelControl);
  EXPECT_EQ(content->CommitBar(), barControl);
  wxSizer* sizer = content->GetLayoutSizer();
  ASSERT_NE(sizer, nullptr);
  EXPECT_THAT(WindowsOf(sizer), ElementsAre(panelControl->GetWindow(), barControl->GetWindow()));
  // Proportion 1 with wxEXPAND gives the panel all spare height and the full width; the bar at
  // proportion 0 keeps its own height below it, as wide as the area.
  EXPECT_EQ(sizer->GetItem(static_cast<size_t>(0))->GetProportion(), 1);
  EXPECT_TRUE(sizer->GetItem(static_cast<size_t>(0))->GetFlag() & wxEXPAND);
  EXPECT_EQ(sizer->GetItem(static_cast<size_t>(1))->GetProportion(), 0);
  EXPECT_TRUE(sizer->GetItem(static_cast<size_t>(1))->GetFlag() & wxEXPAND);
  // Reset: line steps of 15 pixels (scaled), no sideways scrolling, at the top.
  EXPECT_EQ(content->VerticalRate(), ScaledSize(15));
  EXPECT_EQ(content->HorizontalRate(), 0);
  EXPECT_EQ(Top(*content), 0);

  // The screen goes: the panel and the bar end, and the area keeps no sizer.
  panel->Destroy();
  bar->Destroy();
  EXPECT_EQ(content->CommitBar(), nullptr);
  PumpPending();
  EXPECT_EQ(content->GetLayoutSizer(), nullptr);
  // The base wxScrolledWindow sizer is read as well, so neither the layout sizer nor wx's own
  // still holds the ended windows.
  EXPECT_EQ(content->wxScrolledWindow::GetSizer(), nullptr);
}

TEST_F(ContentTest, PageNoticesScrollAPageAndLineStepsStopExactlyAtTheEnd) {
  WxControlContent* content = MakeContent();
  ASSERT_NE(content, nullptr);
  FillContent(*content, 1500);
  screen->ShowScreen();
  LayOut(*content, wxSize(300, 200));
  // A page is the client height, at most 200 here; the 1500-pixel panel makes End exceed three
  // pages, so two page downs cannot hit the end.
  const int page = content->GetClientSize().y;
  ASSERT_GT(End(*content), 3 * page);

  // Page events are queued and awaited with PumpUntil, because the view only moves when the
  // content handles them.
  Queue(*content, new wxScrollWinEvent(wxEVT_SCROLLWIN_PAGEDOWN));
  EXPECT_TRUE(PumpUntil([&] { return Top(*content) == page; })) << Top(*content);
  Queue(*content, new wxScrollWinEvent(wxEVT_SCROLLWIN_PAGEDOWN));
  EXPECT_TRUE(PumpUntil([&] { return Top(*content) == 2 * page; })) << Top(*content);
  Queue(*content, new wxScrollWinEvent(wxEVT_SCROLLWIN_PAGEUP));
  EXPECT_TRUE(PumpUntil([&] { return Top(*content) == page; })) << Top(*content);

  // Line steps of the area's own scroll bar: 15 pixels, the last one stops at the end.
  const auto line = [&](wxEventType type) {
    wxScrollWinEvent event(type, 0, wxVERTICAL);
    event.SetEventObject(content);
    content->GetEventHandler()->ProcessEvent(event);
  };
  line(wxEVT_SCROLLWIN_LINEDOWN);
  // One line down from a page adds exactly one scaled step of 15.
  EXPECT_EQ(Top(*content), page + ScaledSize(15));
  // Starting 4 pixels before the end, a full step would overshoot; it must stop at End, and a
  // further step must stay there.
  content->Scroll(-1, End(*content) - 4);
  line(wxEVT_SCROLLWIN_LINEDOWN);
  EXPECT_EQ(Top(*content), End(*content));
  line(wxEVT_SCROLLWIN_LINEDOWN);
  EXPECT_EQ(Top(*content), End(*content));
  // A page down near the end stops there too.
  content->Scroll(-1, End(*content) - 10);
  Queue(*content, new wxScrollWinEvent(wxEVT_SCROLLWIN_PAGEDOWN));
  EXPECT_TRUE(PumpUntil([&] { return Top(*content) == End(*content); }));
}

TEST_F(ContentTest, PageDownKeyOnAFieldScrollsThePage) {
  WxControlContent* content = MakeContent();
  ASSERT_NE(content, nullptr);
  FillContent(*content, 1500);
  // The field is a child of the panel's window, so it lies inside the content's scrolled area.
  auto* field = new TestField(dynamic_cast<WxPlatformControl*>(panel)->GetWindow());
  AreaView& fieldView = NewView("field");
  fieldView.Adopt(field);
  fieldView.Show();
  screen->ShowScreenWithKeyboard();
  LayOut(*content, wxSize(300, 200));
  ASSERT_TRUE(static_cast<PlatformControl*>(field)->SetFocus());
  // Focus arrives asynchronously; the key presses are sent only once the field holds it.
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field; }));
  const int page = content->GetClientSize().y;
  wxUIActionSimulator keys;
  // With focus in the field, Page Down must still move the content by one client height, and Page
  // Up must bring it back to 0.
  keys.Char(WXK_PAGEDOWN);
  EXPECT_TRUE(PumpUntil([&] { return Top(*content) == page; })) << Top(*content);
  keys.Char(WXK_PAGEUP);
  EXPECT_TRUE(PumpUntil([&] { return Top(*content) == 0; })) << Top(*content);
}

TEST_F(ContentTest, HistoryNoticeNavigatesWhenTheViewAcceptsTheStep) {
  WxControlContent* content = MakeContent();
  ASSERT_NE(content, nullptr);
  // Each notice clears the log, queues a history notice carrying the direction in its int, waits
  // up to 500 ms for a first entry, then pumps so later entries arrive too.
  const auto notice = [&](int direction) {
    log.clear();
    auto* event = new wxCommandEvent(EVT_HISTORY_NOTICE);
    event->SetInt(direction);
    Queue(*content, event);
    // The wait's result is ignored; an empty log makes the expectations below fail instead.
    PumpUntil([&] { return !log.empty(); }, std::chrono::milliseconds(500));
    PumpPending();
    return log;
  };
  // While the view accepts the step, each notice is logged first as a KeyDown and then as a
  // Navigate with the same direction, for 2 and 1 alike.
  EXPECT_THAT(notice(2), ElementsAre("content: KeyDown 2", "content: Navigate 2"));
  EXPECT_THAT(notice(1), ElementsAre("content: KeyDown 1", "content: Navigate 1"));
  // Once the view declines, only the KeyDown is logged, so the content navigates only on the
  // view's consent.
  contentView->acceptsHistory = false;
  EXPECT_THAT(notice(2), ElementsAre("content: KeyDown 2"));
  EXPECT_THAT(notice(1), ElementsAre("content: KeyDown 1"));
}

TEST_F(ContentTest, AccessibleContentStandsAtItsFullHeightInTheScrollingMainPanel) {
  // The accessible main window's main panel scrolls; the area inside it does not.
  auto* mainPanel = new TestContent(screen);
  mainPanel->SetSize(300, 200);
  AreaView& view = NewView("content");
  contentView = &view;
  auto* content = new WxAcc_ControlContent(mainPanel, wxPoint(0, 0));
  view.Adopt(content);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(content, 0, wxEXPAND);
  // Qualified so the wx sizer of the main panel itself is set, not its layout sizer.
  mainPanel->wxScrolledWindow::SetSizer(sizer);
  FillContent(*content, 900);
  mainPanel->wxScrolledWindow::Show();
  screen->ShowScreen();
  wxSizer* own = content->GetLayoutSizer();
  ASSERT_NE(own, nullptr);
  // Unlike the plain content, whose panel takes proportion 1, this panel keeps proportion 0, so
  // the area grows to the panel's 900 pixels instead of scrolling them.
  EXPECT_EQ(own->GetItem(static_cast<size_t>(0))->GetProportion(), 0);
  // A vertical rate of 0 means the area does not scroll itself; the 15-pixel step belongs to the
  // main panel instead.
  EXPECT_EQ(content->VerticalRate(), 0);
  EXPECT_GE(content->GetMinSize().y, 900);
  EXPECT_EQ(mainPanel->VerticalRate(), ScaledSize(15));
  mainPanel->Layout();
  EXPECT_GE(mainPanel->GetVirtualSize().y, 900);
  // Page Down scrolls the main panel.
  const auto queue = [&] {
    auto* event = new wxScrollWinEvent(wxEVT_SCROLLWIN_PAGEDOWN);
    event->SetEventObject(content);
    content->GetEventHandler()->QueueEvent(event);
  };
  queue();
  EXPECT_TRUE(PumpUntil([&] {
    return mainPanel->GetViewStart().y == mainPanel->GetClientSize().y;
  })) << mainPanel->GetViewStart().y;
}

// --- the context line ---------------------------------------------------------------------------

TEST_F(ContentTest, ContextShowsTheTitleBehindThreeBlanksShortenedToItsWidth) {
  AreaView& view = NewView("context");
  // The pen is set with non-zero values, yet the context must still stand at (0,0), as checked
  // below.
  PenAt(screen, 3, 10);
  auto* context = dynamic_cast<WxControlContext*>(factory_->CreateContext(&view));
  ASSERT_NE(context, nullptr);
  view.Adopt(context);
  EXPECT_EQ(factory_->GetStatusCode(), 0);
  EXPECT_EQ(context->GetName(), "Context");
  EXPECT_EQ(context->GetPosition(), wxPoint(0, 0));
  EXPECT_FALSE(context->IsShown());
  EXPECT_EQ(screen->ContextArea(), context);
  ASSERT_NE(context->TitleLabel(), nullptr);
  wxWindow* title = context->TitleLabel()->GetWindow();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetParent(), context);
  EXPECT_EQ(context->GetBackgroundColour(), LookColour(5));
  // The title carries its own colours, entries 0 and 27, apart from the context's background entry
  // 5.
  EXPECT_EQ(title->GetBackgroundColour(), LookColour(0));
  EXPECT_EQ(title->GetForegroundColour(), LookColour(27));

  wxSizer* sizer = context->GetLayoutSizer();
  ASSERT_NE(sizer, nullptr);
  // The minimum height is the scaled 38 pixels of the line; spacers hold no window, so the only
  // window listed is the title.
  EXPECT_EQ(sizer->GetMinSize().y, ScaledSize(38));
  EXPECT_THAT(WindowsOf(sizer), ElementsAre(title));
  view.Show();
  context->SetSize(600, 38);
  // SetText puts three blanks in front, and the stored text, the label and the tooltip all carry
  // that form.
  context->SetText("Uw inkomsten");
  EXPECT_EQ(context->StoredText(), "   Uw inkomsten");
  EXPECT_EQ(context->TitleLabel()->GetText(), "   Uw inkomsten");
  EXPECT_EQ(context->ToolTipText(), "   Uw inkomsten");
  // The title spans the line: both spacers take nothing without an alignment.
  EXPECT_EQ(sizer->GetItem(static_cast<size_t>(0))->GetProportion(), 0);
  EXPECT_EQ(sizer->GetItem(static_cast<size_t>(2))->GetProportion(), 0);

  const std::string longTitle =
      "Inkomsten uit tegenwoordige en vroegere dienstbetrekking en uit "
      "periodieke uitkeringen en verstrekkingen";
  context->SetText(longTitle);
  // At 160 pixels the long title cannot fit, so after layout the shown text is shorter, ends with
  // "..." and measures no more than 160 pixels.
  context->SetSize(160, 38);
  PumpPending();
  const std::string shown = context->TitleLabel()->GetText();
  EXPECT_TRUE(shown.size() > 3 && shown.ends_with("...")) << shown;
  EXPECT_LT(shown.size(), longTitle.size());
  EXPECT_LE(title->GetTextExtent(ToWx(shown)).GetWidth(), 160);
  // Wide again: the whole title.
  context->SetSize(2000, 38);
  PumpPending();
  EXPECT_EQ(context->TitleLabel()->GetText(), "   " + longTitle);
}

TEST_F(ContentTest, AccessibleContextStaysHidden) {
  // A separate AccFact, whose pen's parent is set to the screen, makes this context.
  AccFact accessible;
  AreaView& view = NewView("context");
  Pen& pen = accessible.GetPen();
  pen.SetParent(screen);
  PlatformControl* control = accessible.CreateContext(&view);
  ASSERT_NE(dynamic_cast<WxAcc_ControlContext*>(control), nullptr);
  view.Adopt(control);
  view.Show();
  // Even after its view is shown and the screen is laid out again, the window must stay hidden.
  control->RelayoutScreen();
  EXPECT_FALSE(dynamic_cast<WxPlatformControl*>(control)->GetWindow()->IsShown());
}

// --- the commit bar -----------------------------------------------------------------------------

class CommitBarTest : public ContentTest {
 protected:
  // Each case gets a content with a 100-pixel panel and its commit bar, holding seven test buttons
  // made in a screen's order, each recording its caption into clicks.
  void SetUp() override {
    content = MakeContent();
    ASSERT_NE(content, nullptr);
    FillContent(*content, 100);
    barWindow = dynamic_cast<WxPlatformControl*>(bar)->GetWindow();
    // In the order a screen makes them.
    for (const auto& [caption, code] : std::vector<std::pair<const char*, int>>{{"Annuleren", 2048},
                                                                                {"OK", 16},
                                                                                {"Vorige", 16384},
                                                                                {"Verder", 32},
                                                                                {"Printen", 8},
                                                                                {"Volgende", 64},
                                                                                {"Terug", 16385}})
      new TestButton(barWindow, caption, code, &clicks);
  }
  // Screen-reader mode is a flag that outlives a single case, so it is cleared after every case,
  // including those that never set it.
  void TearDown() override { SetScreenReaderModeFlag(false); }

  // The commit bar as its concrete type, for the group accessors.
  WxControlCommit* Bar() { return dynamic_cast<WxControlCommit*>(bar); }

  WxControlContent* content = nullptr;
  wxWindow* barWindow = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(CommitBarTest, CancelAndPreviousAtTheLeftConfirmAndContinueAtTheRight) {
  EXPECT_EQ(barWindow->GetName(), "Commitbar");
  EXPECT_EQ(barWindow->GetBackgroundColour(), LookColour(7));
  EXPECT_EQ(barWindow->GetForegroundColour(), LookColour(6));
  ASSERT_NE(Bar()->GetLayoutSizer(), nullptr);
  // In plain mode, Printen with code 8 appears in neither group.
  EXPECT_THAT(Labels(Bar()->LeftGroup()), ElementsAre("Annuleren", "Vorige", "Terug"));
  EXPECT_THAT(Labels(Bar()->RightGroup()), ElementsAre("OK", "Verder", "Volgende"));
  // Escape clicks the last cancel button of the content's commit bar.
  screen->Cancel();
  EXPECT_THAT(clicks, ElementsAre("Annuleren"));
}

TEST_F(CommitBarTest, ScreenReaderFindsEveryButtonAtTheLeftInCreationOrder) {
  // The flag is set before GetLayoutSizer is asked for, so the grouping made there sees
  // screen-reader mode and puts every button, Printen included, on the left.
  SetScreenReaderModeFlag(true);
  ASSERT_NE(Bar()->GetLayoutSizer(), nullptr);
  EXPECT_THAT(Labels(Bar()->LeftGroup()),
              ElementsAre("Annuleren", "OK", "Vorige", "Verder", "Printen", "Volgende", "Terug"));
  EXPECT_TRUE(Labels(Bar()->RightGroup()).empty());
}

TEST_F(CommitBarTest, AButtonMadeLaterJoinsItsGroupAndAnEndedBarIsForgotten) {
  ASSERT_NE(Bar()->GetLayoutSizer(), nullptr);
  // The new button with code 128 joins the end of the right group only after GetLayoutSizer is
  // called again.
  new TestButton(barWindow, "Ondertekenen", 128, &clicks);
  Bar()->GetLayoutSizer();
  EXPECT_THAT(Labels(Bar()->RightGroup()), ElementsAre("OK", "Verder", "Volgende", "Ondertekenen"));
  // Ending the bar clears the content's link to it, so the later Cancel finds no button and no
  // click is recorded.
  bar->Destroy();
  EXPECT_EQ(content->CommitBar(), nullptr);
  screen->Cancel();  // nothing to click
  EXPECT_TRUE(clicks.empty());
}

}  // namespace

// The print preview from the keyboard, opened as the program's print popup opens it: the popup's
// run holds the other windows while the preview opens and gives them back as it ends. Real keys
// (XTest); the names as the accessibility toolkit holds them, as a screen reader reads them.
// Closed by its keys, the preview gives the keyboard back to the main window, on the control
// that had it. The wheel over the zoom scrolls the page. The toolkit's own dialogs of a print (the
// printer's dialog from the main window and from the preview's "Afdrukken", the page's font
// chooser with Shift held) take the keyboard as they open and give it back as they close, the
// pointer parked off every window; the printer's dialog lists only its file printer and is only
// ever cancelled, so nothing reaches a printer.
#include <gtest/gtest.h>

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/gdicmn.h>
#include <wx/print.h>
#include <wx/scrolwin.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "core/iface/IfaceSeams.h"
#include "core/iface/KeyState.h"
#include "core/iface/PlatformServices.h"
#include "tests/ui/progress/DialogTestSupport.h"
#include "tests/ui/screens/ToolkitDialogHand.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/print/WxControlPrint.h"
#include "ui/controls/print/WxPrintout.h"

namespace {

WxPreviewFrame* OpenPreview() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<WxPreviewFrame*>(window); frame && !frame->IsBeingDeleted())
      return frame;
  return nullptr;
}

// The accessible name of the preview's window that holds the keyboard focus: the deepest one
// whose widget holds the toolkit's focus (the zoom keeps it on an inner button of its own).
std::string FocusedName() {
  WxPreviewFrame* frame = OpenPreview();
  if (frame == nullptr || !frame->IsActive()) return "(geen focus)";
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(frame->GetHandle()));
  if (focus == nullptr || !gtk_widget_has_focus(focus)) return "(geen focus)";
  std::function<wxWindow*(wxWindow&)> holder = [&](wxWindow& window) -> wxWindow* {
    for (wxWindow* child : window.GetChildren())
      if (wxWindow* found = holder(*child)) return found;
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    const bool holds =
        widget != nullptr && (widget == focus || gtk_widget_is_ancestor(focus, widget));
    return holds ? &window : nullptr;
  };
  wxWindow* focused = holder(*frame);
  return focused != nullptr ? std::string(AccessibleName(*focused)) : "(geen focus)";
}

wxWindow* BarControl(const std::string& name) {
  WxPreviewFrame* frame = OpenPreview();
  if (frame == nullptr) return nullptr;
  for (wxWindow* child : frame->GetControlBar()->GetChildren())
    if (AccessibleName(*child) == name) return child;
  return nullptr;
}

bool ReadsAsFocused(wxWindow& window) {
  AtkObject* accessible = gtk_widget_get_accessible(static_cast<GtkWidget*>(window.GetHandle()));
  AtkStateSet* states = accessible != nullptr ? atk_object_ref_state_set(accessible) : nullptr;
  const bool focused = states != nullptr && atk_state_set_contains_state(states, ATK_STATE_FOCUSED);
  if (states != nullptr) g_object_unref(states);
  return focused;
}

// The Tab stops of a three-page preview on its first page, in order: the previous page cannot be
// shown from there and is passed by; the page itself closes the round.
const std::vector<std::string> kRound = {
    "Afdrukken", "Eerste pagina", "Pagina",   "Volgende pagina", "Laatste pagina",
    "Uitzoomen", "Zoomen",        "Inzoomen", "Sluiten",         "Afdrukvoorbeeld"};

class PreviewKeysTest : public DialogTest {
 protected:
  PreviewKeysTest() {
    // The program's event modes from its start: no rounds of interface updates by the library,
    // idle events only for the windows that ask.
    wxUpdateUIEvent::SetUpdateInterval(-1);
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
  }
  ~PreviewKeysTest() override {
    if (WxPreviewFrame* frame = OpenPreview()) frame->Close(true);
    EXPECT_TRUE(PumpUntil([] { return OpenPreview() == nullptr; }));
    wxUpdateUIEvent::SetUpdateInterval(0);
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_ALL);
    wxIdleEvent::SetMode(wxIDLE_PROCESS_ALL);
  }

  // A preview of three pages, opened while a run (the print popup with its progress) holds the
  // other windows; the run ends and gives the main window back, active.
  WxPreviewFrame* OpenFromARun() {
    auto* print = dynamic_cast<WxControlPrint*>(factory_->CreatePrint(nullptr, "", 1));
    if (print == nullptr) return nullptr;
    for (int page = 1; page <= 3; ++page) {
      if (page > 1) factory_->NewPrintPage();
      PlatformControl* element =
          factory_->CreatePrintString(nullptr, "pagina " + std::to_string(page), 0, 0, 0);
      if (element == nullptr) return nullptr;
      [[maybe_unused]] const bool placed = element->PrintDirect();
      element->Destroy();
    }
    {
      const wxWindowDisabler run;
      print->Show();
    }
    print->Destroy();  // the print run ends; the preview keeps its pages
    Main().Raise();
    return OpenPreview();
  }

  // Presses the key and waits until the focus is on another stop (every stop has its name).
  std::string Press(int key, int modifiers = wxMOD_NONE) {
    const std::string before = FocusedName();
    simulator_.Char(key, modifiers);
    [[maybe_unused]] const bool moved = PumpUntil([&before] {
      const std::string now = FocusedName();
      return now != before && now != "(geen focus)";
    });
    return FocusedName();
  }

  // The preview open from a run, the keyboard on its first control.
  WxPreviewFrame* OpenWithTheKeyboard() {
    WxPreviewFrame* frame = OpenFromARun();
    if (frame == nullptr) return nullptr;
    EXPECT_TRUE(PumpUntil([this, frame] { return frame->IsActive() && !Main().IsEnabled(); }))
        << "the main window still takes the keys";
    EXPECT_TRUE(PumpUntil([] { return FocusedName() == "Afdrukken"; })) << FocusedName();
    return frame;
  }

  wxUIActionSimulator simulator_;
};

TEST_F(PreviewKeysTest, TheKeyboardIsOnTheNamedBarOnceTheRunThatOpenedItEnded) {
  WxPreviewFrame* frame = OpenFromARun();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(PumpUntil([this, frame] { return frame->IsActive() && !Main().IsEnabled(); }))
      << "the main window still takes the keys";
  ASSERT_TRUE(PumpUntil([] { return FocusedName() == "Afdrukken"; })) << FocusedName();
  wxWindow* focused = wxWindow::FindFocus();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(wxGetTopLevelParent(focused), frame);
}

TEST_F(PreviewKeysTest, TabAndShiftTabGoRoundTheNamedStops) {
  ASSERT_NE(OpenWithTheKeyboard(), nullptr);
  std::vector<std::string> forward{FocusedName()};
  for (std::size_t step = 0; step < kRound.size() && forward.back() != "(geen focus)"; ++step) {
    forward.push_back(Press(WXK_TAB));
    if (forward.back() == "Zoomen") {
      wxWindow* zoom = BarControl("Zoomen");
      ASSERT_NE(zoom, nullptr);
      EXPECT_TRUE(ReadsAsFocused(*zoom)) << "the zoom does not read as focused";
    }
  }
  std::vector<std::string> expected = kRound;
  expected.push_back(kRound.front());  // round again
  EXPECT_EQ(forward, expected);

  std::vector<std::string> backward{FocusedName()};
  for (std::size_t step = 0; step < kRound.size() && backward.back() != "(geen focus)"; ++step)
    backward.push_back(Press(WXK_TAB, wxMOD_SHIFT));
  expected.assign(kRound.rbegin(), kRound.rend());
  expected.insert(expected.begin(), kRound.front());
  EXPECT_EQ(backward, expected);
}

TEST_F(PreviewKeysTest, ThePageFieldTellsTheCountAndEscapeCloses) {
  WxPreviewFrame* frame = OpenFromARun();
  ASSERT_NE(frame, nullptr);
  wxWindow* page = frame->FindWindow(wxID_PREVIEW_GOTO);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(AccessibleName(*page), "Pagina");
  // Told as the library learns the count, with the first page drawn.
  EXPECT_TRUE(PumpUntil([page] { return AccessibleDescription(*page) == "van 3"; }))
      << AccessibleDescription(*page);
  ASSERT_TRUE(PumpUntil([frame] { return frame->IsActive() && FocusedName() == "Afdrukken"; }))
      << FocusedName();
  simulator_.Char(WXK_ESCAPE);
  EXPECT_TRUE(PumpUntil([] { return OpenPreview() == nullptr; }));
  EXPECT_TRUE(Main().IsEnabled());
}

// The wheel over the zoom scrolls the page the way it turns, as it does over the page itself, and
// leaves the zoom: a user who scrolls with the pointer resting there changes nothing unseen.
TEST_F(PreviewKeysTest, TheWheelOverTheZoomScrollsThePageAndLeavesTheZoom) {
  WxPreviewFrame* frame = OpenWithTheKeyboard();
  ASSERT_NE(frame, nullptr);
  auto* zoom = dynamic_cast<wxChoice*>(BarControl("Zoomen"));
  ASSERT_NE(zoom, nullptr);
  wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
  ASSERT_NE(preview, nullptr);
  wxScrolledWindow* page = preview->GetCanvas();
  ASSERT_NE(page, nullptr);
  // Zoomed in until the page is well taller than the window, the zoom not at either end of its
  // list: the wheel either way would step on.
  for (int press = 0; press < 10 && page->GetVirtualSize().y <= 2 * page->GetClientSize().y;
       ++press) {
    frame->GetControlBar()->DoZoomIn();
    PumpPending();
  }
  ASSERT_GT(page->GetVirtualSize().y, 2 * page->GetClientSize().y);
  page->Scroll(-1, 0);
  PumpPending();
  const int chosen = zoom->GetSelection();
  const int zoomed = preview->GetZoom();
  ASSERT_NE(chosen, wxNOT_FOUND);
  ASSERT_GT(chosen, 0) << "the wheel up would step on";
  ASSERT_LT(chosen, static_cast<int>(zoom->GetCount()) - 1) << "the wheel down would step on";
  // Down from the page's top, then as many notches back up to it.
  for (const int button : {kWheelDown, kWheelUp}) {
    SCOPED_TRACE(button == kWheelDown ? "down" : "up");
    const int before = page->GetViewStart().y;
    ASSERT_TRUE(TurnWheel(*zoom, button, 2));
    EXPECT_TRUE(PumpUntil([&] {
      return button == kWheelDown ? page->GetViewStart().y > before
                                  : page->GetViewStart().y < before;
    })) << "the page stays at "
        << page->GetViewStart().y;
    PumpPending();
    EXPECT_EQ(zoom->GetSelection(), chosen);
    EXPECT_EQ(preview->GetZoom(), zoomed);
  }
  EXPECT_EQ(page->GetViewStart().y, 0) << "as many notches up as down";
}

// Escape and "Sluiten" (from the keyboard), plain and in screen-reader mode: the preview closes
// and the main window has the keyboard again, on the field that had it before the print.
TEST_F(PreviewKeysTest, ClosedByItsKeysItGivesTheKeyboardBack) {
  // The main window's fields, as the program's inputs are: the screen notes which one has the
  // focus as it loses the keyboard and puts it back there as it gets it again.
  new TestField(&Main());
  auto* field = new TestField(&Main());
  field->Move(10, 50);
  const struct {
    const char* name;
    std::function<void(wxUIActionSimulator&)> close;
  } closings[] = {
      {"Escape", [](wxUIActionSimulator& keys) { keys.Char(WXK_ESCAPE); }},
      {"Sluiten",
       [](wxUIActionSimulator& keys) {
         wxWindow* close = BarControl("Sluiten");
         ASSERT_NE(close, nullptr);
         close->SetFocus();
         ASSERT_TRUE(PumpUntil([] { return FocusedName() == "Sluiten"; })) << FocusedName();
         keys.Char(WXK_SPACE);
       }},
  };
  for (const bool screenReader : {false, true}) {
    SetScreenReaderModeFlag(screenReader);
    for (const auto& closing : closings) {
      SCOPED_TRACE(std::string(closing.name) + (screenReader ? " with -A" : " plain"));
      Main().Raise();
      ASSERT_TRUE(static_cast<PlatformControl*>(field)->SetFocus());
      ASSERT_TRUE(PumpUntil([&] { return Main().IsActive() && wxWindow::FindFocus() == field; }));
      ASSERT_NE(OpenWithTheKeyboard(), nullptr);
      ASSERT_TRUE(ParkPointer());
      closing.close(simulator_);
      ASSERT_TRUE(PumpUntil([] { return OpenPreview() == nullptr; }));
      EXPECT_TRUE(PumpUntil([this] { return Main().IsActive(); })) << "no window has the keyboard";
      EXPECT_TRUE(PumpUntil([field] { return wxWindow::FindFocus() == field; }));
      EXPECT_EQ(wxWindow::FindFocus(), field);
    }
  }
  SetScreenReaderModeFlag(false);
}

// --- the toolkit's own dialogs of a print --------------------------------------------------------

// A field of the main window with the keyboard, as the program's inputs are.
TestField* FieldWithTheKeyboard(TestScreen& main) {
  auto* field = new TestField(&main);
  field->Move(10, 50);
  main.Raise();
  EXPECT_TRUE(static_cast<PlatformControl*>(field)->SetFocus());
  EXPECT_TRUE(PumpUntil([&] { return main.IsActive() && wxWindow::FindFocus() == field; }));
  return field;
}

GtkWindow* ToolkitWindowOf(wxWindow& window) { return GTK_WINDOW(window.GetHandle()); }

// Printed on the printer from the main window: the printer's dialog takes the keyboard, Escape
// cancels the print ("U hebt de print afgebroken." is queued), and the field has it again.
TEST_F(PreviewKeysTest, ThePrintersDialogTakesTheKeyboardAndACancelGivesItBack) {
  OnlyTheFilePrinter();
  TestField* field = FieldWithTheKeyboard(Main());
  ASSERT_TRUE(ParkPointer());
  auto* print = dynamic_cast<WxControlPrint*>(factory_->CreatePrint(nullptr, "", 0));
  ASSERT_NE(print, nullptr);
  PlatformControl* element = factory_->CreatePrintString(nullptr, "pagina 1", 0, 0, 0);
  ASSERT_NE(element, nullptr);
  ASSERT_TRUE(element->PrintDirect());
  element->Destroy();
  {
    const ToolkitDialogHand hand(ToolkitDialogHand::Answer::kEscape);
    EXPECT_FALSE(print->PrintDirect());
    ASSERT_EQ(hand.Seen().size(), 1u);
    EXPECT_TRUE(hand.Seen()[0].tookKeyboard) << hand.Seen()[0].kind;
    EXPECT_EQ(hand.Seen()[0].standsOver, ToolkitWindowOf(Main()));
  }
  EXPECT_EQ(QueuedTexts(sink_), std::vector<std::string>{"U hebt de print afgebroken."});
  print->Destroy();
  EXPECT_TRUE(PumpUntil([&] { return Main().IsActive() && wxWindow::FindFocus() == field; }))
      << (Main().IsActive() ? "the focus is elsewhere" : "no window has the keyboard");
}

// "Afdrukken" of the preview, pressed from the keyboard: the printer's dialog stands over the
// preview and takes the keyboard; cancelled, the preview has it again, on "Afdrukken".
TEST_F(PreviewKeysTest, ThePreviewsPrintersDialogGivesTheKeyboardBackToTheBar) {
  OnlyTheFilePrinter();
  WxPreviewFrame* frame = OpenWithTheKeyboard();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(FocusedName(), "Afdrukken");
  ASSERT_TRUE(ParkPointer());
  const ToolkitDialogHand hand(ToolkitDialogHand::Answer::kEscape);
  simulator_.Char(WXK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return hand.Seen().size() == 1; }));
  EXPECT_TRUE(hand.Seen()[0].tookKeyboard) << hand.Seen()[0].kind;
  EXPECT_EQ(hand.Seen()[0].standsOver, ToolkitWindowOf(*frame));
  EXPECT_TRUE(PumpUntil([frame] { return frame->IsActive() && FocusedName() == "Afdrukken"; }))
      << FocusedName();
}

// Shift held as the preview sets its page up: the page's font chooser stands over the preview
// (not over the main window), takes the keyboard, and as it closes, cancelled or confirmed, the
// preview has the keyboard on its bar.
TEST_F(PreviewKeysTest, ThePagesFontChooserStandsOverThePreviewAndGivesItTheKeyboardBack) {
  for (const auto answer :
       {ToolkitDialogHand::Answer::kEscape, ToolkitDialogHand::Answer::kConfirm}) {
    SCOPED_TRACE(answer == ToolkitDialogHand::Answer::kEscape ? "cancelled" : "confirmed");
    ASSERT_TRUE(ParkPointer());
    IfaceSeams().modifierKeys = [](int key) { return key == kShiftKey; };
    const ToolkitDialogHand hand(answer);
    WxPreviewFrame* frame = OpenFromARun();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return hand.Seen().size() == 1; }));
    IfaceSeams().modifierKeys = {};
    EXPECT_TRUE(hand.Seen()[0].tookKeyboard) << hand.Seen()[0].kind;
    EXPECT_EQ(hand.Seen()[0].standsOver, ToolkitWindowOf(*frame));
    EXPECT_TRUE(PumpUntil([frame] { return frame->IsActive() && FocusedName() == "Afdrukken"; }))
        << FocusedName();
    frame->Close(true);
    ASSERT_TRUE(PumpUntil([] { return OpenPreview() == nullptr; }));
  }
}

}  // namespace

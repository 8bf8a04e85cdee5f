/*
 * Checks how the layout-changed event spreads through a window tree. SendLayoutChanged reaches
 * each window once, handles the popup frame and its child before the main window's other children,
 * and sends to the main window last. A popup being destroyed is skipped. RebuildLayout has its
 * fonts ready before the event arrives, NotifyColoursChanged ignores null, and
 * ReleaseDrawingObjects empties both the cache and the fonts.
 */
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <string>
#include <vector>

#include "tests/ui/look/LookTestSupport.h"

namespace {

// Records which windows heard the layout-changed event, in order. Handlers skip the event, as a
// control's does after it applied its font: it must not reach the parent again.
class Recorder {
 public:
  void Watch(wxWindow* window) {
    // The window pointer is captured so that each entry records the name of the window that heard
    // the event. Every event is expected to carry id 0.
    window->Bind(EVT_LAYOUT_CHANGED, [this, window](wxCommandEvent& event) {
      heard.push_back(window->GetName().ToStdString());
      EXPECT_EQ(event.GetId(), 0);
      event.Skip();
    });
  }
  std::vector<std::string> heard;
};

// Expected order: the popup and then its field, next the panel and then its button, and the main
// window last.
TEST(LayoutChanged, EveryWindowOnceMainWindowLast) {
  Recorder recorder;
  auto* main = new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxDefaultSize,
                           wxDEFAULT_FRAME_STYLE, "main");
  auto* panel = new wxPanel(main, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
  auto* button = new wxButton(panel, wxID_ANY, "ok", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button");
  auto* popup = new wxFrame(main, wxID_ANY, "popup", wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_FRAME_STYLE, "popup");
  auto* field = new wxPanel(popup, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "field");
  for (wxWindow* w : std::initializer_list<wxWindow*>{main, panel, button, popup, field})
    recorder.Watch(w);

  SendLayoutChanged(main);
  EXPECT_EQ(recorder.heard,
            (std::vector<std::string>{"popup", "field", "panel", "button", "main"}));
  // A popup that is closing hears nothing more.
  popup->Destroy();
  recorder.heard.clear();
  SendLayoutChanged(main);
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"panel", "button", "main"}));
  // Deleting the main window also deletes its remaining child windows, as wxWidgets does for
  // children.
  delete main;
}

// The handler checks the standard font while the event is being handled, so it proves the fonts
// were chosen before the event was sent.
TEST(LayoutChanged, RebuildChoosesFontsFirst) {
  auto look = MakeTestLook();
  auto* main = new wxFrame(nullptr, wxID_ANY, "main");
  bool fontsThere = false;
  main->Bind(EVT_LAYOUT_CHANGED,
             [&](wxCommandEvent&) { fontsThere = look->Font(StandardFont::kStandard).IsOk(); });
  EXPECT_TRUE(look->RebuildLayout(main));
  EXPECT_TRUE(fontsThere);
  delete main;
}

TEST(LayoutChanged, ColoursChangedReachTheMainWindow) {
  auto* main = new wxFrame(nullptr, wxID_ANY, "main");
  int heard = 0;
  main->Bind(wxEVT_SYS_COLOUR_CHANGED, [&](wxSysColourChangedEvent&) { ++heard; });
  // The null call must do nothing, so the count stays at the single event sent to main.
  NotifyColoursChanged(main);
  NotifyColoursChanged(nullptr);
  EXPECT_EQ(heard, 1);
  delete main;
}

// Fonts, a named picture and the icon are loaded first, so the release has something to empty.
TEST(LookAndFeel, ReleasingAtExitEmptiesEverything) {
  auto look = MakeTestLook();
  ASSERT_TRUE(look->ChooseFonts());
  (void)look->Named(NamedPicture::kHelp);
  (void)look->ProgramIcon();
  look->ReleaseDrawingObjects();
  EXPECT_EQ(look->Cache().Size(), 0u);
  EXPECT_FALSE(look->Font(StandardFont::kBold).IsOk());
}

}  // namespace

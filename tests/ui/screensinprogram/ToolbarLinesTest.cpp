// The toolbar under the content when its buttons need another number of lines, in the running
// program (started as its entry starts it, the real factory and form engine on the built resource
// folder), at the font the program picks itself and at a larger one, plain and with -A: the
// window made narrower than the buttons fit on their lines, then wide again. Each time the
// toolbar is as high as its lines, holds them wholly, stands at the window's bottom, and the
// content (with -A the main panel around it) ends where the toolbar starts.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include <wx/frame.h>
#include <wx/sizer.h>

#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/screens/WxControlScreen.h"

namespace {

struct LinesCase {
  const char* name;
  const char* font;   // -L; null: the program's own choice
  bool screenReader;  // -A: the toolbar stands below the main panel the content scrolls in
};

void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }

std::string Describe(const wxRect& rect) {
  return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) +
         "x" + std::to_string(rect.height);
}

// How many lines the toolbar's shown buttons stand on (their distinct tops).
int ButtonLines(wxWindow& toolbar) {
  std::set<int> tops;
  for (wxWindow* child : toolbar.GetChildren())
    if (child->IsShown() && control_registry::ControlOf(child) != nullptr)
      tops.insert(child->GetPosition().y);
  return static_cast<int>(tops.size());
}

class ToolbarLinesTest : public ProgramTest, public ::testing::WithParamInterface<LinesCase> {
 protected:
  void SetUp() override {
    const LinesCase& c = GetParam();
    StartupOptions options = Options();
    if (c.font != nullptr) options.commandLine.fontFace = std::string(c.font);
    options.commandLine.invertDetection = c.screenReader;
    ASSERT_TRUE(Start(std::move(options)));
    PumpPending();
    WxControlScreen* top = WxControlScreen::GetTopScreen();
    ASSERT_NE(top, nullptr);
    frame_ = dynamic_cast<wxFrame*>(top->GetWindow());
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(PumpUntil([this] { return frame_->IsShownOnScreen(); }));
    toolbar_ = top->Toolbar() != nullptr ? top->Toolbar()->GetWindow() : nullptr;
    ASSERT_NE(toolbar_, nullptr);
    wxWindow* content = top->ContentArea() != nullptr ? top->ContentArea()->GetWindow() : nullptr;
    ASSERT_NE(content, nullptr);
    // The window the toolbar stands below: the content, or with -A the main panel around it.
    above_ = content->GetParent() != frame_ ? content->GetParent() : content;
    ASSERT_EQ(above_->GetParent(), frame_);
    ASSERT_EQ(toolbar_->GetParent(), frame_);
  }

  // The window's client area made `width` wide (the height kept), and what that brought handled.
  void MakeWidth(int width) {
    const int height = frame_->GetClientSize().y;
    const int bar = toolbar_->GetSize().x;
    frame_->SetClientSize(width, height);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetClientSize() == wxSize(width, height); }))
        << frame_->GetClientSize().x;
    // The toolkit gives the toolbar its new width when it gets to it.
    ASSERT_TRUE(PumpUntil([&] { return toolbar_->GetSize().x != bar; }));
    PumpPending();
  }

  // Whether the toolbar is as high as its lines, holds them, stands at the window's bottom and
  // the window above it ends where it starts.
  bool LaidOut() const {
    const wxRect bar = toolbar_->GetRect();
    if (toolbar_->GetSizer() == nullptr || bar.height != toolbar_->GetSizer()->GetMinSize().y ||
        bar.GetBottom() + 1 != frame_->GetClientSize().y ||
        above_->GetRect().GetBottom() + 1 != bar.GetTop())
      return false;
    for (wxWindow* child : toolbar_->GetChildren())
      if (child->IsShown() && control_registry::ControlOf(child) != nullptr &&
          !wxRect(toolbar_->GetClientSize()).Contains(child->GetRect()))
        return false;
    return true;
  }

  // The same, once the toolkit has handled what the last change brought; what is wrong if not.
  void ExpectLaidOut(const std::string& when) {
    SCOPED_TRACE(when);
    if (PumpUntil([this] { return LaidOut(); }, std::chrono::seconds(2))) return;
    const wxRect bar = toolbar_->GetRect();
    ASSERT_NE(toolbar_->GetSizer(), nullptr);
    EXPECT_EQ(bar.height, toolbar_->GetSizer()->GetMinSize().y) << "as high as its lines";
    EXPECT_EQ(bar.GetBottom() + 1, frame_->GetClientSize().y) << Describe(bar);
    EXPECT_EQ(above_->GetRect().GetBottom() + 1, bar.GetTop())
        << Describe(above_->GetRect()) << " above " << Describe(bar);
    for (wxWindow* child : toolbar_->GetChildren()) {
      if (!child->IsShown() || control_registry::ControlOf(child) == nullptr) continue;
      EXPECT_TRUE(wxRect(toolbar_->GetClientSize()).Contains(child->GetRect()))
          << child->GetLabel() << " at " << Describe(child->GetRect()) << " in " << Describe(bar);
    }
  }

  DialogHand hand_{wxID_OK};
  wxFrame* frame_ = nullptr;
  wxWindow* toolbar_ = nullptr;
  wxWindow* above_ = nullptr;
};

TEST_P(ToolbarLinesTest, TheWindowIsLaidOutAgainWhenTheToolbarsLinesChange) {
  ASSERT_EQ(frame_->GetClientSize().x, 800);  // with -A the status line takes part of the 600
  ASSERT_NO_FATAL_FAILURE(ExpectLaidOut("at 800 wide"));
  const int wide = ButtonLines(*toolbar_);
  ASSERT_GE(wide, 1);

  // Narrower, step by step, until the buttons need another line.
  int width = 800;
  while (ButtonLines(*toolbar_) == wide && width > 300) {
    width -= 20;
    ASSERT_NO_FATAL_FAILURE(MakeWidth(width));
  }
  ASSERT_GT(ButtonLines(*toolbar_), wide) << "the buttons fit on " << wide << " at " << width;
  ExpectLaidOut("at " + std::to_string(width) + " wide");

  // Wide again: the lines of the start.
  ASSERT_NO_FATAL_FAILURE(MakeWidth(800));
  EXPECT_TRUE(PumpUntil([&] { return ButtonLines(*toolbar_) == wide; }))
      << ButtonLines(*toolbar_) << " lines";
  ExpectLaidOut("800 wide again");
  EXPECT_TRUE(hand_.Texts().empty());
}

const LinesCase kCases[] = {
    {"OwnFont", nullptr, false},
    {"LargerFont", "DejaVu Sans 9", false},
    {"OwnFontScreenReader", nullptr, true},
    {"LargerFontScreenReader", "DejaVu Sans 9", true},
};

INSTANTIATE_TEST_SUITE_P(Fonts, ToolbarLinesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

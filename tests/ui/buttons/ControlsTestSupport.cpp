/*
 * Builds the fixture that the button, label and drawing tests share, plus a few pixel helpers. The
 * constructor opens the GUI archive through a small application object and installs an ordinary or
 * accessible factory as the platform factory. It also pins the fonts and the modifier keys, and
 * builds a screen holding a panel and a 600×200 content area placed 250 pixels down. Tests place
 * the pen, make controls, adopt them into ClickViews that record what the controls report, and
 * show the screen. The destructor drops the views, destroys every top screen, then releases the
 * factory, fonts and application.
 */
#include "tests/ui/buttons/ControlsTestSupport.h"

#include <optional>

#include <wx/utils.h>

#include "core/iface/IfaceSeams.h"
#include "core/iface/PlatformServices.h"
#include "ui/controls/notes/NoteControls.h"
#include "ui/look/LookAndFeel.h"

PictureAppl::PictureAppl() {
  [[maybe_unused]] const bool opened =
      Repositories().Open("GUI", TARVALON_RESOURCE_DIR "/xr2013.gui", "");
  RegisterSingleton();
}

// --- ClickView -----------------------------------------------------------------------------------

ClickView::ClickView(std::string name, std::vector<std::string>& log)
    : RecordingView(std::move(name), log) {}

bool ClickView::ConfirmQueuedMessages() {
  ++clicks;
  // Lets a test check whether the click ran while the busy cursor was on.
  busyDuringClick = wxIsBusy();
  // The hook runs after the count went up, so it already sees this click counted.
  if (onClick) onClick();
  return true;
}

bool ClickView::Click() {
  ++deleteClicks;
  return true;
}

bool ClickView::ArrowKey(int direction) {
  arrows.push_back(direction);
  return true;
}

bool ClickView::CharTyped(char character) {
  typed += character;
  return true;
}

// --- ControlsTest --------------------------------------------------------------------------------

ControlsTest::ControlsTest(bool accessible) {
  appl_ = std::make_unique<PictureAppl>();
  if (accessible) {
    factory_ = std::make_unique<AccFact>();
  } else {
    factory_ = std::make_unique<WxFactory>();
  }
  // The destructor clears this seam before it frees the factory, so the seam never points at a
  // freed factory.
  IfaceSeams().platformFactory = factory_.get();
  // The shared display's keyboard belongs to the tests that type: no key is held here unless a
  // test presses one.
  IfaceSeams().modifierKeys = [](int) { return false; };
  // One pinned face at the fonts' design sizes, whatever else the machine has.
  Look().SetFontFace(std::string("DejaVu Sans"));
  Look().ReleaseStaticBitmaps();
  EXPECT_TRUE(Look().ChooseFonts());

  // Beside the windows of the other window tests, which stand at the top left.
  screen_ = new TestScreen("Knoppen", nullptr, wxPoint(0, 0));
  screen_->SetSize(wxSize(700, 500));
  panel_ = new TestPanel(screen_);
  content_ = new TestContent(panel_);
  content_->SetSize(wxSize(600, 200));
  content_->Move(wxPoint(0, 250));
  screen_->SetContentArea(content_);
  panel_->SetBackgroundColour(*wxWHITE);
  // Controls start hidden; the screen's own parts are shown, the frame lays its panel out.
  panel_->wxPanel::Show();
  content_->wxScrolledWindow::Show();
}

ControlsTest::~ControlsTest() {
  // The views go first, while their controls' windows still exist; then top screens are destroyed
  // until none is left, and the pump runs their deferred destruction.
  views_.clear();
  while (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->Destroy();
  PumpPending();
  // Resetting the flag keeps an accessible test's mode from reaching the next test.
  SetScreenReaderModeFlag(false);
  IfaceSeams().platformFactory = nullptr;
  factory_.reset();
  Look().SetFontFace(std::nullopt);
  Look().ReleaseStaticBitmaps();
  appl_.reset();
}

void ControlsTest::PenAt(PlatformControl* parent, int row, int column, int colourCode,
                         int colourValue) {
  // The factory's next Create call takes its parent, grid cell and colours from this pen; for
  // example, cell (2, 4) puts a control at ColumnToPixels(4), RowToPixels(2).
  Pen& pen = factory_->GetPen();
  pen.SetParent(parent);
  pen.SetCell(row, column);
  pen.SetExtent(colourCode, colourValue);
}

ClickView& ControlsTest::NewView(const std::string& name) {
  // The views are owned through unique_ptr, so a returned reference stays valid when the vector
  // grows.
  views_.push_back(std::make_unique<ClickView>(name, log_));
  return *views_.back();
}

ClickView& ControlsTest::Adopt(const std::string& name, PlatformControl* control) {
  ClickView& view = NewView(name);
  view.Adopt(control);
  view.Show();
  return view;
}

void ControlsTest::ShowScreen() {
  screen_->ShowScreen();
  screen_->wxFrame::Layout();
  PumpPending();
}

WxControlNote* ControlsTest::ShowNote(ClickView*& view) {
  PenAt(panel_, 2, 4);
  view = &NewView("note");
  auto* note = dynamic_cast<WxControlNote*>(Factory().CreateNote(view));
  // A factory result of another type counts as no note.
  if (note == nullptr) return nullptr;
  note->SetText("Vul hier het bedrag in.");
  view->Adopt(note);
  ShowScreen();
  view->Show();
  PumpPending();
  // A note that did not show, or has no caption, is also reported as null.
  return note->IsShown() && note->CaptionTitle() != nullptr ? note : nullptr;
}

::testing::AssertionResult ControlsTest::Focus(PlatformControl* control) {
  if (!control->SetFocus()) return ::testing::AssertionFailure() << "the control refused";
  auto* wx = dynamic_cast<WxPlatformControl*>(control);
  // Focus is first asked through the platform control, then awaited until the toolkit's own focus
  // lands on the control's window.
  if (!PumpUntil([&] { return wxWindow::FindFocus() == wx->GetWindow(); }))
    return ::testing::AssertionFailure() << "the window did not get the native focus";
  return ::testing::AssertionSuccess();
}

AccessibleControlsTest::AccessibleControlsTest() : ControlsTest(true) {
  // This runs after the base constructor has made the accessible factory.
  SetScreenReaderModeFlag(true);
}

AccessibleControlsTest::~AccessibleControlsTest() = default;

// --- pixels --------------------------------------------------------------------------------------

wxImage ImageOf(const wxBitmap& bitmap) { return bitmap.ConvertToImage(); }

wxColour PixelAt(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool SamePixels(const wxBitmap& a, const wxBitmap& b) {
  if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return false;
  const wxImage left = ImageOf(a);
  const wxImage right = ImageOf(b);
  // The images hold 3 bytes per pixel; a 10×4 bitmap compares 120 bytes, and the equal sizes
  // checked above give the right image as many bytes.
  const std::size_t bytes = static_cast<std::size_t>(left.GetWidth()) * left.GetHeight() * 3;
  return std::equal(left.GetData(), left.GetData() + bytes, right.GetData());
}

#pragma once
// What the window tests of the buttons, choices, rows, labels and drawings share: a program
// context of their own in which a factory (ordinary or accessible) is the program's, the fonts of
// one pinned face, the pictures of the built GUI archive (through a small application object that
// holds only that archive), a shown test screen with a panel and a content area, and views that
// count what their controls report.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/image.h>

#include "core/util/ProgramContext.h"
#include "tests/support/TestProduct.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/factory/WxFactory.h"

// The generic application object with the GUI archive of the resource folder the build made, so
// that the look-and-feel reads the program's pictures; screen-reader mode is allowed.
class PictureAppl : public TestProductAppl {
 public:
  PictureAppl();
  bool QueryOptionA() const override { return true; }
  // Nothing is sent and no return is made here.
  bool Send() override { return false; }
  bool CreateRoot() override { return false; }
};

// A view that counts what its control reports: clicks (ConfirmQueuedMessages), the Delete key's
// Click, arrow keys and typed characters. A hook runs inside each click.
class ClickView : public RecordingView {
 public:
  ClickView(std::string name, std::vector<std::string>& log);
  bool ConfirmQueuedMessages() override;
  bool Click() override;
  bool ArrowKey(int direction) override;
  bool CharTyped(char character) override;

  int clicks = 0;
  int deleteClicks = 0;
  std::vector<int> arrows;
  std::string typed;
  bool busyDuringClick = false;
  std::function<void()> onClick;
};

class WxControlNote;

class ControlsTest : public testing::Test {
 protected:
  explicit ControlsTest(bool accessible = false);
  ~ControlsTest() override;

  // Puts the pen on the parent at a grid cell, with a colour pair.
  void PenAt(PlatformControl* parent, int row, int column, int colourCode = 1, int colourValue = 0);
  // A view bound to the control, shown (which shows the control).
  ClickView& Adopt(const std::string& name, PlatformControl* control);
  ClickView& NewView(const std::string& name);
  // Shows the screen and lays it out.
  void ShowScreen();
  // A note made on the panel with a short explanation, shown with the screen, its view in
  // `view`; null when none was made or it did not show with its caption.
  WxControlNote* ShowNote(ClickView*& view);
  // Gives the control the focus as the dispatcher knows it, and waits until the toolkit agrees.
  ::testing::AssertionResult Focus(PlatformControl* control);

  WxFactory& Factory() { return *factory_; }

  ScopedProgramContext context_;
  std::vector<std::string> log_;
  std::unique_ptr<PictureAppl> appl_;
  std::unique_ptr<WxFactory> factory_;
  TestScreen* screen_ = nullptr;
  TestPanel* panel_ = nullptr;
  TestContent* content_ = nullptr;
  std::vector<std::unique_ptr<ClickView>> views_;
};

class AccessibleControlsTest : public ControlsTest {
 protected:
  AccessibleControlsTest();
  ~AccessibleControlsTest() override;
};

// The pixels of a bitmap as an image (its mask applied).
wxImage ImageOf(const wxBitmap& bitmap);
// The colour of one pixel.
wxColour PixelAt(const wxImage& image, int x, int y);
// Whether two bitmaps hold the same pixels.
bool SamePixels(const wxBitmap& a, const wxBitmap& b);

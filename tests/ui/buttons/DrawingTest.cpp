// Lines, arrows, pictures and the read-only amount: their windows, what they draw, an arrow that
// keeps pointing at its place after the content area scrolled, a picture that cannot be loaded, no
// windows for lines and arrows in screen-reader mode, and an amount too long for its field.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/dcmemory.h>

#include "core/components/ComponentSeams.h"
#include "tests/support/ModelTestHost.h"
#include "tests/ui/buttons/ControlsTestSupport.h"
#include "ui/controls/drawings/WxControlDrawings.h"
#include "ui/controls/drawings/WxControlValue.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"

namespace {

class DrawingTest : public ControlsTest {};

// What a control draws on a white canvas of its size: the pixels in colour entry 19.
std::vector<std::pair<int, int>> DrawnPixels(WxPlatformControl& control, wxSize size) {
  wxBitmap canvas(size.GetWidth(), size.GetHeight(), 24);
  {
    wxMemoryDC dc(canvas);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    control.PaintOn(dc);
    dc.SelectObject(wxNullBitmap);
  }
  const wxImage image = canvas.ConvertToImage();
  std::vector<std::pair<int, int>> pixels;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (PixelAt(image, x, y) == GetColour(19)) pixels.emplace_back(x, y);
  return pixels;
}

bool Has(const std::vector<std::pair<int, int>>& pixels, int x, int y) {
  return std::find(pixels.begin(), pixels.end(), std::pair(x, y)) != pixels.end();
}

TEST_F(DrawingTest, LineWindowsBySizeAndStyle) {
  PenAt(panel_, 2, 4);
  auto* plain = dynamic_cast<WxControlLine*>(Factory().CreateLine(nullptr, 20, true, 0));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetSize(), wxSize(ColumnToPixels(20), 1));
  EXPECT_EQ(plain->GetPosition(), wxPoint(ColumnToPixels(4), RowToPixels(2)));
  EXPECT_FALSE(plain->HasFrame());
  auto* total = dynamic_cast<WxControlLine*>(Factory().CreateLine(nullptr, 0, true, 2));
  EXPECT_EQ(total->GetSize(), wxSize(ColumnToPixels(13), 5)) << "13 columns without a length";
  auto* vertical = dynamic_cast<WxControlLine*>(Factory().CreateLine(nullptr, 20, false, 0));
  EXPECT_EQ(vertical->GetSize().GetWidth(), 1);
  EXPECT_TRUE(vertical->HasFrame()) << "rows and groups stretch it";
}

// A total line of style 2 shows a short vertical bar three pixels before its right end.
TEST_F(DrawingTest, TotalLineHasItsBarThreePixelsBeforeTheEnd) {
  PenAt(panel_, 2, 4);
  auto* total = dynamic_cast<WxControlLine*>(Factory().CreateLine(nullptr, 10, true, 2));
  ASSERT_NE(total, nullptr);
  const int w = total->GetSize().GetWidth();
  const auto pixels = DrawnPixels(*total, total->GetSize());
  for (int y = 0; y < 5; ++y) EXPECT_TRUE(Has(pixels, w - 3, y)) << y;
  EXPECT_TRUE(Has(pixels, 0, 2));
  EXPECT_TRUE(Has(pixels, w - 8, 2));
  EXPECT_FALSE(Has(pixels, w - 6, 2)) << "the gap before the mark";
  EXPECT_FALSE(Has(pixels, w - 2, 0));
}

TEST_F(DrawingTest, ArrowLivesInTheContentAreaAndFollowsItsStart) {
  PenAt(content_, 0, 0);
  auto* start = dynamic_cast<WxPlatformControl*>(Factory().CreateRow(nullptr, 1));
  ASSERT_NE(start, nullptr);
  Adopt("start", start);
  start->GetWindow()->SetSize(wxSize(500, 14));
  content_->SetVirtualSize(600, 800);
  content_->SetScrollRates(0, 1);
  PenAt(start, 0, 2);
  auto* arrow = dynamic_cast<WxControlArrow*>(Factory().CreateArrow(nullptr, 40, 3, 0));
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->GetParent(), content_);
  EXPECT_EQ(WxControlArrow::Arrows().back(), arrow);
  Adopt("arrow", arrow);
  ShowScreen();
  // What the content area does after its layout.
  WxControlArrow::PlaceShownArrows();
  const wxBitmap& head = GetNamedBitmap(NamedPicture::kArrowLeft);
  const ArrowPlacement expected =
      PlaceArrow({ColumnToPixels(2), 0}, ColumnToPixels(40), RowToPixels(3), head.GetHeight());
  EXPECT_EQ(arrow->GetSize(), wxSize(expected.size.width, expected.size.height));
  auto pointsRight = [&] {
    return arrow->GetScreenPosition() ==
           start->GetWindow()->ClientToScreen(wxPoint(expected.start.x, expected.start.y));
  };
  EXPECT_TRUE(pointsRight());
  content_->Scroll(0, 40);
  PumpPending();
  WxControlArrow::PlaceShownArrows();
  EXPECT_TRUE(pointsRight()) << "after scrolling";
  // The start moved by a layout: placing the arrows again follows it.
  start->GetWindow()->Move(start->GetWindow()->GetPosition() + wxPoint(0, 30));
  WxControlArrow::PlaceShownArrows();
  EXPECT_TRUE(pointsRight()) << "after the start moved";
  // It draws down, then right to its head.
  const auto pixels = DrawnPixels(*arrow, arrow->GetSize());
  EXPECT_TRUE(Has(pixels, 0, 0));
  const int y = expected.size.height - head.GetHeight() / 2 - 2;
  EXPECT_TRUE(Has(pixels, 0, y - 1));
  EXPECT_TRUE(Has(pixels, expected.size.width / 2, y));
}

TEST_F(DrawingTest, BlankArrowDrawsNothingAndArrowsLeaveTheListWhenTheyEnd) {
  PenAt(content_, 0, 0);
  auto* arrow = dynamic_cast<WxControlArrow*>(Factory().CreateArrow(nullptr, 40, 3, 1));
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->IsBlank());
  EXPECT_TRUE(DrawnPixels(*arrow, wxSize(50, 50)).empty());
  const std::size_t before = WxControlArrow::Arrows().size();
  static_cast<PlatformControl*>(arrow)->Destroy();
  PumpPending();
  EXPECT_EQ(WxControlArrow::Arrows().size(), before - 1);
  // Without a content area there is nowhere for an arrow.
  screen_->SetContentArea(nullptr);
  WxControlScreen::ForgetArea(*content_);
  EXPECT_EQ(Factory().CreateArrow(nullptr, 40, 3, 0), nullptr);
  EXPECT_EQ(Factory().GetStatusCode(), 1);
}

TEST_F(DrawingTest, PictureOfItsViewsText) {
  PenAt(panel_, 1, 1);
  ClickView& view = NewView("plaatje");
  view.SetText("help.bmp");
  auto* bitmap = dynamic_cast<WxControlBitmap*>(Factory().CreateBitmap(&view));
  ASSERT_NE(bitmap, nullptr);
  view.Adopt(bitmap);
  ASSERT_NE(bitmap->GetWindow(), nullptr);
  EXPECT_EQ(bitmap->GetSize(), bitmap->Picture().GetSize());
  EXPECT_EQ(bitmap->GetMinSize(), bitmap->Picture().GetSize());
  EXPECT_EQ(bitmap->GetText(), "help.bmp");
  bitmap->SetText("");
  EXPECT_EQ(bitmap->GetText(), "help.bmp");
}

// A picture whose file cannot be loaded gives no window.
TEST_F(DrawingTest, MissingPictureGivesNoWindow) {
  PenAt(panel_, 1, 1);
  ClickView& view = NewView("plaatje");
  view.SetText("bestaatniet.bmp");
  PlatformControl* made = Factory().CreateBitmap(&view);
  ASSERT_NE(made, nullptr);
  view.Adopt(made);
  EXPECT_EQ(dynamic_cast<WxPlatformControl*>(made)->GetWindow(), nullptr);
  view.Show();
  view.Hide();
}

class AccessibleDrawingTest : public AccessibleControlsTest {};

TEST_F(AccessibleDrawingTest, LinesAndArrowsHaveNoWindow) {
  PenAt(panel_, 1, 1);
  PlatformControl* line = Factory().CreateLine(nullptr, 20, true, 2);
  PlatformControl* arrow = Factory().CreateArrow(nullptr, 40, 3, 0);
  ASSERT_NE(dynamic_cast<WxAcc_WxWxControlLine*>(line), nullptr);
  ASSERT_NE(dynamic_cast<WxAcc_WxControlArrow*>(arrow), nullptr);
  EXPECT_EQ(dynamic_cast<WxPlatformControl*>(line)->GetWindow(), nullptr);
  EXPECT_EQ(dynamic_cast<WxPlatformControl*>(arrow)->GetWindow(), nullptr);
  (void)WxEventHandler::Get();  // a running program has its dispatcher
  EXPECT_TRUE(line->IsVisibleInView());
  ClickView& lineView = Adopt("line", line);
  ClickView& arrowView = Adopt("arrow", arrow);
  lineView.Hide();
  arrowView.Hide();
  EXPECT_TRUE(DrawnPixels(*dynamic_cast<WxPlatformControl*>(arrow), wxSize(20, 20)).empty());
  EXPECT_TRUE(DrawnPixels(*dynamic_cast<WxPlatformControl*>(line), wxSize(20, 20)).empty());
}

}  // namespace

namespace {

class ValueDisplayTest : public ControlsTest {
 protected:
  WxControlValue* MakeValue(int maxLength, int visibleLength) {
    PenAt(panel_, 4, 10);
    auto* value = dynamic_cast<WxControlValue*>(
        Factory().CreateValueDisplay(nullptr, maxLength, visibleLength));
    EXPECT_NE(value, nullptr);
    return value;
  }
};

// A computed amount of more digits than the display's maximum shows the overflow mark, not an
// empty field, and reports the too-long flag; its tool tip always says it is computed.
TEST_F(ValueDisplayTest, TooLongAmountShowsTheOverflowMarkAndRaisesTheFlag) {
  ModelTestHost host;
  host.messages[1304] = "Berekend bedrag, niet te wijzigen";
  ComponentSeams().modelHost = &host;
  Look().SetTooltipsEnabled(false);
  WxControlValue* value = MakeValue(11, 11);
  Look().SetTooltipsEnabled(true);
  ASSERT_NE(value, nullptr);
  EXPECT_FALSE(value->IsEditable());
  EXPECT_EQ(value->GetToolTipText(), "Berekend bedrag, niet te wijzigen");
  EXPECT_EQ(value->ToolTipText(), "Berekend bedrag, niet te wijzigen");
  EXPECT_FALSE(value->IsFormattedInput());
  value->SetText("12.345");
  EXPECT_EQ(value->GetValue(), "12.345");
  EXPECT_FALSE(static_cast<PlatformControl*>(value)->GetValueDisplayFlag());
  value->SetText("123.456.789.012");
  EXPECT_EQ(value->GetValue(), wxString(kValueOverflowMark.data()));
  EXPECT_TRUE(static_cast<PlatformControl*>(value)->GetValueDisplayFlag());
  value->SetText("7");
  EXPECT_EQ(value->GetValue(), "7");
  EXPECT_FALSE(value->GetValueDisplayFlag());
  ComponentSeams().modelHost = nullptr;
}

// Without a maximum the visible length is the limit.
TEST_F(ValueDisplayTest, VisibleLengthLimitsWithoutAMaximum) {
  WxControlValue* value = MakeValue(0, 6);
  ASSERT_NE(value, nullptr);
  value->SetText("12.345");
  EXPECT_FALSE(value->GetValueDisplayFlag());
  value->SetText("123.456");
  EXPECT_TRUE(value->GetValueDisplayFlag());
  PenAt(nullptr, 0, 0);
  EXPECT_EQ(Factory().CreateValueDisplay(nullptr, 11, 11), nullptr);
  EXPECT_EQ(Factory().GetStatusCode(), 1);
}

}  // namespace

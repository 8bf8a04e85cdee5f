#pragma once
// Decorations of a screen: pure looks, which the print layout reproduces. None of them takes part
// in a press, a command or a choice: each answers true without passing anything up (and, as no
// ButtonContainer, lets a button's command through).
//   DisplayController    the shared answers
//     BitmapController   a picture; its text is the bitmap name (BitmapView)
//     LineController     a horizontal or vertical line, with an operator mark (LineView)
//     ArrowController    an arrow from its place to its end cell (ArrowView)
// Lines and arrows print as the page's line and arrow elements.
#include <cstdint>
#include <string_view>

#include "formengine/controllers/BaseController.h"
#include "formengine/views/DisplayViews.h"

class DisplayController : public BaseController {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool Activate(Activation /*how*/) override {
    return true;  // decoration: nothing to do
  }
  [[nodiscard, gnu::warn_unused_result]] bool OnChildActivated(BaseController* /*child*/) override {
    return true;  // decoration: nothing to pass on
  }
};

class BitmapController : public DisplayController {
 public:
  BitmapController();
};

// The dash pattern of a printed line.
enum class LineStyle : int { kSolid = 0, kDotted = 1, kDashed = 2, kDashDot = 3, kDashDotDot = 4 };

class LineController : public DisplayController, public LineOwner {
 public:
  LineController();

  // A visible line prints as a line element at its column.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;

  // The script's orientation "verticaal" clears the horizontal flag.
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal ? 1 : 0; }
  void SetLength(int length) { length_ = length; }
  void SetOperator(LineOperator op) { operator_ = op; }
  // The script's "#" number beside the operator.
  void SetNumberValue(int value) { numberValue_ = value; }
  void SetLineStyle(LineStyle style) { lineStyle_ = style; }

  [[nodiscard]] bool IsHorizontal() const override { return horizontal_ != 0; }
  int Length() const override { return length_; }
  LineOperator Operator() const override { return operator_; }
  int NumberValue() const { return numberValue_; }
  LineStyle Style() const { return lineStyle_; }

 private:
  std::uint8_t horizontal_ = 1;
  int length_ = 0;
  LineOperator operator_ = LineOperator::kNone;
  int numberValue_ = 1;
  LineStyle lineStyle_ = LineStyle::kSolid;
};

class ArrowController : public DisplayController, public ArrowOwner {
 public:
  ArrowController();

  // A visible arrow prints from its column to the row above its end cell; the print cursor stays
  // on its row.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;

  void SetOrientationMark(std::uint8_t mark) { mark_ = mark; }
  // The cell the arrow points at (the parser reads the arrow's cursor there).
  void SetEnd(int row, int column) {
    endRow_ = row;
    endColumn_ = column;
  }

  std::uint8_t OrientationMark() const override { return mark_; }
  int EndRow() const override { return endRow_; }
  int EndColumn() const override { return endColumn_; }

 private:
  std::uint8_t mark_ = 0;
  int endRow_ = -1;
  int endColumn_ = -1;
};

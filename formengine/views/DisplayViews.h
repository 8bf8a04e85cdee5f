#pragma once
// The views of the decorations: each asks the factory for its control once, at its place.
//   BitmapView   the picture named by its text
//   LineView     length, horizontal flag and operator mark (LineOwner)
//   ArrowView    end column, end row and orientation mark (ArrowOwner)
#include <cstdint>

#include "formengine/views/BaseView.h"

// The operator mark beside a line (the numbers are the scripts' and the platform's).
enum class LineOperator : int { kNone = 0, kMinus = 1, kPlus = 2, kDivide = 3, kTimes = 4 };

// What a line's view asks of its controller (LineController).
class LineOwner {
 public:
  virtual ~LineOwner() = default;
  [[nodiscard]] virtual bool IsHorizontal() const = 0;
  virtual int Length() const = 0;
  virtual LineOperator Operator() const = 0;
};

// What an arrow's view asks of its controller (ArrowController).
class ArrowOwner {
 public:
  virtual ~ArrowOwner() = default;
  virtual std::uint8_t OrientationMark() const = 0;
  // The cell the arrow points at.
  virtual int EndRow() const = 0;
  virtual int EndColumn() const = 0;
};

class BitmapView : public BaseViewText {
 public:
  using BaseViewText::BaseViewText;
  void CreateControl() override;
};

class LineView : public BaseView {
 public:
  // `line`: the line's controller, the view's owner.
  template <class Line>
  explicit LineView(Line& line) : BaseView(line), line_(line) {}
  void CreateControl() override;

 private:
  LineOwner& line_;
};

class ArrowView : public BaseView {
 public:
  // `arrow`: the arrow's controller, the view's owner.
  template <class Arrow>
  explicit ArrowView(Arrow& arrow) : BaseView(arrow), arrow_(arrow) {}
  void CreateControl() override;

 private:
  ArrowOwner& arrow_;
};

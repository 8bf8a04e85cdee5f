#pragma once
// The views of the decorations (DisplayControllers.h): each asks the factory for its control
// once, at its place.
//   BitmapView   the picture named by its text
//   LineView     length, horizontal flag and operator mark
//   ArrowView    end column, end row and orientation mark
#include "formengine/views/BaseView.h"

class ArrowController;
class LineController;

class BitmapView : public BaseViewText {
 public:
  using BaseViewText::BaseViewText;
  void CreateControl() override;
};

class LineView : public BaseView {
 public:
  explicit LineView(LineController& controller);
  void CreateControl() override;

 private:
  LineController& line_;
};

class ArrowView : public BaseView {
 public:
  explicit ArrowView(ArrowController& controller);
  void CreateControl() override;

 private:
  ArrowController& arrow_;
};

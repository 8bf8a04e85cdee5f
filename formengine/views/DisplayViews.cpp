#include "formengine/views/DisplayViews.h"

#include "core/iface/PlatformFactory.h"
#include "formengine/controllers/DisplayControllers.h"

void BitmapView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreateBitmap(this));
}

LineView::LineView(LineController& controller) : BaseView(controller), line_(controller) {}

void LineView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreateLine(this, line_.Length(), line_.IsHorizontal(),
                                     static_cast<int>(line_.Operator())));
}

ArrowView::ArrowView(ArrowController& controller) : BaseView(controller), arrow_(controller) {}

void ArrowView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(
        factory->CreateArrow(this, arrow_.EndColumn(), arrow_.EndRow(), arrow_.OrientationMark()));
}

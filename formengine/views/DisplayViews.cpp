/*
 * Decoration views that each create their platform control once, passing the factory what their
 * controller exposes.
 */
#include "formengine/views/DisplayViews.h"

#include "core/iface/PlatformFactory.h"

void BitmapView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreateBitmap(this));
}

void LineView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  // The operator reaches the factory as the enum's int value.
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreateLine(this, line_.Length(), line_.IsHorizontal(),
                                     static_cast<int>(line_.Operator())));
}

void ArrowView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(
        factory->CreateArrow(this, arrow_.EndColumn(), arrow_.EndRow(), arrow_.OrientationMark()));
}

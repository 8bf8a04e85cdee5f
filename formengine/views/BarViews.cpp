/*
 * Each bar makes its control once: with one already present it returns, otherwise it is placed at
 * the pen and adopts the factory's control.
 */
#include "formengine/views/BarViews.h"

#include "core/iface/PlatformFactory.h"

void ToolbarView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreateToolbar(this));
}

void CommitView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreateCommitBar(this));
}

#pragma once
// The views of the bars: the toolbar is a frame (it remembers its focused button), the commit bar
// a plain area. Each asks the factory for its control once, at its place.
#include "formengine/views/ContainerViews.h"

class ToolbarView : public FrameView {
 public:
  using FrameView::FrameView;
  void CreateControl() override;
};

class CommitView : public BaseView {
 public:
  using BaseView::BaseView;
  void CreateControl() override;
};

#pragma once
// WxPen: the layout pen in pixels. A view fills it right before each create operation: the
// parent control, the grid cell (converted at once with the look's grid, so the factory reads
// pixels) and its controller's colour pair. The main window is made with the parent null.
#include <functional>

#include "core/iface/PlatformFactory.h"
#include "ui/rules/Metrics.h"

class WxPen final : public Pen {
 public:
  // The grid the cells are converted with (default: the look-and-feel's, at the current scale).
  using MetricsSource = std::function<LayoutMetrics()>;
  explicit WxPen(MetricsSource metrics = {});

  // SetRow, then SetColumn.
  void SetCell(int row, int column) override;
  // The vertical position: the row in pixels.
  void SetRow(int row);
  // The horizontal position: the column in pixels.
  void SetColumn(int column);
  void SetExtent(int code, int value) override;
  void SetParent(PlatformControl* parent) override { parent_ = parent; }
  PlatformControl* GetParent() const override { return parent_; }

  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int ExtentCode() const { return extentCode_; }
  int ExtentValue() const { return extentValue_; }

 private:
  MetricsSource metrics_;
  PlatformControl* parent_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  int extentCode_ = 1;  // 1: no colour
  int extentValue_ = 0;
};

#pragma once
// The elements a print layout places on a page, each a control without a window that a print
// view makes for one drawing: PrintDirect hands its element to the print control (Place), which
// keeps it on its last page; the control itself then ends with its view.
//   WxControlPrintBase
//     WxControlPrintString           a text at its row and column
//     WxControlPrintLine             a ruled line, with its marker sign
//     WxControlPrintArrow            an arrow down and across to its end column
//     WxControlPrintCurrencySymbol   the currency sign's bitmap, centred in its row
//     WxControlPrintBitmap           draws nothing: its cells stay empty
//     WxControlPrintFileTextLine     a line of the text file (file mode only)
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ui/controls/WxPlatformControl.h"
#include "ui/rules/PrintRules.h"

class WxControlPrintBase : public WxPlatformControl {
 public:
  WxControlPrintBase() : WxPlatformControl(nullptr, false) {}
  // The element goes onto the print control's last page; false without a print control or in
  // file mode.
  bool PrintDirect() override;
  // What is drawn; nothing for an element that draws nothing.
  virtual std::optional<PrintItem> Item() const = 0;

 protected:
  ~WxControlPrintBase() override = default;
};

class WxControlPrintString final : public WxControlPrintBase {
 public:
  WxControlPrintString(std::string_view text, int row, int column, int width)
      : item_{std::string(text), row, column}, width_(width) {}
  std::optional<PrintItem> Item() const override { return item_; }
  int Width() const { return width_; }

 private:
  PrintStringItem item_;
  int width_;  // kept: the text is already laid out to it
};

class WxControlPrintLine final : public WxControlPrintBase {
 public:
  WxControlPrintLine(int row, int column, int style, int marker, int thickness, int length,
                     int lineStyle, bool horizontal)
      : item_{row, column, marker, length, lineStyle, horizontal},
        style_(style),
        thickness_(thickness) {}
  std::optional<PrintItem> Item() const override { return item_; }

 private:
  PrintLineItem item_;
  int style_;
  int thickness_;  // kept: lines are drawn one pixel wide
};

class WxControlPrintArrow final : public WxControlPrintBase {
 public:
  WxControlPrintArrow(int startRow, int startColumn, int style, int arrowRow, int endColumn,
                      int extra)
      : item_{startRow, startColumn, arrowRow, endColumn}, style_(style), extra_(extra) {}
  std::optional<PrintItem> Item() const override { return item_; }

 private:
  PrintArrowItem item_;
  int style_;
  int extra_;
};

class WxControlPrintCurrencySymbol final : public WxControlPrintBase {
 public:
  WxControlPrintCurrencySymbol(int row, int column, std::string_view code)
      : item_{row, column, std::string(code)} {}
  std::optional<PrintItem> Item() const override { return item_; }

 private:
  PrintCurrencyItem item_;
};

class WxControlPrintBitmap final : public WxControlPrintBase {
 public:
  WxControlPrintBitmap(int first, int second, int third) : values_{first, second, third} {}
  std::optional<PrintItem> Item() const override { return std::nullopt; }

 private:
  std::array<int, 3> values_;
};

class WxControlPrintFileTextLine final : public WxControlPrintBase {
 public:
  // The line to write.
  void SetText(std::string_view text) override { line_ = std::string(text); }
  std::string GetText() const override { return line_; }
  // Writes the line into the print control's file; false (status code 1) when it failed.
  bool PrintDirect() override;
  std::optional<PrintItem> Item() const override { return std::nullopt; }

 private:
  std::string line_;
};

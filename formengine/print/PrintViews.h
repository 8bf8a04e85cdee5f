#pragma once
// The views of a print run.
//   PrintView                 the print area's: the platform's print control (preview, or the
//                             text file when an output name is given)
//   PrintViewBase (ContainerViews.h): an element drawn at once; whether the control took it
//     PrintStringView, PrintLineView, PrintArrowView, PrintCurrencySymbolView
//     PrintFileTextLineView   one line of the text file
//
// The element views are made for one drawing by the print panel and go right after: the factory
// draws the element when it creates the control, PrintDirect says whether it held content.
#include <string>
#include <string_view>

#include "formengine/print/PrintElements.h"
#include "formengine/views/ContainerViews.h"

class PrintView : public BaseView {
 public:
  PrintView(ViewOwner& owner, std::string_view outputName, int printOption);

  // The print control (AbstractPlatformFactory::CreatePrint); the status code tells a failure.
  void CreateControl() override;
  // Prints with preview (or writes the text file), every time it is asked.
  void Show() override;

  const std::string& OutputName() const { return outputName_; }
  int PrintOption() const { return printOption_; }

 private:
  std::string outputName_;
  int printOption_;
};

class PrintStringView : public PrintViewBase {
 public:
  PrintStringView(ViewOwner& owner, std::string_view text, int row, int column, int width);
  void CreateControl() override;

 private:
  std::string text_;
  int row_;
  int column_;
  int width_;
};

class PrintLineView : public PrintViewBase {
 public:
  PrintLineView(ViewOwner& owner, const PrintLineSpec& line, int row, int column, int style);
  void CreateControl() override;

 private:
  PrintLineSpec line_;
  int row_;
  int column_;
  int style_;
};

class PrintArrowView : public PrintViewBase {
 public:
  PrintArrowView(ViewOwner& owner, int row, int column, int style, int endRow, int endColumn);
  void CreateControl() override;

 private:
  int row_;
  int column_;
  int style_;
  int endRow_;
  int endColumn_;
};

class PrintCurrencySymbolView : public PrintViewBase {
 public:
  PrintCurrencySymbolView(ViewOwner& owner, int row, int column, std::string_view currencyCode);
  void CreateControl() override;

 private:
  int row_;
  int column_;
  std::string currencyCode_;
};

class PrintFileTextLineView : public PrintViewBase {
 public:
  using PrintViewBase::PrintViewBase;
  void CreateControl() override;
  // Hands the line to the control; false without one.
  [[nodiscard]] bool WriteLine(std::string_view line);
};

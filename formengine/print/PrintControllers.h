#pragma once
// The controllers a print script adds beside the ordinary ones, and the one way to make them.
//   PrintSectionController   a row whose content goes to the page header or footer
//     PrintHeaderController, PrintFooterController
//   PrintCommandController   a command that does its work when the section is laid out
//     PrintCmdStartBlockController, PrintCmdEndBlockController   keep the section on one page
//     PrintCmdPageBreakController    the page ends here
//     PrintCmdPageNumberController   the page's number at its row and column
//   MakePrintPart            makes any of them by kind (the script parser's door)
//
// Each lays itself out into the print panel in RenderPrint; visibility comes from its binding.
#include <memory>

#include "formengine/controllers/GroupControllers.h"

class PrintSectionController : public RowController {
 public:
  enum class Part { kHeader, kFooter };
  explicit PrintSectionController(Part part) : RowController(nullptr), part_(part) {}

  // When visible, the panel collects the header (footer) while its children lay themselves out
  // from the section's own column and row, each row below the one before it (a footer of three
  // rows takes three page rows); the cursor then goes below the lowest row reached. Whether a
  // child printed.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;
  Part SectionPart() const { return part_; }

 private:
  Part part_;
};

class PrintHeaderController : public PrintSectionController {
 public:
  PrintHeaderController() : PrintSectionController(Part::kHeader) {}
};

class PrintFooterController : public PrintSectionController {
 public:
  PrintFooterController() : PrintSectionController(Part::kFooter) {}
};

class PrintCommandController : public BaseController {};

class PrintCmdStartBlockController : public PrintCommandController {
 public:
  // Opens a kept-together block; prints nothing itself.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;
};

class PrintCmdEndBlockController : public PrintCommandController {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;
};

class PrintCmdPageBreakController : public PrintCommandController {
 public:
  // When visible, the page ends here; that counts as printed.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;
};

class PrintCmdPageNumberController : public PrintCommandController {
 public:
  // When visible, the cursor moves down by the controller's row and the page number goes at
  // its column.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;
};

// The print parts a script builds (the numbers are no format: only the names matter).
enum class PrintPart {
  kHeader,      // "printheader"
  kFooter,      // "printfooter"
  kStartBlock,  // before a screen of the print script
  kEndBlock,    // after it
  kPageBreak,   // "@(FF)"
  kPageNumber,  // "@(##)"
};

// A new controller of the part.
std::unique_ptr<BaseController> MakePrintPart(PrintPart part);

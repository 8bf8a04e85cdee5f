#pragma once
// The areas a form script is parsed into, and what the parser asks of them.
//   ParserController   a script-filled area: a screen's content or task-list area, or a print
//                      run (PrintParserArea adapts a PrintController)
#include <string_view>

#include "formengine/controllers/BaseController.h"
#include "formengine/script/ScriptValue.h"

class PrintController;

class ParserController : public BaseController {
 public:
  // The column origin given to the rows the parser makes (3 for a content area, else 0).
  virtual int AreaKind() const = 0;
  virtual void SetScope(std::string_view path) = 0;
  // Receives the screen flag word of a screen header.
  virtual void TargetArea(int screenFlags) = 0;
  virtual void ShowContext(std::string_view text, bool shown) = 0;
  virtual int ScreenFlags() const = 0;
  // Where screens and print sections go; null when the area has none.
  virtual BaseController* Panel() = 0;
  // A screen or print section is complete; false when it could not be laid out.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Finish() = 0;
  // Whether the rest of the included entry must be skipped (a print scope that does not apply).
  [[nodiscard, gnu::warn_unused_result]] virtual bool PrintAborted() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool ScreenReaderMode() const = 0;
  virtual void SetTitle(std::string_view title) = 0;
};

// A print run as a parse target: everything goes to the print area's panel.
class PrintParserArea final : public ParserController {
 public:
  explicit PrintParserArea(PrintController& print) : print_(print) {}

  int AreaKind() const override;
  void SetScope(std::string_view path) override;
  void TargetArea(int /*screenFlags*/) override {}
  void ShowContext(std::string_view /*text*/, bool /*shown*/) override {}
  int ScreenFlags() const override { return 0; }
  BaseController* Panel() override;
  [[nodiscard, gnu::warn_unused_result]] bool Finish() override;
  [[nodiscard, gnu::warn_unused_result]] bool PrintAborted() override;
  [[nodiscard, gnu::warn_unused_result]] bool ScreenReaderMode() const override {
    return false;  // printouts never use the accessible texts
  }
  void SetTitle(std::string_view /*title*/) override {}

 private:
  PrintController& print_;
};

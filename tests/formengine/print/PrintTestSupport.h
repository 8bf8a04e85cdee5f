#pragma once
// What the print tests share: a surface that records what the page draws, a form-engine host
// whose progress screen is the recording factory's progress dialog, a script runner whose
// "parse" is a function building the controller tree directly, and a label that prints its
// text the way the script's labels do.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/iface/FormEngineHost.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/print/PrintElements.h"
#include "formengine/print/PrintRun.h"
#include "tests/support/RecordingPlatformFactory.h"
#include "tests/support/StubFormEngineHost.h"

// Records "r,c text" per drawing, "page N" per next page, "job end", "progress N".
class RecordingSurface : public PrintSurface {
 public:
  bool DrawString(std::string_view text, int row, int column, int style) override;
  bool DrawLine(const PrintLineSpec& line, int row, int column, int style) override;
  bool DrawArrow(int row, int column, int style, int endRow, int endColumn) override;
  bool DrawCurrencySymbol(std::string_view code, int row, int column) override;
  bool NextPage(int nextPageNumber) override;
  bool EndPrintJob() override;
  void ShowProgress(int pageNumber) override;
  bool WriteTextLine(std::string_view line) override;

  std::vector<std::string> log;
  std::string text;            // the lines written, as the file would hold them
  int failDrawAfter = -1;      // the drawing after this many fails (-1: none)
  int failWriteAfter = -1;     // the same for written lines
  bool currencySymbol = true;  // whether the platform has the symbol
  int drawings = 0;
  int writes = 0;
};

// The form engine's host as far as a print run asks it: the progress screen is a progress
// dialog of the recording factory.
class ProgressScreenHost : public StubFormEngineHost {
 public:
  explicit ProgressScreenHost(RecordingPlatformFactory& factory) : factory_(factory) {}

  bool OpenProgressScreen() override;
  void NotifyCurrentScreen() override { calls.push_back("NotifyCurrentScreen"); }
  void CloseCurrentScreen() override { calls.push_back("CloseCurrentScreen"); }
  std::optional<BoundValueText> BindPathValue(std::string_view) override { return {}; }

  bool opensDialog = true;
  std::vector<std::string> calls;
  RecordingProgressDialog* dialog = nullptr;  // the last one opened (the factory keeps it)

 private:
  RecordingPlatformFactory& factory_;
};

// Installs the host for a scope.
class ScopedFormEngineHost {
 public:
  explicit ScopedFormEngineHost(FormEngineHost& host);
  ~ScopedFormEngineHost();
  ScopedFormEngineHost(const ScopedFormEngineHost&) = delete;
  ScopedFormEngineHost& operator=(const ScopedFormEngineHost&) = delete;

 private:
  FormEngineHost* previous_;
};

// A runner whose scripts are the entries of `scripts`; the parse runs `parse` with the area.
class ScriptedRunner : public PrintScriptRunner {
 public:
  std::optional<std::string> LoadScript(std::string_view name) override;
  bool ParseScript(PrintController& area, std::string_view script) override;
  int ProgressPercent() override { return percent; }
  void AbortParse() override { ++aborts; }

  std::map<std::string, std::string, std::less<>> scripts;
  std::function<bool(PrintController& area)> parse;
  int percent = 0;
  int aborts = 0;
  std::vector<std::string> loaded;
};

// A label as the print scripts have them: its text at its row and column, aligned and wrapped
// by the print panel, placeholders filled.
class PrintLabel : public BaseController {
 public:
  PrintLabel(std::string text, int row, int column, int alignment = 0, int width = 0);
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;

 private:
  std::string text_;
  int alignment_;
  int width_;
};

// The text file's content: every line written through the factory's file-text-line controls.
std::string WrittenText(const RecordingPlatformFactory& factory);

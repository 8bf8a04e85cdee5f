#pragma once
// The one form-script parser of the program and its entry points.
//   ParseScript            parses a screen, task-list or print script into an area
//   BuildScreenScript      builds a screen or task-list script, named, into an area: parsed the
//                          first time, rebuilt from its kept parse after that
//   ComposeAccessibleText  the text of a named-text list (screen-reader mode)
//   PrintScriptParser      the print run's door to the parser (PrintScriptRunner)
//
// The parser, its scanner and its builder are made on first use and live as long as the
// program; a parse runs synchronously on the user-interface thread, and a parse started from
// inside a running one fails.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "formengine/parser/ParserController.h"
#include "formengine/parser/ScriptBuildParts.h"
#include "formengine/print/PrintRun.h"
#include "formengine/script/ScriptIncludeSource.h"

// Where "#include" reads from (the screens archive, key "SCR"); null: inclusions read nothing.
void SetScriptIncludeSource(ScriptIncludeSource* source);

// Parses the text into the area, binding into the model. Row mode: content screens and print
// scripts. False when the text or the area is absent, on a syntax error (what was built before
// it stays built) and when a section could not be finished.
[[nodiscard]] bool ParseScript(std::optional<std::string_view> text, ParserController* area,
                               bool rowMode);
// The same with the bindings and notes going to the sink.
[[nodiscard]] bool ParseScriptInto(std::string_view text, ParserController& area, bool rowMode,
                                   ScriptBuildSink& sink);

// Builds the script `name` (its text: `text`) into the area as ParseScript does. Each script is
// parsed once per run: an accepted parse is kept by name and later builds replay it, giving the
// same tree, bindings and notes, unless the text or an entry it includes changed (then it is
// parsed again). A parse that failed, or that asked the model whether to include an entry, is not
// kept. LastScriptParseStop answers as after a parse.
[[nodiscard]] bool BuildScreenScript(std::string_view name, std::string_view text,
                                     ParserController& area, bool rowMode);
// The same with the bindings and notes going to the sink.
[[nodiscard]] bool BuildScreenScriptInto(std::string_view name, std::string_view text,
                                         ParserController& area, bool rowMode,
                                         ScriptBuildSink& sink);
// How often a script was built by name this run: parsed, and rebuilt from its kept parse.
struct ScreenScriptBuilds {
  int parsed = 0;
  int rebuilt = 0;
  int Total() const { return parsed + rebuilt; }
};
ScreenScriptBuilds ScreenScriptBuildsOf(std::string_view name);
// Drops the kept parses and the counts (a test's fresh start).
void ForgetParsedScreenScripts();

std::string ComposeAccessibleText(std::string_view text);
std::string ExpandLoopNames(std::string_view text);
// Where the last parse stopped: the line and column (both from 1) where the token that did not
// fit begins, in the text being read (an included entry while one was being read; the end of the
// script for a parse that ran to its end), and that token.
struct ScriptParseStop {
  int line = 0;
  int column = 0;
  int token = -1;
  std::string entry;  // the included entry the stop lies in ("PERSOON.SCR"); empty: the script
};
ScriptParseStop LastScriptParseStop();

class PrintScriptParser final : public PrintScriptRunner {
 public:
  // The print archive's entries (key "PRT").
  explicit PrintScriptParser(std::function<std::optional<std::string>(std::string_view)> load)
      : load_(std::move(load)) {}

  std::optional<std::string> LoadScript(std::string_view name) override { return load_(name); }
  [[nodiscard, gnu::warn_unused_result]] bool ParseScript(PrintController& area,
                                                          std::string_view script) override;
  int ProgressPercent() override;
  void AbortParse() override;

 private:
  std::function<std::optional<std::string>(std::string_view)> load_;
};

#include "formengine/parser/ScriptParse.h"

#include <memory>

#include "formengine/parser/ScriptBuilder.h"
#include "formengine/script/ScriptGrammarParser.h"
#include "formengine/script/ScriptLexer.h"

namespace {

struct GlobalParser {
  ScriptLexer lexer;
  ScriptGrammarParser parser;
  ScriptBuilder builder;
  ScriptParseStop lastStop;
  bool running = false;  // a parse from inside a parse must not reset the running one's state

  // The builder is told the parser before the parser is told the builder: both are members.
  GlobalParser() : parser(lexer, builder), builder(parser, lexer) {}
};

ScriptIncludeSource* includeSource = nullptr;

GlobalParser& Global() {
  static GlobalParser global;
  return global;
}

}  // namespace

void SetScriptIncludeSource(ScriptIncludeSource* source) {
  includeSource = source;
  Global().parser.SetIncludeSource(source);
}

bool ParseScriptInto(std::string_view text, ParserController& area, bool rowMode,
                     ScriptBuildSink& sink) {
  GlobalParser& global = Global();
  if (global.running) return false;
  global.running = true;
  global.parser.SetIncludeSource(includeSource);
  // The named texts are read in both modes: they name the inputs for a screen reader also
  // where the screen shows them without one.
  global.lexer.SetScreenReaderMode(true);
  global.builder.Begin(area, rowMode, sink, CurrentScriptTaskParts());
  const bool accepted = global.parser.ParseText(text);
  ScriptLexer::TextPosition stop = global.lexer.TokenPosition();
  global.lastStop = {stop.line, stop.column, global.parser.LookaheadToken(), std::move(stop.entry)};
  const bool finished = global.builder.End();
  global.running = false;
  return accepted && finished;
}

bool ParseScript(std::optional<std::string_view> text, ParserController* area, bool rowMode) {
  if (!text || area == nullptr) return false;
  static ModelBuildSink model;
  return ParseScriptInto(*text, *area, rowMode, model);
}

std::string ComposeAccessibleText(std::string_view text) {
  return Global().builder.ComposeAccessibleText(text);
}

std::string ExpandLoopNames(std::string_view text) { return Global().parser.ExpandLoopNames(text); }

ScriptParseStop LastScriptParseStop() { return Global().lastStop; }

bool PrintScriptParser::ParseScript(PrintController& area, std::string_view script) {
  PrintParserArea target(area);
  return ::ParseScript(script, &target, /*rowMode=*/true);
}

int PrintScriptParser::ProgressPercent() { return Global().lexer.ProgressPercent(); }

void PrintScriptParser::AbortParse() { Global().parser.AbortParse(); }

/*
 * Holds the program's one scanner, grammar parser and builder in a single object made on first
 * use, and runs every parse through it. ParseScriptInto and BuildScreenScriptInto each hand the
 * parser the include source, begin the builder on the area and sink, run the parser, record where
 * the scanner stopped, then end the builder. A running flag makes any parse started during another
 * fail at once. BuildScreenScriptInto also keeps, by name, the text and recording of each accepted
 * replayable parse, and replays it while the text and its included entries are unchanged, counting
 * parses and rebuilds per name.
 */
#include "formengine/parser/ScriptParse.h"

#include <map>
#include <memory>

#include "formengine/parser/ScriptBuilder.h"
#include "formengine/script/ScriptGrammarParser.h"
#include "formengine/script/ScriptLexer.h"

namespace {

// The scanner, parser and builder refer to one another, so they are made together; lastStop is
// what LastScriptParseStop returns.
struct GlobalParser {
  ScriptLexer lexer;
  ScriptGrammarParser parser;
  ScriptBuilder builder;
  ScriptParseStop lastStop;
  bool running = false;  // a parse from inside a parse must not reset the running one's state

  // The builder is told the parser before the parser is told the builder: both are members.
  GlobalParser() : parser(lexer, builder), builder(parser, lexer) {}
};

// Handed to the parser again at the start of every parse, not only when it is set.
ScriptIncludeSource* includeSource = nullptr;

// A screen script's parse, kept for the rest of the run.
struct KeptParse {
  std::string text;
  // What the parser recorded while reading the text; Rebuild replays it without scanning the text
  // again.
  ScriptGrammarParser::Recording recording;
  ScriptParseStop stop;
};

// parses holds only the kept parses, while builds holds counts for every name built, including
// names whose parse was not kept.
struct KeptParses {
  // std::less<> lets a string_view name be looked up without making a string.
  std::map<std::string, KeptParse, std::less<>> parses;
  std::map<std::string, ScreenScriptBuilds, std::less<>> builds;
};

KeptParses& Kept() {
  static KeptParses kept;
  return kept;
}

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
  // The refused call touches neither the builder nor lastStop, so the running parse's state stays
  // intact.
  if (global.running) return false;
  global.running = true;
  global.parser.SetIncludeSource(includeSource);
  // The named texts are read in both modes: they name the inputs for a screen reader also
  // where the screen shows them without one.
  global.lexer.SetScreenReaderMode(true);
  // The builder is begun on the area and sink before the parser runs, and is ended only after the
  // stop has been read.
  global.builder.Begin(area, rowMode, sink, CurrentScriptTaskParts());
  const bool accepted = global.parser.ParseText(text);
  // The stop is read from the scanner right after the parse, before End, together with the
  // parser's lookahead token.
  ScriptLexer::TextPosition stop = global.lexer.TokenPosition();
  global.lastStop = {stop.line, stop.column, global.parser.LookaheadToken(), std::move(stop.entry)};
  // End runs even after a rejected parse, so the builder is always closed; the result needs both
  // the parse and the end to succeed.
  const bool finished = global.builder.End();
  global.running = false;
  return accepted && finished;
}

bool BuildScreenScriptInto(std::string_view name, std::string_view text, ParserController& area,
                           bool rowMode, ScriptBuildSink& sink) {
  GlobalParser& global = Global();
  if (global.running) return false;
  KeptParses& kept = Kept();
  // The count entry is made on every call, before the parse, so ScreenScriptBuildsOf knows the
  // name even if its parse is never kept.
  ScreenScriptBuilds& builds = kept.builds.try_emplace(std::string(name)).first->second;
  global.parser.SetIncludeSource(includeSource);
  auto found = kept.parses.find(name);
  // Replay only for an identical text whose included entries the parser reports unchanged;
  // anything else falls through to a fresh parse.
  if (found != kept.parses.end() && found->second.text == text &&
      global.parser.IncludesUnchanged(found->second.recording)) {
    global.running = true;
    global.builder.Begin(area, rowMode, sink, CurrentScriptTaskParts());
    const bool accepted = global.parser.Rebuild(found->second.recording);
    // A rebuild reads no text, so the stop saved with the kept parse is reported again.
    global.lastStop = found->second.stop;
    const bool finished = global.builder.End();
    global.running = false;
    ++builds.rebuilt;
    return accepted && finished;
  }
  ScriptGrammarParser::Recording recording;
  global.running = true;
  global.lexer.SetScreenReaderMode(true);
  global.builder.Begin(area, rowMode, sink, CurrentScriptTaskParts());
  const bool accepted = global.parser.ParseText(text, &recording);
  ScriptLexer::TextPosition stop = global.lexer.TokenPosition();
  global.lastStop = {stop.line, stop.column, global.parser.LookaheadToken(), std::move(stop.entry)};
  const bool finished = global.builder.End();
  global.running = false;
  ++builds.parsed;
  // A failed or unreplayable parse erases the name's older kept parse. Example: "A" is kept, its
  // text then changes and fails to parse; the old entry is erased, so the next build of "A" parses
  // again instead of replaying the stale recording.
  if (accepted && finished && recording.Replayable()) {
    kept.parses.insert_or_assign(
        std::string(name), KeptParse{std::string(text), std::move(recording), global.lastStop});
  } else if (found != kept.parses.end()) {
    kept.parses.erase(found);
  }
  return accepted && finished;
}

bool BuildScreenScript(std::string_view name, std::string_view text, ParserController& area,
                       bool rowMode) {
  // One model sink per function, made on its first call.
  static ModelBuildSink model;
  return BuildScreenScriptInto(name, text, area, rowMode, model);
}

ScreenScriptBuilds ScreenScriptBuildsOf(std::string_view name) {
  const KeptParses& kept = Kept();
  const auto found = kept.builds.find(name);
  // A name never built gives zero counts.
  return found != kept.builds.end() ? found->second : ScreenScriptBuilds{};
}

void ForgetParsedScreenScripts() {
  Kept().parses.clear();
  Kept().builds.clear();
}

bool ParseScript(std::optional<std::string_view> text, ParserController* area, bool rowMode) {
  // A missing text or area fails before the shared parser's state is touched.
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
  // The print area is wrapped as a parser area and always read in row mode through the shared
  // parser, so it fails while another parse runs.
  PrintParserArea target(area);
  return ::ParseScript(script, &target, /*rowMode=*/true);
}

// Reports the shared scanner's progress through whatever text it is reading.
int PrintScriptParser::ProgressPercent() { return Global().lexer.ProgressPercent(); }

void PrintScriptParser::AbortParse() { Global().parser.AbortParse(); }

#pragma once
// Shared pieces of the form-script tests and benchmark: an action recorder, an in-memory include
// source, a scanner-only token dump, and sample scripts.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "formengine/script/ScriptActions.h"
#include "formengine/script/ScriptGrammarParser.h"
#include "formengine/script/ScriptIncludeSource.h"
#include "formengine/script/ScriptLexer.h"

// "NUMBER(5)", "QTEXT(\"a b\")", "'{'", "CHAR('x')", "HEXNUMBER(31)".
std::string DescribeToken(int token, const ScriptValue& value);
std::string DescribeValue(const ScriptValue& value);

// Every token of a text as the scanner alone delivers it.
std::vector<std::string> ScanAll(std::string_view text, bool screenReaderMode = false);

class MapIncludeSource : public ScriptIncludeSource {
 public:
  std::optional<std::string> LoadEntry(std::string_view entryName) override;
  std::map<std::string, std::string, std::less<>> entries;
  std::vector<std::string> requested;
};

// Records every reduction; answers the run time's questions from its settings.
class RecordingActions : public ScriptActions {
 public:
  struct Record {
    int rule;
    std::string text;                 // "lhs: a b c"
    std::vector<std::string> values;  // the right-hand values, described
    std::size_t tokensRead;           // tokens the scanner had delivered at the reduction
  };

  void Reduce(ScriptReduction& reduction) override;
  bool IncludeConditionHolds(const std::string& conditionPath) override;
  void BeginInclusion(const std::string& scopePath) override;
  bool SkipRestOfInclusion() override;

  // Texts of the reductions of one left-hand side ("label"), in order.
  std::vector<std::string> Of(std::string_view lhs) const;
  // The described value of the right-hand symbol at index of every reduction of that rule text.
  std::vector<std::string> ValuesOf(std::string_view ruleText, std::size_t index) const;
  bool Has(std::string_view ruleText) const;

  ScriptGrammarParser* parser = nullptr;  // set to count tokens and to abort
  std::set<std::string> trueConditions;
  bool skipRestOfInclusion = false;
  std::size_t abortAfter = 0;  // abort the parse after this many reductions (0: never)
  std::function<void(ScriptReduction&)> onReduce;

  std::vector<Record> records;
  std::vector<std::string> conditionsAsked;
  std::vector<std::string> inclusionScopes;
};

// A scanner, recorder, include source and parser wired together.
struct ScriptHarness {
  ScriptHarness();
  bool Parse(std::string_view text);

  ScriptLexer lexer;
  RecordingActions actions;
  MapIncludeSource includes;
  ScriptGrammarParser parser;
};

struct SampleScript {
  std::string name;
  std::string text;
};
void PrintTo(const SampleScript& script, std::ostream* os);

// Small scripts that together use every construct of the language.
const std::vector<SampleScript>& ConstructScripts();

// A script of many screens with many elements each, for the benchmark.
std::string LargeScript(int screens, int elementsPerScreen);

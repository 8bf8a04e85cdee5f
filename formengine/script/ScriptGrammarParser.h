#pragma once
// The parser of the form-script language: the LALR(1) tables of ScriptGrammar.y driven by
// yyfparser over a ScriptLexer. It hands every reduction to a ScriptActions and acts itself on
// the constructs that steer the scanner, each before the next token is read:
//   - "#for NAME = FIRST #to LAST" opens a loop record at the scanner's position after the head;
//     "#next" steps the newest record and jumps back to that position until LAST is passed
//     (a loop whose LAST is below FIRST runs once);
//   - "#include [condition] <scope> NAME" reads the entry NAME.SCR of the include source in place
//     (one level: an "#include" inside an included entry reads nothing);
//   - a scope statement may end the inclusion being read (ScriptActions::SkipRestOfInclusion).
// Quoted, angle and bracket texts arrive with loop names expanded (ExpandLoopNames).
//
// A parse can be kept (ParseText with a Recording) and run again later (Rebuild): the actions
// get the same reductions of the same values and the same inclusions, with no scanning. A
// recording is only as good as what the parse read: the entries it included (IncludesUnchanged
// reads them again) and no answer of the actions that could differ next time (an inclusion's
// condition, a skipped rest of an inclusion); Replayable() says whether it holds none.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formengine/script/ScriptActions.h"
#include "formengine/script/ScriptIncludeSource.h"
#include "formengine/script/ScriptLexer.h"
#include "formengine/script/ScriptValue.h"
#include "formengine/script/runtime/yyparser.h"

class ScriptGrammarParser : public yyfparser<ScriptValue> {
 public:
  // Texts of this length or more are left as they are by ExpandLoopNames.
  static constexpr std::size_t kMaxExpandLength = 512;

  // The scanner and the actions must outlive the parser.
  ScriptGrammarParser(ScriptLexer& lexer, ScriptActions& actions);

  // Where "#include" reads from; null (the default) includes nothing.
  void SetIncludeSource(ScriptIncludeSource* source) { includeSource_ = source; }

  // What one parse did, for Rebuild.
  struct Recording {
    yyrecording<ScriptValue> parse;
    // Every entry an "#include" asked for, with what it read (nothing: no entry, or no source).
    std::vector<std::pair<std::string, std::optional<std::string>>> inclusions;
    std::vector<std::string> inclusionScopes;  // handed to BeginInclusion, in order
    std::vector<std::string> stateTexts;       // StateText's answers, in order
    bool dependsOnAnswers = false;             // an inclusion's condition was asked, or a skip held

    bool Replayable() const { return !dependsOnAnswers; }
    void Clear() { *this = Recording(); }
  };

  // Parses one script. Loop records and named texts start empty and are dropped afterwards. True
  // when the whole text was accepted; after a syntax error the parse stops at the token that does
  // not fit (LookaheadToken()) and what the reductions built so far stays built. A parse started
  // from inside a running parse answers false at once. With a recording, the parse is recorded
  // into it (emptied first).
  bool ParseText(std::string_view text, Recording* recording = nullptr);

  // Runs a recorded parse again into the actions: the same answer as the parse gave, unless an
  // action ends it (AbortParse) or a skip of an inclusion's rest now holds (false). Answers false
  // at once inside a running parse.
  bool Rebuild(const Recording& recording);
  // Whether the include source still gives what the recorded parse read.
  bool IncludesUnchanged(const Recording& recording) const;

  // A text the actions work out from the scanner's or the loops' state at a reduction (an
  // accessible text): made by `make` (and kept while recording); in a rebuild, the kept one.
  std::string StateText(const std::function<std::string()>& make);

  // Ends the running parse after the reduction being performed (result: not accepted) and drops
  // the loop records and named texts.
  void AbortParse();

  // The text with each loop name enclosed in "#" replaced by the current value of its loop (the
  // oldest open loop of that name); "#1NAME#" gives the value plus 1; a name without a loop gives
  // nothing; "\#" gives "#". Unchanged while no loop is open or when the text is too long.
  std::string ExpandLoopNames(std::string_view text) const;

  ScriptLexer& Lexer() { return lexer_; }
  std::size_t OpenLoopCount() const { return loops_.size(); }

 protected:
  void RunReduction(int action) override;
  int GetToken() override;
  bool ReplayOther(int code) override;

 private:
  struct LoopRecord {
    std::string name;
    std::int64_t last = 0;
    std::int64_t current = 0;
    ScriptLexer::ReadPosition position;
  };

  void OpenLoop(std::span<const ScriptValue> head);
  void NextLoopPass();
  void Include(const ScriptValue& condition, const ScriptValue& scope, const ScriptValue& name);

  ScriptLexer& lexer_;
  ScriptActions& actions_;
  ScriptIncludeSource* includeSource_ = nullptr;
  std::vector<LoopRecord> loops_;
  bool parsing_ = false;
  Recording* recording_ = nullptr;         // the parse being recorded
  const Recording* rebuilding_ = nullptr;  // the recording being run again
  std::size_t nextScope_ = 0;
  std::size_t nextText_ = 0;
};

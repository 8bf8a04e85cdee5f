#pragma once
// What the form-script parser hands to the code that builds from a script: every reduction of the
// grammar (formengine/script/grammar/ScriptGrammar.y), in the order of the parse, and the few
// questions the run time needs answered while it acts on the scanner. The screen, task-list and
// print builder implements it.
#include <span>
#include <string>

#include "formengine/script/ScriptGrammarTables.h"  // generated from ScriptGrammar.y
#include "formengine/script/ScriptValue.h"

struct ScriptReduction {
  int rule;                    // rule number: ScriptRules()[rule] describes it
  ScriptSymbol lhs;            // the left-hand nonterminal
  int alternative;             // which of the rules of that nonterminal, from 0 in grammar order
  std::span<ScriptValue> rhs;  // the right-hand values, first to last
  // Both by name: script_rule::<lhs>::<rule>::kAlternative and the positions beside it
  // (ScriptRuleNames.h, generated from the grammar).
  // The value of the left-hand symbol: starts as a copy of rhs[0], or empty for an empty rule.
  // Optional parts are empty rules when absent, so an absent part reads as std::monostate.
  ScriptValue& result;
};

class ScriptActions {
 public:
  virtual ~ScriptActions() = default;

  // Every reduction, including those the run time acts on itself afterwards (loop heads,
  // "#next", inclusions, scope statements). Texts of quoted, angle and bracket tokens arrive with
  // their loop names expanded.
  virtual void Reduce(ScriptReduction& reduction) = 0;

  // An "#include" with a condition: whether the condition path is true.
  virtual bool IncludeConditionHolds(const std::string& conditionPath) = 0;

  // An inclusion is about to be read: the scope path given with it, or "" (the builder sets its
  // target area's scope to it).
  virtual void BeginInclusion(const std::string& scopePath) = 0;

  // Asked after a scope statement while an inclusion is being read: true skips the rest of the
  // included entry (a print run whose scope is not applicable).
  virtual bool SkipRestOfInclusion() = 0;
};

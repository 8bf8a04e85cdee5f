/*
 * Drives a generated table parser over form-script text and passes every reduction to
 * ScriptActions, while handling loops, inclusions and scope statements itself. ParseText reads the
 * lexer's text and can record the parse, the loaded inclusion texts, their scopes, the state texts
 * and its own steps. Rebuild replays such a recording without reading text, taking the recorded
 * scopes and state texts in order through nextScope_ and nextText_. IncludesUnchanged tells
 * whether a recording's inclusions would still load the same. parsing_ refuses a parse or rebuild
 * that starts while another is running.
 */
#include "formengine/script/ScriptGrammarParser.h"

#include <optional>
#include <utility>

#include "formengine/script/ScriptRuleNames.h"  // generated from ScriptGrammar.y

namespace {

const std::string* Text(const ScriptValue& value) { return std::get_if<std::string>(&value); }

// The right-hand value at a position of the rule (script_rule), or nothing.
const ScriptValue& At(std::span<const ScriptValue> rhs, std::size_t position) {
  // Positions past the end of the values, such as an absent optional part, read as this empty
  // value.
  static const ScriptValue kNothing;
  return position < rhs.size() ? rhs[position] : kNothing;
}

std::int64_t Integer(const ScriptValue& value) {
  const auto* number = std::get_if<std::int64_t>(&value);
  // A value that is not an integer reads as 0.
  return number != nullptr ? *number : 0;
}

// The recorder's own steps (yyrecording kOther).
enum RecordedStep : int {
  kBeginInclusion = 1,  // the actions' BeginInclusion with the next recorded scope
  kSkipAsked = 2,       // SkipRestOfInclusion was asked and did not hold
};

}  // namespace

ScriptGrammarParser::ScriptGrammarParser(ScriptLexer& lexer, ScriptActions& actions)
    : yyfparser<ScriptValue>(ScriptParserTables()), lexer_(lexer), actions_(actions) {}

bool ScriptGrammarParser::ParseText(std::string_view text, Recording* recording) {
  if (parsing_) return false;
  parsing_ = true;
  recording_ = recording;
  // The recording is cleared first, so it holds only this parse.
  if (recording_ != nullptr) recording_->Clear();
  Record(recording_ != nullptr ? &recording_->parse : nullptr);
  loops_.clear();
  lexer_.Reset(text);
  const int result = Parse();
  // Named texts and loops are cleared after the parse as well, so a failed parse leaves none
  // behind for the next.
  lexer_.ClearNamedTexts();
  loops_.clear();
  Record(nullptr);
  recording_ = nullptr;
  parsing_ = false;
  return result == 0;
}

bool ScriptGrammarParser::Rebuild(const Recording& recording) {
  if (parsing_) return false;
  parsing_ = true;
  rebuilding_ = &recording;
  nextScope_ = 0;
  nextText_ = 0;
  loops_.clear();
  const int result = Replay(recording.parse);
  rebuilding_ = nullptr;
  parsing_ = false;
  return result == 0;
}

bool ScriptGrammarParser::IncludesUnchanged(const Recording& recording) const {
  // A name recorded with no text matches an entry that still fails to load, or any entry when
  // there is no include source, since both sides are then nullopt.
  for (const auto& [name, text] : recording.inclusions) {
    const std::optional<std::string> now =
        includeSource_ != nullptr ? includeSource_->LoadEntry(name) : std::nullopt;
    if (now != text) return false;
  }
  return true;
}

std::string ScriptGrammarParser::StateText(const std::function<std::string()>& make) {
  if (rebuilding_ != nullptr) {
    // Texts are handed back in the order they were recorded, one per call.
    if (nextText_ < rebuilding_->stateTexts.size()) return rebuilding_->stateTexts[nextText_++];
    return make();  // not reached: a rebuild asks what its recording asked
  }
  std::string text = make();
  if (recording_ != nullptr) recording_->stateTexts.push_back(text);
  return text;
}

bool ScriptGrammarParser::ReplayOther(int code) {
  switch (code) {
    case kBeginInclusion:
      // Replay fails when the recording holds more begin steps than scopes.
      if (nextScope_ >= rebuilding_->inclusionScopes.size()) return false;
      actions_.BeginInclusion(rebuilding_->inclusionScopes[nextScope_++]);
      return true;
    case kSkipAsked:
      // The recorded parse read on here; a rebuild that would skip cannot follow it.
      return !actions_.SkipRestOfInclusion();
    default:
      return false;
  }
}

void ScriptGrammarParser::AbortParse() {
  RequestExit(1);
  loops_.clear();
  lexer_.ClearNamedTexts();
}

int ScriptGrammarParser::GetToken() {
  const int token = lexer_.NextToken();
  ScriptValue& value = lexer_.TokenValue();
  if (token == script_token::QTEXT || token == script_token::ANGLE_TEXT ||
      token == script_token::BRACKET_TEXT) {
    if (auto* text = std::get_if<std::string>(&value); text != nullptr && !loops_.empty()) {
      *text = ExpandLoopNames(*text);
    }
  }
  // The token's value moves to the parser's lookahead, and the lexer's value is reset to empty.
  LookaheadValueBuffer() = std::move(value);
  value = std::monostate{};
  return token;
}

void ScriptGrammarParser::RunReduction(int action) {
  const auto rules = ScriptRules();
  // Rule 0 and numbers outside the table are ignored.
  if (action <= 0 || action >= static_cast<int>(rules.size())) return;
  const ScriptRuleInfo& rule = rules[static_cast<std::size_t>(action)];
  const std::span<ScriptValue> rhs = ReductionValues();
  // An empty rule's result starts empty, not as a copy of a right-hand value.
  if (rule.length == 0) Result() = std::monostate{};

  // What the run time needs is taken before the builder may change the values.
  std::vector<ScriptValue> kept;
  // Only loop heads and inclusions are copied, because only they are read after Reduce.
  if (rule.lhs == ScriptSymbol::loop_head || rule.lhs == ScriptSymbol::inclusion) {
    kept.assign(rhs.begin(), rhs.end());
  }

  ScriptReduction reduction{action, rule.lhs, rule.alternative, rhs, Result()};
  actions_.Reduce(reduction);
  // A builder that asked to stop gets no run-time handling of this reduction.
  if (exitRequested_) return;
  // A rebuild reads no text: the loops are unrolled and what an inclusion did comes as steps.
  if (rebuilding_ != nullptr) return;

  namespace inclusion = script_rule::inclusion;
  switch (rule.lhs) {
    case ScriptSymbol::loop_head:  // FOR IDENT '=' NUMBER[first] TO NUMBER[last]
      OpenLoop(kept);
      break;
    case ScriptSymbol::loop_next:
      NextLoopPass();
      break;
    case ScriptSymbol::inclusion:  // INCLUDE opt_include_condition opt_include_scope IDENT
      Include(At(kept, inclusion::opt_include_condition), At(kept, inclusion::opt_include_scope),
              At(kept, inclusion::IDENT));
      break;
    case ScriptSymbol::scope_statement:
      if (lexer_.InclusionActive()) {
        if (actions_.SkipRestOfInclusion()) {
          // The skip answer may differ in another build, so the recording is marked as depending
          // on answers; ending the inclusion drops its remaining text.
          if (recording_ != nullptr) recording_->dependsOnAnswers = true;
          lexer_.EndInclusion();
        } else {
          // Noted so that a rebuild asks again and fails if the answer is now to skip.
          Note(Kind::kOther, kSkipAsked);
        }
      }
      break;
    default:
      break;
  }
}

void ScriptGrammarParser::OpenLoop(std::span<const ScriptValue> head) {
  namespace loop = script_rule::loop_head;
  const std::string* name = Text(At(head, loop::IDENT));
  if (name == nullptr) return;
  loops_.push_back({*name, Integer(At(head, loop::last)), Integer(At(head, loop::first)),
                    lexer_.GetReadPosition()});
}

void ScriptGrammarParser::NextLoopPass() {
  if (loops_.empty()) return;
  LoopRecord& loop = loops_.back();
  // For example, with current 2 and last 3, "#next" makes current 3 and returns to the head's read
  // position; at 3 the loop is removed.
  if (loop.current + 1 > loop.last) {
    loops_.pop_back();
    return;
  }
  ++loop.current;
  // A head read in a text that is no longer being read cannot be returned to: the loop ends.
  if (!lexer_.SetReadPosition(loop.position)) loops_.pop_back();
}

void ScriptGrammarParser::Include(const ScriptValue& condition, const ScriptValue& scope,
                                  const ScriptValue& name) {
  const std::string* entry = Text(name);
  // An inclusion inside an inclusion is ignored.
  if (entry == nullptr || lexer_.InclusionActive()) return;
  std::string entryName = *entry + ".SCR";
  if (includeSource_ == nullptr) {
    if (recording_ != nullptr)
      recording_->inclusions.emplace_back(std::move(entryName), std::nullopt);
    return;
  }
  if (const std::string* path = Text(condition); path != nullptr) {
    if (recording_ != nullptr) recording_->dependsOnAnswers = true;
    // A false condition records nothing for this inclusion.
    if (!actions_.IncludeConditionHolds(*path)) return;
  }
  std::optional<std::string> text = includeSource_->LoadEntry(entryName);
  // The text, or its absence, is recorded so that IncludesUnchanged can compare it later.
  if (recording_ != nullptr) recording_->inclusions.emplace_back(entryName, text);
  if (!text) return;
  const std::string* scopePath = Text(scope);
  std::string scopeText = scopePath != nullptr ? *scopePath : std::string();
  actions_.BeginInclusion(scopeText);
  // The scope and a begin step are recorded, so a rebuild calls BeginInclusion at the same point
  // without reading the entry.
  if (recording_ != nullptr) {
    recording_->inclusionScopes.push_back(std::move(scopeText));
    Note(Kind::kOther, kBeginInclusion);
  }
  lexer_.BeginInclusion(std::move(*text), std::move(entryName));
}

std::string ScriptGrammarParser::ExpandLoopNames(std::string_view text) const {
  // A text at or above kMaxExpandLength is left as it is.
  if (loops_.empty() || text.size() >= kMaxExpandLength) return std::string(text);
  const auto valueOf = [this](std::string_view name) -> std::optional<std::int64_t> {
    for (const auto& loop : loops_) {
      if (loop.name == name) return loop.current;
    }
    return std::nullopt;
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    // "\#" gives a literal "#" and starts no name.
    if (c == '\\' && i + 1 < text.size() && text[i + 1] == '#') {
      out += '#';
      i += 2;
      continue;
    }
    if (c != '#') {
      out += c;
      ++i;
      continue;
    }
    const auto close = text.find('#', i + 1);
    if (close == std::string_view::npos) {  // a lone "#" stays
      out.append(text.substr(i));
      break;
    }
    const std::string_view name = text.substr(i + 1, close - i - 1);
    std::optional<std::int64_t> value = valueOf(name);
    // "#1i#" with no loop named "1i" reads loop i plus one: with i at 3, "a#i#b#1i#" becomes
    // "a3b4".
    if (!value && name.size() > 1 && name.front() == '1') {
      value = valueOf(name.substr(1));
      if (value) ++*value;
    }
    // An unknown name is dropped together with its "#" signs.
    if (value) out += std::to_string(*value);
    i = close + 1;
  }
  return out;
}

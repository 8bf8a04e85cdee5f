#include "formengine/script/ScriptGrammarParser.h"

#include <optional>
#include <utility>

#include "formengine/script/ScriptRuleNames.h"  // generated from ScriptGrammar.y

namespace {

const std::string* Text(const ScriptValue& value) { return std::get_if<std::string>(&value); }

// The right-hand value at a position of the rule (script_rule), or nothing.
const ScriptValue& At(std::span<const ScriptValue> rhs, std::size_t position) {
  static const ScriptValue kNothing;
  return position < rhs.size() ? rhs[position] : kNothing;
}

std::int64_t Integer(const ScriptValue& value) {
  const auto* number = std::get_if<std::int64_t>(&value);
  return number != nullptr ? *number : 0;
}

}  // namespace

ScriptGrammarParser::ScriptGrammarParser(ScriptLexer& lexer, ScriptActions& actions)
    : yyfparser<ScriptValue>(ScriptParserTables()), lexer_(lexer), actions_(actions) {}

bool ScriptGrammarParser::ParseText(std::string_view text) {
  if (parsing_) return false;
  parsing_ = true;
  loops_.clear();
  lexer_.Reset(text);
  const int result = Parse();
  lexer_.ClearNamedTexts();
  loops_.clear();
  parsing_ = false;
  return result == 0;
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
  LookaheadValueBuffer() = std::move(value);
  value = std::monostate{};
  return token;
}

void ScriptGrammarParser::RunReduction(int action) {
  const auto rules = ScriptRules();
  if (action <= 0 || action >= static_cast<int>(rules.size())) return;
  const ScriptRuleInfo& rule = rules[static_cast<std::size_t>(action)];
  const std::span<ScriptValue> rhs = ReductionValues();
  if (rule.length == 0) Result() = std::monostate{};

  // What the run time needs is taken before the builder may change the values.
  std::vector<ScriptValue> kept;
  if (rule.lhs == ScriptSymbol::loop_head || rule.lhs == ScriptSymbol::inclusion) {
    kept.assign(rhs.begin(), rhs.end());
  }

  ScriptReduction reduction{action, rule.lhs, rule.alternative, rhs, Result()};
  actions_.Reduce(reduction);
  if (exitRequested_) return;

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
      if (lexer_.InclusionActive() && actions_.SkipRestOfInclusion()) lexer_.EndInclusion();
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
  if (entry == nullptr || includeSource_ == nullptr || lexer_.InclusionActive()) return;
  if (const std::string* path = Text(condition);
      path != nullptr && !actions_.IncludeConditionHolds(*path))
    return;
  std::string entryName = *entry + ".SCR";
  std::optional<std::string> text = includeSource_->LoadEntry(entryName);
  if (!text) return;
  const std::string* scopePath = Text(scope);
  actions_.BeginInclusion(scopePath != nullptr ? *scopePath : std::string());
  lexer_.BeginInclusion(std::move(*text), std::move(entryName));
}

std::string ScriptGrammarParser::ExpandLoopNames(std::string_view text) const {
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
    if (!value && name.size() > 1 && name.front() == '1') {
      value = valueOf(name.substr(1));
      if (value) ++*value;
    }
    if (value) out += std::to_string(*value);
    i = close + 1;
  }
  return out;
}

/*
 * Converts bison's LALR(1) report into compact parser tables. Symbol names are mapped to token
 * numbers and, in report order, to nonterminal numbers; each rule yields a rule row and a
 * ParserRuleInfo. In each state, shifts, explicit errors and reductions become token actions
 * beside one default action. The token actions, then the gotos, are comb-packed with check values,
 * and a state whose actions or gotos equal an earlier state's keeps no entries of its own and
 * points at that state.
 */
#include "tools/scriptgen/ParserTableBuilder.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

#include "tools/scriptgen/CombPacker.h"

namespace {

std::int16_t Narrow(long value, const char* what) {
  return NarrowToTable(value, "parser tables: ", what);
}

// type is one of the kParser* codes; target is a state for a shift or a rule for a reduce. The
// ordering lets actions sit inside map keys.
struct Action {
  int type;
  int target;
  bool operator<(const Action& o) const {
    return std::tie(type, target) < std::tie(o.type, o.target);
  }
  bool operator==(const Action& o) const = default;
};

}  // namespace

ParserBuild BuildParserTables(const BisonReport& report,
                              const std::vector<std::string>& lookaheadFree) {
  std::map<std::string, int> tokenOf;
  for (const auto& t : report.terminals) tokenOf[t.name] = t.tokenNumber;
  std::map<std::string, int> nonterminalOf;
  ParserBuild build;
  for (const auto& n : report.nonterminals) {
    nonterminalOf[n.name] = static_cast<int>(build.nonterminalNames.size());
    build.nonterminalNames.push_back(n.name);
  }
  const auto token = [&](const std::string& name) {
    const auto it = tokenOf.find(name);
    if (it == tokenOf.end()) throw std::runtime_error("parser tables: unknown terminal " + name);
    return it->second;
  };
  const auto nonterminal = [&](const std::string& name) {
    const auto it = nonterminalOf.find(name);
    if (it == nonterminalOf.end())
      throw std::runtime_error("parser tables: unknown nonterminal " + name);
    return it->second;
  };

  // Rules.
  std::map<int, int> alternatives;
  for (const auto& rule : report.rules) {
    ParserRuleInfo info;
    info.lhs = nonterminal(rule.lhs);
    info.length = static_cast<int>(rule.rhs.size());
    // Counts the rules seen so far with this left-hand side, so a nonterminal's first rule is
    // alternative 0, its second 1.
    info.alternative = alternatives[info.lhs]++;
    info.text = rule.lhs + ":";
    for (const auto& symbol : rule.rhs) info.text += " " + symbol;
    if (rule.rhs.empty()) info.text += " %empty";
    build.rules.push_back({Narrow(info.lhs, "nonterminal"), Narrow(info.length, "rule length"),
                           Narrow(rule.number == 0 ? -1 : rule.number, "rule number")});
    build.ruleInfo.push_back(std::move(info));
  }

  // Token actions per state.
  const std::size_t stateCount = report.states.size();
  std::vector<std::map<int, Action>> entries(stateCount);
  std::vector<Action> defaults(stateCount);
  build.states.resize(stateCount);
  for (std::size_t s = 0; s < stateCount; ++s) {
    const BisonState& state = report.states[s];
    for (const auto& [symbol, target] : state.shifts)
      entries[s][token(symbol)] = {kParserShift, target};
    for (const auto& symbol : state.errors) entries[s][token(symbol)] = {kParserError, 0};
    defaults[s] = {kParserError, 0};
    for (const auto& [symbol, rule] : state.reductions) {
      // A negative rule in the report's reductions becomes the accept action.
      const Action action = rule < 0 ? Action{kParserAccept, 0} : Action{kParserReduce, rule};
      if (symbol == "$default") {
        defaults[s] = action;
      } else {
        entries[s][token(symbol)] = action;
      }
    }
    // lookahead is false only when the state has no token actions and a non-error default; then
    // the default can act without reading a token.
    const bool lookahead = !(entries[s].empty() && defaults[s].type != kParserError);
    build.states[s] = {0, static_cast<std::uint8_t>(lookahead),
                       static_cast<std::uint8_t>(defaults[s].type),
                       Narrow(defaults[s].target, "action target")};

    if (!lookahead) continue;
    // In a state that reads a token, a reduction of a lookaheadFree left-hand side, the default
    // included, would wait for the next token and is refused. Rule 0 and accept are skipped.
    for (const auto& [symbol, rule] : state.reductions) {
      if (rule <= 0) continue;
      const auto& lhs = report.rules[static_cast<std::size_t>(rule)].lhs;
      if (std::find(lookaheadFree.begin(), lookaheadFree.end(), lhs) != lookaheadFree.end()) {
        throw std::runtime_error("parser tables: state " + std::to_string(s) +
                                 " needs a token to reduce " + lhs +
                                 ", which must act before the next token is read");
      }
    }
  }

  // Pack; a state with exactly the actions of an earlier one continues in that one's row.
  CombPacker packer;
  // Keyed on the token actions together with the default, since two states may share a row only
  // when both match.
  std::map<std::pair<std::map<int, Action>, Action>, std::size_t> firstWith;
  for (std::size_t s = 0; s < stateCount; ++s) {
    if (entries[s].empty()) continue;
    const auto key = std::make_pair(entries[s], defaults[s]);
    const auto same = firstWith.find(key);
    if (same != firstWith.end()) {
      // The state's default becomes kParserDefault naming the earlier state, and its entries are
      // dropped, so nothing of it is packed.
      build.states[s].type = kParserDefault;
      build.states[s].target = Narrow(static_cast<long>(same->second), "state number");
      entries[s].clear();
      continue;
    }
    firstWith.emplace(key, s);
    std::vector<int> keys;
    for (const auto& entry : entries[s]) keys.push_back(entry.first);
    build.states[s].base = Narrow(packer.Place(keys, false), "token base");
  }
  // An unused slot holds check -1 and an error action. A filled slot holds its owning state as
  // check, so a lookup must find the current state there before trusting the action.
  build.tokens.assign(packer.Size(), ParserTokenRow{-1, kParserError, 0});
  for (std::size_t s = 0; s < stateCount; ++s) {
    for (const auto& [tok, action] : entries[s]) {
      auto& row = build.tokens[static_cast<std::size_t>(build.states[s].base + tok)];
      row = {Narrow(static_cast<long>(s), "state number"), static_cast<std::uint8_t>(action.type),
             Narrow(action.target, "action target")};
    }
  }
  Narrow(static_cast<long>(build.tokens.size()), "token table size");

  // Gotos; a state with exactly the gotos of an earlier one continues there.
  CombPacker gotoPacker;
  std::vector<std::map<int, int>> gotos(stateCount);
  std::map<std::map<int, int>, std::size_t> firstGoto;
  build.gotos.assign(stateCount, ParserGotoRow{0, -1});
  for (std::size_t s = 0; s < stateCount; ++s) {
    for (const auto& [symbol, target] : report.states[s].gotos)
      gotos[s][nonterminal(symbol)] = target;
    if (gotos[s].empty()) continue;
    const auto same = firstGoto.find(gotos[s]);
    if (same != firstGoto.end()) {
      // A state with the same gotos as an earlier one gets no packed entries and names that state
      // as its default.
      build.gotos[s].defaultState = Narrow(static_cast<long>(same->second), "state number");
      gotos[s].clear();
      continue;
    }
    firstGoto.emplace(gotos[s], s);
    std::vector<int> keys;
    for (const auto& entry : gotos[s]) keys.push_back(entry.first);
    build.gotos[s].base = Narrow(gotoPacker.Place(keys, false), "goto base");
  }
  build.nonterminals.assign(gotoPacker.Size(), ParserNonterminalRow{-1, 0});
  for (std::size_t s = 0; s < stateCount; ++s) {
    for (const auto& [symbol, target] : gotos[s]) {
      build.nonterminals[static_cast<std::size_t>(build.gotos[s].base + symbol)] = {
          Narrow(static_cast<long>(s), "state number"), Narrow(target, "state number")};
    }
  }
  Narrow(static_cast<long>(build.nonterminals.size()), "goto table size");
  return build;
}

/*
 * Turns bison's --xml report into a BisonReport: the grammar's rules, terminals and nonterminals,
 * then each automaton state's shifts, gotos, errors and enabled reductions. The text is parsed by
 * ParseXml, and a missing element, a malformed number or an unknown transition type throws, so a
 * caller gets either the whole report or an exception. Rules and states must come numbered 0, 1, 2
 * and so on, which makes each one's vector index equal to its number.
 */
#include "tools/scriptgen/BisonReport.h"

#include <algorithm>
#include <stdexcept>

#include "tools/scriptgen/XmlReader.h"

namespace {

// A missing element throws a message that names its tag.
const XmlNode& Need(const XmlNode* node, const char* what) {
  if (node == nullptr) throw std::runtime_error(std::string("bison report: no <") + what + ">");
  return *node;
}

// The whole attribute must be the number: "12x" throws here, and "" or "x" already throw from
// std::stoi, as does a value beyond int.
int Number(const std::string& text) {
  std::size_t used = 0;
  const int value = std::stoi(text, &used);
  if (used != text.size()) throw std::runtime_error("bison report: bad number " + text);
  return value;
}

}  // namespace

BisonReport ReadBisonReport(std::string_view xml) {
  const XmlNode root = ParseXml(xml);
  if (root.name != "bison-xml-report") throw std::runtime_error("not a bison XML report");
  const XmlNode& grammar = Need(root.Child("grammar"), "grammar");
  BisonReport report;

  for (const XmlNode* rule : Need(grammar.Child("rules"), "rules").Children("rule")) {
    BisonRule r;
    r.number = Number(rule->Attribute("number"));
    r.lhs = Need(rule->Child("lhs"), "lhs").text;
    for (const XmlNode* symbol : Need(rule->Child("rhs"), "rhs").Children("symbol")) {
      r.rhs.push_back(symbol->text);
    }
    // The check follows the parsing, so a rule numbered 1 arriving first fails with "out of
    // order", not as a gap.
    if (r.number != static_cast<int>(report.rules.size())) {
      throw std::runtime_error("bison report: rules out of order");
    }
    report.rules.push_back(std::move(r));
  }

  for (const XmlNode* terminal :
       Need(grammar.Child("terminals"), "terminals").Children("terminal")) {
    report.terminals.push_back({terminal->Attribute("name"),
                                Number(terminal->Attribute("symbol-number")),
                                Number(terminal->Attribute("token-number"))});
  }
  for (const XmlNode* nonterminal :
       Need(grammar.Child("nonterminals"), "nonterminals").Children("nonterminal")) {
    report.nonterminals.push_back(
        {nonterminal->Attribute("name"), Number(nonterminal->Attribute("symbol-number"))});
  }
  // Nonterminals are put in symbol-number order whatever order the report lists them in.
  std::sort(report.nonterminals.begin(), report.nonterminals.end(),
            [](const auto& a, const auto& b) { return a.symbolNumber < b.symbolNumber; });

  for (const XmlNode* state : Need(root.Child("automaton"), "automaton").Children("state")) {
    BisonState s;
    s.number = Number(state->Attribute("number"));
    const XmlNode& actions = Need(state->Child("actions"), "actions");
    for (const XmlNode* t :
         Need(actions.Child("transitions"), "transitions").Children("transition")) {
      // Each entry pairs the symbol's name with the target state's number.
      auto entry = std::make_pair(t->Attribute("symbol"), Number(t->Attribute("state")));
      if (t->Attribute("type") == "shift") {
        s.shifts.push_back(std::move(entry));
      } else if (t->Attribute("type") == "goto") {
        s.gotos.push_back(std::move(entry));
      } else {
        throw std::runtime_error("bison report: unknown transition " + t->Attribute("type"));
      }
    }
    for (const XmlNode* e : Need(actions.Child("errors"), "errors").Children("error")) {
      s.errors.push_back(e->Attribute("symbol"));
    }
    for (const XmlNode* r : Need(actions.Child("reductions"), "reductions").Children("reduction")) {
      if (r->Attribute("enabled") != "true") continue;  // lost a conflict
      const std::string& rule = r->Attribute("rule");
      // The "accept" reduction has no rule number and is stored as -1.
      s.reductions.emplace_back(r->Attribute("symbol"), rule == "accept" ? -1 : Number(rule));
    }
    // States are checked like rules: the nth state read must carry number n.
    if (s.number != static_cast<int>(report.states.size())) {
      throw std::runtime_error("bison report: states out of order");
    }
    report.states.push_back(std::move(s));
  }
  return report;
}

// scriptgen: builds the form-script scanner and parser tables at build time.
//
//   scriptgen --grammar-xml G.xml --grammar G.y --rules R.rules --prefix Script
//             --include-dir formengine/script --out-dir DIR [--lookahead-free a,b,c]
//
// G.xml is bison's --xml report of the grammar G.y; R.rules the token-rule file. Writes
// <prefix>GrammarTables.{h,cpp}, <prefix>RuleNames.h (the rules' alternatives and right-hand
// positions by name, labels read from G.y) and <prefix>LexerTables.{h,cpp} into DIR.
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/scriptgen/BisonReport.h"
#include "tools/scriptgen/CodeWriter.h"
#include "tools/scriptgen/GrammarFile.h"
#include "tools/scriptgen/LexerTableBuilder.h"
#include "tools/scriptgen/ParserTableBuilder.h"
#include "tools/scriptgen/RuleNames.h"
#include "tools/scriptgen/TokenRules.h"

namespace {

// Binary mode keeps the bytes as they are, '\r' included; ReadTokenRules strips it itself.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Truncates earlier output. The stream state is checked only after writing, so a failed open also
// ends as 'cannot write'.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Empty parts are dropped: 'a,,b,' gives a and b.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// The token code of each rule's token: a grammar terminal by name, or a character literal.
std::vector<int> ResolveTokens(const TokenRuleFile& rules, const BisonReport& report) {
  std::map<std::string, int> codes;
  // Terminal names map to the token numbers of the bison report.
  for (const auto& t : report.terminals) codes[t.name] = t.tokenNumber;
  // Every rule gets an entry, 0 for rules that emit no token, so the result lines up index for
  // index with rules.rules.
  std::vector<int> tokens;
  for (const auto& rule : rules.rules) {
    if (rule.action != LexAction::kToken) {
      tokens.push_back(0);
      continue;
    }
    const auto it = codes.find(rule.token);
    if (it != codes.end()) {
      tokens.push_back(it->second);
    } else if (rule.token.size() == 3 && rule.token.front() == '\'' && rule.token.back() == '\'') {
      tokens.push_back(static_cast<unsigned char>(rule.token[1]));
    } else {
      throw std::runtime_error("rule " + std::to_string(rule.number) + " (line " +
                               std::to_string(rule.line) + "): the grammar has no token " +
                               rule.token);
    }
  }
  return tokens;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  // Arguments are read as name-value pairs from argv[1] on; a later repeat of a name wins.
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  // A missing required option throws; the calls happen inside the try, so it is reported like any
  // other error.
  const auto option = [&](const char* name) {
    const auto it = options.find(name);
    if (it == options.end()) throw std::runtime_error(std::string("missing option ") + name);
    return it->second;
  };
  try {
    // An even argc means an odd number of words, so the last one had no value.
    if (argc % 2 != 1) throw std::runtime_error("options come in pairs");
    // The grammar file is checked against bison's report before anything is built, so a mismatch
    // fails before any output is written.
    const BisonReport report = ReadBisonReport(ReadFile(option("--grammar-xml")));
    const std::vector<GrammarRule> grammar = ReadGrammarRules(ReadFile(option("--grammar")));
    CheckRulesMatchReport(grammar, report);
    const TokenRuleFile rules = ReadTokenRules(ReadFile(option("--rules")));
    // --lookahead-free is optional; without it an empty list is passed.
    const std::vector<std::string> lookaheadFree = options.count("--lookahead-free")
                                                       ? SplitCommas(options["--lookahead-free"])
                                                       : std::vector<std::string>{};

    CodeNames names{option("--prefix"), option("--include-dir"), option("--grammar"),
                    option("--rules")};
    const ParserBuild parser = BuildParserTables(report, lookaheadFree);
    const LexerBuild lexer = BuildLexerTables(rules);
    const std::string dir = option("--out-dir");
    // Files are written one after another, so a failure midway leaves the earlier ones in place
    // and exits with status 1.
    for (const auto& file : WriteParserCode(parser, report, names))
      WriteFile(dir + "/" + file.name, file.text);
    const GeneratedFile ruleNames = WriteRuleNamesCode(NameRules(grammar), names);
    WriteFile(dir + "/" + ruleNames.name, ruleNames.text);
    // ResolveTokens runs only now, after the parser and rule-name files are written, so an unknown
    // token name fails after those exist.
    for (const auto& file : WriteLexerCode(lexer, rules, ResolveTokens(rules, report), names)) {
      WriteFile(dir + "/" + file.name, file.text);
    }
    // The summary goes to standard output only once every file has been written.
    std::cout << "scriptgen: " << parser.states.size() << " parser states, " << parser.tokens.size()
              << " token rows, " << parser.nonterminals.size() << " goto rows, "
              << parser.rules.size() << " rules; " << lexer.states.size() << " scanner states, "
              << lexer.transitions.size() << " transition rows\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "scriptgen: " << e.what() << "\n";
    return 1;
  }
}

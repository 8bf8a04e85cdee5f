#pragma once
// Writes the packed tables as C++: a header that declares them (with the token codes, nonterminal
// numbers and rule descriptions of the grammar) and a source that defines them.
#include <string>
#include <utility>
#include <vector>

#include "tools/scriptgen/BisonReport.h"
#include "tools/scriptgen/LexerTableBuilder.h"
#include "tools/scriptgen/ParserTableBuilder.h"
#include "tools/scriptgen/RuleNames.h"
#include "tools/scriptgen/TokenRules.h"

struct CodeNames {
  std::string prefix;       // "Script": ScriptParserTables(), ScriptSymbol, script_token ...
  std::string includeDir;   // where the generated headers are included from: "formengine/script"
  std::string grammarFile;  // named in the "generated from" line
  std::string rulesFile;
};

struct GeneratedFile {
  std::string name;  // file name without folder
  std::string text;
};

std::vector<GeneratedFile> WriteParserCode(const ParserBuild& build, const BisonReport& report,
                                           const CodeNames& names);

// <prefix>RuleNames.h: the names of every rule's alternatives and right-hand positions.
GeneratedFile WriteRuleNamesCode(const std::vector<NamedRule>& rules, const CodeNames& names);

// tokens: the token code of each rule (index = rule number - 1; 0 for rules without a token).
std::vector<GeneratedFile> WriteLexerCode(const LexerBuild& build, const TokenRuleFile& rules,
                                          const std::vector<int>& tokens, const CodeNames& names);

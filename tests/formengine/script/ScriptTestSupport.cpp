/*
 * Gives the script tests their shared tools: text forms of values and tokens, a scan of a whole
 * text, an include source backed by a map, a recorder of reductions, a harness that ties these
 * together, and sample and generated scripts. The harness builds the parser over its own lexer and
 * recorder, then points the recorder back at the parser and gives the parser the map source.
 * During a parse the parser calls Reduce, IncludeConditionHolds, BeginInclusion and
 * SkipRestOfInclusion on the recorder. The recorder keeps one Record per reduction, and Of,
 * ValuesOf and Has search those records by rule text.
 */
#include "ScriptTestSupport.h"

#include <cstdint>
#include <sstream>
#include <variant>

// Each alternative gets a fixed form: empty is "-", an integer prints bare, a char goes in single
// quotes, a string in double quotes, a ColourPair as "colour code/value", and any other
// alternative prints as "controller". For example, 12 gives "12" and the string ab gives "\"ab\"".
std::string DescribeValue(const ScriptValue& value) {
  std::ostringstream out;
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out << "-";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          out << v;
        } else if constexpr (std::is_same_v<T, char>) {
          out << "'" << v << "'";
        } else if constexpr (std::is_same_v<T, std::string>) {
          out << "\"" << v << "\"";
        } else if constexpr (std::is_same_v<T, ColourPair>) {
          out << "colour " << v.code << "/" << v.value;
        } else {
          out << "controller";
        }
      },
      value);
  return out.str();
}

// Checks in this order: a known token name first, then printable ASCII 33 to 126 as a quoted char,
// then "token N". A non-empty value is added in parentheses, so '{' with no value gives "'{'".
std::string DescribeToken(int token, const ScriptValue& value) {
  std::ostringstream out;
  if (const char* name = ScriptTokenName(token); name != nullptr) {
    out << name;
  } else if (token > 32 && token < 127) {
    out << "'" << static_cast<char>(token) << "'";
  } else {
    out << "token " << token;
  }
  if (!std::holds_alternative<std::monostate>(value)) out << "(" << DescribeValue(value) << ")";
  return out.str();
}

// Uses a fresh lexer on each call. Token 0 ends the scan and is not included.
std::vector<std::string> ScanAll(std::string_view text, bool screenReaderMode) {
  ScriptLexer lexer;
  lexer.SetScreenReaderMode(screenReaderMode);
  lexer.Reset(text);
  std::vector<std::string> tokens;
  for (int token = lexer.NextToken(); token != 0; token = lexer.NextToken()) {
    tokens.push_back(DescribeToken(token, lexer.TokenValue()));
  }
  return tokens;
}

// The request is logged before the lookup, so missing entries also appear in requested. A missing
// name yields nullopt.
std::optional<std::string> MapIncludeSource::LoadEntry(std::string_view entryName) {
  requested.emplace_back(entryName);
  const auto it = entries.find(entryName);
  if (it == entries.end()) return std::nullopt;
  return it->second;
}

// The Record holds the rule id, the rule text looked up in ScriptRules by that id, values filled
// in just below, and the lexer's token count, or 0 when no parser is set. onReduce runs after the
// record is stored. An abortAfter of 0 turns the abort off; otherwise the abort fires once the
// total record count, which includes records from earlier parses, reaches it.
void RecordingActions::Reduce(ScriptReduction& reduction) {
  Record record{reduction.rule,
                ScriptRules()[static_cast<std::size_t>(reduction.rule)].text,
                {},
                parser != nullptr ? parser->Lexer().TokenCount() : 0};
  for (const auto& value : reduction.rhs) record.values.push_back(DescribeValue(value));
  records.push_back(std::move(record));
  if (onReduce) onReduce(reduction);
  if (abortAfter != 0 && records.size() >= abortAfter && parser != nullptr) parser->AbortParse();
}

// Each condition is logged, and it holds only if it is listed in trueConditions.
bool RecordingActions::IncludeConditionHolds(const std::string& conditionPath) {
  conditionsAsked.push_back(conditionPath);
  return trueConditions.count(conditionPath) != 0;
}

void RecordingActions::BeginInclusion(const std::string& scopePath) {
  inclusionScopes.push_back(scopePath);
}

// Gives the same fixed answer for every inclusion.
bool RecordingActions::SkipRestOfInclusion() { return skipRestOfInclusion; }

// Matches records whose left-hand side is exactly lhs: lhs must be a prefix and must be followed
// directly by ':'. So "label" finds "label: ..." but not "label_kind: ...".
std::vector<std::string> RecordingActions::Of(std::string_view lhs) const {
  std::vector<std::string> found;
  for (const auto& r : records) {
    if (r.text.compare(0, lhs.size(), lhs) == 0 && r.text.size() > lhs.size() &&
        r.text[lhs.size()] == ':') {
      found.push_back(r.text);
    }
  }
  return found;
}

// Matches the whole rule text. Records with too few values are skipped instead of being indexed
// out of range.
std::vector<std::string> RecordingActions::ValuesOf(std::string_view ruleText,
                                                    std::size_t index) const {
  std::vector<std::string> found;
  for (const auto& r : records) {
    if (r.text == ruleText && index < r.values.size()) found.push_back(r.values[index]);
  }
  return found;
}

bool RecordingActions::Has(std::string_view ruleText) const {
  for (const auto& r : records) {
    if (r.text == ruleText) return true;
  }
  return false;
}

// The back pointer lets Reduce read the lexer's token count and call AbortParse.
ScriptHarness::ScriptHarness() : parser(lexer, actions) {
  actions.parser = &parser;
  parser.SetIncludeSource(&includes);
}

bool ScriptHarness::Parse(std::string_view text) { return parser.ParseText(text); }

// Makes gtest print a parameterised sample by its name alone.
void PrintTo(const SampleScript& script, std::ostream* os) { *os << script.name; }

// The list is built once, as a function-local static, on the first call.
const std::vector<SampleScript>& ConstructScripts() {
  static const std::vector<SampleScript> scripts = {
      {"ScreenWithEverythingInTheHeader",
       "t0100 wit calculator toelichting afdrukken ok afsluiten verder verzenden bestanden "
       "annuleren\n"
       "save nosave context ondertekenen contexttekst : \"Context\" 0x00FF00 \"Titel\"\n"
       "{ \"Naam\" }\n"
       "sokay 12 sokay <aangifte.ACTOk()> sinit 3 sinit <aangifte.ACTInit()> sleave 4\n"
       "sleave <aangifte.ACTLeave()> scancel 5 scancel <aangifte.ACTCancel()> ssave 6\n"
       "ssave <aangifte.ACTSave()> sinfo <aangifte.ACTInfo()>\n"
       "error [aangifte.ERRNaam] [] \"Fout\\nmelding\" \"Titel\" t0200\n"
       "warning \"Let op\" info \"Ter informatie\"\n"},
      {"ScreenColours",
       "lpaars ok paars { \"a\" }\n"
       "dpaars ok year { \"b\" }\n"
       "ok { \"c\" }\n"},
      {"ItemsAtTopLevel",
       "<aangifte.box1>\n"
       "printheader <aangifte> { \"Kop\" }\n"
       "printfooter { \"Voet\" }\n"
       "@(FF) @(##, [aangifte.bPagina])\n"
       "#include [aangifte.bOpnemen] <aangifte.adres> adres\n"
       "#include naw\n"
       "#for i = 1 #to 2 ok { \"#i#\" } #next\n"},
      {"LinesAndArrows",
       "ok {\n"
       "  lijn lijn - lijn + lijn / lijn * lijn 10 lijn horizontaal lijn verticaal\n"
       "  lijn . lijn 5 - lijn 5 -. lijn 5 -.. lijn - 20 verticaal -..\n"
       "  pijl (3) pijl (3, 4) horizontaal pijl (, 7) verticaal\n"
       "  separator [aangifte.VISSep] t0042\n"
       "}\n"},
      {"Inputs",
       "ok {\n"
       "  itekst <aangifte.sNaam> imulti 4 <aangifte.sOpm> imulti <aangifte.sOpm2> ipincode "
       "<aangifte.sPin>\n"
       "  iwachtwoord <aangifte.sWw> isofi <aangifte.sSofi> idatum <aangifte.dGeb>\n"
       "  idagmnd <aangifte.dmDag> ibedrag <aangifte.wBedrag> ibedrag - <aangifte.wNeg>\n"
       "  ifactor <aangifte.wF> ifactor - <aangifte.wFN> iverdeell <aangifte.wL> iverdeelr "
       "<aangifte.wR>\n"
       "  iaantal <aangifte.aKind> iperc <aangifte.pcDeel>\n"
       "  icheck \"Vink\" <aangifte.bVink> icheck bold \"Vet\" <aangifte.bVet>\n"
       "  itekst 20 ascii <aangifte.s1> itekst alpha <aangifte.s2> itekst alnum <aangifte.s3>\n"
       "  itekst digit <aangifte.s4> itekst lower <aangifte.s5> itekst upper [aangifte.EDI] "
       "<aangifte.s6> 35\n"
       "  ibedrag <aangifte.wDec> 12 : 2 ibedrag <aangifte.wDec2> : 0\n"
       "  bedrag 12 <aangifte.wTotaal>\n"
       "}\n"},
      {"LabelsAndButtons",
       "ok {\n"
       "  \"gewoon\" titel \"Titel\" rubriek \"Rubriek\" ralign \"rechts\" 30 \"breed\"\n"
       "  titel ralign 40 \"beide\" \"met hotspot\" hotspot \"hier\" hotspot 3 \"daar\"\n"
       "  bitmap \"logo\"\n"
       "  popup \"Open\" popup <aangifte.kind> \"Kind\" <aangifte.bKind> kindscherm\n"
       "  links rechts \"Verder\" plus \"Erbij\" <aangifte.ACTPlus()> toggle \"Wissel\" "
       "<aangifte.b> scherm2\n"
       "}\n"},
      {"NamedTexts",
       "ok {\n"
       "  $1$= \"Voornaam\" $1,2$\n"
       "  itekst $1$ <aangifte.sVoornaam>\n"
       "  icheck $$= \"vinkje\" <aangifte.bX>\n"
       "  popup $1$ <aangifte.p> $2$= \"Knop\"\n"
       "  keuzegroep $1$ <aangifte.cKeuze> { 'J' \"Ja\" }\n"
       "  keuzelijst $1$ <aangifte.cLijst> { 'A' \"A\" }\n"
       "}\n"},
      {"InstructionsAndEvents",
       "ok {\n"
       "  itekst <aangifte.a> [aangifte.VISa] t0001 help 1\n"
       "  itekst <aangifte.b> help uitleg 2 t0002 [aangifte.VISHelp]\n"
       "  itekst <aangifte.c> click 7 click <aangifte.ACTc()> setfocus 8 killfocus 9\n"
       "  ssave <aangifte.ACTs()> error [aangifte.ERRc] \"Fout c\"\n"
       "}\n"},
      {"GroupsAndPositions",
       "ok {\n"
       "  { \"in groep\" } [aangifte.VISGroep] { \"zichtbaar\" { \"genest\" } }\n"
       "  (2) (2, 5) (, 8) (+) (3+) (+4) (2 + 1 wit) (+ lpaars, 4) (+ 0x123456)\n"
       "  @(##)\n"
       "  #for k = 1 #to 2 \"#k#\" #next\n"
       "}\n"},
      {"ChoiceGroupsAndLists",
       "ok {\n"
       "  keuzegroep <aangifte.cA> { 'J' \"Ja\" 'N' \"Nee\" 2 }\n"
       "  keuzegroep <aangifte.cB> [aangifte.VISB] t0003 help 4 click 1\n"
       "    { (1) 'J' \"Ja\" (+, 10) 'N' \"Nee\" <aangifte.VISLijst> <aangifte.lijst> }\n"
       "  keuzelijst <aangifte.cC> { 'A' \"Eerste\" (2) 'B' \"Tweede\" <aangifte.c> <aangifte.l> "
       "}\n"
       "  keuzelijst 5 <aangifte.cD> [aangifte.VISD] t0004 help 5 click 2 { 'X' \"X\" }\n"
       "}\n"},
      {"PeriodsAndBalances",
       "ok {\n"
       "  periode { idagmnd <aangifte.dmVan> idagmnd <aangifte.dmTot> }\n"
       "  periode { idagmnd <aangifte.dmVan2> idagmnd <aangifte.dmTot2> } click 3\n"
       "  verdeling <aangifte.wVerdeling> { iverdeell <aangifte.wL> iverdeelr <aangifte.wR> }\n"
       "  verdeling <aangifte.wV2> [aangifte.VISV] killfocus 4 { \"x\" }\n"
       "}\n"},
      {"TaskList",
       "ok {\n"
       "  taak persoon \"Persoon\"\n"
       "  ! taak 1 [aangifte.EDIPartner] partner <partner> \"Partner\" <aangifte.bDone> "
       "[aangifte.VISPartner]\n"
       "    click 5 { <aangifte.blok> taak kind \"Kind\" #for n = 1 #to 2 taak kind \"Kind #n#\" "
       "#next }\n"
       "  taak woning \"Woning\" { taak hypotheek \"Hypotheek\" }\n"
       "}\n"},
  };
  return scripts;
}

// Each screen gets a code from 1000 + s % 9000, which stays within 1000 to 9999; s = 9000 gives
// t1000 again. Elements cycle through eight forms by e % 8, so e = 9 uses case 1.
std::string LargeScript(int screens, int elementsPerScreen) {
  std::ostringstream out;
  out << "/* generated benchmark script */\n";
  for (int s = 0; s < screens; ++s) {
    out << "t" << (1000 + s % 9000) << " ok annuleren verder \"Scherm " << s << "\"\n{\n";
    for (int e = 0; e < elementsPerScreen; ++e) {
      switch (e % 8) {
        case 0:
          out << "  (+) titel \"Rubriek " << e << "\"\n";
          break;
        case 1:
          out << "  (+) 30 \"Naam\" itekst 40 alnum <aangifte.persoon.sNaam" << e << "> 64\n";
          break;
        case 2:
          out << "  (+) \"Bedrag\" ibedrag - <aangifte.box1.wBedrag" << e
              << "> 12 : 0 [aangifte.VISx] t0123\n";
          break;
        case 3:
          out << "  keuzegroep <aangifte.cKeuze" << e << "> { 'J' \"Ja\" 'N' \"Nee\" }\n";
          break;
        case 4:
          out << "  periode { idagmnd <aangifte.dmVan> idagmnd <aangifte.dmTot> } // periode\n";
          break;
        case 5:
          out << "  itekst <aangifte.s" << e << "> error [aangifte.ERRs" << e
              << "] \"Vul dit in.\" t0456\n";
          break;
        case 6:
          out << "  popup <aangifte.kind> \"Kind\" <aangifte.bKind> kindscherm help uitleg 3\n";
          break;
        default:
          out << "  lijn - 80 horizontaal -.. [aangifte.VISLijn]\n";
          break;
      }
    }
    // Each screen's block is closed, then sokay and sinit statements follow it.
    out << "}\nsokay <aangifte.ACTOk()> sinit 3\n";
  }
  return out.str();
}

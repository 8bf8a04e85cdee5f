// The names a screen reader reads for the inputs of a screen, completed once its script is read:
// a table of scripts and the exact name each input (by its data path) ends up with, plain and in
// screen-reader mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "formengine/controllers/BaseController.h"
#include "formengine/controllers/StandardParts.h"
#include "formengine/parser/AccessibleNames.h"
#include "formengine/parser/ControllerTreeDump.h"
#include "formengine/parser/ScriptParse.h"

namespace {

struct NameCase {
  const char* name;
  const char* script;
  std::map<std::string, std::string> names;  // data path -> name ("" : no name of its own)
};

const NameCase kCases[] = {
    // One row: no row number; several: the row's number, counted from 1.
    {"OneRowReadsTheColumnAlone",
     R"scr(ok
{
  (+) $1$= "Naam"
  (,3) [a.regels(0)]
  {
    (,0) itekst $1$ 18 <a.regels(0).sNaam>
  }
}
)scr",
     {{"a.regels(0).sNaam", "Naam"}}},
    {"SeveralRowsReadTheirNumber",
     R"scr(ok
{
  (+) $1$= "Naam" (,20) $2$= "Bedrag"
  #for r = 0 #to 2
  (,3) [a.regels(#r#)]
  {
    (,0) itekst $1$ 18 <a.regels(#r#).sNaam> (,20) ibedrag $2$ 12 <a.regels(#r#).wBedrag>
  }
  #next
}
)scr",
     {{"a.regels(0).sNaam", "Naam, regel 1"},
      {"a.regels(1).wBedrag", "Bedrag, regel 2"},
      {"a.regels(2).sNaam", "Naam, regel 3"}}},
    // A field of a part of the row ("land" of a row) is in the row too.
    {"AFieldOfAPartOfTheRowReadsTheRow",
     R"scr(ok
{
  (+) $1$= "Land"
  #for r = 0 #to 1
  (,3) [a.regels(#r#)]
  {
    (,0) itekst $1$ 30 <a.regels(#r#).land.sAntwoord>
  }
  #next
}
)scr",
     {{"a.regels(0).land.sAntwoord", "Land, regel 1"},
      {"a.regels(1).land.sAntwoord", "Land, regel 2"}}},
    // Blocks that share their columns say which block: the tick box that opens it, or the
    // heading over it.
    {"BlocksSharingColumnsReadTheirBlock",
     R"scr(ok
{
  (+) icheck "Loon uit het buitenland" <a.bLoon>
  [a.loon]
  {
  #for r = 0 #to 1
  [a.loon.regels(#r#)]
  {
    (+) "Regel #1r#"
    (+, 3) 21 $1$= "Omschrijving" (,26) itekst $1$ 36 <a.loon.regels(#r#).sOmschrijving>
    (+, 3) 21 $2$= "Bedrag" (,26) ibedrag $2$ 12 <a.loon.regels(#r#).wBedrag> 9
    (+, 3) 21 $3$= "Land" (,26) keuzelijst $3$ 30 <a.loon.regels(#r#).land.sAntwoord>
    { 'B' "Frankrijk" 'D' "Duitsland" }
  }
  #next
  }
  (2+) rubriek "Aanmerkelijk belang"
  (,3) [b.verrekening]
  {
  [b.verrekening.regels(0)]
  {
    (+, 3) 21 $1$= "Omschrijving" (,26) itekst $1$ 36 <b.verrekening.regels(0).sOmschrijving>
    (+, 3) 21 $3$= "Land" (,26) keuzelijst $3$ 30 <b.verrekening.regels(0).land.sAntwoord>
    { 'B' "Frankrijk" }
  }
  }
}
)scr",
     {{"a.loon.regels(0).sOmschrijving", "Omschrijving, regel 1, Loon uit het buitenland"},
      {"a.loon.regels(1).wBedrag", "Bedrag, regel 2"},
      {"a.loon.regels(1).land.sAntwoord", "Land, regel 2, Loon uit het buitenland"},
      {"b.verrekening.regels(0).sOmschrijving", "Omschrijving, Aanmerkelijk belang"},
      {"b.verrekening.regels(0).land.sAntwoord", "Land, Aanmerkelijk belang"}}},
    // A block that opens with its own heading inside the part holding its rows says that
    // heading, not the one over another block with the same columns; a heading after its rows
    // belongs to what follows.
    {"AHeadingOverTheRowsInsideTheirPartReadsTheBlock",
     R"scr(ok
{
  [a.loon]
  {
    (2+) rubriek "Loon uit dienstbetrekking"
    (+) 40 $1$= "Naam van de werkgever" (,42) $2$= "Loon voor de loonheffing"
    #for r = 0 #to 1
    (,3) [a.loon.regels(#r#)]
    {
      (,0) itekst $1$ 38 <a.loon.regels(#r#).sNaam>
      (,42) ibedrag $2$ 12 <a.loon.regels(#r#).wBedrag>
    }
    #next
    (2+) rubriek "Fooien"
  }
  [a.uitkering]
  {
    (2+) rubriek "Uitkeringen en pensioen"
    (+) 40 $3$= "Naam van de instantie" (,42) $4$= "Loon voor de loonheffing"
    #for r = 0 #to 1
    (,3) [a.uitkering.regels(#r#)]
    {
      (,0) itekst $3$ 38 <a.uitkering.regels(#r#).sNaam>
      (,42) ibedrag $4$ 12 <a.uitkering.regels(#r#).wBedrag>
    }
    #next
  }
}
)scr",
     {{"a.loon.regels(0).wBedrag", "Loon voor de loonheffing, regel 1, Loon uit dienstbetrekking"},
      {"a.loon.regels(1).wBedrag", "Loon voor de loonheffing, regel 2, Loon uit dienstbetrekking"},
      {"a.loon.regels(1).sNaam", "Naam van de werkgever, regel 2"},
      {"a.uitkering.regels(0).wBedrag",
       "Loon voor de loonheffing, regel 1, Uitkeringen en pensioen"},
      {"a.uitkering.regels(1).sNaam", "Naam van de instantie, regel 2"}}},
    // The two dates of a period: the start and the end, in the period's own words when it
    // has them.
    {"APeriodSaysItsStartAndEnd",
     R"scr(ok
{
  (+) $1$= "Periode (van - tot en met)"
  #for r = 0 #to 1
  (,3) [a.regels(#r#)]
  {
    (,0) periode { idagmnd $1$ 6 <a.regels(#r#).dmVan> idagmnd $1$ 6 <a.regels(#r#).dmTot> }
  }
  #next
  (+) $2$= "In welke periode was u getrouwd?"
  (+, 30) periode { idagmnd $2$ 6 <b.dmVan> idagmnd 6 <b.dmTot> }
  (+) $3$= "Huur" (,30) periode { idagmnd $3$ 6 <c.dmVan> idagmnd 6 <c.dmTot> }
}
)scr",
     {{"a.regels(0).dmVan", "Periode van, regel 1"},
      {"a.regels(1).dmTot", "Periode tot en met, regel 2"},
      {"b.dmVan", "In welke periode was u getrouwd? begindatum"},
      {"b.dmTot", "In welke periode was u getrouwd? einddatum"},
      {"c.dmVan", "Huur, begindatum"},
      {"c.dmTot", "Huur, einddatum"}}},
    // Tick boxes of who had it answer the tick box before them; the tick boxes of a part under
    // a heading of its own answer that part's question, not the tick box before the part.
    {"TickBoxesAnswerTheirOwnQuestion",
     R"scr(ok
{
  (+) icheck $1$= "Loon" <a.loonVraag>
  (,3) [a.loonCheck]
  {
    (,6) icheck "u" $1$ <a.loonCheck.bGeselecteerd>
  }
  (+) icheck "Box 1" <a.bBox1>
  (+) icheck "Box 3" <a.bBox3>
  (,0) [a.box1]
  {
    (2+) rubriek "Box 1"
    (+) "Welke inkomsten had u?"
    (+) icheck "Loon uit het buitenland" <a.box1.bLoon>
    (+) icheck "Andere inkomsten" <a.box1.bOverig>
  }
}
)scr",
     {{"a.loonCheck.bGeselecteerd", "Loon"},
      {"a.box1.bLoon", "Welke inkomsten had u?"},
      {"a.box1.bOverig", "Welke inkomsten had u?"},
      {"a.bBox3", ""}}},
    // Fields of one text outside rows under two sections say the heading above them (not one
    // after them); a name already unique stays as it is.
    {"FieldsOfOneTextUnderTwoSectionsSayTheirSection",
     R"scr(ok
{
  [a]
  {
    (2+) rubriek "Resultaat uit overig werk"
    (+) 40 $1$= "Opbrengsten" (,42) ibedrag $1$ 12 <a.opbrengsten.wBedrag>
    (+) 40 $2$= "Kosten" (,42) ibedrag $2$ 12 <a.kosten.wBedrag>
    (+) 40 $3$= "Vrijstelling" (,42) ibedrag $3$ 12 <a.vrijstelling.wBedrag>
    (+) 40 $7$= "Uren" (,42) ibedrag $7$ 12 <a.uren.wBedrag>
  }
  [b]
  {
    (2+) rubriek "Resultaat uit bezittingen"
    (+) 40 $4$= "Opbrengsten" (,42) ibedrag $4$ 12 <b.opbrengsten.wBedrag>
    (+) 40 $5$= "Kosten" (,42) ibedrag $5$ 12 <b.kosten.wBedrag>
    (+) 40 $6$= "Vrijstelling" (,42) ibedrag $6$ 12 <b.vrijstelling.wBedrag>
  }
  (2+) rubriek "Later"
}
)scr",
     {{"a.opbrengsten.wBedrag", "Opbrengsten, Resultaat uit overig werk"},
      {"a.kosten.wBedrag", "Kosten, Resultaat uit overig werk"},
      {"b.opbrengsten.wBedrag", "Opbrengsten, Resultaat uit bezittingen"},
      {"b.kosten.wBedrag", "Kosten, Resultaat uit bezittingen"},
      {"a.vrijstelling.wBedrag", "Vrijstelling, Resultaat uit overig werk"},
      {"a.uren.wBedrag", "Uren"}}},
    // One heading over both tells them no more apart.
    {"InputsOfOneTextUnderOneSectionKeepTheirName",
     R"scr(ok
{
  (2+) rubriek "Inkomsten"
  (+) 40 $1$= "Bedrag" (,42) ibedrag $1$ 12 <a.wBedrag>
  (+) 40 $2$= "Bedrag" (,42) ibedrag $2$ 12 <b.wBedrag>
  (+) 40 $3$= "Omschrijving" (,42) itekst $3$ 30 <a.sOmschrijving>
}
)scr",
     {{"a.wBedrag", "Bedrag"}, {"b.wBedrag", "Bedrag"}, {"a.sOmschrijving", "Omschrijving"}}},
    // The heading above a period may stand in the part before it.
    {"PeriodsOfOneQuestionUnderTwoSectionsSayTheirSection",
     R"scr(ok
{
  [p]
  {
    (2+) rubriek "AOW en Anw"
    [p.aow]
    {
      (+) $1$= "In welke periode was dat?"
      (+, 30) periode { idagmnd $1$ 6 <p.aow.dmVan> idagmnd 6 <p.aow.dmTot> }
    }
    [p.awbzVraag]
    {
      (2+) rubriek "AWBZ en Zorgverzekeringswet"
      (+) "Was u verzekerd?"
    }
    [p.awbz]
    {
      (+) $2$= "In welke periode was dat?"
      (+, 30) periode { idagmnd $2$ 6 <p.awbz.dmVan> idagmnd 6 <p.awbz.dmTot> }
    }
  }
}
)scr",
     {{"p.aow.dmVan", "In welke periode was dat? begindatum, AOW en Anw"},
      {"p.aow.dmTot", "In welke periode was dat? einddatum, AOW en Anw"},
      {"p.awbz.dmVan", "In welke periode was dat? begindatum, AWBZ en Zorgverzekeringswet"},
      {"p.awbz.dmTot", "In welke periode was dat? einddatum, AWBZ en Zorgverzekeringswet"}}},
    // Two parts that the answers of one question open never show together: the same text in
    // each reads as it is.
    {"InputsInPartsOfTwoAnswersOfOneQuestionKeepTheirName",
     R"scr(ok
{
  [s]
  {
    (+) $1$= "Wat was uw situatie?"
    (+, 30) keuzegroep $1$ <s.cAntwoord> { 'S' "Samenwonend" (,20) 'G' "Getrouwd" }
    [s.samen]
    {
      (2+) rubriek "Samenwonen"
      (+) $2$= "Sinds wanneer?"
      (+, 30) idatum $2$ 10 <s.samen.dSinds>
    }
    [s.getrouwd]
    {
      (2+) rubriek "Getrouwd"
      (+) $3$= "Sinds wanneer?"
      (+, 30) idatum $3$ 10 <s.getrouwd.dSinds>
    }
  }
}
)scr",
     {{"s.samen.dSinds", "Sinds wanneer?"}, {"s.getrouwd.dSinds", "Sinds wanneer?"}}},
    // A question in a row of a block (radio buttons, in screen-reader mode a list) reads its
    // row as the block's fields do.
    {"AQuestionInARowReadsItsRow",
     R"scr(ok
{
  #for r = 0 #to 1
  [a.regels(#r#)]
  {
    (+, 3) 21 $1$= "Land" (,26) keuzelijst $1$ 30 <a.regels(#r#).land.sAntwoord>
    { 'C' "Canada" }
    [a.regels(#r#).pensioenVraag]
    {
      (+, 3) $2$= "Is dit een pensioen of uitkering uit dit land?"
      (+, 26) keuzegroep $2$ <a.regels(#r#).pensioenVraag.cAntwoord>
      { 'J' "Ja" (,10) 'N' "Nee" }
    }
  }
  #next
}
)scr",
     {{"a.regels(0).land.sAntwoord", "Land, regel 1"},
      {"a.regels(0).pensioenVraag.cAntwoord",
       "Is dit een pensioen of uitkering uit dit land?, regel 1"},
      {"a.regels(1).pensioenVraag.cAntwoord",
       "Is dit een pensioen of uitkering uit dit land?, regel 2"}}},
    // A shown value alone in its row without a text of its own (the folder the requests are
    // saved in) reads the section heading above it; one beside a text is left to that text.
    {"AShownValueAloneInItsRowReadsItsSection",
     R"scr(ok
{
  rubriek "Weergave"
  (+, 3) icheck "Kleuren gebruiken" <s.bKleuren>
  (2+) rubriek "Map voor uw verzoeken"
  (+) bedrag 50 <s.map.DataPathDisp()>
  (+) 44 "Totaal" (,46) bedrag 12 <s.Totaal()>
}
)scr",
     {{"s.map.DataPathDisp()", "Map voor uw verzoeken"}, {"s.Totaal()", ""}}},
};

class AccessibleNamesTableTest : public ::testing::TestWithParam<std::tuple<NameCase, bool>> {
 protected:
  StandardControllerParts parts_;
};

// The name each input with a data binding ends up with, by its data path.
void CollectNames(const BaseController& node, const RecordingBuildSink& sink,
                  std::map<std::string, std::string>& out) {
  for (const auto& [name, value] : sink.NotesOf(node))
    if (name == "data") out[value] = node.LabelText().value_or("");
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) CollectNames(*child, sink, out);
}

TEST_P(AccessibleNamesTableTest, EachInputReadsItsName) {
  const auto& [names, screenReader] = GetParam();
  RecordingBuildSink sink;
  DumpArea area(sink, 3, screenReader);
  ASSERT_TRUE(ParseScriptInto(names.script, area, true, sink));
  std::map<std::string, std::string> found;
  CollectNames(area, sink, found);
  for (const auto& [path, name] : names.names) {
    const auto at = found.find(path);
    ASSERT_NE(at, found.end()) << path << "\n" << DumpControllerTree(area, sink);
    EXPECT_EQ(at->second, name) << path << "\n" << DumpControllerTree(area, sink);
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, AccessibleNamesTableTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<NameCase, bool>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_screen_reader" : "_plain");
                         });

std::string ReadScript(const std::string& name) {
  std::ifstream in(std::filesystem::path(TARVALON_SOURCE_DIR) / "resources/scr" / name,
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names of a shipped screen's inputs, by data path.
std::map<std::string, std::string> ShippedNames(const std::string& script, bool screenReader) {
  StandardControllerParts parts;
  RecordingBuildSink sink;
  DumpArea area(sink, 3, screenReader);
  EXPECT_TRUE(ParseScriptInto(script, area, true, sink));
  std::map<std::string, std::string> found;
  CollectNames(area, sink, found);
  return found;
}

// The shipped wages screen: the wage field of an employer's row and that of a benefit's row
// share their column's text, and each says its block; no two of its inputs read alike.
TEST(ShippedWagesScreen, EachWageFieldSaysItsBlockAndNoTwoInputsReadAlike) {
  const std::string script = ReadScript("LOON.scr");
  ASSERT_FALSE(script.empty());
  for (const bool screenReader : {false, true}) {
    SCOPED_TRACE(screenReader ? "screen reader" : "plain");
    std::map<std::string, std::string> found = ShippedNames(script, screenReader);
    for (int row = 0; row < 4; ++row) {
      const std::string number = std::to_string(row);
      const std::string inRow = ", regel " + std::to_string(row + 1) + ", ";
      EXPECT_EQ(found["loonBinnenland.loonTegenwoordig.regels(" + number + ").wBedrag"],
                "Loon voor de loonheffing" + inRow + "Loon uit dienstbetrekking");
      EXPECT_EQ(found["loonBinnenland.uitkeringen.loonVroeger.regels(" + number + ").wBedrag"],
                "Loon voor de loonheffing" + inRow + "Uitkeringen en pensioen");
    }
    std::map<std::string, std::string> pathOfName;
    for (const auto& [path, name] : found) {
      if (name.empty()) continue;
      const auto [at, added] = pathOfName.emplace(name, path);
      EXPECT_TRUE(added) << path << " and " << at->second << " both read \"" << name << "\"";
    }
  }
}

// The shipped screens whose inputs of one text stand under two sections or in rows: each says
// its section or its row.
TEST(ShippedScreensOfAlikeInputs, EachSaysItsSectionOrRow) {
  const std::string profits = ReadScript("INKONDNM.scr");
  const std::string situations = ReadScript("BIJZSIT.scr");
  const std::string foreign = ReadScript("DUBBEL.scr");
  ASSERT_FALSE(profits.empty() || situations.empty() || foreign.empty());
  for (const bool screenReader : {false, true}) {
    SCOPED_TRACE(screenReader ? "screen reader" : "plain");
    std::map<std::string, std::string> found = ShippedNames(profits, screenReader);
    EXPECT_EQ(found["overigWerk.opbrengsten.wBedrag"], "Opbrengsten, Resultaat uit overig werk");
    EXPECT_EQ(found["overigWerk.kosten.wBedrag"], "Kosten, Resultaat uit overig werk");
    EXPECT_EQ(found["beschikbaarGesteldBezit.opbrengsten.wBedrag"],
              "Opbrengsten, Resultaat uit het beschikbaar stellen van bezittingen");
    EXPECT_EQ(found["beschikbaarGesteldBezit.kosten.wBedrag"],
              "Kosten, Resultaat uit het beschikbaar stellen van bezittingen");
    EXPECT_EQ(found["winst.winstMedegerechtigheid.wBedrag"], "Winst als medegerechtigde");

    found = ShippedNames(situations, screenReader);
    EXPECT_EQ(found["prmVolk.verplichtVerzekerdAOWANW.dmVanPeriode"],
              "In welke periode was dat? begindatum, AOW en Anw");
    EXPECT_EQ(found["prmVolk.verplichtVerzekerdAOWANW.dmTotPeriode"],
              "In welke periode was dat? einddatum, AOW en Anw");
    EXPECT_EQ(found["prmVolk.verplichtVerzekerdAWBZZVW.dmVanPeriode"],
              "In welke periode was dat? begindatum, AWBZ en Zorgverzekeringswet");
    EXPECT_EQ(found["prmVolk.verplichtVerzekerdAWBZZVW.dmTotPeriode"],
              "In welke periode was dat? einddatum, AWBZ en Zorgverzekeringswet");

    found = ShippedNames(foreign, screenReader);
    for (int row = 0; row < 6; ++row) {
      const std::string at = "dubbelBelBox1.verrekeningLoon.regels(" + std::to_string(row) + ").";
      const std::string inRow = ", regel " + std::to_string(row + 1);
      EXPECT_EQ(found[at + "pensioenOfUitkeringUitLandVraag.cAntwoord"],
                "Is dit een pensioen of uitkering uit dit land?" + inRow);
      EXPECT_EQ(found[at + "werknemerOpSchipOfVliegtuigVraag.cAntwoord"],
                "Werkte @@</txt.UKleinNaamFiPa()> op een schip of vliegtuig uit dit land?" + inRow);
      EXPECT_EQ(found["dubbelBelBox1.verrekeningSport.regels(" + std::to_string(row) +
                      ").houdtBuitenlandBelastingInVraag.cAntwoord"],
                "Is in dit land belasting ingehouden op deze inkomsten?" + inRow);
    }
  }
}

// A control finds the label its name came from: the text alone, with its row, block or section,
// or a period's start or end under it.
TEST(NameReadsText, ReadsTheTextWhereverTheNameSaysItStands) {
  struct Case {
    const char* name;
    const char* text;
    bool reads;
  };
  const Case cases[] = {
      {"Naam", "Naam", true},
      {"Naam, regel 2", "Naam", true},
      {"Bedrag, regel 1, Dividend, rente of royalty's", "Bedrag", true},
      {"Opbrengsten, Resultaat uit overig werk", "Opbrengsten", true},
      {"Omschrijving, Aanmerkelijk belang", "Omschrijving", true},
      {"In welke periode was dat? begindatum", "In welke periode was dat?", true},
      {"In welke periode was dat? einddatum, AOW en Anw", "In welke periode was dat?", true},
      {"Periode tot en met, regel 2", "Periode (van - tot en met)", true},
      {"Opbrengsten", "Opbrengsten, Resultaat uit overig werk", false},
      {"Opbrengsten en kosten", "Opbrengsten", false},  // another text
      {"Opbrengsten, ", "Opbrengsten", false},          // nothing after the comma
      {"Naam", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(NameReadsText(c.name, c.text), c.reads) << c.name;
}

// The row's wording as the screens write it and as their controls read it back.
TEST(RowName, IsWrittenAndReadBackAsOneWording) {
  EXPECT_EQ(NameInRow("Naam van de werkgever", 1), "Naam van de werkgever, regel 2");
  EXPECT_EQ(NameInRow("Bedrag", 0), "Bedrag, regel 1");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Naam, regel 2", "Naam"},
      {"Bedrag, regel 12", "Bedrag"},
      {"Land, regel 1, regel 3", "Land, regel 1"},
      {"Naam", "Naam"},
      {"Naam, regel ", "Naam, regel "},      // no number
      {"Naam, regel 2a", "Naam, regel 2a"},  // not only a number
      // A column's text over the rows of a block that says its block: the column's heading
      // labels the field.
      {"Land, regel 2, Loon uit het buitenland", "Land"},
      {"Bedrag, regel 1, Dividend, rente of royalty's met buitenlandse belasting", "Bedrag"},
      {"Naam, regel 2, ", "Naam, regel 2, "},  // no block after the comma
      {"Naam regel 2", "Naam regel 2"},        // not the wording
  };
  for (const auto& [name, text] : cases) EXPECT_EQ(NameWithoutRow(name), text) << name;
  EXPECT_EQ(NameWithoutRow(NameInRow("Omschrijving", 4)), "Omschrijving");
  EXPECT_EQ(
      NameWithoutRow(NameInRow("Loon voor de loonheffing", 0) + ", Loon uit dienstbetrekking"),
      "Loon voor de loonheffing");
}

}  // namespace

// Golden controller trees of one script per construct: what every construct builds, in which
// order, with which bindings, checks and actions.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "formengine/controllers/StandardParts.h"
#include "formengine/parser/ControllerTreeDump.h"
#include "formengine/parser/ScriptParse.h"
#include "formengine/script/ScriptIncludeSource.h"
#include "tests/formengine/parser/MapEntrySource.h"

namespace {

// One golden case. The whole dump is compared as one string, so a change to the order, depth or
// attribute order of the built tree fails it; some dumps name an attribute twice (accessible,
// area-scope, flags), and both copies belong to what is compared.
struct GoldenCase {
  // Also the test's name and, in the rebuild test, the name the builds are counted under, so each
  // case needs its own.
  const char* name;
  // The script text is parsed as it stands; it may name SUB or MISSING for the fixture's entry
  // source to answer.
  const char* script;
  // True only for the task list: its area then gets 0 rather than 3, and the parse is given false
  // rather than true; its dump shows flags="32" where plain "ok" screens show "16".
  bool taskList;
  // Passed to DumpArea. kNamedTextsScreen is built both ways: with it, a keuzegroep becomes a list
  // box and labels carry their named numbers; without it, the keuzegroep builds radios numbered 3
  // and 4. A text defined later composes empty, so "$1,2$" reads "Naam van de persoon " with a
  // trailing blank.
  bool screenReader;
  // The expected DumpControllerTree output, with two blanks of indent per level and a newline
  // after each line. Tree order is build order: in the rows case, regels(0) reads "Naam, regel 1"
  // and regels(1) reads "Naam, regel 2".
  const char* tree;
};

// The entry the inclusion case reads; "MISSING" has none, and "a.NEE" does not hold.
constexpr std::string_view kSubEntry = R"scr(ok "Sub"
{
  "in sub" bedrag <wBedrag>
}
)scr";

// One screen built with and without screen-reader mode.
constexpr const char* kNamedTextsScreen = R"scr(ok
{
  $1$= "Naam van de persoon" itekst $1,2$ <a.naam>
  $2$= "tweede"
  keuzegroep $1$ <a.keuze> { 'J' "Ja" 3 'N' "Nee" 4 }
  popup $2$ <scope> "Meer" X
}
)scr";

// Rows of a block under column headings, a balance's two parts and tick boxes of who had what:
// the names a screen reader reads are completed from the script's texts once it is read.
constexpr const char* kRowsScreen = R"scr(ok
{
  (+) $1$= "Naam" (,20) $2$= "Bedrag"
  #for r = 0 #to 1
  (,3) [a.regels(#r#)]
  {
    (,0) itekst $1$ 18 <a.regels(#r#).sNaam> (,20) ibedrag $2$ 12 <a.regels(#r#).wBedrag>
  }
  #next
  (,3) [b.regels(0)]
  {
    (,0) itekst $1$ 18 <b.regels(0).sNaam>
  }
  (+) $3$= "Giften" (,40) verdeling <a.totaal> { iverdeell $3$ 11 <a.deel> 9 (,12) iverdeelr 11 <b.deel> 9 }
  (+) icheck $4$= "Loon" <a.loonVraag>
  (,3) [a.loonCheck]
  {
    (,6) icheck "u" $4$ <a.loonCheck.bGeselecteerd>
  }
  (+) icheck "Bijzondere situaties" <a.sitVraag>
  (+) "Uitleg"
  (,3) [a.sitCheck]
  {
    (+) "Dit geldt voor:"
    (+, 6) icheck "Jan" <a.sitCheck.bGeselecteerd>
  }
}
)scr";

// Questions the instructions and a period's end take their names from.
constexpr const char* kQuestionsScreen = R"scr(ok
{
  (+) $1$= "Periode" (,30) periode { idagmnd $1$ 6 <a.van> idagmnd 6 <a.tot> }
  (+) $2$= "Naam" (,20) $3$= "Bedrag"
  (+) itekst $2$ 20 <a.naam> (,20) ibedrag $3$ 12 <a.bedrag> help 4
  (+) "Hebt u een vraag?" (+) keuzegroep <a.keuze> help 5 { 'J' "Ja" 'N' "Nee" }
  (+) icheck "Vink aan" <a.vink> help 6
}
)scr";

// Worked examples the dumps bear out: "t0101" gives help="101" and "t0300" gives t300, so leading
// zeros are dropped. "#1i#" beside "#i#" in a loop from 1 to 3 reads 2, 3 and 4. A loop from 5 to
// 2 still runs its body once, with "\#" left as "#". A label with no "(+)" before it joins the row
// already open, so "Eenmaal 5 #" sits beside the third ITextController. Both trailing checks after
// "itekst <a.x> 10" attach to that field, in script order.
const GoldenCase kCases[] = {
    {"EveryElementOfAContentScreen",
     R"scr(t0101 wit ok verder save contexttekst: "Ctx" paars "Persoon"
{
  titel 40 "Gegevens"
  (+) "Naam" itekst 20 alpha <aangifte.wNaam> 30 help PERS 3 t0200 [aangifte.VISnaam]
  (2+ lpaars, 5) ibedrag - 12 <aangifte.wBedrag> 9 :2 error [aangifte.ERRx] [] "Fout\nregel" "Titel" t0300
  [aangifte.VISgroep] { idatum <aangifte.wDatum> (+) icheck bold "Ja" <aangifte.wJa> }
  keuzegroep <aangifte.wKeuze> [aangifte.VISk] t0400 { 'J' "Ja" 10 (,4) 'N' "Nee" }
  keuzelijst 5 <aangifte.wLijst> { 'A' "Een" <aangifte.FILL> <aangifte.BRON> }
  periode { idagmnd <a.van> idagmnd <a.tot> } click 12
  verdeling <a.totaal> [a.VIS] { iverdeell <a.l> iverdeelr <a.r> }
  lijn + 10 verticaal -.
  pijl (3, 4) verticaal
  popup <sub> "Meer" <a.knop> DETAIL
  rechts "Volgende" <a.stap>
  bedrag <a.som> ssave <a.SAVEfn> setfocus 3 killfocus 4 click <a.KLIK>
  bitmap "logo"
  "Zie ~hier~ en" hotspot 7 "hier"
}
sokay 5 sinit <a.INIT> sinfo <a.INFO> warning [a.W] "Let op"
)scr",
     false, false, R"dump(DumpArea flags="4176" help="101" context="Ctx" title="Persoon"
  PanelController on 2="command 5" on 3="call <a.INIT>" on 6="call <a.INFO>" check="2 [a.W] \"Let op\""
    PrintCmdStartBlockController
    RowController
      LabelController kind="0" text="Persoon"
    RowController
    RowController
      LabelController width="40" kind="3" text="Gegevens"
    RowController
      InstructionController visible="aangifte.VISnaam" explains="PERS" number="3" question="Naam"
      LabelController kind="2" text="Naam"
      ITextController width="20" class="2" data="aangifte.wNaam" max="30"
    RowController height="2"
      IValueController width="12" data="aangifte.wBedrag" max="9" decimals="2" check="3 [aangifte.ERRx] [] \"Fout\nregel\" \"Titel\" t300"
    GroupController visible="aangifte.VISgroep"
      RowController
        IDateController data="aangifte.wDatum"
      RowController
        CheckboxController text="Ja" data="aangifte.wJa"
      RadioGroupController data="aangifte.wKeuze" visible="aangifte.VISk" help="400"
        RadioController code="J" text="Ja" number="10"
        RadioController code="N" text="Nee"
      ListboxController data="aangifte.wLijst" fill-if="aangifte.FILL" fill-from="aangifte.BRON"
        ListboxItemController code="A" text="Een"
      PeriodGroupController on 7="command 12"
        IDayMonthController data="a.van"
        IDayMonthController data="a.tot"
      BalanceGroupController data="a.totaal" visible="a.VIS"
        IBalanceController data="a.l"
        IBalanceController data="a.r"
      LineController line="operator 2 length 10 vertical style 3"
      ArrowController end="3,7 vertical"
      ButtonController text="Meer" data="a.knop" on 7="open DETAIL on <sub>"
      ButtonController text="Volgende" data="a.stap"
      ValueController data="a.som" on 1="call <a.SAVEfn>" on 9="command 3" on 8="command 4" on 7="call <a.KLIK>"
      BitmapController text="logo"
      LabelController kind="2" text="Zie ~hier~ en"
        HotspotController target="7" text="hier"
    PrintCmdEndBlockController
)dump"},
    {"LoopsRepeatTheirBodyWithTheValue", R"scr(ok
{
  #for i = 1 #to 3
    (+) "Regel #i# van #1i#" itekst <a.rij#i#>
  #next
  #for j = 5 #to 2
    "Eenmaal #j# \#"
  #next
}
)scr",
     false, false, R"dump(DumpArea flags="16"
  PanelController
    PrintCmdStartBlockController
    RowController
    RowController
      LabelController kind="2" text="Regel 1 van 2"
      ITextController data="a.rij1"
    RowController
      LabelController kind="2" text="Regel 2 van 3"
      ITextController data="a.rij2"
    RowController
      LabelController kind="2" text="Regel 3 van 4"
      ITextController data="a.rij3"
      LabelController kind="2" text="Eenmaal 5 #"
    PrintCmdEndBlockController
)dump"},
    {"InclusionWithTrueConditionReadsTheEntryInItsScope", R"scr(#include [a.JA] <aangifte.kind> SUB
#include [a.NEE] <aangifte.weg> SUB
#include MISSING
ok
{
  "na"
}
)scr",
     false, false,
     R"dump(DumpArea area-scope="aangifte.kind" include-scope="aangifte.kind" flags="16" title="Sub" flags="16"
  PanelController
    PrintCmdStartBlockController
    RowController
      LabelController kind="0" text="Sub"
    RowController
    RowController
      LabelController kind="2" text="in sub"
      ValueController data="wBedrag"
    PrintCmdEndBlockController
    PrintCmdStartBlockController
    RowController
      LabelController kind="2" text="na"
    PrintCmdEndBlockController
)dump"},
    {"LoopsAsItemsRepeatInclusionsEachInItsOwnScope", R"scr(#for n = 1 #to 2
#include [a.JA] <aangifte.kind(#n#)> SUB
#next
ok
{
  #for i = 1 #to 2
    #for i = 5 #to 5
      "#i# en #1i#"
    #next
  #next
}
)scr",
     false, false,
     R"dump(DumpArea area-scope="aangifte.kind(1)" include-scope="aangifte.kind(1)" flags="16" title="Sub" area-scope="aangifte.kind(2)" include-scope="aangifte.kind(2)" flags="16" title="Sub" flags="16"
  PanelController
    PrintCmdStartBlockController
    RowController
      LabelController kind="0" text="Sub"
    RowController
    RowController
      LabelController kind="2" text="in sub"
      ValueController data="wBedrag"
    PrintCmdEndBlockController
    PrintCmdStartBlockController
    RowController
      LabelController kind="0" text="Sub"
    RowController
    RowController
      LabelController kind="2" text="in sub"
      ValueController data="wBedrag"
    PrintCmdEndBlockController
    PrintCmdStartBlockController
    RowController
      LabelController kind="2" text="1 en 2"
      LabelController kind="2" text="2 en 3"
    PrintCmdEndBlockController
)dump"},
    {"ScreenReaderComposesLabelCheckAndListTextsFromNamedTexts", R"scr(ok
{
  $1$= "Eerste" $2$= "Tweede"
  "Zichtbaar" $1,2$
  icheck bold $3$= "Vink aan" $3,1$ <a.vink>
  keuzelijst $2$ 4 <a.lijst> { 'X' "Iks" }
}
)scr",
     false, true, R"dump(DumpArea flags="16"
  PanelController
    PrintCmdStartBlockController
    RowController
      LabelController kind="2" named="1" text="Eerste"
      LabelController kind="2" named="2" text="Tweede"
      LabelController kind="2" text="Zichtbaar" accessible="Eerste Tweede"
      CheckboxController text="Vink aan" accessible="Vink aan Eerste" data="a.vink"
      ListboxController accessible="Tweede" data="a.lijst"
        ListboxItemController code="X" text="Iks"
    PrintCmdEndBlockController
)dump"},
    {"ScreenReaderModeBuildsListsAndAccessibleTexts", kNamedTextsScreen, false, true,
     R"dump(DumpArea flags="16"
  PanelController
    PrintCmdStartBlockController
    RowController
      LabelController kind="2" named="1" text="Naam van de persoon"
      ITextController accessible="Naam van de persoon " data="a.naam"
      LabelController kind="2" named="2" text="tweede"
      ListboxController accessible="Naam van de persoon" data="a.keuze"
        ListboxItemController code="J" text="Ja"
        ListboxItemController code="N" text="Nee"
      ButtonController accessible="tweede" text="Meer" on 7="open X on <scope>"
    PrintCmdEndBlockController
)dump"},
    // An instruction is named after its element's accessible text, else after the question read
    // last (a label's, a check box's); a period's end reads its start's accessible text, and then
    // each of its two dates says whether it is the start or the end.
    {"InstructionsAndPeriodEndsReadTheirQuestions", kQuestionsScreen, false, true,
     R"dump(DumpArea flags="16"
  PanelController
    PrintCmdStartBlockController
    RowController
    RowController
      LabelController kind="2" named="1" text="Periode"
      PeriodGroupController
        IDayMonthController accessible="Periode" width="6" data="a.van" accessible="Periode, begindatum"
        IDayMonthController width="6" data="a.tot" accessible="Periode" accessible="Periode, einddatum"
    RowController
      LabelController kind="2" named="2" text="Naam"
      LabelController kind="2" named="3" text="Bedrag"
    RowController
      InstructionController explains="(screen)" number="4" question="Bedrag"
      ITextController accessible="Naam" width="20" data="a.naam"
      IValueController accessible="Bedrag" width="12" data="a.bedrag"
    RowController
      LabelController kind="2" text="Hebt u een vraag?"
    RowController
      InstructionController explains="(screen)" number="5" question="Hebt u een vraag?"
      ListboxController data="a.keuze"
        ListboxItemController code="J" text="Ja"
        ListboxItemController code="N" text="Nee"
    RowController
      InstructionController explains="(screen)" number="6" question="Vink aan"
      CheckboxController text="Vink aan" data="a.vink"
    PrintCmdEndBlockController
)dump"},
    {"RowsBalancesAndTickBoxesReadWhatTheyAreAbout", kRowsScreen, false, true,
     R"dump(DumpArea flags="16"
  PanelController
    PrintCmdStartBlockController
    RowController
    RowController
      LabelController kind="2" named="1" text="Naam"
      LabelController kind="2" named="2" text="Bedrag"
    GroupController visible="a.regels(0)"
      RowController
        ITextController accessible="Naam" width="18" data="a.regels(0).sNaam" accessible="Naam, regel 1"
        IValueController accessible="Bedrag" width="12" data="a.regels(0).wBedrag" accessible="Bedrag, regel 1"
    GroupController visible="a.regels(1)"
      RowController
        ITextController accessible="Naam" width="18" data="a.regels(1).sNaam" accessible="Naam, regel 2"
        IValueController accessible="Bedrag" width="12" data="a.regels(1).wBedrag" accessible="Bedrag, regel 2"
    GroupController visible="b.regels(0)"
      RowController
        ITextController accessible="Naam" width="18" data="b.regels(0).sNaam"
    RowController
      LabelController kind="2" named="3" text="Giften"
      BalanceGroupController data="a.totaal"
        IBalanceController accessible="Giften" width="11" data="a.deel" max="9"
        IBalanceController width="11" data="b.deel" max="9" accessible="Giften"
    RowController
      CheckboxController text="Loon" data="a.loonVraag"
    GroupController visible="a.loonCheck"
      RowController
        CheckboxController text="u" accessible="Loon" data="a.loonCheck.bGeselecteerd"
    RowController
      CheckboxController text="Bijzondere situaties" data="a.sitVraag"
    RowController
      LabelController kind="2" text="Uitleg"
    GroupController visible="a.sitCheck"
      RowController
      RowController
        LabelController kind="2" text="Dit geldt voor:"
      RowController
        CheckboxController text="Jan" data="a.sitCheck.bGeselecteerd" accessible="Bijzondere situaties"
    PrintCmdEndBlockController
)dump"},
    {"WithoutScreenReaderTheSameScriptBuildsRadios", kNamedTextsScreen, false, false,
     R"dump(DumpArea flags="16"
  PanelController
    PrintCmdStartBlockController
    RowController
      LabelController kind="2" text="Naam van de persoon"
      ITextController data="a.naam"
      LabelController kind="2" text="tweede"
      RadioGroupController data="a.keuze"
        RadioController code="J" text="Ja" number="3"
        RadioController code="N" text="Nee" number="4"
      ButtonController text="Meer" on 7="open X on <scope>"
    PrintCmdEndBlockController
)dump"},
    {"TaskListChainsTasksAndSubtasks", R"scr(afsluiten
{
  taak [a.EN] PERSOON <aangever> "Persoon" <a.done> [a.VIS] click 3
  separator
  taak 1 PARTNER "Partner" { <partner.blok>
    taak SUB1 "Eerste"
    #for k = 1 #to 2
    taak SUBK <kind#k#> "Kind #k#"
    #next
  }
  ! taak LAATSTE "Laatste"
}
)scr",
     true, false, R"dump(DumpArea flags="32"
  PanelController
    PrintCmdStartBlockController
    RowController enabled="a.EN" task="taxpayer PERSOON <aangever> \"Persoon\"" on 7="command 3" data="a.done" visible="a.VIS"
    RowController
    RowController task="partner PARTNER <> \"Partner\"" block="partner.blok"
      RowController task="taxpayer SUB1 <> \"Eerste\" nested"
      RowController task="taxpayer SUBK <kind1> \"Kind 1\" nested"
      RowController task="taxpayer SUBK <kind2> \"Kind 2\" nested"
    RowController task="taxpayer LAATSTE <> \"Laatste\""
    PrintCmdEndBlockController
)dump"},
    {"PrintSectionsAndPageCommands", R"scr(printheader <aangifte> { "Kop" }
printfooter { @(##, [a.PAGNR]) }
@(FF)
@(##)
<aangifte.box1>
ok { "Regel" lijn (+) "Twee" @(##) }
)scr",
     false, false,
     R"dump(DumpArea area-scope="" area-scope="aangifte.box1" scope="aangifte.box1" flags="16"
  PanelController
    PrintHeaderController
      RowController fill-from="aangifte"
        LabelController kind="2" text="Kop"
    PrintFooterController
      RowController
        PrintCmdPageNumberController visible="a.PAGNR"
    PrintCmdPageBreakController
    PrintCmdPageNumberController
    PrintCmdStartBlockController
    RowController
      LabelController kind="2" text="Regel"
      LineController line="operator 0 length 0 horizontal style 0"
    RowController
      LabelController kind="2" text="Twee"
      PrintCmdPageNumberController
    PrintCmdEndBlockController
)dump"},
    {"OptionalTrailingPartsAreTakenGreedily", R"scr(ok
{
  "Label" 12 "Tekst"
  itekst <a.x> 10 error [a.E] "Fout" "Titel" t1234 warning "Twee"
  lijn 5 horizontaal .
  rubriek ralign 30 "Rechts"
}
)scr",
     false, false, R"dump(DumpArea flags="16"
  PanelController
    PrintCmdStartBlockController
    RowController
      LabelController kind="2" text="Label"
      LabelController width="12" kind="2" text="Tekst"
      ITextController data="a.x" max="10" check="3 [a.E] \"Fout\" \"Titel\" t1234" check="2 \"Twee\""
      LineController line="operator 0 length 5 horizontal style 1"
      LabelController align="right" width="30" kind="1" text="Rechts"
    PrintCmdEndBlockController
)dump"},
    // A bracket right after an element is that element's visibility, so a group that follows a
    // label needs something in between; after "}" the current controller is the group itself
    // (the parent of its current row) until a new row moves on.
    {"ABracketAfterAnElementIsItsVisibilityNotTheGroups", R"scr(ok
{
  "Kop" [a.V] { "binnen" }
  (+) "Kop" (,3) [a.G] { "binnen" }
  itekst <a.x> [a.W] { "na" }
}
)scr",
     false, false, R"dump(DumpArea flags="16"
  PanelController
    PrintCmdStartBlockController
    RowController
      LabelController kind="2" text="Kop" visible="a.V"
    GroupController
      RowController
        LabelController kind="2" text="binnen"
    RowController
      LabelController kind="2" text="Kop"
    GroupController visible="a.G"
      RowController
        LabelController kind="2" text="binnen"
      ITextController data="a.x" visible="a.W"
    GroupController
      RowController
        LabelController kind="2" text="na"
    PrintCmdEndBlockController
)dump"},
};

// Each case gets a fresh fixture, so includes_ starts with no entries and each test adds the one
// it needs.
class ScriptBuildGoldenTest : public ::testing::TestWithParam<GoldenCase> {
 protected:
  // Alive for the whole test, around every parse and dump.
  StandardControllerParts parts_;
  // Serves inclusions from its map. "MISSING" has no key, and the script is read on past that
  // #include: the inclusion case still builds the "na" screen.
  MapEntrySource includes_;
};

TEST_P(ScriptBuildGoldenTest, BuildsTheTree) {
  // A reference to the case held by the parameter, valid for the whole test.
  const GoldenCase& golden = GetParam();
  // The script includes "SUB", and the entry is looked up as "SUB.SCR", so the key carries that
  // suffix.
  includes_.entries["SUB.SCR"] = std::string(kSubEntry);
  // Installed only around the parse: the inclusions are read during ParseScriptInto, and the dump
  // below runs after the source is cleared.
  SetScriptIncludeSource(&includes_);
  RecordingBuildSink sink;
  // a.JA is the only condition in the set. In the inclusion case, the [a.JA] entry is read in
  // scope aangifte.kind and the [a.NEE] one is skipped, so one Sub screen comes before "na". In
  // the loop case, both runs read theirs, in aangifte.kind(1) and aangifte.kind(2).
  sink.trueConditions.insert("a.JA");
  // The area and the dump share the sink: the area-scope and include-scope notes in a dump's first
  // line come through it.
  DumpArea area(sink, golden.taskList ? 0 : 3, golden.screenReader);
  // EXPECT, not ASSERT, so when a parse fails, the dump of what it built is still compared and
  // shown.
  EXPECT_TRUE(ParseScriptInto(golden.script, area, !golden.taskList, sink));
  // Cleared while includes_ is still alive, so no later test reads through it.
  SetScriptIncludeSource(nullptr);
  // Print example: sections before "ok" come before the start block; "@(FF)" gives a page-break
  // controller and "@(##)" a page-number one, inside a footer or a row alike.
  EXPECT_EQ(DumpControllerTree(area, sink), golden.tree);
}

// Built by name twice: the second build replays the first one's kept parse and gives the same
// tree, unless the parse asked whether to include an entry (then it is parsed again).
TEST_P(ScriptBuildGoldenTest, RebuildsTheTreeFromItsKeptParse) {
  // The builds are kept and counted per golden.name; forgetting every kept parse first makes the
  // counts start at zero, whatever ran before.
  const GoldenCase& golden = GetParam();
  ForgetParsedScreenScripts();
  // Registered before the first build, so both builds read from the same map.
  includes_.entries["SUB.SCR"] = std::string(kSubEntry);
  SetScriptIncludeSource(&includes_);
  // Two builds, each with a fresh sink and area. The second must give the same dump as the first,
  // and both must give the one BuildsTheTree checks.
  for (int build = 0; build < 2; ++build) {
    // Tags a failure with 0 or 1, naming the build that differed.
    SCOPED_TRACE(build);
    RecordingBuildSink sink;
    // Each sink starts empty, so the condition is added for both builds.
    sink.trueConditions.insert("a.JA");
    DumpArea area(sink, golden.taskList ? 0 : 3, golden.screenReader);
    // Takes the name as well as the text: the first build parses, and the second may replay what
    // the first kept.
    EXPECT_TRUE(BuildScreenScriptInto(golden.name, golden.script, area, !golden.taskList, sink));
    // The same golden string holds for both builds, so a replay must rebuild every binding, check
    // and action, not only the shape.
    EXPECT_EQ(DumpControllerTree(area, sink), golden.tree);
  }
  SetScriptIncludeSource(nullptr);
  // A script asks the model when it holds a conditional "#include [". Worked example: the two
  // inclusion cases do, so parsed is 2 and rebuilt is 0. The task list holds "[a.EN]" but no
  // "#include [", so parsed is 1 and rebuilt is 1.
  const bool asksTheModel =
      std::string_view(golden.script).find("#include [") != std::string_view::npos;
  // The counts are recorded under the case's name across the two builds.
  const ScreenScriptBuilds builds = ScreenScriptBuildsOf(golden.name);
  // Either both builds parse, or one parses and one replays; the two counts add up to two.
  EXPECT_EQ(builds.parsed, asksTheModel ? 2 : 1);
  EXPECT_EQ(builds.rebuilt, asksTheModel ? 0 : 1);
  // Forgotten again, so the next case or suite finds no kept parse under this name.
  ForgetParsedScreenScripts();
}

// Each case's name becomes its test name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Constructs, ScriptBuildGoldenTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

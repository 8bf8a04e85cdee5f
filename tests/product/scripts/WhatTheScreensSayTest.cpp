// What the shipped screens say, read in the running program after a request is filled in through
// them as a user does (the fixture of ScreensInProgram.h):
//   the outcome screen has a line for every figure that changes the outcome, when it is not zero
//   the credits screen's block of computed credits has its heading exactly when one of its lines
//   shows, and no empty line
//   a zero outcome says on the outcome screen that no assessment follows, its amount read once
//   closing the program right after reading the outcome counts the request as complete
//   every task of the task list appears and opens in the smallest request in which it applies
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gom/CalcCache.h"
#include "core/gom/MemberRef.h"
#include "formengine/views/BaseView.h"
#include "tests/product/scripts/ScreensInProgram.h"

namespace {

using namespace screens_in_program;

// The single employee's answers to the questions of the screens the worked case leaves alone.
const std::vector<CaseLine> kRestOfTheSingleRequest = {
    {0, "aangever.box3.bezittingenVraag.cAntwoord", "N"},
    {0, "aangever.box3.beleggingenVraag.cAntwoord", "N"},
    {0, "aangever.korting.kindGeborenNaVraag.cAntwoord", "N"},
    {0, "aangever.korting.alleenstaand.kindGeborenTussenNaVraag.cAntwoord", "N"},
    {0, "aangever.korting.jongGehandicaptenkortingVraag.cAntwoord", "N"}};

class WhatTheScreensSay : public ScreensInProgramTest {
 protected:
  // The shown figure beside the shown label of that text on the open screen; "<no line>" when the
  // label is not shown.
  static std::string FigureBeside(const std::string& label) {
    for (BaseController* controller : ContentControllers()) {
      if (dynamic_cast<LabelController*>(controller) == nullptr || !Shown(*controller)) continue;
      auto* control = dynamic_cast<RecordingPlatformControl*>(controller->View()->Control());
      if (control == nullptr || cp1252::ToUtf8(control->Text()) != label) continue;
      for (const auto& sibling : *controller->Parent()->Children()) {
        if (dynamic_cast<ValueController*>(sibling.get()) == nullptr || !Shown(*sibling)) continue;
        auto* figure = dynamic_cast<RecordingPlatformControl*>(sibling->View()->Control());
        return figure != nullptr ? cp1252::ToUtf8(figure->Text()) : std::string();
      }
      return {};
    }
    return "<no line>";
  }

  static bool LabelShown(const std::string& text) {
    const std::vector<std::string> labels = ShownLabels();
    return std::ranges::find(labels, text) != labels.end();
  }

  // Fills the lines in through the screens; every value has its screen.
  void Fill(std::vector<CaseLine> lines) {
    std::vector<std::string> offScreen;
    FillThroughScreens(std::move(lines), offScreen);
    EXPECT_EQ(offScreen, std::vector<std::string>{});
  }
  // Accepts every task still open that can be opened, as a user who goes on with "Verder" to the
  // outcome does; the outcome and the sending are left to the test.
  void AcceptOpenTasks() {
    for (int pass = 0; pass < 5; ++pass) {
      bool accepted = false;
      for (TaskController* task : Tasks()) {
        const std::string& screen = task->ScreenName();
        if (!task->IsOpenable() || (task->DataRef() != nullptr && task->DataRef()->IsTrue()) ||
            task->DataRef() == nullptr || screen == "OVERZ" || screen == "VERZEND" ||
            screen == "VERZEPIN")
          continue;
        ASSERT_TRUE(Main().GotoTask(task)) << task->Identifier() << Dialogs();
        dialogs_.clear();
        ASSERT_TRUE(Main().Accept()) << ContentScreen() << " is not accepted: " << Dialogs();
        accepted = true;
      }
      if (!accepted) return;
    }
  }

  // On the outcome screen: the records a filer's send that went through leaves (the send itself
  // needs the Cijnshuis's server), kept with the screen's OK (leaving a screen otherwise undoes
  // what it changed); the sending took the figures as they are now: they are the watched values'
  // new baseline.
  void RecordTheSend() {
    ASSERT_EQ(ContentScreen(), "OVERZ");
    for (const char* path : {"aangever.verzend.bDone", "aangever.verzend.bVerzendOk"}) {
      const MemberRef member = ResolveMember(std::string("/") + path);
      ASSERT_TRUE(member.Exists());
      member.Write(GomValue::FromBool(true), MemberWriteMode::kForced);
    }
    ASSERT_TRUE(Main().Accept()) << Dialogs();
    Main().Tasks()->UpdateTaskStates(false);
  }

  void FillCase(const std::vector<CaseLine>& names, const char* file,
                const std::vector<CaseLine>& extra = {}) {
    std::vector<CaseLine> lines = names;
    for (const CaseLine& line : CaseLines(file)) lines.push_back(line);
    for (const CaseLine& line : extra) lines.push_back(line);
    Fill(lines);
  }
};

// --- the outcome
// ----------------------------------------------------------------------------------

// Every figure that changes the outcome has its line on the outcome screen when it is there: the
// personal deductions between the income of box 1 and its taxable income, the loss set off; a
// request without them shows neither line.
struct OutcomeLine {
  const char* name;
  std::vector<CaseLine> extra;  // on single_employee.case
  const char* label;
  const char* figure;  // "<no line>" when the line is not shown
};

void PrintTo(const OutcomeLine& c, std::ostream* out) { *out << c.name; }

class OutcomeLineTest : public WhatTheScreensSay,
                        public ::testing::WithParamInterface<OutcomeLine> {};

TEST_P(OutcomeLineTest, TheOutcomeExplainsTheStep) {
  const OutcomeLine& c = GetParam();
  FillCase(kFilersName, "single_employee.case", c.extra);
  ASSERT_TRUE(Main().GotoTask(Task("aangever.overzicht:0:OVERZ"))) << Dialogs();
  EXPECT_EQ(FigureBeside(c.label), c.figure);
}

constexpr char kGifts[] = "aangever.aftrek.giften.wBedrag";
constexpr char kLossSetOff[] =
    "aangever.oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.verrekenVerlies.wBedrag";

INSTANTIATE_TEST_SUITE_P(
    Lines, OutcomeLineTest,
    ::testing::Values(OutcomeLine{"NoDeductionsNoLine", {}, "Persoonsgebonden aftrek", "<no line>"},
                      OutcomeLine{"Gifts", {{0, kGifts, "518"}}, "Persoonsgebonden aftrek", "518"},
                      OutcomeLine{"GiftsLowerTheTaxableIncome",
                                  {{0, kGifts, "518"}},
                                  "Belastbaar inkomen uit werk en woning (box 1)",
                                  "39.482"},
                      OutcomeLine{"NoLossNoLine", {}, "Te verrekenen verlies", "<no line>"},
                      OutcomeLine{
                          "LossSetOff",
                          {{0, "aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", "J"},
                           {0, kLossSetOff, "1500"}},
                          "Te verrekenen verlies",
                          "1.500"},
                      OutcomeLine{"NoForeignIncomeNoRelief",
                                  {},
                                  "Vermindering voor inkomen uit het buitenland (box 1)",
                                  "<no line>"}),
    [](const auto& info) { return std::string(info.param.name); });

// A couple's filer whose outcome is 0 reads on the outcome screen that no assessment follows, and
// nothing more: the notice of the band below the thresholds would say the same again. An outcome
// inside that band reads its thresholds once each, as Dutch text writes an amount in words. No
// dialog comes with either, on the screen or on its way out.
TEST_F(WhatTheScreensSay, AZeroOutcomeSaysNoAssessmentFollows) {
  FillCase(kCouplesNames, "couple_one_earner_payout.case", kCouplesNoSavings);
  ASSERT_TRUE(Main().GotoTask(Task("aangever.overzicht:0:OVERZ"))) << Dialogs();
  Redraw();
  EXPECT_EQ(FigureBeside("Te betalen"), "0");
  EXPECT_TRUE(LabelShown("Het bedrag is minder dan 1 euro. U krijgt geen voorlopige aanslag."))
      << ::testing::PrintToString(ShownLabels());
  for (const std::string& label : ShownLabels())
    EXPECT_FALSE(label.starts_with("Het bedrag is niet meer dan")) << label;
  dialogs_.clear();
  ASSERT_TRUE(Main().Accept()) << Dialogs();
  EXPECT_EQ(dialogs_, std::vector<std::string>{});
}

TEST_F(WhatTheScreensSay, AnOutcomeBelowTheThresholdReadsTheAmountsOnce) {
  FillCase(kFilersName, "single_employee.case",
           {{0, "aangever.box1.inkomenOverigVraag.bGeselecteerd", "J"},
            {0, "aangever.box1.inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag", "50"}});
  ASSERT_TRUE(Main().GotoTask(Task("aangever.overzicht:0:OVERZ"))) << Dialogs();
  Redraw();
  EXPECT_EQ(FigureBeside("Te betalen"), ValueAt("aangever.overzicht.AbsBedragVoorlopigeAanslag()"));
  EXPECT_TRUE(
      LabelShown("Het bedrag is niet meer dan 45 euro te betalen en niet meer dan 14 euro "
                 "terug te krijgen. Het Cijnshuis legt dan geen voorlopige aanslag op."))
      << ::testing::PrintToString(ShownLabels());
  EXPECT_FALSE(LabelShown("Het bedrag is minder dan 1 euro. U krijgt geen voorlopige aanslag."));
}

// --- the credits screen
// ---------------------------------------------------------------------------

// The block of the credits the page computes has its heading exactly when one of its lines shows,
// and a line shows only when its credit applies: the partner who earns less and has a young child
// living with her gets the combination credit; the filer, who gets none of them, sees neither the
// heading nor an empty line.
TEST_F(WhatTheScreensSay, TheComputedCreditsHaveTheirHeadingWhenOneShows) {
  FillCase(kCouplesNames, "couple_division.case",
           {{0, "partner.korting.kindGeborenNaVraag.cAntwoord", "J"},
            {0, "partner.korting.minstens6maandenVraag.cAntwoord", "J"},
            {0, "partner.korting.ouderschapsVerlofKortingVraag.cAntwoord", "N"},
            {0, "partner.korting.jongGehandicaptenkortingVraag.cAntwoord", "N"}});
  constexpr char kHeading[] = "Kortingen die deze pagina berekent";
  constexpr char kCombination[] = "Inkomensafhankelijke combinatiekorting";

  ASSERT_TRUE(Main().GotoTask(Task("partner.korting:1:KORTING"))) << Dialogs();
  Redraw();
  EXPECT_TRUE(LabelShown(kHeading)) << ::testing::PrintToString(ShownLabels());
  EXPECT_EQ(ValueAt("partner.korting.IACKorting()"), "1832");
  EXPECT_EQ(FigureBeside(kCombination), "1.832");
  for (const char* other : {"Alleenstaande-ouderkorting", "Ouderschapsverlofkorting",
                            "Jonggehandicaptenkorting", "Alleenstaande-ouderenkorting"})
    EXPECT_FALSE(LabelShown(other)) << other;

  ASSERT_TRUE(Main().GotoTask(Task("aangever.korting:0:KORTING"))) << Dialogs();
  Redraw();
  EXPECT_FALSE(LabelShown(kHeading)) << ::testing::PrintToString(ShownLabels());
  EXPECT_FALSE(LabelShown(kCombination));
}

// The credits' questions read the incomes: the task is offered only once the pages before it are
// done, and then its screen asks them at once, reached with "Verder" from the page before it or
// chosen in the task list. Chosen earlier, it is refused as every task that is not offered.
TEST_F(WhatTheScreensSay, TheCreditsAreOfferedWhenTheirQuestionsCanBeAsked) {
  std::vector<CaseLine> persons = kFilersName;
  std::vector<CaseLine> incomes = {{0, "aangever.box3.bezittingenVraag.cAntwoord", "N"},
                                   {0, "aangever.box3.beleggingenVraag.cAntwoord", "N"}};
  for (const CaseLine& line : CaseLines("single_employee.case"))
    (line.path.starts_with("aangever.box1") ? incomes : persons).push_back(line);
  Fill(persons);
  TaskController* credits = Task("aangever.korting:0:KORTING");
  ASSERT_NE(credits, nullptr);
  EXPECT_FALSE(credits->IsOpenable()) << "offered before the incomes are in";
  dialogs_.clear();
  EXPECT_FALSE(credits->Activate(Activation::kClicked));
  EXPECT_NE(ContentScreen(), "KORTING");

  Fill(incomes);
  for (const char* page : {"aangever.box2:0:BOX2", "aangever.aftrek:0:AFTREK"}) {
    ASSERT_TRUE(Main().GotoTask(Task(page))) << page << Dialogs();
    ASSERT_TRUE(Main().Accept()) << page << Dialogs();
  }
  EXPECT_TRUE(credits->IsOpenable());
  constexpr char kQuestion[] = "Hebt u een kind dat na 31 december 2000 is geboren?";
  // "Verder" on the page before it.
  ASSERT_TRUE(Main().GotoTask(Task("aangever.aftrek:0:AFTREK"))) << Dialogs();
  ASSERT_TRUE(Main().Accept()) << Dialogs();
  ASSERT_EQ(ContentScreen(), "KORTING");
  EXPECT_TRUE(LabelShown(kQuestion)) << ::testing::PrintToString(ShownLabels());
  // Chosen in the task list.
  ASSERT_TRUE(Main().GotoTask(Task("aangever.box2:0:BOX2"))) << Dialogs();
  ASSERT_TRUE(Main().GotoTask(credits)) << Dialogs();
  EXPECT_TRUE(LabelShown(kQuestion)) << ::testing::PrintToString(ShownLabels());
  EXPECT_FALSE(LabelShown("Er zijn geen vragen over heffingskortingen voor u. Kies 'Verder'."));
}

// --- every task reachable ------------------------------------------------------------------------

// The double taxation asked for the person's box 1, with one row of other income from Belgium
// besides the wage at home.
std::vector<CaseLine> WithBelgianIncome(const std::string& person, std::vector<CaseLine> lines) {
  const std::string box1 = person + ".oversit.dubbelBel.dubbelBelBox1.";
  const std::string row = box1 + "vrijstelling.regels(0).";
  lines.insert(lines.begin(), {0, "aangever.oversit.dubbelBelVraag.bGeselecteerd", "J"});
  for (const CaseLine& line : std::vector<CaseLine>{
           {0, person + ".oversit.dubbelBel.bDubbelBelBox1", "J"},
           {0, box1 + "bOverigGeselecteerd", "J"},
           {0, row + "sOmschrijving", "Huur appartement Gent"},
           {0, row + "wBedrag", "1000"},
           {0, row + "land.sAntwoord", "BEL"},
           {0, person + ".oversit.dubbelBel.inkomenUitBuitenlandVraag.cAntwoord", "J"}})
    lines.push_back(line);
  return lines;
}

// Each task of the task list appears and opens in the smallest request in which it applies, filled
// in through the screens; the sending waits for every other task, the closing for the sending.
enum class Then {
  kNothing,
  kEveryTaskDone,  // every task accepted, the outcome read
  kSent,           // and the request sent
};

struct ReachableTask {
  const char* name;
  const char* task;  // its identifier
  const char* file;  // the worked case the request starts from
  std::vector<CaseLine> extra = {};
  Then then = Then::kNothing;
  const char* edition = nullptr;  // the installation's edition; null: the shipped one
};

void PrintTo(const ReachableTask& c, std::ostream* out) { *out << c.name; }

class ReachableTaskTest : public WhatTheScreensSay,
                          public ::testing::WithParamInterface<ReachableTask> {};

TEST_P(ReachableTaskTest, TheTaskAppearsAndOpens) {
  const ReachableTask& c = GetParam();
  const bool couple =
      std::string(c.task).starts_with("partner") || std::string(c.file).starts_with("couple");
  std::vector<CaseLine> lines = couple ? kCouplesNames : kFilersName;
  for (const CaseLine& line : CaseLines(c.file)) lines.push_back(line);
  lines.insert(lines.end(), c.extra.begin(), c.extra.end());
  if (c.edition != nullptr) {
    GetApplication()->SetEditionCode(c.edition);
    CalcCache::Instance().InvalidateAll();  // the edition is asked again
  }
  std::vector<std::string> offScreen;
  FillThroughScreens(lines, offScreen);
  EXPECT_EQ(offScreen, std::vector<std::string>{});
  if (c.then != Then::kNothing) {
    AcceptOpenTasks();
    ASSERT_TRUE(Main().GotoTask(Task("aangever.overzicht:0:OVERZ"))) << Dialogs();
  }
  if (c.then == Then::kSent) RecordTheSend();
  TaskController* task = Task(c.task);
  ASSERT_NE(task, nullptr);
  EXPECT_TRUE(task->IsOpenable()) << c.task;
  ASSERT_TRUE(Main().GotoTask(task)) << Dialogs();
  EXPECT_EQ(ContentScreen(), task->ScreenName());
}

constexpr char kSingle[] = "single_employee.case";
constexpr char kPinEdition[] = "QZOL";
constexpr char kCouple[] = "couple_division.case";

INSTANTIATE_TEST_SUITE_P(
    Tasks, ReachableTaskTest,
    ::testing::Values(
        ReachableTask{"Filer", "aangever:0:AANGEVER", kSingle},
        ReachableTask{"Partner", "partner:1:PARTNER", kCouple},
        ReachableTask{"Incomes", "aangever.box1:0:VBOX11", kSingle},
        ReachableTask{"Wages", "aangever.box1.loon:0:LOON", kSingle},
        ReachableTask{"Business",
                      "aangever.box1.inkomenZakelijk:0:INKONDNM",
                      kSingle,
                      {{0, "aangever.box1.winstOndernemingVraag.bGeselecteerd", "J"}}},
        ReachableTask{"OtherIncome",
                      "aangever.box1.inkomenOverig:0:INKOVG",
                      kSingle,
                      {{0, "aangever.box1.inkomenOverigVraag.bGeselecteerd", "J"}}},
        ReachableTask{"Annuities",
                      "aangever.box1.reisAftrekLijfrente:0:REISLIJF",
                      kSingle,
                      {{0, "aangever.box1.reisAftrekLijfrenteVraag.bGeselecteerd", "J"}}},
        ReachableTask{"OwnHome",
                      "aangever.box1.eigenWoning:0:EIGENWON",
                      kSingle,
                      {{0, "aangever.box1.eigenWoningVraag.bGeselecteerd", "J"}}},
        ReachableTask{"PartnersIncomes", "partner.box1:1:VBOX11", kCouple},
        ReachableTask{"PartnersWages", "partner.box1.loon:1:LOON", kCouple},
        ReachableTask{"SubstantialInterest", "aangever.box2:0:BOX2", kSingle},
        ReachableTask{"Savings", "aangever.box3:0:BOX3", kSingle},
        ReachableTask{"Deductions", "aangever.aftrek:0:AFTREK", kSingle},
        ReachableTask{"OtherSituations", "aangever.oversit:0:OVERSIT", kSingle},
        ReachableTask{"DoubleTaxation",
                      "aangever.oversit.dubbelBel:0:DUBBEL",
                      kSingle,
                      {{0, "aangever.oversit.dubbelBelVraag.bGeselecteerd", "J"}}},
        ReachableTask{"SpecialSituations",
                      "aangever.oversit.bijzondereSituaties:0:BIJZSIT",
                      kSingle,
                      {{0, "aangever.oversit.bijzondereSituatiesVraag.bGeselecteerd", "J"}}},
        ReachableTask{"AmountsToSettle",
                      "aangever.oversit.teVerBedragenAfwijkendeLH:0:VERBDRG",
                      kSingle,
                      {{0, "aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", "J"}}},
        ReachableTask{"PartnersOtherSituations", "partner.oversit:1:OVERSIT", kCouple},
        // The credits wait for the pages before them.
        ReachableTask{"Credits", "aangever.korting:0:KORTING", kSingle, kRestOfTheSingleRequest},
        ReachableTask{"PartnersCredits",
                      "partner.korting:1:KORTING",
                      kCouple,
                      {{0, "partner.korting.kindGeborenNaVraag.cAntwoord", "N"},
                       {0, "partner.korting.jongGehandicaptenkortingVraag.cAntwoord", "N"}}},
        ReachableTask{"Division", "aangever.verdeling:0:VERDEEL", kCouple},
        ReachableTask{"Outcome", "aangever.overzicht:0:OVERZ", kSingle},
        ReachableTask{"PartnersOutcome", "partner.overzicht:1:OVERZ", kCouple},
        // Income without wage tax withheld for the contribution: alimony received.
        ReachableTask{"Contribution",
                      "aangever.zvw:0:ZVW",
                      kSingle,
                      {{0, "aangever.box1.inkomenOverigVraag.bGeselecteerd", "J"},
                       {0, "aangever.box1.inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag", "50"}}},
        ReachableTask{"CouplesFilersContribution",
                      "aangever.zvw:0:ZVW",
                      kCouple,
                      {{0, "aangever.box1.inkomenOverigVraag.bGeselecteerd", "J"},
                       {0, "aangever.box1.inkomenOverigCheck.bGeselecteerd", "J"},
                       {0, "aangever.box1.inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag", "50"}}},
        ReachableTask{"PartnersContribution",
                      "partner.zvw:1:ZVW",
                      kCouple,
                      {{0, "aangever.box1.inkomenOverigVraag.bGeselecteerd", "J"},
                       {0, "partner.box1.inkomenOverigCheck.bGeselecteerd", "J"},
                       {0, "partner.box1.inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag", "50"}}},
        // The partner's pages below her incomes and her other situations.
        ReachableTask{"PartnersBusiness",
                      "partner.box1.inkomenZakelijk:1:INKONDNM",
                      kCouple,
                      {{0, "aangever.box1.winstOndernemingVraag.bGeselecteerd", "J"},
                       {0, "partner.box1.winstOndernemingCheck.bGeselecteerd", "J"}}},
        ReachableTask{"PartnersOtherIncome",
                      "partner.box1.inkomenOverig:1:INKOVG",
                      kCouple,
                      {{0, "aangever.box1.inkomenOverigVraag.bGeselecteerd", "J"},
                       {0, "partner.box1.inkomenOverigCheck.bGeselecteerd", "J"}}},
        ReachableTask{"PartnersAnnuities",
                      "partner.box1.reisAftrekLijfrente:1:REISLIJF",
                      kCouple,
                      {{0, "aangever.box1.reisAftrekLijfrenteVraag.bGeselecteerd", "J"},
                       {0, "partner.box1.reisAftrekLijfrenteCheck.bGeselecteerd", "J"}}},
        ReachableTask{"PartnersDoubleTaxation",
                      "partner.oversit.dubbelBel:1:DUBBEL",
                      kCouple,
                      {{0, "aangever.oversit.dubbelBelVraag.bGeselecteerd", "J"},
                       {0, "partner.oversit.dubbelBelCheck.bGeselecteerd", "J"}}},
        ReachableTask{"PartnersSpecialSituations",
                      "partner.oversit.bijzondereSituaties:1:BIJZSIT",
                      kCouple,
                      {{0, "aangever.oversit.bijzondereSituatiesVraag.bGeselecteerd", "J"},
                       {0, "partner.oversit.bijzondereSituatiesCheck.bGeselecteerd", "J"}}},
        ReachableTask{"PartnersAmountsToSettle",
                      "partner.oversit.teVerBedragenAfwijkendeLH:1:VERBDRG",
                      kCouple,
                      {{0, "aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", "J"},
                       {0, "partner.oversit.teVerrekenBedragenCheck.bGeselecteerd", "J"}}},
        // Income from Belgium in a row of the double taxation's box 1.
        ReachableTask{"Compensation", "aangever.oversit.compRegeling:0:COMPREG", kSingle,
                      WithBelgianIncome("aangever", {})},
        ReachableTask{
            "CouplesFilersCompensation", "aangever.oversit.compRegeling:0:COMPREG", kCouple,
            WithBelgianIncome("aangever",
                              {{0, "aangever.oversit.dubbelBelCheck.bGeselecteerd", "J"}})},
        ReachableTask{
            "PartnersCompensation", "partner.oversit.compRegeling:1:COMPREG", kCouple,
            WithBelgianIncome("partner",
                              {{0, "partner.oversit.dubbelBelCheck.bGeselecteerd", "J"}})},
        // The sending, by the edition's way, once every other task is done; the closing after it.
        ReachableTask{"Send", "aangever.verzend:0:VERZEND", kSingle, kRestOfTheSingleRequest,
                      Then::kEveryTaskDone},
        ReachableTask{"SendWithThePin", "aangever.verzend:0:VERZEPIN", kSingle,
                      kRestOfTheSingleRequest, Then::kEveryTaskDone, kPinEdition},
        ReachableTask{"Closing", "aangever.afsluiting:0:AFSLUIT", kSingle, kRestOfTheSingleRequest,
                      Then::kSent}),
    [](const auto& info) { return std::string(info.param.name); });

// The Belgian row tells at once that the compensation task is there now, once; with another
// country instead the task goes, and comes back with the notice when Belgium is chosen again.
TEST_F(WhatTheScreensSay, BelgianIncomeOpensTheCompensationTask) {
  constexpr char kNotice[] =
      "1: U hebt inkomsten uit Belgi\u00eb ingevuld.\nOnder 'Overige situaties' staat nu ook de "
      "taak 'Compensatieregeling Belgi\u00eb'.";
  constexpr char kCountry[] =
      "aangever.oversit.dubbelBel.dubbelBelBox1.vrijstelling.regels(0).land.sAntwoord";
  FillCase(kFilersName, "single_employee.case", WithBelgianIncome("aangever", {}));
  EXPECT_EQ(std::ranges::count(shown_, kNotice), 1) << ::testing::PrintToString(shown_);
  TaskController* compensation = Task("aangever.oversit.compRegeling:0:COMPREG");
  ASSERT_NE(compensation, nullptr);
  EXPECT_TRUE(compensation->IsOpenable());

  ASSERT_TRUE(Main().GotoTask(Task("aangever.oversit.dubbelBel:0:DUBBEL"))) << Dialogs();
  ASSERT_NE(FieldOf(kCountry), nullptr);
  ASSERT_EQ(Enter(*FieldOf(kCountry), "DEU"), "");
  ASSERT_TRUE(Main().Accept()) << Dialogs();
  EXPECT_EQ(ValueAt(kCountry), "DEU");
  EXPECT_FALSE(compensation->IsOpenable());
  EXPECT_EQ(std::ranges::count(shown_, kNotice), 1);

  ASSERT_TRUE(Main().GotoTask(Task("aangever.oversit.dubbelBel:0:DUBBEL"))) << Dialogs();
  ASSERT_EQ(Enter(*FieldOf(kCountry), "BEL"), "");
  ASSERT_TRUE(Main().Accept()) << Dialogs();
  EXPECT_TRUE(compensation->IsOpenable());
  EXPECT_EQ(std::ranges::count(shown_, kNotice), 2) << ::testing::PrintToString(shown_);
  ASSERT_TRUE(Main().GotoTask(compensation)) << Dialogs();
  EXPECT_EQ(ContentScreen(), "COMPREG");
}

// --- closing after the outcome
// --------------------------------------------------------------------

// The outcome seen is the outcome screen's task done: closing the program right after reading it
// asks only whether to close a request that is complete but not sent.
TEST_F(WhatTheScreensSay, ClosingAfterReadingTheOutcomeFindsTheRequestComplete) {
  FillCase(kFilersName, "single_employee.case", kRestOfTheSingleRequest);
  AcceptOpenTasks();
  ASSERT_TRUE(Main().GotoTask(Task("aangever.overzicht:0:OVERZ"))) << Dialogs();
  EXPECT_EQ(ValueAt("aangever.overzicht.bDone"), "true");
  dialogs_.clear();
  EXPECT_FALSE(RequestProgramClose()) << "the test answers no question with yes";
  ASSERT_FALSE(dialogs_.empty());
  EXPECT_TRUE(dialogs_.back().starts_with("2: U hebt uw verzoek nog niet verzonden.\n"))
      << Dialogs();
}

// --- the change of a sent request
// -----------------------------------------------------------------

class SentRequestTest : public WhatTheScreensSay {
 protected:
  void SetUp() override {
    WhatTheScreensSay::SetUp();
    factory_.SetMessageResponder([this](const MessageDialog& dialog) {
      dialogs_.push_back(std::to_string(dialog.kind) + ": " + cp1252::ToUtf8(dialog.text));
      return static_cast<int>(answer_);
    });
  }

  // The single employee's request, filed: both send records of the filer say so.
  void FillAndSend() {
    FillCase(kFilersName, "single_employee.case", kRestOfTheSingleRequest);
    AcceptOpenTasks();
    ASSERT_TRUE(Main().GotoTask(Task("aangever.overzicht:0:OVERZ"))) << Dialogs();
    RecordTheSend();
    ASSERT_TRUE(Main().GotoTask(Task("aangever.box1.loon:0:LOON"))) << Dialogs();
    dialogs_.clear();
  }

  MessageAnswer answer_ = MessageAnswer::kNo;
};

constexpr char kWage[] = "aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag";

// The question before a change of a sent request says what "Ja" does: the request was sent, and
// changed it is to be sent again. "Ja" takes the change and clears the send records.
TEST_F(SentRequestTest, TheChangeQuestionSaysTheRequestIsToBeSentAgain) {
  FillAndSend();
  answer_ = MessageAnswer::kYes;
  BaseController* wage = FieldOf(kWage);
  ASSERT_NE(wage, nullptr);
  ASSERT_EQ(Enter(*wage, "41000"), "");
  EXPECT_EQ(dialogs_, std::vector<std::string>{
                          "2: U hebt uw verzoek al verzonden.\nAls u het nu wijzigt, moet u het "
                          "opnieuw verzenden. Wilt u het wijzigen?"});
  EXPECT_EQ(ValueAt(kWage), "41000");
  EXPECT_NE(ValueAt("aangever.verzend.bDone"), "true");
  EXPECT_NE(ValueAt("aangever.verzend.bVerzendOk"), "true");
}

// The same value typed again, also as the screen writes it, is no change: no question, and the
// send records and the task's done mark stay.
TEST_F(SentRequestTest, TheSameValueTypedAgainChangesNothing) {
  FillAndSend();
  answer_ = MessageAnswer::kYes;
  BaseController* wage = FieldOf(kWage);
  ASSERT_NE(wage, nullptr);
  for (const char* text : {"40000", "40.000"}) {
    ASSERT_EQ(Enter(*wage, text), "") << text;
    EXPECT_EQ(dialogs_, std::vector<std::string>{}) << text;
  }
  EXPECT_EQ(ValueAt(kWage), "40000");
  EXPECT_EQ(ValueAt("aangever.verzend.bDone"), "true");
  EXPECT_EQ(ValueAt("aangever.verzend.bVerzendOk"), "true");
  EXPECT_EQ(ValueAt("aangever.box1.loon.bDone"), "true");
}

}  // namespace

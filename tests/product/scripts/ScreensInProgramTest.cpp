// The shipped screens in the running program, as its entry wires it (WireProgram, StartProgram,
// StartMainScreen) on the built resource folder with the recording platform factory, in a home
// of its own: a request is filled in through the screens' own fields (text typed into a field's
// control and left, a choice clicked, a box ticked, a row added with the "plus" button) and each
// screen is accepted with its OK, task after task, as a user does.
//   the worked cases of the case runner (tools/calccase/cases) filled in this way give the
//   runner's figures (their .expected files), and box 1 as a whole is done; every screen takes its
//   OK through the program's message queue, and no message shows that the case does not expect
//   a worked case set member by member, as the case runner sets it, is refused by the filer's
//   screen only on a question of that screen that applies and is open: the married couple's
//   joint address
//   the labels show the year's limits of the amounts file
//   the printed request shows what the screens took, section by section (a reviewed dump)
//   a value changed on one task's screen takes the done mark of another task that watches it;
//   the partner's details entered after the filer's leave the filer's task done
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/gom/MemberRef.h"
#include "tests/product/scripts/ScreensInProgram.h"

namespace {

using namespace screens_in_program;

// --- the worked cases ---------------------------------------------------------------------------

struct ScreenCase {
  const char* name;  // of tools/calccase/cases/NAME.case and NAME.expected
  // What the person's screens require besides the case's own inputs (which leave out what the
  // calculation does not read).
  std::vector<CaseLine> required;
  // The case's inputs that no screen of this program shows yet.
  std::vector<std::string> offScreen = {};
  // The dialogs the screens show on the way, in order, as "kind: text" (1 information,
  // 2 warning); an error would refuse an OK.
  std::vector<std::string> messages = {};
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class WorkedCaseTest : public ScreensInProgramTest,
                       public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(WorkedCaseTest, FilledThroughTheScreensGivesTheCaseRunnersFigures) {
  const ScreenCase& c = GetParam();
  std::vector<CaseLine> lines = c.required;
  for (const CaseLine& line : CaseLines(std::string(c.name) + ".case")) lines.push_back(line);
  std::vector<std::string> offScreen;
  FillThroughScreens(lines, offScreen);
  EXPECT_EQ(offScreen, c.offScreen);
  EXPECT_EQ(shown_, c.messages);
  // The box-1 task with all its subtasks done tells the request so.
  EXPECT_EQ(ValueAt("aangever.box1.bTaskDone"), "true");
  for (const CaseLine& figure : CaseLines(std::string(c.name) + ".expected"))
    EXPECT_EQ(ValueAt(figure.path + "()"), figure.value) << figure.path;
}

// A change of an assessment already imposed asks for the whole request.
constexpr char kWholeRequestInfo[] =
    "1: U vraagt een wijziging van een voorlopige aanslag aan.\nVul in dit verzoek al uw inkomsten "
    "en aftrekposten in, niet alleen wat verandert.";

std::vector<CaseLine> CouplesNamesWith(const std::vector<CaseLine>& answers) {
  std::vector<CaseLine> lines = kCouplesNames;
  lines.insert(lines.end(), answers.begin(), answers.end());
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkedCaseTest,
    ::testing::Values(
        ScreenCase{"single_employee", kFilersName}, ScreenCase{"benefits_only", kFilersName},
        ScreenCase{"box3_saver", kFilersName}, ScreenCase{"two_jobs", kFilersName},
        // The buy-off of 3,000 lies below the small annuities' limit.
        ScreenCase{"labour_credit_phase_out",
                   kFilersName,
                   {},
                   {"2: De afkoopsom is niet hoger dan \xe2\x82\xac 4.242.\nControleer "
                    "of het bedrag klopt.\n\nWilt u doorgaan?"}},
        ScreenCase{"single_retiree", kFilersName},
        ScreenCase{"self_employed_contribution", kFilersName},
        ScreenCase{"director_box2", kFilersName},
        ScreenCase{"both_earning_savings_divided", kCouplesNames},
        ScreenCase{"couple_division", kCouplesNames},
        // The partner's credits are offered once the savings screen before them is done.
        ScreenCase{"couple_one_earner_payout", CouplesNamesWith(kCouplesNoSavings)},
        ScreenCase{"employee_freelance_contribution", kFilersName, {}, {kWholeRequestInfo}},
        ScreenCase{"home_owner_refund_granted", kFilersName, {}, {kWholeRequestInfo}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the figures of the year on the screens ------------------------------------------------------

// The limits of the year come from the amounts file through the labels' placeholders, in the
// forms the texts around them expect: an amount after the euro sign, a share as a percentage.
TEST_F(ScreensInProgramTest, TheLimitsOnTheScreensAreTheAmountsFilesFigures) {
  std::vector<CaseLine> lines = kFilersName;
  for (const CaseLine& line : CaseLines("single_employee.case")) lines.push_back(line);
  lines.push_back({0, "aangever.box1.winstOndernemingVraag.bGeselecteerd", "J"});
  lines.push_back({0, "aangever.box1.inkomenZakelijk.winst.winstAlsOndernemer.wBedrag", "30000"});
  lines.push_back({0,
                   "aangever.box1.inkomenZakelijk.winst.ondernemersAftrek.aftrekZelf."
                   "zelfstandigenVraag.cAntwoord",
                   "J"});
  lines.push_back({0,
                   "aangever.box1.inkomenZakelijk.winst.ondernemersAftrek.aftrekSpec.startersVraag."
                   "cAntwoord",
                   "N"});
  std::vector<std::string> offScreen;
  FillThroughScreens(lines, offScreen);
  ASSERT_EQ(offScreen, std::vector<std::string>{});
  EXPECT_EQ(shown_, std::vector<std::string>{});

  ASSERT_TRUE(Main().GotoTask(Task("aangever.box1.loon:0:LOON")));
  std::vector<std::string> labels = ShownLabels();
  EXPECT_NE(std::ranges::find(labels, "Ten hoogste € 2.036."), labels.end())
      << ::testing::PrintToString(labels);
  ASSERT_TRUE(Main().GotoTask(Task("aangever.box1.inkomenZakelijk:0:INKONDNM")));
  labels = ShownLabels();
  EXPECT_NE(std::ranges::find(labels, "Ten hoogste 4% van de winst als ondernemer."), labels.end())
      << ::testing::PrintToString(labels);
}

// --- the printed request -------------------------------------------------------------------------

// A couple asking together, with a little of everything the income screens ask, filled in through
// the screens and printed to a text file: every section of each person, as the reviewed dump
// (aangifte_printed.golden, in Windows-1252 as the print writes it) shows it.
TEST_F(ScreensInProgramTest, ThePrintedRequestShowsWhatTheScreensTook) {
  std::vector<CaseLine> lines = {
      {0, "aangever.sNaam", "Jan de Vries"},
      {0, "aangever.soFi.sNr", "123456782"},
      {0, "aangever.persoon.sAdres", "Dorpsstraat 1"},
      {0, "aangever.persoon.sPostcode", "1234 AB"},
      {0, "aangever.persoon.sPlaats", "Ergens"},
      {0, "partner.sNaam", "Els de Vries"},
      {0, "partner.soFi.sNr", "111222333"},
      {0, "aangever.box1.inkomenOverigVraag.bGeselecteerd", "J"},
      {0, "partner.box1.inkomenOverigCheck.bGeselecteerd", "J"},
      {0, "aangever.box1.winstOndernemingVraag.bGeselecteerd", "J"},
      {0, "aangever.box1.winstOndernemingCheck.bGeselecteerd", "J"},
      {0, "aangever.box1.eigenWoningVraag.bGeselecteerd", "J"},
      {0, "aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).sOmschrijving",
       "Ziekenhuis"},
      {0, "aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "36000"},
      {0, "aangever.box1.loon.reisAftrekOV.wBedrag", "800"},
      {0, "aangever.box1.inkomenZakelijk.winst.winstAlsOndernemer.wBedrag", "12000"},
      {0,
       "aangever.box1.inkomenZakelijk.winst.ondernemersAftrek.aftrekZelf.zelfstandigenVraag."
       "cAntwoord",
       "N"},
      {0, "partner.box1.inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag", "2400"},
      {0, "aangever.box1.eigenWoning.volEigendomsVraag.cAntwoord", "J"},
      {0, "aangever.box1.eigenWoning.woningHoofd.regels(0).wWoz", "250000"},
      {0, "aangever.box1.eigenWoning.wHypotheekLeningen", "9000"},
      {0, "aangever.box2.aanmBelang.wBedrag", "-1500"},
  };
  for (const CaseLine& line : CaseLines("both_earning_savings_divided.case"))
    if (!line.path.starts_with("aangever.verdeling") && !line.path.starts_with("partner.verdeling"))
      lines.push_back(line);
  std::vector<std::string> offScreen;
  FillThroughScreens(lines, offScreen);
  ASSERT_EQ(offScreen, std::vector<std::string>{});
  EXPECT_EQ(shown_, std::vector<std::string>{});

  factory_.ClearCalls();
  const auto set = [](const char* path, const char* text) {
    const MemberRef member = ResolveMember(std::string("/") + path);
    ASSERT_TRUE(member.Exists());
    member.Write(GomValue::FromText(text), MemberWriteMode::kForced);
  };
  set("printerInst.aangifte", "A");
  set("printerInst.destination", "B");
  set("printerInst.filename", "verzoek.txt");
  ASSERT_EQ(ValueAt("ACTDoAfdrukken()"), "true") << Dialogs();
  const std::string printed = PrintedText(factory_.Calls());
  const fs::path golden =
      fs::path(TARVALON_SOURCE_DIR) / "tests" / "product" / "scripts" / "aangifte_printed.golden";
  if (const char* update = std::getenv("TARVALON_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(golden, std::ios::binary) << printed;
    return;  // written anew: review the difference
  }
  EXPECT_EQ(printed, ReadFile(golden));
}

// --- a case set member by member -----------------------------------------------------------------

// The married couple's joint-address question belongs to the marriage, not to the partner's
// details: it is asked as soon as the whole-year question is answered, and the cohabitation's
// question of the same wording never applies to a married couple. A worked case set member by
// member, as the case runner sets it (each value with its change reactions), and then taken to
// the filer's screen, is refused there exactly while a question of that screen applies and is
// open; the refusal moves the focus to that question.
struct DirectFill {
  const char* name;
  const char* file;               // the worked case, tools/calccase/cases/FILE
  std::vector<CaseLine> names;    // what the screens require besides the case's inputs
  const char* without = nullptr;  // a path of the case left unanswered
  std::vector<CaseLine> extra = {};
  bool changeReactions = true;
  const char* refusal = "";   // the error the filer's OK shows; empty: the OK is taken
  const char* concerns = "";  // the member the focus moves to after the refusal
};

void PrintTo(const DirectFill& c, std::ostream* out) { *out << c.name; }

class DirectFillTest : public ScreensInProgramTest,
                       public ::testing::WithParamInterface<DirectFill> {
 protected:
  // The member of the field that has the focus; empty when none.
  static std::string FocusedMember() {
    const BaseView* view = BaseView::FocusedView();
    const GOMREF* ref = view != nullptr && view->Controller() != nullptr
                            ? view->Controller()->NearestDataRef()
                            : nullptr;
    return ref != nullptr && ref->Member() >= 0 ? MemberPathText(ref->Component(), ref->Member())
                                                : std::string();
  }
};

constexpr char kJointAddress[] = "aangever.burgerlijkeStaat.getrouwd.gezamenlijkAdres.cAntwoord";

TEST_P(DirectFillTest, TheFilersScreenRefusesOnlyAnOpenQuestionThatApplies) {
  const DirectFill& c = GetParam();
  std::vector<CaseLine> lines = c.names;
  for (const CaseLine& line : CaseLines(c.file))
    if (c.without == nullptr || line.path != c.without) lines.push_back(line);
  for (const CaseLine& line : c.extra) lines.push_back(line);
  for (const CaseLine& line : lines) {
    const MemberRef member = ResolveMember("/" + line.path);
    ASSERT_TRUE(member.Exists()) << line.path;
    if (c.changeReactions) member.BeforeChange();
    member.Write(GomValue::FromText(cp1252::FromUtf8(line.value)), MemberWriteMode::kUser);
    if (c.changeReactions) member.AfterChange();
  }
  // The filer's screen, opened afresh on what was set.
  ASSERT_TRUE(Main().GotoTask(Task("aangever:0:AANGEVER"))) << Dialogs();
  ASSERT_EQ(ContentScreen(), "AANGEVER");
  BaseController* cohabitation =
      FieldOf("aangever.burgerlijkeStaat.samenwonend.zelfdeAdres.cAntwoord");
  ASSERT_NE(cohabitation, nullptr);
  EXPECT_FALSE(Shown(*cohabitation)) << "a married couple is not asked the cohabitation's address";
  BaseController* jointAddress = FieldOf(kJointAddress);
  ASSERT_NE(jointAddress, nullptr);
  EXPECT_EQ(Shown(*jointAddress), ValueAt("aangever.burgerlijkeStaat.cAntwoord") == "G");

  dialogs_.clear();
  const bool accepted = Main().Accept();
  const std::string refusal = c.refusal;
  EXPECT_EQ(accepted, refusal.empty()) << Dialogs();
  EXPECT_EQ(dialogs_,
            refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{refusal});
  if (!refusal.empty()) {
    EXPECT_EQ(ContentScreen(), "AANGEVER");
    EXPECT_EQ(FocusedMember(), c.concerns);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectFillTest,
    ::testing::Values(
        DirectFill{"TheCouplesCaseIsTaken", "both_earning_savings_divided.case", kCouplesNames},
        DirectFill{"TheJointAddressLeftOpenIsAsked",
                   "both_earning_savings_divided.case",
                   kCouplesNames,
                   kJointAddress,
                   {},
                   true,
                   "3: U hebt niet aangegeven of u op hetzelfde adres stond ingeschreven.",
                   kJointAddress},
        // No joint address: a divorce request is asked next.
        DirectFill{"NoJointAddressAsksForADivorceRequest",
                   "both_earning_savings_divided.case",
                   kCouplesNames,
                   kJointAddress,
                   {{0, kJointAddress, "N"}},
                   true,
                   "3: U hebt niet aangegeven of er een verzoek tot echtscheiding is ingediend.",
                   "aangever.burgerlijkeStaat.getrouwd.scheidingsVerzoek.cAntwoord"},
        // The joint address's change reaction fills its period with the whole year; a value
        // set without it leaves the period open, and the screen asks for it.
        DirectFill{"WithoutTheChangeReactionsTheAddressPeriodIsAsked",
                   "both_earning_savings_divided.case",
                   kCouplesNames,
                   nullptr,
                   {},
                   false,
                   "3: U hebt niet ingevuld vanaf welke datum u op hetzelfde adres stond.",
                   "aangever.burgerlijkeStaat.getrouwd.adresPeriode.dmVan"},
        DirectFill{"ASingleFilerIsNotAskedAboutAnAddress", "single_employee.case", kFilersName}),
    [](const auto& info) { return std::string(info.param.name); });

// --- watched values ------------------------------------------------------------------------------

// The partner's details, entered for the first time after the filer's own, leave the filer's task
// done: the income tasks, which wait for both persons' tasks, can be opened next.
TEST_F(ScreensInProgramTest, ThePartnersDetailsLeaveTheFilersTaskDone) {
  std::vector<CaseLine> lines = {
      {0, "aangever.sNaam", "Jan de Vries"},
      {0, "aangever.soFi.sNr", "123456782"},
      {0, "aangever.persoon.alAanslagVraag.cAntwoord", "N"},
      {0, "aangever.persoon.rekVraagWijzigen.cAntwoord", "N"},
      {0, "aangever.burgerlijkeStaat.cAntwoord", "G"},
      {0, "aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J"},
      {0, "aangever.burgerlijkeStaat.getrouwd.gezamenlijkAdres.cAntwoord", "J"},
      {0, "aangever.verzoekPartnerXRVraag.cAntwoord", "J"},
      {0, "aangever.geboorte.dGeboorte", "08-08-1972"}};
  ASSERT_EQ(ContentScreen(), "AANGEVER");
  for (const CaseLine& line : lines) {
    BaseController* field = FieldOf(MemberPath(line.path));
    ASSERT_NE(field, nullptr) << line.path;
    ASSERT_EQ(Enter(*field, line.value), "") << line.path;
    Redraw();
  }
  ASSERT_TRUE(Main().Accept()) << Dialogs();
  ASSERT_EQ(ContentScreen(), "PARTNER");
  for (const CaseLine& line :
       std::vector<CaseLine>{{0, "partner.sNaam", "Els de Vries"},
                             {0, "partner.soFi.sNr", "111222333"},
                             {0, "partner.geboorte.dGeboorte", "30-01-1974"},
                             {0, "partner.persoon.alAanslagVraag.cAntwoord", "N"},
                             {0, "partner.persoon.rekVraagWijzigen.cAntwoord", "N"}}) {
    BaseController* field = FieldOf(MemberPath(line.path));
    ASSERT_NE(field, nullptr) << line.path;
    ASSERT_EQ(Enter(*field, line.value), "") << line.path;
    Redraw();
  }
  ASSERT_TRUE(Main().Accept()) << Dialogs();
  EXPECT_EQ(ValueAt("aangever.bDone"), "true");
  EXPECT_EQ(ValueAt("partner.bDone"), "true");
  EXPECT_EQ(ContentScreen(), "VBOX11");
}

// The wages task watches the choices of the box-1 screen: after a new choice there, the wages
// screen is to be checked again, also when the choice is accepted on its own screen.
TEST_F(ScreensInProgramTest, ANewChoiceOfIncomesTakesTheMarkOfTheWagesTask) {
  std::vector<std::string> offScreen;
  std::vector<CaseLine> lines = kFilersName;
  for (const CaseLine& line : CaseLines("single_employee.case")) lines.push_back(line);
  FillThroughScreens(lines, offScreen);
  ASSERT_EQ(ValueAt("aangever.box1.loon.bDone"), "true");

  ASSERT_TRUE(Main().GotoTask(Task("aangever.box1:0:VBOX11")));
  BaseController* lifeCourse = FieldOf("aangever.box1.levensloopVraag.bGeselecteerd");
  ASSERT_NE(lifeCourse, nullptr);
  ASSERT_EQ(Enter(*lifeCourse, "J"), "");
  ASSERT_TRUE(Main().Accept()) << Dialogs();
  EXPECT_EQ(ValueAt("aangever.box1.bDone"), "true");
  EXPECT_EQ(ValueAt("aangever.box1.loon.bDone"), "");
  EXPECT_FALSE(Task("aangever.box1.loon:0:LOON")->IsComplete());
  EXPECT_EQ(ValueAt("aangever.box1.bTaskDone"), "") << "box 1 is not complete";
  EXPECT_EQ(ContentScreen(), "LOON") << "the wages screen is the next to do";
}

}  // namespace

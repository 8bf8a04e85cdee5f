// Box 3: which parts of the page apply, the base after the debt threshold, the tax-free capital
// and the elderly supplement, the notional yield, the elderly supplement computed or entered, the
// green investments' maximum, and whether box 3 is to be divided. Figures of 2013: tax-free
// capital 21,139 (42,278 for a couple), debt threshold 2,900 (5,800), yield 4%, elderly supplement
// 27,984 up to an income of 14,302 and 13,992 up to 19,895, green investments exempt up to 56,420.
#include <string>

#include <gtest/gtest.h>

#include "tests/taxmodel/ownhome/JointPagesTree.h"

namespace {

// Prefixes a path with the filer's sparenEnBeleggen part, so the tests name only the member or
// sub-part below it.
std::string Assets(std::string_view path) {
  return "aangever.box3.sparenEnBeleggen." + std::string(path);
}
// Goes one level deeper, under that part's ouderenToeslag, for the elderly supplement's members.
std::string Supplement(std::string_view path) {
  return Assets("ouderenToeslag." + std::string(path));
}

// Every test starts with the assets question answered J, so the assets part applies unless a test
// answers otherwise.
class Box3Test : public JointPagesTest {
 protected:
  void SetUp() override {
    JointPagesTest::SetUp();
    Set("aangever.box3.bezittingenVraag.cAntwoord", "J");
  }
  // Married all year, with joint choosing between the two supplement routes: the tests below get
  // the fixed elderly supplement only for a joint couple without an own-home balance.
  void Couple(bool joint) {
    MarryAllYear();
    SetJoint(joint);
  }
  // Writes the income straight into the person's calculation; the elderly supplement band is then
  // picked from it.
  void SetIncome(PagesReturn& person, const GomValue& income) {
    person.Calculation().income = income;
    SetAllDone(true);  // clears the calculation cache, as the calculation's own change would
  }
};

// The green investments apply only once their own question is answered J. Answering the assets
// question N keeps the green investments, but leaving it empty hides their question as well.
TEST_F(Box3Test, ThePartsApplyByTheQuestions) {
  EXPECT_TRUE(Applies("aangever.box3.sparenEnBeleggen"));
  EXPECT_TRUE(Applies("aangever.box3.beleggingenVraag"));
  EXPECT_FALSE(Applies("aangever.box3.beleggingen"));
  Set("aangever.box3.beleggingenVraag.cAntwoord", "J");
  EXPECT_TRUE(Applies("aangever.box3.beleggingen"));
  // No assets: the assets part drops out, the green investments are still asked.
  Set("aangever.box3.bezittingenVraag.cAntwoord", "N");
  EXPECT_FALSE(Applies("aangever.box3.sparenEnBeleggen"));
  EXPECT_TRUE(Applies("aangever.box3.beleggingen"));
  Set("aangever.box3.bezittingenVraag.cAntwoord", "");
  EXPECT_FALSE(Applies("aangever.box3.beleggingenVraag"));
  EXPECT_FALSE(Applies("aangever.box3.beleggingen"));
  // Nothing of box 3 before every person's part is done.
  Set("aangever.box3.bezittingenVraag.cAntwoord", "J");
  // With parts not done, the "none" switch is on and even the tax-free capital reads empty.
  SetAllDone(false);
  EXPECT_FALSE(Applies("aangever.box3.sparenEnBeleggen"));
  EXPECT_TRUE(Truth("aangever.box3.VISGeenSparenBeleggen()"));
  EXPECT_EQ(Amount("aangever.box3.HeffingvrijVermogenExclKinderen()"), "");
}

// The expected results are the model's amount text in whole euros, with cents dropped. All assets
// go into the one savings field.
struct YieldCase {
  const char* name;
  bool couple;
  const char* assets;  // in "bankGiroSpaarTegoeden"
  const char* debts;
  const char* debtsAboveThreshold;
  const char* base;
  const char* baseAfterFreeCapital;
  const char* yield;
};

void PrintTo(const YieldCase& c, std::ostream* os) { *os << c.name; }

class YieldTest : public Box3Test, public ::testing::WithParamInterface<YieldCase> {};

// Without an elderly supplement, SaldoGrondslag equals GrondslagVoordeelSparenEnBeleggen, and
// Totaal equals Bedrag.
TEST_P(YieldTest, BaseAndNotionalYield) {
  const YieldCase& c = GetParam();
  if (c.couple) {
    Couple(true);
  } else {
    StaySingle();
  }
  Set(Assets("bankGiroSpaarTegoeden.wBedrag"), c.assets);
  Set(Assets("schulden.wBedrag"), c.debts);
  EXPECT_EQ(Amount(Assets("SchuldenNaDrempel()")), c.debtsAboveThreshold);
  EXPECT_EQ(Amount(Assets("RendementGrondslag()")), c.base);
  EXPECT_EQ(Amount(Assets("SaldoGrondslag()")), c.baseAfterFreeCapital);
  EXPECT_EQ(Amount(Assets("GrondslagVoordeelSparenEnBeleggen()")), c.baseAfterFreeCapital);
  EXPECT_EQ(Amount(Assets("Totaal()")), c.yield);
  EXPECT_EQ(Amount(Assets("Bedrag()")), c.yield);
  // The switches follow the yield text: "0" means no yield, which the rows with more debts than
  // assets or with exactly the free capital reach.
  const bool some = std::string(c.yield) != "0";
  EXPECT_EQ(Truth("aangever.box3.VISWelSparenBeleggen()"), some);
  EXPECT_EQ(Truth("aangever.box3.VISGeenSparenBeleggen()"), !some);
}

// With debts of 10,000, 7,100 count above the 2,900 threshold: 100,000 - 7,100 = 92,900, less
// 21,139 is 71,761, and 4% of that is 2,870.44, shown as 2870. With more debts than assets the
// base stops at 0. A couple's debts of 5,800 sit exactly at the threshold and count nothing.
const YieldCase kYields[] = {
    // 78,861 x 4% = 3,154.44
    {"Single", false, "100000", "", "0", "100000", "78861", "3154"},
    {"DebtsBelowTheThresholdCountNothing", false, "100000", "2000", "0", "100000", "78861", "3154"},
    {"DebtsAboveTheThreshold", false, "100000", "10000", "7100", "92900", "71761", "2870"},
    {"MoreDebtsThanAssets", false, "1000", "50000", "47100", "0", "0", "0"},
    {"AssetsOfTheTaxFreeCapitalExactly", false, "21139", "", "0", "21139", "0", "0"},
    // 57,722 x 4% = 2,308.88
    {"ACouplesFreeCapitalAndThreshold", true, "100000", "5800", "0", "100000", "57722", "2308"},
};

INSTANTIATE_TEST_SUITE_P(Box3, YieldTest, ::testing::ValuesIn(kYields),
                         [](const auto& info) { return std::string(info.param.name); });

// Unfilled assets read empty, yet every figure from the debts on is 0 and the switches say none.
// Answering N makes even those figures empty.
TEST_F(Box3Test, NothingFilledInYieldsZeroNotEmpty) {
  StaySingle();
  EXPECT_EQ(Amount(Assets("WaardeBezittingen()")), "");
  EXPECT_EQ(Amount(Assets("SchuldenNaDrempel()")), "0");
  EXPECT_EQ(Amount(Assets("RendementGrondslag()")), "0");
  EXPECT_EQ(Amount(Assets("SaldoGrondslag()")), "0");
  EXPECT_EQ(Amount(Assets("Totaal()")), "0");
  EXPECT_FALSE(Truth("aangever.box3.VISWelSparenBeleggen()"));
  EXPECT_TRUE(Truth("aangever.box3.VISGeenSparenBeleggen()"));
  // Without the assets part nothing at all.
  Set("aangever.box3.bezittingenVraag.cAntwoord", "N");
  EXPECT_EQ(Amount(Assets("Totaal()")), "");
  EXPECT_EQ(Amount(Assets("SaldoGrondslag()")), "");
  EXPECT_TRUE(Truth("aangever.box3.VISGeenSparenBeleggen()"));
}

// Every asset counts once, the debts only above the threshold; both persons read the one base.
TEST_F(Box3Test, TheNineAssetsLessTheDebtsForBothPersons) {
  StaySingle();
  const char* assets[] = {"bankGiroSpaarTegoeden",
                          "bankSpaarBuitenland",
                          "aandelenObligatiesEd",
                          "contanten",
                          "tweedeWoning",
                          "overigeOnroerendeZaken",
                          "nietVrijeKaptaalVerzekeringen",
                          "rechtenUitkeringen",
                          "overigeBezittingen"};
  // Doubling from 1000 over the nine fields gives 1000 x (2^9 - 1) = 511,000. Each field carries a
  // different power of two, so a field missed or counted twice changes the sum.
  long euros = 1000;
  long total = 0;
  for (const char* asset : assets) {
    Set(Assets(std::string(asset) + ".wBedrag"), std::to_string(euros));
    total += euros;
    euros *= 2;
  }
  ASSERT_EQ(total, 511000);
  Set(Assets("schulden.wBedrag"), "12900");  // 10,000 above the threshold
  EXPECT_EQ(Amount(Assets("WaardeBezittingen()")), "511000");
  // 511,000 less 10,000 of debts is 501,000, and less 21,139 is 479,861; 4% of that is 19,194.44.
  // Read from the partner, this shows that both persons see the filer's one base.
  EXPECT_EQ(Amount("partner.box3.sparenEnBeleggen.RendementGrondslag()"), "501000");
  EXPECT_EQ(Amount("partner.box3.sparenEnBeleggen.SaldoGrondslag()"), "479861");
  EXPECT_EQ(Amount("partner.box3.sparenEnBeleggen.Totaal()"), "19194");  // 19,194.44
  EXPECT_EQ(Amount(Box3().SparenEnBeleggen().SaldoGrondslag()), "479861");
}

// A single gets 21,139 free capital and a 2,900 threshold. A couple, even one not joining, gets
// both doubled, read here from the partner.
TEST_F(Box3Test, TaxFreeCapitalAndItsMessageField) {
  StaySingle();
  EXPECT_EQ(Amount("aangever.box3.HeffingvrijVermogenExclKinderen()"), "21139");
  EXPECT_EQ(Amount(Assets("BERHeffingvrijVermogen()")), "21139");
  EXPECT_EQ(Amount(Assets("SchuldenDrempel()")), "2900");
  EXPECT_EQ(Amount(Assets("WaardeBezittingen()")), "");  // no asset filled in
  Couple(false);
  EXPECT_EQ(Amount("partner.box3.HeffingvrijVermogenExclKinderen()"), "42278");
  EXPECT_EQ(Amount(Assets("SchuldenDrempel()")), "5800");
}

// The screen's wording switches from the filer's own children to the children of both once there
// is a partner.
TEST_F(Box3Test, WhoseChildrenTheScreenAsksAbout) {
  StaySingle();
  EXPECT_EQ(Read("aangever.box3.TXTUwMinJrgKndrn_DeMinJrgKndrnUenFipa()").Text(),
            "uw minderjarige kinderen");
  Couple(false);
  EXPECT_EQ(Read("aangever.box3.TXTUwMinJrgKndrn_DeMinJrgKndrnUenFipa()").Text(),
            "de minderjarige kinderen van u of Els");
}

// The income as a GomValue: default-constructed for no calculation answer yet, an empty Number for
// no income.
struct SupplementCase {
  const char* name;
  GomValue income;
  const char* supplement;
};

void PrintTo(const SupplementCase& c, std::ostream* os) { *os << c.name; }

class ElderlySupplementTest : public Box3Test,
                              public ::testing::WithParamInterface<SupplementCase> {};

// A qualifying single with 100,000 of assets has 78,861 left after the free capital, which is more
// than any supplement in the rows.
TEST_P(ElderlySupplementTest, ByTheIncomeOfAQualifyingSingle) {
  const SupplementCase& c = GetParam();
  StaySingle();
  SetQualifies(true, false);
  SetIncome(Filer(), c.income);
  Set(Assets("bankGiroSpaarTegoeden.wBedrag"), "100000");
  EXPECT_TRUE(Truth(Supplement("VISBlok1()")));
  EXPECT_TRUE(Truth(Supplement("VISFixedBedrag()")));
  EXPECT_EQ(Amount(Supplement("FixedBedrag()")), c.supplement);
  EXPECT_EQ(Amount(Supplement("Totaal()")), c.supplement);
  EXPECT_EQ(Amount(Supplement("BERBedrag()")), c.supplement);
  // The base after the tax-free capital (78,861) less the supplement, never below 0.
  const long rest = 78861 - std::stol(c.supplement);
  EXPECT_EQ(Amount(Assets("GrondslagVoordeelSparenEnBeleggen()")), std::to_string(rest));
}

// Each band includes its upper limit. Incomes up to 14,302 give 27,984, 14,303 to 19,895 give
// 13,992, and 19,896 gives 0. No answer yet and no income both fall in the first band.
const SupplementCase kSupplements[] = {
    {"BeforeTheCalculationAnswers", GomValue(), "27984"},
    {"NoIncome", GomValue::WithKind(ValueKind::Number), "27984"},
    {"AtTheFirstLimit", GomValue::FromInt(14302), "27984"},
    {"AboveTheFirstLimit", GomValue::FromInt(14303), "13992"},
    {"AtTheSecondLimit", GomValue::FromInt(19895), "13992"},
    {"AboveTheSecondLimit", GomValue::FromInt(19896), "0"},
};

INSTANTIATE_TEST_SUITE_P(Box3, ElderlySupplementTest, ::testing::ValuesIn(kSupplements),
                         [](const auto& info) { return std::string(info.param.name); });

// Nobody qualifies: the block is hidden, and the fixed amount is 0 while BERBedrag stays empty.
TEST_F(Box3Test, NoOneQualifiesNoSupplement) {
  StaySingle();
  Set(Assets("bankGiroSpaarTegoeden.wBedrag"), "100000");
  EXPECT_FALSE(Truth(Supplement("VISBlok1()")));
  EXPECT_EQ(Amount(Supplement("FixedBedrag()")), "0");
  EXPECT_EQ(Amount(Supplement("BERBedrag()")), "");
}

// Both qualify and join: 2 x 27,984 = 55,968. The partner's income of 15,000 falls in the second
// band, giving 27,984 + 13,992 = 41,976.
TEST_F(Box3Test, AJointCoupleWithoutAnOwnHomeBalanceGetsBothSupplements) {
  Couple(true);
  SetQualifies(true, true);
  Set(Assets("bankGiroSpaarTegoeden.wBedrag"), "200000");
  EXPECT_TRUE(Truth(Supplement("VISFixedBedrag()")));
  EXPECT_FALSE(Truth(Supplement("VISInvulBedrag()")));
  EXPECT_EQ(Amount(Supplement("FixedBedrag()")), "55968");
  SetIncome(Partner(), GomValue::FromInt(15000));
  EXPECT_EQ(Amount(Supplement("FixedBedrag()")), "41976");
}

// A mortgage of 1000 gives an own-home balance, which switches the screen from the fixed to the
// entered supplement.
TEST_F(Box3Test, ACoupleWithAnOwnHomeBalanceEntersTheSupplement) {
  Couple(true);
  SetQualifies(true, true);
  Set("aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
  Set(HomePath("wHypotheekLeningen"), "1000");
  ASSERT_EQ(Amount(HomePath("SaldoAbsoluut()")), "1000");
  EXPECT_FALSE(Truth(Supplement("VISFixedBedrag()")));
  EXPECT_TRUE(Truth(Supplement("VISInvulBedrag()")));
  // The program's own figure leaves the partner out; the entered amount counts.
  EXPECT_EQ(Amount(Supplement("FixedBedrag()")), "27984");
  Set(Supplement("wBedrag"), "30000");
  EXPECT_EQ(Amount(Supplement("Totaal()")), "30000");
  EXPECT_EQ(Amount(Supplement("BERBedrag()")), "30000");
}

// Not joining also switches to the entered supplement, and with nothing entered Totaal reads
// empty.
TEST_F(Box3Test, ACoupleNotJoiningEntersTheSupplement) {
  Couple(false);
  SetQualifies(true, false);
  EXPECT_FALSE(Truth(Supplement("VISFixedBedrag()")));
  EXPECT_TRUE(Truth(Supplement("VISInvulBedrag()")));
  EXPECT_EQ(Amount(Supplement("Totaal()")), "");
}

// The entered amount must lie from 0 to 2 x 27,984 = 55,968 inclusive; one euro outside either end
// sets the error.
TEST_F(Box3Test, TheEnteredSupplementIsAtMostTwiceTheFirstAmount) {
  Couple(false);
  for (const auto& [entered, wrong] : {std::pair{"55968", false}, std::pair{"55969", true},
                                       std::pair{"0", false}, std::pair{"-1", true}}) {
    Set(Supplement("wBedrag"), entered);
    EXPECT_EQ(Truth(Supplement("ERRTeVeelOfTeWeinig()")), wrong) << entered;
  }
}

// The maximum is 56,420 for a single and doubles to 112,840 for a joint couple, so 56,421 stops
// being too high.
TEST_F(Box3Test, GreenInvestmentsUpToTheirMaximum) {
  Set("aangever.box3.beleggingenVraag.cAntwoord", "J");
  StaySingle();
  EXPECT_EQ(Amount("aangever.box3.beleggingen.TXTMaxVrijGroeneBeleggingen()"), "56420");
  Set("aangever.box3.beleggingen.wGroeneBeleggingen", "56420");
  EXPECT_FALSE(Truth("aangever.box3.beleggingen.ERRGroeneBeleggingenTeHoog()"));
  Set("aangever.box3.beleggingen.wGroeneBeleggingen", "56421");
  EXPECT_TRUE(Truth("aangever.box3.beleggingen.ERRGroeneBeleggingenTeHoog()"));
  Couple(true);
  EXPECT_EQ(Amount("aangever.box3.beleggingen.TXTMaxVrijGroeneBeleggingen()"), "112840");
  EXPECT_FALSE(Truth("aangever.box3.beleggingen.ERRGroeneBeleggingenTeHoog()"));
}

// Box 3 is divided only between partners and only with a yield or green investments. The 1,000 of
// assets lies below the free capital and yields nothing.
TEST_F(Box3Test, DividedBetweenFiscalPartnersWithAYieldOrGreenInvestments) {
  Set(Assets("bankGiroSpaarTegoeden.wBedrag"), "100000");
  StaySingle();
  EXPECT_FALSE(Box3().IsToBeDivided());
  Couple(false);
  EXPECT_TRUE(Box3().IsToBeDivided());
  Set(Assets("bankGiroSpaarTegoeden.wBedrag"), "1000");  // no yield
  EXPECT_FALSE(Box3().IsToBeDivided());
  Set("aangever.box3.beleggingenVraag.cAntwoord", "J");
  Set("aangever.box3.beleggingen.wGroeneBeleggingen", "5000");
  EXPECT_TRUE(Box3().IsToBeDivided());
}

// ElderlySupplementFor reads both amounts from the parameters it is given. Only the two maxima
// change here, so the same incomes fall in the same bands.
TEST_F(Box3Test, ElderlySupplementFollowsTheAmountsFile) {
  TaxParameters other = amounts;
  other.Set(tpElderlyAllowanceMax, 100);
  other.Set(tpElderlyAllowanceSecond, 50);
  EXPECT_EQ(ElderlySupplementFor(other, GomValue::FromInt(14302)), 100);
  EXPECT_EQ(ElderlySupplementFor(other, GomValue::FromInt(14303)), 50);
  EXPECT_EQ(ElderlySupplementFor(other, GomValue::FromInt(19896)), 0);
}

}  // namespace

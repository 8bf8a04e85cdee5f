// The division between fiscal partners: each person's share of the joint items (own home,
// deductions, box 2, box 3, green investments, dividend tax), the sign a share takes, the parts
// that follow a share in whole euros, who takes the whole of the green investments, the page's
// members, and what the calculation reads in place of the joint amount.
#include <string>
#include <tuple>
#include <utility>

#include "calculation/division/DeductionShares.h"
#include "calculation/division/DivisionRules.h"
#include "calculation/division/JointItemShares.h"
#include "calculation/division/Verdeling.h"
#include "core/components/COntvink.h"
#include "core/gom/ComponentRegistry.h"
#include "product/return/XRCAangifte.h"
#include "tests/calculation/CalculationFixture.h"

namespace {

// Amount takes a double so the cases can give fractions, and Empty is a number value with nothing
// in it. The rules below treat it apart from zero: an empty share or figure gives an empty result,
// while an empty joint amount acts as not below zero.
GomValue Amount(double v) { return GomValue::FromDouble(v); }
GomValue Empty() { return GomValue::WithKind(ValueKind::Number); }

// --- the arithmetic ----------------------------------------------------------------------------

struct SignCase {
  const char* name;
  GomValue share;
  GomValue joint;
  const char* expected;
};

// SignedShare puts a minus on the share when the joint amount is below zero and otherwise leaves
// it as entered. A share of 400 in a box-2 loss of -1000 reads -400, and the same 400 in a joint
// amount of 0 stays 400.
TEST(DivisionRulesTest, AShareTakesTheSignOfTheJointAmount) {
  const SignCase cases[] = {
      {"NegativeBalance", Amount(1000), Amount(-5000), "-1000"},
      {"PositiveBalance", Amount(1000), Amount(5000), "1000"},
      {"Box2Loss", Amount(400), Amount(-1000), "-400"},
      {"ZeroJoint", Amount(400), Amount(0), "400"},
      {"EmptyJointIsNotBelowZero", Amount(400), Empty(), "400"},
      {"EmptyShareStaysEmpty", Empty(), Amount(-1000), ""},
  };
  // Each case is checked on its own, with its name in the failure message, so one wrong sign does
  // not hide the others.
  for (const SignCase& c : cases) {
    EXPECT_EQ(CalculationTest::Figure(calc::SignedShare(c.share, c.joint)), c.expected) << c.name;
  }
}

struct PartCase {
  const char* name;
  GomValue part;
  GomValue whole;
  GomValue figure;
  const char* expected;
};

// ProportionalPart gives figure × part / whole in whole euros, with halves rounded away from zero.
// For example, 10,001 × 5,000 / 20,000 = 2,500.25 gives 2,500, 5,001 × 1 / 2 = 2,500.5 gives
// 2,501, and -5 × 1 / 2 = -2.5 gives -3. A whole of 0 gives empty rather than a division by zero,
// and so does any empty input.
TEST(DivisionRulesTest, APartFollowsTheShareInWholeEurosHalfAwayFromZero) {
  const PartCase cases[] = {
      {"YieldBaseQuarter", Amount(5000), Amount(20000), Amount(10001), "2500"},  // 2500.25
      {"HalfGoesUp", Amount(1), Amount(2), Amount(5001), "2501"},                // 2500.5
      {"NegativeHalfGoesDown", Amount(1), Amount(2), Amount(-5), "-3"},          // -2.5
      {"LowDebtThird", Amount(1000), Amount(3000), Amount(2000), "667"},         // 666.67
      {"WholeShare", Amount(3000), Amount(3000), Amount(2000), "2000"},
      {"ZeroWholeIsEmpty", Amount(1000), Amount(0), Amount(2000), ""},
      {"EmptyShareIsEmpty", Empty(), Amount(3000), Amount(2000), ""},
      {"EmptyFigureIsEmpty", Amount(1000), Amount(3000), Empty(), ""},
  };
  for (const PartCase& c : cases) {
    EXPECT_EQ(CalculationTest::Figure(calc::ProportionalPart(c.part, c.whole, c.figure)),
              c.expected)
        << c.name;
  }
}

struct WholeCase {
  const char* name;
  GomValue filerIncome;
  GomValue partnerIncome;
  GomValue filerBirth;
  bool partnerTakes;
};

// PartnerTakesWhole is true when the filer's income is lower than the partner's, or equal with the
// filer born later than the partner's 1965. Two empty incomes count as equal, so a filer born in
// 1970 gives the whole to the partner. A filer's 0 against an empty partner income gives false
// even for the younger filer, so that pair is not taken as equal. An unknown birth date is not
// later, so equal incomes then leave the whole with the filer.
TEST(DivisionRulesTest, TheLowerIncomeOrTheYoungerFilerGivesThePartnerTheWhole) {
  const GomValue born1970 = GomValue::FromDate(1, 5, 1970);
  const GomValue born1960 = GomValue::FromDate(1, 5, 1960);
  const GomValue partnerBirth = GomValue::FromDate(1, 5, 1965);
  const WholeCase cases[] = {
      {"FilerEarnsLess", Amount(20000), Amount(30000), born1960, true},
      {"FilerEarnsMore", Amount(30000), Amount(20000), born1970, false},
      {"EqualAndFilerYounger", Amount(25000), Amount(25000), born1970, true},
      {"EqualAndFilerOlder", Amount(25000), Amount(25000), born1960, false},
      {"BothEmptyCountAsEqual", Empty(), Empty(), born1970, true},
      {"PartnerEmptyNeverLarger", Amount(0), Empty(), born1970, false},
      {"UnknownBirthIsNotLater", Amount(25000), Amount(25000), GomValue::WithKind(ValueKind::Date),
       false},
  };
  for (const WholeCase& c : cases) {
    EXPECT_EQ(calc::PartnerTakesWhole(c.filerIncome, c.partnerIncome, c.filerBirth, partnerBirth),
              c.partnerTakes)
        << c.name;
  }
}

// --- in the product's tree ---------------------------------------------------------------------

class DivisionTest : public CalculationTest {
 protected:
  // A member of a person's division: "VISBox3()", "eigenWoning.wBedrag".
  static GomValue Div(std::string_view person, std::string_view member) {
    // Builds the path "/<person>.verdeling.<member>" and reads it through the fixture's Read.
    // Members such as "giften.Bedrag()" and plain fields such as "giften.wBedrag" go through the
    // same call.
    return Read("/" + std::string(person) + ".verdeling." + std::string(member));
  }
  // A text as it is, any other value as the tables write figures.
  static std::string DivFigure(std::string_view person, std::string_view member) {
    const GomValue value = Div(person, member);
    // Text members such as the page's sentence come back as they are. Every other value goes
    // through Figure, so expectations read "" for empty and "true" or "false" for flags.
    return value.Kind() == ValueKind::Text ? value.Text() : Figure(value);
  }
  static void Share(std::string_view person, std::string_view item, std::string_view amount) {
    // A share is entered in the item's wBedrag field through Edit, like every other input in these
    // tests.
    Edit("/" + std::string(person) + ".verdeling." + std::string(item) + ".wBedrag", amount);
  }
  void ExpectFigures(std::string_view person,
                     std::initializer_list<std::pair<const char*, const char*>> figures) {
    for (const auto& [member, figure] : figures) {
      EXPECT_EQ(DivFigure(person, member), figure) << person << ".verdeling." << member;
    }
  }
  void ExpectCalc(std::string_view person,
                  std::initializer_list<std::pair<const char*, const char*>> figures) {
    for (const auto& [member, figure] : figures) {
      EXPECT_EQ(Figure(Calc(person, member)), figure) << person << ".berekenen." << member;
    }
  }
  static bool ItemApplies(std::string_view person, std::string_view item) {
    // A path that resolves to no component gives an index below 0. It counts as not applicable
    // instead of being passed to ComponentAt.
    const int index = ComponentIndex("/" + std::string(person) + ".verdeling." + std::string(item));
    return index >= 0 && ComponentAt(index)->IsApplicable();
  }
  // A home with special situations (3000), temporary letting (1000) and interest (1000): a
  // balance of 3000, of which 2000 is the base of the low-debt deduction.
  static void HomeWithLowDebt() {
    Edit("/aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
    Edit("/aangever.box1.eigenWoning.wBijzondereSituatiesWoning", "3000");
    Edit("/aangever.box1.eigenWoning.wInkomstenTijdelijkeVerhuur", "1000");
    // The low-debt test asserts the balance of 3000 and the low-debt base of 2000 that these three
    // inputs give before it enters any shares.
    Edit("/aangever.box1.eigenWoning.wHypotheekLeningen", "1000");
  }
};

// There is one division component per person. The test checks that the path and the
// Filer().Verdeling() accessor reach the same object.
TEST_F(DivisionTest, TheTreeAndTheMemberTable) {
  const std::string verdeling = "/aangever.verdeling";
  ASSERT_GE(ComponentIndex(verdeling), 0);
  EXPECT_NE(ComponentIndex("/partner.verdeling"), ComponentIndex(verdeling));
  EXPECT_EQ(&Filer().Verdeling(), ComponentAt(ComponentIndex(verdeling)));
  // ORDER: the fourteen items as the screens and the saved return number them.
  const char* items[] = {"eigenWoning",       "specZorgKosten", "giften",
                         "levensOnderhoud",   "weekendBezoek",  "scholing",
                         "monumentenPand",    "alimentatie",    "durfKapitaal",
                         "restantPGA",        "aanmBelang",     "sparenEnBeleggen",
                         "groeneBeleggingen", "dividend"};
  // Starting from the division's own index, each item must come after the one before it. A tree
  // that registers the items in another order fails here.
  int previous = ComponentIndex(verdeling);
  for (const char* item : items) {
    const int index = ComponentIndex(verdeling + "." + item);
    EXPECT_GT(index, previous) << item;
    previous = index;
  }
  // Two of the deduction items, reached by their JointDeduction keys, must be these specific
  // subclasses and not a general item.
  EXPECT_NE(dynamic_cast<CGiftenVerdeel*>(&Filer().Verdeling().Deduction(JointDeduction::kGiften)),
            nullptr);
  EXPECT_NE(dynamic_cast<CRestantPGAVerdeel*>(
                &Filer().Verdeling().Deduction(JointDeduction::kRestantPGA)),
            nullptr);
  // The member table has eight rows. The test fixes bDone as the attribute in row 0 and
  // GezamenlijkBedrag in row 7.
  const MemberTable& table = CVerdeling::kMemberTable;
  ASSERT_EQ(table.count, 8);
  EXPECT_STREQ(table.rows[0].name, "bDone");
  EXPECT_EQ(table.rows[0].kind, MemberKind::Attribute);
  EXPECT_STREQ(table.rows[7].name, "GezamenlijkBedrag");
}

// Without a fiscal partner every item reads the joint amount. Home interest of 9,500 becomes a
// balance of -9,500, and the savings give a yield of 3,154 on a base of 78,861.
TEST_F(DivisionTest, WithoutAFiscalPartnerNothingIsDividedAndEveryReaderTakesTheJointAmount) {
  SingleDone("01-05-1970");
  Wages("aangever", {"30000"});
  Edit("/aangever.aftrek.giften.wBedrag", "800");
  Edit("/aangever.aftrek.alimentatie.wBedrag", "2400");
  Edit("/aangever.box2.aanmBelang.wBedrag", "-1000");
  Edit("/aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
  Edit("/aangever.box1.eigenWoning.wHypotheekLeningen", "9500");
  Savings("100000");                   // 78,861 above the tax-free capital: a yield of 3,154
  Share("aangever", "giften", "100");  // stored, but read by nobody
  EXPECT_FALSE(Filer().Verdeling().IsApplicable());
  EXPECT_FALSE(ItemApplies("aangever", "giften"));
  // The share field giften.wBedrag reads empty although 100 was written, because the division does
  // not apply.
  ExpectFigures("aangever", {{"giften.Bedrag()", "800"},
                             {"alimentatie.Bedrag()", "2400"},
                             {"giften.wBedrag", ""},
                             {"aanmBelang.BERBedrag()", "-1000"},
                             {"eigenWoning.BERBedrag()", "-9500"},
                             {"eigenWoning.SaldoInkomstenAftrekposten()", ""},
                             {"sparenEnBeleggen.BERBedrag()", "3154"},
                             {"sparenEnBeleggen.BERGrondslag()", "78861"},
                             {"VISAftrekPosten()", "false"},
                             {"VISMinimaal1Invulrij()", "false"},
                             {"TXTMoetEnEwFiscalePartnerMoeten()", ""},
                             {"GezamenlijkBedrag()", ""},
                             {"GezamenlijkeIBPVMinLHPVMinVoorheffing()", ""}});
  // Nothing is divided, so the divided total is empty. The calculation's total deduction falls
  // back to the joint 800 + 2,400 = 3,200.
  EXPECT_EQ(Figure(Filer().Verdeling().DividedDeductionsTotal()), "");
  ExpectCalc("aangever", {{"TotaalAftrek", "3200"}, {"VISMeerDan1Post", "true"}});
}

TEST_F(DivisionTest, DeductionsAreDividedItemByItem) {
  CoupleDone("01-05-1970", "01-05-1972");
  Wages("aangever", {"40000"});
  Wages("partner", {"30000"});
  Edit("/aangever.aftrek.giften.wBedrag", "800");
  Edit("/aangever.aftrek.alimentatie.wBedrag", "2400");
  ASSERT_TRUE(Filer().Verdeling().IsApplicable());
  ASSERT_TRUE(Partner().Verdeling().IsApplicable());
  EXPECT_TRUE(ItemApplies("aangever", "giften"));
  EXPECT_FALSE(ItemApplies("aangever", "scholing"));  // nothing entered
  // No shares yet: nothing is deducted, and every item waits for its share.
  ExpectFigures("aangever", {{"VISAftrekPosten()", "true"},
                             {"VISMinimaal1Invulrij()", "true"},
                             {"VISAlleVeldenGevuld()", "false"},
                             {"giften.Bedrag()", ""}});
  // Before any share is entered, the total deduction is empty, but the box-1 deduction reads it as
  // 0.
  ExpectCalc("aangever", {{"TotaalAftrek", ""}, {"AftrekBox1", "0"}});

  Share("aangever", "giften", "800");
  Share("aangever", "alimentatie", "1000");
  Share("partner", "alimentatie", "1400");
  Share("aangever", "scholing", "500");  // on an item that does not apply: counts for nothing
  // The filer's 800 for gifts and 1,000 for alimony make 1,800. The 500 on schooling does not
  // count because that item does not apply. The partner has only the alimony share of 1,400.
  EXPECT_EQ(Figure(Filer().Verdeling().DividedDeductionsTotal()), "1800");
  EXPECT_EQ(Figure(Partner().Verdeling().DividedDeductionsTotal()), "1400");
  ExpectCalc("aangever",
             {{"TotaalAftrek", "1800"}, {"AftrekBox1", "1800"}, {"VISMeerDan1Post", "true"}});
  // The partner's one filled share equals the total: not more than one item.
  ExpectCalc("partner",
             {{"TotaalAftrek", "1400"}, {"AftrekBox1", "1400"}, {"VISMeerDan1Post", "false"}});
  ExpectFigures("aangever", {{"giften.Bedrag()", "800"}, {"scholing.Bedrag()", ""}});
  // The partner's gifts share is still empty.
  ExpectFigures("partner", {{"VISAlleVeldenGevuld()", "false"}});
  // The filer has filled both items that apply (gifts and alimony), so every field counts as
  // filled on the filer's page.
  ExpectFigures("aangever", {{"VISAlleVeldenGevuld()", "true"}});
  // The joint gifts drop to 0: the item no longer applies and its share counts for nothing.
  Edit("/aangever.aftrek.giften.wBedrag", "0");
  EXPECT_FALSE(ItemApplies("aangever", "giften"));
  // Only the alimony share of 1,000 is left, and with one item the filer no longer has more than
  // one deduction.
  EXPECT_EQ(Figure(Filer().Verdeling().DividedDeductionsTotal()), "1000");
  ExpectCalc("aangever", {{"VISMeerDan1Post", "false"}});
}

// Interest of 9,500 makes a negative home balance. The shares are entered as positive 1,000 and
// 8,500 and are read as -1,000 and -8,500. The low-debt members stay empty because there is no
// positive balance to base them on.
TEST_F(DivisionTest, TheOwnHomeShareTakesTheSignOfTheBalance) {
  CoupleDone("01-05-1970", "01-05-1972");
  Wages("aangever", {"40000"});
  Edit("/aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
  Edit("/aangever.box1.eigenWoning.wHypotheekLeningen", "9500");
  ASSERT_TRUE(ItemApplies("aangever", "eigenWoning"));
  Share("aangever", "eigenWoning", "1000");
  Share("partner", "eigenWoning", "8500");
  ExpectFigures("aangever", {{"eigenWoning.SaldoInkomstenAftrekposten()", "-1000"},
                             {"eigenWoning.BERBedrag()", "-1000"},
                             {"eigenWoning.GeringeSchuld()", ""},
                             {"eigenWoning.BERBedragGeringeSchuld()", ""}});
  // The filer's box 1 is 40,000 wages less 1,000, which gives 39,000. The partner has no wages, so
  // the partner's box 1 is the -8,500 share alone.
  ExpectCalc("aangever", {{"SaldoWoning", "-1000"}, {"InkomenBox1", "39000"}});
  ExpectCalc("partner", {{"SaldoWoning", "-8500"}, {"InkomenBox1", "-8500"}});
}

TEST_F(DivisionTest, TheLowDebtDeductionFollowsTheShareOfTheBalance) {
  CoupleDone("01-05-1970", "01-05-1972");
  Wages("aangever", {"40000"});
  HomeWithLowDebt();
  ASSERT_EQ(Figure(Read("/aangever.box1.eigenWoning.SaldoInkomstenAftrekposten()")), "3000");
  ASSERT_EQ(Figure(Read("/aangever.box1.eigenWoning.geringeSchuld.Bedrag()")), "2000");
  Share("aangever", "eigenWoning", "1000");
  Share("partner", "eigenWoning", "2000");
  // 2000 x 1000 / 3000 = 666.67 and 2000 x 2000 / 3000 = 1333.33, half away from zero.
  ExpectFigures("aangever", {{"eigenWoning.SaldoInkomstenAftrekposten()", "1000"},
                             {"eigenWoning.GeringeSchuld()", "667"},
                             {"eigenWoning.BERBedragGeringeSchuld()", "667"}});
  ExpectFigures("partner", {{"eigenWoning.GeringeSchuld()", "1333"}});
  // The net home share is the balance share less the low-debt part: 1,000 - 667 = 333 for the
  // filer and 2,000 - 1,333 = 667 for the partner. The filer's box 1 becomes 40,000 + 333 =
  // 40,333.
  EXPECT_EQ(Figure(Filer().Verdeling().NetHomeShare()), "333");
  EXPECT_EQ(Figure(Partner().Verdeling().NetHomeShare()), "667");
  ExpectCalc("aangever",
             {{"SaldoWoning", "1000"}, {"AftrekGeringeSchuld", "667"}, {"InkomenBox1", "40333"}});
  ExpectCalc("partner", {{"AftrekGeringeSchuld", "1333"}, {"InkomenBox1", "667"}});
}

// The partner's item applies even though only the filer entered the box-2 amount, because the
// shares divide one joint amount.
TEST_F(DivisionTest, ABox2ShareTakesTheSignOfALoss) {
  CoupleDone("01-05-1970", "01-05-1972");
  Edit("/aangever.box2.aanmBelang.wBedrag", "-1000");
  ASSERT_TRUE(ItemApplies("partner", "aanmBelang"));
  Share("aangever", "aanmBelang", "400");
  Share("partner", "aanmBelang", "600");
  ExpectFigures("aangever", {{"aanmBelang.BERBedrag()", "-400"}});
  ExpectFigures("partner", {{"aanmBelang.BERBedrag()", "-600"}});
  ExpectCalc("aangever", {{"InkomenBox2", "-400"}});
  ExpectCalc("partner", {{"InkomenBox2", "-600"}});
  // A profit: the shares are positive.
  Edit("/aangever.box2.aanmBelang.wBedrag", "1000");
  // With a profit of 1,000 the filer's share is +400, and box-2 tax of 100 is 25 % of it.
  ExpectCalc("aangever", {{"InkomenBox2", "400"}, {"BelastingBox2", "100"}});
}

// With no shares, the partner's base is the full 107,722. Once the shares are entered, the two
// parts 25,005 and 82,717 add up to exactly that base again.
TEST_F(DivisionTest, TheYieldBaseIsSplitSoThatItsPartsAddUp) {
  CoupleDone("01-05-1970", "01-05-1972");
  Savings("150000");  // 150,000 - 42,278 = 107,722 at 4 %: a yield of 4,308
  const std::string base =
      Figure(Read("/aangever.box3.sparenEnBeleggen.GrondslagVoordeelSparenEnBeleggen()"));
  ASSERT_EQ(base, "107722");
  ASSERT_EQ(Figure(Read("/aangever.box3.sparenEnBeleggen.Bedrag()")), "4308");
  ASSERT_TRUE(ItemApplies("aangever", "sparenEnBeleggen"));
  // Before the shares are given the filer's part is empty and the partner has the whole base.
  ExpectFigures("partner", {{"sparenEnBeleggen.BERGrondslag()", "107722"}});
  Share("aangever", "sparenEnBeleggen", "1000");
  Share("partner", "sparenEnBeleggen", "3308");
  // 1000 / 4308 x 107,722 = 25,005.1: 25,005; the partner the rest.
  ExpectFigures("aangever", {{"sparenEnBeleggen.BERBedrag()", "1000"},
                             {"sparenEnBeleggen.BERGrondslag()", "25005"}});
  ExpectFigures("partner", {{"sparenEnBeleggen.BERBedrag()", "3308"},
                            {"sparenEnBeleggen.BERGrondslag()", "82717"}});
  // The same parts while the partner is the person shown.
  host->person = Person::kPartner;
  ExpectFigures("aangever", {{"sparenEnBeleggen.BERGrondslag()", "25005"}});
  ExpectFigures("partner", {{"sparenEnBeleggen.BERGrondslag()", "82717"}});
  host->person = Person::kTaxpayer;
  // Box-3 tax is 30 % of each yield share: 1,000 gives 300, and 3,308 gives 992.4, rounded to 992.
  ExpectCalc("aangever", {{"InkomenBox3", "1000"}, {"BelastingBox3", "300"}});
  ExpectCalc("partner", {{"InkomenBox3", "3308"}, {"BelastingBox3", "992"}});
}

// The green investments are split in the same ratio as the savings shares. The two rounded parts
// add up to the 20,000 entered. Until a savings share exists, the filer's part is empty.
TEST_F(DivisionTest, GreenInvestmentsFollowTheShareOfTheSavings) {
  CoupleDone("01-05-1970", "01-05-1972");
  Savings("150000");
  Edit("/aangever.box3.beleggingenVraag.cAntwoord", "J");
  Edit("/aangever.box3.beleggingen.wGroeneBeleggingen", "20000");
  ASSERT_TRUE(ItemApplies("aangever", "groeneBeleggingen"));
  ExpectFigures("aangever", {{"groeneBeleggingen.IsErVoordeelUitSparenEnBeleggen()", "true"},
                             {"groeneBeleggingen.BERBedrag()", ""}});  // no savings share yet
  Share("aangever", "sparenEnBeleggen", "1000");
  Share("partner", "sparenEnBeleggen", "3308");
  // 1000 / 4308 x 20,000 = 4,642.53 and 3308 / 4308 x 20,000 = 15,357.47.
  ExpectFigures("aangever", {{"groeneBeleggingen.EvenRedig()", "4643"},
                             {"groeneBeleggingen.BERBedrag()", "4643"}});
  ExpectFigures("partner", {{"groeneBeleggingen.EvenRedig()", "15357"},
                            {"groeneBeleggingen.BERBedrag()", "15357"}});
}

struct GreenCase {
  const char* name;
  const char* filerBirth;
  const char* partnerBirth;
  const char* filerWages;
  const char* partnerWages;
  const char* filerPart;
  const char* partnerPart;
};

// Without savings to divide the whole goes to one person: the partner when the filer's aggregate
// income is lower, or equal with the filer the younger; the filer otherwise.
TEST_F(DivisionTest, GreenInvestmentsWithoutSavingsGoWholeToOnePerson) {
  // When a wage entry is null, no wage is entered, so both incomes are empty and count as equal.
  // The person who does not take the whole reads 0, not empty.
  const GreenCase cases[] = {
      {"EqualIncomesFilerYounger", "01-05-1972", "01-05-1970", nullptr, nullptr, "0", "20000"},
      {"EqualIncomesFilerOlder", "01-05-1970", "01-05-1972", nullptr, nullptr, "20000", "0"},
      {"FilerEarnsLess", "01-05-1970", "01-05-1972", "20000", "30000", "0", "20000"},
      {"FilerEarnsMore", "01-05-1972", "01-05-1970", "30000", "20000", "20000", "0"},
  };
  for (const GreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTree();
    CoupleDone(c.filerBirth, c.partnerBirth);
    if (c.filerWages != nullptr) Wages("aangever", {c.filerWages});
    if (c.partnerWages != nullptr) Wages("partner", {c.partnerWages});
    // Answering N to the assets question leaves no savings yield, so the item for savings and
    // investments does not apply. The green investments then cannot be split by a savings share.
    Edit("/aangever.box3.bezittingenVraag.cAntwoord", "N");
    Edit("/aangever.box3.beleggingenVraag.cAntwoord", "J");
    Edit("/aangever.box3.beleggingen.wGroeneBeleggingen", "20000");
    ASSERT_TRUE(ItemApplies("aangever", "groeneBeleggingen"));
    ASSERT_FALSE(ItemApplies("aangever", "sparenEnBeleggen"));
    ExpectFigures("aangever", {{"groeneBeleggingen.IsErVoordeelUitSparenEnBeleggen()", "false"},
                               {"groeneBeleggingen.EvenRedig()", ""},
                               {"groeneBeleggingen.BERBedrag()", c.filerPart},
                               {"VISBox3()", "true"}});
    ExpectFigures("partner", {{"groeneBeleggingen.BERBedrag()", c.partnerPart}});
  }
}

// A partner who does not join: the filer's figure is set against the partner's income the filer
// entered.
TEST_F(DivisionTest, GreenInvestmentsAgainstThePartnerIncomeEntered) {
  // Answering N to the joint-request question means the partner does not join. The partner income
  // that the filer enters then decides who takes the whole.
  CoupleDone("01-05-1970", "01-05-1972");
  Wages("aangever", {"30000"});
  Edit("/aangever.verzoekPartnerXRVraag.cAntwoord", "N");
  Edit("/partner.sNaam", "Els");
  Edit("/aangever.heeftPartnerInkomenVraag.cAntwoord", "J");
  Edit("/aangever.box3.bezittingenVraag.cAntwoord", "N");
  Edit("/aangever.box3.beleggingenVraag.cAntwoord", "J");
  Edit("/aangever.box3.beleggingen.wGroeneBeleggingen", "20000");
  ASSERT_TRUE(ItemApplies("aangever", "groeneBeleggingen"));
  // Only the green investments to divide: no row of the page asks for a share.
  ExpectFigures("aangever", {{"VISMinimaal1Invulrij()", "false"},
                             {"VISAlleVeldenGevuld()", "true"},
                             {"TXTMoetEnEwFiscalePartnerMoeten()", "moet"}});
  // A partner income of 50,000 is above the filer's 30,000, so the partner takes the whole 20,000.
  // A partner income of 10,000 is below it, so the whole stays with the filer.
  for (const auto& [income, filerPart, partnerPart] :
       {std::tuple{"50000", "0", "20000"}, std::tuple{"10000", "20000", "0"}}) {
    SCOPED_TRACE(income);
    Edit("/aangever.korting.verzamelInkomenPartner.wBedrag", income);
    ExpectFigures("aangever", {{"groeneBeleggingen.BERBedrag()", filerPart}});
    ExpectFigures("partner", {{"groeneBeleggingen.BERBedrag()", partnerPart}});
  }
}

TEST_F(DivisionTest, TheDividendTaxIsDivided) {
  CoupleDone("01-05-1970", "01-05-1972");
  const std::string dividend =
      ".oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.voorheffing.dividend.wBedrag";
  Edit("/aangever.oversit.teVerrekenBedragenVraag.bGeselecteerd", "J");
  Edit("/aangever.oversit.teVerrekenBedragenCheck.bGeselecteerd", "J");
  Edit("/partner.oversit.teVerrekenBedragenCheck.bGeselecteerd", "J");
  Edit("/aangever" + dividend, "500");
  Edit("/partner" + dividend, "100");
  // The joint amount is both persons' dividend tax added: 500 + 100 = 600.
  ASSERT_EQ(Figure(Read("/aangever.DividendVoorVerdeel()")), "600");
  ASSERT_TRUE(ItemApplies("aangever", "dividend"));
  // Before the shares are given the item is the joint dividend tax of both persons.
  ExpectFigures("aangever", {{"dividend.BERBedrag()", ""}, {"VISBox3()", "true"}});
  Share("aangever", "dividend", "250");
  Share("partner", "dividend", "350");
  ExpectFigures("aangever", {{"dividend.BERBedrag()", "250"}});
  ExpectFigures("partner", {{"dividend.BERBedrag()", "350"}});
  // After the division, each person's dividend total is the share entered on the division page
  // (250 and 350), not the person's own 500 or 100.
  EXPECT_EQ(Figure(Read("/aangever.oversit.DividendTotaal()")), "250");
  EXPECT_EQ(Figure(Read("/partner.oversit.DividendTotaal()")), "350");
}

// In a joint request the page's sentence names the partner. Once the filer answers that the
// partner does not join, it reads only "moet".
TEST_F(DivisionTest, ThePagesTextNamesThePartnerOnlyInAJointRequest) {
  CoupleDone("01-05-1970", "01-05-1972");
  Edit("/aangever.aftrek.giften.wBedrag", "800");
  ExpectFigures("aangever",
                {{"TXTMoetEnEwFiscalePartnerMoeten()", "en uw fiscale partner moeten"}});
  Edit("/aangever.verzoekPartnerXRVraag.cAntwoord", "N");
  ExpectFigures("aangever", {{"TXTMoetEnEwFiscalePartnerMoeten()", "moet"}});
}

// The joint figures of the page: both persons' overview figures added, on either person's page;
// empty whenever nothing is divided, also in a joint request.
TEST_F(DivisionTest, TheJointFiguresAreTheSumOfBothPersonsOverview) {
  // Each pair links a figure of the overview to the joint member on the division page that adds up
  // both persons' values of it.
  const std::pair<const char*, const char*> figures[] = {
      {"IBPVMinLHPVMinVoorheffing", "GezamenlijkeIBPVMinLHPVMinVoorheffing()"},
      {"BedragVoorlopigeAanslag", "GezamenlijkBedrag()"},
  };
  CoupleDone("01-05-1970", "01-05-1972");
  Wages("aangever", {"40000"});
  Wages("partner", {"30000"});
  // With only wages there is nothing to divide. The overview figures exist, but the joint members
  // stay empty.
  ASSERT_FALSE(Root().NeedsDistribution());
  for (const auto& [member, joint] : figures) {
    ASSERT_FALSE(Read("/aangever.overzicht." + std::string(member) + "()").IsEmpty()) << member;
    EXPECT_EQ(DivFigure("aangever", joint), "") << joint;
  }
  // A gift with a share makes the division needed, so both persons' pages show the same sum of
  // their overview figures.
  Edit("/aangever.aftrek.giften.wBedrag", "800");
  Share("aangever", "giften", "800");
  for (const auto& [member, joint] : figures) {
    SCOPED_TRACE(member);
    const GomValue filer = Read("/aangever.overzicht." + std::string(member) + "()");
    const GomValue partner = Read("/partner.overzicht." + std::string(member) + "()");
    ASSERT_FALSE(filer.IsEmpty());
    ASSERT_FALSE(partner.IsEmpty());
    EXPECT_EQ(DivFigure("aangever", joint), Figure(ValueAdd(filer, partner)));
    EXPECT_EQ(DivFigure("partner", joint), Figure(ValueAdd(filer, partner)));
  }
}

TEST_F(DivisionTest, TheDoneMarkIsOneForBothPersonsAndEmptiedWithTheRequest) {
  CoupleDone("01-05-1970", "01-05-1972");
  Edit("/aangever.aftrek.giften.wBedrag", "800");
  ASSERT_TRUE(Root().NeedsDistribution());
  Write("/aangever.aftrek.bDone", GomValue::FromBool(true));
  // The mark is set on the partner's page and read back on the filer's, so both persons share one
  // done mark.
  Edit("/partner.verdeling.bDone", "J");
  EXPECT_TRUE(ReadForced("/aangever.verdeling.bDone").IsTrue());
  // Emptying the request (a new one, or before another file is read) empties the mark as well.
  ASSERT_TRUE(Root().Reinitialise(true));
  EXPECT_FALSE(ReadForced("/aangever.verdeling.bDone").IsTrue());
  EXPECT_FALSE(ReadForced("/partner.verdeling.bDone").IsTrue());
}

// Leaving the box-2 screen with another amount empties the box-2 shares of both persons and
// unticks the division's done mark, so the division is asked again.
TEST_F(DivisionTest, ANewBox2AmountAsksForTheDivisionAgain) {
  CoupleDone("01-05-1970", "01-05-1972");
  Edit("/aangever.box2.aanmBelang.wBedrag", "1000");
  Share("aangever", "aanmBelang", "400");
  Share("partner", "aanmBelang", "600");
  Edit("/aangever.verdeling.bDone", "J");
  // The order matters. Snapshot stores the box-2 values before the edit, the edit changes the
  // amount, and Apply then finds the change. The result is empty shares for both persons, an
  // unticked done mark and an empty box-2 income.
  COntvink& rules = *Root().Untick();
  rules.Snapshot("BOX2");
  ASSERT_TRUE(Read("/aangever.box2.ACTSaveValues()").IsTrue());
  Edit("/aangever.box2.aanmBelang.wBedrag", "2000");
  ASSERT_TRUE(Read("/aangever.box2.ACTCheckGewijzigd()").IsTrue());
  rules.Apply("BOX2");
  EXPECT_FALSE(ReadForced("/partner.verdeling.bDone").IsTrue());
  ExpectFigures("aangever", {{"aanmBelang.wBedrag", ""}, {"aanmBelang.BERBedrag()", ""}});
  ExpectFigures("partner", {{"aanmBelang.wBedrag", ""}});
  ExpectCalc("aangever", {{"InkomenBox2", ""}});
}

// A second share on the same item must replace the first in the calculation. With 40,000 in wages,
// shares of 1,000 and then 2,000 give a taxable box 1 of 39,000 and then 38,000.
TEST_F(DivisionTest, AChangedShareIsReadAgain) {
  CoupleDone("01-05-1970", "01-05-1972");
  Wages("aangever", {"40000"});
  Edit("/aangever.aftrek.alimentatie.wBedrag", "2400");
  Share("aangever", "alimentatie", "1000");
  ExpectCalc("aangever", {{"TotaalAftrek", "1000"}, {"BelastbaarInkomenBox1", "39000"}});
  Share("aangever", "alimentatie", "2000");
  ExpectCalc("aangever", {{"TotaalAftrek", "2000"}, {"BelastbaarInkomenBox1", "38000"}});
}

}  // namespace

// The life-course leave credit (its maximum from the 2013 unit, the age limit by birth year),
// exempt income and foreign wages.
#include <string>

#include "tests/taxmodel/box1/Box1ModelTree.h"

namespace {

// Every path in this file is built by appending member names to this prefix, so the trailing dot
// must stay; kCredit extends it in the same way.
const std::string kScheme = FilerBox1("loon.loonBinnenland.levensloop.");
const std::string kCredit = kScheme + "levensloopKorting.";

class LifeCourseTest : public Box1ModelTest {
 protected:
  // The 1970 birth date keeps the filer clear of the credit's age limit, so only the tests of
  // CreditAgeTest depend on age. Ticking the question makes the area apply for every test.
  void SetUp() override {
    Box1ModelTest::SetUp();
    SetBirthDate("aangever", "01-05-1970");
    Tick(FilerBox1("levensloopVraag"));
  }
};

// The maximum is inclusive: 1230 passes and 1231 trips ERRMeerDanMax. After unticking the
// question, the maximum reads empty and the error drops, even though the stored 1231 remains.
TEST_F(LifeCourseTest, TheMaximumIsSixYearlyUnits) {
  EXPECT_EQ(Amount(kScheme + "MaxBedrag()"), "1230");  // 6 x 205
  Set(kCredit + "wBedrag", "1230");
  EXPECT_FALSE(Truth(kCredit + "ERRMeerDanMax()"));
  Set(kCredit + "wBedrag", "1231");
  EXPECT_TRUE(Truth(kCredit + "ERRMeerDanMax()"));
  Tick(FilerBox1("levensloopVraag"), false);
  EXPECT_EQ(Amount(kScheme + "MaxBedrag()"), "");
  EXPECT_FALSE(Truth(kCredit + "ERRMeerDanMax()"));
}

struct CreditAgeCase {
  const char* name;
  const char* birthDate;
  bool canClaim;
};

class CreditAgeTest : public LifeCourseTest, public ::testing::WithParamInterface<CreditAgeCase> {};

// The birth date overrides the fixture's. When the credit does not apply, its amount reads empty
// although 400 was set. The no-wages warning therefore tracks applicability exactly.
TEST_P(CreditAgeTest, TheCreditIsForThoseUnder66InTheYear) {
  const CreditAgeCase& c = GetParam();
  SetBirthDate("aangever", c.birthDate);
  Set(kCredit + "wBedrag", "400");
  EXPECT_EQ(Applies(FilerBox1("loon.loonBinnenland.levensloop.levensloopKorting")), c.canClaim);
  EXPECT_EQ(Amount(kCredit + "wBedrag"), c.canClaim ? "400" : "");
  EXPECT_EQ(Truth(kCredit + "WRNGeenLoon()"), c.canClaim);  // no wages either way
}

// The cases put the end of 1948 on the allowed side and the start of 1947 on the refused side. An
// empty birth date is treated as unable to claim.
INSTANTIATE_TEST_SUITE_P(BirthYears, CreditAgeTest,
                         ::testing::Values(CreditAgeCase{"Born1948", "31-12-1948", true},
                                           CreditAgeCase{"Born1947", "01-01-1947", false},
                                           CreditAgeCase{"NoBirthDate", "", false}),
                         [](const ::testing::TestParamInfo<CreditAgeCase>& info) {
                           return info.param.name;
                         });

// Benefit rows alone still leave the warning on. Only a present wage row clears it.
TEST_F(LifeCourseTest, ACreditWithoutWagesIsWarnedOfEvenWithBenefits) {
  Tick(FilerBox1("loonVraag"));
  Set(kCredit + "wBedrag", "400");
  Set(FilerBox1("loon.loonBinnenland.uitkeringen.loonVroeger.regels(0).wBedrag"), "900");
  EXPECT_TRUE(Truth(kCredit + "WRNGeenLoon()"));
  Set(FilerBox1("loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag"), "20000");
  EXPECT_FALSE(Truth(kCredit + "WRNGeenLoon()"));
}

// The total stays empty rather than 0 until something is filled in, then sums wage and pension:
// 1000 + 250 = 1250. A 75-character description is cut to 70.
TEST_F(Box1ModelTest, ExemptIncomeAddsUpWhatIsFilledIn) {
  const std::string exempt = FilerBox1("loon.vrijgesteldeInkomsten.");
  Tick(FilerBox1("vrijgesteldeInkomstenVraag"));
  EXPECT_EQ(Amount(exempt + "Totaal()"), "");
  Set(exempt + "wBedragLoon", "1000");
  EXPECT_EQ(Amount(exempt + "Totaal()"), "1000");
  Set(exempt + "wBedragPensioen", "250");
  EXPECT_EQ(Amount(exempt + "Totaal()"), "1250");
  Set(exempt + "sOmschrijvingPensioen", std::string(75, 'p'));
  EXPECT_EQ(Text(exempt + "sOmschrijvingPensioen").size(), 70U);
}

// Unticking empties only the computed total. ReadForced still sees the stored 3000, so ticking
// again brings back 3000 + 500 = 3500.
TEST_F(Box1ModelTest, UnselectingForeignWagesEmptiesTheTotalButKeepsTheAmounts) {
  const std::string foreign = FilerBox1("loon.loonBuitenland.");
  Tick(FilerBox1("loonBuitenlandVraag"));
  Set(foreign + "wBedragWerk", "3000");
  Set(foreign + "wBedragUitkering", "500");
  EXPECT_EQ(Amount(foreign + "TotaalLoonBuitenland()"), "3500");
  Tick(FilerBox1("loonBuitenlandVraag"), false);
  EXPECT_EQ(Amount(foreign + "TotaalLoonBuitenland()"), "");
  EXPECT_EQ(ReadForced(foreign + "wBedragWerk").NumberValue(), 3000);
  Tick(FilerBox1("loonBuitenlandVraag"));
  EXPECT_EQ(Amount(foreign + "TotaalLoonBuitenland()"), "3500");
}

}  // namespace

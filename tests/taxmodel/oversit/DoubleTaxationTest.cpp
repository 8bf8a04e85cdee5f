// The relief of double taxation: the boxes, their entries and warnings, the questions on income
// from abroad and the once-only Belgian notice.
#include <string>

#include <gtest/gtest.h>

#include "tests/taxmodel/oversit/OverSitModelTree.h"

namespace {

const std::string kArea = "aangever.oversit.dubbelBel.";
const std::string kBox1 = kArea + "dubbelBelBox1.";

class DoubleTaxationTest : public OverSitModelTest {
 protected:
  void SetUp() override {
    OverSitModelTest::SetUp();
    Tick("aangever.oversit.dubbelBelVraag");
  }
  // Shortcut to the filer's double-taxation area, for members the access layer is not used for.
  CDubbelBel& Area() { return FilerPage().DubbelBel(); }
};

TEST_F(DoubleTaxationTest, ReliefForABoxShowsTheDeductionPart) {
  // With no box chosen the deduction part is hidden. Box 2 opens it and its own box, not box 1.
  // Unticking the main question hides it again, even though box 2 is still "J".
  EXPECT_FALSE(Truth(kArea + "VISAftrekBox()"));
  EXPECT_FALSE(Applies(kBox1));
  Set(kArea + "bDubbelBelBox2", "J");
  EXPECT_TRUE(Truth(kArea + "VISAftrekBox()"));
  EXPECT_TRUE(Applies(kArea + "dubbelBelBox2"));
  EXPECT_FALSE(Applies(kBox1));
  Tick("aangever.oversit.dubbelBelVraag", false);
  EXPECT_FALSE(Truth(kArea + "VISAftrekBox()"));
}

TEST_F(DoubleTaxationTest, ABoxWithoutEntriesNeitherWarnsNorAsksForIncomeFromAbroad) {
  Set(kArea + "bDubbelBelBox1", "J");
  Set(kBox1 + "bOverigGeselecteerd", "J");
  EXPECT_FALSE(Area().Box1().HasEntries());
  EXPECT_FALSE(Truth(kBox1 + "WRNGeenVrijstVerm()"));
  EXPECT_FALSE(Applies(kArea + "inkomenUitBuitenlandVraag"));

  // HasEntries counts a description alone, with no amount, as an entry. Once there is an entry,
  // the income-from-abroad question is asked.
  Set(kBox1 + "vrijstelling.regels(0).sOmschrijving", "Huur");  // a description is an entry
  EXPECT_TRUE(Area().Box1().HasEntries());
  EXPECT_TRUE(Applies(kArea + "inkomenUitBuitenlandVraag"));
  EXPECT_TRUE(Truth(kBox1 + "WRNGeenVrijstVerm()"));  // no box-1 income at all
  EXPECT_EQ(Amount(kBox1 + "OntvinkGeenVrijstelling()"), "1");

  Tick("aangever.box1.loonBuitenlandVraag");
  // 3000 of foreign wages clears the warning, and OntvinkGeenVrijstelling turns from "1" to empty.
  Set("aangever.box1.loon.loonBuitenland.wBedragWerk", "3000");
  EXPECT_FALSE(Truth(kBox1 + "WRNGeenVrijstVerm()"));
  EXPECT_EQ(Amount(kBox1 + "OntvinkGeenVrijstelling()"), "");
}

TEST_F(DoubleTaxationTest, ThePgaQuestionFollowsAnAnswerNOnIncomeFromAbroad) {
  Set(kArea + "bDubbelBelBox3", "J");
  Set(kArea + "dubbelBelBox3.bAandelenGeselecteerd", "J");
  Set(kArea + "dubbelBelBox3.verrekening.regels(0).wBedrag", "800");
  EXPECT_TRUE(Applies(kArea + "inkomenUitBuitenlandVraag"));
  EXPECT_TRUE(Truth(kArea + "dubbelBelBox3.WRNGeenVrijstVerm()"));  // no savings entered
  // The PGA question opens only on an "N" for income from abroad. It stays closed while the
  // question is unanswered and after "J".
  EXPECT_FALSE(Applies(kArea + "inkVoorzPGABuitenlandVraag"));      // unanswered
  Set(kArea + "inkomenUitBuitenlandVraag.cAntwoord", "J");
  EXPECT_FALSE(Applies(kArea + "inkVoorzPGABuitenlandVraag"));
  Set(kArea + "inkomenUitBuitenlandVraag.cAntwoord", "N");
  EXPECT_TRUE(Applies(kArea + "inkVoorzPGABuitenlandVraag"));
}

TEST_F(DoubleTaxationTest, BoxTwoWarnsWithoutSubstantialInterestIncome) {
  Set(kArea + "bDubbelBelBox2", "J");
  // A box-2 amount with no box-2 income gives the warning and sets OntvinkGeenVrijstelling to "1".
  Set(kArea + "dubbelBelBox2.verrekening.regels(0).wBedrag", "800");
  EXPECT_TRUE(Truth(kArea + "dubbelBelBox2.WRNGeenVrijstVerm()"));
  EXPECT_EQ(Amount(kArea + "dubbelBelBox2.OntvinkGeenVrijstelling()"), "1");
}

TEST_F(DoubleTaxationTest, BelgianIncomeInBox1ButNotInBox3IsFound) {
  Set(kArea + "bDubbelBelBox3", "J");
  Set(kArea + "dubbelBelBox3.bOnroerendGeselecteerd", "J");
  Set(kArea + "dubbelBelBox3.vrijstelling.regels(0).land.sAntwoord", "BEL");
  // BelgieIngevuld on box 1 looks only at box-1 rows, so BEL in box 3 leaves it false.
  EXPECT_FALSE(Truth(kBox1 + "BelgieIngevuld()"));
  Set(kArea + "bDubbelBelBox1", "J");
  Set(kBox1 + "bSportGeselecteerd", "J");
  Set(kBox1 + "verrekeningSport.regels(0).land.sAntwoord", "BEL");
  EXPECT_TRUE(Truth(kBox1 + "BelgieIngevuld()"));
}

TEST_F(DoubleTaxationTest, TheBelgianNoticeIsDueOnceUntilAllBelgianRowsAreGone) {
  auto& stored = Area().bInfoBox1Belgie_;
  EXPECT_FALSE(ReadForced(stored).IsTrue());  // false or, after a reset, empty: no notice yet
  Set(kArea + "bDubbelBelBox1", "J");
  Set(kBox1 + "bOverigGeselecteerd", "J");
  Set(kBox1 + "vrijstelling.regels(0).land.sAntwoord", "BEL");
  // The action returns true once and stores true in bInfoBox1Belgie_. A second read finds the
  // stored flag and returns false.
  EXPECT_TRUE(Truth(kArea + "ACTBOX1BelgieIngevuld()"));
  EXPECT_TRUE(ReadForced(stored).IsTrue());
  EXPECT_FALSE(Truth(kArea + "ACTBOX1BelgieIngevuld()"));
  // Once no box-1 row is Belgian, the stored flag goes back to false, so a new BEL row fires the
  // notice again.
  Set(kBox1 + "vrijstelling.regels(0).land.sAntwoord", "FRA");
  EXPECT_FALSE(Truth(kArea + "ACTBOX1BelgieIngevuld()"));
  EXPECT_FALSE(ReadForced(stored).IsTrue());
  Set(kBox1 + "vrijstelling.regels(0).land.sAntwoord", "BEL");
  EXPECT_TRUE(Truth(kArea + "ACTBOX1BelgieIngevuld()"));
  // Not relevant: nothing happens.
  Tick("aangever.oversit.dubbelBelVraag", false);
  EXPECT_FALSE(Truth(kArea + "ACTBOX1BelgieIngevuld()"));
  // While the area does not apply, the action returns false and leaves the stored flag untouched.
  EXPECT_TRUE(ReadForced(stored).IsTrue());
}

}  // namespace

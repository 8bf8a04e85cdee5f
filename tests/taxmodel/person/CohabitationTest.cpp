// Living together: the chain of conditions for unmarried fiscal partners, what each question waits
// for, whether the couple lived together all year, and the period they did.
#include <string>
#include <vector>

#include "tests/taxmodel/person/PersonModelTree.h"

namespace {

std::string Question(std::string_view name) {
  return At("samenwonend." + std::string(name) + ".cAntwoord");
}
const std::string kTogether = At("samenwonend.samenwoonPeriode");
const std::string kCare = At("samenwonend.verzorgingPeriode");

class CohabitationTest : public PersonModelTest {
 protected:
  // Living together, at the same address; the period stays the whole year unless changed.
  void SameAddress() {
    AnswerStatus('S');
    Edit(Question("zelfdeAdres"), "J");
  }
  static bool Asked(std::string_view child) {
    return Applies(At("samenwonend." + std::string(child)));
  }
};

// NC, SK, EK, PP, EW, MK, DP: each asked once the one before is answered N.
const std::vector<std::string> kChain = {
    "notarielContract",     "samenKind",          "erkendKind", "partnerPensioen", "eigenWoning",
    "minderjarigKindVraag", "dezelfdePersoonFipa"};

TEST_F(CohabitationTest, EachConditionIsAskedAfterTheOneBeforeIsAnsweredNo) {
  SameAddress();
  for (std::size_t i = 0; i < kChain.size(); ++i) {
    SCOPED_TRACE(kChain[i]);
    EXPECT_TRUE(Asked(kChain[i]));
    if (i + 1 < kChain.size()) {
      EXPECT_FALSE(Asked(kChain[i + 1]));
    }
    EXPECT_FALSE(Samenwonend().MeetsPartnerCondition());
    Edit(Question(kChain[i]), "N");
  }
  EXPECT_FALSE(Samenwonend().MeetsPartnerCondition());
  EXPECT_TRUE(Samenwonend().HasInput());
}

TEST_F(CohabitationTest, OneConditionAnsweredYesIsEnoughAndEndsTheChain) {
  for (std::size_t yes = 0; yes < kChain.size(); ++yes) {
    SCOPED_TRACE(kChain[yes]);
    ASSERT_TRUE(Root().Reinitialise(true));
    Set("aangever.geboorte.dGeboorte", "01-05-1970");
    SameAddress();
    for (std::size_t i = 0; i < yes; ++i) Edit(Question(kChain[i]), "N");
    Edit(Question(kChain[yes]), "J");
    EXPECT_TRUE(Samenwonend().MeetsPartnerCondition());
    for (std::size_t later = yes + 1; later < kChain.size(); ++later) {
      EXPECT_FALSE(Asked(kChain[later])) << kChain[later];
    }
    EXPECT_TRUE(Samenwonend().HasInput());
  }
}

TEST_F(CohabitationTest, BeingEachOthersFiscalPartnerIsACondition) {
  AnswerStatus('S');
  Edit(Question("zelfdeAdres"), "N");
  Edit(Question("opgenomenVerzorgingVraag"), "J");
  Edit(Question("elkaarsFiscPartnerVraag"), "J");
  EXPECT_TRUE(Samenwonend().MeetsPartnerCondition());
  Edit(Question("elkaarsFiscPartnerVraag"), "N");
  EXPECT_FALSE(Samenwonend().MeetsPartnerCondition());
}

// A contract counts only for a filer who was 18 at some time in the year: born before
// 1-1-1996. Younger (or without a birth date) the chain starts with the child together, on the
// same conditions.
struct ContractAgeCase {
  const char* name;
  const char* birthDate;
  bool contractAsked;
};

class ContractAgeTest : public CohabitationTest,
                        public ::testing::WithParamInterface<ContractAgeCase> {};

TEST_P(ContractAgeTest, TheContractIsAskedOfAFilerOldEnough) {
  Set("aangever.geboorte.dGeboorte", GetParam().birthDate);
  SameAddress();
  EXPECT_EQ(Asked("notarielContract"), GetParam().contractAsked);
  EXPECT_EQ(Asked("samenKind"), !GetParam().contractAsked);
}

INSTANTIATE_TEST_SUITE_P(
    Cohabitation, ContractAgeTest,
    ::testing::Values(ContractAgeCase{"BornOnTheLastDayOf1995", "31-12-1995", true},
                      ContractAgeCase{"BornOnNewYear1996", "01-01-1996", false},
                      ContractAgeCase{"NoBirthDate", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CohabitationTest, ConditionsWaitForTheEndOfLivingTogether) {
  SameAddress();
  Edit(kTogether + ".dmTot", "30-06");
  // Living together ended early: asked first whether one of them went into care.
  EXPECT_TRUE(Asked("opgenomenVerzorgingVraag"));
  EXPECT_FALSE(Asked("elkaarsFiscPartnerVraag"));  // only when not at the same address
  EXPECT_FALSE(Asked("notarielContract"));
  Edit(Question("opgenomenVerzorgingVraag"), "N");
  EXPECT_TRUE(Asked("notarielContract"));
  // Into care: the conditions wait for the whole care period.
  Edit(Question("opgenomenVerzorgingVraag"), "J");
  EXPECT_TRUE(Asked("verzorgingPeriode"));
  EXPECT_FALSE(Asked("notarielContract"));
  Edit(kCare + ".dmTot", "31-12");
  EXPECT_TRUE(Asked("notarielContract"));
  // The same address all year: no care question.
  Edit(kTogether + ".dmTot", "31-12");
  EXPECT_FALSE(Asked("opgenomenVerzorgingVraag"));
  EXPECT_TRUE(Asked("notarielContract"));
}

TEST_F(CohabitationTest, NotAtTheSameAddressTheCareQuestionsComeFirst) {
  AnswerStatus('S');
  Edit(Question("zelfdeAdres"), "N");
  EXPECT_FALSE(Asked("samenwoonPeriode"));
  EXPECT_TRUE(Asked("opgenomenVerzorgingVraag"));
  EXPECT_FALSE(Asked("elkaarsFiscPartnerVraag"));
  Edit(Question("opgenomenVerzorgingVraag"), "J");
  EXPECT_TRUE(Asked("elkaarsFiscPartnerVraag"));
  // The care period is asked of each other's fiscal partners only.
  EXPECT_FALSE(Asked("verzorgingPeriode"));
  Edit(Question("elkaarsFiscPartnerVraag"), "J");
  EXPECT_TRUE(Asked("verzorgingPeriode"));
  Edit(Question("elkaarsFiscPartnerVraag"), "N");
  EXPECT_FALSE(Asked("verzorgingPeriode"));
}

// Whether the couple lived together all year, and the period they did.
struct TogetherCase {
  const char* name;
  bool sameAddress;
  const char* togetherTo;  // the end of living together ("" leaves 31-12)
  const char* careFrom;    // "" leaves what the care period got from living together
  const char* careTo;
  bool wholeYear;
  const char* start;  // "DDMM" of PeriodStart, "" for empty
  const char* end;
};

class TogetherTest : public CohabitationTest, public ::testing::WithParamInterface<TogetherCase> {};

TEST_P(TogetherTest, TheCoupleLivedTogetherAllYearOrNot) {
  const TogetherCase& c = GetParam();
  AnswerStatus('S');
  Edit(Question("zelfdeAdres"), c.sameAddress ? "J" : "N");
  if (*c.togetherTo != '\0') Edit(kTogether + ".dmTot", c.togetherTo);
  if (*c.careTo != '\0') {
    Edit(Question("opgenomenVerzorgingVraag"), "J");
    if (!c.sameAddress) Edit(Question("elkaarsFiscPartnerVraag"), "J");
    if (*c.careFrom != '\0') Edit(kCare + ".dmVan", c.careFrom);
    Edit(kCare + ".dmTot", c.careTo);
  }
  EXPECT_EQ(Samenwonend().LivesTogetherWholeYear(), c.wholeYear);
  EXPECT_EQ(Samenwonend().PeriodStart().Text(), c.start);
  EXPECT_EQ(Samenwonend().PeriodEnd().Text(), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Cohabitation, TogetherTest,
    ::testing::Values(
        TogetherCase{"TheWholeYear", true, "", "", "", true, "0101", "3112"},
        TogetherCase{"UntilJune", true, "30-06", "", "", false, "0101", "3006"},
        // Into care the day after living together ended, and in care until the year's end.
        TogetherCase{"IntoCareTheNextDay", true, "31-05", "", "31-12", true, "0101", "3112"},
        TogetherCase{"IntoCareADayLater", true, "31-05", "02-06", "31-12", false, "0101", "3112"},
        TogetherCase{"CareEndsEarly", true, "31-05", "", "30-11", false, "0101", "3011"},
        TogetherCase{"CareStartsBeforeLivingTogetherEnds", true, "31-05", "15-01", "31-10", false,
                     "0101", "3110"},
        // Not at the same address, in care all year as each other's fiscal partners.
        TogetherCase{"InCareAllYear", false, "", "", "31-12", true, "0101", "3112"},
        TogetherCase{"NeitherPeriod", false, "", "", "", false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CohabitationTest, NothingOfLivingTogetherWhenTheCoupleIsMarried) {
  AnswerStatus('S');
  Edit(Question("zelfdeAdres"), "J");
  Edit(Question("notarielContract"), "J");
  ASSERT_TRUE(Samenwonend().MeetsPartnerCondition());
  Edit(At("cAntwoord"), "G");
  EXPECT_FALSE(Samenwonend().IsApplicable());
  EXPECT_FALSE(Samenwonend().MeetsPartnerCondition());
  EXPECT_FALSE(Samenwonend().LivesTogetherWholeYear());
  EXPECT_FALSE(Samenwonend().HasInput());
  EXPECT_TRUE(Samenwonend().PeriodStart().IsEmpty());
}

TEST_F(CohabitationTest, AnsweredWhenEveryQuestionAskedIsAnswered) {
  SameAddress();
  EXPECT_FALSE(Samenwonend().HasInput());  // the contract question is open
  Edit(Question("notarielContract"), "J");
  EXPECT_TRUE(Samenwonend().HasInput());
  Edit(kTogether + ".dmTot", "30-06");  // now the care question is open
  EXPECT_FALSE(Samenwonend().HasInput());
  Edit(Question("opgenomenVerzorgingVraag"), "N");
  EXPECT_TRUE(Samenwonend().HasInput());
  Edit(kTogether + ".dmVan", "");  // a period half filled in
  EXPECT_FALSE(Samenwonend().HasInput());
}

}  // namespace

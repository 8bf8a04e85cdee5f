// The root's rules for the request as a whole: complete (VDone, AllReturnsDone), division needed,
// joint or not, the persons' ages against 65, the edition's answers, and which earlier files it
// takes over. The tax model's answers come from the fake (ProductTreeFixture.h).
#include <string>
#include <vector>

#include "core/gom/CalcCache.h"
#include "product/return/RequestQuestions.h"
#include "tests/product/root/ProductTreeFixture.h"

namespace {

constexpr int kFiler = 0;
constexpr int kPartner = 1;

GomValue Yes() { return GomValue::FromChar('J'); }
GomValue No() { return GomValue::FromChar('N'); }
GomValue Flag(bool b) { return GomValue::FromBool(b); }

// --- VDone ---------------------------------------------------------------------------------------

struct PageSetting {
  int person;
  RequestPage page;
  PageState state;
};

struct DoneCase {
  const char* name;
  bool partnerWholeYear;  // fiscal partners for the whole year
  bool partnerPartYear;   // partners for part of the year
  bool filerDone;
  bool partnerDone;
  std::vector<PageSetting> pages;  // the rest: applicable and done
  bool somethingToDivide;
  bool expected;
};

void PrintTo(const DoneCase& c, std::ostream* os) { *os << c.name; }

class VDoneTest : public ProductTreeTest, public ::testing::WithParamInterface<DoneCase> {
 protected:
  // Every page of both persons applies and is done; the division is not done.
  void AllPagesDone() {
    for (int person : {kFiler, kPartner}) {
      for (RequestPage page : {RequestPage::kBox1, RequestPage::kBox2, RequestPage::kBox3,
                               RequestPage::kAftrek, RequestPage::kOverSit, RequestPage::kKorting,
                               RequestPage::kZvw, RequestPage::kOverzicht}) {
        Model().pages[{person, page}] = {true, true};
      }
    }
    Model().pages[{kFiler, RequestPage::kVerdeling}] = {true, false};
  }
};

TEST_P(VDoneTest, EveryApplicablePageMustBeDone) {
  const DoneCase& c = GetParam();
  Model().fiscalPartner = c.partnerWholeYear;
  Model().partnerAnyTime = c.partnerWholeYear || c.partnerPartYear;
  AllPagesDone();
  for (const PageSetting& setting : c.pages) {
    Model().pages[{setting.person, setting.page}] = setting.state;
  }
  if (c.somethingToDivide) Model().divisible.insert(JointItem::kBox3);
  Write("/aangever.bDone", Flag(c.filerDone));
  Write("/partner.bDone", Flag(c.partnerDone));
  EXPECT_EQ(Truth("/VDone()"), c.expected);
  EXPECT_EQ(Root().VDone().IsTrue(), c.expected);
}

const DoneCase kDoneCases[] = {
    {"FilerNotDone", false, false, false, true, {}, false, false},
    {"AloneAndDone", false, false, true, false, {}, false, true},
    // Without a partner no partner's flag counts: the partner's request does not apply.
    {"AloneIgnoresThePartner",
     false,
     false,
     true,
     false,
     {{kPartner, RequestPage::kZvw, {false, false}}, {kPartner, RequestPage::kKorting, {}}},
     false,
     true},
    {"PartnerNotDone", true, false, true, false, {}, false, false},
    {"BothDone", true, false, true, true, {}, false, true},
    {"PartYearPartnerMustBeDoneToo", false, true, true, false, {}, false, false},
    {"PartYearPartnerDone", false, true, true, true, {}, false, true},
    {"AnApplicablePageNotDone",
     true,
     false,
     true,
     true,
     {{kFiler, RequestPage::kBox3, {true, false}}},
     false,
     false},
    {"APartnerPageNotDone",
     true,
     false,
     true,
     true,
     {{kPartner, RequestPage::kOverzicht, {true, false}}},
     false,
     false},
    {"APageThatDoesNotApplyIsPassedOver",
     true,
     false,
     true,
     true,
     {{kFiler, RequestPage::kBox2, {false, false}}, {kFiler, RequestPage::kBox1, {false, false}}},
     false,
     true},
    {"DivisionNeededAndNotDone", true, false, true, true, {}, true, false},
    {"DivisionNeededAndDone",
     true,
     false,
     true,
     true,
     {{kFiler, RequestPage::kVerdeling, {true, true}}},
     true,
     true},
    // Without a fiscal partner for the whole year nothing is divided, whatever the items hold.
    {"PartYearPartnersDivideNothing", false, true, true, true, {}, true, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, VDoneTest, ::testing::ValuesIn(kDoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RootRulesTest : public ProductTreeTest {};

// Until the tax model's pages exist, a request cannot be complete: the pages' done marks are
// empty, as in a request nobody filled in.
TEST_F(RootRulesTest, WithoutItsPagesARequestIsNeverComplete) {
  Write("/aangever.bDone", Flag(true));
  EXPECT_FALSE(Truth("/VDone()"));
  EXPECT_TRUE(Root().AllReturnsDone());
  EXPECT_FALSE(Root().NeedsDistribution());
}

// --- AllReturnsDone ------------------------------------------------------------------------------

TEST_F(RootRulesTest, AllReturnsDone) {
  EXPECT_FALSE(Root().AllReturnsDone());
  Write("/aangever.bDone", Flag(true));
  EXPECT_TRUE(Root().AllReturnsDone());  // no partner
  Model().SetFiscalPartner(true);
  EXPECT_FALSE(Root().AllReturnsDone());
  Write("/partner.bDone", Flag(true));
  EXPECT_TRUE(Root().AllReturnsDone());
  Write("/aangever.bDone", Flag(false));
  EXPECT_FALSE(Root().AllReturnsDone());
}

// A request that was done when its answers were saved still counts as done after its done mark
// was cleared, until that memory is cleared: by the action, or by emptying the request.
TEST_F(RootRulesTest, ARequestDoneWhenItsAnswersWereSavedStaysDone) {
  Write("/aangever.bDone", Flag(true));
  EXPECT_TRUE(Truth("/aangever.ACTSaveValues()"));
  Write("/aangever.bDone", Flag(false));
  EXPECT_TRUE(Root().AllReturnsDone());
  // The memoised answer follows the memory at once: the action clears the cache like a write.
  EXPECT_TRUE(Truth("/aangever.ACTResetWasDoneFlag()"));
  EXPECT_FALSE(Root().AllReturnsDone());

  Write("/aangever.bDone", Flag(true));
  EXPECT_TRUE(Truth("/aangever.ACTSaveValues()"));
  Write("/aangever.bDone", Flag(false));
  ASSERT_TRUE(Root().Reinitialise(true));
  EXPECT_FALSE(Root().AllReturnsDone());
}

TEST_F(RootRulesTest, ThePartnersSavedDoneMarkCountsForThePartner) {
  Model().SetFiscalPartner(true);
  Write("/aangever.bDone", Flag(true));
  Write("/partner.bDone", Flag(true));
  EXPECT_TRUE(Truth("/partner.ACTSaveValues()"));
  Write("/partner.bDone", Flag(false));
  EXPECT_TRUE(Root().AllReturnsDone());
  EXPECT_TRUE(Truth("/partner.ACTResetWasDoneFlag()"));
  EXPECT_FALSE(Root().AllReturnsDone());
}

// --- NeedsDistribution ---------------------------------------------------------------------------

struct DivisionCase {
  const char* name;
  bool fiscalPartner;
  bool allDone;
  std::vector<JointItem> divisible;
  bool expected;
  std::vector<JointItem> asked;  // in the order asked
};

void PrintTo(const DivisionCase& c, std::ostream* os) { *os << c.name; }

class NeedsDistributionTest : public ProductTreeTest,
                              public ::testing::WithParamInterface<DivisionCase> {};

TEST_P(NeedsDistributionTest, AJointItemWithSomethingToDivide) {
  const DivisionCase& c = GetParam();
  Model().SetFiscalPartner(c.fiscalPartner);
  Model().divisible.insert(c.divisible.begin(), c.divisible.end());
  Write("/aangever.bDone", Flag(c.allDone));
  Write("/partner.bDone", Flag(c.allDone));
  EXPECT_EQ(Root().NeedsDistribution(), c.expected);
  EXPECT_EQ(model->asked, c.asked);
}

const std::vector<JointItem> kAllItems = {JointItem::kOwnHome, JointItem::kBox2, JointItem::kBox3,
                                          JointItem::kDividend, JointItem::kDeductions};

const DivisionCase kDivisionCases[] = {
    {"NothingToDivide", true, true, {}, false, kAllItems},
    {"OwnHome", true, true, {JointItem::kOwnHome}, true, {JointItem::kOwnHome}},
    {"Box3StopsTheQuestions",
     true,
     true,
     {JointItem::kBox3, JointItem::kDeductions},
     true,
     {JointItem::kOwnHome, JointItem::kBox2, JointItem::kBox3}},
    {"DeductionsLast", true, true, {JointItem::kDeductions}, true, kAllItems},
    {"NotAllDone", true, false, {JointItem::kOwnHome}, false, {}},
    {"NoFiscalPartner", false, true, {JointItem::kOwnHome}, false, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, NeedsDistributionTest, ::testing::ValuesIn(kDivisionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- joint request -------------------------------------------------------------------------------

struct JointCase {
  const char* name;
  bool wholeYear;
  bool partYear;
  const char* answer;  // "J", "N" or "" for none
  bool questionApplies;
  bool joint;
  bool notJoint;
  bool printWithoutJoint;
};

void PrintTo(const JointCase& c, std::ostream* os) { *os << c.name; }

class JointRequestTest : public ProductTreeTest, public ::testing::WithParamInterface<JointCase> {};

TEST_P(JointRequestTest, ThePartnerJoinsWithAnAnswerJ) {
  const JointCase& c = GetParam();
  Model().fiscalPartner = c.wholeYear;
  Model().partnerAnyTime = c.wholeYear || c.partYear;
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromText(c.answer));
  EXPECT_EQ(Filer().VerzoekPartner().IsApplicable(), c.questionApplies);
  EXPECT_EQ(Truth("/IsGezamenlijkVerzoek()"), c.joint);
  EXPECT_EQ(Root().IsJointRequest(), c.joint);
  EXPECT_EQ(Truth("/IsNietGezamenlijkVerzoek()"), c.notJoint);
  EXPECT_EQ(Truth("/VISPrintFipaZonderIsGezamenlijk()"), c.printWithoutJoint);
}

const JointCase kJointCases[] = {
    {"FiscalPartnerJoins", true, false, "J", true, true, false, false},
    {"FiscalPartnerDoesNotJoin", true, false, "N", true, false, true, true},
    {"FiscalPartnerNotAsked", true, false, "", true, false, true, true},
    // An answer left from before the partner went is no joint request.
    {"NoPartner", false, false, "J", false, false, false, false},
    // Only fiscal partners for the whole year are asked to join.
    {"PartYearPartner", false, true, "J", false, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, JointRequestTest, ::testing::ValuesIn(kJointCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RootRulesTest, AJointRequestWhoseSendComponentAppliesSendsForThePartner) {
  Model().SetFiscalPartner(true);
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", Yes());
  EXPECT_FALSE(Root().JointPartnerSendApplies());  // the send components apply once complete
  for (int person : {kFiler, kPartner}) {
    for (RequestPage page : {RequestPage::kBox1, RequestPage::kBox2, RequestPage::kBox3,
                             RequestPage::kAftrek, RequestPage::kOverSit, RequestPage::kKorting,
                             RequestPage::kZvw, RequestPage::kOverzicht}) {
      Model().pages[{person, page}] = {true, true};
    }
  }
  Write("/aangever.bDone", Flag(true));
  Write("/partner.bDone", Flag(true));
  EXPECT_TRUE(Root().JointPartnerSendApplies());
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", No());
  EXPECT_FALSE(Root().JointPartnerSendApplies());
}

// --- fiscal partner ------------------------------------------------------------------------------

TEST_F(RootRulesTest, ThePartnersRequestAppliesWithAPartnerAtAnyTimeOfTheYear) {
  Write("/partner.sNaam", GomValue::FromText("Els"));
  EXPECT_FALSE(Partner().IsApplicable());
  EXPECT_TRUE(Read("/partner.sNaam").IsEmpty());  // what does not apply reads empty
  Model().partnerAnyTime = true;                  // partners for part of the year
  EXPECT_TRUE(Partner().IsApplicable());
  EXPECT_EQ(Read("/partner.sNaam").Text(), "Els");
  EXPECT_FALSE(Truth("/HeeftFiscalePartner()"));
  EXPECT_TRUE(Root().HasFiscalPartnerAnyTime().IsTrue());
  Model().fiscalPartner = true;
  EXPECT_TRUE(Truth("/HeeftFiscalePartner()"));
}

TEST_F(RootRulesTest, TheRootsFiscalPartnerTestsAreMemoisedUntilTheNextWrite) {
  EXPECT_FALSE(Truth("/HeeftFiscalePartner()"));
  EXPECT_FALSE(Partner().IsApplicable());
  model->SetFiscalPartner(true);  // behind the cache's back
  EXPECT_FALSE(Truth("/HeeftFiscalePartner()"));
  EXPECT_FALSE(Partner().IsApplicable());
  // A write the product makes on the user's behalf clears the cache like every other write.
  Root().SetCurrentSofiNr(GomValue::FromText("123456782"));
  EXPECT_TRUE(Truth("/HeeftFiscalePartner()"));
  EXPECT_TRUE(Partner().IsApplicable());
}

TEST_F(RootRulesTest, SetCurrentSofiNrSetsTheCurrentPersonsNumber) {
  Model().SetFiscalPartner(true);
  Root().SetCurrentSofiNr(GomValue::FromText("123456782"));
  host->person = Person::kPartner;
  Root().SetCurrentSofiNr(GomValue::FromText("111222333"));
  EXPECT_EQ(Read("/aangever.soFi.sNr").Text(), "123456782");
  EXPECT_EQ(Read("/partner.soFi.sNr").Text(), "111222333");
  EXPECT_TRUE(host->notified.empty());  // set on the user's behalf: no screen is told
}

// --- ages ----------------------------------------------------------------------------------------

struct AgeCase {
  const char* name;
  bool fiscalPartner;
  bool filer65, filerUnder65, partner65, partnerUnder65;
  bool bothOld, bothYoung, filerOldPartnerNot, partnerOldFilerNot;
};

void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.name; }

class AgePredicatesTest : public ProductTreeTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgePredicatesTest, AgainstSixtyFiveAtTheEndOfTheYear) {
  const AgeCase& c = GetParam();
  Model().SetFiscalPartner(c.fiscalPartner);
  Model().is65[kFiler] = c.filer65;
  Model().under65[kFiler] = c.filerUnder65;
  Model().is65[kPartner] = c.partner65;
  Model().under65[kPartner] = c.partnerUnder65;
  EXPECT_EQ(Truth("/BeidenOuder65()"), c.bothOld);
  EXPECT_EQ(Truth("/BeidenJonger65()"), c.bothYoung);
  EXPECT_EQ(Truth("/Aangever65ParterNiet()"), c.filerOldPartnerNot);
  EXPECT_EQ(Truth("/Partner65AangeverNiet()"), c.partnerOldFilerNot);
}

const AgeCase kAgeCases[] = {
    // name                fp     f65    f<65   p65    p<65   both   young  f-not  p-not
    {"BothOld", true, true, false, true, false, true, false, false, false},
    {"BothYoung", true, false, true, false, true, false, true, false, false},
    {"FilerOld", true, true, false, false, true, false, false, true, false},
    {"PartnerOld", true, false, true, true, false, false, false, false, true},
    {"YoungAlone", false, false, true, false, false, false, true, false, false},
    {"OldAlone", false, true, false, false, false, false, false, true, false},
    // Without a fiscal partner the partner's age still counts where no partner test is made.
    {"YoungAlonePartnerDataOld", false, false, true, true, false, false, true, false, true},
    {"OldAlonePartnerDataOld", false, true, false, true, false, true, false, true, false},
    // Without birth dates a person is neither.
    {"NoBirthDates", true, false, false, false, false, false, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, AgePredicatesTest, ::testing::ValuesIn(kAgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- edition and version -------------------------------------------------------------------------

struct EditionCase {
  const char* edition;
  bool pin;
  bool testOrNotFinal;
};

class EditionTest : public ProductTreeTest, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(EditionTest, AnswersOfTheEdition) {
  const EditionCase& c = GetParam();
  host->identity.editionCode = c.edition;
  CalcCache::Instance().InvalidateAll();
  EXPECT_EQ(Read("/EDILevCode()").Text(), c.edition);
  EXPECT_EQ(Read("/BERVersieNummer()").Text(), "11");
  EXPECT_EQ(Truth("/VISGebruiktPIN()"), c.pin);
  EXPECT_EQ(Truth("/VISGebruiktDigiD()"), !c.pin);
  EXPECT_EQ(Truth("/IsTestOfNoFinal()"), c.testOrNotFinal);
  EXPECT_EQ(Truth("/aangever.VISPelmoVersion()"), c.pin);
}

const EditionCase kEditions[] = {
    {"QZOL", true, false},  {"RZAC", true, false}, {"ABCD", false, false},
    {"RZEM", false, false}, {"TEST", false, true}, {"XXXX", false, true},
};

INSTANTIATE_TEST_SUITE_P(Editions, EditionTest, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.edition); });

TEST_F(RootRulesTest, ThePrintedCodeAndVersionAreTheStoredOnes) {
  // A request read from a file carries the code and version that wrote it.
  Write("/leveranciersCode", GomValue::FromText("RZAF"));
  Write("/versieNummer", GomValue::FromText("10"));
  EXPECT_EQ(Read("/PRTGetLeveranciersCode()").Text(), "RZAF");
  EXPECT_EQ(Read("/PRTGetVersieNummer()").Text(), "10");
  EXPECT_EQ(Read("/PRTGetLeveranciersCode()").Kind(), ValueKind::Text);
}

// --- take-over -----------------------------------------------------------------------------------

TEST_F(RootRulesTest, OnlyEarlierFilesOfTheDocumentKindsAreTakenOver) {
  EXPECT_TRUE(Root().StartOvernemen(2012, 0x4942));  // last year's income-tax return
  EXPECT_EQ(Root().TakeOverTypeCode(), 0x4942);
  EXPECT_TRUE(Root().StartOvernemen(2012, 0x5852));  // last year's request
  EXPECT_EQ(Root().TakeOverTypeCode(), 0x5852);
  EXPECT_FALSE(Root().StartOvernemen(2013, 0x5852));  // this year's own kind is read, not taken
  EXPECT_FALSE(Root().StartOvernemen(2011, 0x4942));
  EXPECT_FALSE(Root().StartOvernemen(2012, 0x4141));
  // The mappers keep a value until the take-over finishes, then place it once.
  EXPECT_TRUE(Root().OverneemWaarde("aangever.sNaam", "Jan"));
  EXPECT_TRUE(Read("/aangever.sNaam").IsEmpty());
  EXPECT_TRUE(Root().EindeOvernemen());
  EXPECT_EQ(Read("/aangever.sNaam").Text(), "Jan");
  EXPECT_TRUE(Truth("/bHeeftOvergenomen"));
  EXPECT_FALSE(Root().EindeOvernemen());  // the mappers are gone
}

}  // namespace

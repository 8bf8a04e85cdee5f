// One person's request: its age, its checks, the other person's fields, its own questions and the
// save-and-compare actions the screens run around a person's questions. The tax model's answers
// come from the fake (tests/product/root/ProductTreeFixture.h); its questions are not there yet,
// so the rules that read them answer as for an unanswered request.
#include <string>
#include <vector>

#include "core/appl/ApplFacade.h"
#include "core/data/DataSeams.h"
#include "core/data/TaxParameters.h"
#include "core/gom/CalcCache.h"
#include "core/gom/TransLog.h"
#include "core/util/Clock.h"
#include "product/return/RequestQuestions.h"
#include "tests/product/root/ProductTreeFixture.h"

namespace {

GomValue Yes() { return GomValue::FromChar('J'); }
GomValue No() { return GomValue::FromChar('N'); }
GomValue Flag(bool b) { return GomValue::FromBool(b); }
GomValue Text(std::string_view text) { return GomValue::FromText(text); }

class RequestTest : public ProductTreeTest {
 protected:
  void WithPartner(std::string_view name = "Els") {
    Model().SetFiscalPartner(true);
    Write("/partner.sNaam", Text(name));
  }
  // Every page of both persons done, so the request is complete.
  void AllPagesDone() {
    for (int person : {0, 1}) {
      for (RequestPage page : {RequestPage::kBox1, RequestPage::kBox2, RequestPage::kBox3,
                               RequestPage::kAftrek, RequestPage::kOverSit, RequestPage::kKorting,
                               RequestPage::kZvw, RequestPage::kOverzicht}) {
        Model().pages[{person, page}] = {true, true};
      }
    }
  }
};

// --- age -----------------------------------------------------------------------------------------

struct AgeCase {
  const char* name;
  const char* born;        // DD-MM-JJJJ; "00-00-JJJJ" a year alone; "" unknown
  long ageOnJanuaryFirst;  // -1: empty
  long ageAtYearEnd;       // -1: empty
  int monthsAged65;
};

void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.name; }

class AgeTest : public RequestTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeTest, AgeOnAndMonthsAged65) {
  const AgeCase& c = GetParam();
  Write("/aangever.geboorte.dGeboorte", Text(c.born));
  const GomValue january = Filer().AgeOn(1, 1);
  const GomValue december = Filer().AgeOn(31, 12);
  EXPECT_EQ(january.IsEmpty() ? -1 : january.NumberAsInt(), c.ageOnJanuaryFirst);
  EXPECT_EQ(december.IsEmpty() ? -1 : december.NumberAsInt(), c.ageAtYearEnd);
  EXPECT_EQ(Filer().MonthsAged65(), c.monthsAged65);
}

const AgeCase kAges[] = {
    // Turning 65 on 1 January counts the whole year.
    {"BornFirstOfJanuary", "01-01-1948", 65, 65, 12},
    {"BornInDecember", "31-12-1948", 64, 65, 1},
    {"BornInJune", "15-06-1948", 64, 65, 7},
    // A year alone counts as 1 July.
    {"YearAlone", "00-00-1948", 64, 65, 6},
    {"AlreadySixtyFive", "10-03-1947", 65, 66, 12},
    {"NotYetSixtyFive", "10-03-1949", 63, 64, 0},
    {"Unknown", "", -1, -1, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, AgeTest, ::testing::ValuesIn(kAges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestTest, ThePartnersAgeOnlyWhileThePartnersRequestApplies) {
  Write("/partner.geboorte.dGeboorte", Text("01-01-1948"));
  EXPECT_TRUE(Partner().AgeOn(31, 12).IsEmpty());
  EXPECT_EQ(Partner().MonthsAged65(), 0);
  WithPartner();
  EXPECT_EQ(Partner().AgeOn(31, 12).NumberAsInt(), 65);
  EXPECT_EQ(Partner().MonthsAged65(), 12);
}

struct AllowanceCase {
  const char* name;
  const char* born;
  bool fiscalPartner;
  long base;  // -1: empty
  bool expected;
};

void PrintTo(const AllowanceCase& c, std::ostream* os) { *os << c.name; }

class ElderlyAllowanceTest : public RequestTest,
                             public ::testing::WithParamInterface<AllowanceCase> {
 protected:
  void SetUp() override {
    RequestTest::SetUp();
    amounts.Set(tpElderlyAllowanceLimitSingle, 14000);
    amounts.Set(tpElderlyAllowanceLimitPartner, 28000);
    DataSeams().taxParameters = &amounts;
  }
  TaxParameters amounts;
};

TEST_P(ElderlyAllowanceTest, SixtyFiveWithABaseWithinTheLimit) {
  const AllowanceCase& c = GetParam();
  Model().SetFiscalPartner(c.fiscalPartner);
  Model().box3Base = c.base < 0 ? GomValue::WithKind(ValueKind::Number) : GomValue::FromInt(c.base);
  Write("/aangever.geboorte.dGeboorte", Text(c.born));
  EXPECT_EQ(Filer().QualifiesForElderlyAllowance(), c.expected);
}

const AllowanceCase kAllowances[] = {
    {"SingleWithinTheLimit", "31-12-1948", false, 14000, true},
    {"SingleAboveTheLimit", "31-12-1948", false, 14001, false},
    {"PartnerLimit", "31-12-1948", true, 28000, true},
    {"AbovePartnerLimit", "31-12-1948", true, 28001, false},
    {"Under65", "01-01-1949", false, 0, false},
    {"NoBase", "31-12-1948", false, -1, false},
    {"NoBirthDate", "", false, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ElderlyAllowanceTest, ::testing::ValuesIn(kAllowances),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestTest, WithoutTheTaxYearsAmountsNoOneQualifies) {
  DataSeams().taxParameters = nullptr;
  Model().box3Base = GomValue::FromInt(0);
  Write("/aangever.geboorte.dGeboorte", Text("01-01-1940"));
  EXPECT_FALSE(Filer().QualifiesForElderlyAllowance());
}

// --- checks --------------------------------------------------------------------------------------

TEST_F(RequestTest, TooYoung) {
  Write("/aangever.geboorte.dGeboorte", Text("01-01-1998"));  // after 31-12-1997
  EXPECT_TRUE(Truth("/aangever.WRNZeerJong()"));
  Write("/aangever.geboorte.dGeboorte", Text("31-12-1997"));
  EXPECT_FALSE(Truth("/aangever.WRNZeerJong()"));
  Write("/aangever.geboorte.dGeboorte", Text(""));
  EXPECT_FALSE(Truth("/aangever.WRNZeerJong()"));
  // The notarial-contract checks need the cohabitation answers of the tax model: without them no
  // contract was declared.
  Write("/aangever.geboorte.dGeboorte", Text("01-01-2000"));
  EXPECT_FALSE(Truth("/aangever.WRNTeJongVoorNotarieel()"));
  EXPECT_FALSE(Truth("/aangever.ERRPartnerTeJongContract()"));
}

TEST_F(RequestTest, TheLateRequestWarningFromTheFirstOfApril) {
  {
    ScopedClock clock(LocalDateTime{2014, 3, 31, 23, 59, 59});
    EXPECT_TRUE(Truth("/aangever.ACTCheckTermijnOngewenst()"));
    EXPECT_TRUE(sink->queued.empty());
  }
  ScopedClock clock(LocalDateTime{2014, 4, 1, 0, 0, 0});
  EXPECT_TRUE(Truth("/aangever.ACTCheckTermijnOngewenst()"));
  ASSERT_EQ(sink->queued.size(), 1u);
  EXPECT_EQ(sink->queued[0].kind, MessageKind::kInformation);
  EXPECT_EQ(sink->queued[0].buttonSet, ButtonSet::kOk);
  EXPECT_EQ(sink->queued[0].title, "M1810");
  EXPECT_EQ(sink->queued[0].text, "M15239");
}

TEST_F(RequestTest, WithoutTheOpeningQuestionsNoFillingInMessage) {
  EXPECT_FALSE(Truth("/aangever.INFVulHeleVerzoekIn()"));
  EXPECT_FALSE(Truth("/aangever.bInvulMeldingGeweest"));
}

// --- the other person ----------------------------------------------------------------------------

TEST_F(RequestTest, TheOtherPersonsFields) {
  WithPartner("Els");
  Write("/aangever.sNaam", Text("Jan"));
  Write("/aangever.soFi.sNr", Text("123456782"));
  Write("/partner.soFi.sNr", Text("111222333"));
  Write("/partner.geboorte.dGeboorte", Text("12-05-1960"));
  EXPECT_EQ(Read("/aangever.BERNaamAnder()").Text(), "Els");
  EXPECT_EQ(Read("/partner.BERNaamAnder()").Text(), "Jan");
  EXPECT_EQ(Read("/aangever.EDIPRTNaamAnder()").Text(), "Els");
  EXPECT_EQ(Read("/aangever.EDIPRTSofiNrAnder()").Text(), "111222333");
  EXPECT_EQ(Read("/partner.EDIPRTSofiNrAnder()").Text(), "123456782");
  EXPECT_EQ(Read("/aangever.EDIPRTGebDatumAnder()").Format("DD-MM-JJJJ"), "12-05-1960");
  EXPECT_EQ(Read("/aangever.BERIdentificatieSubject()").Text(), "123456782");
  EXPECT_EQ(Read("/partner.BERIdentificatieSubject()").Text(), "111222333");
  // Without a partner the partner's fields read empty, and the partner's request answers nothing.
  Model().SetFiscalPartner(false);
  EXPECT_TRUE(Read("/aangever.EDIPRTNaamAnder()").IsEmpty());
  EXPECT_TRUE(Read("/aangever.EDIPRTGebDatumAnder()").IsEmpty());
  EXPECT_EQ(Read("/aangever.EDIPRTGebDatumAnder()").Kind(), ValueKind::Date);
  EXPECT_TRUE(Read("/partner.EDIPRTNaamAnder()").IsEmpty());
}

TEST_F(RequestTest, SimpleSwitches) {
  EXPECT_FALSE(Truth("/aangever.VISAltijdFalse()"));
  EXPECT_TRUE(Truth("/aangever.VISAltijdWaar()"));
  EXPECT_FALSE(Truth("/partner.VISAltijdWaar()"));  // the partner's request does not apply
  EXPECT_FALSE(Truth("/aangever.VISAlleenstaand()"));
  Model().single = true;
  EXPECT_TRUE(Truth("/aangever.VISAlleenstaand()"));
  // The dividend of the other situations comes with the tax model: nothing to divide until then.
  EXPECT_TRUE(Read("/aangever.DividendVoorVerdeel()").IsEmpty());
  EXPECT_EQ(Read("/aangever.DividendVoorVerdeel()").Kind(), ValueKind::Number);
}

TEST_F(RequestTest, PartOfTheRequest) {
  WithPartner();
  EXPECT_FALSE(Partner().IsPartOfRequest());
  EXPECT_FALSE(Partner().IsVerzoekVoorPersoon());
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", Yes());
  EXPECT_TRUE(Partner().IsPartOfRequest());
  EXPECT_TRUE(Partner().IsVerzoekVoorPersoon());
  EXPECT_TRUE(Filer().IsPartOfRequest());
  Model().SetFiscalPartner(false);
  EXPECT_FALSE(Partner().IsPartOfRequest());
}

// --- the request's own questions -----------------------------------------------------------------

TEST_F(RequestTest, ThePartnersIncomeIsAskedWhenThePartnerDoesNotJoin) {
  EXPECT_FALSE(Filer().HeeftPartnerInkomen().IsApplicable());
  WithPartner("");
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", No());
  EXPECT_FALSE(Filer().HeeftPartnerInkomen().IsApplicable());  // a partner without a name
  Write("/partner.sNaam", Text("Els"));
  EXPECT_TRUE(Filer().HeeftPartnerInkomen().IsApplicable());
  EXPECT_TRUE(Partner().HeeftPartnerInkomen().IsApplicable());  // the same question
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", Yes());
  EXPECT_FALSE(Filer().HeeftPartnerInkomen().IsApplicable());
}

TEST_F(RequestTest, TheRequestTextOnceTheOpeningQuestionsAreAnswered) {
  WithPartner("");
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", Yes());
  EXPECT_FALSE(Filer().VerzoekTekst().IsApplicable());  // a partner without a name
  Write("/partner.sNaam", Text("Els"));
  // Each person's opening questions come first (the partner's, in a joint request, too).
  EXPECT_FALSE(Filer().VerzoekTekst().IsApplicable());
  Write("/aangever.persoon.alAanslagVraag.cAntwoord", No());
  EXPECT_FALSE(Filer().VerzoekTekst().IsApplicable());  // the bank-account question is open
  Write("/aangever.persoon.rekVraagWijzigen.cAntwoord", No());
  EXPECT_TRUE(Filer().VerzoekTekst().IsApplicable());
  EXPECT_FALSE(Partner().VerzoekTekst().IsApplicable());
  Write("/partner.persoon.alAanslagVraag.cAntwoord", No());
  Write("/partner.persoon.rekVraagWijzigen.cAntwoord", No());
  EXPECT_TRUE(Partner().VerzoekTekst().IsApplicable());
  EXPECT_TRUE(Truth("/aangever.verzoekTekst.VISGezamenlijkVerzoek()"));
  EXPECT_TRUE(Truth("/partner.verzoekTekst.VISGezamenlijkVerzoek()"));

  // Not joining asks for the partner's income first.
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", No());
  EXPECT_FALSE(Filer().VerzoekTekst().IsApplicable());
  Write("/aangever.heeftPartnerInkomenVraag.cAntwoord", Yes());
  EXPECT_TRUE(Filer().VerzoekTekst().IsApplicable());
  EXPECT_FALSE(Truth("/aangever.verzoekTekst.VISGezamenlijkVerzoek()"));

  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", Text(""));
  EXPECT_FALSE(Filer().VerzoekTekst().IsApplicable());
}

TEST_F(RequestTest, TheClosingPageOnceTheRequestWasSent) {
  EXPECT_FALSE(Filer().Afsluiting().IsApplicable());
  AllPagesDone();
  Write("/aangever.bDone", Flag(true));
  Write("/aangever.verzend.bDone", Flag(true));
  EXPECT_FALSE(Filer().Afsluiting().IsApplicable());  // sent, but not with success
  Write("/aangever.verzend.bVerzendOk", Flag(true));
  EXPECT_TRUE(Filer().Afsluiting().IsApplicable());
  EXPECT_TRUE(Partner().Afsluiting().IsApplicable());
}

// --- save and compare ----------------------------------------------------------------------------

TEST_F(RequestTest, SavingTheAnswersRemembersTheFiscalPartnerOnce) {
  WithPartner();
  EXPECT_TRUE(Truth("/aangever.ACTSaveValues()"));
  EXPECT_TRUE(Root().Snapshot().taken);
  EXPECT_TRUE(Root().Snapshot().fiscalPartner);
  Model().SetFiscalPartner(false);
  EXPECT_TRUE(Truth("/partner.ACTSaveValues()"));
  EXPECT_TRUE(Root().Snapshot().fiscalPartner);  // taken already
  // Leaving the filer's questions clears the mark for the next entry. The joint pages are not
  // there yet, so there is nothing done to ask about and nothing to empty.
  EXPECT_TRUE(Truth("/aangever.ACTPersoonCheck()"));
  EXPECT_FALSE(Root().Snapshot().taken);
  EXPECT_TRUE(sink->shown.empty());
  EXPECT_TRUE(Truth("/aangever.ACTSaveValues()"));
  EXPECT_FALSE(Root().Snapshot().fiscalPartner);
  // A new request forgets it.
  ASSERT_TRUE(Root().Reinitialise(true));
  EXPECT_FALSE(Root().Snapshot().taken);
}

TEST_F(RequestTest, TheCohabitationCheckNeedsACompletedPartner) {
  WithPartner();
  EXPECT_TRUE(Truth("/aangever.ACTCheckPartnerOpnieuw()"));
  Write("/partner.bDone", Flag(true));
  // The cohabitation questions come with the tax model: without them nothing changed.
  EXPECT_TRUE(Truth("/aangever.ACTCheckPartnerOpnieuw()"));
  EXPECT_TRUE(Truth("/partner.ACTCheckPartnerOpnieuw()"));
  EXPECT_TRUE(sink->shown.empty());
  EXPECT_TRUE(Truth("/partner.bDone"));
}

TEST_F(RequestTest, AChangedCitizenNumberAsksBeforeThePartnerIsEmptied) {
  WithPartner();
  Write("/aangever.soFi.sNr", Text("123456782"));
  TransLogBegin();
  // A first number is no change of partner.
  Write("/partner.soFi.sNr", Text("111222333"));
  EXPECT_TRUE(Truth("/partner.WRNResetPartner()"));
  TransLogEnd(true);

  TransLogBegin();
  Write("/partner.soFi.sNr", Text("444555666"));
  sink->scriptedAnswers = {MessageAnswer::kNo};
  EXPECT_FALSE(Truth("/partner.WRNResetPartner()"));
  sink->scriptedAnswers = {MessageAnswer::kYes};
  EXPECT_TRUE(Truth("/partner.WRNResetPartner()"));
  ASSERT_EQ(sink->shown.size(), 2u);
  EXPECT_EQ(sink->shown[0].text, "M5405");
  EXPECT_EQ(sink->shown[0].kind, MessageKind::kWarning);
  EXPECT_EQ(sink->shown[0].buttonSet, ButtonSet::kYesNo);
  // Back to the number it had: no question.
  Write("/partner.soFi.sNr", Text("111222333"));
  EXPECT_TRUE(Truth("/partner.WRNResetPartner()"));
  EXPECT_EQ(sink->shown.size(), 2u);
  TransLogEnd(false);
}

TEST_F(RequestTest, LeavingAJointRequestKeepsWhatIsNotThere) {
  WithPartner();
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", Yes());
  EXPECT_TRUE(Truth("/aangever.ACTSaveValues()"));
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", No());
  EXPECT_TRUE(Truth("/aangever.ACTPersoonCheck()"));
  EXPECT_TRUE(sink->shown.empty());
}

}  // namespace

// The per-person return base, the birth date and the send components.
#include "core/components/CVerzend.h"
#include "core/gom/MemberRef.h"
#include "tests/core/components/PersonTree.h"

namespace {

// Adds nothing to the fixture, so every test runs on the tree that SetUp builds for edition
// "QZOL".
class ReturnTest : public PersonTreeTest {};

TEST_F(ReturnTest, ReturnsAlwaysApplyAndNameTheirChildren) {
  EXPECT_TRUE(Aangever().IsApplicable());
  EXPECT_TRUE(Aangever().IsDeclarant());
  EXPECT_FALSE(Partner().IsDeclarant());
  EXPECT_FALSE(Aangever().IsPartOfRequest());
  EXPECT_EQ(Aangever().SoFi()->Name(), "soFi");
  EXPECT_EQ(Aangever().Geboorte()->Name(), "geboorte");
  EXPECT_EQ(Aangever().SendComponent()->Name(), "verzend");
  EXPECT_EQ(Aangever().SendComponent()->Signature()->Name(), "handtekening");
  EXPECT_TRUE(Read("aangever.VISIsWindowsVersie()").IsTrue());
  // An 80-character name comes back as 72 characters, so the name member stores at most 72.
  EXPECT_EQ(Write("aangever.sNaam", Text(std::string(80, 'x'))).Text().size(), 72u);
}

TEST_F(ReturnTest, SameCitizenNumbersOnlyWithAFiscalPartner) {
  EXPECT_FALSE(Read("aangever.SofinrsZelfde()").IsTrue());
  // The comparison holds only while the root has a fiscal partner. Without one it is false even
  // for two empty numbers.
  Root().fiscalPartner = true;
  EXPECT_TRUE(Read("aangever.SofinrsZelfde()").IsTrue());  // two empty numbers are the same
  Write("aangever.soFi.sNr", Text("123456782"));
  EXPECT_FALSE(Read("aangever.SofinrsZelfde()").IsTrue());
  Write("partner.soFi.sNr", Text("123456782"));
  // Asked from the partner's side, both returns now hold the same number.
  EXPECT_TRUE(Read("partner.SofinrsZelfde()").IsTrue());
  Root().fiscalPartner = false;
  // Clearing the flag makes it false again even though both numbers are still equal.
  EXPECT_FALSE(Read("partner.SofinrsZelfde()").IsTrue());
}

TEST_F(ReturnTest, HeaderFieldsOfThePersonConcerned) {
  Write("aangever.soFi.sNr", Text("123456782"));
  Write("aangever.sNaam", Text("J. Jansen"));
  Write("partner.soFi.sNr", Text("010000008"));
  Write("partner.sNaam", Text("P. Jansen"));
  // Calls the declarant's function with an index: 0 is the return's own person, 1 the partner.
  const auto field = [&](std::string_view member, const GomValue& argument) {
    return ResolveMember(std::string("aangever.") + std::string(member)).Call(argument).Text();
  };
  EXPECT_EQ(field("BERBelanghebbendeID()", GomValue::FromInt(0)), "123456782");
  EXPECT_EQ(field("BERBelanghebbendeNaam()", GomValue::FromInt(0)), "J. Jansen");
  EXPECT_EQ(field("BERBelanghebbendeSoort()", GomValue::FromInt(0)), "BSN");
  // The partner only when this return counts the partner in the request.
  EXPECT_EQ(field("BERBelanghebbendeID()", GomValue::FromInt(1)), "");
  EXPECT_EQ(field("BERBelanghebbendeSoort()", GomValue::FromInt(1)), "");
  Aangever().partOfRequest = true;
  EXPECT_EQ(field("BERBelanghebbendeID()", GomValue::FromInt(1)), "010000008");
  EXPECT_EQ(field("BERBelanghebbendeNaam()", GomValue::FromInt(1)), "P. Jansen");
  EXPECT_EQ(field("BERBelanghebbendeSoort()", GomValue::FromInt(1)), "BSN");
  // Index 2 gives empty, and so does a number value with no content.
  EXPECT_EQ(field("BERBelanghebbendeID()", GomValue::FromInt(2)), "");
  EXPECT_EQ(field("BERBelanghebbendeID()", GomValue::WithKind(ValueKind::Number)), "");
  Write("aangever.soFi.sNr", Text(""));
  // With the citizen number emptied, the kind is empty too.
  EXPECT_EQ(field("BERBelanghebbendeSoort()", GomValue::FromInt(0)), "");
}

TEST_F(ReturnTest, DeadlineWarning) {
  // Whether the deadline has passed is the program's answer; the return only words the warning.
  EXPECT_TRUE(Read("aangever.ACTCheckVerzendtermijn()").IsTrue());
  EXPECT_TRUE(sink->queued.empty());  // still in time

  host->afterDeadline = true;  // the deadline year 2015 has passed
  EXPECT_TRUE(Read("aangever.ACTCheckVerzendtermijn()").IsTrue());
  ASSERT_EQ(sink->queued.size(), 1u);
  EXPECT_EQ(sink->queued[0].kind, MessageKind::kInformation);
  EXPECT_EQ(sink->queued[0].buttonSet, ButtonSet::kOk);
  // The host words every message as "M" plus its number, so these check only which title and text
  // were chosen.
  EXPECT_EQ(sink->queued[0].title, "M1810");
  EXPECT_EQ(sink->queued[0].text, "M15238");

  // A fixed deadline date has its own wording.
  host->identity.deadlineDateText = "01-05-2015";
  // With a deadline date text set, the same action queues a second warning with another text.
  EXPECT_TRUE(Read("aangever.ACTCheckVerzendtermijn()").IsTrue());
  ASSERT_EQ(sink->queued.size(), 2u);
  EXPECT_EQ(sink->queued[1].text, "M15239");

  host->identity.deadlineDateText = "31-12-9999";
  host->afterDeadline = false;  // a date still to come
  // Before the deadline nothing is queued; the count stays at two.
  EXPECT_TRUE(Read("aangever.ACTCheckVerzendtermijn()").IsTrue());
  EXPECT_EQ(sink->queued.size(), 2u);
}

TEST_F(ReturnTest, BirthDateWithOnlyAYear) {
  EXPECT_FALSE(Aangever().Geboorte()->HasInput());
  EXPECT_TRUE(Read("aangever.geboorte.Geboorte()").IsEmpty());
  const auto [component, member] = MemberOf("aangever.geboorte.dGeboorte");
  // A date with zero day and month is accepted as input.
  EXPECT_TRUE(MemberRef(component, member).ValidateText("00-00-1960", nullptr));
  Write("aangever.geboorte.dGeboorte", Text("00-00-1960"));
  // A year-only date reads as 1 July of that year, e.g. "00-00-1960" becomes "01-07-1960".
  EXPECT_EQ(Read("aangever.geboorte.Geboorte()").Format("DD-MM-JJJJ"), "01-07-1960");
  // The warning for a year-only date is on only while day and month are zero. A full date turns it
  // off.
  EXPECT_TRUE(Read("aangever.geboorte.WRNGeboortedatum0000()").IsTrue());
  EXPECT_TRUE(Aangever().Geboorte()->HasInput());

  Write("aangever.geboorte.dGeboorte", Text("14-02-1960"));
  EXPECT_EQ(Read("aangever.geboorte.Geboorte()").Format("DD-MM-JJJJ"), "14-02-1960");
  EXPECT_FALSE(Read("aangever.geboorte.WRNGeboortedatum0000()").IsTrue());

  // Exactly one message so far, so the accepted validation and the writes above queued none.
  EXPECT_FALSE(MemberRef(component, member).ValidateText("00-00-1860", nullptr));
  ASSERT_EQ(sink->queued.size(), 1u);
  EXPECT_EQ(sink->queued[0].text, "M1001");

  // With the partner not applicable, its written date reads empty and gives no warning.
  Partner().applicable = false;
  Write("partner.geboorte.dGeboorte", Text("00-00-1970"));
  EXPECT_TRUE(Read("partner.geboorte.Geboorte()").IsEmpty());
  EXPECT_FALSE(Read("partner.geboorte.WRNGeboortedatum0000()").IsTrue());
}

TEST_F(ReturnTest, SendComponentsShareTheirDoneFlagAndApplyWhenTheRequestIsDone) {
  // Written on the partner and read on the declarant: the done flag is shared.
  Write("partner.verzend.bDone", GomValue::FromBool(true));
  EXPECT_TRUE(Read("aangever.verzend.bDone", true).IsTrue());
  // The send component is not applicable while the root's done flag is off.
  EXPECT_FALSE(Aangever().SendComponent()->IsApplicable());
  EXPECT_FALSE(Read("aangever.verzend.VISIsVerzonden()").IsTrue());

  Root().done = true;
  Write("aangever.verzend.sVerzendTijdstip", Text("12-03-2014 10:11:12"));
  Write("partner.verzend.bVerzendOk", GomValue::FromBool(true));
  EXPECT_TRUE(Read("aangever.verzend.VISIsVerzonden()").IsTrue());
  EXPECT_FALSE(Read("aangever.verzend.VISVerzendenIsOK()").IsTrue());
  EXPECT_TRUE(Read("partner.verzend.VISViaInternet()").IsTrue());
  EXPECT_TRUE(Read("aangever.verzend.VISVerzendenDone()").IsTrue());  // either person sent
  // CanSend is not true here, yet its value is still of kind Number.
  EXPECT_FALSE(Aangever().SendComponent()->CanSend().IsTrue());
  EXPECT_EQ(Aangever().SendComponent()->CanSend().Kind(), ValueKind::Number);

  EXPECT_FALSE(host->sentFlag);
  // The sent action reports true and sets the host's sent flag.
  EXPECT_TRUE(Read("aangever.verzend.ACTAangifteVerzonden()").IsTrue());
  EXPECT_TRUE(host->sentFlag);
}

TEST_F(ReturnTest, GenericSignatureNeverAppliesButResetsItsPins) {
  Write("aangever.verzend.handtekening.sPin1", Text("12345"));
  Write("aangever.verzend.handtekening.sPin2", Text("12346"));
  Write("partner.verzend.handtekening.sPin1", Text("54321"));
  // None of the PIN checks fires, although the two PINs differ and are five digits long.
  for (const char* check : {"ERRPinOngelijk()", "ERRPinTeKort()", "ERRPinTeKortPin2()"}) {
    EXPECT_FALSE(Read(std::string("aangever.verzend.handtekening.") + check).IsTrue()) << check;
  }
  Write("partner.verzend.handtekening.cHandtekeningType", GomValue::FromChar('P'));
  // The signature type is shared too: written on the partner, it reads 'P' on the declarant.
  EXPECT_EQ(ValueAsChar(Read("aangever.verzend.handtekening.cHandtekeningType", true)), 'P');
  const auto [signature, type] = MemberOf("aangever.verzend.handtekening.cHandtekeningType");
  MemberRef(signature, type).AfterChange();
  EXPECT_TRUE(sink->shown.empty());  // 5510 only for a signature that applies

  // The reset empties the PINs of both persons, not only the declarant's.
  EXPECT_TRUE(Read("aangever.verzend.ACTResetVerzendScherm()").IsTrue());
  EXPECT_TRUE(Read("aangever.verzend.handtekening.sPin1", true).IsEmpty());
  EXPECT_TRUE(Read("aangever.verzend.handtekening.sPin2", true).IsEmpty());
  EXPECT_TRUE(Read("partner.verzend.handtekening.sPin1", true).IsEmpty());
}

}  // namespace

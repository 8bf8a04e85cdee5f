// The product's send components in the product tree: their children, when each applies, the PIN
// checks, the actions, the header fields of the send component and of "pin", and the pre-fill
// reference with each person's own digest. The tax model's marital-status page is not there yet,
// so "verzoek" (which reads its fiscalePartnerVraag) answers as for an unanswered question.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/components/CAangifte.h"
#include "core/gom/ComponentRegistry.h"
#include "core/savefile/SavedReturnFile.h"
#include "core/util/Clock.h"
#include "product/send/XRCVerzend.h"
#include "tests/product/root/ProductTreeFixture.h"

namespace {

// Short wrappers around the GomValue factories, so the writes and the parameter tables below stay
// on one line.
GomValue Text(std::string_view text) { return GomValue::FromText(text); }
GomValue Flag(bool b) { return GomValue::FromBool(b); }
GomValue Number(long n) { return GomValue::FromInt(n); }

// Adds helpers to the product tree fixture for reaching each person's send and PIN components, and
// for bringing a request to the point where sending applies.
class SendTest : public ProductTreeTest {
 protected:
  void SetUp() override {
    ProductTreeTest::SetUp();
    // The public edition is the default here. In it, ACTInitVerzenden leaves the signature type
    // alone and a pre-fill reference exists. Tests that need the PIN behaviour set "QZOL"
    // themselves.
    host->identity.editionCode = "PUBL";
  }

  // Both branches are cast to XRCAangifte* so the conditional has one type. The dynamic_cast to a
  // reference throws std::bad_cast if the send component is not an XRCVerzend, which fails the
  // test at once.
  XRCVerzend& Send(Person person) {
    auto* request = person == Person::kTaxpayer ? static_cast<XRCAangifte*>(&Filer())
                                                : static_cast<XRCAangifte*>(&Partner());
    return dynamic_cast<XRCVerzend&>(*request->SendComponent());
  }
  // Looks the component up by its tree path rather than through the request. A wrong type again
  // throws std::bad_cast from the reference cast.
  XRCPin& Pin(Person person) {
    const char* path =
        person == Person::kTaxpayer ? "/aangever.verzend.pin" : "/partner.verzend.pin";
    return dynamic_cast<XRCPin&>(*ComponentAt(ComponentIndex(path)));
  }

  // The filer alone, or a couple of fiscal partners (jointly when asked), with every request done.
  void Request(bool partner, bool joint = false) {
    // The fiscal partner is set first, so the partner's request exists in the model before its
    // bDone is written.
    Model().SetFiscalPartner(partner);
    Write("/aangever.bDone", Flag(true));
    if (partner) Write("/partner.bDone", Flag(true));
    // The joint answer is written only when asked for. Request(true) therefore leaves the question
    // unanswered rather than answering 'N'.
    if (joint) Write("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
  }
  // Every page of both persons done, so the root's VDone holds too.
  void AllPagesDone() {
    // Marks all eight pages done for both persons, 0 and 1, which gives sixteen entries.
    for (int person : {0, 1}) {
      for (RequestPage page : {RequestPage::kBox1, RequestPage::kBox2, RequestPage::kBox3,
                               RequestPage::kAftrek, RequestPage::kOverSit, RequestPage::kKorting,
                               RequestPage::kZvw, RequestPage::kOverzicht}) {
        Model().pages[{person, page}] = {true, true};
      }
    }
  }
  void PinSignature() {
    // Writes 'P' through the filer's path only. The init test shows the signature type is one
    // value for both persons, so the partner's PIN follows this write as well.
    Write("/aangever.verzend.handtekening.cHandtekeningType", GomValue::FromChar('P'));
  }
};

// The names of the children of a component, in the order of their indices.
std::vector<std::string> ChildNames(const Component& parent) {
  // Scans every component index and keeps those whose parent is exactly this one. The order is
  // therefore index order, and null slots are skipped.
  std::vector<std::string> names;
  for (int i = 0; i < ComponentCount(); ++i) {
    const Component* c = ComponentAt(i);
    if (c != nullptr && c->Parent() == &parent) names.push_back(c->Name());
  }
  return names;
}

// --- the tree ----------------------------------------------------------------------------------

TEST_F(SendTest, EachRequestHasTheProductsSendComponentWithItsChildren) {
  Model().SetFiscalPartner(true);
  // "verzoek" is one component for both persons, numbered first and hung under the filer's.
  EXPECT_EQ(ChildNames(Send(Person::kTaxpayer)),
            (std::vector<std::string>{"verzoek", "handtekening", "pincodeBekendVraag", "pin"}));
  // The partner has no "verzoek" child. The shared component is hung under the filer's send
  // component only, so this scan never finds it under the partner's.
  EXPECT_EQ(ChildNames(Send(Person::kPartner)),
            (std::vector<std::string>{"handtekening", "pincodeBekendVraag", "pin"}));
  const int verzoek = ComponentIndex("/aangever.verzend.verzoek");
  // Both paths resolve to the same index, which is what makes the component shared.
  EXPECT_EQ(ComponentIndex("/partner.verzend.verzoek"), verzoek);
  EXPECT_TRUE(IsSharedComponent(verzoek));
  EXPECT_NE(dynamic_cast<XRCVerzoek*>(ComponentAt(verzoek)), nullptr);
  // Checks each person's own three children against their product classes. A cast yielding nullptr
  // means the component exists but is of another class.
  for (const char* person : {"/aangever", "/partner"}) {
    const std::string send = std::string(person) + ".verzend";
    EXPECT_NE(dynamic_cast<XRCHandtekening*>(ComponentAt(ComponentIndex(send + ".handtekening"))),
              nullptr);
    EXPECT_NE(
        dynamic_cast<XRCPincodeVraag*>(ComponentAt(ComponentIndex(send + ".pincodeBekendVraag"))),
        nullptr);
    EXPECT_NE(dynamic_cast<XRCPin*>(ComponentAt(ComponentIndex(send + ".pin"))), nullptr);
  }
}

// UnstorableTextMembers lists text members whose maximum length exceeds their room in the
// saved-return record. The loop body runs only for such members, so an empty list passes.
TEST_F(SendTest, EveryStoredTextFitsTheSavedReturn) {
  for (const UnstorableTextMember& member : UnstorableTextMembers()) {
    ADD_FAILURE() << member.path << " holds " << member.maxLength << ", its record " << member.room;
  }
}

TEST_F(SendTest, SendDoneIsOneValueForBothPersons) {
  Model().SetFiscalPartner(true);
  // bDone written through the partner reads back through the filer: one stored value.
  Write("/partner.verzend.bDone", Flag(true));
  EXPECT_TRUE(ReadForced("/aangever.verzend.bDone").IsTrue());
  // The rest of a person's send state is that person's own.
  Write("/partner.verzend.bVerzendOk", Flag(true));
  // bVerzendOk, by contrast, stays per person.
  EXPECT_FALSE(ReadForced("/aangever.verzend.bVerzendOk").IsTrue());
}

// --- applicability -----------------------------------------------------------------------------

struct ApplyCase {
  // The first four fields are inputs. The last four are the expected applicability of both send
  // components and both signatures.
  const char* name;
  bool fiscalPartner;
  bool filerDone;
  bool partnerDone;
  bool joint;
  bool filerSend, partnerSend, filerSignature, partnerSignature;
};

void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }

class SendApplies : public SendTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(SendApplies, WhenTheWholeRequestIsDone) {
  const ApplyCase& c = GetParam();
  Model().SetFiscalPartner(c.fiscalPartner);
  Write("/aangever.bDone", Flag(c.filerDone));
  Write("/partner.bDone", Flag(c.partnerDone));
  // Unlike Request, an explicit 'N' is written when not joint, so every row answers the joint
  // question.
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar(c.joint ? 'J' : 'N'));
  EXPECT_EQ(Send(Person::kTaxpayer).IsApplicable(), c.filerSend);
  // Example, "CoupleDoneSeparately": both done, not joint. Both send components apply, but only
  // the filer's signature does; the partner's signature applies only in the joint row.
  EXPECT_EQ(Send(Person::kPartner).IsApplicable(), c.partnerSend);
  EXPECT_EQ(ComponentAt(ComponentIndex("/aangever.verzend.handtekening"))->IsApplicable(),
            c.filerSignature);
  EXPECT_EQ(ComponentAt(ComponentIndex("/partner.verzend.handtekening"))->IsApplicable(),
            c.partnerSignature);
  // CanSend is the send component's applicability, read by the root as "sent and changed".
  EXPECT_EQ(Send(Person::kTaxpayer).CanSend().IsTrue(), c.filerSend);
  // The partner's result is read from the root, not from the partner's send component.
  EXPECT_EQ(Root().SentAndChangedPartner(), c.partnerSend);
  // Without the marital-status page its fiscalePartnerVraag is unanswered: no "verzoek".
  EXPECT_FALSE(ComponentAt(ComponentIndex("/aangever.verzend.verzoek"))->IsApplicable());
}

// In "NoFiscalPartner" the partner is done and the answer is 'J', yet without a fiscal partner
// only the filer's components apply.
INSTANTIATE_TEST_SUITE_P(
    Table, SendApplies,
    ::testing::Values(
        ApplyCase{"NothingDone", false, false, false, false, false, false, false, false},
        ApplyCase{"FilerAloneDone", false, true, false, false, true, false, true, false},
        // The partner's request applies and is not done: the request as a whole is not.
        ApplyCase{"PartnerNotDone", true, true, false, true, false, false, false, false},
        ApplyCase{"CoupleDoneSeparately", true, true, true, false, true, true, true, false},
        ApplyCase{"CoupleDoneJointly", true, true, true, true, true, true, true, true},
        // A done partner's request without a fiscal partner does not apply at all.
        ApplyCase{"NoFiscalPartner", false, true, true, true, true, false, true, false}),
    [](const ::testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

TEST_F(SendTest, PinAppliesOnlyWithThePinSignature) {
  // Request makes the send component apply, but no signature type is chosen yet, so the PIN does
  // not apply.
  Request(false);
  EXPECT_FALSE(Pin(Person::kTaxpayer).IsApplicable());
  PinSignature();
  EXPECT_TRUE(Pin(Person::kTaxpayer).IsApplicable());
  // Any type other than 'P', here 'D', switches the PIN off again.
  Write("/aangever.verzend.handtekening.cHandtekeningType", GomValue::FromChar('D'));
  EXPECT_FALSE(Pin(Person::kTaxpayer).IsApplicable());
  // ... and its digest and citizen number then answer empty texts.
  Write("/aangever.verzend.handtekening.sPin1", Text("12345"));
  Write("/aangever.soFi.sNr", Text("123456782"));
  // Both PIN and citizen number are filled, yet the answers are empty. The PIN component's answers
  // depend on its applicability, not just on the stored values.
  EXPECT_EQ(Pin(Person::kTaxpayer).BERPinCode(Number(0)).Text(), "");
  EXPECT_EQ(Pin(Person::kTaxpayer).BERSofiNr(Number(0)).Text(), "");
}

// --- the PIN checks ----------------------------------------------------------------------------

struct PinCase {
  const char* name;
  const char* pin1;
  const char* pin2;
  bool ongelijk, teKort, teKortPin2;
};

void PrintTo(const PinCase& c, std::ostream* os) { *os << c.name; }

class PinChecks : public SendTest, public ::testing::WithParamInterface<PinCase> {};

// Request makes the filer's signature apply, so the three checks are live. Truth evaluates each
// check through its path.
TEST_P(PinChecks, OfTheFilersSignature) {
  const PinCase& c = GetParam();
  Request(false);
  Write("/aangever.verzend.handtekening.sPin1", Text(c.pin1));
  Write("/aangever.verzend.handtekening.sPin2", Text(c.pin2));
  EXPECT_EQ(Truth("/aangever.verzend.handtekening.ERRPinOngelijk()"), c.ongelijk);
  EXPECT_EQ(Truth("/aangever.verzend.handtekening.ERRPinTeKort()"), c.teKort);
  EXPECT_EQ(Truth("/aangever.verzend.handtekening.ERRPinTeKortPin2()"), c.teKortPin2);
}

// "FirstTooShort": "1234" is under five characters and differs from "12345", so two checks fire.
// "RepeatNotTypedYet": an empty repeat counts as too short but not as unequal.
INSTANTIATE_TEST_SUITE_P(
    Table, PinChecks,
    ::testing::Values(PinCase{"RepeatNotTypedYet", "12345", "", false, false, true},
                      PinCase{"RepeatDiffers", "12345", "12346", true, false, false},
                      PinCase{"RepeatEqual", "12345", "12345", false, false, false},
                      PinCase{"FirstTooShort", "1234", "12345", true, true, false},
                      PinCase{"NothingTyped", "", "", false, true, true},
                      // A PIN field holds five characters: a sixth is cut off.
                      PinCase{"SixthCharacterCut", "123456", "12345", false, false, false}),
    [](const ::testing::TestParamInfo<PinCase>& info) { return std::string(info.param.name); });

TEST_F(SendTest, ASignatureThatDoesNotApplyChecksNothing) {
  // No Request here, so the signature does not apply. Even a two-character PIN and a differing
  // repeat raise no check.
  Write("/aangever.verzend.handtekening.sPin1", Text("12"));
  Write("/aangever.verzend.handtekening.sPin2", Text("12346"));
  for (const char* check : {"ERRPinOngelijk()", "ERRPinTeKort()", "ERRPinTeKortPin2()"}) {
    EXPECT_FALSE(Truth(std::string("/aangever.verzend.handtekening.") + check)) << check;
  }
}

// --- visibilities ------------------------------------------------------------------------------

TEST_F(SendTest, VisibilitiesFollowTheSentState) {
  Request(true, true);
  AllPagesDone();
  // With the request done and all pages done, VISVerzendenDone still needs a successful send.
  EXPECT_FALSE(Truth("/aangever.verzend.VISVerzendenDone()"));
  Write("/aangever.verzend.bDone", Flag(true));
  // bDone alone is not enough for VISIsVerzonden; a send time must also be stored.
  EXPECT_FALSE(Truth("/aangever.verzend.VISIsVerzonden()")) << "no send time yet";
  Write("/aangever.verzend.sVerzendTijdstip", Text("01-04-2014 12:30:05"));
  EXPECT_TRUE(Truth("/aangever.verzend.VISIsVerzonden()"));
  EXPECT_FALSE(Truth("/aangever.verzend.VISVerzendenDone()")) << "nobody's send succeeded";
  // The success is written on the partner only, yet the filer's VISVerzendenDone turns true, while
  // VISVerzendenIsOK stays per person.
  Write("/partner.verzend.bVerzendOk", Flag(true));
  EXPECT_TRUE(Truth("/aangever.verzend.VISVerzendenDone()")) << "either person's counts";
  EXPECT_TRUE(Truth("/partner.verzend.VISVerzendenIsOK()"));
  EXPECT_TRUE(Truth("/partner.verzend.VISViaInternet()"));
  EXPECT_FALSE(Truth("/aangever.verzend.VISVerzendenIsOK()"));
}

// --- actions -----------------------------------------------------------------------------------

TEST_F(SendTest, InitInAPinEditionSelectsThePinSignatureAndSaysSo) {
  Request(false);
  // The edition is switched after Request, so the switch only affects what the init action does.
  host->identity.editionCode = "QZOL";
  EXPECT_TRUE(Truth("/aangever.verzend.ACTInitVerzenden()"));
  // The type is read through the partner's path after the filer's init, which shows the value is
  // shared.
  EXPECT_EQ(ValueAsChar(ReadForced("/partner.verzend.handtekening.cHandtekeningType")), 'P')
      << "one signature type for both persons";
  // The PIN applies right after the write, so no earlier applicability answer is kept.
  EXPECT_TRUE(Pin(Person::kTaxpayer).IsApplicable()) << "no stale memo of the old signature";
  EXPECT_EQ(context->ShownTexts(), std::vector<std::string>{"M5510"});
  // Once selected, a second init says nothing more.
  EXPECT_TRUE(Truth("/aangever.verzend.ACTInitVerzenden()"));
  EXPECT_EQ(context->ShownTexts().size(), 1u);
}

TEST_F(SendTest, InitInAnotherEditionLeavesTheSignatureAlone) {
  Request(false);
  // In the public edition the action still answers true but writes no type and shows nothing.
  EXPECT_TRUE(Truth("/aangever.verzend.ACTInitVerzenden()"));
  EXPECT_TRUE(ReadForced("/aangever.verzend.handtekening.cHandtekeningType").IsEmpty());
  EXPECT_TRUE(context->ShownTexts().empty());
}

TEST_F(SendTest, ResetOfTheSendStateClearsBothPersonsSuccess) {
  Request(true, true);
  Write("/aangever.verzend.bDone", Flag(true));
  Write("/aangever.verzend.bVerzendOk", Flag(true));
  Write("/partner.verzend.bVerzendOk", Flag(true));
  // The reset runs through the partner's path yet clears the shared bDone and both persons'
  // bVerzendOk.
  EXPECT_TRUE(Truth("/partner.verzend.ACTResetVerzenden()"));
  EXPECT_FALSE(ReadForced("/aangever.verzend.bDone").IsTrue());
  EXPECT_FALSE(ReadForced("/aangever.verzend.bVerzendOk").IsTrue());
  EXPECT_FALSE(ReadForced("/partner.verzend.bVerzendOk").IsTrue());
  // host->notified stays empty for these writes.
  EXPECT_TRUE(host->notified.empty()) << "written on the user's behalf, not reported";
}

// A send that failed at the second person leaves the first accepted while the request is not
// done: a change must clear that too, or the changed request of the first would never be filed.
TEST_F(SendTest, ResetOfTheSendStateClearsAPersonAcceptedBeforeTheRequestWasDone) {
  // Each pass sets up the request again and accepts one person only. The reset, always called
  // through the filer, must clear both persons in either case. The second pass starts from what
  // the first reset left.
  for (const char* accepted : {"/aangever.verzend.bVerzendOk", "/partner.verzend.bVerzendOk"}) {
    Request(true, true);
    Write(accepted, Flag(true));
    EXPECT_TRUE(Truth("/aangever.verzend.ACTResetVerzenden()"));
    EXPECT_FALSE(ReadForced("/aangever.verzend.bVerzendOk").IsTrue()) << accepted;
    EXPECT_FALSE(ReadForced("/partner.verzend.bVerzendOk").IsTrue()) << accepted;
  }
}

// Nothing sent, nothing to reset.
TEST_F(SendTest, ResetOfTheSendStateWithNothingSentChangesNothing) {
  Request(true, true);
  // Nothing sent: the reset still answers true, notifies nothing, and bDone stays false.
  EXPECT_TRUE(Truth("/aangever.verzend.ACTResetVerzenden()"));
  EXPECT_TRUE(host->notified.empty());
  EXPECT_FALSE(ReadForced("/aangever.verzend.bDone").IsTrue());
}

TEST_F(SendTest, ResetOfTheSendStateReachesARequestNoLongerDone) {
  // A change after the send may leave the request incomplete, so the send component stops
  // applying: the reset must still clear what was sent.
  Request(false);
  Write("/aangever.verzend.bDone", Flag(true));
  Write("/aangever.verzend.bVerzendOk", Flag(true));
  // Undoing the filer's request makes the send component stop applying, which the assertion below
  // confirms before the reset.
  Write("/aangever.bDone", Flag(false));
  ASSERT_FALSE(Send(Person::kTaxpayer).IsApplicable());
  // Called on the object itself rather than through an ACT path, because the component no longer
  // applies.
  Send(Person::kTaxpayer).ResetSendState();
  EXPECT_FALSE(ReadForced("/aangever.verzend.bDone").IsTrue());
  EXPECT_FALSE(ReadForced("/aangever.verzend.bVerzendOk").IsTrue());
}

TEST_F(SendTest, SendActionsGoToTheProgram) {
  // Before Request the send component does not apply: the action answers false and the host gets
  // no send call.
  EXPECT_FALSE(Truth("/aangever.verzend.ACTVerzend()")) << "not applicable: nothing is sent";
  EXPECT_EQ(host->sendCalls, 0);
  Request(false);
  EXPECT_TRUE(Truth("/aangever.verzend.ACTVerzend()"));
  EXPECT_EQ(host->sendCalls, 1);
  Write("/aangever.verzend.bDone", Flag(true));
  // ACTAangifteVerzonden itself answers true in every case here. What changes is host->sentFlag:
  // true while bDone or this person's bVerzendOk holds, false with neither.
  EXPECT_TRUE(Truth("/aangever.verzend.ACTAangifteVerzonden()"));
  EXPECT_TRUE(host->sentFlag);
  // A request sent in part (one person accepted, not yet done) is recorded as sent as well.
  Write("/aangever.verzend.bDone", Flag(false));
  EXPECT_TRUE(Truth("/aangever.verzend.ACTAangifteVerzonden()"));
  EXPECT_FALSE(host->sentFlag);
  Write("/aangever.verzend.bVerzendOk", Flag(true));
  EXPECT_TRUE(Truth("/aangever.verzend.ACTAangifteVerzonden()"));
  EXPECT_TRUE(host->sentFlag);
}

// --- header fields -----------------------------------------------------------------------------

struct VersionCase {
  // Edition and version numbers are inputs. The last three fields are the expected software texts.
  const char* name;
  const char* edition;
  int major, minor;
  const char* leverancier;
  const char* softwareVersie;
  const char* productVersie;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class SoftwareFields : public SendTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(SoftwareFields, OfBothPersonsSendComponents) {
  const VersionCase& c = GetParam();
  host->identity.editionCode = c.edition;
  host->identity.versionMajor = static_cast<std::uint8_t>(c.major);
  host->identity.versionMinor = static_cast<std::uint8_t>(c.minor);
  // Both persons' send components must give the same fields. The operating system is always "W".
  for (const char* person : {"/aangever", "/partner"}) {
    const std::string send = std::string(person) + ".verzend.";
    EXPECT_EQ(ReadForced(send + "BERSoftwareLeverancier()").Text(), c.leverancier);
    EXPECT_EQ(ReadForced(send + "BERSoftwareVersie()").Text(), c.softwareVersie);
    EXPECT_EQ(ReadForced(send + "BEROperatingSystem()").Text(), "W");
    EXPECT_EQ(ReadForced(send + "BERProductVersie()").Text(), c.productVersie);
  }
}

// Worked example, version 2.5: the software version is "XR2013" + "2" + "05" = "XR2013205", the
// minor padded to two digits. The product version writes "2.5" unpadded. The supplier text is a
// fixed prefix followed by the edition code.
INSTANTIATE_TEST_SUITE_P(
    Table, SoftwareFields,
    ::testing::Values(VersionCase{"ThisProduct", "QZOL", 1, 10, "TRUXOQZOL", "XR2013110",
                                  "XR2013-1.10.1130.2350-QZOL"},
                      VersionCase{"PublicEdition", "PUBL", 1, 10, "TRUXOPUBL", "XR2013110",
                                  "XR2013-1.10.1130.2350-PUBL"},
                      // The minor version takes two digits, the major at least one.
                      VersionCase{"OneDigitMinor", "PUBL", 2, 5, "TRUXOPUBL", "XR2013205",
                                  "XR2013-2.5.1130.2350-PUBL"},
                      VersionCase{"TwoDigitMajor", "PUBL", 12, 0, "TRUXOPUBL", "XR20131200",
                                  "XR2013-12.0.1130.2350-PUBL"}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST_F(SendTest, FixedFieldsOfThePinMessageAnswerWhetherOrNotPinApplies) {
  XRCPin& pin = Pin(Person::kPartner);
  // No Request and no signature, so the partner's PIN does not apply. The fixed fields still
  // answer.
  ASSERT_FALSE(pin.IsApplicable());
  EXPECT_EQ(pin.BERBerichtSoort().Text(), "XR");
  EXPECT_EQ(pin.BERGDLNummer().Text(), "201015");
  EXPECT_EQ(pin.BEROperatingSystem().Text(), "W");
  const GomValue begin = pin.BERTijdVakBegin();
  const GomValue end = pin.BERTijdVakEind();
  // The period is the whole of the 2013 tax year. Both ends allow values after the tax year.
  EXPECT_EQ(begin.Format("JJJJ-MM-DD"), "2013-01-01");
  EXPECT_EQ(end.Format("JJJJ-MM-DD"), "2013-12-31");
  EXPECT_TRUE(begin.AllowsAfterTaxYear());
  EXPECT_TRUE(end.AllowsAfterTaxYear());
}

TEST_F(SendTest, TheMessageTimeIsOneClockReading) {
  // A clock read twice around midnight would give the old day and the new time.
  int readings = 0;
  // The injected clock counts its readings, giving the last second of the year first and midnight
  // of the new year after.
  ScopedClock clock([&]() -> std::optional<LocalDateTime> {
    ++readings;
    return readings == 1 ? LocalDateTime{2013, 12, 31, 23, 59, 59}
                         : LocalDateTime{2014, 1, 1, 0, 0, 0};
  });
  // All fourteen digits come from the first reading, and the count proves there was only one.
  // Reading the clock twice would mix the two, as in "20131231000000".
  EXPECT_EQ(Pin(Person::kTaxpayer).BERDatumTijd().Text(), "20131231235959");
  EXPECT_EQ(readings, 1);
}

TEST_F(SendTest, TheMessageTimeIsEmptyWithoutAClock) {
  // A clock with no reading gives an empty time rather than a made-up one.
  ScopedClock clock([]() -> std::optional<LocalDateTime> { return std::nullopt; });
  EXPECT_EQ(Pin(Person::kTaxpayer).BERDatumTijd().Text(), "");
}

TEST_F(SendTest, FixedClockGivesTheMessageTimeThroughItsPath) {
  // The fixed-time overload of ScopedClock, read this time through the path string rather than the
  // object.
  ScopedClock clock(LocalDateTime{2014, 3, 5, 7, 8, 9});
  EXPECT_EQ(ReadForced("/aangever.verzend.pin.BERDatumTijd()").Text(), "20140305070809");
}

TEST_F(SendTest, PinDigestAndCitizenNumberByPerson) {
  // The signature is set through the filer only, yet the partner's PIN applies too, because the
  // type is shared.
  Request(true, true);
  PinSignature();
  Write("/aangever.verzend.handtekening.sPin1", Text("12345"));
  Write("/partner.verzend.handtekening.sPin1", Text("abc"));
  Write("/aangever.soFi.sNr", Text("123456782"));
  Write("/partner.soFi.sNr", Text("111222333"));
  for (Person person : {Person::kTaxpayer, Person::kPartner}) {
    XRCPin& pin = Pin(person);
    ASSERT_TRUE(pin.IsApplicable());
    // Index 0 answers the filer's values and index 1 the partner's, from either person's PIN
    // component. The digests are those of "12345" and "abc" in the digest vectors.
    EXPECT_EQ(pin.BERPinCode(Number(0)).Text(), "827ccb0eea8a706c4c34a16891f84e7b");
    EXPECT_EQ(pin.BERPinCode(Number(1)).Text(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(pin.BERSofiNr(Number(0)).Text(), "123456782");
    EXPECT_EQ(pin.BERSofiNr(Number(1)).Text(), "111222333");
    // An empty value, a number kind with no number, and the index 2 all answer empty texts.
    for (const GomValue& other : {GomValue(), GomValue::WithKind(ValueKind::Number), Number(2)}) {
      EXPECT_EQ(pin.BERPinCode(other).Text(), "");
      EXPECT_EQ(pin.BERSofiNr(other).Text(), "");
    }
  }
  // With no PIN typed, the digest is empty rather than the digest of an empty text.
  Write("/aangever.verzend.handtekening.sPin1", Text(""));
  EXPECT_EQ(Pin(Person::kTaxpayer).BERPinCode(Number(0)).Text(), "") << "no PIN, no digest";
}

TEST_F(SendTest, MessageIdIsThePersonsCitizenNumber) {
  // Each person's message ID is its own citizen number, not the filer's.
  Model().SetFiscalPartner(true);
  Write("/aangever.soFi.sNr", Text("123456782"));
  Write("/partner.soFi.sNr", Text("111222333"));
  EXPECT_EQ(Read("/aangever.verzend.BERMessageID()").Text(), "123456782");
  EXPECT_EQ(Read("/partner.verzend.BERMessageID()").Text(), "111222333");
}

// --- the pre-fill reference --------------------------------------------------------------------

class KenmerkTest : public SendTest {
 protected:
  std::string Kenmerk(const char* person) {
    return Read(std::string(person) + ".verzend.Kenmerk()").Text();
  }
  // As the pre-fill send stores a person's reply: through the current person's path.
  void StoreDigest(Person person, std::string_view digest) {
    host->person = person;
    Write("/aangifte.verzend.sDigest", Text(digest));
    host->person = Person::kTaxpayer;
  }
};

TEST_F(KenmerkTest, TheFilerAloneTakesTheFirstEightCharactersOfItsDigest) {
  Request(false);
  StoreDigest(Person::kTaxpayer, "dGhlIGRpZ2VzdA==");
  // The reference stays empty until the send is done.
  EXPECT_EQ(Kenmerk("/aangever"), "") << "not sent yet";
  Write("/aangever.verzend.bDone", Flag(true));
  // A filer alone takes the first eight characters of its digest: "dGhlIGRpZ2VzdA==" gives
  // "dGhlIGRp".
  EXPECT_EQ(Kenmerk("/aangever"), "dGhlIGRp");
}

TEST_F(KenmerkTest, EachPersonKeepsItsOwnDigestAndBothCarryTheFilersReference) {
  Request(true, true);
  StoreDigest(Person::kTaxpayer, "dGhlIGRpZ2VzdA==");
  StoreDigest(Person::kPartner, "c2Vjb25kIGRpZ2VzdA==");
  // The second person's reply does not overwrite the first's.
  EXPECT_EQ(ReadForced("/aangever.verzend.sDigest").Text(), "dGhlIGRpZ2VzdA==");
  EXPECT_EQ(ReadForced("/partner.verzend.sDigest").Text(), "c2Vjb25kIGRpZ2VzdA==");
  Write("/aangever.verzend.bDone", Flag(true));
  // With two digests the reference is their XOR: the first eight bytes of each, Base64-encoded,
  // cut to eight characters. Both persons carry the same value.
  EXPECT_EQ(Kenmerk("/aangever"), "B3U+Bit1");
  EXPECT_EQ(Kenmerk("/partner"), "B3U+Bit1");
}

TEST_F(KenmerkTest, ThePartnersReferenceIsTheFilersWhenOnlyTheFilerHasADigest) {
  // Request(true) leaves the joint question unanswered. With no digest of the partner's own, both
  // persons take the filer's first eight characters.
  Request(true);
  StoreDigest(Person::kTaxpayer, "ABCDEFGHIJKL");
  Write("/aangever.verzend.bDone", Flag(true));
  EXPECT_EQ(Kenmerk("/aangever"), "ABCDEFGH");
  EXPECT_EQ(Kenmerk("/partner"), "ABCDEFGH");
}

TEST_F(KenmerkTest, APinEditionHasNoReference) {
  Request(false);
  StoreDigest(Person::kTaxpayer, "ABCDEFGHIJKL");
  Write("/aangever.verzend.bDone", Flag(true));
  // Switching to the PIN edition after the send is done is enough to empty the reference.
  host->identity.editionCode = "QZOL";
  EXPECT_EQ(Kenmerk("/aangever"), "");
}

TEST_F(KenmerkTest, ThereIsNoReferenceWhileTheSendComponentDoesNotApply) {
  // Without Request the send component does not apply. A stored digest and bDone still give no
  // reference.
  StoreDigest(Person::kTaxpayer, "ABCDEFGHIJKL");
  Write("/aangever.verzend.bDone", Flag(true));
  EXPECT_EQ(Kenmerk("/aangever"), "");
}

}  // namespace

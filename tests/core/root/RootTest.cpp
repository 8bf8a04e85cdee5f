// The GOM root: its tree, its members, the per-person shortcuts and the re-initialisation.
#include "core/components/CGomPrinter.h"
#include "core/components/COntvink.h"
#include "core/components/CSettings.h"
#include "core/components/CTxtRepl.h"
#include "core/components/CVerzend.h"
#include "core/gom/CalcCache.h"
#include "core/gom/TransLog.h"
#include "tests/core/components/PersonTree.h"
#include "tests/support/RecordingPlatformFactory.h"

namespace {

class RootTest : public PersonTreeTest {};

TEST_F(RootTest, TreeOfTheRoot) {
  // CGOM::Root gives the fixture's root object.
  EXPECT_EQ(CGOM::Root(), &Root());
  EXPECT_EQ(Root().Component::Name(), "GOM");  // Name(Person) is a person's name
  EXPECT_TRUE(Root().IsTreeBuilt());
  // The product's persons first, then the root's own children in creation order.
  int previous = RootIndex();
  for (const char* child : {"aangever", "partner", "settings", "beheer", "txt", "ontvink",
                            "overnemenGeg", "printerInst"}) {
    // Each child's index must be greater than the one before it, starting from the root's own
    // index.
    const int index = FindChild(child, RootIndex());
    EXPECT_GT(index, previous) << child;
    previous = index;
  }
  // Each accessor returns the component found under its path.
  EXPECT_EQ(Root().Declarant(), &Aangever());
  EXPECT_EQ(Root().Partner(), &Partner());
  EXPECT_EQ(Root().Settings()->Index(), ComponentIndex("settings"));
  EXPECT_EQ(Root().Printer()->Index(), ComponentIndex("printerInst"));
  EXPECT_EQ(Root().Untick()->Index(), ComponentIndex("ontvink"));
  EXPECT_EQ(Root().Wording()->Index(), ComponentIndex("txt"));
  EXPECT_EQ(Root().FileManagement()->Index(), ComponentIndex("beheer"));
  EXPECT_EQ(Root().TakeOverAnswers()->Index(), ComponentIndex("overnemenGeg"));
  // The shared page is numbered first and found under both persons.
  EXPECT_LT(ComponentIndex("aangever.gezamenlijk"), RootIndex());
  // Both persons' paths to the shared page give the same index, so one component serves both.
  EXPECT_EQ(ComponentIndex("partner.gezamenlijk"), ComponentIndex("aangever.gezamenlijk"));
  // The persons' subtrees mirror each other.
  EXPECT_EQ(ComponentAt(ComponentIndex("aangever.pagina.loon.regels(3)"))->OtherPersonCounterpart(),
            ComponentAt(ComponentIndex("partner.pagina.loon.regels(3)")));
  // A member's path text is the component's path, then the member name, then ().
  EXPECT_EQ(
      MemberPathText(ComponentIndex("aangever.soFi"), Aangever().SoFi()->MemberIndex("TXTNr")),
      "aangever.soFi.TXTNr()");
}

TEST_F(RootTest, CurrentReturnFollowsThePersonSelection) {
  EXPECT_EQ(Root().CurrentReturn(), &Aangever());
  // The aangifte path resolves to whichever person host->person selects.
  EXPECT_EQ(ComponentIndex("aangifte.vraag"), Aangever().Vraag().Index());
  host->person = Person::kPartner;
  EXPECT_EQ(Root().CurrentReturn(), &Partner());
  EXPECT_EQ(ComponentIndex("aangifte.vraag"), Partner().Vraag().Index());
}

TEST_F(RootTest, PersonShortcuts) {
  Root().done = true;
  Write("aangever.sNaam", Text("Jan"));
  Write("partner.sNaam", Text("Piet"));
  Write("aangever.soFi.sNr", Text("123456782"));
  Write("partner.soFi.sNr", Text("010000008"));
  Write("aangever.geboorte.dGeboorte", Text("14-02-1960"));
  // A date with a zero day and month formats back unchanged.
  Write("partner.geboorte.dGeboorte", Text("00-00-1962"));
  Write("aangever.verzend.handtekening.sPin1", Text("11111"));
  Write("partner.verzend.handtekening.sPin1", Text("22222"));
  // Each shortcut reads that person's own field.
  EXPECT_EQ(Root().NameDeclarant(), "Jan");
  EXPECT_EQ(Root().NamePartner(), "Piet");
  EXPECT_EQ(Root().CitizenNumberDeclarant(), "123456782");
  EXPECT_EQ(Root().CitizenNumberPartner(), "010000008");
  EXPECT_EQ(Root().BirthDateDeclarant().Format("DD-MM-JJJJ"), "14-02-1960");
  EXPECT_EQ(Root().BirthDatePartner().Format("DD-MM-JJJJ"), "00-00-1962");
  EXPECT_EQ(Root().PinDeclarant(), "11111");
  EXPECT_EQ(Root().PinPartner(), "22222");

  // The send shortcuts act on the current person's send component.
  Root().SetSendType('I');
  // SendOk is set for the declarant only, so the partner reads false below.
  Root().SetSendOk(true);
  Root().SetSendTime("12-03-2014 10:00");
  host->person = Person::kPartner;
  Root().SetSendType('U');
  Root().SetSendTime("13-03-2014 11:00");
  EXPECT_EQ(Root().SendType(), 'U');
  EXPECT_FALSE(Root().SendOk());
  EXPECT_EQ(Root().SendTime(), "13-03-2014 11:00");
  host->person = Person::kTaxpayer;
  // Back on the declarant, the values set before the switch are still there.
  EXPECT_EQ(Root().SendType(), 'I');
  EXPECT_TRUE(Root().SendOk());
  EXPECT_EQ(Root().SendTimeDeclarant(), "12-03-2014 10:00");
  EXPECT_EQ(Root().SendTimePartner(), "13-03-2014 11:00");
  // The send type lands in the declarant's own verzend field.
  EXPECT_EQ(ValueAsChar(Read("aangever.verzend.cVerzendType")), 'I');

  Root().SetSendDoneDeclarant(true);
  EXPECT_TRUE(Read("partner.verzend.bDone").IsTrue());  // one flag for both
  EXPECT_FALSE(Root().SentAndChangedDeclarant());       // the generic send component: Number 0
  EXPECT_FALSE(Root().SentAndChangedPartner());

  Partner().applicable = false;  // a partner who does not take part reads empty
  EXPECT_EQ(Root().NamePartner(), "");
  EXPECT_EQ(Root().CitizenNumberPartner(), "");
}

TEST_F(RootTest, MembersOfTheRoot) {
  RecordingPlatformFactory factory;
  // The recording factory is scoped, so the screen-reader setting can be switched within this
  // test.
  ScopedPlatformFactory scoped(factory);
  EXPECT_EQ(Read("VersieNummerApplicatie()").Text(), "1.10");
  EXPECT_EQ(Read("FiscaleDagenInAangifteJaar()").NumberValue(), 365);
  EXPECT_EQ(Read("PRTLabelNaam()").Text(), "M16153");
  EXPECT_EQ(Read("PRTLabelBurgerServiceNummer()").Text(), "M16154");
  EXPECT_EQ(Read("PRTDoneWaarschuwing()").Text(), "M16152");
  EXPECT_TRUE(Read("PRTVoorblad()").IsTrue());  // QZOL is a PIN edition
  EXPECT_EQ(Read("PRTVandaag()").Kind(), ValueKind::Date);
  EXPECT_FALSE(Read("PRTVandaag()").IsEmpty());
  EXPECT_FALSE(Read("VISUseScreenReader()").IsTrue());
  factory.SetSetting(PlatformSetting::kScreenReader, true);
  // Switching the platform setting changes the member's answer without any write.
  EXPECT_TRUE(Read("VISUseScreenReader()").IsTrue());

  Write("aangever.sNaam", Text("Jan"));
  Write("partner.sNaam", Text("Piet"));
  Write("aangever.soFi.sNr", Text("123456782"));
  EXPECT_EQ(Read("PRTNaam()").Text(), "Jan");
  // The citizen number prints as four, two and three digits joined by dots.
  EXPECT_EQ(Read("PRTBurgerServiceNummer()").Text(), "1234.56.782");
  EXPECT_FALSE(Read("PRTBezigPartner()").IsTrue());
  EXPECT_FALSE(Read("PRTBezigAangeverHeeftFiscalePartner()").IsTrue());
  // The flag is set on the root directly, after the read above has cached false.
  Root().fiscalPartner = true;
  Write("beheer.keuze", GomValue::FromChar(' '));  // any write clears the cache
  EXPECT_TRUE(Read("PRTBezigAangeverHeeftFiscalePartner()").IsTrue());
  host->person = Person::kPartner;
  EXPECT_EQ(Read("PRTNaam()").Text(), "Piet");
  EXPECT_TRUE(Read("PRTBezigPartner()").IsTrue());
  // With the partner selected, this member answers false even with a fiscal partner.
  EXPECT_FALSE(Read("PRTBezigAangeverHeeftFiscalePartner()").IsTrue());
}

TEST_F(RootTest, PersonDoneNeedsThePartnerOnlyWithAFiscalPartner) {
  // Without a fiscal partner, only the declarant's bDone counts.
  EXPECT_FALSE(Read("VPersoonDone()").IsTrue());
  Write("aangever.bDone", GomValue::FromBool(true));
  EXPECT_TRUE(Read("VPersoonDone()").IsTrue());
  Root().fiscalPartner = true;
  // With a fiscal partner, the partner's bDone must be true as well.
  Write("partner.bDone", GomValue::FromBool(false));
  EXPECT_FALSE(Read("VPersoonDone()").IsTrue());
  Write("partner.bDone", GomValue::FromBool(true));
  EXPECT_TRUE(Read("VPersoonDone()").IsTrue());
}

// --- re-initialisation -------------------------------------------------------------------------

class ReinitialiseTest : public PersonTreeTest {
 protected:
  // Fills values in both persons, the shared page, one block line, the send component, the
  // settings and the root's own version fields, and sets a current file, so every reset shows.
  void FillEverything() {
    Write("aangever.sNaam", Text("Jan"));
    Write("partner.sNaam", Text("Piet"));
    Write("aangever.bDone", GomValue::FromBool(true));
    Write("aangever.soFi.sNr", Text("123456782"));
    Write("partner.vraag.cAntwoord", GomValue::FromChar('J'));
    Write("aangever.gezamenlijk.becon.sBeconNr", Text("123456"));
    // Five visible lines, so the reset to the minimum of one can be seen.
    Write("aangever.pagina.loon.iAantalZichtbareRegels", GomValue::FromInt(5));
    Write("aangever.pagina.loon.regels(4).wBedrag", GomValue::FromInt(40));
    Write("aangever.verzend.bDone", GomValue::FromBool(true));
    Write("settings.bTooltip", GomValue::FromBool(true));
    // Stale version fields that Reinitialise must stamp again.
    Write("versieNummer", Text("10"));
    Write("bProgrammaEnDataVersiesGelijk", GomValue::FromBool(false));
    Root().SetDataFilePath(dataFolder + "12345678.xrd");
  }
};

TEST_F(ReinitialiseTest, EmptiesEveryComponentAndStampsTheProgram) {
  FillEverything();
  // With reload, every component is emptied, block line counts go to their minimum, the supplier
  // code and version are stamped, and the current file is cleared.
  ASSERT_TRUE(Root().Reinitialise(true));
  for (const char* path :
       {"aangever.sNaam", "partner.sNaam", "aangever.bDone", "aangever.soFi.sNr",
        "partner.vraag.cAntwoord", "aangever.gezamenlijk.becon.sBeconNr",
        "aangever.pagina.loon.regels(4).wBedrag", "aangever.verzend.bDone", "settings.bTooltip"}) {
    EXPECT_TRUE(Read(path, true).IsEmpty()) << path;
  }
  EXPECT_EQ(ValueAsInt(Read("aangever.pagina.loon.iAantalZichtbareRegels")), 1);  // the minimum
  EXPECT_EQ(Read("leveranciersCode").Text(), "QZOL");
  // versieNummer is stamped from 10 to the program's 11.
  EXPECT_EQ(Read("versieNummer").Text(), "11");
  // Program and data versions are marked equal again.
  EXPECT_TRUE(Read("bProgrammaEnDataVersiesGelijk").IsTrue());
  EXPECT_EQ(Root().CurrentDataFile(), "");
  // The chosen data folder is put into the settings screen.
  EXPECT_EQ(Read("settings.instelbaarDataPad.sDataPath").Text(), dataFolder);
}

TEST_F(ReinitialiseTest, LeavesNoCachedValueAndNoOpenFrame) {
  FillEverything();
  // The true is read first, so a cached value exists for the reset to drop.
  EXPECT_TRUE(Read("VPersoonDone()").IsTrue());  // memoised
  // Two open transaction frames, which Reinitialise must close.
  TransLogBegin();
  TransLogBegin();
  Write("aangever.sNaam", Text("Klaas"));
  ASSERT_TRUE(Root().Reinitialise(true));
  EXPECT_FALSE(TransLogIsActive());
  EXPECT_FALSE(Root().VPersoonDone().IsTrue());  // not the memoised true
  // The screens' own ends find no frame and leave the emptied return alone.
  TransLogEnd(false);
  TransLogEnd(false);
  // Neither end brings back a name or the done flag.
  EXPECT_TRUE(Read("aangever.sNaam", true).IsEmpty());
  EXPECT_TRUE(Read("aangever.bDone", true).IsEmpty());
}

TEST_F(ReinitialiseTest, WithoutReloadTheBlocksAreNotSetToTheirMinimum) {
  // Reinitialise(false) skips setting the block line counts.
  ASSERT_TRUE(Root().Reinitialise(false));
  EXPECT_TRUE(Read("aangever.pagina.loon.iAantalZichtbareRegels").IsEmpty());
}

TEST_F(ReinitialiseTest, SupplierCodeIsTheFirstFourCharactersOfTheEdition) {
  // BuildTree rebuilds the tree for another edition string, and its first four characters become
  // the supplier code.
  BuildTree("ABCDEFG");
  EXPECT_EQ(Read("leveranciersCode").Text(), "ABCD");
}

TEST_F(ReinitialiseTest, CompanionFolderGoesIntoTheSettings) {
  host->SetCompanionFolder("C:\\pelmo");
  ASSERT_TRUE(Root().Reinitialise(true));
  // The companion folder reaches the settings screen with a trailing backslash.
  EXPECT_EQ(Read("settings.instelbaarPelmoPad.sPelmoPath").Text(), "C:\\pelmo\\");
}

// --- send state --------------------------------------------------------------------------------

TEST_F(RootTest, ResetSendStateAfterChange) {
  EXPECT_TRUE(Root().ResetSendStateAfterChange());  // not sent: nothing to ask
  EXPECT_TRUE(host->confirmations.empty());
  Write("aangever.verzend.bDone", GomValue::FromBool(true));
  Write("aangever.verzend.handtekening.sPin1", Text("12345"));
  host->sentFlag = true;  // the program recorded the request as sent
  // The request is sent and the confirmation refused, so the call returns false, nothing is reset
  // and the values stay.
  host->confirmChangeAnswer = false;
  // The changes run inside an open transaction, which is ended at the close of the test.
  TransLogBegin();
  EXPECT_FALSE(Root().ResetSendStateAfterChange());  // refused
  EXPECT_EQ(host->confirmations.size(), 1u);
  EXPECT_EQ(host->sendStateResets, 0);
  EXPECT_TRUE(Read("aangever.verzend.bDone", true).IsTrue());
  EXPECT_EQ(Read("aangever.verzend.handtekening.sPin1", true).Text(), "12345");

  host->confirmChangeAnswer = true;
  EXPECT_TRUE(Root().ResetSendStateAfterChange());
  // Accepting asks once more, resets the send state once and empties the PIN.
  EXPECT_EQ(host->confirmations.size(), 2u);
  // The root empties the PINs; clearing the send marks is the program's part.
  EXPECT_EQ(host->sendStateResets, 1);
  EXPECT_TRUE(Read("aangever.verzend.handtekening.sPin1", true).IsEmpty());
  TransLogEnd(true);
}

}  // namespace

// Take-over of last year's files through the saved-return reader into the product's root: which
// record lands where, both persons, and damaged files that change nothing.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/savefile/SavedReturnFile.h"
#include "product/root/ProductTree.h"
#include "tests/product/root/ProductTreeFixture.h"
#include "tests/product/takeover/TakeOverFiles.h"

namespace {

// Adds helpers to the product-tree fixture that write records into a file, read that file into
// Root() through a fresh SavedReturnFile, and read members back as text for comparison.
class TakeOverTest : public ProductTreeTest {
 protected:
  FileState TakeOver(std::string_view header, const TakeOverRecords& records) {
    return TakeOverBytes(WriteTakeOverFile(header, records));
  }
  // A new SavedReturnFile is made for each read, so nothing carries over from one read to the
  // next.
  FileState TakeOverBytes(const std::string& bytes) {
    SavedReturnFile file(Root());
    return file.ReadContent(bytes, false);
  }
  // The member's text, or "<pending>" when the page it is on is not made yet, "<missing>" when
  // the tree should hold it but does not.
  static std::string Text(std::string_view path) {
    if (const MemberRef member = ResolveMember(path); member.Exists()) {
      return member.ReadForced().Text();
    }
    // For "aangever.box3.schulden", below is "box3.schulden" and page is "box3". A path without a
    // dot gives npos + 1 == 0, so below is the whole path.
    const std::string_view below = path.substr(path.find('.') + 1);
    const std::string_view page = below.substr(0, below.find('.'));
    // "<pending>" is returned only for a page listed in kRequestChildren with state kPending. Any
    // other unresolved path is reported as "<missing>".
    for (const ProductChild& child : kRequestChildren) {
      if (child.name == page && child.state == ChildState::kPending) return "<pending>";
    }
    return "<missing>";
  }
};

// One row of a mapping table. An expected value of "<unwritten>" marks a record that is read but
// not checked on its own: it is summed into, or passed over for, another row's member.
struct MappedRow {
  std::string source;       // below "aangever."
  std::string value;        // as last year's file holds it
  std::string destination;  // below "aangever."; empty: the source path
  std::string expected;     // empty: the value itself
};

// Every field of the own-request family for the filer, in tree order.
const std::vector<MappedRow> kOwnRows = {
    {"sNaam", "Jansen", "", ""},
    {"persoon.sTelThuis", "0201234567", "", ""},
    {"geboorte.dGeboorte", "01071960", "", ""},
    {"soFi.sNr", "111222333", "", ""},
    {"burgerlijkeStaat.cAntwoord", "G", "", ""},
    {"persoon.becon.sBeconNr", "654321", "", ""},
    {"box1.loon.loonBinnenland.loonTegenwoordig.regels(1).sOmschrijving", "Bakkerij", "", ""},
    {"box1.loon.loonBinnenland.loonTegenwoordig.regels(1).wBedrag", "20000", "", ""},
    {"box1.loon.loonBinnenland.uitkeringen.loonVroeger.regels(0).sOmschrijving", "Fonds", "", ""},
    {"box1.loon.loonBinnenland.uitkeringen.loonVroeger.regels(0).wBedrag", "1500", "", ""},
    {"box1.loon.loonBinnenland.loonTegenwoordig.fooienNietLoonHeffing.wBedrag", "120", "", ""},
    {"box1.loon.loonBuitenland.sOmschrijvingWerk", "Werk", "", ""},
    {"box1.loon.loonBuitenland.wBedragWerk", "5000", "", ""},
    {"box1.loon.loonBuitenland.sOmschrijvingUitkering", "Pensioen", "", ""},
    {"box1.loon.loonBuitenland.wBedragUitkering", "600", "", ""},
    {"box1.loon.vrijgesteldeInkomsten.sOmschrijvingLoon", "Organisatie", "", ""},
    {"box1.loon.vrijgesteldeInkomsten.wBedragLoon", "700", "", ""},
    {"box1.loon.vrijgesteldeInkomsten.sOmschrijvingPensioen", "Oud", "", ""},
    {"box1.loon.vrijgesteldeInkomsten.wBedragPensioen", "800", "", ""},
    {"box1.inkomenZakelijk.overigWerk.opbrengsten.wBedrag", "900", "", ""},
    {"box1.inkomenZakelijk.overigWerk.kosten.wBedrag", "100", "", ""},
    {"box1.inkomenZakelijk.beschikbaarGesteldBezit.opbrengsten.wBedrag", "950", "", ""},
    {"box1.inkomenZakelijk.beschikbaarGesteldBezit.kosten.wBedrag", "150", "", ""},
    {"korting.verzamelInkomenPartner.wBedrag", "3000", "", ""},
    {"korting.alleenStaandeOuderenKortingVraag.cAntwoord", "J", "", ""},
    {"korting.jongGehandicaptenkortingVraag.cAntwoord", "N", "", ""},
    {"korting.aftoppingAHK.kindAHK.dGeboortedatum", "01012010", "", ""},
    {"oversit.compRegeling.compAlgemeenVraag.cAntwoord", "J", "", ""},
    {"oversit.compRegeling.compBijzonderVraag.cAntwoord", "N", "", ""},
    {"oversit.compRegeling.compRegelingBedrag.wBedrag", "450", "", ""},
    {"oversit.dubbelBel.inkomenUitBuitenlandVraag.cAntwoord", "J", "", ""},
    {"oversit.dubbelBel.inkVoorzPGABuitenlandVraag.cAntwoord", "N", "", ""},
    {"oversit.dubbelBel.dubbelBelBox1.verrekeningLoon.regels(0).sOmschrijving", "Loon", "", ""},
    {"oversit.dubbelBel.dubbelBelBox1.verrekeningLoon.regels(0).wBedrag", "300", "", ""},
    {"oversit.dubbelBel.dubbelBelBox1.verrekeningLoon.regels(0).land.sAntwoord", "DEU", "", ""},
    {"oversit.dubbelBel.dubbelBelBox1.verrekeningLoon.regels(0).bronbelasting.wBedrag", "30", "",
     ""},
    {"oversit.dubbelBel.dubbelBelBox1.verrekeningSport.regels(1).sOmschrijving", "Sport", "", ""},
    {"oversit.dubbelBel.dubbelBelBox1.verrekeningSport.regels(1).land.sAntwoord", "LIE", "", "XXX"},
    {"oversit.dubbelBel.dubbelBelBox1.verrekening.regels(2).sOmschrijving", "Rente", "", ""},
    {"oversit.dubbelBel.dubbelBelBox1.verrekening.regels(2).wBedrag", "40", "", ""},
    {"oversit.dubbelBel.dubbelBelBox1.vrijstelling.regels(5).sOmschrijving", "Winst", "", ""},
    {"oversit.dubbelBel.dubbelBelBox1.vrijstelling.regels(5).land.sAntwoord", "BEL", "", ""},
    {"oversit.dubbelBel.dubbelBelBox2.verrekening.regels(3).sOmschrijving", "Dividend", "", ""},
    {"oversit.dubbelBel.dubbelBelBox2.verrekening.regels(3).bronbelasting.wBedrag", "15", "", ""},
    {"oversit.dubbelBel.dubbelBelBox3.vrijstelling.regels(2).sOmschrijving", "Huis", "", ""},
    {"oversit.dubbelBel.dubbelBelBox3.vrijstelling.regels(2).wBedrag", "-50", "", "0"},
    {"oversit.dubbelBel.dubbelBelBox3.verrekening.regels(0).sOmschrijving", "Fonds", "", ""},
    {"oversit.dubbelBel.dubbelBelBox3.verrekening.regels(0).wBedrag", "60", "", ""},
    {"zvw.alimentatieZvwVraag.cAntwoord", "J", "", ""},
    {"zvw.buitenlandLoonGeenZvwInhouding.wBedrag", "1200", "", ""},
    {"oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.artiestOfSporterVraag.cAntwoord", "J",
     "", ""},
    {"box1.eigenWoning.volEigendomsVraag.cAntwoord", "J", "", ""},
    {"box1.eigenWoning.wHypotheekLeningen", "8000", "", ""},
    {"box1.eigenWoning.wErfpacht", "300", "box1.eigenWoning.wPeriodiekeBetalingen", ""},
    {"box1.eigenWoning.woningHoofd.regels(0).dmTot", "3112", "", ""},
    {"box1.eigenWoning.woningHoofd.regels(0).wWoz", "200000", "", "<unwritten>"},
    {"box1.eigenWoning.woningHoofd.regels(0).percentageEigendom.pcWaarde", "50", "", "100"},
    {"box1.eigenWoning.woningHoofd.regels(1).dmTot", "3112", "", "<unwritten>"},
    {"box1.eigenWoning.woningHoofd.regels(1).wWoz", "300000", "", "<unwritten>"},
    {"box1.eigenWoning.woningHoofd.regels(1).percentageEigendom.pcWaarde", "100", "",
     "<unwritten>"},
    {"box3.beleggingenVraag.cAntwoord", "J", "", ""},
    {"box3.sparenEnBeleggen.bankGiroSpaarTegoeden.wBedrag", "40000", "", ""},
    {"box3.sparenEnBeleggen.bankSpaarBuitenland.wBedrag", "1000", "", ""},
    {"box3.sparenEnBeleggen.contanten.wBedrag", "200", "", ""},
    {"box3.sparenEnBeleggen.nietVrijeKaptaalVerzekeringen.wBedrag", "300", "", ""},
    {"box3.sparenEnBeleggen.rechtenUitkeringen.wBedrag", "400", "", ""},
    {"box3.sparenEnBeleggen.overigeBezittingen.wBedrag", "500", "", ""},
    {"box3.sparenEnBeleggen.schulden.wBedrag", "1000", "", "1500"},
    {"box3.sparenEnBeleggen.schulden.wBedrag", "500", "", "1500"},
    {"aftrek.specZorgKosten.invoer.wBedrag", "110", "", ""},
    {"aftrek.alimentatie.wBedrag", "120", "", ""},
    {"aftrek.levensOnderhoud.wBedrag", "130", "", ""},
    {"aftrek.weekendBezoek.wBedrag", "140", "", ""},
    {"aftrek.giften.wBedrag", "150", "", ""},
};

// Row order is kept and duplicate sources are not merged. The two schulden rows in kOwnRows become
// two records, 1000 and 500, and both rows expect the summed "1500".
TakeOverRecords FilerRecords(const std::vector<MappedRow>& rows) {
  TakeOverRecords records;
  for (const MappedRow& row : rows) records.emplace_back("aangever." + row.source, row.value);
  return records;
}

// Each row is checked at its destination, or at its source path when the destination is empty. The
// member's text must equal expected, or the value itself when expected is empty. For example, the
// wErfpacht row is read at "aangever.box1.eigenWoning.wPeriodiekeBetalingen" and must hold "300".
void ExpectRows(const std::vector<MappedRow>& rows, std::string (*text)(std::string_view)) {
  for (const MappedRow& row : rows) {
    // These rows only feed another member, or are dropped, so their own path is not compared.
    if (row.expected == "<unwritten>") continue;
    const std::string destination =
        "aangever." + (row.destination.empty() ? row.source : row.destination);
    const std::string found = text(destination);
    // A member on a page not made yet cannot be read, so its row is passed over rather than
    // failed.
    if (found == "<pending>") continue;  // its page is not made yet
    EXPECT_EQ(found, row.expected.empty() ? row.value : row.expected) << row.source;
  }
}

// Besides the plain copies, kOwnRows holds rows that change on the way in: country "LIE" reads
// back as "XXX", the box 3 amount "-50" as "0", home row 0's ownership of 50 as "100", and the two
// debts of 1000 and 500 as "1500".
TEST_F(TakeOverTest, OwnRequestOfOnePersonLandsOnEveryMappedMember) {
  ASSERT_EQ(TakeOver(kRequest2012Header, FilerRecords(kOwnRows)), FileState::kOk);
  ExpectRows(kOwnRows, &TakeOverTest::Text);
  // Rows make themselves visible; the home's row 0 runs over the whole year.
  EXPECT_EQ(Text("aangever.box1.loon.loonBinnenland.loonTegenwoordig.iAantalZichtbareRegels"), "2");
  // Row 5 is the highest filled exemption row, so six rows show, just as row 1 of current wage
  // gives two.
  EXPECT_EQ(Text("aangever.oversit.dubbelBel.dubbelBelBox1.vrijstelling.iAantalZichtbareRegels"),
            "6");
  // The file gave only the end month-day "3112" for home row 0; the take-over fills the start
  // "0101".
  EXPECT_EQ(Text("aangever.box1.eigenWoning.woningHoofd.regels(0).dmVan"), "0101");
  EXPECT_EQ(Text("aangever.box1.eigenWoning.woningHoofd.regels(0).dmTot"), "3112");
  // A successful take-over sets the root's taken-over flag.
  EXPECT_TRUE(ReadForced("bHeeftOvergenomen").IsTrue());
  // No partner number in the file: nobody is asked.
  EXPECT_TRUE(sink->shown.empty());
  // A married filer has a fiscal partner in the remembered answers.
  EXPECT_TRUE(Root().Snapshot().taken);
  EXPECT_TRUE(Root().Snapshot().fiscalPartner);
}

// Every row is checked here, including the "<unwritten>" ones, so even a source path that only
// feeds another member must still exist in the tree or lie on a pending page.
TEST_F(TakeOverTest, EveryOwnDestinationIsInTheTreeOrOnAPageStillToCome) {
  for (const MappedRow& row : kOwnRows) {
    const std::string path = "aangever." + (row.destination.empty() ? row.source : row.destination);
    EXPECT_NE(Text(path), "<missing>") << path;
  }
}

// Two persons with only a few fields each. The partner has a citizen number, which makes the
// take-over ask whether to include the partner, and an intermediary number, which only the filer
// may keep.
TakeOverRecords TwoPersons() {
  return {
      {"aangever.sNaam", "Jansen"},
      {"aangever.soFi.sNr", "111222333"},
      {"partner.sNaam", "De Vries"},
      {"partner.soFi.sNr", "123456782"},
      {"partner.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).sOmschrijving", "School"},
      {"partner.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "31000"},
      {"partner.persoon.becon.sBeconNr", "999"},
  };
}

TEST_F(TakeOverTest, PartnerIsTakenOverAfterAYes) {
  // Message 1905 is the question's title and 1906 its format. The two %s are filled with the
  // partner's name, then number, giving "Ook De Vries (123456782)?".
  host->messages[1905] = "Partner";
  host->messages[1906] = "Ook %s (%s)?";
  // The sink answers the partner question with yes, so the partner records are written.
  sink->answer = MessageAnswer::kYes;
  ASSERT_EQ(TakeOver(kRequest2012Header, TwoPersons()), FileState::kOk);
  // Exactly one question is shown for the whole file, not one per partner record.
  ASSERT_EQ(sink->shown.size(), 1u);
  EXPECT_EQ(sink->shown[0].title, "Partner");
  EXPECT_EQ(sink->shown[0].text, "Ook De Vries (123456782)?");
  EXPECT_EQ(sink->shown[0].kind, MessageKind::kWarning);
  EXPECT_EQ(sink->shown[0].buttonSet, ButtonSet::kYesNo);
  EXPECT_EQ(Text("aangever.sNaam"), "Jansen");
  EXPECT_EQ(Text("partner.sNaam"), "De Vries");
  EXPECT_EQ(Text("partner.soFi.sNr"), "123456782");
  EXPECT_EQ(Text("partner.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag"), "31000");
  // The intermediary number is the filer's alone.
  EXPECT_EQ(Text("partner.persoon.becon.sBeconNr"), "");
}

// The question is still asked once. After a no, the filer's fields land and the partner's members
// stay empty.
TEST_F(TakeOverTest, PartnerIsLeftOutAfterANo) {
  sink->answer = MessageAnswer::kNo;
  ASSERT_EQ(TakeOver(kRequest2012Header, TwoPersons()), FileState::kOk);
  EXPECT_EQ(sink->shown.size(), 1u);
  EXPECT_EQ(Text("aangever.sNaam"), "Jansen");
  EXPECT_EQ(Text("partner.sNaam"), "");
  EXPECT_EQ(Text("partner.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag"), "");
}

// Only in-range rows with a description, and home rows 0 and 1 still held at year end, are taken
// over.
TEST_F(TakeOverTest, RowsOutsideTheTakenIndicesAndFormerHomesAreNotTakenOver) {
  const TakeOverRecords records = {
      {"aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(4).sOmschrijving", "Vijfde"},
      {"aangever.oversit.dubbelBel.dubbelBelBox1.verrekeningLoon.regels(6).sOmschrijving", "Z"},
      // A row without a description is not written.
      {"aangever.oversit.dubbelBel.dubbelBelBox2.verrekening.regels(1).wBedrag", "77"},
      // A home sold in the year.
      {"aangever.box1.eigenWoning.woningHoofd.regels(0).dmTot", "3006"},
      {"aangever.box1.eigenWoning.woningHoofd.regels(0).wWoz", "200000"},
      {"aangever.box1.eigenWoning.woningHoofd.regels(0).percentageEigendom.pcWaarde", "50"},
      // Only rows 0 and 1 of last year's homes count.
      {"aangever.box1.eigenWoning.woningHoofd.regels(2).dmTot", "3112"},
      {"aangever.box1.eigenWoning.woningHoofd.regels(2).wWoz", "100000"},
  };
  ASSERT_EQ(TakeOver(kRequest2012Header, records), FileState::kOk);
  // Row 4 lies beyond the taken rows. It lands nowhere, not even on row 3, and the visible count
  // stays at "1".
  EXPECT_EQ(Text("aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(3).sOmschrijving"), "");
  EXPECT_EQ(Text("aangever.box1.loon.loonBinnenland.loonTegenwoordig.iAantalZichtbareRegels"), "1");
  // Row 6 of verrekeningLoon is also out of range, so row 5 stays empty; FullRequest2012 fills
  // only rows 0 to 5.
  EXPECT_EQ(Text("aangever.oversit.dubbelBel.dubbelBelBox1.verrekeningLoon.regels(5)."
                 "sOmschrijving"),
            "");
  // The box 2 row gave only an amount, so with no description the amount is dropped.
  EXPECT_EQ(Text("aangever.oversit.dubbelBel.dubbelBelBox2.verrekening.regels(1).wBedrag"), "");
  // A home ended at "3006" is not taken over: its ownership percentage stays empty, while the
  // whole-year home in kOwnRows reads "100".
  EXPECT_TRUE(
      ReadForced("aangever.box1.eigenWoning.woningHoofd.regels(0).percentageEigendom.pcWaarde")
          .IsEmpty());
}

// --- the income-tax return ---------------------------------------------------------------------

const std::vector<MappedRow> kIncomeTaxRows = {
    {"sNaam", "Jansen", "", ""},
    {"burgerlijkeStaat.cAntwoord", "G", "", ""},  // not written from this source: see below
    {"box1.loon.binnenland.loonTegenwoordig.regels(2).sWerkgever", "Fabriek",
     "box1.loon.loonBinnenland.loonTegenwoordig.regels(2).sOmschrijving", ""},
    {"box1.loon.binnenland.loonTegenwoordig.regels(2).wLoon", "25000",
     "box1.loon.loonBinnenland.loonTegenwoordig.regels(2).wBedrag", ""},
    {"box1.loon.binnenland.loonVroeger.regels(0).sWerkgever", "Fonds",
     "box1.loon.loonBinnenland.uitkeringen.loonVroeger.regels(0).sOmschrijving", ""},
    {"box1.loon.binnenland.loonVroeger.regels(0).wLoon", "900",
     "box1.loon.loonBinnenland.uitkeringen.loonVroeger.regels(0).wBedrag", ""},
    {"box1.perAliment.wOntvangen", "1000", "box1.inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag",
     ""},
    {"box1.perUitkering.wKosten", "50", "box1.inkomenOverig.aftrekbareKostenPeriodiek.wBedrag", ""},
    {"box1.vrijfunc.tegenwoordig.regels(0).sNaam", "Stichting",
     "box1.loon.vrijgesteldeInkomsten.sOmschrijvingLoon", ""},
    {"box1.vrijfunc.vroeger.regels(0).wBedrag", "70",
     "box1.loon.vrijgesteldeInkomsten.wBedragPensioen", ""},
    {"box1.loon.buitenland.loonTegenwoordig.regels(0).sWerkgever", "Firma",
     "box1.loon.loonBuitenland.sOmschrijvingWerk", ""},
    {"box1.loon.buitenland.loonVroeger.regels(0).wLoon", "650",
     "box1.loon.loonBuitenland.wBedragUitkering", ""},
    // Block rows win over the amount entered; an empty block leaves the amount entered.
    {"box1.resultaatArbeid.opbrengsten.invoer.wBedrag", "111",
     "box1.inkomenZakelijk.overigWerk.opbrengsten.wBedrag", "300"},
    {"box1.resultaatArbeid.opbrengsten.blok.regels(0).wBedrag", "100", "", "<unwritten>"},
    {"box1.resultaatArbeid.opbrengsten.blok.regels(1).wBedrag", "200", "", "<unwritten>"},
    {"box1.resultaatArbeid.kosten.invoer.wBedrag", "40",
     "box1.inkomenZakelijk.overigWerk.kosten.wBedrag", ""},
    {"box1.resultaatArbeid.wLoonhArtiest", "10",
     "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.artiestOfSporterVraag.cAntwoord", "J"},
    {"box1.resultaatVermogen.kosten.blok.regels(3).wBedrag", "25",
     "box1.inkomenZakelijk.beschikbaarGesteldBezit.kosten.wBedrag", ""},
    {"vrijstVerm.compRegeling.compRegelingBedrag.wBedrag", "450",
     "oversit.compRegeling.compRegelingBedrag.wBedrag", ""},
    {"vrijstVerm.dubbelBel.inkomenUitBuitenlandVraag.cAntwoord", "J",
     "oversit.dubbelBel.inkomenUitBuitenlandVraag.cAntwoord", ""},
    {"vrijstVerm.dubbelBel.dubbelBelBox1.dividend.regels(1).sOmschrijving", "Aandelen",
     "oversit.dubbelBel.dubbelBelBox1.verrekening.regels(1).sOmschrijving", ""},
    {"vrijstVerm.dubbelBel.dubbelBelBox1.dividend.regels(1).land.sAntwoord", "MCO",
     "oversit.dubbelBel.dubbelBelBox1.verrekening.regels(1).land.sAntwoord", "XXX"},
    {"vrijstVerm.dubbelBel.dubbelBelBox1.overigeInk.regels(0).sOmschrijving", "Overig",
     "oversit.dubbelBel.dubbelBelBox1.vrijstelling.regels(0).sOmschrijving", ""},
    {"vrijstVerm.dubbelBel.dubbelBelBox2.dividend.regels(0).sOmschrijving", "Div",
     "oversit.dubbelBel.dubbelBelBox2.verrekening.regels(0).sOmschrijving", ""},
    {"vrijstVerm.dubbelBel.dubbelBelBox3.vrijstelling.regels(0).sOmschrijving", "Huis",
     "oversit.dubbelBel.dubbelBelBox3.vrijstelling.regels(0).sOmschrijving", ""},
    {"vrijstVerm.dubbelBel.dubbelBelBox3.vrijstelling.regels(0).wBezittingen", "900",
     "oversit.dubbelBel.dubbelBelBox3.vrijstelling.regels(0).wBedrag", "600"},
    {"vrijstVerm.dubbelBel.dubbelBelBox3.vrijstelling.regels(0).wSchulden", "300", "",
     "<unwritten>"},
    {"vrijstVerm.dubbelBel.dubbelBelBox3.verrekenen.regels(1).sOmschrijving", "Rente",
     "oversit.dubbelBel.dubbelBelBox3.verrekening.regels(1).sOmschrijving", ""},
    {"korting.wajongVraag.cAntwoord", "J", "korting.jongGehandicaptenkortingVraag.cAntwoord", ""},
    {"zvw.buitenlandLoonZvwGeenInhouding.wBedrag", "800",
     "zvw.buitenlandLoonGeenZvwInhouding.wBedrag", ""},
    {"box1.eigenwoningen.eigenwoning.cVolEigendom", "J",
     "box1.eigenWoning.volEigendomsVraag.cAntwoord", ""},
    {"box1.eigenwoningen.eigenwoning.renteEnFinanKstn.aftrekbareRente.regels(0).wBedrag", "5000",
     "box1.eigenWoning.wHypotheekLeningen", "5700"},
    {"box1.eigenwoningen.eigenwoning.renteEnFinanKstn.eigenWoningSchuld.regels(1)."
     "wAftrekbareRente",
     "600", "", "<unwritten>"},
    {"box1.eigenwoningen.eigenwoning.renteEnFinanKstn.aftrekbareFinanKstn.regels(0).wBedrag", "100",
     "", "<unwritten>"},
    {"box1.eigenwoningen.eigenwoning.wErfpacht", "250", "box1.eigenWoning.wPeriodiekeBetalingen",
     ""},
    {"box1.eigenwoningen.eigenwoning.woningHoofd.regels(3).dmTot", "3112", "", "<unwritten>"},
    {"box1.eigenwoningen.eigenwoning.woningHoofd.regels(3).wWoz", "100", "", "<unwritten>"},
    {"box1.eigenwoningen.eigenwoning.woningHoofd.regels(3).percentageEigendom.pcEigendom", "40",
     "box1.eigenWoning.woningHoofd.regels(0).percentageEigendom.pcWaarde", ""},
    {"box3.belegMetVrijstellingVraag.cAntwoord", "N", "box3.beleggingenVraag.cAntwoord", ""},
    {"box3.bank.rekInNederland.regels(0).invoerWaarde.wBedrag", "1000",
     "box3.sparenEnBeleggen.bankGiroSpaarTegoeden.wBedrag", "3000"},
    {"box3.bank.rekInNederland.regels(1).invoerWaarde.wBedrag", "2000", "", "<unwritten>"},
    {"box3.overig.periodiekeUitkeringen.wBedrag", "77",
     "box3.sparenEnBeleggen.rechtenUitkeringen.wBedrag", ""},
    {"box3.schuld.specificatie.regels(0).invoerWaarde.wBedrag", "400",
     "box3.sparenEnBeleggen.schulden.wBedrag", ""},
    {"aftrek.alimentatie.wPerUitker", "10", "aftrek.alimentatie.wBedrag", "15"},
    {"aftrek.alimentatie.wBijstand", "5", "", "<unwritten>"},
    {"aftrek.giften.wBedrag", "999", "", ""},  // no other deduction from this source
};

// Income-tax rows are remapped and combined. The block rows 100 and 200 replace the entered 111
// with "300". Holdings of 900 less debts of 300 give "600". Interest of 5000, 600 and 100 gives
// "5700". Bank rows of 1000 and 2000 give "3000". Alimony parts of 10 and 5 give "15".
TEST_F(TakeOverTest, IncomeTaxReturnLandsOnTheOwnMembers) {
  std::vector<MappedRow> rows = kIncomeTaxRows;
  // From this source the marital status is not written, so its row is skipped. Gifts are not taken
  // either: blanking both value and expected makes ExpectRows demand an empty member.
  rows[1].expected = "<unwritten>";
  rows.back().expected = "";
  rows.back().value = "";
  // Records come from the unchanged table, so the file still carries "G" and the gift of 999 that
  // must not land.
  TakeOverRecords records = FilerRecords(kIncomeTaxRows);
  ASSERT_EQ(TakeOver(kIncomeTax2012Header, records), FileState::kOk);
  ExpectRows(rows, &TakeOverTest::Text);
  EXPECT_TRUE(ReadForced("aangever.burgerlijkeStaat.cAntwoord").IsEmpty());
  // This file leaves the remembered answers unmarked, whereas the income-tax file with a partner
  // below marks them.
  EXPECT_FALSE(Root().Snapshot().taken);
}

// Only remapped rows are checked here; the own-request test already covers paths that keep their
// source name.
TEST_F(TakeOverTest, EveryIncomeTaxDestinationIsInTheTreeOrOnAPageStillToCome) {
  for (const MappedRow& row : kIncomeTaxRows) {
    if (row.destination.empty()) continue;  // read only, or summed into another row's member
    EXPECT_NE(Text("aangever." + row.destination), "<missing>") << row.destination;
  }
}

// The partner's employer field "sWerkgever" lands on the partner's "sOmschrijving". A partner in
// an income-tax file marks the remembered answers as taken, with a fiscal partner.
TEST_F(TakeOverTest, IncomeTaxPartnerMarksAFiscalPartner) {
  TakeOverRecords records = {
      {"aangever.sNaam", "Jansen"},
      {"partner.sNaam", "De Vries"},
      {"partner.soFi.sNr", "123456782"},
      {"partner.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever", "School"}};
  ASSERT_EQ(TakeOver(kIncomeTax2012Header, records), FileState::kOk);
  EXPECT_EQ(Text("partner.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).sOmschrijving"),
            "School");
  EXPECT_TRUE(Root().Snapshot().taken);
  EXPECT_TRUE(Root().Snapshot().fiscalPartner);
}

// --- damaged files -----------------------------------------------------------------------------

class DamagedTakeOverTest : public TakeOverTest {
 protected:
  // The filer's name is set to "Open verzoek" before each test, so any record that slips through a
  // refused read shows up as a changed name.
  void SetUp() override {
    TakeOverTest::SetUp();
    Write("aangever.sNaam", GomValue::FromText("Open verzoek"));
  }
  // The three checks cover a filer field, a table row from sound_ and the taken-over flag; each
  // must still hold its state from before the read.
  void ExpectNothingTaken() {
    EXPECT_EQ(Text("aangever.sNaam"), "Open verzoek");
    EXPECT_EQ(Text("aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).sOmschrijving"),
              "");
    EXPECT_FALSE(ReadForced("bHeeftOvergenomen").IsTrue());
  }
  // Two records that read well on their own. Each damaged case builds on them, so a refusal must
  // also undo these sound values.
  const TakeOverRecords sound_ = {
      {"aangever.sNaam", "Jansen"},
      {"aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).sOmschrijving", "Bakkerij"},
  };
};

TEST_F(DamagedTakeOverTest, AValueThatDoesNotReadRefusesTheWholeFile) {
  struct Case {
    std::string path;
    std::string value;
  };
  // Each value is unreadable in the format of its member: date, amount, answer code, month-day or
  // percentage.
  const std::vector<Case> cases = {
      {"aangever.geboorte.dGeboorte", "31-02-19x0"},
      {"aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(1).wBedrag", "veel"},
      {"aangever.burgerlijkeStaat.cAntwoord", "GS"},
      {"aangever.box1.eigenWoning.woningHoofd.regels(0).dmTot", "3213"},
      {"aangever.box3.sparenEnBeleggen.schulden.wBedrag", "1e999"},
      {"aangever.aftrek.giften.wBedrag", "12,5,0"},
      {"aangever.oversit.dubbelBel.dubbelBelBox1.verrekeningLoon.regels(0).wBedrag", "-"},
  };
  // The bad record is appended after the sound ones, so a refused file must also leave out values
  // read before the bad one.
  for (const Case& c : cases) {
    TakeOverRecords records = sound_;
    records.emplace_back(c.path, c.value);
    EXPECT_NE(TakeOver(kRequest2012Header, records), FileState::kOk) << c.path;
    ExpectNothingTaken();
  }
  // The mappers of a refused file are gone: a sound file afterwards takes only its own values.
  ASSERT_EQ(TakeOver(kRequest2012Header, {{"aangever.sNaam", "Pietersen"}}), FileState::kOk);
  // Only the one name record lands; "Bakkerij" from the refused files is not carried over.
  EXPECT_EQ(Text("aangever.sNaam"), "Pietersen");
  EXPECT_EQ(Text("aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).sOmschrijving"), "");
}

// Four damaged forms of one sound file: the last three bytes dropped, only the first half kept,
// just the header plus one byte, and a single byte changed.
TEST_F(DamagedTakeOverTest, TruncatedOrCorruptedFilesChangeNothing) {
  const std::string bytes = WriteTakeOverFile(kRequest2012Header, sound_);
  std::string flipped = bytes;
  // XOR with 0x20 toggles one bit of the middle byte; a 200-byte file has byte 100 changed.
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x20);
  for (const std::string& damaged :
       {bytes.substr(0, bytes.size() - 3), bytes.substr(0, bytes.size() / 2),
        bytes.substr(0, kRequest2012Header.size() + 1), flipped}) {
    EXPECT_NE(TakeOverBytes(damaged), FileState::kOk);
    ExpectNothingTaken();
  }
}

// Opening a damaged file of last year reports it and keeps the open request as it was.
TEST_F(DamagedTakeOverTest, OpeningADamagedFileReportsItAndKeepsTheOpenRequest) {
  // The folder name carries the test run's random seed, which keeps different runs apart.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("tarvalon-takeover-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(folder);
  // Gives the root a saved-return store, which OpenDataFile reads the file through.
  Root().SetSavedReturnStore(std::make_unique<SavedReturnFile>(Root()));
  TakeOverRecords unreadable = sound_;
  unreadable.emplace_back("aangever.geboorte.dGeboorte", "3x-01-1960");
  const std::string sound = WriteTakeOverFile(kRequest2012Header, sound_);
  // Two damaged files: one with an unreadable birth date, and one missing its last two bytes.
  for (const std::string& bytes :
       {WriteTakeOverFile(kRequest2012Header, unreadable), sound.substr(0, sound.size() - 2)}) {
    const std::filesystem::path file = folder / "vorig.XRD";
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before OpenDataFile reads it.
    std::ofstream(file, std::ios::binary) << bytes;
    // The sink is cleared so the queued-message count covers only this one open.
    sink->Clear();
    // changed starts true, so the check below sees OpenDataFile set it to false.
    bool changed = true;
    EXPECT_FALSE(Root().OpenDataFile(file.string(), &changed, true));
    EXPECT_FALSE(changed);
    ExpectNothingTaken();
    // The damage is reported as exactly one queued error, whose text is the message key "M2004".
    ASSERT_EQ(sink->queued.size(), 1u);
    EXPECT_EQ(sink->queued[0].kind, MessageKind::kError);
    EXPECT_EQ(sink->queued[0].text, "M2004");  // the damaged-file message
  }
  std::filesystem::remove_all(folder);
}

// A sound file of last year that holds no member records takes over nothing: it is no damaged
// file, and the open request keeps its values.
TEST_F(DamagedTakeOverTest, AFileWithoutMemberRecordsReadsAndTakesOverNothing) {
  // An empty record list reads as kOk under either header and changes nothing.
  EXPECT_EQ(TakeOver(kRequest2012Header, {}), FileState::kOk);
  ExpectNothingTaken();
  EXPECT_EQ(TakeOver(kIncomeTax2012Header, {}), FileState::kOk);
  ExpectNothingTaken();
  // A file of records no mapper takes is the same.
  EXPECT_EQ(TakeOver(kRequest2012Header, {{"aangever.box1.ander.wBedrag", "1"}}), FileState::kOk);
  // A record no mapper takes leaves the open request's name in place.
  EXPECT_EQ(Text("aangever.sNaam"), "Open verzoek");
}

// Opened, such a file is taken over without a word of damage.
TEST_F(DamagedTakeOverTest, OpeningAFileWithoutMemberRecordsReportsNoDamage) {
  // This test uses its own folder prefix, apart from the damaged-file test's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("tarvalon-takeover-empty-" +
       std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(folder);
  host->dataFolder = folder.string() + "/";  // where the taken-over request is saved
  Root().SetSavedReturnStore(std::make_unique<SavedReturnFile>(Root()));
  const std::filesystem::path file = folder / "vorig.XRD";
  std::ofstream(file, std::ios::binary) << WriteTakeOverFile(kRequest2012Header, {});
  sink->Clear();
  // changed starts false; only the return value and the messages are checked afterwards.
  bool changed = false;
  EXPECT_TRUE(Root().OpenDataFile(file.string(), &changed, false));
  // Other queued messages are allowed, but none may be the damaged-file key.
  for (const QueuedMessage& message : sink->queued) EXPECT_NE(message.text, "M2004");
  // With no member records nothing is taken, so the taken-over flag stays unset.
  EXPECT_FALSE(ReadForced("bHeeftOvergenomen").IsTrue());
  std::filesystem::remove_all(folder);
}

// Only 2012 files of the two kinds from the header's type codes, 0x5852 and 0x4942, start a
// take-over. Year 2013, year 2011 and type 0x4241 are all refused.
TEST_F(TakeOverTest, OnlyEarlierKindsAreTakenOver) {
  EXPECT_TRUE(Root().StartOvernemen(2012, 0x5852));
  EXPECT_TRUE(Root().StartOvernemen(2012, 0x4942));
  EXPECT_FALSE(Root().StartOvernemen(2013, 0x5852));
  EXPECT_FALSE(Root().StartOvernemen(2011, 0x5852));
  EXPECT_FALSE(Root().StartOvernemen(2012, 0x4241));
  // Finishing without a record has nothing to write.
  EXPECT_FALSE(Root().EindeOvernemen());
}

}  // namespace

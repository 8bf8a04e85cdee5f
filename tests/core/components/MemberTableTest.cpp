// The member tables of the generic components: names (misspellings included), kinds and order
// are what screens, files and print layouts address by index, so each is pinned row by row.
#include <string>
#include <vector>

#include "core/components/CGomPrinter.h"
#include "core/components/COntvink.h"
#include "core/components/CSettings.h"
#include "core/components/CTxtRepl.h"
#include "core/components/CVerzend.h"
#include "core/gom/ComponentRegistry.h"
#include "tests/core/components/PersonTree.h"

namespace {

struct TableCase {
  const char* path;               // a component of the class
  std::vector<std::string> rows;  // "name:kind" in member-index order
};

std::vector<std::string> RowsOf(const Component& component) {
  std::vector<std::string> rows;
  MemberKind kind = MemberKind::None;
  std::string_view name;
  for (int i = 0; component.MemberInfo(i, &kind, &name); ++i) {
    rows.push_back(std::string(name) + ":" + std::to_string(static_cast<int>(kind)));
  }
  return rows;
}

const TableCase kTables[] = {
    {"aangever.vraag",
     {"cAntwoord:2", "EDIAntwoordJ:8", "EDIAntwoordN:8", "VISAntwoordJ:8", "VISAntwoordN:8",
      "VISBeantwoord:8", "XMLAntwoordJ:8", "XMLAntwoordN:8", "XMLAntwoordJN:8",
      "XMLAntwoordNotJN:8"}},
    {"aangever.vinkje", {"bGeselecteerd:2", "EDIGeselecteerdJ:8"}},
    {"aangever.bedrag", {"wBedrag:2"}},
    {"aangever.percentage", {"pcWaarde:2"}},
    {"aangever.land",
     {"Init:8", "Next:8", "AantalItems:8", "Tekst:8", "IsInLijst:8", "sAntwoord:2",
      "Beantwoord:8"}},
    {"aangever.soFi", {"sNr:2", "TXTNr:8", "VISIsOpgeslagen:8"}},
    {"aangever.gezamenlijk.becon", {"sBeconNr:2", "ERRBeconNrNietOK:8"}},
    {"beheer", {"keuze:4", "VISVia:8", "VISOvergenomen:8"}},
    {"aangever",
     {"bDone:2", "sNaam:2", "SofinrsZelfde:8", "VISIsWindowsVersie:8", "ACTAangifteBestaat:8",
      "ACTCheckVerzendtermijn:8", "BERBelanghebbendeSoort:8", "BERBelanghebbendeID:8",
      "BERBelanghebbendeNaam:8"}},
    {"aangever.geboorte", {"dGeboorte:2", "Geboorte:8", "WRNGeboortedatum0000:8"}},
    {"aangever.pagina.loon.regels(0)",
     {"sOmschrijving:2", "wBedrag:2", "bDone:2", "TXTIndexPlus1:8", "ERRRegelOK:8",
      "VISEersteRegel:8"}},
    {"aangever.pagina.loon",
     {"bDone:2", "iAantalZichtbareRegels:2", "RGLSchonen:8", "ERRBlokOK:8", "ERRIsLeeg:8"}},
    {"aangever.verzend",
     {"bDone:2", "bVerzendOk:2", "cVerzendType:2", "sVerzendTijdstip:2", "ACTInitVerzenden:8",
      "ACTAangifteVerzonden:8", "ACTResetVerzendScherm:8", "ACTVerzend:8", "VISViaInternet:8",
      "VISIsVerzonden:8", "VISVerzendenIsOK:8", "VISVerzendenDone:8"}},
    {"aangever.verzend.handtekening",
     {"sPin1:4", "sPin2:4", "cHandtekeningType:4", "ResetPin:8", "ERRPinOngelijk:8",
      "ERRPinTeKort:8", "ERRPinTeKortPin2:8"}},
    {"txt",
     {"NaamAang:8",
      "NaamAangIndienFiPa:8",
      "NaamFiPa:8",
      "NaamFiPaIndienFiPa:8",
      "GebJaarAangever:8",
      "GebJaarPartner:8",
      "BelJaar:8",
      "BelJaarPlus1:8",
      "BelJaarPlus2:8",
      "BelJaarMin1:8",
      "BelJaarMin2:8",
      "BelJaarMin3:8",
      "BelJaarMin4:8",
      "BelJaarPlus121:8",
      "BelJaarMin121:8",
      "UitersteVerzendJaar:8",
      "UitersteVerzendDatum:8",
      "KorteProduktNaam:8",
      "DocumentCode:8",
      "Programmanaam:8",
      "DatumJonger27Jonger12:8",
      "DatumJonger27Jonger18:8",
      "InBelJaar12:8",
      "InBelJaar18:8",
      "InBelJaar27:8",
      "Geboortedatum:8",
      "VerzendTijdAangever:8",
      "VerzendTijdPartner:8",
      "SofiNr:8",
      "NaamAangGezamenlijk:8",
      "NaamFiPaGezamenlijk:8",
      "EuroTeken:8",
      "PrintBestand:8"}},
    {"settings",
     {"bKleuren:4", "bTooltip:4", "ACTInit:8", "ACTOkay:8", "ACTDataDir:8", "VISDataDirPopup:8",
      "ACTPelmoDir:8", "VISPelmoDir:8", "VISPelmoDirPopup:8"}},
    {"settings.schermVullendVergroten", {"bSchalen:4"}},
    {"settings.instelbaarDataPad", {"sDataPath:4", "DataPathDisp:8"}},
    {"settings.pelmoPad", {"bGeselecteerd:4"}},
    {"settings.instelbaarPelmoPad", {"sPelmoPath:4", "PelmoPathDisp:8"}},
    {"printerInst",
     {"aangifte:4", "destination:4", "filename:4", "preview:4", "VISBestand:8", "VISPreview:8",
      "ERRBestandsNaamFout:8", "VISPrintVoorEigenGebruik:8"}},
    {"ontvink", {}},
    {"",
     {"versieNummer:2", "leveranciersCode:2", "bOvernemenDone:4", "bProgrammaEnDataVersiesGelijk:4",
      "VersieNummerApplicatie:8", "PRTBezigAangeverHeeftFiscalePartner:8", "PRTBezigPartner:8",
      "PRTVandaag:8", "PRTVoorblad:8", "PRTNaam:8", "PRTLabelNaam:8", "PRTBurgerServiceNummer:8",
      "PRTLabelBurgerServiceNummer:8", "PRTDoneWaarschuwing:8", "VPersoonDone:8",
      "FiscaleDagenInAangifteJaar:8", "VISUseScreenReader:8"}},
};

class MemberTableTest : public PersonTreeTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(MemberTableTest, RowsInOrder) {
  const TableCase& table = GetParam();
  const int index = std::string_view(table.path).empty() ? RootIndex() : ComponentIndex(table.path);
  ASSERT_GE(index, 0) << table.path;
  EXPECT_EQ(RowsOf(*ComponentAt(index)), table.rows);
}

std::string TableName(const ::testing::TestParamInfo<TableCase>& info) {
  std::string name = *info.param.path ? info.param.path : "GOM";
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Components, MemberTableTest, ::testing::ValuesIn(kTables), TableName);

}  // namespace

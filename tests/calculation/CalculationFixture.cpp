/*
 * Implements the CalculationTest helpers. Every value enters through Edit, which resolves a member
 * path, writes the text between BeforeChange and AfterChange, and fails the test on a path that
 * resolves to nothing. SingleDone, CoupleDone and PartnerIncomeEntered answer the opening
 * questions in the order the screens ask them. Wages and Benefits fill income rows through
 * FillRows. FillTwoPersonRequest takes the edit function as a plain pointer, so the benchmark can
 * fill the same request outside a test.
 */
#include "tests/calculation/CalculationFixture.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "core/data/FileVersion.h"
#include "core/gom/CalcCache.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"

void CalculationTest::Edit(std::string_view path, std::string_view text) {
  // ASSERT_TRUE returns from Edit only, not from the calling test, which then goes on with its
  // next step.
  const MemberRef member = ResolveMember(path);
  ASSERT_TRUE(member.Exists()) << path;
  member.BeforeChange();
  member.Write(GomValue::FromText(text), MemberWriteMode::kForced);
  member.AfterChange();
}

GomValue CalculationTest::Calc(std::string_view person, std::string_view member) {
  // For example, Calc("partner", "premieAOW.Percentage") reads
  // "/partner.berekenen.premieAOW.Percentage()".
  return Read("/" + std::string(person) + ".berekenen." + std::string(member) + "()");
}

std::string CalculationTest::Figure(const GomValue& value) {
  // Bool is checked before emptiness, so a Bool never reads "". %.10g drops trailing zeros: 1149.0
  // gives "1149" and 0.0298 gives "0.0298".
  if (value.Kind() == ValueKind::Bool) return value.IsTrue() ? "true" : "false";
  if (value.IsEmpty()) return "";
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", value.NumberValue());
  return text;
}

void CalculationTest::SingleDone(std::string_view birthDate) {
  // Marital status "A" makes a single filer. The request's bDone is set last, after the answers it
  // closes.
  Edit("/aangever.persoon.alAanslagVraag.cAntwoord", "N");
  Edit("/aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
  Edit("/aangever.burgerlijkeStaat.cAntwoord", "A");
  Edit("/aangever.geboorte.dGeboorte", birthDate);
  Edit("/aangever.bDone", "J");
}

void CalculationTest::CoupleDone(std::string_view filerBirth, std::string_view partnerBirth) {
  Edit("/aangever.persoon.alAanslagVraag.cAntwoord", "N");
  Edit("/aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
  // "G" with married-all-year and the partner joining makes a joint request, so both persons get a
  // birth date and a bDone.
  Edit("/aangever.burgerlijkeStaat.cAntwoord", "G");
  Edit("/aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J");
  Edit("/aangever.verzoekPartnerXRVraag.cAntwoord", "J");
  Edit("/aangever.geboorte.dGeboorte", filerBirth);
  Edit("/partner.geboorte.dGeboorte", partnerBirth);
  Edit("/aangever.bDone", "J");
  Edit("/partner.bDone", "J");
}

namespace {

// Ticks the kind of income for the person (the couple's question and, for a joint request, the
// person's own check), then fills the rows of the block and shows as many.
void FillRows(std::string_view person, std::string_view kind, std::string_view block,
              std::initializer_list<const char*> amounts) {
  const std::string box1 = "/" + std::string(person) + ".box1.";
  // The kind question is always the filer's, because the couple shares it. The check is set on the
  // person's own tree.
  CalculationTest::Edit("/aangever.box1." + std::string(kind) + "Vraag.bGeselecteerd", "J");
  CalculationTest::Edit(box1 + std::string(kind) + "Check.bGeselecteerd", "J");
  int row = 0;
  for (const char* amount : amounts) {
    CalculationTest::Edit(
        box1 + std::string(block) + ".regels(" + std::to_string(row++) + ").wBedrag", amount);
  }
  // The visible-row count equals the number of amounts written. For example, {"15000", "12000"}
  // fills regels(0) and regels(1) and then sets "2".
  CalculationTest::Edit(box1 + std::string(block) + ".iAantalZichtbareRegels", std::to_string(row));
}

}  // namespace

void CalculationTest::Wages(std::string_view person, std::initializer_list<const char*> amounts) {
  FillRows(person, "loon", "loon.loonBinnenland.loonTegenwoordig", amounts);
}

void CalculationTest::Benefits(std::string_view person,
                               std::initializer_list<const char*> amounts) {
  // Benefits are ticked under the same "loon" question as wages, so one selection opens both
  // blocks.
  FillRows(person, "loon", "loon.loonBinnenland.uitkeringen.loonVroeger", amounts);
}

void CalculationTest::Savings(std::string_view amount) {
  // Box 3 lives only under /aangever, so a couple's savings are entered there once.
  Edit("/aangever.box3.bezittingenVraag.cAntwoord", "J");
  Edit("/aangever.box3.sparenEnBeleggen.bankGiroSpaarTegoeden.wBedrag", amount);
}

void CalculationTest::PartnerIncomeEntered() {
  Edit("/aangever.verzoekPartnerXRVraag.cAntwoord", "N");
  Wages("aangever", {"5000"});
  // The partner is named before the income question, whose wording uses that name.
  Edit("/partner.sNaam", "Jansen");  // the question on the partner's income names the partner
  Edit("/aangever.heeftPartnerInkomenVraag.cAntwoord", "J");
  Edit("/aangever.korting.inkomenPartnerVraag.cAntwoord", "J");
  Edit("/aangever.korting.AHKUitbetalenVraag.cAntwoord", "J");
}

int FillTwoPersonRequest(void (*edit)(std::string_view path, std::string_view text)) {
  // ORDER: the answers as a couple would give them, screen by screen.
  static constexpr std::pair<std::string_view, std::string_view> kAnswers[] = {
      {"/aangever.persoon.alAanslagVraag.cAntwoord", "N"},
      {"/aangever.persoon.rekVraagWijzigen.cAntwoord", "N"},
      {"/aangever.burgerlijkeStaat.cAntwoord", "G"},
      {"/aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J"},
      {"/aangever.verzoekPartnerXRVraag.cAntwoord", "J"},
      {"/aangever.geboorte.dGeboorte", "15-03-1960"},
      {"/partner.geboorte.dGeboorte", "20-08-1948"},
      {"/aangever.bDone", "J"},
      {"/partner.bDone", "J"},
      {"/aangever.box1.loonVraag.bGeselecteerd", "J"},
      {"/aangever.box1.loonCheck.bGeselecteerd", "J"},
      {"/partner.box1.loonCheck.bGeselecteerd", "J"},
      {"/aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "52000"},
      {"/aangever.box1.loon.loonBinnenland.loonTegenwoordig.iAantalZichtbareRegels", "1"},
      {"/partner.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "18000"},
      {"/partner.box1.loon.loonBinnenland.uitkeringen.loonVroeger.regels(0).wBedrag", "9000"},
      {"/partner.box1.loon.loonBinnenland.loonTegenwoordig.iAantalZichtbareRegels", "1"},
      {"/partner.box1.loon.loonBinnenland.uitkeringen.loonVroeger.iAantalZichtbareRegels", "1"},
      {"/aangever.box1.eigenWoningVraag.bGeselecteerd", "J"},
      {"/aangever.box1.eigenWoning.wHypotheekLeningen", "9500"},
      {"/aangever.box2.aanmBelang.wBedrag", "12000"},
      {"/aangever.box3.bezittingenVraag.cAntwoord", "J"},
      {"/aangever.box3.sparenEnBeleggen.bankGiroSpaarTegoeden.wBedrag", "150000"},
      {"/aangever.aftrek.giften.wBedrag", "800"},
      {"/aangever.aftrek.alimentatie.wBedrag", "2400"},
      // The division between the partners: the filer takes every joint item (the box-3 yield of
      // 107,722 x 4 % is 4,308).
      {"/aangever.verdeling.eigenWoning.wBedrag", "9500"},
      {"/aangever.verdeling.giften.wBedrag", "800"},
      {"/aangever.verdeling.alimentatie.wBedrag", "2400"},
      {"/aangever.verdeling.aanmBelang.wBedrag", "12000"},
      {"/aangever.verdeling.sparenEnBeleggen.wBedrag", "4308"},
      {"/aangever.verdeling.bDone", "J"},
  };
  for (const auto& [path, text] : kAnswers) edit(path, text);
  // Returns the number of answers written, 31 in this table. The 107,722 in the division is
  // 150,000 of savings less the couple's tax-free capital of 42,278.
  return static_cast<int>(std::size(kAnswers));
}

/*
 * Implements the amounts-to-settle area of the other-situations page and the deviating payroll tax
 * under it. The area applies when the page selects either part through COverSit::Selected or
 * DeviatingPayrollTaxSelected, and each of its two children follows one of those selections. Below
 * the amounts, the country of foreign withholding, the earlier provisional assessment, the artist
 * question and the revision interest take their conditions from fields of the person's box-1 page.
 */
#include "taxmodel/oversit/Settlement.h"

#include "core/components/CAangifte.h"
#include "core/components/ComponentValues.h"
#include "core/gom/CalcCache.h"
#include "core/values/ValueOps.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/oversit/OverSit.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }

// May be null when the component is not inside a return with a box-1 page.
CBox1* Box1Above(const Component& component) { return Box1Of(PersonReturnOf(component)); }

}  // namespace

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kTeVerBedragenRows[] = {
    AttributeRow<&CTeVerBedragenAfwijkendeLH::bDone_>("bDone"),
    FunctionRow<&CTeVerBedragenAfwijkendeLH::TXTTeVerBedragenAfwijkendeLH>(
        "TXTTeVerBedragenAfwijkendeLH"),
};
constinit const MemberTable CTeVerBedragenAfwijkendeLH::kMemberTable{kTeVerBedragenRows,
                                                                     &Component::kMemberTable};

constexpr MemberEntry kVoorlopigeIBPVRows[] = {
    FunctionRow<&CVoorlopigeIBPV::ERRBetalenEnTerugkrijgen>("ERRBetalenEnTerugkrijgen"),
};
constinit const MemberTable CVoorlopigeIBPV::kMemberTable{kVoorlopigeIBPVRows,
                                                          &Component::kMemberTable};

constexpr MemberEntry kRevisieRenteRows[] = {
    AttributeRow<&CRevisieRente::wBedrag_>("wBedrag"),
    FunctionRow<&CRevisieRente::ERRVerplichtVeld>("ERRVerplichtVeld"),
};
constinit const MemberTable CRevisieRente::kMemberTable{kRevisieRenteRows,
                                                        &Component::kMemberTable};

// --- children ----------------------------------------------------------------------------------

void CTeVerBedragenAfwijkendeLH::CreateChildren() {
  teVerrekenBedragen_.Create("teVerrekenBedragen", this, 1);
  afwijkendeLoonheffing_.Create("afwijkendeLoonheffing", this, 1);
}

void CTeVerrekenBedragen::CreateChildren() {
  voorheffing_.Create("voorheffing", this, 1);
  bijdrageZVW_.Create("bijdrageZVW", this, 1);
  voorlopigeIBPV_.Create("voorlopigeIBPV", this, 1);
  artiestVraag_.Create("artiestOfSporterVraag", this, 1);
  artiestLH_.Create("artiestOfSporterLH", this, 1);
  verrekenVerlies_.Create("verrekenVerlies", this, 1);
  revisieRente_.Create("revisieRente", this, 1);
}

void CVoorheffing::CreateChildren() {
  dividend_.Create("dividend", this, 1);
  bronHeffing_.Create("bronHeffing", this, 1);
  land_.Create("land", this, 1);
}

void CVoorlopigeIBPV::CreateChildren() {
  teBetalen_.Create("teBetalenIBPV", this, 1);
  teKrijgen_.Create("teKrijgenIBPV", this, 1);
}

// --- the selections ----------------------------------------------------------------------------

bool CTeVerBedragenAfwijkendeLH::SettleSelected() const {
  // Applies the selection rule only when the parent is a COverSit; any other parent gives false.
  auto* page = dynamic_cast<COverSit*>(Parent());
  return page != nullptr && page->Selected(OverSitSection::kTeVerrekenBedragen);
}

bool CTeVerBedragenAfwijkendeLH::DeviatingSelected() const {
  auto* page = dynamic_cast<COverSit*>(Parent());
  return page != nullptr && page->DeviatingPayrollTaxSelected();
}

// The area applies when either part is selected, so it can hold only the deviating payroll tax.
bool CTeVerBedragenAfwijkendeLH::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    return Component::IsApplicable() && (SettleSelected() || DeviatingSelected());
  });
}

// The heading follows which part is open: the settle amounts when they apply, otherwise the area
// is open for the deviating payroll tax alone.
GomValue CTeVerBedragenAfwijkendeLH::TXTTeVerBedragenAfwijkendeLH() {
  if (!IsApplicable()) return EmptyText();
  return GomValue::FromText(TeVerrekenBedragen().IsApplicable() ? "Te verrekenen bedragen"
                                                                : "Zelf loonheffing berekenen");
}

// Needs the settle selection; the deviating selection alone keeps the area open but not these
// amounts.
bool CTeVerrekenBedragen::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* area = dynamic_cast<CTeVerBedragenAfwijkendeLH*>(Parent());
    return area != nullptr && Component::IsApplicable() && area->SettleSelected();
  });
}

// Goes through the area's own applicability, which already includes Component::IsApplicable of the
// area.
bool CAfwijkendeLoonheffing::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* area = dynamic_cast<CTeVerBedragenAfwijkendeLH*>(Parent());
    return area != nullptr && area->IsApplicable() && area->DeviatingSelected();
  });
}

// --- the prepaid foreign tax's country ---------------------------------------------------------

bool CLandCode::IsOffered(const CodeTableRow& row) {
  // Only code-table rows flagged for prepaid tax are offered as countries.
  return CountryHasFlag(row, kOfferedForPrepaidTax);
}

// The country is asked only once a foreign withholding amount is entered.
bool CLandCode::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* prepaid = dynamic_cast<CVoorheffing*>(Parent());
    return prepaid != nullptr && Component::IsApplicable() &&
           !Read(prepaid->BronHeffing().wBedrag_).IsEmpty();
  });
}

// --- the earlier assessment --------------------------------------------------------------------

GomValue CVoorlopigeIBPV::ERRBetalenEnTerugkrijgen() {
  // Both amounts above zero is an error, for example 100 to pay and 50 to receive; a single filled
  // amount is not.
  return Bool(IsApplicable() && ValueGreaterThanInt(Read(TeBetalen().wBedrag_), 0) &&
              ValueGreaterThanInt(Read(TeKrijgen().wBedrag_), 0));
}

// --- artists and sportspeople ------------------------------------------------------------------

bool CArtiestOfSporterVraag::IsApplicable() {
  static CalcCache::Head head;
  // The question is asked when box 1 holds taxable business profit or income from other work.
  return MemoisedTruth(head, *this, [this] {
    if (!Component::IsApplicable()) return false;
    CBox1* box1 = Box1Above(*this);
    return box1 != nullptr && (!box1->InkomenZakelijk().Winst().Belastbaar().IsEmpty() ||
                               !box1->InkomenZakelijk().OverigWerk().Inkomsten().IsEmpty());
  });
}

bool CArtiestOfSporterLH::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* amounts = dynamic_cast<CTeVerrekenBedragen*>(Parent());
    return amounts != nullptr && amounts->IsApplicable() &&
           amounts->ArtiestOfSporterVraag().AnswerIsYes();
  });
}

// --- revision interest -------------------------------------------------------------------------

bool CRevisieRente::IsApplicable() {
  // Any one of four entries opens the field: an annuity buy-off in domestic wages, a domestic
  // benefits total, a foreign benefit amount, or a bought-off annuity in box 1's deductions.
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    if (!Component::IsApplicable()) return false;
    CBox1* box1 = Box1Above(*this);
    if (box1 == nullptr) return false;
    CLoonBinnenland& domestic = box1->Loon().LoonBinnenland();
    return domestic.HasAnnuityBuyOff() || !domestic.Uitkeringen().Totaal().IsEmpty() ||
           !Read(box1->Loon().LoonBuitenland().wBedragUitkering_).IsEmpty() ||
           !Read(box1->ReisAftrekLijfrente().AfkoopLijfrenten().wBedrag_).IsEmpty();
  });
}

// Of the four triggers, only the domestic annuity buy-off makes the field required; the others
// leave it optional.
GomValue CRevisieRente::ERRVerplichtVeld() {
  if (!IsApplicable() || !Read(wBedrag_).IsEmpty()) return Bool(false);
  CBox1* box1 = Box1Above(*this);
  return Bool(box1 != nullptr && box1->Loon().LoonBinnenland().HasAnnuityBuyOff());
}

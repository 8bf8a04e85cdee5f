/*
 * Computes one person's business income below the box-1 page: profit, other work, and assets made
 * available. Each sub-area's IsApplicable asks its parent CInkomenZakelijk, and that parent asks
 * the enclosing CBox1 whether the person selected the matching kind, so every result follows the
 * choices made on the page. Results are memoised per component through a static CalcCache::Head in
 * each method. Totaal adds the three areas' amounts; the profit is reduced by the entrepreneur
 * deductions and the MKB exemption, and assets made available lose an exemption at the year's
 * rate.
 */
#include "taxmodel/box1/Business.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "core/gom/CalcCache.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/common/Memo.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

// Each template instantiation gets its own static head, so the three kinds are cached apart; a
// missing page yields false.
template <Box1Kind kKind>
bool MemoisedSelection(CInkomenZakelijk& area) {
  static CalcCache::Head head;
  return MemoisedTruth(head, area, [&area] {
    CBox1* page = EnclosingPage(area);
    return page != nullptr && page->Selected(kKind);
  });
}

// Only the direct parent is checked, so the sub-areas must be created directly below
// CInkomenZakelijk, as CreateChildren does.
CInkomenZakelijk* EnclosingArea(const Component& component) {
  return dynamic_cast<CInkomenZakelijk*>(component.Parent());
}

// ORDER: indexed by profit * 4 + other work * 2 + assets (1 when chosen).
constexpr std::array<std::string_view, 8> kTitles = {
    "",
    "Inkomsten uit het beschikbaar stellen van bezittingen",
    "Inkomsten uit overig werk",
    "Inkomsten uit overig werk en uit het beschikbaar stellen van bezittingen",
    "Winst",
    "Winst en inkomsten uit het beschikbaar stellen van bezittingen",
    "Winst en inkomsten uit overig werk",
    "Winst, overig werk en beschikbaar stellen van bezittingen",
};

}  // namespace

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kInkomenZakelijkRows[] = {
    AttributeRow<&CInkomenZakelijk::bDone_>("bDone"),
    FunctionRow<&CInkomenZakelijk::TXTWinst_Overig_Bezittingen>("TXTWinst_Overig_Bezittingen"),
    FunctionRow<&CInkomenZakelijk::Totaal>("Totaal"),
};
constinit const MemberTable CInkomenZakelijk::kMemberTable{kInkomenZakelijkRows,
                                                           &Component::kMemberTable};

constexpr MemberEntry kWinstRows[] = {
    FunctionRow<&CWinst::Belastbaar>("Belastbaar"),
    FunctionRow<&CWinst::WRNNietsIngevuld>("WRNNietsIngevuld"),
};
constinit const MemberTable CWinst::kMemberTable{kWinstRows, &Component::kMemberTable};

constexpr MemberEntry kOverigWerkRows[] = {
    FunctionRow<&COverigWerk::Inkomsten>("Inkomsten"),
    FunctionRow<&CProceedsAndCosts::WRNGeenOpgave>("WRNGeenOpgave"),
    FunctionRow<&CProceedsAndCosts::WRNkostenNietOK>("WRNkostenNietOK"),
};
constinit const MemberTable COverigWerk::kMemberTable{kOverigWerkRows, &Component::kMemberTable};

constexpr MemberEntry kBeschikbaarGesteldBezitRows[] = {
    FunctionRow<&CBeschikbaarGesteldBezit::Vrijstelling>("Vrijstelling"),
    FunctionRow<&CBeschikbaarGesteldBezit::Inkomsten>("Inkomsten"),
    FunctionRow<&CProceedsAndCosts::WRNGeenOpgave>("WRNGeenOpgave"),
    FunctionRow<&CProceedsAndCosts::WRNkostenNietOK>("WRNkostenNietOK"),
};
constinit const MemberTable CBeschikbaarGesteldBezit::kMemberTable{kBeschikbaarGesteldBezitRows,
                                                                   &Component::kMemberTable};

// --- CInkomenZakelijk --------------------------------------------------------------------------

void CInkomenZakelijk::CreateChildren() {
  // One element each: the accessors read element 0, so each count must stay at least 1.
  winst_.Create("winst", this, 1);
  overigWerk_.Create("overigWerk", this, 1);
  beschikbaarGesteldBezit_.Create("beschikbaarGesteldBezit", this, 1);
}

bool CInkomenZakelijk::ProfitSelected() {
  return MemoisedSelection<Box1Kind::kWinstOnderneming>(*this);
}
bool CInkomenZakelijk::OtherWorkSelected() {
  return MemoisedSelection<Box1Kind::kInkomenOverigWerk>(*this);
}
bool CInkomenZakelijk::AssetsSelected() {
  return MemoisedSelection<Box1Kind::kInkomenBeschikbaar>(*this);
}

bool CInkomenZakelijk::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(
      head, *this, [this] { return ProfitSelected() || OtherWorkSelected() || AssetsSelected(); });
}

GomValue CInkomenZakelijk::TXTWinst_Overig_Bezittingen() {
  if (!IsApplicable()) return EmptyText();
  // The kinds form a bit index into kTitles: profit and assets without other work gives 4 + 0 + 1
  // = 5, "Winst en inkomsten uit het beschikbaar stellen van bezittingen".
  const std::size_t title =
      (ProfitSelected() ? 4U : 0U) + (OtherWorkSelected() ? 2U : 0U) + (AssetsSelected() ? 1U : 0U);
  return title == 0 ? EmptyText() : GomValue::FromText(kTitles.at(title));
}

GomValue CInkomenZakelijk::Totaal() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    // Each sub-area returns an empty Number when its kind is not chosen, so only chosen kinds add
    // to the total while the amounts entered for the others are kept.
    GomValue total = Winst().Belastbaar();
    total.AddAssign(OverigWerk().Inkomsten());
    total.AddAssign(BeschikbaarGesteldBezit().Inkomsten());
    return total;
  });
}

// --- the profit --------------------------------------------------------------------------------

void CWinst::CreateChildren() {
  winstAlsOndernemer_.Create("winstAlsOndernemer", this, 1);
  winstMedegerechtigheid_.Create("winstMedegerechtigheid", this, 1);
  ondernemersAftrek_.Create("ondernemersAftrek", this, 1);
}

bool CWinst::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CInkomenZakelijk* area = EnclosingArea(*this);
    // Both tests are memoised on the area, so the profit follows the page's choice without reading
    // the page again.
    return area != nullptr && area->IsApplicable() && area->ProfitSelected();
  });
}

// Example: 40,000 as entrepreneur plus 5,000 co-entitled, with 10,000 entrepreneur deductions,
// gives 45,000 − 10,000 − the MKB exemption; that exemption is taken from the 30,000 left of the
// entrepreneur's own profit.
GomValue CWinst::Belastbaar() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    // The deductions are empty while there is no profit as an entrepreneur: a co-entitled
    // person's profit alone is taxed whole.
    GomValue taxable =
        ValueAdd(Read(WinstAlsOndernemer().wBedrag_), Read(WinstMedegerechtigheid().wBedrag_));
    taxable.SubtractAssign(OndernemersAftrek().TotaalOndernemersaftrek());
    taxable.SubtractAssign(OndernemersAftrek().MkbWinstvrijstelling());
    return taxable;
  });
}

// Uses the memoised Belastbaar, so the warning holds exactly while that sum stays empty on an
// applicable profit.
GomValue CWinst::WRNNietsIngevuld() { return Bool(IsApplicable() && Belastbaar().IsEmpty()); }

// --- proceeds and costs ------------------------------------------------------------------------

void CProceedsAndCosts::CreateChildren() {
  opbrengsten_.Create("opbrengsten", this, 1);
  kosten_.Create("kosten", this, 1);
}

GomValue CProceedsAndCosts::ProceedsLessCosts() {
  // Not memoised and blind to applicability: every caller checks IsApplicable first.
  return ValueSubtract(Read(Opbrengsten().wBedrag_), Read(Kosten().wBedrag_));
}

GomValue CProceedsAndCosts::WRNGeenOpgave() {
  // IsApplicable is virtual, so this shared warning uses COverigWerk's or
  // CBeschikbaarGesteldBezit's test and fires only for a chosen kind.
  return Bool(IsApplicable() && Read(Kosten().wBedrag_).IsEmpty() &&
              Read(Opbrengsten().wBedrag_).IsEmpty());
}

GomValue CProceedsAndCosts::WRNkostenNietOK() {
  return Bool(IsApplicable() && !Read(Kosten().wBedrag_).IsEmpty() &&
              Read(Opbrengsten().wBedrag_).IsEmpty());
}

bool COverigWerk::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CInkomenZakelijk* area = EnclosingArea(*this);
    return area != nullptr && area->IsApplicable() && area->OtherWorkSelected();
  });
}

GomValue COverigWerk::Inkomsten() {
  static CalcCache::Head head;
  // Costs above the proceeds give a negative result, which reaches the total as it is.
  return CalcCache::Instance().Memoise(
      head, *this, [this] { return IsApplicable() ? ProceedsLessCosts() : EmptyNumber(); });
}

bool CBeschikbaarGesteldBezit::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CInkomenZakelijk* area = EnclosingArea(*this);
    return area != nullptr && area->IsApplicable() && area->AssetsSelected();
  });
}

GomValue CBeschikbaarGesteldBezit::Vrijstelling() {
  static CalcCache::Head head;
  // Vrijstelling and Inkomsten are cached apart, but Inkomsten reads this memoised value, so both
  // see the same exemption.
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    // Without the year's rate there is no exemption.
    GomValue exemption =
        ValueMultiply(ProceedsLessCosts(), YearFigure(tpAssetsMadeAvailableExemptionRate));
    RoundUpToWholeEuro(exemption);
    return exemption;
  });
}

GomValue CBeschikbaarGesteldBezit::Inkomsten() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    GomValue income = ProceedsLessCosts();
    // Example: proceeds 10,000 less costs 2,000 give 8,000; with an exemption of 1,000 the income
    // is 7,000.
    income.SubtractAssign(Vrijstelling());
    return income;
  });
}

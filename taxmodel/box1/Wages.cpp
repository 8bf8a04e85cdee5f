/*
 * Works out, for one person's wages area, which areas, blocks, rows and questions apply, and from
 * that its totals, titles, warnings and checks. Applicability flows downward: CLoon asks the
 * enclosing box-1 page which of five kinds were chosen, and the areas and blocks below combine
 * those choices with Component::IsApplicable. Most results go through a function-local
 * CalcCache::Head per method, passed together with the component to the memoising call. An area or
 * block that does not apply gives empty numbers, empty text, false or 0, and totals add only
 * visible rows. The member tables publish attributes and functions by name, each chained to its
 * base class's table.
 */
#include "taxmodel/box1/Wages.h"

#include "core/gom/CalcCache.h"
#include "core/values/TaxYear.h"
#include "core/values/ValueOps.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/ValueHelpers.h"
#include "taxmodel/person/Person.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }
// Filled is plain non-emptiness and says nothing about the value itself; a zero is tested apart
// where it matters, as in ERRNulOfLeeg.
bool Filled(const GomValue& value) { return !value.IsEmpty(); }

// Whether the person chose the kind on the box-1 page, kept per wages area.
template <Box1Kind kKind>
bool MemoisedSelection(CLoon& loon) {
  // A static inside a template gives one head per Box1Kind instantiation, so the five selections
  // are cached apart from each other.
  static CalcCache::Head head;
  return MemoisedTruth(head, loon, [&loon] {
    // Without an enclosing box-1 page, no kind counts as chosen.
    CBox1* page = EnclosingPage(loon);
    return page != nullptr && page->Selected(kKind);
  });
}

// Goes through the enclosing wages area, so a component outside any CLoon never sees wages as
// chosen.
bool WagesChosen(const Component& component) {
  CLoon* loon = EnclosingLoon(component);
  return loon != nullptr && loon->WagesSelected();
}

}  // namespace

CLoon* EnclosingLoon(const Component& component) {
  // The search starts at the parent and stops before the root, so the component itself is never
  // matched; called on a CLoon it finds only an outer CLoon, or null.
  for (Component* c = component.Parent(); c != nullptr && !c->IsRoot(); c = c->Parent()) {
    if (auto* loon = dynamic_cast<CLoon*>(c)) return loon;
  }
  return nullptr;
}

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kLoonRows[] = {
    AttributeRow<&CLoon::bDone_>("bDone"),
    FunctionRow<&CLoon::TXTLoonUitkeringenAfkoopsommen>("TXTLoonUitkeringenAfkoopsommen"),
    FunctionRow<&CLoon::ERRReisAftrekNietOK>("ERRReisAftrekNietOK"),
};
// The header marks this table's order as a file format, so reordering kLoonRows changes what files
// mean.
constinit const MemberTable CLoon::kMemberTable{kLoonRows, &Component::kMemberTable};

constexpr MemberEntry kLoonBinnenlandRows[] = {
    FunctionRow<&CLoonBinnenland::WRN65LoonTgwGeenLoonVrgr>("WRN65LoonTgwGeenLoonVrgr"),
    FunctionRow<&CLoonBinnenland::WRNWordt65AlleenUitkering>("WRNWordt65AlleenUitkering"),
    FunctionRow<&CLoonBinnenland::ERRLevensloopBinnenlandGevinkt>("ERRLevensloopBinnenlandGevinkt"),
    FunctionRow<&CLoonBinnenland::ERRLevensloopBinnenlandNietGevinkt>(
        "ERRLevensloopBinnenlandNietGevinkt"),
    FunctionRow<&CLoonBinnenland::TotaalVoorLoonHeffing>("TotaalVoorLoonHeffing"),
    FunctionRow<&CLoonBinnenland::TotaalLoonBinnenland>("TotaalLoonBinnenland"),
    FunctionRow<&CLoonBinnenland::TXTUitkeringenAfkoopsommen>("TXTUitkeringenAfkoopsommen"),
};
constinit const MemberTable CLoonBinnenland::kMemberTable{kLoonBinnenlandRows,
                                                          &Component::kMemberTable};

constexpr MemberEntry kBinnenlandBlokRows[] = {
    FunctionRow<&CBinnenlandBlok::Totaal>("Totaal"),
};
constinit const MemberTable CBinnenlandBlok::kMemberTable{kBinnenlandBlokRows,
                                                          &CBlok::kMemberTable};

constexpr MemberEntry kLoonTegenwoordigRows[] = {
    FunctionRow<&CLoonTegenwoordig::InkomenTgwDienstbetrekking>("InkomenTgwDienstbetrekking"),
};
constinit const MemberTable CLoonTegenwoordig::kMemberTable{kLoonTegenwoordigRows,
                                                            &CBinnenlandBlok::kMemberTable};

constexpr MemberEntry kUitkeringenRows[] = {
    FunctionRow<&CUitkeringen::Totaal>("Totaal"),
};
constinit const MemberTable CUitkeringen::kMemberTable{kUitkeringenRows, &Component::kMemberTable};

constexpr MemberEntry kBinnenlandregelRows[] = {
    AttributeRow<&CDomesticRow::sOmschrijving_>("sOmschrijving"),
    AttributeRow<&CDomesticRow::wBedrag_>("wBedrag"),
};
// CBinnenlandregel and CBinnenlandregel70 publish the same two rows; they differ only in the
// description length their constructors pass to CDomesticRow.
constinit const MemberTable CBinnenlandregel::kMemberTable{kBinnenlandregelRows,
                                                           &CRegel::kMemberTable};
constinit const MemberTable CBinnenlandregel70::kMemberTable{kBinnenlandregelRows,
                                                             &CRegel::kMemberTable};

constexpr MemberEntry kAfkoopLijfrenteRegelRows[] = {
    FunctionRow<&CAfkoopLijfrenteRegel::WRNBedragTeLaag>("WRNBedragTeLaag"),
};
constinit const MemberTable CAfkoopLijfrenteRegel::kMemberTable{kAfkoopLijfrenteRegelRows,
                                                                &CBinnenlandregel::kMemberTable};

constexpr MemberEntry kLoonheffingRows[] = {
    FunctionRow<&CLoonheffing::PercSchijf4>("TXTPercentageSchijf4"),
    FunctionRow<&CLoonheffing::ERRNulOfLeeg>("ERRNulOfLeeg"),
};
constinit const MemberTable CLoonheffing::kMemberTable{kLoonheffingRows, &CBedrag::kMemberTable};

constexpr MemberEntry kParallelInkomstenRows[] = {
    FunctionRow<&CParallelInkomstenVraag::BERParallelInkomstenJ>("BERParallelInkomstenJ"),
};
constinit const MemberTable CParallelInkomstenVraag::kMemberTable{kParallelInkomstenRows,
                                                                  &CVraag::kMemberTable};

// --- CLoon -------------------------------------------------------------------------------------

void CLoon::CreateChildren() {
  // Each child array is created with one element, which the accessors in the header reach with
  // At(0).
  loonBinnenland_.Create("loonBinnenland", this, 1);
  vrijgesteldeInkomsten_.Create("vrijgesteldeInkomsten", this, 1);
  loonBuitenland_.Create("loonBuitenland", this, 1);
  reisAftrekOV_.Create("reisAftrekOV", this, 1);
}

bool CLoon::WagesSelected() { return MemoisedSelection<Box1Kind::kLoon>(*this); }
bool CLoon::LifeCourseSelected() { return MemoisedSelection<Box1Kind::kLevensloop>(*this); }
bool CLoon::BuyOffSumsSelected() { return MemoisedSelection<Box1Kind::kAfkoopsommen>(*this); }
bool CLoon::ExemptIncomeSelected() {
  return MemoisedSelection<Box1Kind::kVrijgesteldeInkomsten>(*this);
}
bool CLoon::ForeignWagesSelected() { return MemoisedSelection<Box1Kind::kLoonBuitenland>(*this); }

// Not memoised itself, but each term is, and the chain stops at the first kind that was chosen.
bool CLoon::IsApplicable() {
  return WagesSelected() || LifeCourseSelected() || ForeignWagesSelected() ||
         BuyOffSumsSelected() || ExemptIncomeSelected();
}

// Example: wages and bought-off sums chosen give "Loon, uitkeringen en afkoopsommen"; wages alone
// give "Loon en uitkeringen"; bought-off sums alone give "Afkoopsommen".
GomValue CLoon::TXTLoonUitkeringenAfkoopsommen() {
  if (!IsApplicable()) return EmptyText();
  const bool buyOff = BuyOffSumsSelected();
  if (WagesSelected() || ForeignWagesSelected() || ExemptIncomeSelected() || LifeCourseSelected()) {
    return GomValue::FromText(buyOff ? "Loon, uitkeringen en afkoopsommen" : "Loon en uitkeringen");
  }
  return buyOff ? GomValue::FromText("Afkoopsommen") : EmptyText();
}

GomValue CLoon::ERRReisAftrekNietOK() {
  // The deduction's amount is compared with the year figure tpTravelDeductionMax; the check stays
  // false while the wages area does not apply.
  return Bool(IsApplicable() &&
              ValueGreater(Read(ReisAftrekOV().wBedrag_), YearFigure(tpTravelDeductionMax)));
}

bool CReisAftrekOV::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CLoon* loon = EnclosingLoon(*this);
    // LoonTegenwoordig().Totaal() is empty while that block does not apply, so present-wage rows
    // left over after wages are unchosen do not keep the deduction applicable.
    return loon != nullptr && Component::IsApplicable() &&
           (Filled(loon->LoonBinnenland().LoonTegenwoordig().Totaal()) ||
            Filled(Read(loon->LoonBuitenland().wBedragWerk_)));
  });
}

// --- CLoonBinnenland ---------------------------------------------------------------------------

void CLoonBinnenland::CreateChildren() {
  loonTegenwoordig_.Create("loonTegenwoordig", this, 1);
  levensloop_.Create("levensloop", this, 1);
  uitkeringen_.Create("uitkeringen", this, 1);
  afkoopLijfrente_.Create("afkoopLijfrente", this, 1);
  parallelInkomstenVraag_.Create("parallelInkomstenVraag", this, 1);
}

bool CLoonBinnenland::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CLoon* loon = EnclosingLoon(*this);
    // Only three of the five kinds count here: exempt income or foreign wages alone leave the
    // domestic area out.
    return loon != nullptr &&
           (loon->WagesSelected() || loon->LifeCourseSelected() || loon->BuyOffSumsSelected());
  });
}

GomValue CLoonBinnenland::WRN65LoonTgwGeenLoonVrgr() {
  CPersoon* person = PersonOf(*this);
  // Warns when a person who became 65 has present wages but no benefits from earlier employment.
  return Bool(IsApplicable() && person != nullptr && person->Is65Geworden().IsTrue() &&
              Filled(LoonTegenwoordig().Totaal()) &&
              Uitkeringen().LoonVroeger().Totaal().IsEmpty());
}

// Warns only when the person turns 65 in the year, exactly one benefit row has content and every
// other income source is empty; any filled source returns false at once, e.g. tips alone fill
// InkomenTgwDienstbetrekking and end the test.
GomValue CLoonBinnenland::WRNWordt65AlleenUitkering() {
  if (!IsApplicable()) return Bool(false);
  CPersoon* person = PersonOf(*this);
  if (person == nullptr || !person->Turns65InYear()) return Bool(false);
  if (Uitkeringen().CountRowsWithContent() != 1) return Bool(false);
  if (Filled(LoonTegenwoordig().InkomenTgwDienstbetrekking())) return Bool(false);
  if (Filled(Read(Levensloop().LevensloopKorting().wBedrag_))) return Bool(false);
  if (Filled(AfkoopLijfrente().Totaal()) ||
      Filled(Read(AfkoopLijfrente().Loonheffing().wBedrag_))) {
    return Bool(false);
  }
  CLoon* loon = EnclosingLoon(*this);
  if (loon == nullptr) return Bool(false);
  CVrijgesteldeInkomsten& exempt = loon->VrijgesteldeInkomsten();
  CloonBuitenland& foreign = loon->LoonBuitenland();
  return Bool(Read(exempt.wBedragLoon_).IsEmpty() && Read(exempt.wBedragPensioen_).IsEmpty() &&
              Read(foreign.wBedragWerk_).IsEmpty() && Read(foreign.wBedragUitkering_).IsEmpty());
}

bool CLoonBinnenland::LifeCourseClaimedAged62() {
  // For tax year Y, a person born in Y - 62 or earlier who filled in a life-course credit counts.
  return BirthYearOf(*this) <= CurrentTaxYear() - 62 &&
         Filled(Read(Levensloop().LevensloopKorting().wBedrag_));
}

// This check and the next split the same life-course claim by whether wages were chosen: with
// wages, an error only while no benefits total exists; without wages, always an error.
GomValue CLoonBinnenland::ERRLevensloopBinnenlandGevinkt() {
  return Bool(IsApplicable() && LifeCourseClaimedAged62() && WagesChosen(*this) &&
              Uitkeringen().LoonVroeger().Totaal().IsEmpty());
}

GomValue CLoonBinnenland::ERRLevensloopBinnenlandNietGevinkt() {
  return Bool(IsApplicable() && LifeCourseClaimedAged62() && !WagesChosen(*this));
}

// Present wages plus benefits; each part is already empty while its own block does not apply.
GomValue CLoonBinnenland::TotaalVoorLoonHeffing() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    return ValueAdd(LoonTegenwoordig().Totaal(), Uitkeringen().Totaal());
  });
}

// Builds on the memoised TotaalVoorLoonHeffing and adds the bought-off annuities.
GomValue CLoonBinnenland::TotaalLoonBinnenland() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    return ValueAdd(TotaalVoorLoonHeffing(), AfkoopLijfrente().Totaal());
  });
}

GomValue CLoonBinnenland::TXTUitkeringenAfkoopsommen() {
  if (!IsApplicable()) return EmptyText();
  CLoon* loon = EnclosingLoon(*this);
  const bool buyOff = loon != nullptr && loon->BuyOffSumsSelected();
  // Example: wages and bought-off sums chosen give "Uitkeringen en afkoopsommen"; bought-off sums
  // alone give "Afkoopsommen"; neither gives empty text.
  if (WagesChosen(*this)) {
    return GomValue::FromText(buyOff ? "Uitkeringen en afkoopsommen" : "Uitkeringen");
  }
  return buyOff ? GomValue::FromText("Afkoopsommen") : EmptyText();
}

bool CLoonBinnenland::HasAnnuityBuyOff() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return IsApplicable() && Filled(AfkoopLijfrente().Totaal()); });
}

// --- rows --------------------------------------------------------------------------------------

bool CDomesticRow::IsComplete() {
  // All three tests require the row to apply, so a hidden row is neither complete, empty nor with
  // content.
  return IsApplicable() && Filled(Read(sOmschrijving_)) && Filled(Read(wBedrag_));
}

bool CDomesticRow::IsEmpty() {
  return IsApplicable() && Read(sOmschrijving_).IsEmpty() && Read(wBedrag_).IsEmpty();
}

bool CDomesticRow::HasContent() {
  return IsApplicable() && (Filled(Read(sOmschrijving_)) || Filled(Read(wBedrag_)));
}

GomValue CAfkoopLijfrenteRegel::WRNBedragTeLaag() {
  // Warns when a filled amount is at most the year figure tpAnnuityBuyOffMax, and only while the
  // row applies.
  return Bool(IsApplicable() && ValueLessOrEqual(Read(wBedrag_), YearFigure(tpAnnuityBuyOffMax)));
}

// --- blocks ------------------------------------------------------------------------------------

GomValue CBinnenlandBlok::Totaal() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    // Starts empty rather than at 0, so a block whose visible rows hold no amount keeps an empty
    // total.
    GomValue total = EmptyNumber();
    if (!IsApplicable()) return total;
    const GomValue visible = Read(iAantalZichtbareRegels_);
    // A visible count above the rows there are (a damaged file) counts each row once.
    for (int i = 0; i < RowCount() && IntLessThanValue(i, visible); ++i) {
      total.AddAssign(Read(DomesticRow(i).wBedrag_));
    }
    return total;
  });
}

int CBinnenlandBlok::CountRowsWithContent() {
  if (!IsApplicable()) return 0;
  int count = 0;
  // A row with content applies, so it lies among the visible rows.
  for (int i = 0; i < RowCount(); ++i) {
    if (DomesticRow(i).HasContent()) ++count;
  }
  return count;
}

void CLoonTegenwoordig::CreateChildren() {
  fooienNietLoonHeffing_.Create("fooienNietLoonHeffing", this, 1);
  // The tips amount is created before the 70-character rows.
  CreateRows<CBinnenlandregel70>();
}

CLoonBinnenland* CLoonTegenwoordig::Domestic() const {
  // Null when the parent is not a CLoonBinnenland, which WageForPayrollCredit guards against.
  return dynamic_cast<CLoonBinnenland*>(Parent());
}

bool CLoonTegenwoordig::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return Component::IsApplicable() && WagesChosen(*this); });
}

GomValue CLoonTegenwoordig::InkomenTgwDienstbetrekking() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    return ValueAdd(Totaal(), Read(Fooien().wBedrag_));
  });
}

GomValue CLoonTegenwoordig::HighestRowAmount() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    // Starting at 0 means negative amounts never win; rows of 1200, 3000 and empty give 3000.
    GomValue highest = GomValue::FromInt(0);
    if (!IsApplicable()) return highest;
    // Every row counts, the last one too when all are filled; a hidden row reads as empty and an
    // empty amount is never greater.
    for (int i = 0; i < RowCount(); ++i) {
      const GomValue amount = Read(DomesticRow(i).wBedrag_);
      if (ValueGreater(amount, highest)) highest = amount;
    }
    return highest;
  });
}

// Not memoised. Example: rows of 1200 and 3000 give 3000 when the parallel-income question is
// answered yes, else the total 4200.
GomValue CLoonTegenwoordig::WageForPayrollCredit() {
  if (!IsApplicable()) return EmptyNumber();
  CLoonBinnenland* domestic = Domestic();
  const bool parallel = domestic != nullptr && domestic->ParallelInkomstenVraag().AnswerIsYes();
  return parallel ? HighestRowAmount() : Totaal();
}

bool CUitkeringenBlok::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return Component::IsApplicable() && WagesChosen(*this); });
}

void CUitkeringen::CreateChildren() { loonVroeger_.Create("loonVroeger", this, 1); }

bool CUitkeringen::IsApplicable() {
  static CalcCache::Head head;
  // Only the base rule is memoised here; the wages condition sits on the loonVroeger block below.
  return MemoisedTruth(head, *this, [this] { return Component::IsApplicable(); });
}

GomValue CUitkeringen::Totaal() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(
      head, *this, [this] { return IsApplicable() ? LoonVroeger().Totaal() : EmptyNumber(); });
}

// False as soon as one visible row holds at least the total. Example: rows 500 and 300 total 800
// and neither reaches it, so true; rows 900 and -100 also total 800, but 900 reaches it, so false.
bool CUitkeringen::TotalFromSeveralRows() {
  const GomValue total = Totaal();
  if (!IsApplicable() || total.IsEmpty()) return false;
  CUitkeringenBlok& block = LoonVroeger();
  const GomValue visible = Read(block.iAantalZichtbareRegels_);
  for (int i = 0; i < block.RowCount() && IntLessThanValue(i, visible); ++i) {
    if (ValueLessOrEqual(total, Read(block.DomesticRow(i).wBedrag_))) return false;
  }
  return true;
}

void CAfkoopLijfrenteBlok::CreateChildren() {
  loonheffing_.Create("loonheffing", this, 1);
  CreateRows<CAfkoopLijfrenteRegel>();
}

bool CAfkoopLijfrenteBlok::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CLoon* loon = EnclosingLoon(*this);
    // Both conditions are needed: the base rule, and bought-off sums chosen on the page above.
    return Component::IsApplicable() && loon != nullptr && loon->BuyOffSumsSelected();
  });
}

// --- the payroll tax on bought-off sums and the parallel-income question -----------------------

bool CLoonheffing::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* block = dynamic_cast<CAfkoopLijfrenteBlok*>(Parent());
    // The tax field applies only once the annuity block's total is filled, so its rate and its
    // zero-or-empty check stay quiet until an annuity amount is entered.
    return block != nullptr && block->IsApplicable() && Filled(block->Totaal());
  });
}

GomValue CLoonheffing::PercSchijf4() {
  return IsApplicable() ? YearFigure(tpBracket4Rate) : EmptyNumber();
}

// Reads the amount before the applicability test; the result is still false while the field does
// not apply.
GomValue CLoonheffing::ERRNulOfLeeg() {
  const GomValue tax = Read(wBedrag_);
  return Bool(IsApplicable() && (tax.IsEmpty() || ValueEqualsInt(tax, 0)));
}

bool CParallelInkomstenVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* domestic = dynamic_cast<CLoonBinnenland*>(Parent());
    if (domestic == nullptr || !Component::IsApplicable()) return false;
    // Benefit rows are counted only when the present wages hold fewer than two; one present row
    // and one benefit row make 2, so the question applies. A block that does not apply counts 0.
    int rows = domestic->LoonTegenwoordig().CountRowsWithContent();
    if (rows < 2) rows += domestic->Uitkeringen().CountRowsWithContent();
    return rows > 1;
  });
}

GomValue CParallelInkomstenVraag::BERParallelInkomstenJ() {
  // Gives 'J' only when the answer is yes; any other answer, or none, gives an empty char.
  return AnswerIsYes() ? GomValue::FromChar('J') : EmptyChar();
}

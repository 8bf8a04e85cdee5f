/*
 * Works out the sums, visibility flags and too-high warnings of the foreign income blocks.
 * TotalAmount and the withholding sums read the row amounts. WRNBedragNietOK compares the total
 * with a ComparisonAmount that each box-1 subclass overrides to read income entered on the
 * person's box-1 page, and OntvinkBedrag hands out the box-1 help total only while that warning
 * holds. Each subclass's IsApplicable combines the base rule with one selection box of its parent
 * double-taxation area. Most results are memoised through CalcCache, and each function has its own
 * static head.
 */
#include "taxmodel/foreign/ForeignBlocks.h"

#include <algorithm>

#include "core/components/CAangifte.h"
#include "core/gom/CalcCache.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/oversit/DoubleTaxation.h"

namespace {

// An empty Number is the starting value of every sum and the answer when there is nothing to
// report, so callers test it with IsEmpty rather than against 0.
GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

// The box-1 page of the return that holds the block; null outside one.
CBox1* Box1Above(const Component& block) { return Box1Of(PersonReturnOf(block)); }

// The base rule, and the selection of the parent area (a box of the double-taxation area) is
// ticked.
template <class Area>
bool OpenedBy(Component& block, Attribute Area::*selection) {
  // The qualified call Component::IsApplicable skips virtual dispatch, so the override that called
  // OpenedBy is not entered again. A parent that is not an Area of the given type keeps the block
  // closed.
  auto* area = dynamic_cast<Area*>(block.Parent());
  return area != nullptr && block.Component::IsApplicable() && Read(area->*selection).IsTrue();
}

}  // namespace

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kSpecBlockRows[] = {
    FunctionRow<&CBlokSpecBuitenland::WRNBedragNietOK>("WRNBedragNietOK"),
    FunctionRow<&CBlokSpecBuitenland::OntvinkBedrag>("OntvinkBedrag"),
};
constinit const MemberTable CBlokSpecBuitenland::kMemberTable{kSpecBlockRows, &CBlok::kMemberTable};

constexpr MemberEntry kWithholdingBlockRows[] = {
    FunctionRow<&CBlokBronBuitenland::VISBronbelasting>("VISBronbelasting"),
};
constinit const MemberTable CBlokBronBuitenland::kMemberTable{kWithholdingBlockRows,
                                                              &CBlokSpecBuitenland::kMemberTable};

// --- every block -------------------------------------------------------------------------------

int CBlokSpecBuitenland::VisibleRowCount() { return std::clamp(VisibleRows(), 0, RowCount()); }

// Loops over all RowCount rows rather than VisibleRowCount, unlike the other sums in this file. It
// relies on rows past the visible count reading as empty.
GomValue CBlokSpecBuitenland::TotalAmount() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    GomValue total = EmptyNumber();
    if (!IsApplicable()) return total;
    for (int i = 0; i < RowCount(); ++i) total.AddAssign(Read(ForeignRow(i).wBedrag_));
    return total;
  });
}

bool CBlokSpecBuitenland::ContainsBelgium() {
  // An empty iAantalZichtbareRegels_ ends the check before VisibleRowCount is used. A row with no
  // country answered is skipped instead of being compared.
  if (!IsApplicable() || Read(iAantalZichtbareRegels_).IsEmpty()) return false;
  const GomValue belgium = GomValue::FromText("BEL");
  for (int i = 0; i < VisibleRowCount(); ++i) {
    const GomValue country = Read(ForeignRow(i).Land().sAntwoord_);
    if (!country.IsEmpty() && ValueEquals(country, belgium)) return true;
  }
  return false;
}

// No comparison amount in the base. The box-3 blocks and the plain withholding block do not
// override this, so their WRNBedragNietOK is always false.
GomValue CBlokSpecBuitenland::ComparisonAmount() { return EmptyNumber(); }

// Not memoised, so TotalAmount and ComparisonAmount are fetched on each call. Example: total 1200
// and comparison 1000 gives true. A comparison of 1200 or 1500 gives false, because equal is not
// less.
GomValue CBlokSpecBuitenland::WRNBedragNietOK() {
  if (!IsApplicable()) return GomValue::FromBool(false);
  const GomValue total = TotalAmount();
  const GomValue comparison = ComparisonAmount();
  // An empty comparison amount is never less: nothing to compare with, no warning.
  return GomValue::FromBool(!total.IsEmpty() && !comparison.IsEmpty() &&
                            ValueLess(comparison, total));
}

// Only returns an amount while the warning holds. For CBlokSpecBuitenlandBox1 this is the same
// help total that ComparisonAmount returns.
GomValue CBlokSpecBuitenland::OntvinkBedrag() {
  if (!WRNBedragNietOK().IsTrue()) return EmptyNumber();
  CBox1* box1 = Box1Above(*this);
  return box1 != nullptr ? box1->HulpTotaaIinkomenBox1() : EmptyNumber();
}

// --- withholding blocks ------------------------------------------------------------------------

GomValue CBlokBronBuitenland::VISBronbelasting() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    // Not applicable, or no visible row count entered, means no withholding column is shown.
    if (!IsApplicable() || Read(iAantalZichtbareRegels_).IsEmpty()) {
      return GomValue::FromBool(false);
    }
    // True at the first visible row whose withholding applies. Rows beyond VisibleRowCount are not
    // looked at, even when they are filled.
    for (int i = 0; i < VisibleRowCount(); ++i) {
      CBronbelasting* withholding = ForeignRow(i).Bronbelasting();
      if (withholding != nullptr && withholding->IsApplicable()) return GomValue::FromBool(true);
    }
    return GomValue::FromBool(false);
  });
}

// One loop serves all three totals. A row counts as asked only when it has a withholding and that
// withholding applies, so a row with a withholding that is not asked counts under kIncomeWithout.
GomValue CBlokBronBuitenland::SumVisibleRows(RowSum sum) {
  GomValue total = EmptyNumber();
  if (!IsApplicable() || Read(iAantalZichtbareRegels_).IsEmpty()) return total;
  for (int i = 0; i < VisibleRowCount(); ++i) {
    CRegelSpecBuitenland& row = ForeignRow(i);
    CBronbelasting* withholding = row.Bronbelasting();
    const bool asked = withholding != nullptr && withholding->IsApplicable();
    switch (sum) {
      case RowSum::kWithholding:
        // Adds the withheld amount whenever the row has a withholding, asked or not. The two
        // income sums test asked. Example: rows of 100 (asked) and 200 (not asked) give 100 with
        // withholding and 200 without.
        if (withholding != nullptr) total.AddAssign(Read(withholding->wBedrag_));
        break;
      case RowSum::kIncomeWith:
        if (asked) total.AddAssign(Read(row.wBedrag_));
        break;
      case RowSum::kIncomeWithout:
        if (!asked) total.AddAssign(Read(row.wBedrag_));
        break;
    }
  }
  return total;
}

GomValue CBlokBronBuitenland::TotalWithholdingTax() {
  // Each of the three totals has its own static head, so they are cached apart although they share
  // SumVisibleRows.
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this,
                                       [this] { return SumVisibleRows(RowSum::kWithholding); });
}

GomValue CBlokBronBuitenland::TotalIncomeWithWithholding() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this,
                                       [this] { return SumVisibleRows(RowSum::kIncomeWith); });
}

GomValue CBlokBronBuitenland::TotalIncomeWithoutWithholding() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this,
                                       [this] { return SumVisibleRows(RowSum::kIncomeWithout); });
}

// --- relevance by the area's selections ----------------------------------------------------------

bool CBlokSpecBuitenlandBox1::IsApplicable() {
  // The box-1 blocks read four different boxes of CDubbelBelBox1 and the box-3 blocks read boxes
  // of CDubbelBelBox3. A block inside an area of the other kind fails the cast in OpenedBy and
  // stays closed.
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return OpenedBy(*this, &CDubbelBelBox1::bOverigGeselecteerd_); });
}

bool CBlokBronBuitenlandBox1::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return OpenedBy(*this, &CDubbelBelBox1::bDividendGeselecteerd_); });
}

bool CBlokLoonBronBuitenland::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return OpenedBy(*this, &CDubbelBelBox1::bLoonGeselecteerd_); });
}

bool CBlokSportBronBuitenland::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return OpenedBy(*this, &CDubbelBelBox1::bSportGeselecteerd_); });
}

bool CBlokSpecBuitenlandBox3::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(
      head, *this, [this] { return OpenedBy(*this, &CDubbelBelBox3::bOnroerendGeselecteerd_); });
}

bool CBlokBronBuitenlandBox3::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return OpenedBy(*this, &CDubbelBelBox3::bAandelenGeselecteerd_); });
}

// --- comparison amounts --------------------------------------------------------------------------

GomValue CBlokSpecBuitenlandBox1::ComparisonAmount() {
  CBox1* box1 = Box1Above(*this);
  // With no box-1 page the comparison is empty, and the warning stays false.
  return box1 != nullptr ? box1->HulpTotaaIinkomenBox1() : EmptyNumber();
}

GomValue CBlokLoonBronBuitenland::ComparisonAmount() {
  GomValue sum = EmptyNumber();
  CBox1* box1 = Box1Above(*this);
  if (box1 == nullptr) return sum;
  // Foreign benefits plus foreign wages. A missing box-1 page returns the empty Number before
  // anything is read.
  sum.AddAssign(Read(box1->Loon().LoonBuitenland().wBedragUitkering_));
  sum.AddAssign(Read(box1->Loon().LoonBuitenland().wBedragWerk_));
  return sum;
}

GomValue CBlokBronBuitenlandBox1::ComparisonAmount() {
  GomValue sum = EmptyNumber();
  CBox1* box1 = Box1Above(*this);
  if (box1 == nullptr) return sum;
  // Income from other work plus income from assets made available, both taken from the business
  // income part of box 1.
  sum.AddAssign(box1->InkomenZakelijk().OverigWerk().Inkomsten());
  sum.AddAssign(box1->InkomenZakelijk().BeschikbaarGesteldBezit().Inkomsten());
  return sum;
}

GomValue CBlokSportBronBuitenland::ComparisonAmount() {
  GomValue sum = EmptyNumber();
  CBox1* box1 = Box1Above(*this);
  if (box1 == nullptr) return sum;
  // Present domestic employment income, foreign wages and other work income are added together, so
  // the sports total is checked against all three.
  sum.AddAssign(box1->Loon().LoonBinnenland().LoonTegenwoordig().InkomenTgwDienstbetrekking());
  sum.AddAssign(Read(box1->Loon().LoonBuitenland().wBedragWerk_));
  sum.AddAssign(box1->InkomenZakelijk().OverigWerk().Inkomsten());
  return sum;
}

/*
 * Computes the own home's periods. Each row turns its WOZ value, its day range and, where asked,
 * its ownership percentage into a notional rental value. The block sums those values, picks the
 * latest WOZ share, and tests whether the periods form a whole year and whether they overlap.
 * YearlyRentalValue applies the tax parameters' bands, and Forfait scales that result to the
 * period's days over the fiscal days of the return year, then rounds down to whole euros. Rows and
 * the percentage take their applicability from the block through Parent() casts, so a row outside
 * a CWoningHoofdBlok never applies. AfterReset seeds the first row with the whole year, and
 * IsEmpty treats that default as no period until some rental value exists.
 */
#include "taxmodel/ownhome/HomePeriods.h"

#include "core/components/ComponentValues.h"
#include "core/gom/CalcCache.h"
#include "core/root/CGOM.h"
#include "core/values/Calendar.h"
#include "core/values/TaxYear.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/ValueHelpers.h"
#include "taxmodel/common/WholeEuros.h"
#include "taxmodel/ownhome/OwnHome.h"

namespace {

// An empty Number is the form of a missing amount, which callers test with IsEmpty rather than
// comparing with zero.
GomValue EmptyAmount() { return GomValue::WithKind(ValueKind::Number); }
// The year's first and last day, used both for the default period and for the whole-year test.
GomValue Jan1() { return GomValue::FromDayMonth(1, 1); }
GomValue Dec31() { return GomValue::FromDayMonth(31, 12); }

// The band rates, highest band first: a WOZ value above the band's bound takes its rate.
struct RentalBand {
  TaxIntField lowerBound;
  TaxDoubleField rate;
};
// Scanned in order, so the first bound that the WOZ value exceeds wins; the array must keep the
// highest bound first for that to pick the right rate.
constexpr RentalBand kRentalBands[] = {
    {tpRentalValueBand1Lower, tpRentalValueBand1Rate},
    {tpRentalValueBand2Lower, tpRentalValueBand2Rate},
    {tpRentalValueBand3Lower, tpRentalValueBand3Rate},
    {tpRentalValueBand4Lower, tpRentalValueBand4Rate},
};

// Whether a day-month lies within [from, to], bounds included.
bool Within(const GomValue& day, const GomValue& from, const GomValue& to) {
  // Bounds are included, so a period ending 30-06 overlaps one starting 30-06 but not one starting
  // 01-07.
  return ValueGreaterOrEqual(day, from) && ValueLessOrEqual(day, to);
}

}  // namespace

double YearlyRentalValue(const TaxParameters& amounts, double woz) {
  const double top = amounts.Get(tpRentalValueTopThreshold);
  // Above the top threshold the band-1 rate applies to the threshold and the top rate to the
  // excess. For example, with a threshold of 1,000,000 and a WOZ of 1,200,000 the value is
  // 1,000,000 x band-1 rate + 200,000 x top rate.
  if (woz > top) {
    return top * amounts.Get(tpRentalValueBand1Rate) +
           amounts.Get(tpRentalValueTopRate) * (woz - top);
  }
  for (const RentalBand& band : kRentalBands) {
    // Below the threshold the whole value takes one rate, that of the first band whose bound it
    // exceeds. A value at or below every bound gives 0.
    if (woz > amounts.Get(band.lowerBound)) return amounts.Get(band.rate) * woz;
  }
  return 0.0;
}

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kWoningHoofdRegelRows[] = {
    AttributeRow<&CWoningHoofdRegel::dmVan_>("dmVan"),
    AttributeRow<&CWoningHoofdRegel::dmTot_>("dmTot"),
    AttributeRow<&CWoningHoofdRegel::wWoz_>("wWoz"),
    FunctionRow<&CWoningHoofdRegel::Forfait>("Forfait"),
};
constinit const MemberTable CWoningHoofdRegel::kMemberTable{kWoningHoofdRegelRows,
                                                            &CRegel::kMemberTable};

constexpr MemberEntry kWoningHoofdBlokRows[] = {
    FunctionRow<&CWoningHoofdBlok::TotaalHoofd>("TotaalHoofd"),
};
constinit const MemberTable CWoningHoofdBlok::kMemberTable{kWoningHoofdBlokRows,
                                                           &CBlok::kMemberTable};

// --- CPercentageEigendom -----------------------------------------------------------------------

bool CPercentageEigendom::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // Applies only under a row that sits inside a home's block, and only when the home's
    // full-ownership question is answered No.
    auto* row = dynamic_cast<CWoningHoofdRegel*>(Parent());
    CEigenWoning* home = row != nullptr ? row->OwnHome() : nullptr;
    return home != nullptr && row->IsApplicable() && home->VolEigendomsVraag().AnswerIsNo();
  });
}

// --- CWoningHoofdRegel -------------------------------------------------------------------------

void CWoningHoofdRegel::CreateChildren() {
  percentageEigendom_.Create("percentageEigendom", this, 1);
}

CWoningHoofdBlok* CWoningHoofdRegel::Block() const {
  return dynamic_cast<CWoningHoofdBlok*>(Parent());
}

CEigenWoning* CWoningHoofdRegel::OwnHome() const {
  const CWoningHoofdBlok* block = Block();
  return block != nullptr ? block->OwnHome() : nullptr;
}

bool CWoningHoofdRegel::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CWoningHoofdBlok* block = Block();
    return block != nullptr && block->IsApplicable();
  });
}

bool CWoningHoofdRegel::PercentageAsked() { return PercentageEigendom().IsApplicable(); }

bool CWoningHoofdRegel::IsComplete() {
  return IsApplicable() && !Read(dmVan_).IsEmpty() && !Read(dmTot_).IsEmpty() &&
         !Read(wWoz_).IsEmpty() &&
         (!PercentageAsked() || !Read(PercentageEigendom().pcWaarde_).IsEmpty());
}

bool CWoningHoofdRegel::IsEmpty() {
  // A row that does not apply counts as neither empty nor complete.
  if (!IsApplicable()) return false;
  const GomValue from = Read(dmVan_);
  const GomValue to = Read(dmTot_);
  CWoningHoofdBlok* block = Block();
  // The first row keeps the default whole year until some period has a rental value.
  const bool defaultYear = StoredRowNumber() == 0 && ValueEquals(from, Jan1()) &&
                           ValueEquals(to, Dec31()) && block != nullptr &&
                           block->TotaalHoofd().IsEmpty();
  // Only a row with both days missing counts as having no period; a single filled day already
  // counts as a period.
  const bool noPeriod = (from.IsEmpty() && to.IsEmpty()) || defaultYear;
  return noPeriod && Read(wWoz_).IsEmpty() &&
         (!PercentageAsked() || Read(PercentageEigendom().pcWaarde_).IsEmpty());
}

GomValue CWoningHoofdRegel::Forfait() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const TaxParameters* amounts = CurrentTaxParameters();
    CGOM* root = GomRootOf(*this);
    const GomValue woz = Read(wWoz_);
    const GomValue to = Read(dmTot_);
    const GomValue from = Read(dmVan_);
    // Any missing input, tax parameters or root gives an empty amount rather than zero.
    if (!IsApplicable() || woz.IsEmpty() || to.IsEmpty() || from.IsEmpty() || amounts == nullptr ||
        root == nullptr) {
      return EmptyAmount();
    }
    // Both days count; a period that ends before it starts has no length.
    const GomValue days = ValueSubtract(to, from);
    if (days.IsEmpty()) return EmptyAmount();
    // Prorated by days: a period of half the fiscal days gives half the yearly value, which is
    // then rounded down to whole euros.
    GomValue rentalValue =
        ValueMultiply(GomValue::FromDouble(YearlyRentalValue(*amounts, woz.NumberValue())),
                      ValueDivide(days, root->FiscaleDagenInAangifteJaar()));
    if (PercentageAsked()) {
      // Without the percentage the share of the home is unknown: no rental value.
      rentalValue =
          ValueMultiply(rentalValue, ValueDividedByInt(Read(PercentageEigendom().pcWaarde_), 100));
    }
    return RoundDownToEuro(rentalValue);
  });
}

GomValue CWoningHoofdRegel::OwnershipFactor() {
  if (!IsApplicable()) return CountValue();
  const GomValue percentage = Read(PercentageEigendom().pcWaarde_);
  // The percentage counts only where it is asked: 50 gives 0.5. Where it is not asked or is left
  // empty the factor is 1, so the share falls back to the full WOZ value.
  if (PercentageAsked() && !percentage.IsEmpty()) return ValueDividedByInt(percentage, 100);
  return GomValue::FromInt(1);
}

GomValue CWoningHoofdRegel::WozShare() {
  if (!IsApplicable()) return EmptyAmount();
  // For example, a WOZ of 300,000 at 50 percent gives 150,000.
  return ValueMultiply(Read(wWoz_), OwnershipFactor());
}

// --- CWoningHoofdBlok --------------------------------------------------------------------------

CEigenWoning* CWoningHoofdBlok::OwnHome() const { return dynamic_cast<CEigenWoning*>(Parent()); }

void CWoningHoofdBlok::AfterReset() {
  CBlok::AfterReset();
  // Runs after the base reset; a block without rows gets no default period.
  if (RowCount() == 0) return;
  // A fresh or cleared own home starts with one period covering the whole year.
  CWoningHoofdRegel& first = HomeRow(0);
  Write(first.dmVan_, Jan1(), kForced);
  Write(first.dmTot_, Dec31(), kForced);
}

GomValue CWoningHoofdBlok::TotaalHoofd() {
  GomValue total = EmptyAmount();
  if (!IsApplicable()) return total;
  // Sums every row, visible or not, because both rows apply together.
  for (int i = 0; i < RowCount(); ++i) total.AddAssign(HomeRow(i).Forfait());
  return total;
}

GomValue CWoningHoofdBlok::LatestWozShare() {
  if (!IsApplicable() || RowCount() == 0) return EmptyAmount();
  GomValue share = HomeRow(0).WozShare();
  GomValue end = Read(HomeRow(0).dmTot_);
  // Row 0 is the starting candidate. For example, row 0 ending 30-06 with share 150,000 and row 1
  // ending 31-12 with share 100,000 give 100,000.
  for (int i = 1; i < RowCount(); ++i) {
    CWoningHoofdRegel& row = HomeRow(i);
    const GomValue rowShare = row.WozShare();
    const GomValue rowEnd = Read(row.dmTot_);
    // Equal ends (both empty included) keep the greater share.
    if (ValueGreater(rowEnd, end) || (ValueEquals(rowEnd, end) && ValueGreater(rowShare, share))) {
      share = rowShare;
      end = rowEnd;
    }
  }
  return share;
}

bool CWoningHoofdBlok::CoversWholeYear() {
  if (!IsApplicable()) return false;
  const int year = CurrentTaxYear();
  // Chaining stops once it has joined as many rows as are complete; incomplete rows are skipped
  // throughout.
  const int complete = CountCompleteRows();
  GomValue start = GomValue::WithKind(ValueKind::DayMonth);
  GomValue end = GomValue::WithKind(ValueKind::DayMonth);
  int joined = 0;
  int first = 0;
  // The first complete row seeds the running period, and each later pass rescans the following
  // rows so periods join in any row order. For example, rows 01-07..31-12 then 01-01..30-06 join
  // through the second branch, with start becoming 01-01.
  for (int j = 0; j < RowCount(); ++j) {
    if (!HomeRow(j).IsComplete()) continue;
    if (joined == 0) {
      start = Read(HomeRow(j).dmVan_);
      end = Read(HomeRow(j).dmTot_);
      joined = 1;
      first = j;
    }
    for (int k = first + 1; k < RowCount(); ++k) {
      CWoningHoofdRegel& row = HomeRow(k);
      if (!row.IsComplete()) continue;
      const GomValue from = Read(row.dmVan_);
      const GomValue to = Read(row.dmTot_);
      // The 3112 and 0101 guards stop the running period growing past the year's end or before its
      // start; the day shifts are made in the current tax year.
      if (ValueNotEqualsText(end, "3112") && ValueEquals(ValueAddToDate(year, from, 0, -1), end)) {
        end = to;  // the row continues the running period
        ++joined;
      } else if (ValueNotEqualsText(start, "0101") &&
                 ValueEquals(ValueAddToDate(year, to, 0, 1), start)) {
        start = from;  // the row ends the day before the running period starts
        ++joined;
      }
    }
    if (joined == complete) break;
  }
  // A gap between the complete rows leaves start or end short of the year's bounds, so the result
  // is false.
  return ValueEquals(start, Jan1()) && ValueEquals(end, Dec31());
}

bool CWoningHoofdBlok::PeriodsOverlap() {
  // Each ordered pair is tested both ways, so a period that encloses another is caught from the
  // inner row: 01-01..31-12 and 01-03..30-06 overlap through 01-03. A row with one day missing
  // still has its filled day tested against rows that have both days.
  for (int i = 0; i < RowCount(); ++i) {
    const GomValue from = Read(HomeRow(i).dmVan_);
    const GomValue to = Read(HomeRow(i).dmTot_);
    for (int j = 0; j < RowCount(); ++j) {
      if (i == j) continue;
      const GomValue otherFrom = Read(HomeRow(j).dmVan_);
      const GomValue otherTo = Read(HomeRow(j).dmTot_);
      if (otherFrom.IsEmpty() || otherTo.IsEmpty()) continue;
      if ((!from.IsEmpty() && Within(from, otherFrom, otherTo)) ||
          (!to.IsEmpty() && Within(to, otherFrom, otherTo))) {
        return true;
      }
    }
  }
  return false;
}

/*
 * Implements a block of numbered rows (CBlok) and its rows (CRegel). The block's
 * iAantalZichtbareRegels attribute is the shared state: a row applies only while its number is
 * below that count. The block's emptiness and in-use tests follow from its rows. AfterReset sets
 * the count to the block's minimum, and RGLSchonen lowers it past trailing empty rows.
 */
#include "core/components/CBlok.h"

#include <algorithm>
#include <string>

#include "core/components/ComponentValues.h"
#include "core/gom/CalcCache.h"

// --- CRegel ------------------------------------------------------------------------------------

constexpr MemberEntry kRegelRows[] = {
    AttributeRow<&CRegel::bDone_>("bDone"),
    FunctionRow<&CRegel::TXTIndexPlus1>("TXTIndexPlus1"),
    FunctionRow<&CRegel::ERRRegelOK>("ERRRegelOK"),
    FunctionRow<&CRegel::VISEersteRegel>("VISEersteRegel"),
};
constinit const MemberTable CRegel::kMemberTable{kRegelRows, &Component::kMemberTable};

// Row k applies only when k is below the count. With a count of 3, rows 0, 1 and 2 apply and row 3
// does not. A row outside a CBlok depends only on Component's test.
bool CRegel::IsApplicable() {
  if (!Component::IsApplicable()) return false;
  auto* block = dynamic_cast<CBlok*>(Parent());
  if (block == nullptr) return true;
  // An empty count makes every row inapplicable.
  const GomValue visible = Read(block->iAantalZichtbareRegels_);
  return !visible.IsEmpty() && ValueLess(CountValue(rowNumber_), visible);
}

bool CRegel::IsInUse() { return IsApplicable() && !IsEmpty(); }

// An inapplicable row answers 0, the same number as the first row.
int CRegel::RowNumber() { return IsApplicable() ? rowNumber_ : 0; }

// Numbers from one: row 0 shows "1".
GomValue CRegel::TXTIndexPlus1() {
  if (!IsApplicable()) return GomValue::WithKind(ValueKind::Text);
  return GomValue::FromText(std::to_string(rowNumber_ + 1));
}

// An applicable row passes when it is empty or complete; an inapplicable one fails.
GomValue CRegel::ERRRegelOK() {
  return GomValue::FromBool(IsApplicable() && (IsEmpty() || IsComplete()));
}

GomValue CRegel::VISEersteRegel() { return GomValue::FromBool(IsApplicable() && rowNumber_ == 0); }

// --- CBlok -------------------------------------------------------------------------------------

constexpr MemberEntry kBlokRows[] = {
    AttributeRow<&CBlok::bDone_>("bDone"),
    AttributeRow<&CBlok::iAantalZichtbareRegels_>("iAantalZichtbareRegels"),
    FunctionRow<&CBlok::RGLSchonen>("RGLSchonen"),
    FunctionRow<&CBlok::ERRBlokOK>("ERRBlokOK"),
    FunctionRow<&CBlok::ERRIsLeeg>("ERRIsLeeg"),
};
constinit const MemberTable CBlok::kMemberTable{kBlokRows, &Component::kMemberTable};

CBlok::CBlok(std::int16_t minimumVisibleRows, std::int16_t rowCount)
    : minimumVisibleRows_(minimumVisibleRows), rowCount_(rowCount) {}

// Numbers the rows by their position in regels_; CRegel::IsApplicable relies on these numbers.
void CBlok::CreateChildren() {
  for (int i = 0; i < regels_.Count(); ++i) Row(i).SetRowNumber(i);
}

// Restores the visible count to the minimum given to the constructor, assigning the stored value
// directly instead of going through Write.
void CBlok::AfterReset() {
  iAantalZichtbareRegels_.Stored().Assign(CountValue(minimumVisibleRows_));
}

// Rows beyond the visible count are inapplicable and so never in use; an inapplicable block counts
// as empty.
bool CBlok::IsEmpty() {
  if (!IsApplicable()) return true;
  for (int i = 0; i < regels_.Count(); ++i) {
    if (Row(i).IsInUse()) return false;
  }
  return true;
}

bool CBlok::IsInUse() { return IsApplicable() && !IsEmpty(); }

GomValue CBlok::ERRBlokOK() { return GomValue::FromBool(IsApplicable()); }

GomValue CBlok::ERRIsLeeg() { return GomValue::FromBool(IsApplicable() && IsEmpty()); }

// Counts over all created rows, not only the visible ones.
int CBlok::CountCompleteRows() {
  int complete = 0;
  for (int i = 0; i < regels_.Count(); ++i) {
    if (Row(i).IsComplete()) ++complete;
  }
  return complete;
}

int CBlok::VisibleRows() { return static_cast<int>(ValueAsInt(Read(iAantalZichtbareRegels_))); }

// Example: minimum 2, count 5, rows 3 and 4 empty, row 2 filled: k stops at 2 and the count
// becomes 3. With rows 0 to 4 all empty, k ends at -1 and the count falls back to 2. The new count
// is written forced, and all cached calculations are dropped because row applicability reads it. A
// count at or below the minimum is left alone, and the answer is always true.
GomValue CBlok::RGLSchonen() {
  const GomValue visible = Read(iAantalZichtbareRegels_);
  if (IsApplicable() && !visible.IsEmpty()) {
    // Rows beyond the created ones do not exist: the walk starts at the last real row.
    const int n = static_cast<int>(std::min<long>(ValueAsInt(visible), regels_.Count()));
    if (n > minimumVisibleRows_) {
      int k = n - 1;
      while (k >= 0 && Row(k).IsEmpty()) --k;
      // Nothing is written unless the walk found at least one trailing empty row.
      if (k + 1 != n) {
        const int rows = std::max(k + 1, static_cast<int>(minimumVisibleRows_));
        Write(iAantalZichtbareRegels_, CountValue(rows), kForced);
        CalcCache::Instance().InvalidateAll();
      }
    }
  }
  return GomValue::FromBool(true);
}

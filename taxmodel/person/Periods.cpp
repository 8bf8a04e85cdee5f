/*
 * Implements the marital-status periods: CPeriode reads its two DayMonth attributes and tests
 * whether they start on, end on or stray from the edges of the year, each test false while the
 * period is not relevant. Every subclass takes its relevance from sibling answers, found through
 * the asking parent. Change hooks keep the periods linked: an edited cohabitation period moves the
 * care period's start. GA's J answer calls the once-only prefill of the address period, whose flag
 * AfterReset clears.
 */
#include "taxmodel/person/Periods.h"

#include "core/values/Calendar.h"
#include "core/values/TaxYear.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/ValueHelpers.h"
#include "taxmodel/person/Cohabitation.h"
#include "taxmodel/person/Marriage.h"

namespace {

// Year-less DayMonths that the period attributes are compared against.
GomValue Jan1() { return GomValue::FromDayMonth(1, 1); }
GomValue Dec31() { return GomValue::FromDayMonth(31, 12); }

// The component that asks for the period; null for a period hung anywhere else.
template <class Asker>
Asker* AskerOf(const Component& period) {
  // Null when the parent is not of the asked type, and each caller in this file checks for that.
  return dynamic_cast<Asker*>(period.Parent());
}

}  // namespace

constexpr MemberEntry kPeriodeRows[] = {
    AttributeRow<&CPeriode::dmVan_>("dmVan"),
    AttributeRow<&CPeriode::dmTot_>("dmTot"),
};
constinit const MemberTable CPeriode::kMemberTable{kPeriodeRows, &Component::kMemberTable};

// --- CPeriode ----------------------------------------------------------------------------------

bool CPeriode::HasInput() {
  // Both days are required, so a half-filled period counts as no input.
  return IsApplicable() && !Read(dmVan_).IsEmpty() && !Read(dmTot_).IsEmpty();
}

bool CPeriode::StartsOnJan1() { return IsApplicable() && ValueEquals(Read(dmVan_), Jan1()); }

bool CPeriode::EndsOnDec31() { return IsApplicable() && ValueEquals(Read(dmTot_), Dec31()); }

bool CPeriode::IsWholeYear() { return StartsOnJan1() && EndsOnDec31(); }

bool CPeriode::StartsAfterJan1() {
  const GomValue from = Read(dmVan_);
  // An empty first day is not "after": 1-1 gives false, 2-1 gives true.
  return IsApplicable() && !from.IsEmpty() && ValueNotEquals(from, Jan1());
}

bool CPeriode::EndsBeforeYearEnd() {
  const GomValue to = Read(dmTot_);
  // Compares the last day by its text with "3112", so 31-12 gives false and 30-12 gives true,
  // while an empty day gives false.
  return IsApplicable() && !to.IsEmpty() && ValueNotEqualsText(to, "3112");
}

// --- CSamenwoonPeriode -------------------------------------------------------------------------

void CSamenwoonPeriode::AfterReset() {
  // Living together starts out as the whole year.
  Write(dmVan_, Jan1(), kForced);
  // Both days are written, so a reset cohabitation period counts as filled for HasInput.
  Write(dmTot_, Dec31(), kForced);
}

bool CSamenwoonPeriode::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CSamenwonend* asker = AskerOf<CSamenwonend>(*this);
    // Relevant only while the asker's ZelfdeAdres question is answered J.
    return asker != nullptr && Component::IsApplicable() && asker->ZelfdeAdres().AnswerIsYes();
  });
}

void CSamenwoonPeriode::AfterMemberChange(const MemberEntry& /*row*/) {
  CSamenwonend* asker = AskerOf<CSamenwonend>(*this);
  // After any edit of a relevant cohabitation period, the care period's start is recomputed from
  // it.
  if (asker != nullptr && IsApplicable()) asker->VerzorgingPeriode().SetStartFromCohabitation();
}

// --- CVerzorgingPeriode ------------------------------------------------------------------------

bool CVerzorgingPeriode::IsApplicable() {
  CSamenwonend* asker = AskerOf<CSamenwonend>(*this);
  if (asker == nullptr) return false;
  CElkaarsFiscPartnerVraag& eachOther = asker->ElkaarsFiscPartner();
  // Relevant when OpgenomenVerzorging is J and ElkaarsFiscPartner is either not asked or answered
  // J. Unlike its siblings, this test is not memoised and is worked out on each call.
  return Component::IsApplicable() && asker->OpgenomenVerzorging().AnswerIsYes() &&
         (!eachOther.IsApplicable() || eachOther.AnswerIsYes());
}

void CVerzorgingPeriode::SetStartFromCohabitation() {
  CSamenwonend* asker = AskerOf<CSamenwonend>(*this);
  if (asker == nullptr) return;
  if (asker->ElkaarsFiscPartner().IsApplicable()) {
    // When the couple is asked about being each other's fiscal partner, care starts on 1-1,
    // whatever the cohabitation period holds.
    Write(dmVan_, Jan1(), kForcedNotified);
    return;
  }
  CSamenwoonPeriode& together = asker->SamenwoonPeriode();
  const GomValue lastDay = Read(together.dmTot_);
  // Nothing is written while cohabitation is not relevant or its last day is empty, so the earlier
  // start remains. Example: living together ending 30-6 gives a care start of 1-7.
  if (together.IsApplicable() && !lastDay.IsEmpty()) {
    // The day after living together ended; 31 December moves to 1 January.
    Write(dmVan_, ValueAddToDate(CurrentTaxYear(), lastDay, 0, 1), kForcedNotified);
  }
}

// --- CGetrouwdPeriode --------------------------------------------------------------------------

bool CGetrouwdPeriode::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CGetrouwd* asker = AskerOf<CGetrouwd>(*this);
    // Asked only when HJ is answered N.
    return asker != nullptr && Component::IsApplicable() && asker->HeleJaar().AnswerIsNo();
  });
}

// --- CAdresPeriode -----------------------------------------------------------------------------

bool CAdresPeriode::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CGetrouwd* asker = AskerOf<CGetrouwd>(*this);
    return asker != nullptr && Component::IsApplicable() && asker->GezamenlijkAdres().AnswerIsYes();
  });
}

void CAdresPeriode::PrefillWholeYearOnce() {
  CGetrouwd* asker = AskerOf<CGetrouwd>(*this);
  // Skips when there is no CGetrouwd parent, when the period is not relevant, when the couple was
  // not married all year, after an earlier prefill, or when either day already holds a value.
  if (asker == nullptr || !IsApplicable() || !asker->HeleJaar().AnswerIsYes() || prefilled_ != 0 ||
      !Read(dmVan_).IsEmpty() || !Read(dmTot_).IsEmpty()) {
    return;
  }
  Write(dmVan_, Jan1(), kForcedNotified);
  Write(dmTot_, Dec31(), kForcedNotified);
  // Set only after both writes, and cleared again only by AfterReset.
  prefilled_ = 1;
}

/*
 * Implements when each question of the married branch is asked and what dates the answers give.
 * Each question reaches its siblings through the parent CGetrouwd and applies only once the
 * earlier answers are in, so HJ, GP, GA, AP, SV and SD come up in that sequence.
 * CGetrouwd::HasInput walks the same chain. IsPartYearMarriage, PeriodStart and PeriodEnd turn the
 * answers into the marriage's span within the tax year, which the marital status combines. Most
 * tests are memoised per component through a static CalcCache head of their own.
 */
#include "taxmodel/person/Marriage.h"

#include "core/values/TaxYear.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/person/MaritalStatus.h"

namespace {

// An empty value of DayMonth kind, returned while the marriage is not relevant or its end date is
// still unknown.
GomValue EmptyDayMonth() { return GomValue::WithKind(ValueKind::DayMonth); }

}  // namespace

// The dynamic_cast gives null when the parent is not a CGetrouwd, and both questions in this file
// check for that before use.
CGetrouwd* CGetrouwdVraag::Getrouwd() const { return dynamic_cast<CGetrouwd*>(Parent()); }

// --- the questions -----------------------------------------------------------------------------

bool CGezamenlijkAdresVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CGetrouwd* g = Getrouwd();
    // GA waits for HJ to be answered. When GP is asked (HJ answered N), GP must also have both
    // days, so HJ = N with GP's last day still empty keeps GA hidden.
    if (g == nullptr || !Component::IsApplicable() || !g->HeleJaar().HasInput()) return false;
    CGetrouwdPeriode& married = g->GetrouwdPeriode();
    return !married.IsApplicable() || married.HasInput();
  });
}

void CGezamenlijkAdresVraag::AfterMemberChange(const MemberEntry& /*row*/) {
  CGetrouwd* g = Getrouwd();
  // Only a relevant J answer triggers the prefill. PrefillWholeYearOnce checks for itself that HJ
  // is J and that AP is empty, so a J given after HJ = N leaves AP untouched.
  if (g != nullptr && IsApplicable() && AnswerIsYes()) g->AdresPeriode().PrefillWholeYearOnce();
}

bool CScheidingsVerzoek::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CGetrouwd* g = Getrouwd();
    if (g == nullptr || !Component::IsApplicable() || !g->GezamenlijkAdres().HasInput()) {
      return false;
    }
    CAdresPeriode& address = g->AdresPeriode();
    // A joint-address period that applies but is not fully filled holds SV back, like GP does for
    // GA.
    if (address.IsApplicable() && !address.HasInput()) return false;
    // Asked when there is no joint address, or when GP's or AP's last day is not 31-12. Example:
    // married all year with AP from 1-1 to 30-6 asks SV, because GP is not relevant and counts as
    // not ending early.
    return g->GezamenlijkAdres().AnswerIsNo() || g->GetrouwdPeriode().EndsBeforeYearEnd() ||
           address.EndsBeforeYearEnd();
  });
}

// --- CScheidingsVerzoekDatum -------------------------------------------------------------------

constexpr MemberEntry kScheidingsVerzoekDatumRows[] = {
    AttributeRow<&CScheidingsVerzoekDatum::dVerzoekDatum_>("dVerzoekDatum"),
    FunctionRow<&CScheidingsVerzoekDatum::ERRNietInRange>("ERRNietInRange"),
};
constinit const MemberTable CScheidingsVerzoekDatum::kMemberTable{kScheidingsVerzoekDatumRows,
                                                                  &Component::kMemberTable};

bool CScheidingsVerzoekDatum::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* g = dynamic_cast<CGetrouwd*>(Parent());
    // Casts the parent directly, because this component is not a CGetrouwdVraag.
    return g != nullptr && Component::IsApplicable() && g->ScheidingsVerzoek().AnswerIsYes();
  });
}

bool CScheidingsVerzoekDatum::HasInput() {
  // Going through IsApplicable means a date left over from an earlier J counts as no input once SV
  // turns to N.
  return IsApplicable() && !Read(dVerzoekDatum_).IsEmpty();
}

GomValue CScheidingsVerzoekDatum::ERRNietInRange() {
  const int year = CurrentTaxYear();
  const GomValue date = Read(dVerzoekDatum_);
  // For tax year Y the date is accepted from 1-1 of Y-5 through 31-12 of Y. The error shows only
  // while the date is asked.
  return GomValue::FromBool(IsApplicable() &&
                            (ValueLess(date, GomValue::FromDate(1, 1, year - 5)) ||
                             ValueGreater(date, GomValue::FromDate(31, 12, year))));
}

// --- CGetrouwd ---------------------------------------------------------------------------------

constexpr MemberEntry kGetrouwdRows[] = {
    FunctionRow<&CGetrouwd::ERRHuwelijksConflict>("ERRHuwelijksConflict"),
};
constinit const MemberTable CGetrouwd::kMemberTable{kGetrouwdRows, &Component::kMemberTable};

void CGetrouwd::CreateChildren() {
  // ORDER: creation order, so the saved return's indices.
  heleJaar_.Create("heleJaarVraag", this, 1);
  getrouwdPeriode_.Create("getrouwdPeriode", this, 1);
  gezamenlijkAdres_.Create("gezamenlijkAdres", this, 1);
  adresPeriode_.Create("adresPeriode", this, 1);
  scheidingsVerzoek_.Create("scheidingsVerzoek", this, 1);
  scheidingsVerzoekDatum_.Create("scheidingsVerzoekDatum", this, 1);
}

bool CGetrouwd::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* status = dynamic_cast<CBurgerlijkeStaat*>(Parent());
    // Relevant only while the shared marital status answers 'G'.
    return status != nullptr && Component::IsApplicable() && status->IsMarried();
  });
}

bool CGetrouwd::HasInput() {
  // The whole-year question follows this component's relevance, so it is not tested again.
  if (!HeleJaar().HasInput()) return false;
  Component* const details[] = {&GetrouwdPeriode(), &GezamenlijkAdres(), &AdresPeriode(),
                                &ScheidingsVerzoek(), &ScheidingsVerzoekDatum()};
  for (Component* detail : details) {
    // Details that do not apply are skipped. With HJ = J and GA = N, only HJ, GA and SV (plus SD
    // when SV is J) must be answered.
    if (detail->IsApplicable() && !detail->HasInput()) return false;
  }
  return true;
}

GomValue CGetrouwd::ERRHuwelijksConflict() {
  // Flags HJ answered N together with a GP that runs from 1-1 to 31-12.
  return GomValue::FromBool(IsApplicable() && HeleJaar().AnswerIsNo() &&
                            GetrouwdPeriode().IsWholeYear());
}

GomValue CGetrouwd::RequestDate() const { return Read(ScheidingsVerzoekDatum().dVerzoekDatum_); }

bool CGetrouwd::IsPartYearMarriage() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    if (!IsApplicable()) return false;
    CGetrouwdPeriode& married = GetrouwdPeriode();
    CAdresPeriode& address = AdresPeriode();
    // Both the marriage and the joint address began after 1 January. Each StartsAfterJan1 is false
    // unless its period applies and has a first day.
    if (married.StartsAfterJan1() && address.StartsAfterJan1()) return true;
    // Married late, with no joint address and no divorce request.
    if (HeleJaar().AnswerIsNo() && married.StartsAfterJan1() && GezamenlijkAdres().AnswerIsNo() &&
        ScheidingsVerzoek().AnswerIsNo()) {
      return true;
    }
    const int year = CurrentTaxYear();
    const GomValue date = RequestDate();
    // A divorce request dated no later than 31-12 of the tax year. Either the joint address ended
    // before year end, or there was no joint address and the request falls within the tax year
    // itself, so a request from an earlier year without a joint address does not count here.
    return ScheidingsVerzoek().AnswerIsYes() &&
           ValueLessOrEqual(date, GomValue::FromDate(31, 12, year)) &&
           (address.EndsBeforeYearEnd() ||
            (GezamenlijkAdres().AnswerIsNo() &&
             ValueGreater(date, GomValue::FromDate(31, 12, year - 1))));
  });
}

GomValue CGetrouwd::PeriodStart() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyDayMonth();
    // Married all year starts on 1-1, whatever GP and AP hold.
    if (HeleJaar().AnswerIsYes()) return GomValue::FromDayMonth(1, 1);
    const GomValue address = Read(AdresPeriode().dmVan_);
    const GomValue married = Read(GetrouwdPeriode().dmVan_);
    // Takes the earlier first day: GP from 1-3 and AP from 1-2 give 1-2.
    return ValueLess(address, married) ? address : married;  // an empty address leaves GP's
  });
}

GomValue CGetrouwd::PeriodEnd() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyDayMonth();
    // Without a divorce request the marriage runs to 31-12.
    if (!ScheidingsVerzoek().AnswerIsYes()) return GomValue::FromDayMonth(31, 12);
    // A J without a date leaves the end unknown rather than guessing it.
    if (!ScheidingsVerzoekDatum().HasInput()) return EmptyDayMonth();
    // The marriage ends at the request's day, or with the joint address when that ended later or
    // the request dates from before the tax year.
    const GomValue date = RequestDate();
    // Drops the request's year, so it can be compared with AP's DayMonth.
    const GomValue requestDay = GomValue::FromDayMonth(date.Day(), date.Month());
    const GomValue addressEnd = Read(AdresPeriode().dmTot_);
    // Example: a request on 15-8 of the tax year with AP ending 30-9 gives 30-9; with AP ending
    // 30-6 it gives 15-8.
    if (date.Year() < CurrentTaxYear() || ValueLess(requestDay, addressEnd)) return addressEnd;
    return requestDay;
  });
}

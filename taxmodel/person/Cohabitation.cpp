/*
 * Decides which questions under "samenwonend" are asked, and derives the couple's partner tests
 * and period bounds from the answers. Each question reaches its siblings through its CSamenwonend
 * parent, and most relevance tests are memoised under a static CalcCache::Head per method. SK, EK,
 * PP, EW, MK and DP form a chain: each is asked only after the one before it, found through
 * ConditionBefore, was answered N. Member changes on ZA, OV and EF move the care period's start.
 * PeriodStart and PeriodEnd merge the cohabitation and care periods into one span.
 */
#include "taxmodel/person/Cohabitation.h"

#include "core/components/CAangifte.h"
#include "core/root/CGOM.h"
#include "core/values/Calendar.h"
#include "core/values/TaxYear.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/person/MaritalStatus.h"

namespace {

// A notarial contract counts for a filer who is 18 by the end of the tax year at the latest
// (born before 1 January of the tax year - 17); without a birth date it is not asked.
bool FilerOldEnoughForContract(const Component& question) {
  // The comparison is strict. For tax year Y, a filer born on 1 January Y-17 fails and one born on
  // 31 December Y-18 passes. A missing return or birth component gives false, so NC is then never
  // asked.
  CAangifte* filer = FilerReturn(question);
  CGeboorte* birth = filer != nullptr ? filer->Geboorte() : nullptr;
  return birth != nullptr &&
         ValueLess(birth->Geboorte(), GomValue::FromDate(1, 1, CurrentTaxYear() - 17));
}

}  // namespace

CSamenwonend* CSamenwonendVraag::Samenwonend() const {
  return dynamic_cast<CSamenwonend*>(Parent());
}

// --- the questions -----------------------------------------------------------------------------

bool CZelfdeAdresVraag::IsApplicable() {
  // Only Component's base rule applies here. The static head gives this method its own memo entry,
  // as in every memoised test below.
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] { return Component::IsApplicable(); });
}

// Not memoised, so it follows ZA's answer and SP's end on each call. Either route alone is enough
// for OV to be asked.
bool COpgenomenVerzorgingVraag::IsApplicable() {
  CSamenwonend* s = Samenwonend();
  return s != nullptr && Component::IsApplicable() &&
         (s->ZelfdeAdres().AnswerIsNo() || s->SamenwoonPeriode().EndsBeforeYearEnd());
}

bool CElkaarsFiscPartnerVraag::IsApplicable() {
  CSamenwonend* s = Samenwonend();
  return s != nullptr && Component::IsApplicable() && s->ZelfdeAdres().AnswerIsNo() &&
         s->OpgenomenVerzorging().AnswerIsYes();
}

bool CNotarieelContractVraag::IsApplicable() {
  static CalcCache::Head head;
  // NC uses the same period test as SK and adds the age check. A filer without a birth date, or
  // one too young, skips NC and SK takes its place.
  return MemoisedTruth(head, *this, [this] {
    CSamenwonend* s = Samenwonend();
    return s != nullptr && Component::IsApplicable() && s->LivedTogetherToYearEndOrCare() &&
           FilerOldEnoughForContract(*this);
  });
}

bool CSamenKindVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CSamenwonend* s = Samenwonend();
    if (s == nullptr || !Component::IsApplicable()) return false;
    // Takes the place of the contract question when that one is not asked.
    CNotarieelContractVraag& contract = s->NotarielContract();
    // When NC is asked, only an N on it leads on to SK. A J on NC already meets a partner
    // condition, and the rest of the chain stays closed.
    return contract.IsApplicable() ? contract.AnswerIsNo() : s->LivedTogetherToYearEndOrCare();
  });
}

bool CVolgendeVoorwaardeVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CSamenwonend* s = Samenwonend();
    // before is null for SK, which is first in ConditionChain, and for any question outside the
    // chain, so such a question fails here. SK overrides IsApplicable with its own rule. Example:
    // EW is asked only when PP was answered N.
    CVraag* before = s != nullptr ? s->ConditionBefore(*this) : nullptr;
    return before != nullptr && Component::IsApplicable() && before->AnswerIsNo();
  });
}

bool CZelfdePersoonFipaVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CSamenwonend* s = Samenwonend();
    // s is not null whenever the base rule holds, because that rule already needed the parent to
    // find MK. When the rule fails, && stops before s is used.
    return CVolgendeVoorwaardeVraag::IsApplicable() && !s->ElkaarsFiscPartner().IsApplicable();
  });
}

// --- change reactions: they replace the answer-change reaction of a plain question -------------

void CZelfdeAdresVraag::AfterMemberChange(const MemberEntry& /*row*/) {
  CSamenwonend* s = Samenwonend();
  // Runs after any member change, not only a change of the answer, but moves the care period's
  // start only while ZA is asked.
  if (s != nullptr && IsApplicable()) s->VerzorgingPeriode().SetStartFromCohabitation();
}

void CElkaarsFiscPartnerVraag::AfterMemberChange(const MemberEntry& /*row*/) {
  CSamenwonend* s = Samenwonend();
  if (s != nullptr && IsApplicable()) s->VerzorgingPeriode().SetStartFromCohabitation();
}

void COpgenomenVerzorgingVraag::AfterMemberChange(const MemberEntry& /*row*/) {
  CSamenwonend* s = Samenwonend();
  // Unlike ZA and EF, only a J answer moves the care period's start; an N leaves it as it was.
  if (s != nullptr && IsApplicable() && AnswerIsYes()) {
    s->VerzorgingPeriode().SetStartFromCohabitation();
  }
}

// --- CSamenwonend ------------------------------------------------------------------------------

void CSamenwonend::CreateChildren() {
  // ORDER: creation order, so the saved return's indices.
  opgenomenVerzorging_.Create("opgenomenVerzorgingVraag", this, 1);
  elkaarsFiscPartner_.Create("elkaarsFiscPartnerVraag", this, 1);
  verzorgingPeriode_.Create("verzorgingPeriode", this, 1);
  notarielContract_.Create("notarielContract", this, 1);
  samenKind_.Create("samenKind", this, 1);
  erkendKind_.Create("erkendKind", this, 1);
  partnerPensioen_.Create("partnerPensioen", this, 1);
  eigenWoning_.Create("eigenWoning", this, 1);
  dezelfdePersoonFipa_.Create("dezelfdePersoonFipa", this, 1);
  zelfdeAdres_.Create("zelfdeAdres", this, 1);
  samenwoonPeriode_.Create("samenwoonPeriode", this, 1);
  minderjarigKind_.Create("minderjarigKindVraag", this, 1);
}

bool CSamenwonend::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* status = dynamic_cast<CBurgerlijkeStaat*>(Parent());
    return status != nullptr && Component::IsApplicable() && status->IsCohabiting();
  });
}

bool CSamenwonend::HasInput() {
  if (!IsApplicable()) return false;
  // Children that are not asked are skipped. Any asked child without input makes the whole
  // component incomplete.
  Component* const children[] = {
      &NotarielContract(), &SamenKind(),           &ErkendKind(),        &PartnerPensioen(),
      &EigenWoning(),      &DezelfdePersoonFipa(), &ZelfdeAdres(),       &SamenwoonPeriode(),
      &MinderjarigKind(),  &OpgenomenVerzorging(), &VerzorgingPeriode(), &ElkaarsFiscPartner(),
  };
  for (Component* child : children) {
    if (child->IsApplicable() && !child->HasInput()) return false;
  }
  return true;
}

bool CSamenwonend::MeetsPartnerCondition() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    if (!IsApplicable()) return false;
    // ZA, SP, OV and VP are left out of this list; a single J among these eight conditions is
    // enough.
    CVraag* const conditions[] = {
        &NotarielContract(), &SamenKind(),           &ErkendKind(),      &PartnerPensioen(),
        &EigenWoning(),      &DezelfdePersoonFipa(), &MinderjarigKind(), &ElkaarsFiscPartner(),
    };
    for (CVraag* condition : conditions) {
      if (condition->AnswerIsYes()) return true;
    }
    return false;
  });
}

CVraag* CSamenwonend::ConditionBefore(const CVraag& question) const {
  const std::array<CVraag*, 6> chain = ConditionChain();
  // Starting at 1 gives SK, at index 0, no predecessor. Example: DP is found at index 5, and MK at
  // index 4 is returned.
  for (std::size_t i = 1; i < chain.size(); ++i) {
    if (chain[i] == &question) return chain[i - 1];
  }
  return nullptr;
}

bool CSamenwonend::LivedTogetherToYearEndOrCare() {
  CSamenwoonPeriode& together = SamenwoonPeriode();
  // Not memoised. Without SP input the result is false whatever the care answers are; with SP
  // input, any of the three alternatives is enough.
  return together.HasInput() && (together.EndsOnDec31() || OpgenomenVerzorging().AnswerIsNo() ||
                                 VerzorgingPeriode().HasInput());
}

bool CSamenwonend::LivesTogetherWholeYear() {
  if (!IsApplicable()) return false;
  CSamenwoonPeriode& together = SamenwoonPeriode();
  CVerzorgingPeriode& care = VerzorgingPeriode();
  // An SP covering the whole year wins. Otherwise an SP with input decides alone, through the
  // handover test below. Only when SP is not asked or empty does a whole-year care period count.
  if (together.IsWholeYear()) return true;
  if (together.IsApplicable() && together.HasInput()) {
    // Together from 1 January until one of them went into care the next day, and in care until
    // 31 December.
    const GomValue dayAfter = ValueAddToDate(CurrentTaxYear(), Read(together.dmTot_), 0, 1);
    return care.HasInput() && ValueEquals(dayAfter, Read(care.dmVan_)) && together.StartsOnJan1() &&
           care.EndsOnDec31();
  }
  return care.IsWholeYear();
}

GomValue CSamenwonend::PeriodStart() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const GomValue empty = GomValue::WithKind(ValueKind::DayMonth);
    if (!IsApplicable()) return empty;
    CSamenwoonPeriode& together = SamenwoonPeriode();
    CVerzorgingPeriode& care = VerzorgingPeriode();
    const bool togetherGiven = together.HasInput();
    const bool careGiven = care.HasInput();
    if (togetherGiven && careGiven) {
      const GomValue a = Read(together.dmVan_);
      const GomValue b = Read(care.dmVan_);
      // Example: SP from 1 March and VP from 1 February give 1 February. On equal dates b is
      // returned, which is the same date.
      return ValueLess(a, b) ? a : b;  // the earlier start
    }
    if (togetherGiven) return Read(together.dmVan_);
    if (careGiven) return Read(care.dmVan_);
    return empty;
  });
}

GomValue CSamenwonend::PeriodEnd() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const GomValue empty = GomValue::WithKind(ValueKind::DayMonth);
    if (!IsApplicable()) return empty;
    CSamenwoonPeriode& together = SamenwoonPeriode();
    CVerzorgingPeriode& care = VerzorgingPeriode();
    const bool togetherGiven = together.HasInput();
    const bool careGiven = care.HasInput();
    if (togetherGiven && careGiven) {
      const GomValue a = Read(together.dmTot_);
      const GomValue b = Read(care.dmTot_);
      // Example: SP until 30 June and VP until 31 December give 31 December.
      return ValueLess(a, b) ? b : a;  // the later end
    }
    if (togetherGiven) return Read(together.dmTot_);
    if (careGiven) return Read(care.dmTot_);
    return empty;
  });
}

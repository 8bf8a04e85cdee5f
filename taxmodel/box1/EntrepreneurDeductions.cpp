/*
 * Computes the entrepreneur deductions that reduce a person's profit. COndernemersAftrek sits
 * below CWinst, reads the profit as an entrepreneur from that parent, and makes all its children
 * depend on that profit being filled in. The self-employed deduction (CAftrekZelf) and the
 * starter's deduction (CAftrekSpec) come from the year's figures, halved for age. CAftrekSpec nets
 * them against what this year's profit could not absorb (CAftrekNietGebruikt) or adds what earlier
 * years carry forward (CVorigNietGebruikt); which of the two applies depends on whether the profit
 * exceeds the self-employed deduction. The total then adds research, co-working, starter and
 * cessation amounts, the MKB exemption applies a rate to the profit less that total, and the
 * warnings compare the entered amounts with the year's maxima.
 */
#include "taxmodel/box1/EntrepreneurDeductions.h"

#include "core/gom/CalcCache.h"
#include "core/values/TaxYear.h"
#include "core/values/ValueOps.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/box1/Business.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/ValueHelpers.h"
#include "taxmodel/person/Person.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

// The self-employed and starter's deductions are halved for a person 65 before the tax year.
bool HalvedForAge(const Component& component) {
  // A component outside a return has no person and is never halved.
  CPersoon* person = PersonOf(component);
  return person != nullptr && person->Was65BeforeYear();
}

bool HoursCriterionMet(const Component& component) {
  COndernemersAftrek* deductions = EnclosingDeductions(component);
  // The hours criterion is the same yes to ZelfstandigenVraag that grants the self-employed
  // deduction; without an enclosing COndernemersAftrek it is not met.
  return deductions != nullptr && deductions->AftrekZelf().ZelfstandigenVraag().AnswerIsYes();
}

GomValue SelfEmployedDeductionOf(const Component& component) {
  COndernemersAftrek* deductions = EnclosingDeductions(component);
  // These helpers search every level upward, so children at any depth read the same self-employed
  // deduction and profit.
  return deductions != nullptr ? deductions->AftrekZelf().Zelfstandigenaftrek() : EmptyNumber();
}

GomValue ProfitOf(const Component& component) {
  COndernemersAftrek* deductions = EnclosingDeductions(component);
  return deductions != nullptr ? deductions->ProfitAsEntrepreneur() : EmptyNumber();
}

CAftrekSpec* EnclosingSpec(const Component& component) {
  // Only the direct parent counts as the spec.
  return dynamic_cast<CAftrekSpec*>(component.Parent());
}

}  // namespace

// --- arithmetic --------------------------------------------------------------------------------

GomValue YearDeduction(TaxIntField field, bool granted, bool halved) {
  // An ungranted deduction is an empty Number, not 0, so the IsEmpty tests in
  // CSpeurOntwikkelingsaftrek and CStartersaftrek treat it as absent.
  if (!granted) return EmptyNumber();
  const GomValue deduction = YearFigure(field);
  return halved ? HalvedUpToWholeEuro(deduction) : deduction;
}

GomValue RealisedDeduction(const GomValue& selfEmployed, const GomValue& starter,
                           const GomValue& notAbsorbed, const GomValue& earlierYears) {
  GomValue realised = selfEmployed;
  realised.AddAssign(starter);
  realised.SubtractAssign(notAbsorbed);
  realised.AddAssign(earlierYears);
  // Example: a self-employed deduction of 6,000, no starter's deduction, 4,000 not absorbed and
  // nothing from earlier years gives 2,000; a negative sum is floored at 0.
  return ValueLessThanInt(realised, 0) ? GomValue::FromInt(0) : realised;
}

GomValue ProfitExemption(const GomValue& profit, const GomValue& deductions, double rate) {
  GomValue exemption = profit;
  exemption.SubtractAssign(deductions);
  // Example: a profit of 40,000 less 10,000 deductions leaves 30,000, which is multiplied by the
  // rate and then rounded up to whole euros.
  exemption = ValueTimesFactor(exemption, rate);
  RoundUpToWholeEuro(exemption);
  return exemption;
}

COndernemersAftrek* EnclosingDeductions(const Component& component) {
  for (Component* c = component.Parent(); c != nullptr && !c->IsRoot(); c = c->Parent()) {
    if (auto* deductions = dynamic_cast<COndernemersAftrek*>(c)) return deductions;
  }
  return nullptr;
}

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kOndernemersAftrekRows[] = {
    FunctionRow<&COndernemersAftrek::WinstVoorAftrek>("WinstVoorAftrek"),
    FunctionRow<&COndernemersAftrek::TotaalOndernemersaftrek>("TotaalOndernemersaftrek"),
    FunctionRow<&COndernemersAftrek::WinstNaOndernemersaftrek>("WinstNaOndernemersaftrek"),
    FunctionRow<&COndernemersAftrek::MkbWinstvrijstelling>("MkbWinstvrijstelling"),
    FunctionRow<&COndernemersAftrek::TXTMaxMeewerkAftrek>("TXTMaxMeewerkAftrek"),
    FunctionRow<&COndernemersAftrek::TXTMaxArbeidsOngeschiktheidstartAftrek>(
        "TXTMaxArbeidsOngeschiktheidstartAftrek"),
    FunctionRow<&COndernemersAftrek::TXTMaxStakingsAftrek>("TXTMaxStakingsAftrek"),
    FunctionRow<&COndernemersAftrek::ERRMeewerkaftrekTeHoog>("ERRMeewerkaftrekTeHoog"),
    FunctionRow<&COndernemersAftrek::ERRStartersaftrekTeHoog>("ERRStartersaftrekTeHoog"),
    FunctionRow<&COndernemersAftrek::ERRStartersaftrekHogerWinst>("ERRStartersaftrekHogerWinst"),
    FunctionRow<&COndernemersAftrek::ERRStakingsaftrekTeHoog>("ERRStakingsaftrekTeHoog"),
};
constinit const MemberTable COndernemersAftrek::kMemberTable{kOndernemersAftrekRows,
                                                             &Component::kMemberTable};

constexpr MemberEntry kAftrekZelfRows[] = {
    FunctionRow<&CAftrekZelf::Zelfstandigenaftrek>("Zelfstandigenaftrek"),
};
constinit const MemberTable CAftrekZelf::kMemberTable{kAftrekZelfRows, &Component::kMemberTable};

constexpr MemberEntry kAftrekSpecRows[] = {
    FunctionRow<&CAftrekSpec::Startersaftrek>("Startersaftrek"),
    FunctionRow<&CAftrekSpec::Gerealiseerd>("Gerealiseerd"),
};
constinit const MemberTable CAftrekSpec::kMemberTable{kAftrekSpecRows, &Component::kMemberTable};

constexpr MemberEntry kAftrekNietGebruiktRows[] = {
    FunctionRow<&CAftrekNietGebruikt::Waarde>("Waarde"),
};
constinit const MemberTable CAftrekNietGebruikt::kMemberTable{kAftrekNietGebruiktRows,
                                                              &Component::kMemberTable};

constexpr MemberEntry kVorigNietGebruiktRows[] = {
    FunctionRow<&CVorigNietGebruikt::ERRNietGebruiktTeHoog>("ERRNietGebruiktTeHoog"),
    FunctionRow<&CVorigNietGebruikt::ZAJaarErvoor>("ZAJaarErvoor"),
    FunctionRow<&CVorigNietGebruikt::ERRNietGebruiktTOVEerder>("ERRNietGebruiktTOVEerder"),
};
constinit const MemberTable CVorigNietGebruikt::kMemberTable{kVorigNietGebruiktRows,
                                                             &CBedrag::kMemberTable};

constexpr MemberEntry kSpeurOntwikkelingsaftrekRows[] = {
    FunctionRow<&CSpeurOntwikkelingsaftrek::TXTBasisSpeurOntwikkelingsAftrek>(
        "TXTBasisSpeurOntwikkelingsAftrek"),
    FunctionRow<&CSpeurOntwikkelingsaftrek::TXTMaxSpeurOntwikkelingsAftrek>(
        "TXTMaxSpeurOntwikkelingsAftrek"),
    FunctionRow<&CSpeurOntwikkelingsaftrek::ERRSpeurOntwikkelingsaftrekOngelijk>(
        "ERRSpeurOntwikkelingsaftrekOngelijk"),
};
constinit const MemberTable CSpeurOntwikkelingsaftrek::kMemberTable{kSpeurOntwikkelingsaftrekRows,
                                                                    &CBedrag::kMemberTable};

// --- COndernemersAftrek ------------------------------------------------------------------------

void COndernemersAftrek::CreateChildren() {
  aftrekZelf_.Create("aftrekZelf", this, 1);
  aftrekSpec_.Create("aftrekSpec", this, 1);
  speurOntwikkelingsaftrek_.Create("speurOntwikkelingsaftrek", this, 1);
  meewerkaftrek_.Create("meewerkaftrek", this, 1);
  startersaftrek_.Create("startersaftrek", this, 1);
  stakingsaftrek_.Create("stakingsaftrek", this, 1);
}

GomValue COndernemersAftrek::ProfitAsEntrepreneur() const {
  auto* profit = dynamic_cast<CWinst*>(Parent());
  // Only the profit as an entrepreneur; the co-entitled profit is left out. The result is empty
  // when the parent is not a CWinst.
  return profit != nullptr ? Read(profit->WinstAlsOndernemer().wBedrag_) : EmptyNumber();
}

bool COndernemersAftrek::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // With no profit as an entrepreneur, all deductions, maxima and warnings below read as absent
    // or false.
    return Component::IsApplicable() && !ProfitAsEntrepreneur().IsEmpty();
  });
}

GomValue COndernemersAftrek::WinstVoorAftrek() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    auto* profit = dynamic_cast<CWinst*>(Parent());
    if (!IsApplicable() || profit == nullptr) return EmptyNumber();
    return ValueAdd(ProfitAsEntrepreneur(), Read(profit->WinstMedegerechtigheid().wBedrag_));
  });
}

GomValue COndernemersAftrek::TotaalOndernemersaftrek() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    GomValue total = AftrekSpec().Gerealiseerd();  // empty without the hours criterion
    total.AddAssign(Read(SpeurOntwikkelingsaftrek().wBedrag_));
    // The co-working deduction counts only with a yes to the self-employed question; otherwise an
    // entered amount is ignored.
    if (AftrekZelf().ZelfstandigenVraag().AnswerIsYes()) {
      total.AddAssign(Read(Meewerkaftrek().wBedrag_));
    }
    // This entered amount, checked against the disabled-starter maximum, is separate from the
    // starter's deduction that Gerealiseerd already holds.
    total.AddAssign(Read(Startersaftrek().wBedrag_));
    total.AddAssign(Read(Stakingsaftrek().wBedrag_));
    return total;
  });
}

GomValue COndernemersAftrek::WinstNaOndernemersaftrek() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    GomValue profit = WinstVoorAftrek();
    profit.SubtractAssign(TotaalOndernemersaftrek());
    return profit;
  });
}

GomValue COndernemersAftrek::MkbWinstvrijstelling() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    // The rate is read before the applicability test; an empty rate grants no exemption.
    const GomValue rate = YearFigure(tpSmeProfitExemptionRate);
    if (!IsApplicable() || rate.IsEmpty()) return EmptyNumber();
    // The profit as a co-entitled person does not count.
    return ProfitExemption(ProfitAsEntrepreneur(), TotaalOndernemersaftrek(), rate.NumberValue());
  });
}

GomValue COndernemersAftrek::TXTMaxMeewerkAftrek() {
  // The maxima are shown only while the deductions apply.
  return IsApplicable() ? YearFigure(tpCoWorkingDeductionShareMax) : EmptyNumber();
}

GomValue COndernemersAftrek::TXTMaxArbeidsOngeschiktheidstartAftrek() {
  return IsApplicable() ? YearFigure(tpStarterDeductionDisabledMax) : EmptyNumber();
}

GomValue COndernemersAftrek::TXTMaxStakingsAftrek() {
  return IsApplicable() ? YearFigure(tpCessationDeductionMax) : EmptyNumber();
}

GomValue COndernemersAftrek::ERRMeewerkaftrekTeHoog() {
  const GomValue share = YearFigure(tpCoWorkingDeductionShareMax);
  if (!IsApplicable() || share.IsEmpty()) return Bool(false);
  // An empty profit gives no limit, and so no error.
  const GomValue limit = NumberTimesValue(share.NumberValue(), ProfitAsEntrepreneur());
  return Bool(ValueGreater(Read(Meewerkaftrek().wBedrag_), limit));
}

GomValue COndernemersAftrek::ERRStartersaftrekTeHoog() {
  return Bool(IsApplicable() && ValueGreater(Read(Startersaftrek().wBedrag_),
                                             YearFigure(tpStarterDeductionDisabledMax)));
}

GomValue COndernemersAftrek::ERRStartersaftrekHogerWinst() {
  const GomValue profit = ProfitAsEntrepreneur();
  // Only a profit of at least 0 is compared, so a loss raises no error.
  return Bool(IsApplicable() && ValueAtLeastInt(profit, 0) &&
              ValueGreater(Read(Startersaftrek().wBedrag_), profit));
}

GomValue COndernemersAftrek::ERRStakingsaftrekTeHoog() {
  return Bool(IsApplicable() &&
              ValueGreater(Read(Stakingsaftrek().wBedrag_), YearFigure(tpCessationDeductionMax)));
}

// --- the self-employed and starter's deductions ------------------------------------------------

GomValue CAftrekZelf::Zelfstandigenaftrek() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    // Granted only with a yes to the self-employed question, and halved when the person was 65
    // before the year.
    return YearDeduction(tpSelfEmployedDeduction,
                         IsApplicable() && ZelfstandigenVraag().AnswerIsYes(), HalvedForAge(*this));
  });
}

void CAftrekSpec::CreateChildren() {
  startersVraag_.Create("startersVraag", this, 1);
  aftrekNietGebruikt_.Create("aftrekNietGebruikt", this, 1);
  vorigNietGebruikt_.Create("vorigNietGebruikt", this, 1);
}

// Not memoised, unlike its siblings; it also carries the hours criterion to the starter's
// deduction and the realised total.
bool CAftrekSpec::IsApplicable() { return Component::IsApplicable() && HoursCriterionMet(*this); }

GomValue CAftrekSpec::Startersaftrek() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    return YearDeduction(tpStarterDeduction, IsApplicable() && StartersVraag().AnswerIsYes(),
                         HalvedForAge(*this));
  });
}

GomValue CAftrekSpec::Gerealiseerd() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    // Example: a self-employed deduction of 6,000 against a profit of 2,000 leaves 4,000
    // unabsorbed, so 6,000 − 4,000 = 2,000 is realised.
    return RealisedDeduction(SelfEmployedDeductionOf(*this), Startersaftrek(),
                             AftrekNietGebruikt().Waarde(), Read(VorigNietGebruikt().wBedrag_));
  });
}

bool CAftrekSpec::ProfitAboveSelfEmployedDeduction() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // Example: with a self-employed deduction of 6,000, a profit of 2,000 gives false and the
    // unabsorbed part applies; a profit of 10,000 gives true and earlier years apply. Both also
    // need the starter's question answered no.
    return IsApplicable() && ValueLess(SelfEmployedDeductionOf(*this), ProfitOf(*this));
  });
}

// --- what the profit cannot absorb, and earlier years ------------------------------------------

bool CAftrekNietGebruikt::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CAftrekSpec* spec = EnclosingSpec(*this);
    return spec != nullptr && Component::IsApplicable() && spec->StartersVraag().AnswerIsNo() &&
           !spec->ProfitAboveSelfEmployedDeduction();
  });
}

GomValue CAftrekNietGebruikt::Waarde() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    GomValue unabsorbed = SelfEmployedDeductionOf(*this);
    const GomValue profit = ProfitOf(*this);
    // Only a positive profit reduces the amount: 6,000 against 2,000 leaves 4,000, while a loss or
    // an empty profit leaves the whole 6,000.
    if (ValueGreaterThanInt(profit, 0)) unabsorbed.SubtractAssign(profit);
    return unabsorbed;
  });
}

bool CVorigNietGebruikt::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CAftrekSpec* spec = EnclosingSpec(*this);
    return spec != nullptr && Component::IsApplicable() && spec->StartersVraag().AnswerIsNo() &&
           spec->ProfitAboveSelfEmployedDeduction();
  });
}

GomValue CVorigNietGebruikt::ERRNietGebruiktTeHoog() {
  // The amount carried forward may not exceed the profit left after the self-employed deduction:
  // 10,000 − 6,000 allows at most 4,000.
  return Bool(
      IsApplicable() &&
      ValueGreater(Read(wBedrag_), ValueSubtract(ProfitOf(*this), SelfEmployedDeductionOf(*this))));
}

GomValue CVorigNietGebruikt::ZAJaarErvoor() {
  // Not memoised; while this applies the previous year's figure is always granted, halved or not.
  if (!IsApplicable()) return EmptyNumber();
  // Halved over 66 by birth year alone: without a birth date (year 0) it is halved too.
  return YearDeduction(tpSelfEmployedDeductionPreviousYear, true,
                       BirthYearOf(*this) < CurrentTaxYear() - 66);
}

GomValue CVorigNietGebruikt::ERRNietGebruiktTOVEerder() {
  // The entered amount may not exceed the previous year's figure as computed here.
  return Bool(IsApplicable() && ValueGreater(Read(wBedrag_), ZAJaarErvoor()));
}

// --- research and development, and a disabled starter ------------------------------------------

bool CSpeurOntwikkelingsaftrek::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    Component* deductions = Parent();
    // Applies only while the parent applies and the self-employed deduction was granted, which is
    // not empty.
    return deductions != nullptr && deductions->IsApplicable() &&
           !SelfEmployedDeductionOf(*this).IsEmpty();
  });
}

GomValue CSpeurOntwikkelingsaftrek::TXTBasisSpeurOntwikkelingsAftrek() {
  return IsApplicable() ? YearFigure(tpResearchDeductionBase) : EmptyNumber();
}

GomValue CSpeurOntwikkelingsaftrek::TXTMaxSpeurOntwikkelingsAftrek() {
  return IsApplicable() ? YearFigure(tpResearchDeductionStarters) : EmptyNumber();
}

GomValue CSpeurOntwikkelingsaftrek::ERRSpeurOntwikkelingsaftrekOngelijk() {
  const GomValue claimed = Read(wBedrag_);
  // An empty claim raises no error; a filled one must equal either the base figure or the
  // starters' figure.
  return Bool(IsApplicable() && !claimed.IsEmpty() &&
              ValueNotEquals(claimed, TXTBasisSpeurOntwikkelingsAftrek()) &&
              ValueNotEquals(claimed, TXTMaxSpeurOntwikkelingsAftrek()));
}

bool CStartersaftrek::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // Needs a birth year after T − 66 in tax year T (year 0, for a missing birth date, fails), no
    // self-employed deduction, and a positive profit.
    return Component::IsApplicable() && BirthYearOf(*this) > CurrentTaxYear() - 66 &&
           SelfEmployedDeductionOf(*this).IsEmpty() && ValueGreaterThanInt(ProfitOf(*this), 0);
  });
}

/*
 * Decides when a person's Zvw page opens, computes its page members, tells each child question
 * whether it applies, and gives CBerekenen its profit total. IsApplicable joins two tests:
 * PassesRulesBesidesWages (filer or joint request, the special-situation answers, at least one
 * filled income) and domestic wages staying below a maximum pro-rated by liable days over a
 * 360-day year. Nearly every member starts from IsApplicable. The block flags chain: VISBlok5
 * needs VISBlok1, and several child questions need VISBlok5. CMilitairPeriodeZvw judges whether
 * the service period fills the year and checks its dates against the person's birth date, and
 * members are memoised under function-local cache heads.
 */
#include "calculation/zvw/Zvw.h"

#include "calculation/Berekenen.h"
#include "calculation/CalcInputs.h"
#include "calculation/CalcValues.h"
#include "calculation/Premiums.h"
#include "calculation/zvw/ZvwChildren.h"
#include "core/components/ChildArrays.h"
#include "core/components/ComponentValues.h"
#include "core/values/TaxYear.h"
#include "core/values/TaxYearDates.h"
#include "core/values/ValueOps.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/person/Person.h"

using namespace calc;

namespace {

// Days in the year as counted here, with 30-day months: the divisor of the pro-rating and the
// bound for a whole year of military service.
constexpr long kYearDays = 360;

// The hidden value of the block flags is a false flag, not an empty one.
GomValue EmptyBool() { return Flag(false); }

}  // namespace

// --- member tables -----------------------------------------------------------------------------

// ORDER: the member index is how screens address a member.
constexpr MemberEntry kZvwRows[] = {
    AttributeRow<&CZvw::bDone_>("bDone"),
    FunctionRow<&CZvw::WinstZvwTotaal>("WinstZvwTotaal"),
    FunctionRow<&CZvw::OntvinkLoon>("OntvinkLoon"),
    FunctionRow<&CZvw::LoonZvwWetTeHoog>("LoonZvwWetTeHoog"),
    FunctionRow<&CZvw::VISBlok1>("VISBlok1"),
    FunctionRow<&CZvw::VISBlok5>("VISBlok5"),
    FunctionRow<&CZvw::BERLoonZvwIRTMaximum>("BERLoonZvwIRTMaximum"),
    FunctionRow<&CZvw::ERRBuitenlandLoonGeenZvwInhoudingTeHoog>(
        "ERRBuitenlandLoonGeenZvwInhoudingTeHoog"),
};
constinit const MemberTable CZvw::kMemberTable{kZvwRows, &Component::kMemberTable};

constexpr MemberEntry kMilitairPeriodeRows[] = {
    AttributeRow<&CMilitairPeriodeZvw::dmVan_>("dmVan"),
    AttributeRow<&CMilitairPeriodeZvw::dmTot_>("dmTot"),
    FunctionRow<&CMilitairPeriodeZvw::VISHeleJaarMilitair>("VISHeleJaarMilitair"),
    FunctionRow<&CMilitairPeriodeZvw::ERRVanDatumVoorGeboortedatum>("ERRVanDatumVoorGeboortedatum"),
    FunctionRow<&CMilitairPeriodeZvw::ERRTotDatumOpOfNa65eVerjaardag>(
        "ERRTotDatumOpOfNa65eVerjaardag"),
};
constinit const MemberTable CMilitairPeriodeZvw::kMemberTable{kMilitairPeriodeRows,
                                                              &Component::kMemberTable};

// --- tree --------------------------------------------------------------------------------------

namespace {

// Every array here holds the one child made by CreateSingleChild, so element 0 is that child;
// CreateChildren must have run, and the cast relies on the type created there.
template <class T>
T& ChildOf(const ComponentArray& array) {
  return static_cast<T&>(array.At(0));
}

}  // namespace

void CZvw::CreateChildren() {
  // ORDER: the order of the questions on the page.
  CreateSingleChild<CMilitairZvwVraag>(militairZvwVraag_, "militairZvwVraag", this);
  CreateSingleChild<CMilitairPeriodeZvw>(militairPeriodeZvw_, "militairPeriodeZvw", this);
  CreateSingleChild<CAlimentatieZvwVraag>(alimentatieZvwVraag_, "alimentatieZvwVraag", this);
  CreateSingleChild<CWinstZvwVraag>(winstZvwVraag_, "winstZvwVraag", this);
  CreateSingleChild<CWinstZvw>(winstZvw_, "winstZvw", this);
  CreateSingleChild<CWinstAlsDeelvisserVraag>(winstAlsDeelvisserVraag_, "winstAlsDeelvisserVraag",
                                              this);
  CreateSingleChild<CWinstAlsDeelvisser>(winstAlsDeelvisser_, "winstAlsDeelvisser", this);
  CreateSingleChild<CInkomenNietSocialeStelselVraag>(inkomenNietSocialeStelselVraag_,
                                                     "inkomenNietSocialeStelselVraag", this);
  CreateSingleChild<CInkomenCorrectie>(inkomenCorrectie_, "inkomenCorrectie", this);
  CreateSingleChild<CInkomenVermindering>(inkomenVermindering_, "inkomenVermindering", this);
  CreateSingleChild<CBuitenlandLoonGeenZvwIngehoudenVraag>(
      buitenlandLoonGeenZvwIngehoudenVraag_, "buitenlandLoonGeenZvwIngehoudenVraag", this);
  CreateSingleChild<CBuitenlandLoonGeenZvwInhouding>(buitenlandLoonGeenZvwInhouding_,
                                                     "buitenlandLoonGeenZvwInhouding", this);
}

CMilitairZvwVraag& CZvw::MilitairZvwVraag() const {
  return ChildOf<CMilitairZvwVraag>(militairZvwVraag_);
}
CMilitairPeriodeZvw& CZvw::MilitairPeriodeZvw() const {
  return ChildOf<CMilitairPeriodeZvw>(militairPeriodeZvw_);
}
CAlimentatieZvwVraag& CZvw::AlimentatieZvwVraag() const {
  return ChildOf<CAlimentatieZvwVraag>(alimentatieZvwVraag_);
}
CWinstZvwVraag& CZvw::WinstZvwVraag() const { return ChildOf<CWinstZvwVraag>(winstZvwVraag_); }
CWinstZvw& CZvw::WinstZvw() const { return ChildOf<CWinstZvw>(winstZvw_); }
CWinstAlsDeelvisserVraag& CZvw::WinstAlsDeelvisserVraag() const {
  return ChildOf<CWinstAlsDeelvisserVraag>(winstAlsDeelvisserVraag_);
}
CWinstAlsDeelvisser& CZvw::WinstAlsDeelvisser() const {
  return ChildOf<CWinstAlsDeelvisser>(winstAlsDeelvisser_);
}
CInkomenNietSocialeStelselVraag& CZvw::InkomenNietSocialeStelselVraag() const {
  return ChildOf<CInkomenNietSocialeStelselVraag>(inkomenNietSocialeStelselVraag_);
}
CInkomenCorrectie& CZvw::InkomenCorrectie() const {
  return ChildOf<CInkomenCorrectie>(inkomenCorrectie_);
}
CInkomenVermindering& CZvw::InkomenVermindering() const {
  return ChildOf<CInkomenVermindering>(inkomenVermindering_);
}
CBuitenlandLoonGeenZvwIngehoudenVraag& CZvw::BuitenlandLoonGeenZvwIngehoudenVraag() const {
  return ChildOf<CBuitenlandLoonGeenZvwIngehoudenVraag>(buitenlandLoonGeenZvwIngehoudenVraag_);
}
CBuitenlandLoonGeenZvwInhouding& CZvw::BuitenlandLoonGeenZvwInhouding() const {
  return ChildOf<CBuitenlandLoonGeenZvwInhouding>(buitenlandLoonGeenZvwInhouding_);
}

// Parent() must be the person's CAangifte; the static_cast does not check this.
CAangifte& CZvw::PersonReturn() const { return static_cast<CAangifte&>(*Parent()); }

GomValue CZvw::AmountOf(const CBedrag& amount) { return Read(amount.wBedrag_); }

// --- inputs ------------------------------------------------------------------------------------

GomValue CZvw::LiableDays() {
  // Liable days come from the care premium page. Without that page the value is empty, and
  // ProratedMaximum treats empty as a whole year.
  auto* premium = dynamic_cast<CPremieVerz*>(ChildAtPath(PersonReturn(), path::kCarePremium));
  return premium != nullptr ? premium->LiableDays() : EmptyAmount();
}

GomValue CZvw::ProratedMaximum() {
  GomValue days = LiableDays();
  // Empty or unset days count as a full 360. Example: with a maximum of 72000 and 90 liable days
  // the result is 72000 * 90 / 360 = 18000.
  const double d = days.IsEmpty() || days.IsUnset() ? kYearDays : days.NumberValue();
  // The product first, then the division; nothing rounded.
  return GomValue::FromDouble(CBerekenen::Amounts().Get(tpZvwMaxIncome) * d / kYearDays);
}

GomValue CZvw::DomesticWagesOrZero() {
  // Uses Component::IsApplicable, not this class's override, because CZvw::IsApplicable calls this
  // method and the override would recurse. Empty wages become 0 so the comparison with the maximum
  // has a number.
  if (!Component::IsApplicable()) return EmptyAmount();
  return EmptyAsZero(AmountAt(PersonReturn(), path::kDomesticWagesTotal));
}

bool CZvw::PassesRulesBesidesWages() {
  // Also the base test, for the same reason: IsApplicable and BERLoonZvwIRTMaximum call this
  // method.
  if (!Component::IsApplicable()) return false;
  CAangifte& person = PersonReturn();
  // The partner's page belongs to a joint request only.
  if (!person.IsDeclarant() && !RequestIsJoint(*this)) return false;
  // When special situations apply, the page goes on only after a yes to the premiums-only
  // question, or after a no there together with a yes to the AWBZ question.
  if (AppliesAt(person, path::kSpecialSituations) &&
      !AnsweredYesAt(person, path::kOnlyPremiumsQuestion) &&
      !(AnsweredNoAt(person, path::kOnlyPremiumsQuestion) &&
        AnsweredYesAt(person, path::kAwbzQuestion))) {
    return false;
  }
  // ORDER: tested in this order, the first filled one decides.
  for (const ReadPath* income :
       {&path::kProfitTaxable, &path::kOtherWorkIncome, &path::kAlimonyTotal,
        &path::kPeriodicBenefitsTotal, &path::kForeignWagesWork, &path::kForeignWagesBenefits}) {
    // Any one filled income source is enough; with none filled the page stays closed whatever the
    // wages are.
    if (!AmountAt(person, *income).IsEmpty()) return true;
  }
  return false;
}

bool CZvw::IsApplicable() {
  static CalcCache::Head head;
  // Open when the other rules pass and the domestic wages (empty read as 0) stay strictly below
  // the pro-rated maximum; wages equal to it close the page. The head is a function-local static
  // shared by every CZvw.
  return MemoisedTruth(head, *this, [this] {
    return PassesRulesBesidesWages() && ValueLess(DomesticWagesOrZero(), ProratedMaximum());
  });
}

GomValue CZvw::DomesticWages() {
  static CalcCache::Head head;
  return Memo(head, [this] {
    // Empty while the page is closed; unlike DomesticWagesOrZero, an empty wage total stays empty
    // here.
    return IsApplicable() ? AmountAt(PersonReturn(), path::kDomesticWagesTotal) : EmptyAmount();
  });
}

GomValue CZvw::WagesAndProfit() {
  static CalcCache::Head head;
  return Memo(head, [this] {
    // Domestic wages plus the profit entered in WinstZvw; LoonZvwWetTeHoog holds this sum against
    // the whole-year maximum.
    return IsApplicable() ? ValueAdd(DomesticWages(), AmountOf(WinstZvw())) : EmptyAmount();
  });
}

bool CZvw::HasWagesOrBenefits() {
  return IsApplicable() && (!AmountAt(PersonReturn(), path::kPresentWagesTotal).IsEmpty() ||
                            !AmountAt(PersonReturn(), path::kEarlierWagesTotal).IsEmpty());
}

bool CZvw::HasForeignWages() {
  return IsApplicable() && !AmountAt(PersonReturn(), path::kForeignWagesWork).IsEmpty();
}

bool CZvw::HasBusinessProfit() {
  return IsApplicable() && !AmountAt(PersonReturn(), path::kProfitTaxable).IsEmpty();
}

// --- members -----------------------------------------------------------------------------------

GomValue CZvw::WinstZvwTotaal() {
  static CalcCache::Head head;
  return Memo(head, [this] {
    // The profit plus the fisherman's profit; CBerekenen::BijdrageZVW reads this total.
    return IsApplicable() ? ValueAdd(AmountOf(WinstZvw()), AmountOf(WinstAlsDeelvisser()))
                          : EmptyAmount();
  });
}

GomValue CZvw::OntvinkLoon() {
  static CalcCache::Head head;
  return Memo(head, [this] {
    if (!IsApplicable()) return EmptyAmount();
    CAangifte& person = PersonReturn();
    // Starts from the wages, read as 0 when empty, then adds the foreign wages, foreign benefits,
    // profit, other work income, alimony and periodic benefits in that order.
    GomValue total = DomesticWagesOrZero();
    for (const GomValue& income :
         {AmountAt(person, path::kForeignWagesWork), AmountAt(person, path::kForeignWagesBenefits),
          AmountAt(person, path::kProfitTaxable), AmountAt(person, path::kOtherWorkIncome),
          AmountAt(person, path::kAlimonyTotal), AmountAt(person, path::kPeriodicBenefitsTotal)}) {
      total = ValueAdd(total, income);
    }
    return total;
  });
}

GomValue CZvw::LoonZvwWetTeHoog() {
  static CalcCache::Head head;
  return Memo(head, [this] {
    // Against the whole year's maximum, not the pro-rated one.
    return Flag(IsApplicable() &&
                ValueGreaterOrEqual(WagesAndProfit(),
                                    GomValue::FromInt(CBerekenen::Amounts().Get(tpZvwMaxIncome))));
  });
}

GomValue CZvw::VISBlok1() {
  static CalcCache::Head head;
  return Memo(head, [this] {
    if (!IsApplicable()) return EmptyBool();
    CWinstZvwVraag& question = WinstZvwVraag();
    // Block 1 shows when the profit question does not apply or is answered no, or when the profit
    // is filled and wages plus profit stay below the whole-year maximum.
    return Flag(!question.IsApplicable() || question.AnswerIsNo() ||
                (!AmountOf(WinstZvw()).IsEmpty() && !LoonZvwWetTeHoog().IsTrue()));
  });
}

GomValue CZvw::VISBlok5() {
  static CalcCache::Head head;
  return Memo(head, [this] {
    // Block 5 needs block 1: while block 1 is hidden this flag is false too, and so is every child
    // question that tests it.
    if (!IsApplicable() || !VISBlok1().IsTrue()) return EmptyBool();
    CMilitairZvwVraag& question = MilitairZvwVraag();
    CMilitairPeriodeZvw& period = MilitairPeriodeZvw();
    // Shown when the military question does not apply or is answered no, or when both dates are
    // filled and the period falls short of the whole year; a whole year of service hides the
    // block.
    return Flag(!question.IsApplicable() || question.AnswerIsNo() ||
                (!period.Van().IsEmpty() && !period.Tot().IsEmpty() && !period.CoversWholeYear()));
  });
}

GomValue CZvw::BERLoonZvwIRTMaximum() {
  // While the page is open: 'J' when wages and profit reach the whole-year maximum, else 'N'.
  if (IsApplicable()) return GomValue::FromChar(LoonZvwWetTeHoog().IsTrue() ? 'J' : 'N');
  // Closed because the withheld wages already reach the pro-rated maximum: still 'J'.
  if (PassesRulesBesidesWages() && ValueGreaterOrEqual(DomesticWagesOrZero(), ProratedMaximum())) {
    return GomValue::FromChar('J');
  }
  // Every other closed case, including rules that fail, gives an empty character.
  return EmptyChar();
}

GomValue CZvw::ERRBuitenlandLoonGeenZvwInhoudingTeHoog() {
  static CalcCache::Head head;
  return Memo(head, [this] {
    // Set when the foreign wages without withholding exceed the foreign wages from work; equal
    // amounts pass.
    return Flag(IsApplicable() && ValueGreater(AmountOf(BuitenlandLoonGeenZvwInhouding()),
                                               AmountAt(PersonReturn(), path::kForeignWagesWork)));
  });
}

// --- when the children apply -------------------------------------------------------------------

bool CZvw::MilitaryQuestionApplies() {
  if (!IsApplicable() || !VISBlok1().IsTrue()) return false;
  // Shown only under block 1, for a person who was not 65 before the year and has present or
  // earlier wages. A missing person page counts as not 65.
  auto* person = dynamic_cast<CPersoon*>(ChildAtPath(PersonReturn(), path::kPerson));
  const bool was65 = person != nullptr && person->Was65BeforeYear();
  return !was65 && HasWagesOrBenefits();
}

// Each child's rule starts with IsApplicable, directly or through CorrectionApplies, so a closed
// page closes every child.
bool CZvw::MilitaryPeriodApplies() { return IsApplicable() && MilitairZvwVraag().AnswerIsYes(); }

bool CZvw::AlimonyQuestionApplies() {
  return IsApplicable() && VISBlok5().IsTrue() &&
         !AmountAt(PersonReturn(), path::kAlimonyTotal).IsEmpty();
}

bool CZvw::ProfitQuestionApplies() { return IsApplicable() && HasBusinessProfit(); }

bool CZvw::ProfitApplies() { return IsApplicable() && WinstZvwVraag().AnswerIsYes(); }

bool CZvw::FishermanQuestionApplies() {
  return IsApplicable() && VISBlok5().IsTrue() && HasBusinessProfit();
}

bool CZvw::FishermanProfitApplies() {
  return IsApplicable() && WinstAlsDeelvisserVraag().AnswerIsYes();
}

bool CZvw::OutsideSchemesQuestionApplies() { return IsApplicable() && VISBlok5().IsTrue(); }

bool CZvw::CorrectionApplies() {
  return IsApplicable() && InkomenNietSocialeStelselVraag().AnswerIsYes();
}

// Built on CorrectionApplies, so it also needs a yes to the question on income outside the social
// schemes.
bool CZvw::ReductionApplies() {
  // A reduction only for a part of the year.
  return CorrectionApplies() && ValueLessThanInt(LiableDays(), kYearDays);
}

bool CZvw::ForeignQuestionApplies() {
  return IsApplicable() && VISBlok5().IsTrue() && HasForeignWages();
}

bool CZvw::ForeignAmountApplies() {
  return IsApplicable() && BuitenlandLoonGeenZvwIngehoudenVraag().AnswerIsYes();
}

// --- the military period -----------------------------------------------------------------------

bool CMilitairPeriodeZvw::IsApplicable() {
  static CalcCache::Head head;
  // Asks the parent page; a period hanging under anything but a CZvw stays closed.
  return MemoisedTruth(head, *this, [this] {
    auto* page = dynamic_cast<CZvw*>(Parent());
    return page != nullptr && page->MilitaryPeriodApplies();
  });
}

GomValue CMilitairPeriodeZvw::Van() { return Read(dmVan_); }
GomValue CMilitairPeriodeZvw::Tot() { return Read(dmTot_); }

bool CMilitairPeriodeZvw::CoversWholeYear() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    if (!IsApplicable()) return false;
    const GomValue from = Van();
    const GomValue to = Tot();
    // Both dates are needed, and the end date is moved one day on so the last day itself counts.
    // Example: 1-1 to 30-11 counts 330 days, below 360, so the period is not the whole year.
    if (from.IsEmpty() || to.IsEmpty()) return false;
    // 1-1 to 30-12 counts as the whole year too: 30-day months.
    return ValueAtLeastInt(Days360Between(ToDateValue(from), NextDay(ToDateValue(to))), kYearDays);
  });
}

GomValue CMilitairPeriodeZvw::VISHeleJaarMilitair() { return Flag(CoversWholeYear()); }

namespace {

// The birth date of the person whose return holds the period (a year alone counts as 1 July):
// the partner's service is held against the partner's birth date, also while the filer is the
// current person. Empty when the period hangs under no page.
GomValue OwnBirthDate(const CMilitairPeriodeZvw& period) {
  const auto* page = dynamic_cast<const CZvw*>(period.Parent());
  CGeboorte* birth = page != nullptr ? page->PersonReturn().Geboorte() : nullptr;
  return birth != nullptr ? birth->Geboorte() : GomValue::WithKind(ValueKind::Date);
}

// The day-month in the given year.
GomValue InYear(const GomValue& dayMonth, int year) {
  // Keeps only the day and month of the stored date and drops its own year. Example: 15-3 from any
  // year with year Y gives 15-3 of Y.
  return GomValue::FromDate(dayMonth.Day(), dayMonth.Month(), year);
}

}  // namespace

// The two checks ask the page, not the military question: they hold on what is stored.
GomValue CMilitairPeriodeZvw::ERRVanDatumVoorGeboortedatum() {
  if (!Component::IsApplicable()) return Flag(false);
  const GomValue from = ReadForced(dmVan_);
  // The start's day and month, placed in the tax year, must not fall before the birth date.
  // Example: a birth date of 1-7 in the tax year and a start of 15-3 set the error; an empty start
  // never does.
  return Flag(!from.IsEmpty() && ValueLess(InYear(from, CurrentTaxYear()), OwnBirthDate(*this)));
}

GomValue CMilitairPeriodeZvw::ERRTotDatumOpOfNa65eVerjaardag() {
  if (!Component::IsApplicable()) return Flag(false);
  const GomValue to = ReadForced(dmTot_);
  // The day-month 65 years back: on or after the birth date means on or after the 65th birthday.
  return Flag(!to.IsEmpty() &&
              ValueGreaterOrEqual(InYear(to, CurrentTaxYear() - 65), OwnBirthDate(*this)));
}

// --- the calculation's member ------------------------------------------------------------------

GomValue CBerekenen::BijdrageZVW() {
  static CalcCache::Head head;
  return MemoAmount(head, [this] {
    // Finds the Zvw page by path and reads its profit total; without the page the member is empty.
    // MemoAmount caches the result under a function-local head.
    auto* page = dynamic_cast<CZvw*>(ChildAtPath(PersonReturn(), path::kZvw));
    return page != nullptr ? page->WinstZvwTotaal() : EmptyAmount();
  });
}

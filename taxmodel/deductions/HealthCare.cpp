/*
 * Computes the deductible specific health-care costs of a couple. ThresholdIncome gathers both
 * persons' income from their returns by member path, and the two threshold functions turn it into
 * amounts. CSpecZorgKosten sums its categories with help from its children: CGezinshulp for
 * household help above its own threshold and CVerhogingSpecZorgkosten for the increase. Totaal
 * takes the statutory threshold off, and Bedrag falls back to the direct entry. Each memoised
 * method keeps a static CalcCache head, and most amounts come back as an empty Number while their
 * component does not apply, so callers can tell nothing from 0.
 */
#include "taxmodel/deductions/HealthCare.h"

#include "core/components/CAangifte.h"
#include "core/gom/CalcCache.h"
#include "core/values/TaxYear.h"
#include "core/values/ValueOps.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/common/TaxModelPaths.h"
#include "taxmodel/common/ValueHelpers.h"
#include "taxmodel/common/WholeEuros.h"
#include "taxmodel/ownhome/OwnHome.h"
#include "taxmodel/person/MaritalStatus.h"

namespace {

namespace path = taxmodel_path;

GomValue EmptyAmount() { return GomValue::WithKind(ValueKind::Number); }

// An amount read from a neighbour: Unset (not there yet) reads as empty.
GomValue AmountOf(const GomValue& value) {
  GomValue amount = EmptyAmount();
  amount.AddAssign(value);
  return amount;
}

// --- what the box-1 page answers of a person. The page is built elsewhere: it is read by the
// member paths of its rows, and a page that is not there reads as one that does not apply. -------

// The person's net box-1 items that are not divided: NietVerdeelPostenBijtelling less the annuity
// payments and the public-transport travel deduction.
GomValue NetNonDivisibleIncome(CAangifte& person) {
  Component* page = ChildAtPath(person, path::kBox1);
  // A missing or non-applicable box-1 page gives empty, not 0, so ThresholdIncome adds nothing for
  // it.
  if (page == nullptr || !page->IsApplicable()) return EmptyAmount();
  GomValue net = AmountOf(MemberAtPath(person, path::kNonDivisibleItems));
  net.SubtractAssign(AmountOf(MemberAtPath(person, path::kAnnuityPaymentsOtherIncome)));
  net.SubtractAssign(AmountOf(MemberAtPath(person, path::kPublicTransportDeduction)));
  return net;
}

// The person's exempt income.
GomValue ExemptIncome(CAangifte& person) {
  return AmountOf(MemberAtPath(person, path::kExemptIncomeTotal));
}

// The total of the couple's own home, as the filer's box-1 page gives it.
GomValue OwnHomeTotal(CAangifte& filer) {
  Component* page = ChildAtPath(filer, path::kBox1);
  CEigenWoning* home = SharedOwnHome(filer);
  // The home total is read only through the filer, so in ThresholdIncome the couple's home counts
  // once.
  if (page == nullptr || !page->IsApplicable() || home == nullptr) return EmptyAmount();
  return home->Totaal();
}

// Born before 1 January of the tax year - 65 (an unknown birth date never is).
bool BornBeforeElderlyDate(CAangifte* person) {
  // A null person or a missing birth record gives false. The comparison is strict, so someone born
  // exactly on 1 January of that year is not counted.
  CGeboorte* birth = person != nullptr ? person->Geboorte() : nullptr;
  return birth != nullptr &&
         ValueLess(birth->Geboorte(), GomValue::FromDate(1, 1, CurrentTaxYear() - 65));
}

// The household-help rate by income band, lowest band first.
struct HelpBand {
  TaxIntField upperBound;  // the band holds incomes up to and including this
  TaxDoubleField rate;
};
// Searched in order, so the bounds must rise from band 1 to band 3; an income above all three uses
// rate 4.
constexpr HelpBand kHelpBands[] = {
    {tpHouseholdHelpIncomeLimit1, tpHouseholdHelpRate1},
    {tpHouseholdHelpIncomeLimit2, tpHouseholdHelpRate2},
    {tpHouseholdHelpIncomeLimit3, tpHouseholdHelpRate3},
};

}  // namespace

// --- thresholds --------------------------------------------------------------------------------

GomValue CareCostThreshold(const TaxParameters& amounts, const GomValue& income, bool couple) {
  // With, say, a limit of 40000, a rate of 0.02, a higher rate of 0.05 and 800 at the limit:
  // income 30000 gives 600, and income 50000 gives 10000 × 0.05 + 800 = 1300.
  const long limit = amounts.Get(tpCareCostThresholdIncomeLimit);
  GomValue threshold;
  if (ValueAtMostInt(income, limit)) {
    threshold = ValueTimesFactor(income, amounts.Get(tpCareCostThresholdRate));
  } else {
    threshold =
        ValueTimesFactor(ValueMinusInt(income, limit), amounts.Get(tpCareCostThresholdRateAbove));
    AddIntInPlace(threshold, amounts.Get(tpCareCostThresholdAtLimit));
  }
  // The minimum doubles for a couple: a minimum of 150 gives 300, and any smaller or empty
  // threshold is raised to it.
  const long minimum = (couple ? 2L : 1L) * amounts.Get(tpCareCostThresholdMin);
  if (threshold.IsEmpty() || ValueLessThanInt(threshold, minimum)) {
    threshold = GomValue::FromInt(minimum);
  }
  // Rounded down after the minimum is applied, so 612.80 becomes 612.
  return RoundDownToEuro(threshold);
}

GomValue HouseholdHelpThreshold(const TaxParameters& amounts, const GomValue& income) {
  double rate = amounts.Get(tpHouseholdHelpRate4);
  for (const HelpBand& band : kHelpBands) {
    // Bounds are inclusive: an income equal to the first limit takes the first rate.
    if (ValueAtMostInt(income, amounts.Get(band.upperBound))) {
      rate = amounts.Get(band.rate);
      break;
    }
  }
  // The rounded product is raised to 0 when negative, so the threshold never goes below 0, for
  // example with a negative income.
  return AtLeastZero(RoundDownToEuro(ValueTimesFactor(income, rate)));
}

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kGezinshulpRows[] = {
    AttributeRow<&CGezinshulp::wUitgaven_>("wUitgaven"),
    FunctionRow<&CGezinshulp::Drempel>("Drempel"),
    FunctionRow<&CGezinshulp::Totaal>("Totaal"),
};
// The rows follow the file format, so adding or moving one changes what saved returns read.
constinit const MemberTable CGezinshulp::kMemberTable{kGezinshulpRows, &Component::kMemberTable};

constexpr MemberEntry kVerhogingRows[] = {
    FunctionRow<&CVerhogingSpecZorgkosten::Grondslag>("Grondslag"),
    FunctionRow<&CVerhogingSpecZorgkosten::Uitgaven>("Uitgaven"),
};
constinit const MemberTable CVerhogingSpecZorgkosten::kMemberTable{kVerhogingRows,
                                                                   &Component::kMemberTable};

constexpr MemberEntry kSpecZorgKostenRows[] = {
    AttributeRow<&CSpecZorgKosten::wGeneesEnHeelKunde_>("wGeneesEnHeelKunde"),
    AttributeRow<&CSpecZorgKosten::wReiskostenZiekenBezoek_>("wReiskostenZiekenBezoek"),
    AttributeRow<&CSpecZorgKosten::wVoorgeschrMedicijnen_>("wVoorgeschrMedicijnen"),
    AttributeRow<&CSpecZorgKosten::wHulpMiddelen_>("wHulpMiddelen"),
    AttributeRow<&CSpecZorgKosten::wVervoerZiekeOfInvalide_>("wVervoerZiekeOfInvalide"),
    AttributeRow<&CSpecZorgKosten::wDieetOpDoktersvrschrift_>("wDieetOpDoktersvrschrift"),
    AttributeRow<&CSpecZorgKosten::wExtrUitgKledingEnBeddenGoed_>("wExtrUitgKledingEnBeddenGoed"),
    AttributeRow<&CSpecZorgKosten::wAanpassingenAanWoning_>("wAanpassingenAanWoning"),
    AttributeRow<&CSpecZorgKosten::wAndereAanpassingen_>("wAndereAanpassingen"),
    FunctionRow<&CSpecZorgKosten::TotaalSpecifiekUitgaven>("TotaalSpecifiekUitgaven"),
    FunctionRow<&CSpecZorgKosten::TotaalSpecifiekeZorgkstn>("TotaalSpecifiekeZorgkstn"),
    FunctionRow<&CSpecZorgKosten::DrempelSpecZorgkstn>("DrempelSpecZorgkstn"),
    FunctionRow<&CSpecZorgKosten::Totaal>("Totaal"),
    FunctionRow<&CSpecZorgKosten::Bedrag>("Bedrag"),
};
constinit const MemberTable CSpecZorgKosten::kMemberTable{kSpecZorgKostenRows,
                                                          &Component::kMemberTable};

// --- COnverdeeldInkomenPartner -----------------------------------------------------------------

bool COnverdeeldInkomenPartner::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // The partner-income question hangs under the filer's return. A missing filer, or a child
    // there that is not a CVraag, leaves the question null and the entry not applicable.
    CAangifte* filer = FilerReturn(*this);
    auto* question = filer != nullptr
                         ? dynamic_cast<CVraag*>(ChildAtPath(*filer, path::kPartnerIncomeQuestion))
                         : nullptr;
    return Parent() != nullptr && Parent()->IsApplicable() && FilerHasFiscalPartner(*this) &&
           question != nullptr && question->AnswerIsYes();
  });
}

// --- CGezinshulp -------------------------------------------------------------------------------

CSpecZorgKosten* CGezinshulp::HealthCare() const {
  // Null when the parent is not a CSpecZorgKosten; Drempel then returns empty.
  return dynamic_cast<CSpecZorgKosten*>(Parent());
}

GomValue CGezinshulp::Drempel() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const TaxParameters* amounts = CurrentTaxParameters();
    CSpecZorgKosten* healthCare = HealthCare();
    if (!IsApplicable() || amounts == nullptr || healthCare == nullptr) return EmptyAmount();
    return HouseholdHelpThreshold(*amounts, healthCare->ThresholdIncome());
  });
}

GomValue CGezinshulp::Totaal() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    // Empty expenses give empty rather than 0, so household help left blank adds nothing to
    // CategorySum.
    const GomValue expenses = Read(wUitgaven_);
    if (!IsApplicable() || expenses.IsEmpty()) return EmptyAmount();
    // Expenses of 2000 over a threshold of 1500 give 500; expenses of 1000 give 0, not -500.
    return AtLeastZero(ValueSubtract(expenses, Drempel()));
  });
}

// --- CVerhogingSpecZorgkosten ------------------------------------------------------------------

CSpecZorgKosten* CVerhogingSpecZorgkosten::HealthCare() const {
  return dynamic_cast<CSpecZorgKosten*>(Parent());
}

bool CVerhogingSpecZorgkosten::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    const TaxParameters* amounts = CurrentTaxParameters();
    CSpecZorgKosten* healthCare = HealthCare();
    // Besides the base rule, the increase applies only while the threshold income is at most the
    // bracket limit. A missing parent or missing parameters rule it out.
    return healthCare != nullptr && amounts != nullptr && Component::IsApplicable() &&
           ValueAtMostInt(healthCare->ThresholdIncome(),
                          amounts->Get(tpBracket2LimitBornBefore1946));
  });
}

GomValue CVerhogingSpecZorgkosten::Grondslag() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    CSpecZorgKosten* healthCare = HealthCare();
    if (!IsApplicable() || healthCare == nullptr) return EmptyAmount();
    // The increase works on the same non-increased sum that TotaalSpecifiekUitgaven would
    // otherwise use.
    return healthCare->CategorySum();
  });
}

GomValue CVerhogingSpecZorgkosten::Uitgaven() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const TaxParameters* amounts = CurrentTaxParameters();
    if (!IsApplicable() || amounts == nullptr) return EmptyAmount();
    // The partner's birth date counts only with a fiscal partner, so a non-partner return never
    // lifts the factor.
    const bool older =
        BornBeforeElderlyDate(FilerReturn(*this)) ||
        (FilerHasFiscalPartner(*this) && BornBeforeElderlyDate(PartnerReturn(*this)));
    const double factor =
        amounts->Get(older ? tpCareCostIncreaseFactorOlder : tpCareCostIncreaseFactor);
    // Rounded up: a base of 1234 and a factor of, say, 0.4 give 493.6, counted as 494.
    return RoundUpToEuro(ValueTimesFactor(Grondslag(), factor));
  });
}

GomValue CVerhogingSpecZorgkosten::IncreasedTotal() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // For the base of 1234 above, this gives 1234 + 494 = 1728.
    return ValueAdd(Grondslag(), Uitgaven());
  });
}

// --- CSpecZorgKosten ---------------------------------------------------------------------------

void CSpecZorgKosten::CreateChildren() {
  // ORDER: creation order, so the saved return's indices.
  onverdeeldInkomenPartner_.Create("onverdeeldInkomenPartner", this, 1);
  invoer_.Create("invoer", this, 1);
  gezinshulp_.Create("gezinshulp", this, 1);
  verhoging_.Create("verhogingSpecZorgkosten", this, 1);
}

bool CSpecZorgKosten::IsApplicable() {
  static CalcCache::Head head;
  // Only the base rule, but cached, since every amount here calls it repeatedly.
  return MemoisedTruth(head, *this, [this] { return Component::IsApplicable(); });
}

GomValue CSpecZorgKosten::ThresholdIncome() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    CAangifte* filer = FilerReturn(*this);
    if (!IsApplicable() || filer == nullptr) return EmptyAmount();
    // Starts at 0 rather than empty, so an applicable page always has a filled threshold income
    // even when every part is empty. CareCostThreshold then falls to its minimum.
    GomValue income = GomValue::FromInt(0);
    income.AddAssign(NetNonDivisibleIncome(*filer));
    income.AddAssign(ExemptIncome(*filer));
    CAangifte* partner = PartnerReturn(*this);
    // The partner's own figures count only in a joint request with a partner return; otherwise the
    // amount entered in onverdeeldInkomenPartner stands in for them.
    if (RequestIsJoint(*this) && partner != nullptr) {
      income.AddAssign(NetNonDivisibleIncome(*partner));
      income.AddAssign(ExemptIncome(*partner));
    } else {
      income.AddAssign(Read(OnverdeeldInkomenPartner().wBedrag_));
    }
    // Own home, substantial interest and savings are read from the filer only, so they count once
    // for the couple.
    income.AddAssign(OwnHomeTotal(*filer));
    income.AddAssign(AmountOf(MemberAtPath(*filer, path::kSubstantialInterest)));
    income.AddAssign(AmountOf(MemberAtPath(*filer, path::kSavingsAmount)));
    return income;
  });
}

GomValue CSpecZorgKosten::CategorySum() {
  // Not memoised and not gated on applicability; its callers check that first.
  GomValue sum = GomValue::WithKind(ValueKind::Number);
  const Attribute* const categories[] = {
      &wVoorgeschrMedicijnen_,        &wHulpMiddelen_,
      &wVervoerZiekeOfInvalide_,      &wDieetOpDoktersvrschrift_,
      &wExtrUitgKledingEnBeddenGoed_, &wAanpassingenAanWoning_,
      &wAndereAanpassingen_,
  };
  // Medical help and travel to the sick are left out here. TotaalSpecifiekeZorgkstn adds them, so
  // the increase never applies to them.
  for (const Attribute* category : categories) sum.AddAssign(Read(*category));
  sum.AddAssign(Gezinshulp().Totaal());
  return sum;
}

GomValue CSpecZorgKosten::TotaalSpecifiekUitgaven() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    CVerhogingSpecZorgkosten& increase = Verhoging();
    // Either the increased total or the plain sum, never both, so the categories are counted once.
    return increase.IsApplicable() ? increase.IncreasedTotal() : CategorySum();
  });
}

GomValue CSpecZorgKosten::TotaalSpecifiekeZorgkstn() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // With medical help, travel and all categories empty, the total stays empty, and Totaal then
    // lets Bedrag use the direct entry.
    GomValue total = Read(wGeneesEnHeelKunde_);
    total.AddAssign(Read(wReiskostenZiekenBezoek_));
    total.AddAssign(TotaalSpecifiekUitgaven());
    return total;
  });
}

GomValue CSpecZorgKosten::DrempelSpecZorgkstn() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const TaxParameters* amounts = CurrentTaxParameters();
    if (!IsApplicable() || amounts == nullptr) return EmptyAmount();
    CAangifte* filer = FilerReturn(*this);
    // The couple flag comes from the filer's marital status, not from whether the partner joins
    // the request, so a fiscal partner filing separately still doubles the minimum.
    auto* status = filer != nullptr
                       ? dynamic_cast<CBurgerlijkeStaat*>(ChildAtPath(*filer, path::kMaritalStatus))
                       : nullptr;
    const bool couple = status != nullptr && status->HeeftFiscalePartner().IsTrue();
    return CareCostThreshold(*amounts, ThresholdIncome(), couple);
  });
}

GomValue CSpecZorgKosten::Totaal() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const GomValue expenses = TotaalSpecifiekeZorgkstn();
    // With expenses of 900 and a threshold of 1300, the result is a filled 0, so Bedrag keeps 0
    // and ignores the direct entry.
    if (!IsApplicable() || expenses.IsEmpty()) return EmptyAmount();
    return AtLeastZero(ValueSubtract(expenses, DrempelSpecZorgkstn()));
  });
}

GomValue CSpecZorgKosten::Bedrag() {
  if (!IsApplicable()) return EmptyAmount();
  const GomValue total = Totaal();
  // The direct entry is used only when the computed total is empty, that is when none of the
  // expense attributes is filled.
  return total.IsEmpty() ? Read(Invoer().wBedrag_) : total;
}

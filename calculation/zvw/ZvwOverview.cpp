/*
 * Computes one person's health-insurance contribution from the return and the contribution page
 * (CZvw), and the balance against what was assessed earlier. COverzichtZvw reads income lines from
 * fixed paths of the person's return and amounts from the page, and sums them. It takes out the
 * profit entered on the page, which counts with the withheld wages, and applies the correction and
 * reduction. It then pro-rates to the contribution days, limits the result, caps it at the room
 * left under the pro-rated maximum after the wages, and applies the rate. COverzZvw sets that
 * amount due against the assessed amount. Almost every figure is memoised per component through a
 * function-local CalcCache head and gated by IsApplicable, so it reads empty while the computation
 * does not apply.
 */
#include "calculation/zvw/ZvwOverview.h"

#include <string>

#include "calculation/Berekenen.h"
#include "calculation/CalcInputs.h"
#include "calculation/CalcValues.h"
#include "calculation/Overview.h"
#include "calculation/Premiums.h"
#include "calculation/zvw/Zvw.h"
#include "calculation/zvw/ZvwChildren.h"
#include "calculation/zvw/ZvwFigures.h"
#include "core/components/CTxtRepl.h"
#include "core/components/ComponentValues.h"
#include "core/gom/CalcCache.h"
#include "core/root/CGOM.h"
#include "core/values/ValueOps.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"

using namespace calc;

namespace {

// The notes of the overview (Windows-1252: 0x80 is the euro sign).
constexpr std::string_view kDerived = "(afgeleid)";
constexpr std::string_view kAtLeastZero = "(minimaal \x80 0)";
// TXTMinMaxAfgeleid closes this bracket after the wording of the year's maximum.
constexpr std::string_view kAtMostOpen = "(maximaal ";

constexpr long kYearDays = 360;

// This is the whole year's maximum. The limits and their note use it unscaled, while the room
// above the wages uses the maximum pro-rated to the contribution days.
long YearMaximum() { return CBerekenen::Amounts().Get(tpZvwMaxIncome); }

GomValue Text(std::string_view text) { return GomValue::FromText(text); }

// The amount as the wordings write it (with the currency sign); its own text without a root.
std::string AmountWording(const Component& from, const GomValue& amount) {
  // Without a root or a wording component the amount falls back to its own text, so the note still
  // shows a figure.
  const CGOM* root = GomRootOf(from);
  CTxtRepl* wording = root != nullptr ? root->Wording() : nullptr;
  return wording != nullptr ? wording->AmountText(amount).Text() : amount.Text();
}

// Each caller passes its own static head, so every method keeps one cached result per component.
template <class Compute>
GomValue Memo(CalcCache::Head& head, const Component& component, Compute&& compute) {
  return CalcCache::Instance().Memoise(head, component, compute);
}

}  // namespace

// --- member tables -----------------------------------------------------------------------------

// ORDER: the member index is how screens and print layouts address a member.
constexpr MemberEntry kOverzichtZvwRows[] = {
    FunctionRow<&COverzichtZvw::QQQXRZvwPlichtdagen>("QQQXRZvwPlichtdagen"),
    FunctionRow<&COverzichtZvw::VISLoonZvw>("VISLoonZvw"),
    FunctionRow<&COverzichtZvw::VISInkomenCorrectieVermindering>("VISInkomenCorrectieVermindering"),
    FunctionRow<&COverzichtZvw::VISSubtotaalInkomen>("VISSubtotaalInkomen"),
    FunctionRow<&COverzichtZvw::TXTAfgeleid>("TXTAfgeleid"),
    FunctionRow<&COverzichtZvw::TXTMinimaalNulEuro>("TXTMinimaalNulEuro"),
    FunctionRow<&COverzichtZvw::TXTMinMaxAfgeleid>("TXTMinMaxAfgeleid"),
    FunctionRow<&COverzichtZvw::TXTpercZvw>("TXTpercZvw"),
    FunctionRow<&COverzichtZvw::PerAlimentZvw>("PerAlimentZvw"),
    FunctionRow<&COverzichtZvw::PerUitkeringZvw>("PerUitkeringZvw"),
    FunctionRow<&COverzichtZvw::BuitenlandLoonVroegerZvw>("BuitenlandLoonVroegerZvw"),
    FunctionRow<&COverzichtZvw::InkOverigZvw>("InkOverigZvw"),
    FunctionRow<&COverzichtZvw::BuitenlandTegenwoordigGeenZvw>("BuitenlandTegenwoordigGeenZvw"),
    FunctionRow<&COverzichtZvw::InkomenWaaroverCorrectie>("InkomenWaaroverCorrectie"),
    FunctionRow<&COverzichtZvw::DispInkomenWaaroverVermindering>("DispInkomenWaaroverVermindering"),
    FunctionRow<&COverzichtZvw::MaximuminkomenBijdrageZvw>("MaximuminkomenBijdrageZvw"),
    FunctionRow<&COverzichtZvw::Heffingsruimte>("Heffingsruimte"),
    FunctionRow<&COverzichtZvw::DispSubtotaalInkomen>("DispSubtotaalInkomen"),
    FunctionRow<&COverzichtZvw::DispBijdrageInkomenVerlaagd>("DispBijdrageInkomenVerlaagd"),
    FunctionRow<&COverzichtZvw::DispBijdrageInkomenBegrensd>("DispBijdrageInkomenBegrensd"),
    FunctionRow<&COverzichtZvw::LoonZvw>("LoonZvw"),
    FunctionRow<&COverzichtZvw::BijdrageZvw>("BijdrageZvw"),
    FunctionRow<&COverzichtZvw::BijdrageVerschuldigd>("BijdrageVerschuldigd"),
    FunctionRow<&COverzichtZvw::WinstUitOnderneming>("WinstUitOnderneming"),
    FunctionRow<&COverzichtZvw::DispTotaalInkomen>("DispTotaalInkomen"),
    FunctionRow<&COverzichtZvw::WinstZvw>("WinstZvw"),
    FunctionRow<&COverzichtZvw::WinstAlsDeelvisser>("WinstAlsDeelvisser"),
};
// The row count is pinned because screens and layouts address members by index; adding or moving a
// row shifts that addressing.
static_assert(std::size(kOverzichtZvwRows) == 27);
constinit const MemberTable COverzichtZvw::kMemberTable{kOverzichtZvwRows,
                                                        &Component::kMemberTable};

constexpr MemberEntry kOverzZvwRows[] = {
    FunctionRow<&COverzZvw::VISSpecificatie>("VISSpecificatie"),
    FunctionRow<&COverzZvw::BijdrageVerschuldigd>("BijdrageVerschuldigd"),
    FunctionRow<&COverzZvw::EerderBetaaldeZvw>("EerderBetaaldeZvw"),
    FunctionRow<&COverzZvw::PosTeBetalenTerugteOntvangenZvw>("PosTeBetalenTerugteOntvangenZvw"),
};
constinit const MemberTable COverzZvw::kMemberTable{kOverzZvwRows, &Component::kMemberTable};

// --- COverzichtZvw: where it reads -------------------------------------------------------------

Component& COverzichtZvw::PersonReturn() const { return *Parent()->Parent(); }

// Page is null when the return has nothing of type CZvw at that path. Methods that dereference it
// without a check do so only after IsApplicable, which needs a page.
CZvw* COverzichtZvw::Page() const {
  return dynamic_cast<CZvw*>(ChildAtPath(PersonReturn(), path::kZvw));
}

bool COverzichtZvw::IsApplicable() {
  static CalcCache::Head head;
  // The computation runs only while the page applies and neither closing case holds. One closing
  // case is wages with the profit entered reaching the maximum; the other is military service over
  // the whole year.
  return MemoisedTruth(head, *this, [this] {
    CZvw* page = Page();
    return Component::IsApplicable() && page != nullptr && page->IsApplicable() &&
           !page->LoonZvwWetTeHoog().IsTrue() && !page->MilitairPeriodeZvw().CoversWholeYear();
  });
}

// --- contribution incomes ----------------------------------------------------------------------

GomValue COverzichtZvw::WinstUitOnderneming() {
  return AmountAt(PersonReturn(), path::kProfitTaxable);
}
GomValue COverzichtZvw::BuitenlandLoonVroegerZvw() {
  return AmountAt(PersonReturn(), path::kForeignWagesBenefits);
}
GomValue COverzichtZvw::PerUitkeringZvw() {
  return AmountAt(PersonReturn(), path::kPeriodicBenefitsTotal);
}
GomValue COverzichtZvw::InkOverigZvw() { return AmountAt(PersonReturn(), path::kOtherWorkIncome); }

GomValue COverzichtZvw::PerAlimentZvw() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    // While the computation does not apply, the alimony line reads empty rather than showing the
    // return's total.
    if (!IsApplicable()) return EmptyAmount();
    CAlimentatieZvwVraag& question = Page()->AlimentatieZvwVraag();
    // Answered J: the alimony already bore contribution; unanswered: no line.
    if (question.AnswerIsNo()) return AmountAt(PersonReturn(), path::kAlimonyTotal);
    return question.AnswerIsYes() ? Zero() : EmptyAmount();
  });
}

GomValue COverzichtZvw::BuitenlandTegenwoordigGeenZvw() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // The foreign amount keeps its own value, empty included, as soon as any contribution income
    // line is filled.
    const GomValue amount = Read(Page()->BuitenlandLoonGeenZvwInhouding().wBedrag_);
    // With no contribution income at all this line is 0, so the subtotal is 0 rather than empty.
    for (const GomValue& other : {amount, WinstUitOnderneming(), PerAlimentZvw(), PerUitkeringZvw(),
                                  BuitenlandLoonVroegerZvw(), InkOverigZvw()}) {
      if (!other.IsEmpty()) return amount;
    }
    return Zero();
  });
}

GomValue COverzichtZvw::WinstZvw() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    return IsApplicable() ? Read(Page()->WinstZvw().wBedrag_) : EmptyAmount();
  });
}

GomValue COverzichtZvw::WinstAlsDeelvisser() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    return IsApplicable() ? Read(Page()->WinstAlsDeelvisser().wBedrag_) : EmptyAmount();
  });
}

// The correction and reduction are not gated by IsApplicable; they read from the page whenever it
// exists, and the figures that use them check applicability themselves.
GomValue COverzichtZvw::InkomenWaaroverCorrectie() {
  CZvw* page = Page();
  return page != nullptr ? Read(page->InkomenCorrectie().wBedrag_) : EmptyAmount();
}

GomValue COverzichtZvw::IncomeReduction() {
  CZvw* page = Page();
  return page != nullptr ? Read(page->InkomenVermindering().wBedrag_) : EmptyAmount();
}

// LoonZvw holds the page's withheld wages together with the profit entered; the room below the
// maximum is measured against it.
GomValue COverzichtZvw::LoonZvw() {
  static CalcCache::Head head;
  return Memo(head, *this,
              [this] { return IsApplicable() ? Page()->WagesAndProfit() : EmptyAmount(); });
}

// --- totals ------------------------------------------------------------------------------------

GomValue COverzichtZvw::SubtotalIncome() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // Starting empty and adding with empties counting as absent, the subtotal stays empty only
    // when every line is empty.
    GomValue total = EmptyAmount();
    for (const GomValue& income :
         {WinstUitOnderneming(), PerAlimentZvw(), PerUitkeringZvw(), BuitenlandLoonVroegerZvw(),
          InkOverigZvw(), BuitenlandTegenwoordigGeenZvw()}) {
      total = ValueAdd(total, income);
    }
    return total;
  });
}

GomValue COverzichtZvw::TotalIncome() {
  static CalcCache::Head head;
  // The profit entered on the page counts with the withheld wages (LoonZvw) instead.
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // A subtotal of 40000 with 10000 own profit on the page and no co-fisherman profit leaves
    // 30000.
    return ValueSubtract(ValueSubtract(SubtotalIncome(), WinstZvw()), WinstAlsDeelvisser());
  });
}

GomValue COverzichtZvw::IncomeAfterCorrectionAndReduction() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // An empty correction or reduction subtracts nothing, so either may be left out.
    return ValueSubtract(ValueSubtract(TotalIncome(), InkomenWaaroverCorrectie()),
                         IncomeReduction());
  });
}

bool COverzichtZvw::HasCorrectionOrReduction() {
  return IsApplicable() && (!InkomenWaaroverCorrectie().IsEmpty() || !IncomeReduction().IsEmpty());
}

// --- days and limits ---------------------------------------------------------------------------

GomValue COverzichtZvw::InsuredDays() {
  if (!IsApplicable()) return AsCount(EmptyAmount());
  // Liable days come from the care-premium component; without that component the count is empty.
  auto* premium = dynamic_cast<CPremieVerz*>(ChildAtPath(PersonReturn(), path::kCarePremium));
  return premium != nullptr ? AsCount(premium->LiableDays()) : AsCount(EmptyAmount());
}

GomValue COverzichtZvw::ContributionDays() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return AsCount(EmptyAmount());
    auto* premium = dynamic_cast<CPremieVerz*>(ChildAtPath(PersonReturn(), path::kCarePremium));
    CMilitairPeriodeZvw& military = Page()->MilitairPeriodeZvw();
    const GomValue empty = GomValue::WithKind(ValueKind::Date);
    // The military period's Van and Tot read empty while it does not apply, so no service is then
    // subtracted from the days.
    return zvw::ContributionDays({
        .liableDays = InsuredDays(),
        .start = premium != nullptr ? premium->LiabilityPeriodStart() : empty,
        .end = premium != nullptr ? premium->LiabilityPeriodEnd() : empty,
        .militaryStart = military.Van(),
        .militaryEnd = military.Tot(),
    });
  });
}

GomValue COverzichtZvw::MaximuminkomenBijdrageZvw() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    // With 180 contribution days and a year maximum of 50000 this is 25000; empty days give an
    // empty maximum.
    return IsApplicable() ? zvw::MaximumForDays(YearMaximum(), ContributionDays()) : EmptyAmount();
  });
}

GomValue COverzichtZvw::RemainingRoom() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    // The room is the pro-rated maximum less the wages and profit entered. It can go negative;
    // TXTMinimaalNulEuro notes that and Heffingsruimte floors it at 0.
    return IsApplicable() ? ValueSubtract(MaximuminkomenBijdrageZvw(), LoonZvw()) : EmptyAmount();
  });
}

GomValue COverzichtZvw::Heffingsruimte() {
  static CalcCache::Head head;
  return Memo(head, *this,
              [this] { return IsApplicable() ? FloorAtZero(RemainingRoom()) : EmptyAmount(); });
}

GomValue COverzichtZvw::ProratedIncome() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    return zvw::ProratedIncome(TotalIncome(), InkomenWaaroverCorrectie(), ContributionDays());
  });
}

bool COverzichtZvw::ReductionAccepted() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // The reduction is accepted only when it does not leave the income above the pro-rated income.
    // An empty side makes the comparison false, so the reduction is then refused.
    return IsApplicable() &&
           ValueLessOrEqual(IncomeAfterCorrectionAndReduction(), ProratedIncome());
  });
}

GomValue COverzichtZvw::ReducedIncome() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    GomValue income = TotalIncome();
    // The correction is subtracted whenever either amount is filled, and the reduction only when
    // accepted. With both empty the total income stands.
    if (HasCorrectionOrReduction()) income = ValueSubtract(income, InkomenWaaroverCorrectie());
    if (ReductionAccepted()) income = ValueSubtract(income, IncomeReduction());
    return income;
  });
}

GomValue COverzichtZvw::LimitedIncome() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // When the reduction is accepted, the income after both amounts is used. Otherwise the
    // pro-rated income is used, which already has the correction removed.
    return zvw::LimitedIncome(ReductionAccepted(), IncomeAfterCorrectionAndReduction(),
                              ProratedIncome(), YearMaximum());
  });
}

int COverzichtZvw::IncomeLimitCase() {
  if (!IsApplicable()) return static_cast<int>(zvw::IncomeLimit::kNone);
  // Returned as an int so the display methods can compare it with 0 and switch on it.
  return static_cast<int>(zvw::IncomeLimitCase(ReducedIncome(), ProratedIncome(), YearMaximum()));
}

// --- the base and the contribution -------------------------------------------------------------

GomValue COverzichtZvw::VISLoonZvw() {
  // With room of 5000 below a limited income of 8000, the room line shows and the room, not the
  // income, becomes the base.
  return Flag(IsApplicable() && ValueLess(Heffingsruimte(), LimitedIncome()));
}

GomValue COverzichtZvw::BijdrageZvw() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    const GomValue base = VISLoonZvw().IsTrue() ? Heffingsruimte() : LimitedIncome();
    // When the chosen base is empty, the reduced income becomes the base instead.
    return base.IsEmpty() ? ReducedIncome() : base;
  });
}

GomValue COverzichtZvw::BijdrageVerschuldigd() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // The rate read here is the same one TXTpercZvw shows; the product is rounded down to whole
    // euros.
    return RoundDownToEuro(Times(BijdrageZvw(), CBerekenen::Amounts().Get(tpZvwRate)));
  });
}

// --- lines and texts ---------------------------------------------------------------------------

GomValue COverzichtZvw::QQQXRZvwPlichtdagen() { return ContributionDays(); }

GomValue COverzichtZvw::VISInkomenCorrectieVermindering() {
  return Flag(IsApplicable() && HasCorrectionOrReduction());
}

GomValue COverzichtZvw::VISSubtotaalInkomen() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return Flag(false);
    // The subtotal line shows only when more than one income line is filled. The foreign line's 0
    // for no income counts as filled, but it then stands alone and does not open the subtotal.
    int filled = 0;
    for (const GomValue& income :
         {WinstUitOnderneming(), BuitenlandLoonVroegerZvw(), PerAlimentZvw(), PerUitkeringZvw(),
          InkOverigZvw(), BuitenlandTegenwoordigGeenZvw()}) {
      if (!income.IsEmpty()) ++filled;
    }
    return Flag(filled > 1);
  });
}

GomValue COverzichtZvw::DispSubtotaalInkomen() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] { return IsApplicable() ? SubtotalIncome() : EmptyAmount(); });
}

GomValue COverzichtZvw::DispTotaalInkomen() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    // The total differs from the subtotal only when profit is entered on the page, so it shows
    // only then.
    const bool profitEntered = !WinstZvw().IsEmpty() || !WinstAlsDeelvisser().IsEmpty();
    return IsApplicable() && profitEntered ? TotalIncome() : EmptyAmount();
  });
}

GomValue COverzichtZvw::DispInkomenWaaroverVermindering() {
  return IsApplicable() && ReductionAccepted() ? IncomeReduction() : EmptyAmount();
}

GomValue COverzichtZvw::DispBijdrageInkomenVerlaagd() { return ReducedIncome(); }

GomValue COverzichtZvw::DispBijdrageInkomenBegrensd() {
  return IsApplicable() && IncomeLimitCase() != 0 ? LimitedIncome() : EmptyAmount();
}

GomValue COverzichtZvw::TXTpercZvw() {
  return IsApplicable() ? Rate(CBerekenen::Amounts().Get(tpZvwRate)) : EmptyAmount();
}

GomValue COverzichtZvw::TXTAfgeleid() {
  // Fewer than 360 days marks the figures as derived; empty days compare false and show no note.
  const bool partOfYear = IsApplicable() && ValueLessThanInt(ContributionDays(), kYearDays);
  return partOfYear ? Text(kDerived) : EmptyText();
}

GomValue COverzichtZvw::TXTMinimaalNulEuro() {
  const bool negative = IsApplicable() && ValueLessThanInt(RemainingRoom(), 0);
  return negative ? Text(kAtLeastZero) : EmptyText();
}

GomValue COverzichtZvw::TXTMinMaxAfgeleid() {
  // The note follows IncomeLimitCase, which is kNone while the computation does not apply, so
  // every note is then empty.
  switch (static_cast<zvw::IncomeLimit>(IncomeLimitCase())) {
    case zvw::IncomeLimit::kAtLeastZero:
      return Text(kAtLeastZero);
    case zvw::IncomeLimit::kProrated:
      return Text(kDerived);
    case zvw::IncomeLimit::kMaximum:
      return Text(std::string(kAtMostOpen) +
                  AmountWording(*this, GomValue::FromInt(YearMaximum())) + ")");
    case zvw::IncomeLimit::kNone:
      break;
  }
  return EmptyText();
}

// --- COverzZvw ---------------------------------------------------------------------------------

COverzichtZvw* COverzZvw::Computation() const {
  // The computation lives under the parent overview. Any other parent type leaves it null, and the
  // checks below then treat the computation as not applying.
  auto* overview = dynamic_cast<COverzicht*>(Parent());
  return overview != nullptr ? &overview->OverzichtZvw() : nullptr;
}

GomValue COverzZvw::EerderBetaaldeZvw() {
  return AmountAt(*Parent()->Parent(), path::kContributionAssessed);
}

bool COverzZvw::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    if (!Component::IsApplicable()) return false;
    COverzichtZvw* computation = Computation();
    const GomValue assessed = EerderBetaaldeZvw();
    // The balance opens when the computation applies, or when a non-zero contribution was
    // assessed. An assessed 0 alone does not open it.
    return (computation != nullptr && computation->IsApplicable()) ||
           (!assessed.IsEmpty() && !ValueEqualsInt(assessed, 0));
  });
}

bool COverzZvw::SpecificationApplies() {
  COverzichtZvw* computation = Computation();
  // Besides the computation, this also checks the parent overview itself.
  return Parent()->IsApplicable() && computation != nullptr && computation->IsApplicable();
}

GomValue COverzZvw::VISSpecificatie() { return Flag(SpecificationApplies()); }

GomValue COverzZvw::BijdrageVerschuldigd() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // Without the computation nothing is due, so what was assessed comes back whole.
    return SpecificationApplies() ? Computation()->BijdrageVerschuldigd() : Zero();
  });
}

GomValue COverzZvw::ContributionBalance() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    // Due 1200 against 1500 assessed gives -300.
    return IsApplicable() ? ValueSubtract(BijdrageVerschuldigd(), EerderBetaaldeZvw())
                          : EmptyAmount();
  });
}

GomValue COverzZvw::PosTeBetalenTerugteOntvangenZvw() {
  static CalcCache::Head head;
  return Memo(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    const GomValue balance = ContributionBalance();
    // The line shows the size only: a balance of -300 gives 300.
    return ValueLessThanInt(balance, 0) ? balance.Negate() : balance;
  });
}

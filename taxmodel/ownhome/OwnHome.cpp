/*
 * Computes the own home page: its income (the periods' rental values plus three entered amounts),
 * its deductions and the balance of the two. It also computes the low-debt deduction in
 * CGeringeSchuld, the total after that deduction, and the flags, warnings and text the screen
 * shows. Every amount is empty while the home does not apply, and the main amounts pass through
 * CalcCache with one static head per function. The low-debt part reads the home's LowDebtBase and
 * applies only when that base is above 0. ACTSaveValues stores the balance in savedBalance_, and
 * ACTCheckGewijzigd later compares the current balance with it, resetting the division item at
 * kOwnHomeDivision when it differs; the save must therefore run before the check.
 */
#include "taxmodel/ownhome/OwnHome.h"

#include <cstdlib>

#include "core/components/CAangifte.h"
#include "core/components/ChildArrays.h"
#include "core/components/ComponentValues.h"
#include "core/gom/CalcCache.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/common/TaxModelPaths.h"
#include "taxmodel/common/ValueHelpers.h"
#include "taxmodel/common/WholeEuros.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
GomValue EmptyAmount() { return GomValue::WithKind(ValueKind::Number); }

// At least 0, or empty.
bool NotNegative(const GomValue& amount) {
  // An empty amount counts as not negative, so the positive flags hold for an unfilled balance or
  // total.
  return amount.IsEmpty() || ValueGreaterOrEqual(amount, GomValue::FromInt(0));
}

}  // namespace

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kEigenWoningRows[] = {
    AttributeRow<&CEigenWoning::bDone_>("bDone"),
    AttributeRow<&CEigenWoning::wBijzondereSituatiesWoning_>("wBijzondereSituatiesWoning"),
    AttributeRow<&CEigenWoning::wUitkeringKapitaalVerzekering_>("wUitkeringKapitaalVerzekering"),
    AttributeRow<&CEigenWoning::wInkomstenTijdelijkeVerhuur_>("wInkomstenTijdelijkeVerhuur"),
    AttributeRow<&CEigenWoning::wHypotheekLeningen_>("wHypotheekLeningen"),
    AttributeRow<&CEigenWoning::wPeriodiekeBetalingen_>("wPeriodiekeBetalingen"),
    FunctionRow<&CEigenWoning::TotaalInkomsten>("TotaalInkomsten"),
    FunctionRow<&CEigenWoning::TotaalAftrekpostenWoning>("TotaalAftrekpostenWoning"),
    FunctionRow<&CEigenWoning::SaldoAbsoluut>("SaldoAbsoluut"),
    FunctionRow<&CEigenWoning::Totaal>("Totaal"),
    FunctionRow<&CEigenWoning::VISSaldoPositief>("VISSaldoPositief"),
    FunctionRow<&CEigenWoning::VISTotaalPositief>("VISTotaalPositief"),
    FunctionRow<&CEigenWoning::VISTotaalNegatief>("VISTotaalNegatief"),
    FunctionRow<&CEigenWoning::WRNWOZwaardeNietGevuld>("WRNWOZwaardeNietGevuld"),
    FunctionRow<&CEigenWoning::WRNOverlappendePeriode>("WRNOverlappendePeriode"),
    FunctionRow<&CEigenWoning::ERRSchermNietCompleet>("ERRSchermNietCompleet"),
    FunctionRow<&CEigenWoning::WRNRenteGroterWOZ>("WRNRenteGroterWOZ"),
    FunctionRow<&CEigenWoning::WRNperiodeVerhuur>("WRNperiodeVerhuur"),
    FunctionRow<&CEigenWoning::TXTPercentageMaalWoz>("TXTPercentageMaalWoz"),
    FunctionRow<&CEigenWoning::SaldoInkomstenAftrekposten>("SaldoInkomstenAftrekposten"),
    FunctionRow<&CEigenWoning::BERTotaalForfait>("BERTotaalForfait"),
    FunctionRow<&CEigenWoning::ACTSaveValues>("ACTSaveValues"),
    FunctionRow<&CEigenWoning::ACTCheckGewijzigd>("ACTCheckGewijzigd"),
};
constinit const MemberTable CEigenWoning::kMemberTable{kEigenWoningRows, &Component::kMemberTable};

constexpr MemberEntry kGeringeSchuldRows[] = {
    AttributeRow<&CGeringeSchuld::wCorrectie_>("wCorrectie"),
    FunctionRow<&CGeringeSchuld::Bedrag>("Bedrag"),
    FunctionRow<&CGeringeSchuld::Ongecorrigeerd>("Ongecorrigeerd"),
    FunctionRow<&CGeringeSchuld::VISAftrekEWSGroterDanNul>("VISAftrekEWSGroterDanNul"),
};
constinit const MemberTable CGeringeSchuld::kMemberTable{kGeringeSchuldRows,
                                                         &Component::kMemberTable};

// --- tree and relevance ------------------------------------------------------------------------

CEigenWoning* SharedOwnHome(const Component& from) {
  // Gives null when there is no filer return or when the node at kOwnHome is not a CEigenWoning.
  CAangifte* filer = FilerReturn(from);
  return filer != nullptr
             ? dynamic_cast<CEigenWoning*>(ChildAtPath(*filer, taxmodel_path::kOwnHome))
             : nullptr;
}

void CEigenWoning::CreateChildren() {
  // ORDER: creation order, so the saved return's indices.
  volEigendomsVraag_.Create("volEigendomsVraag", this, 1);
  CreateSingleChild<CGeringeSchuld>(geringeSchuld_, "geringeSchuld", this);
  woningHoofd_.Create("woningHoofd", this, 1);
}

CGeringeSchuld& CEigenWoning::GeringeSchuld() const {
  // The static_cast relies on CreateChildren having made this child a CGeringeSchuld.
  return static_cast<CGeringeSchuld&>(geringeSchuld_.At(0));
}

bool CEigenWoning::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // The base rule is checked first. Only after it passes does the box-1 check box, or failing
    // that a Yes to the jointly-owned question, make the home apply.
    if (!Component::IsApplicable()) return false;
    // The box-1 page's question next to the home (its check box, a CBool).
    auto* asked = Parent() != nullptr
                      ? dynamic_cast<CBool*>(ChildAtPath(*Parent(), taxmodel_path::kOwnHomeAsked))
                      : nullptr;
    if (asked != nullptr && asked->IsSelected()) return true;
    // A couple living together who own their home jointly.
    CAangifte* filer = FilerReturn(*this);
    auto* jointlyOwned =
        filer != nullptr
            ? dynamic_cast<CVraag*>(ChildAtPath(*filer, taxmodel_path::kJointlyOwnedHomeQuestion))
            : nullptr;
    return jointlyOwned != nullptr && jointlyOwned->AnswerIsYes();
  });
}

void CGeringeSchuld::CreateChildren() { wCorrectie_.Stored().SetKind(ValueKind::Number); }

bool CGeringeSchuld::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CEigenWoning* home = OwnHome();
    // Low debt applies only when the home's base (rental values plus special situations, minus
    // wHypotheekLeningen and periodic payments) is above 0.
    return home != nullptr && home->IsApplicable() &&
           ValueGreaterThanNumber(home->LowDebtBase(), 0);
  });
}

// --- amounts -----------------------------------------------------------------------------------

GomValue CEigenWoning::TotaalInkomsten() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    GomValue total = WoningHoofd().TotaalHoofd();
    total.AddAssign(Read(wBijzondereSituatiesWoning_));
    total.AddAssign(Read(wUitkeringKapitaalVerzekering_));
    total.AddAssign(Read(wInkomstenTijdelijkeVerhuur_));
    return total;
  });
}

GomValue CEigenWoning::TotaalAftrekpostenWoning() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    GomValue total = Read(wHypotheekLeningen_);
    total.AddAssign(Read(wPeriodiekeBetalingen_));
    return total;
  });
}

GomValue CEigenWoning::SaldoInkomstenAftrekposten() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const GomValue income = TotaalInkomsten();
    const GomValue deductions = TotaalAftrekpostenWoning();
    // The balance is empty only when both sides are empty; otherwise it is income minus
    // deductions, so 5,000 against 8,000 gives -3,000.
    if (!IsApplicable() || (income.IsEmpty() && deductions.IsEmpty())) return EmptyAmount();
    return ValueSubtract(income, deductions);
  });
}

GomValue CEigenWoning::SaldoAbsoluut() {
  const GomValue balance = SaldoInkomstenAftrekposten();
  if (!IsApplicable() || balance.IsEmpty()) return EmptyAmount();
  return GomValue::FromInt(std::labs(ValueAsInt(balance)));  // -1234.56 gives 1234
}

GomValue CEigenWoning::Totaal() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // For example, a balance of 500 with a low-debt amount of 300 gives 200.
    return ValueSubtract(SaldoInkomstenAftrekposten(), GeringeSchuld().Bedrag());
  });
}

// Like TotaalInkomsten but without the capital-insurance and temporary-rental amounts, and not
// cached.
GomValue CEigenWoning::BERTotaalForfait() {
  if (!IsApplicable()) return EmptyAmount();
  GomValue total = WoningHoofd().TotaalHoofd();
  total.AddAssign(Read(wBijzondereSituatiesWoning_));
  return total;
}

GomValue CEigenWoning::LowDebtBase() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // For example, rental values 1,500 plus special situations 0, minus wHypotheekLeningen 1,000
    // and periodic payments 0, give 500, so CGeringeSchuld applies.
    GomValue base = WoningHoofd().TotaalHoofd();
    base.AddAssign(Read(wBijzondereSituatiesWoning_));
    base.SubtractAssign(Read(wHypotheekLeningen_));
    base.SubtractAssign(Read(wPeriodiekeBetalingen_));
    return base;
  });
}

GomValue CGeringeSchuld::Ongecorrigeerd() {
  CEigenWoning* home = OwnHome();
  if (!IsApplicable() || home == nullptr) return EmptyAmount();
  return home->LowDebtBase();
}

GomValue CGeringeSchuld::Bedrag() {
  if (!IsApplicable()) return EmptyAmount();
  // The correction lowers the base but never below 0: a base of 500 with a correction of 200 gives
  // 300, and with a correction of 700 gives 0.
  return AtLeastZero(ValueSubtract(Ongecorrigeerd(), Read(wCorrectie_)));
}

GomValue CGeringeSchuld::VISAftrekEWSGroterDanNul() {
  return Bool(IsApplicable() && ValueGreaterThanNumber(Bedrag(), 0));
}

// --- screen ------------------------------------------------------------------------------------

GomValue CEigenWoning::VISSaldoPositief() {
  return Bool(IsApplicable() && NotNegative(SaldoInkomstenAftrekposten()));
}

GomValue CEigenWoning::VISTotaalPositief() { return Bool(IsApplicable() && NotNegative(Totaal())); }

GomValue CEigenWoning::VISTotaalNegatief() {
  // An empty Totaal counts as positive, so this flag is false for an empty total as well.
  return Bool(IsApplicable() && !VISTotaalPositief().IsTrue());
}

GomValue CEigenWoning::WRNWOZwaardeNietGevuld() {
  // Uses the first row's IsEmpty, which also treats the untouched default whole year as no period.
  return Bool(IsApplicable() && !Read(wHypotheekLeningen_).IsEmpty() &&
              WoningHoofd().HomeRow(0).IsEmpty());
}

GomValue CEigenWoning::WRNOverlappendePeriode() {
  return Bool(IsApplicable() && WoningHoofd().PeriodsOverlap());
}

GomValue CEigenWoning::ERRSchermNietCompleet() {
  // True only when the first period has no WOZ value and there are no special situations, yet one
  // of the other four amounts is filled.
  if (!IsApplicable() || !Read(WoningHoofd().HomeRow(0).wWoz_).IsEmpty() ||
      !Read(wBijzondereSituatiesWoning_).IsEmpty()) {
    return Bool(false);
  }
  const Attribute* const items[] = {&wUitkeringKapitaalVerzekering_, &wInkomstenTijdelijkeVerhuur_,
                                    &wHypotheekLeningen_, &wPeriodiekeBetalingen_};
  for (const Attribute* item : items) {
    if (!Read(*item).IsEmpty()) return Bool(true);
  }
  return Bool(false);
}

GomValue CEigenWoning::WRNRenteGroterWOZ() {
  // Compares the mortgage amount with the WOZ share of the period that ends last, not with a total
  // over the periods.
  return Bool(IsApplicable() &&
              ValueGreater(Read(wHypotheekLeningen_), WoningHoofd().LatestWozShare()));
}

GomValue CEigenWoning::WRNperiodeVerhuur() {
  // Warns when temporary rental income is entered but the complete periods do not join into the
  // whole year.
  return Bool(IsApplicable() && !Read(wInkomstenTijdelijkeVerhuur_).IsEmpty() &&
              !WoningHoofd().CoversWholeYear());
}

GomValue CEigenWoning::TXTPercentageMaalWoz() {
  if (!IsApplicable()) return EmptyText();
  return GomValue::FromText(
      VolEigendomsVraag().AnswerIsNo() ? " uw eigendomspercentage vermenigvuldigd met" : "");
}

// --- actions -----------------------------------------------------------------------------------

GomValue CEigenWoning::ACTSaveValues() {
  // While the home does not apply, savedBalance_ keeps its earlier value.
  if (IsApplicable()) savedBalance_ = SaldoInkomstenAftrekposten();
  return Bool(true);  // an action of the screen: it never stops the screen
}

GomValue CEigenWoning::ACTCheckGewijzigd() {
  // Only the current balance is compared with the saved one, so a balance that changed and came
  // back to its saved value causes no reset.
  if (IsApplicable() && ValueNotEquals(SaldoInkomstenAftrekposten(), savedBalance_)) {
    ResetDivisionItem(*this, taxmodel_path::kOwnHomeDivision);
  }
  return Bool(true);  // an action of the screen: it never stops the screen
}

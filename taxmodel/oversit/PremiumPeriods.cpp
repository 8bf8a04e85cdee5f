/*
 * Implements the national-insurance premium page: the member tables that give the periods,
 * questions, income amounts and the page their names, and the rules for when each applies. Every
 * child reaches its parent CPrmVolk through Owner(), and the answers of the two questions decide
 * which periods and amounts are asked. CPrmVolk in turn applies only under its
 * CBijzondereSituaties parent with "alleenPVVraag" answered N. AfterReset seeds both periods as
 * the whole year. The warnings test the entered amounts against the box-1 help total of the return
 * that holds the page. The memoised answers are kept per component through a static CalcCache head
 * in each method.
 */
#include "taxmodel/oversit/PremiumPeriods.h"

#include "core/components/CAangifte.h"
#include "core/components/ComponentValues.h"
#include "core/gom/CalcCache.h"
#include "core/values/TaxYear.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/oversit/Compensation.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }
GomValue EmptyDayMonth() { return GomValue::WithKind(ValueKind::DayMonth); }

GomValue DayMonth(const char* text) { return GomValue::FromTextAs(text, ValueKind::DayMonth); }

// A Date of the calculation as a day-month; empty for an empty or missing date.
GomValue AsDayMonth(const GomValue& date) {
  // A value that is empty or not of Date kind gives an empty day-month, and comparisons with an
  // empty side then come out false.
  if (date.IsEmpty() || date.Kind() != ValueKind::Date) return EmptyDayMonth();
  return GomValue::FromDayMonth(date.Day(), date.Month());
}

// Equal as values and filled: an empty day-month is never the whole year's end.
bool FilledAndEquals(const GomValue& value, const GomValue& other) {
  // Plain ValueEquals would count two empty day-months as equal, so "from == to" on an unfilled
  // period would raise the one-day error.
  return !value.IsEmpty() && ValueEquals(value, other);
}

}  // namespace

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kPeriodeRows[] = {
    AttributeRow<&CPrmVolkPeriode::dmVanPeriode_>("dmVanPeriode"),
    AttributeRow<&CPrmVolkPeriode::dmTotPeriode_>("dmTotPeriode"),
    FunctionRow<&CPrmVolkPeriode::PeriodeVan>("PeriodeVan"),
    FunctionRow<&CPrmVolkPeriode::PeriodeTot>("PeriodeTot"),
    FunctionRow<&CPrmVolkPeriode::ERRVerplichtVerzekerdOK>("ERRVerplichtVerzekerdOK"),
    FunctionRow<&CPrmVolkPeriode::ERRVerplichtVerzekerdEenDag>("ERRVerplichtVerzekerdEenDag"),
    FunctionRow<&CPrmVolkPeriode::ERRVerplichtVerzekerdVanGeboorteOK>(
        "ERRVerplichtVerzekerdVanGeboorteOK"),
    FunctionRow<&CPrmVolkPeriode::PeriodeVanNietHeelJaar>("PeriodeVanNietHeelJaar"),
    FunctionRow<&CPrmVolkPeriode::PeriodeTotNietHeelJaar>("PeriodeTotNietHeelJaar"),
};
// kPeriodeRows holds the 9 rows the header counts, in the file format's order, so reordering them
// changes that format; lookups fall through to Component's table.
constinit const MemberTable CPrmVolkPeriode::kMemberTable{kPeriodeRows, &Component::kMemberTable};

constexpr MemberEntry kVerzekerdVraagRows[] = {
    FunctionRow<&CVerzekerdVraag::BERAntwoordJ>("BERAntwoordJ"),
};
// The question's table extends CVraag's, so the generic question members stay reachable after
// BERAntwoordJ.
constinit const MemberTable CVerzekerdVraag::kMemberTable{kVerzekerdVraagRows,
                                                          &CVraag::kMemberTable};

constexpr MemberEntry kInkVerzekerdRows[] = {
    FunctionRow<&CInkVerzekerd::WRNBedragVerzekerdNietOK>("WRNBedragVerzekerdNietOK"),
    FunctionRow<&CInkVerzekerd::WRNCorrectieVerminderingNietOK>("WRNCorrectieVerminderingNietOK"),
};
// Both income amounts extend CBedrag's table, which holds wBedrag, the field the warnings below
// read.
constinit const MemberTable CInkVerzekerd::kMemberTable{kInkVerzekerdRows, &CBedrag::kMemberTable};

constexpr MemberEntry kInkVerminderingRows[] = {
    FunctionRow<&CInkVermindering::WRNBedragVVNietOK>("WRNBedragVVNietOK"),
};
constinit const MemberTable CInkVermindering::kMemberTable{kInkVerminderingRows,
                                                           &CBedrag::kMemberTable};

constexpr MemberEntry kPrmVolkRows[] = {
    AttributeRow<&CPrmVolk::bDone_>("bDone"),
    FunctionRow<&CPrmVolk::WRNGeenVrijstVerm>("WRNGeenVrijstVerm"),
    FunctionRow<&CPrmVolk::WRNHeleJaarGeenCorrectie>("WRNHeleJaarGeenCorrectie"),
};
constinit const MemberTable CPrmVolk::kMemberTable{kPrmVolkRows, &Component::kMemberTable};

// --- the periods -------------------------------------------------------------------------------

CPrmVolk* CPrmVolkPeriode::Owner() const { return dynamic_cast<CPrmVolk*>(Parent()); }

// Every check and ...NietHeelJaar member builds on these two getters, so a period that does not
// apply yields empty ends and false errors, even though AfterReset always fills the raw
// attributes.
GomValue CPrmVolkPeriode::PeriodeVan() {
  return IsApplicable() ? Read(dmVanPeriode_) : EmptyDayMonth();
}

GomValue CPrmVolkPeriode::PeriodeTot() {
  return IsApplicable() ? Read(dmTotPeriode_) : EmptyDayMonth();
}

GomValue CPrmVolkPeriode::ERRVerplichtVerzekerdOK() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    return Bool(IsApplicable() && !PeriodeVan().IsEmpty() && !PeriodeTot().IsEmpty());
  });
}

// For example, 0303 to 0303 is a one-day period and raises the error, while two empty ends do not.
GomValue CPrmVolkPeriode::ERRVerplichtVerzekerdEenDag() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    return Bool(IsApplicable() && FilledAndEquals(PeriodeVan(), PeriodeTot()));
  });
}

// The start day-month is put into the current tax year and compared with the full birth date. For
// example, a period from 0101 for a person born in March of that year starts before the birth and
// raises the error. A missing return or birth component gives false.
GomValue CPrmVolkPeriode::ERRVerplichtVerzekerdVanGeboorteOK() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const GomValue from = PeriodeVan();
    if (!IsApplicable() || from.IsEmpty()) return Bool(false);
    // The birth date of the person whose return holds the period: the memoised answer belongs to
    // this component, whoever is the current person when it is first asked.
    CAangifte* personReturn = PersonReturnOf(*this);
    CGeboorte* birth = personReturn != nullptr ? personReturn->Geboorte() : nullptr;
    if (birth == nullptr) return Bool(false);
    const GomValue start = GomValue::FromDate(from.Day(), from.Month(), CurrentTaxYear());
    return Bool(ValueLess(start, birth->Geboorte()));
  });
}

// Reads the raw attributes, not PeriodeVan, so the answer does not depend on whether the period
// applies; an empty end gives false.
bool CPrmVolkPeriode::IsWholeYear() {
  return FilledAndEquals(Read(dmVanPeriode_), DayMonth("0101")) &&
         FilledAndEquals(Read(dmTotPeriode_), DayMonth("3112"));
}

// For example, 0101–3006 gives 0101 and 3006, while 0101–3112 gives two empty values.
GomValue CPrmVolkPeriode::PeriodeVanNietHeelJaar() {
  return IsApplicable() && !IsWholeYear() ? Read(dmVanPeriode_) : EmptyDayMonth();
}

GomValue CPrmVolkPeriode::PeriodeTotNietHeelJaar() {
  return IsApplicable() && !IsWholeYear() ? Read(dmTotPeriode_) : EmptyDayMonth();
}

// Each period is asked only when its own question is answered J; a missing CPrmVolk parent makes
// it inapplicable.
bool CVerplichtVerzekerdAOWANW::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CPrmVolk* owner = Owner();
    return owner != nullptr && Component::IsApplicable() && owner->AowAnwVraag().AnswerIsYes();
  });
}

bool CVerplichtVerzekerdAWBZZVW::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CPrmVolk* owner = Owner();
    return owner != nullptr && Component::IsApplicable() && owner->AwbzVraag().AnswerIsYes();
  });
}

// --- the questions -----------------------------------------------------------------------------

CPrmVolk* CVerzekerdVraag::Owner() const { return dynamic_cast<CPrmVolk*>(Parent()); }

// A question answered J or not answered gives an empty char.
GomValue CVerzekerdVraag::BERAntwoordJ() {
  return AnswerIsNo() ? GomValue::FromChar('J') : EmptyChar();
}

// Any input on the AOW/ANW question opens this question, whether that input is J or N.
bool CVerzekerdAWBZVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CPrmVolk* owner = Owner();
    return owner != nullptr && Component::IsApplicable() && owner->AowAnwVraag().HasInput();
  });
}

// --- the income amounts ------------------------------------------------------------------------

CPrmVolk* CInkVerzekerd::Owner() const { return dynamic_cast<CPrmVolk*>(Parent()); }
CPrmVolk* CInkVermindering::Owner() const { return dynamic_cast<CPrmVolk*>(Parent()); }

// Either question answered J opens the insured income.
bool CInkVerzekerd::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CPrmVolk* owner = Owner();
    return owner != nullptr && Component::IsApplicable() &&
           (owner->AowAnwVraag().AnswerIsYes() || owner->AwbzVraag().AnswerIsYes());
  });
}

// The reduction is asked for a period that covers only part of the liability. For example, with a
// liability of 0101–3112 and an AOW/ANW period from 0104, 0104 is after 0101, so it applies.
// Without a calculation both liability ends are empty, every comparison is false and it never
// applies.
bool CInkVermindering::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CPrmVolk* owner = Owner();
    if (owner == nullptr || !Component::IsApplicable()) return false;
    const GomValue start = owner->LiabilityStart();
    const GomValue end = owner->LiabilityEnd();
    // A period that starts late or ends early; an empty side compares false.
    auto partOfYear = [&](CPrmVolkPeriode& period) {
      return ValueGreater(period.PeriodeVan(), start) || ValueLess(period.PeriodeTot(), end);
    };
    return (owner->AowAnwVraag().AnswerIsYes() && partOfYear(owner->AowAnwPeriode())) ||
           (owner->AwbzVraag().AnswerIsYes() && partOfYear(owner->AwbzPeriode()));
  });
}

GomValue CInkVerzekerd::WRNBedragVerzekerdNietOK() {
  CPrmVolk* owner = Owner();
  return Bool(owner != nullptr && owner->AmountAboveIncome(*this));
}

GomValue CInkVermindering::WRNBedragVVNietOK() {
  CPrmVolk* owner = Owner();
  return Bool(owner != nullptr && owner->AmountAboveIncome(*this));
}

// Stays false while the missing help total or either single-amount warning is raised, so this
// combined check adds to them and never repeats them. For example, an insured income of 30000 and
// a reduction of 5000 sum to 35000; against a help total of 32000 the warning is raised.
GomValue CInkVerzekerd::WRNCorrectieVerminderingNietOK() {
  CPrmVolk* owner = Owner();
  if (owner == nullptr || !IsApplicable()) return Bool(false);
  if (owner->WRNGeenVrijstVerm().IsTrue() || WRNBedragVerzekerdNietOK().IsTrue() ||
      owner->InkVermindering().WRNBedragVVNietOK().IsTrue()) {
    return Bool(false);
  }
  GomValue sum = EmptyNumber();
  sum.AddAssign(Read(wBedrag_));
  sum.AddAssign(Read(owner->InkVermindering().wBedrag_));
  const GomValue help = owner->HelpTotal();
  return Bool(!help.IsEmpty() && ValueLess(help, sum));
}

// --- the premium periods -----------------------------------------------------------------------

void CPrmVolk::CreateChildren() {
  // One child of each kind, under the names the file and the member lookups use; the getters below
  // all take element 0.
  aowAnwVraag_.Create("verzekerdAowAnwVraag", this, 1);
  awbzVraag_.Create("verzekerdAWBZVraag", this, 1);
  inkVerzekerd_.Create("inkVerzekerd", this, 1);
  inkVermindering_.Create("inkVermindering", this, 1);
  aowAnwPeriode_.Create("verplichtVerzekerdAOWANW", this, 1);
  awbzPeriode_.Create("verplichtVerzekerdAWBZZVW", this, 1);
}

// Writes with kForced at every reset, so IsWholeYear holds until the user edits a period, and
// WRNHeleJaarGeenCorrectie can then fire on untouched periods.
void CPrmVolk::AfterReset() {
  for (CPrmVolkPeriode* period : {static_cast<CPrmVolkPeriode*>(&AowAnwPeriode()),
                                  static_cast<CPrmVolkPeriode*>(&AwbzPeriode())}) {
    Write(period->dmVanPeriode_, DayMonth("0101"), kForced);
    Write(period->dmTotPeriode_, DayMonth("3112"), kForced);
  }
}

bool CPrmVolk::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* section = dynamic_cast<CBijzondereSituaties*>(Parent());
    return section != nullptr && section->IsApplicable() && section->AlleenPVVraag().AnswerIsNo();
  });
}

bool CPrmVolk::AowAnwAnswered() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] { return IsApplicable() && AowAnwVraag().HasInput(); });
}

// Clears the amount flag so the day count is treated as a plain number; the kind check leaves an
// empty or other value as it is.
GomValue CPrmVolk::DaysInYear() {
  PersonCalculation* calculation = CalculationOf(PersonReturnOf(*this));
  GomValue days = calculation != nullptr ? calculation->DaysInYearFromBirth() : EmptyNumber();
  if (days.Kind() == ValueKind::Number) days.SetAmountFlag(false);
  return days;
}

// Empty while the page does not apply, so the premium calculation reads no stale amount from a
// hidden page.
GomValue CPrmVolk::InsuredIncome() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    return IsApplicable() ? Read(InkVerzekerd().wBedrag_) : EmptyNumber();
  });
}

GomValue CPrmVolk::IncomeReduction() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    return IsApplicable() ? Read(InkVermindering().wBedrag_) : EmptyNumber();
  });
}

// Not memoised; empty when the return has no box-1 page.
GomValue CPrmVolk::HelpTotal() {
  CBox1* box1 = Box1Of(PersonReturnOf(*this));
  return box1 != nullptr ? box1->HulpTotaaIinkomenBox1() : EmptyNumber();
}

// Only the day and month of the liability dates are kept, so they compare directly with the period
// day-months.
GomValue CPrmVolk::LiabilityStart() {
  PersonCalculation* calculation = CalculationOf(PersonReturnOf(*this));
  return calculation != nullptr ? AsDayMonth(calculation->LiabilityStartDate()) : EmptyDayMonth();
}

GomValue CPrmVolk::LiabilityEnd() {
  PersonCalculation* calculation = CalculationOf(PersonReturnOf(*this));
  return calculation != nullptr ? AsDayMonth(calculation->LiabilityEndDate()) : EmptyDayMonth();
}

// For example, an amount of 40000 against a help total of 35000 gives true. An inapplicable
// amount, an empty amount or an empty help total gives false.
bool CPrmVolk::AmountAboveIncome(CBedrag& amount) {
  if (!amount.IsApplicable()) return false;
  const GomValue own = Read(amount.wBedrag_);
  const GomValue help = HelpTotal();
  return !own.IsEmpty() && !help.IsEmpty() && ValueLess(help, own);
}

// Reads the raw amounts, so an amount entered on a field that does not currently apply still
// counts.
GomValue CPrmVolk::WRNGeenVrijstVerm() {
  if (!IsApplicable()) return Bool(false);
  const bool anyAmount =
      !Read(InkVerzekerd().wBedrag_).IsEmpty() || !Read(InkVermindering().wBedrag_).IsEmpty();
  return Bool(anyAmount && HelpTotal().IsEmpty());
}

// Goes through PeriodeVan/PeriodeTot, so both periods must apply (both questions J) and run
// 0101–3112. Only then does an empty insured income raise the warning.
GomValue CPrmVolk::WRNHeleJaarGeenCorrectie() {
  if (!IsApplicable() || WRNGeenVrijstVerm().IsTrue()) return Bool(false);
  const GomValue first = DayMonth("0101");
  const GomValue last = DayMonth("3112");
  for (CPrmVolkPeriode* period : {static_cast<CPrmVolkPeriode*>(&AowAnwPeriode()),
                                  static_cast<CPrmVolkPeriode*>(&AwbzPeriode())}) {
    if (!FilledAndEquals(period->PeriodeVan(), first) ||
        !FilledAndEquals(period->PeriodeTot(), last)) {
      return Bool(false);
    }
  }
  return Bool(Read(InkVerzekerd().wBedrag_).IsEmpty());
}

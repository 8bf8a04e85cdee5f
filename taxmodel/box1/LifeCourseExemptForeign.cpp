/*
 * Works out when three areas under a person's wages apply (life-course savings, exempt income,
 * foreign wages) and what their maximum, checks and totals come to. Each area's IsApplicable looks
 * up the enclosing or parent CLoon and that person's choice for the kind of income. Each amount or
 * check first asks IsApplicable, so an area that does not apply yields an empty number or false.
 * Several results are memoised in CalcCache per component. The member tables expose attributes and
 * functions by name, each linked to the table of its base class.
 */
#include "taxmodel/box1/LifeCourseExemptForeign.h"

#include "core/gom/CalcCache.h"
#include "core/values/TaxYear.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/box1/Wages.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/ValueHelpers.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
// A number-kind value with nothing filled in, returned while an area does not apply.
GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

// The yearly units of the life-course leave credit that may be claimed at most.
constexpr long kLifeCourseUnits = 6;

}  // namespace

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kLevensloopRows[] = {
    FunctionRow<&CLevensloop::MaxBedrag>("MaxBedrag"),
};
constinit const MemberTable CLevensloop::kMemberTable{kLevensloopRows, &Component::kMemberTable};

constexpr MemberEntry kLevensloopKortingRows[] = {
    FunctionRow<&CLevensloopKorting::ERRMeerDanMax>("ERRMeerDanMax"),
    FunctionRow<&CLevensloopKorting::WRNGeenLoon>("WRNGeenLoon"),
};
// The two checks are added to the rows of CBedrag, whose amount they read.
constinit const MemberTable CLevensloopKorting::kMemberTable{kLevensloopKortingRows,
                                                             &CBedrag::kMemberTable};

// These five rows make up a file format, so changing their order changes what is read and written.
constexpr MemberEntry kVrijgesteldeInkomstenRows[] = {
    AttributeRow<&CVrijgesteldeInkomsten::sOmschrijvingLoon_>("sOmschrijvingLoon"),
    AttributeRow<&CVrijgesteldeInkomsten::wBedragLoon_>("wBedragLoon"),
    AttributeRow<&CVrijgesteldeInkomsten::sOmschrijvingPensioen_>("sOmschrijvingPensioen"),
    AttributeRow<&CVrijgesteldeInkomsten::wBedragPensioen_>("wBedragPensioen"),
    FunctionRow<&CVrijgesteldeInkomsten::Totaal>("Totaal"),
};
constinit const MemberTable CVrijgesteldeInkomsten::kMemberTable{kVrijgesteldeInkomstenRows,
                                                                 &Component::kMemberTable};

constexpr MemberEntry kLoonBuitenlandRows[] = {
    AttributeRow<&CloonBuitenland::sOmschrijvingWerk_>("sOmschrijvingWerk"),
    AttributeRow<&CloonBuitenland::wBedragWerk_>("wBedragWerk"),
    AttributeRow<&CloonBuitenland::sOmschrijvingUitkering_>("sOmschrijvingUitkering"),
    AttributeRow<&CloonBuitenland::wBedragUitkering_>("wBedragUitkering"),
    FunctionRow<&CloonBuitenland::TotaalLoonBuitenland>("TotaalLoonBuitenland"),
};
constinit const MemberTable CloonBuitenland::kMemberTable{kLoonBuitenlandRows,
                                                          &Component::kMemberTable};

// --- the life-course savings -------------------------------------------------------------------

bool CLevensloop::IsApplicable() {
  // EnclosingLoon can give null when no wages area lies above, which makes this not apply; nothing
  // here is memoised, so each call asks again.
  CLoon* loon = EnclosingLoon(*this);
  return loon != nullptr && Component::IsApplicable() && loon->LifeCourseSelected();
}

GomValue CLevensloop::MaxBedrag() {
  if (!IsApplicable()) return EmptyNumber();
  // The unit times six, as a whole number; no amounts loaded gives no maximum.
  return ValueTimesInt(YearFigure(tpLifeCourseCreditUnit), kLifeCourseUnits);
}

bool CLevensloopKorting::IsApplicable() {
  // One static head serves every instance; MemoisedTruth keeps the answer per component through
  // *this.
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // Age is counted by birth year alone: a difference of 65 between tax year and birth year
    // applies, 66 does not, whatever the birthday.
    return Component::IsApplicable() && CurrentTaxYear() - BirthYearOf(*this) < 66;
  });
}

GomValue CLevensloopKorting::ERRMeerDanMax() {
  // The maximum comes from the parent CLevensloop; without such a parent no error is raised.
  auto* scheme = dynamic_cast<CLevensloop*>(Parent());
  return Bool(IsApplicable() && scheme != nullptr &&
              ValueGreater(Read(wBedrag_), scheme->MaxBedrag()));
}

GomValue CLevensloopKorting::WRNGeenLoon() {
  CLoon* loon = EnclosingLoon(*this);
  // Warns only when a credit amount is filled in while the total of present domestic wages is
  // empty.
  return Bool(IsApplicable() && loon != nullptr && !Read(wBedrag_).IsEmpty() &&
              loon->LoonBinnenland().LoonTegenwoordig().Totaal().IsEmpty());
}

// --- exempt income and foreign wages -----------------------------------------------------------

bool CVrijgesteldeInkomsten::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // The parent itself must be a CLoon; any other parent makes this area not apply.
    auto* loon = dynamic_cast<CLoon*>(Parent());
    return loon != nullptr && loon->IsApplicable() && loon->ExemptIncomeSelected();
  });
}

GomValue CVrijgesteldeInkomsten::Totaal() {
  static CalcCache::Head head;
  // Memoised per component, so repeated reads of the total do not add the two amounts again.
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    return ValueAdd(Read(wBedragLoon_), Read(wBedragPensioen_));
  });
}

bool CloonBuitenland::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // Same rule as exempt income, but keyed on the choice for foreign wages.
    auto* loon = dynamic_cast<CLoon*>(Parent());
    return loon != nullptr && loon->IsApplicable() && loon->ForeignWagesSelected();
  });
}

GomValue CloonBuitenland::TotaalLoonBuitenland() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    return ValueAdd(Read(wBedragWerk_), Read(wBedragUitkering_));
  });
}

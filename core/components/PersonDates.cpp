/*
 * Compares a day-month, placed in the tax year or 65 years earlier, with the current return's
 * birth date found through the asker's root.
 */
#include "core/components/PersonDates.h"

#include "core/components/CAangifte.h"
#include "core/components/ModelRoot.h"
#include "core/values/TaxYear.h"

namespace {

// The current person's birth date; empty without a root or a return.
GomValue CurrentBirthDate(const Component& asker) {
  const ModelRoot* root = RootOf(asker);
  const CAangifte* person = root != nullptr ? root->CurrentReturn() : nullptr;
  CGeboorte* birth = person != nullptr ? person->Geboorte() : nullptr;
  // With no root, no current return or no birth component, an empty Date is compared instead.
  return birth != nullptr ? birth->Geboorte() : GomValue::WithKind(ValueKind::Date);
}

// The day-month in the given year.
GomValue InYear(const GomValue& dayMonth, int year) {
  return GomValue::FromDate(dayMonth.Day(), dayMonth.Month(), year);
}

}  // namespace

bool DayMonthBeforeBirthDate(const Component& asker, const GomValue& dayMonth) {
  if (dayMonth.IsEmpty()) return false;
  // True when the day-month in tax year Y falls before the birth date, so the person was not yet
  // born then.
  return ValueLess(InYear(dayMonth, CurrentTaxYear()), CurrentBirthDate(asker));
}

bool DayMonthOnOrAfter65thBirthday(const Component& asker, const GomValue& dayMonth) {
  if (dayMonth.IsEmpty()) return false;
  // For tax year Y and 1 March this checks 1 March of Y - 65 against the birth date: true when the
  // person was born on or before that day.
  return ValueGreaterOrEqual(InYear(dayMonth, CurrentTaxYear() - 65), CurrentBirthDate(asker));
}

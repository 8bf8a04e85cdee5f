#include "core/components/PersonDates.h"

#include "core/components/CAangifte.h"
#include "core/root/CGOM.h"
#include "core/values/TaxYear.h"

namespace {

// The current person's birth date; empty without a root or a return.
GomValue CurrentBirthDate() {
  const CGOM* root = CGOM::Root();
  const CAangifte* person = root != nullptr ? root->CurrentReturn() : nullptr;
  CGeboorte* birth = person != nullptr ? person->Geboorte() : nullptr;
  return birth != nullptr ? birth->Geboorte() : GomValue::WithKind(ValueKind::Date);
}

// The day-month in the given year.
GomValue InYear(const GomValue& dayMonth, int year) {
  return GomValue::FromDate(dayMonth.Day(), dayMonth.Month(), year);
}

}  // namespace

bool DayMonthBeforeBirthDate(const GomValue& dayMonth) {
  if (dayMonth.IsEmpty()) return false;
  return ValueLess(InYear(dayMonth, CurrentTaxYear()), CurrentBirthDate());
}

bool DayMonthOnOrAfter65thBirthday(const GomValue& dayMonth) {
  if (dayMonth.IsEmpty()) return false;
  return ValueGreaterOrEqual(InYear(dayMonth, CurrentTaxYear() - 65), CurrentBirthDate());
}

#pragma once
// Day-months of the tax year against the birth date of the current person ("aangifte"): the
// question screens ask whether a period starts before the person was born or after the person
// turned 65. The birth date is the Geboorte of the current return's "geboorte" (a year alone counts
// as 1 July). The current return is that of the asking component's tree.
#include "core/gom/Component.h"
#include "core/values/GomValue.h"

// (day, month, tax year) lies before the current person's birth date; false for an empty
// day-month or an unknown birth date.
[[nodiscard]] bool DayMonthBeforeBirthDate(const Component& asker, const GomValue& dayMonth);
// (day, month, tax year - 65) lies on or after the current person's birth date; false for an
// empty day-month or an unknown birth date.
[[nodiscard]] bool DayMonthOnOrAfter65thBirthday(const Component& asker, const GomValue& dayMonth);

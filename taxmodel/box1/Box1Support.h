#pragma once
// What the box-1 areas share below their page: the figures of the tax year, the rounding the
// deductions use, and the way up from a component to its page, its person and the birth year.
#include "core/components/CAangifte.h"  // callers hand the return on as a Component
#include "core/data/TaxParameters.h"
#include "core/gom/Component.h"
#include "core/values/GomValue.h"

class CBox1;
class CPersoon;

// A figure of the tax year (CurrentTaxParameters) as a Number. While no amounts are loaded every
// figure reads as an empty Number: no limit is then passed and no deduction granted.
GomValue YearFigure(TaxIntField field);
GomValue YearFigure(TaxDoubleField field);

// Whole euros, a fraction counting as a whole one (rounding mode 1 to 0 decimals).
void RoundUpToWholeEuro(GomValue& amount);
// Half the amount, rounded up to whole euros.
GomValue HalvedUpToWholeEuro(const GomValue& amount);

// The nearest box-1 page above the component; null outside one.
CBox1* EnclosingPage(const Component& component);
// The person's return above the component, and its "persoon"; null outside a return.
CAangifte* PersonReturnOf(const Component& component);
CPersoon* PersonOf(const Component& component);
// The year of the person's birth date (Geboorte of "geboorte"); 0 without one (the year of the
// empty date), so that every test on the birth year reads as for a person born in year 0.
int BirthYearOf(const Component& component);

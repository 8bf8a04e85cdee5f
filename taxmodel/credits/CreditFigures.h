#pragma once
// The arithmetic of the credits the credits page computes itself, apart from the components so the
// cases can be checked by hand: each gives the full credit of the tax year's amounts, before the
// calculation scales it to the parts of tax and premiums the person is liable for (a scaling passed
// in as a function, since only the calculation knows those parts). Empty operands follow the value
// rules; a credit that cannot be computed is an empty amount.
#include <functional>

#include "core/data/TaxParameters.h"
#include "core/values/GomValue.h"

// What the calculation does to a full credit (CreditForLiableParts and its twin without the
// old-age pension part).
using CreditScaling = std::function<GomValue(const GomValue&)>;

// An amount as the credits answer it: a filled Number as it is, anything else (Unset, another
// kind) as an empty amount.
GomValue AmountOrEmpty(const GomValue& value);

// A scaled credit made final: below 0 becomes 0, then a started euro counts as a whole one.
GomValue FinishCredit(const GomValue& scaled);

// The combination credit (IACK) before scaling: the base amount plus the rate on the income from
// work above the threshold (an empty income counts as none above it), at most the maximum.
GomValue CombinationCreditFull(const TaxParameters& amounts, const GomValue& workIncome);

// The single-parent supplement before scaling: the rate on the income from work, between 0 and the
// maximum; empty for an empty income.
GomValue SingleParentSupplementFull(const TaxParameters& amounts, const GomValue& workIncome);

// The single-parent credit: the scaled credit, plus the scaled supplement when the youngest child
// was under 16 on 1 January (or its birth date is not known); below 0 becomes 0, rounded.
GomValue SingleParentCredit(const TaxParameters& amounts, const GomValue& workIncome,
                            bool withSupplement, const CreditScaling& scale);

// The parental-leave credit before scaling: the hours times the credit per hour, at most the drop
// in wages. Empty unless the drop is filled and above 0.
GomValue ParentalLeaveCreditFull(const TaxParameters& amounts, const GomValue& hours,
                                 const GomValue& wageDrop);

// The most hours of parental leave in the tax year: 8 a day.
int MaxHoursPerYear(int taxYear);

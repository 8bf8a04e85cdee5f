#pragma once
// The arithmetic of the health-insurance contribution, as plain functions over values so the
// hand-computed cases run as table tests. Every figure follows the value rules: an empty operand
// counts as absent in a sum, makes a product empty and makes an ordering false.
#include "core/values/GomValue.h"

namespace zvw {

// The liability period of the long-term care insurance (premieAWBZ) and the military service
// within it, as the contribution days are derived from them.
struct LiabilityDays {
  GomValue liableDays;     // days of liability in a 360-day year (a count)
  GomValue start;          // first day of the liability period (a Date)
  GomValue end;            // last day of the liability period (a Date)
  GomValue militaryStart;  // first day of military service (a DayMonth or Date; empty when none)
  GomValue militaryEnd;    // last day of military service
};

// The days of contribution liability (a count): the liable days less the days of military service
// that fall inside the liability period; 360 for a whole year; empty when a date needed to place
// the service against the period is empty.
GomValue ContributionDays(const LiabilityDays& days);

// The year's maximum pro-rated to the days (days / 360 first), rounded down; empty for empty days.
GomValue MaximumForDays(long yearMaximum, const GomValue& days);

// (income - correction) x days / 360, rounded down; empty for empty days.
GomValue ProratedIncome(const GomValue& totalIncome, const GomValue& correction,
                        const GomValue& days);

// The income the contribution runs on before the room above the wages: what remains after an
// accepted reduction, else the pro-rated income; at least 0 and at most the year's maximum.
GomValue LimitedIncome(bool reductionAccepted, const GomValue& afterCorrectionAndReduction,
                       const GomValue& prorated, long yearMaximum);

// Which limit cut the income (the note shown behind it).
enum class IncomeLimit {
  kNone = 0,         // not limited
  kAtLeastZero = 1,  // below 0: the note "at least 0"
  kProrated = 2,     // above the pro-rated income: the note "derived"
  kMaximum = 3,      // above the year's maximum: the note with the maximum
};
IncomeLimit IncomeLimitCase(const GomValue& reducedIncome, const GomValue& prorated,
                            long yearMaximum);

}  // namespace zvw

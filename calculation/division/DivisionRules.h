#pragma once
// The arithmetic of the division between partners, as plain functions over values: a share takes
// the sign of the joint amount, a part of a figure follows a person's share of an amount (whole
// euros, half away from zero), and who takes the whole of the green investments when the savings
// are not divided. The items of the division (Verdeling.h) call them with what they read.
#include "core/values/GomValue.h"

namespace calc {

// The share as entered (without a sign), negated when the joint amount is below 0; an empty share
// stays empty.
GomValue SignedShare(const GomValue& share, const GomValue& joint);

// (part / whole) x figure in whole euros, half away from zero: the part of the figure that follows
// the share `part` of the amount `whole`. Empty when an operand is empty or the whole is 0.
GomValue ProportionalPart(const GomValue& part, const GomValue& whole, const GomValue& figure);

// The partner takes the whole of the green investments: the filer's aggregate income is below the
// partner's, or equal to it with the filer born later (the younger). By the value rules a
// comparison with an empty side is false, and two empty incomes count as equal.
[[nodiscard]] bool PartnerTakesWhole(const GomValue& filerIncome, const GomValue& partnerIncome,
                                     const GomValue& filerBirth, const GomValue& partnerBirth);

}  // namespace calc

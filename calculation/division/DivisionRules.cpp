#include "calculation/division/DivisionRules.h"

namespace calc {

GomValue SignedShare(const GomValue& share, const GomValue& joint) {
  return ValueLess(joint, GomValue::FromInt(0)) ? share.Negate() : share;
}

GomValue ProportionalPart(const GomValue& part, const GomValue& whole, const GomValue& figure) {
  if (part.IsEmpty() || whole.IsEmpty() || figure.IsEmpty()) {
    return GomValue::WithKind(ValueKind::Number);
  }
  // By the value rules a division by 0 gives an empty Number, which the product keeps empty.
  GomValue result = ValueMultiply(ValueDivide(part, whole), figure);
  RoundValue(result, kRoundHalfAway, 0);
  return result;
}

bool PartnerTakesWhole(const GomValue& filerIncome, const GomValue& partnerIncome,
                       const GomValue& filerBirth, const GomValue& partnerBirth) {
  if (ValueLess(filerIncome, partnerIncome)) return true;
  return ValueEquals(filerIncome, partnerIncome) && ValueGreater(filerBirth, partnerBirth);
}

}  // namespace calc

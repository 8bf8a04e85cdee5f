#pragma once
// Computed amounts brought to whole euros by their rule: thresholds, yields and notional rental
// values drop a positive amount's fraction; an increase counts a started euro as a whole one
// (1234.01 gives 1235). Empty amounts stay empty. Each answers the rounded copy.
#include "core/values/GomValue.h"

inline GomValue RoundDownToEuro(GomValue amount) {
  RoundValue(amount, kRoundDown, 0);
  return amount;
}

inline GomValue RoundUpToEuro(GomValue amount) {
  RoundValue(amount, kRoundUp, 0);
  return amount;
}

// The amount, or 0 when it lies below 0 (an empty amount stays empty; -0 becomes 0).
inline GomValue AtLeastZero(const GomValue& amount) {
  return !amount.IsEmpty() && amount.NumberValue() <= 0.0 ? GomValue::FromInt(0) : amount;
}

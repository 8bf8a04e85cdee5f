/*
 * Supplies the defaults of the value-type base, the shared orderings of the calendar types and the
 * lookup from a ValueKind to its single value type. Base comparisons and logic answer false and
 * base arithmetic a default GomValue, so a type overrides only what its kind supports.
 * ECalendarType builds Greater and the inclusive orderings from Less and ValueEquals, so EDatum
 * and EDagMnd supply only Equal and Less.
 */
#include "core/values/EType.h"

#include <array>

// Goes through ValueEquals rather than Equal, so NotEqual is exactly the negation of the full
// equality test for every kind.
bool EType::NotEqual(const GomValue& a, const GomValue& b) const { return !ValueEquals(a, b); }

bool EType::Equal(const GomValue&, const GomValue&) const { return false; }
bool EType::LessOrEqual(const GomValue&, const GomValue&) const { return false; }
bool EType::GreaterOrEqual(const GomValue&, const GomValue&) const { return false; }
bool EType::Less(const GomValue&, const GomValue&) const { return false; }
bool EType::Greater(const GomValue&, const GomValue&) const { return false; }
bool EType::And(const GomValue&, const GomValue&) const { return false; }
bool EType::Or(const GomValue&, const GomValue&) const { return false; }
bool EType::Not(const GomValue&) const { return false; }

GomValue EType::AddAssign(GomValue&, const GomValue&) const { return {}; }
GomValue EType::SubtractAssign(GomValue&, const GomValue&) const { return {}; }
GomValue EType::Increment(GomValue&) const { return {}; }
GomValue EType::Decrement(GomValue&) const { return {}; }
GomValue EType::Negate(GomValue&) const { return {}; }
GomValue EType::Add(const GomValue&, const GomValue&) const { return {}; }
GomValue EType::Subtract(const GomValue&, const GomValue&) const { return {}; }
GomValue EType::Multiply(const GomValue&, const GomValue&) const { return {}; }
GomValue EType::Divide(const GomValue&, const GomValue&) const { return {}; }

// Greater swaps the operands of the kind's own Less.
bool ECalendarType::Greater(const GomValue& a, const GomValue& b) const { return Less(b, a); }
bool ECalendarType::LessOrEqual(const GomValue& a, const GomValue& b) const {
  // These go through ValueEquals, ValueLess and ValueGreater rather than calling Equal and Less
  // directly.
  return ValueEquals(a, b) || ValueLess(a, b);
}
bool ECalendarType::GreaterOrEqual(const GomValue& a, const GomValue& b) const {
  return ValueEquals(a, b) || ValueGreater(a, b);
}

const EType* ValueTypeOf(ValueKind kind) {
  // The function-local statics are built once, on the first call. The array order must follow the
  // ValueKind numbering, because the kind is used as the index.
  static const EWaarde number;
  static const EDatum date;
  static const EDagMnd dayMonth;
  static const EString text;
  static const EChar character;
  static const EBoolean boolean;
  static const ETijd time;
  static const std::array<const EType*, 7> kTypes = {&number,    &date,    &dayMonth, &text,
                                                     &character, &boolean, &time};
  const auto index = static_cast<std::size_t>(kind);
  // Any kind numbered 7 or higher gets null.
  return index < kTypes.size() ? kTypes[index] : nullptr;
}

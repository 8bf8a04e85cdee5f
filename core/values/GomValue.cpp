/*
 * Implements GomValue over a variant whose index is the kind code, dispatching every kind-specific
 * step through TypeOf to the EType registered for that kind. Each public operation first settles
 * Unset and empty operands by fixed rules. It then brings a differing operand to the needed kind
 * through ConvertedTo, which routes through CopyValueOfKind and the target type's AssignFrom.
 * TypeOf is reached only after a check that the value is typed, so the Unset state never needs a
 * value type. Rounding works on the double alone and leaves the flags untouched.
 */
#include "core/values/GomValue.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/values/DecimalText.h"
#include "core/values/EType.h"

namespace {

// Precondition: value is typed; the pointer from ValueTypeOf is dereferenced without a check.
const EType& TypeOf(const GomValue& value) { return *ValueTypeOf(value.Kind()); }

// A temporary of the given kind holding the source converted into it.
GomValue ConvertedTo(ValueKind kind, const GomValue& source) {
  // The same kind gives a plain copy. Otherwise the empty value of the kind takes the source
  // through its type's AssignFrom; for example, a Number given a Date stays the empty Number,
  // because EWaarde::AssignFrom ignores that kind.
  if (source.Kind() == kind) return source;
  GomValue converted = GomValue::WithKind(kind);
  CopyValueOfKind(converted, source);
  return converted;
}

// The double truncated toward zero, held within the range of long.
long TruncateToLong(double x) {
  // NaN maps to 0, and magnitudes from 9.2e18 up clamp to long's limits before the cast; -3.9
  // gives -3.
  if (std::isnan(x)) return 0;
  const double t = std::trunc(x);
  if (t >= 9.2e18) return std::numeric_limits<long>::max();
  if (t <= -9.2e18) return std::numeric_limits<long>::min();
  return static_cast<long>(t);
}

bool IsNumber(const GomValue& v) { return v.Kind() == ValueKind::Number; }

const std::string& EmptyString() {
  static const std::string empty;
  return empty;
}

}  // namespace

// --- construction ---------------------------------------------------------------------------

GomValue GomValue::WithKind(ValueKind kind, const ValueCurrency* currency) {
  GomValue value;
  value.SetKind(kind, currency);
  return value;
}

GomValue GomValue::FromInt(long n) { return FromDouble(static_cast<double>(n)); }

GomValue GomValue::FromDouble(double x) {
  GomValue value;
  // Built directly rather than through SetKind, so it is filled and never passes through the
  // type's Clear.
  value.payload_ = NumberPayload{x, true, 0};
  return value;
}

GomValue GomValue::FromChar(char c) {
  GomValue value;
  value.payload_ = CharPayload{c};
  return value;
}

GomValue GomValue::FromBool(bool b) {
  GomValue value;
  value.payload_ = BoolPayload{static_cast<std::uint8_t>(b ? 1 : 0)};
  return value;
}

GomValue GomValue::FromDayMonth(int day, int month) {
  GomValue value;
  value.payload_ = DayMonthPayload{day, month};
  return value;
}

GomValue GomValue::FromDate(int day, int month, int year) {
  GomValue value;
  value.payload_ = DatePayload{day, month, year, false, false};
  return value;
}

GomValue GomValue::FromTime(int hour, int minute, int second) {
  GomValue value;
  value.payload_ = TimePayload{hour, minute, second};
  return value;
}

GomValue GomValue::FromText(std::string_view text) {
  GomValue value;
  // A maxLength of 0 is unlimited, so the text is stored whole.
  value.payload_ = TextPayload{std::string(text), 0};
  return value;
}

GomValue GomValue::FromTextAs(std::string_view text, ValueKind kind) {
  GomValue value = WithKind(kind);
  // Parse runs through the kind's value type; for Unset it does nothing and the result stays
  // Unset.
  value.Parse(text);
  return value;
}

void GomValue::SetKind(ValueKind kind, const ValueCurrency* /*currency: always the euro*/) {
  // A typed value keeps its kind and content; only after Release, which makes it Unset, can it
  // take another kind.
  if (!IsUnset()) return;
  switch (kind) {
    case ValueKind::Number:
      payload_ = NumberPayload{};
      break;
    case ValueKind::Date:
      payload_ = DatePayload{};
      break;
    case ValueKind::DayMonth:
      payload_ = DayMonthPayload{};
      break;
    case ValueKind::Text:
      payload_ = TextPayload{};
      break;
    case ValueKind::Char:
      payload_ = CharPayload{};
      break;
    case ValueKind::Bool:
      payload_ = BoolPayload{};
      break;
    case ValueKind::Time:
      payload_ = TimePayload{};
      break;
    case ValueKind::Unset:
      // Unset stays as it is and is never handed to TypeOf.
      return;
  }
  // The fresh payload's defaults are replaced by the type's own empty content, which need not
  // match them.
  TypeOf(*this).Clear(*this);
}

// Destroys the payload, freeing any held text.
void GomValue::Release() { payload_ = std::monostate{}; }

const GomValue& UnsetValue() {
  static const GomValue unset;
  return unset;
}

void InitValueKind(GomValue& value, ValueKind kind, const ValueCurrency* currency) {
  value.SetKind(kind, currency);
}

// --- conversion and assignment ----------------------------------------------------------------

GomValue GomValue::Assign(const GomValue& source) {
  // Only an Unset target copies the source's properties. A typed target keeps its amount flag,
  // decimals, date flags and maximum length, and a Text's maximum length is never copied here.
  if (IsUnset() && !source.IsUnset()) {
    SetKind(source.Kind());
    if (IsNumber(source)) {
      AsNumber().amount = source.AsNumber().amount;
      AsNumber().decimals = source.AsNumber().decimals;
    } else if (source.Kind() == ValueKind::Date) {
      AsDate().allowAfterTaxYear = source.AsDate().allowAfterTaxYear;
      AsDate().partialDate = source.AsDate().partialDate;
    }
  }
  // Runs in both cases; the target is now typed unless the source was Unset, so the payload
  // converts through the target type's AssignFrom.
  CopyValueOfKind(*this, source);
  return *this;
}

void CopyValueOfKind(GomValue& target, const GomValue& source) {
  // An Unset target takes the whole source, kind and properties included.
  if (target.IsUnset()) {
    if (!source.IsUnset()) target = source;
    return;
  }
  if (source.IsUnset()) {
    // A typed target given Unset keeps its kind and becomes empty.
    target.ClearContent();
    return;
  }
  TypeOf(target).AssignFrom(target, source);
}

// --- queries ----------------------------------------------------------------------------------

bool GomValue::IsEmpty() const { return IsUnset() || TypeOf(*this).IsEmpty(*this); }

void GomValue::ClearContent() {
  if (!IsUnset()) TypeOf(*this).Clear(*this);
}

void GomValue::Parse(std::string_view text) {
  if (!IsUnset()) TypeOf(*this).Parse(*this, text);
}

std::string GomValue::Format(std::string_view pattern) const {
  return IsUnset() ? std::string() : TypeOf(*this).Format(*this, pattern);
}

std::string GomValue::Text() const { return Format({}); }

bool GomValue::Validate(MessageNumber& message) const {
  message = 0;
  return IsUnset() || TypeOf(*this).Validate(*this, message);
}

bool GomValue::IsTrue() const {
  // Empty and Unset values are false.
  if (IsEmpty()) return false;
  switch (Kind()) {
    case ValueKind::Number:
      return !IsZeroWithinTolerance(AsNumber().value);
    case ValueKind::Text: {
      // A Text is true only when it starts with 'J' or '1'; an empty text reads as '\0' and so is
      // false.
      const char first = AsText().text.empty() ? '\0' : AsText().text[0];
      return first == 'J' || first == '1';
    }
    case ValueKind::Char:
      return AsChar().c != 'N';  // blank is empty
    case ValueKind::Bool:
      return AsBool().b != 0;
    // Date, DayMonth and Time values never count as true.
    default:
      return false;
  }
}

// Unset is neither; a filled value that is not true counts.
bool GomValue::IsEmptyOrFalse() const { return !IsUnset() && (IsEmpty() || !IsTrue()); }

bool GomValue::IsAmount() const { return IsNumber(*this) && AsNumber().amount; }

long GomValue::NumberAsInt() const {
  // -2.7 gives -2; an empty Number gives 0 rather than a truncation of its sentinel.
  return IsNumber(*this) && !IsEmpty() ? TruncateToLong(AsNumber().value) : 0;
}

int GomValue::TextLength() const {
  if (IsEmpty()) return 0;
  // Other kinds count the characters of their default format.
  const std::size_t length = Kind() == ValueKind::Text ? AsText().text.size() : Text().size();
  return static_cast<int>(length);
}

// --- payload readers and setters --------------------------------------------------------------

double GomValue::NumberValue() const {
  // Each reader returns the empty payload's default when the kind differs: DBL_MAX here, a blank
  // for Char, -2 for the time fields.
  const auto* p = std::get_if<NumberPayload>(&payload_);
  return p ? p->value : DBL_MAX;
}
bool GomValue::AmountFlag() const {
  const auto* p = std::get_if<NumberPayload>(&payload_);
  return p != nullptr && p->amount;
}
int GomValue::Decimals() const {
  const auto* p = std::get_if<NumberPayload>(&payload_);
  return p ? p->decimals : 0;
}
int GomValue::Day() const {
  if (const auto* d = std::get_if<DatePayload>(&payload_)) return d->day;
  if (const auto* dm = std::get_if<DayMonthPayload>(&payload_)) return dm->day;
  return 0;
}
int GomValue::Month() const {
  if (const auto* d = std::get_if<DatePayload>(&payload_)) return d->month;
  if (const auto* dm = std::get_if<DayMonthPayload>(&payload_)) return dm->month;
  return 0;
}
int GomValue::Year() const {
  const auto* d = std::get_if<DatePayload>(&payload_);
  return d ? d->year : 0;
}
bool GomValue::AllowsAfterTaxYear() const {
  const auto* d = std::get_if<DatePayload>(&payload_);
  return d != nullptr && d->allowAfterTaxYear;
}
bool GomValue::IsPartialDate() const {
  const auto* d = std::get_if<DatePayload>(&payload_);
  return d != nullptr && d->partialDate;
}
const std::string& GomValue::TextValue() const {
  const auto* t = std::get_if<TextPayload>(&payload_);
  return t ? t->text : EmptyString();
}
int GomValue::MaxLength() const {
  const auto* t = std::get_if<TextPayload>(&payload_);
  return t ? t->maxLength : 0;
}
char GomValue::CharValue() const {
  const auto* c = std::get_if<CharPayload>(&payload_);
  return c ? c->c : ' ';
}
bool GomValue::BoolValue() const {
  const auto* b = std::get_if<BoolPayload>(&payload_);
  return b != nullptr && b->b != 0;
}
int GomValue::Hour() const {
  const auto* t = std::get_if<TimePayload>(&payload_);
  return t ? t->hour : -2;
}
int GomValue::Minute() const {
  const auto* t = std::get_if<TimePayload>(&payload_);
  return t ? t->minute : -2;
}
int GomValue::Second() const {
  const auto* t = std::get_if<TimePayload>(&payload_);
  return t ? t->second : -2;
}

void GomValue::SetAmountFlag(bool amount) {
  if (auto* p = std::get_if<NumberPayload>(&payload_)) p->amount = amount;
}
void GomValue::SetDecimals(int decimals) {
  if (auto* p = std::get_if<NumberPayload>(&payload_)) {
    // Clamped to fit the byte: 300 becomes 255 and -1 becomes 0.
    p->decimals = static_cast<std::uint8_t>(decimals < 0 ? 0 : decimals > 255 ? 255 : decimals);
  }
}
void GomValue::SetAllowAfterTaxYear(bool allow) {
  if (auto* d = std::get_if<DatePayload>(&payload_)) d->allowAfterTaxYear = allow;
}
void GomValue::SetPartialDate(bool partial) {
  if (auto* d = std::get_if<DatePayload>(&payload_)) d->partialDate = partial;
}
void GomValue::SetMaxLength(int maxLength) {
  if (auto* t = std::get_if<TextPayload>(&payload_)) {
    t->maxLength = maxLength < 0 ? 0 : maxLength;
    // Re-storing cuts a held text to the new maximum; passing a copy keeps StoreText's view from
    // pointing into the string it assigns to.
    StoreText(std::string(t->text));
  }
}

void GomValue::StoreText(std::string_view text) {
  auto* t = std::get_if<TextPayload>(&payload_);
  // Ignored on a value that is not a Text.
  if (t == nullptr) return;
  // With a maxLength of 3, "abcdef" is stored as "abc".
  if (t->maxLength > 0 && text.size() > static_cast<std::size_t>(t->maxLength)) {
    text = text.substr(0, static_cast<std::size_t>(t->maxLength));
  }
  t->text.assign(text);
}

// --- in-place arithmetic ----------------------------------------------------------------------

GomValue GomValue::AddAssign(const GomValue& b) {
  // An Unset value takes b whole, kind and properties included.
  if (IsUnset()) {
    *this = b;
    return *this;
  }
  // Only Numbers and Texts accumulate; other kinds return unchanged.
  if (!IsNumber(*this) && Kind() != ValueKind::Text) return *this;
  if (b.IsEmpty()) return *this;
  if (IsEmpty()) {
    // An empty value takes b converted to its own kind, keeping its own flags.
    CopyValueOfKind(*this, b);
    return *this;
  }
  // b is converted first, so the type method sees two values of its own kind.
  TypeOf(*this).AddAssign(*this, ConvertedTo(Kind(), b));
  return *this;
}

GomValue GomValue::AppendText(std::string_view text) { return AddAssign(FromText(text)); }

GomValue GomValue::SubtractAssign(const GomValue& b) {
  if (IsUnset()) {
    *this = b.Negate();
    return *this;
  }
  if (!IsNumber(*this) || b.IsEmpty()) return *this;
  const GomValue amount = ConvertedTo(ValueKind::Number, b);
  if (amount.IsEmpty()) return *this;  // b has no numeric reading
  if (IsEmpty()) {
    // An empty Number becomes minus b, keeping its own flags.
    AsNumber().value = -amount.AsNumber().value;
  } else {
    TypeOf(*this).SubtractAssign(*this, amount);
  }
  return *this;
}

GomValue GomValue::Negate() const {
  // An empty value, Unset included, is returned unchanged.
  if (IsEmpty()) return *this;
  // Non-Numbers yield Unset.
  if (!IsNumber(*this)) return GomValue();
  GomValue result = *this;
  // 0 - v rather than -v: a negated zero stays 0 instead of becoming -0.
  result.AsNumber().value = 0.0 - result.AsNumber().value;
  return result;
}

void GomValue::Decrement() {
  // Empty and non-Number values stay as they are.
  if (IsNumber(*this) && !IsEmpty()) TypeOf(*this).Decrement(*this);
}

// --- conversions ------------------------------------------------------------------------------

char ValueAsChar(const GomValue& value) {
  // Empty and Unset values both give a blank.
  if (value.IsEmpty()) return ' ';
  return ConvertedTo(ValueKind::Char, value).CharValue();
}

long ValueAsInt(const GomValue& value) {
  const GomValue number = ConvertedTo(ValueKind::Number, value);
  // A source with no numeric reading gives 0.
  return number.IsEmpty() ? 0 : TruncateToLong(number.NumberValue());
}

double ValueAsDouble(const GomValue& value) {
  return ConvertedTo(ValueKind::Number, value).NumberValue();
}

// --- comparisons ------------------------------------------------------------------------------

bool ValueEquals(const GomValue& a, const GomValue& b) {
  // Unset equals anything. Two empty values are equal whatever their kinds, while one empty value
  // against a filled one is not.
  if (a.IsUnset() || b.IsUnset()) return true;
  const bool aEmpty = a.IsEmpty();
  const bool bEmpty = b.IsEmpty();
  if (aEmpty || bEmpty) return aEmpty && bEmpty;
  // The comparison follows a's type. A Number a against a Text b compares as Numbers, while a Text
  // a against a Number b compares as Texts.
  return TypeOf(a).Equal(a, ConvertedTo(a.Kind(), b));
}

bool ValueNotEquals(const GomValue& a, const GomValue& b) {
  // Mirrors ValueEquals case by case, but the filled case asks the type's own NotEqual.
  if (a.IsUnset() || b.IsUnset()) return false;
  const bool aEmpty = a.IsEmpty();
  const bool bEmpty = b.IsEmpty();
  if (aEmpty || bEmpty) return aEmpty != bEmpty;
  return TypeOf(a).NotEqual(a, ConvertedTo(a.Kind(), b));
}

bool ValueEqualsChar(const GomValue& value, char c) {
  return ValueEquals(value, GomValue::FromChar(c));
}

namespace {

// Empty operands fail every ordering, so ValueLess and ValueGreaterOrEqual can both be false for
// the same pair; b is converted to a's kind before a's type orders them.
template <typename Ordering>
bool Ordered(const GomValue& a, const GomValue& b, Ordering ordering) {
  if (a.IsEmpty() || b.IsEmpty()) return false;  // Unset included
  return ordering(TypeOf(a), a, ConvertedTo(a.Kind(), b));
}

}  // namespace

bool ValueLessOrEqual(const GomValue& a, const GomValue& b) {
  return Ordered(a, b, [](const EType& t, const GomValue& x, const GomValue& y) {
    return t.LessOrEqual(x, y);
  });
}
bool ValueGreaterOrEqual(const GomValue& a, const GomValue& b) {
  return Ordered(a, b, [](const EType& t, const GomValue& x, const GomValue& y) {
    return t.GreaterOrEqual(x, y);
  });
}
bool ValueLess(const GomValue& a, const GomValue& b) {
  return Ordered(a, b,
                 [](const EType& t, const GomValue& x, const GomValue& y) { return t.Less(x, y); });
}
bool ValueGreater(const GomValue& a, const GomValue& b) {
  return Ordered(
      a, b, [](const EType& t, const GomValue& x, const GomValue& y) { return t.Greater(x, y); });
}

// --- arithmetic -------------------------------------------------------------------------------

namespace {

// The shared tail of addition and subtraction: equal kinds go to their type; otherwise a
// non-Number a is converted to b's kind, and for a Number a, b is converted to a Number.
template <typename Operation>
GomValue Combine(const GomValue& a, const GomValue& b, Operation operation) {
  if (a.Kind() == b.Kind()) return operation(TypeOf(a), a, b);
  // A Text a with a Number b is converted to a Number and added by the Number type, just as a
  // Number a with a Text b is.
  if (!IsNumber(a)) return operation(TypeOf(b), ConvertedTo(b.Kind(), a), b);
  return operation(TypeOf(a), a, ConvertedTo(ValueKind::Number, b));
}

}  // namespace

GomValue ValueAdd(const GomValue& a, const GomValue& b) {
  if (a.IsUnset()) return b;
  if (b.IsUnset()) return a;
  const bool aEmpty = a.IsEmpty();
  const bool bEmpty = b.IsEmpty();
  // With a Number involved, an empty operand is ignored: empty plus 5 gives 5. Otherwise an empty
  // operand makes the result empty: the Text "" plus "x" gives "".
  if (IsNumber(a) || IsNumber(b)) {
    if (aEmpty) return b;
    if (bEmpty) return a;
  } else {
    if (aEmpty) return a;
    if (bEmpty) return b;
  }
  return Combine(a, b,
                 [](const EType& t, const GomValue& x, const GomValue& y) { return t.Add(x, y); });
}

GomValue ValueSubtract(const GomValue& a, const GomValue& b) {
  if (a.IsUnset()) return b.Negate();
  if (b.IsUnset()) return a;
  const bool aEmpty = a.IsEmpty();
  const bool bEmpty = b.IsEmpty();
  if (IsNumber(a) || IsNumber(b)) {
    // bEmpty is checked first, so two empty operands give a; an empty a alone gives minus b, which
    // is Unset when b is not a Number.
    if (bEmpty) return a;
    if (aEmpty) return b.Negate();
  } else {
    if (aEmpty) return a;
    if (bEmpty) return b;
  }
  return Combine(
      a, b, [](const EType& t, const GomValue& x, const GomValue& y) { return t.Subtract(x, y); });
}

GomValue ValueMultiply(const GomValue& a, const GomValue& b) {
  // An Unset b leaves a unchanged; an Unset a gives Unset.
  if (a.IsUnset() || b.IsUnset()) return a;
  // An empty operand gives the empty value of a's kind.
  if (a.IsEmpty() || b.IsEmpty()) return GomValue::WithKind(a.Kind());
  return TypeOf(a).Multiply(a, ConvertedTo(a.Kind(), b));
}

GomValue ValueDivide(const GomValue& a, const GomValue& b) {
  if (a.IsUnset() || b.IsUnset()) return a;
  if (a.IsEmpty() || b.IsEmpty()) return GomValue::WithKind(a.Kind());
  const GomValue divisor = ConvertedTo(a.Kind(), b);
  // A zero divisor, given as a Number or reached by conversion, gives the empty Number.
  const bool zeroNumber = IsNumber(b) && IsZeroWithinTolerance(b.NumberValue());
  const bool zeroConverted = IsNumber(divisor) && IsZeroWithinTolerance(divisor.NumberValue());
  // For example, 10 divided by 0, or by a value that converts to a zero Number, gives the empty
  // Number.
  if (zeroNumber || zeroConverted) return GomValue::WithKind(ValueKind::Number);
  return TypeOf(a).Divide(a, divisor);
}

GomValue ValueMin(const GomValue& a, const GomValue& b) {
  // An empty operand loses to a filled one; when a is not less than b, including a tie, b is
  // returned.
  if (a.IsEmpty() || (!b.IsEmpty() && !ValueLess(a, b))) return b;
  return a;
}

GomValue ValueMax(const GomValue& a, const GomValue& b) {
  // A tie returns b, since ValueGreater is strict.
  if (!a.IsEmpty() && (b.IsEmpty() || ValueGreater(a, b))) return a;
  return b;
}

void RoundValue(GomValue& value, int mode, int decimals) {
  // Only filled amounts are rounded; Numbers without the amount flag keep their value.
  if (value.IsEmpty() || !value.IsAmount() || mode == kRoundNone) return;
  // A decimals of 'x' (the character code) means 0 decimals. Scaling lets the rounding work on
  // whole units: 2 decimals gives a factor of 100.
  const double factor = IntegerPower(10.0, decimals == 'x' ? 0 : decimals);
  double e = value.NumberValue() * factor;
  if (mode == kRoundUp && e > 0) {
    // Adding 0.99 before truncation rounds up any fraction of at least 0.01: e = 200.5 becomes
    // 201.49 and then 201, while e = 200.005 becomes 200.995 and stays 200.
    e += 0.99;
  } else if (mode == kRoundDown && e < 0) {
    // Mirror image for negative values. Positive values under kRoundDown and negative ones under
    // kRoundUp take the truncating branch, which already moves them the required way.
    e -= 0.99;
  } else if (mode == kRoundHalfAway && e > 0) {
    // e = 12.5 becomes 13, and -12.5 becomes -13 in the next branch.
    e += 0.5;
  } else if (mode == kRoundHalfAway && e < 0) {
    e -= 0.5;
  } else {
    // Snap: adding 2^23 and taking it off again drops representation noise below about 2^-29,
    // so 2.9999999999999996 counts as 3 before the truncation.
    constexpr double kSnap = 8388608.0;
    // This branch also serves kRoundTruncate and every mode above 4.
    const bool negative = e < 0;
    volatile double shifted = std::fabs(e) + kSnap;  // must be rounded to a double here
    e = shifted - kSnap;
    if (negative) e = -e;
  }
  // Truncates the scaled value, then scales back: 201 / 100 gives 2.01.
  value.AsNumber().value = std::trunc(e) / factor;
}

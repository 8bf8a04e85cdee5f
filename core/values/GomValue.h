#pragma once
// GomValue: the one value of the object model. Every attribute holds one, every computed member
// answers one, and every comparison, sum and conversion of the domain rules, the form scripts and
// the file formats works on it.
//
// A value is a kind code with a payload. What differs per kind (emptiness, validation, parsing,
// formatting, comparison, arithmetic) lives in the stateless value types of EType.h; this header
// holds the record and the kind-independent rules around every operation: Unset and empty
// operands first, then bringing operands of different kinds together.
//
// Unset means "no value supplied": it is what a read passes as argument and what an access outside
// the model answers. It counts as empty, equals every value and differs from none.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/text/MessageNumber.h"

// Kind codes; the numbers are part of the saved formats and the scripts.
enum class ValueKind : std::int32_t {
  Number = 0,
  Date = 1,
  DayMonth = 2,
  Text = 3,
  Char = 4,
  Bool = 5,
  Time = 6,
  Unset = 7,
};

// A currency other than the euro. The program never has one: every value answers the defaults
// ("EUR", 'e'); the type only keeps the interfaces that pass one along.
class ValueCurrency;

// Payloads, one per kind (the variant index below is the kind code).
struct NumberPayload {
  double value = 0.0;
  bool amount = true;         // an amount (rounding applies) rather than a count or percentage
  std::uint8_t decimals = 0;  // decimals shown and validated
};

struct DatePayload {
  int day = 0;
  int month = 0;
  int year = 0;
  bool allowAfterTaxYear = false;
  bool partialDate = false;  // day and month 0 stand for an unknown day and month
};

struct DayMonthPayload {  // the year is always the tax year
  int day = 0;
  int month = 0;
};

struct TextPayload {
  std::string text;   // Windows-1252; an absent text and "" are the same
  int maxLength = 0;  // 0: unlimited; longer texts are cut whenever they are stored
};

struct CharPayload {
  char c = ' ';  // answer codes such as 'J' and 'N'; ' ' is empty
};

struct BoolPayload {
  std::uint8_t b = 0;
};

struct TimePayload {
  int hour = -2;
  int minute = -2;
  int second = -2;
};

class GomValue {
 public:
  // --- construction ----------------------------------------------------------------------
  GomValue() = default;  // Unset
  GomValue(const GomValue&) = default;
  GomValue(GomValue&&) noexcept = default;
  GomValue& operator=(const GomValue&) = default;
  GomValue& operator=(GomValue&&) noexcept = default;
  ~GomValue() = default;

  // The empty value of a kind (Unset for ValueKind::Unset); a Number is an amount with 0 decimals.
  static GomValue WithKind(ValueKind kind, const ValueCurrency* currency = nullptr);
  static GomValue FromInt(long n);       // Number, amount, 0 decimals
  static GomValue FromDouble(double x);  // Number, amount, 0 decimals
  static GomValue FromChar(char c);
  static GomValue FromBool(bool b);
  static GomValue FromDayMonth(int day, int month);
  static GomValue FromDate(int day, int month, int year);  // both date flags clear
  static GomValue FromTime(int hour, int minute, int second);
  static GomValue FromText(std::string_view text);
  // The empty value of the kind, then Parse(text).
  static GomValue FromTextAs(std::string_view text, ValueKind kind);

  // An exact copy of kind and payload (flags, decimals and maximum length included).
  static GomValue CopyConstruct(const GomValue& source) { return source; }
  void CopyFrom(const GomValue& source) { *this = source; }

  // Only on an Unset value: gives it the kind and the empty payload. A typed value is left alone.
  void SetKind(ValueKind kind, const ValueCurrency* currency = nullptr);

  // Back to Unset, dropping text and currency (the form engine's temporaries).
  void Release();

  // --- conversion and assignment -----------------------------------------------------------
  // The assignment of every attribute write: an Unset target first takes the source's kind (and
  // a Number's amount flag and decimals, a Date's flags); a typed target keeps its kind, flags,
  // decimals and maximum length and takes the converted payload. Answers a copy of the result.
  GomValue Assign(const GomValue& source);

  // --- queries ---------------------------------------------------------------------------
  ValueKind Kind() const { return static_cast<ValueKind>(payload_.index()); }
  [[nodiscard]] bool IsUnset() const { return Kind() == ValueKind::Unset; }
  [[nodiscard]] bool IsEmpty() const;  // Unset, or empty by the value type
  void ClearContent();                 // empties a typed value, keeping its kind

  void Parse(std::string_view text);                   // into the value's own kind; none for Unset
  std::string Format(std::string_view pattern) const;  // "" for Unset
  std::string Text() const;                            // the default format; "" for Unset

  // The value type's check; message is 0 when valid. Unset is valid.
  [[nodiscard]] bool Validate(MessageNumber& message) const;

  [[nodiscard]] bool IsTrue() const;
  [[nodiscard]] bool IsEmptyOrFalse() const;  // false for Unset; else empty or not true
  [[nodiscard]] bool IsAmount() const;        // a Number with the amount flag
  long NumberAsInt() const;  // the double truncated toward zero (0 when not a filled Number)
  int TextLength() const;    // 0 when empty, else the length of the text

  const ValueCurrency* Currency() const { return nullptr; }
  [[nodiscard]] bool HasCurrency() const { return false; }
  static const char* CurrencyCode() { return "EUR"; }
  static char CurrencySymbol() { return 'e'; }

  // --- payload: total readers (a reader of another kind answers the empty payload's field) ----
  double NumberValue() const;
  [[nodiscard]] bool AmountFlag() const;
  int Decimals() const;
  int Day() const;    // Date and DayMonth
  int Month() const;  // Date and DayMonth
  int Year() const;   // Date
  [[nodiscard]] bool AllowsAfterTaxYear() const;
  [[nodiscard]] bool IsPartialDate() const;
  const std::string& TextValue() const;
  int MaxLength() const;
  char CharValue() const;
  [[nodiscard]] bool BoolValue() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  // --- payload: setters of the kind's properties (ignored on another kind) --------------------
  void SetAmountFlag(bool amount);
  void SetDecimals(int decimals);
  void SetAllowAfterTaxYear(bool allow);
  void SetPartialDate(bool partial);
  void SetMaxLength(int maxLength);  // cuts a held text that is longer

  // --- payload: direct access for the value types (precondition: the kind matches) ------------
  NumberPayload& AsNumber() { return std::get<NumberPayload>(payload_); }
  const NumberPayload& AsNumber() const { return std::get<NumberPayload>(payload_); }
  DatePayload& AsDate() { return std::get<DatePayload>(payload_); }
  const DatePayload& AsDate() const { return std::get<DatePayload>(payload_); }
  DayMonthPayload& AsDayMonth() { return std::get<DayMonthPayload>(payload_); }
  const DayMonthPayload& AsDayMonth() const { return std::get<DayMonthPayload>(payload_); }
  TextPayload& AsText() { return std::get<TextPayload>(payload_); }
  const TextPayload& AsText() const { return std::get<TextPayload>(payload_); }
  CharPayload& AsChar() { return std::get<CharPayload>(payload_); }
  const CharPayload& AsChar() const { return std::get<CharPayload>(payload_); }
  BoolPayload& AsBool() { return std::get<BoolPayload>(payload_); }
  const BoolPayload& AsBool() const { return std::get<BoolPayload>(payload_); }
  TimePayload& AsTime() { return std::get<TimePayload>(payload_); }
  const TimePayload& AsTime() const { return std::get<TimePayload>(payload_); }

  // Stores a text into a Text value, cut to its maximum length.
  void StoreText(std::string_view text);

  // --- in-place arithmetic -----------------------------------------------------------------
  // Unset takes b; a Number or Text ignores an empty b and, when empty itself, takes b; else b,
  // converted to this kind, is added (texts appended). Other kinds stay. Answers a copy.
  GomValue AddAssign(const GomValue& b);
  GomValue AppendText(std::string_view text);  // AddAssign of a Text
  // Unset becomes minus b; a Number ignores an empty b, becomes minus b when empty, else
  // subtracts b converted to a Number. Other kinds stay. Answers a copy.
  GomValue SubtractAssign(const GomValue& b);
  // An empty value as it is; a Number with its sign turned; any other kind gives Unset.
  GomValue Negate() const;
  void Decrement();  // a filled Number loses one

 private:
  using Payload = std::variant<NumberPayload, DatePayload, DayMonthPayload, TextPayload,
                               CharPayload, BoolPayload, TimePayload, std::monostate>;
  Payload payload_{std::monostate{}};
};

// The shared Unset value.
const GomValue& UnsetValue();

// Gives an Unset value a kind (the free form of GomValue::SetKind).
void InitValueKind(GomValue& value, ValueKind kind, const ValueCurrency* currency = nullptr);

// Converts source into target by the value type of the typed side (the target when typed): both
// Unset: nothing; typed target, Unset source: the target is emptied.
void CopyValueOfKind(GomValue& target, const GomValue& source);

// --- conversions --------------------------------------------------------------------------
char ValueAsChar(const GomValue& value);      // ' ' when empty
long ValueAsInt(const GomValue& value);       // truncated toward zero; 0 for an empty Number
double ValueAsDouble(const GomValue& value);  // the empty Number's double when not convertible

// --- comparisons: the right operand is converted to the left one's kind when they differ -------
[[nodiscard]] bool ValueEquals(const GomValue& a, const GomValue& b);  // true when either is Unset
[[nodiscard]] bool ValueNotEquals(const GomValue& a,
                                  const GomValue& b);  // false when either is Unset
[[nodiscard]] bool ValueEqualsChar(const GomValue& value, char c);
[[nodiscard]] bool ValueLessOrEqual(const GomValue& a,
                                    const GomValue& b);  // orderings: false when either
[[nodiscard]] bool ValueGreaterOrEqual(const GomValue& a,
                                       const GomValue& b);  // operand is Unset or empty
[[nodiscard]] bool ValueLess(const GomValue& a, const GomValue& b);
[[nodiscard]] bool ValueGreater(const GomValue& a, const GomValue& b);

// --- arithmetic: new values; Unset where the kind has no such operation ---------------------
GomValue ValueAdd(const GomValue& a, const GomValue& b);
GomValue ValueSubtract(const GomValue& a, const GomValue& b);
GomValue ValueMultiply(const GomValue& a, const GomValue& b);
GomValue ValueDivide(const GomValue& a, const GomValue& b);  // by zero: an empty Number
GomValue ValueMin(const GomValue& a, const GomValue& b);
GomValue ValueMax(const GomValue& a, const GomValue& b);

// Rounding modes of RoundValue.
enum RoundMode : int {
  kRoundTruncate = 0,  // toward zero (also every mode above 4)
  kRoundUp = 1,        // toward plus infinity; a fraction below 0.01 falls away
  kRoundDown = 2,      // toward minus infinity; a fraction below 0.01 falls away
  kRoundHalfAway = 3,  // half away from zero
  kRoundNone = 4,      // leaves the value alone
};

// Rounds a filled amount in place to the given decimals ('x' means 0). Nothing happens for an
// empty value, a value without the amount flag, or mode 4.
void RoundValue(GomValue& value, int mode, int decimals);

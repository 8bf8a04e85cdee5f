#pragma once
// The value types: one stateless object per kind of GomValue that decides what is empty, how a
// value is checked (with the number of the message to show), read from and written to text,
// converted from another kind, compared and computed with.
//
// GomValue.h wraps every operation in the rules for Unset and empty operands and brings operands
// of different kinds together; only two filled operands of the type's own kind reach the
// comparisons and the arithmetic here. The base answers false for the comparisons and logic and
// Unset for the arithmetic, leaving its operands alone.
#include <string>
#include <string_view>

#include "core/text/MessageNumber.h"
#include "core/values/GomValue.h"

class EType {
 public:
  virtual ~EType() = default;

  // Whether the value may be stored; on refusal message holds the number to show (0 when valid).
  [[nodiscard, gnu::warn_unused_result]] virtual bool Validate(const GomValue& value,
                                                               MessageNumber& message) const = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsEmpty(const GomValue& value) const = 0;
  virtual void Clear(GomValue& value) const = 0;
  virtual void Parse(GomValue& value, std::string_view text) const = 0;
  // Converts a filled source of any kind into the target, which keeps its flags.
  virtual void AssignFrom(GomValue& target, const GomValue& source) const = 0;
  // The text of the value by a pattern name; an empty pattern is the default format.
  virtual std::string Format(const GomValue& value, std::string_view pattern) const = 0;

  [[nodiscard]] bool NotEqual(const GomValue& a,
                              const GomValue& b) const;  // not ValueEquals, for every kind
  [[nodiscard, gnu::warn_unused_result]] virtual bool Equal(const GomValue& a,
                                                            const GomValue& b) const;
  [[nodiscard, gnu::warn_unused_result]] virtual bool LessOrEqual(const GomValue& a,
                                                                  const GomValue& b) const;
  [[nodiscard, gnu::warn_unused_result]] virtual bool GreaterOrEqual(const GomValue& a,
                                                                     const GomValue& b) const;
  [[nodiscard, gnu::warn_unused_result]] virtual bool Less(const GomValue& a,
                                                           const GomValue& b) const;
  [[nodiscard, gnu::warn_unused_result]] virtual bool Greater(const GomValue& a,
                                                              const GomValue& b) const;
  [[nodiscard, gnu::warn_unused_result]] virtual bool And(const GomValue& a,
                                                          const GomValue& b) const;
  [[nodiscard, gnu::warn_unused_result]] virtual bool Or(const GomValue& a,
                                                         const GomValue& b) const;
  [[nodiscard, gnu::warn_unused_result]] virtual bool Not(const GomValue& a) const;

  // In place on a; each answers a copy of the result (Unset where the kind has no such operation).
  virtual GomValue AddAssign(GomValue& a, const GomValue& b) const;
  virtual GomValue SubtractAssign(GomValue& a, const GomValue& b) const;
  virtual GomValue Increment(GomValue& a) const;
  virtual GomValue Decrement(GomValue& a) const;
  virtual GomValue Negate(GomValue& a) const;
  // New values.
  virtual GomValue Add(const GomValue& a, const GomValue& b) const;
  virtual GomValue Subtract(const GomValue& a, const GomValue& b) const;
  virtual GomValue Multiply(const GomValue& a, const GomValue& b) const;
  virtual GomValue Divide(const GomValue& a, const GomValue& b) const;
};

// The value type of a kind; null for Unset (never dispatched).
const EType* ValueTypeOf(ValueKind kind);

// Number: a double with decimals; the empty Number is the largest double.
class EWaarde : public EType {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool Validate(const GomValue& value,
                                                       MessageNumber& message) const override;
  [[nodiscard, gnu::warn_unused_result]] bool IsEmpty(const GomValue& value) const override;
  void Clear(GomValue& value) const override;
  void Parse(GomValue& value, std::string_view text) const override;
  void AssignFrom(GomValue& target, const GomValue& source) const override;
  // The value with its own decimals and a decimal comma; a pattern beginning with 'J' adds dots
  // between the thousands. Out of the displayable range: "!te veel" / "!te weinig".
  std::string Format(const GomValue& value, std::string_view pattern) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Equal(const GomValue& a,
                                                    const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool LessOrEqual(const GomValue& a,
                                                          const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool GreaterOrEqual(const GomValue& a,
                                                             const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Less(const GomValue& a,
                                                   const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Greater(const GomValue& a,
                                                      const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool And(const GomValue& a,
                                                  const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Or(const GomValue& a,
                                                 const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Not(const GomValue& a) const override;
  GomValue AddAssign(GomValue& a, const GomValue& b) const override;
  GomValue SubtractAssign(GomValue& a, const GomValue& b) const override;
  GomValue Increment(GomValue& a) const override;
  GomValue Decrement(GomValue& a) const override;
  GomValue Negate(GomValue& a) const override;
  GomValue Add(const GomValue& a, const GomValue& b) const override;
  GomValue Subtract(const GomValue& a, const GomValue& b) const override;
  GomValue Multiply(const GomValue& a, const GomValue& b) const override;
  GomValue Divide(const GomValue& a, const GomValue& b) const override;

  // Bounds of the displayable and valid range.
  static constexpr double kMaximum = 9999999999999.0;
  static constexpr double kMinimum = -999999999999.0;
};

// Date and DayMonth: ordered by their Less; the inclusive orderings are ValueEquals or the
// strict one.
class ECalendarType : public EType {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool LessOrEqual(const GomValue& a,
                                                          const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool GreaterOrEqual(const GomValue& a,
                                                             const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Greater(const GomValue& a,
                                                      const GomValue& b) const override;
};

// Date: day, month, year, checked against the tax year.
class EDatum : public ECalendarType {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool Validate(const GomValue& value,
                                                       MessageNumber& message) const override;
  [[nodiscard, gnu::warn_unused_result]] bool IsEmpty(const GomValue& value) const override;
  void Clear(GomValue& value) const override;
  void Parse(GomValue& value, std::string_view text) const override;
  void AssignFrom(GomValue& target, const GomValue& source) const override;
  std::string Format(const GomValue& value, std::string_view pattern) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Equal(const GomValue& a,
                                                    const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Less(const GomValue& a,
                                                   const GomValue& b) const override;
};

// DayMonth: a day and month within the tax year.
class EDagMnd : public ECalendarType {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool Validate(const GomValue& value,
                                                       MessageNumber& message) const override;
  [[nodiscard, gnu::warn_unused_result]] bool IsEmpty(const GomValue& value) const override;
  void Clear(GomValue& value) const override;
  void Parse(GomValue& value, std::string_view text) const override;
  void AssignFrom(GomValue& target, const GomValue& source) const override;
  std::string Format(const GomValue& value, std::string_view pattern) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Equal(const GomValue& a,
                                                    const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Less(const GomValue& a,
                                                   const GomValue& b) const override;
  // The number of days from b to a, both counted; empty unless both are valid and a is not
  // before b.
  GomValue Subtract(const GomValue& a, const GomValue& b) const override;
};

// Text: a Windows-1252 string with an optional maximum length.
class EString : public EType {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool Validate(const GomValue& value,
                                                       MessageNumber& message) const override;
  [[nodiscard, gnu::warn_unused_result]] bool IsEmpty(const GomValue& value) const override;
  void Clear(GomValue& value) const override;
  void Parse(GomValue& value, std::string_view text) const override;
  void AssignFrom(GomValue& target, const GomValue& source) const override;
  std::string Format(const GomValue& value, std::string_view pattern) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Equal(const GomValue& a,
                                                    const GomValue& b) const override;
  GomValue AddAssign(GomValue& a, const GomValue& b) const override;
  GomValue Add(const GomValue& a, const GomValue& b) const override;
};

// Char: one answer byte such as 'J' or 'N'.
class EChar : public EType {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool Validate(const GomValue& value,
                                                       MessageNumber& message) const override;
  [[nodiscard, gnu::warn_unused_result]] bool IsEmpty(const GomValue& value) const override;
  void Clear(GomValue& value) const override;
  void Parse(GomValue& value, std::string_view text) const override;
  void AssignFrom(GomValue& target, const GomValue& source) const override;
  std::string Format(const GomValue& value, std::string_view pattern) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Equal(const GomValue& a,
                                                    const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool And(const GomValue& a,
                                                  const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Or(const GomValue& a,
                                                 const GomValue& b) const override;
};

// Bool: false is the empty value.
class EBoolean : public EType {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool Validate(const GomValue& value,
                                                       MessageNumber& message) const override;
  [[nodiscard, gnu::warn_unused_result]] bool IsEmpty(const GomValue& value) const override;
  void Clear(GomValue& value) const override;
  void Parse(GomValue& value, std::string_view text) const override;
  void AssignFrom(GomValue& target, const GomValue& source) const override;
  std::string Format(const GomValue& value, std::string_view pattern) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Equal(const GomValue& a,
                                                    const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool And(const GomValue& a,
                                                  const GomValue& b) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Or(const GomValue& a,
                                                 const GomValue& b) const override;
};

// Time: hour, minute, second.
class ETijd : public EType {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool Validate(const GomValue& value,
                                                       MessageNumber& message) const override;
  [[nodiscard, gnu::warn_unused_result]] bool IsEmpty(const GomValue& value) const override;
  void Clear(GomValue& value) const override;
  void Parse(GomValue& value, std::string_view text) const override;
  void AssignFrom(GomValue& target, const GomValue& source) const override;
  std::string Format(const GomValue& value, std::string_view pattern) const override;
  [[nodiscard, gnu::warn_unused_result]] bool Equal(const GomValue& a,
                                                    const GomValue& b) const override;
};

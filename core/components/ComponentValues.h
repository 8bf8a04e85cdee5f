#pragma once
// The empty attribute values the components start from, and the ASCII case helpers of their
// file-name rules.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/values/GomValue.h"

inline GomValue EmptyText() { return GomValue::WithKind(ValueKind::Text); }
inline GomValue EmptyChar() { return GomValue::WithKind(ValueKind::Char); }

// The longest text a stored member may be declared to hold. A saved return keeps each member in
// one record of at most 1023 characters, which also holds the member's index pair and its path
// (a GOM path, at most 255 characters): a text of this length fits whatever the path. Every
// stored text member that the user can type into declares a maximum (TextWithMaximum) no larger
// than this, so that a save never fails on a text the input accepted.
inline constexpr int kMaxStorableTextLength = 757;

// The most a data-file path may hold.
inline constexpr std::size_t kMaxDataFilePath = 260;

// An empty Text that holds at most maxLength characters.
inline GomValue TextWithMaximum(int maxLength) {
  GomValue value = EmptyText();
  value.SetMaxLength(maxLength);
  return value;
}

// An empty Date that also takes a date with day and month 0 (a year alone) from 1900 on.
inline GomValue PartialDateValue() {
  GomValue value = GomValue::WithKind(ValueKind::Date);
  value.SetPartialDate(true);
  return value;
}

// A Number that is a count or a percentage, not an amount.
inline GomValue CountValue() {
  GomValue value = GomValue::WithKind(ValueKind::Number);
  value.SetAmountFlag(false);
  return value;
}

inline GomValue CountValue(long n) {
  GomValue value = GomValue::FromInt(n);
  value.SetAmountFlag(false);
  return value;
}

inline std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

inline std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return upper;
}

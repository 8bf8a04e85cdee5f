/*
 * Implements the Time value type on hour, minute and second parts, where -2 in all three is the
 * empty value and -1 in all three marks text that could not be read. Parse accepts three layouts,
 * Validate checks the ranges, and Format writes the parts by pattern name. Equal compares all
 * three parts; ordering and arithmetic keep the base answers.
 */
#include "core/values/EType.h"
#include "core/values/NumberPattern.h"
#include "core/values/TextHelpers.h"

namespace {

void SetParts(GomValue& value, int hour, int minute, int second) {
  auto& t = value.AsTime();
  t.hour = hour;
  t.minute = minute;
  t.second = second;
}

std::string D2(int n) { return FormatPaddedInt(n, 2); }

}  // namespace

bool ETijd::Validate(const GomValue& value, MessageNumber& message) const {
  message = 0;
  // The bounds are inclusive, so 24:00:00 and 23:60:60 pass, while the -1 parts of a failed read
  // get message 1010.
  if (IsEmpty(value)) return true;
  const TimePayload& t = value.AsTime();
  const bool valid = t.hour >= 0 && t.hour <= 24 && t.minute >= 0 && t.minute <= 60 &&
                     t.second >= 0 && t.second <= 60;
  if (!valid) message = 1010_msg;
  return valid;
}

bool ETijd::IsEmpty(const GomValue& value) const {
  const TimePayload& t = value.AsTime();
  return t.hour == -2 && t.minute == -2 && t.second == -2;
}

// Using -2 keeps the empty value apart from the -1 of unreadable text.
void ETijd::Clear(GomValue& value) const { SetParts(value, -2, -2, -2); }

void ETijd::Parse(GomValue& value, std::string_view text) const {
  const std::string_view t = text.substr(0, 8);
  if (t.empty()) {
    Clear(value);
    return;
  }
  int hour = -1;
  int minute = -1;
  int second = -1;
  if (t.size() == 8 && t[2] == ':' && t[5] == ':') {  // HH:MM:SS
    hour = ReadDigitField(t.substr(0, 2));
    minute = ReadDigitField(t.substr(3, 2));
    second = ReadDigitField(t.substr(6, 2));
  } else if (t.size() == 5 && t[2] == ':') {  // HH:MM
    hour = ReadDigitField(t.substr(0, 2));
    minute = ReadDigitField(t.substr(3, 2));
    // HH:MM sets the seconds to 0.
    second = 0;
  } else if (t.size() == 6 && IsAllDigits(t)) {  // HHMMSS
    hour = ReadDigitField(t.substr(0, 2));
    minute = ReadDigitField(t.substr(2, 2));
    second = ReadDigitField(t.substr(4, 2));
  }
  // One unread field makes all three parts -1.
  if (hour < 0 || minute < 0 || second < 0) hour = minute = second = -1;
  SetParts(value, hour, minute, second);
}

void ETijd::AssignFrom(GomValue& target, const GomValue& source) const {
  if (source.Kind() == ValueKind::Time) {
    // A Time source copies its whole payload.
    target.AsTime() = source.AsTime();
  } else if (source.Kind() == ValueKind::Text) {
    Parse(target, source.TextValue());
  }
}

std::string ETijd::Format(const GomValue& value, std::string_view pattern) const {
  const TimePayload& t = value.AsTime();
  // Empty and unreadable values both give empty text.
  if (IsEmpty(value) || (t.hour == -1 && t.minute == -1 && t.second == -1)) return {};
  if (pattern.empty() || pattern == "HHMMSS") return D2(t.hour) + D2(t.minute) + D2(t.second);
  if (pattern == "HH:MM:SS") return D2(t.hour) + ":" + D2(t.minute) + ":" + D2(t.second);
  if (pattern == "HHMM") return D2(t.hour) + D2(t.minute);
  if (pattern == "HH:MM") return D2(t.hour) + ":" + D2(t.minute);
  return {};
}

bool ETijd::Equal(const GomValue& a, const GomValue& b) const {
  return a.Hour() == b.Hour() && a.Minute() == b.Minute() && a.Second() == b.Second();
}

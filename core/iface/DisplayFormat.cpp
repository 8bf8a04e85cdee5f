/*
 * Replaces the "@@" placeholders of a text and formats value texts by their display letters.
 * ReplacePlaceholdersWith finds each "@@", and ReadPlaceholder parses the form there.
 * ReplacementOf fetches the value or filler from the PlaceholderSource and shapes it with
 * FormatByLetter and the source's FitToWidth. The result is cut to the capacity before it is
 * spliced in. A static stack of PlaceholderState gives each nested replacement its own state, and
 * CurrencyPrefix reads the innermost state's display mode.
 */
#include "core/iface/DisplayFormat.h"

#include <vector>

#include "core/iface/PlatformFactory.h"
#include "core/values/DecimalText.h"
#include "core/values/NumberPattern.h"

namespace {

constexpr int kDefaultWidth = 256;
constexpr std::size_t kMaxValueText = 254;
constexpr std::size_t kMaxAmountText = 30;
constexpr std::size_t kMaxIntegerDigits = 50;
constexpr char kNonBreakingSpace = '\xA0';

// The states of the replacements under way, innermost last (one when none runs).
std::vector<PlaceholderState>& StateStack() {
  // A function-local static, built on first use and shared by every replacement for the rest of
  // the program.
  static std::vector<PlaceholderState> stack;
  return stack;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Accepts the space and the control characters from tab through carriage return, with no
// dependence on the locale.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The part before the last ',' normalised with thousands dots, the part from it put back.
std::string GroupBeforeComma(const std::string& text) {
  // "1234567,89" becomes "1.234.567" followed by ",89". Without a comma the whole text is grouped
  // as an integer, and any '.' is read as a group mark, so "12.5" gives "125".
  const auto comma = text.rfind(',');
  if (comma == std::string::npos) return display::FormatNumberText(text, true, 0);
  return display::FormatNumberText(text.substr(0, comma), true, 0) + text.substr(comma);
}

std::string CurrencyPrefix(std::string_view currencyText) {
  // The sign replaces only the exact text "EUR", and only in display mode 0. With no factory, or
  // in mode 3, the first three characters are used instead.
  if (CurrentPlaceholderState().displayMode == 0 && currencyText == "EUR") {
    if (AbstractPlatformFactory* factory = GetPlatformFactory())
      return factory->GetCurrencySignText();
  }
  // Keeps at most the first three characters, e.g. "USDX" gives "USD".
  return std::string(currencyText.substr(0, 3));
}

// One placeholder found at "@@": its length and what replaces it.
struct Placeholder {
  // Counted from the "@@", so the caller replaces exactly this many characters.
  std::size_t length = 0;
  bool isFiller = false;
  int filler = 0;
  int width = kDefaultWidth;
  std::string path;
  char letter = 0;
  std::string pattern;
};

// The caller has checked that both characters are digits; "07" gives 7.
int TwoDigits(std::string_view text, std::size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// Reads the path form from its '<'; false when it has no closing '>' or a '~' form has no
// second '~'.
bool ReadPathForm(std::string_view text, std::size_t open, Placeholder& placeholder) {
  const auto close = text.find('>', open + 1);
  if (close == std::string_view::npos) return false;
  std::string_view inner = text.substr(open + 1, close - open - 1);
  // "<~f#,##0~amount>" gives letter 'f', pattern "#,##0" and path "amount". The second '~' is
  // sought from index 2, so the pattern may be empty.
  if (!inner.empty() && inner.front() == '~') {
    if (inner.size() < 2) return false;
    const auto second = inner.find('~', 2);
    if (second == std::string_view::npos) return false;
    placeholder.letter = inner[1];
    placeholder.pattern = std::string(inner.substr(2, second - 2));
    inner = inner.substr(second + 1);
  }
  placeholder.path = std::string(inner);
  placeholder.length = close + 1;  // from the text's start; made relative by the caller
  return true;
}

// Reads the placeholder at `at` (where "@@" begins); false when the text there ends the
// replacement.
bool ReadPlaceholder(std::string_view text, std::size_t at, Placeholder& placeholder) {
  const std::size_t c2 = at + 2;
  // Past the end charAt answers '\0', which is neither a digit nor '<', so a text ending right
  // after "@@" ends the replacement and nothing beyond the text is read.
  auto charAt = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  if (charAt(c2) == '<') {
    if (!ReadPathForm(text, c2, placeholder)) return false;
    placeholder.length -= at;
    return true;
  }
  // "@@12x" is filler 12 of length 4, "@@07<x>" is path x with width 7, and "@@1203" is filler 3
  // with width 12 and length 6.
  if (!IsDigit(charAt(c2)) || !IsDigit(charAt(c2 + 1))) return false;
  const int first = TwoDigits(text, c2);
  const char c4 = charAt(c2 + 2);
  if (c4 == '<') {
    if (!ReadPathForm(text, c2 + 2, placeholder)) return false;
    placeholder.length -= at;
    placeholder.width = first;
    return true;
  }
  if (!IsDigit(c4)) {
    placeholder.isFiller = true;
    placeholder.filler = first;
    placeholder.length = 4;
    return true;
  }
  // Four digits: width and filler number; a fifth digit (or a third alone) ends the replacement.
  if (!IsDigit(charAt(c2 + 3)) || IsDigit(charAt(c2 + 4))) return false;
  placeholder.isFiller = true;
  placeholder.width = first;
  placeholder.filler = TwoDigits(text, c2 + 2);
  placeholder.length = 6;
  return true;
}

std::string ReplacementOf(PlaceholderSource& source, const Placeholder& placeholder) {
  if (placeholder.isFiller) return source.FillerText(placeholder.filler);
  PlaceholderSource::Value value;
  // An unresolved path gives an empty replacement, so the placeholder disappears from the text.
  if (!source.PathValue(placeholder.path, value)) return {};
  // The cut comes before formatting, so grouping dots or a currency prefix can make the final text
  // longer than kMaxValueText.
  if (value.text.size() > kMaxValueText) value.text.resize(kMaxValueText);
  // A letter from the placeholder's '~' form takes precedence over the value's own letter.
  const char letter = placeholder.letter != 0 ? placeholder.letter : value.letter;
  std::string text = std::move(value.text);
  FormatByLetter(text, placeholder.width, letter, placeholder.pattern, value.currencyText,
                 value.currencyChar);
  // A width of 0 or less, as from "@@00<...>", skips both the letter format and the fit.
  if (placeholder.width > 0) source.FitToWidth(text, placeholder.width);
  return text;
}

// Cuts a replacement so that the text keeps capacity - 2 characters; k, the room left, is
// clamped at 0, and a room below three holds as many dots as fit.
std::string CutToRoom(const std::string& replacement, long room) {
  // Capacity 20, a text of 15 characters, a 7-character placeholder and a 20-character value give
  // a room of 20 - 15 + 7 - 2 = 10. The value becomes 7 characters plus "...", and the final text
  // has 18 characters.
  if (room <= 0) return {};
  const auto k = static_cast<std::size_t>(room);
  if (k >= replacement.size()) return replacement;
  // Rooms of 1 and 2 give "." and "..".
  if (k < 3) return std::string(k, '.');
  return replacement.substr(0, k - 3) + "...";
}

}  // namespace

PlaceholderState& CurrentPlaceholderState() {
  auto& stack = StateStack();
  // Outside the span between CreatePlaceholderState and ReleasePlaceholderState, a default state
  // is created on demand.
  if (stack.empty()) stack.emplace_back();
  return stack.back();
}

// Resets the stack to exactly one default state and discards any states left over.
void CreatePlaceholderState() { StateStack().assign(1, PlaceholderState{}); }

void ReleasePlaceholderState() { StateStack().clear(); }

namespace display {

std::string FormatCitizenNumber(std::string_view text) {
  // "123456789" gives "1234.56.789".
  if (text.size() != kCitizenNumberLength) return std::string(text);
  return std::string(text.substr(0, 4)) + "." + std::string(text.substr(4, 2)) + "." +
         std::string(text.substr(6, 3));
}

std::string FormatDateText(std::string_view text) {
  // "12345678" gives "12-34-5678".
  if (text.size() != kDateLength) return std::string(text);
  return std::string(text.substr(0, 2)) + "-" + std::string(text.substr(2, 2)) + "-" +
         std::string(text.substr(4, 4));
}

std::string FormatDayMonthText(std::string_view text) {
  if (text.size() != kDayMonthLength) return std::string(text);
  return std::string(text.substr(0, 2)) + "-" + std::string(text.substr(2, 2));
}

std::string FormatNumberText(std::string_view text, bool signAllowed, int decimals) {
  // With decimals 2, "  -0012.345,6" skips the spaces, takes the sign and drops the leading zeros.
  // It reads 12345 with the '.' ignored, stops at ',', and pads the fraction "6" to "60", giving
  // "-12.345,60".
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && text[i] == '-' && signAllowed) {
    negative = true;
    ++i;
  }
  while (i < text.size() && (text[i] == ' ' || text[i] == '0')) ++i;
  std::string integer;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (integer.size() >= kMaxIntegerDigits) break;
      integer += c;
    } else if (c != '.' && !IsSpace(c)) {
      break;
    }
  }
  std::string fraction;
  if (decimals > 0) {
    if (i < text.size() && text[i] == ',') ++i;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      if (IsSpace(c)) continue;
      // Decimals beyond the requested count are cut off, not rounded.
      if (!IsDigit(c) || fraction.size() >= static_cast<std::size_t>(decimals)) break;
      fraction += c;
    }
    fraction.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
  }
  // The sign is kept only for a non-zero value, so "-0,00" comes out as "0,00".
  bool zero = true;
  for (char c : integer + fraction)
    if (c != '0') zero = false;
  if (integer.empty()) integer = "0";
  std::string grouped;
  for (std::size_t n = 0; n < integer.size(); ++n) {
    // A dot goes before each position whose remaining digit count is a multiple of three, so
    // "1234567" gives "1.234.567".
    if (n > 0 && (integer.size() - n) % 3 == 0) grouped += '.';
    grouped += integer[n];
  }
  std::string result = (negative && !zero) ? "-" + grouped : grouped;
  if (decimals > 0) result += "," + fraction;
  return result;
}

}  // namespace display

void FormatByLetter(std::string& text, int width, char letter, std::string_view pattern,
                    std::string_view currencyText, char /*currencyChar*/) {
  if (width <= 0) return;
  switch (letter) {
    case 'S':
      text = display::FormatCitizenNumber(text);
      break;
    case 'a':
      text = display::FormatNumberText(text, true, 0);
      break;
    case 'd':
      text = display::FormatDateText(text);
      break;
    case 'm':
      text = display::FormatDayMonthText(text);
      break;
    case 'f':
      if (text.empty()) break;
      // With a pattern the number is reformatted first; with or without one, the part before the
      // last ',' is then grouped.
      if (!pattern.empty()) text = FormatDecimal(ParseDecimalText(text, true), 0, true, pattern);
      text = GroupBeforeComma(text);
      break;
    case 'p': {
      // The value is read as a fraction, so 0.125 becomes 12.5 before the pattern applies.
      const double percent = ParseDecimalText(text, true) * 100.0;
      text =
          FormatDecimal(percent, 0, true, pattern.empty() ? std::string_view("%.4g%%") : pattern);
      break;
    }
    case 'w': {
      std::string amount;
      // An empty text leaves the amount empty, so only the prefix and the non-breaking space
      // remain.
      if (!text.empty()) {
        const double x = ParseDecimalText(text, true);
        amount = pattern.empty() ? FormatFixed(x, 0) : FormatDecimal(x, 0, true, pattern);
        amount = GroupBeforeComma(amount);
        if (amount.size() > kMaxAmountText) amount.resize(kMaxAmountText);
      }
      text = CurrencyPrefix(currencyText) + kNonBreakingSpace + amount;
      break;
    }
    default:
      break;
  }
}

bool ReplacePlaceholdersWith(PlaceholderSource& source, std::string& text, int capacity,
                             bool keepMode) {
  // A replacement asked for while another runs (a value that formats a message itself) gets a
  // fresh state; the outer one is back afterwards. The stack may grow inside the loop, so the
  // state is addressed by its position.
  auto& stack = StateStack();
  if (stack.empty()) stack.emplace_back();
  // A busy state means this call runs inside another replacement, through the source. It gets a
  // fresh state, so the outer mode and busy mark survive.
  const bool nested = stack.back().busy;
  if (nested) stack.emplace_back();
  // A position is kept rather than a reference, because a nested call during the loop may grow the
  // vector and move its elements.
  const std::size_t level = stack.size() - 1;
  stack[level].busy = true;
  const int savedMode = stack[level].displayMode;
  // Mode 3 makes CurrencyPrefix use the currency text. The mode saved above is restored on the way
  // out.
  if (!keepMode) stack[level].displayMode = 3;

  std::size_t pos = 0;
  for (;;) {
    // The search resumes after the inserted replacement, so "@@" inside a value is never read as a
    // placeholder.
    const std::size_t at = text.find("@@", pos);
    if (at == std::string::npos) break;
    Placeholder placeholder;
    // A malformed placeholder ends the run; the rest of the text, including any later
    // placeholders, stays as it is.
    if (!ReadPlaceholder(text, at, placeholder)) break;
    std::string replacement = ReplacementOf(source, placeholder);
    const long length = static_cast<long>(text.size());
    const long c = static_cast<long>(placeholder.length);
    const long n = static_cast<long>(replacement.size());
    // A replacement is cut only when it changes the length and the text would then fill or exceed
    // the capacity.
    if (n != c && capacity > 0 && length - c + n + 1 > capacity)
      replacement = CutToRoom(replacement, static_cast<long>(capacity) - length + c - 2);
    text.replace(at, placeholder.length, replacement);
    pos = at + replacement.size();
  }

  stack[level].displayMode = savedMode;
  stack[level].busy = false;
  if (nested) stack.pop_back();
  // Answers false only when the capacity is positive and the final text exceeds it.
  return capacity <= 0 || text.size() <= static_cast<std::size_t>(capacity);
}

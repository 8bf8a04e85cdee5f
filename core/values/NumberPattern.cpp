/*
 * Formats doubles as printf-style text without the C library. FastFixedDigits rounds in 128-bit
 * integers when the scaled value fits. Otherwise ExactDecimal writes out the double's exact
 * decimal digits with BigUnsigned, and RoundDigits rounds them half away from zero. FixedDigits,
 * ScientificDigits and GeneralDigits build the f, e and g bodies from that Decimal, and Convert
 * adds the sign and hands the result to Pad for the width. FormatNumberPattern parses a pattern
 * into a Spec per conversion, and only the first numeric conversion receives the number.
 */
#include "core/values/NumberPattern.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

// An unsigned integer of any size, just enough to write a double's exact decimal digits.
class BigUnsigned {
 public:
  // Splits the value into two 32-bit limbs, least significant first; Trim drops high zero limbs,
  // so zero has no limbs, which ToDecimal writes as "0".
  explicit BigUnsigned(std::uint64_t v) {
    limbs_.push_back(static_cast<std::uint32_t>(v));
    limbs_.push_back(static_cast<std::uint32_t>(v >> 32));
    Trim();
  }

  // Each 32x32 product plus carry is at most (2^32-1)^2 + 2^32-1, below 2^64, so it never
  // overflows; a carry left at the end becomes a new top limb.
  void MultiplySmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  // Multiplies by 5^n in steps of 5^13 (5^14 would not fit in 32 bits), then by the remaining
  // power below 13; n = 30 gives two steps of 5^13 and one of 625. An n of zero or less changes
  // nothing.
  void MultiplyByPowerOf5(int n) {
    constexpr std::uint32_t k5To13 = 1220703125;  // the largest power of 5 in 32 bits
    for (; n >= 13; n -= 13) MultiplySmall(k5To13);
    std::uint32_t rest = 1;
    for (; n > 0; --n) rest *= 5;
    if (rest != 1) MultiplySmall(rest);
  }

  // Shifts within the limbs first, passing each limb's high bits up as carry, then inserts whole
  // zero limbs at the low end. The part != 0 test keeps 32 - part in 1..31, so no shift by the
  // full width happens.
  void ShiftLeft(int bits) {
    const int whole = bits / 32;
    const int part = bits % 32;
    if (part != 0) {
      std::uint32_t carry = 0;
      for (auto& limb : limbs_) {
        const std::uint32_t next = limb >> (32 - part);
        limb = (limb << part) | carry;
        carry = next;
      }
      if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0u);
  }

  // Decimal digits, most significant first ("0" for zero).
  std::string ToDecimal() const {
    // Divides by 10^9 repeatedly, top limb down, carrying each remainder into the next limb; every
    // pass yields one base-10^9 chunk. Dropping zero high limbs ends the loop. 1234567890123 gives
    // chunks 567890123 and then 1234.
    std::vector<std::uint32_t> work = limbs_;
    std::vector<std::uint32_t> chunks;  // base 10^9, least significant first
    while (!work.empty()) {
      std::uint64_t remainder = 0;
      for (std::size_t i = work.size(); i-- > 0;) {
        const std::uint64_t current = (remainder << 32) | work[i];
        work[i] = static_cast<std::uint32_t>(current / 1000000000u);
        remainder = current % 1000000000u;
      }
      chunks.push_back(static_cast<std::uint32_t>(remainder));
      while (!work.empty() && work.back() == 0) work.pop_back();
    }
    if (chunks.empty()) return "0";
    // Only the top chunk is written unpadded; lower chunks are padded to nine digits so inner
    // zeros survive (chunk 5 becomes "000000005").
    std::string text = std::to_string(chunks.back());
    for (std::size_t i = chunks.size() - 1; i-- > 0;) {
      const std::string part = std::to_string(chunks[i]);
      text.append(9 - part.size(), '0');
      text += part;
    }
    return text;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

// The exact decimal expansion of a finite non-negative double: value = 0.digits x 10^point.
// digits has no leading or trailing zeros; zero has no digits.
struct Decimal {
  std::string digits;
  int point = 0;
};

// Reads the IEEE-754 fields directly: a normal value is (2^52 + fraction) x 2^(biased - 1075), a
// subnormal fraction x 2^-1074.
Decimal ExactDecimal(double x) {
  Decimal d;
  if (x == 0.0) return d;
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent;
  if (biased == 0) {
    exponent = -1074;
  } else {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  // x is non-zero here, so the mantissa has a set bit and the loop ends; 0.5 = 2^52 x 2^-53
  // becomes 1 x 2^-1.
  while ((mantissa & 1) == 0) {  // fewer powers of five to multiply below
    mantissa >>= 1;
    ++exponent;
  }
  BigUnsigned big(mantissa);
  int scale = 0;  // value = big x 10^-scale
  // A non-negative exponent means an integer, which is only shifted; a negative one turns m x 2^-k
  // into the integer m x 5^k with k decimal places.
  if (exponent >= 0) {
    big.ShiftLeft(exponent);
  } else {
    big.MultiplyByPowerOf5(-exponent);  // m x 2^-k = m x 5^k / 10^k
    scale = -exponent;
  }
  d.digits = big.ToDecimal();
  // The point counts the integer digits. For 6.5 = 13 x 2^-1: 13 x 5 = 65, scale 1, point 1, so
  // 0.65 x 10^1. Trailing zeros are removed only after the point is fixed, so the point stays
  // correct.
  d.point = static_cast<int>(d.digits.size()) - scale;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps the first `keep` digits, rounding the rest half away from zero on the exact value.
void RoundDigits(Decimal& d, int keep) {
  // keep counts digits from the first significant one; keeping at least all digits leaves the
  // exact value as it is.
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {  // below half a unit of the last kept place
    d.digits.clear();
    return;
  }
  // Since the digits are exact, the first dropped digit alone decides: '5' or more means the tail
  // is at least half a unit, less means strictly below half.
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  // The kept digits may end in zeros; removing them keeps the no-trailing-zeros rule.
  if (!up) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return;
  }
  // Carry upward: trailing nines disappear, the next digit grows.
  while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
  if (d.digits.empty()) {
    d.digits = "1";
    d.point += 1;  // 0.999.. x 10^p became 0.1 x 10^(p+1)
  } else {
    // "1299" with keep 3 becomes "129", the nine goes, then "13". With keep 2, 0.995 becomes
    // empty, so "1" with point 1, which is 1.0.
    d.digits.back() = static_cast<char>(d.digits.back() + 1);
  }
}

// Indexes count from the first significant digit. Negative indexes and indexes past the end read
// '0', which gives leading and trailing zeros, so callers can index freely.
char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size())
             ? d.digits[static_cast<std::size_t>(index)]
             : '0';
}

// The common case of amounts: a magnitude below 10^19 once scaled, with a binary fraction. Then
// magnitude x 10^decimals = m x 10^decimals / 2^k is rounded exactly in 128-bit integers.
bool FastFixedDigits(double magnitude, int decimals, std::string& text) {
  static constexpr std::uint64_t kPowers[] = {1ull,
                                              10ull,
                                              100ull,
                                              1000ull,
                                              10000ull,
                                              100000ull,
                                              1000000ull,
                                              10000000ull,
                                              100000000ull,
                                              1000000000ull,
                                              10000000000ull,
                                              100000000000ull,
                                              1000000000000ull,
                                              10000000000000ull,
                                              100000000000000ull,
                                              1000000000000000ull,
                                              10000000000000000ull,
                                              100000000000000000ull,
                                              1000000000000000000ull};
  constexpr int kMaxDecimals = static_cast<int>(std::size(kPowers)) - 1;
  // Allows at most 18 decimals; the negated test also sends NaN to the caller's slow path.
  if (decimals > kMaxDecimals || !(magnitude * static_cast<double>(kPowers[decimals]) < 1e19)) {
    return false;
  }
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0) return false;  // zero and subnormals
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased;  // magnitude = mantissa / 2^shift
  // shift <= 0 means the value is 2^52 or more. Keeping shift in 1..120 also makes shift - 1 valid
  // below and keeps every 128-bit shift under the type's width.
  if (shift <= 0 || shift > 120) return false;
  using U128 = unsigned __int128;
  const U128 scaled = U128{mantissa} * kPowers[decimals];  // below 2^53 x 10^18 < 2^113
  U128 units = scaled >> shift;
  const U128 rest = scaled - (units << shift);
  // 0.125 with 2 decimals: shift 55, scaled = 2^52 x 100, units = 12, rest = 2^54, which is
  // exactly half, so units becomes 13.
  if (rest >= (U128{1} << (shift - 1))) ++units;  // half or more: away from zero
  std::string digits = std::to_string(static_cast<std::uint64_t>(units));
  // Pads to decimals + 1 digits so an integer digit remains: 13 with 2 decimals becomes "013",
  // then "0" + ".13".
  if (digits.size() <= static_cast<std::size_t>(decimals)) {
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  }
  text = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  if (decimals > 0) text += '.' + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
  return true;
}

// Digits of a non-negative magnitude in fixed notation; `alternate` keeps the point without
// decimals.
std::string FixedDigits(double magnitude, int decimals, bool alternate) {
  // The fast path never writes a bare point, so '#' always takes the exact path.
  if (std::string text; !alternate && FastFixedDigits(magnitude, decimals, text)) return text;
  Decimal d = ExactDecimal(magnitude);
  // Keeping point + decimals digits leaves exactly `decimals` after the point. 0.0004 with 2
  // decimals has point -3, keep -1, so its digits are cleared and the text is "0.00".
  RoundDigits(d, d.point + decimals);
  std::string text;
  // A point of zero or less means no integer digits; otherwise DigitAt pads: 0.12 x 10^3 gives
  // "120".
  if (d.digits.empty() || d.point <= 0) {
    text = "0";
  } else {
    for (int i = 0; i < d.point; ++i) text += DigitAt(d, i);
  }
  if (decimals > 0 || alternate) text += '.';
  // 0.005 is 0.5 x 10^-2, and 3 decimals read indexes -2, -1 and 0, which gives "005".
  for (int i = 0; i < decimals; ++i) text += DigitAt(d, d.point + i);
  return text;
}

// The exponent always has a sign and at least two digits: 5 gives "e+05", -123 gives "e-123".
std::string ExponentSuffix(int exponent, char letter) {
  std::string text(1, letter);
  text += exponent < 0 ? '-' : '+';
  const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (digits.size() < 2) text += '0';
  return text + digits;
}

// Scientific notation: one digit, the point, `decimals` digits and the exponent.
std::string ScientificDigits(double magnitude, int decimals, bool alternate, char letter) {
  Decimal d = ExactDecimal(magnitude);
  RoundDigits(d, decimals + 1);
  // A rounding carry raises the point: 9.99 with 1 decimal becomes "1" with point 2, giving
  // "1.0e+01". Zero has no digits and gets exponent 0.
  const int exponent = d.digits.empty() ? 0 : d.point - 1;
  std::string text(1, DigitAt(d, 0));
  if (decimals > 0 || alternate) text += '.';
  for (int i = 1; i <= decimals; ++i) text += DigitAt(d, i);
  return text + ExponentSuffix(exponent, letter);
}

// Rounds to P significant digits first to find the exponent X, then writes fixed with P-1-X
// decimals when -4 <= X < P, else scientific with P-1. For P 6, 123456.7 gives "123457", and
// 1234567 gives "1.23457e+06".
std::string GeneralDigits(double magnitude, int precision, bool alternate, char letter) {
  const int significant = precision == 0 ? 1 : precision;
  Decimal d = ExactDecimal(magnitude);
  RoundDigits(d, significant);
  const int exponent = d.digits.empty() ? 0 : d.point - 1;
  std::string text =
      (exponent < significant && exponent >= -4)
          ? FixedDigits(magnitude, significant - 1 - exponent, alternate)
          : ScientificDigits(magnitude, significant - 1, alternate, letter == 'G' ? 'E' : 'e');
  if (!alternate) {
    // Without '#' trailing zeros of the fraction go, and then a bare point.
    const std::size_t end = text.find_first_of("eE");
    std::string mantissa = text.substr(0, end);
    const std::string suffix = end == std::string::npos ? "" : text.substr(end);
    // Only a fraction is trimmed, so "100" keeps its zeros; "1.500e+00" becomes "1.5e+00".
    if (mantissa.find('.') != std::string::npos) {
      while (mantissa.back() == '0') mantissa.pop_back();
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    text = mantissa + suffix;
  }
  return text;
}

// width 0 sets no minimum; precision -1 means none was given.
struct Spec {
  bool left = false, plus = false, space = false, zero = false, alternate = false;
  int width = 0;
  int precision = -1;
  char conversion = 0;
};

// Zero fill goes between sign and body, only with '0', without '-', and for numbers, so inf and
// nan are padded with spaces. "-" and "5" at width 4 give "-005" with '0' and "  -5" without.
std::string Pad(const std::string& sign, const std::string& body, const Spec& spec, bool numeric) {
  const int length = static_cast<int>(sign.size() + body.size());
  if (length >= spec.width) return sign + body;
  const std::string fill(static_cast<std::size_t>(spec.width - length),
                         spec.zero && !spec.left && numeric ? '0' : ' ');
  if (spec.left) return sign + body + fill;
  if (fill[0] == '0') return sign + fill + body;
  return fill + sign + body;
}

std::string Convert(const Spec& spec, double x) {
  std::string sign;
  // The sign bit also marks -0.0, which gives "-0.000000"; NaN never gets "-". '+' wins over ' '.
  if (std::signbit(x) && !std::isnan(x)) {
    sign = "-";
  } else if (spec.plus) {
    sign = "+";
  } else if (spec.space) {
    sign = " ";
  }
  const double magnitude = std::fabs(x);
  const char c = spec.conversion;
  if (!std::isfinite(x)) {
    // Only F, E and G write upper case; d, i and u write "inf"/"nan".
    const bool upper = c == 'F' || c == 'E' || c == 'G';
    std::string body = std::isnan(x) ? "nan" : "inf";
    if (upper) body = std::isnan(x) ? "NAN" : "INF";
    return Pad(sign, body, spec, false);
  }
  std::string body;
  switch (c) {
    case 'f':
    case 'F':
      body = FixedDigits(magnitude, spec.precision < 0 ? 6 : spec.precision, spec.alternate);
      break;
    case 'e':
    case 'E':
      body =
          ScientificDigits(magnitude, spec.precision < 0 ? 6 : spec.precision, spec.alternate, c);
      break;
    case 'g':
    case 'G':
      body = GeneralDigits(magnitude, spec.precision < 0 ? 6 : spec.precision, spec.alternate, c);
      break;
    default: {  // d i u: the number truncated toward zero, with the precision as minimum digits
      // Exact integer digits: -2.7 gives body "2" and sign "-".
      body = FixedDigits(std::trunc(magnitude), 0, false);
      // A zero value with precision 0 writes no digits, as printf does for integers.
      if (body == "0" && spec.precision == 0) body.clear();
      if (spec.precision > static_cast<int>(body.size())) {
        body.insert(0, static_cast<std::size_t>(spec.precision) - body.size(), '0');
      }
      // A body of only zeros, or none, drops the minus, so -0.4 gives "0" and never "-0".
      if (body.empty() || body == std::string(body.size(), '0')) {
        if (sign == "-") sign.clear();
      }
      Spec integer = spec;
      // With a precision the '0' flag is ignored for integers.
      if (spec.precision >= 0) integer.zero = false;
      return Pad(sign, body, integer, true);
    }
  }
  return Pad(sign, body, spec, true);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Negative decimals count as 0; there are no flags or width, so only the sign and digits are
// written.
std::string FormatFixed(double x, int decimals) {
  Spec spec;
  spec.precision = decimals < 0 ? 0 : decimals;
  spec.conversion = 'f';
  return Convert(spec, x);
}

// Copies literal text, and reads each '%' as flags, width, precision, length modifiers and the
// conversion letter. used lets only the first numeric conversion print x; later ones consume their
// text and write nothing.
std::string FormatNumberPattern(std::string_view pattern, double x) {
  std::string out;
  bool used = false;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c != '%') {
      out += c;
      ++i;
      continue;
    }
    // start keeps the '%' position so unfinished or non-numeric conversions can be copied back
    // verbatim.
    const std::size_t start = i++;
    if (i < pattern.size() && pattern[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    Spec spec;
    // Flags may repeat and come in any order.
    for (; i < pattern.size(); ++i) {
      const char flag = pattern[i];
      if (flag == '-')
        spec.left = true;
      else if (flag == '+')
        spec.plus = true;
      else if (flag == ' ')
        spec.space = true;
      else if (flag == '0')
        spec.zero = true;
      else if (flag == '#')
        spec.alternate = true;
      else
        break;
    }
    // A '*' is only skipped, and no argument is read, so the width stays 0.
    if (i < pattern.size() && pattern[i] == '*') {
      ++i;
    } else {
      for (; i < pattern.size() && IsDigit(pattern[i]); ++i) {
        // Stops growing once the width reaches 100000, so a long digit run cannot overflow int;
        // the remaining digits are still consumed.
        if (spec.width < 100000) spec.width = spec.width * 10 + (pattern[i] - '0');
      }
    }
    if (i < pattern.size() && pattern[i] == '.') {
      ++i;
      // A '.' alone means precision 0; ".*" sets it back to none.
      spec.precision = 0;
      if (i < pattern.size() && pattern[i] == '*') {
        ++i;
        spec.precision = -1;
      } else {
        for (; i < pattern.size() && IsDigit(pattern[i]); ++i) {
          if (spec.precision < 100000) spec.precision = spec.precision * 10 + (pattern[i] - '0');
        }
      }
    }
    while (i < pattern.size() && (pattern[i] == 'l' || pattern[i] == 'L' || pattern[i] == 'h' ||
                                  pattern[i] == 'I' || pattern[i] == 'q')) {
      ++i;
    }
    if (i >= pattern.size()) {  // an unfinished conversion is written as it stands
      out.append(pattern.substr(start));
      break;
    }
    spec.conversion = pattern[i++];
    switch (spec.conversion) {
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'd':
      case 'i':
      case 'u':
        if (!used) out += Convert(spec, x);
        used = true;
        break;
      default:  // a conversion that takes no number: written as it stands
        out.append(pattern.substr(start, i - start));
        break;
    }
  }
  return out;
}

// Zeros go after the sign, and the width counts the sign: -5 with width 4 gives "-005".
std::string FormatPaddedInt(long n, int width) {
  const bool negative = n < 0;
  std::string digits = std::to_string(n);
  if (negative) digits.erase(0, 1);
  const int length = static_cast<int>(digits.size()) + (negative ? 1 : 0);
  if (length < width) digits.insert(0, static_cast<std::size_t>(width - length), '0');
  return negative ? "-" + digits : digits;
}

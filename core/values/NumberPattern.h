#pragma once
// The program's own number-to-text conversions of the C library's printf family. They give the
// same text in every locale, and a value lying exactly halfway between two results rounds away
// from zero (0.125 with two decimals is "0.13"); every other value rounds to the nearest result,
// judged on the exact binary value (2.675 is 2.67499999... and gives "2.67").
#include <string>
#include <string_view>

// "%.*f": fixed-point text with the given decimals (negative counts as 0).
std::string FormatFixed(double x, int decimals);

// One number through a printf pattern: literal text, "%%", and one conversion with flags
// ("-+ 0#"), width and precision: f F e E g G write the number; d i u write it truncated toward
// zero. Length modifiers are skipped; a '*' width or precision counts as none. Conversions after
// the first have no argument and write nothing.
std::string FormatNumberPattern(std::string_view pattern, double x);

// "%0*d": the integer with zeros in front up to width characters (sign included).
std::string FormatPaddedInt(long n, int width);

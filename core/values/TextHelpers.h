#pragma once
// Character helpers for Windows-1252 texts, among them those for texts that leave the program.
#include <string>
#include <string_view>

// Every character is a decimal digit (true for the empty text).
[[nodiscard]] bool IsAllDigits(std::string_view text);
// Empty or only white space; a byte from 0x80 up counts as non-blank.
[[nodiscard]] bool IsBlankText(std::string_view text);
// White space as the value rules see it: blank, tab, line feed, vertical tab, form feed, CR.
[[nodiscard]] inline bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A Windows-1252 character as plain ASCII: accented letters become their base letter, Ø and ø
// the digit 0, the back quote and curly single quotes an apostrophe, characters without an
// ASCII counterpart (and the blank, '#', '$', '@', brackets ...) a blank.
char TransliterateToAscii(unsigned char c);

// The UTF-8 bytes of a byte 0x80-0x9F that Windows-1252 defines (two or three bytes); nothing
// for the five undefined ones and for every byte outside that range.
std::string Cp1252ToUtf8(unsigned char c);

// A short field of decimal digits as a number; -1 when it is empty or holds another character
// (the invalid marker of the date and time values).
int ReadDigitField(std::string_view field);

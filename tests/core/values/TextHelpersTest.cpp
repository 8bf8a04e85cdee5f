/*
 * Checks the character helpers: tests for all digits and for blanks, a digit-field reader, a
 * byte-to-ASCII transliteration, and the mapping of the 0x80–0x9F bytes to UTF-8. The
 * transliteration is checked on sample bytes and then swept over all 256 bytes. For the UTF-8
 * range, the expected length of each byte is derived from two lists.
 */
#include "core/values/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextHelpers, DigitsAndBlanks) {
  // An empty string counts as all digits, yet ReadDigitField below reads it as -1, so the two
  // checks are not the same test.
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("0123456789"));
  EXPECT_FALSE(IsAllDigits("12a"));
  EXPECT_FALSE(IsAllDigits("-1"));
  EXPECT_TRUE(IsBlankText(""));
  EXPECT_TRUE(IsBlankText(" \t\n\v\f\r"));
  EXPECT_FALSE(IsBlankText(" x"));
  EXPECT_FALSE(IsBlankText(" \xA0 "));  // a byte from 0x80 up is not white space
  EXPECT_EQ(ReadDigitField("07"), 7);
  EXPECT_EQ(ReadDigitField(""), -1);
  // A leading blank is not skipped: any non-digit makes the field unreadable and gives -1.
  EXPECT_EQ(ReadDigitField(" 7"), -1);
}

TEST(TextHelpers, TransliterationTable) {
  struct Case {
    unsigned char in;
    char out;
  };
  const Case cases[] = {
      {0xE9, 'e'},  {0xD8, '0'}, {0xF8, '0'}, {0xF1, ' '}, {'\'', '\''}, {0x60, '\''}, {0x91, '\''},
      {0x92, '\''}, {'!', '!'},  {'"', '"'},  {'%', '%'},  {'?', '?'},   {'A', 'A'},   {'z', 'z'},
      {' ', ' '},   {'#', ' '},  {'$', ' '},  {'@', ' '},  {'[', ' '},   {'{', ' '},   {0xC0, 'A'},
      {0xC5, 'A'},  {0xC6, ' '}, {0xC7, ' '}, {0xC8, 'E'}, {0xCF, 'I'},  {0xD0, 'D'},  {0xD1, 'N'},
      {0xD6, 'O'},  {0xD7, 'X'}, {0xDC, 'U'}, {0xDD, 'Y'}, {0xDF, ' '},  {0xE5, 'a'},  {0xE6, ' '},
      {0xE7, ' '},  {0xEF, 'i'}, {0xF0, ' '}, {0xF2, 'o'}, {0xF6, 'o'},  {0xF7, ' '},  {0xFC, 'u'},
      {0xFD, 'y'},  {0xFE, ' '}, {0xFF, 'y'}, {0x80, ' '}, {0x00, ' '},
  };
  // On failure the byte is printed as an int, since the raw char may not be printable.
  for (const Case& c : cases) EXPECT_EQ(TransliterateToAscii(c.in), c.out) << int(c.in);
  // Every result is printable ASCII.
  for (int c = 0; c < 256; ++c) {
    const char out = TransliterateToAscii(static_cast<unsigned char>(c));
    EXPECT_TRUE(out >= 0x20 && out < 0x7F) << c;
  }
}

TEST(TextHelpers, Cp1252ControlRangeToUtf8) {
  EXPECT_EQ(Cp1252ToUtf8(0x80), "\xE2\x82\xAC");  // euro sign
  EXPECT_EQ(Cp1252ToUtf8(0x83), "\xC6\x92");      // f with hook
  EXPECT_EQ(Cp1252ToUtf8(0x9F), "\xC5\xB8");      // Y with diaeresis
  EXPECT_EQ(Cp1252ToUtf8(0x85), "\xE2\x80\xA6");  // ellipsis
  const unsigned char twoBytes[] = {0x83, 0x88, 0x8A, 0x8C, 0x8E, 0x98, 0x9A, 0x9C, 0x9E, 0x9F};
  const unsigned char undefined[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
  for (int c = 0x80; c <= 0x9F; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    const std::string utf8 = Cp1252ToUtf8(byte);
    // Each byte starts at three UTF-8 bytes and the two lists then override that. So 0x81 ends at
    // 0 (empty text) and 0x83 at 2.
    std::size_t expected = 3;
    for (const unsigned char u : undefined) expected = u == byte ? 0 : expected;
    for (const unsigned char t : twoBytes) expected = t == byte ? 2 : expected;
    EXPECT_EQ(utf8.size(), expected) << c;
  }
  // Bytes outside 0x80–0x9F give an empty string.
  EXPECT_EQ(Cp1252ToUtf8('A'), "");
  EXPECT_EQ(Cp1252ToUtf8(0xE9), "");
}

}  // namespace

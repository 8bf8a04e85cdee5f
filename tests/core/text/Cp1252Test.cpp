#include "core/text/Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryDefinedByteRoundTripsThroughUtf8) {
  std::string all;
  std::string defined;
  for (int b = 1; b < 256; ++b) {
    all.push_back(static_cast<char>(b));
    if (!cp1252::IsUndefined(static_cast<unsigned char>(b)))
      defined.push_back(static_cast<char>(b));
  }
  EXPECT_EQ(cp1252::FromUtf8(cp1252::ToUtf8(all)), defined);
  // A window shows every byte, the undefined ones as their C1 controls.
  EXPECT_EQ(cp1252::FromU32(cp1252::ToU32(all)), all);
}

// Nothing is written to UTF-8 for the five bytes Windows-1252 leaves undefined: they are no
// character of anybody's text, and a message would carry them as control characters.
TEST(Cp1252, UndefinedBytesAreWrittenAsNothing) {
  EXPECT_EQ(cp1252::ToUtf8("Jan\x81sen\x8D\x8F\x90\x9D"), "Jansen");
  EXPECT_EQ(cp1252::ToUtf8("\x81"), "");
  EXPECT_EQ(cp1252::ToU32("\x81"), std::u32string(1, U'\u0081'));
}

struct Mapping {
  unsigned char byte;
  const char* utf8;
};

TEST(Cp1252, HighBytesMapToTheirCharacters) {
  const Mapping cases[] = {
      {0x80, "\xE2\x82\xAC"},  // euro sign
      {0x83, "\xC6\x92"},      // f with hook
      {0x85, "\xE2\x80\xA6"},  // ellipsis
      {0x91, "\xE2\x80\x98"},  // left single quote
      {0x9F, "\xC5\xB8"},      // Y with diaeresis
      {0xE9, "\xC3\xA9"},      // e acute
      {0x81, ""},              // undefined: nothing
      {0x9D, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp1252::ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
  }
}

TEST(Cp1252, UndefinedBytesAreExactlyTheFive) {
  std::string undefined;
  for (int b = 0; b < 256; ++b)
    if (cp1252::IsUndefined(static_cast<unsigned char>(b)))
      undefined.push_back(static_cast<char>(b));
  EXPECT_EQ(undefined, std::string("\x81\x8D\x8F\x90\x9D"));
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(cp1252::FromUtf8("a\xE2\x98\x83z"), "a?z");  // snowman
  EXPECT_EQ(cp1252::FromUtf8("\xF0\x9F\x98\x80"), "?");  // emoji (4 bytes)
  EXPECT_EQ(cp1252::FromUtf8("\xC2\x80"), "?");          // U+0080 is not the euro byte
  EXPECT_EQ(cp1252::FromU32(U"\u20AC\u4E2D"), "\x80?");
}

TEST(Cp1252, MalformedUtf8NeverFailsOrVanishes) {
  EXPECT_EQ(cp1252::FromUtf8("\xC3"), "?");            // truncated sequence
  EXPECT_EQ(cp1252::FromUtf8("\xC3(x"), "?(x");        // bad continuation
  EXPECT_EQ(cp1252::FromUtf8("\xC0\xAF"), "??");       // overlong
  EXPECT_EQ(cp1252::FromUtf8("\xED\xA0\x80"), "???");  // surrogate
  EXPECT_EQ(cp1252::FromUtf8("\xFF\xFE"), "??");
  EXPECT_EQ(cp1252::FromUtf8(""), "");
}

}  // namespace

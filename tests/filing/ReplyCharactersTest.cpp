// The characters a reply may hold, on the text as it arrives: whole, and cut into pieces at every
// place.
#include "filing/ReplyCharacters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One reply text and the verdict ScanReplyText must give for it; name also serves as the test
// name, so it must be a valid gtest identifier.
struct TextCase {
  const char* name;
  std::string text;
  bool accepted;
};

// Lets gtest print a failing case by its name instead of dumping its bytes, several of which are
// control bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class ReplyText : public testing::TestWithParam<TextCase> {};

// Both pieces go through the same ReplyCharacterScan, so a reference, entity or UTF-8 sequence
// split across the two calls must be judged the same as when whole; the && skips the second call
// once the first piece is refused.
TEST_P(ReplyText, IsJudgedWholeAndInEveryTwoPieces) {
  const TextCase& c = GetParam();
  ReplyCharacterScan whole{};
  EXPECT_EQ(ScanReplyText(whole, c.text), c.accepted);
  // cut runs from 0 to size inclusive: cut 0 gives an empty first piece and cut size an empty
  // second, so a call with no text must accept and leave the scan as it was.
  for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
    ReplyCharacterScan scan{};
    const bool accepted = ScanReplyText(scan, std::string_view(c.text).substr(0, cut)) &&
                          ScanReplyText(scan, std::string_view(c.text).substr(cut));
    EXPECT_EQ(accepted, c.accepted) << "cut at " << cut;
  }
}

// Every text is wrapped in an element and ends with a closing tag, so no case depends on what is
// still pending when input stops. The std::string built with an explicit length keeps its NUL
// byte, which a plain literal would end at.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyText,
    testing::Values(TextCase{"PlainText", "<a>Uw bericht is klaargezet.</a>", true},
                    TextCase{"TheFiveEntities", "<a>&lt;&gt;&amp;&quot;&apos;</a>", true},
                    TextCase{"CharacterReferences",
                             "<a>&#65;&#x42;&#xe9;&#233;&#x20AC;&#x10FFFF;</a>", true},
                    TextCase{"TabLineFeedAndReturn", "<a>&#9;&#10;&#13;\t\r\n</a>", true},
                    TextCase{"Utf8", "<a>caf\xC3\xA9 \xE2\x82\xAC</a>", true},
                    TextCase{"Nul", "<a>https://ondertekenen.example/teken&#0;.evil</a>", false},
                    TextCase{"NulInHex", "<a>x&#x0;y</a>", false},
                    TextCase{"NulWrittenAsItIs", std::string("<a>x\0y</a>", 9), false},
                    TextCase{"ControlCharacter", "<a>x&#1;y</a>", false},
                    TextCase{"ControlWrittenAsItIs", "<a>x\x01y</a>", false},
                    TextCase{"Delete", "<a>2000&#x7F;</a>", false},
                    TextCase{"DeleteWrittenAsItIs", "<a>2000\x7F</a>", false},
                    TextCase{"C1Control", "<a>&#x85;</a>", false},
                    TextCase{"Surrogate", "<a>&#xD800;</a>", false},
                    TextCase{"NotACharacter", "<a>&#xFFFF;</a>", false},
                    TextCase{"PastUnicode", "<a>&#x110000;</a>", false},
                    TextCase{"TooManyDigits", "<a>&#000000065;</a>", false},
                    TextCase{"UnknownEntity", "<a>2000&foo;</a>", false},
                    TextCase{"HtmlEntity", "<a>a&nbsp;b</a>", false},
                    TextCase{"EmptyReference", "<a>&;</a>", false},
                    TextCase{"BareAmpersand", "<a>Jansen & Zn</a>", false},
                    TextCase{"AmpersandWithoutEnd", "<a>&amp</a><b>tekst</b>", false},
                    TextCase{"CapitalEntity", "<a>&AMP;</a>", false}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace

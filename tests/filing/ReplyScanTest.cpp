// What a reply may hold, on the text as it arrives: whole, and cut into two pieces at every
// place.
#include "filing/ReplyScan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The one nesting limit all cases run with: FourDeep passes under it and FiveDeep is kTooDeep.
constexpr unsigned kDepth = 4;

// Every call in this file goes through here, so whole and split scans are judged with the same
// limit.
ReplyScanResult Scan(ReplyScan& scan, std::string_view text) {
  return ScanReply(scan, text, kDepth);
}

struct TextCase {
  const char* name;
  std::string text;
  ReplyScanResult result;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class ReplyText : public testing::TestWithParam<TextCase> {};

// As in the character test, each cut feeds both pieces to one ReplyScan, so open tags, quoted
// values, comments and CDATA sections must be carried across the cut.
TEST_P(ReplyText, IsJudgedWholeAndInEveryTwoPieces) {
  const TextCase& c = GetParam();
  ReplyScan whole{};
  EXPECT_EQ(Scan(whole, c.text), c.result);
  for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
    ReplyScan scan{};
    ReplyScanResult result = Scan(scan, std::string_view(c.text).substr(0, cut));
    // The second piece runs only after a kOk first piece; a refusal or kTooDeep in the first piece
    // is therefore already the final result and must equal the case's.
    if (result == ReplyScanResult::kOk) result = Scan(scan, std::string_view(c.text).substr(cut));
    EXPECT_EQ(result, c.result) << "cut at " << cut;
  }
}

// Short names for the three results, so the case table stays on one line per case.
constexpr ReplyScanResult kOk = ReplyScanResult::kOk;
constexpr ReplyScanResult kRefused = ReplyScanResult::kRefusedCharacter;
constexpr ReplyScanResult kTooDeep = ReplyScanResult::kTooDeep;

// Quoted attribute values may hold '>' and escaped markup without ending the tag, but references
// in them are still checked. Comments and CDATA sections skip the reference rule, yet a raw NUL
// byte in a comment is still refused. Depth counts open elements whatever their prefix. A
// self-closed element at the fifth level is accepted, and a '/' inside a quoted value must not be
// read as closing the tag.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyText,
    testing::Values(
        TextCase{"PlainText", "<a>Uw bericht is klaargezet.</a>", kOk},
        TextCase{"TheFiveEntities", "<a>&lt;&gt;&amp;&quot;&apos;</a>", kOk},
        TextCase{"CharacterReferences", "<a>&#65;&#x42;&#xe9;&#233;&#x20AC;&#x10FFFF;</a>", kOk},
        TextCase{"TabLineFeedAndReturn", "<a>&#9;&#10;&#13;\t\r\n</a>", kOk},
        TextCase{"Utf8", "<a>caf\xC3\xA9 \xE2\x82\xAC</a>", kOk},
        TextCase{"Nul", "<a>https://ondertekenen.example/teken&#0;.evil</a>", kRefused},
        TextCase{"NulInHex", "<a>x&#x0;y</a>", kRefused},
        TextCase{"NulWrittenAsItIs", std::string("<a>x\0y</a>", 9), kRefused},
        TextCase{"ControlCharacter", "<a>x&#1;y</a>", kRefused},
        TextCase{"ControlWrittenAsItIs", "<a>x\x01y</a>", kRefused},
        TextCase{"Delete", "<a>2000&#x7F;</a>", kRefused},
        TextCase{"DeleteWrittenAsItIs", "<a>2000\x7F</a>", kRefused},
        TextCase{"C1Control", "<a>&#x85;</a>", kRefused},
        TextCase{"Surrogate", "<a>&#xD800;</a>", kRefused},
        TextCase{"NotACharacter", "<a>&#xFFFF;</a>", kRefused},
        TextCase{"PastUnicode", "<a>&#x110000;</a>", kRefused},
        TextCase{"TooManyDigits", "<a>&#000000065;</a>", kRefused},
        TextCase{"UnknownEntity", "<a>2000&foo;</a>", kRefused},
        TextCase{"HtmlEntity", "<a>a&nbsp;b</a>", kRefused},
        TextCase{"EmptyReference", "<a>&;</a>", kRefused},
        TextCase{"BareAmpersand", "<a>Jansen & Zn</a>", kRefused},
        TextCase{"AmpersandWithoutEnd", "<a>&amp</a><b>tekst</b>", kRefused},
        TextCase{"CapitalEntity", "<a>&AMP;</a>", kRefused},
        TextCase{"ReferenceInAnAttribute", "<a b=\"x&#0;y\"/>", kRefused},
        TextCase{"QuotedMarkupInAnAttribute", "<a b=\"&lt;/a&gt;\" c='>'><b/></a>", kOk},
        // Comments and CDATA sections hold no references: gSOAP takes them as they are.
        TextCase{"AmpersandInAComment", "<a><!-- Jansen & Zn --></a>", kOk},
        TextCase{"AmpersandInCData", "<a><![CDATA[&#0; & <b>]]></a>", kOk},
        TextCase{"DeclarationAndInstruction", "<?xml version=\"1.0\"?><!DOCTYPE a><a>x</a>", kOk},
        TextCase{"NulInAComment", std::string("<a><!-- \0 --></a>", 16), kRefused},
        // Elements nest at most four deep here, wherever they are.
        TextCase{"FourDeep", "<a><b><c><d>x</d></c></b></a>", kOk},
        TextCase{"FourDeepTwice", "<a><b><c><d/></c></b><b><c><d></d></c></b></a>", kOk},
        TextCase{"FiveDeep", "<a><b><c><d><e>x</e></d></c></b></a>", kTooDeep},
        TextCase{"EmptyFifthUnderASlashInAValue", "<a x='1'><b><c><d y=\"/\"><e/></d></c></b></a>",
                 kOk},
        TextCase{"FiveDeepInPrefixedElements",
                 "<s:a><s:b><s:c><s:d><s:e>x</s:e></s:d></s:c></s:b></s:a>", kTooDeep}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace

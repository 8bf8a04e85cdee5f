/*
 * Tests how CSoapQel turns a reply into its result slots, and the helpers for result codes,
 * time-outs, receipt times and dump text. ReplyReader parses a reply text into a gSOAP DOM the way
 * the connection reads the HTTP body. It then hands that DOM to handleSoapResponse and checks the
 * five slots against the case. The remaining tests are tables of input and expected output for
 * NormaliseResultCode, EffectiveTimeout, RewriteReceiptTime and FormatDumpText.
 */
#include "filing/BxQel.h"
#include "filing/SoapQel.h"

#include <gtest/gtest.h>

#include <sstream>

#include "soapH.h"
#include "tests/filing/server/PinReplies.h"

namespace {

using filing_test::PinAcknowledgement;
using filing_test::PinErrorReply;
using filing_test::SoapEnvelope;

// Reads a reply text the way the connection reads the HTTP body, and interprets it.
class ReplyReader : public CSoapQel {
 public:
  // openSoapMessage must come before the parse and closeSoapMessage after handleSoapResponse; the
  // return value is handleSoapResponse's verdict.
  bool Read(const std::string& xml) {
    EXPECT_TRUE(openSoapMessage());
    soap_dom_element dom(Context());
    std::istringstream in(xml);
    // The context reads from the local stream instead of a socket.
    Context()->is = &in;
    EXPECT_EQ(soap_read_xsd__anyType(Context(), &dom), SOAP_OK);
    // Cleared before the istringstream goes out of scope, so the context keeps no pointer to a
    // destroyed stream.
    Context()->is = nullptr;
    const bool result = handleSoapResponse(dom);
    EXPECT_TRUE(closeSoapMessage());
    return result;
  }
};

struct ReplyCase {
  const char* name;
  std::string reply;
  // Whether handleSoapResponse must return true, which only acknowledgement replies do in these
  // cases.
  bool result;
  // Expected slots 0 to 4.
  std::string messageId, refersTo, receipt, code, description;
};

void PrintTo(const ReplyCase& c, std::ostream* out) { *out << c.name; }

class PinReply : public testing::TestWithParam<ReplyCase> {};

// A slot the reply must not fill is expected empty, so each case also proves which fields are
// ignored.
TEST_P(PinReply, FillsTheResultSlots) {
  const ReplyCase& c = GetParam();
  ReplyReader reader;
  EXPECT_EQ(reader.Read(c.reply), c.result);
  EXPECT_EQ(reader.Result(CSoapInterface::kMessageId), c.messageId);
  EXPECT_EQ(reader.Result(CSoapInterface::kRefersToMessageId), c.refersTo);
  EXPECT_EQ(reader.Result(CSoapInterface::kReceiptTime), c.receipt);
  EXPECT_EQ(reader.Result(CSoapInterface::kResultCode), c.code);
  EXPECT_EQ(reader.Result(CSoapInterface::kDescription), c.description);
}

// Wraps the given fields in an a:Antwoord element in namespace urn:elders inside the test SOAP
// envelope.
std::string Body(const std::string& fields) {
  return SoapEnvelope("<a:Antwoord xmlns:a=\"urn:elders\">" + fields + "</a:Antwoord>");
}

// ResponseType "acknowledgement" returns true and fills refers-to and receipt while ignoring error
// fields; "error" returns false and fills code and description. Any other type is an error that
// still stores its code, and no type at all stores nothing. Two types count as an error. Fields
// are found by local name in any namespace and at any depth, and the last one in document order
// wins. The error description is expected with one byte where the reply held a two-byte UTF-8
// sequence, so the slot does not keep the reply's bytes as sent.
INSTANTIATE_TEST_SUITE_P(
    Replies, PinReply,
    testing::Values(
        ReplyCase{"Acknowledgement", PinAcknowledgement("M-1", "R-1", "20130401123005"), true,
                  "M-1", "R-1", "20130401123005", "", ""},
        ReplyCase{"ErrorWithCodeAndDescription",
                  PinErrorReply("M-2", "7", "Bericht afgekeurd: caf\xC3\xA9"), false, "M-2", "", "",
                  "7", "Bericht afgekeurd: caf\xE9"},
        ReplyCase{"ErrorWithoutCode", PinErrorReply("M-3", std::nullopt, "Geen code"), false, "M-3",
                  "", "", "", "Geen code"},
        ReplyCase{"AnyOtherResponseTypeIsAnError",
                  Body("<a:ResponseType>fout</a:ResponseType><a:Code>12</a:Code>"), false, "", "",
                  "", "12", ""},
        ReplyCase{"NoResponseTypeStoresNothing",
                  Body("<a:MessageId>M-4</a:MessageId><a:Code>9</a:Code>"), false, "", "", "", "",
                  ""},
        ReplyCase{"AcknowledgementIgnoresErrorFields",
                  Body("<a:ResponseType>acknowledgement</a:ResponseType><a:Code>5</a:Code>"
                       "<a:DatumTijdOntvangst>1</a:DatumTijdOntvangst>"),
                  true, "", "", "1", "", ""},
        ReplyCase{"ErrorIgnoresAcknowledgementFields",
                  Body("<a:ResponseType>error</a:ResponseType>"
                       "<a:RefersToMessageId>R</a:RefersToMessageId>"
                       "<a:DatumTijdOntvangst>2</a:DatumTijdOntvangst>"),
                  false, "", "", "", "", ""},
        ReplyCase{"BothKindsIsAnError",
                  Body("<a:ResponseType>acknowledgement</a:ResponseType>"
                       "<a:ResponseType>error</a:ResponseType><a:Code>3</a:Code>"
                       "<a:DatumTijdOntvangst>20130401123005</a:DatumTijdOntvangst>"),
                  false, "", "", "", "3", ""},
        ReplyCase{"LastOfANameWinsInDocumentOrder",
                  Body("<a:MessageId>first</a:MessageId>"
                       "<a:ResponseType>acknowledgement</a:ResponseType>"
                       "<x:Deep xmlns:x=\"urn:x\"><MessageId>last</MessageId></x:Deep>"),
                  true, "last", "", "", "", ""},
        ReplyCase{"AnyNamespaceOrNone",
                  "<Envelope><ResponseType>acknowledgement</ResponseType>"
                  "<q:DatumTijdOntvangst xmlns:q=\"urn:q\">20130101000000</q:DatumTijdOntvangst>"
                  "</Envelope>",
                  true, "", "", "20130101000000", "", ""}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

// A 2000-character description keeps its first 1023 characters: the slot holds at most 1023.
TEST(PinReply, LongTextsAreCutToTheSlot) {
  ReplyReader reader;
  EXPECT_FALSE(reader.Read(PinErrorReply("M", "1", std::string(2000, 'd'))));
  EXPECT_EQ(reader.Result(CSoapInterface::kDescription), std::string(1023, 'd'));
}

// One to three characters become five by prefixing "20" and zero-padding, e.g. "7" to "20007" and
// "abc" to "20abc". Empty, four or more characters, or a leading '-' give "-1".
TEST(ResultCode, IsNormalisedToFiveCharactersOrMinusOne) {
  const std::pair<std::string, std::string> cases[] = {{"7", "20007"},
                                                       {"28", "20028"},
                                                       {"404", "20404"},
                                                       {"abc", "20abc"},
                                                       {"", "-1"},
                                                       {"1234", "-1"},
                                                       {"12345", "-1"},
                                                       {"-1", "-1"},
                                                       {"-", "-1"},
                                                       {"-12", "-1"},
                                                       {std::string(400, '9'), "-1"}};
  for (const auto& [code, normalised] : cases) {
    EXPECT_EQ(NormaliseResultCode(code), normalised) << code;
  }
}

// A positive leading number is used even with text after it ("45s" gives 45); zero, negative,
// empty or non-numeric settings fall back to the default given.
TEST(Timeout, SettingsWithoutOneGetTheDefault) {
  EXPECT_EQ(EffectiveTimeout("1", 30), 1);
  EXPECT_EQ(EffectiveTimeout("45s", 30), 45);
  EXPECT_EQ(EffectiveTimeout("0", 30), 30);
  EXPECT_EQ(EffectiveTimeout("", 30), 30);
  EXPECT_EQ(EffectiveTimeout("geen", 30), 30);
  EXPECT_EQ(EffectiveTimeout("-5", 30), 30);  // gSOAP would read it as microseconds
}

// Exactly 14 characters are read as year, month, day, hour, minute, second: "20130401123005"
// becomes "01-04-2013 12:30:05". Thirteen, fifteen or none are returned as they are.
TEST(ReceiptTime, FourteenCharactersAreRewrittenOthersKept) {
  EXPECT_EQ(RewriteReceiptTime("20130401123005"), "01-04-2013 12:30:05");
  EXPECT_EQ(RewriteReceiptTime("2013040112300"), "2013040112300");
  EXPECT_EQ(RewriteReceiptTime("201304011230055"), "201304011230055");
  EXPECT_EQ(RewriteReceiptTime(""), "");
}

// A UTF-8 declaration is added only when the text lacks one, and a line end goes between every
// "><" pair. A '>' inside text with no '<' right after it is left alone.
TEST(DumpText, GetsADeclarationAndALineEndBetweenTags) {
  EXPECT_EQ(FormatDumpText("<a><b>x</b><c/></a>"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n<b>x</b>\n<c/>\n</a>");
  EXPECT_EQ(FormatDumpText("<?xml version=\"1.0\"?><a>t</a>"), "<?xml version=\"1.0\"?>\n<a>t</a>");
  EXPECT_EQ(FormatDumpText("<a>x > y</a>"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>x > y</a>");
}

}  // namespace

/*
 * Runs SendSignedMessage end to end against a local TLS test server: each test writes a settings
 * file into a temporary folder, queues what the server does next, sends one fixed message, then
 * checks the SignedMessageResult and the requests the server received. StartServer must come
 * before Send, because it sets the endpoint the settings file is written with. Received must come
 * after the exchange, because it stops the server. Parameterised suites map service errors, HTTP
 * statuses and malformed replies to result codes, and check that servers whose certificate fails
 * are refused before any request is sent.
 */
#include "filing/BxQel.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "filing/ConnectionSettings.h"
#include "tests/filing/server/PinReplies.h"
#include "tests/filing/server/TempFolder.h"
#include "tests/filing/server/TestPki.h"
#include "tests/filing/server/TestSettings.h"
#include "tests/filing/server/TlsTestServer.h"

namespace {

using namespace filing_test;

// The message as the message documents write it: UTF-8, with its own declaration and namespace.
const char kMessage[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<IBPVZorgXR2013 xmlns=\"http://schemas.cijnshuis.example/schemas/XR/2013/01\">\n"
    "  <Naam>Jos\xC3\xA9 &amp; Zn</Naam>\n"
    "</IBPVZorgXR2013>";

class PinSender : public testing::Test {
 protected:
  // Starts a server with the certificate for the chosen identity and points the endpoint at it by
  // IP address; the test fails at once if the server could not start.
  void StartServer(Identity identity = Identity::kLocalhost) {
    server_ = std::make_unique<TlsTestServer>(StandardPki::Get().Server(identity));
    ASSERT_TRUE(server_->Started()) << server_->StartError();
    settings_.endpoint = server_->Url("127.0.0.1", "/ontvangst");
  }

  // Writes the settings file afresh on each call, so changes made to settings_ after StartServer
  // take effect; an empty testFile leaves test mode off.
  bool Send(SignedMessageResult& result, const std::string& testFile = "") {
    const std::string settingsFile =
        WriteTestSettings(folder_, settings_, StandardPki::Get().CaFile());
    return SendSignedMessage(settingsFile, testFile, kMessage, result);
  }

  // The requests the server received, after it stopped.
  std::vector<HttpRequest> Received() {
    // Stopping first ensures every connection has been handled before the request list is taken.
    server_->Stop();
    return server_->Requests();
  }

  TempFolder folder_;
  TestSettings settings_;
  std::unique_ptr<TlsTestServer> server_;
};

TEST_F(PinSender, AcknowledgementGivesTheReceiptTimeAsDayMonthYearOrAsItCame) {
  // A 14-character YYYYMMDDhhmmss time is reordered, so 20130401123005 becomes 01-04-2013
  // 12:30:05; a time of any other length is returned unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"20130401123005", "01-04-2013 12:30:05"},
      {"2013040112300", "2013040112300"},  // not 14 characters: kept as it is
  };
  StartServer();
  for (const auto& [sent, shown] : cases) {
    // One acknowledgement is queued for each send in the loop.
    server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", sent)));
    SignedMessageResult result;
    EXPECT_TRUE(Send(result));
    EXPECT_EQ(result.receipt, shown);
    // A successful filing leaves code and text empty.
    EXPECT_EQ(result.code, "");
    EXPECT_EQ(result.text, "");
  }
}

TEST_F(PinSender, ReceiptIsCutToTheCallersBuffer) {
  StartServer();
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  const std::string settingsFile =
      WriteTestSettings(folder_, settings_, StandardPki::Get().CaFile());
  SignedMessageResult result;
  // The last argument is the caller's buffer size and counts a terminator, so 6 leaves room for
  // five characters: 01-04.
  EXPECT_TRUE(SendSignedMessage(settingsFile, "", kMessage, result, 6));
  EXPECT_EQ(result.receipt, "01-04");
}

TEST_F(PinSender, PostsTheEnvelopeWithEscapedCredentials) {
  StartServer();
  // Characters that XML must escape in element text, to check that the header is escaped.
  settings_.user = "a<b&c";
  settings_.password = "p\"w<>&'\xE9";  // e acute in Windows-1252
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  SignedMessageResult result;
  ASSERT_TRUE(Send(result));

  const auto requests = Received();
  ASSERT_EQ(requests.size(), 1u);
  const HttpRequest& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/ontvangst");
  // The envelope is posted as UTF-8 with an empty quoted SOAPAction.
  EXPECT_EQ(request.Header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(request.Header("SOAPAction"), "\"\"");
  // In the sent body the message loses its own XML declaration and the whitespace between its
  // elements. The characters < > and & in the credentials become entities, while the quote and
  // apostrophe stay literal, and the Windows-1252 byte 0xE9 is sent as its UTF-8 form C3 A9.
  EXPECT_EQ(request.body,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
            "<SOAP-ENV:Header>"
            "<UserId>a&lt;b&amp;c</UserId>"
            "<Wachtwoord>p\"w&lt;&gt;&amp;'\xC3\xA9</Wachtwoord>"
            "</SOAP-ENV:Header>"
            "<SOAP-ENV:Body>"
            "<IBPVZorgXR2013 xmlns=\"http://schemas.cijnshuis.example/schemas/XR/2013/01\">"
            "<Naam>Jos\xC3\xA9 &amp; Zn</Naam>"
            "</IBPVZorgXR2013>"
            "</SOAP-ENV:Body>"
            "</SOAP-ENV:Envelope>");
}

TEST_F(PinSender, MessageThatIsNotXmlIsNotSent) {
  StartServer();
  const std::string settingsFile =
      WriteTestSettings(folder_, settings_, StandardPki::Get().CaFile());
  SignedMessageResult result;
  // An empty message is refused with -1 before any connection is made.
  EXPECT_FALSE(SendSignedMessage(settingsFile, "", "", result));
  EXPECT_EQ(result.code, "-1");
  EXPECT_EQ(server_->Connections(), 0);
}

// An acknowledgement with a well-formed 14-character receipt time.
std::string Acknowledgement() { return PinAcknowledgement("M-1", "R-1", "20130401123005"); }

// The acknowledgement under the status line, with a Content-Length (its own size unless given).
std::string Framed(const std::string& statusLine, std::optional<std::size_t> length = {}) {
  const std::string body = Acknowledgement();
  // A length that differs from the body's size gives a reply whose framing is wrong while its XML
  // is right.
  return statusLine + "\r\nContent-Type: text/xml\r\nContent-Length: " +
         std::to_string(length.value_or(body.size())) + "\r\nConnection: close\r\n\r\n" + body;
}

// A reply of the service with fields written as given (references and all), in a body of the
// test service's namespace.
std::string RawReply(const std::string& fields) {
  // The fields are inserted unescaped, so a test can put raw entity and character references into
  // the reply.
  return SoapEnvelope("<r:Antwoord xmlns:r=\"" + std::string(kReplyNamespace) + "\">" + fields +
                      "</r:Antwoord>");
}

std::string RawError(const std::string& code, const std::string& description) {
  return RawReply("<r:ResponseType>error</r:ResponseType><r:Fout><r:Code>" + code +
                  "</r:Code><r:Description>" + description + "</r:Description></r:Fout>");
}

std::string RawAcknowledgement(const std::string& receiptTime) {
  return RawReply(
      "<r:ResponseType>acknowledgement</r:ResponseType><r:MessageId>M-1</r:MessageId>"
      "<r:DatumTijdOntvangst>" +
      receiptTime + "</r:DatumTijdOntvangst>");
}

// A server action, together with the code and text SendSignedMessage must report for it.
struct ReplyCase {
  const char* name;
  ServerAction action;
  std::string code;
  std::string text;
};

void PrintTo(const ReplyCase& c, std::ostream* out) { *out << c.name; }

// Reuses the PinSender fixture with a ReplyCase parameter.
class PinSenderReply : public PinSender, public testing::WithParamInterface<ReplyCase> {};

TEST_P(PinSenderReply, FailsWithTheNormalisedCode) {
  StartServer();
  server_->Then(GetParam().action);
  SignedMessageResult result;
  EXPECT_FALSE(Send(result));
  EXPECT_EQ(result.code, GetParam().code);
  EXPECT_EQ(result.text, GetParam().text);
  // No failed reply yields a receipt.
  EXPECT_EQ(result.receipt, "");
}

// Service error codes of one to three digits become 20000 plus the code, so 7 gives 20007 and 123
// gives 20123; codes with four digits, negative codes and missing codes give -1. The description
// comes back in Windows-1252 and is cut to 800 characters. A failing HTTP status gives 20000 plus
// the status, so 404 gives 20404, unless the body is the service's own error reply, whose code
// wins. Broken status lines give 20029, bodies that disagree with their length give 20045, and
// unknown entities or control characters give 20005.
INSTANTIATE_TEST_SUITE_P(
    Replies, PinSenderReply,
    testing::Values(
        ReplyCase{"ErrorCodeOneDigit",
                  ServerAction::Reply(PinErrorReply("M", "7", "Bericht afgekeurd: caf\xC3\xA9")),
                  "20007", "Bericht afgekeurd: caf\xE9"},
        ReplyCase{"ErrorCodeTwoDigits", ServerAction::Reply(PinErrorReply("M", "28", "x")), "20028",
                  "x"},
        ReplyCase{"ErrorCodeThreeDigits", ServerAction::Reply(PinErrorReply("M", "123", "")),
                  "20123", ""},
        ReplyCase{"ErrorCodeFourDigits", ServerAction::Reply(PinErrorReply("M", "1234", "y")), "-1",
                  "y"},
        ReplyCase{"ErrorCodeNegative", ServerAction::Reply(PinErrorReply("M", "-5", "z")), "-1",
                  "z"},
        ReplyCase{"ErrorWithoutCode",
                  ServerAction::Reply(PinErrorReply("M", std::nullopt, "Geen code")), "-1",
                  "Geen code"},
        ReplyCase{"ErrorDescriptionCutTo800",
                  ServerAction::Reply(PinErrorReply("M", "1", std::string(900, 'd'))), "20001",
                  std::string(800, 'd')},
        ReplyCase{"ReplyWithoutResponseType", ServerAction::Reply(SoapEnvelope("<x/>")), "-1", ""},
        ReplyCase{"ErrorReplyWithStatus500",
                  ServerAction::Reply(PinErrorReply("M", "9", "fout"), 500), "20009", "fout"},
        ReplyCase{"HttpNotFound", ServerAction::HttpError(404), "20404", ""},
        ReplyCase{"HttpServerErrorHtml", ServerAction::HttpError(500), "20500", ""},
        ReplyCase{"HttpServerErrorText",
                  ServerAction::HttpError(500, "Internal Server Error", "text/plain"), "20500", ""},
        ReplyCase{"HttpServerErrorEmpty", ServerAction::HttpError(500, "", "text/html"), "20500",
                  ""},
        ReplyCase{"HttpServiceUnavailable", ServerAction::HttpError(503, "busy", "text/plain"),
                  "20503", ""},
        // Only a 2xx status files: an acknowledgement under any other is not one.
        ReplyCase{"AcknowledgementWithStatus500", ServerAction::Reply(Acknowledgement(), 500),
                  "20500", ""},
        ReplyCase{"AcknowledgementWithStatus100", ServerAction::Raw(Framed("HTTP/1.1 199 Wacht")),
                  "20199", ""},
        // No HTTP answer at all: the bytes are not an acknowledgement, whatever they say.
        ReplyCase{"AcknowledgementWithoutStatusLine", ServerAction::Raw(Acknowledgement()), "20029",
                  ""},
        ReplyCase{"AcknowledgementUnderAGarbageStatusLine",
                  ServerAction::Raw(Framed("ONZIN 200 OK")), "20029", ""},
        // gSOAP would take the status after the first blank; the version must end at the blank.
        ReplyCase{"AcknowledgementUnderAStatusWithoutTheBlankAfterTheVersion",
                  ServerAction::Raw(Framed("HTTP/1.1-200 200 OK")), "20029", ""},
        // The body must be as long as its Content-Length says.
        ReplyCase{"BodyShorterThanItsLength",
                  ServerAction::Raw(Framed("HTTP/1.1 200 OK", Acknowledgement().size() + 20)),
                  "20045", ""},
        ReplyCase{
            "BodyLongerThanItsLength",
            ServerAction::Raw(Framed("HTTP/1.1 200 OK", Acknowledgement().size() - 9) + "<x>y</x>"),
            "20045", ""},
        // gSOAP would read an unknown entity as 0x7F and "&#0;" as the end of the text.
        ReplyCase{"UnknownEntityInTheCode", ServerAction::Reply(RawError("200&x;", "fout")),
                  "20005", ""},
        ReplyCase{"DeleteInTheDescription", ServerAction::Reply(RawError("7", "&#x7F;")), "20005",
                  ""},
        ReplyCase{"ControlCharacterInTheDescription",
                  ServerAction::Reply(RawError("7", "Afgekeurd&#1;")), "20005", ""},
        ReplyCase{"NulInTheReceiptTime",
                  ServerAction::Reply(RawAcknowledgement("20130401&#0;123005")), "20005", ""},
        ReplyCase{"HtmlEntityInTheReceiptTime",
                  ServerAction::Reply(RawAcknowledgement("20130401&nbsp;123005")), "20005", ""},
        ReplyCase{"BodyWithTrailingBytesAndNoLength",
                  ServerAction::Raw("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n" +
                                    Acknowledgement() + "<x>y</x>"),
                  "20045", ""}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

// Statuses 200, 201 and 202 each file the acknowledgement.
TEST_F(PinSender, AnySuccessStatusFilesTheAcknowledgement) {
  StartServer();
  for (int status : {200, 201, 202}) {
    server_->Then(ServerAction::Reply(Acknowledgement(), status));
    SignedMessageResult result;
    EXPECT_TRUE(Send(result)) << status << " " << result.code;
    EXPECT_EQ(result.receipt, "01-04-2013 12:30:05");
  }
}

// The references a reply may hold are read as always, also when a chunk or the compression cuts
// one in two.
TEST_F(PinSender, ReferencesInChunkedAndCompressedRepliesAreRead) {
  StartServer();
  // &#x30; is the character reference for 0, so the receipt time reads as 20130401123005.
  const std::string reply = RawAcknowledgement("2013&#x30;401123005");
  // The cut falls just after "&#x", splitting the reference across the two chunks.
  const std::size_t cut = reply.find("&#x30;") + 3;
  const auto chunk = [](const std::string& data) {
    char size[16];
    // A chunk is its size in hexadecimal, CRLF, the data and CRLF; the zero-size chunk appended
    // below ends the body.
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + data + "\r\n";
  };
  server_->Then(ServerAction::Raw(
      "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n"
      "Connection: close\r\n\r\n" +
      chunk(reply.substr(0, cut)) + chunk(reply.substr(cut)) + "0\r\n\r\n"));
  SignedMessageResult result;
  EXPECT_TRUE(Send(result)) << result.code;
  EXPECT_EQ(result.receipt, "01-04-2013 12:30:05");
}

TEST_F(PinSender, StallAfterTheRequestEndsAtTheReceiveTimeout) {
  StartServer();
  // A one-second receive timeout keeps the wait short.
  settings_.receiveTimeout = "1";
  server_->Then(ServerAction::StallAfterRequest());
  SignedMessageResult result;
  EXPECT_FALSE(Send(result));
  EXPECT_EQ(result.code, "-1");  // gSOAP's end of input (-1)
  // The request itself arrived; only the reply was missing.
  EXPECT_EQ(Received().size(), 1u);
}

TEST_F(PinSender, StallInTheHandshakeEndsAtTheTimeouts) {
  StartServer();
  // gSOAP bounds the handshake by the longest of the three.
  settings_.connectTimeout = settings_.sendTimeout = settings_.receiveTimeout = "1";
  server_->Then(ServerAction::StallBeforeHandshake());
  SignedMessageResult result;
  EXPECT_FALSE(Send(result));
  EXPECT_EQ(result.code, "20028");  // gSOAP's TCP error
  // No request got through, since the handshake never finished.
  EXPECT_TRUE(Received().empty());
}

TEST_F(PinSender, ServerThatClosesAtOnceIsATlsError) {
  StartServer();
  // The connection is accepted and closed before any handshake, which is reported as the TLS
  // failure 20030.
  server_->Then(ServerAction::CloseAfterAccept());
  SignedMessageResult result;
  EXPECT_FALSE(Send(result));
  EXPECT_EQ(result.code, "20030");
  EXPECT_TRUE(Received().empty());
}

TEST_F(PinSender, ClosedPortIsATcpError) {
  // Binding to port 0 on loopback lets the system choose a free port, which getsockname reads
  // back.
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
  close(probe);  // nothing listens on that port now
  settings_.endpoint = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
  SignedMessageResult result;
  EXPECT_FALSE(Send(result));
  EXPECT_EQ(result.code, "20028");
}

// Runs the refusal test once for each server identity the client must reject.
class PinSenderTls : public PinSender, public testing::WithParamInterface<Identity> {};

TEST_P(PinSenderTls, RefusedServerGetsNothing) {
  StartServer(GetParam());
  // The server stands ready to acknowledge, so an empty request list shows that the client stopped
  // at the certificate check.
  server_->SetDefault(ServerAction::Reply(PinAcknowledgement("M", "R", "20130401123005")));
  SignedMessageResult result;
  EXPECT_FALSE(Send(result, folder_.File("verzoek.xml")));  // test mode checks the server too
  EXPECT_EQ(result.code, "20030");
  EXPECT_EQ(result.receipt, "");
  EXPECT_TRUE(Received().empty());
}

INSTANTIATE_TEST_SUITE_P(Servers, PinSenderTls,
                         testing::Values(Identity::kUntrusted, Identity::kWrongHost,
                                         Identity::kDigiNotarRoot),
                         [](const testing::TestParamInfo<Identity>& info) {
                           // Names each instance after its identity.
                           return IdentityName(info.param);
                         });

TEST_F(PinSender, PlainHttpEndpointIsRefused) {
  StartServer();
  // The same server reached over plain http; the client refuses the scheme with the TLS code 20030
  // before sending anything.
  settings_.endpoint = "http://127.0.0.1:" + std::to_string(server_->Port()) + "/ontvangst";
  SignedMessageResult result;
  EXPECT_FALSE(Send(result));
  EXPECT_EQ(result.code, "20030");
  EXPECT_TRUE(Received().empty());
}

TEST_F(PinSender, MissingCaFileIsATlsErrorBeforeConnecting) {
  StartServer();
  const std::string settingsFile = WriteTestSettings(folder_, settings_, "");  // no ca.pem
  SignedMessageResult result;
  EXPECT_FALSE(SendSignedMessage(settingsFile, "", kMessage, result));
  EXPECT_EQ(result.code, "20030");
  // The missing CA file stops the send before any connection is made.
  EXPECT_EQ(server_->Connections(), 0);
}

TEST_F(PinSender, UnreadableSettingsGiveMinusOneWithoutConnecting) {
  StartServer();
  const std::string damaged = folder_.File("damaged.cfg");
  // Signature and version 2 with a length byte of 5 but no text, so the file ends early.
  TempFolder::Write(damaged, std::string("QYT\x02\x05", 5));
  // A missing file, a damaged file and an empty path each give -1 with no text.
  for (const std::string& path : {folder_.File("missing.cfg"), damaged, std::string()}) {
    SignedMessageResult result;
    EXPECT_FALSE(SendSignedMessage(path, "", kMessage, result)) << path;
    EXPECT_EQ(result.code, "-1");
    EXPECT_EQ(result.text, "");
  }
  EXPECT_EQ(server_->Connections(), 0);
}

TEST_F(PinSender, TestModeDumpsBothMessagesWithTheCredentialsMasked) {
  StartServer();
  settings_.user = "gebruiker-42";
  settings_.password = "zeer-geheim";
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  SignedMessageResult result;
  // The test file path turns test mode on, and the request is dumped there.
  ASSERT_TRUE(Send(result, folder_.File("verzoek.xml")));

  // The dump puts each element on its own line and shows eight asterisks in place of the user and
  // the password.
  const std::string request = TempFolder::Read(folder_.File("verzoek.xml"));
  EXPECT_EQ(request,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\n"
            "<SOAP-ENV:Header>\n"
            "<UserId>********</UserId>\n"
            "<Wachtwoord>********</Wachtwoord>\n"
            "</SOAP-ENV:Header>\n"
            "<SOAP-ENV:Body>\n"
            "<IBPVZorgXR2013 xmlns=\"http://schemas.cijnshuis.example/schemas/XR/2013/01\">\n"
            "<Naam>Jos\xC3\xA9 &amp; Zn</Naam>\n"
            "</IBPVZorgXR2013>\n"
            "</SOAP-ENV:Body>\n"
            "</SOAP-ENV:Envelope>");
  // The reply is dumped as response.xml in the same folder as the request.
  const std::string response = TempFolder::Read(folder_.File("response.xml"));
  EXPECT_NE(response.find("<r:DatumTijdOntvangst>20130401123005</r:DatumTijdOntvangst>\n"),
            std::string::npos)
      << response;
  // Every file in the folder, the settings file and CA file included, is searched for the
  // credentials.
  for (const auto& name : folder_.Names()) {
    const std::string file = TempFolder::Read(folder_.File(name));
    EXPECT_EQ(file.find("zeer-geheim"), std::string::npos) << name;
    EXPECT_EQ(file.find("gebruiker-42"), std::string::npos) << name;
  }
  // The server still got the real credentials.
  const auto requests = Received();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].body.find("<UserId>gebruiker-42</UserId>"
                                  "<Wachtwoord>zeer-geheim</Wachtwoord>"),
            std::string::npos);
}

TEST_F(PinSender, WithoutTestFileNothingIsWritten) {
  StartServer();
  // A failing reply, so the rule is checked on the error path too.
  server_->Then(ServerAction::Reply(PinErrorReply("M", "7", "fout")));
  SignedMessageResult result;
  EXPECT_FALSE(Send(result));
  // Only the CA file and the settings file written by WriteTestSettings remain.
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"ca.pem", "verbinding.cfg"}));
}

}  // namespace

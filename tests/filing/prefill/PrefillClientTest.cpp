// The pre-fill service's client against the loopback TLS server: the request as it goes on the
// wire, every kind of answer, and the failures of the arguments, the transport and the server.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

#include "filing/ServerCertificateRule.h"
#include "filing/soap/Namespaces.h"
#include "tests/filing/prefill/PrefillTestSupport.h"
#include "tests/filing/prefill/SignatureVerifier.h"

namespace {

using namespace filing_test;

std::string Between(const std::string& text, const std::string& open, const std::string& close) {
  const std::size_t start = text.find(open);
  if (start == std::string::npos) return "<none>";
  const std::size_t end = text.find(close, start + open.size());
  return end == std::string::npos ? "<none>"
                                  : text.substr(start + open.size(), end - start - open.size());
}

// The answer with "@@" in its texts replaced by the reference, written as it is.
std::string WithReference(PrefillReplyParts parts, const std::string& reference) {
  std::string reply = PrefillReply(parts);
  for (std::size_t at = reply.find("@@"); at != std::string::npos; at = reply.find("@@", at)) {
    reply.replace(at, 2, reference);
  }
  return reply;
}

class PrefillClient : public PrefillTest {};

TEST_F(PrefillClient, PostsTheSignedAndAddressedRequest) {
  StartServer();
  server_->Then(ServerAction::Reply(PrefillReply()));
  PrefillAnswer answer;
  ASSERT_TRUE(Send(Call(), answer)) << answer.errorText;
  const auto requests = Received();
  ASSERT_EQ(requests.size(), 1u);
  const HttpRequest& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/QMVBA/Klaarzetten");
  EXPECT_EQ(request.Header("SOAPAction"), std::string("\"") + soap_ns::kPrefillAction + "\"");
  const std::string& body = request.body;

  // WS-Addressing: a fresh identifier under the maker's base, the service's fixed address even
  // though the settings named the test server, and the action; nothing else.
  const std::string id = Between(body, "<wsa5:MessageID", "</wsa5:MessageID>");
  EXPECT_EQ(id.find(std::string(">") + soap_ns::kMessageIdBase), id.find('>')) << id;
  EXPECT_EQ(id.size() - id.find('>') - 1, std::string(soap_ns::kMessageIdBase).size() + 36);
  EXPECT_NE(body.find(std::string("SOAP-ENV:mustUnderstand=\"1\">") + soap_ns::kPrefillServiceUrl +
                      "</wsa5:To>"),
            std::string::npos);
  EXPECT_NE(body.find(std::string("SOAP-ENV:mustUnderstand=\"1\">") + soap_ns::kPrefillAction +
                      "</wsa5:Action>"),
            std::string::npos);
  for (const char* absent : {"wsa5:ReplyTo", "wsa5:FaultTo", "wsa5:From", "wsa5:RelatesTo",
                             "wsu:Timestamp", "wsse:UsernameToken"}) {
    EXPECT_EQ(body.find(absent), std::string::npos) << absent;
  }

  // WS-Security: the certificate as the token, the message and the token signed (in that order),
  // and an independent verifier accepts the signature.
  EXPECT_NE(body.find("wsu:Id=\"X509Token\""), std::string::npos);
  EXPECT_NE(body.find("<wsse:Reference URI=\"#X509Token\""), std::string::npos);
  const SignatureCheck check =
      VerifyWsSecuritySignature(body, StandardSigningPair().certificatePem);
  EXPECT_TRUE(check.valid) << check.error;
  EXPECT_EQ(check.references, (std::vector<std::string>{"#Bericht", "#X509Token"}));

  // The digest handed back is the one of the signed message, as it stands on the wire.
  const std::string reference = Between(body, "<ds:Reference URI=\"#Bericht\">", "</ds:Reference>");
  EXPECT_EQ(answer.digest, Between(reference, "<ds:DigestValue>", "</ds:DigestValue>"));
  EXPECT_EQ(answer.digest.size(), 28u);

  // The body: the metadata, then the message's first element inside the signed carrier.
  EXPECT_LT(body.find("<kzb:Meta>"), body.find("<con:Content"));
  EXPECT_NE(body.find("wsu:Id=\"Bericht\""), std::string::npos);
  EXPECT_NE(
      body.find("<IBPVZorgXR2013 xmlns=\"http://schemas.cijnshuis.example/schemas/XR/2013/01\">"),
      std::string::npos);
  EXPECT_NE(body.find("<lg:Herkomst>WWW</lg:Herkomst>"), std::string::npos);
}

// The pair the build makes for development (RSA-3072) signs a request the service can check.
TEST_F(PrefillClient, TheBuildsDevelopmentPairSigns) {
  StartServer();
  server_->Then(ServerAction::Reply(PrefillReply()));
  const std::string certificateFile = std::string(TARVALON_RESOURCE_DIR) + "/xr2013.pem";
  PrefillCall call = Call();
  call.credentials = InstalledSigningCredentials(certificateFile);
  PrefillAnswer answer;
  ASSERT_TRUE(Send(call, answer)) << answer.errorText;
  const auto requests = Received();
  ASSERT_EQ(requests.size(), 1u);
  const std::optional<SigningCredentials> pair = call.credentials();
  ASSERT_TRUE(pair.has_value());
  const SignatureCheck check = VerifyWsSecuritySignature(requests[0].body, pair->certificatePem);
  EXPECT_TRUE(check.valid) << check.error;
}

TEST_F(PrefillClient, AnswersTheServicesTextsInWindows1252) {
  StartServer();
  PrefillReplyParts parts;
  parts.messageId = "KZB-\xC3\xA9-1";  // e acute in UTF-8
  parts.signingUrl = "https://ondertekenen.cijnshuis.example/teken";
  server_->Then(ServerAction::Reply(PrefillReply(parts)));
  PrefillAnswer answer;
  ASSERT_TRUE(Send(Call(), answer));
  EXPECT_EQ(answer.messageId, "KZB-\xE9-1");
  EXPECT_EQ(answer.signingUrl, "https://ondertekenen.cijnshuis.example/teken");
  EXPECT_EQ(answer.result, PrefillResult::kSuccess);
  EXPECT_EQ(answer.messageNumber, -1);
  EXPECT_EQ(answer.errorText, "");
}

// The placed time is this computer's local time.
TEST_F(PrefillClient, PlacedTimeIsWrittenInLocalTime) {
  const char* previous = std::getenv("TZ");
  const std::string saved = previous != nullptr ? previous : "";
  setenv("TZ", "<+02>-2", 1);
  tzset();
  StartServer();
  server_->Then(ServerAction::Reply(PrefillReply()));
  PrefillAnswer answer;
  const bool sent = Send(Call(), answer);
  if (previous != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  ASSERT_TRUE(sent);
  EXPECT_EQ(answer.placedTime, "2013-05-06 12:20:30");
}

struct NoticeCase {
  const char* name;
  const char* classification;
  const char* code;
  bool sent;
  PrefillResult result;
  int messageNumber;
  const char* errorText;
};

void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.name; }

class NoticeClasses : public PrefillTest, public testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeClasses, AreJudged) {
  const NoticeCase& c = GetParam();
  StartServer();
  PrefillReplyParts parts;
  parts.classification = c.classification;
  parts.code = c.code;
  parts.text = "Let op";
  server_->Then(ServerAction::Reply(PrefillReply(parts)));
  PrefillAnswer answer;
  EXPECT_EQ(Send(Call(), answer), c.sent);
  EXPECT_EQ(answer.result, c.result);
  EXPECT_EQ(answer.messageNumber, c.messageNumber);
  EXPECT_EQ(answer.errorText, c.errorText);
  if (c.sent) {
    EXPECT_EQ(answer.messageId, "KZB-0001");
    EXPECT_EQ(answer.placedTime, "2013-05-06 10:20:30");
  }
}

INSTANTIATE_TEST_SUITE_P(
    PrefillClient, NoticeClasses,
    testing::Values(NoticeCase{"InformationZero", "informatief", "0", true, PrefillResult::kSuccess,
                               -1, ""},
                    NoticeCase{"InformationSeven", "informatief", "7", true, PrefillResult::kNotice,
                               -1, "Code: 7\nLet op"},
                    NoticeCase{"WarningZero", "waarschuwing", "0", true, PrefillResult::kWarning,
                               -1, "Code: 0\nLet op"},
                    NoticeCase{"ErrorThree", "fout", "3", false, PrefillResult::kFailure, 3646, ""},
                    NoticeCase{"ErrorFour", "fout", "4", false, PrefillResult::kFailure, -1,
                               "Code: 4\nLet op"}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

struct MissingCase {
  const char* name;
  PrefillReplyParts parts;
  int messageNumber;
  const char* errorText;
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

PrefillReplyParts Without(std::optional<std::string> PrefillReplyParts::*part) {
  PrefillReplyParts parts;
  parts.*part = std::nullopt;
  return parts;
}

PrefillReplyParts WithUrl(std::string url) {
  PrefillReplyParts parts;
  parts.signingUrl = std::move(url);
  return parts;
}

PrefillReplyParts WarningWithoutUrl() {
  PrefillReplyParts parts = Without(&PrefillReplyParts::signingUrl);
  parts.classification = "waarschuwing";
  parts.text = "Let op";
  return parts;
}

class IncompleteAnswers : public PrefillTest, public testing::WithParamInterface<MissingCase> {};

TEST_P(IncompleteAnswers, FailWithTheirMessage) {
  const MissingCase& c = GetParam();
  StartServer();
  server_->Then(ServerAction::Reply(PrefillReply(c.parts)));
  PrefillAnswer answer;
  EXPECT_FALSE(Send(Call(), answer));
  EXPECT_EQ(answer.result, PrefillResult::kFailure);
  EXPECT_EQ(answer.messageNumber, c.messageNumber);
  EXPECT_EQ(answer.errorText, c.errorText);
}

INSTANTIATE_TEST_SUITE_P(
    PrefillClient, IncompleteAnswers,
    testing::Values(
        MissingCase{"NoSigningUrl", Without(&PrefillReplyParts::signingUrl), 3642, ""},
        MissingCase{"EmptySigningUrl", WithUrl(""), 3642, ""},
        MissingCase{"PlainHttpSigningUrl", WithUrl("http://ondertekenen.cijnshuis.example/t"), 3642,
                    ""},
        MissingCase{"OtherSchemeSigningUrl", WithUrl("javascript:alert(1)"), 3642, ""},
        MissingCase{"OverlongSigningUrl",
                    WithUrl("https://ondertekenen.cijnshuis.example/" + std::string(1000, 'a')),
                    3642, ""},
        // Opened in the user's browser, the address must name the signing host and nothing else.
        MissingCase{"UserInformationSigningUrl",
                    WithUrl("https://ondertekenen.cijnshuis.example@evil.example/teken"), 3642, ""},
        MissingCase{"BackslashSigningUrl",
                    WithUrl("https://evil.example\\@ondertekenen.cijnshuis.example/teken"), 3642,
                    ""},
        MissingCase{"OtherHostSigningUrl",
                    WithUrl("https://ondertekenen.cijnshuis.example.evil.example/teken"), 3642, ""},
        MissingCase{"EscapedHostSigningUrl",
                    WithUrl("https://ondertekenen%2Ecijnshuis.example/teken"), 3642, ""},
        MissingCase{"BlankInSigningUrl", WithUrl("https://ondertekenen.cijnshuis.example/te ken"),
                    3642, ""},
        MissingCase{"QueryInSigningUrl",
                    WithUrl("https://ondertekenen.cijnshuis.example/teken?x=1"), 3642, ""},
        MissingCase{"FragmentInSigningUrl",
                    WithUrl("https://ondertekenen.cijnshuis.example/teken#x"), 3642, ""},
        MissingCase{"NoPlacedTime", Without(&PrefillReplyParts::placedTime), 3643, ""},
        MissingCase{"NoMessageId", Without(&PrefillReplyParts::messageId), 3645, ""},
        MissingCase{"WarningThenNoSigningUrl", WarningWithoutUrl(), 3642, "Code: 0\nLet op\n"}),
    [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// The signing host, without regard to case and with any port; another one when the settings
// name it.
TEST_F(PrefillClient, SigningAddressNamesTheSigningHost) {
  struct Case {
    const char* host;  // of the settings; empty: the program's own
    const char* url;
    bool accepted;
  };
  const Case cases[] = {
      {"", "https://ONDERTEKENEN.cijnshuis.example/teken", true},
      {"", "https://ondertekenen.cijnshuis.example:8443/teken", true},
      {"", "https://ondertekenen.cijnshuis.example", true},
      {"teken.example", "https://teken.example/pagina", true},
      {"teken.example", "https://ondertekenen.cijnshuis.example/teken", false},
  };
  StartServer();
  for (const Case& c : cases) {
    server_->Then(ServerAction::Reply(PrefillReply(WithUrl(c.url))));
    PrefillCall call = Call();
    call.signingHost = c.host;
    PrefillAnswer answer;
    EXPECT_EQ(Send(call, answer), c.accepted) << c.url;
    EXPECT_EQ(answer.signingUrl, c.accepted ? c.url : "");
  }
}

// gSOAP would end the address at "&#0;": the answer is not read, and no address comes back.
TEST_F(PrefillClient, SigningAddressCutByANulIsNotOffered) {
  PrefillReplyParts parts;
  parts.signingUrl = "https://ondertekenen.cijnshuis.example/teken@@.evil.example";
  StartServer();
  server_->Then(ServerAction::Reply(WithReference(parts, "&#0;")));
  PrefillAnswer answer;
  EXPECT_FALSE(Send(Call(), answer));
  EXPECT_EQ(answer.messageNumber, 3630);
  EXPECT_EQ(answer.signingUrl, "");
}

// The service's notice is required, with its three parts; a classification is one of the three
// names exactly.
TEST_F(PrefillClient, AnswerThatBreaksTheSchemaFailsTheCall) {
  PrefillReplyParts noNotice;
  noNotice.withNotice = false;
  PrefillReplyParts noCode;
  noCode.code = std::nullopt;
  PrefillReplyParts capital;
  capital.classification = "Fout";
  // Only the names: gSOAP would read a number as the enumeration's value ("1" as "fout").
  PrefillReplyParts number;
  number.classification = "1";
  PrefillReplyParts warningNumber;
  warningNumber.classification = "0";
  PrefillReplyParts mustUnderstand;
  mustUnderstand.extraBodyXml =
      "<kzb:Extra xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "soap:mustUnderstand=\"1\"/>";
  StartServer();
  for (const PrefillReplyParts& parts :
       {noNotice, noCode, capital, number, warningNumber, mustUnderstand}) {
    server_->Then(ServerAction::Reply(PrefillReply(parts)));
    PrefillAnswer answer;
    EXPECT_FALSE(Send(Call(), answer));
    EXPECT_EQ(answer.messageNumber, 3630);
    EXPECT_EQ(answer.errorText.rfind("\nFoutdetails:\n", 0), 0u) << answer.errorText;
  }
}

// gSOAP reads the first of an element the answer may hold once and would skip a second one.
TEST_F(PrefillClient, AnswerWithARepeatedElementFailsTheCall) {
  const std::string repeated[] = {
      "<kzb:BerichtID>KZB-0002</kzb:BerichtID>",
      "<kzb:OndertekenURL>https://elders.example/teken</kzb:OndertekenURL>",
      "<kzb:DatumTijdKlaargezet>2013-05-07T10:20:30Z</kzb:DatumTijdKlaargezet>",
  };
  StartServer();
  for (const std::string& element : repeated) {
    PrefillReplyParts parts;
    parts.extraBodyXml = element;
    server_->Then(ServerAction::Reply(PrefillReply(parts)));
    PrefillAnswer answer;
    EXPECT_FALSE(Send(Call(), answer)) << element;
    EXPECT_EQ(answer.messageNumber, 3630);
    EXPECT_EQ(answer.signingUrl, "");
    EXPECT_EQ(answer.messageId, "");
  }
  // So is a part of the notice given twice.
  PrefillReplyParts parts;
  parts.text = std::nullopt;
  parts.extraBodyXml = "";
  std::string reply = PrefillReply(parts);
  reply.replace(reply.find("</kzb:Melding>"), 0,
                "<meld:Tekst>Klaargezet.</meld:Tekst><meld:Tekst>Niet klaargezet.</meld:Tekst>");
  server_->Then(ServerAction::Reply(reply));
  PrefillAnswer answer;
  EXPECT_FALSE(Send(Call(), answer));
  EXPECT_EQ(answer.messageNumber, 3630);
}

// Every notice counts: an error among them fails the call, and is shown with the others.
TEST_F(PrefillClient, EveryNoticeOfTheAnswerCounts) {
  const auto notice = [](const char* classification, int code, const char* text) {
    return std::string("<kzb:Melding><meld:Classificatie>") + classification +
           "</meld:Classificatie><meld:Code>" + std::to_string(code) + "</meld:Code><meld:Tekst>" +
           text + "</meld:Tekst></kzb:Melding>";
  };
  struct Case {
    std::string extra;
    bool sent;
    PrefillResult result;
    int messageNumber;
    const char* errorText;
  };
  const Case cases[] = {
      {notice("fout", 4, "Onbekend BSN"), false, PrefillResult::kFailure, -1,
       "Code: 4\nOnbekend BSN"},
      {notice("fout", 3, "Storing"), false, PrefillResult::kFailure, 3646, ""},
      {notice("waarschuwing", 5, "Let op") + notice("informatief", 6, "Ter info"), true,
       PrefillResult::kWarning, -1, "Code: 5\nLet op\nCode: 6\nTer info"},
  };
  StartServer();
  for (const Case& c : cases) {
    PrefillReplyParts parts;  // an information notice with code 0 first
    parts.extraBodyXml = c.extra;
    server_->Then(ServerAction::Reply(PrefillReply(parts)));
    PrefillAnswer answer;
    EXPECT_EQ(Send(Call(), answer), c.sent) << c.extra;
    EXPECT_EQ(answer.result, c.result);
    EXPECT_EQ(answer.messageNumber, c.messageNumber);
    EXPECT_EQ(answer.errorText, c.errorText);
  }
}

// gSOAP skips an element it does not know with everything below it, however deep: the depth
// limit holds there too.
TEST_F(PrefillClient, AnswerNestedTooDeepInWhatIsSkippedFailsTheCall) {
  std::string deep;
  for (int i = 0; i < 2000; ++i) deep += "<d>";
  for (int i = 0; i < 2000; ++i) deep += "</d>";
  PrefillReplyParts parts;
  parts.extraBodyXml = "<kzb:Onbekend>" + deep + "</kzb:Onbekend>";
  StartServer();
  server_->Then(ServerAction::Reply(PrefillReply(parts)));
  PrefillAnswer answer;
  EXPECT_FALSE(Send(Call(), answer));
  EXPECT_EQ(answer.messageNumber, 3630);
  EXPECT_NE(answer.errorText.find("nests its elements deeper"), std::string::npos)
      << answer.errorText;
}

// A placed time no service could have given is none: gSOAP reads any year.
TEST_F(PrefillClient, AnImpossiblePlacedTimeIsRefused) {
  StartServer();
  for (const char* time : {"99999-05-06T10:20:30Z", "-0001-05-06T10:20:30Z", "1969-12-31T23:59:59Z",
                           "2100-01-01T00:00:00Z"}) {
    PrefillReplyParts parts;
    parts.placedTime = time;
    server_->Then(ServerAction::Reply(PrefillReply(parts)));
    PrefillAnswer answer;
    EXPECT_FALSE(Send(Call(), answer)) << time;
    EXPECT_EQ(answer.messageNumber, 3643) << time;
    EXPECT_EQ(answer.placedTime, "") << time;
  }
}

TEST_F(PrefillClient, AnswerWithOnlyTheNoticeIsReadAndThenMissesItsParts) {
  PrefillReplyParts parts;
  parts.placedTime = std::nullopt;
  parts.messageId = std::nullopt;
  parts.signingUrl = std::nullopt;
  parts.extraBodyXml = "<kzb:Onbekend><a>b</a></kzb:Onbekend>";  // skipped
  StartServer();
  server_->Then(ServerAction::Reply(PrefillReply(parts)));
  PrefillAnswer answer;
  EXPECT_FALSE(Send(Call(), answer));
  EXPECT_EQ(answer.messageNumber, 3642);
}

struct ArgumentCase {
  const char* name;
  std::function<void(PrefillCall&, PrefillCapacities&)> change;
  int messageNumber;
};

void PrintTo(const ArgumentCase& c, std::ostream* out) { *out << c.name; }

class Arguments : public PrefillTest, public testing::WithParamInterface<ArgumentCase> {};

TEST_P(Arguments, AreCheckedBeforeAnyConnection) {
  StartServer();
  PrefillCall call = Call();
  PrefillCapacities capacities;
  GetParam().change(call, capacities);
  PrefillAnswer answer;
  EXPECT_FALSE(Send(call, answer, capacities));
  EXPECT_EQ(answer.messageNumber, GetParam().messageNumber);
  EXPECT_EQ(answer.result, PrefillResult::kFailure);
  // The checks of the arguments give no details; the later steps give the context's.
  if (GetParam().messageNumber < 3638 && GetParam().messageNumber != 3630) {
    EXPECT_EQ(answer.errorText, "");
  } else {
    EXPECT_EQ(answer.errorText.rfind("\nFoutdetails:\n", 0), 0u) << answer.errorText;
  }
  EXPECT_EQ(server_->Connections(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    PrefillClient, Arguments,
    testing::Values(
        ArgumentCase{"BothTextsEmpty",
                     [](PrefillCall& c, PrefillCapacities&) { c.message = c.metadata = ""; }, 3631},
        ArgumentCase{"MetadataEmpty", [](PrefillCall& c, PrefillCapacities&) { c.metadata = ""; },
                     3632},
        ArgumentCase{"EndpointEmpty", [](PrefillCall& c, PrefillCapacities&) { c.endpoint = ""; },
                     3634},
        ArgumentCase{"CaFileEmpty", [](PrefillCall& c, PrefillCapacities&) { c.caFile = ""; },
                     3635},
        ArgumentCase{"TimeoutZero", [](PrefillCall& c, PrefillCapacities&) { c.timeout = 0; },
                     3636},
        ArgumentCase{"TimeoutNegative", [](PrefillCall& c, PrefillCapacities&) { c.timeout = -5; },
                     3636},
        ArgumentCase{"NoRoomForTheDigest",
                     [](PrefillCall&, PrefillCapacities& room) { room.digest = 0; }, 3637},
        ArgumentCase{"UnreadableDocument",
                     [](PrefillCall& c, PrefillCapacities&) { c.message = "<Bericht><a>"; }, 3638},
        ArgumentCase{"NoKeyPair",
                     [](PrefillCall& c, PrefillCapacities&) {
                       c.credentials = [] { return std::optional<SigningCredentials>(); };
                     },
                     3639},
        ArgumentCase{
            "KeyThatIsNoKey",
            [](PrefillCall& c, PrefillCapacities&) {
              c.credentials = CredentialsOf(
                  {"-----BEGIN RSA PRIVATE KEY-----\nAAAA\n-----END RSA PRIVATE KEY-----\n",
                   StandardSigningPair().certificatePem});
            },
            3639},
        ArgumentCase{"UnreadableCaFile",
                     [](PrefillCall& c, PrefillCapacities&) { c.caFile = "/nonexistent/ca.pem"; },
                     3640},
        ArgumentCase{
            "PlainHttpEndpoint",
            [](PrefillCall& c, PrefillCapacities&) { c.endpoint = "http://127.0.0.1:1/QMVBA"; },
            3630},
        ArgumentCase{"EndpointList",
                     [](PrefillCall& c, PrefillCapacities&) {
                       c.endpoint = "https://127.0.0.1:1/a http://127.0.0.1:2/b";
                     },
                     3630}),
    [](const testing::TestParamInfo<ArgumentCase>& info) { return std::string(info.param.name); });

// A key protected by a pass phrase is unusable: the send fails at once with the reason, and never
// waits for a pass phrase typed on the terminal (OpenSSL's own question without a callback). The
// call runs in a child process that has a terminal nobody types on; it must end by itself.
TEST_F(PrefillClient, AKeyWithAPassPhraseIsUnusableAndNeverAskedFor) {
  StartServer();
  PrefillCall call = Call();
  call.credentials = CredentialsOf(
      {EncryptedKeyPem(StandardSigningPair(), "geheim"), StandardSigningPair().certificatePem});
  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(child, 0);
  if (child == 0) {
    PrefillAnswer answer;
    const bool sent = SendKlaarzettenBericht(call, answer);
    const bool reported = !sent && answer.messageNumber == 3639 &&
                          answer.errorText.find("protected by a pass phrase") != std::string::npos;
    _exit(reported ? 0 : 1);
  }
  fcntl(terminal, F_SETFL, fcntl(terminal, F_GETFL) | O_NONBLOCK);  // what the child writes
  int status = -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (waitpid(child, &status, WNOHANG) == 0) {
    char echo[256];
    while (read(terminal, echo, sizeof echo) > 0) {
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      close(terminal);
      FAIL() << "the send waited for a pass phrase";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  close(terminal);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "not reported as an unusable key (3639)";
  EXPECT_EQ(server_->Connections(), 0);
}

TEST_F(PrefillClient, NoRoomForAnErrorTextFailsWithoutAnything) {
  StartServer();
  PrefillCapacities capacities;
  capacities.errorText = 0;
  PrefillAnswer answer;
  EXPECT_FALSE(Send(Call(), answer, capacities));
  EXPECT_EQ(answer.messageNumber, -1);
  EXPECT_EQ(answer.result, PrefillResult::kSuccess);
  EXPECT_EQ(server_->Connections(), 0);
}

TEST_F(PrefillClient, EndpointThatIsNotHttpsIsNamedInTheDetails) {
  StartServer();
  PrefillCall call = Call();
  call.endpoint = "http://127.0.0.1:1/QMVBA";
  PrefillAnswer answer;
  EXPECT_FALSE(Send(call, answer));
  EXPECT_EQ(answer.errorText,
            std::string("\nFoutdetails:\nSSL error\n") + tls_check::kNotSecuredDetail);
}

struct TransportCase {
  const char* name;
  Identity identity;
  std::function<ServerAction()> action;
  const char* detail;  // expected in the error text (empty: any)
};

void PrintTo(const TransportCase& c, std::ostream* out) { *out << c.name; }

class TransportFailures : public PrefillTest, public testing::WithParamInterface<TransportCase> {};

TEST_P(TransportFailures, FailTheCallWithTheirDetails) {
  const TransportCase& c = GetParam();
  StartServer(c.identity);
  server_->Then(c.action());
  PrefillCall call = Call();
  call.timeout = 1;
  PrefillAnswer answer;
  EXPECT_FALSE(Send(call, answer));
  EXPECT_EQ(answer.messageNumber, 3630);
  EXPECT_EQ(answer.result, PrefillResult::kFailure);
  EXPECT_EQ(answer.errorText.rfind("\nFoutdetails:\n", 0), 0u) << answer.errorText;
  EXPECT_NE(answer.errorText.find(c.detail), std::string::npos) << answer.errorText;
  EXPECT_EQ(answer.signingUrl, "");
  EXPECT_EQ(answer.digest, "");
}

INSTANTIATE_TEST_SUITE_P(
    PrefillClient, TransportFailures,
    testing::Values(
        TransportCase{"SoapFault", Identity::kLocalhost,
                      [] { return ServerAction::Reply(SoapFault("Ongeldig", "Geen BSN"), 500); },
                      "Ongeldig\nGeen BSN"},
        TransportCase{"HttpNotFound", Identity::kLocalhost,
                      [] { return ServerAction::HttpError(404); }, ""},
        TransportCase{"HttpServerErrorInHtml", Identity::kLocalhost,
                      [] { return ServerAction::HttpError(500); }, ""},
        TransportCase{"NoAnswer", Identity::kLocalhost,
                      [] { return ServerAction::StallAfterRequest(); }, ""},
        TransportCase{"NoHandshake", Identity::kLocalhost,
                      [] { return ServerAction::StallBeforeHandshake(); }, ""},
        TransportCase{"UntrustedServer", Identity::kUntrusted,
                      [] { return ServerAction::Reply(PrefillReply()); }, ""},
        TransportCase{"WrongHost", Identity::kWrongHost,
                      [] { return ServerAction::Reply(PrefillReply()); },
                      tls_check::kHostMismatchDetail},
        TransportCase{"BarredIssuer", Identity::kDigiNotarRoot,
                      [] { return ServerAction::Reply(PrefillReply()); },
                      "\nFoutdetails:\nSSL error\nThe SSL certificate that was presented by the "
                      "peer is invalid"},
        TransportCase{"EndlessAnswer", Identity::kLocalhost,
                      [] {
                        return ServerAction::Endless(
                            "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n<a>", "<b>x</b>");
                      },
                      ""}),
    [](const testing::TestParamInfo<TransportCase>& info) { return std::string(info.param.name); });

// Only a 2xx status places the message: an answer under any other status is not the service's.
TEST_F(PrefillClient, AnswerUnderAnErrorStatusFailsTheCall) {
  StartServer();
  for (int status : {500, 404}) {
    server_->Then(ServerAction::Reply(PrefillReply(), status));
    PrefillAnswer answer;
    EXPECT_FALSE(Send(Call(), answer)) << status;
    EXPECT_EQ(answer.messageNumber, 3630);
    EXPECT_EQ(answer.signingUrl, "");
    EXPECT_NE(answer.errorText.find("\nFoutdetails:\n"), std::string::npos) << answer.errorText;
  }
}

// An answer whose body is not as long as its Content-Length says is not read.
TEST_F(PrefillClient, AnswerOfTheWrongLengthFailsTheCall) {
  StartServer();
  const std::string body = PrefillReply();
  for (const std::size_t length : {body.size() + 20, body.size() - 9}) {
    std::string response = HttpResponse(body);
    const std::string declared = "Content-Length: " + std::to_string(body.size());
    response.replace(response.find(declared), declared.size(),
                     "Content-Length: " + std::to_string(length));
    server_->Then(ServerAction::Raw(response + (length < body.size() ? "<x>y</x>" : "")));
    PrefillAnswer answer;
    EXPECT_FALSE(Send(Call(), answer)) << length;
    EXPECT_EQ(answer.messageNumber, 3630);
    EXPECT_EQ(answer.signingUrl, "");
  }
}

// gSOAP would make 0x7F of an unknown entity and a control character of "&#1;": such an answer is
// not read.
TEST_F(PrefillClient, AnswerWithAReferenceToARefusedCharacterFailsTheCall) {
  PrefillReplyParts warning;
  warning.classification = "waarschuwing";
  warning.text = "Let op@@";
  PrefillReplyParts identifier;
  identifier.messageId = "KZB@@1";
  StartServer();
  for (const auto& [parts, reference] :
       {std::pair{warning, "&x;"}, std::pair{warning, "&#1;"}, std::pair{identifier, "&nbsp;"}}) {
    server_->Then(ServerAction::Reply(WithReference(parts, reference)));
    PrefillAnswer answer;
    EXPECT_FALSE(Send(Call(), answer)) << reference;
    EXPECT_EQ(answer.messageNumber, 3630);
    EXPECT_EQ(answer.messageId, "");
    EXPECT_NE(answer.errorText.find("The server's answer holds a character that is not allowed"),
              std::string::npos)
        << answer.errorText;
  }
}

// A server that stays silent is left after the time-out, not after the operating system's.
TEST_F(PrefillClient, SilentServerIsLeftAfterTheTimeOut) {
  StartServer();
  server_->Then(ServerAction::StallAfterRequest());
  PrefillCall call = Call();
  call.timeout = 1;
  PrefillAnswer answer;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Send(call, answer));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

}  // namespace

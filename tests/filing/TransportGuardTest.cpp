// The transport guard against hostile servers and bad endpoints: what is refused before a
// connection, what ends at the deadline, what ends at the reply limit. Every server here is the
// loopback test server; no host name is ever resolved.
#include "filing/TransportGuard.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <functional>
#include <memory>

#include "filing/BxQel.h"
#include "filing/ServerCertificateRule.h"
#include "filing/SoapQel.h"
#include "filing/soap/SoapContext.h"
#include "soapH.h"
#include "tests/filing/server/PinReplies.h"
#include "tests/filing/server/TempFolder.h"
#include "tests/filing/server/TestPki.h"
#include "tests/filing/server/TestSettings.h"
#include "tests/filing/server/TlsTestServer.h"

namespace {

using namespace filing_test;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const char kMessage[] = "<Bericht xmlns=\"urn:test\"><Naam>Jansen</Naam></Bericht>";
const char kUser[] = "gebruiker-77";
const char kPassword[] = "wachtwoord-77";

std::string Acknowledgement() { return PinAcknowledgement("M-1", "R-1", "20130401123005"); }

// The deadline of the exchanges that wait it out: a parameter of the exchange (the program's
// own is kDefaultDeadline or the PIN sender's time-outs together), short so that the waits cost
// little, and still several handshakes long.
constexpr auto kDeadline = 300ms;

// One exchange through the PIN path's connection, with the request's own deadline.
struct Outcome {
  bool sent = false;
  std::string code;  // the result-code slot: gSOAP's error number
  std::string faultString;
  std::string faultDetail;
  Clock::duration took{};
};

Outcome Exchange(const std::string& endpoint, std::chrono::milliseconds deadline,
                 int timeouts = 5) {
  CSoapQel connection;
  SoapRequest request;
  request.endpoint = endpoint;
  request.user = kUser;
  request.password = kPassword;
  request.connectTimeout = request.sendTimeout = request.receiveTimeout = timeouts;
  request.deadline = deadline;
  request.caFile = StandardPki::Get().CaFile();
  request.message = kMessage;
  Outcome outcome;
  const auto start = Clock::now();
  outcome.sent = connection.openSoapMessage() && connection.createSoapEnvelope(request) &&
                 connection.sendSoapMessage(request);
  outcome.took = Clock::now() - start;
  outcome.code = connection.Result(CSoapInterface::kResultCode);
  if (soap* context = connection.Context(); context != nullptr && context->error != SOAP_OK) {
    const char* fault = soap_fault_string(context);
    const char* detail = soap_fault_detail(context);
    outcome.faultString = fault != nullptr ? fault : "";
    outcome.faultDetail = detail != nullptr ? detail : "";
  }
  return outcome;
}

std::unique_ptr<TlsTestServer> StartServer(TlsTestServer::Limits limits = {}) {
  auto server =
      std::make_unique<TlsTestServer>(StandardPki::Get().Server(Identity::kLocalhost), limits);
  EXPECT_TRUE(server->Started()) << server->StartError();
  return server;
}

// --- Endpoints ---------------------------------------------------------------------------------

struct EndpointCase {
  const char* name;
  const char* endpoint;  // "{port}" stands for the test server's port
  const char* refusal;   // null: accepted
};

void PrintTo(const EndpointCase& c, std::ostream* out) { *out << c.name; }

std::string WithPort(std::string endpoint, std::uint16_t port) {
  if (const auto at = endpoint.find("{port}"); at != std::string::npos) {
    endpoint.replace(at, 6, std::to_string(port));
  }
  return endpoint;
}

const EndpointCase kEndpointCases[] = {
    {"Empty", "", tls_check::kNotSecuredDetail},
    {"Blank", " ", tls_check::kNotSecuredDetail},
    {"LeadingBlank", " https://127.0.0.1:{port}/ontvangst", tls_check::kNotSecuredDetail},
    {"PathOnly", "/ontvangst", tls_check::kNotSecuredDetail},
    {"PlainHttp", "http://127.0.0.1:{port}/ontvangst", tls_check::kNotSecuredDetail},
    {"SchemeInCapitals", "HTTPS://127.0.0.1:{port}/ontvangst", tls_check::kNotSecuredDetail},
    {"NoHost", "https:///ontvangst", tls_check::kBadEndpointDetail},
    {"PortWithoutHost", "https://:{port}/ontvangst", tls_check::kBadEndpointDetail},
    {"SchemeOnly", "https://", tls_check::kBadEndpointDetail},
    {"TrailingBlank", "https://127.0.0.1:{port}/ontvangst ", tls_check::kBadEndpointDetail},
    {"BlankInPath", "https://127.0.0.1:{port}/ont vangst", tls_check::kBadEndpointDetail},
    {"LineEndInPath", "https://127.0.0.1:{port}/ontvangst\r\nX: y", tls_check::kBadEndpointDetail},
    {"UserInfo", "https://user@127.0.0.1:{port}/ontvangst", tls_check::kBadEndpointDetail},
    {"EmptyPort", "https://127.0.0.1:/ontvangst", tls_check::kBadEndpointDetail},
    {"PortZero", "https://127.0.0.1:0/ontvangst", tls_check::kBadEndpointDetail},
    {"PortTooLarge", "https://127.0.0.1:65536/ontvangst", tls_check::kBadEndpointDetail},
    {"PortNotANumber", "https://127.0.0.1:https/ontvangst", tls_check::kBadEndpointDetail},
    {"QueryInHost", "https://127.0.0.1?x=1", tls_check::kBadEndpointDetail},
    {"UnclosedIpv6", "https://[::1/ontvangst", tls_check::kBadEndpointDetail},
    {"NotIpv6", "https://[127.0.0.1]/ontvangst", tls_check::kBadEndpointDetail},
};

class BadEndpoint : public testing::TestWithParam<EndpointCase> {};

TEST_P(BadEndpoint, IsRefusedWithItsReason) {
  EXPECT_STREQ(EndpointRefusal(WithPort(GetParam().endpoint, 443)), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(Endpoints, BadEndpoint, testing::ValuesIn(kEndpointCases),
                         [](const testing::TestParamInfo<EndpointCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(Endpoint, HttpsWithAHostIsAccepted) {
  for (const char* endpoint :
       {"https://127.0.0.1:8443/ontvangst", "https://localhost/", "https://ontvangst.example",
        "https://ontvangst.example:443/a/b?c=d&e=f", "https://[::1]:8443/x", "https://[::1]",
        "https://intern_host-1.example:65535/"}) {
    EXPECT_EQ(EndpointRefusal(endpoint), nullptr) << endpoint;
  }
  EXPECT_EQ(EndpointRefusal("https://h/" + std::string(1013, 'p')), nullptr);  // 1023 in all
  EXPECT_STREQ(EndpointRefusal("https://h/" + std::string(1014, 'p')),
               tls_check::kBadEndpointDetail);
}

// Standard output goes to a file and standard input comes from a pipe that holds an
// acknowledgement, for the scope: what a fall-back to them would write or read shows.
class StandardStreams {
 public:
  StandardStreams(const std::string& outputFile, const std::string& input) {
    std::fflush(stdout);
    savedOutput_ = dup(STDOUT_FILENO);
    savedInput_ = dup(STDIN_FILENO);
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int pipeEnds[2];
    if (savedOutput_ < 0 || savedInput_ < 0 || output < 0 || pipe(pipeEnds) != 0) {
      ADD_FAILURE() << "cannot redirect the standard streams";
      return;
    }
    dup2(output, STDOUT_FILENO);
    close(output);
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], input.data(), input.size());
    close(pipeEnds[1]);
    dup2(pipeEnds[0], STDIN_FILENO);
    close(pipeEnds[0]);
  }
  ~StandardStreams() {
    std::fflush(stdout);
    // Whatever is left in the pipe was not read.
    char rest[65536];
    const ssize_t n = read(STDIN_FILENO, rest, sizeof rest);
    unread_ = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (savedOutput_ >= 0) dup2(savedOutput_, STDOUT_FILENO);
    if (savedInput_ >= 0) dup2(savedInput_, STDIN_FILENO);
    close(savedOutput_);
    close(savedInput_);
    if (unreadOut_ != nullptr) *unreadOut_ = unread_;
  }
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

  // Where the destructor stores how many input bytes were left unread.
  void ReportUnreadTo(std::size_t* unread) { unreadOut_ = unread; }

 private:
  int savedOutput_ = -1;
  int savedInput_ = -1;
  std::size_t unread_ = 0;
  std::size_t* unreadOut_ = nullptr;
};

class BadEndpointSend : public testing::TestWithParam<EndpointCase> {};

TEST_P(BadEndpointSend, IsRefusedBeforeConnectingAndNothingGoesToTheStandardStreams) {
  TempFolder folder;
  auto server = StartServer();
  server->SetDefault(ServerAction::Reply(Acknowledgement()));
  TestSettings settings;
  settings.endpoint = WithPort(GetParam().endpoint, server->Port());
  settings.user = kUser;
  settings.password = kPassword;
  const std::string settingsFile = WriteTestSettings(folder, settings, StandardPki::Get().CaFile());

  const std::string fakeReply = HttpResponse(Acknowledgement());
  SignedMessageResult result;
  bool sent = true;
  std::size_t unread = 0;
  {
    StandardStreams streams(folder.File("stdout.txt"), fakeReply);
    streams.ReportUnreadTo(&unread);
    sent = SendSignedMessage(settingsFile, "", kMessage, result);
  }
  server->Stop();
  EXPECT_FALSE(sent);
  EXPECT_EQ(result.code, "20030");  // gSOAP's SSL error, as for a plain http endpoint
  EXPECT_EQ(result.receipt, "");
  EXPECT_EQ(server->Connections(), 0);
  EXPECT_EQ(TempFolder::Read(folder.File("stdout.txt")), "");
  EXPECT_EQ(unread, fakeReply.size()) << "standard input was read";
}

INSTANTIATE_TEST_SUITE_P(Endpoints, BadEndpointSend, testing::ValuesIn(kEndpointCases),
                         [](const testing::TestParamInfo<EndpointCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(BadEndpointSend, GivesTheReasonAsFault) {
  const Outcome outcome = Exchange("https:///ontvangst", 2s);
  EXPECT_FALSE(outcome.sent);
  EXPECT_EQ(outcome.code, "30");
  EXPECT_EQ(outcome.faultString, "SSL error");
  EXPECT_EQ(outcome.faultDetail, "The endpoint does not name a host to connect to");
}

// The guard holds for any context set up for TLS, also one that connects on its own (as the
// generated proxies of the pre-fill service do) with an endpoint without a host.
TEST(GuardedContext, NeverFallsBackToTheStandardStreams) {
  TempFolder folder;
  for (const char* endpoint : {"", " ", "https:///x", "https://:443/x", "/ontvangst"}) {
    SoapContextPtr context = NewSoapContext(SOAP_C_UTFSTRING, SOAP_C_UTFSTRING);
    soap* c = context.get();
    ASSERT_EQ(SetupServerAuthenticatedTls(c, StandardPki::Get().CaFile().c_str()), SOAP_OK);
    const std::string fakeReply = HttpResponse(Acknowledgement());
    std::size_t unread = 0;
    int connected = SOAP_OK;
    int sent = SOAP_OK;
    int received = SOAP_OK;
    {
      StandardStreams streams(folder.File("stdout.txt"), fakeReply);
      streams.ReportUnreadTo(&unread);
      connected = soap_connect(c, endpoint, "");
      sent = soap_send(c, "<geheim>wachtwoord</geheim>");
      if (sent == SOAP_OK) sent = soap_end_send(c);
      received = soap_begin_recv(c);
    }
    soap_closesock(c);
    EXPECT_TRUE(connected != SOAP_OK || sent != SOAP_OK) << '"' << endpoint << '"';
    EXPECT_NE(received, SOAP_OK) << '"' << endpoint << '"';
    EXPECT_EQ(TempFolder::Read(folder.File("stdout.txt")), "") << '"' << endpoint << '"';
    EXPECT_EQ(unread, fakeReply.size()) << '"' << endpoint << '"';
  }
}

// Through the guard's connect, also for a context that connects on its own. (gSOAP reads a text
// with blanks as a list of endpoints and connects to each on its own, so each of those is
// checked apart; a sender checks the whole text first, as the PIN path does.)
TEST(GuardedContext, RefusesAMalformedEndpointBeforeConnecting) {
  auto server = StartServer();
  for (const char* endpoint : {"https://127.0.0.1:{port}:1/", "https://user@127.0.0.1:{port}/",
                               "https://127.0.0.1:{port}x/", "https://127.0.0.1:{port}/a b"}) {
    SoapContextPtr context = NewSoapContext(SOAP_C_UTFSTRING, SOAP_C_UTFSTRING);
    soap* c = context.get();
    ASSERT_EQ(SetupServerAuthenticatedTls(c, StandardPki::Get().CaFile().c_str()), SOAP_OK);
    const std::string text = WithPort(endpoint, server->Port());
    const bool exchanged = soap_connect(c, text.c_str(), "") == SOAP_OK &&
                           soap_send(c, "<ping/>") == SOAP_OK && soap_end_send(c) == SOAP_OK;
    soap_closesock(c);
    if (text.find(' ') == std::string::npos) {
      EXPECT_FALSE(exchanged) << endpoint;
      EXPECT_EQ(c->error, SOAP_SSL_ERROR) << endpoint;
      EXPECT_STREQ(soap_fault_detail(c), tls_check::kBadEndpointDetail) << endpoint;
    }
  }
  server->Stop();
  // The list's "https://127.0.0.1:port/a" is a sound endpoint; "b" never gets a connection.
  EXPECT_EQ(server->Connections(), 1);
  ASSERT_EQ(server->Requests().size(), 1u);
  EXPECT_EQ(server->Requests()[0].target, "/a");
}

// A ping on a context set up for TLS, its reply read as any XML; the connection is left open.
bool Ping(soap* c, const std::string& url) {
  c->connect_timeout = c->send_timeout = c->recv_timeout = 5;
  soap_dom_element reply(c);
  return soap_connect(c, url.c_str(), "") == SOAP_OK && soap_send(c, "<ping/>") == SOAP_OK &&
         soap_end_send(c) == SOAP_OK && soap_begin_recv(c) == SOAP_OK &&
         soap_in_xsd__anyType(c, nullptr, &reply, nullptr) != nullptr &&
         soap_end_recv(c) == SOAP_OK;
}

TEST(GuardedContext, EndsAnExchangeAtItsDeadline) {
  auto server = StartServer();
  server->Then(ServerAction::Drip(HttpResponse(Acknowledgement()), 1, 50ms));
  SoapContextPtr context = NewSoapContext(SOAP_C_UTFSTRING, SOAP_C_UTFSTRING);
  soap* c = context.get();
  ASSERT_EQ(SetupServerAuthenticatedTls(c, StandardPki::Get().CaFile().c_str(),
                                        ExchangeLimits{kDeadline, 0}),
            SOAP_OK);
  const auto start = Clock::now();
  const bool exchanged = Ping(c, server->Url("127.0.0.1", "/"));
  const auto took = Clock::now() - start;
  EXPECT_FALSE(exchanged);
  EXPECT_EQ(RestoreGuardedError(c), SOAP_EOF);
  EXPECT_EQ(c->error, SOAP_EOF);
  EXPECT_STREQ(soap_fault_string(c), transport_guard::kTimeoutFaultString);
  EXPECT_GE(took, kDeadline - 50ms);
  EXPECT_LT(took, kDeadline + 2s);
  soap_closesock(c);
}

// A copy of a context (soap_copy) carries the server check and the guard with data of its own:
// the copy's exchange ends at the deadline, and ending the copy leaves the original's intact.
TEST(GuardedContext, ACopyHasTheCheckAndTheGuardOfItsOwn) {
  auto server = StartServer();
  server->Then(ServerAction::Drip(HttpResponse(Acknowledgement()), 1, 50ms));
  server->Then(ServerAction::Reply(Acknowledgement()));
  SoapContextPtr original = NewSoapContext(SOAP_C_UTFSTRING, SOAP_C_UTFSTRING);
  ASSERT_EQ(SetupServerAuthenticatedTls(original.get(), StandardPki::Get().CaFile().c_str(),
                                        ExchangeLimits{kDeadline, 0}),
            SOAP_OK);
  const std::string url = server->Url("127.0.0.1", "/");
  {
    const SoapContextPtr copy(soap_copy(original.get()));
    ASSERT_NE(copy, nullptr);
    const auto start = Clock::now();
    EXPECT_FALSE(Ping(copy.get(), url));
    EXPECT_LT(Clock::now() - start, kDeadline + 2s);
    EXPECT_EQ(RestoreGuardedError(copy.get()), SOAP_EOF);
    soap_closesock(copy.get());
  }
  EXPECT_TRUE(Ping(original.get(), url));
  soap_closesock(original.get());
  EXPECT_EQ(server->Handshakes(), 2);
}

// --- Deadline ----------------------------------------------------------------------------------

std::string ChunkedHead() {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n\r\n";
}

struct SlowCase {
  const char* name;
  ServerAction action;
  const char* code;  // gSOAP's error number in the result-code slot
};

void PrintTo(const SlowCase& c, std::ostream* out) { *out << c.name; }

class SlowServer : public testing::TestWithParam<SlowCase> {};

// Every byte comes well within the 5-second time-outs, but the answer never completes in time.
TEST_P(SlowServer, EndsAtTheDeadline) {
  auto server = StartServer();
  server->Then(GetParam().action);
  const Outcome outcome = Exchange(server->Url("127.0.0.1", "/ontvangst"), kDeadline, 5);
  server->Stop();
  EXPECT_FALSE(outcome.sent);
  EXPECT_EQ(outcome.code, GetParam().code);
  EXPECT_GE(outcome.took, kDeadline - 50ms);
  EXPECT_LT(outcome.took, kDeadline + 2s);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, SlowServer,
    testing::Values(
        // A whole acknowledgement, one byte every 50 ms: about 40 s.
        SlowCase{"DrippedReply", ServerAction::Drip(HttpResponse(Acknowledgement()), 1, 50ms),
                 "-1"},
        SlowCase{"EndlessHeaders",
                 ServerAction::Endless("HTTP/1.1 200 OK\r\n", "X-Vulling: abcdefgh\r\n", 20, 50ms),
                 "-1"},
        SlowCase{"EndlessHeaderLine",
                 ServerAction::Endless("HTTP/1.1 200 OK\r\nX-Vulling: ", "abcdefgh", 8, 50ms),
                 "-1"},
        SlowCase{"EndlessChunkSizeLine", ServerAction::Endless(ChunkedHead(), "0", 8, 50ms), "-1"},
        SlowCase{"EndlessChunkExtension",
                 ServerAction::Endless(ChunkedHead() + "10;", "abcdefgh", 8, 50ms), "-1"},
        SlowCase{"EndlessSmallChunks", ServerAction::Endless(ChunkedHead(), "1\r\n \r\n", 6, 50ms),
                 "-1"},
        SlowCase{"StallAfterTheRequest", ServerAction::StallAfterRequest(), "-1"},
        // The deadline ends a handshake as it ends every other wait.
        SlowCase{"StallBeforeTheHandshake", ServerAction::StallBeforeHandshake(), "-1"},
        // A byte every 50 ms of a record that never ends: each of gSOAP's own waits is short,
        // and it counts only those that time out.
        SlowCase{"HandshakeDrippedByTheByte",
                 ServerAction::DripBeforeHandshake(
                     std::string("\x16\x03\x03\x40\x00", 5) + std::string(16384, '\0'), 1, 50ms),
                 "-1"}),
    [](const testing::TestParamInfo<SlowCase>& info) { return std::string(info.param.name); });

TEST(Deadline, IsReportedAsATimeOut) {
  auto server = StartServer();
  server->Then(ServerAction::Drip(HttpResponse(Acknowledgement()), 1, 50ms));
  const Outcome outcome = Exchange(server->Url("127.0.0.1", "/ontvangst"), kDeadline, 5);
  EXPECT_EQ(outcome.faultString, "Time-out");
  EXPECT_EQ(outcome.faultDetail, "The server did not finish its answer in the time allowed");
}

TEST(Deadline, AQuickReplyIsWellWithinIt) {
  auto server = StartServer();
  server->Then(ServerAction::Reply(Acknowledgement()));
  const Outcome outcome = Exchange(server->Url("127.0.0.1", "/ontvangst"), kDeadline, 5);
  EXPECT_TRUE(outcome.sent) << outcome.code << " " << outcome.faultDetail;
}

// One overall deadline per exchange: the time-outs together, at most the 120 s the transport
// documents, also with the installation's own time-outs (30, 60 and 120 s).
TEST(Deadline, OfTheSendersIsTheTimeOutsTogetherAndAtMostTheDefault) {
  EXPECT_EQ(transport_guard::kDefaultDeadline, 120s);
  EXPECT_EQ(SendDeadline(30, 60, 120), 120s);
  EXPECT_EQ(SendDeadline(1, 1, 1), 3s);
  EXPECT_EQ(SendDeadline(20, 20, 20), 60s);  // the pre-fill path's one time-out, thrice
  EXPECT_EQ(SendDeadline(1000, 1000, 1000), 120s);
  EXPECT_EQ(SendDeadline(INT_MAX, INT_MAX, INT_MAX), 120s);
}

// --- Reply size --------------------------------------------------------------------------------

std::string ManyAttributes(int count, const char* pattern) {
  std::string attributes;
  char one[64];
  for (int i = 0; i < count; ++i) {
    std::snprintf(one, sizeof one, pattern, i, i);
    attributes += one;
  }
  return SoapEnvelope("<r:Antwoord xmlns:r=\"urn:r\"" + attributes +
                      "><r:ResponseType>acknowledgement</r:ResponseType></r:Antwoord>");
}

std::string Gzip(const std::string& text) {
  z_stream stream{};
  // 31: a gzip wrapper around the deflate stream.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    return {};
  }
  std::string out(deflateBound(&stream, text.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::string GzipResponse(const std::string& body) {
  const std::string compressed = Gzip(body);
  return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Encoding: gzip\r\n"
         "Content-Length: " +
         std::to_string(compressed.size()) + "\r\nConnection: close\r\n\r\n" + compressed;
}

// An acknowledgement padded with blanks to the given size.
std::string PaddedAcknowledgement(std::size_t size) {
  std::string reply = Acknowledgement();
  const std::size_t end = reply.rfind("</soap:Envelope>");
  reply.insert(end, size - reply.size(), ' ');
  return reply;
}

struct LargeCase {
  const char* name;
  std::function<ServerAction()> action;
};

void PrintTo(const LargeCase& c, std::ostream* out) { *out << c.name; }

class LargeReply : public testing::TestWithParam<LargeCase> {};

// Refused at the reply limit, long before the 5-second deadline.
TEST_P(LargeReply, IsRefusedByTheSizeLimit) {
  auto server = StartServer();
  server->Then(GetParam().action());
  const Outcome outcome = Exchange(server->Url("127.0.0.1", "/ontvangst"), 5s, 5);
  server->Stop();
  EXPECT_FALSE(outcome.sent);
  EXPECT_EQ(outcome.code, "20");  // SOAP_EOM
  EXPECT_EQ(outcome.faultString, "Reply too large");
  EXPECT_EQ(outcome.faultDetail, "The server's answer is larger than the program accepts");
}

INSTANTIATE_TEST_SUITE_P(
    Replies, LargeReply,
    testing::Values(
        // Each would cost minutes of CPU in gSOAP's attribute and namespace lookups.
        LargeCase{"TwoHundredThousandAttributes",
                  [] { return ServerAction::Reply(ManyAttributes(200000, " a%d=\"%d\"")); }},
        LargeCase{
            "TwoHundredThousandNamespaces",
            [] { return ServerAction::Reply(ManyAttributes(200000, " xmlns:p%d=\"urn:%d\"")); }},
        LargeCase{"JustOverTheLimit",
                  [] {
                    return ServerAction::Reply(
                        PaddedAcknowledgement(CSoapInterface::kMaxReplyBytes));
                  }},
        LargeCase{
            "EndlessHeaders",
            [] { return ServerAction::Endless("HTTP/1.1 200 OK\r\n", "X-Vulling: abcdefgh\r\n"); }},
        LargeCase{"EndlessChunkSizeLine", [] { return ServerAction::Endless(ChunkedHead(), "0"); }},
        LargeCase{"EndlessChunks",
                  [] { return ServerAction::Endless(ChunkedHead(), "1\r\n \r\n"); }},
        LargeCase{"EndlessBody",
                  [] {
                    return ServerAction::Endless(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n<a>", "<b>x</b>");
                  }},
        // A few kilobytes on the wire, a megabyte once inflated.
        LargeCase{
            "CompressedBomb",
            [] { return ServerAction::Raw(GzipResponse(PaddedAcknowledgement(1024 * 1024))); }}),
    [](const testing::TestParamInfo<LargeCase>& info) { return std::string(info.param.name); });

// gSOAP itself refuses a header line longer than its line buffer, long before the reply limit.
TEST(LargeReply, EndlessHeaderLineEndsAtTheLineLimit) {
  auto server = StartServer();
  server->Then(ServerAction::Endless("HTTP/1.1 200 OK\r\nX-Vulling: ", "abcdefgh"));
  const Outcome outcome = Exchange(server->Url("127.0.0.1", "/ontvangst"), 5s, 5);
  EXPECT_FALSE(outcome.sent);
  EXPECT_NE(outcome.code, "");
  EXPECT_LT(outcome.took, 5s);
}

TEST(DeepReply, IsRefusedPastTheNestingLimit) {
  auto server = StartServer();
  const auto nested = [](int depth) {
    std::string open;
    std::string close;
    for (int i = 0; i < depth; ++i) {
      open += "<d>";
      close += "</d>";
    }
    return SoapEnvelope(
        "<r:Antwoord xmlns:r=\"urn:r\"><r:ResponseType>acknowledgement"
        "</r:ResponseType>" +
        open + close + "</r:Antwoord>");
  };
  server->Then(ServerAction::Reply(nested(50)));  // with the envelope's levels: within it
  server->Then(ServerAction::Reply(nested(5000)));
  const std::string url = server->Url("127.0.0.1", "/ontvangst");
  const Outcome shallow = Exchange(url, 5s, 5);
  EXPECT_TRUE(shallow.sent) << shallow.code;
  const Outcome deep = Exchange(url, 5s, 5);
  EXPECT_FALSE(deep.sent);
  EXPECT_EQ(deep.code, std::to_string(SOAP_LEVEL));
}

TEST(LargeReply, WithinTheLimitIsRead) {
  auto server = StartServer();
  // Room for the status line and headers.
  server->Then(ServerAction::Reply(PaddedAcknowledgement(CSoapInterface::kMaxReplyBytes - 200)));
  server->Then(ServerAction::Raw(GzipResponse(PaddedAcknowledgement(32 * 1024))));
  for (int i = 0; i < 2; ++i) {
    const Outcome outcome = Exchange(server->Url("127.0.0.1", "/ontvangst"), 5s, 5);
    EXPECT_TRUE(outcome.sent) << i << ": " << outcome.code << " " << outcome.faultDetail;
  }
}

// A whole reply, status line and headers included, of exactly the size given.
std::string ReplyOfSize(std::size_t size) {
  const auto head = [](std::size_t body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(body) +
           "\r\nConnection: close\r\n\r\n";
  };
  std::size_t body = size - head(size).size();
  body = size - head(body).size();
  std::string reply = head(body) + PaddedAcknowledgement(body);
  EXPECT_EQ(reply.size(), size);
  return reply;
}

// Every byte on the wire counts: the limit itself is read, one byte more is not.
TEST(LargeReply, ExactlyTheLimitIsReadAndOneByteMoreIsRefused) {
  auto server = StartServer();
  server->Then(ServerAction::Raw(ReplyOfSize(CSoapInterface::kMaxReplyBytes)));
  server->Then(ServerAction::Raw(ReplyOfSize(CSoapInterface::kMaxReplyBytes + 1)));
  const std::string url = server->Url("127.0.0.1", "/ontvangst");
  const Outcome atTheLimit = Exchange(url, 5s, 5);
  EXPECT_TRUE(atTheLimit.sent) << atTheLimit.code << " " << atTheLimit.faultDetail;
  const Outcome over = Exchange(url, 5s, 5);
  EXPECT_FALSE(over.sent);
  EXPECT_EQ(over.code, "20");  // SOAP_EOM
  EXPECT_EQ(over.faultString, "Reply too large");
}

TEST(LargeReply, TheSenderReportsItsCode) {
  TempFolder folder;
  auto server = StartServer();
  server->Then(ServerAction::Reply(ManyAttributes(200000, " a%d=\"%d\"")));
  TestSettings settings;
  settings.endpoint = server->Url("127.0.0.1", "/ontvangst");
  const std::string settingsFile = WriteTestSettings(folder, settings, StandardPki::Get().CaFile());
  SignedMessageResult result;
  EXPECT_FALSE(SendSignedMessage(settingsFile, "", kMessage, result));
  EXPECT_EQ(result.code, "20020");
}

}  // namespace

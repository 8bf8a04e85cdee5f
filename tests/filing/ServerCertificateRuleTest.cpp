/*
 * Tests the rule applied to the server a filing connection talks to. It covers CheckPeerIssuer on
 * certificates that carry only a built issuer name, and IssuerText, which renders a name as
 * slash-separated UTF-8. It also covers CertificateMatchesHost on the test PKI's certificates and
 * the trust store and suites that SetupServerAuthenticatedTls sets on a gSOAP context. End-to-end
 * cases run Exchange against a loopback TlsTestServer, whose identity decides which check, chain,
 * issuer or host, must refuse. They also count open descriptors and requests received to show a
 * refused server gets nothing and every connection is closed. The suite cases first prove with a
 * plain OpenSSL client that the server works, so a refusal can only come from the client's own
 * suite list.
 */
#include "filing/ServerCertificateRule.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "filing/soap/SoapContext.h"
#include "soapH.h"
#include "tests/filing/server/PinReplies.h"
#include "tests/filing/server/TestPki.h"
#include "tests/filing/server/TlsTestServer.h"

namespace {

using namespace filing_test;

// Deleter so X509Ptr releases its certificate with X509_free.
struct X509Free {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;

// A certificate that only carries an issuer name.
X509Ptr WithIssuer(const DistinguishedName& issuer) {
  // X509_set_issuer_name stores its own copy of the name, which is why the name built here is
  // freed right after; nothing but the issuer is set on the certificate.
  X509Ptr certificate(X509_new());
  X509_NAME* name = NewName(issuer);
  X509_set_issuer_name(certificate.get(), name);
  X509_NAME_free(name);
  return certificate;
}

// Appends kAsBmpString to an entry key; the cases named ...AsBmpString and the whole-name test use
// it to have NewName store that entry's value as a BMPString.
std::string Bmp(const char* key) { return std::string(key) + kAsBmpString; }

// Null when the file cannot be opened or holds no PEM certificate; only the first certificate in
// the file is read.
X509Ptr FirstCertificate(const std::string& pemFile) {
  FILE* file = std::fopen(pemFile.c_str(), "r");
  if (file == nullptr) return nullptr;
  X509Ptr certificate(PEM_read_X509(file, nullptr, nullptr, nullptr));
  std::fclose(file);
  return certificate;
}

struct IssuerCase {
  const char* name;
  DistinguishedName issuer;
  bool accepted;
};

void PrintTo(const IssuerCase& c, std::ostream* out) { *out << c.name; }

class IssuerRule : public testing::TestWithParam<IssuerCase> {};

// The temporary X509Ptr lives to the end of the full expression, so the raw pointer stays valid
// for the whole CheckPeerIssuer call.
TEST_P(IssuerRule, RefusesOnlyTheBarredAuthority) {
  EXPECT_EQ(CheckPeerIssuer(WithIssuer(GetParam().issuer).get()), GetParam().accepted);
}

// The barred name is refused in an O or CN value in any capitals, but only at the start of the
// value ("Not …" and "Other …" pass) and never in an OU. Long names and BMPString or non-ASCII
// UTF-8 values must not hide it, while a long name that lacks it is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Issuers, IssuerRule,
    testing::Values(
        IssuerCase{"OrganisationAndCommonName",
                   {{"C", "NL"}, {"O", "DigiNotar"}, {"CN", "DigiNotar Root CA"}},
                   false},
        IssuerCase{
            "CommonNameOnly", {{"O", "Example Trust"}, {"CN", "DigiNotar Services CA"}}, false},
        IssuerCase{"UnitIsNotOrganisation",
                   {{"OU", "DigiNotar"}, {"O", "Example Trust"}, {"CN", "Example Trust CA"}},
                   true},
        IssuerCase{"AnyCapitals", {{"O", "DIGINOTAR B.V."}, {"CN", "Example Issuing CA"}}, false},
        IssuerCase{
            "NameMustStartTheValue", {{"O", "Not DigiNotar"}, {"CN", "Other DigiNotar"}}, true},
        IssuerCase{
            "OrdinaryAuthority", {{"O", "Tarvalon Test"}, {"CN", "Tarvalon Test Root CA"}}, true},
        // Neither length nor string type hides the barred name.
        IssuerCase{"BarredNameAfterCharacter300", LongDigiNotarName(), false},
        IssuerCase{"CommonNameAsBmpString", BmpDigiNotarName(), false},
        IssuerCase{"OrganisationAsBmpString", {{Bmp("O"), "DigiNotar B.V."}}, false},
        IssuerCase{"OrganisationAsUtf8AfterOtherScripts",
                   {{"L",
                     "\xC5\x81\xC3\xB3"
                     "d\xC5\xBA"},
                    {"O", "DigiNotar"}},
                   false},
        IssuerCase{"UnitAsBmpStringIsNotOrganisation",
                   {{Bmp("OU"), "DigiNotar"}, {"O", "Example Trust"}},
                   true},
        IssuerCase{"LongOrdinaryAuthority",
                   {{"OU", std::string(60, 'a')},
                    {"OU", std::string(60, 'b')},
                    {"OU", std::string(60, 'c')},
                    {"OU", std::string(60, 'd')},
                    {"OU", std::string(60, 'e')},
                    {"CN", "Example Root CA"}},
                   true}),
    [](const testing::TestParamInfo<IssuerCase>& info) { return std::string(info.param.name); });

// A missing certificate gives no issuer to check and is refused rather than passed.
TEST(IssuerRule, NoCertificateIsRefused) { EXPECT_FALSE(CheckPeerIssuer(nullptr)); }

// Every entry comes out in order as /KEY=value: a BMPString value is converted to UTF-8, an
// unknown object is written in dotted form, and a 300-character value is kept whole, not cut.
TEST(IssuerRule, ReadsTheWholeNameWithEveryValueInUtf8) {
  X509_NAME* name = NewName({{"C", "NL"},
                             {Bmp("CN"), "DigiNotar Root CA"},
                             {"O", "Caf\xC3\xA9"},
                             {"1.2.3.4", std::string(300, 'u')},
                             {"OU", "eenheid"}});
  std::string text;
  EXPECT_TRUE(IssuerText(name, text));
  EXPECT_EQ(text, "/C=NL/CN=DigiNotar Root CA/O=Caf\xC3\xA9/1.2.3.4=" + std::string(300, 'u') +
                      "/OU=eenheid");
  X509_NAME_free(name);
}

// On a value that cannot be converted, IssuerText returns false and leaves the output untouched;
// "unchanged" is set first to show that.
TEST(IssuerRule, AValueThatCannotBeDecodedGivesNoText) {
  // A UTF8String that is no UTF-8. (OpenSSL already refuses to decode a certificate whose names
  // hold one; the rule does not count on that.)
  X509_NAME* name = X509_NAME_new();
  // 0xFF never occurs in valid UTF-8, so this value cannot be decoded.
  const unsigned char notUtf8[] = {'D', 0xFF, 'i'};
  ASSERT_EQ(
      X509_NAME_add_entry_by_txt(name, "O", V_ASN1_UTF8STRING, notUtf8, sizeof notUtf8, -1, 0), 1);
  std::string text = "unchanged";
  EXPECT_FALSE(IssuerText(name, text));
  EXPECT_EQ(text, "unchanged");
  X509_NAME_free(name);
}

TEST(HostCheck, MatchesNamesAndAddressesOfTheCertificate) {
  auto& pki = StandardPki::Get();
  X509Ptr localhost = FirstCertificate(pki.Server(Identity::kLocalhost).chainFile);
  X509Ptr wrongHost = FirstCertificate(pki.Server(Identity::kWrongHost).chainFile);
  ASSERT_TRUE(localhost && wrongHost);
  EXPECT_TRUE(CertificateMatchesHost(localhost.get(), "localhost"));
  EXPECT_TRUE(CertificateMatchesHost(localhost.get(), "LocalHost"));
  EXPECT_TRUE(CertificateMatchesHost(localhost.get(), "127.0.0.1"));
  EXPECT_FALSE(CertificateMatchesHost(localhost.get(), "127.0.0.2"));
  EXPECT_FALSE(CertificateMatchesHost(localhost.get(), "::1"));
  EXPECT_FALSE(CertificateMatchesHost(localhost.get(), "otherhost"));
  EXPECT_FALSE(CertificateMatchesHost(localhost.get(), ""));
  EXPECT_TRUE(CertificateMatchesHost(wrongHost.get(), "wrong-host.example"));
  EXPECT_FALSE(CertificateMatchesHost(wrongHost.get(), "127.0.0.1"));
}

// Exactly one object in the store means only the configured CA file's certificate was loaded, with
// no default system authorities alongside it.
TEST(TlsSetup, TrustsTheConfiguredAuthoritiesOnly) {
  SoapContextPtr context = NewSoapContext(SOAP_C_UTFSTRING, SOAP_C_UTFSTRING);
  ASSERT_EQ(SetupServerAuthenticatedTls(context.get(), StandardPki::Get().CaFile().c_str()),
            SOAP_OK);
  X509_STORE* store = SSL_CTX_get_cert_store(context->ctx);
  EXPECT_EQ(sk_X509_OBJECT_num(X509_STORE_get0_objects(store)), 1);
}

// Every TLS 1.2 suite the context offers must use an ephemeral (ECDHE or DHE) key exchange and
// must authenticate the server; the protocol floor and security level are read straight from the
// SSL_CTX.
TEST(TlsSetup, OffersForwardSecretSuitesOnly) {
  SoapContextPtr context = NewSoapContext(SOAP_C_UTFSTRING, SOAP_C_UTFSTRING);
  ASSERT_EQ(SetupServerAuthenticatedTls(context.get(), StandardPki::Get().CaFile().c_str()),
            SOAP_OK);
  EXPECT_GE(SSL_CTX_get_security_level(context->ctx), 2);
  EXPECT_EQ(SSL_CTX_get_min_proto_version(context->ctx), TLS1_2_VERSION);
  SSL* ssl = SSL_new(context->ctx);
  // The get1 call returns a stack the caller owns, freed with sk_SSL_CIPHER_free below before the
  // SSL is freed.
  STACK_OF(SSL_CIPHER)* offered = SSL_get1_supported_ciphers(ssl);
  ASSERT_NE(offered, nullptr);
  int tls12 = 0;
  for (int i = 0; i < sk_SSL_CIPHER_num(offered); ++i) {
    const SSL_CIPHER* cipher = sk_SSL_CIPHER_value(offered, i);
    const int exchange = SSL_CIPHER_get_kx_nid(cipher);
    if (exchange == NID_kx_any) continue;  // TLS 1.3: always ephemeral
    ++tls12;
    EXPECT_TRUE(exchange == NID_kx_ecdhe || exchange == NID_kx_dhe) << SSL_CIPHER_get_name(cipher);
    EXPECT_NE(SSL_CIPHER_get_auth_nid(cipher), NID_auth_null) << SSL_CIPHER_get_name(cipher);
  }
  // Without at least one TLS 1.2 suite the loop would check nothing and the test would pass
  // vacuously.
  EXPECT_GT(tls12, 0);
  sk_SSL_CIPHER_free(offered);
  SSL_free(ssl);
}

// An empty CA file name yields SOAP_SSL_ERROR with kNoCaFileDetail; a path that does not exist
// yields SOAP_SSL_ERROR too, though its detail is not compared.
TEST(TlsSetup, RefusesAMissingOrUnnamedCaFile) {
  SoapContextPtr context = NewSoapContext(SOAP_C_UTFSTRING, SOAP_C_UTFSTRING);
  EXPECT_EQ(SetupServerAuthenticatedTls(context.get(), ""), SOAP_SSL_ERROR);
  EXPECT_STREQ(soap_fault_detail(context.get()), tls_check::kNoCaFileDetail);
  SoapContextPtr second = NewSoapContext(SOAP_C_UTFSTRING, SOAP_C_UTFSTRING);
  EXPECT_EQ(SetupServerAuthenticatedTls(second.get(), "/nonexistent/ca.pem"), SOAP_SSL_ERROR);
}

// Which step is expected to end the exchange: none, chain verification, the issuer rule or the
// host check.
enum class Outcome { kAccepted, kChainNotVerified, kBarredIssuer, kHostMismatch };

struct ConnectCase {
  const char* name;
  Identity identity;
  const char* host;
  Outcome outcome;
};

void PrintTo(const ConnectCase& c, std::ostream* out) { *out << c.name; }

// error is the context's final error code; faultString and detail are filled only when it is not
// SOAP_OK and stay empty when gSOAP has no text.
struct ConnectResult {
  int error = 0;
  std::string faultString;
  std::string detail;
};

// One SOAP exchange through a context set up as the filing paths set theirs up.
ConnectResult Exchange(const std::string& url) {
  SoapContextPtr context = NewSoapContext(SOAP_C_UTFSTRING, SOAP_C_UTFSTRING);
  soap* c = context.get();
  ConnectResult result;
  if (SetupServerAuthenticatedTls(c, StandardPki::Get().CaFile().c_str()) == SOAP_OK) {
    // Five-second time-outs make a server that never answers fail the test quickly instead of
    // hanging it.
    c->connect_timeout = c->send_timeout = c->recv_timeout = 5;
    soap_dom_element reply(c);
    // The && chain stops at the first failing step, leaving c->error as that step set it;
    // soap_end_recv runs only after a whole reply was parsed.
    if (soap_connect(c, url.c_str(), "") == SOAP_OK && soap_send(c, "<ping/>") == SOAP_OK &&
        soap_end_send(c) == SOAP_OK && soap_begin_recv(c) == SOAP_OK &&
        soap_in_xsd__anyType(c, nullptr, &reply, nullptr) != nullptr) {
      soap_end_recv(c);
    }
  }
  result.error = c->error;
  if (c->error != SOAP_OK) {
    // soap_fault_string and soap_fault_detail can return null, which must not reach a std::string.
    result.faultString = soap_fault_string(c) != nullptr ? soap_fault_string(c) : "";
    result.detail = soap_fault_detail(c) != nullptr ? soap_fault_detail(c) : "";
  }
  // Closes the socket on every path, refused or not, which the descriptor count in ServerCheck
  // relies on.
  soap_closesock(c);
  return result;
}

// Counts this process's open descriptors through Linux's /proc/self/fd; the iterator's own
// descriptor is counted in every call alike, so comparing two counts cancels it.
int OpenFileDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

class ServerCheck : public testing::TestWithParam<ConnectCase> {};

// IssuerBeforeHost and ChainBeforeIssuer use identities that fail two checks and expect the
// earlier check's refusal, which fixes the order chain, issuer, host.
TEST_P(ServerCheck, AppliesChainIssuerAndHostInThatOrder) {
  const ConnectCase& c = GetParam();
  TlsTestServer server(StandardPki::Get().Server(c.identity));
  ASSERT_TRUE(server.Started()) << server.StartError();
  server.SetDefault(ServerAction::Reply(SoapEnvelope("<pong/>")));

  // The counts bracket only Exchange and the server's stop, so any descriptor the exchange leaves
  // open shows up as a difference.
  const int openBefore = OpenFileDescriptors();
  const ConnectResult result = Exchange(server.Url(c.host));
  server.Stop();
  EXPECT_EQ(OpenFileDescriptors(), openBefore) << "the connection must be closed";

  switch (c.outcome) {
    case Outcome::kAccepted:
      EXPECT_EQ(result.error, SOAP_OK) << result.detail;
      ASSERT_EQ(server.Requests().size(), 1u);
      EXPECT_EQ(server.Requests()[0].body, "<ping/>");
      return;
    case Outcome::kChainNotVerified:
      // Refused in the handshake or right after it, by gSOAP's or our own chain check.
      EXPECT_EQ(result.error, SOAP_SSL_ERROR);
      // A chain refusal is shown by error alone; its detail only must not be the issuer or host
      // text, proving neither later check ran first.
      EXPECT_NE(result.detail, tls_check::kBarredIssuerDetail);
      EXPECT_NE(result.detail, tls_check::kHostMismatchDetail);
      break;
    case Outcome::kBarredIssuer:
      EXPECT_EQ(result.error, SOAP_SSL_ERROR);
      // Issuer and host refusals are told apart by their exact fault string and detail text.
      EXPECT_EQ(result.faultString, "SSL error");
      EXPECT_EQ(result.detail, "The SSL certificate that was presented by the peer is invalid");
      break;
    case Outcome::kHostMismatch:
      EXPECT_EQ(result.error, SOAP_SSL_ERROR);
      EXPECT_EQ(result.faultString, "SSL error");
      EXPECT_EQ(result.detail, "SSL certificate host name mismatch in tcp_connect()");
      break;
  }
  // Reached by every refusal outcome (kAccepted returns above): a refused server must have
  // received no request at all.
  EXPECT_TRUE(server.Requests().empty()) << "nothing may be sent to a refused server";
}

INSTANTIATE_TEST_SUITE_P(
    Servers, ServerCheck,
    testing::Values(
        ConnectCase{"TrustedByAddress", Identity::kLocalhost, "127.0.0.1", Outcome::kAccepted},
        ConnectCase{"TrustedByName", Identity::kLocalhost, "localhost", Outcome::kAccepted},
        ConnectCase{"DigiNotarOrganisationAndName", Identity::kDigiNotarRoot, "127.0.0.1",
                    Outcome::kBarredIssuer},
        ConnectCase{"DigiNotarCommonName", Identity::kDigiNotarCommonName, "127.0.0.1",
                    Outcome::kBarredIssuer},
        ConnectCase{"DigiNotarUnitOnly", Identity::kDigiNotarUnit, "127.0.0.1", Outcome::kAccepted},
        ConnectCase{"DigiNotarCapitals", Identity::kDigiNotarCapitals, "127.0.0.1",
                    Outcome::kBarredIssuer},
        ConnectCase{"DigiNotarHigherInTheChain", Identity::kDigiNotarAbove, "127.0.0.1",
                    Outcome::kAccepted},
        ConnectCase{"WrongHost", Identity::kWrongHost, "127.0.0.1", Outcome::kHostMismatch},
        ConnectCase{"IssuerBeforeHost", Identity::kDigiNotarWrongHost, "127.0.0.1",
                    Outcome::kBarredIssuer},
        ConnectCase{"UntrustedChain", Identity::kUntrusted, "127.0.0.1",
                    Outcome::kChainNotVerified},
        ConnectCase{"ChainBeforeIssuer", Identity::kUntrustedDigiNotar, "127.0.0.1",
                    Outcome::kChainNotVerified},
        ConnectCase{"DigiNotarAfterALongIssuerName", Identity::kDigiNotarLongIssuer, "127.0.0.1",
                    Outcome::kBarredIssuer},
        ConnectCase{"DigiNotarAsBmpString", Identity::kDigiNotarBmpName, "127.0.0.1",
                    Outcome::kBarredIssuer}),
    [](const testing::TestParamInfo<ConnectCase>& info) { return std::string(info.param.name); });

TEST(ServerCheck, PlainHttpIsRefusedBeforeAnythingIsSent) {
  TlsTestServer server(StandardPki::Get().Server(Identity::kLocalhost));
  ASSERT_TRUE(server.Started());
  // Plain http to the TLS server is refused with kNotSecuredDetail and the server receives
  // nothing.
  const ConnectResult result = Exchange("http://127.0.0.1:" + std::to_string(server.Port()) + "/");
  server.Stop();
  EXPECT_EQ(result.error, SOAP_SSL_ERROR);
  EXPECT_EQ(result.detail, tls_check::kNotSecuredDetail);
  EXPECT_TRUE(server.Requests().empty());
}

// Whether a plain OpenSSL client offering only the given TLS 1.2 suites completes a handshake with
// the server (it checks nothing of the server: it shows what the server is willing to do).
bool PlainClientHandshakes(std::uint16_t port, const char* ciphers) {
  // Capped at TLS 1.2 so only the given suite list decides the handshake. No verification is set
  // on this context, so any server certificate is accepted.
  SSL_CTX* tls = SSL_CTX_new(TLS_client_method());
  SSL_CTX_set_max_proto_version(tls, TLS1_2_VERSION);
  SSL_CTX_set_cipher_list(tls, ciphers);
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  bool done = false;
  // If the connect fails, done stays false; the socket is closed either way.
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    SSL* ssl = SSL_new(tls);
    SSL_set_fd(ssl, socket);
    done = SSL_connect(ssl) == 1;
    if (done) SSL_shutdown(ssl);
    SSL_free(ssl);
  }
  close(socket);
  SSL_CTX_free(tls);
  return done;
}

struct SuiteCase {
  const char* name;
  // ServerSuites caps the server at TLS 1.2 and sets this list, so it is all the server can agree
  // to.
  const char* serverSuites;  // the only TLS 1.2 suites the server has; it offers no TLS 1.3
  bool accepted;
};

void PrintTo(const SuiteCase& c, std::ostream* out) { *out << c.name; }

class ServerSuites : public testing::TestWithParam<SuiteCase> {};

// The plain client must succeed first, so when Exchange is refused the cause is the context's
// suite list, not a broken server. Handshakes() then counts only that first handshake.
TEST_P(ServerSuites, WithoutForwardSecrecyAreRefused) {
  const SuiteCase& c = GetParam();
  TlsOptions options;
  options.tls12Ciphers = c.serverSuites;
  options.maxVersion = TLS1_2_VERSION;
  TlsTestServer server(StandardPki::Get().Server(Identity::kLocalhost), TlsTestServer::Limits{},
                       options);
  ASSERT_TRUE(server.Started()) << server.StartError();
  server.SetDefault(ServerAction::Reply(SoapEnvelope("<pong/>")));
  ASSERT_TRUE(PlainClientHandshakes(server.Port(), c.serverSuites)) << "the server must work";

  const ConnectResult result = Exchange(server.Url("127.0.0.1"));
  server.Stop();
  if (c.accepted) {
    EXPECT_EQ(result.error, SOAP_OK) << result.detail;
    EXPECT_EQ(server.Requests().size(), 1u);
  } else {
    EXPECT_EQ(result.error, SOAP_SSL_ERROR);
    EXPECT_EQ(server.Handshakes(), 1) << "only the plain client's handshake completes";
    EXPECT_TRUE(server.Requests().empty());
  }
}

// RSA key exchange is refused in both its CBC and GCM forms; ECDHE with RSA authentication is
// accepted in both.
INSTANTIATE_TEST_SUITE_P(
    Suites, ServerSuites,
    testing::Values(SuiteCase{"RsaKeyExchange", "AES128-SHA", false},
                    SuiteCase{"RsaKeyExchangeGcm", "AES256-GCM-SHA384", false},
                    SuiteCase{"EphemeralEcdh", "ECDHE-RSA-AES128-GCM-SHA256", true},
                    SuiteCase{"EphemeralEcdhCbc", "ECDHE-RSA-AES128-SHA", true}),
    [](const testing::TestParamInfo<SuiteCase>& info) { return std::string(info.param.name); });

}  // namespace

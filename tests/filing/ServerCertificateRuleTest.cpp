#include "filing/ServerCertificateRule.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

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

struct X509Free {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;

// A certificate that only carries an issuer name.
X509Ptr WithIssuer(const DistinguishedName& issuer) {
  X509Ptr certificate(X509_new());
  X509_NAME* name = X509_NAME_new();
  for (const auto& [key, value] : issuer) {
    X509_NAME_add_entry_by_txt(name, key.c_str(), MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(value.c_str()), -1, -1, 0);
  }
  X509_set_issuer_name(certificate.get(), name);
  X509_NAME_free(name);
  return certificate;
}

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

TEST_P(IssuerRule, RefusesOnlyTheBarredAuthority) {
  EXPECT_EQ(CheckPeerIssuer(WithIssuer(GetParam().issuer).get()), GetParam().accepted);
}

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
            "OrdinaryAuthority", {{"O", "Tarvalon Test"}, {"CN", "Tarvalon Test Root CA"}}, true}),
    [](const testing::TestParamInfo<IssuerCase>& info) { return std::string(info.param.name); });

TEST(IssuerRule, NoCertificateIsRefused) { EXPECT_FALSE(CheckPeerIssuer(nullptr)); }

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

TEST(TlsSetup, TrustsTheConfiguredAuthoritiesOnly) {
  SoapContextPtr context = NewSoapContext(SOAP_C_UTFSTRING, SOAP_C_UTFSTRING);
  ASSERT_EQ(SetupServerAuthenticatedTls(context.get(), StandardPki::Get().CaFile().c_str()),
            SOAP_OK);
  X509_STORE* store = SSL_CTX_get_cert_store(context->ctx);
  EXPECT_EQ(sk_X509_OBJECT_num(X509_STORE_get0_objects(store)), 1);
}

TEST(TlsSetup, RefusesAMissingOrUnnamedCaFile) {
  SoapContextPtr context = NewSoapContext(SOAP_C_UTFSTRING, SOAP_C_UTFSTRING);
  EXPECT_EQ(SetupServerAuthenticatedTls(context.get(), ""), SOAP_SSL_ERROR);
  EXPECT_STREQ(soap_fault_detail(context.get()), tls_check::kNoCaFileDetail);
  SoapContextPtr second = NewSoapContext(SOAP_C_UTFSTRING, SOAP_C_UTFSTRING);
  EXPECT_EQ(SetupServerAuthenticatedTls(second.get(), "/nonexistent/ca.pem"), SOAP_SSL_ERROR);
}

enum class Outcome { kAccepted, kChainNotVerified, kBarredIssuer, kHostMismatch };

struct ConnectCase {
  const char* name;
  Identity identity;
  const char* host;
  Outcome outcome;
};

void PrintTo(const ConnectCase& c, std::ostream* out) { *out << c.name; }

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
    c->connect_timeout = c->send_timeout = c->recv_timeout = 5;
    soap_dom_element reply(c);
    if (soap_connect(c, url.c_str(), "") == SOAP_OK && soap_send(c, "<ping/>") == SOAP_OK &&
        soap_end_send(c) == SOAP_OK && soap_begin_recv(c) == SOAP_OK &&
        soap_in_xsd__anyType(c, nullptr, &reply, nullptr) != nullptr) {
      soap_end_recv(c);
    }
  }
  result.error = c->error;
  if (c->error != SOAP_OK) {
    result.faultString = soap_fault_string(c) != nullptr ? soap_fault_string(c) : "";
    result.detail = soap_fault_detail(c) != nullptr ? soap_fault_detail(c) : "";
  }
  soap_closesock(c);
  return result;
}

int OpenFileDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

class ServerCheck : public testing::TestWithParam<ConnectCase> {};

TEST_P(ServerCheck, AppliesChainIssuerAndHostInThatOrder) {
  const ConnectCase& c = GetParam();
  TlsTestServer server(StandardPki::Get().Server(c.identity));
  ASSERT_TRUE(server.Started()) << server.StartError();
  server.SetDefault(ServerAction::Reply(SoapEnvelope("<pong/>")));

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
      EXPECT_NE(result.detail, tls_check::kBarredIssuerDetail);
      EXPECT_NE(result.detail, tls_check::kHostMismatchDetail);
      break;
    case Outcome::kBarredIssuer:
      EXPECT_EQ(result.error, SOAP_SSL_ERROR);
      EXPECT_EQ(result.faultString, "SSL error");
      EXPECT_EQ(result.detail, "The SSL certificate that was presented by the peer is invalid");
      break;
    case Outcome::kHostMismatch:
      EXPECT_EQ(result.error, SOAP_SSL_ERROR);
      EXPECT_EQ(result.faultString, "SSL error");
      EXPECT_EQ(result.detail, "SSL certificate host name mismatch in tcp_connect()");
      break;
  }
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
                    Outcome::kChainNotVerified}),
    [](const testing::TestParamInfo<ConnectCase>& info) { return std::string(info.param.name); });

TEST(ServerCheck, PlainHttpIsRefusedBeforeAnythingIsSent) {
  TlsTestServer server(StandardPki::Get().Server(Identity::kLocalhost));
  ASSERT_TRUE(server.Started());
  const ConnectResult result = Exchange("http://127.0.0.1:" + std::to_string(server.Port()) + "/");
  server.Stop();
  EXPECT_EQ(result.error, SOAP_SSL_ERROR);
  EXPECT_EQ(result.detail, tls_check::kNotSecuredDetail);
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace

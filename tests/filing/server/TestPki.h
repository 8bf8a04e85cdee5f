#pragma once
// Certificates and keys for the filing tests, made at run time in a temporary folder (nothing of
// it is kept in the source tree): certification authorities with any subject name, chained or
// self-signed, and server certificates for any host names, written as PEM files.
//
// Authorities get P-256 keys (quick to make); servers share one 2048-bit RSA key, the least
// Debian's OpenSSL accepts from a TLS server.
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <openssl/types.h>

#include "tests/filing/server/TempFolder.h"

namespace filing_test {

// A distinguished name in order, as (short key, value) pairs: {{"C", "NL"}, {"O", "..."}}.
// Values are UTF-8 strings; a key ending in kAsBmpString stores its (ASCII) value as a BMPString.
using DistinguishedName = std::vector<std::pair<std::string, std::string>>;
inline constexpr char kAsBmpString[] = "#bmp";

// The name as OpenSSL holds it (the caller frees it with X509_NAME_free).
X509_NAME* NewName(const DistinguishedName& parts);

struct Authority {
  std::string id;
  std::string certificateFile;        // PEM of its certificate
  std::vector<std::string> chainPem;  // its certificate and those above it, root excluded
  X509* certificate = nullptr;        // owned by TestPki
  EVP_PKEY* key = nullptr;            // owned by TestPki
};

// What a TLS server needs: its chain (own certificate first, then the authorities between it and
// the root) and its private key, as PEM files.
struct ServerCertificate {
  std::string chainFile;
  std::string keyFile;
};

class TestPki {
 public:
  // Works in a fresh temporary folder, removed with everything in it by the destructor.
  TestPki();
  ~TestPki();
  TestPki(const TestPki&) = delete;
  TestPki& operator=(const TestPki&) = delete;

  const std::string& Folder() const { return folder_.Path(); }

  // A certification authority; self-signed when issuer is null. The id names its files.
  const Authority& MakeAuthority(const std::string& id, const DistinguishedName& subject,
                                 const Authority* issuer = nullptr);
  // A server certificate issued by the authority, for the subject alternative names given in
  // OpenSSL's notation ("DNS:localhost", "IP:127.0.0.1"); subject CN is the first name.
  ServerCertificate MakeServer(const std::string& id, const Authority& issuer,
                               const std::vector<std::string>& alternativeNames);
  // Writes a PEM file of the authorities' certificates (what a client trusts) and returns it.
  std::string WriteCaFile(const std::string& name, const std::vector<const Authority*>& trusted);

 private:
  EVP_PKEY* ServerKey();

  TempFolder folder_;
  std::map<std::string, std::unique_ptr<Authority>> authorities_;
  EVP_PKEY* serverKey_ = nullptr;
  std::string serverKeyFile_;
};

// The servers the filing tests use, made once per test process on first use.
enum class Identity {
  kLocalhost,            // trusted chain, SAN DNS:localhost and IP:127.0.0.1
  kWrongHost,            // trusted chain, only DNS:wrong-host.example
  kUntrusted,            // localhost, from an authority the client does not trust
  kDigiNotarRoot,        // issued by C=NL, O=DigiNotar, CN=DigiNotar Root CA
  kDigiNotarCommonName,  // issued by O=Example Trust, CN=DigiNotar Services CA
  kDigiNotarUnit,        // issued by OU=DigiNotar, O=Example Trust, CN=Example Trust CA
  kDigiNotarCapitals,    // issued by O=DIGINOTAR B.V., CN=Example Issuing CA
  kDigiNotarAbove,       // issued by a clean CA whose own issuer is named DigiNotar
  kUntrustedDigiNotar,   // issued by C=NL, O=DigiNotar, CN=DigiNotar Root CA, not trusted
  kDigiNotarWrongHost,   // issued by O=DigiNotar, only DNS:wrong-host.example
  kDigiNotarLongIssuer,  // issued by a name of over 300 characters ending in CN=DigiNotar Root CA
  kDigiNotarBmpName,     // issued by CN=DigiNotar Root CA held as a BMPString
};

// The issuer names of kDigiNotarLongIssuer and kDigiNotarBmpName.
DistinguishedName LongDigiNotarName();
DistinguishedName BmpDigiNotarName();

// A short name of the identity ("Localhost", "DigiNotarRoot" ...), for test names.
const char* IdentityName(Identity identity);
void PrintTo(Identity identity, std::ostream* out);

class StandardPki {
 public:
  static StandardPki& Get();

  // The CA file a client trusts: the test root (every trusted chain ends there).
  const std::string& CaFile() const { return caFile_; }
  const ServerCertificate& Server(Identity identity);
  TestPki& Pki() { return pki_; }

 private:
  StandardPki();

  TestPki pki_;
  const Authority* root_ = nullptr;
  std::string caFile_;
  std::map<Identity, ServerCertificate> servers_;
};

}  // namespace filing_test

#include "tests/filing/server/TestPki.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace filing_test {

namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test PKI: ") + what);
}

void AddExtension(X509* certificate, X509V3_CTX* context, int nid, const std::string& value) {
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, context, nid, value.c_str());
  Check(extension != nullptr, "extension");
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// A certificate of subject with key, signed by issuer (itself when issuerCertificate is null).
X509* MakeCertificate(X509_NAME* subject, EVP_PKEY* key, X509* issuerCertificate,
                      EVP_PKEY* issuerKey, bool authority,
                      const std::vector<std::string>& alternativeNames) {
  X509* certificate = X509_new();
  X509_set_version(certificate, 2);
  unsigned char serial[16];
  RAND_bytes(serial, sizeof serial);
  serial[0] &= 0x7F;
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate));
  BN_free(number);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -24 * 3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 30L * 24 * 3600);
  X509_set_subject_name(certificate, subject);
  X509_set_issuer_name(certificate, issuerCertificate != nullptr
                                        ? X509_get_subject_name(issuerCertificate)
                                        : subject);
  X509_set_pubkey(certificate, key);

  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuerCertificate != nullptr ? issuerCertificate : certificate,
                 certificate, nullptr, nullptr, 0);
  if (authority) {
    AddExtension(certificate, &context, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, &context, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AddExtension(certificate, &context, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, &context, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(certificate, &context, NID_ext_key_usage, "serverAuth");
    std::string names;
    for (const auto& name : alternativeNames) names += (names.empty() ? "" : ",") + name;
    if (!names.empty()) AddExtension(certificate, &context, NID_subject_alt_name, names);
  }
  AddExtension(certificate, &context, NID_subject_key_identifier, "hash");
  if (issuerCertificate != nullptr) {
    AddExtension(certificate, &context, NID_authority_key_identifier, "keyid:always");
  }
  Check(X509_sign(certificate, issuerKey, EVP_sha256()) > 0, "signing");
  return certificate;
}

std::string ToPem(X509* certificate) {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, certificate);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  std::string pem(data, static_cast<std::size_t>(size));
  BIO_free(bio);
  return pem;
}

void WriteFile(const std::string& path, const std::string& text) {
  TempFolder::Write(path, text);
  Check(TempFolder::Read(path) == text, "writing a file");
}

}  // namespace

X509_NAME* NewName(const DistinguishedName& parts) {
  X509_NAME* name = X509_NAME_new();
  const std::string bmpSuffix = kAsBmpString;
  for (const auto& [key, value] : parts) {
    int added = 0;
    if (key.size() > bmpSuffix.size() && key.ends_with(bmpSuffix)) {
      std::string ucs2;  // big-endian, two bytes a character
      for (char c : value) ucs2 += std::string{'\0', c};
      added = X509_NAME_add_entry_by_txt(name, key.substr(0, key.size() - bmpSuffix.size()).c_str(),
                                         V_ASN1_BMPSTRING,
                                         reinterpret_cast<const unsigned char*>(ucs2.data()),
                                         static_cast<int>(ucs2.size()), -1, 0);
    } else {
      added = X509_NAME_add_entry_by_txt(name, key.c_str(), MBSTRING_UTF8,
                                         reinterpret_cast<const unsigned char*>(value.c_str()), -1,
                                         -1, 0);
    }
    Check(added == 1, "name entry");
  }
  return name;
}

DistinguishedName LongDigiNotarName() {
  // Five units of 60 characters put the common name past character 300 of the one-line form.
  DistinguishedName name = {{"C", "NL"}};
  for (char unit = 'a'; unit < 'f'; ++unit) name.emplace_back("OU", std::string(60, unit));
  name.emplace_back("CN", "DigiNotar Root CA");
  return name;
}

DistinguishedName BmpDigiNotarName() {
  return {
      {"C", "NL"}, {"O", "Example Trust"}, {std::string("CN") + kAsBmpString, "DigiNotar Root CA"}};
}

TestPki::TestPki() = default;

TestPki::~TestPki() {
  for (auto& [id, authority] : authorities_) {
    X509_free(authority->certificate);
    EVP_PKEY_free(authority->key);
  }
  EVP_PKEY_free(serverKey_);
}

const Authority& TestPki::MakeAuthority(const std::string& id, const DistinguishedName& subject,
                                        const Authority* issuer) {
  auto authority = std::make_unique<Authority>();
  authority->id = id;
  authority->key = EVP_EC_gen("P-256");
  Check(authority->key != nullptr, "authority key");
  X509_NAME* name = NewName(subject);
  authority->certificate =
      MakeCertificate(name, authority->key, issuer != nullptr ? issuer->certificate : nullptr,
                      issuer != nullptr ? issuer->key : authority->key, true, {});
  X509_NAME_free(name);
  const std::string pem = ToPem(authority->certificate);
  authority->certificateFile = folder_.File(id + ".ca.pem");
  WriteFile(authority->certificateFile, pem);
  if (issuer != nullptr) {
    authority->chainPem.push_back(pem);
    authority->chainPem.insert(authority->chainPem.end(), issuer->chainPem.begin(),
                               issuer->chainPem.end());
  }
  auto& stored = authorities_[id];
  stored = std::move(authority);
  return *stored;
}

EVP_PKEY* TestPki::ServerKey() {
  if (serverKey_ == nullptr) {
    serverKey_ = EVP_RSA_gen(2048);
    Check(serverKey_ != nullptr, "server key");
    serverKeyFile_ = folder_.File("server.key.pem");
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, serverKey_, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    WriteFile(serverKeyFile_, std::string(data, static_cast<std::size_t>(size)));
    BIO_free(bio);
  }
  return serverKey_;
}

ServerCertificate TestPki::MakeServer(const std::string& id, const Authority& issuer,
                                      const std::vector<std::string>& alternativeNames) {
  EVP_PKEY* key = ServerKey();
  std::string commonName = alternativeNames.empty() ? id : alternativeNames.front();
  if (const auto colon = commonName.find(':'); colon != std::string::npos) {
    commonName = commonName.substr(colon + 1);
  }
  X509_NAME* name = NewName({{"O", "Tarvalon Test"}, {"CN", commonName}});
  X509* certificate =
      MakeCertificate(name, key, issuer.certificate, issuer.key, false, alternativeNames);
  X509_NAME_free(name);
  std::string chain = ToPem(certificate);
  X509_free(certificate);
  for (const auto& pem : issuer.chainPem) chain += pem;
  ServerCertificate files{folder_.File(id + ".chain.pem"), serverKeyFile_};
  WriteFile(files.chainFile, chain);
  return files;
}

std::string TestPki::WriteCaFile(const std::string& name,
                                 const std::vector<const Authority*>& trusted) {
  std::string text;
  for (const Authority* authority : trusted) text += ToPem(authority->certificate);
  const std::string path = folder_.File(name);
  WriteFile(path, text);
  return path;
}

const char* IdentityName(Identity identity) {
  switch (identity) {
    case Identity::kLocalhost:
      return "Localhost";
    case Identity::kWrongHost:
      return "WrongHost";
    case Identity::kUntrusted:
      return "Untrusted";
    case Identity::kDigiNotarRoot:
      return "DigiNotarRoot";
    case Identity::kDigiNotarCommonName:
      return "DigiNotarCommonName";
    case Identity::kDigiNotarUnit:
      return "DigiNotarUnit";
    case Identity::kDigiNotarCapitals:
      return "DigiNotarCapitals";
    case Identity::kDigiNotarAbove:
      return "DigiNotarAbove";
    case Identity::kUntrustedDigiNotar:
      return "UntrustedDigiNotar";
    case Identity::kDigiNotarWrongHost:
      return "DigiNotarWrongHost";
    case Identity::kDigiNotarLongIssuer:
      return "DigiNotarLongIssuer";
    case Identity::kDigiNotarBmpName:
      return "DigiNotarBmpName";
  }
  return "Unknown";
}

void PrintTo(Identity identity, std::ostream* out) { *out << IdentityName(identity); }

StandardPki& StandardPki::Get() {
  static StandardPki pki;
  return pki;
}

StandardPki::StandardPki() {
  root_ = &pki_.MakeAuthority("root", {{"O", "Tarvalon Test"}, {"CN", "Tarvalon Test Root CA"}});
  caFile_ = pki_.WriteCaFile("trusted.pem", {root_});
}

const ServerCertificate& StandardPki::Server(Identity identity) {
  if (auto found = servers_.find(identity); found != servers_.end()) return found->second;

  const std::vector<std::string> localhost = {"DNS:localhost", "IP:127.0.0.1"};
  const std::vector<std::string> wrongHost = {"DNS:wrong-host.example"};
  const DistinguishedName digiNotarRoot = {
      {"C", "NL"}, {"O", "DigiNotar"}, {"CN", "DigiNotar Root CA"}};
  auto authority = [&](const std::string& id, const DistinguishedName& name,
                       const Authority* issuer) -> const Authority& {
    return pki_.MakeAuthority(id, name, issuer);
  };

  ServerCertificate files;
  switch (identity) {
    case Identity::kLocalhost:
      files = pki_.MakeServer("localhost", *root_, localhost);
      break;
    case Identity::kWrongHost:
      files = pki_.MakeServer("wrong-host", *root_, wrongHost);
      break;
    case Identity::kUntrusted: {
      const Authority& other =
          authority("untrusted", {{"O", "Elsewhere"}, {"CN", "Untrusted Root CA"}}, nullptr);
      files = pki_.MakeServer("untrusted", other, localhost);
      break;
    }
    case Identity::kDigiNotarRoot:
      files = pki_.MakeServer("dn-root", authority("dn-root-ca", digiNotarRoot, root_), localhost);
      break;
    case Identity::kDigiNotarCommonName:
      files = pki_.MakeServer(
          "dn-cn",
          authority("dn-cn-ca", {{"O", "Example Trust"}, {"CN", "DigiNotar Services CA"}}, root_),
          localhost);
      break;
    case Identity::kDigiNotarUnit:
      files = pki_.MakeServer(
          "dn-unit",
          authority("dn-unit-ca",
                    {{"OU", "DigiNotar"}, {"O", "Example Trust"}, {"CN", "Example Trust CA"}},
                    root_),
          localhost);
      break;
    case Identity::kDigiNotarCapitals:
      files = pki_.MakeServer(
          "dn-caps",
          authority("dn-caps-ca", {{"O", "DIGINOTAR B.V."}, {"CN", "Example Issuing CA"}}, root_),
          localhost);
      break;
    case Identity::kDigiNotarAbove: {
      const Authority& barred = authority("dn-above-ca", digiNotarRoot, root_);
      const Authority& clean =
          authority("clean-ca", {{"O", "Example Trust"}, {"CN", "Example Clean CA"}}, &barred);
      files = pki_.MakeServer("dn-above", clean, localhost);
      break;
    }
    case Identity::kUntrustedDigiNotar:
      files = pki_.MakeServer("dn-untrusted", authority("dn-self-ca", digiNotarRoot, nullptr),
                              localhost);
      break;
    case Identity::kDigiNotarWrongHost:
      files = pki_.MakeServer("dn-wrong-host", authority("dn-wrong-host-ca", digiNotarRoot, root_),
                              wrongHost);
      break;
    case Identity::kDigiNotarLongIssuer:
      files = pki_.MakeServer("dn-long", authority("dn-long-ca", LongDigiNotarName(), root_),
                              localhost);
      break;
    case Identity::kDigiNotarBmpName:
      files =
          pki_.MakeServer("dn-bmp", authority("dn-bmp-ca", BmpDigiNotarName(), root_), localhost);
      break;
  }
  return servers_.emplace(identity, files).first->second;
}

}  // namespace filing_test

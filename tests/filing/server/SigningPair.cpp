#include "tests/filing/server/SigningPair.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>

namespace filing_test {

namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("signing pair: ") + what);
}

std::string BioText(BIO* bio) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

SigningPair MakeSigningPair(int bits) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(bits), EVP_PKEY_free);
  Check(key != nullptr, "key");
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -24 * 3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 30L * 24 * 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Tarvalon test signer"), -1, -1,
                             0);
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  Check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "certificate");

  SigningPair pair;
  const std::unique_ptr<BIO, decltype(&BIO_free)> keyText(BIO_new(BIO_s_mem()), BIO_free);
  // PKCS #1, as the installation's key file holds it.
  Check(PEM_write_bio_PrivateKey_traditional(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr,
                                             nullptr) == 1,
        "key text");
  pair.keyPem = BioText(keyText.get());
  const std::unique_ptr<BIO, decltype(&BIO_free)> certificateText(BIO_new(BIO_s_mem()), BIO_free);
  Check(PEM_write_bio_X509(certificateText.get(), certificate.get()) == 1, "certificate text");
  pair.certificatePem = BioText(certificateText.get());
  return pair;
}

std::string EncryptedKeyPem(const SigningPair& pair, const std::string& passPhrase) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> plain(
      BIO_new_mem_buf(pair.keyPem.data(), static_cast<int>(pair.keyPem.size())), BIO_free);
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      PEM_read_bio_PrivateKey(plain.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
  Check(key != nullptr, "key to protect");
  const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
  Check(PEM_write_bio_PrivateKey(text.get(), key.get(), EVP_aes_128_cbc(),
                                 reinterpret_cast<const unsigned char*>(passPhrase.data()),
                                 static_cast<int>(passPhrase.size()), nullptr, nullptr) == 1,
        "protected key text");
  return BioText(text.get());
}

const SigningPair& StandardSigningPair() {
  static const SigningPair pair = MakeSigningPair();
  return pair;
}

}  // namespace filing_test

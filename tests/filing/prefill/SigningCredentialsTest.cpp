// The key pair's files beside the certificate file of the installation.
#include "filing/prefill/SigningCredentials.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <memory>

#include "tests/filing/server/SigningPair.h"
#include "tests/filing/server/TempFolder.h"

namespace {

using namespace filing_test;

TEST(SigningCredentials, FilesAreNamedAfterTheCertificateFile) {
  EXPECT_EQ(SigningKeyFileFor("/opt/tarvalon/xr2013.pem"), "/opt/tarvalon/xr2013.key");
  EXPECT_EQ(SigningCertificateFileFor("/opt/tarvalon/xr2013.pem"), "/opt/tarvalon/xr2013.crt");
}

TEST(SigningCredentials, InstalledPairIsReadFromItsFiles) {
  TempFolder folder;
  const SigningPair& pair = StandardSigningPair();
  TempFolder::Write(folder.File("xr2013.key"), pair.keyPem);
  TempFolder::Write(folder.File("xr2013.crt"), pair.certificatePem);
  const std::optional<SigningCredentials> read =
      InstalledSigningCredentials(folder.File("xr2013.pem"))();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->privateKeyPem, pair.keyPem);
  EXPECT_EQ(read->certificatePem, pair.certificatePem);
}

TEST(SigningCredentials, MissingOrExposedFilesGiveNothing) {
  TempFolder folder;
  const SigningPair& pair = StandardSigningPair();
  const auto source = InstalledSigningCredentials(folder.File("xr2013.pem"));
  EXPECT_FALSE(source().has_value());  // neither file
  TempFolder::Write(folder.File("xr2013.key"), pair.keyPem);
  EXPECT_FALSE(source().has_value());  // no certificate
  TempFolder::Write(folder.File("xr2013.crt"), pair.certificatePem);
  ASSERT_TRUE(source().has_value());
  // A key that others may read is not the installation's secret any more.
  ASSERT_EQ(chmod(folder.File("xr2013.key").c_str(), 0644), 0);
  EXPECT_FALSE(source().has_value());
}

// Nor is a key file of another user's, though only its owner may read it: that user may change it
// or read it.
TEST(SigningCredentials, AKeyFileOwnedByAnotherUserGivesNothing) {
  TempFolder folder;
  const SigningPair& pair = StandardSigningPair();
  TempFolder::Write(folder.File("xr2013.key"), pair.keyPem);
  TempFolder::Write(folder.File("xr2013.crt"), pair.certificatePem);
  const auto source = InstalledSigningCredentials(folder.File("xr2013.pem"));
  ASSERT_TRUE(source().has_value());
  if (chown(folder.File("xr2013.key").c_str(), geteuid() + 1, getegid()) != 0) {
    GTEST_SKIP() << "only the superuser can give a file to another user";
  }
  EXPECT_FALSE(source().has_value());
}

// The build's own rule makes the key its owner's alone, whatever the umask it runs under.
TEST(SigningCredentials, TheBuildRuleMakesTheKeyPrivateItself) {
  TempFolder folder;
  const std::string key = folder.File("ontwikkel.key");
  const std::string certificate = folder.File("ontwikkel.crt");
  const std::string command = "umask 000 && sh " + std::string(TARVALON_SOURCE_DIR) +
                              "/tools/signing-pair.sh openssl " + key + " " + certificate +
                              " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  struct stat status {};
  ASSERT_EQ(stat(key.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_FALSE(std::filesystem::exists(key + ".partial"));
  EXPECT_TRUE(ReadSigningCredentials(key, certificate).has_value());
}

// The pair the build makes for development: an RSA-3072 key, its owner's alone, PKCS #1, and the
// certificate of its public key.
TEST(SigningCredentials, BuiltDevelopmentPairBelongsTogether) {
  const std::string certificateFile = std::string(TARVALON_RESOURCE_DIR) + "/xr2013.pem";
  struct stat status {};
  ASSERT_EQ(stat(SigningKeyFileFor(certificateFile).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  const std::optional<SigningCredentials> pair = InstalledSigningCredentials(certificateFile)();
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(pair->privateKeyPem.rfind("-----BEGIN RSA PRIVATE KEY-----", 0), 0u);

  const std::unique_ptr<BIO, decltype(&BIO_free)> keyText(
      BIO_new_mem_buf(pair->privateKeyPem.data(), static_cast<int>(pair->privateKeyPem.size())),
      BIO_free);
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
  const std::unique_ptr<BIO, decltype(&BIO_free)> certificateText(
      BIO_new_mem_buf(pair->certificatePem.data(), static_cast<int>(pair->certificatePem.size())),
      BIO_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(
      PEM_read_bio_X509(certificateText.get(), nullptr, nullptr, nullptr), X509_free);
  ASSERT_NE(key, nullptr);
  ASSERT_NE(certificate, nullptr);
  EXPECT_EQ(EVP_PKEY_get_base_id(key.get()), EVP_PKEY_RSA);
  EXPECT_EQ(EVP_PKEY_get_bits(key.get()), 3072);
  EXPECT_EQ(X509_check_private_key(certificate.get(), key.get()), 1);
}

}  // namespace

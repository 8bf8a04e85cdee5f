#include "filing/prefill/SigningCredentials.h"

#include <openssl/crypto.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A PEM key or certificate of any usual size fits many times over.
constexpr std::uintmax_t kMaxPemFileSize = 64 * 1024;

void Wipe(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

std::string WithExtension(std::string_view file, std::string_view extension) {
  std::filesystem::path path{std::string(file)};
  path.replace_extension(extension);
  return path.string();
}

std::optional<std::string> ReadPemFile(const std::string& path, bool secret) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // A private key that others may read, or that another user owns (and may change or read), is no
  // longer the installation's own.
  if (secret && ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 || status.st_uid != geteuid())) {
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(status.st_size) > kMaxPemFileSize) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad() || text.empty()) {
    Wipe(text);
    return std::nullopt;
  }
  return text;
}

}  // namespace

SigningCredentials::~SigningCredentials() { Wipe(privateKeyPem); }

std::string SigningKeyFileFor(std::string_view certificateFile) {
  return WithExtension(certificateFile, ".key");
}

std::string SigningCertificateFileFor(std::string_view certificateFile) {
  return WithExtension(certificateFile, ".crt");
}

std::optional<SigningCredentials> ReadSigningCredentials(const std::string& keyFile,
                                                         const std::string& certificateFile) {
  std::optional<std::string> key = ReadPemFile(keyFile, true);
  if (!key) return std::nullopt;
  SigningCredentials pair;
  pair.privateKeyPem = std::move(*key);
  std::optional<std::string> certificate = ReadPemFile(certificateFile, false);
  if (!certificate) return std::nullopt;  // the pair's destructor wipes the key read so far
  pair.certificatePem = std::move(*certificate);
  return pair;
}

SigningCredentialsSource InstalledSigningCredentials(std::string certificateFile) {
  return [file = std::move(certificateFile)] {
    return ReadSigningCredentials(SigningKeyFileFor(file), SigningCertificateFileFor(file));
  };
}

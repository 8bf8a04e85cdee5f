#pragma once
// The key pair that signs the pre-fill service's messages (WS-Security, X.509 token profile): an
// RSA private key (PKCS #1 or #8 PEM, no pass phrase) and the self-signed certificate of its
// public key (PEM). No key is built into the program: the installation supplies the pair as two
// files beside the certificate file of the trusted authorities, named after it,
//   xr2013.pem  ->  xr2013.key (the private key, readable by its owner only) and xr2013.crt
// The build makes a pair for development only (RSA-3072, tools/signing-pair.sh); tests make their
// own.
// The key is a secret: it is never logged or shown, and its text is wiped when it is let go.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct SigningCredentials {
  SigningCredentials() = default;
  SigningCredentials(std::string key, std::string certificate)
      : privateKeyPem(std::move(key)), certificatePem(std::move(certificate)) {}
  ~SigningCredentials();
  SigningCredentials(const SigningCredentials& other) = default;
  SigningCredentials& operator=(const SigningCredentials& other) = default;
  SigningCredentials(SigningCredentials&& other) noexcept = default;
  SigningCredentials& operator=(SigningCredentials&& other) noexcept = default;

  std::string privateKeyPem;
  std::string certificatePem;
};

// Where the pair comes from; nothing when it cannot be had (the send then fails with message
// 3639, the key being unreadable).
using SigningCredentialsSource = std::function<std::optional<SigningCredentials>()>;

// The files of the pair that belong to a certificate file of trusted authorities: the same path
// with the extension ".key" and ".crt" in place of its own.
std::string SigningKeyFileFor(std::string_view certificateFile);
std::string SigningCertificateFileFor(std::string_view certificateFile);

// Reads the pair from the two files; nothing when either cannot be read, is larger than a key
// file can be, or the key file may be read by others than its owner or is owned by another user
// than the program's.
std::optional<SigningCredentials> ReadSigningCredentials(const std::string& keyFile,
                                                         const std::string& certificateFile);

// A source reading the files that belong to the certificate file (read at every send).
SigningCredentialsSource InstalledSigningCredentials(std::string certificateFile);

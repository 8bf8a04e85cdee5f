#pragma once
// The pre-fill path's signing key pair, made at run time (nothing of it is kept anywhere): an RSA
// key of the size the service expects and a self-signed certificate of its public key, in PEM.
#include <string>

namespace filing_test {

struct SigningPair {
  std::string keyPem;          // PKCS #1 ("BEGIN RSA PRIVATE KEY")
  std::string certificatePem;  // self-signed, CN=Tarvalon test signer
};

// A fresh pair (3072 bits, as the build's, unless told otherwise).
SigningPair MakeSigningPair(int bits = 3072);

// One pair per test process, made on first use.
const SigningPair& StandardSigningPair();

// The pair's key protected by a pass phrase (PKCS #8, AES-128-CBC).
std::string EncryptedKeyPem(const SigningPair& pair, const std::string& passPhrase);

}  // namespace filing_test

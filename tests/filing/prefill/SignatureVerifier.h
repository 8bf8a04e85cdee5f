#pragma once
// An independent check of the WS-Security signature of a request as it went on the wire, with
// the XML Security Library (libxmlsec1 over libxml2 and OpenSSL), which shares nothing with
// gSOAP: every reference's digest is recomputed over the exclusive canonical form of the element
// it names, and the signature value over the canonical ds:SignedInfo with the public key of the
// signer's certificate.
#include <string>
#include <vector>

namespace filing_test {

struct SignatureCheck {
  bool valid = false;                   // the signature and every reference verified
  std::vector<std::string> references;  // the reference URIs, in order
  std::vector<bool> referencesValid;    // by reference
  std::string error;                    // why not, when not valid
};

SignatureCheck VerifyWsSecuritySignature(const std::string& envelope,
                                         const std::string& certificatePem);

}  // namespace filing_test

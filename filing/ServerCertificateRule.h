#pragma once
// The TLS server check of every filing connection.
//
// After the handshake the server is checked in this order:
//   1. its certificate chain verifies against the configured CA file;
//   2. it presented a certificate;
//   3. CheckPeerIssuer: a certificate issued by the barred certification authority DigiNotar
//      is refused, even when its chain verifies;
//   4. the certificate names the host of the endpoint.
// A failed check closes the connection before anything is sent and leaves gSOAP's SSL error
// (SOAP_SSL_ERROR) with fault string kTlsFaultString and one of the details below. There is no
// way to switch the check off. The handshake offers TLS 1.2 with forward-secret suites only, and
// TLS 1.3. The endpoint, the deadline and the reply size are the transport guard's
// (TransportGuard.h), which the same setup installs.
#include <openssl/types.h>

#include <string>

#include "filing/TransportGuard.h"

struct soap;

namespace tls_check {

inline constexpr char kTlsFaultString[] = "SSL error";
inline constexpr char kNotVerifiedDetail[] =
    "SSL certificate presented by peer cannot be verified in tcp_connect()";
inline constexpr char kNoCertificateDetail[] =
    "No SSL certificate was presented by the peer in tcp_connect()";
inline constexpr char kBarredIssuerDetail[] =
    "The SSL certificate that was presented by the peer is invalid";
inline constexpr char kHostMismatchDetail[] = "SSL certificate host name mismatch in tcp_connect()";
inline constexpr char kNotSecuredDetail[] = "The endpoint is not an https address";
inline constexpr char kBadEndpointDetail[] = "The endpoint does not name a host to connect to";
inline constexpr char kNoCaFileDetail[] = "No CA certificates file is configured";
inline constexpr char kCipherSetupDetail[] = "The TLS cipher suites cannot be set up";

// TLS 1.2 suites the client offers: ephemeral key exchange (forward secrecy) with authentication.
// TLS 1.3 suites are all forward-secret and offered as OpenSSL has them.
inline constexpr char kTls12Ciphers[] = "ECDHE:DHE:!aNULL:!eNULL:!PSK:!SRP:!3DES:!RC4:!MD5";
// Least OpenSSL security level of the client (2: RSA and DH keys of 2048 bits or more).
inline constexpr int kMinSecurityLevel = 2;

}  // namespace tls_check

// The issuer rule: false when the issuer of the server's own certificate, in its one-line form
// ("/C=NL/O=.../CN=...", IssuerText) and lower-cased, contains "cn=diginotar" or "o=diginotar"
// anywhere. The whole name is read, whatever its length. An issuer whose one-line form cannot be
// made is refused as well. The other certificates of the chain are not looked at.
[[nodiscard]] bool CheckPeerIssuer(const X509* certificate);

// The one-line form of a name as the issuer rule reads it: "/" + short key + "=" + value for every
// attribute in order, each value decoded to UTF-8 from whatever string type it has (a BMPString
// "DigiNotar" reads "DigiNotar", not as escaped bytes). False when a value cannot be decoded.
[[nodiscard]] bool IssuerText(const X509_NAME* name, std::string& text);

// Whether the certificate names the host: an IP address literal against the certificate's IP
// addresses, a host name against its DNS names (or its common name when it has none).
[[nodiscard]] bool CertificateMatchesHost(X509* certificate, const char* host);

// Sets up the TLS client side of a context: TLS 1.2 (kTls12Ciphers) or 1.3, the server
// authenticated against the certificates of caFile (a PEM file) and no others, the checks above
// on every connect of the context, and the transport guard with the given limits.
// Returns SOAP_OK or the context's error (also set in context->error).
[[nodiscard]] int SetupServerAuthenticatedTls(soap* context, const char* caFile,
                                              const ExchangeLimits& limits = ExchangeLimits{});

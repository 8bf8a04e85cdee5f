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
// way to switch the check off, and an endpoint that is not https is refused as well.
#include <openssl/types.h>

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
inline constexpr char kNoCaFileDetail[] = "No CA certificates file is configured";

}  // namespace tls_check

// The issuer rule: false when the issuer of the server's own certificate, in OpenSSL's one-line
// form ("/C=NL/O=.../CN=...", at most 255 characters) and lower-cased, contains "cn=diginotar"
// or "o=diginotar" anywhere. The other certificates of the chain are not looked at.
[[nodiscard]] bool CheckPeerIssuer(const X509* certificate);

// Whether the certificate names the host: an IP address literal against the certificate's IP
// addresses, a host name against its DNS names (or its common name when it has none).
[[nodiscard]] bool CertificateMatchesHost(X509* certificate, const char* host);

// Sets up the TLS client side of a context: TLS 1.2 or later, the server authenticated against
// the certificates of caFile (a PEM file) and no others, and the checks above on every connect
// of the context.
// Returns SOAP_OK or the context's error (also set in context->error).
int SetupServerAuthenticatedTls(soap* context, const char* caFile);

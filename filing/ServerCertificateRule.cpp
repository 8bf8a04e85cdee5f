#include "filing/ServerCertificateRule.h"

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "filing/soap/PluginData.h"
#include "stdsoap2.h"

namespace {

constexpr char kPluginId[] = "tarvalon-server-check";

// The connect routine the check wraps (gSOAP's own, or whatever was installed before it).
struct CheckPlugin {
  SOAP_SOCKET (*connect)(soap*, const char*, const char*, int);
};

bool IsIpLiteral(const char* host) {
  unsigned char address[16];
  return inet_pton(AF_INET, host, address) == 1 || inet_pton(AF_INET6, host, address) == 1;
}

// Closes the connection that was just made and leaves the SSL error with the given detail.
SOAP_SOCKET Refuse(soap* context, SOAP_SOCKET socket, const char* detail) {
  context->socket = socket;
  context->fclose(context);  // shuts TLS down, frees it and closes the socket
  context->socket = SOAP_INVALID_SOCKET;
  soap_set_sender_error(context, tls_check::kTlsFaultString, detail, SOAP_SSL_ERROR);
  return SOAP_INVALID_SOCKET;
}

SOAP_SOCKET CheckedConnect(soap* context, const char* endpoint, const char* host, int port) {
  auto* plugin = static_cast<CheckPlugin*>(soap_lookup_plugin(context, kPluginId));
  if (plugin == nullptr) {
    soap_set_sender_error(context, tls_check::kTlsFaultString, tls_check::kNotVerifiedDetail,
                          SOAP_SSL_ERROR);
    return SOAP_INVALID_SOCKET;
  }
  const SOAP_SOCKET socket = plugin->connect(context, endpoint, host, port);
  if (!soap_valid_socket(socket) || context->error != SOAP_OK) return socket;

  // The connection must be TLS with server authentication, whatever was asked of the context.
  if (context->ssl == nullptr) return Refuse(context, socket, tls_check::kNotSecuredDetail);
  if ((context->ssl_flags & SOAP_SSL_REQUIRE_SERVER_AUTHENTICATION) == 0 ||
      SSL_get_verify_result(context->ssl) != X509_V_OK) {
    return Refuse(context, socket, tls_check::kNotVerifiedDetail);
  }
  X509* certificate = SSL_get0_peer_certificate(context->ssl);
  if (certificate == nullptr) return Refuse(context, socket, tls_check::kNoCertificateDetail);
  if (!CheckPeerIssuer(certificate)) {
    return Refuse(context, socket, tls_check::kBarredIssuerDetail);
  }
  if (!CertificateMatchesHost(certificate, host)) {
    return Refuse(context, socket, tls_check::kHostMismatchDetail);
  }
  return socket;
}

int CreatePlugin(soap* context, soap_plugin* plugin, void*) {
  auto* data = plugin_data::New<CheckPlugin>(context);
  if (data == nullptr) return SOAP_EOM;
  data->connect = context->fopen;
  context->fopen = CheckedConnect;
  plugin_data::Attach(plugin, kPluginId, data);
  return SOAP_OK;
}

}  // namespace

bool IssuerText(const X509_NAME* name, std::string& text) {
  struct OpenSslFree {
    void operator()(unsigned char* bytes) const { OPENSSL_free(bytes); }
  };
  std::string line;
  for (int i = 0; i < X509_NAME_entry_count(name); ++i) {
    const X509_NAME_ENTRY* entry = X509_NAME_get_entry(name, i);
    const ASN1_OBJECT* key = X509_NAME_ENTRY_get_object(entry);
    // The short key where OpenSSL knows the attribute, else its number ("2.5.4.97").
    const int nid = OBJ_obj2nid(key);
    const char* shortName = nid != NID_undef ? OBJ_nid2sn(nid) : nullptr;
    std::array<char, 128> number{};
    if (shortName == nullptr) {
      if (OBJ_obj2txt(number.data(), static_cast<int>(number.size()), key, 1) <= 0) return false;
      shortName = number.data();
    }
    unsigned char* decoded = nullptr;
    const int length = ASN1_STRING_to_UTF8(&decoded, X509_NAME_ENTRY_get_data(entry));
    const std::unique_ptr<unsigned char, OpenSslFree> owned(decoded);
    if (length < 0) return false;
    line.append("/").append(shortName).append("=");
    line.append(reinterpret_cast<const char*>(decoded), static_cast<std::size_t>(length));
  }
  text = std::move(line);
  return true;
}

bool CheckPeerIssuer(const X509* certificate) {
  if (certificate == nullptr) return false;
  std::string text;
  if (!IssuerText(X509_get_issuer_name(certificate), text)) return false;
  // Letters of other scripts are left as they are: the barred names are ASCII.
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return text.find("cn=diginotar") == std::string::npos &&
         text.find("o=diginotar") == std::string::npos;
}

bool CertificateMatchesHost(X509* certificate, const char* host) {
  if (certificate == nullptr || host == nullptr || *host == '\0') return false;
  if (IsIpLiteral(host)) return X509_check_ip_asc(certificate, host, 0) == 1;
  return X509_check_host(certificate, host, std::strlen(host), X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS,
                         nullptr) == 1;
}

int SetupServerAuthenticatedTls(soap* context, const char* caFile, const ExchangeLimits& limits) {
  static std::once_flag tablesLoaded;
  std::call_once(tablesLoaded, [] { soap_ssl_init(); });

  if (caFile == nullptr || *caFile == '\0') {
    return soap_set_sender_error(context, tls_check::kTlsFaultString, tls_check::kNoCaFileDetail,
                                 SOAP_SSL_ERROR);
  }
  // gSOAP's own host check is skipped so that the issuer rule can run before it; CheckedConnect
  // checks the host itself. The system's certification authorities are not trusted: the server
  // must chain to the configured ones.
  const unsigned short flags = SOAP_SSL_REQUIRE_SERVER_AUTHENTICATION | SOAP_SSL_SKIP_HOST_CHECK |
                               SOAP_SSL_NO_DEFAULT_CA_PATH | SOAP_TLSv1_2 | SOAP_TLSv1_3;
  if (soap_ssl_client_context(context, flags, nullptr, nullptr, caFile, nullptr, nullptr) !=
      SOAP_OK) {
    return context->error;
  }
  SSL_CTX* tls = context->ctx;
  SSL_CTX_set_security_level(
      tls, std::max(SSL_CTX_get_security_level(tls), tls_check::kMinSecurityLevel));
  if (SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION) != 1 ||
      SSL_CTX_set_cipher_list(tls, tls_check::kTls12Ciphers) != 1) {
    return soap_set_sender_error(context, tls_check::kTlsFaultString, tls_check::kCipherSetupDetail,
                                 SOAP_SSL_ERROR);
  }
  if (soap_lookup_plugin(context, kPluginId) == nullptr &&
      soap_register_plugin(context, CreatePlugin) != SOAP_OK) {
    return context->error;
  }
  // Registered after the server check, so that the guard's connect runs first and bounds it.
  return InstallTransportGuard(context, limits);
}

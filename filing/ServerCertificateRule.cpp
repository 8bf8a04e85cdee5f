#include "filing/ServerCertificateRule.h"

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <mutex>
#include <string_view>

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

int CopyPlugin([[maybe_unused]] soap* context, soap_plugin* to, soap_plugin* from) {
  auto* data = static_cast<CheckPlugin*>(SOAP_MALLOC(context, sizeof(CheckPlugin)));
  if (data == nullptr) return SOAP_EOM;
  *data = *static_cast<CheckPlugin*>(from->data);
  to->data = data;
  return SOAP_OK;
}

void DeletePlugin([[maybe_unused]] soap* context, soap_plugin* plugin) {
  SOAP_FREE(context, plugin->data);
  plugin->data = nullptr;
}

int CreatePlugin(soap* context, soap_plugin* plugin, void*) {
  auto* data = static_cast<CheckPlugin*>(SOAP_MALLOC(context, sizeof(CheckPlugin)));
  if (data == nullptr) return SOAP_EOM;
  data->connect = context->fopen;
  context->fopen = CheckedConnect;
  plugin->id = kPluginId;
  plugin->data = data;
  plugin->fcopy = CopyPlugin;
  plugin->fdelete = DeletePlugin;
  return SOAP_OK;
}

}  // namespace

bool CheckPeerIssuer(const X509* certificate) {
  if (certificate == nullptr) return false;
  std::array<char, 256> issuer{};
  X509_NAME_oneline(X509_get_issuer_name(certificate), issuer.data(),
                    static_cast<int>(issuer.size()));
  issuer.back() = '\0';
  std::string_view text(issuer.data());
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("cn=diginotar") == std::string::npos &&
         lower.find("o=diginotar") == std::string::npos;
}

bool CertificateMatchesHost(X509* certificate, const char* host) {
  if (certificate == nullptr || host == nullptr || *host == '\0') return false;
  if (IsIpLiteral(host)) return X509_check_ip_asc(certificate, host, 0) == 1;
  return X509_check_host(certificate, host, std::strlen(host), X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS,
                         nullptr) == 1;
}

int SetupServerAuthenticatedTls(soap* context, const char* caFile) {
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
  if (soap_lookup_plugin(context, kPluginId) == nullptr &&
      soap_register_plugin(context, CreatePlugin) != SOAP_OK) {
    return context->error;
  }
  return SOAP_OK;
}

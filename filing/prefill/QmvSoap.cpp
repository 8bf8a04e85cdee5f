#include "filing/prefill/QmvSoap.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/http.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>
#include <sstream>

#include "core/text/Cp1252.h"
#include "core/util/Uuid.h"
#include "filing/BxQel.h"
#include "filing/ServerCertificateRule.h"
#include "filing/TransferStop.h"
#include "filing/TransportGuard.h"
#include "filing/soap/Namespaces.h"
#include "wsaapi.h"
#include "wsseapi.h"

namespace {

constexpr char kSecurityTokenId[] = "X509Token";
constexpr char kSecurityTokenReference[] = "#X509Token";
constexpr char kMessageId[] = "Bericht";
constexpr char kMessageReference[] = "#Bericht";
constexpr char kDetailsHeading[] = "\nFoutdetails:";
constexpr char kSigningFault[] = "WS-Security";
constexpr char kNoKeyDetail[] = "The key or the certificate that signs the message cannot be read";
constexpr char kPassPhraseDetail[] =
    "The key that signs the message is protected by a pass phrase; the program signs only with a "
    "key without one";

// Asked for the pass phrase of a protected key: the program has none to give, and must never
// wait for one typed on a terminal (OpenSSL's own question), so the key is unusable.
int NoPassPhrase(char* /*buffer*/, int /*size*/, int /*writing*/, void* /*data*/) { return -1; }

// Elements of the answer that it may hold at most once: gSOAP reads the first and would skip
// another as unknown.
constexpr const char* kOnceInTheAnswer[] = {
    "kzb:DatumTijdKlaargezet", "kzb:BerichtID", "kzb:OndertekenURL",
    "meld:Classificatie",      "meld:Code",     "meld:Tekst",
};

// An element that no member takes is skipped, as the schemas allow, unless it must be
// understood or repeats one the answer may hold once. (The strict input mode refuses all of
// them; with this hook only those.)
int SkipUnknownElement(soap* context, const char* tag) {
  if (context->mustUnderstand) return context->error = SOAP_MUSTUNDERSTAND;
  for (const char* once : kOnceInTheAnswer) {
    if (tag != nullptr && soap_match_tag(context, tag, once) == SOAP_OK) {
      return context->error = SOAP_OCCURS;
    }
  }
  return SOAP_OK;
}

// The texts a pattern of the bindings allows: its names, separated by "|" (the bindings use
// patterns only to list the names of an enumeration). Any other text fails the read.
int ValidateNames(soap* context, const char* pattern, const char* text) {
  if (pattern == nullptr || text == nullptr) return SOAP_OK;
  const std::string_view value(text);
  std::string_view names(pattern);
  while (true) {
    const std::size_t bar = names.find('|');
    if (names.substr(0, bar) == value) return SOAP_OK;
    if (bar == std::string_view::npos) return context->error = SOAP_TYPE;
    names.remove_prefix(bar + 1);
  }
}

// The placed time is one of this century's: gSOAP reads any year (99999, -1).
bool IsSaneTime(long long secondsSinceEpoch) {
  constexpr long long kFirst = 946684800;  // 2000-01-01 00:00:00 UTC
  constexpr long long kLast = 4102444799;  // 2099-12-31 23:59:59 UTC
  return secondsSinceEpoch >= kFirst && secondsSinceEpoch <= kLast;
}

// "Code: %d\n%s", composed by substitution.
std::string CodeText(int code, std::string_view text) {
  return "Code: " + std::to_string(code) + "\n" + std::string(text);
}

std::string_view Text(const char* text) {
  return text != nullptr ? std::string_view(text) : std::string_view();
}

// A character RFC 3986 allows in a URI (a "%" must start an escape).
bool IsUriCharacter(char c) {
  constexpr std::string_view kOthers = "-._~:/?#[]@!$&'()*+,;=%";
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         kOthers.find(c) != std::string_view::npos;
}

bool HasOnlyUriCharacters(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsUriCharacter(text[i])) return false;
    if (text[i] == '%' &&
        (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
         !std::isxdigit(static_cast<unsigned char>(text[i + 2])))) {
      return false;
    }
  }
  return true;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The parts OpenSSL's parser makes of a URL, freed with it.
struct UrlParts {
  ~UrlParts() {
    for (char* part : {user, host, port, path, query, fragment}) OPENSSL_free(part);
  }
  int secure = 0;
  char* user = nullptr;
  char* host = nullptr;
  char* port = nullptr;
  int portNumber = 0;
  char* path = nullptr;
  char* query = nullptr;
  char* fragment = nullptr;
};

}  // namespace

// The key pair in OpenSSL's form, alive for the whole call (the signing reads the key while the
// request is written).
struct QMVSoap::OpenSslKeys {
  ~OpenSslKeys() {
    EVP_PKEY_free(key);
    X509_free(certificate);
  }
  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
};

QMVSoap::QMVSoap(const PrefillCall& call, const PrefillCapacities& capacities,
                 PrefillAnswer& answer)
    // Input strict, so that the schemas' occurrences are checked; text in UTF-8 both ways.
    : OndertekenServiceSOAPProxy(SOAP_C_UTFSTRING | SOAP_XML_STRICT, SOAP_C_UTFSTRING),
      call_(call),
      capacities_(capacities),
      answer_(answer) {
  soap_set_namespaces(soap, PrefillNamespaceTable());
  soap->fignore = SkipUnknownElement;
  soap->fsvalidate = ValidateNames;
  soap->socket_flags = MSG_NOSIGNAL;
  // Every wait of the exchange is bounded, the connect as well.
  soap->connect_timeout = call_.timeout;
  soap->send_timeout = call_.timeout;
  soap->recv_timeout = call_.timeout;
  meta_.soap_default(soap);
  content_.soap_default(soap);
  message_.soap_default(soap);
  message_.wsu__Id = soap_strdup(soap, kMessageId);
  request_.soap_default(soap);
  response_.soap_default(soap);
}

QMVSoap::~QMVSoap() {
  // Nothing may sign with the key once it is freed.
  if (soap != nullptr && security_ != nullptr) soap_wsse_delete_Security(soap);
}

bool QMVSoap::Fits(std::string_view text, std::size_t capacity) {
  return capacity > 0 && text.size() <= capacity - 1;
}

bool QMVSoap::run() {
  if (!checkArguments() || !loadRequest() || !addAddressing() || !addSignature() || !setUpTls() ||
      !call()) {
    return false;
  }
  return checkMelding() && copySigningUrl() && copyDigest() && copyPlacedTime() && copyMessageId();
}

// --- the steps -------------------------------------------------------------------------------

bool QMVSoap::checkArguments() {
  ok_ = true;
  answer_.result = PrefillResult::kSuccess;
  answer_.signingUrl.clear();
  answer_.digest.clear();
  answer_.errorText.clear();
  if (capacities_.errorText == 0) return false;

  using namespace prefill_message;
  const std::pair<bool, int> checks[] = {
      {call_.message.empty(), kNoMessage},
      {call_.metadata.empty(), kNoMetadata},
      {call_.endpoint.empty(), kNoEndpoint},
      {call_.caFile.empty(), kNoCaFile},
      // gSOAP reads a negative time-out as microseconds: only whole seconds count.
      {call_.timeout <= 0, kNoTimeout},
      {capacities_.signingUrl < 1 || capacities_.digest < 1 || capacities_.placedTime < 1,
       kNoCapacity},
  };
  for (const auto& [failed, number] : checks) {
    if (failed) {
      setError(number, false);
      return false;
    }
  }
  return true;
}

template <typename T>
int QMVSoap::readDocument(std::string_view text, T& object) {
  std::istringstream in{std::string(text)};
  soap->is = &in;
  int result = soap_begin_recv(soap);
  if (result == SOAP_OK && object.soap_in(soap, nullptr, nullptr) == nullptr) result = soap->error;
  if (result == SOAP_OK) result = soap_end_recv(soap);
  soap->is = nullptr;  // the context reads from the network again
  return result;
}

bool QMVSoap::loadRequest() {
  if (!ok_) return false;
  if (readDocument(call_.message, message_) != SOAP_OK ||
      readDocument(call_.metadata, meta_) != SOAP_OK) {
    setError(prefill_message::kUnreadableDocument, true);
    return false;
  }
  request_.Meta = &meta_;
  request_.con__Content = &content_;
  content_.ber__Bericht = &message_;
  return true;
}

bool QMVSoap::addAddressing() {
  if (!ok_) return false;
  if (soap_register_plugin(soap, soap_wsa) != SOAP_OK) {
    ok_ = false;  // no message: the plug-in alone failed
    return false;
  }
  const std::string id =
      (soap_ns::kMessageIdBase + NameBasedUuid()).substr(0, kMessageIdCapacity - 1);
  if (soap_wsa_request(soap, id.c_str(), soap_ns::kPrefillServiceUrl, soap_ns::kPrefillAction) !=
      SOAP_OK) {
    ok_ = false;
    return false;
  }
  return true;
}

bool QMVSoap::addSignature() {
  if (!ok_) return false;
  soap_set_omode(soap, SOAP_XML_INDENT | SOAP_XML_CANONICAL);
  const bool registered = soap_register_plugin(soap, soap_wsse) == SOAP_OK;

  keys_ = std::make_unique<OpenSslKeys>();
  bool protectedKey = false;
  if (const std::optional<SigningCredentials> pair =
          call_.credentials ? call_.credentials() : std::nullopt) {
    BIO* keyText =
        BIO_new_mem_buf(pair->privateKeyPem.data(), static_cast<int>(pair->privateKeyPem.size()));
    keys_->key = PEM_read_bio_PrivateKey(keyText, nullptr, NoPassPhrase, nullptr);
    BIO_free(keyText);
    protectedKey =
        keys_->key == nullptr && pair->privateKeyPem.find("ENCRYPTED") != std::string::npos;
    BIO* certificateText =
        BIO_new_mem_buf(pair->certificatePem.data(), static_cast<int>(pair->certificatePem.size()));
    keys_->certificate = PEM_read_bio_X509(certificateText, nullptr, NoPassPhrase, nullptr);
    BIO_free(certificateText);
  }
  if (keys_->key == nullptr || keys_->certificate == nullptr) {
    soap_set_sender_error(soap, kSigningFault, protectedKey ? kPassPhraseDetail : kNoKeyDetail,
                          SOAP_SSL_ERROR);
    setError(prefill_message::kSigningFailed, true);
    return false;
  }

  const bool armed =
      registered &&
      soap_wsse_add_BinarySecurityTokenX509(soap, kSecurityTokenId, keys_->certificate) ==
          SOAP_OK &&
      soap_wsse_add_KeyInfo_SecurityTokenReferenceX509(soap, kSecurityTokenReference) == SOAP_OK &&
      soap_wsse_sign(soap, SOAP_SMD_SIGN_RSA_SHA1, keys_->key, 0) == SOAP_OK;
  security_ = soap_wsse_Security(soap);
  if (!armed || security_ == nullptr) {
    setError(prefill_message::kSigningFailed, true);
    return false;
  }
  return true;
}

bool QMVSoap::setUpTls() {
  if (!ok_) return false;
  const std::string caFile(call_.caFile);
  const ExchangeLimits limits{SendDeadline(call_.timeout, call_.timeout, call_.timeout),
                              transport_guard::kDefaultMaxReplyBytes};
  if (SetupServerAuthenticatedTls(soap, caFile.c_str(), limits) != SOAP_OK) {
    setError(prefill_message::kNoTlsContext, true);
    return false;
  }
  return true;
}

bool QMVSoap::call() {
  if (!ok_) return false;
  const std::string endpoint(call_.endpoint);
  // The whole text: gSOAP would read a text with blanks as a list of endpoints.
  if (const char* refusal = EndpointRefusal(endpoint)) {
    soap_set_sender_error(soap, tls_check::kTlsFaultString, refusal, SOAP_SSL_ERROR);
    setError(prefill_message::kCallFailed, true);
    return false;
  }
  const TransferStopScope stoppable(call_.stop, soap);
  if (KlaarzettenBericht(endpoint.c_str(), nullptr, &request_, response_) != SOAP_OK) {
    // A limit of the guard is the reason, whatever gSOAP made of the refused read.
    [[maybe_unused]] const int guarded = RestoreGuardedError(soap);  // the context has it
    setError(prefill_message::kCallFailed, true);
    return false;
  }
  // An answer under another status than a success is not the service's, whatever it says.
  if (RefuseUnsuccessfulStatus(soap) != SOAP_OK) {
    setError(prefill_message::kCallFailed, true);
    return false;
  }
  return true;
}

bool QMVSoap::checkMelding() {
  if (!ok_) return false;
  // Every notice counts, in the order given: an error among them fails the call, and each one's
  // text is shown.
  const int count = response_.Melding != nullptr ? response_.__sizeMelding : 0;
  if (count < 1) {
    setError(prefill_message::kNoNotice, false);
    return false;
  }
  for (int i = 0; i < count; ++i) {
    const meld__MeldingType* notice = response_.Melding[i];
    if (notice == nullptr || notice->Tekst == nullptr || notice->Classificatie == nullptr) {
      setError(prefill_message::kNoNotice, false);
      return false;
    }
  }
  bool accepted = true;
  for (int i = 0; i < count; ++i) {
    const meld__MeldingType& notice = *response_.Melding[i];
    const int code = notice.Code;
    const std::string_view classification(notice.Classificatie);
    const std::string text = CodeText(code, cp1252::FromUtf8(notice.Tekst));
    if (classification == "informatief") {
      if (code != 0) setNotice(text);
    } else if (classification == "waarschuwing") {
      setWarning(text);
    } else if (classification == "fout") {
      accepted = false;
      if (code == 3) {
        setError(prefill_message::kServiceError, false);
      } else {
        fail(text, false);
      }
    } else {
      setError(prefill_message::kNoNotice, false);
      return false;
    }
  }
  return accepted;
}

bool QMVSoap::copySigningUrl() {
  if (!ok_) return false;
  const std::string url = cp1252::FromUtf8(Text(response_.OndertekenURL));
  const std::string_view host =
      call_.signingHost.empty() ? std::string_view(soap_ns::kSigningHost) : call_.signingHost;
  // The address is opened in the user's browser: only one of the signing page, and never cut.
  if (!IsSigningUrl(url, host) || !Fits(url, capacities_.signingUrl)) {
    setError(prefill_message::kNoSigningUrl, false);
    return false;
  }
  answer_.signingUrl = url;
  return true;
}

bool QMVSoap::copyDigest() {
  if (!ok_) return false;
  const ds__SignatureType* signature = security_ != nullptr ? security_->ds__Signature : nullptr;
  const ds__SignedInfoType* info = signature != nullptr ? signature->SignedInfo : nullptr;
  std::string_view digest;
  if (info != nullptr) {
    // The reference to the message, wherever the plug-in put it among the references.
    for (int i = 0; i < info->__sizeReference; ++i) {
      const ds__ReferenceType* reference = info->Reference[i];
      if (reference != nullptr && Text(reference->URI) == kMessageReference) {
        digest = Text(reference->DigestValue);
        break;
      }
    }
  }
  if (digest.empty() || !Fits(digest, capacities_.digest)) {
    setError(prefill_message::kNoDigest, false);
    return false;
  }
  answer_.digest = std::string(digest);
  return true;
}

bool QMVSoap::copyPlacedTime() {
  if (!ok_) return false;
  if (response_.DatumTijdKlaargezet == nullptr) {
    setError(prefill_message::kNoPlacedTime, false);
    return false;
  }
  const long long seconds = response_.DatumTijdKlaargezet->tv_sec;
  // A time no service could have placed the message at is none.
  if (!IsSaneTime(seconds)) {
    setError(prefill_message::kNoPlacedTime, false);
    return false;
  }
  const std::optional<std::string> text = LocalTimeText(seconds);
  if (!text || !Fits(*text, capacities_.placedTime)) {
    fail("", false);
    return false;
  }
  answer_.placedTime = *text;
  return true;
}

bool QMVSoap::copyMessageId() {
  if (!ok_) return false;
  const std::string id = cp1252::FromUtf8(Text(response_.BerichtID));
  if (id.empty() || !Fits(id, capacities_.messageId)) {
    setError(prefill_message::kNoMessageId, false);
    return false;
  }
  answer_.messageId = id;
  return true;
}

// --- outcome ---------------------------------------------------------------------------------

bool QMVSoap::appendErrorText(std::string_view text) {
  const std::size_t capacity = capacities_.errorText;
  if (capacity < 1) return false;
  std::string& buffer = answer_.errorText;
  const auto append = [&](std::string_view part) {
    const std::size_t room = capacity - 1 > buffer.size() ? capacity - 1 - buffer.size() : 0;
    buffer.append(part.substr(0, room));
  };
  if (buffer.empty()) {
    append(text);
  } else {
    append("\n");
    append(text);
  }
  return true;
}

void QMVSoap::appendFaultDetails() {
  const char* faultString = soap->fault != nullptr ? ::soap_fault_string(soap) : nullptr;
  if (soap->version == 1 && faultString != nullptr && *faultString != '\0') {
    [[maybe_unused]] const bool heading = appendErrorText(kDetailsHeading);  // there is room
    [[maybe_unused]] const bool text = appendErrorText(cp1252::FromUtf8(faultString));
    const char* detail = ::soap_fault_detail(soap);
    if (detail != nullptr && *detail != '\0') {
      [[maybe_unused]] const bool more = appendErrorText(cp1252::FromUtf8(detail));
    }
    return;
  }
  if (soap->error == SOAP_OK) return;
  [[maybe_unused]] const bool heading = appendErrorText(kDetailsHeading);  // there is room
  if (soap->fault == nullptr) soap_set_fault(soap);
  faultString = ::soap_fault_string(soap);
  if (faultString != nullptr && *faultString != '\0') {
    [[maybe_unused]] const bool text = appendErrorText(cp1252::FromUtf8(faultString));
  }
  const char* detail = ::soap_fault_detail(soap);
  if (detail != nullptr && *detail != '\0') {
    [[maybe_unused]] const bool more = appendErrorText(cp1252::FromUtf8(detail));
  }
}

void QMVSoap::fail(std::string_view text, bool withDetails) {
  ok_ = false;
  answer_.result = PrefillResult::kFailure;
  if (capacities_.errorText < 1) return;
  [[maybe_unused]] const bool appended = appendErrorText(text);  // there is room
  if (withDetails) appendFaultDetails();
}

void QMVSoap::setError(int number, bool withDetails) {
  answer_.messageNumber = number;
  fail("", withDetails);
}

// A warning or a notice never lessens the result: a failure stays one, a warning outweighs a
// notice.
void QMVSoap::setWarning(std::string_view text) {
  answer_.result = std::max(answer_.result, PrefillResult::kWarning);
  [[maybe_unused]] const bool appended = appendErrorText(text);  // no room: nothing to show
}

void QMVSoap::setNotice(std::string_view text) {
  answer_.result = std::max(answer_.result, PrefillResult::kNotice);
  [[maybe_unused]] const bool appended = appendErrorText(text);  // no room: nothing to show
}

// --- entry -----------------------------------------------------------------------------------

bool SendKlaarzettenBericht(const PrefillCall& call, PrefillAnswer& answer,
                            const PrefillCapacities& capacities) {
  QMVSoap client(call, capacities, answer);
  return client.run();
}

bool IsSigningUrl(std::string_view url, std::string_view signingHost) {
  constexpr std::string_view kScheme = "https://";
  if (url.substr(0, kScheme.size()) != kScheme || !HasOnlyUriCharacters(url)) return false;
  const std::string text(url);
  UrlParts parts;
  if (OSSL_HTTP_parse_url(text.c_str(), &parts.secure, &parts.user, &parts.host, &parts.port,
                          &parts.portNumber, &parts.path, &parts.query, &parts.fragment) != 1) {
    return false;
  }
  const auto empty = [](const char* part) { return part == nullptr || *part == '\0'; };
  return parts.secure == 1 && empty(parts.user) && empty(parts.query) && empty(parts.fragment) &&
         parts.host != nullptr && EqualNoCase(parts.host, signingHost) &&
         text.find('?') == std::string::npos && text.find('#') == std::string::npos;
}

std::optional<std::string> LocalTimeText(long long secondsSinceEpoch) {
  const std::time_t seconds = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return std::nullopt;
  std::array<char, 32> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
  if (length == 0) return std::nullopt;
  return std::string(text.data(), length);
}

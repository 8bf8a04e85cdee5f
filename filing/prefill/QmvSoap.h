#pragma once
// The pre-fill service's client: one call of KlaarzettenBericht, which places a message ready
// for signing on the service's web page.
//
//   SendKlaarzettenBericht   the entry the pre-fill web-service client runs on the sending thread
//     QMVSoap::run           the steps below, in order; the first that fails ends the call
//       checkArguments       the texts, the endpoint, the CA file, the time-out, the capacities
//       loadRequest          the two documents read into the request (strictly: occurrences and
//                            enumerations as the schemas have them)
//       addAddressing        WS-Addressing: MessageID, To (the service's fixed address), Action
//       addSignature         WS-Security: the certificate as BinarySecurityToken "X509Token",
//                            RSA-SHA1 over every element with a wsu:Id ("Bericht", "X509Token")
//       setUpTls             TLS with the server check and the transport guard of the PIN path
//       KlaarzettenBericht   the call (the endpoint checked first; connect, send and receive
//                            time-outs and the exchange's deadline always set)
//       checkMelding         the service's notice: information, warning or error
//       copySigningUrl, copyDigest, copyPlacedTime, copyMessageId
//
// Texts: the documents are UTF-8 XML and go out as they are (the context works in UTF-8); the
// texts of the answer are handed back in Windows-1252.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/MessageNumber.h"
#include "filing/prefill/SigningCredentials.h"
#include "soapOndertekenServiceSOAPProxy.h"

class TransferStop;

// Numbers of the messages that explain a failed call (their texts are in the message archive).
namespace prefill_message {
inline constexpr MessageNumber kCallFailed =
    3630_msg;  // network, TLS, HTTP, fault, unreadable answer
inline constexpr MessageNumber kNoMessage = 3631_msg;   // message text missing or empty
inline constexpr MessageNumber kNoMetadata = 3632_msg;  // metadata text missing or empty
inline constexpr MessageNumber kNoEndpoint = 3634_msg;  // endpoint missing or empty
inline constexpr MessageNumber kNoCaFile = 3635_msg;    // CA file missing or empty
inline constexpr MessageNumber kNoTimeout = 3636_msg;   // time-out not a positive number of seconds
inline constexpr MessageNumber kNoCapacity = 3637_msg;  // a result buffer without room
inline constexpr MessageNumber kUnreadableDocument =
    3638_msg;  // a document cannot be read into the request
inline constexpr MessageNumber kSigningFailed =
    3639_msg;  // key pair unreadable, or signing not set up
inline constexpr MessageNumber kNoTlsContext = 3640_msg;  // the TLS context cannot be made
inline constexpr MessageNumber kNoNotice = 3641_msg;      // no (usable) notice in the answer
inline constexpr MessageNumber kNoSigningUrl = 3642_msg;  // no usable signing address in the answer
inline constexpr MessageNumber kNoPlacedTime = 3643_msg;  // no time placed ready in the answer
inline constexpr MessageNumber kNoDigest = 3644_msg;      // no digest of the signed message
inline constexpr MessageNumber kNoMessageId = 3645_msg;   // no message identifier in the answer
inline constexpr MessageNumber kServiceError = 3646_msg;  // the service's notice is error code 3
}  // namespace prefill_message

// What the caller gives the call.
struct PrefillCall {
  std::string_view message;   // the message document (UTF-8 XML)
  std::string_view metadata;  // the metadata document (UTF-8 XML)
  std::string_view endpoint;  // the service's address from the connection settings
  std::string_view caFile;    // PEM file of the authorities the server must chain to
  int timeout = 0;            // seconds for the connect and for each send and receive
  SigningCredentialsSource credentials;
  // The only host the signing address may name (compared without regard to case); empty: the
  // program's own (soap_ns::kSigningHost).
  std::string_view signingHost;
  // The user's stop of the send (TransferStop.h): it ends the call as a lost connection does.
  // Null: the call cannot be stopped.
  TransferStop* stop = nullptr;
};

// Room of the caller's result texts, terminator included (the web-service client gives 1024
// each). A text that does not fit is cut, except the signing address, the message identifier
// and the digest: an answer whose one does not fit fails instead (a cut one would be wrong).
struct PrefillCapacities {
  std::size_t signingUrl = 1024;
  std::size_t digest = 1024;
  std::size_t messageId = 1024;
  std::size_t placedTime = 1024;
  std::size_t errorText = 1024;
};

// Result codes of a call.
enum class PrefillResult : int {
  kSuccess = 0,
  kNotice = 1,   // success; the service's information notice is in the error text
  kWarning = 2,  // success; the service's warning is in the error text
  kFailure = 3,
};

// What the call hands back (texts in Windows-1252).
struct PrefillAnswer {
  std::string signingUrl;
  std::string digest;  // Base64 SHA-1 digest of the signed "ber:Bericht"
  std::string messageId;
  std::string placedTime;  // local time, "YYYY-MM-DD hh:mm:ss"
  int messageNumber = -1;  // prefill_message number, or -1 (the caller presets it)
  std::string errorText;
  PrefillResult result = PrefillResult::kSuccess;
};

// The request of one call on a context of its own (the generated client's).
class QMVSoap : public OndertekenServiceSOAPProxy {
 public:
  // Longest WS-Addressing message identifier written (the base address and a UUID).
  static constexpr std::size_t kMessageIdCapacity = 114;

  QMVSoap(const PrefillCall& call, const PrefillCapacities& capacities, PrefillAnswer& answer);
  ~QMVSoap() override;
  QMVSoap(const QMVSoap&) = delete;
  QMVSoap& operator=(const QMVSoap&) = delete;

  // The steps in order; true when every one succeeded.
  [[nodiscard]] bool run();

  [[nodiscard]] bool checkArguments();
  [[nodiscard]] bool loadRequest();
  [[nodiscard]] bool addAddressing();
  [[nodiscard]] bool addSignature();
  [[nodiscard]] bool setUpTls();
  [[nodiscard]] bool call();
  [[nodiscard]] bool checkMelding();
  [[nodiscard]] bool copySigningUrl();
  [[nodiscard]] bool copyDigest();
  [[nodiscard]] bool copyPlacedTime();
  [[nodiscard]] bool copyMessageId();

  // The request's security header after signing (null before).
  const _wsse__Security* SecurityHeader() const { return security_; }
  const kzb__KlaarzettenBerichtType& Request() const { return request_; }
  const kzb__KlaarzettenBerichtResponseType& Response() const { return response_; }

 private:
  struct OpenSslKeys;

  // Appends the text on a line of its own (the first text without a line end), cut to the room.
  [[nodiscard]] bool appendErrorText(std::string_view text);
  // Marks the call failed (result 3) and appends the text and, with details, the context's fault.
  void fail(std::string_view text, bool withDetails);
  // Fails with a numbered message.
  void setError(int number, bool withDetails);
  void setWarning(std::string_view text);
  void setNotice(std::string_view text);
  void appendFaultDetails();
  // Reads the XML text into the object (of any element name), strictly; SOAP_OK or the error.
  template <typename T>
  [[nodiscard]] int readDocument(std::string_view text, T& object);
  // The text fits the room of a result (capacity minus the terminator).
  [[nodiscard]] static bool Fits(std::string_view text, std::size_t capacity);

  PrefillCall call_;
  PrefillCapacities capacities_;
  PrefillAnswer& answer_;
  bool ok_ = false;
  kzb__MetaType meta_;
  con__ContentType content_;
  ber__BerichtType message_;
  kzb__KlaarzettenBerichtType request_;
  kzb__KlaarzettenBerichtResponseType response_;
  _wsse__Security* security_ = nullptr;
  std::unique_ptr<OpenSslKeys> keys_;
};

// Runs one call on its own QMVSoap. The answer's message number is left as the caller preset it
// unless a numbered message explains the outcome. True when every step succeeded.
[[nodiscard]] bool SendKlaarzettenBericht(const PrefillCall& call, PrefillAnswer& answer,
                                          const PrefillCapacities& capacities = {});

// Whether an address of an answer may be offered as the signing page: an https address, read by
// a real URL parser (OpenSSL's), of RFC 3986 characters only (no blank, control character or
// backslash, which a browser would read otherwise), without user information, query or fragment,
// whose host is exactly the signing host (any port).
[[nodiscard]] bool IsSigningUrl(std::string_view url, std::string_view signingHost);

// The placed time as this computer's local time, "YYYY-MM-DD hh:mm:ss"; nothing when it cannot
// be represented.
std::optional<std::string> LocalTimeText(long long secondsSinceEpoch);

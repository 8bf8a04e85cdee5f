#pragma once
// SOAP over HTTPS on the gSOAP toolkit: the transport base of the PIN path's connection.
//
// One send: openSoapMessage (a new context), createSoapEnvelope (the request's message wrapped
// in a SOAP 1.1 envelope whose header carries the service's user and password),
// sendSoapMessage (TLS with the server check of ServerCertificateRule.h and the transport guard
// of TransportGuard.h: endpoint, deadline, reply size; post, read the reply into a DOM,
// handleSoapResponse), closeSoapMessage. The answers land in six result slots.
//
// Texts: the message is a UTF-8 XML document (as the message documents write it); user and
// password are Windows-1252 and converted to UTF-8 on their way into the envelope; reply texts
// are converted back to Windows-1252 when they are stored in a slot.
#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "filing/TransportGuard.h"
#include "filing/soap/SoapContext.h"

class TransferStop;
struct soap_dom_element;

// One request of the PIN path, filled by CBxQel::send.
struct SoapRequest {
  std::string endpoint;      // https URL of the receiving service
  std::string user;          // secret: only ever written into the envelope header
  std::string password;      // secret: only ever written into the envelope header
  int connectTimeout = 0;    // seconds (gSOAP's convention)
  int sendTimeout = 0;       // seconds
  int receiveTimeout = 0;    // seconds
  std::string caFile;        // PEM file of the CA certificates the server must chain to
  std::string message;       // the message text; createSoapEnvelope replaces it by the envelope
  std::string dumpFileName;  // test mode: where the request envelope is written (empty: nowhere)
  // The whole exchange, from the connect to the reply's last byte (zero: the transport's bound).
  std::chrono::milliseconds deadline{0};
  // The user's stop of the send (TransferStop.h); null: the exchange cannot be stopped.
  TransferStop* stop = nullptr;
};

class CSoapInterface {
 public:
  static constexpr std::size_t kSlotCount = 6;
  // A slot holds at most this many characters (a 1024-byte buffer with its terminator).
  static constexpr std::size_t kSlotCapacity = 1023;
  enum ResultSlot : std::size_t {
    kMessageId = 0,          // "MessageId"
    kRefersToMessageId = 1,  // "RefersToMessageId"
    kReceiptTime = 2,        // "DatumTijdOntvangst"
    kResultCode = 3,         // error number or the reply's "Code"
    kDescription = 4,        // the reply's "Description"
  };

  // Written in the test-mode request dump in place of the user and the password.
  static constexpr char kSecretMask[] = "********";
  // Name of the test-mode reply dump, in the folder of the request dump.
  static constexpr char kResponseFileName[] = "response.xml";
  // Largest reply the connection accepts, everything read from the connection counted: the
  // service answers with a small acknowledgement or error.
  static constexpr std::size_t kMaxReplyBytes = transport_guard::kDefaultMaxReplyBytes;

  CSoapInterface();
  virtual ~CSoapInterface();
  CSoapInterface(const CSoapInterface&) = delete;
  CSoapInterface& operator=(const CSoapInterface&) = delete;

  // A new context: input in UTF-8 with DOM nodes, output in UTF-8 as a plain XML tree; then
  // setNamespaces. The result is isReady; false when no context could be made.
  [[nodiscard]] bool openSoapMessage();
  // Frees everything of the context and the context itself; true.
  [[nodiscard]] bool closeSoapMessage();
  // Builds the envelope of request.message and puts its text in request.message; false when
  // there is no context or no message, or the message is not well-formed XML.
  [[nodiscard]] bool createSoapEnvelope(SoapRequest& request);
  // Posts request.message and hands the reply to handleSoapResponse; false on any failure (a
  // transport failure leaves the context's error number in the result-code slot). An endpoint
  // that is not "https://" with a host is refused before anything is set up or connected
  // (SOAP_SSL_ERROR); a reply larger than kMaxReplyBytes fails with SOAP_EOM, one that is not
  // complete by request.deadline with SOAP_EOF. A stop (request.stop) ends the exchange as a lost
  // connection does.
  [[nodiscard]] bool sendSoapMessage(SoapRequest& request);

  // Test mode: the request envelope (user and password masked) and the reply are written to
  // files. The server is authenticated as always.
  void SetTestMode(bool on) { testMode_ = on; }
  [[nodiscard]] bool TestMode() const { return testMode_; }

  const std::string& Result(ResultSlot slot) const { return results_[slot]; }
  // Stores at most kSlotCapacity characters.
  void SetResult(ResultSlot slot, std::string_view text);

  // The open context, or null.
  soap* Context() const { return context_.get(); }

 protected:
  // Writes the context's error number in decimal into the result-code slot.
  virtual void handleConnectionError();
  // Test mode only: writes the DOM as XML into the named file.
  virtual void writeResponseFile(const soap_dom_element& dom, const std::string& fileName);
  // Interprets the reply; true when it reports success.
  [[nodiscard, gnu::warn_unused_result]] virtual bool handleSoapResponse(
      soap_dom_element& reply) = 0;
  // Installs the connection's namespace table in the context.
  virtual void setNamespaces() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool isReady() { return true; }

 private:
  // The text of the DOM as gSOAP writes it, or nothing when it cannot be written.
  [[nodiscard]] bool WriteDom(const soap_dom_element& dom, std::string& text);

  bool testMode_ = false;
  std::array<std::string, kSlotCount> results_;
  SoapContextPtr context_;
};

// The file text of a dump: the XML declaration and a line end in front unless the text already
// starts with "<?", and a line end after every ">" that is directly followed by "<".
std::string FormatDumpText(std::string_view xml);

#pragma once
// The web-service clients of the two send paths, which the platform factory hands to the send
// controllers (AbstractPlatformFactory::CreateWebserviceClient, CreatePinServiceClient):
//
//   WxQMVWebserviceClient  places a message ready for signing at the pre-fill service
//                          (SendKlaarzettenBericht, filing/prefill/QmvSoap.h)
//   WxWebServicePin        files a PIN-signed message (SendSignedMessage, filing/BxQel.h)
//
// Each Send reads the connection settings anew, offers the hidden confirmation of the
// destination (Shift, Control and Alt held while sending), runs the one network call on the
// sending thread (SendThread.h) and tells the user of a failure with queued message dialogs.
// The user may stop the call while it runs (SendWait::Stop, TransferStop.h): a send that ended
// without its answer then tells "Het verzenden is afgebroken." (3517) instead of its failure,
// keeps none of its results and answers false, so nothing records it as filed. An answer that
// came whole before the stop counts. They link no GUI library; the user interface's factory makes
// them with MakePrefillClient and MakePinClient.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/iface/WebserviceClient.h"
#include "filing/TransferStop.h"
#include "filing/clients/SendThread.h"
#include "filing/prefill/SigningCredentials.h"

// What the clients need of the program around them.
struct ClientEnvironment {
  std::string settingsFile;            // the connection-settings file
  std::string certificateFile;         // PEM file of the authorities the servers must chain to
  std::function<int()> sendHelpTopic;  // the help topic of send errors (empty: none)
  SigningCredentialsSource signingCredentials;  // the pre-fill path's key pair
  ThreadStarter startThread;                    // empty: StartStandardThread
};

class CAppl;

// The application object's files and send help topic (read at each send's error), and the key
// pair that belongs to its certificate file (SigningCredentials.h). The object outlives the
// clients made with it.
ClientEnvironment ApplicationClientEnvironment(const CAppl& application);

// The caption of the confirmation box that shows the destination.
inline constexpr char kConfirmDestinationTitle[] = "Verzenden naar ...";

class WxQMVWebserviceClient final : public WebserviceClient, private WxSendThreadInterface {
 public:
  // The room of each result text (terminator included).
  static constexpr std::size_t kBufferSize = 1024;

  explicit WxQMVWebserviceClient(ClientEnvironment environment);

  // Places the message (first) with its metadata (second). On failure, and for a notice or a
  // warning of the service, a message dialog is queued.
  [[nodiscard, gnu::warn_unused_result]] bool Send(std::string_view message,
                                                   std::string_view metadata) override;
  // The digest of the signed message.
  std::string ResultText1() const override { return digest_; }
  // The message identifier.
  std::string ResultText2() const override { return messageId_; }
  // The signing address (https).
  std::string ResultText3() const override { return signingUrl_; }
  // The time placed ready, "YYYY-MM-DD hh:mm:ss".
  std::string ResultText4() const override { return placedTime_; }

 private:
  [[nodiscard, gnu::warn_unused_result]] bool RunInThread() override;
  // Queues the outcome of the call as the service or the client reported it.
  void ReportOutcome(bool result);
  // Empties the result texts and the service's notice.
  void ForgetAnswer();

  ClientEnvironment environment_;
  std::string message_;
  std::string metadata_;
  std::string endpoint_;
  std::string signingHost_;  // of the settings; empty: the program's own
  int timeout_ = 0;
  std::string signingUrl_;
  std::string digest_;
  std::string placedTime_;
  std::string notice_;
  std::string messageId_;
  int messageNumber_ = -1;
  int severity_ = 0;
  bool ran_ = false;              // the call ran on the sending thread
  TransferStop* stop_ = nullptr;  // the stop of the send under way
};

class WxWebServicePin final : public WebserviceClient, private WxSendThreadInterface {
 public:
  // The room of the receipt time (terminator included).
  static constexpr std::size_t kReceiptSize = 1024;

  explicit WxWebServicePin(ClientEnvironment environment);

  // Files the message (first; the second is ignored). On failure an error naming the result
  // code is queued; success queues nothing.
  [[nodiscard, gnu::warn_unused_result]] bool Send(std::string_view message,
                                                   std::string_view ignored) override;
  // The PIN path answers only the receipt time (4); 1 to 3 are empty.
  std::string ResultText1() const override { return {}; }
  std::string ResultText2() const override { return {}; }
  std::string ResultText3() const override { return {}; }
  std::string ResultText4() const override { return receiptTime_; }

 private:
  [[nodiscard, gnu::warn_unused_result]] bool RunInThread() override;
  void ReportFailure();

  ClientEnvironment environment_;
  std::string message_;
  std::string resultCode_;
  std::string resultText_;
  std::string receiptTime_;
  TransferStop* stop_ = nullptr;  // the stop of the send under way
};

// The error text of a failed PIN send ("Foutcode: " and the code, the service's text, the
// advice), composed by plain substitution; helpTopic is the send help topic (0: none).
std::string PinFailureText(std::string_view code, std::string_view text, int helpTopic);

std::unique_ptr<WebserviceClient> MakePrefillClient(ClientEnvironment environment);
std::unique_ptr<WebserviceClient> MakePinClient(ClientEnvironment environment);

#include "filing/clients/WebserviceClients.h"

#include <filesystem>
#include <utility>

#include "core/appl/CAppl.h"
#include "core/components/ModelHost.h"
#include "core/iface/KeyState.h"
#include "core/iface/MessageSink.h"
#include "filing/BxQel.h"
#include "filing/ConnectionSettings.h"
#include "filing/prefill/QmvSoap.h"

namespace {

void Queue(MessageKind kind, std::string_view title, std::string text, int helpTopic = 0) {
  QueuedMessage message;
  message.kind = kind;
  message.buttonSet = ButtonSet::kOk;
  message.title = std::string(title);
  message.text = std::move(text);
  message.helpTopic = helpTopic;
  CurrentMessageSink().Queue(message);
}

// The user abandoned the send: cancelled at the destination's confirmation, or stopped while it
// ran.
void QueueAbandoned() {
  Queue(MessageKind::kError, ModelMessageText(5014_msg), ModelMessageText(3517_msg));
}

// Runs the work's call on the sending thread under a stop of its own, which `slot` names to the
// work while it runs. `stopped`: the user stopped a call that did not end whole.
struct StoppableRun {
  bool result;
  bool stopped;
};

StoppableRun RunStoppable(WxSendThreadInterface& work, TransferStop*& slot,
                          const ThreadStarter& start) {
  TransferStop stop;
  slot = &stop;
  const bool result = RunInSendThread(work, start, &stop);
  slot = nullptr;
  return {result, !result && stop.Stopped()};
}

int HelpTopic(const ClientEnvironment& environment) {
  return environment.sendHelpTopic ? environment.sendHelpTopic() : 0;
}

// The hidden confirmation of the destination: while Shift, Control and Alt are all held the
// endpoint is shown first, and Cancel abandons the send (false, with an error queued).
bool DestinationConfirmed(const std::string& endpoint) {
  if (!IsModifierKeyDown(kControlKey) || !IsModifierKeyDown(kShiftKey) ||
      !IsModifierKeyDown(kAltKey)) {
    return true;
  }
  QueuedMessage box;
  box.kind = MessageKind::kInformation;
  box.buttonSet = ButtonSet::kOkCancel;
  box.title = kConfirmDestinationTitle;
  box.text = endpoint;
  if (CurrentMessageSink().ShowNow(box) != MessageAnswer::kCancel) return true;
  QueueAbandoned();
  return false;
}

// At most capacity - 1 characters, as the client's result buffers hold them.
std::string Cut(std::string text, std::size_t capacity) {
  if (text.size() > capacity - 1) text.resize(capacity - 1);
  return text;
}

}  // namespace

ClientEnvironment ApplicationClientEnvironment(const CAppl& application) {
  ClientEnvironment environment;
  environment.settingsFile = application.GetConnectionSettingsFile().FullPath();
  environment.certificateFile = application.GetCertificateFile().FullPath();
  environment.signingCredentials = InstalledSigningCredentials(environment.certificateFile);
  // Read at the error: the PIN send changes the topic while it runs.
  environment.sendHelpTopic = [&application] { return application.GetSendHelpTopic(); };
  return environment;
}

// --- the pre-fill path -----------------------------------------------------------------------

WxQMVWebserviceClient::WxQMVWebserviceClient(ClientEnvironment environment)
    : environment_(std::move(environment)) {}

bool WxQMVWebserviceClient::Send(std::string_view message, std::string_view metadata) {
  ForgetAnswer();
  ran_ = false;
  message_ = std::string(message);
  metadata_ = std::string(metadata);

  SenderConfig settings;
  if (!ReadSenderConfig(settings, environment_.settingsFile)) {
    Queue(MessageKind::kError, environment_.settingsFile, ModelMessageText(5010_msg));
    return false;
  }
  endpoint_ = settings.Endpoint();
  signingHost_ = settings.SigningHost();
  if (!DestinationConfirmed(endpoint_)) return false;

  std::error_code error;
  if (!std::filesystem::is_regular_file(environment_.certificateFile, error)) {
    Queue(MessageKind::kError, environment_.certificateFile, ModelMessageText(5011_msg));
    return false;
  }
  timeout_ = connection_settings::ParseTimeout(settings.SendTimeout());

  const auto [result, stopped] = RunStoppable(*this, stop_, environment_.startThread);
  if (stopped) {
    // As a send whose answer was lost: nothing of it is kept.
    ForgetAnswer();
    QueueAbandoned();
    return false;
  }
  ReportOutcome(result);
  return result;
}

void WxQMVWebserviceClient::ForgetAnswer() {
  signingUrl_.clear();
  digest_.clear();
  placedTime_.clear();
  notice_.clear();
  messageId_.clear();
  messageNumber_ = -1;
  severity_ = 0;
}

bool WxQMVWebserviceClient::RunInThread() {
  ran_ = true;
  PrefillCall call;
  call.message = message_;
  call.metadata = metadata_;
  call.endpoint = endpoint_;
  call.caFile = environment_.certificateFile;
  call.timeout = timeout_;
  call.credentials = environment_.signingCredentials;
  call.signingHost = signingHost_;
  call.stop = stop_;
  PrefillAnswer answer;
  answer.messageNumber = messageNumber_;
  const bool result = SendKlaarzettenBericht(call, answer);
  signingUrl_ = Cut(answer.signingUrl, kBufferSize);
  digest_ = Cut(answer.digest, kBufferSize);
  messageId_ = Cut(answer.messageId, kBufferSize);
  placedTime_ = Cut(answer.placedTime, kBufferSize);
  notice_ = Cut(answer.errorText, kBufferSize);
  messageNumber_ = answer.messageNumber;
  severity_ = static_cast<int>(answer.result);
  return result;
}

void WxQMVWebserviceClient::ReportOutcome(bool result) {
  if (!ran_) return;  // no thread: that was reported already
  std::string text = messageNumber_ != -1 ? ModelMessageText(messageNumber_) : std::string();
  if (!text.empty()) text += "\n";
  text += notice_;
  int severity = severity_;
  // A failure always reaches the user, also when the call ended before it had a reason to give.
  if (!result && severity != 3) {
    severity = 3;
    if (text.empty()) text = ModelMessageText(3630_msg);
  }
  switch (severity) {
    case 1:
    case 2:
      Queue(static_cast<MessageKind>(severity), ModelMessageText(5014_msg), std::move(text));
      break;
    case 3:
      Queue(MessageKind::kError, ModelMessageText(5013_msg), std::move(text),
            HelpTopic(environment_));
      break;
    default:
      break;
  }
}

// --- the PIN path ----------------------------------------------------------------------------

WxWebServicePin::WxWebServicePin(ClientEnvironment environment)
    : environment_(std::move(environment)) {}

bool WxWebServicePin::Send(std::string_view message, std::string_view /*ignored*/) {
  message_ = std::string(message);
  resultCode_.clear();
  resultText_.clear();
  receiptTime_.clear();
  // Unreadable settings are the sender's to report (code "-1"): no box then.
  if (SenderConfig settings; ReadSenderConfig(settings, environment_.settingsFile) &&
                             !DestinationConfirmed(settings.Endpoint())) {
    return false;
  }
  const auto [result, stopped] = RunStoppable(*this, stop_, environment_.startThread);
  if (stopped) {
    // As a send whose answer was lost: nothing of it is kept.
    resultCode_.clear();
    resultText_.clear();
    receiptTime_.clear();
    QueueAbandoned();
    return false;
  }
  if (!result) ReportFailure();
  return result;
}

bool WxWebServicePin::RunInThread() {
  SignedMessageResult result;
  const bool sent =
      SendSignedMessage(environment_.settingsFile, "", message_, result, kReceiptSize, stop_);
  resultCode_ = result.code;
  resultText_ = result.text;
  receiptTime_ = result.receipt;
  return sent;
}

void WxWebServicePin::ReportFailure() {
  const int helpTopic = HelpTopic(environment_);
  Queue(MessageKind::kError, ModelMessageText(3518_msg),
        PinFailureText(resultCode_, resultText_, helpTopic), helpTopic);
}

std::string PinFailureText(std::string_view code, std::string_view text, int helpTopic) {
  std::string composed;
  if (!text.empty()) {
    composed = ModelMessageText(3519_msg) + "\n\nFoutcode: " + std::string(code) + "\n\n" +
               std::string(text) + "\n";
    if (helpTopic == 0) composed += "\n" + ModelMessageText(3520_msg);
    return composed;
  }
  // A code of the program's own ("-1": no connection) is shown as the service's general one.
  const std::string shown = !code.empty() && code.front() == '-' ? "20000" : std::string(code);
  composed = "Foutcode: " + shown + "\n\n";
  composed += helpTopic != 0 ? ModelMessageText(3519_msg) + "\n" : ModelMessageText(3515_msg);
  return composed;
}

std::unique_ptr<WebserviceClient> MakePrefillClient(ClientEnvironment environment) {
  return std::make_unique<WxQMVWebserviceClient>(std::move(environment));
}

std::unique_ptr<WebserviceClient> MakePinClient(ClientEnvironment environment) {
  return std::make_unique<WxWebServicePin>(std::move(environment));
}

/*
 * Sends one PIN-signed message. send reads the connection settings and fills a SoapRequest with
 * the endpoint, credentials, time-outs, overall deadline, CA file, message, dump name and stop. It
 * then opens, wraps and sends the request through the CSoapQel connection, rewrites the receipt
 * time on success or normalises the result code on failure, and closes. SendSignedMessage runs one
 * CBxQel and cuts the connection's result slots to the caller's sizes; the free functions are the
 * number and text transforms that send uses.
 */
#include "filing/BxQel.h"

#include <algorithm>
#include <cstdint>

#include "filing/ConnectionSettings.h"
#include "filing/TransportGuard.h"

namespace {

std::string PathOrNone(std::string_view path) {
  // A path over kMaxPathLength characters becomes empty, which send treats as no settings file, or
  // as no test mode for the dump name.
  return path.size() > CBxQel::kMaxPathLength ? std::string() : std::string(path);
}

// The CA file named by the settings, relative to the settings file's folder.
std::string CaFilePath(const std::string& settingsPath, const std::string& caFile) {
  constexpr std::size_t kMaxJoinedPrefix = 1022;
  // A settings path longer than this is not joined; the CA file name is used as given.
  if (settingsPath.size() > kMaxJoinedPrefix) return caFile;
  const std::size_t slash = settingsPath.find_last_of('/');
  // With no '/', the bare CA name is returned; with one, "conf/qel.cfg" and "ca.pem" give
  // "conf/ca.pem".
  if (slash == std::string::npos) return caFile;
  return settingsPath.substr(0, slash) + '/' + caFile;
}

}  // namespace

CBxQel::CBxQel(std::string_view settingsPath, std::string_view testFileName)
    : settingsPath_(PathOrNone(settingsPath)), testFileName_(PathOrNone(testFileName)) {}

CBxQel::~CBxQel() = default;

bool CBxQel::send() {
  SenderConfig settings;
  // An empty path (none or too long) or an unreadable file stops before any connection is opened,
  // with "-1" as the code.
  if (settingsPath_.empty() || !ReadSenderConfig(settings, settingsPath_)) {
    connection_.SetResult(CSoapInterface::kResultCode, "-1");
    return false;
  }

  SoapRequest request;
  request.endpoint = settings.Endpoint();
  request.user = settings.User();
  request.password = settings.Password();
  request.connectTimeout = EffectiveTimeout(settings.ConnectTimeout(), kDefaultConnectTimeout);
  request.sendTimeout = EffectiveTimeout(settings.SendTimeout(), kDefaultSendTimeout);
  request.receiveTimeout = EffectiveTimeout(settings.ReceiveTimeout(), kDefaultReceiveTimeout);
  request.deadline =
      SendDeadline(request.connectTimeout, request.sendTimeout, request.receiveTimeout);
  request.caFile = CaFilePath(settingsPath_, settings.CaFile());
  request.message = message_;
  request.dumpFileName = testFileName_;
  request.stop = stop_;
  // Any non-empty dump name turns test mode on.
  connection_.SetTestMode(!testFileName_.empty());

  // The && chain stops at the first step that fails, so a failed open never reaches the envelope
  // or the send.
  const bool sent = connection_.openSoapMessage() && connection_.createSoapEnvelope(request) &&
                    connection_.sendSoapMessage(request);
  if (sent) {
    connection_.SetResult(CSoapInterface::kReceiptTime,
                          RewriteReceiptTime(connection_.Result(CSoapInterface::kReceiptTime)));
  } else {
    connection_.SetResult(CSoapInterface::kResultCode,
                          NormaliseResultCode(connection_.Result(CSoapInterface::kResultCode)));
  }
  // Closed on both outcomes, after the result slots were rewritten.
  static_cast<void>(connection_.closeSoapMessage());  // releasing the context cannot fail
  return sent;
}

int EffectiveTimeout(std::string_view text, int fallback) {
  const int seconds = connection_settings::ParseTimeout(text);
  return seconds > 0 ? seconds : fallback;
}

std::chrono::milliseconds SendDeadline(int connectTimeout, int sendTimeout, int receiveTimeout) {
  // Summed in 64 bits so three large time-outs cannot overflow int; the defaults give 30 + 60 +
  // 120 = 210 s, which is then capped at kDefaultDeadline.
  const std::chrono::seconds total(std::int64_t{connectTimeout} + sendTimeout + receiveTimeout);
  return std::min<std::chrono::milliseconds>(total, transport_guard::kDefaultDeadline);
}

std::string NormaliseResultCode(std::string_view code) {
  // A two-character code "42" gives "20" + "0" + "42" = "20042"; "1234" and "-5" both give "-1".
  if (code.empty() || code.size() > 3 || code.front() == '-') return "-1";
  return std::string("20") + std::string(3 - code.size(), '0') + std::string(code);
}

std::string RewriteReceiptTime(std::string_view time) {
  if (time.size() != 14) return std::string(time);
  std::string out;
  out.reserve(19);
  // Characters 6-7, 4-5 and 0-3 give day, month and year, then 8-9, 10-11 and 12-13 the time; the
  // characters are not checked to be digits.
  out.append(time.substr(6, 2)).append("-").append(time.substr(4, 2)).append("-");
  out.append(time.substr(0, 4)).append(" ").append(time.substr(8, 2)).append(":");
  out.append(time.substr(10, 2)).append(":").append(time.substr(12, 2));
  return out;
}

bool SendSignedMessage(std::string_view settingsPath, std::string_view testFileName,
                       std::string_view message, SignedMessageResult& result,
                       std::size_t receiptSize, TransferStop* stop) {
  CBxQel sender(settingsPath, testFileName);
  sender.SetMessage(message);
  sender.SetStop(stop);
  const bool sent = sender.send();
  const CSoapQel& connection = sender.Connection();
  // Code and text are filled only on failure; on success they keep whatever the caller left in
  // them.
  if (!sent) {
    result.code =
        connection.Result(CSoapInterface::kResultCode).substr(0, SignedMessageResult::kCodeLength);
    result.text =
        connection.Result(CSoapInterface::kDescription).substr(0, SignedMessageResult::kTextLength);
  }
  // A receiptSize of 0 gives an empty receipt; otherwise receiptSize - 1 would wrap to the largest
  // size_t and let the whole text through.
  result.receipt = receiptSize == 0
                       ? std::string()
                       : connection.Result(CSoapInterface::kReceiptTime).substr(0, receiptSize - 1);
  return sent;
}

#pragma once
// The PIN path's sender: reads the connection settings, sends one PIN-signed message to the
// receiving service over CSoapQel, and turns the outcome into a result code, a text and a
// receipt time. SendSignedMessage is what the PIN web-service client runs on the sending thread.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "filing/SoapQel.h"

class CBxQel {
 public:
  // Paths of more than this many characters count as none.
  static constexpr std::size_t kMaxPathLength = 260;
  // Time-outs used when the settings give none (0 or not a number) or a negative one: a send
  // must always end, also when the server cannot be reached or stops answering.
  static constexpr int kDefaultConnectTimeout = 30;
  static constexpr int kDefaultSendTimeout = 60;
  static constexpr int kDefaultReceiveTimeout = 120;

  // testFileName: the request dump of test mode (empty: no test mode).
  CBxQel(std::string_view settingsPath, std::string_view testFileName);
  virtual ~CBxQel();
  CBxQel(const CBxQel&) = delete;
  CBxQel& operator=(const CBxQel&) = delete;

  // The message to send: a UTF-8 XML document.
  void SetMessage(std::string_view message) { message_.assign(message); }
  // The user's stop of the send (null: none).
  void SetStop(TransferStop* stop) { stop_ = stop; }

  // Sends the message. True on an acknowledgement, with its receipt time in the connection's
  // receipt slot (rewritten to "DD-MM-YYYY hh:mm:ss" when it came as 14 digits). False
  // otherwise, with the normalised code (NormaliseResultCode) in the result-code slot: "-1"
  // when the settings cannot be read.
  [[nodiscard]] bool send();

  const CSoapQel& Connection() const { return connection_; }

 private:
  std::string message_;
  TransferStop* stop_ = nullptr;
  CSoapQel connection_;
  std::string settingsPath_;
  std::string testFileName_;
};

// The time-out (seconds) of a settings text; fallback when the text gives none (0, not a number)
// or a negative one.
int EffectiveTimeout(std::string_view text, int fallback);

// The deadline of one send over the whole exchange: the three time-outs (seconds) together, and
// never more than transport_guard::kDefaultDeadline (120 s), the one overall deadline the user
// waits at most, however long each wait of its own may be. The time-outs themselves still bound
// every single wait.
std::chrono::milliseconds SendDeadline(int connectTimeout, int sendTimeout, int receiveTimeout);

// The result code as the PIN client reports it: a code of one to three characters becomes a
// five-character code "20" + the code padded with zeros ("7" -> "20007", "404" -> "20404");
// an empty code, a code of four or more characters and one that starts with "-" become "-1".
std::string NormaliseResultCode(std::string_view code);

// A receipt time of exactly 14 characters "YYYYMMDDhhmmss" becomes "DD-MM-YYYY hh:mm:ss"; any
// other text is returned unchanged.
std::string RewriteReceiptTime(std::string_view time);

// What SendSignedMessage gives back, cut as the PIN client's buffers require.
struct SignedMessageResult {
  static constexpr std::size_t kCodeLength = 400;
  static constexpr std::size_t kTextLength = 800;
  std::string code;     // on failure: the normalised result code
  std::string text;     // on failure: the reply's description (may be empty)
  std::string receipt;  // always: the receipt time (empty unless acknowledged)
};

// Sends one PIN-signed message with the settings file at settingsPath; testFileName as for
// CBxQel. receiptSize is the size of the caller's receipt buffer (it gets at most
// receiptSize - 1 characters). A stop ends the send as a lost connection does.
[[nodiscard]] bool SendSignedMessage(std::string_view settingsPath, std::string_view testFileName,
                                     std::string_view message, SignedMessageResult& result,
                                     std::size_t receiptSize = 1024, TransferStop* stop = nullptr);

#pragma once
// One send on one path: the request is filed, for every person who files, in one of two ways.
//   SendRun           walks the persons: fills the message documents from the model, hands their
//                     texts to the web-service client, shows the progress, and records each
//                     person's result as soon as that person's message was accepted
//     PrefillSendRun  the pre-fill path: places the request at the pre-fill service, stores the
//                     digest and builds the address of the signing page
//     PinSendRun      the PIN path: files the request signed with a PIN
// RunPrefillSend and RunPinSend make one on the caller's stack for one send; the product's send
// service (product/appl/SendService.h) runs them with its documents and a client of its own. A
// run is no screen's controller: it has no view, no parent and no binding. The wait dialog is the
// one the client brings (the platform factory's).
//
// Recording as soon as a person's message is accepted (send type, success, time; on the pre-fill
// path also the digest and the signing address so far) means that a send that fails at the
// second person leaves the first recorded as sent; a later send skips a person whose send on the
// same path is recorded as succeeded (a change of the request clears that record), so nobody's
// request is filed twice.
//
// The user may stop the send at the progress dialog: the transfer under way ends as one whose
// answer was lost (the client says so), and no person after it is sent. Stopped before or while
// a person's message is made, the run ends with the same words, "Het verzenden is afgebroken."
// (3517), instead of an error of the message.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gom/ChildPath.h"
#include "core/gom/GomHost.h"
#include "core/iface/WebserviceClient.h"
#include "core/text/MessageNumber.h"
#include "formengine/send/ProgressScreen.h"
#include "formengine/send/SendProgress.h"
#include "formengine/send/SendServices.h"

class SendRun {
 public:
  SendRun(SendDocuments& documents, std::vector<std::string> personKeys,
          std::unique_ptr<WebserviceClient> client, MessageNumber progressTitle, char sendType);
  virtual ~SendRun();
  SendRun(const SendRun&) = delete;
  SendRun& operator=(const SendRun&) = delete;

  // Fills both documents of the current person and takes their texts; false when it cannot.
  [[nodiscard, gnu::warn_unused_result]] virtual bool PrepareMessages() = 0;
  // Stores what the client answered for person i; false when the answer is incomplete.
  [[nodiscard, gnu::warn_unused_result]] virtual bool StoreReply(int person) = 0;

  // Opens the progress screen and the band tracker (two bands per person).
  void OpenProgress();
  // Sends for every person in order (see above); true only when every person of the request is
  // accepted. Refused before anything is sent, with an error the user can act on: a list that
  // does not name each person of the request once, the filer first and the partner only on a
  // joint request (5116; an empty list, a repeated key, a person left out), a partner with the
  // filer's citizen number (5119), a key of nobody in the request (5120). Without a client error
  // 5012 is queued. The current person is reset afterwards.
  [[nodiscard]] bool SendAll();
  // Closes the progress screen (only the one it opened) and the tracker.
  void CloseProgress();

  int PersonCount() const { return static_cast<int>(personKeys_.size()); }
  char SendType() const { return sendType_; }

 protected:
  // Whether the current person's send on this path is already recorded as succeeded; such a
  // person is not sent again.
  [[nodiscard, gnu::warn_unused_result]] virtual bool AlreadySent(int person);
  // Releases both documents and forgets their texts.
  void ReleaseDocuments();
  // The caption of this path's errors: 5113 on the pre-fill path, 3515 on the PIN path.
  MessageNumber ErrorTitle() const;
  // The messages could not be made: the error (text, title) is queued, or 3517 when the user
  // stopped the send meanwhile.
  void ReportUnmadeMessages(MessageNumber text, MessageNumber title) const;
  // Whether the user stopped the send at the progress dialog.
  [[nodiscard]] bool StoppedByUser() const;
  SendProgressSink* DocumentProgress();

  SendDocuments& documents_;
  std::unique_ptr<SendDocument> document1_;
  std::unique_ptr<SendDocument> document2_;
  std::string messageText1_;
  std::string messageText2_;
  std::unique_ptr<WebserviceClient> client_;

 private:
  // The current person's send type, success and the client's time.
  void RecordSent();
  // The filer, and the partner on a joint request; none without a model.
  static std::vector<Person> PersonsOfTheRequest();
  // Whether the keys name exactly those persons, in that order; the error is queued when not.
  [[nodiscard]] bool KeysNameThePersonsOfTheRequest();
  // Whether each of them is recorded as sent on this path.
  [[nodiscard]] bool EveryPersonAccepted();

  std::vector<std::string> personKeys_;
  MessageNumber progressTitle_;
  char sendType_;
  ProgressScreen progressScreen_;
  std::unique_ptr<SendProgress> progress_;
};

// Where the pre-fill path writes: the signing address below the filer's request, each person's
// digest below that person's.
struct PrefillTargets {
  ReadPath signingAddress;
  ReadPath digest;
};

class PrefillSendRun final : public SendRun {
 public:
  static constexpr char kSendType = 'U';

  PrefillSendRun(SendDocuments& documents, std::vector<std::string> personKeys,
                 std::unique_ptr<WebserviceClient> client, const PrefillTargets& targets);

  // The message (template 0, with progress) and the metadata (template 2); error 5115 when
  // either gives no text.
  [[nodiscard, gnu::warn_unused_result]] bool PrepareMessages() override;
  // The digest (result 1) to the reply path and the message identifier (result 2) kept; then
  // the signing address so far to the address path.
  [[nodiscard, gnu::warn_unused_result]] bool StoreReply(int person) override;
  // The signing address of all persons to the address path: error 5116 for a count other than
  // 1 or 2, error 5118 for an address that is not https or too long.
  [[nodiscard]] bool BuildSigningAddress();

  const std::vector<std::string>& ReplyTexts() const { return replyTexts_; }
  const std::vector<std::string>& MessageIds() const { return encodedIds_; }

 protected:
  // Also needs the person's identifier from the recorded address (else it is sent again).
  [[nodiscard, gnu::warn_unused_result]] bool AlreadySent(int person) override;

 private:
  // The address of the persons 0 .. count-1; nothing (error 5118 queued) when there can be none,
  // or the address member cannot hold it whole.
  std::optional<std::string> AddressOf(std::size_t count);
  // Writes that address; false (error 5118 queued) when it cannot be.
  [[nodiscard]] bool WriteAddress(std::size_t count);

  PrefillTargets targets_;
  std::string base_;                     // the signing page's base address
  std::vector<std::string> replyTexts_;  // by person
  std::vector<std::string> encodedIds_;  // by person, percent-encoded
};

class PinSendRun final : public SendRun {
 public:
  static constexpr char kSendType = 'I';

  // elementText: the element of the PIN message that receives the filing message.
  PinSendRun(SendDocuments& documents, std::vector<std::string> personKeys,
             std::unique_ptr<WebserviceClient> client, std::string elementText);

  // The filing message (template 0, with progress) put into the PIN message (template 3);
  // error 5015 when that gives no text. Only one text is sent.
  [[nodiscard, gnu::warn_unused_result]] bool PrepareMessages() override;
  [[nodiscard, gnu::warn_unused_result]] bool StoreReply(int /*person*/) override {
    return true;  // the PIN path keeps nothing but the time, recorded with the send
  }

 private:
  std::string elementText_;
};

// One pre-fill send: opens the progress, sends for every person, builds the signing address,
// closes the progress. True when all of it succeeded. Without a client error 5012 is queued.
[[nodiscard]] bool RunPrefillSend(SendDocuments& documents,
                                  std::unique_ptr<WebserviceClient> client,
                                  const std::vector<std::string>& personKeys,
                                  const PrefillTargets& targets);
// One PIN send, likewise.
[[nodiscard]] bool RunPinSend(SendDocuments& documents, std::unique_ptr<WebserviceClient> client,
                              const std::vector<std::string>& personKeys,
                              std::string_view elementText);

// The text of the member a path names below the filer's request; nothing when it does not
// resolve.
std::optional<std::string> FilerTextAt(const ReadPath& path);

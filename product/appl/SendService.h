#pragma once
// The product's send service: the one owner of the send workflow. The composition root builds it
// once the application object has started, with the message documents, a maker of each path's
// web-service client (the platform factory's, which brings the wait dialog), the browser that
// opens the signing page and the backup of the saved return, and hands it to the application
// object (XRCAppl::SetSendService). The script's send action reaches it through one hook:
// CVerzend::ACTVerzend -> the model host's SendReturn -> CAppl::SendReturn (which saves before
// and after) -> XRCAppl::Send -> SendService::Send.
//
// It files the request of the filer and, on a joint request, of the partner:
//   not a PIN edition   the request is placed ready for signing (RunPrefill); the signing address
//                       goes to the filer's sUrl, each person's digest to sDigest; after a
//                       successful send the browser opens the signing page
//   a PIN edition       the request is marked not done and saved, filed with the PIN (RunPin)
//                       under send help topic 630, backed up after a successful send
//                       (ReturnBackup.h), and saved again
// A person whose send is recorded as accepted is never filed again, and keeps its receipt: a
// retry after a send that failed at the second person files only that one. A change after any
// send may ask first (the application's sent flag is set; product/send/ChangeAfterSend.h): of a
// request sent as a whole any change asks and a yes clears the record of both persons, so that
// the changed request is filed anew; of one sent for one person only, only a change of that
// person asks and a yes clears only that person's record.
//
// Sending is one task for the request, opened for the filer, on the screen of the edition:
// VERZEPIN (PIN editions: whether the PIN is known and the PIN typed twice for each person who
// signs) or VERZEND (the signing page: "verzenden", then the page's address to copy when the
// browser did not open, product commands 802 and 803). Both are enabled by the send component's
// relevance, warn when the request is not complete (VDone), send through the screen's accept
// action (ACTVerzend) and leave the PINs behind (ACTResetVerzendScherm); a successful send marks
// the task done. Changes on these two screens ask nothing (XRProductHooks::ConfirmChangeAfterSend).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/iface/WebserviceClient.h"
#include "formengine/send/SendRun.h"

class XRCAppl;
class XRCGOM;
class SendDocuments;

// The message type of the PIN path.
inline constexpr std::string_view kPinMessageType = "IBPVZorgXR2013";
// The help topic of the send while the PIN send runs.
inline constexpr int kPinSendHelpTopic = 630;

// The citizen numbers of the persons who file: the filer's, then the partner's on a joint
// request; the list ends with an empty entry, as the send runs read it.
std::vector<std::string> SendingCitizenNumbers(XRCGOM& root);

// What the service works with. A missing part fails the send that needs it (the documents and
// clients queue their error; the browser and the backup are reported as missing hooks).
struct SendServiceParts {
  SendDocuments* documents = nullptr;
  // A new client for each send: the pre-fill path's and the PIN path's.
  std::function<std::unique_ptr<WebserviceClient>()> prefillClient;
  std::function<std::unique_ptr<WebserviceClient>()> pinClient;
  // Opens the signing page; false when no browser opened (the address stays on the screen).
  std::function<bool(const std::string& address)> openSigningPage;
  // Backs the saved return up after a successful PIN send.
  std::function<bool()> backup;
};

class SendService {
 public:
  SendService(XRCAppl& application, SendServiceParts parts);
  virtual ~SendService() = default;
  SendService(const SendService&) = delete;
  SendService& operator=(const SendService&) = delete;

  // The send; true when the request was sent (and, on the PIN path, saved after it). False
  // without this product's root, when no send component applies on the PIN path, or when a save
  // fails (the save reports that itself).
  [[nodiscard]] bool Send();

 protected:
  // One run on each path for the persons who file (virtual: the tests record the runs).
  [[nodiscard]] virtual bool RunPrefill(const std::vector<std::string>& numbers,
                                        const PrefillTargets& targets);
  [[nodiscard]] virtual bool RunPin(const std::vector<std::string>& numbers,
                                    std::string_view messageType);

 private:
  [[nodiscard]] bool SendWithPin(XRCGOM& root, const std::vector<std::string>& numbers);
  // The PIN run; after a successful one the queued messages are shown and the return backed up.
  [[nodiscard]] bool PinAndBackup(const std::vector<std::string>& numbers);
  // The pre-fill run; after a successful one the queued messages are shown and the signing page
  // opened.
  [[nodiscard]] bool PrefillAndOpen(const std::vector<std::string>& numbers);

  XRCAppl& application_;
  SendServiceParts parts_;
};

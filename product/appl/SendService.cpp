#include "product/appl/SendService.h"

#include <utility>

#include "core/appl/CAppl.h"
#include "core/appl/ProductHooks.h"
#include "core/components/ModelHost.h"
#include "core/gom/Attribute.h"
#include "core/gom/CalcCache.h"
#include "core/iface/MessageSink.h"
#include "product/appl/XRCAppl.h"
#include "product/return/XRCAangifte.h"
#include "product/root/ProductPaths.h"
#include "product/root/XRCGOM.h"
#include "product/send/XRCVerzend.h"

namespace {

XRCVerzend* SendOf(XRCGOM& root, Person person) {
  XRCAangifte* request = root.Request(person);
  return request != nullptr ? dynamic_cast<XRCVerzend*>(request->SendComponent()) : nullptr;
}

bool Applies(XRCVerzend* send) { return send != nullptr && send->IsApplicable(); }

// Values the send writes on the user's behalf: logged, not reported to the screens; the cache
// forgets what it derived from them.
void WriteFalse(Attribute& attribute) {
  Write(attribute, GomValue::FromBool(false), kForced);
  CalcCache::Instance().InvalidateAll();
}

// The send help topic for the length of the PIN send; the one before comes back whatever happens.
class ScopedSendHelpTopic {
 public:
  ScopedSendHelpTopic(CAppl& application, int topic)
      : application_(application), remembered_(application.GetSendHelpTopic()) {
    application_.SetSendHelpTopic(topic);
  }
  ~ScopedSendHelpTopic() { application_.SetSendHelpTopic(remembered_); }
  ScopedSendHelpTopic(const ScopedSendHelpTopic&) = delete;
  ScopedSendHelpTopic& operator=(const ScopedSendHelpTopic&) = delete;

 private:
  CAppl& application_;
  int remembered_;
};

// After a send that filed anybody, a change of what was filed asks first, and a yes clears its
// record (product/send/ChangeAfterSend.h): the changed part is filed anew.
void GuardWhatWasSent(XRCAppl& application, XRCGOM& root) {
  XRCVerzend* filer = SendOf(root, Person::kTaxpayer);
  if (filer != nullptr && filer->IsSentInPart()) application.SetSentFlag(true);
}

}  // namespace

std::vector<std::string> SendingCitizenNumbers(XRCGOM& root) {
  std::vector<std::string> numbers{root.CitizenNumberDeclarant()};
  if (root.IsJointRequest()) numbers.push_back(root.CitizenNumberPartner());
  numbers.emplace_back();  // the end of the list
  return numbers;
}

SendService::SendService(XRCAppl& application, SendServiceParts parts)
    : application_(application), parts_(std::move(parts)) {}

bool SendService::Send() {
  XRCGOM* root = dynamic_cast<XRCGOM*>(application_.GetDataRoot());
  if (root == nullptr) {
    ReportMissingHook("SendService::Send", "the data root is not this product's");
    return false;
  }
  const std::vector<std::string> numbers = SendingCitizenNumbers(*root);
  if (!application_.UsesPin()) {
    const bool placed = PrefillAndOpen(numbers);
    GuardWhatWasSent(application_, *root);
    return placed;
  }
  return SendWithPin(*root, numbers);
}

bool SendService::SendWithPin(XRCGOM& root, const std::vector<std::string>& numbers) {
  XRCVerzend* filer = SendOf(root, Person::kTaxpayer);
  const bool filerApplies = Applies(filer);
  const bool partnerApplies = root.JointPartnerSendApplies();
  if (!filerApplies && !partnerApplies) return false;

  // The request is not done until it is filed again. A person whose send is recorded as accepted
  // is not filed a second time (a retry after a send that failed at the second person files only
  // the second); a change of the request since then has cleared that record.
  if (filer != nullptr) WriteFalse(filer->bDone_);
  if (!application_.SaveReturn()) return false;

  bool sent = false;
  {
    const ScopedSendHelpTopic topic(application_, kPinSendHelpTopic);
    sent = PinAndBackup(numbers);
  }
  GuardWhatWasSent(application_, root);
  if (!application_.SaveReturn()) return false;
  if (Applies(filer)) WriteFalse(filer->bVerzondenEnGewijzigd_);
  return sent;
}

bool SendService::PinAndBackup(const std::vector<std::string>& numbers) {
  const bool sent = RunPin(numbers, kPinMessageType);
  if (sent) {
    ShowQueuedMessages();
    // The backup shows its own problems; they never fail the send.
    if (!parts_.backup || !parts_.backup())
      ReportMissingHook("SendService::Send", "no backup of the return");
  }
  return sent;
}

bool SendService::PrefillAndOpen(const std::vector<std::string>& numbers) {
  const bool sent =
      RunPrefill(numbers, PrefillTargets{product_path::kSigningAddress, product_path::kSendDigest});
  if (sent) {
    ShowQueuedMessages();
    const std::optional<std::string> address = FilerTextAt(product_path::kSigningAddress);
    if (parts_.openSigningPage && address) {
      // Without a browser the signing address stays on the send screen, where it can be copied.
      [[maybe_unused]] const bool opened = parts_.openSigningPage(*address);
    }
  }
  return sent;
}

bool SendService::RunPrefill(const std::vector<std::string>& numbers,
                             const PrefillTargets& targets) {
  if (parts_.documents == nullptr) {
    QueueMessageDialog(MessageKind::kError, ButtonSet::kDefault, ModelMessageText(5113_msg),
                       ModelMessageText(5115_msg));
    return false;
  }
  return RunPrefillSend(*parts_.documents, parts_.prefillClient ? parts_.prefillClient() : nullptr,
                        numbers, targets);
}

bool SendService::RunPin(const std::vector<std::string>& numbers, std::string_view messageType) {
  if (parts_.documents == nullptr) {
    QueueMessageDialog(MessageKind::kError, ButtonSet::kDefault, ModelMessageText(3515_msg),
                       ModelMessageText(5015_msg));
    return false;
  }
  return RunPinSend(*parts_.documents, parts_.pinClient ? parts_.pinClient() : nullptr, numbers,
                    messageType);
}

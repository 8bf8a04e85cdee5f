#include "product/appl/ProductSend.h"

#include <utility>

#include "core/appl/CAppl.h"
#include "core/appl/ProductHooks.h"
#include "core/gom/Attribute.h"
#include "core/gom/CalcCache.h"
#include "product/appl/XRCAppl.h"
#include "product/return/XRCAangifte.h"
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

// After a send that filed anybody, a change of the request asks first, and a yes clears what was
// recorded (XRCVerzend::ResetSendState): the changed request is filed anew, each person.
void GuardWhatWasSent(XRCAppl& application, XRCGOM& root) {
  XRCVerzend* filer = SendOf(root, Person::kTaxpayer);
  if (filer != nullptr && filer->IsSentInPart()) application.SetSentFlag(true);
}

bool SendWithPin(XRCAppl& application, XRCGOM& root, const std::vector<std::string>& numbers) {
  XRCVerzend* filer = SendOf(root, Person::kTaxpayer);
  const bool filerApplies = Applies(filer);
  const bool partnerApplies = root.JointPartnerSendApplies();
  if (!filerApplies && !partnerApplies) return false;

  // The request is not done until it is filed again. A person whose send is recorded as accepted
  // is not filed a second time (a retry after a send that failed at the second person files only
  // the second); a change of the request since then has cleared that record.
  if (filer != nullptr) WriteFalse(filer->bDone_);
  if (!application.SaveReturn()) return false;

  bool sent = false;
  {
    const ScopedSendHelpTopic topic(application, kPinSendHelpTopic);
    sent = application.SendMessageAndBackup(numbers, kPinMessageType);
  }
  GuardWhatWasSent(application, root);
  if (!application.SaveReturn()) return false;
  if (Applies(filer)) WriteFalse(filer->bVerzondenEnGewijzigd_);
  return sent;
}

}  // namespace

std::vector<std::string> SendingCitizenNumbers(XRCGOM& root) {
  std::vector<std::string> numbers{root.CitizenNumberDeclarant()};
  if (root.IsJointRequest()) numbers.push_back(root.CitizenNumberPartner());
  numbers.emplace_back();  // the end of the list
  return numbers;
}

bool SendRequest(XRCAppl& application) {
  XRCGOM* root = dynamic_cast<XRCGOM*>(application.GetDataRoot());
  if (root == nullptr) {
    ReportMissingHook("SendRequest", "the data root is not this product's");
    return false;
  }
  const std::vector<std::string> numbers = SendingCitizenNumbers(*root);
  if (!application.UsesPin()) {
    const bool placed = application.SendViaBrowser(kSigningAddressPath, kDigestPath, numbers);
    GuardWhatWasSent(application, *root);
    return placed;
  }
  return SendWithPin(application, *root, numbers);
}

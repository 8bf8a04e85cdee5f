/*
 * Builds and runs the product's application object. The constructor gives the generic object its
 * identity, help topics and the three document kinds it accepts, then makes the form-engine host
 * and the take-over platform from the handed-in factories, handing each the object itself, and
 * registers the object last. Later calls go through the parts: CreateRoot uses the root factory
 * and passes the take-over platform to a product root; Send goes to the send service set after the
 * start. RefreshAfterLoad clears what a load leaves stale: the calculation cache, the form
 * engine's tasks and the take-over busy flag.
 */
#include "product/appl/XRCAppl.h"

#include "core/appl/ProductHooks.h"
#include "core/gom/CalcCache.h"
#include "core/iface/FormEngineHost.h"
#include "core/root/CGOM.h"
#include "core/values/Calendar.h"
#include "formengine/FormEngineContext.h"
#include "product/appl/SendService.h"
#include "product/root/XRCGOM.h"
#include "product/takeover/COvernemen.h"

namespace {

// The header of an earlier file kind: "%s%4d%s" of the description, the year and CR LF 0x1A.
std::string EarlierHeader(std::string_view description, int year) {
  // Pads the year on the left with spaces to four characters: 2012 stays "2012", 812 becomes "
  // 812"; a year of five or more digits is kept whole.
  std::string year4 = std::to_string(year);
  if (year4.size() < 4) year4.insert(0, 4 - year4.size(), ' ');
  return std::string(description) + year4 + "\r\n\x1a";
}

}  // namespace

XRCAppl::XRCAppl(ProductParts parts) : parts_(std::move(parts)) {
  SetTitle(std::string(kProductTitle));
  SetTaxYear(2013);
  SetVersionMajor(1);
  SetVersionMinor(10);
  SetBuildNumber(1130);
  SetRevisionNumber(2350);
  SetVersionText("11");
  SetProductCode("XR");
  SetExtraCode("XR");
  SetDocumentTypeCode(kProductTypeCode);
  GetProductFile().Set("", "", "XRD", "Verzoek");
  SetFileManagerHelpTopic(815);
  SetSendHelpTopic(5006);
  SetHelpTopicA(-1);
  SetHelpTopicB(-1);
  SetHelpTopicC(-1);

  // The list is cleared first, so only these three kinds are accepted; the own kind's header is
  // read from the product file, which must therefore be set before this point.
  auto& kinds = DocumentKinds();
  kinds.clear();
  kinds.push_back({GetProductFile().HeaderText(), ".XRD", "Tarvalon", kProductTypeCode, 2013, true,
                   kDocumentOwn});
  kinds.push_back({EarlierHeader("Aangifte IB", 2012), ".IBD", "Aangifte inkomstenbelasting",
                   0x4942, 2012, true, kDocumentTakeOver});
  kinds.push_back({EarlierHeader("Verzoek XR", 2012), ".XRD", "Tarvalon", kProductTypeCode, 2012,
                   true, kDocumentTakeOver});

  SetDeadlineYearOffset(2);
  // The factories receive the object after its identity and kinds are set, so anything they read
  // from it is already filled in.
  if (parts_.makeApplicationHost) applicationHost_ = parts_.makeApplicationHost(*this);
  if (parts_.makeTakeOverPlatform) takeOverPlatform_ = parts_.makeTakeOverPlatform(*this);
  // Registered only after every part has been made.
  RegisterSingleton();
}

// The body runs before the members are destroyed, so the engine's pointer is cleared while the
// host it points to still exists.
XRCAppl::~XRCAppl() {
  // The form engine never keeps a host of an object that is gone.
  if (applicationHost_ != nullptr && Engine().application == applicationHost_.get())
    Engine().application = nullptr;
}

bool XRCAppl::UsesPin() const { return Identity().IsPinEdition(); }

std::string XRCAppl::FormCode() {
  // Built on the first call and cached; the platform letter is not read again after that.
  if (formCode_.empty()) {
    const char letter = GetPlatformLetter();
    formCode_ = std::string(kFormCodeText) + (letter == 'M' ? 'A' : letter);
  }
  return formCode_;
}

bool XRCAppl::ResourceFilesPresent(std::string* missing) const {
  // This edition sends nothing, so none of the send files are needed.
  if (Identity().IsNoSendEdition()) return true;
  for (const CFileVersion* file :
       {&GetEdifactFile(), &GetCertificateFile(), &GetConnectionSettingsFile()}) {
    // The first missing file in the order listed is named, and only when the caller passed
    // somewhere to put it.
    if (!file->Exists()) {
      if (missing) *missing = file->FullPath();
      return false;
    }
  }
  return true;
}

bool XRCAppl::AfterDeadline() const {
  const GomValue today = GetToday();
  // With no date for today, the deadline is never taken as passed.
  if (today.IsEmpty()) return false;
  return ValueGreater(today, GomValue::FromDate(30, 4, GetDeadlineYear()));
}

bool XRCAppl::Send() {
  if (!sendService_) {
    ReportMissingHook("XRCAppl::Send", "the send service of the filing work is not registered");
    return false;
  }
  return sendService_->Send();
}

void XRCAppl::SetSendService(std::unique_ptr<SendService> service) {
  sendService_ = std::move(service);
}

void XRCAppl::RefreshAfterLoad() {
  CalcCache::Instance().InvalidateAll();
  if (FormEngineHost* host = CurrentFormEngineHost()) host->RestartTasks(true);
  // A take-over flag left busy by the load is cleared so the new data is not treated as still
  // being taken over.
  if (CGOM* root = GetDataRoot(); root && root->IsTakeOverBusy()) root->SetTakeOverBusy(false);
}

bool XRCAppl::CreateRoot() {
  if (!parts_.makeRoot) {
    ReportMissingHook("XRCAppl::CreateRoot", "the product root is not registered");
    return false;
  }
  std::unique_ptr<CGOM> root = parts_.makeRoot();
  // A factory that yields nothing fails without a report; the report above is only for a missing
  // factory.
  if (!root) return false;
  // Only a product root gets the take-over platform; any other root is installed as it is.
  if (auto* product = dynamic_cast<XRCGOM*>(root.get()))
    product->SetProgramTakeOver(takeOverPlatform_.get());
  SetDataRoot(std::move(root));
  // The cache is sized only once a root has been installed.
  CalcCache::Instance().Reserve(kProductCacheEntries);
  return true;
}

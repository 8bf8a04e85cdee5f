#include "product/appl/XRProductHooks.h"

#include "core/appl/CAppl.h"
#include "core/components/CAangifte.h"
#include "core/components/GenericValues.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/MemberRef.h"
#include "core/iface/FormEngineHost.h"
#include "core/iface/PlatformFactory.h"
#include "core/iface/ScreenRefresh.h"
#include "core/root/CGOM.h"
#include "product/appl/XRCAppl.h"
#include "product/return/ChildReads.h"
#include "product/root/ProductPaths.h"
#include "product/send/ChangeAfterSend.h"
#include "product/send/XRCVerzend.h"

namespace {

// The product's object as the hooks make it: it empties the hooks' record of it as it goes.
class HookedAppl final : public XRCAppl {
 public:
  HookedAppl(ProductParts parts, std::shared_ptr<XRProductHooks::MadeApplication> made)
      : XRCAppl(std::move(parts)), made_(std::move(made)) {
    made_->object = this;
  }
  ~HookedAppl() override {
    if (made_->object == this) made_->object = nullptr;
  }
  HookedAppl(const HookedAppl&) = delete;
  HookedAppl& operator=(const HookedAppl&) = delete;

 private:
  std::shared_ptr<XRProductHooks::MadeApplication> made_;
};

// The member a path names below a person's request; names nothing without a root or that member.
MemberRef MemberOf(CGOM* root, Person person, const ReadPath& path) {
  CAangifte* request = root != nullptr ? root->Return(person) : nullptr;
  return request != nullptr ? MemberRefAt(*request, path) : MemberRef();
}

// The stored value (read with force), or nothing when the path names no member.
std::optional<GomValue> ValueAt(CGOM* root, Person person, const ReadPath& path) {
  const MemberRef member = MemberOf(root, person, path);
  if (!member.Exists()) return std::nullopt;
  return member.ReadForced();
}

// Sets the member, logged and without notification; false when the path names no member.
bool SetAt(CGOM* root, Person person, const ReadPath& path, const GomValue& value) {
  const MemberRef member = MemberOf(root, person, path);
  if (!member.Exists()) return false;
  member.Write(value, MemberWriteMode::kForced);
  return true;
}

bool IsTrueAt(CGOM* root, Person person, const ReadPath& path) {
  const auto value = ValueAt(root, person, path);
  return value && value->IsTrue();
}

SendRecord RecordOf(CGOM* root) {
  SendRecord record;
  record.done = IsTrueAt(root, Person::kTaxpayer, product_path::kSendDone);
  record.joint = root != nullptr && root->IsJointRequest();
  record.filerAccepted = IsTrueAt(root, Person::kTaxpayer, product_path::kSendAccepted);
  record.partnerAccepted = IsTrueAt(root, Person::kPartner, product_path::kSendAccepted);
  return record;
}

// Whose request the edit under way reaches: the person below whose request its member lies. A
// screen may edit either person's members whoever's task is open, so the member decides, not the
// current person. A part both share, a member outside both requests, or a question asked
// without an edit (a script's command) reaches both.
ChangedPersons PersonsReachedByTheEdit(CGOM* root) {
  const MemberRef edit = MemberEditUnderWay();
  if (root == nullptr || !edit.Exists() || IsSharedComponent(edit.ComponentIndex())) return {};
  const Component* filer = root->Declarant();
  const Component* partner = root->Partner();
  for (const Component* c = ComponentAt(edit.ComponentIndex()); c != nullptr && !c->IsRoot();
       c = c->Parent()) {
    if (c == filer) return {true, false};
    if (c == partner) return {false, true};
  }
  return {};
}

// The done mark of the request (one for both persons) and each person's accepted send.
struct SendFlag {
  Person person;
  ReadPath path;
  bool doneMark;
};
constexpr SendFlag kSentFlags[] = {
    {Person::kTaxpayer, product_path::kSendDone, true},
    {Person::kTaxpayer, product_path::kSendAccepted, false},
    {Person::kPartner, product_path::kSendAccepted, false},
};

// Clears what the rule names through the filer's send component; a root without the product's
// send components has the same flags by path.
void ClearSendState(CGOM* root, const ChangeAfterSendRule& rule) {
  if (rule.clearing == SendClearing::kNothing) return;
  const bool whole = rule.clearing == SendClearing::kWholeRequest;
  CAangifte* filer = root != nullptr ? root->Declarant() : nullptr;
  if (auto* send = filer != nullptr ? dynamic_cast<XRCVerzend*>(filer->SendComponent()) : nullptr) {
    if (whole) {
      send->ResetSendState();
    } else {
      send->ResetSendState(rule.filed);
    }
    return;
  }
  for (const SendFlag& flag : kSentFlags) {
    if (!whole && !flag.doneMark && flag.person != rule.filed) continue;
    if (!SetAt(root, flag.person, flag.path, GomValue::FromBool(false)))
      ReportMissingHook("ConfirmChangeAfterSend", "a send component has no sent flags");
  }
}

}  // namespace

std::unique_ptr<CAppl> XRProductHooks::CreateAppl() {
  return std::make_unique<HookedAppl>(parts_, made_);
}

CGOM* XRProductHooks::Root() const {
  const XRCAppl* application = Application();
  return application != nullptr ? application->GetDataRoot() : nullptr;
}

bool XRProductHooks::ConfirmExit() {
  CGOM* root = Root();
  if (!root) {
    // Nothing is loaded: there is nothing to lose by closing.
    ReportMissingHook("ConfirmExit", "no data root: closing without questions");
    return true;
  }
  const bool joint = root->IsJointRequest();
  if (root->VDone().IsTrue()) {
    if (IsTrueAt(root, Person::kTaxpayer, product_path::kSendDone))
      return AskWarningMessages({15343_msg});
    return AskWarningMessages({joint ? 25514_msg : 25515_msg, 15343_msg});
  }
  return AskWarningMessages({joint ? 25516_msg : 25517_msg, 15343_msg});
}

bool XRProductHooks::ConfirmChangeAfterSend(int flag) {
  std::string screen;
  if (FormEngineHost* host = CurrentFormEngineHost()) screen = host->CurrentTaskScreenName();
  if (screen == "VERZEND" || screen == "VERZEPIN") return true;

  CGOM* root = Root();
  const ChangeAfterSendRule rule =
      RuleForChange(RecordOf(root), PersonsReachedByTheEdit(root), ModelIdentity().IsPinEdition());
  if (!rule.ask) return true;
  if (!AskWarningMessages(rule.question)) return false;
  if (flag == 0) ClearSendState(root, rule);
  return true;
}

bool XRProductHooks::HasFiscalPartner() {
  CGOM* root = Root();
  if (!root) {
    ReportMissingHook("HasFiscalPartner", "no data root");
    return false;
  }
  return root->HeeftFiscalePartner().IsTrue();
}

// Written on the user's behalf: like every other write it clears the calculation cache.
void XRProductHooks::SetLeveranciersCode(const GomValue& value) {
  if (CGOM* root = Root()) {
    Write(root->leveranciersCode_, value, kForced);
    CalcCache::Instance().InvalidateAll();
  } else {
    ReportMissingHook("SetLeveranciersCode", "no data root");
  }
}

void XRProductHooks::SetVersieNummer(const GomValue& value) {
  if (CGOM* root = Root()) {
    Write(root->versieNummer_, value, kForced);
    CalcCache::Instance().InvalidateAll();
  } else {
    ReportMissingHook("SetVersieNummer", "no data root");
  }
}

char XRProductHooks::GetBeheerKeuze() {
  CGOM* root = Root();
  CBeheer* beheer = root ? root->FileManagement() : nullptr;
  if (!beheer) {
    ReportMissingHook("GetBeheerKeuze", "no file-management component");
    return ' ';
  }
  return ValueAsChar(Read(beheer->keuze_));
}

bool XRProductHooks::ExecuteProductCommand(ProductCommand command) {
  switch (command) {
    case ProductCommand::kConfirmChange:
      return ::ConfirmChangeAfterSend(1);
    case ProductCommand::kBrowserNotStarted:
      if (!SetAt(Root(), Person::kTaxpayer, product_path::kBrowserNotStarted,
                 GomValue::FromBool(true))) {
        ReportMissingHook("ExecuteProductCommand(802)",
                          "the filer's send component has no bBrowserStartNiet");
        return false;
      }
      if (ScreenRefresh* screens = CurrentScreens()) screens->RefreshCurrentScreen();
      return true;
    case ProductCommand::kCopySigningAddress: {
      const auto url = ValueAt(Root(), Person::kTaxpayer, product_path::kSigningAddress);
      if (!url) {
        ReportMissingHook("ExecuteProductCommand(803)", "the filer's send component has no sUrl");
        return false;
      }
      AbstractPlatformFactory* factory = GetPlatformFactory();
      if (!factory) {
        ReportMissingHook("ExecuteProductCommand(803)", "no platform factory for the clipboard");
        return false;
      }
      return factory->CopyToClipboard(url->Text());
    }
    default:
      return true;  // a number without a command of this product does nothing, as scripts expect
  }
}

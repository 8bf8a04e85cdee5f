/*
 * Implements the product's send component and its children: the shared verzoek, the signature, the
 * PIN question and the PIN message fields. Applicability is layered: the send component applies
 * only when all returns are done, and the partner's only with a fiscal partner; the verzoek needs
 * CanSend, and the PIN needs signature type 'P'. The reset methods clear stored done and
 * accepted-send marks with forced writes, then drop every remembered answer. The reference and the
 * PIN digest come from the header-field functions applied to values read from the tree.
 */
#include "product/send/XRCVerzend.h"

#include <optional>

#include "core/components/CAangifte.h"
#include "core/components/CSoFiNp.h"
#include "core/components/ChildArrays.h"
#include "core/components/ComponentValues.h"
#include "core/components/ModelHost.h"
#include "core/gom/CalcCache.h"
#include "core/util/Clock.h"
#include "core/values/TaxYear.h"
#include "product/return/ChildReads.h"
#include "product/return/XRCAangifte.h"
#include "product/root/XRCGOM.h"
#include "product/send/HeaderFields.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }

// The one "verzoek" of both persons, made under the filer's send component.
const SharedComponentArray<XRCVerzoek> sharedVerzoek;

// The request a send component or one of its children belongs to.
CAangifte* RequestOf(const Component& send) { return dynamic_cast<CAangifte*>(send.Parent()); }

// A send component outside any request counts as the filer's.
bool IsFilersRequest(CAangifte* request) { return request == nullptr || request->IsDeclarant(); }

XRCVerzend* SendOf(const Component& from, Person person) {
  const ModelRoot* root = RootOf(from);
  // Null when there is no root, no request for that person, or a send component that is not this
  // product's type.
  CAangifte* request = root != nullptr ? root->Return(person) : nullptr;
  return request != nullptr ? dynamic_cast<XRCVerzend*>(request->SendComponent()) : nullptr;
}

// A date of the tax year as the message header gives it.
GomValue TaxYearDate(int day, int month) {
  // The date is built in the current tax year; for example, TaxYearDate(31, 12) is that year's
  // last day.
  GomValue date = GomValue::FromDate(day, month, CurrentTaxYear());
  date.SetAllowAfterTaxYear(true);
  return date;
}

}  // namespace

// --- XRCVerzend --------------------------------------------------------------------------------

constexpr MemberEntry kProductSendRows[] = {
    AttributeRow<&XRCVerzend::sUrl_>("sUrl"),
    AttributeRow<&XRCVerzend::sDigest_>("sDigest"),
    AttributeRow<&XRCVerzend::bVerzondenEnGewijzigd_>("bVerzondenEnGewijzigd"),
    TransientRow<&XRCVerzend::bBrowserStartNiet_>("bBrowserStartNiet"),
    FunctionRow<&XRCVerzend::Kenmerk>("Kenmerk"),
    FunctionRow<&XRCVerzend::BERMessageID>("BERMessageID"),
    FunctionRow<&XRCVerzend::ACTResetVerzenden>("ACTResetVerzenden"),
};
constinit const MemberTable XRCVerzend::kMemberTable{kProductSendRows, &CVerzend::kMemberTable};

void XRCVerzend::CreateChildren() {
  // ORDER: the product's children first; the generic step then adds nothing.
  sharedVerzoek.CreateIfEmpty("verzoek", this, 1);
  CreateSingleChild<XRCHandtekening>(handtekening_, "handtekening", this);
  CreateSingleChild<XRCPincodeVraag>(pincodeBekendVraag_, "pincodeBekendVraag", this);
  CreateSingleChild<XRCPin>(pin_, "pin", this);
  CVerzend::CreateChildren();
}

bool XRCVerzend::IsApplicable() {
  static CalcCache::Head head;
  return CalcCache::Instance()
      .Memoise(
          head, *this,
          [this] {
            XRCGOM* root = ProductRootOf(*this);
            // The generic applicability, the product root and all returns being done are each
            // required. Then the filer's component applies, and the partner's only with a fiscal
            // partner for the whole year.
            if (!Component::IsApplicable() || root == nullptr || !root->AllReturnsDone()) {
              return Bool(false);
            }
            return Bool(IsFilersRequest(RequestOf(*this)) || root->HeeftFiscalePartner().IsTrue());
          })
      .IsTrue();
}

// CanSend is exactly IsApplicable, as a model value.
GomValue XRCVerzend::CanSend() { return Bool(IsApplicable()); }

GomValue XRCVerzend::ACTInitVerzenden() {
  CHandtekening* signature = Signature();
  // Outside a PIN edition, or without a signature, this does nothing and still reports true.
  if (!ModelIdentity().IsPinEdition() || signature == nullptr) return Bool(true);
  Attribute& type = signature->cHandtekeningType_;
  // changed records whether the stored type differed from 'P' before the forced write, so the
  // member-change hook below runs only on a real change.
  const bool changed = !ValueEqualsChar(ReadForced(type), 'P');
  Write(type, GomValue::FromChar('P'), kForced);
  // The cache is cleared before the hook, so anything the hook computes sees the new type.
  CalcCache::Instance().InvalidateAll();
  // As after the user's own choice: the signature tells that the PIN signs.
  if (const MemberEntry* row = signature->MemberRow(signature->MemberIndexOf(type));
      changed && row != nullptr) {
    signature->AfterMemberChange(*row);
  }
  return Bool(true);
}

GomValue XRCVerzend::Kenmerk() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this,
                                       [this] { return GomValue::FromText(ComputeKenmerk()); });
}

std::string XRCVerzend::ComputeKenmerk() {
  // Empty in a PIN edition, before the send is done, or when this component does not apply.
  if (!IsApplicable() || ModelIdentity().IsPinEdition() || !Read(bDone_).IsTrue()) return {};
  if (!IsFilersRequest(RequestOf(*this))) {
    // Both persons carry the filer's reference.
    auto* filers = dynamic_cast<XRCVerzend*>(OtherPersonCounterpart());
    // The partner's reference is the filer's memoised Kenmerk; it is empty when there is no filer
    // counterpart.
    return filers != nullptr ? filers->Kenmerk().Text() : std::string();
  }
  const XRCVerzend* partner = SendOf(*this, Person::kPartner);
  const std::string other = partner != nullptr ? Read(partner->sDigest_).Text() : std::string();
  // With no partner send component or an empty partner digest, the result is the first 8
  // characters of the filer's own digest.
  return KenmerkOf(Read(sDigest_).Text(), other);
}

GomValue XRCVerzend::BERMessageID() {
  CAangifte* request = RequestOf(*this);
  CSoFiNp* soFi = request != nullptr ? request->SoFi() : nullptr;
  // The message ID is the request's citizen number, and empty without a request or citizen-number
  // component.
  return GomValue::FromText(soFi != nullptr ? Read(soFi->sNr_).Text() : std::string());
}

GomValue XRCVerzend::ACTResetVerzenden() {
  ResetSendState();
  return Bool(true);
}

void XRCVerzend::ResetSendState() {
  XRCVerzend* filer = SendOf(*this, Person::kTaxpayer);
  XRCVerzend* partner = SendOf(*this, Person::kPartner);
  // Without the filer's send component, nothing is cleared, not even the partner's mark.
  if (filer == nullptr) return;
  // The stored truth: a request changed after its send (or after the send of one of its persons)
  // may no longer be what was filed, and is filed anew, each person.
  const bool sent = ReadForced(filer->bDone_).IsTrue() || ReadForced(filer->bVerzendOk_).IsTrue() ||
                    (partner != nullptr && ReadForced(partner->bVerzendOk_).IsTrue());
  // If nothing is stored as sent, there are no writes and no cache flush.
  if (!sent) return;
  const GomValue no = Bool(false);
  Write(filer->bDone_, no, kForced);
  Write(filer->bVerzendOk_, no, kForced);
  if (partner != nullptr) Write(partner->bVerzendOk_, no, kForced);
  CalcCache::Instance().InvalidateAll();
}

// Clears one person's accepted send together with the filer's done mark, and leaves the other
// person's accepted send as it is.
void XRCVerzend::ResetSendState(Person person) {
  XRCVerzend* filer = SendOf(*this, Person::kTaxpayer);
  XRCVerzend* own = SendOf(*this, person);
  if (filer == nullptr || own == nullptr) return;
  const bool sent = ReadForced(filer->bDone_).IsTrue() || ReadForced(own->bVerzendOk_).IsTrue();
  if (!sent) return;
  const GomValue no = Bool(false);
  Write(filer->bDone_, no, kForced);
  Write(own->bVerzendOk_, no, kForced);
  CalcCache::Instance().InvalidateAll();
}

// --- XRCVerzoek --------------------------------------------------------------------------------

bool XRCVerzoek::IsApplicable() {
  auto* send = dynamic_cast<CVerzend*>(Parent());
  // This also needs a yes to the fiscal-partner question below the send component's parent
  // request.
  return Component::IsApplicable() && send != nullptr && send->CanSend().IsTrue() &&
         AnsweredYesAt(*send->Parent(), product_path::kFiscalPartnerQuestion);
}

// --- XRCHandtekening ---------------------------------------------------------------------------

bool XRCHandtekening::IsApplicable() {
  static CalcCache::Head head;
  return CalcCache::Instance()
      .Memoise(head, *this,
               [this] {
                 auto* request =
                     Parent() != nullptr ? dynamic_cast<XRCAangifte*>(Parent()->Parent()) : nullptr;
                 // IsFilersRequest is true for a null request, so request is dereferenced only
                 // when it belongs to a partner.
                 return Bool(Component::IsApplicable() &&
                             (IsFilersRequest(request) || request->IsVerzoekVoorPersoon()));
               })
      .IsTrue();
}

// --- XRCPin ------------------------------------------------------------------------------------

constexpr MemberEntry kPinRows[] = {
    FunctionRow<&XRCPin::BERBerichtSoort>("BERBerichtSoort"),
    FunctionRow<&XRCPin::BERGDLNummer>("BERGDLNummer"),
    FunctionRow<&XRCPin::BERTijdVakBegin>("BERTijdVakBegin"),
    FunctionRow<&XRCPin::BERTijdVakEind>("BERTijdVakEind"),
    FunctionRow<&XRCPin::BERDatumTijd>("BERDatumTijd"),
    FunctionRow<&XRCPin::BEROperatingSystem>("BEROperatingSystem"),
    FunctionRow<&XRCPin::BERPinCode>("BERPinCode"),
    FunctionRow<&XRCPin::BERSofiNr>("BERSofiNr"),
};
constinit const MemberTable XRCPin::kMemberTable{kPinRows, &Component::kMemberTable};

bool XRCPin::IsApplicable() {
  static CalcCache::Head head;
  return CalcCache::Instance()
      .Memoise(head, *this,
               [this] {
                 auto* send = dynamic_cast<CVerzend*>(Parent());
                 CHandtekening* signature = send != nullptr ? send->Signature() : nullptr;
                 // This applies only while the signature type is 'P', the value ACTInitVerzenden
                 // forces in a PIN edition.
                 return Bool(Component::IsApplicable() && signature != nullptr &&
                             ValueEqualsChar(Read(signature->cHandtekeningType_), 'P'));
               })
      .IsTrue();
}

GomValue XRCPin::BERBerichtSoort() { return GomValue::FromText("XR"); }

GomValue XRCPin::BERGDLNummer() { return GomValue::FromText("201015"); }

GomValue XRCPin::BERTijdVakBegin() { return TaxYearDate(1, 1); }

GomValue XRCPin::BERTijdVakEind() { return TaxYearDate(31, 12); }

GomValue XRCPin::BERDatumTijd() {
  // Date and time come from one reading: read apart, they could straddle midnight.
  const std::optional<LocalDateTime> now = ClockNow();
  // Returns empty text when the clock gives no reading.
  return now ? GomValue::FromText(MessageTimeText(*now)) : EmptyText();
}

GomValue XRCPin::BEROperatingSystem() {
  auto* send = dynamic_cast<CVerzend*>(Parent());
  return send != nullptr ? send->BEROperatingSystem() : EmptyText();
}

int XRCPin::PersonOf(const GomValue& argument) {
  // Argument 0 means the filer and 1 the partner. An empty argument or any other number gives -1,
  // for which both callers return empty text.
  if (argument.IsEmpty()) return -1;
  const long n = ValueAsInt(argument);
  return n == 0 || n == 1 ? static_cast<int>(n) : -1;
}

GomValue XRCPin::BERPinCode(const GomValue& argument) {
  const int person = PersonOf(argument);
  if (person < 0 || !IsApplicable()) return EmptyText();
  XRCVerzend* send = SendOf(*this, static_cast<Person>(person));
  CHandtekening* signature = send != nullptr ? send->Signature() : nullptr;
  if (signature == nullptr) return EmptyText();
  // Each person's digest comes from the sPin1_ of that person's own signature.
  return GomValue::FromText(Md5HexDigest(Read(signature->sPin1_)));
}

GomValue XRCPin::BERSofiNr(const GomValue& argument) {
  const int person = PersonOf(argument);
  ModelRoot* root = RootOf(*this);
  if (person < 0 || root == nullptr || !IsApplicable()) return EmptyText();
  // Maps 0 to the filer and 1 to the partner explicitly before asking the root.
  return GomValue::FromText(
      root->CitizenNumber(person == 0 ? Person::kTaxpayer : Person::kPartner));
}

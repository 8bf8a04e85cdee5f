#include "core/components/CVerzend.h"

#include "core/appl/CAppl.h"
#include "core/components/CAangifte.h"
#include "core/components/ChildArrays.h"
#include "core/components/ClassValue.h"
#include "core/components/ComponentValues.h"
#include "core/gom/GomHost.h"
#include "core/root/CGOM.h"

namespace {

ClassValue& SharedSendDone() {
  static ClassValue value(ValueKind::Bool);
  return value;
}

ClassValue& SharedSignatureType() {
  static ClassValue value(ValueKind::Char);
  return value;
}

constexpr int kPinLength = 5;

}  // namespace

// --- CHandtekening -----------------------------------------------------------------------------

constexpr MemberEntry kHandtekeningRows[] = {
    TransientRow<&CHandtekening::sPin1>("sPin1"),
    TransientRow<&CHandtekening::sPin2>("sPin2"),
    TransientRow<&CHandtekening::cHandtekeningType>("cHandtekeningType"),
    FunctionRow<&CHandtekening::ResetPin>("ResetPin"),
    FunctionRow<&CHandtekening::ERRPinOngelijk>("ERRPinOngelijk"),
    FunctionRow<&CHandtekening::ERRPinTeKort>("ERRPinTeKort"),
    FunctionRow<&CHandtekening::ERRPinTeKortPin2>("ERRPinTeKortPin2"),
};
constinit const MemberTable CHandtekening::kMemberTable{kHandtekeningRows,
                                                        &Component::kMemberTable};

CHandtekening::CHandtekening()
    : sPin1_(TextWithMaximum(kPinLength)), sPin2_(TextWithMaximum(kPinLength)) {
  SharedSignatureType().Get();
}

GomValue CHandtekening::sPin1(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(sPin1_, "sPin1", a, force, notify);
}

GomValue CHandtekening::sPin2(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(sPin2_, "sPin2", a, force, notify);
}

GomValue CHandtekening::cHandtekeningType(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(SharedSignatureType().Get(), "cHandtekeningType", a, force, notify);
}

void CHandtekening::AfterMemberChange(MemberOperation operation) {
  if (!IsApplicable() || !IsAccessorOf("cHandtekeningType", operation)) return;
  if (!ValueEqualsChar(cHandtekeningType(GomValue(), false, false), 'P')) return;
  if (CAppl* application = GetApplication()) {
    QueuedMessage message;
    message.kind = kMessageInformation;
    message.buttonSet = 0;
    message.text = application->GetMessageText(5510_msg);
    CurrentMessageSink().ShowNow(message);
  }
}

GomValue CHandtekening::ResetPin() {
  const GomValue empty = GomValue::FromText("");
  sPin1(empty, true, false);
  sPin2(empty, true, false);
  return GomValue::FromBool(true);
}

GomValue CHandtekening::ERRPinOngelijk() {
  if (!IsApplicable()) return GomValue::FromBool(false);
  const GomValue pin2 = sPin2(GomValue(), false, false);
  return GomValue::FromBool(pin2.TextLength() == kPinLength &&
                            ValueNotEquals(sPin1(GomValue(), false, false), pin2));
}

GomValue CHandtekening::ERRPinTeKort() {
  return GomValue::FromBool(IsApplicable() &&
                            sPin1(GomValue(), false, false).TextLength() != kPinLength);
}

GomValue CHandtekening::ERRPinTeKortPin2() {
  return GomValue::FromBool(IsApplicable() &&
                            sPin2(GomValue(), false, false).TextLength() != kPinLength);
}

// --- CVerzend ----------------------------------------------------------------------------------

constexpr MemberEntry kVerzendRows[] = {
    AttributeRow<&CVerzend::bDone>("bDone"),
    AttributeRow<&CVerzend::bVerzendOk>("bVerzendOk"),
    AttributeRow<&CVerzend::cVerzendType>("cVerzendType"),
    AttributeRow<&CVerzend::sVerzendTijdstip>("sVerzendTijdstip"),
    FunctionRow<&CVerzend::ACTInitVerzenden>("ACTInitVerzenden"),
    FunctionRow<&CVerzend::ACTAangifteVerzonden>("ACTAangifteVerzonden"),
    FunctionRow<&CVerzend::ACTResetVerzendScherm>("ACTResetVerzendScherm"),
    FunctionRow<&CVerzend::ACTVerzend>("ACTVerzend"),
    FunctionRow<&CVerzend::VISViaInternet>("VISViaInternet"),
    FunctionRow<&CVerzend::VISIsVerzonden>("VISIsVerzonden"),
    FunctionRow<&CVerzend::VISVerzendenIsOK>("VISVerzendenIsOK"),
    FunctionRow<&CVerzend::VISVerzendenDone>("VISVerzendenDone"),
};
constinit const MemberTable CVerzend::kMemberTable{kVerzendRows, &Component::kMemberTable};

CVerzend::CVerzend()
    : bVerzendOk_(GomValue::WithKind(ValueKind::Bool)),
      cVerzendType_(GomValue::WithKind(ValueKind::Char)),
      sVerzendTijdstip_(TextWithMaximum(25)) {
  SharedSendDone().Get();
}

void CVerzend::CreateChildren() {
  CreateSingleChild<CHandtekening>(handtekening_, "handtekening", this);
}

bool CVerzend::IsApplicable() {
  if (!Component::IsApplicable()) return false;
  CGOM* root = CGOM::Root();
  return root != nullptr && root->VDone().IsTrue();
}

GomValue CVerzend::bDone(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(SharedSendDone().Get(), "bDone", a, force, notify);
}

GomValue CVerzend::bVerzendOk(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(bVerzendOk_, "bVerzendOk", a, force, notify);
}

GomValue CVerzend::cVerzendType(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(cVerzendType_, "cVerzendType", a, force, notify);
}

GomValue CVerzend::sVerzendTijdstip(const GomValue& a, bool force, bool notify) {
  return AccessAttribute(sVerzendTijdstip_, "sVerzendTijdstip", a, force, notify);
}

CHandtekening* CVerzend::Signature() const { return SingleChild<CHandtekening>(handtekening_); }

GomValue CVerzend::ACTInitVerzenden() { return GomValue::FromBool(true); }

GomValue CVerzend::ACTAangifteVerzonden() {
  if (IsApplicable()) GuardSentState(true, bDone(GomValue(), false, false).IsTrue() ? 1 : 0);
  return GomValue::FromBool(true);
}

GomValue CVerzend::ACTResetVerzendScherm() {
  if (CGOM* root = CGOM::Root()) {
    for (CAangifte* person : {root->Declarant(), root->Partner()}) {
      CVerzend* send = person != nullptr ? person->SendComponent() : nullptr;
      CHandtekening* signature = send != nullptr ? send->Signature() : nullptr;
      if (signature != nullptr) signature->ResetPin();
    }
  }
  return GomValue::FromBool(true);
}

GomValue CVerzend::ACTVerzend() {
  CAppl* application = GetApplication();
  return GomValue::FromBool(IsApplicable() && application != nullptr && application->SendReturn());
}

bool CVerzend::IsSentOk() { return bVerzendOk(GomValue(), false, false).IsTrue(); }

GomValue CVerzend::VISVerzendenIsOK() { return GomValue::FromBool(IsApplicable() && IsSentOk()); }

GomValue CVerzend::VISViaInternet() { return GomValue::FromBool(IsApplicable() && IsSentOk()); }

GomValue CVerzend::VISIsVerzonden() {
  return GomValue::FromBool(IsApplicable() && bDone(GomValue(), false, false).IsTrue() &&
                            !sVerzendTijdstip(GomValue(), false, false).IsEmpty());
}

GomValue CVerzend::VISVerzendenDone() {
  if (!IsApplicable() || !bDone(GomValue(), false, false).IsTrue()) {
    return GomValue::FromBool(false);
  }
  CGOM* root = CGOM::Root();
  if (root == nullptr || !root->VDone().IsTrue()) return GomValue::FromBool(false);
  bool sentOk = false;
  for (CAangifte* person : {root->Declarant(), root->Partner()}) {
    CVerzend* send = person != nullptr ? person->SendComponent() : nullptr;
    if (send != nullptr && send->IsSentOk()) sentOk = true;
  }
  return GomValue::FromBool(sentOk);
}

GomValue CVerzend::CanSend() { return GomValue::FromInt(0); }

/*
 * Drives the sending of a person's return and the PIN signature that goes with it. CVerzend
 * applies only when its parent applies and the root reports the whole request complete (VDone).
 * Its ACT members pass the send and the sent flag to the application's model host. Its VIS members
 * combine its own flags with those of the declarant's and partner's send components, found through
 * the root. CHandtekening checks the two PIN entries against each other and against kPinLength.
 * The BER members build the sending software's header texts from ModelIdentity, and HeaderText
 * caps the long ones at 127 characters.
 */
#include "core/components/CVerzend.h"

#include "core/components/CAangifte.h"
#include "core/components/ChildArrays.h"
#include "core/components/ComponentValues.h"
#include "core/components/ModelHost.h"
#include "core/components/ModelRoot.h"
#include "core/gom/ClassValue.h"
#include "core/gom/GomHost.h"
#include "core/iface/MessageSink.h"
#include "core/values/NumberPattern.h"

// A function-local static, so one ClassValue serves every signature component. ClassValue resets
// it to empty when a new tree starts.
ClassValue& CHandtekening::SharedSignatureType() {
  static ClassValue value(ValueKind::Char);
  return value;
}

ClassValue& CVerzend::SharedSendDone() {
  static ClassValue value(ValueKind::Bool);
  return value;
}

// --- CHandtekening -----------------------------------------------------------------------------

constexpr MemberEntry kHandtekeningRows[] = {
    TransientRow<&CHandtekening::sPin1_>("sPin1"),
    TransientRow<&CHandtekening::sPin2_>("sPin2"),
    TransientRow<&CHandtekening::cHandtekeningType_>("cHandtekeningType"),
    FunctionRow<&CHandtekening::ResetPin>("ResetPin"),
    FunctionRow<&CHandtekening::ERRPinOngelijk>("ERRPinOngelijk"),
    FunctionRow<&CHandtekening::ERRPinTeKort>("ERRPinTeKort"),
    FunctionRow<&CHandtekening::ERRPinTeKortPin2>("ERRPinTeKortPin2"),
};
constinit const MemberTable CHandtekening::kMemberTable{kHandtekeningRows,
                                                        &Component::kMemberTable};

void CHandtekening::AfterMemberChange(const MemberEntry& row) {
  if (!IsApplicable() || !cHandtekeningType_.IsRow(row)) return;
  // Only a change of the type to 'P' shows the message. The base IsApplicable answers false, so
  // only a derived signature that applies gets here.
  if (!ValueEqualsChar(Read(cHandtekeningType_), 'P')) return;
  if (CurrentModelHost() == nullptr) return;
  QueuedMessage message;
  message.kind = MessageKind::kInformation;
  message.buttonSet = ButtonSet::kDefault;
  message.text = ModelMessageText(5510_msg);
  // Shown at once through the message sink rather than queued like the numbered error messages.
  CurrentMessageSink().ShowNow(message);
}

GomValue CHandtekening::ResetPin() {
  const GomValue empty = GomValue::FromText("");
  Write(sPin1_, empty, kForced);
  Write(sPin2_, empty, kForced);
  return GomValue::FromBool(true);
}

GomValue CHandtekening::ERRPinOngelijk() {
  if (!IsApplicable()) return GomValue::FromBool(false);
  const GomValue pin2 = Read(sPin2_);
  // The mismatch is reported only once the repeated PIN is complete. While it is still being
  // typed, only ERRPinTeKortPin2 is true.
  return GomValue::FromBool(pin2.TextLength() == kPinLength && ValueNotEquals(Read(sPin1_), pin2));
}

GomValue CHandtekening::ERRPinTeKort() {
  return GomValue::FromBool(IsApplicable() && Read(sPin1_).TextLength() != kPinLength);
}

GomValue CHandtekening::ERRPinTeKortPin2() {
  return GomValue::FromBool(IsApplicable() && Read(sPin2_).TextLength() != kPinLength);
}

// --- CVerzend ----------------------------------------------------------------------------------

constexpr MemberEntry kVerzendRows[] = {
    AttributeRow<&CVerzend::bDone_>("bDone"),
    AttributeRow<&CVerzend::bVerzendOk_>("bVerzendOk"),
    AttributeRow<&CVerzend::cVerzendType_>("cVerzendType"),
    AttributeRow<&CVerzend::sVerzendTijdstip_>("sVerzendTijdstip"),
    FunctionRow<&CVerzend::ACTInitVerzenden>("ACTInitVerzenden"),
    FunctionRow<&CVerzend::ACTAangifteVerzonden>("ACTAangifteVerzonden"),
    FunctionRow<&CVerzend::ACTResetVerzendScherm>("ACTResetVerzendScherm"),
    FunctionRow<&CVerzend::ACTVerzend>("ACTVerzend"),
    FunctionRow<&CVerzend::VISViaInternet>("VISViaInternet"),
    FunctionRow<&CVerzend::VISIsVerzonden>("VISIsVerzonden"),
    FunctionRow<&CVerzend::VISVerzendenIsOK>("VISVerzendenIsOK"),
    FunctionRow<&CVerzend::VISVerzendenDone>("VISVerzendenDone"),
    FunctionRow<&CVerzend::BERSoftwareLeverancier>("BERSoftwareLeverancier"),
    FunctionRow<&CVerzend::BERSoftwareVersie>("BERSoftwareVersie"),
    FunctionRow<&CVerzend::BEROperatingSystem>("BEROperatingSystem"),
    FunctionRow<&CVerzend::BERProductVersie>("BERProductVersie"),
};
constinit const MemberTable CVerzend::kMemberTable{kVerzendRows, &Component::kMemberTable};

void CVerzend::CreateChildren() {
  // CreateSingleChild does nothing when handtekening_ is already filled, so a signature created by
  // a derived component is kept.
  CreateSingleChild<CHandtekening>(handtekening_, "handtekening", this);
}

bool CVerzend::IsApplicable() {
  if (!Component::IsApplicable()) return false;
  ModelRoot* root = RootOf(*this);
  return root != nullptr && root->VDone().IsTrue();
}

CHandtekening* CVerzend::Signature() const { return SingleChild<CHandtekening>(handtekening_); }

GomValue CVerzend::ACTInitVerzenden() { return GomValue::FromBool(true); }

GomValue CVerzend::ACTAangifteVerzonden() {
  ModelHost* host = CurrentModelHost();
  // The flag also counts a partial send, so a send that stopped after the first person still
  // counts as sent.
  if (IsApplicable() && host != nullptr) host->SetSentFlag(IsSentInPart());
  return GomValue::FromBool(true);
}

bool CVerzend::IsSentInPart() {
  // The stored truth, whether or not the request is complete at the moment.
  if (ReadForced(bDone_).IsTrue()) return true;
  ModelRoot* root = RootOf(*this);
  // Without a root, only this component's own accepted flag is consulted.
  if (root == nullptr) return ReadForced(bVerzendOk_).IsTrue();
  // Either person's accepted send makes the request count as sent, and a missing person or send
  // component is skipped. For example, declarant accepted and partner failed gives true.
  for (CAangifte* person : {root->Declarant(), root->Partner()}) {
    CVerzend* send = person != nullptr ? person->SendComponent() : nullptr;
    if (send != nullptr && ReadForced(send->bVerzendOk_).IsTrue()) return true;
  }
  return false;
}

GomValue CVerzend::ACTResetVerzendScherm() {
  if (ModelRoot* root = RootOf(*this)) {
    for (CAangifte* person : {root->Declarant(), root->Partner()}) {
      CVerzend* send = person != nullptr ? person->SendComponent() : nullptr;
      CHandtekening* signature = send != nullptr ? send->Signature() : nullptr;
      if (signature != nullptr) signature->ResetPin();
    }
  }
  return GomValue::FromBool(true);
}

GomValue CVerzend::ACTVerzend() {
  ModelHost* host = CurrentModelHost();
  // Short-circuiting keeps SendReturn from being called when the component does not apply or there
  // is no host. The answer is the host's result.
  return GomValue::FromBool(IsApplicable() && host != nullptr && host->SendReturn());
}

bool CVerzend::IsSentOk() { return Read(bVerzendOk_).IsTrue(); }

GomValue CVerzend::VISVerzendenIsOK() { return GomValue::FromBool(IsApplicable() && IsSentOk()); }

GomValue CVerzend::VISViaInternet() { return GomValue::FromBool(IsApplicable() && IsSentOk()); }

GomValue CVerzend::VISIsVerzonden() {
  // Needs both the shared send-done flag and this person's stored send moment.
  return GomValue::FromBool(IsApplicable() && Read(bDone_).IsTrue() &&
                            !Read(sVerzendTijdstip_).IsEmpty());
}

GomValue CVerzend::VISVerzendenDone() {
  if (!IsApplicable() || !Read(bDone_).IsTrue()) {
    return GomValue::FromBool(false);
  }
  ModelRoot* root = RootOf(*this);
  if (root == nullptr || !root->VDone().IsTrue()) return GomValue::FromBool(false);
  // Beyond the done flags, true only when at least one person's send was accepted.
  bool sentOk = false;
  for (CAangifte* person : {root->Declarant(), root->Partner()}) {
    CVerzend* send = person != nullptr ? person->SendComponent() : nullptr;
    if (send != nullptr && send->IsSentOk()) sentOk = true;
  }
  return GomValue::FromBool(sentOk);
}

GomValue CVerzend::CanSend() { return GomValue::FromInt(0); }

// --- message header fields ---------------------------------------------------------------------

namespace {

// The letter of the platform the program runs on, as the application object answers it.
constexpr char kPlatformLetter = 'W';
// The header texts are built in a buffer of 128 bytes.
constexpr std::size_t kHeaderTextCapacity = 127;

// substr with a count past the end takes the whole text, so a product code shorter than two
// characters is used as it stands.
std::string FirstChars(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, count));
}

GomValue HeaderText(std::string text) {
  if (text.size() > kHeaderTextCapacity) text.resize(kHeaderTextCapacity);
  return GomValue::FromText(text);
}

}  // namespace

GomValue CVerzend::BERSoftwareLeverancier() {
  // The supplier code of this program is its edition code.
  return HeaderText("TRUXO" + ModelIdentity().editionCode);
}

GomValue CVerzend::BERSoftwareVersie() {
  const ProgramIdentity& id = ModelIdentity();
  // The fields run together without separators: two product-code characters, then the tax year,
  // major and minor versions written by FormatPaddedInt at widths 4, 1 and 2.
  return HeaderText(FirstChars(id.productCode, 2) + FormatPaddedInt(id.taxYear, 4) +
                    FormatPaddedInt(id.versionMajor, 1) + FormatPaddedInt(id.versionMinor, 2));
}

GomValue CVerzend::BEROperatingSystem() {
  return GomValue::FromText(std::string(1, kPlatformLetter));
}

GomValue CVerzend::BERProductVersie() {
  const ProgramIdentity& id = ModelIdentity();
  return HeaderText(FirstChars(id.productCode, 2) + FormatPaddedInt(id.taxYear, 4) + "-" +
                    std::to_string(id.versionMajor) + "." + std::to_string(id.versionMinor) + "." +
                    std::to_string(id.buildNumber) + "." + std::to_string(id.revisionNumber) + "-" +
                    FirstChars(id.editionCode, 4));
}

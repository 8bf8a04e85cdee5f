#pragma once
// The send components of a person's return: "verzend" (CVerzend) holds whether, how and when the
// request of this person was sent; its child "handtekening" (CHandtekening) holds the PIN typed
// for the signature. The product derives its own send and signature classes from these.
//
// bDone of the send component and cHandtekeningType of the signature are single values shared by
// both persons' components.
#include <cstdint>

#include "core/components/ComponentValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

// The PINs are five characters long.
inline constexpr int kPinLength = 5;

class CHandtekening : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // The generic signature never applies; the product's narrows its own rule.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override { return false; }
  // Shows message 5510 when the signature type became 'P' while the signature applies.
  void AfterMemberChange(const MemberEntry& row) override;

  Attribute sPin1_{*this, TextWithMaximum(kPinLength)};
  Attribute sPin2_{*this, TextWithMaximum(kPinLength)};
  // One signature type for both persons' signatures.
  Attribute cHandtekeningType_{*this, SharedSignatureType()};

  // Empties both PIN entries (logged, not reported); true.
  GomValue ResetPin();
  // Bool: applies, the repeated PIN has 5 characters and differs from the first.
  GomValue ERRPinOngelijk();
  // Bool: applies and the PIN is not 5 characters long.
  GomValue ERRPinTeKort();
  // Bool: applies and the repeated PIN is not 5 characters long.
  GomValue ERRPinTeKortPin2();

 private:
  static ClassValue& SharedSignatureType();
};

class CVerzend : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Creates "handtekening" unless the product created its own.
  void CreateChildren() override;
  // The parent return applies and the whole request is complete (the root's VDone).
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // One send-done value for both persons' send components.
  Attribute bDone_{*this, SharedSendDone()};
  Attribute bVerzendOk_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute cVerzendType_{*this, GomValue::WithKind(ValueKind::Char)};
  Attribute sVerzendTijdstip_{*this, TextWithMaximum(25)};

  virtual GomValue ACTInitVerzenden();
  // Records whether the request was sent, wholly or in part (IsSentInPart), as the application's
  // sent flag (when applicable): a change then asks first; true.
  virtual GomValue ACTAangifteVerzonden();
  // bDone, or either person's send recorded as accepted (a send that failed at the second person
  // leaves the first accepted).
  [[nodiscard]] bool IsSentInPart();
  // Empties the PIN entries of both persons' signatures; true.
  virtual GomValue ACTResetVerzendScherm();
  virtual GomValue VISVerzendenIsOK();
  virtual GomValue VISIsVerzonden();
  virtual GomValue VISViaInternet();
  virtual GomValue VISVerzendenDone();
  // Message header fields of the software that sends (Text): "TRUXO" and the supplier code (the
  // edition code), XR2013110, the platform letter, XR2013-1.10.1130.2350-QZOL.
  virtual GomValue BERSoftwareLeverancier();
  virtual GomValue BERSoftwareVersie();
  virtual GomValue BEROperatingSystem();
  virtual GomValue BERProductVersie();
  // Whether this person's request was sent and then changed: the Number 0 in the base.
  virtual GomValue CanSend();

  // When applicable, the application's send action; false otherwise.
  GomValue ACTVerzend();

  CHandtekening* Signature() const;

 protected:
  // The product fills it with its own signature class before CreateChildren runs here.
  ComponentArray handtekening_;

 private:
  static ClassValue& SharedSendDone();
  [[nodiscard]] bool IsSentOk();
};

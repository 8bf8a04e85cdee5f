#pragma once
// The product's send components of one person's request, made by the request (XRCAangifte) in
// place of the generic ones:
//
//   verzend (XRCVerzend)                   how and when the request was filed; the pre-fill
//                                          path's reference (Kenmerk)
//     verzoek (XRCVerzoek)                 one for both persons, made under the filer's
//     handtekening (XRCHandtekening)       the PIN typed for the signature
//     pincodeBekendVraag (XRCPincodeVraag) a plain question
//     pin (XRCPin)                         the header fields of the PIN message
//
// A send component applies once every part of the request is done; the partner's only with a
// fiscal partner. The arithmetic of the header fields is in HeaderFields.h.
#include <string>

#include "core/components/CVerzend.h"
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/GomHost.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class XRCVerzend : public CVerzend {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // "verzoek" (shared), "handtekening", "pincodeBekendVraag", "pin"; then CVerzend's, which finds
  // "handtekening" made.
  void CreateChildren() override;
  // Memoised: the request applies and is done as a whole (XRCGOM::AllReturnsDone); the partner's
  // only with a fiscal partner (XRCGOM::HeeftFiscalePartner).
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // In a PIN edition: the signature becomes the PIN signature ('P'); true.
  GomValue ACTInitVerzenden() override;
  // Bool: its applicability.
  GomValue CanSend() override;

  // The signing address (the filer's) and the digest the pre-fill service returned (each
  // person's own: the reference needs both).
  Attribute sUrl_{*this, TextWithMaximum(kMaxStorableTextLength)};
  Attribute sDigest_{*this, TextWithMaximum(kMaxStorableTextLength)};
  Attribute bVerzondenEnGewijzigd_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute bBrowserStartNiet_{*this, GomValue::WithKind(ValueKind::Bool)};  // transient

  // Text (memoised): the 8-character reference of the pre-fill path; the filer's for both
  // persons; empty in a PIN edition, before a send and while it does not apply.
  GomValue Kenmerk();
  // Text: this person's citizen number.
  GomValue BERMessageID();
  // ResetSendState; true.
  GomValue ACTResetVerzenden();

  // When the filer's request was sent, or one person's send is recorded as accepted: the request
  // counts as not sent, and neither person's send as succeeded (written with force, not
  // reported). The confirmed change of a request sent as a whole runs it.
  void ResetSendState();
  // Only that person's send no longer counts as succeeded, and the request not as sent; the other
  // person's accepted send stays, so it is not filed again. The confirmed change of the one
  // person filed of a joint request runs it (ChangeAfterSend.h).
  void ResetSendState(Person person);

 private:
  std::string ComputeKenmerk();

  ComponentArray pincodeBekendVraag_;
  ComponentArray pin_;
};

// One for both persons: whether the couple may file the partner's part of the request.
class XRCVerzoek : public Component {
 public:
  void CreateChildren() override {}
  // The filer's send component can send and burgerlijkeStaat.fiscalePartnerVraag is answered J.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class XRCHandtekening : public CHandtekening {
 public:
  // Memoised: its send component applies, and it is the filer's, or the partner's when the
  // request is one for the partner too (XRCAangifte::IsVerzoekVoorPersoon).
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class XRCPincodeVraag : public CVraag {};

// The header fields of the PIN message. The fixed ones answer whether or not "pin" applies; the
// PIN digest and the citizen number only while it applies.
class XRCPin : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: its send component applies and the signature is the PIN signature ('P').
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  GomValue BERBerichtSoort();  // "XR"
  GomValue BERGDLNummer();     // "201015"
  // Date: 1 January / 31 December of the tax year, exempt from the after-the-tax-year check.
  GomValue BERTijdVakBegin();
  GomValue BERTijdVakEind();
  // Text: JJJJMMDDHHMMSS of one clock reading (date and time can never be a day apart).
  GomValue BERDatumTijd();
  GomValue BEROperatingSystem();  // "W"
  // Text, argument 0 the filer, 1 the partner: the MD5 digest of the person's PIN / the person's
  // citizen number; empty for another or an empty argument, or when "pin" does not apply.
  GomValue BERPinCode(const GomValue& argument);
  GomValue BERSofiNr(const GomValue& argument);

 private:
  // The person of an argument (0 or 1); -1 for any other.
  static int PersonOf(const GomValue& argument);
};

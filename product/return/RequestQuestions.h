#pragma once
// The request's own small components, children of each person's request:
//   verzoekPartnerXRVraag (CVerzoekPartnerXRVraag, shared)    the partner joins the request
//   heeftPartnerInkomenVraag (CHeeftPartnerInkomenVraag, shared)  the partner has income of their
//   own verzoekTekst (CVerzoekTekst)                  the request's wording: all opening questions
//   answered afsluiting (CAfsluiting, shared)              the closing page, once the request was
//   sent
// Shared ones exist once, under the filer's request.
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"

class CVerzoekPartnerXRVraag : public CVraag {
 public:
  // The partner's request applies and the couple are fiscal partners for the whole year.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CHeeftPartnerInkomenVraag : public CVraag {
 public:
  // The partner's request applies, the partner has a name, and either the couple did not choose to
  // be fiscal partners (burgerlijkeStaat.fiscalePartnerVraag answered N) or the partner does not
  // join ("verzoekPartnerXRVraag" answered N).
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CVerzoekTekst : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: its request applies, the partner's applies and has a name, "verzoekPartnerXRVraag"
  // is answered, and "heeftPartnerInkomenVraag", persoon.alAanslagVraag and persoon.
  // rekVraagWijzigen are each answered or do not apply.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // Bool: applies and the partner joins.
  GomValue VISGezamenlijkVerzoek();
};

class CAfsluiting : public Component {
 public:
  void CreateChildren() override {}
  // Memoised: the filer's send component says the request was sent (VISVerzendenDone).
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

#pragma once
// One person's request in this product: XRCAangifte is the filer's ("aangever"), XRCPartner the
// partner's ("partner"). A request makes its children in the product's fixed order
// (kRequestChildren in product/root/ProductTree.h); the shared ones exist once, made by the
// filer's request, which is created first, and serve both persons.
//
//   aangever (XRCAangifte)
//     persoon (CPersoon)  burgerlijkeStaat (CBurgerlijkeStaat, shared)   taxmodel/person
//     verzoekPartnerXRVraag  heeftPartnerInkomenVraag      shared questions (RequestQuestions.h)
//     box1 (CBox1)                                         taxmodel/box1
//     box2  box3  aftrek (shared)                          taxmodel/box2, box3, deductions
//     oversit (COverSit)                                   taxmodel/oversit
//     korting (CKorting)                                   taxmodel/credits
//     verdeling (CVerdeling)                               calculation/division
//     berekenen (CBerekenen)                               calculation/
//     overzicht (COverzicht)                               calculation/Overview.h
//     zvw (CZvw)                                           calculation/zvw/Zvw.h
//     verzend (XRCVerzend, product/send)
//     verzoekTekst  afsluiting (shared)
//     soFi  geboorte                                       made by CAangifte
//   partner (XRCPartner): the same, the shared ones left out; applies only with a partner
//
// Besides its children a request carries the product's questions and checks of a person (the
// save-and-compare actions run on entering and leaving the person's questions are in
// SaveAndCompare.cpp), the message-header fields of the other person, and the person's age.
#include "calculation/division/Verdeling.h"
#include "core/components/CAangifte.h"
#include "core/gom/ClassValue.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/RequestFacts.h"
#include "taxmodel/common/RequestReads.h"

class CAfsluiting;
class CBerekenen;
class CBox1;
class CBurgerlijkeStaat;
class CHeeftPartnerInkomenVraag;
class CKorting;
class COverzicht;
class CZvw;
class CPersoon;
class CVerdeling;
class CVerzoekPartnerXRVraag;
class CVerzoekTekst;
class XRCGOM;

class XRCAangifte : public CAangifte, public PersonRequest {
 public:
  static const MemberTable kMemberTable;

  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // The product's children in their fixed order, then CAangifte's ("soFi", "geboorte").
  void CreateChildren() override;
  // Forgets what the request remembered of its answers (wasDone and the saved answers).
  void BeforeReset() override;
  // Applies and either the request is joint or the couple chose to be fiscal partners.
  [[nodiscard, gnu::warn_unused_result]] bool IsPartOfRequest() override;

  // One value for both persons: the message on filling in the whole request was shown, and the
  // one on the partner's part.
  Attribute bInvulMeldingGeweest_{*this, InvulMeldingGeweestValue()};
  Attribute bInfoPartnerInvullen_{*this, InfoPartnerInvullenValue()};

  // --- save and compare (true unless the user refuses) -------------------------------------
  GomValue ACTSaveValues();
  GomValue ACTResetWasDoneFlag();
  GomValue ACTPersoonCheck();
  GomValue ACTCheckPartnerOpnieuw();
  GomValue WRNResetPartner();

  // --- checks (Bool) ------------------------------------------------------------------------
  // Warns from 1 April of the year after the tax year that the request is late; true.
  GomValue ACTCheckTermijnOngewenst();
  // Born after 31 December of the tax year - 16.
  GomValue WRNZeerJong();
  // A notarial cohabitation contract and born after 31 December of the tax year - 18.
  GomValue WRNTeJongVoorNotarieel();
  // The same for the partner, once the partner's request is done.
  GomValue ERRPartnerTeJongContract();
  // Once per answer J of persoon.alAanslagVraag: the message on filling in the whole request.
  GomValue INFVulHeleVerzoekIn();

  // --- the other person and this one -------------------------------------------------------
  GomValue BERNaamAnder();
  GomValue EDIPRTSofiNrAnder();
  GomValue EDIPRTNaamAnder();
  GomValue EDIPRTGebDatumAnder();
  GomValue BERIdentificatieSubject();
  GomValue VISAlleenstaand();
  GomValue VISPelmoVersion();
  GomValue VISAltijdFalse();
  GomValue VISAltijdWaar();
  // Number: the filer's dividend tax to settle, plus the partner's in a joint request.
  GomValue DividendVoorVerdeel();

  // --- for the phrasing, the signatures and the calculation --------------------------------
  // Applies and the request is joint or the send component's "verzoek" applies.
  [[nodiscard]] bool IsVerzoekVoorPersoon();
  // Number: the age on that day of the tax year; empty when the request does not apply or the
  // birth date is unknown.
  GomValue AgeOn(int day, int month);
  // The months of the tax year from the month the person turns 65 (that month included): 12 when
  // 65 on 1 January, 0 under 65 at the end of the year.
  int MonthsAged65();
  // Memoised: 65 at the end of the tax year with a box-3 base within the elderly allowance's limit.
  [[nodiscard, gnu::warn_unused_result]] bool QualifiesForElderlyAllowance() override;
  // Done: bDone, or done when the answers were last saved (ACTSaveValues).
  [[nodiscard]] bool CountsAsDone();

  // --- children -----------------------------------------------------------------------------
  CPersoon& Persoon() const;
  CBurgerlijkeStaat& BurgerlijkeStaat() const;  // shared
  CVerzoekPartnerXRVraag& VerzoekPartner() const;
  CHeeftPartnerInkomenVraag& HeeftPartnerInkomen() const;
  CBox1& Box1() const;
  CVerdeling& Verdeling() const;
  CKorting& Korting() const;
  CBerekenen& Berekenen() const;
  COverzicht& Overzicht() const;
  CZvw& Zvw() const;
  CVerzoekTekst& VerzoekTekst() const;
  CAfsluiting& Afsluiting() const;

 private:
  static ClassValue& InvulMeldingGeweestValue();
  static ClassValue& InfoPartnerInvullenValue();

  // The other person's request (OtherPersonCounterpart); null without one.
  XRCAangifte* Other();
  // The answer (a Char) of this person's persoon.alAanslagVraag; empty while there is none.
  GomValue AlAanslagAnswer();
  void SetWasDone(bool done);
  // Fills the snapshot's cohabitation answers and question/check pairs from the filer's children.
  void SnapshotAnswers();
  // Empties the partner's part of the request after the partner changed.
  void ResetPartnerData();
  // After a joint request became a single one: unticks the shared questions only the partner had.
  void ClearDroppedQuestions();

  // What the pages ask of the request as a whole, answered by the root of this request's tree; the
  // shared pages take the filer's, which lives as long as they do.
  class RootFacts final : public RequestFacts, public DivisionFacts {
   public:
    explicit RootFacts(const Component& request) : request_(request) {}
    [[nodiscard, gnu::warn_unused_result]] bool AllReturnsDone() const override;
    [[nodiscard, gnu::warn_unused_result]] bool NeedsDistribution() const override;

   private:
    const Component& request_;
  };
  const RootFacts rootFacts_{*this};

  // In memory only, never saved.
  bool wasDone_ = false;
  bool savedAlAanslagAnswer_ = false;
  bool savedJointRequest_ = false;

  ComponentArray persoon_;
  ComponentArray box1_;
  ComponentArray oversit_;
  ComponentArray korting_;
  ComponentArray verdeling_;
  ComponentArray berekenen_;
  ComponentArray overzicht_;
  ComponentArray zvw_;
  ComponentArray verzoekTekst_;
};

class XRCPartner : public XRCAangifte {
 public:
  // Only with a partner: fiscal partners for the whole year or partners for part of it.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  [[nodiscard, gnu::warn_unused_result]] bool IsDeclarant() override { return false; }
};

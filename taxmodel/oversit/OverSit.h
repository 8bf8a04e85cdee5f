#pragma once
// The other-situations page of one person's return ("oversit"): which of its sections apply to
// the person, the page's checks and phrasing, and what the calculation reads of it.
//   oversit (COverSit: bTaskDone, bDone)
//     dubbelBel (CDubbelBel, DoubleTaxation.h)                     per person, in this order
//     dubbelBelCheck (CDubbelBelCheck)
//     compRegeling (CCompRegeling, Compensation.h)
//     bijzondereSituaties (CBijzondereSituaties, Compensation.h)
//     bijzondereSituatiesCheck (CBijzondereSituatiesCheck)
//     teVerBedragenAfwijkendeLH (CTeVerBedragenAfwijkendeLH, Settlement.h)
//     teVerrekenBedragenCheck (CTeVerrekenBedragenCheck)
//     afwijkendeLoonheffingCheck (CAfwijkendeLoonheffingCheck)
//     dubbelBelVraag bijzondereSituatiesVraag teVerrekenBedragenVraag (CBool)   shared, made by
//     afwijkendeLoonheffingVraag (CAfwijkendeLoonheffingVraag)                   the filer's page
// A section applies to a person by the selection rule (COverSit::Selected): the person's check box
// where it applies (a joint request with the shared question ticked), else the shared question.
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/RequestFacts.h"
#include "taxmodel/oversit/Compensation.h"
#include "taxmodel/oversit/DoubleTaxation.h"
#include "taxmodel/oversit/Settlement.h"

// The sections opened by a shared question with a check box per person.
enum class OverSitSection { kDubbelBel, kBijzondereSituaties, kTeVerrekenBedragen };

// A person's check box of a section (CDubbelBelCheck and its twins): the table of CBool.
class CSectionCheck : public CBool {
 public:
  explicit CSectionCheck(OverSitSection section) : section_(section) {}
  // Memoised: the base rule, the shared question is ticked and the request is joint.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

 private:
  OverSitSection section_;
};

class CDubbelBelCheck : public CSectionCheck {
 public:
  CDubbelBelCheck() : CSectionCheck(OverSitSection::kDubbelBel) {}
};
class CBijzondereSituatiesCheck : public CSectionCheck {
 public:
  CBijzondereSituatiesCheck() : CSectionCheck(OverSitSection::kBijzondereSituaties) {}
};
class CTeVerrekenBedragenCheck : public CSectionCheck {
 public:
  CTeVerrekenBedragenCheck() : CSectionCheck(OverSitSection::kTeVerrekenBedragen) {}
};

// The person's check box of the deviating payroll tax.
class CAfwijkendeLoonheffingCheck : public CBool {
 public:
  // Memoised: the page applies, the request is joint, the shared question is ticked and the
  // person's payroll tax is likely to deviate.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// The shared question of the deviating payroll tax.
class CAfwijkendeLoonheffingVraag : public CBool {
 public:
  // Memoised: its page applies and the filer's payroll tax is likely to deviate, or, in a joint
  // request, the partner's.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class COverSit : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (13 rows)

  explicit COverSit(const RequestFacts& request) : request_(request) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the return applies, all returns are done and, on the partner's page, the request is
  // joint.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bTaskDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};

  // --- members (empty or false while the page does not apply) -------------------------------
  // Bool: the current person's dividend tax to divide is above 0.
  GomValue IsVerdelenMogelijk();
  // Bool: the shared question is ticked and no check box that applies is ticked.
  GomValue ERRDubbelBel() { return SelectionMissing(OverSitSection::kDubbelBel); }
  GomValue ERRBijzondereSituaties() {
    return SelectionMissing(OverSitSection::kBijzondereSituaties);
  }
  GomValue ERRTeVerrekenBedragen() { return SelectionMissing(OverSitSection::kTeVerrekenBedragen); }
  // Bool: the filer or the partner bought off an annuity without amounts to settle.
  GomValue ERRGeenVerrekenWelLijfrenten();
  // Bool: a person had an earlier provisional assessment but settles no amounts.
  GomValue WRNGeenVerrekenBedragen();
  // Text: the phrasing of the messages.
  GomValue TXTUNaamFiPaCaps();
  GomValue TXTMoet_U_NaamFi_Samen();
  GomValue TXTUhebtNaamFiPaHeeftCaps();
  GomValue TXTInkomstenAlsArtiestOfBeroepssporter();
  // Amount (not memoised): the dividend tax (divided between partners where it is) plus the
  // foreign withholding to settle.
  GomValue DividendTotaal();

  // --- for the sections and the calculation -------------------------------------------------
  // The selection rule of the section for this person (false while the page does not apply).
  [[nodiscard]] bool Selected(OverSitSection section);
  // The deviating payroll tax applies to this person: the person's check box where it applies,
  // else the shared question in a request that is not joint.
  [[nodiscard]] bool DeviatingPayrollTaxSelected();
  // Not memoised: the page applies, the domestic wages hold an annuity buy-off and the person
  // settles no amounts.
  [[nodiscard]] bool RevisionInterestMissing();
  // Not memoised: the income the elderly credit's limit is tested against; empty while the page
  // does not apply.
  GomValue IncomeForElderlyTest();
  // Memoised: 65, income above the elderly credit's limit and benefits from several rows.
  [[nodiscard]] bool NeedsDeviatingPayrollTax();

  CBool& Question(OverSitSection section) const;
  CBool& Check(OverSitSection section) const;
  CAfwijkendeLoonheffingVraag& AfwijkendeLoonheffingVraag() const;
  CAfwijkendeLoonheffingCheck& AfwijkendeLoonheffingCheck() const {
    return afwijkendeLoonheffingCheck_.At(0);
  }
  CDubbelBel& DubbelBel() const { return dubbelBel_.At(0); }
  CCompRegeling& CompRegeling() const { return compRegeling_.At(0); }
  CBijzondereSituaties& BijzondereSituaties() const { return bijzondereSituaties_.At(0); }
  CTeVerBedragenAfwijkendeLH& TeVerBedragenAfwijkendeLH() const {
    return teVerBedragenAfwijkendeLH_.At(0);
  }

  // This is the "oversit" of the root's "partner".
  [[nodiscard]] bool IsPartnersPage() const;

 private:
  GomValue SelectionMissing(OverSitSection section);
  // Whom the revision-interest phrasing speaks of: both persons, the filer alone, or the partner
  // (every other case).
  enum class RevisionCase { kBoth, kFilerAlone, kOther };
  RevisionCase WhoMissesRevisionInterest();

  const RequestFacts& request_;
  // ORDER: the page's own arrays, in creation order.
  ComponentArrayOf<CDubbelBel> dubbelBel_;
  ComponentArrayOf<CDubbelBelCheck> dubbelBelCheck_;
  ComponentArrayOf<CCompRegeling> compRegeling_;
  ComponentArrayOf<CBijzondereSituaties> bijzondereSituaties_;
  ComponentArrayOf<CBijzondereSituatiesCheck> bijzondereSituatiesCheck_;
  ComponentArrayOf<CTeVerBedragenAfwijkendeLH> teVerBedragenAfwijkendeLH_;
  ComponentArrayOf<CTeVerrekenBedragenCheck> teVerrekenBedragenCheck_;
  ComponentArrayOf<CAfwijkendeLoonheffingCheck> afwijkendeLoonheffingCheck_;
};

// The other-situations page of a person's return, and the one above a component; null when
// there is none.
COverSit* OverSitOf(const Component* personReturn);
COverSit* EnclosingOverSit(const Component& component);
// The filer's and the partner's pages of the current root; null when there is none.
COverSit* FilerOverSit();
COverSit* PartnerOverSit();

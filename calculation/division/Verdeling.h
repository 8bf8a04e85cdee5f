#pragma once
// The division between fiscal partners: the joint items are entered once (the shared own home,
// "aftrek", "box2", "box3") and each person's "verdeling" holds that person's share of each. The
// calculation reads a share in place of the joint amount when the item applies (PersonDivision,
// CalcInputs.h); without a fiscal partner or with nothing to divide no item applies.
//   aangever / partner (the person's return)
//     verdeling (CVerdeling: bDone, one value for both persons; the page's members)
//       eigenWoning (CEigenWoningVerdeel)              the own-home balance   JointItemShares.h
//       specZorgKosten giften levensOnderhoud weekendBezoek scholing monumentenPand alimentatie
//       durfKapitaal restantPGA (CVerdeelBedrag family) the deductions         DeductionShares.h
//       aanmBelang (CAanmBelangVerdeel)                box 2                  JointItemShares.h
//       sparenEnBeleggen (CSparenEnBeleggenVerdeel)    box 3                  JointItemShares.h
//       groeneBeleggingen (CGroeneBeleggingen)         the green investments  JointItemShares.h
//       dividend (CDividendVerdeel)                    the dividend tax       JointItemShares.h
// The arithmetic is in DivisionRules.h.
#include "calculation/CalcInputs.h"
#include "calculation/division/DeductionShares.h"
#include "core/gom/Attribute.h"
#include "core/gom/ChildPath.h"
#include "core/gom/ClassValue.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CAanmBelangVerdeel;
class CAangifte;
class CDividendVerdeel;
class CEigenWoningVerdeel;
class CGroeneBeleggingen;
class CSparenEnBeleggenVerdeel;

// What the division asks of the request as a whole and cannot see from below: whether joint items
// must be divided (all returns done, a fiscal partner and something to divide). The product hands
// one over when it creates the division (tests a double).
class DivisionFacts {
 public:
  virtual ~DivisionFacts() = default;
  [[nodiscard, gnu::warn_unused_result]] virtual bool NeedsDistribution() const = 0;
};

class CVerdeling : public Component, public calc::PersonDivision {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (8 rows)

  explicit CVerdeling(const DivisionFacts& facts) : facts_(facts) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // The fourteen items, in the order of the tree above.
  void CreateChildren() override;
  // Memoised: the person's return applies and the request needs a division.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // The done mark of the division page: one value for both persons.
  Attribute bDone_{*this, DoneValue()};

  // --- page members (false / empty while the division does not apply) --------------------------
  GomValue VISAftrekPosten();      // the shared deductions hold something
  GomValue VISBox3();              // box 3 or the dividend tax is to be divided
  GomValue VISAlleVeldenGevuld();  // every item that applies has a share
  GomValue VISMinimaal1Invulrij();
  // Text: "en uw fiscale partner moeten" for a joint request, else "moet".
  GomValue TXTMoetEnEwFiscalePartnerMoeten();
  // Amounts: the filer's plus the partner's figure of the overview.
  GomValue GezamenlijkeIBPVMinLHPVMinVoorheffing();
  GomValue GezamenlijkBedrag();

  // --- what the calculation reads (PersonDivision) ----------------------------------------------
  [[nodiscard, gnu::warn_unused_result]] bool Applies() override { return IsApplicable(); }
  [[nodiscard, gnu::warn_unused_result]] bool ItemApplies(calc::DivisionItem item) override;
  GomValue HomeBalanceShare() override;
  GomValue HomeSmallDebtShare() override;
  GomValue NetHomeShare() override;
  GomValue Box2Share() override;
  GomValue Box3Share() override;
  // The sum of the shares of the nine deduction items that apply; empty while the division does
  // not apply.
  GomValue DividedDeductionsTotal() override;
  // The total is above 0 and some filled share of a deduction is smaller than it.
  [[nodiscard, gnu::warn_unused_result]] bool MoreThanOneDividedDeduction() override;

  // --- the request around it --------------------------------------------------------------------
  // The person's return (the parent).
  CAangifte& PersonReturn() const;
  // The same place in the filer's return: its division (this one for the filer).
  CVerdeling* FilersDivision();

  CEigenWoningVerdeel& EigenWoning() const;
  CAanmBelangVerdeel& AanmBelang() const;
  CSparenEnBeleggenVerdeel& SparenEnBeleggen() const;
  CGroeneBeleggingen& GroeneBeleggingen() const;
  CDividendVerdeel& Dividend() const;
  // The item of a deduction.
  CVerdeelBedrag& Deduction(JointDeduction deduction) const;

 private:
  static ClassValue& DoneValue();
  // A member of the overview ("overzicht") of the root's filer plus the partner's, each read at
  // its path (an absent overview or member counts as empty).
  GomValue JointOverviewFigure(const ReadPath& figure);

  const DivisionFacts& facts_;
  ComponentArray eigenWoning_;
  ComponentArray specZorgKosten_;
  ComponentArray giften_;
  ComponentArray levensOnderhoud_;
  ComponentArray weekendBezoek_;
  ComponentArray scholing_;
  ComponentArray monumentenPand_;
  ComponentArray alimentatie_;
  ComponentArray durfKapitaal_;
  ComponentArray restantPGA_;
  ComponentArray aanmBelang_;
  ComponentArray sparenEnBeleggen_;
  ComponentArray groeneBeleggingen_;
  ComponentArray dividend_;
};

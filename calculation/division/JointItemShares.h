#pragma once
// The shares of the joint items other than the deductions, each a CBedrag (the share in wBedrag,
// entered without a sign) under each person's "verdeling" (Verdeling.h):
//   eigenWoning (CEigenWoningVerdeel)               the balance of the shared own home
//   aanmBelang (CAanmBelangVerdeel)                 box2.aanmBelang
//   sparenEnBeleggen (CSparenEnBeleggenVerdeel)     CSparenEnBeleggen::Bedrag of box 3
//   groeneBeleggingen (CGroeneBeleggingen)          wGroeneBeleggingen of box3.beleggingen
//   dividend (CDividendVerdeel)                     DividendVoorVerdeel of the request
// An item applies while the division does and its joint amount is above 0. The BER members are
// fields of the filing message: the share while the item applies, else the joint amount.
#include "core/components/GenericValues.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CAangifte;
class CEigenWoning;
class CSparenEnBeleggen;
class CVerdeling;

// What the five items share: the way to their division and its return.
class CJointItemShare : public CBedrag {
 protected:
  CVerdeling* Division() const;
  // The division applies (the parent's applicability).
  [[nodiscard]] bool DivisionApplies();
  // The person's return; null without a division above.
  CAangifte* PersonReturn() const;
};

class CEigenWoningVerdeel final : public CJointItemShare {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (4 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Memoised: the division applies and the home's balance without its sign is above 0.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Memoised: the share with the sign of the joint balance; empty while not applicable.
  GomValue SaldoInkomstenAftrekposten();
  // Memoised: the person's part of the low-debt deduction, following the share of the balance.
  GomValue GeringeSchuld();
  // Memoised: SaldoInkomstenAftrekposten - GeringeSchuld; empty while not applicable.
  GomValue NetHomeShare();
  GomValue BERBedrag();
  GomValue BERBedragGeringeSchuld();

 private:
  CEigenWoning* Home() const;
};

class CAanmBelangVerdeel final : public CJointItemShare {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (1 row)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Memoised: the division applies and box 2 is to be divided.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Memoised: the share with the sign of the joint amount; empty while not applicable.
  GomValue SignedShare();
  GomValue BERBedrag();

 private:
  GomValue JointAmount() const;
};

class CSparenEnBeleggenVerdeel final : public CJointItemShare {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (2 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Memoised: the division applies and the box-3 amount is above 0.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  GomValue BERBedrag();
  // The person's part of the yield base: the filer's follows the share, the partner's is the rest,
  // so the two add up to the base.
  GomValue BERGrondslag();

  // The shared savings of box 3; null while there are none.
  CSparenEnBeleggen* Savings() const;
};

class CGroeneBeleggingen final : public CJointItemShare {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (3 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Memoised: the division applies and the green investments are above 0.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Bool: this item and the savings item apply (the green investments follow the savings).
  GomValue IsErVoordeelUitSparenEnBeleggen();
  // The green investments in proportion to the person's share of the savings.
  GomValue EvenRedig();
  // The person's green investments (read by the credit).
  GomValue BERBedrag();

 private:
  GomValue JointAmount() const;
  // The savings are not divided and the partner takes the whole of the green investments.
  [[nodiscard]] bool PartnerTakesAll();
};

class CDividendVerdeel final : public CJointItemShare {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (1 row)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Memoised: the division applies and the dividend tax to divide is above 0.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  GomValue BERBedrag();

 private:
  // DividendVoorVerdeel of the current person's return (the same for both persons).
  GomValue JointAmount() const;
};

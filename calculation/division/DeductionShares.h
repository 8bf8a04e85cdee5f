#pragma once
// The shares of the joint deductions (the shared "aftrek"), one item per deduction under each
// person's "verdeling" (Verdeling.h):
//   specZorgKosten (CSpecZorgKostenVerdeel)     CSpecZorgKosten::Bedrag of aftrek.specZorgKosten
//   giften levensOnderhoud weekendBezoek scholing monumentenPand alimentatie durfKapitaal
//   restantPGA (CGiftenVerdeel ... CRestantPGAVerdeel)   wBedrag of the deduction of that name
// An item applies while the division does and its joint amount is above 0. Its Bedrag is the
// person's share while it applies, else the whole joint amount.
#include "core/gom/Attribute.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CVerdeling;

// The nine deductions, in the order the division's total adds them (and of their paths,
// calc::path::kJointDeductions).
enum class JointDeduction {
  kSpecZorgKosten,
  kGiften,
  kLevensOnderhoud,
  kWeekendBezoek,
  kScholing,
  kMonumentenPand,
  kRestantPGA,
  kAlimentatie,
  kDurfKapitaal,
};

class CVerdeelBedrag : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (1 row)

  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: the division applies and the joint amount is above 0.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // The person's share, entered without a sign.
  Attribute wBedrag_{*this, GomValue::WithKind(ValueKind::Number)};

  // The share while the item applies, else the whole joint amount.
  virtual GomValue Bedrag();
  // The joint amount of the shared "aftrek" this item divides (empty while it is not there).
  virtual GomValue JointAmount() = 0;

 protected:
  CVerdeling* Division() const;
  // The joint amount of a deduction of the shared "aftrek", read from this item's return.
  GomValue JointAmountOf(JointDeduction deduction) const;
};

// One class per deduction, each with its own one-row table ("Bedrag", chained to wBedrag's).
template <JointDeduction kDeduction>
class CDeductionShare final : public CVerdeelBedrag {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (1 row)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  GomValue JointAmount() override { return JointAmountOf(kDeduction); }
};

inline constexpr MemberEntry kDeductionShareRows[] = {
    FunctionRow<&CVerdeelBedrag::Bedrag>("Bedrag"),
};
template <JointDeduction kDeduction>
constinit const MemberTable CDeductionShare<kDeduction>::kMemberTable{
    kDeductionShareRows, &CVerdeelBedrag::kMemberTable};

using CSpecZorgKostenVerdeel = CDeductionShare<JointDeduction::kSpecZorgKosten>;
using CGiftenVerdeel = CDeductionShare<JointDeduction::kGiften>;
using CLevensOnderhoudVerdeel = CDeductionShare<JointDeduction::kLevensOnderhoud>;
using CWeekendBezoekVerdeel = CDeductionShare<JointDeduction::kWeekendBezoek>;
using CScholingVerdeel = CDeductionShare<JointDeduction::kScholing>;
using CMonumentenPandVerdeel = CDeductionShare<JointDeduction::kMonumentenPand>;
using CRestantPGAVerdeel = CDeductionShare<JointDeduction::kRestantPGA>;
using CAlimentatieVerdeel = CDeductionShare<JointDeduction::kAlimentatie>;
using CDurfKapitaalVerdeel = CDeductionShare<JointDeduction::kDurfKapitaal>;

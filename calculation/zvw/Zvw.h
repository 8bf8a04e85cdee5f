#pragma once
// The person's health-insurance contribution page: the income on which the income-dependent
// contribution is still to be levied through the assessment (no employer or benefit agency
// withheld it). One page per person, not shared:
//   aangever / partner (the person's return)
//     zvw (CZvw: bDone and 7 computed members)
//       militairZvwVraag (CMilitairZvwVraag)      militairPeriodeZvw (CMilitairPeriodeZvw)
//       alimentatieZvwVraag (CAlimentatieZvwVraag)
//       winstZvwVraag (CWinstZvwVraag)            winstZvw (CWinstZvw)
//       winstAlsDeelvisserVraag (CWinstAlsDeelvisserVraag)  winstAlsDeelvisser
//       (CWinstAlsDeelvisser) inkomenNietSocialeStelselVraag (CInkomenNietSocialeStelselVraag)
//       inkomenCorrectie (CInkomenCorrectie)      inkomenVermindering (CInkomenVermindering)
//       buitenlandLoonGeenZvwIngehoudenVraag (CBuitenlandLoonGeenZvwIngehoudenVraag)
//       buitenlandLoonGeenZvwInhouding (CBuitenlandLoonGeenZvwInhouding)
// The page applies for the filer, and for the partner of a joint request, while the person has
// income outside the withheld wages and those wages stay below the maximum contribution income.
// Its questions open step by step (the rules are members of the page; ZvwChildren.h); the
// contribution itself is computed by the overview (ZvwOverview.h).
#include "core/components/CAangifte.h"
#include "core/components/GenericValues.h"
#include "core/gom/Attribute.h"
#include "core/gom/CalcCache.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CMilitairZvwVraag;
class CMilitairPeriodeZvw;
class CAlimentatieZvwVraag;
class CWinstZvwVraag;
class CWinstZvw;
class CWinstAlsDeelvisserVraag;
class CWinstAlsDeelvisser;
class CInkomenNietSocialeStelselVraag;
class CInkomenCorrectie;
class CInkomenVermindering;
class CBuitenlandLoonGeenZvwIngehoudenVraag;
class CBuitenlandLoonGeenZvwInhouding;

class CZvw : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (8 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: see the rules in Zvw.cpp.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // The done mark of the page (the untick rules clear it).
  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};

  // --- members ---------------------------------------------------------------------------------
  // Amount: the profit entered on the page, own and as a co-fisherman.
  GomValue WinstZvwTotaal();
  // Amount: every income the page asks about, wages counted as 0 when empty (the untick rules
  // compare it).
  virtual GomValue OntvinkLoon();
  // Bool: the withheld wages and the profit entered reach the whole year's maximum.
  GomValue LoonZvwWetTeHoog();
  // Bool: the first block of questions is done; the fifth block may open.
  GomValue VISBlok1();
  GomValue VISBlok5();
  // Char for the message: 'J' when the withheld wages reach the maximum (also when that closed
  // the page), 'N' when they do not, empty when the page is not asked at all (not memoised).
  GomValue BERLoonZvwIRTMaximum();
  // Bool: the foreign wages without contribution exceed the foreign wages.
  GomValue ERRBuitenlandLoonGeenZvwInhoudingTeHoog();

  // --- what the contribution reads --------------------------------------------------------------
  // Domestic wages and benefits, 0 when empty, while the return applies (not memoised).
  GomValue DomesticWagesOrZero();
  // Memoised, empty while the page does not apply: the domestic wages; with the profit entered.
  GomValue DomesticWages();
  GomValue WagesAndProfit();
  // Not memoised; false while the page does not apply.
  [[nodiscard]] bool HasWagesOrBenefits();
  [[nodiscard]] bool HasForeignWages();
  [[nodiscard]] bool HasBusinessProfit();
  // The days of long-term care liability (a count, 360-day year); empty without a calculation.
  GomValue LiableDays();

  // --- when the children apply (each child memoises its own answer) -----------------------------
  [[nodiscard]] bool MilitaryQuestionApplies();
  [[nodiscard]] bool MilitaryPeriodApplies();
  [[nodiscard]] bool AlimonyQuestionApplies();
  [[nodiscard]] bool ProfitQuestionApplies();
  [[nodiscard]] bool ProfitApplies();
  [[nodiscard]] bool FishermanQuestionApplies();
  [[nodiscard]] bool FishermanProfitApplies();
  [[nodiscard]] bool OutsideSchemesQuestionApplies();
  [[nodiscard]] bool CorrectionApplies();
  [[nodiscard]] bool ReductionApplies();
  [[nodiscard]] bool ForeignQuestionApplies();
  [[nodiscard]] bool ForeignAmountApplies();

  // --- children --------------------------------------------------------------------------------
  CMilitairZvwVraag& MilitairZvwVraag() const;
  CMilitairPeriodeZvw& MilitairPeriodeZvw() const;
  CAlimentatieZvwVraag& AlimentatieZvwVraag() const;
  CWinstZvwVraag& WinstZvwVraag() const;
  CWinstZvw& WinstZvw() const;
  CWinstAlsDeelvisserVraag& WinstAlsDeelvisserVraag() const;
  CWinstAlsDeelvisser& WinstAlsDeelvisser() const;
  CInkomenNietSocialeStelselVraag& InkomenNietSocialeStelselVraag() const;
  CInkomenCorrectie& InkomenCorrectie() const;
  CInkomenVermindering& InkomenVermindering() const;
  CBuitenlandLoonGeenZvwIngehoudenVraag& BuitenlandLoonGeenZvwIngehoudenVraag() const;
  CBuitenlandLoonGeenZvwInhouding& BuitenlandLoonGeenZvwInhouding() const;
  // The person's return (the parent).
  CAangifte& PersonReturn() const;

 private:
  template <class Compute>
  GomValue Memo(CalcCache::Head& head, Compute&& compute) {
    return CalcCache::Instance().Memoise(head, *this, compute);
  }
  // Every rule of the page's applicability but the wage test against the maximum.
  [[nodiscard]] bool PassesRulesBesidesWages();
  // The whole year's maximum pro-rated to the days of liability (360 when unknown), not rounded.
  GomValue ProratedMaximum();
  // The amount of a child amount row (empty while it does not apply).
  static GomValue AmountOf(const CBedrag& amount);

  ComponentArray militairZvwVraag_;
  ComponentArray militairPeriodeZvw_;
  ComponentArray alimentatieZvwVraag_;
  ComponentArray winstZvwVraag_;
  ComponentArray winstZvw_;
  ComponentArray winstAlsDeelvisserVraag_;
  ComponentArray winstAlsDeelvisser_;
  ComponentArray inkomenNietSocialeStelselVraag_;
  ComponentArray inkomenCorrectie_;
  ComponentArray inkomenVermindering_;
  ComponentArray buitenlandLoonGeenZvwIngehoudenVraag_;
  ComponentArray buitenlandLoonGeenZvwInhouding_;
};

#pragma once
// The entrepreneur deductions of one person, under the profit (Business.h).
//   winst.ondernemersAftrek (COndernemersAftrek)       applies once a profit as an entrepreneur
//     aftrekZelf (CAftrekZelf)                          the self-employed deduction
//       zelfstandigenVraag (CVraag)                     the hours criterion is met
//     aftrekSpec (CAftrekSpec)                          applies with the hours criterion
//       startersVraag (CVraag)                          a starter
//       aftrekNietGebruikt (CAftrekNietGebruikt)        deduction the profit cannot absorb
//       vorigNietGebruikt (CVorigNietGebruikt)          earlier years' deduction taken now
//     speurOntwikkelingsaftrek (CSpeurOntwikkelingsaftrek)  research and development
//     meewerkaftrek (CBedrag)                           a co-working partner
//     startersaftrek (CStartersaftrek)                  a starter who is disabled
//     stakingsaftrek (CBedrag)                          ending the business
// The amounts and limits are those of the tax year; a person 65 before the tax year gets half the
// self-employed and starter's deductions. Arithmetic of the deductions is in plain functions
// (SelfEmployedDeduction ...) so the figures can be checked without a tree.
#include "core/components/GenericValues.h"
#include "core/data/TaxParameters.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CWinst;

// The deduction of the year for a person: empty when not granted, halved (rounded up to whole
// euros) for a person to whom the halving applies.
GomValue YearDeduction(TaxIntField field, bool granted, bool halved);
// The realised self-employed and starter's deduction: the deductions, less what the profit cannot
// absorb, plus earlier years' deduction taken now; never below 0 (empty stays empty).
GomValue RealisedDeduction(const GomValue& selfEmployed, const GomValue& starter,
                           const GomValue& notAbsorbed, const GomValue& earlierYears);
// The MKB profit exemption: (profit - deductions) times the rate, rounded up to whole euros; a
// loss gives a negative exemption.
GomValue ProfitExemption(const GomValue& profit, const GomValue& deductions, double rate);

class CAftrekZelf : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override { zelfstandigenVraag_.Create("zelfstandigenVraag", this, 1); }

  // Memoised amount: the self-employed deduction, with the hours criterion met.
  GomValue Zelfstandigenaftrek();

  CVraag& ZelfstandigenVraag() const { return zelfstandigenVraag_.At(0); }

 private:
  ComponentArrayOf<CVraag> zelfstandigenVraag_;
};

class CAftrekNietGebruikt : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: the base rule, no starter, and the profit not above the self-employed deduction.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // Memoised amount: the self-employed deduction less a positive profit.
  GomValue Waarde();
};

class CVorigNietGebruikt : public CBedrag {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Memoised: the base rule, no starter, and the profit above the self-employed deduction.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Bool: applies and the amount is above the profit less this year's deduction.
  GomValue ERRNietGebruiktTeHoog();
  // Amount: the self-employed deduction of the year before (halved for a person over 66).
  GomValue ZAJaarErvoor();
  // Bool: applies and the amount is above the deduction of the year before.
  GomValue ERRNietGebruiktTOVEerder();
};

class CAftrekSpec : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Not memoised: the base rule, and the hours criterion is met.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Memoised amounts: the starter's deduction; the realised deduction.
  GomValue Startersaftrek();
  GomValue Gerealiseerd();
  // Memoised: applies and the self-employed deduction is below the profit.
  [[nodiscard]] bool ProfitAboveSelfEmployedDeduction();

  CVraag& StartersVraag() const { return startersVraag_.At(0); }
  CAftrekNietGebruikt& AftrekNietGebruikt() const { return aftrekNietGebruikt_.At(0); }
  CVorigNietGebruikt& VorigNietGebruikt() const { return vorigNietGebruikt_.At(0); }

 private:
  ComponentArrayOf<CVraag> startersVraag_;
  ComponentArrayOf<CAftrekNietGebruikt> aftrekNietGebruikt_;
  ComponentArrayOf<CVorigNietGebruikt> vorigNietGebruikt_;
};

class CSpeurOntwikkelingsaftrek : public CBedrag {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Memoised: its parent applies and a self-employed deduction is granted.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Amounts while this applies: the basic deduction, and the one for starters.
  GomValue TXTBasisSpeurOntwikkelingsAftrek();
  GomValue TXTMaxSpeurOntwikkelingsAftrek();
  // Bool: applies, filled, and neither of the two amounts.
  GomValue ERRSpeurOntwikkelingsaftrekOngelijk();
};

// The starter's deduction of a disabled entrepreneur: the table of CBedrag.
class CStartersaftrek : public CBedrag {
 public:
  // Memoised: the base rule, under 66 at the end of the tax year, no self-employed deduction and a
  // profit above 0.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class COndernemersAftrek : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (11 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the base rule, and a profit as an entrepreneur is filled in.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Memoised amounts (empty while this does not apply).
  GomValue WinstVoorAftrek();
  GomValue TotaalOndernemersaftrek();
  GomValue WinstNaOndernemersaftrek();
  GomValue MkbWinstvrijstelling();
  // The limits the screen shows (empty while this does not apply).
  GomValue TXTMaxMeewerkAftrek();
  GomValue TXTMaxArbeidsOngeschiktheidstartAftrek();
  GomValue TXTMaxStakingsAftrek();
  // Bool checks against the limits.
  GomValue ERRMeewerkaftrekTeHoog();
  GomValue ERRStartersaftrekTeHoog();
  GomValue ERRStartersaftrekHogerWinst();
  GomValue ERRStakingsaftrekTeHoog();

  CAftrekZelf& AftrekZelf() const { return aftrekZelf_.At(0); }
  CAftrekSpec& AftrekSpec() const { return aftrekSpec_.At(0); }
  CSpeurOntwikkelingsaftrek& SpeurOntwikkelingsaftrek() const {
    return speurOntwikkelingsaftrek_.At(0);
  }
  CBedrag& Meewerkaftrek() const { return meewerkaftrek_.At(0); }
  CStartersaftrek& Startersaftrek() const { return startersaftrek_.At(0); }
  CBedrag& Stakingsaftrek() const { return stakingsaftrek_.At(0); }

  // The profit as an entrepreneur, read as a screen reads it.
  GomValue ProfitAsEntrepreneur() const;

 private:
  ComponentArrayOf<CAftrekZelf> aftrekZelf_;
  ComponentArrayOf<CAftrekSpec> aftrekSpec_;
  ComponentArrayOf<CSpeurOntwikkelingsaftrek> speurOntwikkelingsaftrek_;
  ComponentArrayOf<CBedrag> meewerkaftrek_;
  ComponentArrayOf<CStartersaftrek> startersaftrek_;
  ComponentArrayOf<CBedrag> stakingsaftrek_;
};

// The entrepreneur deductions above a component of them; null outside them.
COndernemersAftrek* EnclosingDeductions(const Component& component);

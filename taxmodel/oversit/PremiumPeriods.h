#pragma once
// The national-insurance premium periods ("prmVolk" of the special situations): whether the
// person was insured for each group of schemes, the period of compulsory insurance within the
// year for each, and the insured income and its reduction, which the premium calculation reads.
//   prmVolk (CPrmVolk)
//     verzekerdAowAnwVraag (CVerzekerdAowAnwVraag)  verzekerdAWBZVraag (CVerzekerdAWBZVraag)
//     inkVerzekerd (CInkVerzekerd)  inkVermindering (CInkVermindering)
//     verplichtVerzekerdAOWANW (CVerplichtVerzekerdAOWANW)
//     verplichtVerzekerdAWBZZVW (CVerplichtVerzekerdAWBZZVW)
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CPrmVolk;

// A period of compulsory insurance within the tax year (day-months).
class CPrmVolkPeriode : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (9 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute dmVanPeriode_{*this, GomValue::WithKind(ValueKind::DayMonth)};
  Attribute dmTotPeriode_{*this, GomValue::WithKind(ValueKind::DayMonth)};
  // Day-months: the period while it applies; empty otherwise.
  GomValue PeriodeVan();
  GomValue PeriodeTot();
  // Bool (memoised): both ends filled; a period of one day; a start before the birth date of the
  // person whose return holds the period.
  GomValue ERRVerplichtVerzekerdOK();
  GomValue ERRVerplichtVerzekerdEenDag();
  GomValue ERRVerplichtVerzekerdVanGeboorteOK();
  // Day-months: the ends while the period applies and is not the whole year.
  GomValue PeriodeVanNietHeelJaar();
  GomValue PeriodeTotNietHeelJaar();

  // The period runs from 0101 to 3112.
  [[nodiscard]] bool IsWholeYear();

 protected:
  CPrmVolk* Owner() const;
};

// The AOW/ANW period: asked when "verzekerdAowAnwVraag" is answered J (memoised).
class CVerplichtVerzekerdAOWANW : public CPrmVolkPeriode {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// The AWBZ/ZVW period: asked when "verzekerdAWBZVraag" is answered J (memoised).
class CVerplichtVerzekerdAWBZZVW : public CPrmVolkPeriode {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// A question on the insurance for a group of schemes.
class CVerzekerdVraag : public CVraag {
 public:
  static const MemberTable kMemberTable;  // ORDER: BERAntwoordJ, then CVraag's
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Char: "J" when the question is answered N (the message field says the person was not
  // insured), else empty.
  GomValue BERAntwoordJ();

 protected:
  CPrmVolk* Owner() const;
};

class CVerzekerdAowAnwVraag : public CVerzekerdVraag {};

// Asked once the AOW/ANW question is answered (memoised).
class CVerzekerdAWBZVraag : public CVerzekerdVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// The insured income: asked when either question is answered J (memoised).
class CInkVerzekerd : public CBedrag {
 public:
  static const MemberTable kMemberTable;  // ORDER: the two warnings, then CBedrag's
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Bool: the amount exceeds the box-1 help total.
  GomValue WRNBedragVerzekerdNietOK();
  // Bool: the insured income and the reduction together exceed the box-1 help total.
  GomValue WRNCorrectieVerminderingNietOK();

 private:
  CPrmVolk* Owner() const;
};

// The income reduction: asked when an insured period starts after the liability starts or ends
// before it ends (memoised).
class CInkVermindering : public CBedrag {
 public:
  static const MemberTable kMemberTable;  // ORDER: the warning, then CBedrag's
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  GomValue WRNBedragVVNietOK();

 private:
  CPrmVolk* Owner() const;
};

class CPrmVolk : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (3 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Both periods start as the whole year (written, not reported).
  void AfterReset() override;
  void CreateChildren() override;
  // Memoised: its section applies and "alleenPVVraag" is answered N.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  // Bool: an income amount is entered without a box-1 help total.
  GomValue WRNGeenVrijstVerm();
  // Bool: insured all year for both groups without an insured income.
  GomValue WRNHeleJaarGeenCorrectie();

  // --- for the premium calculation ------------------------------------------------------------
  // Memoised: applies and "verzekerdAowAnwVraag" is answered.
  [[nodiscard]] bool AowAnwAnswered();
  // A Number (no amount): the days of the year from the liability start.
  GomValue DaysInYear();
  // Memoised amounts; empty while the periods do not apply.
  GomValue InsuredIncome();
  GomValue IncomeReduction();

  // The amount check of the two income amounts: applies, filled, and the box-1 help total is
  // filled and less than the amount.
  [[nodiscard]] bool AmountAboveIncome(CBedrag& amount);
  // The box-1 help total of the person.
  GomValue HelpTotal();
  // The liability start and end of the person's calculation as day-months; empty while there is
  // no calculation.
  GomValue LiabilityStart();
  GomValue LiabilityEnd();

  CVerzekerdAowAnwVraag& AowAnwVraag() const { return aowAnwVraag_.At(0); }
  CVerzekerdAWBZVraag& AwbzVraag() const { return awbzVraag_.At(0); }
  CInkVerzekerd& InkVerzekerd() const { return inkVerzekerd_.At(0); }
  CInkVermindering& InkVermindering() const { return inkVermindering_.At(0); }
  CVerplichtVerzekerdAOWANW& AowAnwPeriode() const { return aowAnwPeriode_.At(0); }
  CVerplichtVerzekerdAWBZZVW& AwbzPeriode() const { return awbzPeriode_.At(0); }

 private:
  ComponentArrayOf<CVerzekerdAowAnwVraag> aowAnwVraag_;
  ComponentArrayOf<CVerzekerdAWBZVraag> awbzVraag_;
  ComponentArrayOf<CInkVerzekerd> inkVerzekerd_;
  ComponentArrayOf<CInkVermindering> inkVermindering_;
  ComponentArrayOf<CVerplichtVerzekerdAOWANW> aowAnwPeriode_;
  ComponentArrayOf<CVerplichtVerzekerdAWBZZVW> awbzPeriode_;
};

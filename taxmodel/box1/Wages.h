#pragma once
// Wages and benefits of one person (box 1), under the box-1 page.
//   loon (CLoon: bDone)
//     loonBinnenland (CLoonBinnenland)
//       loonTegenwoordig (CLoonTegenwoordig: fooienNietLoonHeffing, 4 rows of 70, 1 visible)
//       levensloop (CLevensloop, LifeCourseExemptForeign.h)
//       uitkeringen (CUitkeringen)
//         loonVroeger (CUitkeringenBlok: 4 rows of 70, 1 visible)
//       afkoopLijfrente (CAfkoopLijfrenteBlok: loonheffing, 2 rows of 35, both visible)
//       parallelInkomstenVraag (CParallelInkomstenVraag)
//     vrijgesteldeInkomsten (CVrijgesteldeInkomsten)   loonBuitenland (CloonBuitenland)
//     reisAftrekOV (CReisAftrekOV)                     the public-transport travel deduction
// What applies follows from five kinds of income chosen on the box-1 page (CLoon::WagesSelected
// and its twins). A hidden row, and an area that does not apply, read as empty: they count in no
// total, test or maximum.
#include "core/components/CBlok.h"
#include "core/components/ComponentValues.h"
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/LifeCourseExemptForeign.h"

class CBox1;
class CLoonBinnenland;

// The public-transport travel deduction: the table of CBedrag.
class CReisAftrekOV : public CBedrag {
 public:
  // Memoised: the base rule, and a present wage or foreign wages from work are filled in.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// --- rows ----------------------------------------------------------------------------------------

// A described amount of a domestic block; the description holds 35 or 70 characters.
class CDomesticRow : public CRegel {
 public:
  explicit CDomesticRow(int descriptionLength)
      : sOmschrijving_(*this, TextWithMaximum(descriptionLength)) {}

  Attribute sOmschrijving_;
  Attribute wBedrag_{*this, GomValue::WithKind(ValueKind::Number)};

  // Applies, with both fields filled / with neither / with either.
  [[nodiscard, gnu::warn_unused_result]] bool IsComplete() override;
  [[nodiscard, gnu::warn_unused_result]] bool IsEmpty() override;
  [[nodiscard]] bool HasContent();
};

class CBinnenlandregel : public CDomesticRow {
 public:
  static const MemberTable kMemberTable;
  CBinnenlandregel() : CDomesticRow(35) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
};

class CBinnenlandregel70 : public CDomesticRow {
 public:
  static const MemberTable kMemberTable;  // the same rows as CBinnenlandregel's
  CBinnenlandregel70() : CDomesticRow(70) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
};

// A bought-off annuity.
class CAfkoopLijfrenteRegel : public CBinnenlandregel {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Bool: applies and the amount is at most the lower limit for bought-off annuities.
  GomValue WRNBedragTeLaag();
};

// --- blocks --------------------------------------------------------------------------------------

// The base of the three domestic blocks; each decides when it applies.
class CBinnenlandBlok : public CBlok {
 public:
  static const MemberTable kMemberTable;
  using CBlok::CBlok;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Rows of its own class only when no subclass made rows first (never, in this program).
  void CreateChildren() override { CreateRows<CBinnenlandregel>(); }
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override = 0;

  // Memoised: the amounts of the visible rows added up; empty when none holds one.
  GomValue Totaal();
  // The visible rows with content; 0 while the block does not apply.
  int CountRowsWithContent();
  CDomesticRow& DomesticRow(int i) const { return static_cast<CDomesticRow&>(Row(i)); }
};

// Wages from present employment.
class CLoonTegenwoordig : public CBinnenlandBlok {
 public:
  static const MemberTable kMemberTable;
  CLoonTegenwoordig() : CBinnenlandBlok(1, 4) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: its parent applies and wages were chosen.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Memoised amount: the block's total plus the tips without payroll tax; empty while the block
  // does not apply.
  GomValue InkomenTgwDienstbetrekking();
  // Memoised: the highest amount of the rows, 0 when none is above 0 or the block does not apply.
  GomValue HighestRowAmount();
  // The wage the payroll credit is computed on: the highest row when the person had several
  // incomes at once, else the total; empty while the block does not apply.
  GomValue WageForPayrollCredit();

  CBedrag& Fooien() const { return fooienNietLoonHeffing_.At(0); }

 private:
  CLoonBinnenland* Domestic() const;
  ComponentArrayOf<CBedrag> fooienNietLoonHeffing_;
};

// Benefits from earlier employment (the table of CBinnenlandBlok).
class CUitkeringenBlok : public CBinnenlandBlok {
 public:
  CUitkeringenBlok() : CBinnenlandBlok(1, 4) {}
  void CreateChildren() override { CreateRows<CBinnenlandregel70>(); }
  // Memoised: its parent applies and wages were chosen.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CUitkeringen : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: its parent applies.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Memoised amount: the total of "loonVroeger"; empty while this does not apply.
  GomValue Totaal();
  int CountRowsWithContent() { return LoonVroeger().CountRowsWithContent(); }
  // Applies, the total is filled and no single visible row holds all of it.
  [[nodiscard]] bool TotalFromSeveralRows();

  CUitkeringenBlok& LoonVroeger() const { return loonVroeger_.At(0); }

 private:
  ComponentArrayOf<CUitkeringenBlok> loonVroeger_;
};

// The payroll tax withheld on the bought-off sums.
class CLoonheffing : public CBedrag {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Memoised: its block applies and holds an amount.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Number: the rate of the fourth bracket while this applies (TXTPercentageSchijf4).
  GomValue PercSchijf4();
  // Bool: applies and no tax, or 0, is filled in.
  GomValue ERRNulOfLeeg();
};

// Bought-off annuities.
class CAfkoopLijfrenteBlok : public CBinnenlandBlok {
 public:
  CAfkoopLijfrenteBlok() : CBinnenlandBlok(2, 2) {}
  void CreateChildren() override;
  // Memoised: its parent applies and bought-off sums were chosen.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  CLoonheffing& Loonheffing() const { return loonheffing_.At(0); }
  CAfkoopLijfrenteRegel& Regel(int i) const { return static_cast<CAfkoopLijfrenteRegel&>(Row(i)); }

 private:
  ComponentArrayOf<CLoonheffing> loonheffing_;
};

// Several incomes at the same time (asked once two rows with content exist).
class CParallelInkomstenVraag : public CVraag {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Memoised: its parent applies and the present wages, or else the benefits with them, hold at
  // least two rows with content.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // Char: 'J' when answered J, else empty (a message-header field).
  GomValue BERParallelInkomstenJ();
};

// --- the areas -----------------------------------------------------------------------------------

class CLoonBinnenland : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (7 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: wages, life-course savings or bought-off sums were chosen.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Bool warnings and checks (not memoised).
  GomValue WRN65LoonTgwGeenLoonVrgr();
  GomValue WRNWordt65AlleenUitkering();
  GomValue ERRLevensloopBinnenlandGevinkt();
  GomValue ERRLevensloopBinnenlandNietGevinkt();
  // Memoised amounts: present wages plus benefits; and the bought-off sums with them.
  GomValue TotaalVoorLoonHeffing();
  GomValue TotaalLoonBinnenland();
  // Text: the title of the benefits task.
  GomValue TXTUitkeringenAfkoopsommen();

  // Memoised: applies and the bought-off sums hold an amount.
  [[nodiscard]] bool HasAnnuityBuyOff();

  CLoonTegenwoordig& LoonTegenwoordig() const { return loonTegenwoordig_.At(0); }
  CLevensloop& Levensloop() const { return levensloop_.At(0); }
  CUitkeringen& Uitkeringen() const { return uitkeringen_.At(0); }
  CAfkoopLijfrenteBlok& AfkoopLijfrente() const { return afkoopLijfrente_.At(0); }
  CParallelInkomstenVraag& ParallelInkomstenVraag() const { return parallelInkomstenVraag_.At(0); }

 private:
  // The life-course credit is claimed by a person born at most in the tax year - 62.
  [[nodiscard]] bool LifeCourseClaimedAged62();

  ComponentArrayOf<CLoonTegenwoordig> loonTegenwoordig_;
  ComponentArrayOf<CLevensloop> levensloop_;
  ComponentArrayOf<CUitkeringen> uitkeringen_;
  ComponentArrayOf<CAfkoopLijfrenteBlok> afkoopLijfrente_;
  ComponentArrayOf<CParallelInkomstenVraag> parallelInkomstenVraag_;
};

class CLoon : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (3 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Not memoised: any of the five kinds was chosen.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  // Text: the title of the wages task.
  GomValue TXTLoonUitkeringenAfkoopsommen();
  // Bool: applies and the travel deduction is above its maximum.
  GomValue ERRReisAftrekNietOK();

  // The kinds chosen on the box-1 page (memoised; false while the page does not apply).
  [[nodiscard]] bool WagesSelected();
  [[nodiscard]] bool LifeCourseSelected();
  [[nodiscard]] bool BuyOffSumsSelected();
  [[nodiscard]] bool ExemptIncomeSelected();
  [[nodiscard]] bool ForeignWagesSelected();

  CLoonBinnenland& LoonBinnenland() const { return loonBinnenland_.At(0); }
  CVrijgesteldeInkomsten& VrijgesteldeInkomsten() const { return vrijgesteldeInkomsten_.At(0); }
  CloonBuitenland& LoonBuitenland() const { return loonBuitenland_.At(0); }
  CReisAftrekOV& ReisAftrekOV() const { return reisAftrekOV_.At(0); }

 private:
  ComponentArrayOf<CLoonBinnenland> loonBinnenland_;
  ComponentArrayOf<CVrijgesteldeInkomsten> vrijgesteldeInkomsten_;
  ComponentArrayOf<CloonBuitenland> loonBuitenland_;
  ComponentArrayOf<CReisAftrekOV> reisAftrekOV_;
};

// The wages area above a component of it; null outside one.
CLoon* EnclosingLoon(const Component& component);

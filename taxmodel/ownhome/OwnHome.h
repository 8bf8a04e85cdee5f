#pragma once
// The own home (box 1), one for the couple: the box-1 page keeps "eigenWoning" in a shared child
// array, so the filer and the partner see the same home, values and memoised results.
//   eigenWoning (CEigenWoning: the income items and deductions of the home, the balance)
//     volEigendomsVraag (CVraag)             the home is owned in full
//     geringeSchuld (CGeringeSchuld)         the deduction for a low or absent home debt
//     woningHoofd (CWoningHoofdBlok, HomePeriods.h)   the periods and their rental values
// The home applies when the box-1 page's "eigenWoningVraag" is ticked, or when the couple's
// cohabitation question on a jointly owned home ("samenwonend"."eigenWoning") is answered J. The
// calculation and the division between partners read its totals; the product reads SaldoAbsoluut
// to know whether the balance is to be divided.
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/ownhome/HomePeriods.h"

class CGeringeSchuld;

class CEigenWoning : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (23 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the base rule, and the box-1 question ticked or a jointly owned home (see above).
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute wBijzondereSituatiesWoning_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute wUitkeringKapitaalVerzekering_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute wInkomstenTijdelijkeVerhuur_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute wHypotheekLeningen_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute wPeriodiekeBetalingen_{*this, GomValue::WithKind(ValueKind::Number)};

  // --- amounts (empty while the home does not apply) -------------------------------------------
  // Memoised: the rental values plus the special situations, the insurance payment and the
  // temporary letting.
  GomValue TotaalInkomsten();
  // Memoised: the mortgage interest plus the periodic payments.
  GomValue TotaalAftrekpostenWoning();
  // Memoised: TotaalInkomsten - TotaalAftrekpostenWoning; empty when both are.
  GomValue SaldoInkomstenAftrekposten();
  // The balance in whole euros (cut toward zero), made positive; empty with an empty balance.
  GomValue SaldoAbsoluut();
  // Memoised: the balance less the low-debt deduction.
  GomValue Totaal();
  // Message field: the rental values plus the special situations.
  GomValue BERTotaalForfait();

  // --- screen (Bool, false while the home does not apply) -------------------------------------
  GomValue VISSaldoPositief();   // the balance is at least 0, or empty
  GomValue VISTotaalPositief();  // the total is at least 0, or empty
  GomValue VISTotaalNegatief();
  GomValue WRNWOZwaardeNietGevuld();  // interest without a first period
  GomValue WRNOverlappendePeriode();
  // Some income or deduction item without a WOZ value or special situations.
  GomValue ERRSchermNietCompleet();
  // The interest exceeds the WOZ share of the period that ends last.
  GomValue WRNRenteGroterWOZ();
  // Temporary letting while the periods do not cover the whole year.
  GomValue WRNperiodeVerhuur();
  // Text: the wording of a home owned in part.
  GomValue TXTPercentageMaalWoz();

  // --- actions (always true) -------------------------------------------------------------------
  // Remembers the balance (in memory only), when the own-home screen opens.
  GomValue ACTSaveValues();
  // When the screen closes with another balance than remembered: the division of the balance
  // between the partners is emptied in both returns, so that it is asked again.
  GomValue ACTCheckGewijzigd();

  // Memoised: the rental values plus the special situations less the interest and the periodic
  // payments (an empty item changes nothing); empty while the home does not apply.
  GomValue LowDebtBase();

  CVraag& VolEigendomsVraag() const { return volEigendomsVraag_.At(0); }
  CGeringeSchuld& GeringeSchuld() const;
  CWoningHoofdBlok& WoningHoofd() const { return woningHoofd_.At(0); }

 private:
  // The balance ACTSaveValues took; never stored, empty after construction.
  GomValue savedBalance_ = GomValue::WithKind(ValueKind::Number);

  ComponentArrayOf<CVraag> volEigendomsVraag_;
  ComponentArray geringeSchuld_;
  ComponentArrayOf<CWoningHoofdBlok> woningHoofd_;
};

// The deduction for a low or absent home debt: the part of the rental value that the interest
// does not offset, less a correction.
class CGeringeSchuld : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (4 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // The correction becomes an amount here (it is made without a kind).
  void CreateChildren() override;
  // Memoised: the home applies and its LowDebtBase is greater than 0.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute wCorrectie_{*this, UnsetValue()};

  // Ongecorrigeerd - wCorrectie, at least 0; empty while not applicable.
  GomValue Bedrag();
  // The home's LowDebtBase; empty while not applicable.
  GomValue Ongecorrigeerd();
  // Bool: Bedrag greater than 0.
  GomValue VISAftrekEWSGroterDanNul();

 private:
  CEigenWoning* OwnHome() const { return dynamic_cast<CEigenWoning*>(Parent()); }
};

// The couple's own home: "eigenWoning" of the filer's box-1 page in the component's tree; null
// while there is none.
CEigenWoning* SharedOwnHome(const Component& from);

#pragma once
// The specific health-care costs of the deductions page: expenses by category, an increase of
// seven categories for people with a low threshold income, household help above an
// income-dependent threshold, and the statutory threshold that comes off the total.
//   specZorgKosten (CSpecZorgKosten: nine amounts)        children in creation order:
//     onverdeeldInkomenPartner (COnverdeeldInkomenPartner)  the partner's income, as entered
//     invoer (CBedrag)                                      a direct entry of the deductible costs
//     gezinshulp (CGezinshulp)                              household help and its threshold
//     verhogingSpecZorgkosten (CVerhogingSpecZorgkosten)    the increase
// The division between partners reads Bedrag; the deductions page sums it with the other items.
#include "core/components/GenericValues.h"
#include "core/data/TaxParameters.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CSpecZorgKosten;

// --- the thresholds by the threshold income I (a Number; whole euros, a fraction dropped) -------
// The statutory threshold: a share of I up to the income limit, above it the amount at the limit
// plus a higher share of the rest; never below the minimum (twice it for a couple).
GomValue CareCostThreshold(const TaxParameters& amounts, const GomValue& income, bool couple);
// The household-help threshold: I times the rate of its income band, at least 0.
GomValue HouseholdHelpThreshold(const TaxParameters& amounts, const GomValue& income);

// The partner's income as entered on the health-care page, counted in the threshold income of a
// request the partner does not join.
class COnverdeeldInkomenPartner : public CBedrag {
 public:
  // Memoised: its parent applies, a fiscal partner, and "heeftPartnerInkomenVraag" answered J.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CGezinshulp : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (3 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute wUitgaven_{*this, GomValue::WithKind(ValueKind::Number)};  // household-help expenses

  // Memoised: the threshold for the parent's threshold income; empty while not applicable.
  GomValue Drempel();
  // Memoised: wUitgaven - Drempel, at least 0; empty with empty expenses.
  GomValue Totaal();

 private:
  CSpecZorgKosten* HealthCare() const;
};

class CVerhogingSpecZorgkosten : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (2 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: the base rule, and the threshold income at most the bracket limit of those born
  // before 1946 (the limit the increase shares with the tax table).
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Memoised: the seven categories plus the household help above its threshold; empty when all
  // are.
  GomValue Grondslag();
  // Memoised: the increase, Grondslag times the factor (the higher one when the filer, or the
  // fiscal partner, was born before 1 January of the tax year - 65); a started euro counts.
  GomValue Uitgaven();
  // Memoised: Grondslag + Uitgaven.
  GomValue IncreasedTotal();

 private:
  CSpecZorgKosten* HealthCare() const;
};

class CSpecZorgKosten : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (14 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the base rule.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute wGeneesEnHeelKunde_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute wReiskostenZiekenBezoek_{*this, GomValue::WithKind(ValueKind::Number)};
  // The seven categories the increase applies to:
  Attribute wVoorgeschrMedicijnen_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute wHulpMiddelen_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute wVervoerZiekeOfInvalide_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute wDieetOpDoktersvrschrift_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute wExtrUitgKledingEnBeddenGoed_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute wAanpassingenAanWoning_{*this, GomValue::WithKind(ValueKind::Number)};
  Attribute wAndereAanpassingen_{*this, GomValue::WithKind(ValueKind::Number)};

  // --- amounts (empty while not applicable; memoised but Bedrag) --------------------------------
  // The seven categories and the household help, increased where the increase applies.
  GomValue TotaalSpecifiekUitgaven();
  // Medical help and travel to the sick plus TotaalSpecifiekUitgaven.
  GomValue TotaalSpecifiekeZorgkstn();
  // The statutory threshold.
  GomValue DrempelSpecZorgkstn();
  // TotaalSpecifiekeZorgkstn - the threshold, at least 0; empty without expenses.
  GomValue Totaal();
  // Not memoised: Totaal when filled, else the direct entry ("invoer").
  GomValue Bedrag();

  // Memoised: the couple's threshold income (a Number from 0 while applicable): both persons' net
  // box-1 items that are not divided and their exempt income (the partner's own figures only in a
  // joint request, else the income entered here), the own home, box 2 and the box-3 yield.
  GomValue ThresholdIncome();
  // The seven categories plus the household help above its threshold (not increased).
  GomValue CategorySum();

  COnverdeeldInkomenPartner& OnverdeeldInkomenPartner() const {
    return onverdeeldInkomenPartner_.At(0);
  }
  CBedrag& Invoer() const { return invoer_.At(0); }
  CGezinshulp& Gezinshulp() const { return gezinshulp_.At(0); }
  CVerhogingSpecZorgkosten& Verhoging() const { return verhoging_.At(0); }

 private:
  ComponentArrayOf<COnverdeeldInkomenPartner> onverdeeldInkomenPartner_;
  ComponentArrayOf<CBedrag> invoer_;
  ComponentArrayOf<CGezinshulp> gezinshulp_;
  ComponentArrayOf<CVerhogingSpecZorgkosten> verhoging_;
};

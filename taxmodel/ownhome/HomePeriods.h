#pragma once
// The periods of the own home: one or two periods of the year in which the home was the main
// residence, each with its WOZ value (the official property value) and, for a home owned in part,
// the ownership percentage. Each period gives its notional rental value (the "forfait").
//   woningHoofd (CWoningHoofdBlok: 2 rows, at least 1 visible)
//     regels(0) regels(1) (CWoningHoofdRegel: dmVan dmTot wWoz, Forfait)
//       percentageEigendom (CPercentageEigendom)   asked while the home is not owned in full
// A fresh or cleared block starts with one period covering the whole year. The own home
// (OwnHome.h) reads the block's totals and tests.
#include <cstdint>

#include "core/components/CBlok.h"
#include "core/components/GenericValues.h"
#include "core/data/TaxParameters.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CEigenWoning;
class CWoningHoofdBlok;

// The yearly notional rental value of a home of that WOZ value (whole-year, full ownership). The
// bands are compared strictly: a value equal to a band's bound takes the band below it, and a
// value equal to the top threshold still takes the band rule.
[[nodiscard]] double YearlyRentalValue(const TaxParameters& amounts, double woz);

class CPercentageEigendom : public CPercentage0_100 {
 public:
  // Memoised: its row applies and the home is not owned in full ("volEigendomsVraag" 'N').
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CWoningHoofdRegel : public CRegel {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (4 rows, then CRegel's)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the block applies. Both rows apply together whatever the number of visible rows:
  // saved returns hold the second period without a visible count that shows it.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // Applies with both days, the WOZ value and, where it is asked, the percentage filled in.
  [[nodiscard, gnu::warn_unused_result]] bool IsComplete() override;
  // Applies without days (or, for the first row, with the default whole year while no period has
  // a rental value), without a WOZ value and without a percentage where it is asked.
  [[nodiscard, gnu::warn_unused_result]] bool IsEmpty() override;

  Attribute dmVan_{*this, GomValue::WithKind(ValueKind::DayMonth)};  // first day, included
  Attribute dmTot_{*this, GomValue::WithKind(ValueKind::DayMonth)};  // last day, included
  Attribute wWoz_{*this, GomValue::WithKind(ValueKind::Number)};

  // Memoised: the notional rental value of the period in whole euros; empty without a WOZ value,
  // a period or, where it is asked, a percentage.
  GomValue Forfait();

  // pcWaarde / 100 where the percentage is asked and filled, else 1; an empty Number (no amount)
  // while the row does not apply.
  GomValue OwnershipFactor();
  // wWoz x OwnershipFactor; empty while the row does not apply.
  GomValue WozShare();

  CPercentageEigendom& PercentageEigendom() const { return percentageEigendom_.At(0); }
  CWoningHoofdBlok* Block() const;
  CEigenWoning* OwnHome() const;

 private:
  // The percentage is asked of this row.
  [[nodiscard]] bool PercentageAsked();

  ComponentArrayOf<CPercentageEigendom> percentageEigendom_;
};

class CWoningHoofdBlok : public CBlok {
 public:
  static constexpr std::int16_t kRows = 2;
  static const MemberTable kMemberTable;  // ORDER: a file format (TotaalHoofd, then CBlok's)

  CWoningHoofdBlok() : CBlok(1, kRows) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override { CreateRows<CWoningHoofdRegel>(); }
  // The visible rows back to the minimum; the first period becomes the whole year (01-01 to
  // 31-12, written without notification).
  void AfterReset() override;

  // The sum of the rows' rental values; empty when none has one or the block does not apply.
  GomValue TotaalHoofd();
  // The WOZ share of the period that ends last (of equal ends, the greater share); empty while the
  // block does not apply.
  GomValue LatestWozShare();
  // The complete rows join into one unbroken period from 1 January to 31 December.
  [[nodiscard]] bool CoversWholeYear();
  // Some day of one row's period lies within the other's (bounds included).
  [[nodiscard]] bool PeriodsOverlap();

  CWoningHoofdRegel& HomeRow(int i) const { return static_cast<CWoningHoofdRegel&>(Row(i)); }
  CEigenWoning* OwnHome() const;
};

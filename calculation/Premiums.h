#pragma once
// The three national-insurance premiums of one person, children of the person's calculation:
//   berekenen (CBerekenen)
//     premieAOW (CPremieAOW)    old-age pension: none once the person was 65 before the year
//     premieANW (CPremieANW)    surviving dependants
//     premieAWBZ (CPremieAWBZ)  long-term care
// Each computes its rate, the premium income (the taxable box-1 income capped at the premium
// maximum and scaled to the part of the year the person was insured) and the premium. Nothing is
// memoised but the taxable income they share; the calculation adds the unrounded premiums.
#include "core/gom/CalcCache.h"
#include "core/gom/ChildPath.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CBerekenen;

class CPremieVerz : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: Percentage, PVBelasting, PremieInkomenVV
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Applies exactly when its calculation does.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // --- virtual operations, in slot order ------------------------------------------------------
  virtual GomValue InsuredIncome();
  virtual GomValue InsuredIncomeReduction();
  // The premium rate of this insurance for this person.
  virtual GomValue Percentage() = 0;
  // Days of liability (a count).
  virtual GomValue LiableDays();
  // LiableDays over the days of the year from birth; empty on 0 days.
  virtual GomValue LiableFraction();
  virtual GomValue LiabilityPeriodStart();
  virtual GomValue LiabilityPeriodEnd();
  [[nodiscard]] virtual bool HasLiabilityPeriod();
  [[nodiscard]] virtual bool PeriodCoversYear();

  // --- members --------------------------------------------------------------------------------
  // The premium, rounded down to whole euros.
  GomValue PVBelasting();
  // The premium income (not memoised).
  GomValue PremieInkomenVV();
  // Percentage x PremieInkomenVV, not rounded; empty while not applicable.
  GomValue UnroundedPremium();

 protected:
  CBerekenen& Calculation() const;
  // The start and end of the insurance's period in the premium block (AOW/ANW or AWBZ).
  virtual const ReadPath& PeriodFromPath() const;
  virtual const ReadPath& PeriodToPath() const;
  GomValue PeriodeVan();
  GomValue PeriodeTot();
  // The one question that governs all three insurances is answered J or N.
  [[nodiscard]] bool InsuranceQuestionAnswered();
  // LiableDays of ANW and AWBZ (AOW adds its age test).
  GomValue LiableDaysByPeriod();
  // Memoised: the taxable box-1 income at least 0.
  GomValue TaxableIncome();
};

class CPremieAOW : public CPremieVerz {
 public:
  GomValue Percentage() override;
  GomValue LiableDays() override;
  // Days liable to AOW or AWBZ: the two periods added when they do not overlap, else the span of
  // both (a count).
  virtual GomValue DaysLiableAowOrAwbz();
};

class CPremieANW : public CPremieVerz {
 public:
  GomValue Percentage() override;
};

class CPremieAWBZ : public CPremieVerz {
 public:
  GomValue Percentage() override;

 protected:
  const ReadPath& PeriodFromPath() const override;
  const ReadPath& PeriodToPath() const override;
};

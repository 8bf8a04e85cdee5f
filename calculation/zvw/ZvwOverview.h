#pragma once
// The health-insurance contribution levied through the assessment, two children of the person's
// overview:
//   overzicht (COverzicht)
//     overzichtZvw (COverzichtZvw: 27 computed members)  the contribution income, the days of
//                  liability, the limits, the base and the contribution due, with the overview's
//                  lines and texts
//     overzZvw (COverzZvw: 4 computed members)  the contribution due against the contribution
//                  already assessed: the balance to pay or to receive
// Both are pure computed components: nothing stored, no children.
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CZvw;

class COverzichtZvw : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (27 function rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: the overview applies, the person's contribution page applies, the withheld wages
  // stay below the maximum and the military service does not cover the whole year.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // --- members, in table order ----------------------------------------------------------------
  GomValue QQQXRZvwPlichtdagen();  // count: ContributionDays
  GomValue VISLoonZvw();           // the room above the withheld wages limits the base
  GomValue VISInkomenCorrectieVermindering();
  GomValue VISSubtotaalInkomen();  // more than one contribution income is filled
  GomValue TXTAfgeleid();          // "(afgeleid)" for part of a year
  GomValue TXTMinimaalNulEuro();   // "(minimaal EUR 0)" when the room is negative
  GomValue TXTMinMaxAfgeleid();    // the note behind the limited income
  GomValue TXTpercZvw();           // the contribution rate (a fraction)
  GomValue PerAlimentZvw();
  GomValue PerUitkeringZvw();
  GomValue BuitenlandLoonVroegerZvw();
  GomValue InkOverigZvw();
  GomValue BuitenlandTegenwoordigGeenZvw();
  GomValue InkomenWaaroverCorrectie();
  GomValue DispInkomenWaaroverVermindering();
  GomValue MaximuminkomenBijdrageZvw();
  GomValue Heffingsruimte();
  GomValue DispSubtotaalInkomen();
  GomValue DispBijdrageInkomenVerlaagd();
  GomValue DispBijdrageInkomenBegrensd();
  GomValue LoonZvw();
  GomValue BijdrageZvw();           // the base of the contribution
  GomValue BijdrageVerschuldigd();  // the contribution due, rounded down
  GomValue WinstUitOnderneming();
  GomValue DispTotaalInkomen();
  GomValue WinstZvw();
  GomValue WinstAlsDeelvisser();

  // --- the figures behind the members -------------------------------------------------------
  GomValue SubtotalIncome();
  // The subtotal less the profit already charged with the withheld wages.
  GomValue TotalIncome();
  GomValue IncomeAfterCorrectionAndReduction();
  GomValue IncomeReduction();
  [[nodiscard]] bool HasCorrectionOrReduction();
  GomValue InsuredDays();
  GomValue ContributionDays();
  // The pro-rated maximum less the withheld wages (may be below 0).
  GomValue RemainingRoom();
  GomValue ProratedIncome();
  // The reduction entered is accepted when what remains does not exceed the pro-rated income.
  [[nodiscard]] bool ReductionAccepted();
  GomValue ReducedIncome();
  // 0 to 3 (zvw::IncomeLimit).
  int IncomeLimitCase();
  GomValue LimitedIncome();

 private:
  // The person's contribution page; null while there is none.
  CZvw* Page() const;
  Component& PersonReturn() const;
};

class COverzZvw : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (4 function rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: the overview applies, and the contribution is computed or one was already assessed.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // --- members, in table order ----------------------------------------------------------------
  GomValue VISSpecificatie();
  // The contribution due; 0 when it is not computed.
  GomValue BijdrageVerschuldigd();
  // The contribution already assessed.
  GomValue EerderBetaaldeZvw();
  // The balance without its sign.
  GomValue PosTeBetalenTerugteOntvangenZvw();

  // The overview applies and the contribution is computed (VISSpecificatie).
  [[nodiscard]] bool SpecificationApplies();
  // The balance: positive still to pay, negative to receive; empty while not applicable.
  GomValue ContributionBalance();

 private:
  // The sibling "overzichtZvw"; null while there is none.
  COverzichtZvw* Computation() const;
};

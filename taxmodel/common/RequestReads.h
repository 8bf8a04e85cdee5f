#pragma once
// What the pages of the tax model read of their neighbours: the product's request they hang under,
// the box-1 page and the calculation. These are built by other layers (or later), so a page reaches
// them by the member paths the scripts use, or through the small interfaces below, which those
// layers implement. Until a neighbour exists its reads answer Unset (or null), and the page
// answers what an Unset value gives by the value rules.
//
//   GOM
//     aangever (the product's request: PersonRequest)   box1 ...   berekenen (PersonCalculation)
//     partner  (the same)
#include <string>

#include "core/gom/ChildPath.h"
#include "core/gom/Component.h"
#include "core/values/GomValue.h"

class CAangifte;

// A member of the component at the path (taxmodel/common/TaxModelPaths.h), read without force as a
// screen reads it (an empty value while the component does not apply); Unset when the component or
// the member is not there.
GomValue MemberAtPath(const Component& from, const ReadPath& path);

// What the pages ask of one person's request (the product's request implements it; whether all
// of the request is done the pages learn from RequestFacts, taxmodel/box1/RequestFacts.h).
class PersonRequest {
 public:
  virtual ~PersonRequest() = default;
  // The person is 65 at the end of the tax year with a box-3 base within the elderly allowance's
  // limit.
  [[nodiscard, gnu::warn_unused_result]] virtual bool QualifiesForElderlyAllowance() = 0;
};

// What the pages ask of a person's calculation ("berekenen" of the person's return).
class PersonCalculation {
 public:
  virtual ~PersonCalculation() = default;
  // The income the elderly supplement of box 3 is tested against (an amount).
  virtual GomValue ElderlySupplementIncome() = 0;
  // What the premium periods read: the later of 1 January and the birth date, and 31 December of
  // the tax year (Dates); the days between them, months of 30 days (a Number). Unset until the
  // calculation answers them.
  virtual GomValue LiabilityStartDate() { return GomValue(); }
  virtual GomValue LiabilityEndDate() { return GomValue(); }
  virtual GomValue DaysInYearFromBirth() { return GomValue(); }
  // What the credits page ("korting") reads, none of them a member of the table: the income from
  // work; a full credit scaled to the parts of tax and premiums the person is liable for (the
  // second without the old-age pension part); the credits that may be paid out for a share of the
  // general credit (a Number); the income the payout to a partner is tested against. Unset until
  // the calculation answers them.
  virtual GomValue WorkIncome() { return GomValue(); }
  virtual GomValue CreditForLiableParts(const GomValue& /*credit*/) { return GomValue(); }
  virtual GomValue CreditForLiablePartsNoAow(const GomValue& /*credit*/) { return GomValue(); }
  virtual GomValue PayableCreditsTotal(const GomValue& /*share*/) { return GomValue(); }
  virtual GomValue IncomeForCreditPayout() { return GomValue(); }
};

// The persons' returns in the root of the component's tree; null when there is none.
CAangifte* FilerReturn(const Component& from);
CAangifte* PartnerReturn(const Component& from);
// The root's one fiscal-partner test; whether the partner joins the request. False without a root.
[[nodiscard]] bool FilerHasFiscalPartner(const Component& from);
[[nodiscard]] bool RequestIsJoint(const Component& from);
// The partner's name as the root's wording ("txt") gives it: "uw fiscale partner" without a name;
// empty without a wording.
std::string PartnerWordingName(const Component& from);
// The request behind a person's return; null when the return is no product request.
PersonRequest* RequestOf(Component* personReturn);
// ElderlySupplementIncome of the person's "berekenen"; Unset while there is none.
GomValue ElderlySupplementIncomeOf(CAangifte* personReturn);

// The person's "berekenen"; null while there is none.
PersonCalculation* CalculationOf(const CAangifte* personReturn);

// Empties the division item (a child of "verdeling", a path of TaxModelPaths.h) in the filer's and
// in the partner's return of the component's tree, so that the division is asked again; a return
// without it has nothing to empty. The reset clears the calculation cache like every write.
void ResetDivisionItem(const Component& from, const ReadPath& item);

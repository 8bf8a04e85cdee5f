#pragma once
// What the calculation reads of one person's input pages and of the division between partners.
// The pages are reached from the person's return by the paths of InputPaths.h (shared pages count
// under both returns). A page that is not in the tree yet reads as one that does not apply: its
// questions are answered neither J nor N (AnsweredYesAt, AnsweredNoAt, AppliesAt of
// core/components/PathReads.h), its amounts are empty, so every figure is computed as for a
// request without that page.
//
//   aangever / partner (the person's return)
//     oversit.bijzondereSituaties.prmVolk        premium block: insurance questions and periods,
//                                                insured income and its reduction
//     oversit.teVerBedragenAfwijkendeLH          deviating wage tax, loss to set off, wage taxes
//     oversit.dubbelBel                          foreign income of boxes 1, 2 and 3
//     korting                                    the credits page and the partner's income
//     verdeling                                  the division between partners (PersonDivision)
#include "calculation/InputPaths.h"
#include "core/components/PathReads.h"
#include "core/gom/ChildPath.h"
#include "core/gom/Component.h"
#include "core/values/GomValue.h"

namespace calc {

// The member the path names, read without setting it (as a screen reads it); the empty value of
// the kind when the component or the member is not there.
GomValue AmountAt(const Component& personReturn, const ReadPath& path);
GomValue DayMonthAt(const Component& personReturn, const ReadPath& path);

// The totals of a foreign-income block (its rows' amounts, and the foreign tax withheld on them);
// empty while the block is not there or does not apply.
GomValue ForeignBlockTotal(const Component& personReturn, const ReadPath& block);
GomValue ForeignBlockWithholding(const Component& personReturn, const ReadPath& block);

// What the calculation takes of the division between partners ("verdeling" of the person's
// return): per joint item, whether the item applies and this person's share of it. The division
// component implements it; while a return has none, no item applies and every reader takes the
// entered amount.
enum class DivisionItem { kOwnHome, kBox2, kBox3, kDeductions };

class PersonDivision {
 public:
  virtual ~PersonDivision() = default;
  // The division as a whole applies (the deductions are divided).
  [[nodiscard, gnu::warn_unused_result]] virtual bool Applies() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool ItemApplies(DivisionItem item) = 0;
  // Own home: the divided balance, the divided small-debt deduction, the balance less that.
  virtual GomValue HomeBalanceShare() = 0;
  virtual GomValue HomeSmallDebtShare() = 0;
  virtual GomValue NetHomeShare() = 0;
  // Box 2: this person's signed share; box 3: this person's amount.
  virtual GomValue Box2Share() = 0;
  virtual GomValue Box3Share() = 0;
  // Deductions: the total of the divided items; more than one of them.
  virtual GomValue DividedDeductionsTotal() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool MoreThanOneDividedDeduction() = 0;
};

// The person's division; null while the return has none.
PersonDivision* DivisionOf(const Component& personReturn);
// The division applies / the item applies (false without a division).
[[nodiscard]] bool DivisionApplies(const Component& personReturn);
[[nodiscard]] bool DivisionItemApplies(const Component& personReturn, DivisionItem item);

}  // namespace calc

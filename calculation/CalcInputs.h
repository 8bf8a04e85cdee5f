#pragma once
// What the calculation reads of one person's input pages and of the division between partners.
// The pages are reached from the person's return by their child names, as the scripts name them
// (shared pages count under both returns). A page that is not in the tree yet reads as one that
// does not apply: its questions are answered neither J nor N, its amounts are empty, so every
// figure is computed as for a request without that page.
//
//   aangever / partner (the person's return)
//     oversit.bijzondereSituaties.prmVolk        premium block: insurance questions and periods,
//                                                insured income and its reduction
//     oversit.teVerBedragenAfwijkendeLH          deviating wage tax, loss to set off, wage taxes
//     oversit.dubbelBel                          foreign income of boxes 2 and 3
//     korting.verzamelInkomenPartner             the partner's income entered by the filer
//     verdeling                                  the division between partners (PersonDivision)
#include <string_view>

#include "core/gom/Component.h"
#include "core/values/GomValue.h"

namespace calc {

// The component at the path below the person's return exists and applies.
[[nodiscard]] bool AppliesAt(const Component& personReturn, std::string_view path);
// The question (a CVraag) at the path applies and is answered J / N.
[[nodiscard]] bool AnsweredYesAt(const Component& personReturn, std::string_view path);
[[nodiscard]] bool AnsweredNoAt(const Component& personReturn, std::string_view path);
// A member read without setting it (as a screen reads it); the empty value of the kind when the
// component or the member is not there.
GomValue AmountAt(const Component& personReturn, std::string_view path,
                  std::string_view member = "wBedrag");
GomValue DayMonthAt(const Component& personReturn, std::string_view path, std::string_view member);

// Paths of the inputs named above.
inline constexpr std::string_view kPremiumBlock = "oversit.bijzondereSituaties.prmVolk";
inline constexpr std::string_view kAowAnwQuestion =
    "oversit.bijzondereSituaties.prmVolk.verzekerdAowAnwVraag";
inline constexpr std::string_view kAwbzQuestion =
    "oversit.bijzondereSituaties.prmVolk.verzekerdAWBZVraag";
inline constexpr std::string_view kAowAnwPeriod =
    "oversit.bijzondereSituaties.prmVolk.verplichtVerzekerdAOWANW";
inline constexpr std::string_view kAwbzPeriod =
    "oversit.bijzondereSituaties.prmVolk.verplichtVerzekerdAWBZZVW";
inline constexpr std::string_view kInsuredIncome =
    "oversit.bijzondereSituaties.prmVolk.inkVerzekerd";
inline constexpr std::string_view kInsuredIncomeReduction =
    "oversit.bijzondereSituaties.prmVolk.inkVermindering";
inline constexpr std::string_view kDeviatingWageTax =
    "oversit.teVerBedragenAfwijkendeLH.afwijkendeLoonheffing";
inline constexpr std::string_view kLossToSetOff =
    "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.verrekenVerlies";
inline constexpr std::string_view kArtistWageTax =
    "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.artiestOfSporterLH";
inline constexpr std::string_view kBuyOffWageTax =
    "box1.loon.loonBinnenland.afkoopLijfrente.loonheffing";
inline constexpr std::string_view kForeignIncomeQuestion =
    "oversit.dubbelBel.inkomenUitBuitenlandVraag";
inline constexpr std::string_view kForeignBox2 = "oversit.dubbelBel.dubbelBelBox2";
inline constexpr std::string_view kForeignBox3 = "oversit.dubbelBel.dubbelBelBox3";
inline constexpr std::string_view kPartnerIncomeEntered = "korting.verzamelInkomenPartner";

// The totals of a foreign-income block (its rows' amounts, and the foreign tax withheld on them);
// empty while the block is not there or does not apply.
GomValue ForeignBlockTotal(const Component& personReturn, std::string_view blockPath);
GomValue ForeignBlockWithholding(const Component& personReturn, std::string_view blockPath);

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

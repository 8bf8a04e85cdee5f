/*
 * Decides whether each question of the credits page is asked. It reads the page the question hangs
 * under, the shared marital status, the calculation's incomes and the amounts of the box-1 pages.
 * Every test starts from ApplicablePage, so no question is asked on a page that does not apply.
 * All the tests except the housemate test are memoised per component through a static CalcCache
 * head. Several tests read the answer or applicability of another question on the same page
 * (higher/lower, child born after, partner income, payout), which chains them.
 */
#include "taxmodel/credits/CreditQuestions.h"

#include "core/components/CAangifte.h"
#include "core/gom/CalcCache.h"
#include "core/values/TaxYear.h"
#include "core/values/ValueOps.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/common/TaxModelPaths.h"
#include "taxmodel/credits/Credits.h"
#include "taxmodel/person/MaritalStatus.h"
#include "taxmodel/person/Person.h"

namespace {

namespace path = taxmodel_path;

// The page the question is asked on (its parent) while the page applies; null otherwise.
CKorting* ApplicablePage(const Component& question) {
  // A parent that is not a credits page and a credits page that does not apply both give null, and
  // callers treat the two cases alike.
  auto* page = dynamic_cast<CKorting*>(question.Parent());
  return page != nullptr && page->IsApplicable() ? page : nullptr;
}

bool HasPartnerAtLeastSixMonths(CKorting& page) {
  CBurgerlijkeStaat* status = page.Status();
  return status != nullptr && status->HasPartnerAtLeastSixMonths();
}

// This test is strictly over six months, unlike the at-least test above: the payout questions use
// this one and the combination-credit questions use the other.
bool HasPartnerOverSixMonths(CKorting& page) {
  CBurgerlijkeStaat* status = page.Status();
  return status != nullptr && status->HasPartnerOverSixMonths();
}

// Two incomes compared by the value rules: two empty ones are equal, an empty and a filled one
// are not.
bool SameIncome(const GomValue& a, const GomValue& b) {
  // The emptiness check runs first, so ValueEquals never receives an empty operand.
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() && b.IsEmpty();
  return ValueEquals(a, b);
}

// The question goes to the partner who earns less from work; on equal incomes to the filer when
// the filer is at least as old.
bool AskedOfLowerEarner(const CKorting& page) {
  CKorting* filers = FilerKorting(page);
  CKorting* partners = PartnerKorting(page);
  const GomValue a = filers != nullptr ? filers->WorkIncome() : GomValue();
  const GomValue b = partners != nullptr ? partners->WorkIncome() : GomValue();
  const bool older = CKorting::FilerIsOlderOrSameAge(page);
  // On the filer's page the filer is asked when earning less (a < b), and on the partner's page
  // the partner is asked when a > b. A tie goes to the filer when the filer is older or the same
  // age: with both earning 30000 and a younger filer, only the partner's page is asked.
  if (page.IsFilersPage()) return ValueLess(a, b) || (SameIncome(a, b) && older);
  return ValueGreater(a, b) || (SameIncome(a, b) && !older);
}

// An amount of the person's box-1 page (read as a screen reads it).
GomValue Box1Amount(const CKorting& page, const ReadPath& path) {
  const CAangifte* person = page.PersonReturn();
  // Without a return the result is an unset value, which the callers' comparisons with 0 handle.
  return person != nullptr ? MemberAtPath(*person, path) : GomValue();
}

}  // namespace

bool CHogerLagerVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CKorting* page = ApplicablePage(*this);
    // Asked only on the filer's page, so one person answers it for the couple.
    return page != nullptr && page->IsFilersPage() && HasPartnerAtLeastSixMonths(*page) &&
           page->PartnerHasOwnIncome() && page->EarnsEnough();
  });
}

bool CKindGeborenNaVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CKorting* page = ApplicablePage(*this);
    if (page == nullptr) return false;
    // A higher/lower answer that points at this person settles the question at once.
    if (page->HogerLagerAnswerMatches()) return true;
    // If the higher/lower question is asked on this page without pointing here, or the income is
    // too low, the child question is not asked.
    if (!page->EarnsEnough() || page->HogerLagerVraag().IsApplicable()) return false;
    // In a joint request with a partner of at least six months, only the lower earner is asked;
    // without such a partner the person is asked on their own.
    if (RequestIsJoint(*this) && HasPartnerAtLeastSixMonths(*page))
      return AskedOfLowerEarner(*page);
    return !HasPartnerAtLeastSixMonths(*page);
  });
}

bool CMinstens6MaandenVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CKorting* page = ApplicablePage(*this);
    return page != nullptr && page->KindGeborenNaVraag().AnswerIsYes();
  });
}

bool CMinder6MndHuisgenootVraag::IsApplicable() {
  // Not memoised: the test runs on every call, and it holds only for a cohabiting person whose
  // cohabitation-period question does not apply.
  CKorting* page = ApplicablePage(*this);
  CBurgerlijkeStaat* status = page != nullptr ? page->Status() : nullptr;
  return status != nullptr && status->IsCohabiting() &&
         !status->Samenwonend().SamenwoonPeriode().IsApplicable();
}

bool CInkomenPartnerVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CKorting* page = ApplicablePage(*this);
    // All four conditions must hold: the filer's page, a partner with their own income, a partner
    // for over six months, and tax too low to take up the payable credits.
    return page != nullptr && page->IsFilersPage() && page->PartnerHasOwnIncome() &&
           HasPartnerOverSixMonths(*page) && page->TaxBelowPayableCredits();
  });
}

bool CAHKUitbetalenVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CKorting* page = ApplicablePage(*this);
    // Besides a partner for over six months and low tax, either the partner-income question is
    // answered yes, or, in a joint request, the other person's payout income is above the limit.
    return page != nullptr && HasPartnerOverSixMonths(*page) && page->TaxBelowPayableCredits() &&
           (page->InkomenPartnerVraag().AnswerIsYes() ||
            (RequestIsJoint(*this) && page->OtherPersonAbovePayoutLimit()));
  });
}

bool CVerzamelInkomenPartner::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // Its parent is the filer's page: the payout question read is the filer's.
    CKorting* page = ApplicablePage(*this);
    if (page == nullptr) return false;
    // Outside a joint request, a yes to paying out the general credit is enough to ask for the
    // partner's income.
    if (!RequestIsJoint(*this) && page->AHKUitbetalenVraag().AnswerIsYes()) return true;
    const CAangifte* filer = page->PersonReturn();
    // Otherwise the partner must have their own income, and the next test reads the filer's
    // savings and green investments.
    if (filer == nullptr || !page->PartnerHasOwnIncome()) return false;
    // The savings total must not be above 0 while the green-investments amount is filled.
    return !ValueGreaterThanInt(MemberAtPath(*filer, path::kSavingsTotal), 0) &&
           !MemberAtPath(*filer, path::kGreenInvestments).IsEmpty();
  });
}

bool COuderschapsVerlofKortingVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CKorting* page = ApplicablePage(*this);
    // Only a no excludes here; an unanswered child question leaves the parental-leave question
    // open.
    if (page == nullptr || page->KindGeborenNaVraag().AnswerIsNo()) return false;
    // The birth date must fall on or after 1 January of year Y − 65, where Y is the current tax
    // year.
    if (!ValueGreaterOrEqual(page->BirthDate(), GomValue::FromDate(1, 1, CurrentTaxYear() - 65))) {
      return false;
    }
    // Wages from present work or foreign wages from work must be above 0.
    return ValueGreaterThanInt(Box1Amount(*page, path::kPresentWagesTotal), 0) ||
           ValueGreaterThanInt(Box1Amount(*page, path::kForeignWagesWork), 0);
  });
}

bool CJongGehandicaptenkortingVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CKorting* page = ApplicablePage(*this);
    CPersoon* person = page != nullptr ? page->Persoon() : nullptr;
    if (person == nullptr) return false;
    // A filled 0 counts: the person has wages, benefits or exempt income at all.
    const bool anyIncome = !Box1Amount(*page, path::kPresentWagesTotal).IsEmpty() ||
                           !Box1Amount(*page, path::kBenefitsTotal).IsEmpty() ||
                           !Box1Amount(*page, path::kExemptIncomeTotal).IsEmpty();
    if (!anyIncome) return false;
    // Being under 65 is enough; a person who turns 65 in the year qualifies only while the elderly
    // credit on the return is empty.
    if (person->IsUnder65()) return true;
    const CAangifte* personReturn = page->PersonReturn();
    return person->Turns65InYear() && personReturn != nullptr &&
           MemberAtPath(*personReturn, path::kElderlyCredit).IsEmpty();
  });
}

bool CAlleenStaandeOuderenKortingVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CKorting* page = ApplicablePage(*this);
    CPersoon* person = page != nullptr ? page->Persoon() : nullptr;
    CBurgerlijkeStaat* status = page != nullptr ? page->Status() : nullptr;
    // Only a person who has turned 65 is asked, and a missing marital status counts as not being
    // married for the whole year.
    if (person == nullptr || !person->Is65Geworden().IsTrue()) return false;
    // Not living with a spouse at one address for the whole year.
    return status == nullptr || !status->Getrouwd().HeleJaar().AnswerIsYes() ||
           !status->Getrouwd().AdresPeriode().IsWholeYear();
  });
}

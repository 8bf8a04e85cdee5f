/*
 * Builds one person's credits page and computes four credits from the tax year's amounts and that
 * person's calculation. It also derives the filing-message fields and screen switches from the
 * page's questions. CreateChildren creates the questions and subpages; the partner's combined
 * income is created once and shared by both pages. The questions in CreditQuestions.cpp read back
 * through the page's neighbour accessors. Each credit and message field first checks IsApplicable
 * and returns an empty or false value when it fails. The credits are memoised per page through
 * static CalcCache heads; each one scales a full figure from CreditFigures through the person's
 * calculation and then rounds up to whole euros.
 */
#include "taxmodel/credits/Credits.h"

#include "core/gom/CalcCache.h"
#include "core/gom/ChildPath.h"
#include "core/gom/ComponentRegistry.h"
#include "core/root/CGOM.h"
#include "core/values/TaxYear.h"
#include "core/values/ValueOps.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/TaxModelPaths.h"
#include "taxmodel/common/WholeEuros.h"
#include "taxmodel/credits/CreditFigures.h"
#include "taxmodel/person/MaritalStatus.h"
#include "taxmodel/person/Person.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
// An empty Number, the value of every credit and amount field while it cannot be computed.
GomValue EmptyAmount() { return GomValue::WithKind(ValueKind::Number); }

// The one partner income for both persons, made by the filer's page, which is created first.
const SharedComponentArray<CVerzamelInkomenPartner> sharedVerzamelInkomenPartner;

namespace path = taxmodel_path;

// The question at the path below the return applies and is answered J.
bool AnsweredYesBelow(const Component* personReturn, const ReadPath& path) {
  // A missing component, or one that is not a question, counts as not answered yes.
  auto* question =
      personReturn != nullptr ? dynamic_cast<CVraag*>(ChildAtPath(*personReturn, path)) : nullptr;
  return question != nullptr && question->AnswerIsYes();
}

GomValue BirthDateOf(const CAangifte* personReturn) {
  CGeboorte* birth = personReturn != nullptr ? personReturn->Geboorte() : nullptr;
  // Without a return or a birth component, the result is a Date kind with no value, so date
  // comparisons still see a Date.
  return birth != nullptr ? birth->Geboorte() : GomValue::WithKind(ValueKind::Date);
}

// A credit of the tax year's amounts scaled by the calculation and made final (empty without
// amounts).
template <class Scale>
GomValue ScaledCredit(TaxIntField field, Scale&& scale) {
  // Example: a full amount of 1000 that the scale brings to 600.40 is finished as 601; a negative
  // scaled figure becomes 0.
  const TaxParameters* amounts = CreditAmounts();
  if (amounts == nullptr) return EmptyAmount();
  return FinishCredit(scale(GomValue::FromInt(amounts->Get(field))));
}

}  // namespace

// --- member table ------------------------------------------------------------------------------

constexpr MemberEntry kKortingRows[] = {
    AttributeRow<&CKorting::bDone_>("bDone"),
    FunctionRow<&CKorting::EDIVerzamelinkomenPartnerHuisgenoot>(
        "EDIVerzamelinkomenPartnerHuisgenoot"),
    FunctionRow<&CKorting::IACKorting>("IACKorting"),
    FunctionRow<&CKorting::AlleenstaandeOuderKorting>("AlleenstaandeOuderKorting"),
    FunctionRow<&CKorting::JongGehandicaptenkorting>("JongGehandicaptenkorting"),
    FunctionRow<&CKorting::AlleenStaandeOuderenKorting>("AlleenStaandeOuderenKorting"),
    FunctionRow<&CKorting::BERRechtOpIACKorting>("BERRechtOpIACKorting"),
    FunctionRow<&CKorting::BERRechtOpAlleenstaandeOudereKorting>(
        "BERRechtOpAlleenstaandeOudereKorting"),
    FunctionRow<&CKorting::BERGeboorteDatumJongsteKind>("BERGeboorteDatumJongsteKind"),
    FunctionRow<&CKorting::TXTHogerLager>("TXTHogerLager"),
    FunctionRow<&CKorting::VISAangever>("VISAangever"),
    FunctionRow<&CKorting::VISPartner>("VISPartner"),
    FunctionRow<&CKorting::VISVragenBeantwoorden>("VISVragenBeantwoorden"),
    FunctionRow<&CKorting::VISVoorgaandeKlaar>("VISVoorgaandeKlaar"),
};
// Chains to the base Component table, so the base's members are found behind these rows.
constinit const MemberTable CKorting::kMemberTable{kKortingRows, &Component::kMemberTable};

// --- children ----------------------------------------------------------------------------------

void CKorting::CreateChildren() {
  // Each array gets a single element here, which the accessors read back as At(0).
  hogerLagerVraag_.Create("hogerLagerVraag", this, 1);
  kindGeborenNaVraag_.Create("kindGeborenNaVraag", this, 1);
  minstens6maandenVraag_.Create("minstens6maandenVraag", this, 1);
  minder6MndHuisgenootVraag_.Create("minder6MndHuisgenootVraag", this, 1);
  alleenstaand_.Create("alleenstaand", this, 1);
  aftoppingAHK_.Create("aftoppingAHK", this, 1);
  inkomenPartnerVraag_.Create("inkomenPartnerVraag", this, 1);
  ahkUitbetalenVraag_.Create("AHKUitbetalenVraag", this, 1);
  // Only the first page to run this creates the component; the later page finds the array filled
  // and skips it, so both pages read the same element 0.
  sharedVerzamelInkomenPartner.CreateIfEmpty("verzamelInkomenPartner", this, 1);
  ouderschapsVerlofKortingVraag_.Create("ouderschapsVerlofKortingVraag", this, 1);
  ouderschapsVerlofKorting_.Create("ouderschapsVerlofKorting", this, 1);
  jongGehandicaptenkortingVraag_.Create("jongGehandicaptenkortingVraag", this, 1);
  alleenStaandeOuderenKortingVraag_.Create("alleenStaandeOuderenKortingVraag", this, 1);
}

CVerzamelInkomenPartner& CKorting::VerzamelInkomenPartner() const {
  return sharedVerzamelInkomenPartner.At(0);
}

CKorting* KortingOf(const Component* personReturn) {
  if (personReturn == nullptr) return nullptr;
  // The page is looked up as the child named korting at the return's index; the result is null
  // when it is missing or is not a CKorting.
  return dynamic_cast<CKorting*>(ComponentAt(FindChild("korting", personReturn->Index())));
}

CKorting* EnclosingKorting(const Component& component) {
  // Walks up from the parent and stops before the root, so a component at any depth below a
  // credits page finds it.
  for (Component* c = component.Parent(); c != nullptr && !c->IsRoot(); c = c->Parent()) {
    if (auto* page = dynamic_cast<CKorting*>(c)) return page;
  }
  return nullptr;
}

CKorting* FilerKorting(const Component& from) { return KortingOf(FilerReturn(from)); }
CKorting* PartnerKorting(const Component& from) { return KortingOf(PartnerReturn(from)); }

// The one place where every credit and relevance test here gets the amounts.
const TaxParameters* CreditAmounts() { return CurrentTaxParameters(); }

// --- neighbours --------------------------------------------------------------------------------

CAangifte* CKorting::PersonReturn() const { return dynamic_cast<CAangifte*>(Parent()); }

CAangifte* CKorting::OtherPersonReturn() {
  Component* counterpart = OtherPersonCounterpart();
  // A counterpart that is this page itself means there is no other person.
  if (counterpart == nullptr || counterpart == this) return nullptr;
  return dynamic_cast<CAangifte*>(counterpart->Parent());
}

bool CKorting::IsFilersPage() const {
  const CAangifte* filer = FilerReturn(*this);
  // The page is the filer's exactly when its parent is the filer's return.
  return filer != nullptr && Parent() == filer;
}

GomValue CKorting::BirthDate() const { return BirthDateOf(PersonReturn()); }

CBurgerlijkeStaat* CKorting::Status() const {
  const CAangifte* person = PersonReturn();
  return person != nullptr
             ? dynamic_cast<CBurgerlijkeStaat*>(ChildAtPath(*person, path::kMaritalStatus))
             : nullptr;
}

CPersoon* CKorting::Persoon() const {
  const CAangifte* person = PersonReturn();
  return person != nullptr ? dynamic_cast<CPersoon*>(ChildAtPath(*person, path::kPerson)) : nullptr;
}

PersonCalculation* CKorting::Calculation() const { return CalculationOf(PersonReturn()); }

GomValue CKorting::ScaleToLiableParts(const GomValue& credit) const {
  PersonCalculation* calculation = Calculation();
  // Without a calculation the result is an unset value, which AmountOrEmpty in the credit code
  // turns into an empty amount.
  return calculation != nullptr ? calculation->CreditForLiableParts(credit) : GomValue();
}

GomValue CKorting::ScaleToLiablePartsNoAow(const GomValue& credit) const {
  PersonCalculation* calculation = Calculation();
  return calculation != nullptr ? calculation->CreditForLiablePartsNoAow(credit) : GomValue();
}

bool CKorting::PartnerHasOwnIncome() const {
  return AnsweredYesBelow(PersonReturn(), path::kPartnerIncomeQuestion);
}

// --- relevance ---------------------------------------------------------------------------------

bool CKorting::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    const CAangifte* partner = PartnerReturn(*this);
    // The page is the partner's when its parent is the partner's return.
    const bool partnersPage = partner != nullptr && Parent() == partner;
    // The partner's page also needs a joint request; the filer's page needs only the base test and
    // every return done.
    return Component::IsApplicable() && request_.AllReturnsDone() &&
           (!partnersPage || RequestIsJoint(*this));
  });
}

// --- what the questions read -------------------------------------------------------------------

GomValue CKorting::WorkIncome() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    PersonCalculation* calculation = Calculation();
    // The applicability test sits inside the memoised result, so the cached income is empty while
    // the page does not apply.
    if (!IsApplicable() || calculation == nullptr) return EmptyAmount();
    return AmountOrEmpty(calculation->WorkIncome());
  });
}

bool CKorting::FilerIsOlderOrSameAge(const Component& from) {
  // An earlier or equal birth date counts as older or the same age. The returns are found from any
  // component, so both pages get the same answer.
  return ValueLessOrEqual(BirthDateOf(FilerReturn(from)), BirthDateOf(PartnerReturn(from)));
}

bool CKorting::HogerLagerAnswerMatches() {
  if (!IsApplicable()) return false;
  // The expected answer flips with the wording TXTHogerLager chooses: N when the filer is older or
  // the same age, J otherwise.
  return FilerIsOlderOrSameAge(*this) ? HogerLagerVraag().AnswerIsNo()
                                      : HogerLagerVraag().AnswerIsYes();
}

bool CKorting::EarnsEnough() {
  const TaxParameters* amounts = CreditAmounts();
  // Either test suffices: income above the combination-credit threshold, or a yes to the
  // self-employed question whatever the income.
  return (amounts != nullptr &&
          ValueGreaterThanInt(WorkIncome(), amounts->Get(tpCombinationCreditThreshold))) ||
         AnsweredYesBelow(PersonReturn(), path::kSelfEmployedQuestion);
}

bool CKorting::TaxBelowPayableCredits() {
  const CAangifte* person = PersonReturn();
  PersonCalculation* calculation = Calculation();
  if (person == nullptr || calculation == nullptr) return false;
  // A share of 1 asks for the full payable credits: tax of 800 against payable credits of 1200
  // gives true.
  return ValueLess(MemberAtPath(*person, path::kTotalTax),
                   calculation->PayableCreditsTotal(GomValue::FromInt(1)));
}

bool CKorting::OtherPersonAbovePayoutLimit() {
  const TaxParameters* amounts = CreditAmounts();
  PersonCalculation* other = CalculationOf(OtherPersonReturn());
  // False when the amounts or the other person's calculation are missing.
  return amounts != nullptr && other != nullptr &&
         ValueGreaterThanInt(other->IncomeForCreditPayout(),
                             amounts->Get(tpGeneralCreditPayoutCap));
}

// --- the credits -------------------------------------------------------------------------------

GomValue CKorting::IACKorting() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const TaxParameters* amounts = CreditAmounts();
    PersonCalculation* calculation = Calculation();
    // The right to the credit ('J') comes from the six-months question; without it the credit
    // stays empty.
    if (!IsApplicable() || amounts == nullptr || calculation == nullptr ||
        !ValueEqualsChar(BERRechtOpIACKorting(), 'J')) {
      return EmptyAmount();
    }
    // Uses the calculation's own work income, then scales the full figure to the liable parts and
    // rounds it up to whole euros.
    const GomValue full = CombinationCreditFull(*amounts, calculation->WorkIncome());
    return RoundUpToEuro(AmountOrEmpty(calculation->CreditForLiableParts(full)));
  });
}

GomValue CKorting::AlleenstaandeOuderKorting() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const TaxParameters* amounts = CreditAmounts();
    if (!IsApplicable() || amounts == nullptr || !Alleenstaand().QualifiesAsSingleParent()) {
      return EmptyAmount();
    }
    // The supplement is for a child under 16 on 1 January, or one whose birth date is not asked.
    CKind& child = Alleenstaand().Kind();
    // With Y the current tax year, the test is true for a child born in year Y − 16 or later. A
    // child born in year Y − 17 gets no supplement, and a child with no input always gets it.
    const bool withSupplement =
        !child.HasInput() || ValueGreater(Read(child.dGeboortedatum_),
                                          GomValue::FromDate(31, 12, CurrentTaxYear() - 17));
    // The credit and the supplement are both scaled to all the liable parts.
    return SingleParentCredit(
        *amounts, WorkIncome(), withSupplement,
        [this](const GomValue& credit) { return ScaleToLiableParts(credit); });
  });
}

GomValue CKorting::JongGehandicaptenkorting() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable() || !JongGehandicaptenkortingVraag().AnswerIsYes()) return EmptyAmount();
    // The full young-disabled amount, scaled to all the liable parts.
    return ScaledCredit(tpYoungDisabledCredit,
                        [this](const GomValue& credit) { return ScaleToLiableParts(credit); });
  });
}

GomValue CKorting::AlleenStaandeOuderenKorting() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable() || !AlleenStaandeOuderenKortingVraag().AnswerIsYes()) return EmptyAmount();
    // Scaled without the old-age pension part, unlike the three credits above.
    return ScaledCredit(tpSingleElderlyCredit,
                        [this](const GomValue& credit) { return ScaleToLiablePartsNoAow(credit); });
  });
}

// --- message fields and switches ---------------------------------------------------------------

GomValue CKorting::BERRechtOpIACKorting() {
  // The right follows the six-months answer only, whether or not IACKorting comes out filled.
  return IsApplicable() && Minstens6MaandenVraag().AnswerIsYes() ? GomValue::FromChar('J')
                                                                 : EmptyChar();
}

GomValue CKorting::BERRechtOpAlleenstaandeOudereKorting() {
  // A credit computed as 0 is filled: the right holds.
  return IsApplicable() && !AlleenstaandeOuderKorting().IsEmpty() ? GomValue::FromChar('J')
                                                                  : EmptyChar();
}

GomValue CKorting::BERGeboorteDatumJongsteKind() {
  if (!IsApplicable()) return GomValue::WithKind(ValueKind::Date);
  const GomValue child = Read(Alleenstaand().Kind().dGeboortedatum_);
  const GomValue payoutChild = Read(AftoppingAHK().KindAHK().dGeboortedatum_);
  // When both dates are filled, the later one wins because it belongs to the younger child; when
  // only one is filled it is returned, and when neither is, the empty payout child's date is
  // returned.
  if (!child.IsEmpty() && !payoutChild.IsEmpty()) {
    return ValueGreater(child, payoutChild) ? child : payoutChild;
  }
  return !child.IsEmpty() ? child : payoutChild;
}

GomValue CKorting::TXTHogerLager() {
  if (!IsApplicable()) return GomValue::WithKind(ValueKind::Text);
  return GomValue::FromText(FilerIsOlderOrSameAge(*this) ? "hoger" : "lager");
}

GomValue CKorting::VISCurrentPersonIs(Person person) {
  const ModelRoot* root = RootOf(*this);
  CAangifte* current = root != nullptr ? root->CurrentReturn() : nullptr;
  // Compares whether the current return is the declarant's with whether the taxpayer is asked:
  // VISAangever holds on the filer's return and VISPartner on the other.
  return Bool(IsApplicable() && current != nullptr &&
              current->IsDeclarant() == (person == Person::kTaxpayer));
}

GomValue CKorting::VISVragenBeantwoorden() {
  if (!IsApplicable()) return Bool(false);
  // ORDER: the order the screen asks them in.
  Component* const questions[] = {
      &HogerLagerVraag(),
      &KindGeborenNaVraag(),
      &Minder6MndHuisgenootVraag(),
      &Alleenstaand(),
      &OuderschapsVerlofKortingVraag(),
      &InkomenPartnerVraag(),
      &AHKUitbetalenVraag(),
      &AftoppingAHK(),
      &AlleenStaandeOuderenKortingVraag(),
      &JongGehandicaptenkortingVraag(),
  };
  // The first question that applies ends the loop with true; when none applies, the switch is
  // false.
  for (Component* question : questions) {
    if (question->IsApplicable()) return Bool(true);
  }
  return Bool(false);
}

GomValue CKorting::EDIVerzamelinkomenPartnerHuisgenoot() {
  if (!IsApplicable() || !AHKUitbetalenVraag().AnswerIsYes()) return EmptyAmount();
  // In a joint request, the other person's own return supplies the aggregate income, and an empty
  // one reports 0; otherwise the filer's entry in the shared field is used.
  if (RequestIsJoint(*this)) {
    const CAangifte* other = OtherPersonReturn();
    const GomValue income =
        other != nullptr ? MemberAtPath(*other, path::kOverviewAggregateIncome) : GomValue();
    return income.IsEmpty() ? GomValue::FromInt(0) : AmountOrEmpty(income);
  }
  return Read(VerzamelInkomenPartner().wBedrag_);
}

GomValue CKorting::VISVoorgaandeKlaar() {
  if (!IsApplicable()) return Bool(false);
  // ORDER: the pages the request completes before the credits, each under the person it hangs
  // under (the shared ones under the filer); a page that does not apply is passed over.
  struct Step {
    // When true, the step is read under the partner's return instead of the filer's.
    bool partners;
    ReadPath mark;  // its component is the page
  };
  constexpr Step kBefore[] = {
      {false, path::kBox1TaskDone},   {true, path::kBox1TaskDone},
      {false, path::kBox2Done},       {false, path::kBox3Done},
      {false, path::kDeductionsDone}, {false, path::kOverSitTaskDone},
      {true, path::kOverSitTaskDone},
  };
  for (const Step& step : kBefore) {
    // A missing partner skips the partner's steps instead of blocking.
    const CAangifte* person = step.partners ? PartnerReturn(*this) : FilerReturn(*this);
    if (person == nullptr) continue;
    Component* page = ChildAtPath(*person, step.mark);
    // A page that is missing or does not apply is passed over and does not block.
    if (page == nullptr || !page->IsApplicable()) continue;
    // The first applicable page whose done mark is not true makes the whole switch false.
    if (!MemberAtPath(*person, step.mark).IsTrue()) return Bool(false);
  }
  return Bool(true);
}

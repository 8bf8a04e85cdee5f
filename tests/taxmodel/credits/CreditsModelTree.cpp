/*
 * Builds the two-person credits tree that the credits tests use, along with the fixture that
 * drives it. The member tables of CalculationStandIn and OverviewStandIn chain to Component's
 * table. CreditsRoot creates the filer before the partner, and both returns share the static
 * burgerlijkeStaat, heeftPartnerInkomenVraag, box3 and facts objects. SetUp loads the amounts and
 * resets the static facts before the root is built. Every setter that changes a field outside the
 * path writes clears the CalcCache singleton, so the next read recomputes.
 */
#include "tests/taxmodel/credits/CreditsModelTree.h"

#include "core/data/DataSeams.h"
#include "core/data/FileVersion.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/values/ValueOps.h"

// --- the tree ----------------------------------------------------------------------------------

constexpr MemberEntry kCalculationStandInRows[] = {
    FunctionRow<&CalculationStandIn::TotaalBelasting>("TotaalBelasting"),
    FunctionRow<&CalculationStandIn::OuderenKorting>("OuderenKorting"),
};
constinit const MemberTable CalculationStandIn::kMemberTable{kCalculationStandInRows,
                                                             &Component::kMemberTable};

// Returns the credit unchanged only when the factor is exactly 1.0. Any other factor, including 0
// or a negative one, is multiplied: 2031.44 at 0.5 gives 1015.72.
GomValue CalculationStandIn::ValueTimesFactorOrSelf(const GomValue& credit, double factor) {
  return factor == 1.0 ? credit : ValueTimesFactor(credit, factor);
}

constexpr MemberEntry kOverviewStandInRows[] = {
    FunctionRow<&OverviewStandIn::VerzamelInkomen>("VerzamelInkomen"),
};
constinit const MemberTable OverviewStandIn::kMemberTable{kOverviewStandInRows,
                                                          &Component::kMemberTable};

// These are static, so the filer and the partner return (a subclass) see the same arrays; only the
// first CreateIfEmpty call creates their element.
const SharedComponentArray<CBurgerlijkeStaat> CreditsReturn::burgerlijkeStaat;
const SharedComponentArray<CVraag> CreditsReturn::heeftPartnerInkomenVraag;
const SharedComponentArray<CBox3> CreditsReturn::box3;
// One object serves both returns and every test, so SetUp sets done back to true or a
// SetAllDone(false) would leak into the next test.
CreditsFacts CreditsReturn::facts;

void CreditsReturn::CreateChildren() {
  // The static facts reach box1, box3 and korting as RequestFacts, so SetAllDone changes
  // AllReturnsDone without rebuilding the tree.
  const RequestFacts& request = facts;
  persoon_.Create("persoon", this, 1);
  // The filer, created first, makes the element under itself; the partner's later call finds it
  // and skips.
  burgerlijkeStaat.CreateIfEmpty("burgerlijkeStaat", this, 1);
  heeftPartnerInkomenVraag.CreateIfEmpty("heeftPartnerInkomenVraag", this, 1);
  box1_.Create("box1", this, 1, request);
  box3.CreateIfEmpty("box3", this, 1, request);
  korting_.Create("korting", this, 1, request);
  berekenen_.Create("berekenen", this, 1);
  overzicht_.Create("overzicht", this, 1);
  CAangifte::CreateChildren();
}

void CreditsRoot::CreateChildren() {
  CreateChild<CreditsReturn>(aangever_, "aangever");
  CreateChild<CreditsPartnerReturn>(partner_, "partner");
  CGOM::CreateChildren();
}

// --- fixture -----------------------------------------------------------------------------------

void CreditsModelTest::SetUp() {
  // The context comes first because host points into it and it puts DataSeams().taxParameters back
  // when reset.
  context = std::make_unique<ModelTestContext>();
  host = &context->host;
  ASSERT_TRUE(ControleerResourceVersie(
      FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/"), amounts));
  DataSeams().taxParameters = &amounts;  // put back by the context
  CreditsReturn::facts.done = true;
  root = std::make_unique<CreditsRoot>();
  host->root = root.get();
  CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
  // Birth dates are written after the tree exists, with Set, a forced write without the change
  // hooks.
  ASSERT_TRUE(root->Reinitialise(true));
  SetBirthDate("aangever", "01-05-1970");
  SetBirthDate("partner", "01-05-1972");
  host->notified.clear();
}

// The tree goes before the context, while host and the published amounts are still in place.
void CreditsModelTest::TearDown() {
  root.reset();
  context.reset();
}

CalculationStandIn& CreditsModelTest::Calc(std::string_view person) {
  // Clears the cache on every call, reads included, so SetTaxAndPayableCredits clears it twice.
  CalcCache::Instance().InvalidateAll();  // the caller is about to change a figure
  // Any name other than "partner" selects the filer.
  return person == "partner" ? root->PartnerReturn().Calculation() : root->Filer().Calculation();
}

void CreditsModelTest::SetWorkIncome(std::string_view person, long amount) {
  Calc(person).workIncome = GomValue::FromInt(amount);
}

void CreditsModelTest::SetTaxAndPayableCredits(std::string_view person, long tax, long payable) {
  Calc(person).totalTax = GomValue::FromInt(tax);
  Calc(person).payableCredits = GomValue::FromInt(payable);
}

void CreditsModelTest::SetIncomeForPayout(std::string_view person, long amount) {
  Calc(person).incomeForPayout = GomValue::FromInt(amount);
}

void CreditsModelTest::SetElderlyCredit(std::string_view person, long amount) {
  Calc(person).elderlyCredit = GomValue::FromInt(amount);
}

void CreditsModelTest::SetBirthDate(std::string_view person, std::string_view date) {
  Set(std::string(person) + ".geboorte.dGeboorte", date);
}

// These flags are plain fields, not path members, so the cache is cleared by hand.
void CreditsModelTest::SetJoint(bool joint) {
  Root().joint = joint;
  CalcCache::Instance().InvalidateAll();
}

void CreditsModelTest::SetPartnerApplies(bool applies) {
  Root().PartnerReturn().applicable = applies;
  CalcCache::Instance().InvalidateAll();
}

void CreditsModelTest::SetAllDone(bool done) {
  CreditsReturn::facts.done = done;
  CalcCache::Instance().InvalidateAll();
}

void CreditsModelTest::SetCurrentPerson(Person person) {
  host->person = person;
  CalcCache::Instance().InvalidateAll();
}

// --- the partner status ------------------------------------------------------------------------

namespace {
constexpr std::string_view kStatus = "aangever.burgerlijkeStaat.";
// Paths below the filer's burgerlijkeStaat, the one shared object, so the answers hold for the
// partner too.
std::string Status(std::string_view path) { return std::string(kStatus) + std::string(path); }
}  // namespace

// Edit runs the change hooks as a screen does; only the filer's persoon questions are answered.
void CreditsModelTest::AnswerStatus(char code) {
  Edit("aangever.persoon.alAanslagVraag.cAntwoord", "N");
  Edit("aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
  Edit(Status("cAntwoord"), std::string(1, code));
}

void CreditsModelTest::MarriedAllYear() {
  AnswerStatus('G');
  Edit(Status("getrouwd.heleJaarVraag.cAntwoord"), "J");
  Edit(Status("getrouwd.gezamenlijkAdres.cAntwoord"), "J");  // at one address all year
}

void CreditsModelTest::MarriedFrom(std::string_view from, std::string_view to) {
  AnswerStatus('G');
  Edit(Status("getrouwd.heleJaarVraag.cAntwoord"), "N");
  Edit(Status("getrouwd.getrouwdPeriode.dmVan"), from);
  Edit(Status("getrouwd.getrouwdPeriode.dmTot"), to);
  Edit(Status("getrouwd.gezamenlijkAdres.cAntwoord"), "N");
  Edit(Status("getrouwd.scheidingsVerzoek.cAntwoord"), "N");
}

// An empty from or to leaves that end unanswered, and the care question is answered only with an
// end date.
void CreditsModelTest::CohabitWithContract(std::string_view from, std::string_view to) {
  AnswerStatus('S');
  Edit(Status("samenwonend.zelfdeAdres.cAntwoord"), "J");  // the period reads 01-01 to 31-12
  if (!from.empty()) Edit(Status("samenwonend.samenwoonPeriode.dmVan"), from);
  if (!to.empty()) {
    Edit(Status("samenwonend.samenwoonPeriode.dmTot"), to);
    Edit(Status("samenwonend.opgenomenVerzorgingVraag.cAntwoord"), "N");
  }
  Edit(Status("samenwonend.notarielContract.cAntwoord"), "J");
}

void CreditsModelTest::CohabitApart() {
  AnswerStatus('S');
  Edit(Status("samenwonend.zelfdeAdres.cAntwoord"), "N");
}

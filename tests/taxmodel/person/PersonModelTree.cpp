/*
 * Builds the two-person test tree and the fixture that drives it. ModelReturn adds one function
 * row on top of CAangifte's member table and creates its persoon and the shared marital status
 * before the base children; PersonModelRoot hangs a filer and a partner return under the GOM root.
 * SetUp makes the host context before the root and links them, reserves the calculation cache,
 * empties the request, sets the filer's birth date, and then clears the notification log so a test
 * sees only its own changes. TearDown releases them in reverse order.
 */
#include "tests/taxmodel/person/PersonModelTree.h"

#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"

// --- the tree ----------------------------------------------------------------------------------

constexpr MemberEntry kModelReturnRows[] = {
    FunctionRow<&ModelReturn::ERRPartnerTeJongContract>("ERRPartnerTeJongContract"),
};
constinit const MemberTable ModelReturn::kMemberTable{kModelReturnRows, &CAangifte::kMemberTable};

const SharedComponentArray<CBurgerlijkeStaat> ModelReturn::burgerlijkeStaat;

void ModelReturn::CreateChildren() {
  persoon_.Create("persoon", this, 1);
  // burgerlijkeStaat is static, so the filer's CreateChildren makes it and the partner's (also a
  // ModelReturn, created later) finds it made and shares the same component.
  burgerlijkeStaat.CreateIfEmpty("burgerlijkeStaat", this, 1);
  CAangifte::CreateChildren();
}

void PersonModelRoot::CreateChildren() {
  CreateChild<ModelReturn>(aangever_, "aangever");
  CreateChild<ModelPartnerReturn>(partner_, "partner");
  CGOM::CreateChildren();
}

// For example, At("getrouwd.heleJaarVraag") gives
// "aangever.burgerlijkeStaat.getrouwd.heleJaarVraag".
std::string At(std::string_view path) { return std::string(kStatus) + "." + std::string(path); }

// --- fixture -----------------------------------------------------------------------------------

void PersonModelTest::SetUp() {
  context = std::make_unique<ModelTestContext>();
  host = &context->host;
  root = std::make_unique<PersonModelRoot>();
  host->root = root.get();
  CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
  ASSERT_TRUE(root->Reinitialise(true));
  Set("aangever.geboorte.dGeboorte", "01-05-1970");
  host->notified.clear();
}

void PersonModelTest::TearDown() {
  root.reset();
  context.reset();
}

void PersonModelTest::SetPartnerApplies(bool applies) {
  Partner().applicable = applies;
  CalcCache::Instance().InvalidateAll();
}

void PersonModelTest::SetJoint(bool joint) {
  Root().joint = joint;
  CalcCache::Instance().InvalidateAll();
}

void PersonModelTest::OpenMaritalStatus() {
  Edit("aangever.persoon.alAanslagVraag.cAntwoord", "N");
  Edit("aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
}

void PersonModelTest::AnswerStatus(char code) {
  OpenMaritalStatus();
  Edit(At("cAntwoord"), std::string(1, code));
}

void PersonModelTest::CohabitWithContract() {
  AnswerStatus('S');
  Edit(At("samenwonend.zelfdeAdres.cAntwoord"), "J");  // the period reads 01-01 to 31-12
  Edit(At("samenwonend.notarielContract.cAntwoord"), "J");
}

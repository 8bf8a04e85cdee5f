/*
 * Builds the two-person test tree and the fixture around it. The member tables register
 * DividendShare::BERBedrag and OverSitReturn::DividendVoorVerdeel under their names, for the paths
 * that end in "()". OverSitReturn::CreateChildren makes each return's pages and passes the static
 * facts to box 1, box 2, box 3 and the other-situations page. The static arrays are shared by the
 * filer's and the partner's returns. SetUp loads the amounts file, builds and reinitialises the
 * root, and clears the notifications that setup raised. The request-wide setters change fields
 * directly, so each clears the calculation cache by hand.
 */
#include "tests/taxmodel/oversit/OverSitModelTree.h"

#include <cstdio>

#include "core/data/DataSeams.h"
#include "core/data/FileVersion.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "taxmodel/common/RequestReads.h"

// --- the tree ----------------------------------------------------------------------------------

constexpr MemberEntry kDividendShareRows[] = {
    FunctionRow<&DividendShare::BERBedrag>("BERBedrag"),
};
constinit const MemberTable DividendShare::kMemberTable{kDividendShareRows, &CBedrag::kMemberTable};

constexpr MemberEntry kOverSitReturnRows[] = {
    FunctionRow<&OverSitReturn::DividendVoorVerdeel>("DividendVoorVerdeel"),
};
constinit const MemberTable OverSitReturn::kMemberTable{kOverSitReturnRows,
                                                        &CAangifte::kMemberTable};

// These are static, so the filer's return and the partner's return share the same arrays.
const SharedComponentArray<CBurgerlijkeStaat> OverSitReturn::burgerlijkeStaat;
const SharedComponentArray<CBox2> OverSitReturn::box2;
const SharedComponentArray<CBox3> OverSitReturn::box3;
// facts is static and outlives each test, which is why SetUp sets its done flag again.
OverSitFacts OverSitReturn::facts;

void OverSitReturn::CreateChildren() {
  const RequestFacts& request = facts;
  persoon_.Create("persoon", this, 1);
  burgerlijkeStaat.CreateIfEmpty("burgerlijkeStaat", this, 1);
  box1_.Create("box1", this, 1, request);
  box2.CreateIfEmpty("box2", this, 1, request);
  box3.CreateIfEmpty("box3", this, 1, request);
  oversit_.Create("oversit", this, 1, request);
  verdeling_.Create("verdeling", this, 1);
  berekenen_.Create("berekenen", this, 1);
  // The return's own children are made before the base class adds its own.
  CAangifte::CreateChildren();
}

GomValue OverSitReturn::DividendVoorVerdeel() {
  constexpr ReadPath kDividend{
      "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.voorheffing.dividend", "wBedrag"};
  // With the filer's 100 and the partner's 50, a joint request gives 150 and a single request
  // gives 100.
  GomValue total = GomValue::WithKind(ValueKind::Number);
  if (const CAangifte* filer = FilerReturn(*this)) {
    total.AddAssign(MemberAtPath(*filer, kDividend));
  }
  const CAangifte* partner = PartnerReturn(*this);
  // The partner's amount is added only when the request is joint and a partner return exists.
  if (RequestIsJoint(*this) && partner != nullptr) {
    total.AddAssign(MemberAtPath(*partner, kDividend));
  }
  return total;
}

void OverSitRoot::CreateChildren() {
  CreateChild<OverSitReturn>(aangever_, "aangever");
  CreateChild<OverSitPartnerReturn>(partner_, "partner");
  CreateChild<OverSitWording>(txt_, "txt");
  CGOM::CreateChildren();
}

// --- fixture -----------------------------------------------------------------------------------

void OverSitModelTest::SetUp() {
  context = std::make_unique<ModelTestContext>();
  host = &context->host;
  // If the amounts file fails its version check, the test stops here.
  ASSERT_TRUE(ControleerResourceVersie(
      FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/"), amounts));
  DataSeams().taxParameters = &amounts;  // put back by the context
  // Reset on every test because facts is static and keeps any value set by an earlier test.
  OverSitReturn::facts.done = true;
  root = std::make_unique<OverSitRoot>();
  host->root = root.get();
  CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
  // Reinitialisation must succeed before the test starts. The notifications it raised are then
  // cleared, so tests see only their own.
  ASSERT_TRUE(root->Reinitialise(true));
  host->notified.clear();
}

void OverSitModelTest::TearDown() {
  // The root goes first, because the host owned by the context still points at it.
  root.reset();
  context.reset();
}

void OverSitModelTest::Tick(std::string_view box, bool ticked) {
  Set(std::string(box) + ".bGeselecteerd", ticked ? "J" : "N");
}

void OverSitModelTest::SetBirthDate(std::string_view person, std::string_view date) {
  Set(std::string(person) + ".geboorte.dGeboorte", date);
}

void OverSitModelTest::SetJoint(bool joint) {
  Root().joint = joint;
  // These setters write fields directly instead of going through the access layer. Without
  // clearing the cache by hand, results computed under the old request would be read.
  CalcCache::Instance().InvalidateAll();
}

void OverSitModelTest::SetFiscalPartner(bool partner) {
  Root().fiscalPartner = partner;
  CalcCache::Instance().InvalidateAll();
}

void OverSitModelTest::SetPartnerApplies(bool applies) {
  Root().PartnerReturn().applicable = applies;
  CalcCache::Instance().InvalidateAll();
}

void OverSitModelTest::SetCurrentPerson(Person person) {
  host->person = person;
  CalcCache::Instance().InvalidateAll();
}

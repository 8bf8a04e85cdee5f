/*
 * Builds a small return tree for box 1 model tests, along with a fixture that loads the amounts,
 * creates the root and reinitialises it. Each setting a test changes afterwards (joint request,
 * partner applicability, the done flag) invalidates the whole calculation cache, so no result
 * computed before the change is reused.
 */
#include "tests/taxmodel/box1/Box1ModelTree.h"

#include <cstdio>

#include "core/data/DataSeams.h"
#include "core/data/FileVersion.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"

// --- the tree ----------------------------------------------------------------------------------

const SharedComponentArray<CBurgerlijkeStaat> Box1Return::burgerlijkeStaat;
// facts is static, so its done flag carries over from one test to the next; SetUp sets it to true
// every time.
Box1Facts Box1Return::facts;

void Box1Return::CreateChildren() {
  persoon_.Create("persoon", this, 1);
  // The array is static and shared, and CreateIfEmpty creates it only while it is empty, so later
  // trees reuse it.
  burgerlijkeStaat.CreateIfEmpty("burgerlijkeStaat", this, 1);
  box1_.Create("box1", this, 1, static_cast<const RequestFacts&>(facts));
  CAangifte::CreateChildren();
}

void Box1ModelRoot::CreateChildren() {
  CreateChild<Box1Return>(aangever_, "aangever");
  CreateChild<Box1PartnerReturn>(partner_, "partner");
  CGOM::CreateChildren();
}

// --- fixture -----------------------------------------------------------------------------------

void Box1ModelTest::SetUp() {
  context = std::make_unique<ModelTestContext>();
  host = &context->host;
  ASSERT_TRUE(ControleerResourceVersie(
      FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/"), amounts));
  DataSeams().taxParameters = &amounts;  // put back by the context
  Box1Return::facts.done = true;
  root = std::make_unique<Box1ModelRoot>();
  host->root = root.get();
  CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
  ASSERT_TRUE(root->Reinitialise(true));
  // Clearing the notifications after Reinitialise leaves only the ones a test's own changes cause.
  host->notified.clear();
}

void Box1ModelTest::TearDown() {
  // The root is released before the context, whose host still points at it.
  root.reset();
  context.reset();
}

void Box1ModelTest::Tick(std::string_view box, bool ticked) {
  Set(std::string(box) + ".bGeselecteerd", ticked ? "J" : "N");
}

void Box1ModelTest::SetJoint(bool joint) {
  Root().joint = joint;
  CalcCache::Instance().InvalidateAll();
}

void Box1ModelTest::SetPartnerApplies(bool applies) {
  Root().PartnerReturn().applicable = applies;
  CalcCache::Instance().InvalidateAll();
}

void Box1ModelTest::SetAllDone(bool done) {
  Box1Return::facts.done = done;
  CalcCache::Instance().InvalidateAll();
}

void Box1ModelTest::SetBirthDate(std::string_view person, std::string_view date) {
  Set(std::string(person) + ".geboorte.dGeboorte", date);
}

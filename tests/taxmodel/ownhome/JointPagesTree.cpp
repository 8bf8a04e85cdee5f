/*
 * Builds the two-person test tree that the header draws and runs the fixture that loads the 2013
 * amounts, marks all returns done and initialises the root. Shared arrays are static and filled
 * with CreateIfEmpty, so the filer's and the partner's returns point at one home, one marital
 * status and one set of box-2, box-3 and deduction pages. Flags that the calculation reads outside
 * the access layer are changed through fixture methods that clear the calculation cache, while Set
 * and Edit go through paths.
 */
#include "tests/taxmodel/ownhome/JointPagesTree.h"

#include <cstdio>

#include "core/data/DataSeams.h"
#include "core/data/FileVersion.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"

// --- the tree ----------------------------------------------------------------------------------

constexpr MemberEntry kBox1StandInRows[] = {
    AttributeRow<&Box1StandIn::nietVerdeelPostenBijtelling_>("NietVerdeelPostenBijtelling"),
};
// The member table chains to Component's, so a path lookup that misses NietVerdeelPostenBijtelling
// falls back to the base members.
constinit const MemberTable Box1StandIn::kMemberTable{kBox1StandInRows, &Component::kMemberTable};

const SharedComponentArray<CEigenWoning> Box1StandIn::eigenWoning;
const SharedComponentArray<CBool> Box1StandIn::eigenWoningVraag;

void LoonStandIn::CreateChildren() {
  reisAftrekOV_.Create("reisAftrekOV", this, 1);
  vrijgesteldeInkomsten_.Create("vrijgesteldeInkomsten", this, 1);
}

// loon and reisAftrekLijfrente are made for each return, but CreateIfEmpty on the static arrays
// lets the partner's box 1 reuse the home made for the filer.
void Box1StandIn::CreateChildren() {
  loon_.Create("loon", this, 1);
  reisAftrekLijfrente_.Create("reisAftrekLijfrente", this, 1);
  eigenWoning.CreateIfEmpty("eigenWoning", this, 1);
  eigenWoningVraag.CreateIfEmpty("eigenWoningVraag", this, 1);
}

constexpr MemberEntry kDivisionItemRows[] = {
    FunctionRow<&DivisionItem::Aandeel>("Aandeel"),
};
constinit const MemberTable DivisionItem::kMemberTable{kDivisionItemRows, &CBedrag::kMemberTable};

// The static head is one slot per function, and the memo is keyed by this item, so each person's
// share is cached apart.
GomValue DivisionItem::Aandeel() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] { return Read(wBedrag_); });
}

void DivisionStandIn::CreateChildren() {
  eigenWoning_.Create("eigenWoning", this, 1);
  aanmBelang_.Create("aanmBelang", this, 1);
}

const SharedComponentArray<CBurgerlijkeStaat> PagesReturn::burgerlijkeStaat;
const SharedComponentArray<CVraag> PagesReturn::heeftPartnerInkomenVraag;
const SharedComponentArray<CBox2> PagesReturn::box2;
const SharedComponentArray<CBox3> PagesReturn::box3;
const SharedComponentArray<CAftrek> PagesReturn::aftrek;
// The facts are static, so they outlive a test; SetUp sets done again for that reason.
PagesFacts PagesReturn::facts;

void PagesReturn::CreateChildren() {
  // box2, box3 and aftrek are given the facts seen as RequestFacts, which is the interface whose
  // AllReturnsDone PagesFacts overrides.
  const RequestFacts& request = facts;
  persoon_.Create("persoon", this, 1);
  burgerlijkeStaat.CreateIfEmpty("burgerlijkeStaat", this, 1);
  heeftPartnerInkomenVraag.CreateIfEmpty("heeftPartnerInkomenVraag", this, 1);
  box1_.Create("box1", this, 1);
  box2.CreateIfEmpty("box2", this, 1, request);
  box3.CreateIfEmpty("box3", this, 1, request);
  aftrek.CreateIfEmpty("aftrek", this, 1, request);
  verdeling_.Create("verdeling", this, 1);
  berekenen_.Create("berekenen", this, 1);
  CAangifte::CreateChildren();
}

void JointPagesRoot::CreateChildren() {
  CreateChild<PagesReturn>(aangever_, "aangever");
  CreateChild<PagesPartnerReturn>(partner_, "partner");
  CreateChild<TestWording>(txt_, "txt");
  CGOM::CreateChildren();
}

// The marital status array is shared, so reading the filer's gives the answer for both persons.
GomValue JointPagesRoot::HeeftFiscalePartner() {
  return Filer().burgerlijkeStaat.At(0).HeeftFiscalePartner();
}

// --- fixture -----------------------------------------------------------------------------------

void JointPagesTest::SetUp() {
  // The host lives inside the context, so the context must exist before host is taken and before
  // the root is attached to it.
  context = std::make_unique<ModelTestContext>();
  host = &context->host;
  // The amounts are loaded before the tree is built; a failed ASSERT returns from SetUp before
  // anything reads them.
  ASSERT_TRUE(ControleerResourceVersie(
      FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/"), amounts));
  DataSeams().taxParameters = &amounts;  // put back by the context
  PagesReturn::facts.done = true;
  root = std::make_unique<JointPagesRoot>();
  host->root = root.get();
  // Capacity is reserved before Reinitialise, which may already memoise answers.
  CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
  ASSERT_TRUE(root->Reinitialise(true));
  // Notifications raised while setting up are dropped, so each test sees only those of its own
  // edits.
  host->notified.clear();
}

void JointPagesTest::TearDown() {
  // The root is destroyed before the context that holds the host pointing at it, the reverse of
  // the order in SetUp.
  root.reset();
  context.reset();
}

// The joint flag is a plain field that no write reaches, so answers memoised under the old value
// are invalidated by hand; SetAllDone and SetQualifies do the same.
void JointPagesTest::SetJoint(bool joint) {
  Root().joint = joint;
  CalcCache::Instance().InvalidateAll();
}

void JointPagesTest::SetAllDone(bool done) {
  PagesReturn::facts.done = done;
  CalcCache::Instance().InvalidateAll();
}

void JointPagesTest::SetQualifies(bool filer, bool partner) {
  Filer().qualifies = filer;
  Partner().qualifies = partner;
  CalcCache::Instance().InvalidateAll();
}

// Edit runs the screen's change hooks, and the trailing assert fails here, rather than in the test
// that depends on it, if "G" with "J" for the whole year stops giving a fiscal partner.
void JointPagesTest::MarryAllYear() {
  Edit("aangever.persoon.alAanslagVraag.cAntwoord", "N");
  Edit("aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
  Edit("aangever.burgerlijkeStaat.cAntwoord", "G");
  Edit("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J");
  ASSERT_TRUE(Root().HeeftFiscalePartner().IsTrue());
}

void JointPagesTest::StaySingle() {
  Edit("aangever.persoon.alAanslagVraag.cAntwoord", "N");
  Edit("aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
  Edit("aangever.burgerlijkeStaat.cAntwoord", "A");
  ASSERT_FALSE(Root().HeeftFiscalePartner().IsTrue());
}

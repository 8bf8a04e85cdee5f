#pragma once
// A two-person tree holding the other-situations pages as the product's requests hold them, for
// the tests of tests/taxmodel/oversit and tests/taxmodel/foreign.
//
//   GOM                        OverSitRoot (joint request, fiscal partner: flags)
//     aangever                 OverSitReturn: DividendVoorVerdeel as the product's request
//       persoon                CPersoon
//       burgerlijkeStaat       CBurgerlijkeStaat (shared)
//       box1                   CBox1 (its shared children made here)
//       box2  box3             CBox2, CBox3 (shared)
//       oversit                COverSit (its shared questions made here)
//       verdeling.dividend     DividendShare: BERBedrag is the stored wBedrag
//       berekenen              LiabilityStandIn: liability dates from fields
//       soFi  geboorte  verzend
//     partner                  the same without the shared ones; applies while its flag is set
//     txt                      OverSitWording: the partner's name "Els"
//
// All returns are done (a flag of the fixture's facts). Tax year 2013 with the amounts of the built
// amounts file. The program around it is a ModelTestHost; nothing touches the disk but the amounts
// file.
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/components/CAangifte.h"
#include "core/components/CTxtRepl.h"
#include "core/components/GenericValues.h"
#include "core/data/TaxParameters.h"
#include "core/gom/Component.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/RequestFacts.h"
#include "taxmodel/box2/Box2.h"
#include "taxmodel/box3/Box3.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/oversit/OverSit.h"
#include "taxmodel/person/MaritalStatus.h"
#include "taxmodel/person/Person.h"
#include "tests/support/GomPaths.h"
#include "tests/support/ModelTestHost.h"
#include "tests/support/TestRoot.h"

class OverSitFacts : public RequestFacts {
 public:
  bool AllReturnsDone() const override { return done; }
  bool done = true;
};

// The division's dividend item: BERBedrag answers the share as entered.
class DividendShare : public CBedrag {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  GomValue BERBedrag() { return Read(wBedrag_); }
};

class DivisionStandIn : public Component {
 public:
  void CreateChildren() override { dividend_.Create("dividend", this, 1); }

 private:
  ComponentArrayOf<DividendShare> dividend_;
};

class LiabilityStandIn : public Component, public PersonCalculation {
 public:
  void CreateChildren() override {}
  GomValue ElderlySupplementIncome() override { return UnsetValue(); }
  GomValue LiabilityStartDate() override { return start; }
  GomValue LiabilityEndDate() override { return end; }
  GomValue DaysInYearFromBirth() override { return days; }
  GomValue start = GomValue::FromDate(1, 1, 2013);
  GomValue end = GomValue::FromDate(31, 12, 2013);
  GomValue days = GomValue::FromInt(360);
};

class OverSitReturn : public CAangifte, public PersonRequest {
 public:
  static const MemberTable kMemberTable;
  static const SharedComponentArray<CBurgerlijkeStaat> burgerlijkeStaat;
  static const SharedComponentArray<CBox2> box2;
  static const SharedComponentArray<CBox3> box3;
  static OverSitFacts facts;

  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  bool QualifiesForElderlyAllowance() override { return false; }
  // As the product's request: the filer's dividend tax to settle, plus the partner's in a joint
  // request.
  GomValue DividendVoorVerdeel();

  CBox1& Box1() { return box1_.At(0); }
  COverSit& OverSit() { return oversit_.At(0); }
  LiabilityStandIn& Liability() { return berekenen_.At(0); }

 private:
  ComponentArrayOf<CPersoon> persoon_;
  ComponentArrayOf<CBox1> box1_;
  ComponentArrayOf<COverSit> oversit_;
  ComponentArrayOf<DivisionStandIn> verdeling_;
  ComponentArrayOf<LiabilityStandIn> berekenen_;
};

class OverSitPartnerReturn : public OverSitReturn {
 public:
  bool IsDeclarant() override { return false; }
  bool IsApplicable() override { return applicable; }
  bool applicable = true;
};

class OverSitWording : public CTxtRepl {
 public:
  GomValue NaamFiPa() override { return GomValue::FromText("Els"); }
};

class OverSitRoot : public TestRootBase {
 public:
  void CreateChildren() override;
  OverSitReturn& Filer() { return static_cast<OverSitReturn&>(aangever_.At(0)); }
  OverSitPartnerReturn& PartnerReturn() {
    return static_cast<OverSitPartnerReturn&>(partner_.At(0));
  }
};

class OverSitModelTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  OverSitRoot& Root() { return *root; }
  COverSit& FilerPage() { return root->Filer().OverSit(); }
  COverSit& PartnerPage() { return root->PartnerReturn().OverSit(); }

  // A member (a function when the path ends in "()") read without force through the access layer,
  // as a screen reads it; paths start at the root ("aangever.oversit.bDone").
  static GomValue Read(std::string_view path) { return ReadAtPath(path); }
  static bool Truth(std::string_view path) { return Read(path).IsTrue(); }
  static std::string Text(std::string_view path) { return Read(path).Text(); }
  // A number read as a screen reads it: "" when empty, else "%.10g".
  static std::string Amount(std::string_view path) { return Amount(Read(path)); }
  static std::string Amount(const GomValue& value) {
    EXPECT_TRUE(value.IsEmpty() || value.Kind() == ValueKind::Number);
    return AmountText(value);
  }
  // Sets a member with force (clears the calculation cache like every write through the access
  // layer).
  static void Set(std::string_view path, std::string_view text) { WriteAtPath(path, text); }
  // What a screen does when the user leaves a field: the change hooks around a write.
  static void Edit(std::string_view path, std::string_view text) { EditAtPath(path, text); }
  static void Tick(std::string_view box, bool ticked = true);
  // A person ("aangever" or "partner") born on the date ("dd-mm-jjjj", "" for none).
  static void SetBirthDate(std::string_view person, std::string_view date);

  // The request as a whole; each clears the calculation cache.
  void SetJoint(bool joint);
  void SetFiscalPartner(bool partner);
  void SetPartnerApplies(bool applies);
  void SetCurrentPerson(Person person);

  static Component& ComponentOf(std::string_view path) { return ComponentAtPath(path); }
  static bool Applies(std::string_view path) { return ComponentOf(path).IsApplicable(); }

  TaxParameters amounts;  // the built amounts file of 2013
  std::unique_ptr<ModelTestContext> context;
  ModelTestHost* host = nullptr;
  std::unique_ptr<OverSitRoot> root;
};

// Paths below a person's other-situations page ("aangever" or "partner").
inline std::string Page(std::string_view person, std::string_view path = {}) {
  std::string full = std::string(person) + ".oversit";
  if (!path.empty()) full += "." + std::string(path);
  return full;
}

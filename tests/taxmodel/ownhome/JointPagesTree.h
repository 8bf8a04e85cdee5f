#pragma once
// A two-person tree holding the couple's joint pages as the product's requests hold them, for the
// tests of tests/taxmodel/ownhome, box2, box3 and deductions (link JointPagesTree.cpp).
//
//   GOM                             JointPagesRoot (joint request: a flag; the fiscal partner is
//                                   the marital status's, as the product's root reads it)
//     aangever                      PagesReturn (qualifies for the elderly allowance: a flag)
//       persoon                     CPersoon
//       burgerlijkeStaat            CBurgerlijkeStaat (shared)
//       heeftPartnerInkomenVraag    CVraag (shared)
//       box1                        Box1StandIn: the box-1 figures the pages read, stored so a test
//                                   sets them (NietVerdeelPostenBijtelling; loon.reisAftrekOV
//                                   .wBedrag; loon.vrijgesteldeInkomsten.Totaal;
//                                   reisAftrekLijfrente.BetalingenVoorLijfrentenPerUitkAnderInk)
//         eigenWoning               CEigenWoning (shared, made here)
//         eigenWoningVraag          CBool (shared)
//       box2  box3  aftrek          CBox2, CBox3, CAftrek (shared)
//       verdeling                   DivisionStandIn: the items "eigenWoning" and "aanmBelang"
//                                   (DivisionItem: wBedrag, Aandeel memoised)
//       berekenen                   CalculationStandIn: ElderlySupplementIncome from a field
//       soFi  geboorte  verzend
//     partner                       the same without the shared ones; applies while its flag is
//     txt                           TestWording: the partner's name "Els"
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
#include "taxmodel/box1/RequestFacts.h"
#include "taxmodel/box2/Box2.h"
#include "taxmodel/box3/Box3.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/deductions/Deductions.h"
#include "taxmodel/ownhome/OwnHome.h"
#include "taxmodel/person/MaritalStatus.h"
#include "taxmodel/person/Person.h"
#include "tests/support/GomPaths.h"
#include "tests/support/ModelTestHost.h"
#include "tests/support/TestRoot.h"

class PagesFacts : public RequestFacts {
 public:
  bool AllReturnsDone() const override { return done; }
  bool done = true;
};

// A figure of a neighbour, stored under the member name the pages read.
template <const char* Label>
class Figure : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  Attribute value_{*this, GomValue::WithKind(ValueKind::Number)};
};

template <const char* Label>
constexpr MemberEntry kFigureRows[] = {AttributeRow<&Figure<Label>::value_>(Label)};
template <const char* Label>
constinit const MemberTable Figure<Label>::kMemberTable{kFigureRows<Label>,
                                                        &Component::kMemberTable};

inline constexpr char kTotaal[] = "Totaal";
inline constexpr char kPayments[] = "BetalingenVoorLijfrentenPerUitkAnderInk";

class LoonStandIn : public Component {
 public:
  void CreateChildren() override;

 private:
  ComponentArrayOf<CBedrag> reisAftrekOV_;
  ComponentArrayOf<Figure<kTotaal>> vrijgesteldeInkomsten_;
};

class Box1StandIn : public Component {
 public:
  static const MemberTable kMemberTable;
  static const SharedComponentArray<CEigenWoning> eigenWoning;
  static const SharedComponentArray<CBool> eigenWoningVraag;

  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  bool IsApplicable() override { return Component::IsApplicable() && applies; }

  Attribute nietVerdeelPostenBijtelling_{*this, GomValue::WithKind(ValueKind::Number)};
  bool applies = true;

 private:
  ComponentArrayOf<LoonStandIn> loon_;
  ComponentArrayOf<Figure<kPayments>> reisAftrekLijfrente_;
};

// An item of the division: the share as entered, and a memoised answer computed from it (as the
// calculation's divided figures are).
class DivisionItem : public CBedrag {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  GomValue Aandeel();
};

class DivisionStandIn : public Component {
 public:
  void CreateChildren() override;

 private:
  ComponentArrayOf<DivisionItem> eigenWoning_;
  ComponentArrayOf<DivisionItem> aanmBelang_;
};

class CalculationStandIn : public Component, public PersonCalculation {
 public:
  void CreateChildren() override {}
  GomValue ElderlySupplementIncome() override { return income; }
  GomValue income = UnsetValue();  // as before the calculation exists
};

class PagesReturn : public CAangifte, public PersonRequest {
 public:
  static const SharedComponentArray<CBurgerlijkeStaat> burgerlijkeStaat;
  static const SharedComponentArray<CVraag> heeftPartnerInkomenVraag;
  static const SharedComponentArray<CBox2> box2;
  static const SharedComponentArray<CBox3> box3;
  static const SharedComponentArray<CAftrek> aftrek;
  static PagesFacts facts;

  void CreateChildren() override;
  bool QualifiesForElderlyAllowance() override { return qualifies; }
  bool qualifies = false;

  Box1StandIn& Box1() { return box1_.At(0); }
  CalculationStandIn& Calculation() { return berekenen_.At(0); }

 private:
  ComponentArrayOf<CPersoon> persoon_;
  ComponentArrayOf<Box1StandIn> box1_;
  ComponentArrayOf<DivisionStandIn> verdeling_;
  ComponentArrayOf<CalculationStandIn> berekenen_;
};

class PagesPartnerReturn : public PagesReturn {
 public:
  bool IsDeclarant() override { return false; }
  bool IsApplicable() override { return applicable; }
  bool applicable = true;
};

class TestWording : public CTxtRepl {
 public:
  GomValue NaamFiPa() override { return GomValue::FromText("Els"); }
};

class JointPagesRoot : public TestRootBase {
 public:
  void CreateChildren() override;
  // The product's root reads the shared marital status.
  GomValue HeeftFiscalePartner() override;
  PagesReturn& Filer() { return static_cast<PagesReturn&>(aangever_.At(0)); }
  PagesPartnerReturn& PartnerReturn() { return static_cast<PagesPartnerReturn&>(partner_.At(0)); }
};

class JointPagesTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  JointPagesRoot& Root() { return *root; }
  PagesReturn& Filer() { return root->Filer(); }
  PagesPartnerReturn& Partner() { return root->PartnerReturn(); }
  CEigenWoning& Home() { return Box1StandIn::eigenWoning.At(0); }
  CBox2& Box2() { return PagesReturn::box2.At(0); }
  CBox3& Box3() { return PagesReturn::box3.At(0); }
  CAftrek& Aftrek() { return PagesReturn::aftrek.At(0); }

  // A member (a function when the path ends in "()") read without force through the access layer,
  // as a screen reads it; paths start at the root ("aangever.box2.bDone").
  static GomValue Read(std::string_view path) { return ReadAtPath(path); }
  static bool Truth(std::string_view path) { return Read(path).IsTrue(); }
  // A number as a screen reads it: "" when empty, else "%.10g" ("30000", "-500", "0.5").
  static std::string Amount(std::string_view path) { return AmountText(Read(path)); }
  static std::string Amount(const GomValue& value) { return AmountText(value); }
  // Sets a member with force through the access layer, which clears the calculation cache.
  static void Set(std::string_view path, std::string_view text) { WriteAtPath(path, text); }
  static void Set(std::string_view path, const GomValue& value) { WriteAtPath(path, value); }
  // What a screen does when the user leaves a field: the change hooks around a write without
  // force.
  static void Edit(std::string_view path, std::string_view text) { EditAtPath(path, text); }
  // The component at a path (it must resolve), and whether it applies.
  static Component& ComponentOf(std::string_view path) { return ComponentAtPath(path); }
  static bool Applies(std::string_view path) { return ComponentOf(path).IsApplicable(); }

  // The request as a whole; each clears the calculation cache as a write would.
  void SetJoint(bool joint);
  void SetAllDone(bool done);
  void SetQualifies(bool filer, bool partner);
  // Married all year (fiscal partners by the rules), or single.
  void MarryAllYear();
  void StaySingle();

  TaxParameters amounts;  // the built amounts file of 2013
  std::unique_ptr<ModelTestContext> context;
  ModelTestHost* host = nullptr;
  std::unique_ptr<JointPagesRoot> root;
};

// Paths of the joint pages, from the filer's request.
inline std::string HomePath(std::string_view path) {
  return "aangever.box1.eigenWoning." + std::string(path);
}

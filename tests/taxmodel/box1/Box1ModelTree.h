#pragma once
// A two-person tree holding the box-1 pages as the product's requests hold them, for the tests of
// tests/taxmodel/box1.
//
//   GOM                        Box1ModelRoot (joint request: a flag)
//     aangever                 Box1Return
//       persoon                CPersoon
//       burgerlijkeStaat       CBurgerlijkeStaat (shared, made here)
//       box1                   CBox1 (its shared children made here)
//       soFi  geboorte  verzend
//     partner                  Box1PartnerReturn: the same without the shared ones; applies while
//                              its flag is set
//     settings beheer txt ontvink overnemenGeg printerInst
//
// Whether all returns are done (which the pages wait for) is a flag of the fixture's facts, set
// done. Tax year 2013 with the amounts of the built amounts file; birth dates are set per test.
// The program around it is a ModelTestHost; nothing touches the disk but the amounts file.
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/components/CAangifte.h"
#include "core/data/TaxParameters.h"
#include "core/gom/Component.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/RequestFacts.h"
#include "taxmodel/person/MaritalStatus.h"
#include "taxmodel/person/Person.h"
#include "tests/support/GomPaths.h"
#include "tests/support/ModelTestHost.h"
#include "tests/support/TestRoot.h"

class Box1Facts : public RequestFacts {
 public:
  bool AllReturnsDone() const override { return done; }
  bool done = true;
};

class Box1Return : public CAangifte {
 public:
  static const SharedComponentArray<CBurgerlijkeStaat> burgerlijkeStaat;
  static Box1Facts facts;

  void CreateChildren() override;
  CBox1& Box1() { return box1_.At(0); }

 private:
  ComponentArrayOf<CPersoon> persoon_;
  ComponentArrayOf<CBox1> box1_;
};

class Box1PartnerReturn : public Box1Return {
 public:
  bool IsDeclarant() override { return false; }
  bool IsApplicable() override { return applicable; }
  bool applicable = true;
};

class Box1ModelRoot : public TestRootBase {
 public:
  void CreateChildren() override;
  Box1Return& Filer() { return static_cast<Box1Return&>(aangever_.At(0)); }
  Box1PartnerReturn& PartnerReturn() { return static_cast<Box1PartnerReturn&>(partner_.At(0)); }
};

class Box1ModelTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  Box1ModelRoot& Root() { return *root; }
  CBox1& FilerPage() { return root->Filer().Box1(); }
  CBox1& PartnerPage() { return root->PartnerReturn().Box1(); }

  // A member (a function when the path ends in "()") read without force through the access layer,
  // as a screen reads it; paths start at the root ("aangever.box1.loon.bDone").
  static GomValue Read(std::string_view path) { return ReadAtPath(path); }
  static GomValue ReadForced(std::string_view path) { return ReadForcedAtPath(path); }
  static bool Truth(std::string_view path) { return Read(path).IsTrue(); }
  static std::string Text(std::string_view path) { return Read(path).Text(); }
  // A number read as a screen reads it: "" when empty, else written as "%.10g" ("30000", "-500",
  // "0.52").
  static std::string Amount(std::string_view path) {
    const GomValue value = Read(path);
    EXPECT_TRUE(value.IsEmpty() || value.Kind() == ValueKind::Number) << path;
    return AmountText(value);
  }
  // Sets a member with force (a file being read, a test's preparation); clears the calculation
  // cache like every write through the access layer.
  static void Set(std::string_view path, std::string_view text) { WriteAtPath(path, text); }
  // Ticks (or unticks) a tick box at the path ("aangever.box1.loonVraag").
  static void Tick(std::string_view box, bool ticked = true);

  // The request as a whole: joint, whether the partner's request applies, all returns done.
  void SetJoint(bool joint);
  void SetPartnerApplies(bool applies);
  void SetAllDone(bool done);

  // A person ("aangever" or "partner") born on the date ("" for none).
  static void SetBirthDate(std::string_view person, std::string_view date);

  // The component at a path (it must resolve), and whether it applies.
  static Component& ComponentOf(std::string_view path) { return ComponentAtPath(path); }
  static bool Applies(std::string_view path) { return ComponentOf(path).IsApplicable(); }

  TaxParameters amounts;  // the built amounts file of 2013
  std::unique_ptr<ModelTestContext> context;
  ModelTestHost* host = nullptr;
  std::unique_ptr<Box1ModelRoot> root;
};

// Paths below the filer's and the partner's box-1 page.
inline std::string FilerBox1(std::string_view path) { return "aangever.box1." + std::string(path); }
inline std::string PartnerBox1(std::string_view path) {
  return "partner.box1." + std::string(path);
}

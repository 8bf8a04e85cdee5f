#pragma once
// A small two-person tree holding the person and marital-status components of the tax model as
// the product's requests hold them, for the tests of tests/taxmodel/person.
//
//   GOM                            PersonModelRoot (joint request: a flag)
//     aangever                     ModelReturn: ERRPartnerTeJongContract answers a flag
//       persoon                    CPersoon (alAanslagVraag, rekVraagWijzigen, becon shared)
//       burgerlijkeStaat           CBurgerlijkeStaat (shared, made here): samenwonend, getrouwd,
//                                  fiscalePartnerVraag
//       soFi  geboorte  verzend    the return's own children
//     partner                      ModelPartnerReturn: the same without the shared ones; applies
//                                  while its flag is set
//     settings beheer txt ontvink overnemenGeg printerInst
//
// Tax year 2013; the filer was born on 1 May 1970 (old enough for a cohabitation contract). The
// program around it is a ModelTestHost; nothing touches the disk.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "core/components/CAangifte.h"
#include "core/gom/Component.h"
#include "core/values/GomValue.h"
#include "taxmodel/person/MaritalStatus.h"
#include "taxmodel/person/Person.h"
#include "tests/support/GomPaths.h"
#include "tests/support/ModelTestHost.h"
#include "tests/support/TestRoot.h"

class ModelReturn : public CAangifte {
 public:
  static const MemberTable kMemberTable;
  static const SharedComponentArray<CBurgerlijkeStaat> burgerlijkeStaat;

  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;

  // Stands in for the product's check that the partner is too young for a contract.
  GomValue ERRPartnerTeJongContract() { return GomValue::FromBool(partnerTooYoung); }
  bool partnerTooYoung = false;

  CPersoon& Persoon() { return persoon_.At(0); }
  CBurgerlijkeStaat& BurgerlijkeStaat() { return burgerlijkeStaat.At(0); }

 private:
  ComponentArrayOf<CPersoon> persoon_;
};

class ModelPartnerReturn : public ModelReturn {
 public:
  bool IsDeclarant() override { return false; }
  bool IsApplicable() override { return applicable; }
  bool applicable = true;
};

class PersonModelRoot : public TestRootBase {
 public:
  void CreateChildren() override;
  ModelReturn& Filer() { return static_cast<ModelReturn&>(aangever_.At(0)); }
  ModelPartnerReturn& PartnerReturn() { return static_cast<ModelPartnerReturn&>(partner_.At(0)); }
};

// The helpers are public so that a table of cases can prepare the tree through them.
class PersonModelTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  PersonModelRoot& Root() { return *root; }
  ModelReturn& Filer() { return root->Filer(); }
  ModelPartnerReturn& Partner() { return root->PartnerReturn(); }
  CBurgerlijkeStaat& Status() { return Filer().BurgerlijkeStaat(); }
  CSamenwonend& Samenwonend() { return Status().Samenwonend(); }
  CGetrouwd& Getrouwd() { return Status().Getrouwd(); }

  // A member (a function when the path ends in "()") read without force through the access layer,
  // as a screen reads it; paths start at the root ("aangever.burgerlijkeStaat.cAntwoord").
  static GomValue Read(std::string_view path) { return ReadAtPath(path); }
  static GomValue ReadForced(std::string_view path) { return ReadForcedAtPath(path); }
  static bool Truth(std::string_view path) { return Read(path).IsTrue(); }
  // The text of a member, "" for an empty one.
  static std::string Text(std::string_view path) { return Read(path).Text(); }
  // Sets a member with force, without change reactions (a file being read, a test's preparation).
  static void Set(std::string_view path, std::string_view text) { WriteAtPath(path, text); }
  // What a screen does when the user leaves a field: the change hooks around a write without
  // force (ignored by a component that does not apply).
  static void Edit(std::string_view path, std::string_view text) { EditAtPath(path, text); }

  // Whether the partner is part of the request, and whether the request is joint; relevance is
  // memoised, so the calculation cache is cleared as a write would.
  void SetPartnerApplies(bool applies);
  void SetJoint(bool joint);

  // Answers the filer's opening questions, which opens the marital status.
  void OpenMaritalStatus();
  // Opens the marital status and answers it: 'A', 'S' or 'G'.
  void AnswerStatus(char code);
  // Living together, with the same address all year and a notarial contract.
  void CohabitWithContract();

  // The component and member a path names; {-1, -1} when it names no member.
  static std::pair<int, int> MemberOf(std::string_view path) {
    const GomMember at = MemberAtPath(path);
    return at.member < 0 ? std::pair{-1, -1} : std::pair{at.component, at.member};
  }
  // The component at a path (it must resolve), and whether it applies.
  static Component& ComponentOf(std::string_view path) { return ComponentAtPath(path); }
  static bool Applies(std::string_view path) { return ComponentOf(path).IsApplicable(); }

  std::unique_ptr<ModelTestContext> context;
  ModelTestHost* host = nullptr;
  std::unique_ptr<PersonModelRoot> root;
};

// Paths below the shared marital status.
inline constexpr std::string_view kStatus = "aangever.burgerlijkeStaat";
std::string At(std::string_view path);  // kStatus + "." + path

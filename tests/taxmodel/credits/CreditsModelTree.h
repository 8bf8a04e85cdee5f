#pragma once
// A two-person tree holding the credits pages as the product's requests hold them, for the tests
// of tests/taxmodel/credits.
//
//   GOM                          CreditsRoot (joint request: a flag)
//     aangever                   CreditsReturn
//       persoon                  CPersoon
//       burgerlijkeStaat         CBurgerlijkeStaat (shared, made here)
//       heeftPartnerInkomenVraag CVraag (shared, made here)
//       box1                     CBox1 (its shared children made here)
//       box3                     CBox3 (shared, made here)
//       korting                  CKorting ("verzamelInkomenPartner" made here)
//       berekenen                CalculationStandIn: the calculation's figures from fields
//       overzicht                OverviewStandIn: VerzamelInkomen from a field
//       soFi  geboorte  verzend
//     partner                    the same without the shared ones; applies while its flag is set
//
// The stand-in calculation scales a credit by a factor per person (1 unless a test sets another),
// so the credits' own rules show in whole figures. All returns are done (a flag of the fixture's
// facts). Tax year 2013 with the amounts of the built amounts file; the filer is born on
// 1 May 1970 and the partner on 1 May 1972 unless a test says otherwise. The program around it is
// a ModelTestHost; nothing touches the disk but the amounts file.
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/components/CAangifte.h"
#include "core/components/GenericValues.h"
#include "core/data/TaxParameters.h"
#include "core/gom/Component.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/RequestFacts.h"
#include "taxmodel/box3/Box3.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/credits/Credits.h"
#include "taxmodel/person/MaritalStatus.h"
#include "taxmodel/person/Person.h"
#include "tests/support/GomPaths.h"
#include "tests/support/ModelTestHost.h"
#include "tests/support/TestRoot.h"

class CreditsFacts : public RequestFacts {
 public:
  bool AllReturnsDone() const override { return done; }
  bool done = true;
};

// The calculation as the credits page sees it: every figure a field. The members the page reads
// by name (TotaalBelasting, OuderenKorting) are rows of its table, as in the real calculation.
class CalculationStandIn : public Component, public PersonCalculation {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  GomValue ElderlySupplementIncome() override { return GomValue(); }
  GomValue WorkIncome() override { return workIncome; }
  GomValue CreditForLiableParts(const GomValue& credit) override {
    return ValueTimesFactorOrSelf(credit, liableShare);
  }
  GomValue CreditForLiablePartsNoAow(const GomValue& credit) override {
    return ValueTimesFactorOrSelf(credit, liableShareNoAow);
  }
  GomValue PayableCreditsTotal(const GomValue& share) override {
    lastShare = share;
    return payableCredits;
  }
  GomValue IncomeForCreditPayout() override { return incomeForPayout; }
  GomValue TotaalBelasting() { return totalTax; }
  GomValue OuderenKorting() { return elderlyCredit; }

  GomValue workIncome = GomValue::WithKind(ValueKind::Number);
  GomValue payableCredits = GomValue::WithKind(ValueKind::Number);
  GomValue incomeForPayout = GomValue::WithKind(ValueKind::Number);
  GomValue totalTax = GomValue::WithKind(ValueKind::Number);
  GomValue elderlyCredit = GomValue::WithKind(ValueKind::Number);
  double liableShare = 1.0;
  double liableShareNoAow = 1.0;
  GomValue lastShare;

 private:
  static GomValue ValueTimesFactorOrSelf(const GomValue& credit, double factor);
};

class OverviewStandIn : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  GomValue VerzamelInkomen() { return combinedIncome; }
  GomValue combinedIncome = GomValue::WithKind(ValueKind::Number);
};

class CreditsReturn : public CAangifte {
 public:
  static const SharedComponentArray<CBurgerlijkeStaat> burgerlijkeStaat;
  static const SharedComponentArray<CVraag> heeftPartnerInkomenVraag;
  static const SharedComponentArray<CBox3> box3;
  static CreditsFacts facts;

  void CreateChildren() override;
  CKorting& Korting() { return korting_.At(0); }
  CalculationStandIn& Calculation() { return berekenen_.At(0); }
  OverviewStandIn& Overview() { return overzicht_.At(0); }

 private:
  ComponentArrayOf<CPersoon> persoon_;
  ComponentArrayOf<CBox1> box1_;
  ComponentArrayOf<CKorting> korting_;
  ComponentArrayOf<CalculationStandIn> berekenen_;
  ComponentArrayOf<OverviewStandIn> overzicht_;
};

class CreditsPartnerReturn : public CreditsReturn {
 public:
  bool IsDeclarant() override { return false; }
  bool IsApplicable() override { return applicable; }
  bool applicable = true;
};

class CreditsRoot : public TestRootBase {
 public:
  void CreateChildren() override;
  CreditsReturn& Filer() { return static_cast<CreditsReturn&>(aangever_.At(0)); }
  CreditsPartnerReturn& PartnerReturn() {
    return static_cast<CreditsPartnerReturn&>(partner_.At(0));
  }
};

// The helpers are public so that a table of cases can prepare the tree through them.
class CreditsModelTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  CreditsRoot& Root() { return *root; }
  CKorting& FilerPage() { return root->Filer().Korting(); }
  CKorting& PartnerPage() { return root->PartnerReturn().Korting(); }
  // The stand-in calculation of a person ("aangever" or "partner"); a change of its figures clears
  // the calculation cache.
  CalculationStandIn& Calc(std::string_view person);
  void SetWorkIncome(std::string_view person, long amount);
  void SetTaxAndPayableCredits(std::string_view person, long tax, long payable);
  void SetIncomeForPayout(std::string_view person, long amount);
  void SetElderlyCredit(std::string_view person, long amount);

  // A member (a function when the path ends in "()") read without force through the access layer,
  // as a screen reads it; paths start at the root ("aangever.korting.bDone").
  static GomValue Read(std::string_view path) { return ReadAtPath(path); }
  static bool Truth(std::string_view path) { return Read(path).IsTrue(); }
  static std::string Text(std::string_view path) { return Read(path).Text(); }
  // A number read as a screen reads it: "" when empty, else "%.10g".
  static std::string Amount(std::string_view path) {
    const GomValue value = Read(path);
    EXPECT_TRUE(value.IsEmpty() || value.Kind() == ValueKind::Number) << path;
    return AmountText(value);
  }
  // Sets a member with force; clears the calculation cache like every write.
  static void Set(std::string_view path, std::string_view text) { WriteAtPath(path, text); }
  // What a screen does when the user leaves a field: the change hooks around a write.
  static void Edit(std::string_view path, std::string_view text) { EditAtPath(path, text); }
  // A person ("aangever" or "partner") born on the date ("dd-mm-jjjj", "" for none).
  static void SetBirthDate(std::string_view person, std::string_view date);

  // The request as a whole; each clears the calculation cache.
  void SetJoint(bool joint);
  void SetPartnerApplies(bool applies);
  void SetAllDone(bool done);
  void SetCurrentPerson(Person person);

  // --- the partner status (the marital status of the shared "burgerlijkeStaat") -------------
  void AnswerStatus(char code);  // opens the marital status and answers 'A', 'S' or 'G'
  void MarriedAllYear();
  // Married in the period ("dd-mm"), living apart.
  void MarriedFrom(std::string_view from, std::string_view to);
  // Living together with a notarial contract at one address, the whole year or the period.
  void CohabitWithContract(std::string_view from = "", std::string_view to = "");
  // Living together, not at one address (no period of living together is asked).
  void CohabitApart();

  static Component& ComponentOf(std::string_view path) { return ComponentAtPath(path); }
  static bool Applies(std::string_view path) { return ComponentOf(path).IsApplicable(); }

  TaxParameters amounts;  // the built amounts file of 2013
  std::unique_ptr<ModelTestContext> context;
  ModelTestHost* host = nullptr;
  std::unique_ptr<CreditsRoot> root;
};

// Paths below a person's credits page ("aangever" or "partner").
inline std::string Page(std::string_view person, std::string_view path = {}) {
  std::string full = std::string(person) + ".korting";
  if (!path.empty()) full += "." + std::string(path);
  return full;
}

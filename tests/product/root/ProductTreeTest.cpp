// The product's tree: the fixed children of the root and of both persons' requests, which of them
// still wait for their classes, the paths the screens and files use, the children and values
// shared by both persons, and the member tables pinned in a reviewed listing.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "core/components/CAangifte.h"
#include "core/gom/ComponentRegistry.h"
#include "product/return/RequestQuestions.h"
#include "product/root/ProductTree.h"
#include "tests/product/root/ProductTreeFixture.h"
#include "tests/support/MemberTableListing.h"

namespace {

std::string Under(std::string_view prefix, std::string_view name) {
  return std::string(prefix) + "." + std::string(name);
}

// The names of the children of a component, in the order of their indices.
std::vector<std::string> ChildNames(const Component& parent) {
  std::vector<std::string> names;
  for (int i = 0; i < ComponentCount(); ++i) {
    const Component* c = ComponentAt(i);
    if (c != nullptr && c != &parent && c->Parent() == &parent) names.push_back(c->Name());
  }
  return names;
}

// The names of the rows made now, shared ones or the others, in table order.
template <std::size_t N>
std::vector<std::string> MadeNow(const ProductChild (&table)[N], bool shared) {
  std::vector<std::string> names;
  for (const ProductChild& child : table) {
    if (child.state != ChildState::kPending && child.shared == shared) {
      names.emplace_back(child.name);
    }
  }
  return names;
}

class ProductTreeShapeTest : public ProductTreeTest {
 protected:
  void SetUp() override {
    ProductTreeTest::SetUp();
    Model().SetFiscalPartner(true);  // the partner's request applies
  }
};

TEST_F(ProductTreeShapeTest, TheRootMakesItsChildrenInTheFixedOrder) {
  EXPECT_EQ(ChildNames(Root()), MadeNow(kRootChildren, false));
  EXPECT_NE(dynamic_cast<XRCGomPrinter*>(Root().Printer()), nullptr);
  EXPECT_NE(dynamic_cast<XRCAangifte*>(Root().Declarant()), nullptr);
  EXPECT_NE(dynamic_cast<XRCPartner*>(Root().Partner()), nullptr);
  EXPECT_TRUE(Root().Declarant()->IsDeclarant());
  EXPECT_FALSE(Root().Partner()->IsDeclarant());
}

TEST_F(ProductTreeShapeTest, EachRequestMakesItsChildrenInTheFixedOrder) {
  // The filer's request holds the shared children too (it made them first); shared components
  // are numbered before all others, each group in the order it was made.
  std::vector<std::string> filer = MadeNow(kRequestChildren, true);
  const std::vector<std::string> own = MadeNow(kRequestChildren, false);
  filer.insert(filer.end(), own.begin(), own.end());
  EXPECT_EQ(ChildNames(Filer()), filer);
  EXPECT_EQ(ChildNames(Partner()), own);
}

// The one place that says what is still missing: each row's state must be the tree's.
TEST_F(ProductTreeShapeTest, WhatIsStillMissingIsListedAndNothingPretends) {
  std::string missing;
  for (const ProductChild& child : kRequestChildren) {
    SCOPED_TRACE(std::string(child.name));
    const int filer = ComponentIndex(Under("/aangever", child.name));
    const int partner = ComponentIndex(Under("/partner", child.name));
    if (child.state == ChildState::kPending) {
      EXPECT_EQ(filer, -1) << "made now: mark it kCreated in ProductTree.h";
      EXPECT_EQ(partner, -1);
      missing += " " + std::string(child.productClass);
      continue;
    }
    ASSERT_GE(filer, 0);
    ASSERT_GE(partner, 0);
    EXPECT_EQ(child.shared, filer == partner) << "shared children are one component";
    EXPECT_EQ(child.shared, IsSharedComponent(filer));
    if (child.state == ChildState::kStandIn) missing += " " + std::string(child.productClass) + "*";
  }
  for (const ProductChild& child : kRootChildren) {
    SCOPED_TRACE(std::string(child.name));
    EXPECT_GE(ComponentIndex(Under("", child.name)), 0);
    if (child.state == ChildState::kStandIn) missing += " " + std::string(child.productClass) + "*";
  }
  ::testing::Test::RecordProperty("StillMissing", missing);
  std::cout << "Still to come (* a generic class stands in):" << missing << '\n';
}

TEST_F(ProductTreeShapeTest, SharedChildrenAreOneComponentHungUnderTheFiler) {
  for (const char* name : {"verzoekPartnerXRVraag", "heeftPartnerInkomenVraag", "afsluiting"}) {
    SCOPED_TRACE(name);
    const int index = ComponentIndex(Under("/aangever", name));
    EXPECT_EQ(ComponentIndex(Under("/partner", name)), index);
    EXPECT_EQ(ComponentAt(index)->Parent(), &Filer());
  }
  EXPECT_EQ(&Filer().VerzoekPartner(), &Partner().VerzoekPartner());
  EXPECT_EQ(&Filer().Afsluiting(), &Partner().Afsluiting());
  EXPECT_NE(&Filer().VerzoekTekst(), &Partner().VerzoekTekst());
  // An answer given through the partner is the filer's answer.
  Write("/partner.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
  EXPECT_EQ(ReadForced("/aangever.verzoekPartnerXRVraag.cAntwoord").Text(), "J");
}

TEST_F(ProductTreeShapeTest, ValuesHeldOnceForBothPersons) {
  Write("/partner.bInfoPartnerInvullen", GomValue::FromBool(true));
  EXPECT_TRUE(Truth("/aangever.bInfoPartnerInvullen"));
  Write("/aangever.bInvulMeldingGeweest", GomValue::FromBool(true));
  EXPECT_TRUE(Truth("/partner.bInvulMeldingGeweest"));
  // Each person's own values stay their own.
  Write("/partner.sNaam", GomValue::FromText("Els"));
  EXPECT_TRUE(Read("/aangever.sNaam").IsEmpty());
  // Emptying the request (opening another file, a new request) empties the shared values too.
  ASSERT_TRUE(Root().Reinitialise(true));
  EXPECT_FALSE(Truth("/aangever.bInfoPartnerInvullen"));
  EXPECT_FALSE(Truth("/partner.bInvulMeldingGeweest"));
}

// Every member of the product's requests and root by its path, from either person and as the
// current ("aangifte") and the other ("ander") person.
TEST_F(ProductTreeShapeTest, EveryProductPathResolvesFromBothPersons) {
  std::vector<std::string> paths;
  for (const MemberTable* table : {&XRCAangifte::kMemberTable, &CAangifte::kMemberTable}) {
    for (int row = 0; row < table->count; ++row) {
      const MemberEntry& entry = table->rows[row];
      paths.push_back(std::string(entry.name) + (entry.kind == MemberKind::Function ? "()" : ""));
    }
  }
  for (const char* path :
       {"verzoekPartnerXRVraag.cAntwoord", "verzoekPartnerXRVraag.EDIAntwoordJ()",
        "heeftPartnerInkomenVraag.cAntwoord", "verzoekTekst.VISGezamenlijkVerzoek()", "afsluiting",
        "verzend.bDone", "verzend.VISVerzendenDone()", "soFi.sNr", "geboorte.dGeboorte",
        "geboorte.Geboorte()"}) {
    paths.emplace_back(path);
  }
  for (std::string_view person : {"/aangever", "/partner", "/aangifte", "/ander"}) {
    for (const std::string& path : paths) {
      EXPECT_GE(ComponentIndex(Under(person, path)), 0) << person << "." << path;
    }
  }
  for (int row = 0; row < XRCGOM::kMemberTable.count; ++row) {
    const MemberEntry& entry = XRCGOM::kMemberTable.rows[row];
    const std::string path =
        "/" + std::string(entry.name) + (entry.kind == MemberKind::Function ? "()" : "");
    EXPECT_GE(ComponentIndex(path), 0) << path;
  }
  for (const char* path : {"/printerInst.aangifte", "/printerInst.VISBestand()", "/txt.NaamAang()",
                           "/settings", "/beheer.keuze", "/overnemenGeg"}) {
    EXPECT_GE(ComponentIndex(path), 0) << path;
  }
}

TEST_F(ProductTreeShapeTest, TheOtherPersonIsTheCounterpart) {
  EXPECT_EQ(Filer().OtherPersonCounterpart(), &Partner());
  EXPECT_EQ(Partner().OtherPersonCounterpart(), &Filer());
  EXPECT_EQ(Filer().VerzoekTekst().OtherPersonCounterpart(), &Partner().VerzoekTekst());
}

// The member tables are a file format: names, kinds and order are pinned in a reviewed listing.
// After a deliberate change run the test with TARVALON_UPDATE_GOLDEN=1 to write it again.
TEST_F(ProductTreeShapeTest, EveryTableMatchesTheReviewedListing) {
  const std::string difference = CompareWithGolden(
      MemberTableListing(), TARVALON_SOURCE_DIR "/tests/product/root/product_member_tables.golden");
  EXPECT_TRUE(difference.empty()) << difference;
}

}  // namespace

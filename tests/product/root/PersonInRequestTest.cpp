// The persons and the marital status inside the product's request, read by the root as the
// program reads them: who the partner is, when the partner's request applies, the wording of both
// persons, their ages, and the product's own checks that the marital status reads back.
#include <string>
#include <vector>

#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/gom/MemberTable.h"
#include "taxmodel/person/Cohabitation.h"
#include "taxmodel/person/MaritalStatus.h"
#include "taxmodel/person/Marriage.h"
#include "taxmodel/person/Periods.h"
#include "taxmodel/person/Person.h"
#include "tests/product/root/ProductTreeFixture.h"

namespace {

class PersonInRequestTest : public ProductTreeTest {
 protected:
  void SetUp() override {
    realTaxModel = true;
    ProductTreeTest::SetUp();
  }

  // What a screen does when the user leaves a field: the change hooks around a write without force.
  static void Edit(std::string_view path, std::string_view text) {
    const MemberRef member = ResolveMember(path);
    ASSERT_TRUE(member.Exists()) << path;
    member.BeforeChange();
    member.Write(GomValue::FromText(text), MemberWriteMode::kUser);
    member.AfterChange();
  }
  static bool Applies(std::string_view path) {
    const int index = ComponentIndex(path);
    EXPECT_GE(index, 0) << path;
    return index >= 0 && ComponentAt(index)->IsApplicable();
  }
  static std::string Text(std::string_view path) { return Read(path).Text(); }

  void OpenMaritalStatus() {
    Edit("/aangever.persoon.alAanslagVraag.cAntwoord", "N");
    Edit("/aangever.persoon.rekVraagWijzigen.cAntwoord", "N");
  }
  void MarriedAllYear() {
    Edit("/aangever.burgerlijkeStaat.cAntwoord", "G");
    Edit("/aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J");
    Edit("/aangever.burgerlijkeStaat.getrouwd.gezamenlijkAdres.cAntwoord", "J");
  }
  void CohabitWithContract() {
    Edit("/aangever.burgerlijkeStaat.cAntwoord", "S");
    Edit("/aangever.burgerlijkeStaat.samenwonend.zelfdeAdres.cAntwoord", "J");
    Edit("/aangever.burgerlijkeStaat.samenwonend.notarielContract.cAntwoord", "J");
  }
  // The print switches of a person's wording that hold, of "HeleJaar Kiest Deels Geen".
  static std::string Wording(std::string_view person) {
    std::string on;
    for (const char* name : {"HeleJaar", "Kiest", "Deels", "Geen"}) {
      const std::string path = std::string(person) + ".persoon.PRT" + name + "Fipa()";
      if (Truth(path)) on += on.empty() ? name : std::string(" ") + name;
    }
    return on;
  }
};

// One walk through both persons' requests, from an empty request to a couple and back.
TEST_F(PersonInRequestTest, BothPersonsFollowTheMaritalStatus) {
  // An empty request: no partner, nothing of the partner applies.
  EXPECT_FALSE(Truth("/HeeftFiscalePartner()"));
  EXPECT_FALSE(Partner().IsApplicable());
  EXPECT_FALSE(Applies("/partner.persoon"));
  EXPECT_FALSE(Applies("/aangever.burgerlijkeStaat"));
  Edit("/aangever.persoon.sAdres", "Dorpsstraat 1");
  EXPECT_EQ(Text("/partner.persoon.sAdres"), "");  // held, but not read through the partner

  // Married all year: fiscal partners, and the partner's request applies with everything in it.
  OpenMaritalStatus();
  EXPECT_TRUE(Applies("/aangever.burgerlijkeStaat"));
  MarriedAllYear();
  EXPECT_TRUE(Truth("/HeeftFiscalePartner()"));
  EXPECT_TRUE(Partner().IsApplicable());
  EXPECT_EQ(Text("/partner.persoon.sAdres"), "Dorpsstraat 1");
  EXPECT_EQ(ComponentIndex("/partner.burgerlijkeStaat"),
            ComponentIndex("/aangever.burgerlijkeStaat"));
  EXPECT_EQ(&Filer().BurgerlijkeStaat(), &Partner().BurgerlijkeStaat());
  EXPECT_EQ(Wording("/aangever"), "HeleJaar");
  EXPECT_EQ(Wording("/partner"), "HeleJaar");
  EXPECT_TRUE(Truth("/aangever.burgerlijkeStaat.VISAllesBeantwoord()"));

  // The partner joins the request: then the partner is asked the opening questions too.
  EXPECT_FALSE(Applies("/partner.persoon.alAanslagVraag"));
  Edit("/aangever.verzoekPartnerXRVraag.cAntwoord", "J");
  EXPECT_TRUE(Truth("/IsGezamenlijkVerzoek()"));
  EXPECT_TRUE(Applies("/partner.persoon.alAanslagVraag"));
  EXPECT_FALSE(Applies("/partner.persoon.rekVraagWijzigen"));
  Edit("/partner.persoon.alAanslagVraag.cAntwoord", "J");
  EXPECT_TRUE(Applies("/partner.persoon.rekVraagWijzigen"));

  // Ages against 65 of both persons, as the root reads them.
  Write("/aangever.geboorte.dGeboorte", GomValue::FromText("12-03-1948"));
  Write("/partner.geboorte.dGeboorte", GomValue::FromText("01-01-1949"));
  EXPECT_TRUE(Truth("/aangever.persoon.Is65Geworden()"));
  EXPECT_FALSE(Truth("/partner.persoon.Is65Geworden()"));
  EXPECT_TRUE(Truth("/Aangever65ParterNiet()"));
  EXPECT_FALSE(Truth("/BeidenOuder65()"));
  EXPECT_FALSE(Truth("/BeidenJonger65()"));
  Write("/partner.geboorte.dGeboorte", GomValue::FromText("31-12-1948"));
  EXPECT_TRUE(Truth("/BeidenOuder65()"));

  // Living together from March with a contract: partners for part of the year. The partner's
  // request applies, but they are fiscal partners only when they choose to be.
  CohabitWithContract();
  Edit("/aangever.burgerlijkeStaat.samenwonend.samenwoonPeriode.dmVan", "01-03");
  EXPECT_FALSE(Truth("/HeeftFiscalePartner()"));
  EXPECT_TRUE(Partner().IsApplicable());
  EXPECT_TRUE(Applies("/partner.burgerlijkeStaat.fiscalePartnerVraag"));
  EXPECT_EQ(Wording("/partner"), "");
  Edit("/partner.burgerlijkeStaat.fiscalePartnerVraag.cAntwoord", "J");  // either person answers
  EXPECT_TRUE(Truth("/HeeftFiscalePartner()"));
  EXPECT_EQ(Wording("/aangever"), "Kiest");
  EXPECT_EQ(Wording("/partner"), "Kiest");
  Edit("/aangever.burgerlijkeStaat.fiscalePartnerVraag.cAntwoord", "N");
  EXPECT_FALSE(Truth("/HeeftFiscalePartner()"));
  EXPECT_EQ(Wording("/partner"), "Deels");

  // Living together without a condition: no partner at all; only the filer is left.
  Edit("/aangever.burgerlijkeStaat.samenwonend.notarielContract.cAntwoord", "N");
  EXPECT_FALSE(Partner().IsApplicable());
  EXPECT_EQ(Wording("/aangever"), "Geen");
  EXPECT_EQ(Wording("/partner"), "");
  EXPECT_FALSE(Truth("/partner.persoon.Is65Geworden()"));
  EXPECT_EQ(Text("/partner.persoon.sAdres"), "");

  // Single: the request speaks to one person.
  Edit("/aangever.burgerlijkeStaat.cAntwoord", "A");
  EXPECT_TRUE(Truth("/aangever.VISAlleenstaand()"));
  EXPECT_EQ(Text("/aangever.burgerlijkeStaat.EDIAlleenstaandJ()"), "J");
  EXPECT_EQ(Wording("/aangever"), "");
}

// The product's check that a partner is too young for a cohabitation contract keeps the marital
// status from counting as answered.
TEST_F(PersonInRequestTest, APartnerTooYoungForAContractLeavesTheStatusOpen) {
  Write("/aangever.geboorte.dGeboorte", GomValue::FromText("01-05-1970"));
  OpenMaritalStatus();
  CohabitWithContract();
  ASSERT_TRUE(Truth("/HeeftFiscalePartner()"));
  EXPECT_TRUE(Truth("/aangever.burgerlijkeStaat.VISAllesBeantwoord()"));
  Write("/partner.geboorte.dGeboorte", GomValue::FromText("01-01-2000"));
  Write("/partner.bDone", GomValue::FromBool(true));
  EXPECT_TRUE(Truth("/aangever.ERRPartnerTeJongContract()"));
  EXPECT_FALSE(Truth("/aangever.burgerlijkeStaat.VISAllesBeantwoord()"));
  Write("/partner.geboorte.dGeboorte", GomValue::FromText("01-01-1990"));
  EXPECT_TRUE(Truth("/aangever.burgerlijkeStaat.VISAllesBeantwoord()"));
}

// Every member of the person and the marital status by its path, from either person and as the
// current and the other person.
TEST_F(PersonInRequestTest, EveryMemberResolvesFromBothPersons) {
  struct Table {
    const char* component;
    const MemberTable* table;
  };
  const Table tables[] = {
      {"persoon", &CPersoon::kMemberTable},
      {"persoon.alAanslagVraag", &CVraag::kMemberTable},
      {"persoon.rekVraagWijzigen", &CVraag::kMemberTable},
      {"persoon.becon", &CBecon::kMemberTable},
      {"burgerlijkeStaat", &CBurgerlijkeStaat::kMemberTable},
      {"burgerlijkeStaat.fiscalePartnerVraag", &CVraag::kMemberTable},
      {"burgerlijkeStaat.getrouwd", &CGetrouwd::kMemberTable},
      {"burgerlijkeStaat.getrouwd.heleJaarVraag", &CVraag::kMemberTable},
      {"burgerlijkeStaat.getrouwd.getrouwdPeriode", &CPeriode::kMemberTable},
      {"burgerlijkeStaat.getrouwd.gezamenlijkAdres", &CVraag::kMemberTable},
      {"burgerlijkeStaat.getrouwd.adresPeriode", &CPeriode::kMemberTable},
      {"burgerlijkeStaat.getrouwd.scheidingsVerzoek", &CVraag::kMemberTable},
      {"burgerlijkeStaat.getrouwd.scheidingsVerzoekDatum", &CScheidingsVerzoekDatum::kMemberTable},
      {"burgerlijkeStaat.samenwonend.samenwoonPeriode", &CPeriode::kMemberTable},
      {"burgerlijkeStaat.samenwonend.verzorgingPeriode", &CPeriode::kMemberTable},
  };
  std::vector<std::string> paths;
  for (const Table& t : tables) {
    for (int row = 0; row < t.table->count; ++row) {
      const MemberEntry& entry = t.table->rows[row];
      paths.push_back(std::string(t.component) + "." + entry.name +
                      (entry.kind == MemberKind::Function ? "()" : ""));
    }
  }
  for (const char* question :
       {"opgenomenVerzorgingVraag", "elkaarsFiscPartnerVraag", "notarielContract", "samenKind",
        "erkendKind", "partnerPensioen", "eigenWoning", "dezelfdePersoonFipa", "zelfdeAdres",
        "minderjarigKindVraag"}) {
    paths.push_back(std::string("burgerlijkeStaat.samenwonend.") + question + ".cAntwoord");
  }
  for (std::string_view person : {"/aangever", "/partner", "/aangifte", "/ander"}) {
    for (const std::string& path : paths) {
      EXPECT_GE(ComponentIndex(std::string(person) + "." + path), 0) << person << "." << path;
    }
  }
}

}  // namespace

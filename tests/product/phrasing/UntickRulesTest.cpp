// The product's untick rules: the table group by group, every path against the tree, and what
// leaving a screen unticks.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "product/return/XRCOntvink.h"
#include "product/root/ProductTree.h"
#include "tests/product/root/ProductTreeFixture.h"

namespace {

class UntickRulesTest : public ProductTreeTest {
 protected:
  void SetUp() override {
    ProductTreeTest::SetUp();
    // A joint request whose persons are done: the pages apply, the own home among them.
    Model().SetFiscalPartner(true);
    Write("/aangever.bDone", GomValue::FromBool(true));
    Write("/partner.bDone", GomValue::FromBool(true));
    Write("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
    Write("/aangever.box1.eigenWoningVraag.bGeselecteerd", GomValue::FromBool(true));
  }
  // Whether the component of a done mark applies.
  static bool MarkApplies(std::string_view mark) {
    Component* page = ComponentAt(ComponentIndex(mark.substr(0, mark.rfind('.'))));
    return page != nullptr && page->IsApplicable();
  }
  COntvink& Rules() { return *Root().Untick(); }
  static void Tick(std::string_view path) { Write(path, GomValue::FromBool(true)); }
  static bool Ticked(std::string_view path) { return ReadForced(path).IsTrue(); }
  // A screen opened, changed and left.
  template <class Change>
  void OnScreen(std::string_view screen, Change&& change) {
    Rules().Snapshot(screen);
    change();
    Rules().Apply(screen);
  }
};

TEST_F(UntickRulesTest, TheRootsRulesAreTheProducts) {
  ASSERT_NE(dynamic_cast<XRCOntvink*>(Root().Untick()), nullptr);
  EXPECT_EQ(Rules().RuleCount(), 90);
}

TEST_F(UntickRulesTest, RulesPerGroupInTableOrder) {
  std::vector<std::pair<std::string, int>> groups;
  for (const UntickRuleRow& row : XRCOntvink::Rows()) {
    if (row.screen != nullptr) groups.emplace_back(row.screen, 0);
    ASSERT_FALSE(groups.empty()) << "the first row names its group";
    ++groups.back().second;
    EXPECT_NE(row.target, nullptr);
    EXPECT_EQ(row.walkUp, 0) << "no rule of this product clears the ancestors";
  }
  const std::vector<std::pair<std::string, int>> expected = {
      {"AANGEVER", 12}, {"PARTNER", 22}, {"VBOX11", 11},  {"LOON", 14},
      {"INKONDNM", 8},  {"INKOVG", 8},   {"REISLIJF", 4}, {"BOX2", 1},
      {"VERBDRG", 4},   {"KORTING", 4},  {"OVERSIT", 2}};
  EXPECT_EQ(groups, expected);
}

// Every path names a member of the tree, unless it lies in a page the tree does not hold yet
// (ProductTree.h): a misspelt path would never act.
TEST_F(UntickRulesTest, EveryPathResolvesOrWaitsForItsPage) {
  std::set<std::string> pending;
  for (const ProductChild& child : kRequestChildren) {
    if (child.state == ChildState::kPending) pending.emplace(child.name);
  }
  std::set<std::string> waiting;
  for (Person person : {Person::kTaxpayer, Person::kPartner}) {
    host->person = person;
    for (const UntickRuleRow& row : XRCOntvink::Rows()) {
      for (const char* path : {row.watched, row.target, row.guard}) {
        if (path == nullptr) continue;
        if (ResolveMember(path).Exists()) continue;
        const std::string text(path);
        const std::size_t first = text.find('.');
        const std::string page = text.substr(first + 1, text.find('.', first + 1) - first - 1);
        EXPECT_TRUE(pending.contains(page)) << path << " does not resolve";
        waiting.insert(page);
      }
    }
  }
  std::string list;
  for (const std::string& page : waiting) list += " " + page;
  ::testing::Test::RecordProperty("RulesWaitingFor", list);
}

// Another partner: every task the couple confirmed is opened again, the partner's own and the
// shared ones. A mark whose page does not apply is cleared whenever the screen is left.
TEST_F(UntickRulesTest, AnotherPartnerReopensTheCouplesTasks) {
  const std::vector<std::string> cleared = {"/partner.box1.loon.bDone",
                                            "/partner.box1.inkomenOverig.bDone",
                                            "/aangever.box1.eigenWoning.bDone",
                                            "/aangever.box2.bDone",
                                            "/aangever.box3.bDone",
                                            "/aangever.aftrek.bDone",
                                            "/aangever.oversit.bDone",
                                            "/partner.oversit.bDone"};
  for (const char* page :
       {"/aangever.box1.eigenWoning.bDone", "/aangever.box2.bDone", "/aangever.box3.bDone",
        "/aangever.aftrek.bDone", "/aangever.oversit.bDone", "/partner.oversit.bDone"}) {
    ASSERT_TRUE(MarkApplies(page)) << page;
  }
  Write("/partner.soFi.sNr", GomValue::FromText("111222333"));
  for (const std::string& path : cleared) Tick(path);
  Tick("/aangever.box1.loon.bDone");  // the filer's own wages are not the partner's

  OnScreen("PARTNER", [] {});  // nothing changed
  for (const std::string& path : cleared) EXPECT_EQ(Ticked(path), MarkApplies(path)) << path;

  for (const std::string& path : cleared) Tick(path);
  OnScreen("PARTNER", [] { Write("/partner.soFi.sNr", GomValue::FromText("123456782")); });
  for (const std::string& path : cleared) EXPECT_FALSE(Ticked(path)) << path;
  EXPECT_TRUE(Ticked("/aangever.box1.loon.bDone"));

  // Another screen's rules do not watch the number.
  Tick("/aangever.box2.bDone");
  OnScreen("AANGEVER", [] { Write("/partner.soFi.sNr", GomValue::FromText("111222333")); });
  EXPECT_TRUE(Ticked("/aangever.box2.bDone"));
}

// A done mark already cleared is left alone, and the rule keeps the value it saw when the screen
// opened: ticked again later, the change still counts.
TEST_F(UntickRulesTest, AClearedMarkKeepsTheSnapshot) {
  const char* answer = "/aangever.burgerlijkeStaat.samenwonend.eigenWoning.cAntwoord";
  const char* home = "/aangever.box1.eigenWoning.bDone";
  Write(answer, GomValue::FromChar('J'));
  OnScreen("AANGEVER", [&] { Write(answer, GomValue::FromChar('N')); });
  EXPECT_FALSE(Ticked(home));
  Tick(home);
  Rules().Apply("AANGEVER");
  EXPECT_FALSE(Ticked(home)) << "the snapshot still holds J";
  Tick(home);
  Rules().Apply("AANGEVER");
  EXPECT_TRUE(Ticked(home)) << "the snapshot took N when it unticked";
}

// "aangifte" is the person shown; the own home is one for both persons, so the partner's screen
// reopens the same task.
TEST_F(UntickRulesTest, TheOwnHomeIsOneForBothPersons) {
  const char* answer = "/aangever.burgerlijkeStaat.samenwonend.eigenWoning.cAntwoord";
  host->person = Person::kPartner;
  Tick("/aangever.box1.eigenWoning.bDone");
  OnScreen("AANGEVER", [&] { Write(answer, GomValue::FromChar('J')); });
  EXPECT_FALSE(Ticked("/partner.box1.eigenWoning.bDone"));
}

}  // namespace

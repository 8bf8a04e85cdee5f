// The access layer: reads and writes by index pair (indices from outside are checked), the
// applicability read, typed-text validation with its messages, and the change hooks.
#include <climits>

#include "core/gom/MemberRef.h"
#include "tests/core/gom/TestTree.h"

namespace {

// Uses the GomTreeTest fixture's tree, host and Read and Write helpers.
class AccessTest : public GomTreeTest {};

TEST_F(AccessTest, IndicesOutsideTheTreeGiveUnset) {
  // Component indices that are negative, 18 (one past the last of the 18 components), 32767 or
  // INT_MIN, and for aangever (component 5) members 6, 99 and INT_MAX, all past its member table.
  const int indices[][2] = {{-1, 0},      {-5, -5}, {18, 0}, {32767, 0},
                            {INT_MIN, 0}, {5, 6},   {5, 99}, {5, INT_MAX}};
  for (const auto& pair : indices) {
    EXPECT_TRUE(MemberRef(pair[0], pair[1]).Read().IsUnset()) << pair[0] << "," << pair[1];
    // Starts true so the test sees a refused write set it to false.
    bool changed = true;
    EXPECT_TRUE(MemberRef(pair[0], pair[1])
                    .Write(GomValue::FromInt(1), MemberWriteMode::kForced, &changed)
                    .IsUnset());
    EXPECT_FALSE(changed);
  }
  EXPECT_FALSE(MemberRef(99, 0).ValidateText("x", nullptr));
  EXPECT_FALSE(MemberRef(5, 99).ValidateText("x", nullptr));
  EXPECT_FALSE(MemberRef(-1, 0).IsEditable(1));
  // Hooks called with bad indices must reach no component; the empty hook log of aangever.soFi
  // shows that none ran.
  MemberRef(99, 0).BeforeChange();
  MemberRef(6, 99).BeforeChange();
  EXPECT_TRUE(root->Aangever().SoFi().hookCalls.empty());
}

TEST_F(AccessTest, IsApplicableReadsTheComponentsApplicability) {
  const int partnerLoon = ComponentIndex("partner.loon(1)");
  EXPECT_TRUE(MemberRef(partnerLoon, 0).IsApplicable());
  root->Partner().applicable = false;
  EXPECT_FALSE(MemberRef(partnerLoon, 0).IsApplicable());
  // Component 0 is the shared aangever.gezamenlijk(0), which applies whatever state the persons
  // are in.
  EXPECT_TRUE(MemberRef(0, 0).IsApplicable());  // shared
  EXPECT_FALSE(MemberRef(99, 0).IsApplicable());
}

TEST_F(AccessTest, AWriteConvertsToTheMembersKindAndNeverNotifies) {
  bool changed = false;
  // The text is read with a dot for thousands and a comma for decimals, so 1.234,5 is stored as
  // the number 1234.5.
  const GomValue stored =
      Write("aangever.loon(2).wBedrag", GomValue::FromText("1.234,5"), false, &changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(stored.Kind(), ValueKind::Number);
  EXPECT_DOUBLE_EQ(stored.NumberValue(), 1234.5);
  // A 100-character name is cut to the member's 72 characters on write.
  Write("aangever.sNaam", GomValue::FromText(std::string(100, 'n')));
  EXPECT_EQ(Read("aangever.sNaam").TextLength(), 72);
  EXPECT_TRUE(host.notifications.empty());
}

TEST_F(AccessTest, FunctionsAreCalledThroughTheirIndex) {
  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  EXPECT_FALSE(Read("aangever.ERRNaamLeeg()").IsTrue());
  EXPECT_TRUE(Read("partner.ERRNaamLeeg()").IsTrue());
  EXPECT_TRUE(Read("VISAltijd()").IsTrue());
  EXPECT_EQ(Read("aangever.extra.TXTToelichting()").Kind(), ValueKind::Text);
}

TEST_F(AccessTest, ValidateTextAcceptsAnEmptyResultWithoutFurtherChecks) {
  const auto [soFi, sNr] = MemberOf("aangever.soFi.sNr");
  // An empty or blank text passes without a message, and validating does not store it.
  EXPECT_TRUE(MemberRef(soFi, sNr).ValidateText("", nullptr));
  EXPECT_TRUE(MemberRef(soFi, sNr).ValidateText("   ", nullptr));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(Read("aangever.soFi.sNr").IsEmpty());  // nothing stored
}

TEST_F(AccessTest, ValidateTextAsksAcceptValueWithTheConvertedValue) {
  const auto [soFi, sNr] = MemberOf("aangever.soFi.sNr");
  auto* owner = reinterpret_cast<BaseController*>(&host);  // only passed through
  EXPECT_TRUE(MemberRef(soFi, sNr).ValidateText("123456782", owner));
  // The converted value goes to the member's acceptance check; 12345 is refused, and the check's
  // own message is queued as an error together with the owner passed in.
  EXPECT_FALSE(MemberRef(soFi, sNr).ValidateText("12345", owner));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::kError);
  EXPECT_EQ(host.messages[0].text, "nine digits");
  EXPECT_EQ(host.messages[0].owner, owner);
  // A text longer than the member's maximum is cut before the check.
  EXPECT_TRUE(MemberRef(soFi, sNr).ValidateText("1234567890123", owner));
}

TEST_F(AccessTest, ValidateTextQueuesTheValueTypesMessage) {
  const auto [settings, dDatum] = MemberOf("settings.dDatum");
  auto* owner = reinterpret_cast<BaseController*>(&host);
  EXPECT_TRUE(MemberRef(settings, dDatum).ValidateText("28-02-2013", owner));
  // 2013 is not a leap year, so 29-02-2013 fails conversion; the value type's message is queued
  // and the member stays empty.
  EXPECT_FALSE(MemberRef(settings, dDatum).ValidateText("29-02-2013", owner));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::kError);
  EXPECT_EQ(host.messages[0].numbers, std::vector<MessageNumber>{1001_msg});
  EXPECT_EQ(host.messages[0].owner, owner);
  EXPECT_TRUE(Read("settings.dDatum").IsEmpty());
}

TEST_F(AccessTest, ValidateTextOfAFunctionChecksItsValueCanBeShown) {
  const auto [aangever, groot] = MemberOf("aangever.Groot()");
  // For a function member, validation asks whether its value can be shown; Groot() cannot, and
  // three message numbers are queued with no owner.
  EXPECT_FALSE(MemberRef(aangever, groot).ValidateText("1", nullptr));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].numbers, (std::vector<MessageNumber>{2410_msg, 2411_msg, 2412_msg}));
  EXPECT_EQ(host.messages[0].owner, nullptr);
  // An empty amount shows as nothing and is no overflow.
  const auto [own, totaal] = MemberOf("aangever.Totaal()");
  EXPECT_TRUE(MemberRef(own, totaal).ValidateText("1", nullptr));
}

TEST_F(AccessTest, ChangeHooksReceiveTheMembersOperation) {
  const auto [soFi, sNr] = MemberOf("aangever.soFi.sNr");
  // Each hook gets the member's row; sNr + 1 is a different member, which the test component logs
  // as other.
  MemberRef(soFi, sNr).BeforeChange();
  MemberRef(soFi, sNr).AfterChange();
  MemberRef(soFi, sNr + 1).AfterChange();
  EXPECT_EQ(root->Aangever().SoFi().hookCalls,
            (std::vector<std::string>{"before sNr", "after sNr", "after other"}));
}

TEST_F(AccessTest, IsMemberEditableAsksTheComponent) {
  const int soFi = ComponentIndex("aangever.soFi");
  // aangever.soFi answers per member (member 1 editable, member 2 not), while the root gives the
  // base answer, true.
  EXPECT_TRUE(MemberRef(soFi, 1).IsEditable(2));
  EXPECT_FALSE(MemberRef(soFi, 2).IsEditable(2));
  EXPECT_TRUE(MemberRef(RootIndex(), 2).IsEditable(2));  // the base answer
}

TEST_F(AccessTest, ValidationAndEditabilitySwitchTheCacheOn) {
  // The cache starts off in a fresh fixture, and the first editability question switches it on.
  EXPECT_FALSE(CalcCache::Instance().IsEnabled());
  EXPECT_TRUE(MemberRef(RootIndex(), 0).IsEditable(0));
  EXPECT_TRUE(CalcCache::Instance().IsEnabled());
}

}  // namespace

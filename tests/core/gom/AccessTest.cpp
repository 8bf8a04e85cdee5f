// The access layer: reads and writes by index pair (indices from outside are checked), the
// applicability read, typed-text validation with its messages, and the change hooks.
#include <climits>

#include "tests/core/gom/TestTree.h"

namespace {

class AccessTest : public GomTreeTest {};

TEST_F(AccessTest, IndicesOutsideTheTreeGiveUnset) {
  const int indices[][2] = {{-1, 0},      {-5, -5}, {18, 0}, {32767, 0},
                            {INT_MIN, 0}, {5, 6},   {5, 99}, {5, INT_MAX}};
  for (const auto& pair : indices) {
    EXPECT_TRUE(GomValueAccess(pair[0], pair[1], GomValue(), false, nullptr).IsUnset())
        << pair[0] << "," << pair[1];
    bool changed = true;
    EXPECT_TRUE(GomValueAccess(pair[0], pair[1], GomValue::FromInt(1), true, &changed).IsUnset());
    EXPECT_FALSE(changed);
  }
  EXPECT_FALSE(GomValidateText(99, 0, "x", nullptr));
  EXPECT_FALSE(GomValidateText(5, 99, "x", nullptr));
  EXPECT_FALSE(GomIsMemberEditable(-1, 0, 1));
  GomCallChangeHook(true, 99, 0);
  GomCallChangeHook(true, 6, 99);
  EXPECT_TRUE(root->Aangever().SoFi().hookCalls.empty());
}

TEST_F(AccessTest, MemberMinusOneReadsTheComponentsApplicability) {
  const int partnerLoon = ComponentIndex("partner.loon(1)");
  EXPECT_TRUE(GomValueAccess(partnerLoon, -1, GomValue(), false, nullptr).IsTrue());
  root->Partner().applicable = false;
  const GomValue applies = GomValueAccess(partnerLoon, -1, GomValue(), false, nullptr);
  EXPECT_EQ(applies.Kind(), ValueKind::Bool);
  EXPECT_FALSE(applies.IsTrue());
  EXPECT_TRUE(GomValueAccess(0, -1, GomValue(), false, nullptr).IsTrue());  // shared
}

TEST_F(AccessTest, AWriteConvertsToTheMembersKindAndNeverNotifies) {
  bool changed = false;
  const GomValue stored =
      Write("aangever.loon(2).wBedrag", GomValue::FromText("1.234,5"), false, &changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(stored.Kind(), ValueKind::Number);
  EXPECT_DOUBLE_EQ(stored.NumberValue(), 1234.5);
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
  EXPECT_TRUE(GomValidateText(soFi, sNr, "", nullptr));
  EXPECT_TRUE(GomValidateText(soFi, sNr, "   ", nullptr));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(Read("aangever.soFi.sNr").IsEmpty());  // nothing stored
}

TEST_F(AccessTest, ValidateTextAsksAcceptValueWithTheConvertedValue) {
  const auto [soFi, sNr] = MemberOf("aangever.soFi.sNr");
  auto* owner = reinterpret_cast<BaseController*>(&host);  // only passed through
  EXPECT_TRUE(GomValidateText(soFi, sNr, "123456782", owner));
  EXPECT_FALSE(GomValidateText(soFi, sNr, "12345", owner));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::kError);
  EXPECT_EQ(host.messages[0].text, "nine digits");
  EXPECT_EQ(host.messages[0].owner, owner);
  // A text longer than the member's maximum is cut before the check.
  EXPECT_TRUE(GomValidateText(soFi, sNr, "1234567890123", owner));
}

TEST_F(AccessTest, ValidateTextQueuesTheValueTypesMessage) {
  const auto [settings, dDatum] = MemberOf("settings.dDatum");
  auto* owner = reinterpret_cast<BaseController*>(&host);
  EXPECT_TRUE(GomValidateText(settings, dDatum, "28-02-2013", owner));
  EXPECT_FALSE(GomValidateText(settings, dDatum, "29-02-2013", owner));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::kError);
  EXPECT_EQ(host.messages[0].numbers, std::vector<MessageNumber>{1001_msg});
  EXPECT_EQ(host.messages[0].owner, owner);
  EXPECT_TRUE(Read("settings.dDatum").IsEmpty());
}

TEST_F(AccessTest, ValidateTextOfAFunctionChecksItsValueCanBeShown) {
  const auto [aangever, groot] = MemberOf("aangever.Groot()");
  EXPECT_FALSE(GomValidateText(aangever, groot, "1", nullptr));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].numbers, (std::vector<MessageNumber>{2410_msg, 2411_msg, 2412_msg}));
  EXPECT_EQ(host.messages[0].owner, nullptr);
  // An empty amount shows as nothing and is no overflow.
  const auto [own, totaal] = MemberOf("aangever.Totaal()");
  EXPECT_TRUE(GomValidateText(own, totaal, "1", nullptr));
}

TEST_F(AccessTest, ChangeHooksReceiveTheMembersOperation) {
  const auto [soFi, sNr] = MemberOf("aangever.soFi.sNr");
  GomCallChangeHook(true, soFi, sNr);
  GomCallChangeHook(false, soFi, sNr);
  GomCallChangeHook(false, soFi, sNr + 1);
  EXPECT_EQ(root->Aangever().SoFi().hookCalls,
            (std::vector<std::string>{"before sNr", "after sNr", "after other"}));
}

TEST_F(AccessTest, IsMemberEditableAsksTheComponent) {
  const int soFi = ComponentIndex("aangever.soFi");
  EXPECT_TRUE(GomIsMemberEditable(soFi, 1, 2));
  EXPECT_FALSE(GomIsMemberEditable(soFi, 2, 2));
  EXPECT_TRUE(GomIsMemberEditable(RootIndex(), 2, 2));  // the base answer
}

TEST_F(AccessTest, ValidationAndEditabilitySwitchTheCacheOn) {
  EXPECT_FALSE(CalcCache::Instance().IsEnabled());
  EXPECT_TRUE(GomIsMemberEditable(RootIndex(), 0, 0));
  EXPECT_TRUE(CalcCache::Instance().IsEnabled());
}

}  // namespace

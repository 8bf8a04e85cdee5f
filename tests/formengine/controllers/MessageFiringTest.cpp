// When a script message fires: by its kind, the check mode, its first condition and its owner's
// value; how a controller's check walks its messages; and the bindings a message leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/MessageControllers.h"
#include "formengine/controllers/StandardParts.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

using Kind = TestController::ViewKind;

// Written with 10 in SetUp, so a condition on this path holds; it differs from kEmpty only in the
// row index, and nothing ever writes row 1.
constexpr const char* kFilled = "aangever.loon(0).wBedrag";  // holds when filled
constexpr const char* kEmpty = "aangever.loon(1).wBedrag";   // never filled here
// The owner field's data reference: the cases write it before or inside the transaction to make
// the owner filled, changed, or neither.
constexpr const char* kOwnerPath = "aangever.sNaam";

// screen -> owner (a field bound to aangever.sNaam) with its check controller of messages.
class MessageFiringTest : public GomTreeTest {
 protected:
  // Binds the owner before showing the tree, so the shown owner already has its data reference.
  // The kFilled write comes before any TransLogBegin a test calls.
  void SetUp() override {
    GomTreeTest::SetUp();
    owner.BindDataRef(kOwnerPath);
    Write(kFilled, GomValue::FromInt(10));
    ShowTree(screen);
  }
  // Resets the transaction log before the tree goes. FiringTest begins a frame and never ends it,
  // and this reset keeps that frame out of the next test.
  void TearDown() override {
    TransactionLog::Instance().Reset();
    GomTreeTest::TearDown();
  }

  // The warning flag given to the constructor comes from the kind, so the two always agree.
  // AddChild takes ownership into the owner's check controller and returns the child just added,
  // which is why the static_cast back to MessageController holds.
  MessageController& AddMessage(MessageKind kind, const std::vector<std::string>& conditions,
                                BaseController* about) {
    auto made = std::make_unique<MessageController>(kind == MessageKind::kWarning, kind);
    made->SetOwner(about);
    // Conditions keep the order given, and the cases depend on it because only the first is read.
    for (const std::string& condition : conditions) made->AddCondition(condition);
    return static_cast<MessageController&>(
        *owner.CheckController()->AddChild(std::move(made), true));
  }
  // One UpdateState pass with hasData starting true. Its result is whether the message fired,
  // which the cases also compare with what the queue double recorded.
  bool Fire(MessageController& message) {
    bool hasData = true;
    BaseController* rowLabel = nullptr;
    return message.UpdateState(hasData, &rowLabel);
  }

  // Declared before the controllers, so the recording doubles are built before the screen and its
  // messages and outlive them.
  EngineTestContext engine;
  StandardControllerParts parts;
  TestController screen{"screen", Kind::kPanel};
  // A reference into screen's children, so it needs screen to be declared and built just above.
  TestController& owner = screen.Add("owner");
};

struct FiringCase {
  const char* name;
  MessageKind kind;
  int checkMode;
  std::vector<std::string> conditions;  // "" marks "only while the owner is empty"
  bool ownerFilledBefore;               // before the screen's transaction began
  bool ownerChangedInScreen;            // filled inside it
  bool fires;
};

class FiringTest : public MessageFiringTest, public ::testing::WithParamInterface<FiringCase> {};

TEST_P(FiringTest, FiresByKindModeConditionAndOwner) {
  const FiringCase& c = GetParam();
  // Writing before TransLogBegin leaves the owner filled but unchanged; writing after it makes the
  // owner changed, which the ASSERT on IsChangeable confirms before the mode is touched.
  if (c.ownerFilledBefore) Write(kOwnerPath, GomValue::FromText("Jansen"));
  TransLogBegin();
  if (c.ownerChangedInScreen) Write(kOwnerPath, GomValue::FromText("de Vries"));
  ASSERT_EQ(owner.IsChangeable(), c.ownerChangedInScreen);
  // SetMessageCheckMode hands back the mode it replaced, and that mode is restored at the end; a
  // failed ASSERT above returns before the mode is changed.
  const int previousMode = SetMessageCheckMode(c.checkMode);
  MessageController& message = AddMessage(c.kind, c.conditions, &owner);
  EXPECT_EQ(Fire(message), c.fires);
  // Firing shows twice: as the return value and as exactly this message in the queue double, or an
  // empty record when it does not fire.
  EXPECT_EQ(engine.queue.fired, c.fires ? std::vector<MessageController*>{&message}
                                        : std::vector<MessageController*>{});
  SetMessageCheckMode(previousMode);
}

using K = MessageKind;

// Read the rows in pairs. In mode 6 an error fires and a warning does not; in mode 2 a warning
// fires only for an owner changed in the screen. A "" first condition holds back while the owner
// has a value, and an empty list fires only for the empty owner.
INSTANTIATE_TEST_SUITE_P(
    Modes, FiringTest,
    ::testing::Values(
        FiringCase{"ErrorFiresOutsideTheCheck", K::kError, 6, {kFilled}, false, false, true},
        FiringCase{"ErrorNeedsItsCondition", K::kError, 1, {kEmpty}, false, false, false},
        FiringCase{"WarningWaitsOutsideTheCheck", K::kWarning, 6, {kFilled}, false, false, false},
        FiringCase{"WarningFiresInAPopupsCheck", K::kWarning, 1, {kFilled}, false, false, true},
        FiringCase{
            "WarningInATaskCheckNeedsAChange", K::kWarning, 2, {kFilled}, true, false, false},
        FiringCase{
            "WarningInATaskCheckForAChangedOwner", K::kWarning, 2, {kFilled}, true, true, true},
        FiringCase{"InformationLikeAWarning", K::kInformation, 2, {kFilled}, false, true, true},
        FiringCase{
            "InformationWaitsOutsideTheCheck", K::kInformation, 6, {kFilled}, false, true, false},
        FiringCase{
            "OnlyTheFirstConditionIsRead", K::kError, 6, {kFilled, kEmpty}, false, false, true},
        FiringCase{
            "ALaterConditionDoesNotHelp", K::kError, 6, {kEmpty, kFilled}, false, false, false},
        FiringCase{"OnlyWhileEmptyHoldsBackForAFilledOwner",
                   K::kError,
                   6,
                   {"", kFilled},
                   true,
                   false,
                   false},
        FiringCase{
            "OnlyWhileEmptyFiresForAnEmptyOwner", K::kError, 6, {"", kFilled}, false, false, true},
        FiringCase{"ARequiredFieldFiresWhenEmptyInAnyMode", K::kWarning, 6, {}, false, false, true},
        FiringCase{"ARequiredFieldThatIsFilled", K::kError, 1, {}, true, false, false},
        FiringCase{"AConditionThatDoesNotBindNeverHolds",
                   K::kError,
                   6,
                   {"aangever.nergens"},
                   false,
                   false,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// unbound is added after SetUp's ShowTree, so the tree is shown again to give it a view. Messages
// with no conditions stay quiet for an unbound or null owner, and fire for the bound, empty owner
// until its view is hidden.
TEST_F(MessageFiringTest, AHiddenUnboundOrMissingOwnerNeverFires) {
  TestController& unbound = screen.Add("unbound");
  ShowTree(screen);
  MessageController& aboutUnbound = AddMessage(MessageKind::kError, {}, &unbound);
  MessageController& aboutNobody = AddMessage(MessageKind::kError, {}, nullptr);
  MessageController& aboutOwner = AddMessage(MessageKind::kError, {}, &owner);
  EXPECT_FALSE(Fire(aboutUnbound));
  EXPECT_FALSE(Fire(aboutNobody));
  EXPECT_TRUE(Fire(aboutOwner));
  owner.View()->Hide();
  EXPECT_FALSE(Fire(aboutOwner));
}

// Mode 1 lets warnings fire. The walk runs in the order added: the first error's condition is
// empty, so it stays quiet; the warning fires and the walk goes on; the next error fires and ends
// it, so the fourth is never reached.
TEST_F(MessageFiringTest, TheCheckStopsAtTheFirstErrorThatFires) {
  const int previousMode = SetMessageCheckMode(1);
  AddMessage(MessageKind::kError, {kEmpty}, &owner);
  MessageController& warning = AddMessage(MessageKind::kWarning, {kFilled}, &owner);
  MessageController& error = AddMessage(MessageKind::kError, {kFilled}, &owner);
  AddMessage(MessageKind::kError, {kFilled}, &owner);
  // Check answers true here, after an error fired; below it answers false, when nothing fired.
  EXPECT_TRUE(owner.Check());  // the screen's check of the field runs its messages
  EXPECT_EQ(engine.queue.fired, (std::vector<MessageController*>{&warning, &error}));
  engine.queue.fired.clear();
  SetMessageCheckMode(6);
  // Overwriting kFilled with a value made by GomValue::WithKind makes every kFilled condition
  // fail, as the empty record shows; in mode 6 the warning would wait anyway.
  Write(kFilled, GomValue::WithKind(ValueKind::Number));
  EXPECT_FALSE(owner.Check());
  EXPECT_TRUE(engine.queue.fired.empty());
  SetMessageCheckMode(previousMode);
}

// Each AddCondition adds one entry to the current scope's visibility list, and a path negated with
// "!" counts as one too. Destroying the message takes both out again.
TEST_F(MessageFiringTest, AMessageLetsGoOfItsConditionsWhenItGoes) {
  const std::size_t before = CurrentScope().Visibility().Size();
  auto message = std::make_unique<MessageController>(false, MessageKind::kError);
  message->AddCondition(kFilled);
  message->AddCondition(std::string("!") + kEmpty);
  EXPECT_EQ(CurrentScope().Visibility().Size(), before + 2);
  message.reset();
  EXPECT_EQ(CurrentScope().Visibility().Size(), before);
}

// The message belongs to the owner's check controller, so it outlives the inner GomScope. Its
// condition was bound while that scope was current; once the scope ends, the condition is still
// counted but no longer holds.
TEST_F(MessageFiringTest, AConditionWhoseScopeEndedNoLongerHolds) {
  MessageController* message = nullptr;
  {
    GomScope area;
    const ScopedCurrentScope current(area);
    message = &AddMessage(MessageKind::kError, {kFilled}, &owner);
    ASSERT_TRUE(Fire(*message));
  }
  engine.queue.fired.clear();
  EXPECT_FALSE(Fire(*message));
  EXPECT_EQ(message->ConditionCount(), 1u);
}

// The first set returns 6: the default, and the mode every earlier test put back.
TEST_F(MessageFiringTest, CheckModesAreSetAndGivenBack) {
  EXPECT_EQ(Engine().messageCheckMode, kDefaultMessageCheckMode);
  EXPECT_EQ(SetMessageCheckMode(2), 6);
  EXPECT_EQ(SetMessageCheckMode(6), 2);
}

}  // namespace

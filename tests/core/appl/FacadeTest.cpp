// The application facade: the guard on a sent request, the person selection, the file manager's
// choice, the send action and the forwarding to the form engine.
#include <gtest/gtest.h>

#include "core/appl/ApplSeams.h"
#include "core/appl/CAppl.h"
#include "core/gom/CalcCache.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/iface/FormEngineHost.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/ScreenRefresh.h"
#include "core/root/CGOM.h"
#include "tests/core/appl/ApplTestSupport.h"
#include "tests/support/StubFormEngineHost.h"

using namespace appltest;

namespace {

// Tests drive the application facade through free functions and CAppl members, while RecordingHost
// stands in as the form engine and records what the facade forwards to it. RecordingHost writes
// each forwarded screen call as a short string in calls, and each bound-controller refresh as a
// component/member pair in refreshed. It answers the leave question and the screen-name question
// from its own fields. FacadeTest starts the whole application on a generated program folder and
// keeps the application and its data root. Only then does it point IfaceSeams().formEngine at the
// host, so the expectations compare the host's log, in order, against what each test triggered.
class RecordingHost : public StubFormEngineHost {
 public:
  void RefreshBoundControllers(int component, int member) override {
    refreshed.push_back({component, member});
  }
  bool ConfirmLeaveScreen() override { return leaveAnswer; }
  void UpdateTaskStates(bool check) override { calls.push_back(check ? "check" : "baseline"); }
  void ResetTaskStates() override { calls.push_back("reset"); }
  void RestartTasks(bool reload) override {
    calls.push_back(reload ? "restart-reload" : "restart");
  }
  void RefreshCurrentScreen() override { calls.push_back("refresh"); }
  std::string CurrentTaskScreenName() override { return screen; }
  bool OpenFileManagerScreen(std::string_view) override { return true; }
  bool ChooseDirectory(std::string_view) override { return true; }
  std::string CurrentScreenValue() override { return "waarde"; }
  bool CommitAndCloseScreen() override { return true; }
  bool OpenProgressScreen() override { return true; }
  bool OpenFileScreen() override { return true; }
  void MarkToolbarButton(ToolbarCommand command, int value) override {
    // The command is logged as its integer value, so ToolbarMark::kPrint with value 7 reaches the
    // log as "mark 8 7".
    calls.push_back("mark " + std::to_string(static_cast<int>(command)) + " " +
                    std::to_string(value));
  }
  bool PrintWithScript(std::string_view, int, std::string*, int) override { return true; }
  void ReleasePendingControllers() override { calls.push_back("release"); }

  std::vector<std::pair<int, int>> refreshed;
  std::vector<std::string> calls;
  // Leaving a screen is allowed unless a test sets this to false, as RefusedLeaveKeepsTheFile does
  // to block opening another file.
  bool leaveAnswer = true;
  std::string screen;
};

class FacadeTest : public ApplFixture {
 protected:
  void SetUp() override {
    ApplFixture::SetUp();
    // An assert in SetUp stops the test before any body runs, so every test can rely on a fully
    // started application.
    ASSERT_TRUE(StartAll(MakeProgramFolder()));
    appl_ = GetApplication();
    // The cast holds because the support code builds a TestRoot; tests read and set its
    // selectedKey and knowsKey directly.
    root_ = static_cast<TestRoot*>(appl_->GetDataRoot());
    // The host is installed only after the start, so its log holds only what the test itself
    // triggers; OpeningTheFileAlreadyOpenChangesNothing relies on it being empty.
    IfaceSeams().formEngine = &host_;
  }
  void SetName(std::string_view person, std::string_view name) {
    // The path is "/" + person + ".sNaam", for example "/partner.sNaam"; a missing member fails
    // the assert before any write.
    const MemberRef at = ResolveMember(std::string("/") + std::string(person) + ".sNaam");
    ASSERT_TRUE(at.Exists());
    at.Write(GomValue::FromText(name), MemberWriteMode::kForced);
  }

  CAppl* appl_ = nullptr;
  TestRoot* root_ = nullptr;
  RecordingHost host_;
};

// The guard on a change of a sent request asks the product and honours its answer.
TEST_F(FacadeTest, GuardAsksTheProductWhileSentAndInATransaction) {
  // Passing true marks the request as sent; NewReturnClearsTheSentFlag reads the flag back after
  // the same call.
  EXPECT_TRUE(GuardSentState(true, 1));
  EXPECT_TRUE(GuardSentState(false, 0));  // value 0 answers the flag

  // Outside a transaction, a change to a sent request passes without asking the product hooks.
  EXPECT_TRUE(GuardSentState(false, 1));  // no transaction: no question
  EXPECT_TRUE(hooks_.confirmFlags.empty());

  ASSERT_TRUE(appl_->BeginTransaction());
  hooks_.confirmAnswer = false;
  // A refusal from the product keeps the sent flag set; the next call, answered yes, clears it.
  EXPECT_FALSE(GuardSentState(false, 1));
  EXPECT_TRUE(IsSentFlagSet());
  hooks_.confirmAnswer = true;
  EXPECT_TRUE(GuardSentState(false, 1));
  EXPECT_FALSE(IsSentFlagSet());
  // Each question is asked with flag argument 0, and only these two questions were asked.
  EXPECT_EQ(hooks_.confirmFlags, (std::vector<int>{0, 0}));

  EXPECT_TRUE(GuardSentState(false, 1));  // flag clear: nothing asked
  EXPECT_EQ(hooks_.confirmFlags.size(), 2u);
  EXPECT_TRUE(appl_->RollbackTransaction());
}

TEST_F(FacadeTest, GuardRefusesWhenNoProductHooksAnswer) {
  // Without product hooks, marking as sent still succeeds, but a change inside a transaction finds
  // no one to confirm it and is refused.
  ApplSeams().productHooks = nullptr;
  EXPECT_TRUE(GuardSentState(true, 1));
  ASSERT_TRUE(appl_->BeginTransaction());
  EXPECT_FALSE(GuardSentState(false, 1));
  EXPECT_TRUE(appl_->RollbackTransaction());
}

TEST_F(FacadeTest, PersonSelection) {
  EXPECT_TRUE(IsTaxpayerSelected());
  EXPECT_EQ(appl_->CurrentPerson(), Person::kTaxpayer);
  ASSERT_TRUE(SelectPartner());
  EXPECT_TRUE(IsPartnerSelected());
  EXPECT_TRUE(IsPersonSelected(Person::kPartner));
  EXPECT_EQ(GomCurrentPerson(), Person::kPartner);
  ASSERT_TRUE(SelectTaxpayer());
  EXPECT_TRUE(IsTaxpayerSelected());
  EXPECT_EQ(appl_->CurrentPerson(), Person::kTaxpayer);
  // The key is handed on to the root, which records it as selectedKey.
  EXPECT_TRUE(SelectPersonByKey("123456782"));
  EXPECT_EQ(root_->selectedKey, "123456782");
  // A key no person has is refused as the root refuses it.
  root_->knowsKey = false;
  // The root records the key before it refuses it, so selectedKey holds the unknown key even
  // though the selection fails.
  EXPECT_FALSE(SelectPersonByKey("111222333"));
  EXPECT_EQ(root_->selectedKey, "111222333");
}

TEST_F(FacadeTest, BothNamesCutTheTaxpayerAtFifteen) {
  SetName("partner", "Pietersen");
  // The taxpayer's name of 16 characters is cut to its first 15 and followed by "...", while 15
  // characters stay whole; the partner's name is never cut.
  SetName("aangever", "Abcdefghijklmnop");  // 16
  EXPECT_EQ(GetBothPersonNames(), "Abcdefghijklmno... en Pietersen");
  SetName("aangever", "Abcdefghijklmno");  // 15
  EXPECT_EQ(GetBothPersonNames(), "Abcdefghijklmno en Pietersen");
  std::string name;
  ASSERT_TRUE(SelectPartner());
  GetSelectedPersonName(&name);
  EXPECT_EQ(name, "Pietersen");
  // A null output pointer is passed to check that the call accepts it.
  GetSelectedPersonName(nullptr);
}

TEST_F(FacadeTest, OpeningTheFileAlreadyOpenChangesNothing) {
  root_->SetDataFilePath("/data/a.xrd");
  int result = -1;
  // A path equal to the root's current data file gives result 0 and returns true without any call
  // to the host.
  EXPECT_TRUE(OpenSelectedFile("/data/a.xrd", &result));
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(host_.calls.empty());
}

TEST_F(FacadeTest, NewReturnClearsTheSentFlag) {
  EXPECT_TRUE(GuardSentState(true, 1));
  EXPECT_TRUE(IsSentFlagSet());
  int result = -1;
  // An empty path asks for a new return: the result is 2, the sent flag is cleared and the screen
  // is refreshed first.
  EXPECT_TRUE(OpenSelectedFile("", &result));
  EXPECT_EQ(result, 2);
  EXPECT_FALSE(IsSentFlagSet());
  ASSERT_FALSE(host_.calls.empty());
  EXPECT_EQ(host_.calls.front(), "refresh");
}

TEST_F(FacadeTest, RefusedLeaveKeepsTheFile) {
  ASSERT_TRUE(appl_->BeginTransaction());
  host_.leaveAnswer = false;
  int result = -1;
  // Inside a transaction the host is asked to confirm leaving the screen; a refusal returns false
  // and leaves result 0.
  EXPECT_FALSE(OpenSelectedFile("", &result));
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(appl_->RollbackTransaction());
}

TEST_F(FacadeTest, NoSendEditionNeitherSavesNorSends) {
  // Edition code "RZEM" is the edition that cannot send. SendReturn stops before saving or sending
  // and queues a single error message.
  appl_->SetEditionCode("RZEM");
  EXPECT_FALSE(appl_->SendReturn());
  EXPECT_EQ(static_cast<TestAppl*>(appl_)->sendCalls, 0);
  ASSERT_EQ(sink_.queued.size(), 1u);
  EXPECT_EQ(sink_.queued[0].text, "Met deze versie van het programma kan niet worden verzonden.");
  EXPECT_EQ(sink_.queued[0].kind, MessageKind::kError);
}

TEST_F(FacadeTest, ValueBeforeChangeComesFromTheInnermostFrame) {
  const MemberRef name = ResolveMember("/aangever.sNaam");
  ASSERT_TRUE(name.Exists());
  const int component = name.ComponentIndex();
  const int member = name.MemberIndex();
  // Before any transaction there is no earlier value, so the result is unset.
  EXPECT_TRUE(GetValueBeforeChange(component, member).IsUnset());
  name.Write(GomValue::FromText("Oud"), MemberWriteMode::kForced);
  ASSERT_TRUE(appl_->BeginTransaction());
  EXPECT_TRUE(appl_->IsTransactionActive());
  name.Write(GomValue::FromText("Nieuw"), MemberWriteMode::kForced);
  // Inside a transaction the value before the change is the one the member held when the
  // transaction began, not the value just written.
  EXPECT_EQ(GetValueBeforeChange(component, member).TextValue(), "Oud");
  EXPECT_TRUE(appl_->HasChanged(component, member, false));
  EXPECT_TRUE(appl_->RollbackTransaction());
  // A rollback restores the value from before the transaction.
  EXPECT_EQ(name.ReadForced().TextValue(), "Oud");
  // The member path is given without the leading slash that ResolveMember takes.
  EXPECT_EQ(GetMemberPath(component, member), "aangever.sNaam");
}

TEST_F(FacadeTest, ChangesReachTheBoundControllers) {
  // The CAppl member and the GOM free function both end in RefreshBoundControllers with the same
  // component/member pair, in the order they are called.
  appl_->NotifyValueChanged(12, 3);
  GomNotifyValueChanged(4, 5);
  EXPECT_EQ(host_.refreshed, (std::vector<std::pair<int, int>>{{12, 3}, {4, 5}}));
}

TEST_F(FacadeTest, ScreenForwarding) {
  appl_->RefreshScreenBindings();
  appl_->ReevaluateScreen();
  appl_->RefreshAfterLoad();
  appl_->MarkToolbarButton(ToolbarMark::kPrint, 7);
  appl_->MarkToolbarButton(ToolbarMark::kFile, 0);
  // The bindings' refresh reads the watched values again; a return of another version has every
  // task gone through again.
  EXPECT_EQ(host_.calls,
            (std::vector<std::string>{"baseline", "reset", "restart", "mark 8 7", "mark 512 0"}));
  EXPECT_EQ(appl_->GetCurrentScreenValue(), "waarde");
}

TEST_F(FacadeTest, ReleaseDataModelDeletesTheRoot) {
  // Releasing the data model deletes the root and also empties the calculation cache, down to a
  // capacity of 0.
  EXPECT_TRUE(ReleaseDataModel());
  EXPECT_EQ(appl_->GetDataRoot(), nullptr);
  EXPECT_EQ(CalcCache::Instance().Capacity(), 0u);
  // Without a root there is no return to save, and the save says so.
  EXPECT_FALSE(appl_->SaveReturn());
}

TEST_F(FacadeTest, DestroyReleasesThePendingControllers) {
  // Destroying the application makes exactly one host call: it releases the pending controllers.
  DestroyApplication();
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"release"}));
}

}  // namespace

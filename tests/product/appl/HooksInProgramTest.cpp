// The product's hooks over the product's own tree (XRCGOM with both requests and their send
// components) in the running program: the send state reset after a yes, the commands of the send
// screens and the closing question of an incomplete request.
#include <optional>
#include <string>
#include <vector>

#include "core/appl/ApplSeams.h"
#include "core/appl/CAppl.h"
#include "core/gom/CalcCache.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "product/appl/XRProductHooks.h"
#include "product/root/XRCGOM.h"
#include "tests/core/appl/ApplTestSupport.h"
#include "tests/product/StoredMembers.h"
#include "tests/support/RecordingPlatformFactory.h"

namespace {

using namespace appltest;
using namespace producttest;

// Every question the hooks may ask has a text of its own.
std::map<int, std::string> ProductMessages() {
  auto messages = DefaultMessages("ABCD");
  for (int number : {15343, 15346, 25511, 25512, 25514, 25515, 25516, 25517})
    messages[number] = "[" + std::to_string(number) + "]";
  return messages;
}

// Fiscal partners for the whole year: the partner's request and send component apply.
class PartnerModel : public TaxModelReads {
 public:
  bool HeeftFiscalePartner(XRCAangifte&) override { return true; }
  bool HasFiscalPartnerAnyTime(XRCAangifte&) override { return true; }
};

class HooksInProgramTest : public ApplFixture {
 protected:
  void SetUp() override {
    ApplFixture::SetUp();
    ProductParts parts;
    parts.makeRoot = [] { return std::make_unique<XRCGOM>(std::make_unique<PartnerModel>()); };
    productHooks.emplace(std::move(parts));
    ApplSeams().productHooks = &*productHooks;
    ASSERT_TRUE(StartAll(MakeProgramFolder(ProductMessages())))
        << ::testing::PrintToString(QueuedTexts());
    CalcCache::Instance().InvalidateAll();
  }

  std::optional<XRProductHooks> productHooks;
};

// A yes to the change of a sent request resets the send state through the filer's send
// component: the request no longer counts as sent (one done mark for both persons) and neither
// send as succeeded.
TEST_F(HooksInProgramTest, AYesResetsTheSendStateOfTheProductsSendComponents) {
  for (const char* path : {"/aangever.verzend.bDone", "/aangever.verzend.bVerzendOk",
                           "/partner.verzend.bDone", "/partner.verzend.bVerzendOk"}) {
    SetAt(path, GomValue::FromBool(true));
  }
  sink_.scriptedAnswers = {MessageAnswer::kYes};
  EXPECT_TRUE(ConfirmChangeAfterSend(0));
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"[25511][15346]"}));
  EXPECT_FALSE(Truth("/aangever.verzend.bDone"));
  EXPECT_FALSE(Truth("/aangever.verzend.bVerzendOk"));
  EXPECT_FALSE(Truth("/partner.verzend.bVerzendOk"));
  EXPECT_FALSE(Truth("/partner.verzend.bDone"));
}

TEST_F(HooksInProgramTest, ARefusalLeavesTheSendStateAlone) {
  SetAt("/aangever.verzend.bDone", GomValue::FromBool(true));
  SetAt("/aangever.verzend.bVerzendOk", GomValue::FromBool(true));
  sink_.scriptedAnswers = {MessageAnswer::kNo};
  EXPECT_FALSE(ConfirmChangeAfterSend(0));
  EXPECT_TRUE(Truth("/aangever.verzend.bDone"));
  EXPECT_TRUE(Truth("/aangever.verzend.bVerzendOk"));
}

TEST_F(HooksInProgramTest, TheBrowserCommandsOfTheSendScreen) {
  RecordingPlatformFactory factory;
  ScopedPlatformFactory scoped(factory);
  EXPECT_TRUE(ExecuteProductCommand(ProductCommand::kBrowserNotStarted));
  EXPECT_TRUE(Truth("/aangever.verzend.bBrowserStartNiet"));

  // Without a signing address an empty text goes to the clipboard.
  EXPECT_TRUE(ExecuteProductCommand(ProductCommand::kCopySigningAddress));
  EXPECT_EQ(factory.ClipboardText(), "");
  SetAt("/aangever.verzend.sUrl", GomValue::FromText("https://example.invalid/?berichtID=1"));
  EXPECT_TRUE(ExecuteProductCommand(ProductCommand::kCopySigningAddress));
  EXPECT_EQ(factory.ClipboardText(), "https://example.invalid/?berichtID=1");
  factory.SetClipboardAnswer(false);
  EXPECT_FALSE(ExecuteProductCommand(ProductCommand::kCopySigningAddress));
}

// A request whose pages are not done is incomplete: the closing question says so.
TEST_F(HooksInProgramTest, ClosingAnIncompleteJointRequestAsksAboutIt) {
  SetAt("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
  sink_.scriptedAnswers = {MessageAnswer::kNo};
  EXPECT_FALSE(ConfirmExit());
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"[25516][15343]"}));
}

// The hooks answer about the object they made, and only while it lives: once it is gone they
// have no root, and the closing question is not asked.
TEST_F(HooksInProgramTest, TheHooksKnowTheObjectTheyMadeUntilItGoes) {
  ASSERT_NE(productHooks->Application(), nullptr);
  EXPECT_EQ(productHooks->Application(), GetApplication());
  SetAt("/aangever.verzend.bBrowserStartNiet", GomValue::FromBool(false));
  EXPECT_TRUE(ExecuteProductCommand(ProductCommand::kBrowserNotStarted));

  DestroyApplication();
  EXPECT_EQ(productHooks->Application(), nullptr);
  static std::vector<std::string> missing;
  missing.clear();
  ApplSeams().missingHookListener = [](std::string_view hook, std::string_view) {
    missing.emplace_back(hook);
  };
  EXPECT_TRUE(ConfirmExit());
  EXPECT_FALSE(ExecuteProductCommand(ProductCommand::kBrowserNotStarted));
  ApplSeams().missingHookListener = nullptr;
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_EQ(missing, (std::vector<std::string>{"ConfirmExit", "ExecuteProductCommand(802)"}));
}

// Hooks that go before their object leave it working: it no longer reaches them.
TEST_F(HooksInProgramTest, TheObjectOutlivesItsHooks) {
  productHooks.reset();
  ApplSeams().productHooks = nullptr;
  ASSERT_NE(GetApplication(), nullptr);
  DestroyApplication();
  EXPECT_EQ(GetApplication(), nullptr);
}

// Leaving the partner's screen after the partner's citizen number changed reopens the couple's
// tasks: the application object snapshots the product's rules when the screen opens and applies
// them when it is left.
TEST_F(HooksInProgramTest, LeavingThePartnersScreenUnticksThroughTheApplication) {
  CAppl* appl = GetApplication();
  ASSERT_NE(appl, nullptr);
  SetAt("/partner.soFi.sNr", GomValue::FromText("111222333"));
  SetAt("/aangever.box2.bDone", GomValue::FromBool(true));
  SetAt("/partner.oversit.bDone", GomValue::FromBool(true));
  ASSERT_TRUE(appl->SnapshotUntickRules("PARTNER"));
  SetAt("/partner.soFi.sNr", GomValue::FromText("123456782"));
  ASSERT_TRUE(appl->ApplyUntickRules("PARTNER"));
  EXPECT_FALSE(Truth("/aangever.box2.bDone"));
  EXPECT_FALSE(Truth("/partner.oversit.bDone"));
}

}  // namespace

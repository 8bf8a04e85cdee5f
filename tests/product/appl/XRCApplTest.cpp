// The product's application object and its hooks.
#include <filesystem>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "core/appl/ApplSeams.h"
#include "core/appl/CAppl.h"
#include "core/gom/CalcCache.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/iface/FormEngineHost.h"
#include "core/iface/IfaceSeams.h"
#include "core/savefile/BuildStamp.h"
#include "core/util/Clock.h"
#include "formengine/FormEngineContext.h"
#include "platform/SettingsStore.h"
#include "product/appl/ApplicationTakeOver.h"
#include "product/appl/ProductApplicationHost.h"
#include "product/appl/SendService.h"
#include "product/appl/XRCAppl.h"
#include "product/appl/XRProductHooks.h"
#include "product/takeover/COvernemen.h"
#include "tests/core/appl/ApplTestSupport.h"
#include "tests/product/StoredMembers.h"
#include "tests/support/StubFormEngineHost.h"

namespace fs = std::filesystem;
using namespace appltest;
using namespace producttest;

namespace {

// The hook names reported missing, in order; the listener is a free function with no state of its
// own, so it appends here, and SetUp clears the list so each test sees only its own reports.
std::vector<std::string> g_missing;

// Only the hook's name is kept; the second argument is ignored.
void RecordMissing(std::string_view hook, std::string_view) { g_missing.emplace_back(hook); }

// Each listed message number gets the text "[number]", so a shown text such as
// "[25520][3110][15235][15346]" tells which messages were joined and in what order.
std::map<int, std::string> ProductMessages(std::string_view edition) {
  auto messages = DefaultMessages(edition);
  for (int number :
       {3110, 15235, 15343, 15346, 25511, 25512, 25514, 25515, 25516, 25517, 25520, 25521})
    messages[number] = "[" + std::to_string(number) + "]";
  return messages;
}

class XRCApplTest : public ApplFixture {
 protected:
  // By default the application gets the test root and the listener; a test wanting other parts
  // calls UseParts again before Start.
  void SetUp() override {
    ApplFixture::SetUp();
    UseParts(RootOnly());
    ApplSeams().missingHookListener = &RecordMissing;
    g_missing.clear();
  }
  // The product's hooks with the parts the program entry would hand in; the application object
  // made afterwards takes them.
  void UseParts(ProductParts parts) {
    // emplace destroys any earlier hooks in place; the optional's storage keeps its address, so
    // the seam's pointer stays valid across calls.
    productHooks_.emplace(std::move(parts));
    ApplSeams().productHooks = &*productHooks_;
  }
  // The test root in place of the product root; sending is not there.
  static ProductParts RootOnly() {
    ProductParts parts;
    parts.makeRoot = [] { return std::make_unique<TestRoot>(); };
    return parts;
  }
  // The start is expected to succeed, with the queued texts printed if it does not; the object is
  // still returned so the test can go on.
  XRCAppl& Start(std::string_view edition = "ABCD") {
    EXPECT_TRUE(StartAll(MakeProgramFolder(ProductMessages(edition))))
        << ::testing::PrintToString(QueuedTexts());
    return *static_cast<XRCAppl*>(GetApplication());
  }

  std::optional<XRProductHooks> productHooks_;
};

TEST_F(XRCApplTest, Identity) {
  XRCAppl& appl = Start();
  EXPECT_EQ(appl.GetTitle(), "Tarvalon 2013");
  EXPECT_EQ(appl.GetTaxYear(), 2013);
  EXPECT_EQ(appl.GetVersionMajor(), 1);
  EXPECT_EQ(appl.GetVersionMinor(), 10);
  EXPECT_EQ(appl.GetBuildNumber(), 1130);
  EXPECT_EQ(appl.GetRevisionNumber(), 2350);
  EXPECT_EQ(appl.GetVersionText(), "11");
  EXPECT_EQ(appl.GetProductCode(), "XR");
  EXPECT_EQ(appl.GetExtraCode(), "XR");
  EXPECT_EQ(appl.GetDocumentTypeCode(), 0x5852);
  EXPECT_EQ(appl.GetFileManagerHelpTopic(), 815);
  EXPECT_EQ(appl.GetSendHelpTopic(), 5006);
  EXPECT_EQ(appl.GetHelpTopicA(), -1);
  EXPECT_EQ(appl.GetHelpTopicB(), -1);
  EXPECT_EQ(appl.GetHelpTopicC(), -1);
  EXPECT_EQ(appl.GetDeadlineYear(), 2015);
  EXPECT_EQ(appl.GetProductFile().HeaderText(), "Verzoek XR2013\r\n\x1a");
  EXPECT_EQ(appl.GetProductFile().FileName(), "xr2013.xrd");
  EXPECT_EQ(appl.GetPlatformLetter(), 'W');
  EXPECT_EQ(appl.FormCode(), "QF 418K - 6W47RAP9W");
  EXPECT_TRUE(appl.QueryOptionA());
  EXPECT_TRUE(appl.QueryXmlOption());
  // The calculation cache is sized to hold 1000 entries once the application has started.
  EXPECT_EQ(CalcCache::Instance().Capacity(), 1000u);
  EXPECT_EQ(appl.GetBuildStamp(), savefile::BuildStamp());
  // The stamp equals the build's own stamp and has the length of a date-and-time text of the shown
  // form, so the check does not depend on when the build ran.
  EXPECT_EQ(appl.GetBuildStamp().size(), std::string("Dec  1 2012 00:00:17").size());
}

TEST_F(XRCApplTest, DocumentKinds) {
  XRCAppl& appl = Start();
  const auto rows = appl.GetDocumentKinds();
  // Three rows: this year's request first, then two earlier-year kinds, both with kind mask 2.
  ASSERT_EQ(rows.size(), 3u);
  const DocumentKind expected[] = {
      {"Verzoek XR2013\r\n\x1a", ".XRD", "Tarvalon", 0x5852, 2013, true, 1},
      {"Aangifte IB2012\r\n\x1a", ".IBD", "Aangifte inkomstenbelasting", 0x4942, 2012, true, 2},
      {"Verzoek XR2012\r\n\x1a", ".XRD", "Tarvalon", 0x5852, 2012, true, 2},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].headerText, expected[i].headerText);
    EXPECT_EQ(rows[i].extension, expected[i].extension);
    EXPECT_EQ(rows[i].description, expected[i].description);
    EXPECT_EQ(rows[i].typeCode, expected[i].typeCode);
    EXPECT_EQ(rows[i].year, expected[i].year);
    EXPECT_EQ(rows[i].enabled, expected[i].enabled);
    EXPECT_EQ(rows[i].kindMask, expected[i].kindMask);
  }
  EXPECT_EQ(FindDocumentKind(4), &rows[0]);
  EXPECT_FALSE(IsKnownProductType());
}

// The last second of 30 April of the deadline year is still in time; midnight of 1 May is after.
// Each fake clock lives in its own block, so the first is gone before the second is set.
TEST_F(XRCApplTest, DeadlineIsTheThirtiethOfAprilOfTheDeadlineYear) {
  XRCAppl& appl = Start();
  {
    ScopedClock clock(LocalDateTime{2015, 4, 30, 23, 59, 59});
    EXPECT_FALSE(appl.AfterDeadline());
  }
  {
    ScopedClock clock(LocalDateTime{2015, 5, 1, 0, 0, 0});
    EXPECT_TRUE(appl.AfterDeadline());
  }
}

TEST_F(XRCApplTest, PinEditionsUsePin) { EXPECT_TRUE(Start("RZOL").UsesPin()); }

TEST_F(XRCApplTest, BrowserEditionsDoNotUsePin) { EXPECT_FALSE(Start("ABCD").UsesPin()); }

// The start alone succeeds; the missing file shows only when resources are checked, where its path
// is reported, and when they are opened, which fails and queues one not-found message naming it.
TEST_F(XRCApplTest, SendFilesAreRequiredOutsideTheNoSendEdition) {
  const std::string program = MakeProgramFolder(ProductMessages("QZOL"));
  const fs::path settings = DataFilePath(program, DataFile::kConnectionSettings);
  fs::remove(settings);
  ASSERT_TRUE(StartApplication(program));
  std::string missing;
  EXPECT_FALSE(GetApplication()->ResourceFilesPresent(&missing));
  EXPECT_EQ(missing, settings.string());
  EXPECT_FALSE(GetApplication()->OpenResources());
  EXPECT_EQ(QueuedTexts(),
            (std::vector<std::string>{"Bestand " + settings.string() + " niet gevonden."}));
}

// A data folder is set in the settings before the start; in this edition the start succeeds with
// all three send files removed.
TEST_F(XRCApplTest, NoSendEditionStartsWithoutTheSendFiles) {
  const std::string program = MakeProgramFolder(ProductMessages("RZEM"));
  ASSERT_TRUE(WriteRegistrySetting("xr2013", "Bestanden", "Data", (temp_ / "data").string()));
  for (DataFile file :
       {DataFile::kConnectionSettings, DataFile::kCertificate, DataFile::kMessageTemplates})
    fs::remove(DataFilePath(program, file));
  EXPECT_TRUE(StartAll(program)) << ::testing::PrintToString(QueuedTexts());
}

// Parts with no makeRoot: the start fails and the listener gets exactly one report, from the
// root's creation.
TEST_F(XRCApplTest, WithoutTheProductRootStartUpFailsAndSaysSo) {
  UseParts({});
  EXPECT_FALSE(StartApplication(MakeProgramFolder(ProductMessages("ABCD"))));
  EXPECT_EQ(g_missing, (std::vector<std::string>{"XRCAppl::CreateRoot"}));
}

// The root-only parts bring no send service, so Send fails and the report names the application's
// own Send.
TEST_F(XRCApplTest, WithoutTheSendOperationSendFailsAndSaysSo) {
  XRCAppl& appl = Start();
  EXPECT_FALSE(appl.Send());
  EXPECT_EQ(g_missing, (std::vector<std::string>{"XRCAppl::Send"}));
}

TEST_F(XRCApplTest, SendGoesThroughTheSendService) {
  // The composition root hands the started object its send service.
  class CountingService : public SendService {
   public:
    CountingService(XRCAppl& application, int& calls)
        : SendService(application, {}), calls_(calls) {}

   protected:
    bool RunPrefill(const std::vector<std::string>&, const PrefillTargets&) override {
      ++calls_;
      return true;
    }
    bool RunPin(const std::vector<std::string>&, std::string_view) override {
      ++calls_;
      return true;
    }

   private:
    int& calls_;
  };
  int calls = 0;
  UseParts(RootOnly());
  XRCAppl& appl = Start();
  appl.SetSendService(std::make_unique<CountingService>(appl, calls));
  // The test root is not this product's: the service refuses before any run.
  EXPECT_FALSE(appl.Send());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(g_missing, (std::vector<std::string>{"SendService::Send"}));
}

// RefreshAfterLoad clears a take-over busy flag left set on the data root.
TEST_F(XRCApplTest, RefreshAfterLoadClearsTheTakeOverBusyFlag) {
  XRCAppl& appl = Start();
  appl.GetDataRoot()->SetTakeOverBusy(true);
  appl.RefreshAfterLoad();
  EXPECT_FALSE(appl.GetDataRoot()->IsTakeOverBusy());
}

// --- hooks ---------------------------------------------------------------------------------------

TEST_F(XRCApplTest, ChangeOfAnUnsentRequestAsksNothing) {
  Start();
  // With nothing sent, flag 0 is agreed to at once and no question is shown.
  EXPECT_TRUE(ConfirmChangeAfterSend(0));
  EXPECT_TRUE(sink_.shown.empty());
}

struct QuestionCase {
  const char* name;
  const char* edition;
  bool joint;
  const char* expected;
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class ChangeAfterSendTest : public XRCApplTest,
                            public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(ChangeAfterSendTest, AsksTheEditionsQuestion) {
  const QuestionCase& c = GetParam();
  XRCAppl& appl = Start(c.edition);
  // The test root's joint flag picks the question's first message.
  static_cast<TestRoot*>(appl.GetDataRoot())->joint = c.joint;
  SetAt("/aangever.verzend.bDone", GomValue::FromBool(true));
  SetAt("/aangever.verzend.bVerzendOk", GomValue::FromBool(true));
  sink_.scriptedAnswers = {MessageAnswer::kNo};
  // Answering No refuses the change, so the call returns false and the send state stays as it was.
  EXPECT_FALSE(ConfirmChangeAfterSend(0));
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{c.expected}));
  EXPECT_TRUE(ValueAt("/aangever.verzend.bDone").IsTrue());  // refused: untouched
}

// Browser editions show two parts and PIN editions four; joint changes only the first part, for
// instance 25520 becomes 25521.
const QuestionCase kQuestions[] = {
    {"Browser", "ABCD", false, "[25511][15346]"},
    {"BrowserJoint", "ABCD", true, "[25512][15346]"},
    {"Pin", "QZOL", false, "[25520][3110][15235][15346]"},
    {"PinJoint", "QZOL", true, "[25521][3110][15235][15346]"},
};

INSTANTIATE_TEST_SUITE_P(Editions, ChangeAfterSendTest, ::testing::ValuesIn(kQuestions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(XRCApplTest, YesWithFlagZeroResetsTheSendState) {
  Start();
  SetAt("/aangever.verzend.bDone", GomValue::FromBool(true));
  SetAt("/aangever.verzend.bVerzendOk", GomValue::FromBool(true));
  SetAt("/partner.verzend.bVerzendOk", GomValue::FromBool(true));
  sink_.scriptedAnswers = {MessageAnswer::kYes};
  // Yes with flag 0 clears the filer's done and accepted flags and the partner's accepted flag.
  EXPECT_TRUE(ConfirmChangeAfterSend(0));
  EXPECT_FALSE(ValueAt("/aangever.verzend.bDone").IsTrue());
  EXPECT_FALSE(ValueAt("/aangever.verzend.bVerzendOk").IsTrue());
  EXPECT_FALSE(ValueAt("/partner.verzend.bVerzendOk").IsTrue());
}

TEST_F(XRCApplTest, CommandTenAsksButNeverResets) {
  Start();
  SetAt("/aangever.verzend.bDone", GomValue::FromBool(true));
  sink_.scriptedAnswers = {MessageAnswer::kYes};
  // The confirm command asks once and succeeds on Yes, but the done flag stays set.
  EXPECT_TRUE(ExecuteProductCommand(ProductCommand::kConfirmChange));
  EXPECT_EQ(sink_.shown.size(), 1u);
  EXPECT_TRUE(ValueAt("/aangever.verzend.bDone").IsTrue());
}

TEST_F(XRCApplTest, NothingIsAskedOnTheSendScreens) {
  class ScreenHost : public StubFormEngineHost {
   public:
    // The name of a send screen; on it the change goes through without a question and the send
    // state is kept.
    std::string CurrentTaskScreenName() override { return "VERZEPIN"; }
  } host;
  Start();
  // Set after Start, this host replaces the fixture's stub for the rest of the test.
  IfaceSeams().formEngine = &host;
  SetAt("/aangever.verzend.bDone", GomValue::FromBool(true));
  EXPECT_TRUE(ConfirmChangeAfterSend(0));
  EXPECT_TRUE(sink_.shown.empty());
  EXPECT_TRUE(ValueAt("/aangever.verzend.bDone").IsTrue());
  // The host dies with this test; the fixture's end must not reach it.
  IfaceSeams().formEngine = nullptr;
}

// The guard of the facade reaches the product's question through the hook.
TEST_F(XRCApplTest, FacadeGuardAsksTheProductsQuestion) {
  XRCAppl& appl = Start();
  SetAt("/aangever.verzend.bDone", GomValue::FromBool(true));
  // The call with true shows nothing; only the two calls inside the transaction ask, as the two
  // shown texts confirm.
  EXPECT_TRUE(GuardSentState(true, 1));
  ASSERT_TRUE(appl.BeginTransaction());
  sink_.scriptedAnswers = {MessageAnswer::kNo};
  // No keeps the sent flag and refuses; Yes then clears it and agrees.
  EXPECT_FALSE(GuardSentState(false, 1));
  EXPECT_TRUE(IsSentFlagSet());
  sink_.scriptedAnswers = {MessageAnswer::kYes};
  EXPECT_TRUE(GuardSentState(false, 1));
  EXPECT_FALSE(IsSentFlagSet());
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"[25511][15346]", "[25511][15346]"}));
  // Ends the transaction opened above, undoing the cleared flag.
  EXPECT_TRUE(appl.RollbackTransaction());
}

struct ExitCase {
  const char* name;
  bool done;
  bool sent;
  bool joint;
  const char* expected;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ConfirmExitTest : public XRCApplTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ConfirmExitTest, AsksByTheStateOfTheRequest) {
  const ExitCase& c = GetParam();
  XRCAppl& appl = Start();
  auto* root = static_cast<TestRoot*>(appl.GetDataRoot());
  root->done = c.done;
  root->joint = c.joint;
  // The root's done and joint flags and the send flag set the state; every question is answered
  // Yes, so exit is always agreed to.
  SetAt("/aangever.verzend.bDone", GomValue::FromBool(c.sent));
  sink_.scriptedAnswers = {MessageAnswer::kYes};
  EXPECT_TRUE(ConfirmExit());
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{c.expected}));
}

// A sent request shows only 15343; otherwise one message goes ahead of it, chosen by completeness
// and by joint.
const ExitCase kExits[] = {
    {"Sent", true, true, false, "[15343]"},
    {"CompleteNotSent", true, false, false, "[25515][15343]"},
    {"CompleteNotSentJoint", true, false, true, "[25514][15343]"},
    {"Incomplete", false, false, false, "[25517][15343]"},
    {"IncompleteJoint", false, false, true, "[25516][15343]"},
};

INSTANTIATE_TEST_SUITE_P(States, ConfirmExitTest, ::testing::ValuesIn(kExits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(XRCApplTest, RootHooks) {
  XRCAppl& appl = Start();
  auto* root = static_cast<TestRoot*>(appl.GetDataRoot());
  // HasFiscalPartner follows the test root's flag.
  EXPECT_FALSE(HasFiscalPartner());
  root->fiscalPartner = true;
  EXPECT_TRUE(HasFiscalPartner());

  SetLeveranciersCode(GomValue::FromText("QZOL"));
  SetVersieNummer(GomValue::FromText("12"));
  EXPECT_EQ(ValueAt("/leveranciersCode").Text(), "QZOL");
  EXPECT_EQ(ValueAt("/versieNummer").Text(), "12");

  // A space until /beheer.keuze holds a character.
  EXPECT_EQ(GetBeheerKeuze(), ' ');
  SetAt("/beheer.keuze", GomValue::FromChar('M'));
  EXPECT_EQ(GetBeheerKeuze(), 'M');
}

TEST_F(XRCApplTest, CommandsWithoutTheProductsSendComponentSaySo) {
  Start();
  // Both commands need the product's send component, which the test root lacks, so each fails and
  // reports its own number.
  EXPECT_FALSE(ExecuteProductCommand(ProductCommand::kBrowserNotStarted));
  EXPECT_FALSE(ExecuteProductCommand(ProductCommand::kCopySigningAddress));
  EXPECT_EQ(g_missing,
            (std::vector<std::string>{"ExecuteProductCommand(802)", "ExecuteProductCommand(803)"}));
  // A script may name a number this product has no command for: it does nothing.
  EXPECT_TRUE(ExecuteProductCommand(static_cast<ProductCommand>(1)));
}

}  // namespace

namespace {

TEST_F(XRCApplTest, TheTakeOverScreenKeepsItselfOutOfTheTaskHistoryOnce) {
  XRCAppl& appl = Start();
  ApplicationTakeOverPlatform program(appl);
  COvernemen takeOver;
  takeOver.SetPlatform(&program);
  // The mark starts cleared; the take-over screen's ACTNietInTaakHistory sets it through the
  // platform, and each take reads and clears it, so only the first take after it answers true.
  EXPECT_FALSE(appl.TakeKeepOutOfTaskHistory());
  EXPECT_TRUE(takeOver.ACTNietInTaakHistory().IsTrue());
  EXPECT_TRUE(appl.TakeKeepOutOfTaskHistory());
  EXPECT_FALSE(appl.TakeKeepOutOfTaskHistory()) << "taking the mark clears it";
}

}  // namespace

namespace {

// The hosts the program hands the application object's parts are made with that object and go
// with it: the form engine never asks a host of an object that is gone.
TEST_F(XRCApplTest, TheFormEnginesHostIsMadeWithTheApplicationObjectAndGoesWithIt) {
  const ScopedFormEngineContext engine;
  ProductParts parts = RootOnly();
  const XRCAppl* madeWith = nullptr;
  // The host factory receives the application object being built, which lets the test compare it
  // with the started object.
  parts.makeApplicationHost = [&madeWith](XRCAppl& application) {
    madeWith = &application;
    return std::make_unique<ProductApplicationHost>(application);
  };
  UseParts(std::move(parts));
  XRCAppl& appl = Start();
  EXPECT_EQ(madeWith, &appl);
  ASSERT_NE(appl.FormEngineApplication(), nullptr);
  // The engine is pointed at the application's host; destroying the application must reset that
  // pointer to null.
  Engine().application = appl.FormEngineApplication();
  EXPECT_EQ(Engine().application->DataRoot(), appl.GetDataRoot());
  DestroyApplication();
  EXPECT_EQ(Engine().application, nullptr);
}

TEST_F(XRCApplTest, WithoutPartsForThemTheApplicationObjectMakesNoHosts) {
  XRCAppl& appl = Start();
  // The root-only parts have no makeApplicationHost, so no host is made and none is handed to the
  // form engine.
  EXPECT_EQ(appl.FormEngineApplication(), nullptr);
}

}  // namespace

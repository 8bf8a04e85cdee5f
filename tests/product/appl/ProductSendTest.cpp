// The product's send operation and the backup of the saved return after a PIN send, in an
// XRCAppl with the product's root (the tax model's answers faked) over a built resource folder,
// the real saved-return file in a private home and a send service whose runs are recorded.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include "core/appl/ApplSeams.h"
#include "core/appl/CAppl.h"
#include "core/gom/CalcCache.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/iface/IfaceSeams.h"
#include "core/util/UtilSeams.h"
#include "product/appl/ReturnBackup.h"
#include "product/appl/SendService.h"
#include "product/appl/XRCAppl.h"
#include "product/appl/XRProductHooks.h"
#include "tests/core/appl/ApplTestSupport.h"
#include "tests/product/appl/ProductFixture.h"

namespace fs = std::filesystem;
using namespace appltest;
using namespace producttest;

namespace {

constexpr char kFilerNumber[] = "123456782";
constexpr char kPartnerNumber[] = "111222333";

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The send runs as the send service starts them: each run is recorded with what the program held
// while it ran; the answers are the test's.
struct SendLog {
  struct Run {
    std::string path;  // "pin" or "browser"
    std::vector<std::string> numbers;
    std::string messageType;
    std::string urlPath;     // below the filer's request
    std::string digestPath;  // below each person's
    int helpTopic = 0;
    bool filerOk = false;
    bool partnerOk = false;
    bool done = false;
    bool savedBefore = false;
  };

  std::vector<Run> runs;
  bool pinResult = true;
  bool browserResult = true;
  std::function<void()> duringPinSend;
};

std::string PathText(const ReadPath& path) {
  return std::string(path.Component()) + "." + std::string(path.Member());
}

class RecordedSendService : public SendService {
 public:
  RecordedSendService(XRCAppl& application, SendServiceParts parts, SendLog& log)
      : SendService(application, std::move(parts)), log_(log) {}

 protected:
  bool RunPin(const std::vector<std::string>& numbers, std::string_view type) override {
    SendLog::Run run = Record("pin", numbers);
    run.messageType = std::string(type);
    log_.runs.push_back(run);
    if (log_.duringPinSend) log_.duringPinSend();
    return log_.pinResult;
  }
  bool RunPrefill(const std::vector<std::string>& numbers, const PrefillTargets& targets) override {
    SendLog::Run run = Record("browser", numbers);
    run.urlPath = PathText(targets.signingAddress);
    run.digestPath = PathText(targets.digest);
    log_.runs.push_back(run);
    return log_.browserResult;
  }

 private:
  static SendLog::Run Record(std::string path, const std::vector<std::string>& numbers) {
    SendLog::Run run;
    run.path = std::move(path);
    run.numbers = numbers;
    CAppl* appl = GetApplication();
    run.helpTopic = appl->GetSendHelpTopic();
    run.filerOk = Truth("/aangever.verzend.bVerzendOk");
    run.partnerOk = Truth("/partner.verzend.bVerzendOk");
    run.done = Truth("/aangever.verzend.bDone");
    run.savedBefore = fs::exists(appl->CurrentDataFileName());
    return run;
  }

  SendLog& log_;
};

std::map<int, std::string> SendMessages(std::string_view edition) {
  auto messages = DefaultMessages(edition);
  messages[1702] = "Reservekopie maken";
  messages[2920] = "Het bestand is beschadigd.";
  messages[2906] = "Niet gevonden. ";
  messages[3005] = "De map voor de reservekopie kan niet worden aangemaakt.";
  messages[3009] = "Het bestand bestaat niet.";
  messages[5015] = "Het PIN-bericht kan niet worden gemaakt.";
  messages[5115] = "Het bericht kan niet worden gemaakt.";
  return messages;
}

class ProductSendTest : public ProductFixture {
 protected:
  XRCAppl& Start(std::string_view edition) {
    EXPECT_TRUE(StartAll(MakeProgramFolder(SendMessages(edition))))
        << ::testing::PrintToString(QueuedTexts());
    auto& appl = *static_cast<XRCAppl*>(GetApplication());
    // As the program's composition root hands it over, with the runs recorded.
    SendServiceParts parts;
    parts.backup = [&appl] { return BackupReturn(appl); };
    appl.SetSendService(std::make_unique<RecordedSendService>(appl, std::move(parts), sends_));
    return appl;
  }

  // A completed request of the filer, with a fiscal partner (completed too) when asked, joining
  // the request when joint.
  void Complete(bool partner, bool joint) {
    SetAt("/aangever.soFi.sNr", GomValue::FromText(kFilerNumber));
    SetAt("/aangever.bDone", GomValue::FromBool(true));
    if (partner) {
      model_->SetFiscalPartner(true);
      SetAt("/partner.soFi.sNr", GomValue::FromText(kPartnerNumber));
      SetAt("/partner.bDone", GomValue::FromBool(true));
    }
    if (joint) SetAt("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
    CalcCache::Instance().InvalidateAll();
  }

  // The state an earlier send left.
  void MarkSent() {
    SetAt("/aangever.verzend.bDone", GomValue::FromBool(true));
    SetAt("/aangever.verzend.bVerzendOk", GomValue::FromBool(true));
    SetAt("/partner.verzend.bVerzendOk", GomValue::FromBool(true));
    SetAt("/aangever.verzend.bVerzondenEnGewijzigd", GomValue::FromBool(true));
  }

  fs::path Companion() {
    const fs::path folder = temp_ / "pelmo";
    fs::create_directories(folder);
    return folder;
  }

  SendLog sends_;
};

// --- the persons who file ------------------------------------------------------------------------

struct NumbersCase {
  const char* name;
  bool partner;
  bool joint;
  std::vector<std::string> expected;
};

void PrintTo(const NumbersCase& c, std::ostream* os) { *os << c.name; }

class SendNumbersTest : public ProductSendTest,
                        public ::testing::WithParamInterface<NumbersCase> {};

// The browser path: placed ready with the address and digest paths and the persons' numbers.
TEST_P(SendNumbersTest, TheBrowserPathPlacesTheRequestOfEachPersonWhoFiles) {
  const NumbersCase& c = GetParam();
  XRCAppl& appl = Start("ABCD");
  Complete(c.partner, c.joint);
  MarkSent();
  EXPECT_TRUE(appl.SendReturn());
  ASSERT_EQ(sends_.runs.size(), 1u);
  const SendLog::Run& run = sends_.runs[0];
  EXPECT_EQ(run.path, "browser");
  EXPECT_EQ(run.numbers, c.expected);
  EXPECT_EQ(run.urlPath, "verzend.sUrl");
  EXPECT_EQ(run.digestPath, "verzend.sDigest");
  // The PIN path's resets are not the browser path's.
  EXPECT_TRUE(run.filerOk);
  EXPECT_TRUE(Truth("/aangever.verzend.bVerzondenEnGewijzigd"));
}

TEST_P(SendNumbersTest, ThePinPathFilesTheRequestOfEachPersonWhoFiles) {
  const NumbersCase& c = GetParam();
  XRCAppl& appl = Start("QZOL");
  Complete(c.partner, c.joint);
  EXPECT_TRUE(appl.SendReturn());
  ASSERT_EQ(sends_.runs.size(), 1u);
  EXPECT_EQ(sends_.runs[0].path, "pin");
  EXPECT_EQ(sends_.runs[0].numbers, c.expected);
  EXPECT_EQ(sends_.runs[0].messageType, "IBPVZorgXR2013");
}

const NumbersCase kNumbers[] = {
    {"Single", false, false, {kFilerNumber, ""}},
    {"PartnerNotJoining", true, false, {kFilerNumber, ""}},
    {"Joint", true, true, {kFilerNumber, kPartnerNumber, ""}},
};

INSTANTIATE_TEST_SUITE_P(Requests, SendNumbersTest, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProductSendTest, TheBrowserPathAnswersTheSendsResult) {
  XRCAppl& appl = Start("ABCD");
  Complete(false, false);
  sends_.browserResult = false;
  EXPECT_FALSE(appl.Send());
  EXPECT_EQ(sends_.runs.size(), 1u);
}

// --- the PIN path --------------------------------------------------------------------------------

struct PinCase {
  const char* name;
  bool joint;
  bool sent;
};

void PrintTo(const PinCase& c, std::ostream* os) { *os << c.name; }

class PinSendTest : public ProductSendTest, public ::testing::WithParamInterface<PinCase> {};

TEST_P(PinSendTest, ResetsSavesAndSendsUnderTheSendHelpTopic) {
  const PinCase& c = GetParam();
  XRCAppl& appl = Start("QZOL");
  Complete(c.joint, c.joint);
  MarkSent();
  sends_.pinResult = c.sent;
  EXPECT_EQ(appl.Send(), c.sent);
  ASSERT_EQ(sends_.runs.size(), 1u);
  const SendLog::Run& run = sends_.runs[0];
  // While it runs: help topic 630, the request not done, and all of it saved. The persons' earlier
  // sends still count: an accepted person is never filed a second time (the send controllers
  // skip it); only a change of the request clears them.
  EXPECT_EQ(run.helpTopic, 630);
  EXPECT_TRUE(run.filerOk);
  EXPECT_TRUE(run.partnerOk);
  EXPECT_FALSE(run.done);
  EXPECT_TRUE(run.savedBefore);
  // A change after the send asks first.
  EXPECT_TRUE(appl.IsSentFlagSet());
  // Afterwards the send help topic is the product's again, and the request no longer counts as
  // changed after a send.
  EXPECT_EQ(appl.GetSendHelpTopic(), 5006);
  EXPECT_FALSE(Truth("/aangever.verzend.bVerzondenEnGewijzigd"));
}

const PinCase kPins[] = {
    {"Single", false, true},
    {"Joint", true, true},
    {"Refused", false, false},
};

INSTANTIATE_TEST_SUITE_P(Requests, PinSendTest, ::testing::ValuesIn(kPins),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProductSendTest, APinSendWithoutAnApplyingSendComponentDoesNothing) {
  XRCAppl& appl = Start("QZOL");
  SetAt("/aangever.soFi.sNr", GomValue::FromText(kFilerNumber));  // not completed
  MarkSent();
  EXPECT_FALSE(appl.Send());
  EXPECT_TRUE(sends_.runs.empty());
  EXPECT_TRUE(Truth("/aangever.verzend.bVerzendOk"));
  EXPECT_TRUE(Truth("/aangever.verzend.bDone"));
  EXPECT_EQ(appl.GetSendHelpTopic(), 5006);
}

TEST_F(ProductSendTest, AFailedSaveBeforeThePinSendSendsNothing) {
  XRCAppl& appl = Start("QZOL");
  Complete(false, false);
  // A folder where the saved return must go cannot be written over.
  fs::create_directories(appl.CurrentDataFileName());
  EXPECT_FALSE(appl.Send());
  EXPECT_TRUE(sends_.runs.empty());
}

TEST_F(ProductSendTest, AFailedSaveAfterThePinSendFailsTheSend) {
  XRCAppl& appl = Start("QZOL");
  Complete(false, false);
  MarkSent();
  const std::string path = appl.CurrentDataFileName();
  sends_.duringPinSend = [&] {
    fs::remove(path);
    fs::create_directories(path);
  };
  EXPECT_FALSE(appl.Send());
  EXPECT_EQ(sends_.runs.size(), 1u);
  EXPECT_EQ(appl.GetSendHelpTopic(), 5006);
  EXPECT_TRUE(Truth("/aangever.verzend.bVerzondenEnGewijzigd"));  // only after a saved send
}

TEST_F(ProductSendTest, WithoutTheProductsRootNothingIsSent) {
  ProductParts parts;
  parts.makeRoot = [] { return std::make_unique<TestRoot>(); };
  productHooks_.emplace(std::move(parts));
  XRCAppl& appl = Start("QZOL");
  EXPECT_FALSE(appl.Send());
  EXPECT_TRUE(sends_.runs.empty());
}

// Without message documents neither path sends; each says so with its own error.
struct NoDocumentsCase {
  const char* edition;
  const char* error;
};

class NoDocumentsTest : public ProductSendTest,
                        public ::testing::WithParamInterface<NoDocumentsCase> {};

TEST_P(NoDocumentsTest, NothingIsSent) {
  XRCAppl& appl = Start(GetParam().edition);
  Complete(false, false);
  appl.SetSendService(std::make_unique<SendService>(appl, SendServiceParts{}));
  EXPECT_FALSE(appl.Send());
  const std::vector<std::string> queued = QueuedTexts();
  ASSERT_FALSE(queued.empty());
  EXPECT_EQ(queued.front(), GetParam().error);
  EXPECT_FALSE(Truth("/aangever.verzend.bVerzendOk"));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, NoDocumentsTest,
    ::testing::Values(NoDocumentsCase{"QZOL", "Het PIN-bericht kan niet worden gemaakt."},
                      NoDocumentsCase{"ABCD", "Het bericht kan niet worden gemaakt."}),
    [](const auto& info) { return std::string(info.param.edition); });

// --- the backup after a PIN send ----------------------------------------------------------------

TEST_F(ProductSendTest, ASuccessfulPinSendBacksTheReturnUpIntoTheCompanionFolder) {
  XRCAppl& appl = Start("QZOL");
  appl.SetCompanionFolder(Companion().string());
  Complete(false, false);
  EXPECT_TRUE(appl.Send());
  const fs::path backup = Companion() / "XR2013" / "12345678.XRD";
  ASSERT_TRUE(fs::exists(backup));
  // The return as saved before the send's last save: the same request.
  EXPECT_FALSE(Read(backup).empty());
  EXPECT_TRUE(sink_.shown.empty()) << ::testing::PrintToString(ShownTexts());
}

TEST_F(ProductSendTest, BackupOutsideThePinEditionsIsRefused) {
  XRCAppl& appl = Start("ABCD");
  appl.SetCompanionFolder(Companion().string());
  EXPECT_FALSE(BackupReturn(appl));
  EXPECT_FALSE(fs::exists(Companion() / "XR2013"));
}

TEST_F(ProductSendTest, BackupWithoutACompanionFolderDoesNothing) {
  XRCAppl& appl = Start("QZOL");
  Complete(false, false);
  ASSERT_TRUE(appl.SaveReturn());
  EXPECT_TRUE(BackupReturn(appl));
  EXPECT_TRUE(sink_.shown.empty());
}

TEST_F(ProductSendTest, BackupCopiesTheSavedReturn) {
  XRCAppl& appl = Start("QZOL");
  appl.SetCompanionFolder(Companion().string());
  EXPECT_EQ(appl.GetCompanionFolder().back(), '\\');  // as the settings keep it
  EXPECT_EQ(BackupFolder(appl), Companion().string() + "/XR2013/");
  Complete(false, false);
  ASSERT_TRUE(appl.SaveReturn());
  EXPECT_TRUE(BackupReturn(appl));
  const fs::path backup = Companion() / "XR2013" / "12345678.XRD";
  ASSERT_TRUE(fs::exists(backup));
  EXPECT_EQ(Read(backup), Read(appl.CurrentDataFileName()));
  // It holds incomes and citizen numbers: the user's alone, whatever the process's mask.
  EXPECT_EQ(fs::status(backup).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(backup.parent_path()).permissions(), fs::perms::owner_all);
  // The probe of the folder is gone.
  EXPECT_FALSE(fs::exists(Companion() / "brixtal.$$$"));
  // Backed up again, the backup is replaced.
  SetAt("/aangever.sNaam", GomValue::FromText("Jansen"));
  ASSERT_TRUE(appl.SaveReturn());
  EXPECT_TRUE(BackupReturn(appl));
  EXPECT_EQ(Read(backup), Read(appl.CurrentDataFileName()));
}

// The backup is written beside the earlier one and takes its name only when complete: a disk
// that fills up halfway leaves the earlier backup as it was.
TEST_F(ProductSendTest, ABackupThatFailsHalfwayKeepsTheEarlierBackup) {
  XRCAppl& appl = Start("QZOL");
  appl.SetCompanionFolder(Companion().string());
  Complete(false, false);
  ASSERT_TRUE(appl.SaveReturn());
  ASSERT_GT(Read(appl.CurrentDataFileName()).size(), 256u);
  fs::create_directories(Companion() / "XR2013");
  const fs::path backup = Companion() / "XR2013" / "12345678.XRD";
  std::ofstream(backup) << "the earlier backup";
  {
    // No file may grow beyond 256 bytes: a longer write fails (EFBIG) instead of ending us.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlim_t previous = limit.rlim_cur;
    limit.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_TRUE(BackupReturn(appl));  // the send stands
    limit.rlim_cur = previous;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
  }
  EXPECT_EQ(Read(backup), "the earlier backup");
  EXPECT_EQ(ShownTexts(),
            (std::vector<std::string>{"De map voor de reservekopie kan niet worden aangemaakt."}));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Companion() / "XR2013"))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"12345678.XRD"}) << "nothing half-written is left";
}

TEST_F(ProductSendTest, AReturnKeptInTheBackupFolderIsNotCopiedOntoItself) {
  XRCAppl& appl = Start("QZOL");
  appl.SetCompanionFolder(Companion().string());
  Complete(false, false);
  fs::create_directories(Companion() / "XR2013");
  const fs::path kept = Companion() / "XR2013" / "12345678.xrd";
  appl.GetDataRoot()->SetDataFilePath(kept.string());
  ASSERT_TRUE(appl.SaveReturn());
  const std::string saved = Read(kept);
  EXPECT_TRUE(BackupReturn(appl));
  EXPECT_FALSE(fs::exists(Companion() / "XR2013" / "12345678.XRD"));
  EXPECT_EQ(Read(kept), saved);
}

TEST_F(ProductSendTest, AFullDriveAsksAndNotRetryingSkipsTheBackup) {
  XRCAppl& appl = Start("QZOL");
  appl.SetCompanionFolder(Companion().string());
  Complete(false, false);
  ASSERT_TRUE(appl.SaveReturn());
  UtilSeams().freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(204799); };
  sink_.scriptedAnswers = {MessageAnswer::kOk, MessageAnswer::kCancel};
  EXPECT_TRUE(BackupReturn(appl));
  ASSERT_EQ(sink_.shown.size(), 2u);  // asked again after OK
  for (const QueuedMessage& message : sink_.shown) {
    EXPECT_EQ(message.kind, MessageKind::kError);
    EXPECT_EQ(message.buttonSet, ButtonSet::kOkCancel);
    EXPECT_EQ(message.title, "Reservekopie maken");
    EXPECT_EQ(message.text, "Het bestand is beschadigd.");  // the text of file result 3
  }
  EXPECT_FALSE(fs::exists(Companion() / "XR2013"));
}

TEST_F(ProductSendTest, AnUnwritableCompanionFolderAsksAsAMissingFile) {
  XRCAppl& appl = Start("QZOL");
  appl.SetCompanionFolder((temp_ / "missing").string());
  sink_.scriptedAnswers = {MessageAnswer::kCancel};
  EXPECT_TRUE(BackupReturn(appl));
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Het bestand bestaat niet."}));
}

TEST_F(ProductSendTest, ALinkInPlaceOfTheBackupIsNeverWrittenThrough) {
  XRCAppl& appl = Start("QZOL");
  appl.SetCompanionFolder(Companion().string());
  Complete(false, false);
  ASSERT_TRUE(appl.SaveReturn());
  fs::create_directories(Companion() / "XR2013");
  const fs::path elsewhere = temp_ / "elsewhere";
  std::ofstream(elsewhere) << "not a return";
  fs::create_symlink(elsewhere, Companion() / "XR2013" / "12345678.XRD");
  fs::create_symlink(elsewhere, Companion() / "brixtal.$$$");
  EXPECT_TRUE(BackupReturn(appl));
  EXPECT_EQ(Read(elsewhere), "not a return");
  EXPECT_EQ(ShownTexts(),
            (std::vector<std::string>{"De map voor de reservekopie kan niet worden aangemaakt."}));
}

TEST_F(ProductSendTest, ABackupFolderThatCannotBeMadeIsReported) {
  XRCAppl& appl = Start("QZOL");
  appl.SetCompanionFolder(Companion().string());
  Complete(false, false);
  ASSERT_TRUE(appl.SaveReturn());
  std::ofstream(Companion() / "XR2013") << "a file in the way";
  EXPECT_TRUE(BackupReturn(appl));
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0].kind, MessageKind::kError);
  EXPECT_TRUE(
      sink_.shown[0].text.ends_with("De map voor de reservekopie kan niet worden aangemaakt."))
      << sink_.shown[0].text;
}

}  // namespace

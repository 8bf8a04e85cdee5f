// The file-management actions against the real application object: the user's choice read from
// the root, the document kinds the facade enables, last year's folder found on disk, the return
// really emptied, the question 2109 from the real message archive, and a transaction that is
// really rolled back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/appl/ApplSeams.h"
#include "core/appl/CAppl.h"
#include "core/components/GenericValues.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/gom/TransLog.h"
#include "core/root/CGOM.h"
#include "formengine/controllers/ActionControllers.h"
#include "formengine/controllers/FileManagement.h"
#include "formengine/messages/MessageDialogQueue.h"
#include "product/appl/ProductApplicationHost.h"
#include "tests/core/appl/ApplTestSupport.h"
#include "tests/formengine/EngineDoubles.h"

namespace fs = std::filesystem;

namespace {

// The product's way to read the choice: the root's beheer.keuze.
class ChoiceHooks : public appltest::TestHooks {
 public:
  // Follows application, data root and file-management component in turn, and answers ' ' as soon
  // as any link in that chain is null.
  char GetBeheerKeuze() override {
    CAppl* appl = GetApplication();
    CGOM* root = appl != nullptr ? appl->GetDataRoot() : nullptr;
    CBeheer* beheer = root != nullptr ? root->FileManagement() : nullptr;
    return beheer != nullptr ? ValueAsChar(Read(beheer->keuze_)) : ' ';
  }
};

class FileManagementFacadeTest : public appltest::ApplFixture {
 protected:
  // The order matters: the hooks are installed before the program starts, the message archive is
  // given text 2109 so the dialog text can be compared, and the engine's application host is built
  // only once appl_ exists.
  void SetUp() override {
    ApplFixture::SetUp();
    ApplSeams().productHooks = &choiceHooks_;
    auto messages = appltest::DefaultMessages();
    messages[2109] = "Er zijn geen gegevens van vorig jaar gevonden.";
    // An ASSERT in SetUp stops the test before its body runs if the program folder cannot be
    // started.
    ASSERT_TRUE(StartAll(MakeProgramFolder(messages)));
    appl_ = GetApplication();
    queue_.emplace();  // after the application: the program's sink from now on
    // adapter_ is an optional because it can only be constructed over the application once
    // StartAll has made it.
    Engine().application = &adapter_.emplace(*appl_);
    Engine().screens = &screens_;
  }
  void TearDown() override {
    // The queue was created after the application started, so it is destroyed before the fixture
    // tears the application down.
    queue_.reset();
    ApplFixture::TearDown();
  }

  static MemberRef MemberAt(std::string_view path) {
    const MemberRef member = ResolveMember(path);
    // EXPECT rather than ASSERT: a wrong path is reported with the path, and the test then goes on
    // with a member that does not exist.
    EXPECT_TRUE(member.Exists()) << path;
    return member;
  }
  static void Set(std::string_view path, const GomValue& value) {
    MemberAt(path).Write(value, MemberWriteMode::kForced);
  }
  static GomValue Get(std::string_view path) { return MemberAt(path).ReadForced(); }
  // Writes the letter where ChoiceHooks reads it back, then runs the file-management choice action
  // as a click and returns what Execute answers.
  bool RunChoice(char letter) {
    Set("/beheer.keuze", GomValue::FromChar(letter));
    ActionController action(ControllerEvent::kClick,
                            static_cast<int>(ActionKind::kFileManagementChoice));
    return action.Execute(ControllerEvent::kClick);
  }
  // One flag per document kind, in the order GetDocumentKinds lists them.
  std::vector<bool> EnabledKinds() const {
    std::vector<bool> enabled;
    for (const DocumentKind& kind : appl_->GetDocumentKinds()) enabled.push_back(kind.enabled);
    return enabled;
  }
  // Control ids run from 1 up to and including ControlCount. Only the recording message controls
  // are kept, in creation order, so dialogs[0] is the first dialog shown.
  std::vector<MessageDialog> Dialogs() const {
    std::vector<MessageDialog> dialogs;
    for (std::size_t id = 1; id <= factory_.ControlCount(); ++id)
      if (const auto* control =
              dynamic_cast<const RecordingMessageControl*>(factory_.Control(static_cast<int>(id))))
        dialogs.push_back(control->Dialog());
    return dialogs;
  }

  ScopedFormEngineContext engine_;
  RecordingPlatformFactory factory_;
  // platform_ is initialised from factory_, which is why factory_ has to be declared above it.
  ScopedPlatformFactory platform_{factory_};
  RecordingScreens screens_;
  std::optional<ProductApplicationHost> adapter_;
  ChoiceHooks choiceHooks_;
  std::optional<MessageDialogQueue> queue_;
  CAppl* appl_ = nullptr;
};

TEST_F(FileManagementFacadeTest, ANewReturnEmptiesTheReturnAndMarksTheTakeOverDone) {
  Set("/aangever.sNaam", GomValue::FromText("Jansen"));
  ASSERT_TRUE(GuardSentState(true, 1));
  // 'Z' starts a new return: the main screen is asked to confirm leaving, and after that the name
  // is emptied, the sent flag is cleared and the take-over mark becomes 'J'.
  EXPECT_TRUE(RunChoice('Z'));
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"ConfirmLeave"}));
  EXPECT_TRUE(Get("/aangever.sNaam").IsEmpty());
  EXPECT_FALSE(IsSentFlagSet());
  EXPECT_EQ(appl_->GetDataRoot()->TakeOverMark(), 'J');
}

TEST_F(FileManagementFacadeTest, ANewReturnRefusedByTheMainScreenKeepsEverything) {
  Set("/aangever.sNaam", GomValue::FromText("Jansen"));
  // The main screen refuses to leave. The action still reports true, but the name and the
  // take-over mark are left as they were.
  screens_.leaveAnswer = false;
  EXPECT_TRUE(RunChoice('Z'));
  EXPECT_EQ(Get("/aangever.sNaam").Text(), "Jansen");
  EXPECT_NE(appl_->GetDataRoot()->TakeOverMark(), 'J');
}

TEST_F(FileManagementFacadeTest, LastYearsFolderOpensTheFileManager) {
  // Beside the data folder: <documents>/Cijnshuis/Tarvalon/2012/ with a request of 2012.
  const fs::path lastYear = fs::path(appl_->GetDataFolder()).parent_path().parent_path() / "2012";
  fs::create_directories(lastYear);
  std::ofstream(lastYear / "123456789.xrd") << "x";
  EXPECT_TRUE(RunChoice('M'));
  EXPECT_EQ(EnabledKinds(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{
                                "Cancel", "OpenFileManagerScreen " + lastYear.string() + "/"}));
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(FileManagementFacadeTest, WithoutLastYearsFolderTheUserIsAskedFirst) {
  // The two scripted answers belong to the two runs below. With answer 1 the file manager opens
  // without a folder; with answer 4 the run stops after Cancel.
  factory_.ScriptMessageAnswers({1, 4});
  EXPECT_TRUE(RunChoice('M'));
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"Cancel", "OpenFileManagerScreen"}));
  screens_.calls.clear();
  EXPECT_TRUE(RunChoice('M'));
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"Cancel"}));
  const std::vector<MessageDialog> dialogs = Dialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].text, "Er zijn geen gegevens van vorig jaar gevonden.");
  // Both the kind and the button set of the first dialog come from the message shown when no
  // earlier data exists.
  EXPECT_EQ(dialogs[0].kind, 1);
  EXPECT_EQ(dialogs[0].buttonSet, 3);
}

struct KindsCase {
  const char* name;
  char letter;
  std::vector<bool> enabled;  // the document kinds after the choice
};

class ChoiceKindsTest : public FileManagementFacadeTest,
                        public ::testing::WithParamInterface<KindsCase> {};

TEST_P(ChoiceKindsTest, EnablesTheDocumentKindsOfTheChoice) {
  const KindsCase& c = GetParam();
  EXPECT_TRUE(RunChoice(c.letter));
  EXPECT_EQ(EnabledKinds(), c.enabled);
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"Cancel", "OpenFileManagerScreen"}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChoiceKindsTest,
    ::testing::Values(KindsCase{"ManageShowsPrefillFiles", 'V', {false, false, false}},
                      KindsCase{"OpenShowsOwnFiles", 'O', {true, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileManagementFacadeTest, TheFileManagerWithoutClosingRunsInARolledBackTransaction) {
  Set("/aangever.sNaam", GomValue::FromText("Jansen"));
  bool activeWhileOpen = false;
  // Runs while the file manager is open: it records whether the transaction log is active and
  // changes the name, so the rollback can be seen afterwards.
  screens_.onCall = [&](const std::string& call) {
    if (!call.starts_with("OpenFileManagerScreen")) return;
    activeWhileOpen = TransLogIsActive();
    Set("/aangever.sNaam", GomValue::FromText("Pietersen"));  // a change made meanwhile
  };
  // With false the current screen is not closed first, so no Cancel is recorded before the file
  // manager opens on the given file.
  EXPECT_TRUE(OpenFileManagement(false, "/data/123456789.xrd"));
  EXPECT_TRUE(activeWhileOpen);
  EXPECT_FALSE(TransLogIsActive());
  // The change made while the file manager was open has been undone, which shows the transaction
  // was rolled back and not committed.
  EXPECT_EQ(Get("/aangever.sNaam").Text(), "Jansen");
  EXPECT_EQ(screens_.calls,
            (std::vector<std::string>{"OpenFileManagerScreen /data/123456789.xrd"}));
}

TEST_F(FileManagementFacadeTest, TheAboutBoxShowsTheApplicationsText) {
  ActionController about(ControllerEvent::kClick, static_cast<int>(ActionKind::kAbout));
  EXPECT_TRUE(about.Execute(ControllerEvent::kClick));
  const std::vector<MessageDialog> dialogs = Dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  // The about action shows a dialog titled "Informatie" whose text is the same text the
  // application returns from GetAboutText(1024).
  EXPECT_EQ(dialogs[0].title, "Informatie");
  EXPECT_EQ(dialogs[0].kind, 1);
  EXPECT_EQ(dialogs[0].text, appl_->GetAboutText(1024));
  EXPECT_TRUE(dialogs[0].text.starts_with("Tarvalon 2013 (Versie 1.10"));
}

}  // namespace

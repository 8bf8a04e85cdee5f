// The batch move of saved returns into the companion-program folder (Shift+F5 in a PIN edition),
// as the running program does it: the file dialog answers what the test scripts, the progress
// dialog and the questions are the recording factory's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/appl/CAppl.h"
#include "core/components/ModelHost.h"
#include "core/iface/IfaceSeams.h"
#include "core/root/CGOM.h"
#include "core/text/Cp1252.h"
#include "core/util/UtilSeams.h"
#include "formengine/FormEngineContext.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/views/BaseView.h"
#include "product/appl/BatchReturns.h"
#include "product/appl/ReturnBackup.h"
#include "tests/product/appl/BatchFixture.h"

namespace batchtest {
namespace {

using Strings = std::vector<std::string>;

class BatchMoveTest : public BatchFixture {
 protected:
  // Every test in this suite starts with the companion folder set and an empty call log.
  void SetUp() override {
    BatchFixture::SetUp();
    UseCompanion();
    // Clearing the log drops the calls made while the program started, so CallsStartingWith and
    // ProgressLines see only the move.
    factory_.ClearCalls();
  }

  // Files in the data folder (name, content); answers their paths in that order.
  Strings Returns(const std::vector<std::pair<std::string, std::string>>& files) {
    // The full data-folder paths are collected because that is the form the scripted file dialog
    // hands back.
    Strings paths;
    for (const auto& [name, content] : files) {
      WriteFile(DataFolder() / name, content);
      paths.push_back((DataFolder() / name).string());
    }
    return paths;
  }

  // A message's text as UTF-8, and as the call log quotes it.
  static std::string Text(MessageNumber number) { return cp1252::ToUtf8(ModelMessageText(number)); }
  // The call log quotes the message's own Windows-1252 text, so comparisons with logged calls use
  // it unconverted, while Text converts it for the UTF-8 lists.
  static std::string Logged(MessageNumber number) { return Quoted(ModelMessageText(number)); }
  // A file's progress line is message 2304's text followed directly by the file's name.
  static std::string Moving(const std::string& name) { return Text(2304_msg) + name; }
  // Gives "" when no progress line was added.
  std::string LastLine() const {
    const Strings lines = ProgressLines();
    return lines.empty() ? std::string() : lines.back();
  }
};

TEST_F(BatchMoveTest, MovesEveryChosenReturnAndSaysSoInItsProgress) {
  // Two returns are chosen, and a third is written but left out of the scripted selection.
  const Strings paths = Returns({{"12345678.xrd", "eerste"}, {"23456780.xrd", "tweede"}});
  WriteFile(DataFolder() / "34567890.xrd", "blijft");
  factory_.ScriptFileSelection(paths);

  EXPECT_TRUE(BatchCopyReturns(*GetApplication()));

  // The dialog over the data folder, titled 2300, listing the product's files.
  EXPECT_EQ(CallsStartingWith("SelectFiles("),
            Strings{"SelectFiles(" + Logged(2300_msg) + ", " + Logged(2108_msg) + ", \".xrd\", " +
                    Quoted(GetApplication()->GetDataFolder()) + ") -> [" + Quoted(paths[0]) + ", " +
                    Quoted(paths[1]) + "]"});
  // The move creates the companion folder, which then holds exactly the chosen names with their
  // contents.
  EXPECT_EQ(Names(Companion()), (Strings{"12345678.xrd", "23456780.xrd"}));
  EXPECT_EQ(ReadFile(Companion() / "12345678.xrd"), "eerste");
  EXPECT_EQ(ReadFile(Companion() / "23456780.xrd"), "tweede");
  // A move means the sources are gone from the data folder, not just copied.
  EXPECT_FALSE(fs::exists(paths[0]));
  EXPECT_FALSE(fs::exists(paths[1]));
  EXPECT_EQ(ReadFile(DataFolder() / "34567890.xrd"), "blijft") << "only the chosen ones move";
  // A moved return is the user's alone, as in the data folder.
  EXPECT_EQ(fs::status(Companion() / "12345678.xrd").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // The folder the move made is owner-only, 0700.
  EXPECT_EQ(fs::status(Companion()).permissions(), fs::perms::owner_all);

  // The progress: titled 2300, a line per file, the bar to its end, and the last line waits
  // for the user before the dialog goes.
  EXPECT_EQ(ProgressLines(),
            (Strings{Moving("12345678.xrd"), Moving("23456780.xrd"), Text(2303_msg)}));
  const Strings calls = factory_.Calls();
  // ASSERT is used because the checks below all depend on that dialog having been made.
  ASSERT_FALSE(CallsStartingWith("CreateProgressDialog(").empty());
  EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                         [](const std::string& call) {
                           return call.find(".SetTitle(" + Logged(2300_msg) + ")") !=
                                  std::string::npos;
                         }),
            calls.end());
  Strings bar;
  // Each SetPosition argument is kept with its parentheses. With two files the bar steps by 100 /
  // 2, giving 50 after the first file and 100 after the second.
  for (const std::string& call : calls)
    if (call.find(".SetPosition(") != std::string::npos) bar.push_back(call.substr(call.find('(')));
  EXPECT_EQ(bar, (Strings{"(50)", "(100)"}));
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& call) {
                            return call.find(".WaitForConfirm()") != std::string::npos;
                          }),
            1);
  // Afterwards the program goes on from an empty return; nothing was asked.
  EXPECT_EQ(GetApplication()->GetDataRoot()->CurrentDataFile(), "");
  EXPECT_TRUE(Dialogs().empty()) << ::testing::PrintToString(Dialogs());
  ExpectScreensAsBefore();
}

// As the user reaches it: Shift+F5 on the main screen.
TEST_F(BatchMoveTest, ShiftF5OnTheMainScreenMovesTheChosenReturns) {
  const Strings paths = Returns({{"12345678.xrd", "eerste"}});
  factory_.ScriptFileSelection(paths);
  // The main screen's view gets the key command the same way a keypress would reach it.
  BaseView* main = Engine().screens->MainScreen()->View();
  ASSERT_NE(main, nullptr);

  // The view handles the command, and the single SelectFiles call shows the batch move ran exactly
  // once.
  EXPECT_TRUE(main->KeyCommand(ViewCommand::kFiles, true));

  EXPECT_EQ(CallsStartingWith("SelectFiles(").size(), 1u);
  EXPECT_EQ(Names(Companion()), Strings{"12345678.xrd"});
  ExpectScreensAsBefore();
}

TEST_F(BatchMoveTest, AMoveFromTheCompanionFolderItselfReportsItAndMovesNothing) {
  // The companion folder is set to the data folder itself, so source and target are the same
  // place.
  GetApplication()->SetCompanionFolder(DataFolder().string());
  const Strings paths = Returns({{"12345678.xrd", "eerste"}, {"23456780.xrd", "tweede"}});
  factory_.ScriptFileSelection(paths);

  EXPECT_FALSE(BatchCopyReturns(*GetApplication()));

  // Message 2305's line is the only one, with no per-file line, so the move is refused before any
  // file is handled.
  EXPECT_EQ(ProgressLines(), Strings{Text(2305_msg)});
  EXPECT_EQ(ReadFile(paths[0]), "eerste");
  EXPECT_EQ(ReadFile(paths[1]), "tweede");
  // Exactly two entries show that no copy or staged file was left beside the sources.
  EXPECT_EQ(Names(DataFolder()).size(), 2u) << ::testing::PrintToString(Names(DataFolder()));
  ExpectScreensAsBefore();
}

TEST_F(BatchMoveTest, ACompanionFolderThatCannotBeMadeIsReportedWithItsName) {
  const fs::path unreachable = Companion() / "niet" / "te" / "maken";
  // The folder is set with a trailing backslash, and the reported name below shows it as "/".
  GetApplication()->SetCompanionFolder(unreachable.string() + "\\");
  const Strings paths = Returns({{"12345678.xrd", "eerste"}});
  factory_.ScriptFileSelection(paths);

  EXPECT_FALSE(BatchCopyReturns(*GetApplication()));

  // The line as logged, starting with "!", carries the folder's name.
  EXPECT_EQ(ProgressLines(),
            Strings{"!De map " + unreachable.string() + "/ kan niet worden aangemaakt."});
  EXPECT_EQ(ReadFile(paths[0]), "eerste");
  ExpectScreensAsBefore();
}

// --- a return of the same name in the companion folder ----------------------------------------

struct ReplaceCase {
  // The case name is used both as the test name's suffix and by PrintTo.
  const char* name;
  int answer;  // to the question (2 Yes, 3 No)
  // This is what BatchCopyReturns must answer.
  bool result;
  const char* kept;  // what the companion folder's file then holds
  // This says whether the chosen source is still in the data folder afterwards.
  bool sourceStays;
};

// gtest prints a parameter through PrintTo, so a failure names the case instead of dumping its
// bytes.
void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class SameNamedReturnTest : public BatchMoveTest,
                            public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(SameNamedReturnTest, IsAskedAbout) {
  const ReplaceCase& c = GetParam();
  fs::create_directories(Companion());
  // An earlier return of the same name is already in the companion folder.
  WriteFile(Companion() / "12345678.xrd", "eerder verplaatst");
  const Strings paths = Returns({{"12345678.xrd", "nieuw"}, {"23456780.xrd", "tweede"}});
  factory_.ScriptFileSelection(paths);
  // There is one answer, for the single question the clash raises.
  answers_ = {c.answer};

  EXPECT_EQ(BatchCopyReturns(*GetApplication()), c.result);

  // The question names the folder with a trailing "/".
  const std::string folder = Companion().string() + "/";
  // Only the clash asks a question; the second return has no match in the companion folder.
  ASSERT_EQ(Dialogs().size(), 1u) << ::testing::PrintToString(Dialogs());
  EXPECT_EQ(Dialogs()[0], "In de map " + folder +
                              " staat al een bestand 12345678.xrd.\n\nWilt u het vervangen door "
                              "het bestand dat u verplaatst? Kiest u Nee, dan blijven beide "
                              "bestanden bewaard en wordt dit bestand niet verplaatst.");
  const Strings questions = CallsStartingWith("CreateMessage(");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_NE(questions[0].find(", 2, 4, " + Logged(2300_msg) + ","), std::string::npos)
      << questions[0];  // a question (kind 2) with Yes, No and Cancel, titled as the move
  EXPECT_EQ(ReadFile(Companion() / "12345678.xrd"), c.kept);
  // Yes moves the source away, while No leaves it in the data folder.
  EXPECT_EQ(fs::exists(paths[0]), c.sourceStays);
  if (c.sourceStays) {
    EXPECT_EQ(ReadFile(paths[0]), "nieuw");
  }
  // The other return moves either way.
  EXPECT_EQ(ReadFile(Companion() / "23456780.xrd"), "tweede");
  EXPECT_FALSE(fs::exists(paths[1]));
  EXPECT_EQ(Names(Companion()), (Strings{"12345678.xrd", "23456780.xrd"}));
  // With No, not every chosen return moved, so BatchCopyReturns answers false and the last line is
  // kNotAllMovedText instead of message 2303's text.
  EXPECT_EQ(LastLine(), c.result ? Text(2303_msg) : std::string(kNotAllMovedText));
}

// Yes (2) replaces the earlier file and answers true; No (3) keeps both files and answers false.
// The lambda turns each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(Batch, SameNamedReturnTest,
                         ::testing::Values(ReplaceCase{"YesReplacesIt", 2, true, "nieuw", false},
                                           ReplaceCase{"NoKeepsBoth", 3, false, "eerder verplaatst",
                                                       true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchMoveTest, CancelAtTheQuestionStopsTheMoveThere) {
  fs::create_directories(Companion());
  // The clash is on the second of the three returns.
  WriteFile(Companion() / "23456780.xrd", "eerder verplaatst");
  const Strings paths =
      Returns({{"12345678.xrd", "eerste"}, {"23456780.xrd", "tweede"}, {"34567890.xrd", "derde"}});
  factory_.ScriptFileSelection(paths);
  // The answer 4 is Cancel.
  answers_ = {4};

  EXPECT_FALSE(BatchCopyReturns(*GetApplication()));

  // The first return moved before the question came. The second's earlier file is untouched, and
  // the third was never reached, so both of their sources stay.
  EXPECT_EQ(Names(Companion()), (Strings{"12345678.xrd", "23456780.xrd"}));
  EXPECT_EQ(ReadFile(Companion() / "23456780.xrd"), "eerder verplaatst");
  EXPECT_EQ(ReadFile(paths[1]), "tweede");
  EXPECT_EQ(ReadFile(paths[2]), "derde");
}

// --- a copy that fails halfway ------------------------------------------------------------------

// Whatever stops the copy, the companion folder's earlier return and the one being moved are as
// they were, and no half-written file is left anywhere.
class FailedCopyTest : public BatchMoveTest {
 protected:
  void MoveOntoAnEarlierReturn() {
    fs::create_directories(Companion());
    WriteFile(Companion() / "12345678.xrd", "eerder verplaatst");
    // The source is 256 KiB, so the 64 KiB limit below cuts the copy at 65536 / 262144, a quarter
    // of the way.
    source_ = std::string(256 * 1024, 'x');
    paths_ = Returns({{"12345678.xrd", source_}, {"23456780.xrd", "tweede"}});
    factory_.ScriptFileSelection(paths_);
    // Yes sends the copy over the earlier return, which is the case where a failure could lose
    // that return.
    answers_ = {2};  // replace it
  }

  void ExpectNothingLost() {
    EXPECT_EQ(ReadFile(Companion() / "12345678.xrd"), "eerder verplaatst");
    // This is compared with == under EXPECT_TRUE, so a failure prints the message instead of two
    // 256 KiB strings.
    EXPECT_TRUE(ReadFile(paths_[0]) == source_) << "the return being moved changed";
    EXPECT_EQ(ReadFile(paths_[1]), "tweede") << "the move stops at the failed file";
    // Only the earlier file is there, so no staged copy of the failed one remains.
    EXPECT_EQ(Names(Companion()), Strings{"12345678.xrd"});
    EXPECT_EQ(Names(DataFolder()), (Strings{"12345678.xrd", "23456780.xrd"}));
  }

  std::string source_;
  Strings paths_;
};

TEST_F(FailedCopyTest, AFullDiskLeavesTheEarlierReturnAndTheSource) {
  MoveOntoAnEarlierReturn();
  // The seam reports 4096 bytes free, fewer than the 262144 to copy, so the copy fails on space
  // and the last line adds message 2912's text.
  UtilSeams().freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(4096); };

  EXPECT_FALSE(BatchCopyReturns(*GetApplication()));

  ExpectNothingLost();
  EXPECT_EQ(LastLine(), "!Het bestand 12345678.xrd kan niet worden gekopieerd.\n" + Text(2912_msg));
}

TEST_F(FailedCopyTest, AWriteThatFailsHalfwayLeavesTheEarlierReturnAndTheSource) {
  MoveOntoAnEarlierReturn();
  // result starts as true, so the check below proves the call answered false.
  bool result = true;
  {
    // The disk fills up a quarter of the way through the copy.
    const ScopedFileSizeLimit limit(64 * 1024);
    // Inside the block the limit covers only the move, and it is lifted before the checks read any
    // files.
    result = BatchCopyReturns(*GetApplication());
  }
  EXPECT_FALSE(result);
  ExpectNothingLost();
  // Only the copy failure appears this time, with no space message after it.
  EXPECT_EQ(LastLine(), "!Het bestand 12345678.xrd kan niet worden gekopieerd.");
}

// --- cancelling ---------------------------------------------------------------------------------

TEST_F(BatchMoveTest, ACancelAfterTwoOfFourLeavesTwoMovedAndTwoInPlace) {
  const Strings paths = Returns({{"12345678.xrd", "eerste"},
                                 {"23456780.xrd", "tweede"},
                                 {"34567890.xrd", "derde"},
                                 {"45678900.xrd", "vierde"}});
  factory_.ScriptFileSelection(paths);
  // The user presses Cancel while the third file is being copied.
  int copies = 0;
  // freeSpace is asked once per file copied, so its third call falls during the third file, and
  // the stop is raised from there.
  UtilSeams().freeSpace = [&copies](const fs::path&) {
    if (++copies == 3)
      static_cast<RecordingProgressDialog*>(IfaceSeams().progressDialog)->SimulateStop();
    // One GiB free means space never ends the move.
    return std::optional<std::uintmax_t>(1ull << 30);
  };

  EXPECT_FALSE(BatchCopyReturns(*GetApplication()));

  // The first two returns moved; the third's copy was abandoned, and neither it nor the fourth
  // left the data folder.
  EXPECT_EQ(Names(Companion()), (Strings{"12345678.xrd", "23456780.xrd"}));
  EXPECT_FALSE(fs::exists(paths[0]));
  EXPECT_FALSE(fs::exists(paths[1]));
  EXPECT_EQ(ReadFile(paths[2]), "derde");
  EXPECT_EQ(ReadFile(paths[3]), "vierde");
  ExpectScreensAsBefore();
}

// --- what the selection may hold
// ------------------------------------------------------------------

TEST_F(BatchMoveTest, EveryChosenReturnMovesHoweverLongTheSelection) {
  std::vector<std::pair<std::string, std::string>> files;
  std::size_t length = 0;
  for (int i = 0; i < 150; ++i) {
    // Each name is 34 + 4 + 1 + 20 + 4 = 63 characters, 64 with a separator, so 150 names total
    // 9600.
    const std::string name = "verzoek-van-een-lange-naam-nummer-" + std::to_string(1000 + i) + "-" +
                             std::string(20, 'a' + i % 26) + ".xrd";
    files.emplace_back(name, "inhoud " + std::to_string(i));
    length += name.size() + 1;
  }
  ASSERT_GT(length, 2048u) << "more than the old selection buffer held";
  factory_.ScriptFileSelection(Returns(files));

  EXPECT_TRUE(BatchCopyReturns(*GetApplication()));

  EXPECT_EQ(Names(Companion()).size(), files.size());
  for (const auto& [name, content] : files) EXPECT_EQ(ReadFile(Companion() / name), content);
  // Every file moved, so the data folder is left empty.
  EXPECT_TRUE(Names(DataFolder()).empty());
}

TEST_F(BatchMoveTest, ABackslashInAFileNameIsPartOfTheName) {
  // On this file system a backslash is an ordinary character, so this is one file in the data
  // folder and not a path through a subfolder.
  const Strings paths = Returns({{"oud\\verzoek.xrd", "eerste"}});
  factory_.ScriptFileSelection(paths);

  EXPECT_TRUE(BatchCopyReturns(*GetApplication()));

  EXPECT_EQ(Names(Companion()), Strings{"oud\\verzoek.xrd"});
  EXPECT_EQ(ReadFile(Companion() / "oud\\verzoek.xrd"), "eerste");
  // The progress line shows the name whole, backslash included.
  EXPECT_EQ(ProgressLines().front(), Moving("oud\\verzoek.xrd"));
}

// --- what killed moves and backups left
// -----------------------------------------------------------

TEST_F(BatchMoveTest, LeftoversOfKilledCopiesGoFromTheCompanionAndBackupFolders) {
  const fs::path backup = BackupFolder(*GetApplication());  // "XR2013/" in the companion folder
  fs::create_directories(backup);
  // These are leftovers with the staging prefix, one in the companion folder and one in the backup
  // folder.
  WriteFile(Companion() / ".tarvalon-kopie-abc123", "verhuisd");
  WriteFile(backup / ".tarvalon-kopie-def456", "reservekopie");
  WriteFile(Companion() / "12345678.xrd", "blijft");

  // The count covers both folders, while the real return and the backup folder itself stay.
  EXPECT_EQ(RemoveStaleCompanionCopies(*GetApplication()), 2);

  EXPECT_EQ(Names(Companion()), (Strings{"12345678.xrd", "XR2013"}));
  EXPECT_TRUE(Names(backup).empty());
  GetApplication()->SetCompanionFolder("");
  // With no companion folder set there is nowhere to look, so the count is 0.
  EXPECT_EQ(RemoveStaleCompanionCopies(*GetApplication()), 0);
}

TEST_F(BatchMoveTest, AMoveRemovesWhatAKilledMoveLeftInTheCompanionFolder) {
  fs::create_directories(Companion());
  // The leftover is in the companion folder before the move starts.
  WriteFile(Companion() / ".tarvalon-kopie-abc123", "verhuisd");
  factory_.ScriptFileSelection(Returns({{"12345678.xrd", "eerste"}}));

  EXPECT_TRUE(BatchCopyReturns(*GetApplication()));

  // After the move only the moved return is there.
  EXPECT_EQ(Names(Companion()), Strings{"12345678.xrd"});
}

// --- when nothing is moved ----------------------------------------------------------------------

TEST_F(BatchMoveTest, WithoutACompanionFolderThereIsNothingToDo) {
  GetApplication()->SetCompanionFolder("");
  ASSERT_FALSE(GetApplication()->HasCompanionFolder());
  factory_.ScriptFileSelection(Returns({{"12345678.xrd", "eerste"}}));

  // The call answers true with no platform call at all: no file dialog and no progress dialog.
  EXPECT_TRUE(BatchCopyReturns(*GetApplication()));

  EXPECT_TRUE(factory_.Calls().empty()) << ::testing::PrintToString(factory_.Calls());
  EXPECT_TRUE(fs::exists(DataFolder() / "12345678.xrd"));
}

TEST_F(BatchMoveTest, ACancelledSelectionMovesNothing) {
  Returns({{"12345678.xrd", "eerste"}});
  // With the selection left unscripted, the move answers false after the one file dialog and opens
  // no progress dialog.
  EXPECT_FALSE(BatchCopyReturns(*GetApplication()));
  EXPECT_EQ(CallsStartingWith("SelectFiles(").size(), 1u);
  EXPECT_TRUE(CallsStartingWith("CreateProgressDialog(").empty());
  EXPECT_TRUE(fs::exists(DataFolder() / "12345678.xrd"));
}

TEST_F(BatchMoveTest, AnEditionWithoutPinAnswersFalseAndOpensNothing) {
  UseEditionWithoutPin();
  factory_.ScriptFileSelection(Returns({{"12345678.xrd", "eerste"}}));

  // The call answers false without any platform call, and nothing reaches the companion folder.
  EXPECT_FALSE(BatchCopyReturns(*GetApplication()));

  EXPECT_TRUE(factory_.Calls().empty()) << ::testing::PrintToString(factory_.Calls());
  EXPECT_TRUE(fs::exists(DataFolder() / "12345678.xrd"));
  EXPECT_TRUE(Names(Companion()).empty());
}

}  // namespace
}  // namespace batchtest

// The start-up's decisions without a window: which factory (with the question about assistive
// software), the system check, the start file's tree over a fake application object.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/rules/MessageRules.h"
#include "ui/rules/StartFile.h"
#include "ui/rules/StartupRules.h"

namespace {

using testing::ElementsAre;

// --- the platform factory ------------------------------------------------------------------------

struct FactoryCase {
  // Label handed to SCOPED_TRACE, so a failing row names itself.
  const char* name;
  // Whether a screen reader is reported running.
  bool screenReader;
  // Fed to invertDetection. The table shows it swaps the result of detection: with a reader it
  // gives the ordinary factory, and without one the accessible one.
  bool invert;
  // Both keys held at start-up. With a reader, this alone picks the accessible factory without a
  // question.
  bool shiftAndControl;
  bool answerYes;
  // Expected: whether the question callback ran at all.
  bool asked;
  // Expected result of UseAccessibleFactory.
  bool accessible;
};

// The question is a callback, so the test sees both the decision and whether asking happened.
// Trace for ReaderNo: a reader is reported, with no -A and no keys, so the callback runs and
// returns false, giving the ordinary factory. For ReaderAKeys: -A turns the detected reader into
// "none", so nothing is asked and the ordinary factory is used even with the keys held.
TEST(ChoosePlatformFactoryTest, ScreenReaderSwitchKeysAndAnswerDecideTheFactory) {
  const FactoryCase cases[] = {
      // No screen reader: the ordinary factory unless -A, never a question.
      {"NoReader", false, false, false, true, false, false},
      {"NoReaderKeys", false, false, true, false, false, false},
      {"NoReaderA", false, true, false, true, false, true},
      {"NoReaderAKeys", false, true, true, false, false, true},
      // A screen reader: asked without -A and without both keys; Yes keeps the accessible one.
      {"ReaderYes", true, false, false, true, true, true},
      {"ReaderNo", true, false, false, false, true, false},
      {"ReaderKeysTakeAccessibleUnasked", true, false, true, false, false, true},
      {"ReaderA", true, true, false, true, false, false},
      {"ReaderAKeys", true, true, true, true, false, false},
  };
  // Each row is checked independently, and a failing row does not stop the rows after it.
  for (const FactoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for every row, so a question shown for an earlier row cannot count for this one.
    bool asked = false;
    // Designated initializers name each start-up fact. The lambda stands in for the dialog and
    // records that it was shown.
    const bool accessible = UseAccessibleFactory({.screenReader = c.screenReader,
                                                  .invertDetection = c.invert,
                                                  .shiftAndControlHeld = c.shiftAndControl},
                                                 [&] {
                                                   asked = true;
                                                   return c.answerYes;
                                                 });
    // The question must appear exactly when expected, not merely lead to the right factory.
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(accessible, c.accessible);
  }
}

// Substring searches: the title is pinned exactly, no platform name may occur anywhere in the
// question, and both answer instructions must be present.
TEST(ChoosePlatformFactoryTest, TheQuestionNamesNoOperatingSystem) {
  EXPECT_EQ(kAssistiveSoftwareTitle, "Toegankelijkheidssoftware");
  for (const char* system : {"Windows", "Linux", "GNOME", "Mac"})
    EXPECT_EQ(kAssistiveSoftwareQuestion.find(system), std::string_view::npos) << system;
  EXPECT_NE(kAssistiveSoftwareQuestion.find("Kies dan 'Ja'."), std::string_view::npos);
  EXPECT_NE(kAssistiveSoftwareQuestion.find("Kies dan 'Nee'."), std::string_view::npos);
}

// StyleOfMessage takes plain ints, so the kind and button-set constants are cast. Yes must come
// before No and be preselected, and pressing Yes must map to the Yes answer's integer.
TEST(ChoosePlatformFactoryTest, TheQuestionAsksJaOrNeeWithJaPreselected) {
  const MessageStyle style = StyleOfMessage(static_cast<int>(kAssistiveSoftwareKind),
                                            static_cast<int>(kAssistiveSoftwareButtons));
  EXPECT_THAT(style.buttons, ElementsAre(MessageButton::kYes, MessageButton::kNo));
  EXPECT_EQ(style.preselected, MessageButton::kYes);
  EXPECT_EQ(AnswerOfButton(MessageButton::kYes), static_cast<int>(MessageAnswer::kYes));
}

// --- the system check ----------------------------------------------------------------------------

struct SystemCase {
  // Row label for SCOPED_TRACE.
  const char* name;
  // Toolkit version, passed to CheckSystem as major then minor.
  int major;
  int minor;
  // Screen size in pixels.
  int width;
  int height;
  // Expected message, or null when the system should pass.
  const char* text;  // null: fit
  // Expected: whether the reported problem offers an OK button.
  bool okButton;
};

// The table bounds the check. Version 1.2 passes and 1.1 fails. 800 by 600 passes, while 599 rows
// or 799 columns fail. A too-small screen comes with an OK button, a too-old toolkit without one.
// With 1.1 on 640 by 480, only the toolkit message is given.
TEST(CheckSystemTest, ToolkitFirstThenAScreenOfEightHundredBySixHundred) {
  const SystemCase cases[] = {
      {"Fits", 3, 24, 1024, 768, nullptr, false},
      {"ExactlyEnough", 3, 24, 800, 600, nullptr, false},
      {"OneRowShort", 3, 24, 1024, 599, kScreenTooSmallText.data(), true},
      {"OneColumnShort", 3, 24, 799, 768, kScreenTooSmallText.data(), true},
      {"OldestToolkit", 1, 2, 800, 600, nullptr, false},
      {"ToolkitTooOld", 1, 1, 1024, 768, kToolkitTooOldText.data(), false},
      // Only the first problem is reported.
      {"ToolkitTooOldOnSmallScreen", 1, 1, 640, 480, kToolkitTooOldText.data(), false},
  };
  for (const SystemCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto problem = CheckSystem(c.major, c.minor, c.width, c.height);
    // A null expected text means no problem at all, and the field checks are skipped.
    if (c.text == nullptr) {
      EXPECT_FALSE(problem.has_value());
      continue;
    }
    // ASSERT rather than EXPECT: it stops the test before the empty optional would be dereferenced
    // below.
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->text, c.text);
    EXPECT_EQ(problem->okButton, c.okButton);
  }
  // Pins the full wording of the screen message, including its line break.
  EXPECT_EQ(kScreenTooSmallText,
            "Om dit programma te kunnen gebruiken moet\nde computer zo zijn ingesteld dat "
            "minimaal de beeldscherm-resolutie 800x600x256 (Super-VGA) ondersteund wordt.");
}

// --- the start file ------------------------------------------------------------------------------

// Records the application object's steps as the tree takes them.
class FakeStartFile : public StartFileSteps {
 public:
  // Answers whether the last file can be read, without logging.
  bool LastFileReadable() override { return readable; }
  // Logs the name, then answers from the front of the prefill queue and removes that answer. Once
  // the queue is empty every call answers 0, so {4, 0} gives 4 and then 0, and {} gives 0 each
  // time.
  int OpenPrefillFile(std::string_view name) override {
    calls.push_back("prefill " + std::string(name));
    int result = prefill.empty() ? 0 : prefill.front();
    if (!prefill.empty()) prefill.erase(prefill.begin());
    return result;
  }
  void ShowQueuedMessages() override { calls.push_back("messages"); }
  void ClearReturn() override { calls.push_back("clear"); }
  void FinishPrefill() override { calls.push_back("finish"); }
  // Logged, then answers as set in opens.
  bool OpenLastFile() override {
    calls.push_back("open");
    return opens;
  }
  void ClearLastFilePath() override { calls.push_back("forget"); }
  // Only answers, and is never logged, so the expected logs show nothing for it.
  bool SupportsPrefill() override { return supportsPrefill; }
  // Always hands back the same chosen name, whatever the count. That is why OneCandidate expects a
  // second prefill of gevonden.xr3.
  int ListCandidates(std::string_view name, std::string& chosen) override {
    calls.push_back("list " + std::string(name));
    chosen = "gevonden.xr3";
    return candidates;
  }
  // Logged as "ask 2112" and answered from confirm.
  bool ConfirmFileManagement() override {
    calls.push_back("ask 2112");
    return confirm;
  }
  void OpenFileManagement(std::string_view name) override {
    calls.push_back("manage " + std::string(name));
  }
  void RefreshAfterLoad() override { calls.push_back("refresh"); }

  // Defaults for a fake used without a case; each row overwrites all six.
  bool readable = false;
  bool opens = true;
  bool supportsPrefill = false;
  int candidates = 0;
  bool confirm = false;
  // Answers queued for OpenPrefillFile, used front first.
  std::vector<int> prefill;
  // Every logged step in call order; compared whole against the expected list.
  std::vector<std::string> calls;
};

// One row: the fake's six settings, the expected return of OpenStartFile and the exact step log.
struct StartFileCase {
  const char* name;
  bool readable;
  bool opens;
  bool supportsPrefill;
  std::vector<int> prefill;
  int candidates;
  bool confirm;
  bool succeeds;
  std::vector<std::string> calls;
};

// The tree as the rows show it. A readable last file is always tried for pre-fill first. An
// unreadable one is forgotten, and pre-fill is tried only if supported. Answer 0 leads to
// messages, open and refresh (clear if the open fails), 2 fails at once, 5 refreshes, 1 clears and
// finishes, and 3 keeps. Answer 4 lists candidates: none finishes, one pre-fills the found name,
// and several ask, then manage on Yes or finish on No.
TEST(OpenStartFileTest, LastFileAndPrefillTree) {
  const std::vector<StartFileCase> cases = {
      // This product: no pre-fill (0); a readable last file reopens after the messages.
      {"LastFileReopens",
       true,
       true,
       false,
       {},
       0,
       false,
       true,
       {"prefill /s.xr3", "messages", "open", "refresh"}},
      {"LastFileThatWillNotOpenEmptiesTheReturn",
       true,
       false,
       false,
       {},
       0,
       false,
       true,
       {"prefill /s.xr3", "messages", "open", "clear", "refresh"}},
      {"NoLastFileWithoutPrefill", false, true, false, {}, 0, false, true, {"forget", "refresh"}},
      // What a pre-fill product answers.
      {"LastFilePrefillDone", true, true, true, {5}, 0, false, true, {"prefill /s.xr3", "refresh"}},
      {"LastFilePrefillFails", true, true, true, {2}, 0, false, false, {"prefill /s.xr3"}},
      {"LastFilePrefillEmptiesTheReturn",
       true,
       true,
       true,
       {1},
       0,
       false,
       true,
       {"prefill /s.xr3", "messages", "clear", "finish", "refresh"}},
      {"PrefillEmptyReturn",
       false,
       true,
       true,
       {1},
       0,
       false,
       true,
       {"forget", "prefill /s.xr3", "messages", "finish", "refresh"}},
      {"PrefillKept",
       false,
       true,
       true,
       {3},
       0,
       false,
       true,
       {"forget", "prefill /s.xr3", "messages", "refresh"}},
      {"PrefillFails", false, true, true, {2}, 0, false, false, {"forget", "prefill /s.xr3"}},
      {"NoCandidate",
       false,
       true,
       true,
       {4},
       0,
       false,
       true,
       {"forget", "prefill /s.xr3", "messages", "list /s.xr3", "finish", "refresh"}},
      {"OneCandidate",
       false,
       true,
       true,
       {4, 0},
       1,
       false,
       true,
       {"forget", "prefill /s.xr3", "messages", "list /s.xr3", "prefill gevonden.xr3", "refresh"}},
      {"ManyCandidatesOk",
       false,
       true,
       true,
       {4},
       3,
       true,
       true,
       {"forget", "prefill /s.xr3", "messages", "list /s.xr3", "ask 2112", "manage /s.xr3",
        "refresh"}},
      {"ManyCandidatesCancel",
       false,
       true,
       true,
       {4},
       3,
       false,
       true,
       {"forget", "prefill /s.xr3", "messages", "list /s.xr3", "ask 2112", "finish", "refresh"}},
  };
  for (const StartFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fake per row, so neither the log nor the prefill queue carries over from the row
    // before.
    FakeStartFile steps;
    steps.readable = c.readable;
    steps.opens = c.opens;
    steps.supportsPrefill = c.supportsPrefill;
    steps.prefill = c.prefill;
    steps.candidates = c.candidates;
    steps.confirm = c.confirm;
    // Compares the return value and the whole step log, so extra, missing or reordered steps all
    // fail.
    EXPECT_EQ(OpenStartFile(steps, "/s.xr3"), c.succeeds);
    EXPECT_EQ(steps.calls, c.calls);
  }
}

}  // namespace

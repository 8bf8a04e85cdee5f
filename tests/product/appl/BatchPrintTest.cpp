// The batch print of saved returns (Shift+F7 in a PIN edition), as the running program does it:
// the real returns and print layout, the recording factory's print control and progress dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/appl/CAppl.h"
#include "core/components/ModelHost.h"
#include "core/root/CGOM.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/screens/MainController.h"
#include "formengine/views/BaseView.h"
#include "product/appl/BatchReturns.h"
#include "tests/product/appl/BatchFixture.h"

namespace batchtest {
namespace {

using Strings = std::vector<std::string>;

constexpr char kCoupleFiler[] = "123456782";
constexpr char kCouplePartner[] = "111222333";
constexpr char kSingle[] = "234567806";
constexpr char kOpen[] = "345678904";

class BatchPrintTest : public BatchFixture {
 protected:
  void SetUp() override {
    BatchFixture::SetUp();
    couple_ = SaveReturn(CoupleReturn(kCoupleFiler, kCouplePartner));
    single_ = SaveReturn(SingleReturn("Piet Single", kSingle));
    // The return the user has open when the batch starts.
    open_ = SaveReturn(SingleReturn("Anna Open", kOpen));
    factory_.ClearCalls();
  }

  // The print jobs, each as the texts its page elements drew.
  std::vector<Strings> Jobs() const {
    std::vector<Strings> jobs;
    for (const std::string& call : factory_.Calls()) {
      if (call == "BeginPrintJob()") jobs.emplace_back();
      if (call.rfind("CreatePrintString(", 0) == 0 && !jobs.empty())
        jobs.back().push_back(cp1252::ToUtf8(Unquoted(call.substr(call.find('"')))));
    }
    return jobs;
  }

  static bool Holds(const Strings& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  // The return the user had open is open again.
  void ExpectOpenReturnBack() const {
    EXPECT_EQ(GetApplication()->GetDataRoot()->CurrentDataFile(), open_);
    EXPECT_EQ(ValueAt("aangever.sNaam"), "Anna Open");
    EXPECT_EQ(ValueAt("aangever.soFi.sNr"), kOpen);
  }

  std::string couple_;
  std::string single_;
  std::string open_;
};

TEST_F(BatchPrintTest, AJointReturnPrintsForBothPersons) {
  factory_.ScriptFileSelection({couple_, single_});

  EXPECT_TRUE(BatchPrintReturns(*GetApplication()));

  // The dialog over the data folder, titled 1703.
  const Strings selections = CallsStartingWith("SelectFiles(");
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0].rfind("SelectFiles(" + Quoted(ModelMessageText(1703_msg)) + ", " +
                                    Quoted(ModelMessageText(2108_msg)) + ", \".xrd\", " +
                                    Quoted(GetApplication()->GetDataFolder()) + ")",
                                0),
            0u)
      << selections[0];
  // Three prints: the taxpayer and the partner of the couple, the taxpayer of the single return,
  // each announced in the print's progress.
  const Strings announced = [this] {
    Strings lines;
    for (const std::string& line : ProgressLines())
      if (line.rfind("Start print voor ", 0) == 0) lines.push_back(line);
    return lines;
  }();
  EXPECT_EQ(announced, (Strings{std::string("Start print voor ") + kCoupleFiler,
                                std::string("Start print voor ") + kCouplePartner,
                                std::string("Start print voor ") + kSingle}));
  const std::vector<Strings> jobs = Jobs();
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_TRUE(Holds(jobs[0], ShownNumber(kCoupleFiler)));
  EXPECT_TRUE(Holds(jobs[1], ShownNumber(kCouplePartner)));
  EXPECT_TRUE(Holds(jobs[2], ShownNumber(kSingle)));
  EXPECT_FALSE(Holds(jobs[2], ShownNumber(kCoupleFiler))) << "the couple's return was left";
  // One print control for the batch, so the printer is chosen once; it prints each request.
  EXPECT_EQ(CallsStartingWith("CreatePrint(").size(), 1u);
  const Strings calls = factory_.Calls();
  const std::string created = CallsStartingWith("CreatePrint(")[0];
  const std::string printControl = created.substr(created.find("-> ") + 3);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), printControl + ".Show()"), 3);

  ExpectOpenReturnBack();
  EXPECT_TRUE(Dialogs().empty()) << ::testing::PrintToString(Dialogs());
  ExpectScreensAsBefore();
}

// As the user reaches it: Shift+F7 on the main screen; what a failed batch queued is shown.
TEST_F(BatchPrintTest, ShiftF7OnTheMainScreenPrintsAndShowsWhyNot) {
  const std::string missing = (DataFolder() / "weg.xrd").string();
  factory_.ScriptFileSelection({single_, missing});
  // The print button shows once the main screen took in that a return is open.
  auto* screen = static_cast<MainController*>(Engine().screens->MainScreen());
  screen->UpdateScreenState();
  ASSERT_TRUE(Engine().screens->IsToolbarButtonReady(ToolbarCommand::kPrint));
  BaseView* main = screen->View();
  ASSERT_NE(main, nullptr);

  EXPECT_TRUE(main->KeyCommand(ViewCommand::kPrint, true));

  EXPECT_EQ(Jobs().size(), 1u);
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_NE(Dialogs()[0].find(missing), std::string::npos) << Dialogs()[0];
  ExpectOpenReturnBack();
  ExpectScreensAsBefore();
}

TEST_F(BatchPrintTest, AReturnThatCannotBeReadStopsTheBatch) {
  std::string damaged = ReadFile(single_);
  damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x20);
  const std::string copy = (DataFolder() / "beschadigd.xrd").string();
  WriteFile(copy, damaged);
  factory_.ScriptFileSelection({single_, copy, couple_});

  EXPECT_FALSE(BatchPrintReturns(*GetApplication()));
  ShowQueuedMessages();

  EXPECT_EQ(Jobs().size(), 1u) << "the single return printed, the couple's not";
  EXPECT_EQ(Dialogs(),
            Strings{"Het bestand " + copy + " is beschadigd en kan niet worden gelezen."});
  ExpectOpenReturnBack();
  ExpectScreensAsBefore();
}

TEST_F(BatchPrintTest, ACancelledSelectionPrintsNothingAndLeavesTheReturnOpen) {
  EXPECT_FALSE(BatchPrintReturns(*GetApplication()));
  EXPECT_EQ(CallsStartingWith("SelectFiles(").size(), 1u);
  EXPECT_TRUE(CallsStartingWith("CreatePrint(").empty());
  ExpectOpenReturnBack();
}

// Changes of the open screen are asked about (2402, OK and Cancel): Cancel keeps them and prints
// nothing; OK lets them go.
TEST_F(BatchPrintTest, ChangesOnTheOpenScreenAreAskedAboutFirst) {
  CAppl& appl = *GetApplication();
  ASSERT_TRUE(appl.BeginTransaction());  // the open screen's frame
  FillIn({"aangever.sNaam", "Anna Gewijzigd"});
  factory_.ScriptFileSelection({single_});
  const std::string question = cp1252::ToUtf8(ModelMessageText(2402_msg));

  answers_ = {4};
  EXPECT_FALSE(BatchPrintReturns(appl));
  EXPECT_EQ(Dialogs(), Strings{question});
  const Strings asked = CallsStartingWith("CreateMessage(");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find(", 2, 3, "), std::string::npos) << asked[0];  // OK and Cancel
  EXPECT_TRUE(CallsStartingWith("SelectFiles(").empty());
  EXPECT_EQ(ValueAt("aangever.sNaam"), "Anna Gewijzigd");
  EXPECT_TRUE(appl.IsTransactionActive());

  answers_ = {1};
  EXPECT_TRUE(BatchPrintReturns(appl));
  EXPECT_EQ(Dialogs(), (Strings{question, question}));
  EXPECT_EQ(Jobs().size(), 1u);
  ExpectOpenReturnBack();
}

TEST_F(BatchPrintTest, AnEditionWithoutPinAnswersFalseAndOpensNothing) {
  UseEditionWithoutPin();
  factory_.ScriptFileSelection({couple_, single_});

  EXPECT_FALSE(BatchPrintReturns(*GetApplication()));

  EXPECT_TRUE(factory_.Calls().empty()) << ::testing::PrintToString(factory_.Calls());
  ExpectOpenReturnBack();
}

}  // namespace
}  // namespace batchtest

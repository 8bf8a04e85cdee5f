// A request read to its outcome stays complete after a restart, in the running program (started
// as its entry starts it, the real factory and form engine on the built resource folder): a
// couple asking together, every page accepted, the filer's outcome opened and "Verder" to the
// partner's; the program stopped and started again on the file it saved:
//   both outcome tasks are still done, closing asks about the unsent request (not about an
//   incomplete one), and the printed request carries no warning that it is incomplete
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/appl/CAppl.h"
#include "core/gom/MemberRef.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/TaskRequests.h"
#include "tests/ui/controls/harness/WindowTest.h"

namespace {

using task_requests::TaskOf;

constexpr char kFilersOutcome[] = "aangever.overzicht:0:OVERZ";
constexpr char kPartnersOutcome[] = "partner.overzicht:1:OVERZ";
constexpr char kIncomplete[] = "nog niet volledig ingevuld";

bool OutcomeDone(const char* identifier) {
  TaskController* task = TaskOf(identifier);
  return task != nullptr && task->DataRef() != nullptr && task->DataRef()->IsTrue() &&
         task->IsComplete();
}

class OutcomeReadTest : public ProgramTest {
 protected:
  // The filer's request printed to a text file; its text (Windows-1252).
  std::string PrintedRequest() {
    // The print's file name holds at most 35 characters.
    const std::string file = home_.File("v.txt");
    EXPECT_LE(file.size(), 35u);
    SetMember("printerInst.aangifte", "A");
    SetMember("printerInst.destination", "B");
    SetMember("printerInst.filename", file);
    EXPECT_TRUE(ResolveMember("/ACTDoAfdrukken()").Read().IsTrue());
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  }
};

TEST_F(OutcomeReadTest, BothOutcomesReadStayDoneAfterARestart) {
  std::string file;
  {
    // What the pages refuse on the way (the partner's name cleared by the filer's page) is
    // declined and filled in again.
    DialogHand hand(DialogHand::kDecline);
    ASSERT_TRUE(Start());
    ASSERT_NO_FATAL_FAILURE(task_requests::PrepareRequest(
        {"Couple", kFilersOutcome, task_requests::kCouple, task_requests::RestOfTheCouplesRequest(),
         task_requests::Then::kEveryTaskDone}));
    MainController& main = *ProgramMainScreen();
    ASSERT_EQ(main.CurrentTask(), TaskOf(kFilersOutcome));
    ASSERT_TRUE(main.Accept());
    ASSERT_EQ(main.CurrentTask(), TaskOf(kPartnersOutcome)) << "Verder goes on to the partner's";
    ASSERT_TRUE(OutcomeDone(kFilersOutcome));
    ASSERT_TRUE(OutcomeDone(kPartnersOutcome));
    ASSERT_TRUE(ResolveMember("/VDone()").Read().IsTrue()) << "the request is complete";
    file = GetApplication()->CurrentDataFileName();
    ASSERT_FALSE(file.empty());
    Stop();
  }

  DialogHand hand(DialogHand::kDecline);
  ASSERT_TRUE(Start());
  ASSERT_EQ(GetApplication()->CurrentDataFileName(), file) << "the start reopens the request";
  EXPECT_TRUE(OutcomeDone(kFilersOutcome));
  EXPECT_TRUE(OutcomeDone(kPartnersOutcome));
  EXPECT_THAT(PrintedRequest(),
              ::testing::AllOf(::testing::HasSubstr("Jan de Vries"),
                               ::testing::Not(::testing::HasSubstr(kIncomplete))));
  EXPECT_FALSE(Engine().application->ConfirmExit()) << "the question was declined";
  EXPECT_THAT(hand.Texts(),
              ::testing::ElementsAre(::testing::AllOf(
                  ::testing::StartsWith("U hebt uw gezamenlijke verzoek nog niet verzonden."),
                  ::testing::Not(::testing::HasSubstr(kIncomplete)))));
}

}  // namespace

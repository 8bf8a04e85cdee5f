// The help book in the program started in this process as its entry starts it: the start checks
// the whole book without handing it to the library's reader; the first help request reads it and
// opens the asked topic's page; a viewer open as the program ends goes after the program, with its
// controller, and the program starts again. Every bad book of the table marked for the program
// fails the start with the help message, and none is ever handed to the reader: the shapes that
// crashed the viewer or showed a file outside the book, those that exhausted it, those the start
// once passed and the first request failed, a page damaged in its bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/weakref.h>

#include "core/iface/PlatformFactory.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/help/BadBooks.h"
#include "tests/ui/help/BookArchive.h"
#include "ui/app/ProgramStart.h"
#include "ui/factory/HelpBook.h"
#include "ui/factory/WxFactory.h"

namespace {

class HelpInProgramTest : public ProgramTest {
 protected:
  std::string Book(const std::string& bytes) {
    const std::string path = home_.File("boek.htb");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(HelpInProgramTest, TheStartLeavesTheBookToTheFirstHelpRequest) {
  const int before = HelpBook::BooksRead();
  ASSERT_TRUE(Start());
  HelpBook* help = WxFactory::Current()->Help();
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(help->IsRead());
  EXPECT_EQ(HelpBook::BooksRead(), before);

  // The topic of the filer's birth date: its screen's page, at its section.
  EXPECT_EQ(WxFactory::Current()->ShowHelpOrCalculator(1, "2042"), 1);
  PumpPending();
  EXPECT_TRUE(help->IsRead());
  EXPECT_TRUE(help->IsShown());
  EXPECT_NE(help->ShownPage().find("#zip:PERSOON.html"), std::string::npos) << help->ShownPage();
  EXPECT_EQ(HelpBook::BooksRead(), before + 1);
}

// The program ends with the viewer open and starts again in the same process: the book closes
// with the main window, the viewer's window goes at the toolkit's next idle time and keeps its
// controller till then; started again, the program's help opens anew.
TEST_F(HelpInProgramTest, AViewerOpenAsTheProgramEndsKeepsItsControllerTillItGoes) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    ASSERT_TRUE(Start());
    ASSERT_EQ(WxFactory::Current()->ShowHelpOrCalculator(1, "2042"), 1);
    PumpPending();
    const wxWeakRef<wxHtmlHelpFrame> viewer(ShownViewer());
    ASSERT_TRUE(viewer);
    GetPlatformFactory()->CloseMainWindow();
    ASSERT_TRUE(viewer);
    wxHtmlHelpController* controller = viewer->GetController();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->GetHelpData()->GetBookRecArray().empty());
    EXPECT_EQ(viewer->GetHelpWindow()->GetData(), controller->GetHelpData());
    Stop();
    EXPECT_FALSE(viewer);
  }
}

TEST_F(HelpInProgramTest, ABadBookFailsTheStart) {
  int tried = 0;
  for (const BadBook& bad : BadBooks()) {
    if (!bad.inProgram) continue;
    SCOPED_TRACE(bad.name);
    ++tried;
    StartupOptions options = Options();
    options.environment.helpBook = Book(bad.bytes());
    const int before = HelpBook::BooksRead();
    const bool started = Start(std::move(options));
    EXPECT_FALSE(started);
    if (!started) {
      const DialogHand hand(wxID_OK);
      ShowStartupFailure();
      EXPECT_EQ(hand.Texts(), std::vector<std::string>{std::string(kNoHelpText)});
    }
    EXPECT_EQ(HelpBook::BooksRead(), before);
    Stop();
  }
  EXPECT_GE(tried, 25);
}

}  // namespace

// The help book in the program started in this process as its entry starts it: the start checks
// the whole book without handing it to the library's viewer; the first help request gives the
// viewer the checked files and opens the asked topic's page; the book's file deleted or replaced
// once the program runs changes nothing Help shows; a viewer open as the program ends goes after
// the program, with its controller, and the program starts again. Every bad book of the table
// marked for the program fails the start with the help message, and none is ever handed to the
// viewer: a second book hidden where the toolkit's zip reader found it, the shapes that crashed
// the viewer or showed a file outside the book, those that exhausted it, those the start once
// passed and the first request failed, a page damaged in its bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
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
  EXPECT_TRUE(help->ShownPage().ends_with(":PERSOON.html")) << help->ShownPage();
  EXPECT_EQ(HelpBook::BooksRead(), before + 1);
}

// The program runs on the book it checked at its start: its file deleted, or replaced by another
// book of the writer's or by the same book with another hidden in it, Help (F1's topic, then the
// contents) shows the checked book's pages as before, without a message.
TEST_F(HelpInProgramTest, HelpWorksAfterTheBooksFileIsDeletedOrReplaced) {
  std::ifstream in(BuiltBookPath(), std::ios::binary);
  const std::string built{std::istreambuf_iterator<char>(in), {}};
  const Files files = BuiltBook();
  const std::string other = Zip(Replaced(files, "PERSOON.html", "<h1>", "<h1>Een ander boek "));
  ASSERT_EQ(helpbook::CheckBook(other).state, helpbook::BookState::kAccepted);
  const struct {
    const char* name;
    std::string now;  // the file's bytes once the program runs; none: deleted
  } cases[] = {
      {"Deleted", {}},
      {"ReplacedByAnotherBook", other},
      {"ReplacedByTheBookWithAnotherHiddenInIt", WithHiddenArchive(built, other)},
  };
  for (const auto& c : cases) {
    for (const bool shownBefore : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (shownBefore ? ", Help shown before" : ""));
      StartupOptions options = Options();
      options.environment.helpBook = Book(built);
      ASSERT_TRUE(Start(std::move(options)));
      HelpBook* help = WxFactory::Current()->Help();
      ASSERT_NE(help, nullptr);
      if (shownBefore) {
        ASSERT_EQ(WxFactory::Current()->ShowHelpOrCalculator(1, "2042"), 1);
      }
      if (c.now.empty())
        std::remove(home_.File("boek.htb").c_str());
      else
        std::ofstream(home_.File("boek.htb"), std::ios::binary | std::ios::trunc) << c.now;
      const DialogHand hand(wxID_OK);
      EXPECT_EQ(WxFactory::Current()->ShowHelpOrCalculator(1, "2042"), 1);
      PumpPending();
      EXPECT_TRUE(help->ShownPage().ends_with(":PERSOON.html")) << help->ShownPage();
      const std::string shown = ShownText();
      EXPECT_EQ(shown.find("Een ander boek"), std::string::npos);
      EXPECT_NE(shown.find("Geboortedatum"), std::string::npos) << shown;
      EXPECT_EQ(WxFactory::Current()->ShowHelpOrCalculator(1, "0"), 1);
      PumpPending();
      EXPECT_TRUE(help->ShownPage().ends_with(":index.html")) << help->ShownPage();
      EXPECT_TRUE(hand.Seen().empty());
      Stop();
    }
  }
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

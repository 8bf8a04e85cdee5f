#include <gtest/gtest.h>

#include <signal.h>

#include <sstream>
#include <vector>

#include "tests/ui/desktop/DesktopTestSupport.h"
#include "ui/desktop/DesktopServices.h"
#include "ui/desktop/ProgramLanguage.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The calculator stands in as a script that records its process id and waits.
struct CalculatorScript {
  TempFolder folder;
  std::string log = folder.File("log");
  std::string script = folder.Script("calc.sh", "echo $$ >> \"" + log + "\"\nexec sleep 30\n");

  std::vector<std::string> Started() const { return Lines(ReadText(log)); }
};

TEST(Calculator, StartedOnceWhileItRuns) {
  CalculatorScript calc;
  auto calculator = MakeProcessCalculator({"/bin/sh", calc.script});
  EXPECT_FALSE(calculator->IsRunning());
  ASSERT_TRUE(calculator->Start());
  ASSERT_TRUE(calculator->Start());
  EXPECT_TRUE(calculator->IsRunning());
  ASSERT_TRUE(WaitFor([&] { return calc.Started().size() == 1; }));

  // The user closes it: the next request starts a new one.
  ::kill(std::stoi(calc.Started()[0]), SIGTERM);
  ASSERT_TRUE(WaitFor([&] { return !calculator->IsRunning(); }));
  ASSERT_TRUE(calculator->Start());
  ASSERT_TRUE(WaitFor([&] { return calc.Started().size() == 2; }));
  ::kill(std::stoi(calc.Started()[1]), SIGTERM);
  EXPECT_TRUE(WaitFor([&] { return !calculator->IsRunning(); }));
}

// The program speaks Dutch in its own windows only: the calculator and the browser it starts get
// the desktop's LANGUAGE back, or none where the desktop had none, whatever the program set.
TEST(Launchers, StartTheDesktopsProgramsInTheDesktopsLanguage) {
  struct Case {
    const char* desktop;  // null: the desktop sets no LANGUAGE
    const char* heard;
  };
  // A desktop already Dutch first: later, LANGUAGE found at the program's own value is taken
  // for the program's setting, not the desktop's.
  for (const Case& c : {Case{"nl", "nl"}, Case{"en_GB:en", "en_GB:en"}, Case{nullptr, "(none)"}}) {
    SCOPED_TRACE(c.heard);
    TempFolder folder;
    const std::string heard = folder.File("heard");
    const std::string record = "echo $$ > \"" + heard +
                               ".pid\"\nprintf '%s\\n' \"${LANGUAGE-(none)}\" > \"" + heard +
                               ".tmp\"\nmv \"" + heard + ".tmp\" \"" + heard + "\"\n";
    const std::string calculatorScript = folder.Script("calc.sh", record);
    const std::string opener = folder.Script("opener", record);
    ScopedEnv desktop("LANGUAGE", c.desktop);
    SetProgramLanguage("nl");
    SetProgramLanguage("nl");  // set again, the desktop's is still the one it had
    EXPECT_STREQ(std::getenv("LANGUAGE"), "nl");

    auto calculator = MakeProcessCalculator({"/bin/sh", calculatorScript});
    ASSERT_TRUE(calculator->Start());
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(heard); }));
    EXPECT_EQ(ReadText(heard), std::string(c.heard) + "\n");
    ASSERT_TRUE(WaitFor([&] { return !calculator->IsRunning(); }));
    std::filesystem::remove(heard);

    ASSERT_TRUE(MakeOpenerBrowser(opener)->Open("https://example.test/", true));
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(heard); }));
    EXPECT_EQ(ReadText(heard), std::string(c.heard) + "\n");
    // Its end heard, as in the browser's case below.
    const int opener_pid = std::stoi(ReadText(heard + ".pid"));
    EXPECT_TRUE(WaitFor([&] { return ::kill(opener_pid, 0) != 0; }));
  }
}

TEST(Calculator, NothingToStart) { EXPECT_FALSE(MakeProcessCalculator({})->Start()); }

// The calculator outlives its object without harm: its end is still heard.
TEST(Calculator, EndsAfterItsObject) {
  CalculatorScript calc;
  {
    auto calculator = MakeProcessCalculator({"/bin/sh", calc.script});
    ASSERT_TRUE(calculator->Start());
  }
  ASSERT_TRUE(WaitFor([&] { return calc.Started().size() == 1; }));
  ::kill(std::stoi(calc.Started()[0]), SIGTERM);
  for (int i = 0; i < 20; ++i) wxYield();
}

TEST(Calculator, ConfiguredCommand) {
  TempFolder folder;
  {
    ScopedEnv configured("TARVALON_CALCULATOR", "/usr/local/bin/rekenaar");
    EXPECT_EQ(ConfiguredCalculatorCommand(), std::vector<std::string>{"/usr/local/bin/rekenaar"});
  }
  ScopedEnv none("TARVALON_CALCULATOR", nullptr);
  const std::string kcalc = folder.Script("kcalc", "exit 0\n");
  const std::string xcalc = folder.Script("xcalc", "exit 0\n");
  ScopedEnv path("PATH", folder.Path().c_str());
  // The first candidate the PATH has, in the order of the candidates.
  EXPECT_EQ(ConfiguredCalculatorCommand(), std::vector<std::string>{kcalc});
  std::filesystem::remove(kcalc);
  EXPECT_EQ(ConfiguredCalculatorCommand(), std::vector<std::string>{xcalc});
  std::filesystem::remove(xcalc);
  EXPECT_TRUE(ConfiguredCalculatorCommand().empty());
}

// The browser's opener gets the address as its one argument, never through a shell.
TEST(Browser, OpensHttpsAddressesOnly) {
  TempFolder folder;
  const std::string out = folder.File("opened");
  const std::string opener =
      folder.Script("opener", "echo $$ > \"" + out + ".pid\"\necho $# > \"" + out +
                                  ".tmp\"\nprintf '%s\\n' \"$1\" >> \"" + out + ".tmp\"\nmv \"" +
                                  out + ".tmp\" \"" + out + "\"\n");
  auto browser = MakeOpenerBrowser(opener);
  EXPECT_FALSE(browser->Open("http://example.test/", true));
  EXPECT_FALSE(browser->Open("file:///etc/passwd", true));
  EXPECT_FALSE(browser->Open("--version", false));
  const std::string url = "https://teken.example.test/start?berichtID=A1&bericht2ID=B2;x=$(id)";
  ASSERT_TRUE(browser->Open(url, true));
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(out); }));
  EXPECT_EQ(ReadText(out), "1\n" + url + "\n");
  // The opener is left to the toolkit, which keeps a record of it until it hears its end: wait
  // for that, as the program's event loop would, so the record is not taken for a leak.
  const int opener_pid = std::stoi(ReadText(out + ".pid"));
  EXPECT_TRUE(WaitFor([&] { return ::kill(opener_pid, 0) != 0; }));
}

TEST(Browser, MissingOpenerFails) {
  auto browser = MakeOpenerBrowser("/nonexistent/opener");
  EXPECT_FALSE(browser->Open("https://example.test/", true));
}

}  // namespace

// The program as a process, driven as a user with a screen reader meets it: over the
// accessibility bus, by a separate driver (drive_program.py) that reads its message boxes and
// presses their OK.
//   a second start shows "U hebt het programma al gestart." and ends with exit code 1, while the
//   first one keeps running and ends normally on a termination signal
//   a program without its resource archives shows why and ends with exit code 1
//   installed with cmake --install, the program finds its resources in the installed data folder,
//   and the desktop entry (valid to the desktop's own validator) and icon stand where the
//   desktop's menu looks
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/ui/desktop/DesktopTestSupport.h"

namespace {

using testing::HasSubstr;

// Runs the driver and answers its one line of JSON.
std::string Drive(const std::string& scenario, const std::string& program,
                  const std::string& home) {
  const std::string command = std::string("/usr/bin/python3 ") + PROGRAM_DRIVER + " " + scenario +
                              " '" + program + "' '" + home + "' 2>/dev/null";
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ::pclose(pipe);
  }
  // The driver's report is its last line.
  const std::size_t start = output.rfind('{');
  const std::size_t line = output.rfind('\n', start == std::string::npos ? 0 : start);
  return start == std::string::npos ? output : output.substr(line == std::string::npos ? 0 : line);
}

TEST(ProgramProcessTest, ASecondStartShowsItsMessageAndEndsWithExitCodeOne) {
  TempFolder home;
  const std::string report = Drive("second-instance", TARVALON_PROGRAM, home.Path());
  EXPECT_THAT(report, HasSubstr("\"first\": {\"title\": \"Tarvalon 2013")) << report;
  EXPECT_THAT(report, HasSubstr("\"second\": {\"dialogs\": [{\"title\": \"Fout!\", \"text\": \"U "
                                "hebt het programma al gestart.\"}], \"exit\": 1}"))
      << report;
  // The first one ends through its normal close on the signal.
  EXPECT_THAT(report, HasSubstr("\"exit\": 0}, \"second\"")) << report;
}

TEST(ProgramProcessTest, WithoutItsArchivesTheProgramSaysWhyAndEndsWithExitCodeOne) {
  TempFolder home;
  TempFolder installation;
  const std::string program = installation.File("tarvalon");
  std::filesystem::copy_file(TARVALON_PROGRAM, program);
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const std::string report = Drive("dialogs", program, home.Path());
  EXPECT_EQ(report, "{\"dialogs\": [{\"title\": \"" + installation.File("xr2013.mld") +
                        "\", \"text\": \"Kon meldingen niet laden.\"}], \"exit\": 1}\n")
      << report;
}

// Runs a command and answers its standard output; the exit status goes to `status`.
std::string RunCommand(const std::string& command, int& status) {
  std::string output;
  status = -1;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    status = ::pclose(pipe);
  }
  return output;
}

// Ended from outside (a termination signal) while the second start's box shows: the box goes
// unanswered and that program ends at once with exit code 0, as an end from outside does; the
// first one runs on.
TEST(ProgramProcessTest, ASecondStartEndedFromOutsideAtItsBoxEndsWithExitCodeZero) {
  TempFolder home;
  const std::string report = Drive("end-at-second-box", TARVALON_PROGRAM, home.Path());
  EXPECT_THAT(report, HasSubstr("\"first\": {\"title\": \"Tarvalon 2013")) << report;
  EXPECT_THAT(report,
              HasSubstr("\"second\": {\"box\": \"U hebt het programma al gestart.\", \"exit\": 0}"))
      << report;
  EXPECT_THAT(report, HasSubstr("\"exit\": 0}, \"second\"")) << report;
}

TEST(ProgramProcessTest, TheInstalledProgramFindsItsResourcesAndAppearsInTheDesktopsMenu) {
  TempFolder prefix;
  TempFolder home;
  int status = 0;
  const std::string log = RunCommand(std::string("cmake --install '") + TARVALON_BUILD_DIR +
                                         "' --prefix '" + prefix.Path() + "' 2>&1",
                                     status);
  ASSERT_EQ(status, 0) << log;
  namespace fs = std::filesystem;
  for (const char* file : {"bin/tarvalon", "share/tarvalon/xr2013.scr", "share/tarvalon/xr2013.mld",
                           "share/tarvalon/xr2013.htb", "share/applications/tarvalon.desktop",
                           "share/icons/hicolor/scalable/apps/tarvalon.svg"})
    EXPECT_TRUE(fs::exists(prefix.File(file))) << file;
  EXPECT_FALSE(fs::exists(prefix.File("share/tarvalon/.built")));
  const std::string entry = ReadText(prefix.File("share/applications/tarvalon.desktop"));
  EXPECT_THAT(entry, HasSubstr("\nExec=tarvalon\n"));
  EXPECT_THAT(entry, HasSubstr("\nIcon=tarvalon\n"));
  EXPECT_THAT(entry, HasSubstr("\nName=Tarvalon 2013\n"));
  // The desktop refuses an entry its validator refuses: no error, no warning.
  const std::string validation = RunCommand(
      "desktop-file-validate '" + prefix.File("share/applications/tarvalon.desktop") + "' 2>&1",
      status);
  EXPECT_EQ(status, 0) << validation;
  EXPECT_EQ(validation, "");
  // Started from bin/ with nothing beside it: the start-up reaches its first idle moment and
  // the program ends through its normal close.
  const std::string output =
      RunCommand("cd / && HOME='" + home.Path() +
                     "' TARVALON_STARTUP_PROBE=1 TARVALON_SCREEN_READER=0 NO_AT_BRIDGE=1 "
                     "ASAN_OPTIONS=detect_leaks=0 '" +
                     prefix.File("bin/tarvalon") + "' 2>/dev/null",
                 status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_THAT(output, HasSubstr("startup-idle-ns="));
}

}  // namespace

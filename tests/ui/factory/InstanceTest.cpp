// A second start of the program while the first runs: two processes, the second refused with its
// status and message, and a start after the first ended succeeds again.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/factory/FactoryTestSupport.h"

extern char** environ;

namespace {

// The probe as a child process: its standard input and output are pipes of the test.
class Probe {
 public:
  explicit Probe(const std::vector<std::string>& args) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(INSTANCE_PROBE));
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The probe's own leak report would change its exit code: the toolkit keeps what it keeps.
    std::vector<std::string> env = {"ASAN_OPTIONS=detect_leaks=0"};
    for (char** e = environ; *e != nullptr; ++e)
      if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (::posix_spawn(&pid_, INSTANCE_PROBE, &actions, nullptr, argv.data(), envp.data()) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  ~Probe() {
    CloseInput();
    (void)Finish();
    if (output_ >= 0) ::close(output_);
  }

  bool Started() const { return pid_ > 0; }

  // The next line of its output, waiting at most ten seconds.
  std::optional<std::string> ReadLine() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (true) {
      if (const auto end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd ready{output_, POLLIN, 0};
      if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char chunk[256];
      const ssize_t got = ::read(output_, chunk, sizeof chunk);
      if (got <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  void CloseInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }

  // Its exit code once it ended (it ends when its input closes), -1 when it did not exit.
  int Finish() {
    if (pid_ <= 0) return -1;
    int status = 0;
    const pid_t pid = std::exchange(pid_, -1);
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string buffer_;
};

TEST(SingleInstance, ASecondStartIsRefusedWithStatusTwo) {
  TempFolder folder;
  const std::string book = folder.File("xr2013.htb");
  WriteZip(book, SmallHelpBook());
  const std::vector<std::string> args = {folder.Path(), ".xr2013.exe-tester", book};

  Probe first(args);
  ASSERT_TRUE(first.Started());
  EXPECT_EQ(first.ReadLine(), "1 0");

  {
    Probe second(args);
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.ReadLine(), "0 2");
    EXPECT_EQ(second.ReadLine(), "U hebt het programma al gestart.");
    second.CloseInput();
    EXPECT_EQ(second.Finish(), 1);
  }

  first.CloseInput();
  EXPECT_EQ(first.Finish(), 0);

  // The first one gone, the name is free again.
  Probe third(args);
  EXPECT_EQ(third.ReadLine(), "1 0");
  third.CloseInput();
  EXPECT_EQ(third.Finish(), 0);
}

}  // namespace

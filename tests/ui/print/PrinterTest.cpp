// Printing through the desktop's print system, end to end: a print service of the test's own
// (cupsd on a socket in a private folder) with a printer whose device keeps what it is sent,
// the filled two-person request printed to it by printer_probe, and the PDF it received read
// back as text.
//
// Label "printer". It runs in the default run: the print service listens on a socket in the
// test's own folder (no network, no system printer, whoever runs it), and the print goes to the
// printer "Tarvalon" of that service alone. The print service, its administration tool and
// pdftotext must be installed (tools/setup.sh installs them): without them the test fails.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kDaemon = "/usr/sbin/cupsd";
constexpr const char* kAdmin = "/usr/sbin/lpadmin";
constexpr const char* kToText = "/usr/bin/pdftotext";
constexpr const char* kServerBin = "/usr/lib/cups";

// A folder of the test's own, removed with it.
class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/tarvalon-printer-XXXXXX";
    path_ = ::mkdtemp(pattern);
  }
  ~TempFolder() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

bool Executable(const char* path) { return ::access(path, X_OK) == 0; }

// Starts a program; its process id, or -1.
pid_t Start(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// Waits for the process until the deadline; its exit status, or -1 (then it is ended).
int WaitFor(pid_t pid, std::chrono::seconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;
    if (std::chrono::steady_clock::now() > end) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Polls until the condition holds or the deadline passes.
bool Until(const std::function<bool()>& done, std::chrono::seconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A print service of the test's own, ended with the test.
class PrintService {
 public:
  explicit PrintService(const TempFolder& folder) : folder_(folder) {
    for (const char* sub : {"spool", "tmp", "cache", "state", "log", "out", "bin", "bin/backend"})
      fs::create_directories(folder.File(sub));
    ::chmod(folder.Path().c_str(), 0755);
    for (const char* open : {"out", "tmp"}) ::chmod(folder.File(open).c_str(), 01777);
    ::chmod(folder.File("bin").c_str(), 0755);
    ::chmod(folder.File("bin/backend").c_str(), 0755);
    fs::create_symlink(std::string(kServerBin) + "/daemon", folder.File("bin/daemon"));
    fs::create_symlink(std::string(kServerBin) + "/filter", folder.File("bin/filter"));
    const std::string backend = folder.File("bin/backend/pdfout");
    std::ofstream(backend)
        << "#!/bin/sh\n"
           "# A printer that keeps what it is sent: the job goes into the file its device names.\n"
           "if [ $# -eq 0 ]; then echo 'direct pdfout \"Unknown\" \"Tarvalon PDF\"'; exit 0; fi\n"
           "out=\"${DEVICE_URI#pdfout:}\"\n"
           "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi\n"
           "mv \"$out.part\" \"$out\"\n";
    ::chmod(backend.c_str(), 0755);
    std::ofstream(folder.File("cupsd.conf"))
        << "Listen " << Socket() << "\nLogLevel info\nWebInterface No\nBrowsing No\n"
        << "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        << "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
        << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
    std::ofstream(folder.File("cups-files.conf"))
        << "ServerRoot " << folder.Path() << "\nRequestRoot " << folder.File("spool")
        << "\nTempDir " << folder.File("tmp") << "\nCacheDir " << folder.File("cache")
        << "\nStateDir " << folder.File("state") << "\nAccessLog " << folder.File("log/access")
        << "\nErrorLog " << folder.File("log/error") << "\nPageLog " << folder.File("log/page")
        << "\nServerBin " << folder.File("bin") << "\nDataDir /usr/share/cups\n"
        << "Sandboxing Relaxed\n";
    pid_ = Start(
        {kDaemon, "-f", "-c", folder.File("cupsd.conf"), "-s", folder.File("cups-files.conf")});
  }
  ~PrintService() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    if (WaitFor(pid_, std::chrono::seconds(10)) == -1) return;  // ended by force
  }

  std::string Socket() const { return folder_.File("cups.sock"); }
  std::string Output() const { return folder_.File("out/verzoek.pdf"); }
  [[nodiscard]] bool Running() const { return pid_ > 0; }

 private:
  const TempFolder& folder_;
  pid_t pid_ = -1;
};

TEST(PrinterTest, TheFilledRequestReachesThePrinterAsPdf) {
  ASSERT_TRUE(Executable(kDaemon) && Executable(kAdmin) && Executable(kToText))
      << "no print service here: tools/setup.sh installs cups-daemon, cups-client and "
         "poppler-utils";

  TempFolder folder;
  PrintService service(folder);
  ASSERT_TRUE(service.Running());
  ::setenv("CUPS_SERVER", service.Socket().c_str(), 1);
  ASSERT_TRUE(Until([&] { return fs::exists(service.Socket()); }, std::chrono::seconds(20)));
  const std::string device = "pdfout:" + service.Output();
  ASSERT_EQ(WaitFor(Start({kAdmin, "-p", "Tarvalon", "-E", "-v", device, "-m", "raw"}),
                    std::chrono::seconds(30)),
            0);
  ASSERT_EQ(WaitFor(Start({kAdmin, "-d", "Tarvalon"}), std::chrono::seconds(30)), 0);

  // The program prints in a process of its own, in a home of its own.
  TempFolder home;
  TempFolder resources;
  fs::copy(TARVALON_RESOURCE_DIR, resources.Path(), fs::copy_options::recursive);
  ::setenv("HOME", home.Path().c_str(), 1);
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_DATA_HOME"})
    ::unsetenv(name);
  ASSERT_EQ(WaitFor(Start({PRINTER_PROBE, resources.Path()}), std::chrono::seconds(120)), 0);
  ASSERT_TRUE(Until([&] { return fs::exists(service.Output()); }, std::chrono::seconds(60)));

  const std::string text = folder.File("verzoek.txt");
  ASSERT_EQ(WaitFor(Start({kToText, "-layout", service.Output(), text}), std::chrono::seconds(60)),
            0);
  const std::string printed = Read(text);
  for (const char* expected :
       {"Verzoek voorlopige aanslag inkomstenbelasting 2013", "Persoonlijke gegevens van de",
        "1234.56.782", "1112.22.333", "Bakkerij Brood", "40.000", "Tarvalon 2013"})
    EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed;
}

}  // namespace

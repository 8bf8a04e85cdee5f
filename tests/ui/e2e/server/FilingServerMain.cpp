// The loopback filing server of the end-to-end tests, as a process a test script starts beside
// the program:
//
//   e2e_filing_server --resources DIR --record DIR [--edition signing|pin]
//                     [--scenario accept|refuse|unreachable|hold]
//
// It makes its certificates at run time, listens on 127.0.0.1 at a port the system chooses and
// installs itself into DIR, the program's copy of its resource folder, as an installation of that
// edition has it:
//   xr2013d.cfg  the connection settings: this server's endpoint, the PIN service's user and
//                password, short time-outs, the trusted authorities' file "xr2013.pem"
//   xr2013.pem   the trusted authorities: the test root only (the program's own check of the
//                server certificate then runs as for everyone)
//   signing:     xr2013.key and xr2013.crt, the signing pair of the pre-fill path
//   pin:         the messages archive with a PIN edition's code ("QZOL"), so the program files
//                with the PIN; the shipped archive's edition files through the signing page
// It then writes one ready line to standard output,
//   {"ready": true, "port": P, "endpoint": "...", "resources": "...", "record": "..."}
// and serves until it receives SIGTERM or SIGINT (or its parent ends). Each request it receives
// is written to the record folder as it arrives, request-N.http (N from 1: the request line, the
// headers, an empty line and the body), for its owner only: a request carries the PIN service's
// password and the PINs typed, so the files are read by the test and never printed.
//
// Scenarios: accept answers every request as accepted (PIN path: an acknowledgement received at
// 01-04-2013 12:30:0N; signing path: placed for signing as "KZB-N" with the signing page
// "https://ondertekenen.cijnshuis.example/teken"); refuse answers every request with the
// service's error (PIN path: code 404 "Onbekend"; signing path: a SOAP fault); unreachable
// installs an endpoint on 127.0.0.1 at a port it holds without listening, so every connection
// to it is refused (and no other process takes the port while it runs); hold reads every request
// and never answers (a hung office): the connection stays open until the program ends it, and
// the connection settings give time-outs long enough (a minute) that only a stop ends a send
// in the time a test waits.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/data/ArchiveFormat.h"
#include "core/data/Repository.h"
#include "filing/ConnectionSettings.h"
#include "tests/filing/server/PinReplies.h"
#include "tests/filing/server/PrefillReplies.h"
#include "tests/filing/server/SigningPair.h"
#include "tests/filing/server/TestPki.h"
#include "tests/filing/server/TlsTestServer.h"

namespace {

using namespace filing_test;
namespace fs = std::filesystem;

constexpr char kPinEdition[] = "QZOL";
// Enough for a couple filing a few times over; every answer is queued before the first request.
constexpr int kMaxConnections = 64;

std::atomic<bool> stopRequested{false};

void RequestStop(int /*signal*/) { stopRequested = true; }

struct Options {
  std::string resources;
  std::string record;
  bool pinEdition = false;
  bool refuse = false;
  bool unreachable = false;
  bool hold = false;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--resources") {
      options.resources = value;
    } else if (name == "--record") {
      options.record = value;
    } else if (name == "--edition" && (value == "pin" || value == "signing")) {
      options.pinEdition = value == "pin";
    } else if (name == "--scenario" && (value == "accept" || value == "refuse" ||
                                        value == "unreachable" || value == "hold")) {
      options.refuse = value == "refuse";
      options.unreachable = value == "unreachable";
      options.hold = value == "hold";
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || options.resources.empty() || options.record.empty()) return std::nullopt;
  return options;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes the file whole under a temporary name and renames it onto path, so that a reader polling
// for it never sees half of it; private files are made for their owner only.
bool WriteFile(const std::string& path, const std::string& bytes, bool ownerOnly) {
  const std::string temp = path + ".part";
  const int fd =
      ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0644);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, ownerOnly ? 0600 : 0644) == 0;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ::close(fd) == 0 && ok;
  return ok && std::rename(temp.c_str(), path.c_str()) == 0;
}

bool Fail(const std::string& why) {
  std::fprintf(stderr, "e2e_filing_server: %s\n", why.c_str());
  return false;
}

// A port of 127.0.0.1 bound without listening: a connection to it is refused. The socket is
// held open for as long as the process runs.
std::optional<std::uint16_t> RefusingPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  return ntohs(address.sin_port);
}

// Where the program sends: this server, or a refusing port.
std::string Endpoint(const Options& options, const TlsTestServer& server) {
  if (!options.unreachable) return server.Url("127.0.0.1", "/ontvangst");
  static const std::optional<std::uint16_t> port = RefusingPort();
  if (!port) return {};
  return "https://127.0.0.1:" + std::to_string(*port) + "/ontvangst";
}

// The connection settings and the trusted authorities, as the installation keeps them.
bool InstallConnection(const Options& options, const TlsTestServer& server) {
  connection_settings::Texts texts;
  texts[connection_settings::kEndpoint] = Endpoint(options, server);
  if (texts[connection_settings::kEndpoint].empty()) return Fail("no port to refuse on");
  texts[connection_settings::kUser] = "tester";
  texts[connection_settings::kPassword] = "geheim";
  texts[connection_settings::kConnectTimeout] = "10";
  texts[connection_settings::kSendTimeout] = options.hold ? "60" : "20";
  texts[connection_settings::kReceiveTimeout] = options.hold ? "60" : "20";
  texts[connection_settings::kCaFile] = "xr2013.pem";
  std::string error;
  if (!WriteSenderConfig(options.resources + "/xr2013d.cfg", texts, error)) return Fail(error);
  if (!WriteFile(options.resources + "/xr2013.pem", ReadAll(StandardPki::Get().CaFile()), false))
    return Fail("cannot write the trusted authorities");
  return true;
}

// The pre-fill path's signing pair beside the trusted authorities' file.
bool InstallSigningPair(const Options& options) {
  const SigningPair& pair = StandardSigningPair();
  if (!WriteFile(options.resources + "/xr2013.key", pair.keyPem, true) ||
      !WriteFile(options.resources + "/xr2013.crt", pair.certificatePem, false))
    return Fail("cannot write the signing pair");
  return true;
}

// The messages archive again, its edition message (1500) naming a PIN edition.
bool InstallPinEdition(const Options& options) {
  const std::string path = options.resources + "/xr2013.mld";
  std::unique_ptr<CArchiveRepos> messages = CArchiveRepos::Construct(path, "");
  if (messages == nullptr) return Fail("cannot read the messages archive");
  static const std::regex edition(R"re((#define\s+MSG_EDITIE\s+1500\s+)"[^"]*")re");
  std::vector<archive::EntrySource> entries;
  int replaced = 0;  // entries holding the edition message
  for (std::size_t i = 0; i < messages->Count(); ++i) {
    const RepositoryEntry* row = messages->GetIndexEntry(i);
    if (row == nullptr || row->IsFree()) continue;
    std::optional<std::string> content = messages->EntryContent(row->name);
    if (!content) return Fail("cannot read " + row->name);
    if (std::regex_search(*content, edition)) ++replaced;
    entries.push_back({row->name, std::regex_replace(*content, edition,
                                                     std::string("$1\"") + kPinEdition + "\"")});
  }
  if (replaced != 1) return Fail("the messages archive has no single edition message");
  std::string why;
  const auto image = archive::BuildArchive(
      messages->Label(), entries, archive::ArchiveKeys::Same(archive::KeyForToday()), &why);
  if (!image) return Fail(why);
  messages.reset();
  if (!WriteFile(path, std::string(image->begin(), image->end()), false))
    return Fail("cannot write the messages archive");
  return true;
}

void QueueAnswers(const Options& options, TlsTestServer& server) {
  if (options.hold) {
    server.SetDefault(ServerAction::StallAfterRequest());
    return;
  }
  if (options.refuse) {
    server.SetDefault(options.pinEdition
                          ? ServerAction::Reply(PinErrorReply("M-1", "404", "Onbekend"))
                          : ServerAction::Reply(SoapFault("Server", "Onderhoud"), 500));
    return;
  }
  for (int n = 1; n <= kMaxConnections; ++n) {
    const std::string number = std::to_string(n);
    if (options.pinEdition) {
      char time[16];
      std::snprintf(time, sizeof time, "201304011230%02d", (n + 4) % 60);
      server.Then(ServerAction::Reply(PinAcknowledgement("M-" + number, "R-" + number, time)));
    } else {
      PrefillReplyParts parts;
      parts.messageId = "KZB-" + number;
      server.Then(ServerAction::Reply(PrefillReply(parts)));
    }
  }
}

std::string AsHttp(const HttpRequest& request) {
  std::string text = request.method + " " + request.target + " " + request.version + "\r\n";
  for (const auto& [name, value] : request.headers) text += name + ": " + value + "\r\n";
  return text + "\r\n" + request.body;
}

// Writes the requests not written yet; answers how many are written.
std::size_t RecordNew(const Options& options, const TlsTestServer& server, std::size_t written) {
  const std::vector<HttpRequest> requests = server.Requests();
  for (; written < requests.size(); ++written) {
    const std::string path = options.record + "/request-" + std::to_string(written + 1) + ".http";
    if (!WriteFile(path, AsHttp(requests[written]), true)) {
      Fail("cannot record a request");
      break;
    }
  }
  return written;
}

// A JSON string of a path (paths here are the test's own, without control characters).
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs(
        "usage: e2e_filing_server --resources DIR --record DIR [--edition signing|pin] "
        "[--scenario accept|refuse|unreachable|hold]\n",
        stderr);
    return 2;
  }
  // Ends with the test that started it, even when that one is killed.
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  struct sigaction action {};
  action.sa_handler = RequestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  if (getppid() == 1) return 1;  // the parent is gone already

  std::error_code ec;
  fs::create_directories(options->record, ec);
  TlsTestServer::Limits limits;
  limits.maxConnections = kMaxConnections;
  limits.ioTimeout = std::chrono::seconds(30);
  // A held request outlasts every time-out of the settings (the program ends it first).
  limits.stallLimit = options->hold ? std::chrono::minutes(5) : std::chrono::seconds(30);
  limits.lifetime = std::chrono::minutes(15);  // a forgotten server ends by itself
  TlsTestServer server(StandardPki::Get().Server(Identity::kLocalhost), limits);
  if (!server.Started()) return Fail(server.StartError()), 1;
  QueueAnswers(*options, server);
  if (!InstallConnection(*options, server)) return 1;
  if (options->pinEdition ? !InstallPinEdition(*options) : !InstallSigningPair(*options)) return 1;

  std::printf(
      "{\"ready\": true, \"port\": %u, \"endpoint\": %s, \"resources\": %s, "
      "\"record\": %s}\n",
      static_cast<unsigned>(server.Port()), Quoted(Endpoint(*options, server)).c_str(),
      Quoted(options->resources).c_str(), Quoted(options->record).c_str());
  std::fflush(stdout);

  std::size_t written = 0;
  while (!stopRequested) {
    written = RecordNew(*options, server, written);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  server.Stop();
  RecordNew(*options, server, written);
  return 0;
}

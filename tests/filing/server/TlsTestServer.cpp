/*
 * A loopback HTTPS server for tests that serves connections one at a time on its own thread. Each
 * accepted connection takes the next queued ServerAction, or the default action once the queue is
 * empty. The action decides whether the connection closes at once, stalls or drips plain bytes
 * before the handshake, or completes TLS. In that last case the server reads one HTTP request,
 * records it, then answers, stalls or sends raw bytes at a set pace, possibly without end. Every
 * wait polls in 20 ms ticks and checks Stopping(), so Stop(), the lifetime and the stall limit
 * bound each wait. The action queue, default action and recorded requests are shared with the test
 * thread under mutex_.
 */
#include "tests/filing/server/TlsTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <mutex>

namespace filing_test {

namespace {

using Clock = std::chrono::steady_clock;

// Caps on what ReadRequest buffers: once more than 64 KiB has arrived without the blank line
// ending the head, or a body would pass 8 MiB, the request fails.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;
constexpr std::size_t kMaxBodyBytes = 8 * 1024 * 1024;
// Poll and sleep granularity; every waiting loop rechecks Stopping() at least this often.
constexpr auto kTick = std::chrono::milliseconds(20);

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// Strips spaces and tabs in front and spaces, tabs and CR at the end: " text/xml\r" becomes
// "text/xml". An all-blank text gives an empty string.
std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// Any code not listed still gets the phrase "Status", so the status line stays well formed.
const char* ReasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

}  // namespace

// The first matching header wins, and repeated names are not merged. An absent header gives an
// empty string; HasHeader tells absent from empty.
std::string HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoringCase(key, name)) return value;
  }
  return {};
}

bool HttpRequest::HasHeader(std::string_view name) const {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
}

ServerAction ServerAction::Reply(std::string body, int status) {
  ServerAction action;
  action.status = status;
  action.body = std::move(body);
  return action;
}

ServerAction ServerAction::HttpError(int status, std::string body, std::string contentType) {
  ServerAction action;
  action.status = status;
  action.body = std::move(body);
  action.contentType = std::move(contentType);
  return action;
}

// Only the kind is set; every other field keeps its default.
ServerAction ServerAction::Of(Kind kind) {
  ServerAction action;
  action.kind = kind;
  return action;
}

// The body is written as it stands after the request is read, with no status line or headers
// added.
ServerAction ServerAction::Raw(std::string response) {
  ServerAction action = Of(Kind::kRaw);
  action.body = std::move(response);
  return action;
}

// The raw response goes out in pieces of bytesPerStep bytes with a pause after each piece;
// bytesPerStep 0 sends it in one write.
ServerAction ServerAction::Drip(std::string response, std::size_t bytesPerStep,
                                std::chrono::milliseconds pause) {
  ServerAction action = Raw(std::move(response));
  action.dripBytes = bytesPerStep;
  action.dripInterval = pause;
  return action;
}

// These bytes go onto the plain socket before any TLS, so the client receives them where it
// expects the handshake.
ServerAction ServerAction::DripBeforeHandshake(std::string bytes, std::size_t bytesPerStep,
                                               std::chrono::milliseconds pause) {
  ServerAction action = Of(Kind::kDripBeforeHandshake);
  action.body = std::move(bytes);
  action.dripBytes = bytesPerStep;
  action.dripInterval = pause;
  return action;
}

ServerAction ServerAction::Endless(std::string head, std::string repeated, std::size_t bytesPerStep,
                                   std::chrono::milliseconds pause) {
  ServerAction action = Drip(std::move(head), bytesPerStep, pause);
  // At full speed the repeated text goes out in large writes, not one small record each.
  constexpr std::size_t kLargeWrite = 16 * 1024;
  action.repeat = repeated;
  // Example: a 100-byte repeated text with bytesPerStep 0 is joined 164 times to 16,400 bytes, the
  // first length at or over 16,384. An empty repeated text is never joined, since that loop would
  // not end.
  while (bytesPerStep == 0 && !repeated.empty() && action.repeat.size() < kLargeWrite) {
    action.repeat += repeated;
  }
  return action;
}

// Content-Length is always taken from the body, and Connection: close matches the single request
// each connection serves. Content-Type is left out when empty.
std::string HttpResponse(std::string_view body, int status, std::string_view contentType) {
  std::string response = "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) + "\r\n";
  if (!contentType.empty()) response += "Content-Type: " + std::string(contentType) + "\r\n";
  response += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  response += "Connection: close\r\n\r\n";
  response += body;
  return response;
}

namespace {

// One TLS connection on a non-blocking socket; every wait is bounded by the server.
class TlsConnection {
 public:
  // limits and stopping are held by reference, so both must outlive the connection. The SSL object
  // works directly on the non-blocking socket.
  TlsConnection(SSL_CTX* tls, int socket, const TlsTestServer::Limits& limits,
                const std::function<bool()>& stopping)
      : ssl_(SSL_new(tls)), socket_(socket), limits_(limits), stopping_(stopping) {
    SSL_set_fd(ssl_, socket_);
  }
  ~TlsConnection() { SSL_free(ssl_); }

  bool Accept() {
    return Retry([&] { return SSL_accept(ssl_); });
  }

  // Reads up to size bytes; 0 on end of stream, timeout or failure.
  std::size_t Read(char* buffer, std::size_t size) {
    std::size_t got = 0;
    const bool ok = Retry([&] {
      const int n = SSL_read_ex(ssl_, buffer, size, &got);
      return n;
    });
    return ok ? got : 0;
  }

  bool Write(std::string_view data) {
    while (!data.empty()) {
      std::size_t sent = 0;
      // Whatever part was sent is dropped from the front, and the loop goes on until every byte is
      // written or a retry fails.
      if (!Retry([&] { return SSL_write_ex(ssl_, data.data(), data.size(), &sent); })) return false;
      data.remove_prefix(sent);
    }
    return true;
  }

  void Shutdown() { SSL_shutdown(ssl_); }

 private:
  // Runs an SSL operation until it succeeds (result 1), fails, or a wait runs out.
  template <typename Operation>
  bool Retry(Operation operation) {
    // One deadline covers the whole operation, not each wait: a handshake that needs several round
    // trips must finish within a single ioTimeout.
    const auto deadline = Clock::now() + limits_.ioTimeout;
    while (true) {
      // Clears stale entries so that SSL_get_error judges only this call.
      ERR_clear_error();
      const int result = operation();
      if (result == 1) return true;
      const int error = SSL_get_error(ssl_, result);
      short events = 0;
      // Only the want-read and want-write cases are retried. Anything else, a clean close by the
      // peer included, counts as failure, which is why Read returns 0 at end of stream.
      if (error == SSL_ERROR_WANT_READ)
        events = POLLIN;
      else if (error == SSL_ERROR_WANT_WRITE)
        events = POLLOUT;
      else
        return false;
      if (!Wait(events, deadline)) return false;
    }
  }

  bool Wait(short events, Clock::time_point deadline) {
    // Readiness, which includes hang-up or error in revents, returns true and lets the operation
    // report it. EINTR is retried; deadline, stop or another poll error give false.
    while (Clock::now() < deadline && !stopping_()) {
      pollfd waiting{socket_, events, 0};
      const int ready = poll(&waiting, 1, static_cast<int>(kTick.count()));
      if (ready > 0) return true;
      if (ready < 0 && errno != EINTR) return false;
    }
    return false;
  }

  SSL* ssl_;
  int socket_;
  const TlsTestServer::Limits& limits_;
  const std::function<bool()>& stopping_;
};

// Reads one request; false when the peer closed, stalled or sent something that is not HTTP.
bool ReadRequest(TlsConnection& connection, HttpRequest& request) {
  std::string data;
  char buffer[16 * 1024];
  std::size_t headEnd;
  // Reads until the blank line ending the head; body bytes that came with it stay in rest.
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    if (data.size() > kMaxHeadBytes) return false;
    const std::size_t n = connection.Read(buffer, sizeof buffer);
    if (n == 0) return false;
    data.append(buffer, n);
  }
  std::string_view head(data.data(), headEnd);
  std::string rest = data.substr(headEnd + 4);

  const auto lineEnd = head.find("\r\n");
  const std::string_view requestLine = head.substr(0, lineEnd);
  const auto space1 = requestLine.find(' ');
  const auto space2 = requestLine.rfind(' ');
  // The request line needs two distinct spaces. "POST /upload HTTP/1.1" gives method POST, target
  // /upload and version HTTP/1.1, while a line with one space fails.
  if (space1 == std::string_view::npos || space2 == space1) return false;
  request.method = std::string(requestLine.substr(0, space1));
  request.target = std::string(requestLine.substr(space1 + 1, space2 - space1 - 1));
  request.version = std::string(requestLine.substr(space2 + 1));
  // Header lines without a colon are skipped.
  std::string_view lines = lineEnd == std::string_view::npos ? "" : head.substr(lineEnd + 2);
  while (!lines.empty()) {
    const auto end = lines.find("\r\n");
    const std::string_view line = lines.substr(0, end);
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) {
      request.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    if (end == std::string_view::npos) break;
    lines.remove_prefix(end + 2);
  }

  // Reads until rest holds at least this many bytes; false when the stream ends, times out or the
  // server stops first.
  auto need = [&](std::size_t bytes) {
    while (rest.size() < bytes) {
      const std::size_t n = connection.Read(buffer, sizeof buffer);
      if (n == 0) return false;
      rest.append(buffer, n);
    }
    return true;
  };

  if (EqualsIgnoringCase(request.Header("Transfer-Encoding"), "chunked")) {
    while (true) {
      std::size_t lineStop;
      while ((lineStop = rest.find("\r\n")) == std::string::npos) {
        // Asking for one byte more than held forces at least one further read.
        if (!need(rest.size() + 1)) return false;
      }
      // Chunk sizes are hexadecimal. For "1a\r\n", size is 26 and lineStop is 2, so need asks for
      // 2 + 2 + 26 + 2 = 32 bytes before the data and its CRLF are taken. A size of 0 ends the
      // body.
      const std::size_t size = std::strtoul(rest.substr(0, lineStop).c_str(), nullptr, 16);
      // The cap is checked before the chunk is read, so an oversized chunk is refused unread.
      if (request.body.size() + size > kMaxBodyBytes) return false;
      if (!need(lineStop + 2 + size + 2)) return false;
      request.body += rest.substr(lineStop + 2, size);
      rest.erase(0, lineStop + 2 + size + 2);
      if (size == 0) break;
    }
  } else {
    // A missing or unparsable Content-Length gives 0, so such a request has an empty body; bytes
    // past the length are dropped.
    const std::size_t length = std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
    if (length > kMaxBodyBytes || !need(length)) return false;
    request.body = rest.substr(0, length);
  }
  return true;
}

}  // namespace

TlsTestServer::TlsTestServer(const ServerCertificate& identity)
    : TlsTestServer(identity, Limits{}) {}

TlsTestServer::TlsTestServer(const ServerCertificate& identity, Limits limits, TlsOptions options)
    : limits_(limits) {
  // A peer that goes away while we write must not end the test program.
  static std::once_flag ignorePipe;
  std::call_once(ignorePipe, [] { std::signal(SIGPIPE, SIG_IGN); });

  tls_ = SSL_CTX_new(TLS_server_method());
  // On any failure startError_ is set and started_ stays false, and no thread is started.
  if (tls_ == nullptr ||
      SSL_CTX_use_certificate_chain_file(tls_, identity.chainFile.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(tls_, identity.keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(tls_) != 1) {
    startError_ = "cannot load the server certificate";
    return;
  }
  if ((!options.tls12Ciphers.empty() &&
       SSL_CTX_set_cipher_list(tls_, options.tls12Ciphers.c_str()) != 1) ||
      (options.maxVersion != 0 && SSL_CTX_set_max_proto_version(tls_, options.maxVersion) != 1)) {
    startError_ = "cannot set the TLS options";
    return;
  }

  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname reads it back for port_.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listener_ < 0 ||
      bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 8) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    startError_ = std::string("cannot listen on 127.0.0.1: ") + std::strerror(errno);
    return;
  }
  port_ = ntohs(address.sin_port);
  // The lifetime runs from here; after it Stopping() is true even if Stop is never called.
  deadline_ = Clock::now() + limits_.lifetime;
  started_ = true;
  // The thread starts last, after every member it reads has been set.
  thread_ = std::thread([this] { Serve(); });
}

TlsTestServer::~TlsTestServer() {
  // The thread is joined before the listener and TLS context it uses are freed.
  Stop();
  if (listener_ >= 0) close(listener_);
  SSL_CTX_free(tls_);
}

void TlsTestServer::Stop() {
  stop_ = true;
  // Serve sees stop_ within a tick; repeated calls find the thread already joined.
  if (thread_.joinable()) thread_.join();
}

std::string TlsTestServer::Url(std::string_view host, std::string_view path) const {
  return "https://" + std::string(host) + ":" + std::to_string(port_) + std::string(path);
}

// Queued actions are used once each, one per accepted connection, in the order given.
void TlsTestServer::Then(ServerAction action) {
  std::lock_guard lock(mutex_);
  actions_.push_back(std::move(action));
}

// Used for every connection after the queue runs empty.
void TlsTestServer::SetDefault(ServerAction action) {
  std::lock_guard lock(mutex_);
  defaultAction_ = std::move(action);
}

std::vector<HttpRequest> TlsTestServer::Requests() const {
  std::lock_guard lock(mutex_);
  // Returns a copy taken under the lock, so tests can read while the server runs.
  return requests_;
}

ServerAction TlsTestServer::NextAction() {
  std::lock_guard lock(mutex_);
  if (actions_.empty()) return defaultAction_;
  ServerAction action = std::move(actions_.front());
  actions_.pop_front();
  return action;
}

bool TlsTestServer::Stopping() const { return stop_ || Clock::now() >= deadline_; }

void TlsTestServer::Serve() {
  // Connections are handled one after another on this thread; once maxConnections have been
  // accepted, no further ones are.
  while (!Stopping() && connections_ < limits_.maxConnections) {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(kTick.count())) <= 0) continue;
    const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (socket < 0) continue;
    // Counts every accepted socket, including those the action closes before any handshake.
    ++connections_;
    HandleConnection(socket);
    // The socket is closed here whatever the action did.
    close(socket);
  }
}

// Keeps a connection open without answering until the client hangs up, the stall limit passes or
// the server stops.
void TlsTestServer::Stall(int socket) const {
  const auto until = Clock::now() + limits_.stallLimit;
  char discard[4096];
  while (!Stopping() && Clock::now() < until) {
    pollfd waiting{socket, POLLIN | POLLRDHUP, 0};
    if (poll(&waiting, 1, static_cast<int>(kTick.count())) <= 0) continue;
    // POLLRDHUP reports the client's half-close, which ends the stall as a full hang-up does.
    if ((waiting.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0) return;
    // Whatever the client still sends (a TLS alert) is of no interest; its end is.
    const ssize_t n = recv(socket, discard, sizeof discard, 0);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return;
  }
}

// Sleeps in ticks and returns false once the server is stopping, so callers give up the rest of
// their output.
bool TlsTestServer::Pause(std::chrono::milliseconds pause) const {
  const auto until = Clock::now() + pause;
  while (Clock::now() < until) {
    if (Stopping()) return false;
    std::this_thread::sleep_for(std::min<Clock::duration>(kTick, until - Clock::now()));
  }
  return !Stopping();
}

void TlsTestServer::HandleConnection(int socket) {
  // The action is taken before the handshake, so it is used up even when TLS fails.
  const ServerAction action = NextAction();
  switch (action.kind) {
    // The socket is closed right after accept, before any TLS byte is exchanged.
    case ServerAction::Kind::kCloseAfterAccept:
      return;
    case ServerAction::Kind::kStallBeforeHandshake:
      Stall(socket);
      return;
    case ServerAction::Kind::kDripBeforeHandshake: {
      // A step of 0 is treated as 1. Ten bytes with step 3 go out as 3, 3, 3 and 1 bytes; sending
      // stops early at the stall limit, and the server then stalls.
      const std::size_t step = std::max<std::size_t>(action.dripBytes, 1);
      const auto until = Clock::now() + limits_.stallLimit;
      for (std::size_t at = 0; at < action.body.size() && Clock::now() < until; at += step) {
        const std::string_view piece = std::string_view(action.body).substr(at, step);
        if (send(socket, piece.data(), piece.size(), MSG_NOSIGNAL) <= 0) return;
        if (!Pause(action.dripInterval)) return;
      }
      Stall(socket);
      return;
    }
    default:
      break;
  }

  // Lives on this frame, which outlasts the connection that holds a reference to it.
  const std::function<bool()> stopping = [this] { return Stopping(); };
  TlsConnection connection(tls_, socket, limits_, stopping);
  if (!connection.Accept()) return;
  // Counts completed handshakes, apart from accepted connections.
  ++handshakes_;

  HttpRequest request;
  // A request is recorded only once it has been read in full.
  if (!ReadRequest(connection, request)) return;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }
  if (action.kind == ServerAction::Kind::kStallAfterRequest) {
    Stall(socket);
    return;
  }

  if (action.kind == ServerAction::Kind::kRaw) {
    // Each piece at the action's pace; ends when a write fails (the client is gone or stopped
    // reading), the server stops, or an endless answer has run for the stall limit.
    auto write = [&](std::string_view data) {
      // With dripBytes 0 each piece is the whole text, written at once.
      const std::size_t step = action.dripBytes == 0 ? data.size() : action.dripBytes;
      while (!data.empty()) {
        const std::string_view piece = data.substr(0, step);
        if (Stopping() || !connection.Write(piece)) return false;
        data.remove_prefix(piece.size());
        if (action.dripInterval.count() > 0 && !Pause(action.dripInterval)) return false;
      }
      return true;
    };
    if (!write(action.body)) return;
    // The stall limit bounds an endless answer, counted from after the head. Only answers without
    // a repeated part reach the TLS shutdown.
    const auto until = Clock::now() + limits_.stallLimit;
    while (!action.repeat.empty()) {
      if (Clock::now() >= until || !write(action.repeat)) return;
    }
    connection.Shutdown();
    return;
  }

  // Every other kind ends here with a full response. close_notify is sent only when the whole
  // response was written.
  const std::string response = HttpResponse(action.body, action.status, action.contentType);
  if (connection.Write(response)) connection.Shutdown();
}

}  // namespace filing_test

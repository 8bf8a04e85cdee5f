#pragma once
// A SOAP-over-HTTPS server for the filing tests, on 127.0.0.1 at a port the system chooses.
//
// It serves one connection at a time on its own thread and records every request it receives.
// What it does with a connection is the next queued ServerAction (or the default action when the
// queue is empty): answer with a status and a body, stall, close straight after accepting, or
// behave as a hostile server would: answer with any bytes at all, trickle them, or never stop.
// It is bounded everywhere: it accepts at most Limits::maxConnections connections, every read
// and write gives up after Limits::ioTimeout, a stall after Limits::stallLimit, and the server
// stops by itself after Limits::lifetime (the destructor stops it earlier).
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <openssl/types.h>

#include "tests/filing/server/TestPki.h"

namespace filing_test {

// One HTTP request as received.
struct HttpRequest {
  std::string method;
  std::string target;
  std::string version;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // de-chunked when it came chunked

  // The value of the first header of that name (case-insensitive), or "" when there is none.
  std::string Header(std::string_view name) const;
  bool HasHeader(std::string_view name) const;
};

struct ServerAction {
  enum class Kind {
    kReply,                 // read the request, answer with status and body
    kStallAfterRequest,     // read the request, never answer
    kStallBeforeHandshake,  // accept, never start TLS
    kDripBeforeHandshake,   // accept, write body in the clear at the drip pace, never start TLS
    kCloseAfterAccept,      // accept and close at once
    kRaw,                   // read the request, write body as it is (status line and headers
                            // included), then repeat forever when repeat is not empty
  };
  Kind kind = Kind::kReply;
  int status = 200;
  std::string contentType = "text/xml; charset=utf-8";
  std::string body;
  // kRaw: written again and again after body until the client stops reading or goes away (or
  // the stall limit passes); and the pace: dripBytes at a time (0: all at once), each followed
  // by a pause of dripInterval.
  std::string repeat;
  std::size_t dripBytes = 0;
  std::chrono::milliseconds dripInterval{0};

  static ServerAction Reply(std::string body, int status = 200);
  static ServerAction HttpError(int status, std::string body = "<html><body>error</body></html>",
                                std::string contentType = "text/html");
  static ServerAction StallAfterRequest() { return Of(Kind::kStallAfterRequest); }
  static ServerAction StallBeforeHandshake() { return Of(Kind::kStallBeforeHandshake); }
  // Bytes that never complete a handshake, bytesPerStep at a time with a pause after each (a
  // server that keeps the client's every wait short).
  static ServerAction DripBeforeHandshake(std::string bytes, std::size_t bytesPerStep,
                                          std::chrono::milliseconds pause);
  static ServerAction CloseAfterAccept() { return Of(Kind::kCloseAfterAccept); }
  // The response bytes as they are.
  static ServerAction Raw(std::string response);
  // The response bytes, bytesPerStep at a time with a pause after each.
  static ServerAction Drip(std::string response, std::size_t bytesPerStep,
                           std::chrono::milliseconds pause);
  // head, then repeated without end; at full speed unless bytesPerStep is given.
  static ServerAction Endless(std::string head, std::string repeated, std::size_t bytesPerStep = 0,
                              std::chrono::milliseconds pause = std::chrono::milliseconds(0));

 private:
  static ServerAction Of(Kind kind);
};

// An HTTP/1.1 response with status, content type (none when empty), content length and
// "Connection: close".
std::string HttpResponse(std::string_view body, int status = 200,
                         std::string_view contentType = "text/xml; charset=utf-8");

// What the server's TLS offers, where a test needs other than OpenSSL's defaults.
struct TlsOptions {
  std::string tls12Ciphers;  // OpenSSL cipher list for TLS 1.2 and below (empty: the default)
  int maxVersion = 0;        // highest protocol version, e.g. TLS1_2_VERSION (0: the highest)
};

class TlsTestServer {
 public:
  struct Limits {
    int maxConnections = 16;
    std::chrono::milliseconds ioTimeout{5000};
    std::chrono::milliseconds stallLimit{10000};
    std::chrono::milliseconds lifetime{30000};
  };

  // Starts listening and serving; check Started() (StartError() says why not).
  explicit TlsTestServer(const ServerCertificate& identity);
  TlsTestServer(const ServerCertificate& identity, Limits limits, TlsOptions tls = {});
  ~TlsTestServer();
  TlsTestServer(const TlsTestServer&) = delete;
  TlsTestServer& operator=(const TlsTestServer&) = delete;

  bool Started() const { return started_; }
  const std::string& StartError() const { return startError_; }
  std::uint16_t Port() const { return port_; }
  // "https://<host>:<port><path>".
  std::string Url(std::string_view host = "127.0.0.1", std::string_view path = "/") const;

  // Queues the action for the next connection that has none yet.
  void Then(ServerAction action);
  // The action for connections when the queue is empty (at first: an empty 200 reply).
  void SetDefault(ServerAction action);

  // Every request received so far, in order.
  std::vector<HttpRequest> Requests() const;
  // Connections accepted so far, and how many of them completed the TLS handshake.
  int Connections() const { return connections_; }
  int Handshakes() const { return handshakes_; }

  // Stops serving and waits for the server thread; also done by the destructor.
  void Stop();

 private:
  void Serve();
  void HandleConnection(int socket);
  ServerAction NextAction();
  bool Stopping() const;
  // Waits until the peer closes, the stall limit passes or the server stops.
  void Stall(int socket) const;
  // Sleeps for the pause; false when the server stops meanwhile.
  bool Pause(std::chrono::milliseconds pause) const;

  Limits limits_;
  SSL_CTX* tls_ = nullptr;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  bool started_ = false;
  std::string startError_;
  std::chrono::steady_clock::time_point deadline_;

  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::atomic<int> handshakes_{0};
  mutable std::mutex mutex_;
  std::deque<ServerAction> actions_;
  ServerAction defaultAction_;
  std::vector<HttpRequest> requests_;
  std::thread thread_;
};

}  // namespace filing_test

#include "filing/TransportGuard.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "filing/ReplyScan.h"
#include "filing/ServerCertificateRule.h"
#include "filing/soap/PluginData.h"
#include "stdsoap2.h"

namespace {

using transport_guard::kDefaultDeadline;
using transport_guard::kDefaultMaxReplyBytes;
using transport_guard::kLongestDeadline;

constexpr char kPluginId[] = "tarvalon-transport-guard";

// What the guard learns of the reply of the current exchange as it arrives.
struct ReplyFraming {
  std::size_t headerEnd;  // bytes of the status line and the headers; 0 while they go on
  unsigned lineLength;    // characters on the current header line so far (a CR not counted)
  char statusLine[13];    // the first bytes of the reply: "HTTP/1.1 200 "
  unsigned statusLength;
  bool hasLength;   // a Content-Length header came
  bool chunked;     // Transfer-Encoding: chunked
  bool compressed;  // a Content-Encoding other than identity
};

// The guard's state in the context. Plain data: gSOAP allocates and copies it as bytes.
struct GuardState {
  SOAP_SOCKET (*open)(soap*, const char*, const char*, int);  // the routines the guard wraps
  int (*send)(soap*, const char*, std::size_t);
  std::size_t (*recv)(soap*, char*, std::size_t);
  int (*parseHeader)(soap*, const char*, const char*);
  int (*prepareRecv)(soap*, const char*, std::size_t);
  int (*finalRecv)(soap*);
  std::int64_t deadlineMicros;  // length of an exchange
  std::size_t maxReplyBytes;
  std::int64_t endMicros;  // steady-clock time by which the current exchange ends
  std::size_t received;    // bytes read in the current exchange
  int failure;             // SOAP_OK, or the error the guard ended the exchange with
  ReplyFraming framing;
  // The reply's text as gSOAP reads it (ReplyScan.h). gSOAP hands each piece over before
  // it parses it: the first read whole, headers and all, before it knows how the body is framed;
  // every later piece as the body it reads (the chunks' data, the inflated text). So the body in
  // that first read counts only once the body turns out to be neither chunked nor compressed.
  std::size_t lastReadStart;  // where in the reply the last read began
  bool readSincePiece;        // a read came since the last piece
  bool decodedBody;           // the pieces are the decoded body (chunked or compressed)
  int pendingRefusal;         // the first read's body was refused: the error, else SOAP_OK
  ReplyScan scan;
};

std::int64_t NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

GuardState* State(soap* context) {
  return static_cast<GuardState*>(soap_lookup_plugin(context, kPluginId));
}

int SetFault(soap* context, int error) {
  using namespace transport_guard;
  switch (error) {
    case SOAP_EOF:
      return soap_set_sender_error(context, kTimeoutFaultString, kDeadlineDetail, SOAP_EOF);
    case SOAP_EOM:
      return soap_set_sender_error(context, kTooLargeFaultString, kTooLargeDetail, SOAP_EOM);
    case SOAP_HTTP_ERROR:
      return soap_set_sender_error(context, kUnreadableFaultString, kNotHttpDetail,
                                   SOAP_HTTP_ERROR);
    case SOAP_LENGTH:
      return soap_set_sender_error(context, kUnreadableFaultString, kWrongLengthDetail,
                                   SOAP_LENGTH);
    case SOAP_SYNTAX_ERROR:
      return soap_set_sender_error(context, kUnreadableFaultString, kRefusedCharacterDetail,
                                   SOAP_SYNTAX_ERROR);
    case SOAP_LEVEL:
      return soap_set_sender_error(context, kUnreadableFaultString, kTooDeepDetail, SOAP_LEVEL);
    default:
      return soap_set_sender_error(context, tls_check::kTlsFaultString,
                                   transport_guard::kNoConnectionDetail, SOAP_SSL_ERROR);
  }
}

// Ends the exchange with the error (SOAP_EOF: deadline, SOAP_EOM: too large, SOAP_SSL_ERROR: no
// TLS connection) and returns it.
int Fail(soap* context, GuardState& state, int error) {
  state.failure = error;
  // Closing the connection then sends no TLS close notice: a server that stopped reading or
  // never stops writing gets no further wait out of the client.
  if (context->ssl != nullptr) SSL_set_quiet_shutdown(context->ssl, 1);
  return SetFault(context, error);
}

// gSOAP's time-out convention: seconds when positive, microseconds when negative, none when 0.
// Answers microseconds, or -1 for none.
std::int64_t TimeoutMicros(int timeout) {
  if (timeout > 0) return std::int64_t{timeout} * 1'000'000;
  if (timeout < 0) return -std::int64_t{timeout};
  return -1;
}

// The time-out, cut to the time left (in gSOAP's convention).
int CutToTimeLeft(int timeout, std::int64_t leftMicros) {
  const std::int64_t own = TimeoutMicros(timeout);
  if (own >= 0 && own <= leftMicros) return timeout;
  if (leftMicros > INT_MAX) return static_cast<int>((leftMicros + 999'999) / 1'000'000);
  return -static_cast<int>(std::max<std::int64_t>(leftMicros, 1));
}

// The socket's non-blocking mode for the scope: a TLS read or write then never waits inside
// OpenSSL, where no deadline reaches it.
class NonBlockingScope {
 public:
  explicit NonBlockingScope(SOAP_SOCKET socket) : socket_(socket), flags_(fcntl(socket, F_GETFL)) {
    if (flags_ >= 0 && (flags_ & O_NONBLOCK) == 0) fcntl(socket_, F_SETFL, flags_ | O_NONBLOCK);
  }
  ~NonBlockingScope() {
    if (flags_ >= 0 && (flags_ & O_NONBLOCK) == 0) fcntl(socket_, F_SETFL, flags_);
  }
  NonBlockingScope(const NonBlockingScope&) = delete;
  NonBlockingScope& operator=(const NonBlockingScope&) = delete;

 private:
  SOAP_SOCKET socket_;
  int flags_;
};

enum class WaitResult { kReady, kStalled, kDeadline, kFailed };

// Waits until the socket is ready for the events, at most the operation's own time-out and
// never past the end of the exchange.
WaitResult Wait(SOAP_SOCKET socket, short events, int timeout, std::int64_t endMicros) {
  const std::int64_t own = TimeoutMicros(timeout);
  const std::int64_t stallMicros = own < 0 ? INT64_MAX : NowMicros() + own;
  while (true) {
    const std::int64_t now = NowMicros();
    if (now >= endMicros) return WaitResult::kDeadline;
    if (now >= stallMicros) return WaitResult::kStalled;
    const std::int64_t waitMicros = std::min(endMicros, stallMicros) - now;
    const int milliseconds =
        static_cast<int>(std::min<std::int64_t>((waitMicros + 999) / 1000, INT_MAX));
    pollfd waiting{socket, events, 0};
    const int ready = poll(&waiting, 1, milliseconds);
    // Readiness includes an error or a hang-up: the next TLS call reports those.
    if (ready > 0) return WaitResult::kReady;
    if (ready < 0 && errno != EINTR) return WaitResult::kFailed;
  }
}

// What a TLS call that did not complete waits for: POLLIN, POLLOUT, or 0 when it failed.
short EventsToWaitFor(SSL* ssl, int result) {
  switch (SSL_get_error(ssl, result)) {
    case SSL_ERROR_WANT_READ:
      return POLLIN;
    case SSL_ERROR_WANT_WRITE:
      return POLLOUT;
    default:
      return 0;
  }
}

// The end of the handshake running on this thread (0: none). gSOAP waits for the handshake in
// steps of its own and counts only the steps that time out, so a server that answers a byte now
// and then would hold it past any deadline; and OpenSSL reads the socket itself, past frecv.
// So every read and write of the handshake first looks at the clock: past the end, it fails.
thread_local std::int64_t handshakeEndMicros = 0;
thread_local bool handshakeCut = false;  // the end came during the handshake

long CutAtHandshakeEnd(BIO* bio, int operation, const char* /*data*/, std::size_t /*length*/,
                       int /*argi*/, long /*argl*/, int result, std::size_t* /*processed*/) {
  const bool before = operation == BIO_CB_READ || operation == BIO_CB_WRITE;
  if (!before || handshakeEndMicros == 0 || NowMicros() < handshakeEndMicros) return result;
  handshakeCut = true;
  // The socket's last "try again" must not stand: OpenSSL would wait on.
  BIO_clear_retry_flags(bio);
  return -1;
}

// At the start of a handshake on this thread's guarded connect, its reads and writes get the
// clock.
void WatchHandshake(const SSL* ssl, int where, int /*result*/) {
  if ((where & SSL_CB_HANDSHAKE_START) == 0 || handshakeEndMicros == 0) return;
  if (BIO* socket = SSL_get_rbio(ssl)) BIO_set_callback_ex(socket, CutAtHandshakeEnd);
  if (BIO* socket = SSL_get_wbio(ssl)) BIO_set_callback_ex(socket, CutAtHandshakeEnd);
}

// The connect's handshake ends by the time given, for the scope.
class HandshakeDeadline {
 public:
  explicit HandshakeDeadline(std::int64_t endMicros) {
    handshakeEndMicros = endMicros;
    handshakeCut = false;
  }
  ~HandshakeDeadline() { handshakeEndMicros = 0; }
  HandshakeDeadline(const HandshakeDeadline&) = delete;
  HandshakeDeadline& operator=(const HandshakeDeadline&) = delete;
  [[nodiscard]] static bool Cut() { return handshakeCut; }
};

// After the connect the connection's reads and writes are the guard's own (GuardedRecv,
// GuardedSend): the handshake's clock comes off.
void EndHandshakeWatch(const soap* context) {
  if (context->ssl == nullptr) return;
  if (BIO* socket = SSL_get_rbio(context->ssl)) BIO_set_callback_ex(socket, nullptr);
  if (BIO* socket = SSL_get_wbio(context->ssl)) BIO_set_callback_ex(socket, nullptr);
}

bool HasTlsConnection(const soap* context) {
  return soap_valid_socket(context->socket) && context->ssl != nullptr;
}

// Follows the status line and the headers through the bytes read, to where the body starts.
void FollowHeader(ReplyFraming& framing, std::size_t offset, std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size() && framing.statusLength < sizeof framing.statusLine;
       ++i) {
    framing.statusLine[framing.statusLength++] = bytes[i];
  }
  for (std::size_t i = 0; i < bytes.size() && framing.headerEnd == 0; ++i) {
    switch (bytes[i]) {
      case '\r':
        break;
      case '\n':
        // An empty line after the status line ends the headers (gSOAP takes a bare LF too).
        if (framing.lineLength == 0 && offset + i > 1) framing.headerEnd = offset + i + 1;
        framing.lineLength = 0;
        break;
      default:
        ++framing.lineLength;
    }
  }
}

std::size_t GuardedRecv(soap* context, char* buffer, std::size_t size) {
  GuardState* state = State(context);
  if (state == nullptr) return 0;
  if (context->is != nullptr) return state->recv(context, buffer, size);  // an in-memory read
  if (!HasTlsConnection(context)) {
    Fail(context, *state, SOAP_SSL_ERROR);
    return 0;
  }
  if (state->failure != SOAP_OK) return 0;

  const NonBlockingScope nonBlocking(context->socket);
  while (true) {
    ERR_clear_error();
    std::size_t got = 0;
    const int result = SSL_read_ex(context->ssl, buffer, size, &got);
    if (result == 1) {
      FollowHeader(state->framing, state->received, std::string_view(buffer, got));
      state->lastReadStart = state->received;
      state->readSincePiece = true;
      state->received += got;
      if (state->received > state->maxReplyBytes) {
        Fail(context, *state, SOAP_EOM);
        return 0;
      }
      return got;
    }
    const short events = EventsToWaitFor(context->ssl, result);
    if (events == 0) {  // closed by the server, or a TLS failure: the end of the input
      context->errnum = errno;
      return 0;
    }
    switch (Wait(context->socket, events, context->recv_timeout, state->endMicros)) {
      case WaitResult::kReady:
        continue;
      case WaitResult::kDeadline:
        Fail(context, *state, SOAP_EOF);
        return 0;
      case WaitResult::kStalled:  // the receive time-out: the end of the input, as gSOAP has it
      case WaitResult::kFailed:
        return 0;
    }
  }
}

int GuardedSend(soap* context, const char* data, std::size_t size) {
  GuardState* state = State(context);
  if (state == nullptr) return SOAP_EOF;
  if (context->os != nullptr) return state->send(context, data, size);  // an in-memory write
  if (!HasTlsConnection(context)) return Fail(context, *state, SOAP_SSL_ERROR);
  if (state->failure != SOAP_OK) return state->failure;

  const NonBlockingScope nonBlocking(context->socket);
  while (size > 0) {
    ERR_clear_error();
    std::size_t sent = 0;
    // A write that has to wait is repeated with the same data, as OpenSSL requires.
    const int result = SSL_write_ex(context->ssl, data, size, &sent);
    if (result == 1) {
      data += sent;
      size -= sent;
      continue;
    }
    const short events = EventsToWaitFor(context->ssl, result);
    if (events == 0) {
      context->errnum = errno;
      return SOAP_EOF;
    }
    switch (Wait(context->socket, events, context->send_timeout, state->endMicros)) {
      case WaitResult::kReady:
        continue;
      case WaitResult::kDeadline:
        return Fail(context, *state, SOAP_EOF);
      case WaitResult::kStalled:  // the send time-out, reported as gSOAP reports it
      case WaitResult::kFailed:
        return SOAP_EOF;
    }
  }
  return SOAP_OK;
}

SOAP_SOCKET GuardedOpen(soap* context, const char* endpoint, const char* host, int port) {
  GuardState* state = State(context);
  if (state == nullptr) {
    soap_set_sender_error(context, tls_check::kTlsFaultString, transport_guard::kNoConnectionDetail,
                          SOAP_SSL_ERROR);
    return SOAP_INVALID_SOCKET;
  }
  state->failure = SOAP_OK;
  state->received = 0;
  state->framing = ReplyFraming{};
  state->readSincePiece = false;
  state->decodedBody = false;
  state->pendingRefusal = SOAP_OK;
  state->scan = ReplyScan{};
  if (const char* refusal = EndpointRefusal(endpoint != nullptr ? endpoint : "")) {
    soap_set_sender_error(context, tls_check::kTlsFaultString, refusal, SOAP_SSL_ERROR);
    return SOAP_INVALID_SOCKET;
  }
  state->endMicros = NowMicros() + state->deadlineMicros;
  context->recv_maxlength = state->maxReplyBytes;
  context->maxlevel = transport_guard::kMaxReplyDepth;

  // Every wait of the connect and the handshake gets at most the time left; gSOAP ends them as
  // it ends its own time-outs. The context's own time-outs are put back afterwards.
  const int connectTimeout = context->connect_timeout;
  const int sendTimeout = context->send_timeout;
  const int receiveTimeout = context->recv_timeout;
  const std::int64_t left = state->endMicros - NowMicros();
  context->connect_timeout = CutToTimeLeft(connectTimeout, left);
  context->send_timeout = CutToTimeLeft(sendTimeout, left);
  context->recv_timeout = CutToTimeLeft(receiveTimeout, left);
  SOAP_SOCKET socket = SOAP_INVALID_SOCKET;
  bool cut = false;
  {
    const HandshakeDeadline handshake(state->endMicros);
    socket = state->open(context, endpoint, host, port);
    cut = HandshakeDeadline::Cut();
  }
  EndHandshakeWatch(context);
  context->connect_timeout = connectTimeout;
  context->send_timeout = sendTimeout;
  context->recv_timeout = receiveTimeout;

  // A connect that failed at the deadline is its time-out, whatever gSOAP made of it: the cut
  // read, or the end of gSOAP's own count of the time left.
  if (!soap_valid_socket(socket) && (cut || NowMicros() >= state->endMicros)) {
    Fail(context, *state, SOAP_EOF);
    return SOAP_INVALID_SOCKET;
  }
  if (soap_valid_socket(socket) &&
      (cut || (context->error == SOAP_OK && NowMicros() >= state->endMicros))) {
    context->socket = socket;
    if (context->ssl != nullptr) SSL_set_quiet_shutdown(context->ssl, 1);
    context->fclose(context);  // shuts TLS down, frees it and closes the socket
    context->socket = SOAP_INVALID_SOCKET;
    Fail(context, *state, SOAP_EOF);
    return SOAP_INVALID_SOCKET;
  }
  return socket;
}

bool ContainsNoCase(std::string_view text, std::string_view word) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::search(text.begin(), text.end(), word.begin(), word.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

// Notes how the body is framed, then lets gSOAP take the header as always.
int GuardedParseHeader(soap* context, const char* key, const char* value) {
  GuardState* state = State(context);
  if (state == nullptr) return SOAP_OK;
  if (key != nullptr) {
    const std::string_view name(key);
    const std::string_view text(value != nullptr ? value : "");
    ReplyFraming& framing = state->framing;
    if (ContainsNoCase(name, "content-length") && name.size() == 14) framing.hasLength = true;
    if (ContainsNoCase(name, "transfer-encoding") && name.size() == 17 &&
        ContainsNoCase(text, "chunked")) {
      framing.chunked = true;
    }
    if (ContainsNoCase(name, "content-encoding") && name.size() == 16 &&
        !ContainsNoCase(text, "identity")) {
      framing.compressed = true;
    }
  }
  return state->parseHeader != nullptr ? state->parseHeader(context, key, value) : SOAP_OK;
}

// "HTTP/", a version digit, ".", a digit, a blank, a three-digit status and a blank: gSOAP takes
// the status from any first line with a number after its first blank.
bool IsStatusLine(const ReplyFraming& framing) {
  const std::string_view line(framing.statusLine, framing.statusLength);
  const auto digit = [&](std::size_t at) { return line[at] >= '0' && line[at] <= '9'; };
  return line.size() == sizeof framing.statusLine && line.substr(0, 5) == "HTTP/" && digit(5) &&
         line[6] == '.' && digit(7) && line[8] == ' ' && digit(9) && digit(10) && digit(11) &&
         (line[12] == ' ' || line[12] == '\r' || line[12] == '\n');
}

// Checks the characters of each piece of the reply gSOAP is about to parse. A refusal ends the
// reply as the other limits do: the reads that follow find the end of the input, and the end of
// the reply fails (an error answered here would not stop every loop of gSOAP's reader).
int GuardedPrepareRecv(soap* context, const char* buffer, std::size_t size) {
  GuardState* state = State(context);
  if (state == nullptr) return SOAP_OK;
  const auto chained = [&] {
    return state->prepareRecv != nullptr ? state->prepareRecv(context, buffer, size) : SOAP_OK;
  };
  // An in-memory read, the end of the input, or a reply refused already.
  if (context->is != nullptr || size == 0 || state->failure != SOAP_OK) return chained();
  const ReplyFraming& framing = state->framing;
  const bool encoded =
      framing.chunked || framing.compressed || (context->mode & SOAP_ENC_ZLIB) != 0;
  // A piece without a read before it is the decoded body of an earlier read.
  if (!state->decodedBody && (encoded || !state->readSincePiece)) {
    state->decodedBody = true;
    state->pendingRefusal = SOAP_OK;
    state->scan = ReplyScan{};
  }
  std::string_view piece(buffer, size);
  bool firstRead = false;
  if (!state->decodedBody) {
    // The last read as it came: its status line and headers are not text of the reply.
    const std::size_t start = state->lastReadStart;
    firstRead = framing.headerEnd == 0 || start < framing.headerEnd;
    const std::size_t header = framing.headerEnd == 0 ? size : framing.headerEnd - start;
    piece.remove_prefix(firstRead ? std::min(header, size) : 0);
  }
  state->readSincePiece = false;
  const ReplyScanResult scanned = ScanReply(state->scan, piece, transport_guard::kMaxReplyDepth);
  if (scanned != ReplyScanResult::kOk) {
    // The context's error is left alone while gSOAP reads: the end of the reply reports it.
    const int refusal = scanned == ReplyScanResult::kTooDeep ? SOAP_LEVEL : SOAP_SYNTAX_ERROR;
    if (firstRead) {
      state->pendingRefusal = refusal;
    } else {
      state->failure = refusal;
    }
  }
  return chained();
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads what the server sent beyond what gSOAP took, without waiting: so that a body longer than
// its length is seen whole. Answers whether anything but blanks came.
bool DrainArrived(soap* context, GuardState& state) {
  if (!HasTlsConnection(context)) return false;
  const NonBlockingScope nonBlocking(context->socket);
  bool content = false;
  char block[4096];
  while (state.received <= state.maxReplyBytes) {
    pollfd waiting{context->socket, POLLIN, 0};
    if (SSL_pending(context->ssl) == 0 && poll(&waiting, 1, 0) <= 0) break;
    ERR_clear_error();
    std::size_t got = 0;
    if (SSL_read_ex(context->ssl, block, sizeof block, &got) != 1) break;
    state.received += got;
    content = content || !std::all_of(block, block + got, IsBlank);
  }
  return content;
}

// At the end of a reply, before the caller takes anything of it: it must be an HTTP answer whose
// body is exactly as long as its Content-Length says, or, without one, hold nothing after the
// message. A chunked body is framed by its chunks.
int GuardedFinalRecv(soap* context) {
  GuardState* state = State(context);
  if (state == nullptr) return SOAP_OK;
  const auto chained = [&] {
    return state->finalRecv != nullptr ? state->finalRecv(context) : SOAP_OK;
  };
  if (context->is != nullptr) return chained();  // an in-memory read
  if (state->failure != SOAP_OK) return Fail(context, *state, state->failure);
  if (state->pendingRefusal != SOAP_OK) return Fail(context, *state, state->pendingRefusal);
  if (context->error != SOAP_OK) return chained();  // a reply gSOAP refused already
  const ReplyFraming& framing = state->framing;
  if (context->status == 0 || framing.headerEnd == 0 || !IsStatusLine(framing)) {
    return Fail(context, *state, SOAP_HTTP_ERROR);
  }
  // What gSOAP read ahead and did not take, and what is still arriving.
  const std::string_view unread(
      context->buf + context->bufidx,
      context->buflen > context->bufidx ? context->buflen - context->bufidx : 0);
  const bool trailing =
      DrainArrived(context, *state) || !std::all_of(unread.begin(), unread.end(), IsBlank);
  if (!framing.chunked) {
    const std::size_t body = state->received - framing.headerEnd;
    const bool wrongLength =
        framing.hasLength ? body != context->length : trailing && !framing.compressed;
    if (wrongLength) return Fail(context, *state, SOAP_LENGTH);
  }
  return chained();
}

std::int64_t DeadlineMicros(std::chrono::milliseconds deadline) {
  if (deadline.count() <= 0) deadline = kDefaultDeadline;
  return std::chrono::duration_cast<std::chrono::microseconds>(std::min(deadline, kLongestDeadline))
      .count();
}

void ApplyLimits(GuardState& state, const ExchangeLimits& limits) {
  state.deadlineMicros = DeadlineMicros(limits.deadline);
  state.maxReplyBytes = limits.maxReplyBytes > 0 ? limits.maxReplyBytes : kDefaultMaxReplyBytes;
}

int CreatePlugin(soap* context, soap_plugin* plugin, void* argument) {
  auto* state = plugin_data::New<GuardState>(context);
  if (state == nullptr) return SOAP_EOM;
  *state = GuardState{context->fopen,
                      context->fsend,
                      context->frecv,
                      context->fparsehdr,
                      context->fpreparerecv,
                      context->fpreparefinalrecv,
                      0,
                      0,
                      0,
                      0,
                      SOAP_OK,
                      ReplyFraming{},
                      0,
                      false,
                      false,
                      SOAP_OK,
                      ReplyScan{}};
  ApplyLimits(*state, *static_cast<const ExchangeLimits*>(argument));
  context->fopen = GuardedOpen;
  context->fsend = GuardedSend;
  context->frecv = GuardedRecv;
  context->fparsehdr = GuardedParseHeader;
  context->fpreparerecv = GuardedPrepareRecv;
  context->fpreparefinalrecv = GuardedFinalRecv;
  plugin_data::Attach(plugin, kPluginId, state);
  return SOAP_OK;
}

// TLS writes to a server that has gone away raise SIGPIPE, which would end the program; the
// failed write is reported as an error instead. A handler the program installed is left alone.
void IgnoreBrokenPipes() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction current {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
      std::signal(SIGPIPE, SIG_IGN);
    }
  });
}

bool IsHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_';
}

bool IsPort(std::string_view digits) {
  if (digits.empty() || digits.size() > 5) return false;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535;
}

}  // namespace

const char* EndpointRefusal(std::string_view endpoint) {
  constexpr std::string_view kScheme = "https://";
  if (endpoint.substr(0, kScheme.size()) != kScheme) return tls_check::kNotSecuredDetail;
  if (endpoint.size() > transport_guard::kMaxEndpointLength) return tls_check::kBadEndpointDetail;
  if (std::any_of(endpoint.begin(), endpoint.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F;
      })) {
    return tls_check::kBadEndpointDetail;
  }

  const std::string_view rest = endpoint.substr(kScheme.size());
  const std::string_view authority = rest.substr(0, rest.find('/'));
  std::string_view port;
  bool hasPort = false;
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return tls_check::kBadEndpointDetail;
    const std::string address(authority.substr(1, close - 1));
    unsigned char bytes[16];
    if (inet_pton(AF_INET6, address.c_str(), bytes) != 1) return tls_check::kBadEndpointDetail;
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return tls_check::kBadEndpointDetail;
      port = after.substr(1);
      hasPort = true;
    }
  } else {
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostCharacter)) {
      return tls_check::kBadEndpointDetail;
    }
    if (colon != std::string_view::npos) {
      port = authority.substr(colon + 1);
      hasPort = true;
    }
  }
  if (hasPort && !IsPort(port)) return tls_check::kBadEndpointDetail;
  return nullptr;
}

int InstallTransportGuard(soap* context, const ExchangeLimits& limits) {
  IgnoreBrokenPipes();
  // The handshake's reads and writes get the deadline's clock (WatchHandshake); a callback the
  // TLS setup set already is left alone.
  if (context->ctx != nullptr) {
    const auto watching = SSL_CTX_get_info_callback(context->ctx);
    if (watching == nullptr) SSL_CTX_set_info_callback(context->ctx, WatchHandshake);
  }
  // Nothing of an exchange may reach the process's standard input or output, whatever gSOAP
  // falls back to.
  context->sendfd = -1;
  context->recvfd = -1;
  if (GuardState* state = State(context)) {
    ApplyLimits(*state, limits);
    return SOAP_OK;
  }
  ExchangeLimits argument = limits;
  if (soap_register_plugin_arg(context, CreatePlugin, &argument) != SOAP_OK) return context->error;
  return SOAP_OK;
}

int RefuseUnsuccessfulStatus(soap* context) {
  const int status = context->status;
  if (status >= 200 && status <= 299) return SOAP_OK;
  const std::string detail =
      std::string(transport_guard::kStatusDetail) + " " + std::to_string(status);
  return soap_set_sender_error(context, transport_guard::kStatusFaultString,
                               soap_strdup(context, detail.c_str()),
                               status > 0 ? status : SOAP_HTTP_ERROR);
}

int RestoreGuardedError(soap* context) {
  GuardState* state = State(context);
  if (state == nullptr) return SOAP_OK;
  // gSOAP ends a body that outgrows its own limit (counted after decompression) as a plain end
  // of input.
  if (state->failure == SOAP_OK && context->error == SOAP_EOF && context->recv_maxlength > 0 &&
      context->count > context->recv_maxlength) {
    state->failure = SOAP_EOM;
  }
  if (state->failure == SOAP_OK) return SOAP_OK;
  return SetFault(context, state->failure);
}

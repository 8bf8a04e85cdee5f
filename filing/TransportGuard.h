#pragma once
// The guard of every filing exchange (connect, TLS handshake, request, reply) on a gSOAP context:
// where it may go, how long it may take and how much may come back. Both send paths get it with
// the TLS setup (SetupServerAuthenticatedTls), so nothing that sends can leave it out.
//
//   endpoint  "https://", a host (a name, an IPv4 address or a bracketed IPv6 address), an
//             optional port, then an optional path; no blanks or control characters anywhere.
//             Anything else is refused before a connection is made. (Without a host gSOAP would
//             fall back to standard input and output, past TLS and the server check.) The guard
//             checks every endpoint gSOAP connects to; gSOAP reads a text with blanks as a list
//             of endpoints, so a sender checks its whole endpoint text first (EndpointRefusal).
//   I/O       every read and write of the exchange goes over the TLS connection the server check
//             accepted; with none, it fails instead of reaching standard input or output.
//   deadline  the exchange ends by it however slowly the server trickles: every wait (connect,
//             handshake, each read and write) is cut to the time left, and the handshake's own
//             reads and writes fail once it has passed (gSOAP's handshake counts only the waits
//             that time out: a server sending a byte now and then would hold it without end). A
//             connect that fails at the deadline is its time-out. The connect, send and receive
//             time-outs still bound each wait on their own.
//   size      every byte read from the connection counts (status line, headers, chunk lines and
//             body); gSOAP's own limit bounds the body after decompression. Replies are also
//             read at most kMaxReplyDepth elements deep.
//   framing   a reply is an HTTP answer (a status line and headers), and its body is exactly as
//             long as its Content-Length says; without one (and not chunked) nothing but blanks
//             may follow the message. Checked when gSOAP ends the reply, before anything of it
//             is used. Whether the status is a success is the sender's to ask
//             (RefuseUnsuccessfulStatus): an error reply under an error status still has its say.
//   text      the reply's text holds no reference or character gSOAP would read as a control
//             character, cut the text at or turn into 0x7F, and its elements nest no deeper than
//             kMaxReplyDepth anywhere, also in what gSOAP skips (ReplyScan.h).
//
// A refused exchange leaves gSOAP's error in the context, with these fault texts (after a failed
// exchange a sender calls RestoreGuardedError, since gSOAP may have made a plain end of input of
// the last two):
//   endpoint             SOAP_SSL_ERROR  tls_check::kTlsFaultString, kNotSecuredDetail or
//                                        kBadEndpointDetail (ServerCertificateRule.h)
//   no TLS connection    SOAP_SSL_ERROR  tls_check::kTlsFaultString, kNoConnectionDetail
//   deadline passed      SOAP_EOF        kTimeoutFaultString, kDeadlineDetail
//   reply too large      SOAP_EOM        kTooLargeFaultString, kTooLargeDetail
//   no HTTP answer       SOAP_HTTP_ERROR kUnreadableFaultString, kNotHttpDetail
//   body of wrong length SOAP_LENGTH     kUnreadableFaultString, kWrongLengthDetail
//   refused character    SOAP_SYNTAX_ERROR kUnreadableFaultString, kRefusedCharacterDetail
//   nested too deep      SOAP_LEVEL      kUnreadableFaultString, kTooDeepDetail
#include <chrono>
#include <cstddef>
#include <string_view>

struct soap;

namespace transport_guard {

inline constexpr char kTimeoutFaultString[] = "Time-out";
inline constexpr char kDeadlineDetail[] =
    "The server did not finish its answer in the time allowed";
inline constexpr char kTooLargeFaultString[] = "Reply too large";
inline constexpr char kTooLargeDetail[] = "The server's answer is larger than the program accepts";
inline constexpr char kNoConnectionDetail[] = "There is no TLS connection to read from or write to";
inline constexpr char kUnreadableFaultString[] = "Unreadable reply";
inline constexpr char kNotHttpDetail[] = "The server's answer is not an HTTP answer";
inline constexpr char kWrongLengthDetail[] =
    "The server's answer is longer or shorter than its length says";
inline constexpr char kRefusedCharacterDetail[] =
    "The server's answer holds a character that is not allowed";
inline constexpr char kTooDeepDetail[] =
    "The server's answer nests its elements deeper than the program reads";
inline constexpr char kStatusFaultString[] = "HTTP error";
inline constexpr char kStatusDetail[] = "The server answered with HTTP status";

// The services answer with small acknowledgements, errors and notices.
inline constexpr std::size_t kDefaultMaxReplyBytes = 64 * 1024;
// Deepest element nesting read from a reply (the services' replies are a handful deep).
inline constexpr unsigned kMaxReplyDepth = 64;
// Deadline of an exchange whose sender sets none, and the most either sender sets
// (SendDeadline, BxQel.h): the user waits for a send no longer than this.
inline constexpr std::chrono::milliseconds kDefaultDeadline = std::chrono::seconds(120);
// Longest deadline the guard accepts; longer ones are cut to it.
inline constexpr std::chrono::milliseconds kLongestDeadline = std::chrono::seconds(300);
// Longest endpoint gSOAP keeps whole.
inline constexpr std::size_t kMaxEndpointLength = 1023;

}  // namespace transport_guard

struct ExchangeLimits {
  // Time for the whole exchange, from the start of the connect; at most kLongestDeadline, and
  // kDefaultDeadline when zero or negative.
  std::chrono::milliseconds deadline = transport_guard::kDefaultDeadline;
  // Bytes the reply may have; kDefaultMaxReplyBytes when zero.
  std::size_t maxReplyBytes = transport_guard::kDefaultMaxReplyBytes;
};

// Null when the endpoint is usable (see above), else the detail text of its refusal:
// tls_check::kNotSecuredDetail when it does not start with "https://", kBadEndpointDetail when
// what follows is not a host with an optional port and path.
[[nodiscard]] const char* EndpointRefusal(std::string_view endpoint);

// Puts the guard on the context (or gives the one it has new limits). Returns SOAP_OK or the
// context's error.
[[nodiscard]] int InstallTransportGuard(soap* context, const ExchangeLimits& limits);

// SOAP_OK when the reply's HTTP status is a success (2xx); otherwise sets the fault
// (kStatusFaultString, kStatusDetail and the status) and returns the status as the error
// (SOAP_HTTP_ERROR when there was none).
[[nodiscard]] int RefuseUnsuccessfulStatus(soap* context);

// When the guard (or gSOAP's own size limit) ended the context's last exchange, puts the guard's
// error and fault texts back into the context and returns the error; else returns SOAP_OK and
// changes nothing. gSOAP reports such an end as a plain end of input (SOAP_EOF): a sender calls
// this after a failed exchange to report which limit it was.
[[nodiscard]] int RestoreGuardedError(soap* context);

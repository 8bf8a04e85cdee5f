#pragma once
// The user's stop of a send under way. The exchange runs on the sending thread; the user-interface
// thread stops it (TransferStop::Stop), and gSOAP's own shutdown of the context's connection (the
// context's fshutdownsocket, both ways) ends it at once: whatever the exchange waits for (the
// connect, the handshake, a write, the reply) ends, and the sender ends as after a lost
// connection. (gSOAP's call made for this, soap_close_connection, is only in a build with its
// self pipe, WITH_SELF_PIPE, which changes the context's layout; the system's library has none.)
//
// An exchange can be stopped inside a TransferStopScope on its context, which the sender puts
// around its call: while the scope lives a stop finds the context's connection, and after a stop
// the scope's context opens none. One TransferStop serves one send, and a stop is for good.
#include <mutex>

struct soap;

namespace transfer_stop {
// The fault of a connect the stop refused (the context's error is then SOAP_EOF).
inline constexpr char kStoppedFaultString[] = "Stopped";
inline constexpr char kStoppedDetail[] = "The user stopped the send";
}  // namespace transfer_stop

class TransferStop {
 public:
  TransferStop() = default;
  TransferStop(const TransferStop&) = delete;
  TransferStop& operator=(const TransferStop&) = delete;

  // From any thread: the exchange under way ends now, and none opens any more.
  void Stop();
  [[nodiscard]] bool Stopped() const;

 private:
  friend class TransferStopScope;

  mutable std::mutex mutex_;
  bool stopped_ = false;
  soap* context_ = nullptr;  // the context of the scope that lives, if any
};

// For as long as it lives, on the sending thread: the context's connection is the stop's to
// close. It takes over the context's opening and closing of connections for that (and gives
// them back as it ends), so that a stop never reaches a connection that closed meanwhile. A null
// stop or context: nothing is done.
class TransferStopScope {
 public:
  TransferStopScope(TransferStop* stop, soap* context);
  ~TransferStopScope();
  TransferStopScope(const TransferStopScope&) = delete;
  TransferStopScope& operator=(const TransferStopScope&) = delete;

 private:
  // The routines the scope puts in the context's place (gSOAP's fopen and fclosesocket).
  static int Open(soap* context, const char* endpoint, const char* host, int port);
  static int CloseSocket(soap* context, int socket);

  TransferStop* stop_ = nullptr;
  soap* context_ = nullptr;
  int (*open_)(soap*, const char*, const char*, int) = nullptr;  // the context's own routines
  int (*closeSocket_)(soap*, int) = nullptr;
  TransferStopScope* outer_ = nullptr;  // the scope this one stands in for on its thread
};

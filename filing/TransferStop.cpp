#include "filing/TransferStop.h"

#include <type_traits>
#include <utility>

#include "stdsoap2.h"

namespace {

static_assert(std::is_same_v<decltype(soap::fopen), int (*)(soap*, const char*, const char*, int)>);
static_assert(std::is_same_v<decltype(soap::fclosesocket), int (*)(soap*, SOAP_SOCKET)>);

// The scope whose routines the context of this thread's exchange runs (gSOAP hands its routines
// only the context).
thread_local TransferStopScope* activeScope = nullptr;

// Both ways: the peer sees the end, and every wait on the connection returns.
void ShutDown(soap* context, SOAP_SOCKET socket) {
  if (!soap_valid_socket(socket)) return;
  // A connection the peer ended already fails it, and is over all the same.
  [[maybe_unused]] const int shut = context->fshutdownsocket(context, socket, SOAP_SHUT_RDWR);
}

}  // namespace

void TransferStop::Stop() {
  const std::lock_guard lock(mutex_);
  stopped_ = true;
  // The library sets the socket of a new connection without the lock; a connection closes only
  // under it (TransferStopScope::CloseSocket), so the one read here is open.
  if (context_ != nullptr) ShutDown(context_, context_->socket);
}

bool TransferStop::Stopped() const {
  const std::lock_guard lock(mutex_);
  return stopped_;
}

TransferStopScope::TransferStopScope(TransferStop* stop, soap* context) {
  if (stop == nullptr || context == nullptr) return;
  stop_ = stop;
  context_ = context;
  open_ = std::exchange(context->fopen, &TransferStopScope::Open);
  closeSocket_ = std::exchange(context->fclosesocket, &TransferStopScope::CloseSocket);
  outer_ = std::exchange(activeScope, this);
  const std::lock_guard lock(stop->mutex_);
  stop->context_ = context;
}

TransferStopScope::~TransferStopScope() {
  if (stop_ == nullptr) return;
  {
    const std::lock_guard lock(stop_->mutex_);
    stop_->context_ = nullptr;
  }
  context_->fopen = open_;
  context_->fclosesocket = closeSocket_;
  activeScope = outer_;
}

int TransferStopScope::Open(soap* context, const char* endpoint, const char* host, int port) {
  TransferStopScope& scope = *activeScope;
  SOAP_SOCKET socket = SOAP_INVALID_SOCKET;
  if (!scope.stop_->Stopped()) socket = scope.open_(context, endpoint, host, port);
  const std::lock_guard lock(scope.stop_->mutex_);
  // The library keeps the connection here itself; set now, a stop from here on finds it.
  context->socket = socket;
  if (!scope.stop_->stopped_) return socket;
  // Stopped while it connected (or before): the connection ends before anything goes over it.
  ShutDown(context, socket);
  if (!soap_valid_socket(socket)) {
    soap_set_sender_error(context, transfer_stop::kStoppedFaultString,
                          transfer_stop::kStoppedDetail, SOAP_EOF);
  }
  return socket;
}

int TransferStopScope::CloseSocket(soap* context, SOAP_SOCKET socket) {
  TransferStopScope& scope = *activeScope;
  const std::lock_guard lock(scope.stop_->mutex_);
  // Gone from the context before it closes: a stop never reaches a number the system may give to
  // another connection next.
  if (context->socket == socket) context->socket = SOAP_INVALID_SOCKET;
  return scope.closeSocket_(context, socket);
}

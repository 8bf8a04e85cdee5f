#pragma once
// A web-service call of a send path, created by the platform factory and owned by the send
// controller that asked for it. Send runs the transport on the sending thread and waits for it.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

class WebserviceClient {
 public:
  virtual ~WebserviceClient() = default;

  // Sends the message: the pre-fill client sends both texts, the PIN client the first (the
  // second is then empty). On failure the client tells the user itself and answers false.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Send(std::string_view first,
                                                           std::string_view second) = 0;

  // Pre-fill path: the reply text (the digest written to the send component).
  virtual std::string ResultText1() const = 0;
  // Pre-fill path: the identifier of the placed message.
  virtual std::string ResultText2() const = 0;
  // Pre-fill path: the base address of the signing page.
  virtual std::string ResultText3() const = 0;
  // The date and time at which the reply was received.
  virtual std::string ResultText4() const = 0;
};

// The sending thread's work as the user-interface thread waits for it (the platform factory's
// WaitForSendThread). Everything here may be called from the user-interface thread only.
class SendWait {
 public:
  virtual ~SendWait() = default;
  // Blocks until the work ended or the time passed (no busy loop); true when it ended.
  [[nodiscard, gnu::warn_unused_result]] virtual bool WaitFor(std::chrono::milliseconds time) = 0;
  // Blocks until the work ended.
  virtual void Wait() = 0;
  // `wake` is called once when the work ends: on the sending thread, or at once when it already
  // ended. An event loop that waits posts itself a wake-up event from it.
  virtual void OnFinished(std::function<void()> wake) = 0;
  // The user stopped the send: the work's exchange is closed now, and the work ends as after a
  // lost connection (its wake-up follows). Work that cannot be stopped runs on.
  virtual void Stop() {}
};

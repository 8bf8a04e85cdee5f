#pragma once
// The sending thread: the one blocking network call of a send runs on a joinable worker thread
// while the user-interface thread waits for it. The wait goes through the platform factory
// (AbstractPlatformFactory::WaitForSendThread), which keeps the windows responsive; without a
// factory it simply blocks. One send mutex serialises every run, so at most one network call is
// under way at a time. The worker touches only what the work gives it, never the model. The
// platform's wait passes the user's stop on (SendWait::Stop) to the work's TransferStop.
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// What runs on the sending thread.
class WxSendThreadInterface {
 public:
  virtual ~WxSendThreadInterface() = default;
  // True on success.
  [[nodiscard, gnu::warn_unused_result]] virtual bool RunInThread() = 0;
};

// Starts a thread running the body; nothing when no thread can be made.
using ThreadStarter = std::function<std::optional<std::thread>(std::function<void()> body)>;

// std::thread, or nothing when the system refuses one.
std::optional<std::thread> StartStandardThread(std::function<void()> body);

// The mutex every run holds for its whole network call.
std::mutex& SendMutex();

class TransferStop;

// Runs the work on a new thread (made by `start`; empty: StartStandardThread), waits for its end
// and answers its result. When no thread can be made, an error is queued (the text of message
// 5012 under the title of message 5013) and the answer is false. A stop of the wait reaches
// `stop`, the one the work's exchange runs under (null: the work cannot be stopped).
[[nodiscard]] bool RunInSendThread(WxSendThreadInterface& work, const ThreadStarter& start = {},
                                   TransferStop* stop = nullptr);

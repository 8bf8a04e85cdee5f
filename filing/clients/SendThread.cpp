/*
 * Runs a send's work on a worker thread while the calling thread waits for it to end.
 * RunInSendThread wraps the work in a body that holds SendMutex for the whole call, then hands the
 * result to a SendThreadWait shared by both threads. The caller waits through the platform
 * factory's WaitForSendThread, or blocks directly without a factory, then joins the thread and
 * reads the result. A stop of the wait is passed on to the work's TransferStop.
 */
#include "filing/clients/SendThread.h"

#include <condition_variable>
#include <memory>
#include <system_error>
#include <utility>

#include "core/components/ModelHost.h"
#include "core/iface/MessageSink.h"
#include "core/iface/PlatformFactory.h"
#include "core/iface/WebserviceClient.h"
#include "filing/TransferStop.h"

namespace {

// The end of the work as both threads see it.
class SendThreadWait final : public SendWait {
 public:
  // The stop may be null; Stop then does nothing.
  explicit SendThreadWait(TransferStop* stop) : stop_(stop) {}

  bool WaitFor(std::chrono::milliseconds time) override {
    std::unique_lock lock(mutex_);
    return ended_.wait_for(lock, time, [this] { return done_; });
  }

  void Wait() override {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return done_; });
  }

  // The wake is kept only while the work is unfinished, and Finish runs it; once finished it is
  // called at once, outside the lock.
  void OnFinished(std::function<void()> wake) override {
    {
      std::lock_guard lock(mutex_);
      if (!done_) {
        wake_ = std::move(wake);
        return;
      }
    }
    if (wake) wake();
  }

  void Stop() override {
    if (stop_ != nullptr) stop_->Stop();
  }

  // On the sending thread, once.
  void Finish(bool result) {
    std::function<void()> wake;
    {
      std::lock_guard lock(mutex_);
      result_ = result;
      done_ = true;
      wake = std::move(wake_);
    }
    ended_.notify_all();
    if (wake) wake();
  }

  bool Result() {
    std::lock_guard lock(mutex_);
    return result_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  bool result_ = false;
  std::function<void()> wake_;
  TransferStop* stop_;
};

void ReportNoThread() {
  QueuedMessage message;
  message.kind = MessageKind::kError;
  message.buttonSet = ButtonSet::kDefault;
  message.title = ModelMessageText(5013_msg);
  message.text = ModelMessageText(5012_msg);
  CurrentMessageSink().Queue(message);
}

}  // namespace

std::optional<std::thread> StartStandardThread(std::function<void()> body) {
  try {
    return std::thread(std::move(body));
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

std::mutex& SendMutex() {
  static std::mutex mutex;
  return mutex;
}

bool RunInSendThread(WxSendThreadInterface& work, const ThreadStarter& start, TransferStop* stop) {
  const auto wait = std::make_shared<SendThreadWait>(stop);
  std::function<void()> body = [wait, &work] {
    bool result = false;
    {
      // The lock ends before Finish, so the send mutex is free by the time the waiter wakes.
      const std::lock_guard lock(SendMutex());
      result = work.RunInThread();
    }
    wait->Finish(result);
  };
  std::optional<std::thread> thread =
      start ? start(std::move(body)) : StartStandardThread(std::move(body));
  // An empty or unjoinable thread means the body never runs and Finish never comes, so waiting
  // here would block forever.
  if (!thread || !thread->joinable()) {
    ReportNoThread();
    return false;
  }
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) {
    factory->WaitForSendThread(*wait);
  } else {
    wait->Wait();
  }
  // Whatever the platform's wait did, the work has ended before its result is read.
  thread->join();
  return wait->Result();
}

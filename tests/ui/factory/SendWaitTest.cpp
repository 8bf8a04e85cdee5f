// Waiting for the sending thread: the windows live on (their timers fire, they paint) while a send
// blocks, only the progress dialog takes input, and the send's end wakes the wait.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <wx/frame.h>
#include <wx/timer.h>

#include "core/iface/IfaceSeams.h"
#include "core/iface/ProgressDialogImp.h"
#include "core/iface/WebserviceClient.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/factory/FactoryTestSupport.h"

namespace {

// A send that blocks on its thread until the test lets it go (or ten seconds passed, so that a
// wait that froze the windows fails instead of hanging).
class BlockingSend : public SendWait {
 public:
  BlockingSend()
      : worker_([this] {
          std::unique_lock lock(mutex_);
          releasedInTime_ =
              changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
          done_ = true;
          std::function<void()> wake = std::move(wake_);
          lock.unlock();
          changed_.notify_all();
          if (wake) wake();
        }) {}
  ~BlockingSend() override {
    Release();
    worker_.join();
  }

  void Release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    changed_.notify_all();
  }
  bool ReleasedInTime() {
    std::lock_guard lock(mutex_);
    return done_ && releasedInTime_;
  }

  bool WaitFor(std::chrono::milliseconds time) override {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, time, [this] { return done_; });
  }
  void Wait() override {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return done_; });
  }
  void OnFinished(std::function<void()> wake) override {
    {
      std::lock_guard lock(mutex_);
      if (!done_) {
        wake_ = std::move(wake);
        return;
      }
    }
    wake();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool released_ = false;
  bool done_ = false;
  bool releasedInTime_ = false;
  std::function<void()> wake_;
  std::thread worker_;  // last: it starts once the rest is there
};

// The progress dialog of a send as the form engine sees it; its screen is the top screen.
class FakeProgressDialog : public ProgressDialogImp {
 public:
  void Destroy() override {}
  void SetTitle(std::string_view) override {}
  void AddLine(std::string_view) override {}
  void SetPosition(int) override {}
  bool Poll() override { return false; }
  void WaitForConfirm() override {}
  void SetStopped(bool) override {}
  bool IsStopped() const override { return false; }
  void Hide() override {}
  void HideExtras() override {}
  void Relayout() override {}
  void SetHelpTopic(int) override {}
};

using SendWaitTest = FactoryTest;

TEST_F(SendWaitTest, TimersFireWhileTheSendBlocksAndOnlyTheProgressDialogTakesInput) {
  auto* main = new TestScreen("Hoofdscherm");
  main->ShowScreen();
  auto* progress = new TestScreen("Verzenden", main);
  progress->ShowScreen();
  FakeProgressDialog dialog;
  IfaceSeams().progressDialog = &dialog;

  BlockingSend send;
  int ticks = 0;
  bool mainEnabled = true;
  bool progressEnabled = false;
  wxTimer timer(main);
  main->Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    mainEnabled = main->IsEnabled();
    progressEnabled = progress->IsEnabled();
    if (++ticks == 3) send.Release();
  });
  timer.Start(20);
  factory_->WaitForSendThread(send);
  timer.Stop();

  EXPECT_TRUE(send.ReleasedInTime());
  EXPECT_GE(ticks, 3);
  EXPECT_FALSE(mainEnabled);
  EXPECT_TRUE(progressEnabled);
  // After the wait every window takes input again.
  EXPECT_TRUE(main->IsEnabled());
  EXPECT_EQ(factory_->GetStatusCode(), 0);
  IfaceSeams().progressDialog = nullptr;
}

// A send that ended before the wait began wakes it at once.
TEST_F(SendWaitTest, AnEndedSendDoesNotBlock) {
  BlockingSend send;
  send.Release();
  ASSERT_TRUE(send.WaitFor(std::chrono::seconds(10)));
  factory_->WaitForSendThread(send);
  EXPECT_TRUE(send.ReleasedInTime());
}

}  // namespace

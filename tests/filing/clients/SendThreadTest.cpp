// The sending thread on its own: the work's answer comes back, and the send mutex lets one
// network call run at a time however many sends were started.
#include "filing/clients/SendThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/support/ModelTestHost.h"

namespace {

// Work that notes how many runs overlap it.
class OverlapWork final : public WxSendThreadInterface {
 public:
  OverlapWork(std::atomic<int>& running, std::atomic<int>& most, bool answer)
      : running_(running), most_(most), answer_(answer) {}

  bool RunInThread() override {
    const int now = ++running_;
    int seen = most_.load();
    while (now > seen && !most_.compare_exchange_weak(seen, now)) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    --running_;
    return answer_;
  }

 private:
  std::atomic<int>& running_;
  std::atomic<int>& most_;
  bool answer_;
};

TEST(SendThread, AnswersTheWorksResult) {
  std::atomic<int> running{0};
  std::atomic<int> most{0};
  OverlapWork yes(running, most, true);
  OverlapWork no(running, most, false);
  EXPECT_TRUE(RunInSendThread(yes));
  EXPECT_FALSE(RunInSendThread(no));
}

TEST(SendThread, OneNetworkCallAtATime) {
  ModelTestContext context;  // a sink for a thread that cannot be made
  std::atomic<int> running{0};
  std::atomic<int> most{0};
  std::vector<std::thread> senders;
  std::atomic<int> succeeded{0};
  for (int i = 0; i < 4; ++i) {
    senders.emplace_back([&] {
      OverlapWork work(running, most, true);
      if (RunInSendThread(work)) ++succeeded;
    });
  }
  for (std::thread& sender : senders) sender.join();
  EXPECT_EQ(succeeded.load(), 4);
  EXPECT_EQ(most.load(), 1);
}

}  // namespace

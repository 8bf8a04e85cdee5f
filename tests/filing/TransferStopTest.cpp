// The user's stop of a send under way, on the PIN path's sender against the loopback server:
// wherever the exchange waits (the reply, the handshake), the stop ends it at once, as a lost
// connection, long before the settings' time-outs; a stop before the send opens no connection.
#include "filing/TransferStop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "filing/BxQel.h"
#include "tests/filing/server/PinReplies.h"
#include "tests/filing/server/TempFolder.h"
#include "tests/filing/server/TestPki.h"
#include "tests/filing/server/TestSettings.h"
#include "tests/filing/server/TlsTestServer.h"

namespace {

using namespace filing_test;
using Clock = std::chrono::steady_clock;

const char kMessage[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<IBPVZorgXR2013 xmlns=\"http://schemas.cijnshuis.example/schemas/XR/2013/01\">"
    "<Naam>Jan</Naam></IBPVZorgXR2013>";

// Each time-out of the settings: only a stop ends a held send in the time the tests wait.
constexpr char kTimeout[] = "60";
// Far below the time-outs, and room enough for a loaded machine: a held send that ends within
// this after the stop ended by the stop.
constexpr auto kPromptly = std::chrono::seconds(20);

bool WaitUntil(const std::function<bool()>& condition) {
  const auto end = Clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

struct HeldCase {
  const char* name;
  ServerAction action;
  // Whether the server holds the send now.
  bool (*held)(const TlsTestServer& server);
  std::size_t requests;  // the server received
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

class StoppedSend : public testing::TestWithParam<HeldCase> {
 protected:
  void SetUp() override {
    TlsTestServer::Limits limits;
    limits.stallLimit = std::chrono::seconds(150);  // the held send outlasts every time-out
    limits.lifetime = std::chrono::seconds(180);
    server_ =
        std::make_unique<TlsTestServer>(StandardPki::Get().Server(Identity::kLocalhost), limits);
    ASSERT_TRUE(server_->Started()) << server_->StartError();
    TestSettings settings;
    settings.endpoint = server_->Url("127.0.0.1", "/ontvangst");
    settings.connectTimeout = settings.sendTimeout = settings.receiveTimeout = kTimeout;
    settingsFile_ = WriteTestSettings(folder_, settings, StandardPki::Get().CaFile());
  }

  bool Send(SignedMessageResult& result, TransferStop& stop) {
    return SendSignedMessage(settingsFile_, "", kMessage, result, 1024, &stop);
  }

  TempFolder folder_;
  std::string settingsFile_;
  std::unique_ptr<TlsTestServer> server_;
};

TEST_P(StoppedSend, EndsAtOnceAsALostConnection) {
  const HeldCase& c = GetParam();
  server_->Then(c.action);
  TransferStop stop;
  std::atomic<bool> held{false};
  std::atomic<Clock::rep> stoppedAt{0};
  // The user, on another thread: stops once the server holds the send.
  std::thread user([&] {
    held = WaitUntil([&] { return c.held(*server_); });
    stoppedAt = Clock::now().time_since_epoch().count();
    stop.Stop();
  });
  SignedMessageResult result;
  const bool sent = Send(result, stop);
  const Clock::time_point ended = Clock::now();
  user.join();
  EXPECT_TRUE(held);
  EXPECT_FALSE(sent);
  EXPECT_TRUE(stop.Stopped());
  EXPECT_LT(ended - Clock::time_point(Clock::duration(stoppedAt.load())), kPromptly);
  EXPECT_EQ(result.receipt, "");
  server_->Stop();
  EXPECT_EQ(server_->Requests().size(), c.requests);
}

INSTANTIATE_TEST_SUITE_P(
    TransferStop, StoppedSend,
    testing::Values(
        HeldCase{"TheReply", ServerAction::StallAfterRequest(),
                 [](const TlsTestServer& server) { return server.Requests().size() == 1; }, 1},
        HeldCase{"TheHandshake", ServerAction::StallBeforeHandshake(),
                 [](const TlsTestServer& server) { return server.Connections() == 1; }, 0}),
    [](const testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

// Stopped before it went: no connection is opened, and the send ends at once.
TEST_F(StoppedSend, StoppedBeforeItOpensNoConnection) {
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  TransferStop stop;
  stop.Stop();
  SignedMessageResult result;
  EXPECT_FALSE(Send(result, stop));
  server_->Stop();
  EXPECT_EQ(server_->Connections(), 0);
  EXPECT_TRUE(server_->Requests().empty());
}

// A stop after the answer came changes nothing of it, and reaches no context (that one is gone).
TEST_F(StoppedSend, AStopAfterTheAnswerLeavesItWhole) {
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  TransferStop stop;
  SignedMessageResult result;
  EXPECT_TRUE(Send(result, stop));
  stop.Stop();
  EXPECT_EQ(result.receipt, "01-04-2013 12:30:05");
  EXPECT_EQ(result.code, "");
}

}  // namespace

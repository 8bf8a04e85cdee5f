/*
 * Tests the pre-fill and PIN webservice clients against a local TLS test server. Each test checks
 * what Send returns, which result texts it fills and which messages it queues on the recording
 * sink. The Clients fixture starts a server with the localhost identity and points the settings'
 * endpoint at it. It builds every ClientEnvironment from settings written into a temporary folder.
 * Tests script the server's answers with Then, taken in order, or SetDefault before sending.
 * Replacement platform factories decide how the caller waits on the send thread: the recording
 * default, one that counts pumped events, and one that presses stop at a chosen moment.
 */
#include "filing/clients/WebserviceClients.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/iface/IfaceSeams.h"
#include "tests/filing/prefill/PrefillTestSupport.h"
#include "tests/filing/server/PinReplies.h"
#include "tests/filing/server/TempFolder.h"
#include "tests/filing/server/TestSettings.h"
#include "tests/support/ModelTestHost.h"
#include "tests/support/RecordingPlatformFactory.h"

namespace {

using namespace filing_test;

// A platform that keeps handling its events while it waits, as the user interface does.
class PumpingFactory : public RecordingPlatformFactory {
 public:
  // Registers a finish callback that sets woken, then waits in 10 ms slices until WaitFor reports
  // the send finished. Each slice that ends with the send still running counts as one handled
  // event, so a send that lasts at least one slice gives eventsHandled above zero.
  void WaitForSendThread(SendWait& wait) override {
    wait.OnFinished([this] { woken = true; });
    while (!wait.WaitFor(std::chrono::milliseconds(10))) ++eventsHandled;
  }
  // Atomic because the OnFinished callback writes it while the test reads it afterwards.
  std::atomic<bool> woken{false};
  int eventsHandled = 0;
};

// A platform whose user presses Annuleren once the server holds as many requests as given (the
// platform's wait then stops the send and waits on until the work ended); or, `late`, only as
// the answer has come whole. The time of the stop is noted.
class StoppingFactory : public RecordingPlatformFactory {
 public:
  // held is the number of requests the server must have received before the stop. late makes the
  // stop wait until the send has ended by itself.
  StoppingFactory(const TlsTestServer& server, std::size_t held, bool late = false)
      : server_(server), held_(held), late_(late) {}

  // In late mode Wait blocks until the work is done, so the stop comes after the whole answer.
  // Otherwise the loop polls in 10 ms slices until the server holds held requests, the 20-second
  // bound passes, or the send finishes first.
  void WaitForSendThread(SendWait& wait) override {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    if (late_) wait.Wait();
    while (!late_ && server_.Requests().size() < held_ && std::chrono::steady_clock::now() < end &&
           !wait.WaitFor(std::chrono::milliseconds(10))) {
    }
    // Taken after the loop, so it tells whether the stop really came with the requests held rather
    // than through the deadline or an early finish.
    wasHeld = server_.Requests().size() >= held_;
    stoppedAt = std::chrono::steady_clock::now();
    wait.Stop();
    // Wait after Stop makes this method return only once the work has ended, so ended minus
    // stoppedAt is how long stopping took.
    wait.Wait();
    ended = std::chrono::steady_clock::now();
  }

  bool wasHeld = false;
  std::chrono::steady_clock::time_point stoppedAt;
  std::chrono::steady_clock::time_point ended;

 private:
  // A reference, so the server must outlive the factory; the tests pass the fixture's server_.
  const TlsTestServer& server_;
  std::size_t held_;
  bool late_;
};

class Clients : public testing::Test {
 protected:
  // The ASSERT stops the test with the server's start error if it did not come up. The endpoint
  // uses the numeric address with the service path.
  void SetUp() override {
    server_ = std::make_unique<TlsTestServer>(StandardPki::Get().Server(Identity::kLocalhost));
    ASSERT_TRUE(server_->Started()) << server_->StartError();
    settings_.endpoint = server_->Url("127.0.0.1", "/QMVBA/Klaarzetten");
  }

  // Writes the settings file anew on each call, so changes a test makes to settings_ before
  // calling take effect. The certificate file is the one settings_.caFile names in the folder.
  // sendHelpTopic answers 5006, the help topic that error messages later carry.
  ClientEnvironment Environment() {
    ClientEnvironment environment;
    environment.settingsFile = WriteTestSettings(folder_, settings_, StandardPki::Get().CaFile());
    environment.certificateFile = folder_.File(settings_.caFile);
    environment.sendHelpTopic = [] { return 5006; };
    environment.signingCredentials = CredentialsOf(StandardSigningPair());
    return environment;
  }

  // Records a failure unless exactly one message was queued. On none it returns a static empty
  // message, so the callers' field checks fail instead of reading an empty list.
  const QueuedMessage& OnlyQueued() {
    EXPECT_EQ(context_.sink.queued.size(), 1u);
    static const QueuedMessage none;
    return context_.sink.queued.empty() ? none : context_.sink.queued.front();
  }

  ModelTestContext context_;  // message texts "M<n>", a recording sink
  RecordingPlatformFactory factory_;
  ScopedPlatformFactory scopedFactory_{factory_};
  TempFolder folder_;
  TestSettings settings_;
  std::unique_ptr<TlsTestServer> server_;
};

// Success queues nothing. The WaitForSendThread call in the factory's log shows the send ran on a
// thread the caller waited on.
TEST_F(Clients, PrefillClientPlacesTheMessageAndAnswersItsFourTexts) {
  server_->Then(ServerAction::Reply(PrefillReply()));
  WxQMVWebserviceClient client(Environment());
  ASSERT_TRUE(client.Send(SingleMessage(), SingleMetadata()));
  EXPECT_EQ(client.ResultText1().size(), 28u);  // the digest
  EXPECT_EQ(client.ResultText2(), "KZB-0001");
  EXPECT_EQ(client.ResultText3(), "https://ondertekenen.cijnshuis.example/teken");
  EXPECT_EQ(client.ResultText4(), "2013-05-06 10:20:30");
  EXPECT_TRUE(context_.sink.queued.empty());
  // The caller waited through the platform.
  EXPECT_NE(std::find(factory_.Calls().begin(), factory_.Calls().end(), "WaitForSendThread()"),
            factory_.Calls().end());
}

// The signing host the installation's settings name is the one the address must have.
TEST_F(Clients, PrefillClientTakesTheSigningHostOfTheSettings) {
  // The first reply keeps the default signing address, whose host is not teken.example, so that
  // Send fails with M3642 and leaves ResultText3 empty. The second reply's address is on the
  // configured host and is accepted.
  settings_.signingHost = "teken.example";
  PrefillReplyParts elsewhere;
  elsewhere.signingUrl = "https://teken.example/pagina";
  server_->Then(ServerAction::Reply(PrefillReply()));  // the program's own host: not this one
  server_->Then(ServerAction::Reply(PrefillReply(elsewhere)));
  WxQMVWebserviceClient client(Environment());
  EXPECT_FALSE(client.Send(SingleMessage(), SingleMetadata()));
  EXPECT_EQ(OnlyQueued().text, "M3642\n");
  EXPECT_EQ(client.ResultText3(), "");
  // Emptied so the second send's OnlyQueued check is not counting the first failure.
  context_.sink.queued.clear();
  ASSERT_TRUE(client.Send(SingleMessage(), SingleMetadata()));
  EXPECT_EQ(client.ResultText3(), "https://teken.example/pagina");
}

TEST_F(Clients, TheUserInterfaceHandlesItsEventsWhileTheSendWaits) {
  PumpingFactory pumping;
  ScopedPlatformFactory scoped(pumping);
  // The answer arrives in timed pieces, so the send lasts long enough for the pumping loop to run
  // through at least one slice.
  server_->Then(
      ServerAction::Drip(HttpResponse(PrefillReply()), 64, std::chrono::milliseconds(20)));
  WxQMVWebserviceClient client(Environment());
  ASSERT_TRUE(client.Send(SingleMessage(), SingleMetadata()));
  EXPECT_GT(pumping.eventsHandled, 0);
  EXPECT_TRUE(pumping.woken);
}

// One scripted reply with the expected Send result and the fields of the one queued message. The
// name serves both PrintTo and the test's name.
struct OutcomeCase {
  const char* name;
  PrefillReplyParts parts;
  bool sent;
  MessageKind kind;
  const char* title;
  const char* text;
  int helpTopic;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

// Reply parts with the given classification and code and the fixed text "Let op", which the
// expected message texts repeat.
PrefillReplyParts Notice(const char* classification, const char* code) {
  PrefillReplyParts parts;
  parts.classification = classification;
  parts.code = code;
  parts.text = "Let op";
  return parts;
}

class PrefillOutcomes : public Clients, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(PrefillOutcomes, AreToldToTheUser) {
  const OutcomeCase& c = GetParam();
  server_->Then(ServerAction::Reply(PrefillReply(c.parts)));
  WxQMVWebserviceClient client(Environment());
  EXPECT_EQ(client.Send(SingleMessage(), SingleMetadata()), c.sent);
  const QueuedMessage& message = OnlyQueued();
  EXPECT_EQ(message.kind, c.kind);
  EXPECT_EQ(message.buttonSet, ButtonSet::kOk);
  EXPECT_EQ(message.title, c.title);
  EXPECT_EQ(message.text, c.text);
  EXPECT_EQ(message.helpTopic, c.helpTopic);
}

// Informational and warning replies still count as sent and show "Code: <code>\n<text>" under
// M5014 with no help topic. A "fout" reply fails under M5013 with help topic 5006. Code 3 shows
// the fixed text M3646, while code 4 shows the service's code and text.
INSTANTIATE_TEST_SUITE_P(
    Clients, PrefillOutcomes,
    testing::Values(OutcomeCase{"Information", Notice("informatief", "7"), true,
                                MessageKind::kInformation, "M5014", "Code: 7\nLet op", 0},
                    OutcomeCase{"Warning", Notice("waarschuwing", "0"), true, MessageKind::kWarning,
                                "M5014", "Code: 0\nLet op", 0},
                    OutcomeCase{"ServiceErrorThree", Notice("fout", "3"), false,
                                MessageKind::kError, "M5013", "M3646\n", 5006},
                    OutcomeCase{"ServiceErrorFour", Notice("fout", "4"), false, MessageKind::kError,
                                "M5013", "Code: 4\nLet op", 5006}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

// Replaces the fixture's server with one presenting the kDigiNotarRoot certificate, which the
// client refuses. The queued text is M3630 followed by the TLS layer's error details.
TEST_F(Clients, BarredServerIsReportedWithItsDetails) {
  server_ = std::make_unique<TlsTestServer>(StandardPki::Get().Server(Identity::kDigiNotarRoot));
  ASSERT_TRUE(server_->Started());
  settings_.endpoint = server_->Url("127.0.0.1", "/QMVBA/Klaarzetten");
  WxQMVWebserviceClient client(Environment());
  EXPECT_FALSE(client.Send(SingleMessage(), SingleMetadata()));
  EXPECT_EQ(OnlyQueued().text,
            "M3630\n\nFoutdetails:\nSSL error\nThe SSL certificate that was presented by the peer "
            "is invalid");
}

// A settings file that does not exist gives M5010, and a missing certificate file gives M5011.
// Each message has the file's path as its title, and the server never sees a connection.
TEST_F(Clients, UnreadableSettingsAndAMissingCertificateStopBeforeAnyConnection) {
  ClientEnvironment environment = Environment();
  environment.settingsFile = folder_.File("ontbreekt.cfg");
  WxQMVWebserviceClient noSettings(environment);
  EXPECT_FALSE(noSettings.Send(SingleMessage(), SingleMetadata()));
  EXPECT_EQ(OnlyQueued().text, "M5010");
  EXPECT_EQ(OnlyQueued().title, environment.settingsFile);

  // Cleared so OnlyQueued counts only the certificate failure.
  context_.sink.Clear();
  environment = Environment();
  environment.certificateFile = folder_.File("ontbreekt.pem");
  WxQMVWebserviceClient noCertificate(environment);
  EXPECT_FALSE(noCertificate.Send(SingleMessage(), SingleMetadata()));
  EXPECT_EQ(OnlyQueued().text, "M5011");
  EXPECT_EQ(OnlyQueued().title, environment.certificateFile);
  EXPECT_EQ(server_->Connections(), 0);
}

TEST_F(Clients, ZeroTimeOutIsRefusedBeforeAnyConnection) {
  // A send time-out of "0" is refused with M3636 before any connection.
  settings_.sendTimeout = "0";
  WxQMVWebserviceClient client(Environment());
  EXPECT_FALSE(client.Send(SingleMessage(), SingleMetadata()));
  EXPECT_EQ(OnlyQueued().text, "M3636\n");
  EXPECT_EQ(server_->Connections(), 0);
}

TEST_F(Clients, HeldKeysShowTheDestinationAndCancelAbandonsTheSend) {
  // The seam answers true for every modifier key, which makes both clients first show the
  // destination box. Two scripted kCancel answers serve the two passes, one per client.
  IfaceSeams().modifierKeys = [](int) { return true; };
  context_.sink.scriptedAnswers = {MessageAnswer::kCancel, MessageAnswer::kCancel};
  for (const bool pinPath : {false, true}) {
    context_.sink.Clear();
    std::unique_ptr<WebserviceClient> client =
        pinPath ? MakePinClient(Environment()) : MakePrefillClient(Environment());
    EXPECT_FALSE(client->Send(SingleMessage(), SingleMetadata()));
    ASSERT_EQ(context_.sink.shown.size(), 1u);
    EXPECT_EQ(context_.sink.shown[0].title, "Verzenden naar ...");
    // The destination box shows the endpoint itself, with OK and Cancel buttons.
    EXPECT_EQ(context_.sink.shown[0].text, settings_.endpoint);
    EXPECT_EQ(context_.sink.shown[0].buttonSet, ButtonSet::kOkCancel);
    EXPECT_EQ(OnlyQueued().text, "M3517");
    EXPECT_EQ(OnlyQueued().title, "M5014");
  }
  EXPECT_EQ(server_->Connections(), 0);
}

TEST_F(Clients, NoThreadMeansNoSend) {
  ClientEnvironment environment = Environment();
  // A starter that returns no thread: Send fails with M5012 under M5013 as an error, and nothing
  // connects.
  environment.startThread = [](std::function<void()>) { return std::optional<std::thread>(); };
  WxQMVWebserviceClient client(environment);
  EXPECT_FALSE(client.Send(SingleMessage(), SingleMetadata()));
  const QueuedMessage& message = OnlyQueued();
  EXPECT_EQ(message.text, "M5012");
  EXPECT_EQ(message.title, "M5013");
  EXPECT_EQ(message.kind, MessageKind::kError);
  EXPECT_EQ(server_->Connections(), 0);
}

TEST_F(Clients, PinClientFilesAndAnswersOnlyTheReceiptTime) {
  // The PIN client fills only ResultText4. The receipt time "20130401123005" comes back
  // reformatted as "01-04-2013 12:30:05".
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  WxWebServicePin client(Environment());
  // The second argument is unused by this client.
  ASSERT_TRUE(client.Send(SingleMessage(), "ignored"));
  EXPECT_EQ(client.ResultText1(), "");
  EXPECT_EQ(client.ResultText2(), "");
  EXPECT_EQ(client.ResultText3(), "");
  EXPECT_EQ(client.ResultText4(), "01-04-2013 12:30:05");
  EXPECT_TRUE(context_.sink.queued.empty());
}

TEST_F(Clients, PinClientReportsTheServicesError) {
  // The service's code "404" appears in the message as Foutcode 20404, with the service's text
  // after it and help topic 5006.
  server_->Then(ServerAction::Reply(PinErrorReply("M-1", "404", "Onbekend")));
  WxWebServicePin client(Environment());
  EXPECT_FALSE(client.Send(SingleMessage(), ""));
  const QueuedMessage& message = OnlyQueued();
  EXPECT_EQ(message.title, "M3518");
  EXPECT_EQ(message.text, "M3519\n\nFoutcode: 20404\n\nOnbekend\n");
  EXPECT_EQ(message.helpTopic, 5006);
}

// Settings the PIN client cannot read are the sender's to report: no destination box, the
// program's own code shown as the service's general one.
TEST_F(Clients, PinClientWithUnreadableSettingsShowsTheGeneralCode) {
  // Keys are held as in the cancel test, yet no box is shown, because the settings failure is
  // reported before the destination could be asked.
  IfaceSeams().modifierKeys = [](int) { return true; };
  ClientEnvironment environment = Environment();
  environment.settingsFile = folder_.File("ontbreekt.cfg");
  WxWebServicePin client(environment);
  EXPECT_FALSE(client.Send(SingleMessage(), ""));
  EXPECT_TRUE(context_.sink.shown.empty());
  EXPECT_EQ(OnlyQueued().text, "Foutcode: 20000\n\nM3519\n");
  EXPECT_EQ(OnlyQueued().title, "M3518");
  EXPECT_EQ(OnlyQueued().helpTopic, 5006);
  EXPECT_EQ(server_->Connections(), 0);
}

// A service that holds the request and never answers: Annuleren stops the send at once, long
// before the settings' time-outs; the user reads that the send was stopped (as when the
// destination's box is cancelled) and nothing of it is kept, so nothing records it as filed.
TEST_F(Clients, AHeldSendIsStoppedAndSaysSoKeepingNothing) {
  // All three of the client's time-outs are 60 seconds, so only the stop can end the send within
  // the 20-second bound checked below.
  settings_.connectTimeout = settings_.sendTimeout = settings_.receiveTimeout = "60";
  server_ = std::make_unique<TlsTestServer>(
      StandardPki::Get().Server(Identity::kLocalhost),
      TlsTestServer::Limits{16, std::chrono::seconds(5), std::chrono::seconds(150),
                            std::chrono::seconds(180)});
  ASSERT_TRUE(server_->Started());
  settings_.endpoint = server_->Url("127.0.0.1", "/QMVBA/Klaarzetten");
  // Every request not otherwise scripted is received and then left without an answer.
  server_->SetDefault(ServerAction::StallAfterRequest());
  for (const bool pinPath : {false, true}) {
    SCOPED_TRACE(pinPath ? "PIN" : "pre-fill");
    context_.sink.Clear();
    // On the PIN path the stop waits until the server holds two requests, on the pre-fill path
    // one.
    StoppingFactory user(*server_, pinPath ? 2 : 1);
    ScopedPlatformFactory scoped(user);
    std::unique_ptr<WebserviceClient> client =
        pinPath ? MakePinClient(Environment()) : MakePrefillClient(Environment());
    EXPECT_FALSE(client->Send(SingleMessage(), SingleMetadata()));
    EXPECT_TRUE(user.wasHeld);
    // Far below the time-outs, with room for a loaded machine.
    EXPECT_LT(user.ended - user.stoppedAt, std::chrono::seconds(20));
    const QueuedMessage& message = OnlyQueued();
    EXPECT_EQ(message.kind, MessageKind::kError);
    EXPECT_EQ(message.buttonSet, ButtonSet::kOk);
    EXPECT_EQ(message.title, "M5014");
    EXPECT_EQ(message.text, "M3517");
    EXPECT_EQ(message.helpTopic, 0);
    // A stopped send leaves all four result texts empty on both clients.
    for (const std::string& text : {client->ResultText1(), client->ResultText2(),
                                    client->ResultText3(), client->ResultText4()}) {
      EXPECT_EQ(text, "");
    }
  }
}

// Pressed as the answer has come whole: the send counts, with all it answered.
TEST_F(Clients, AStopAfterTheAnswerCameLeavesTheSendDone) {
  // The two replies are taken in order, the first by the pre-fill send and the second by the PIN
  // send. late makes each stop come only after its send has finished.
  server_->Then(ServerAction::Reply(PrefillReply()));
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  StoppingFactory user(*server_, 0, true);
  ScopedPlatformFactory scoped(user);
  WxQMVWebserviceClient prefill(Environment());
  ASSERT_TRUE(prefill.Send(SingleMessage(), SingleMetadata()));
  EXPECT_EQ(prefill.ResultText2(), "KZB-0001");
  EXPECT_EQ(prefill.ResultText4(), "2013-05-06 10:20:30");
  WxWebServicePin pin(Environment());
  ASSERT_TRUE(pin.Send(SingleMessage(), ""));
  EXPECT_EQ(pin.ResultText4(), "01-04-2013 12:30:05");
  EXPECT_TRUE(context_.sink.queued.empty());
}

// Traces: code "-1" with help topic 5006 gives Foutcode 20000, M3519 and a line end. "20007" with
// topic 0 ends in M3515. With a service text, the text comes after the code and is copied as it
// stands, so its "%s %d" stay literal, followed by M3520.
TEST(PinFailureText, IsComposedBySubstitution) {
  ModelTestContext context;
  EXPECT_EQ(PinFailureText("-1", "", 5006), "Foutcode: 20000\n\nM3519\n");
  EXPECT_EQ(PinFailureText("20007", "", 0), "Foutcode: 20007\n\nM3515");
  EXPECT_EQ(PinFailureText("20404", "Onbekend %s %d", 0),
            "M3519\n\nFoutcode: 20404\n\nOnbekend %s %d\n\nM3520");
}

}  // namespace

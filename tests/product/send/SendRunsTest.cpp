// The send runs driving the real web-service clients against the loopback TLS server, on
// the product's tree with the messages built from the program's own templates: one and two
// persons on the pre-fill and the PIN path, a second person that fails or is stopped by the
// user, and what each person's send component records.
#include "formengine/send/SendRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/iface/FormEngineHost.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/ProgressDialogImp.h"
#include "filing/clients/WebserviceClients.h"
#include "filing/send/FilingSendDocuments.h"
#include "formengine/FormEngineContext.h"
#include "product/root/ProductPaths.h"
#include "product/send/HeaderFields.h"
#include "tests/filing/documents/DocumentTestSupport.h"
#include "tests/filing/server/PinReplies.h"
#include "tests/filing/server/PrefillReplies.h"
#include "tests/filing/server/SigningPair.h"
#include "tests/filing/server/TempFolder.h"
#include "tests/filing/server/TestPki.h"
#include "tests/filing/server/TestSettings.h"
#include "tests/filing/server/TlsTestServer.h"
#include "tests/support/RecordingPlatformFactory.h"
#include "tests/support/StubFormEngineHost.h"

namespace {

using namespace filing_test;

constexpr char kFiler[] = "123456782";
constexpr char kPartner[] = "111222333";
constexpr char kAddressPath[] = "/aangever.verzend.sUrl";
// The signing address below the filer's request, each person's digest below that person's.
constexpr PrefillTargets kTargets{product_path::kSigningAddress, product_path::kSendDigest};
constexpr char kSigningBase[] = "https://ondertekenen.cijnshuis.example/teken";

// The factory of the send runs, whose user may press Annuleren during a send's wait (the
// `press`-th wait, counted from 1): as the server holds `heldRequests` requests, or only once
// the send's answer came whole. Pressed, the progress dialog reads stopped and the wait stops
// the transfer, as the program's dialog does.
class UserAtTheDialog : public RecordingPlatformFactory {
 public:
  struct Press {
    int wait;
    std::size_t heldRequests;
    bool afterTheAnswer;
  };

  void WaitForSendThread(SendWait& wait) override {
    ++waits_;
    if (!press || press->wait != waits_) {
      RecordingPlatformFactory::WaitForSendThread(wait);
      return;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    if (press->afterTheAnswer) wait.Wait();
    while (server != nullptr && server->Requests().size() < press->heldRequests &&
           std::chrono::steady_clock::now() < end && !wait.WaitFor(std::chrono::milliseconds(10))) {
    }
    if (ProgressDialogImp* dialog = CurrentProgressDialog(0)) dialog->SetStopped(true);
    wait.Stop();
    wait.Wait();
  }

  std::optional<Press> press;
  const TlsTestServer* server = nullptr;

 private:
  int waits_ = 0;
};

// The user presses Annuleren while the message is made: the documents stop and give no text.
class StoppedWhileMade : public SendDocuments {
 public:
  explicit StoppedWhileMade(SendDocuments& documents) : documents_(documents) {}

  std::unique_ptr<SendDocument> Create(SendTemplate kind, bool reportProgress,
                                       SendProgressSink* progress) override {
    if (documents_.Create(kind, reportProgress, progress) == nullptr) return nullptr;
    return std::make_unique<Stopped>();
  }

 private:
  struct Stopped : SendDocument {
    std::string Text() override {
      Stop();
      return {};
    }
    bool Embed(SendDocument& /*inner*/, std::string_view /*element*/) override {
      Stop();
      return false;
    }
    static void Stop() {
      if (ProgressDialogImp* dialog = CurrentProgressDialog(0)) dialog->SetStopped(true);
    }
  };

  SendDocuments& documents_;
};

// The screens as the send runs see them: the progress screen is the factory's progress
// dialog.
class ProgressScreens : public StubFormEngineHost {
 public:
  explicit ProgressScreens(RecordingPlatformFactory& factory) : factory_(factory) {}

  bool OpenProgressScreen() override {
    calls.push_back("OpenProgressScreen");
    dialog_ = factory_.CreateProgressDialog(nullptr, "");
    return dialog_ != nullptr;
  }
  void NotifyCurrentScreen() override { calls.push_back("NotifyCurrentScreen"); }
  void CloseCurrentScreen() override {
    calls.push_back("CloseCurrentScreen");
    if (dialog_ != nullptr) dialog_->Destroy();
    dialog_ = nullptr;
  }

  std::string CurrentTaskScreenName() override { return "VERZEND"; }

  std::vector<std::string> calls;

 private:
  RecordingPlatformFactory& factory_;
  PlatformControl* dialog_ = nullptr;
};

// The application as the send runs reach it: it makes a person current for the model
// (the test host's current person).
class PersonSelection : public ApplicationHost {
 public:
  explicit PersonSelection(ModelTestHost& host) : host_(host) {}

  CGOM* DataRoot() override { return CGOM::Root(); }
  bool SelectPerson(Person person) override {
    if (refuse == person) return false;
    host_.person = person;
    return true;
  }
  bool ReplacePlaceholders(std::string&, int, bool) override { return true; }
  bool ConfirmExit() override { return true; }
  bool BatchCopyReturns() override { return false; }
  bool BatchPrintReturns() override { return false; }
  char FileManagementChoice() override { return ' '; }
  void EnableDocumentKinds(int) override {}
  std::vector<DocumentKind> DocumentKinds() override { return {}; }
  bool HasEarlierDataFolder() override { return false; }
  std::optional<std::string> FindEarlierDataFolder(int) override { return std::nullopt; }
  bool ClearReturn() override { return false; }
  void MarkTakeOverDone() override {}
  bool FinishPrefill() override { return false; }
  void RefreshAfterLoad() override {}
  std::string DataFolder() override { return {}; }
  bool HasChosenDataFolder() override { return false; }
  std::string DataFileName() override { return {}; }
  void BeginTransaction(std::string_view) override {}
  void RollbackTransaction() override {}
  std::string AboutText() override { return {}; }
  bool ExecuteProductCommand(int) override { return false; }
  bool QueryXmlOption() override { return true; }

  std::optional<Person> refuse;  // a person this application will not make current

 private:
  ModelTestHost& host_;
};

std::string Between(const std::string& text, const std::string& open, const std::string& close) {
  const std::size_t start = text.find(open);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find(close, start + open.size());
  return end == std::string::npos ? std::string()
                                  : text.substr(start + open.size(), end - start - open.size());
}

PrefillReplyParts PlacedAs(std::string id) {
  PrefillReplyParts parts;
  parts.messageId = std::move(id);
  parts.signingUrl = kSigningBase;
  return parts;
}

class SendRuns : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(templates.IsOpen()) << "the built resource folder has no EFR archive";
    server_ = std::make_unique<TlsTestServer>(StandardPki::Get().Server(Identity::kLocalhost));
    ASSERT_TRUE(server_->Started()) << server_->StartError();
    TestSettings settings;
    settings.endpoint = server_->Url("127.0.0.1", "/ontvangst");
    environment_.settingsFile = WriteTestSettings(folder_, settings, StandardPki::Get().CaFile());
    environment_.certificateFile = folder_.File(settings.caFile);
    environment_.sendHelpTopic = [] { return 5006; };
    environment_.signingCredentials = [] {
      return std::optional<SigningCredentials>(std::in_place, StandardSigningPair().keyPem,
                                               StandardSigningPair().certificatePem);
    };
    // The factory hands out the real clients.
    factory_.server = server_.get();
    factory_.SetClientMaker([this](bool pinPath) {
      return pinPath ? MakePinClient(environment_) : MakePrefillClient(environment_);
    });
    IfaceSeams().formEngine = &screens_;
    application_ = std::make_unique<PersonSelection>(*host);
    Engine().application = application_.get();
    documents_ = std::make_unique<FilingSendDocuments>(true, templates.Services());
  }

  void PinEdition() {
    host->identity.editionCode = "QZOL";
    Write("/aangever.verzend.handtekening.cHandtekeningType", GomValue::FromChar('P'));
    Write("/aangever.verzend.handtekening.sPin1", GomValue::FromText("12345"));
    Write("/partner.verzend.handtekening.sPin1", GomValue::FromText("54321"));
  }

  bool SendPrefill(const std::vector<std::string>& keys) {
    // Each send with a new client of the factory, as the program's send service makes them.
    return RunPrefillSend(*documents_, factory_.CreateWebserviceClient(), keys, kTargets);
  }
  bool SendPin(const std::vector<std::string>& keys) {
    return RunPinSend(*documents_, factory_.CreatePinServiceClient(), keys, "IBPVZorgXR2013");
  }
  std::vector<HttpRequest> Received() {
    server_->Stop();
    return server_->Requests();
  }

  // What a person's send component records.
  struct Recorded {
    std::string type;
    bool ok;
    std::string time;
    std::string digest;
  };
  static Recorded Of(const std::string& person) {
    const std::string send = "/" + person + ".verzend.";
    const GomValue type = ReadForced(send + "cVerzendType");
    return {type.IsEmpty() ? std::string() : type.Text(), ReadForced(send + "bVerzendOk").IsTrue(),
            ReadForced(send + "sVerzendTijdstip").Text(), ReadForced(send + "sDigest").Text()};
  }
  static std::string Address() { return ReadForced(kAddressPath).Text(); }

  BuiltTemplates templates;
  TempFolder folder_;
  std::unique_ptr<TlsTestServer> server_;
  ClientEnvironment environment_;
  UserAtTheDialog factory_;
  ScopedPlatformFactory scopedFactory_{factory_};
  ProgressScreens screens_{factory_};
  ScopedFormEngineContext engineContext_;
  std::unique_ptr<PersonSelection> application_;
  std::unique_ptr<FilingSendDocuments> documents_;
};

TEST_F(SendRuns, OnePersonIsPlacedReadyAndGetsTheSigningAddress) {
  SingleFiler();
  server_->Then(ServerAction::Reply(PrefillReply(PlacedAs("KZB-1"))));
  ASSERT_TRUE(SendPrefill({kFiler, ""})) << ::testing::PrintToString(context->QueuedTexts());

  const auto requests = Received();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].body.find("<lg:Kenmerk>123456782</lg:Kenmerk>"), std::string::npos);
  EXPECT_EQ(Address(), std::string(kSigningBase) + "?berichtID=KZB-1");
  const Recorded filer = Of("aangever");
  EXPECT_EQ(filer.type, "U");
  EXPECT_TRUE(filer.ok);
  EXPECT_EQ(filer.time, "2013-05-06 10:20:30");
  // The digest of the message as it was signed on the wire.
  EXPECT_EQ(filer.digest,
            Between(Between(requests[0].body, "<ds:Reference URI=\"#Bericht\">", "</ds:Reference>"),
                    "<ds:DigestValue>", "</ds:DigestValue>"));
  EXPECT_EQ(filer.digest.size(), 28u);
  EXPECT_TRUE(context->QueuedTexts().empty());

  // The client came from the factory, the wait went through it, the progress was shown.
  const std::vector<std::string>& calls = factory_.Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "CreateWebserviceClient() -> client#1"),
            calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "WaitForSendThread()"), calls.end());
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"OpenProgressScreen", "NotifyCurrentScreen",
                                                      "CloseCurrentScreen"}));
}

TEST_F(SendRuns, TwoPersonsShareOneSigningAddressWithEncodedIdentifiers) {
  JointRequest();
  server_->Then(ServerAction::Reply(PrefillReply(PlacedAs("KZB-1"))));
  server_->Then(ServerAction::Reply(PrefillReply(PlacedAs("KZB 2&x=y"))));
  ASSERT_TRUE(SendPrefill({kFiler, kPartner})) << ::testing::PrintToString(context->QueuedTexts());

  const auto requests = Received();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NE(requests[0].body.find("<lg:Kenmerk>123456782</lg:Kenmerk>"), std::string::npos);
  EXPECT_NE(requests[1].body.find("<lg:Kenmerk>111222333</lg:Kenmerk>"), std::string::npos);
  EXPECT_EQ(Address(), std::string(kSigningBase) + "?berichtID=KZB-1&bericht2ID=KZB%202%26x%3Dy");
  const Recorded filer = Of("aangever");
  const Recorded partner = Of("partner");
  EXPECT_EQ(filer.type, "U");
  EXPECT_EQ(partner.type, "U");
  EXPECT_TRUE(filer.ok && partner.ok);
  // One dialog with the pre-fill title and its extras hidden; each person's send ends their band
  // (37..50, 87..100).
  std::vector<std::string> progress;
  for (const std::string& call : factory_.Calls()) {
    for (const char* operation :
         {".SetTitle(", ".HideExtras(", ".SetPosition(50)", ".SetPosition(100)"}) {
      if (call.find(operation) != std::string::npos)
        progress.push_back(call.substr(call.find('.')));
    }
  }
  EXPECT_EQ(progress, (std::vector<std::string>{".SetTitle(\"M3323\")", ".HideExtras()",
                                                ".SetPosition(50)", ".SetPosition(100)"}));
  // Each person's own digest.
  EXPECT_EQ(filer.digest.size(), 28u);
  EXPECT_EQ(partner.digest.size(), 28u);
  EXPECT_NE(filer.digest, partner.digest);
  // Once the send screen marks the request sent, both persons carry the reference made of the
  // two digests.
  Write("/aangever.verzend.bDone", GomValue::FromBool(true));
  EXPECT_EQ(Read("/aangever.verzend.Kenmerk()").Text(), KenmerkOf(filer.digest, partner.digest));
  EXPECT_EQ(Read("/partner.verzend.Kenmerk()").Text().size(), kKenmerkLength);
}

// The second person fails: the first stays recorded as placed, with an address to sign it; the
// next send places only the second and names both.
TEST_F(SendRuns, HalfFinishedPrefillSendNeverPlacesTheFirstPersonTwice) {
  JointRequest();
  PrefillReplyParts refused = PlacedAs("KZB-2");
  refused.classification = "fout";
  refused.code = "4";
  refused.text = "Onbekend BSN";
  server_->Then(ServerAction::Reply(PrefillReply(PlacedAs("KZB-1"))));
  server_->Then(ServerAction::Reply(PrefillReply(refused)));
  EXPECT_FALSE(SendPrefill({kFiler, kPartner}));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{"Code: 4\nOnbekend BSN"});

  const Recorded filer = Of("aangever");
  EXPECT_EQ(filer.type, "U");
  EXPECT_TRUE(filer.ok);
  EXPECT_EQ(filer.time, "2013-05-06 10:20:30");
  EXPECT_EQ(filer.digest.size(), 28u);
  EXPECT_EQ(Address(), std::string(kSigningBase) + "?berichtID=KZB-1");
  const Recorded partner = Of("partner");
  EXPECT_EQ(partner.type, "");
  EXPECT_FALSE(partner.ok);
  EXPECT_EQ(partner.time, "");
  EXPECT_EQ(partner.digest, "");

  sink->Clear();
  PrefillReplyParts later = PlacedAs("KZB-3");
  later.placedTime = "2013-05-07T08:00:00Z";
  server_->Then(ServerAction::Reply(PrefillReply(later)));
  ASSERT_TRUE(SendPrefill({kFiler, kPartner})) << ::testing::PrintToString(context->QueuedTexts());
  const auto requests = Received();
  ASSERT_EQ(requests.size(), 3u);  // the filer once, the partner twice
  EXPECT_NE(requests[2].body.find("<lg:Kenmerk>111222333</lg:Kenmerk>"), std::string::npos);
  EXPECT_EQ(Address(), std::string(kSigningBase) + "?berichtID=KZB-1&bericht2ID=KZB-3");
  EXPECT_EQ(Of("aangever").time, "2013-05-06 10:20:30");
  EXPECT_EQ(Of("partner").time, "2013-05-07 08:00:00");
  EXPECT_TRUE(Of("partner").ok);
}

// An address the signing-address member cannot hold whole is refused before anything of the
// answer is stored: nothing cut is ever recorded (or copied, or opened).
TEST_F(SendRuns, AnAddressTooLongForItsMemberIsNotStoredCut) {
  SingleFiler();
  Write(kAddressPath, GomValue::FromText("eerder"));
  PrefillReplyParts parts = PlacedAs("KZB-1");
  parts.signingUrl =
      std::string(kSigningBase) + "/" + std::string(800, 'a');  // the client takes it
  server_->Then(ServerAction::Reply(PrefillReply(parts)));
  EXPECT_FALSE(SendPrefill({kFiler}));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{"M5118"});
  EXPECT_EQ(Address(), "eerder");
  const Recorded filer = Of("aangever");
  EXPECT_FALSE(filer.ok);
  EXPECT_EQ(filer.digest, "");
}

// One address for the request: the base of the first person's answer, whatever the second says.
TEST_F(SendRuns, TwoPersonsGetTheAddressOnTheFirstAnswersBase) {
  JointRequest();
  PrefillReplyParts second = PlacedAs("KZB-2");
  second.signingUrl = "https://ondertekenen.cijnshuis.example/elders";
  server_->Then(ServerAction::Reply(PrefillReply(PlacedAs("KZB-1"))));
  server_->Then(ServerAction::Reply(PrefillReply(second)));
  ASSERT_TRUE(SendPrefill({kFiler, kPartner})) << ::testing::PrintToString(context->QueuedTexts());
  EXPECT_EQ(Address(), std::string(kSigningBase) + "?berichtID=KZB-1&bericht2ID=KZB-2");
}

// A key list that does not name each person of the request once, the filer first and the partner
// only on a joint request, is refused before anything goes out, with an error the user can act
// on; the send answers true only when every person of the request was accepted.
struct KeysCase {
  const char* name;
  bool joint;
  std::vector<std::string> keys;
  std::string message;
};

void PrintTo(const KeysCase& c, std::ostream* out) { *out << c.name; }

class SendRunKeys : public SendRuns, public testing::WithParamInterface<KeysCase> {};

TEST_P(SendRunKeys, AreRefusedBeforeAnythingIsSent) {
  const KeysCase& c = GetParam();
  if (c.joint) {
    JointRequest();
  } else {
    SingleFiler();
  }
  PinEdition();
  server_->SetDefault(ServerAction::Reply(PrefillReply(PlacedAs("KZB-1"))));
  EXPECT_FALSE(SendPrefill(c.keys));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{c.message});
  sink->Clear();
  server_->SetDefault(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  EXPECT_FALSE(SendPin(c.keys));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{c.message});
  EXPECT_EQ(Received().size(), 0u);
  EXPECT_FALSE(Of("aangever").ok);
  EXPECT_FALSE(Of("partner").ok);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SendRunKeys,
    testing::Values(KeysCase{"Empty", false, {}, "M5116"},
                    KeysCase{"EmptyFirstKey", true, {"", kFiler, kPartner}, "M5116"},
                    KeysCase{"RepeatedKey", false, {kFiler, kFiler}, "M5116"},
                    KeysCase{"ThreePersons", true, {kFiler, kPartner, kFiler}, "M5116"},
                    KeysCase{"PartnerLeftOut", true, {kFiler}, "M5116"},
                    KeysCase{"PartnerFirst", true, {kPartner, kFiler}, "M5116"},
                    KeysCase{"PartnerOfNoJointRequest", false, {kFiler, kPartner}, "M5120"},
                    KeysCase{"UnknownKey", true, {kFiler, "999999999"}, "M5120"}),
    [](const testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

// A partner under the filer's citizen number would be found as the filer, and never be filed.
TEST_F(SendRuns, APartnerWithTheFilersNumberIsRefusedBeforeAnythingIsSent) {
  JointRequest();
  PinEdition();
  Write("/partner.soFi.sNr", GomValue::FromText(kFiler));
  EXPECT_FALSE(SendPin({kFiler, kFiler}));
  EXPECT_FALSE(SendPrefill({kFiler, kFiler}));
  EXPECT_EQ(context->QueuedTexts(), (std::vector<std::string>{"M5119", "M5119"}));
  EXPECT_EQ(Received().size(), 0u);
}

// A person the application will not make current is not sent, and the user hears why.
TEST_F(SendRuns, APersonThatCannotBeSelectedStopsTheSendWithAMessage) {
  JointRequest();
  PinEdition();
  application_->refuse = Person::kPartner;
  server_->SetDefault(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  EXPECT_FALSE(SendPin({kFiler, kPartner}));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{"M5120"});
  EXPECT_EQ(Received().size(), 1u);  // the filer, before the partner could not be made current
  EXPECT_FALSE(Of("partner").ok);
}

TEST_F(SendRuns, SigningAddressThatIsNotHttpsIsNotRecorded) {
  SingleFiler();
  // The client refuses it already; the run would as well.
  server_->Then(ServerAction::Reply(PrefillReply(PlacedAs("KZB-1"))));
  PrefillReplyParts plain = PlacedAs("KZB-1");
  plain.signingUrl = "http://ondertekenen.cijnshuis.example/teken";
  server_->Then(ServerAction::Reply(PrefillReply(plain)));
  Write("/aangever.verzend.bVerzendOk", GomValue::FromBool(false));
  ASSERT_TRUE(SendPrefill({kFiler}));
  Write("/aangever.verzend.bVerzendOk", GomValue::FromBool(false));
  sink->Clear();
  EXPECT_FALSE(SendPrefill({kFiler}));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{"M3642\n"});
  EXPECT_EQ(Address(), std::string(kSigningBase) + "?berichtID=KZB-1");
}

TEST_F(SendRuns, OnePersonIsFiledWithAPin) {
  PinEdition();
  SingleFiler();
  Write("/aangever.verzend.handtekening.cHandtekeningType", GomValue::FromChar('P'));
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  ASSERT_TRUE(SendPin({kFiler})) << ::testing::PrintToString(context->QueuedTexts());
  const auto requests = Received();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].body.find("<IBPVZorgXR2013"), std::string::npos);
  EXPECT_NE(requests[0].body.find("<UserId>tester</UserId>"), std::string::npos);
  const Recorded filer = Of("aangever");
  EXPECT_EQ(filer.type, "I");
  EXPECT_TRUE(filer.ok);
  EXPECT_EQ(filer.time, "01-04-2013 12:30:05");
  const std::vector<std::string>& calls = factory_.Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "CreatePinServiceClient() -> client#1"),
            calls.end());
}

// A byte Windows-1252 leaves undefined reaches the request only from a saved file or a
// take-over (typing refuses it); the message carries nothing for it.
TEST_F(SendRuns, UndefinedBytesAreLeftOutOfTheMessage) {
  PinEdition();
  SingleFiler();
  Write("/aangever.sNaam", GomValue::FromText("Jan\x81sen"));
  Write("/aangever.persoon.sAdres", GomValue::FromText("Dorps\x9Dstraat 1\x8F"));
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  ASSERT_TRUE(SendPin({kFiler})) << ::testing::PrintToString(context->QueuedTexts());
  const auto requests = Received();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(Between(requests[0].body, "<Naam>", "</Naam>"), "Jansen");
  EXPECT_EQ(Between(requests[0].body, "<Straat>", "</Straat>"), "Dorpsstraat 1");
  for (const char* control : {"\xC2\x81", "\xC2\x8D", "\xC2\x8F", "\xC2\x90", "\xC2\x9D"}) {
    EXPECT_EQ(requests[0].body.find(control), std::string::npos);
  }
}

TEST_F(SendRuns, TwoPersonsAreFiledWithTheirPins) {
  JointRequest();
  PinEdition();
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-2", "R-2", "20130401123010")));
  ASSERT_TRUE(SendPin({kFiler, kPartner})) << ::testing::PrintToString(context->QueuedTexts());
  EXPECT_EQ(Received().size(), 2u);
  EXPECT_EQ(Of("aangever").time, "01-04-2013 12:30:05");
  EXPECT_EQ(Of("partner").time, "01-04-2013 12:30:10");
  EXPECT_EQ(Of("partner").type, "I");
}

TEST_F(SendRuns, HalfFinishedPinSendNeverFilesTheFirstPersonTwice) {
  JointRequest();
  PinEdition();
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  server_->Then(ServerAction::Reply(PinErrorReply("M-2", "404", "Onbekend")));
  EXPECT_FALSE(SendPin({kFiler, kPartner}));
  EXPECT_EQ(context->QueuedTexts(),
            std::vector<std::string>{"M3519\n\nFoutcode: 20404\n\nOnbekend\n"});
  EXPECT_TRUE(Of("aangever").ok);
  EXPECT_EQ(Of("aangever").type, "I");
  EXPECT_FALSE(Of("partner").ok);
  EXPECT_EQ(Of("partner").time, "");

  server_->Then(ServerAction::Reply(PinAcknowledgement("M-3", "R-3", "20130401130000")));
  ASSERT_TRUE(SendPin({kFiler, kPartner}));
  const auto requests = Received();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(Of("aangever").time, "01-04-2013 12:30:05");
  EXPECT_EQ(Of("partner").time, "01-04-2013 13:00:00");
}

// Annuleren while the server holds the request: the send ends as one whose answer was lost,
// the user reads that it was stopped, and nothing is recorded; sent again, the person goes once
// more (the stopped request may have arrived, but no answer says so).
TEST_F(SendRuns, AHeldSendStoppedRecordsNothing) {
  SingleFiler();
  PinEdition();
  factory_.press = UserAtTheDialog::Press{1, 1, false};
  server_->Then(ServerAction::StallAfterRequest());
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-2", "R-2", "20130401130000")));
  EXPECT_FALSE(SendPin({kFiler}));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{"M3517"});
  const Recorded stopped = Of("aangever");
  EXPECT_EQ(stopped.type, "");
  EXPECT_FALSE(stopped.ok);
  EXPECT_EQ(stopped.time, "");
  EXPECT_EQ(screens_.calls.back(), "CloseCurrentScreen");

  sink->Clear();
  ASSERT_TRUE(SendPin({kFiler})) << ::testing::PrintToString(context->QueuedTexts());
  EXPECT_EQ(Received().size(), 2u);
  EXPECT_TRUE(Of("aangever").ok);
  EXPECT_EQ(Of("aangever").time, "01-04-2013 13:00:00");
}

// The partner's send is held and stopped: the filer, accepted before, stays recorded with the
// address to sign; the next send places only the partner.
TEST_F(SendRuns, AStoppedSecondPersonNeverPlacesTheFirstTwice) {
  JointRequest();
  factory_.press = UserAtTheDialog::Press{2, 2, false};
  server_->Then(ServerAction::Reply(PrefillReply(PlacedAs("KZB-1"))));
  server_->Then(ServerAction::StallAfterRequest());
  server_->Then(ServerAction::Reply(PrefillReply(PlacedAs("KZB-3"))));
  EXPECT_FALSE(SendPrefill({kFiler, kPartner}));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{"M3517"});
  EXPECT_TRUE(Of("aangever").ok);
  EXPECT_EQ(Address(), std::string(kSigningBase) + "?berichtID=KZB-1");
  EXPECT_FALSE(Of("partner").ok);
  EXPECT_EQ(Of("partner").digest, "");

  sink->Clear();
  factory_.press.reset();
  ASSERT_TRUE(SendPrefill({kFiler, kPartner})) << ::testing::PrintToString(context->QueuedTexts());
  const auto requests = Received();
  ASSERT_EQ(requests.size(), 3u);  // the filer once, the partner twice
  EXPECT_NE(requests[2].body.find("<lg:Kenmerk>111222333</lg:Kenmerk>"), std::string::npos);
  EXPECT_EQ(Address(), std::string(kSigningBase) + "?berichtID=KZB-1&bericht2ID=KZB-3");
  EXPECT_TRUE(Of("partner").ok);
}

// Annuleren as the filer's answer came whole: that send counts and is recorded; the partner is
// not sent, and the user reads that the send was stopped. The next send files only the partner.
TEST_F(SendRuns, AStopAfterAnAnswerKeepsItAndSendsNobodyElse) {
  JointRequest();
  PinEdition();
  factory_.press = UserAtTheDialog::Press{1, 1, true};
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  server_->Then(ServerAction::Reply(PinAcknowledgement("M-2", "R-2", "20130401130000")));
  EXPECT_FALSE(SendPin({kFiler, kPartner}));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{"M3517"});
  EXPECT_EQ(server_->Requests().size(), 1u);
  EXPECT_TRUE(Of("aangever").ok);
  EXPECT_EQ(Of("aangever").time, "01-04-2013 12:30:05");
  EXPECT_FALSE(Of("partner").ok);

  sink->Clear();
  ASSERT_TRUE(SendPin({kFiler, kPartner})) << ::testing::PrintToString(context->QueuedTexts());
  EXPECT_EQ(Received().size(), 2u);
  EXPECT_EQ(Of("aangever").time, "01-04-2013 12:30:05");
  EXPECT_EQ(Of("partner").time, "01-04-2013 13:00:00");
}

// Annuleren while the message is made: nothing goes, and the user reads that the send was
// stopped, not that the message could not be made.
TEST_F(SendRuns, StoppedWhileTheMessageIsMadeSendsNothing) {
  SingleFiler();
  PinEdition();
  StoppedWhileMade documents(*documents_);
  EXPECT_FALSE(RunPrefillSend(documents, factory_.CreateWebserviceClient(), {kFiler}, kTargets));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{"M3517"});
  sink->Clear();
  EXPECT_FALSE(
      RunPinSend(documents, factory_.CreatePinServiceClient(), {kFiler}, "IBPVZorgXR2013"));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{"M3517"});
  EXPECT_EQ(server_->Connections(), 0);
  EXPECT_FALSE(Of("aangever").ok);
}

TEST_F(SendRuns, DocumentsWithoutTextSendNothing) {
  SingleFiler();
  Write("/aangever.soFi.sNr", GomValue::FromText("12345"));  // breaks the templates' rules
  EXPECT_FALSE(SendPrefill({"12345"}));
  EXPECT_EQ(server_->Connections(), 0);
  // The documents name the field first; the run's error is shown first (newest).
  EXPECT_EQ(context->QueuedTexts(), (std::vector<std::string>{"M5117", "M5115"}));
  EXPECT_FALSE(Of("aangever").ok);
}

TEST_F(SendRuns, WithoutAClientNothingIsSent) {
  SingleFiler();
  factory_.ScriptFailure("CreateWebserviceClient", 1);
  EXPECT_FALSE(SendPrefill({kFiler}));
  EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{"M5012"});
  EXPECT_EQ(server_->Connections(), 0);
  EXPECT_FALSE(Of("aangever").ok);
  // The progress screen was closed all the same.
  EXPECT_EQ(screens_.calls.back(), "CloseCurrentScreen");
}

}  // namespace

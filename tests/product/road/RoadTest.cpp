// The program's whole road, wired as its entry wires it (WireProgram, StartProgram,
// StartMainScreen, the registered send documents) on a copy of the built resource folder whose
// connection settings and certificate file name the loopback TLS server, in a home of its own:
//   fill in a request through member paths as an input control does (check, change hooks)
//   compute, and read the outcome and the calculation's figures by name
//   save (twice: the same bytes), stop, start again, reopen: every value and figure came back;
//   a saved return damaged on disk is refused whole
//   print the request through the print action, to a text file and on the printer (the
//   recording factory's lines and pages)
//   file it over the PIN path and over the pre-fill path: the server gets each person's message,
//   the send state is kept in the saved return; a refused send leaves the request unsent and its
//   data and saved return as they were
// One employee alone, and a married couple asking together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/appl/ApplFacade.h"
#include "core/appl/CAppl.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/iface/IfaceSeams.h"
#include "core/root/CGOM.h"
#include "core/savefile/SavefileSeams.h"
#include "core/text/Cp1252.h"
#include "core/util/Clock.h"
#include "core/util/ProgramContext.h"
#include "filing/clients/WebserviceClients.h"
#include "filing/send/FilingSendDocuments.h"
#include "formengine/FormEngineContext.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/controllers/ButtonController.h"
#include "formengine/controllers/ChoiceControllers.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/controllers/MessageControllers.h"
#include "formengine/messages/MessageDialogQueue.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/views/BaseView.h"
#include "product/appl/ProgramWiring.h"
#include "tests/filing/server/PinReplies.h"
#include "tests/filing/server/PrefillReplies.h"
#include "tests/filing/server/TempFolder.h"
#include "tests/filing/server/TestPki.h"
#include "tests/filing/server/TestSettings.h"
#include "tests/filing/server/TlsTestServer.h"
#include "tests/product/ScreensAsBefore.h"
#include "tests/product/road/RoadCases.h"
#include "tests/support/RecordingPlatformControl.h"
#include "tests/support/RecordingPlatformFactory.h"
#include "tools/calccase/CaseFile.h"

namespace {

using namespace filing_test;
using namespace road;
namespace fs = std::filesystem;

constexpr char kSigningBase[] = "https://ondertekenen.cijnshuis.example/teken";

// --- reaching the tree as the screens do ------------------------------------------------------

MemberRef Resolve(const std::string& path) { return ResolveMember("/" + path); }

// Sets one input as an input control does: the text must pass the member's check, and the change
// hooks run around the write. Answers the reason when it cannot.
std::string Fill(const Input& input) {
  const MemberRef at = Resolve(input.path);
  if (!at.Exists()) return "no member at this path";
  if (!at.IsApplicable()) return "the input does not apply";
  const std::string text = cp1252::FromUtf8(input.value);
  if (!at.ValidateText(text, nullptr)) return "the value is refused";
  at.BeforeChange();
  at.Write(GomValue::FromText(text), MemberWriteMode::kUser);
  at.AfterChange();
  return {};
}

// A member's value as the case runner prints it: numbers at full precision, UTF-8 text, an empty
// value as "", a member that is not there as "<none>".
std::string ValueAt(const std::string& path) {
  const MemberRef at = Resolve(path);
  if (!at.Exists()) return "<none>";
  return CaseValueText(at.ReadForced());
}

std::string Between(const std::string& text, const std::string& open, const std::string& close) {
  const std::size_t start = text.find(open);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find(close, start + open.size());
  return end == std::string::npos ? std::string()
                                  : text.substr(start + open.size(), end - start - open.size());
}

// --- the program around the test ----------------------------------------------------------------

// A home of its own (the program's settings and its documents folder with the saved returns) and
// a copy of the built resource folder whose connection settings name the test server and whose
// certificate file holds the test authority.
class Installation {
 public:
  explicit Installation(const std::string& endpoint) {
    fs::copy(TARVALON_RESOURCE_DIR, resources_.Path(), fs::copy_options::recursive);
    TestSettings settings;
    settings.endpoint = endpoint;
    const std::string written =
        WriteTestSettings(resources_, settings, StandardPki::Get().CaFile());
    fs::rename(written, resources_.File("xr2013d.cfg"));
    TempFolder::Write(resources_.File("xr2013.pem"), TempFolder::Read(StandardPki::Get().CaFile()));
    ::setenv("HOME", home_.Path().c_str(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_DATA_HOME"})
      ::unsetenv(name);
  }

  const std::string& ResourceFolder() const { return resources_.Path(); }
  const std::string& Home() const { return home_.Path(); }

 private:
  TempFolder resources_;
  TempFolder home_;
};

class RoadTest : public ::testing::TestWithParam<RoadCase> {
 protected:
  static void SetUpTestSuite() { WireProgram(); }

  void SetUp() override {
    ASSERT_TRUE(server_.Started()) << server_.StartError();
    FallbackMessageSink().Clear();
    // One key byte for every save, so that two saves of one tree can be compared byte for byte.
    SavefileSeams().keyByteSource = [] { return std::uint8_t{0x5a}; };
    factory_.SetMessageResponder([this](const MessageDialog& dialog) {
      dialogs_.push_back(cp1252::ToUtf8(dialog.text));
      if (dialog.kind == static_cast<int>(MessageKind::kWarning)) ++warningsShown_;
      // The user agrees to what is asked (Yes where there is one), else confirms.
      const bool asks = dialog.buttonSet == static_cast<int>(ButtonSet::kYesNo) ||
                        dialog.buttonSet == static_cast<int>(ButtonSet::kYesNoCancel) ||
                        (dialog.buttonSet == static_cast<int>(ButtonSet::kDefault) &&
                         dialog.kind == static_cast<int>(MessageKind::kWarning));
      return asks ? static_cast<int>(MessageAnswer::kYes) : static_cast<int>(MessageAnswer::kOk);
    });
    // The program's own clients, on the installation's connection settings and certificates.
    factory_.SetClientMaker([](bool pinPath) {
      const ClientEnvironment environment = ApplicationClientEnvironment(*GetApplication());
      return pinPath ? MakePinClient(environment) : MakePrefillClient(environment);
    });
    Start();
  }

  void TearDown() override { Stop(); }

  // As the program's entry: start, the main screen with its task list, the send documents.
  void Start() {
    running_ = true;  // a failed start is stopped as well
    ASSERT_TRUE(StartProgram(installation_.ResourceFolder()))
        << Queued() << ::testing::PrintToString(dialogs_);
    ASSERT_TRUE(StartMainScreen()) << Queued();
    documents_ = ApplicationSendDocuments(*GetApplication());
    ASSERT_TRUE(WireSendService(*GetApplication(), documents_.get()));
  }

  void Stop() {
    if (!running_) return;
    StopProgram();
    documents_.reset();
    // The program stops only at its exit: the model's registry is left to the process's end, and
    // a new process starts from an empty one.
    ResetGomState();
    running_ = false;
  }

  // The messages the user was shown (dialogs) and those still waiting in the program's message
  // queue (taken from it) or in the queue of the time before it, in order, as UTF-8.
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages = dialogs_;
    std::vector<std::string> waiting;
    if (MessageDialogQueue* queue = ProgramMessageQueue()) {
      while (MessageController* message = queue->PopQueuedMessage())
        waiting.push_back(message->View() != nullptr ? message->View()->Text() : std::string());
    }
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it)
      messages.push_back(cp1252::ToUtf8(*it));
    for (const QueuedMessage& message : FallbackMessageSink().queued)
      messages.push_back(cp1252::ToUtf8(message.text));
    return messages;
  }
  void ClearMessages() {
    dialogs_.clear();
    warningsShown_ = 0;
    FallbackMessageSink().Clear();
  }

  static std::string Queued() {
    std::string texts;
    for (const QueuedMessage& message : FallbackMessageSink().queued)
      texts += cp1252::ToUtf8(message.text) + "\n";
    return texts;
  }

  // Fills in every input; each is then held as typed (a date as its digits, a tick as true).
  void FillIn(const RoadCase& c) {
    for (const Input& input : c.inputs) EXPECT_EQ(Fill(input), "") << input.path;
    for (const Input& input : c.inputs)
      EXPECT_EQ(ValueAt(input.path), input.stored != nullptr ? input.stored : input.value)
          << input.path;
  }

  // Each sender signs with a PIN, as on the send screen (which tells once how a PIN signs).
  void Sign(const RoadCase& c) {
    for (const Sender& sender : c.senders) {
      const std::string signature = std::string(sender.person) + ".verzend.handtekening.";
      EXPECT_EQ(Fill({(signature + "cHandtekeningType").c_str(), "P"}), "");
      EXPECT_EQ(Fill({(signature + "sPin1").c_str(), sender.pin}), "");
    }
  }

  // Every filled input and every pinned figure, as "path = value".
  static std::vector<std::string> Snapshot(const RoadCase& c) {
    std::vector<std::string> values;
    for (const Input& input : c.inputs)
      values.push_back(std::string(input.path) + " = " + ValueAt(input.path));
    for (const Figure& figure : c.figures)
      values.push_back(std::string(figure.path) + " = " + ValueAt(std::string(figure.path) + "()"));
    return values;
  }

  // Where the program saved the return: in its data folder in the home, named after the filer.
  std::string SavedPath(const RoadCase& c) const {
    const std::string path = GetApplication()->CurrentDataFileName();
    EXPECT_EQ(path.rfind(installation_.Home() + "/", 0), 0u) << path;
    EXPECT_TRUE(path.ends_with(std::string("/") + c.savedName)) << path;
    return path;
  }

  // The installation's edition places requests ready for signing; a PIN edition files them with
  // the PIN (the program's send chooses the path by the edition).
  static void UsePinEdition() { GetApplication()->SetEditionCode("QZOL"); }

  std::vector<HttpRequest> Received() {
    server_.Stop();
    return server_.Requests();
  }

  // The server acknowledges each person's PIN send in turn (M-1 and R-1, then M-2 and R-2).
  void ServerAcknowledgesEachPin(const RoadCase& c) {
    for (std::size_t i = 0; i < c.senders.size(); ++i)
      server_.Then(ServerAction::Reply(
          PinAcknowledgement("M-" + std::to_string(i + 1), "R-" + std::to_string(i + 1),
                             "2013040112300" + std::to_string(i + 5))));
  }

  // The server places each person's request ready for signing in turn (KZB-1, then KZB-2); the
  // address of the signing page of all of them.
  std::string ServerPlacesForSigning(const RoadCase& c) {
    std::string address = std::string(kSigningBase) + "?berichtID=KZB-1";
    for (std::size_t i = 0; i < c.senders.size(); ++i) {
      PrefillReplyParts parts;
      parts.messageId = "KZB-" + std::to_string(i + 1);
      parts.signingUrl = kSigningBase;
      server_.Then(ServerAction::Reply(PrefillReply(parts)));
      if (i > 0) address += "&bericht2ID=KZB-" + std::to_string(i + 1);
    }
    return address;
  }

  // A PIN send that fails at the second person, then a change of the request (see below).
  void ChangeAfterAHalfFinishedSend(const RoadCase& c, bool readBack);

  TlsTestServer server_{StandardPki::Get().Server(Identity::kLocalhost)};
  Installation installation_{server_.Url("127.0.0.1", "/ontvangst")};
  ScopedProgramContext context_;
  ScopedFormEngineContext engineContext_;
  RecordingPlatformFactory factory_;
  ScopedPlatformFactory scopedFactory_{factory_};
  std::unique_ptr<SendDocuments> documents_;
  std::vector<std::string> dialogs_;
  long warningsShown_ = 0;  // warnings shown through the factory
  bool running_ = false;
};

// --- compute, save, reopen
// ------------------------------------------------------------------------

TEST_P(RoadTest, TheComputedRequestComesBackUnchangedFromItsSavedReturn) {
  const RoadCase& c = GetParam();
  FillIn(c);
  for (const Figure& figure : c.figures)
    EXPECT_EQ(ValueAt(std::string(figure.path) + "()"), figure.value) << figure.path;
  const std::vector<std::string> before = Snapshot(c);

  // Saved where the program keeps its returns, named after the filer; a second save of the same
  // tree writes the same bytes.
  ASSERT_TRUE(GetApplication()->SaveReturn()) << Queued();
  const std::string path = SavedPath(c);
  // It holds incomes and citizen numbers: the user's alone, whatever the process's mask.
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(fs::path(path).parent_path()).permissions(), fs::perms::owner_all);
  const std::string first = TempFolder::Read(path);
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(GetApplication()->SaveReturn()) << Queued();
  EXPECT_TRUE(TempFolder::Read(path) == first) << "the saves differ";

  // A new start knows nothing of it until the file is opened.
  Stop();
  Start();
  EXPECT_EQ(ValueAt("aangever.sNaam"), "");
  ASSERT_TRUE(GetApplication()->OpenReturnFile(path)) << Queued();
  EXPECT_EQ(Snapshot(c), before);
  // Saved again, the reopened tree writes the bytes it was read from.
  ASSERT_TRUE(GetApplication()->SaveReturn()) << Queued();
  EXPECT_EQ(GetApplication()->CurrentDataFileName(), path);
  EXPECT_TRUE(TempFolder::Read(path) == first) << "the saves differ";
  EXPECT_EQ(Messages(), std::vector<std::string>());
}

// A save the program did not finish (killed before its rename) leaves a temporary holding the
// whole request; the next start takes it away, whatever request is opened after.
TEST_P(RoadTest, AStaleTemporaryOfAnInterruptedSaveIsGoneAfterTheNextStart) {
  const RoadCase& c = GetParam();
  FillIn(c);
  ASSERT_TRUE(GetApplication()->SaveReturn()) << Queued();
  const std::string path = SavedPath(c);
  const std::string stale = path + ".~0a1b2c3d";
  TempFolder::Write(stale, TempFolder::Read(path));
  const std::string other = fs::path(path).parent_path() / "99999999.xrd.~zz99zz99";
  TempFolder::Write(other, TempFolder::Read(path));
  Stop();
  Start();
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_FALSE(fs::exists(other));
  EXPECT_TRUE(fs::exists(path));
}

// A saved return damaged on disk is refused whole on opening: a file message, an empty request,
// and the file itself left as it is.
TEST_P(RoadTest, ADamagedSavedReturnIsRefusedAndLeftAsItIs) {
  const RoadCase& c = GetParam();
  FillIn(c);
  ASSERT_TRUE(GetApplication()->SaveReturn()) << Queued();
  const std::string path = SavedPath(c);
  std::string damaged = TempFolder::Read(path);
  ASSERT_GT(damaged.size(), 200u);
  damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x20);
  TempFolder::Write(path, damaged);

  Stop();
  Start();
  ClearMessages();
  EXPECT_FALSE(GetApplication()->OpenReturnFile(path));
  const std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
  EXPECT_EQ(messages[0], "Het bestand " + path + " is beschadigd en kan niet worden gelezen.");
  EXPECT_EQ(ValueAt("aangever.sNaam"), "");
  EXPECT_EQ(ValueAt("aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag"), "");
  EXPECT_TRUE(TempFolder::Read(path) == damaged) << "the damaged file was changed";
}

// --- print ---------------------------------------------------------------------------------------

TEST_P(RoadTest, ThePrintedRequestShowsWhatWasFilledIn) {
  const RoadCase& c = GetParam();
  FillIn(c);
  factory_.ClearCalls();
  ASSERT_EQ(Fill({"printerInst.aangifte", "A"}), "");
  ASSERT_EQ(Fill({"printerInst.destination", "B"}), "");
  ASSERT_EQ(Fill({"printerInst.filename", "verzoek.txt"}), "");
  EXPECT_EQ(ValueAt("ACTDoAfdrukken()"), "true");
  const std::vector<std::string>& calls = factory_.Calls();
  ASSERT_NE(std::find_if(calls.begin(), calls.end(),
                         [](const std::string& call) {
                           return call.rfind("CreatePrint(", 0) == 0 &&
                                  call.find("\"verzoek.txt\"") != std::string::npos;
                         }),
            calls.end())
      << ::testing::PrintToString(calls);
  // The request as filled in, each person's sections with their rule lines; the citizen number
  // and the amount in their display formats.
  EXPECT_EQ(PrintedText(calls), c.printedTop + c.printed);
  EXPECT_EQ(Messages(), std::vector<std::string>());
  ExpectScreensAsBefore(factory_);

  // On the printer the same request comes on pages with the header and footer.
  factory_.ClearCalls();
  ASSERT_EQ(Fill({"printerInst.destination", "D"}), "");
  EXPECT_EQ(ValueAt("ACTDoAfdrukken()"), "true");
  std::vector<std::string> strings;
  for (const std::string& call : factory_.Calls()) {
    if (call.rfind("CreatePrintString(", 0) != 0) continue;
    strings.push_back(Unquoted(call.substr(call.find('"'))));
  }
  // Each page opens with the header (the title, the page number) and ends with the footer; the
  // request's figures are on it as in the text file.
  ASSERT_GE(strings.size(), 4u) << ::testing::PrintToString(strings);
  EXPECT_EQ(std::vector<std::string>(strings.begin(), strings.begin() + 3),
            (std::vector<std::string>{"Verzoek voorlopige aanslag inkomstenbelasting 2013", "Blad",
                                      " 1"}));
  EXPECT_EQ(strings.back(), "Tarvalon 2013");
  for (const Sender& sender : c.senders) {
    const std::string number = sender.citizenNumber;
    const std::string shown =
        number.substr(0, 4) + "." + number.substr(4, 2) + "." + number.substr(6);
    EXPECT_NE(std::find(strings.begin(), strings.end(), shown), strings.end()) << shown;
  }
  EXPECT_NE(std::find(strings.begin(), strings.end(), "      40.000"), strings.end());
  EXPECT_EQ(Messages(), std::vector<std::string>());
  ExpectScreensAsBefore(factory_);
}

// Column 34 of the printed request, where a label's value starts.
std::string Labelled(const std::string& label, const std::string& value) {
  return label + std::string(34 - label.size(), ' ') + value + "\n";
}

// In an edition that files with a PIN the request opens with a cover page: who asks, the date it
// was printed and the program; on the printer the request itself starts on the next page.
TEST_P(RoadTest, ThePrintedRequestOfAPinEditionStartsWithItsCoverPage) {
  const RoadCase& c = GetParam();
  FillIn(c);
  UsePinEdition();
  const ScopedClock clock(LocalDateTime{2013, 4, 1, 12, 0, 0});
  factory_.ClearCalls();
  ASSERT_EQ(Fill({"printerInst.aangifte", "A"}), "");
  ASSERT_EQ(Fill({"printerInst.destination", "B"}), "");
  ASSERT_EQ(Fill({"printerInst.filename", "verzoek.txt"}), "");
  EXPECT_EQ(ValueAt("ACTDoAfdrukken()"), "true");
  const auto shown = [](const std::string& number) {
    return number.substr(0, 4) + "." + number.substr(4, 2) + "." + number.substr(6);
  };
  std::string cover = "Verzoek om een voorlopige aanslag inkomstenbelasting 2013\n\n" +
                      Labelled("Naam", cp1252::FromUtf8(c.senders[0].name)) +
                      Labelled("Burgerservicenummer", shown(c.senders[0].citizenNumber)) + "\n";
  if (c.senders.size() > 1) {
    cover += Labelled("Fiscale partner", cp1252::FromUtf8(c.senders[1].name)) +
             Labelled("Burgerservicenummer partner", shown(c.senders[1].citizenNumber)) + "\n";
  }
  cover += Labelled("Afgedrukt op", "01-04-2013") +
           Labelled("Programma", "Tarvalon 2013, versie 1.10") + "\n";
  // The edition and version the request was last saved with, once the root holds them.
  if (const std::string edition = ValueAt("PRTGetLeveranciersCode()"); !edition.empty())
    cover += Labelled("Bewaard met",
                      "uitgave " + edition + ", versie " + ValueAt("PRTGetVersieNummer()")) +
             "\n";
  cover += "Onderteken met uw pincode in het programma, of stuur het verzoek ondertekend op.\n\n";
  EXPECT_EQ(PrintedText(factory_.Calls()), cover + c.printedTop + c.printed);
  EXPECT_EQ(Messages(), std::vector<std::string>());

  factory_.ClearCalls();
  ASSERT_EQ(Fill({"printerInst.destination", "D"}), "");
  EXPECT_EQ(ValueAt("ACTDoAfdrukken()"), "true");
  std::vector<std::string> strings;
  for (const std::string& call : factory_.Calls())
    if (call.rfind("CreatePrintString(", 0) == 0)
      strings.push_back(Unquoted(call.substr(call.find('"'))));
  const auto at = [&](const std::string& text) {
    return std::find(strings.begin(), strings.end(), text) - strings.begin();
  };
  const auto secondPage = at(" 2");
  ASSERT_LT(secondPage, static_cast<long>(strings.size())) << ::testing::PrintToString(strings);
  EXPECT_LT(at("Verzoek om een voorlopige aanslag inkomstenbelasting 2013"), secondPage);
  EXPECT_GT(at("Let op: dit verzoek is nog niet volledig ingevuld."), secondPage);
  ExpectScreensAsBefore(factory_);
}

// --- send ----------------------------------------------------------------------------------------

TEST_P(RoadTest, FiledWithPinsTheServerGetsEachPersonsFiguresAndTheSendIsSaved) {
  const RoadCase& c = GetParam();
  FillIn(c);
  Sign(c);
  ClearMessages();
  ServerAcknowledgesEachPin(c);
  // The program's own send (saved before and after) in a PIN edition, which backs the saved
  // return up into the companion program's folder.
  UsePinEdition();
  const fs::path companion = fs::path(installation_.Home()) / "companion";
  fs::create_directories(companion);
  GetApplication()->SetCompanionFolder(companion.string());
  ASSERT_TRUE(GetApplication()->SendReturn()) << ::testing::PrintToString(Messages());
  const fs::path backup = companion / "XR2013" / (fs::path(c.savedName).stem().string() + ".XRD");
  EXPECT_TRUE(fs::is_regular_file(backup)) << backup;

  const std::vector<HttpRequest> requests = Received();
  ASSERT_EQ(requests.size(), c.senders.size());
  for (std::size_t i = 0; i < c.senders.size(); ++i) {
    const Sender& sender = c.senders[i];
    const std::string& body = requests[i].body;
    EXPECT_NE(body.find("<IBPVZorgXR2013"), std::string::npos);
    EXPECT_EQ(Between(body, "<BSN>", "</BSN>"), sender.citizenNumber) << body;
    EXPECT_EQ(Between(body, "<Naam>", "</Naam>"), sender.name) << body;
    EXPECT_EQ(Between(body, "<Verzamelinkomen>", "</Verzamelinkomen>"), sender.income) << body;
    EXPECT_EQ(Between(body, "<BedragVoorlopigeAanslag>", "</BedragVoorlopigeAanslag>"),
              sender.outcome)
        << body;
    const std::string send = std::string(sender.person) + ".verzend.";
    EXPECT_EQ(ValueAt(send + "cVerzendType"), "I");
    EXPECT_EQ(ValueAt(send + "bVerzendOk"), "true");
    EXPECT_EQ(ValueAt(send + "sVerzendTijdstip"), "01-04-2013 12:30:0" + std::to_string(i + 5));
  }

  // The send state was saved with the request: the file's summary (what the file manager lists)
  // names the filer and the send, and a new start reads it back.
  const std::vector<std::string> before = Snapshot(c);
  const std::string path = SavedPath(c);
  ReturnFileSummary summary;
  ASSERT_TRUE(GetApplication()->GetDataRoot()->ReadFileSummary(path, &summary));
  EXPECT_EQ(cp1252::ToUtf8(summary.nameDeclarant), c.senders[0].name);
  EXPECT_EQ(summary.citizenNumberDeclarant, c.senders[0].citizenNumber);
  EXPECT_EQ(summary.sendTimeDeclarant, "01-04-2013 12:30:05");
  EXPECT_EQ(summary.sendType, 'I');
  EXPECT_EQ(summary.taxYear, 2013);
  Stop();
  Start();
  ASSERT_TRUE(GetApplication()->OpenReturnFile(path)) << Queued();
  EXPECT_EQ(Snapshot(c), before);
  for (std::size_t i = 0; i < c.senders.size(); ++i) {
    const std::string send = std::string(c.senders[i].person) + ".verzend.";
    EXPECT_EQ(ValueAt(send + "cVerzendType"), "I");
    EXPECT_EQ(ValueAt(send + "bVerzendOk"), "true");
    EXPECT_EQ(ValueAt(send + "sVerzendTijdstip"), "01-04-2013 12:30:0" + std::to_string(i + 5));
  }
}

// A PIN send that fails at the second person leaves the first accepted; the retry files only the
// second, and the first's receipt stays as it was: the administration gets nobody's request
// twice.
TEST_P(RoadTest, ARetryAfterAHalfFinishedPinSendFilesOnlyThePersonNotYetAccepted) {
  const RoadCase& c = GetParam();
  if (c.senders.size() < 2) GTEST_SKIP() << "one person: a send is not finished by halves";
  FillIn(c);
  Sign(c);
  ClearMessages();
  UsePinEdition();
  server_.Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  server_.Then(ServerAction::Reply(PinErrorReply("M-2", "404", "Onbekend")));
  EXPECT_FALSE(GetApplication()->SendReturn());
  const std::string filer = std::string(c.senders[0].person) + ".verzend.";
  const std::string partner = std::string(c.senders[1].person) + ".verzend.";
  EXPECT_EQ(ValueAt(filer + "bVerzendOk"), "true");
  EXPECT_EQ(ValueAt(filer + "sVerzendTijdstip"), "01-04-2013 12:30:05");
  EXPECT_EQ(ValueAt(partner + "bVerzendOk"), "");

  ClearMessages();
  server_.Then(ServerAction::Reply(PinAcknowledgement("M-3", "R-3", "20130401130000")));
  ASSERT_TRUE(GetApplication()->SendReturn()) << ::testing::PrintToString(Messages());
  const std::vector<HttpRequest> requests = Received();
  ASSERT_EQ(requests.size(), 3u);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(Between(requests[i].body, "<BSN>", "</BSN>"), c.senders[i == 0 ? 0 : 1].citizenNumber)
        << i;
  }
  EXPECT_EQ(ValueAt(filer + "sVerzendTijdstip"), "01-04-2013 12:30:05");
  EXPECT_EQ(ValueAt(partner + "sVerzendTijdstip"), "01-04-2013 13:00:00");
  EXPECT_EQ(ValueAt(partner + "bVerzendOk"), "true");
}

// A change of the request after the first person was accepted asks first, also when the request
// was read back from its file by a new start (which knows nothing of the send), and again after a
// confirmed change went back with its screen; a yes clears what was recorded, and the next send
// files the changed request of both persons.
void RoadTest::ChangeAfterAHalfFinishedSend(const RoadCase& c, bool readBack) {
  const std::string filer = std::string(c.senders[0].person) + ".verzend.";
  const std::string partner = std::string(c.senders[1].person) + ".verzend.";
  FillIn(c);
  Sign(c);
  ClearMessages();
  UsePinEdition();
  server_.Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  server_.Then(ServerAction::Reply(PinErrorReply("M-2", "404", "Onbekend")));
  EXPECT_FALSE(GetApplication()->SendReturn());
  EXPECT_EQ(ValueAt(filer + "bVerzendOk"), "true");
  if (readBack) {
    const std::string path = SavedPath(c);
    Stop();
    Start();
    ASSERT_TRUE(GetApplication()->OpenReturnFile(path)) << Queued();
    EXPECT_FALSE(IsSentFlagSet());
    Sign(c);
    UsePinEdition();
  }

  // The user changes a stored answer on a screen: each time the question comes (a warning, asked
  // at once), and the user answers yes.
  // Asked through the program's message queue (the factory's dialogs) or, before it, the
  // fallback queue.
  const auto questions = [this] {
    const std::vector<QueuedMessage>& shown = FallbackMessageSink().shown;
    return warningsShown_ + std::count_if(shown.begin(), shown.end(), [](const QueuedMessage& m) {
             return m.kind == MessageKind::kWarning;
           });
  };
  ClearMessages();
  CAppl* appl = GetApplication();
  // Left with its screen: the change and the clearing go back together.
  ASSERT_TRUE(appl->BeginTransaction());
  EXPECT_TRUE(GuardSentState(false, 1));
  EXPECT_EQ(ValueAt(filer + "bVerzendOk"), "");
  ASSERT_TRUE(appl->RollbackTransaction());
  EXPECT_EQ(ValueAt(filer + "bVerzendOk"), "true");
  // Done with its screen.
  ASSERT_TRUE(appl->BeginTransaction());
  EXPECT_TRUE(GuardSentState(false, 1));
  ASSERT_TRUE(appl->CommitTransaction());
  EXPECT_EQ(questions(), 2);
  EXPECT_EQ(ValueAt(filer + "bVerzendOk"), "");

  ClearMessages();
  server_.Then(ServerAction::Reply(PinAcknowledgement("M-3", "R-3", "20130401130000")));
  server_.Then(ServerAction::Reply(PinAcknowledgement("M-4", "R-4", "20130401130005")));
  ASSERT_TRUE(appl->SendReturn()) << ::testing::PrintToString(Messages());
  const std::vector<HttpRequest> requests = Received();
  ASSERT_EQ(requests.size(), 4u);
  for (std::size_t i = 0; i < requests.size(); ++i)
    EXPECT_EQ(Between(requests[i].body, "<BSN>", "</BSN>"), c.senders[i % 2].citizenNumber) << i;
  EXPECT_EQ(ValueAt(filer + "sVerzendTijdstip"), "01-04-2013 13:00:00");
  EXPECT_EQ(ValueAt(partner + "sVerzendTijdstip"), "01-04-2013 13:00:05");
}

TEST_P(RoadTest, AConfirmedChangeAfterAHalfFinishedSendFilesBothPersonsAgain) {
  if (GetParam().senders.size() < 2) GTEST_SKIP() << "one person: a send is not finished by halves";
  ChangeAfterAHalfFinishedSend(GetParam(), false);
}

TEST_P(RoadTest, AHalfFinishedSendReadBackFromItsFileStillAsksBeforeAChange) {
  if (GetParam().senders.size() < 2) GTEST_SKIP() << "one person: a send is not finished by halves";
  ChangeAfterAHalfFinishedSend(GetParam(), true);
}

// What a refusing server answers, and the message the user gets.
struct Refusal {
  const char* name;
  ServerAction action;
  const char* message;
};

TEST_P(RoadTest, ARefusedSendLeavesTheRequestUnsentAndIntact) {
  const RoadCase& c = GetParam();
  FillIn(c);
  Sign(c);
  ClearMessages();
  ASSERT_TRUE(GetApplication()->SaveReturn()) << Queued();
  const std::string path = SavedPath(c);
  const std::string saved = TempFolder::Read(path);
  const std::vector<std::string> before = Snapshot(c);
  UsePinEdition();
  const Refusal refusals[] = {
      {"ErrorReply", ServerAction::Reply(PinErrorReply("M-1", "404", "Onbekend")),
       "Het verzenden is niet gelukt.\n\nFoutcode: 20404\n\nOnbekend\n"},
      {"SoapFault", ServerAction::Reply(SoapFault("Server", "Onderhoud"), 500),
       "Foutcode: 20500\n\nHet verzenden is niet gelukt.\n"},
      {"HttpError", ServerAction::HttpError(503),
       "Foutcode: 20503\n\nHet verzenden is niet gelukt.\n"},
  };
  int connections = 0;
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    server_.SetDefault(refusal.action);
    EXPECT_FALSE(GetApplication()->SendReturn());
    // The first refusal ends the send.
    EXPECT_EQ(server_.Connections(), ++connections);
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
    EXPECT_EQ(messages[0], refusal.message);
    ClearMessages();
    for (const Sender& sender : c.senders) {
      const std::string send = std::string(sender.person) + ".verzend.";
      EXPECT_EQ(ValueAt(send + "cVerzendType"), "");
      EXPECT_EQ(ValueAt(send + "bVerzendOk"), "");
      EXPECT_EQ(ValueAt(send + "sVerzendTijdstip"), "");
    }
    EXPECT_EQ(Snapshot(c), before);
    EXPECT_TRUE(TempFolder::Read(path) == saved) << "the saved return changed";
  }
}

// The edition's own path: each person's request is placed ready for signing, and the signing
// page of all of them opens in the browser.
TEST_P(RoadTest, PlacedForSigningTheSigningPageOpensAndTheSendIsSaved) {
  const RoadCase& c = GetParam();
  FillIn(c);
  const std::string address = ServerPlacesForSigning(c);
  ASSERT_TRUE(GetApplication()->SendReturn()) << ::testing::PrintToString(Messages());

  const std::vector<HttpRequest> requests = Received();
  ASSERT_EQ(requests.size(), c.senders.size());
  for (std::size_t i = 0; i < c.senders.size(); ++i) {
    const Sender& sender = c.senders[i];
    const std::string& body = requests[i].body;
    EXPECT_NE(body.find("<lg:Kenmerk>" + std::string(sender.citizenNumber) + "</lg:Kenmerk>"),
              std::string::npos)
        << body;
    const std::string send = std::string(sender.person) + ".verzend.";
    EXPECT_EQ(ValueAt(send + "cVerzendType"), "U");
    EXPECT_EQ(ValueAt(send + "bVerzendOk"), "true");
    EXPECT_EQ(ValueAt(send + "sVerzendTijdstip"), "2013-05-06 10:20:30");
    EXPECT_EQ(ValueAt(send + "sDigest").size(), 28u);
  }
  EXPECT_EQ(ValueAt("aangever.verzend.sUrl"), address);
  const std::vector<std::string>& calls = factory_.Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "OpenUrl(\"" + address + "\", true) -> true"),
            calls.end());

  // Saved by the program's save, the send comes back with the request.
  ASSERT_TRUE(GetApplication()->SaveReturn()) << Queued();
  const std::vector<std::string> before = Snapshot(c);
  std::vector<std::string> digests;
  for (const Sender& sender : c.senders)
    digests.push_back(ValueAt(std::string(sender.person) + ".verzend.sDigest"));
  const std::string path = SavedPath(c);
  Stop();
  Start();
  ASSERT_TRUE(GetApplication()->OpenReturnFile(path)) << Queued();
  EXPECT_EQ(Snapshot(c), before);
  EXPECT_EQ(ValueAt("aangever.verzend.sUrl"), address);
  for (std::size_t i = 0; i < c.senders.size(); ++i) {
    const std::string send = std::string(c.senders[i].person) + ".verzend.";
    EXPECT_EQ(ValueAt(send + "cVerzendType"), "U");
    EXPECT_EQ(ValueAt(send + "bVerzendOk"), "true");
    EXPECT_EQ(ValueAt(send + "sDigest"), digests[i]);
  }
}

// --- send from the send screens ------------------------------------------------------------------

void CollectControllers(BaseController& node, std::vector<BaseController*>& out) {
  out.push_back(&node);
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) CollectControllers(*child, out);
}

// The send screens in the program's main screen, used as a user does: the request, filled in and
// saved, is opened again (so no screen holds changes); the task of the edition's send screen is
// chosen from the task list, the answers clicked, the PIN typed into its PIN fields, and the
// screen's own button pressed. The screen warns first that the request is not complete (no
// overview was accepted); the send then runs against the loopback server and the task is done.
class SendScreenTest : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    // Questions are answered with their first button; the screen's messages are recorded.
    factory_.SetMessageResponder([this](const MessageDialog& dialog) {
      dialogs_.push_back(cp1252::ToUtf8(dialog.text));
      return 1;
    });
  }

  static MainController& Main() {
    return *dynamic_cast<MainController*>(Engine().screens->MainScreen());
  }

  // The request filled in, saved and opened again in a new start.
  void FillInSavedAndReopened(const RoadCase& c) {
    FillIn(c);
    ASSERT_TRUE(GetApplication()->SaveReturn()) << Queued();
    const std::string path = SavedPath(c);
    Stop();
    Start();
    ASSERT_TRUE(GetApplication()->OpenReturnFile(path)) << Queued();
    ClearMessages();
  }

  // Chooses the task of the screen from the task list; false when it cannot be opened.
  static bool OpenTask(std::string_view screen) {
    for (TaskController* task : Main().Tasks()->Tasks()) {
      if (task->ScreenName() != screen || !task->IsOpenable()) continue;
      return Main().GotoTask(task);
    }
    return false;
  }

  static std::vector<BaseController*> Content() {
    std::vector<BaseController*> all;
    if (Main().Content() != nullptr) CollectControllers(*Main().Content(), all);
    return all;
  }
  static bool Shown(const BaseController& controller) {
    return controller.View() != nullptr && controller.View()->IsShown();
  }
  // The shown controller of the content bound to the member.
  static BaseController* Field(const std::string& path) {
    const MemberRef member = Resolve(path);
    for (BaseController* controller : Content()) {
      const GOMREF* ref = controller->DataRef();
      if (ref != nullptr && ref->Component() == member.ComponentIndex() &&
          ref->Member() == member.MemberIndex() && Shown(*controller) &&
          dynamic_cast<ButtonController*>(controller) == nullptr)
        return controller;
    }
    return nullptr;
  }
  static bool Choose(const std::string& path, const std::string& code) {
    auto* group = dynamic_cast<RadioGroupController*>(Field(path));
    if (group == nullptr) return false;
    for (const auto& child : *group->Children())
      if (auto* item = dynamic_cast<RadioController*>(child.get());
          item != nullptr && item->AnswerCode() == code)
        return item->Activate(Activation::kClicked);
    return false;
  }
  static bool Type(const std::string& path, const std::string& text) {
    BaseController* field = Field(path);
    auto* control = field != nullptr && field->View() != nullptr
                        ? dynamic_cast<RecordingPlatformControl*>(field->View()->Control())
                        : nullptr;
    if (control == nullptr) return false;
    control->SimulateUserEdit(text);
    return field->View()->Validate();
  }
  // Presses the shown button: of the commit bar by its command, or the popup with the caption.
  static bool Press(ButtonCommand command, const std::string& caption = {}) {
    for (BaseController* controller : Content()) {
      auto* button = dynamic_cast<ButtonController*>(controller);
      if (button == nullptr || button->CommandCode() != static_cast<int>(command) ||
          !Shown(*button) || (!caption.empty() && button->ViewText() != caption))
        continue;
      return button->Activate(Activation::kClicked);
    }
    ADD_FAILURE() << "no button " << static_cast<int>(command) << " " << caption;
    return false;
  }
  static bool Redraw() {
    Main().RefreshAreas(true, true);
    return true;
  }

  // The screens' message queue, which comes with the main window: the screens' own messages are
  // shown through the factory.
  MessageDialogQueue queue_;
};

// The screen's warning, with the question every warning ends with.
constexpr char kNotCompleteWarning[] =
    "Niet alle onderdelen van het verzoek zijn klaar: de takenlijst toont welke nog open "
    "staan.\n\nWilt u doorgaan?";

TEST_P(SendScreenTest, SignedWithPinsOnTheScreenTheServerGetsEachPersonsRequest) {
  const RoadCase& c = GetParam();
  FillInSavedAndReopened(c);
  UsePinEdition();
  ServerAcknowledgesEachPin(c);
  const fs::path companion = fs::path(installation_.Home()) / "companion";
  fs::create_directories(companion);
  GetApplication()->SetCompanionFolder(companion.string());

  EXPECT_FALSE(OpenTask("VERZEND")) << "the signing page's screen is not this edition's";
  ASSERT_TRUE(OpenTask("VERZEPIN")) << ::testing::PrintToString(Messages());
  // Opening it chose the PIN as signature, and said so.
  EXPECT_EQ(ValueAt("aangever.verzend.handtekening.cHandtekeningType"), "P");
  EXPECT_EQ(Messages(), std::vector<std::string>{"U ondertekent uw verzoek met uw pincode."});
  ClearMessages();
  for (const Sender& sender : c.senders) {
    SCOPED_TRACE(sender.person);
    const std::string send = std::string(sender.person) + ".verzend.";
    ASSERT_TRUE(Choose(send + "pincodeBekendVraag.cAntwoord", "J"));
    ASSERT_TRUE(Redraw());
    ASSERT_TRUE(Type(send + "handtekening.sPin1", sender.pin));
    ASSERT_TRUE(Type(send + "handtekening.sPin2", sender.pin));
    // A PIN field never shows what was typed, and never reads it out.
    const auto* control = dynamic_cast<RecordingPlatformControl*>(
        Field(send + "handtekening.sPin1")->View()->Control());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Kind(), "PincodeInput");
  }
  ASSERT_TRUE(Press(ButtonCommand::kSign)) << ::testing::PrintToString(Messages());
  EXPECT_EQ(Messages(), std::vector<std::string>{kNotCompleteWarning});

  const std::vector<HttpRequest> requests = Received();
  ASSERT_EQ(requests.size(), c.senders.size());
  for (std::size_t i = 0; i < c.senders.size(); ++i) {
    const Sender& sender = c.senders[i];
    EXPECT_EQ(Between(requests[i].body, "<BSN>", "</BSN>"), sender.citizenNumber);
    const std::string send = std::string(sender.person) + ".verzend.";
    EXPECT_EQ(ValueAt(send + "cVerzendType"), "I");
    EXPECT_EQ(ValueAt(send + "bVerzendOk"), "true");
    // The screen was left: the PINs are gone.
    EXPECT_EQ(ValueAt(send + "handtekening.sPin1"), "");
  }
  // The send task is done; the screen tells when the request was received.
  EXPECT_EQ(ValueAt("aangever.verzend.bDone"), "true");
  ASSERT_TRUE(OpenTask("VERZEPIN"));
  const std::vector<BaseController*> shown = Content();
  EXPECT_TRUE(std::ranges::any_of(shown, [](BaseController* controller) {
    const auto* control =
        controller->View() != nullptr
            ? dynamic_cast<RecordingPlatformControl*>(controller->View()->Control())
            : nullptr;
    return Shown(*controller) && control != nullptr &&
           control->Text() ==
               "Uw verzoek of wijziging is door het Cijnshuis ontvangen op 01-04-2013 12:30:05.";
  })) << "the time of receipt is shown";
}

TEST_P(SendScreenTest, AScreenWithAShortPinIsRefusedAndNothingIsSent) {
  const RoadCase& c = GetParam();
  FillInSavedAndReopened(c);
  UsePinEdition();
  ASSERT_TRUE(OpenTask("VERZEPIN"));
  ClearMessages();
  ASSERT_TRUE(Choose("aangever.verzend.pincodeBekendVraag.cAntwoord", "J"));
  ASSERT_TRUE(Redraw());
  ASSERT_TRUE(Type("aangever.verzend.handtekening.sPin1", "123"));
  ASSERT_TRUE(Type("aangever.verzend.handtekening.sPin2", "123"));
  EXPECT_TRUE(Press(ButtonCommand::kSign));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Een pincode heeft 5 cijfers."});
  EXPECT_EQ(Received().size(), 0u);
  EXPECT_EQ(ValueAt("aangever.verzend.bDone"), "");
  EXPECT_EQ(Engine().screens->ContentScreenName(), std::optional<std::string>("VERZEPIN"));
}

// The edition's own path from its screen: the requests are placed ready, the signing page opens
// in the browser; when it does not, the screen shows the address and copies it.
TEST_P(SendScreenTest, PlacedForSigningFromTheScreenTheSigningPageOpens) {
  const RoadCase& c = GetParam();
  FillInSavedAndReopened(c);
  const std::string address = ServerPlacesForSigning(c);
  EXPECT_FALSE(OpenTask("VERZEPIN")) << "the PIN screen is not this edition's";
  ASSERT_TRUE(OpenTask("VERZEND")) << ::testing::PrintToString(Messages());
  ASSERT_TRUE(Press(ButtonCommand::kSend)) << ::testing::PrintToString(Messages());
  EXPECT_EQ(Messages(), std::vector<std::string>{kNotCompleteWarning});
  EXPECT_EQ(Received().size(), c.senders.size());
  EXPECT_EQ(ValueAt("aangever.verzend.cVerzendType"), "U");
  EXPECT_EQ(ValueAt("aangever.verzend.sUrl"), address);
  EXPECT_EQ(ValueAt("aangever.verzend.bDone"), "true");
  const auto called = [this](const std::string& call) {
    return std::ranges::find(factory_.Calls(), call) != factory_.Calls().end();
  };
  EXPECT_TRUE(called("OpenUrl(\"" + address + "\", true) -> true"));

  // Back on the screen: the browser did not open, so the address is shown, and copied.
  ASSERT_TRUE(OpenTask("VERZEND"));
  ASSERT_TRUE(Press(ButtonCommand::kPopup, "Adres tonen"));
  ASSERT_TRUE(Redraw());
  EXPECT_EQ(ValueAt("aangever.verzend.bBrowserStartNiet"), "true");
  ASSERT_TRUE(Press(ButtonCommand::kPopup, "Adres kopi\xebren"));
  EXPECT_TRUE(called("CopyToClipboard(\"" + address + "\") -> true"));
}

// The texts the open screen shows: every shown control's text, in the screen's order.
std::vector<std::string> ShownTexts(const std::vector<BaseController*>& controllers) {
  std::vector<std::string> texts;
  for (BaseController* controller : controllers) {
    const auto* control =
        controller->View() != nullptr
            ? dynamic_cast<RecordingPlatformControl*>(controller->View()->Control())
            : nullptr;
    if (control != nullptr && controller->View()->IsShown() && !control->Text().empty())
      texts.push_back(cp1252::ToUtf8(control->Text()));
  }
  return texts;
}

// A whole amount as the overview shows it: thousands separated by dots, no sign.
std::string AsShown(std::string_view amount) {
  if (amount.starts_with('-')) amount.remove_prefix(1);
  std::string out(amount);
  for (int at = static_cast<int>(out.size()) - 3; at > 0; at -= 3) out.insert(at, ".");
  return out;
}

// The text shown right after the first shown text equal to `label`, or "" when there is none.
std::string After(const std::vector<std::string>& texts, std::string_view label) {
  const auto it = std::ranges::find(texts, label);
  return it != texts.end() && it + 1 != texts.end() ? *(it + 1) : std::string();
}

TEST_P(SendScreenTest, TheOverviewShowsEachPersonsOutcome) {
  const RoadCase& c = GetParam();
  FillInSavedAndReopened(c);
  for (const Sender& sender : c.senders) {
    SCOPED_TRACE(sender.person);
    const bool partner = std::string_view(sender.person) == "partner";
    const std::string task =
        std::string(sender.person) + ".overzicht:" + (partner ? "1" : "0") + ":OVERZ";
    ASSERT_TRUE(Main().GotoTask([&]() -> TaskController* {
      for (TaskController* t : Main().Tasks()->Tasks())
        if (t->Identifier() == task) return t;
      return nullptr;
    }()));
    const std::vector<std::string> texts = ShownTexts(Content());
    ASSERT_FALSE(texts.empty());
    // A single filer's overview is "Berekening"; a couple's names whose it is.
    EXPECT_EQ(texts.front(), c.senders.size() == 1 ? std::string("Berekening")
                                                   : std::string("Berekening van ") + sender.name);
    EXPECT_EQ(After(texts, "Verzamelinkomen"), AsShown(sender.income));
    const bool refund = std::string_view(sender.outcome).starts_with('-');
    EXPECT_EQ(After(texts, refund ? "Terug te krijgen" : "Te betalen"), AsShown(sender.outcome));
    EXPECT_EQ(std::ranges::count(texts, refund ? "Te betalen" : "Terug te krijgen"), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SendScreenTest, ::testing::Values(kSingle, kCouple),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Cases, RoadTest, ::testing::Values(kSingle, kCouple),
                         [](const auto& info) { return std::string(info.param.name); });

// --- one request, one question
// -------------------------------------------------------------------------

// The road of one request of its own (the cases above run through every test).
class RoadOfOneRequest : public RoadTest {};

// Income from abroad, and the relief it gives, go to the administration on both paths: the
// figures as typed, and the relief as the program computed it.
TEST_F(RoadOfOneRequest, TheMessageCarriesForeignIncomeAndTheReliefItGives) {
  const RoadCase& c = kForeignIncome;
  FillIn(c);
  for (const Figure& figure : c.figures)
    EXPECT_EQ(ValueAt(std::string(figure.path) + "()"), figure.value) << figure.path;
  Sign(c);
  ClearMessages();
  // Placed ready for signing (the installation's edition), then filed with the PIN.
  PrefillReplyParts parts;
  parts.messageId = "KZB-1";
  parts.signingUrl = kSigningBase;
  server_.Then(ServerAction::Reply(PrefillReply(parts)));
  ASSERT_TRUE(GetApplication()->SendReturn()) << ::testing::PrintToString(Messages());
  UsePinEdition();
  server_.Then(ServerAction::Reply(PinAcknowledgement("M-1", "R-1", "20130401123005")));
  ASSERT_TRUE(GetApplication()->SendReturn()) << ::testing::PrintToString(Messages());

  const std::vector<HttpRequest> requests = Received();
  ASSERT_EQ(requests.size(), 2u);
  for (const HttpRequest& request : requests) {
    const std::string& body = request.body;
    const std::string wages = Between(body, "<LoonBuitenland>", "</LoonBuitenland>");
    EXPECT_NE(wages.find("<Omschrijving>Firma GmbH</Omschrijving>"), std::string::npos) << body;
    EXPECT_NE(wages.find("<Bedrag>10000</Bedrag>"), std::string::npos) << body;
    const std::string wagesRow =
        Between(body, "<LoonMetBuitenlandseBelasting>", "</LoonMetBuitenlandseBelasting>");
    EXPECT_NE(wagesRow.find("<Land>DEU</Land>"), std::string::npos) << body;
    EXPECT_NE(wagesRow.find("<Bedrag>10000</Bedrag>"), std::string::npos) << body;
    const std::string dividend = Between(body, "<Aandelen>", "</Aandelen>");
    EXPECT_NE(dividend.find("<Omschrijving>Dividend Aktien</Omschrijving>"), std::string::npos)
        << body;
    EXPECT_NE(dividend.find("<Land>DEU</Land>"), std::string::npos) << body;
    EXPECT_NE(dividend.find("<Bedrag>2000</Bedrag>"), std::string::npos) << body;
    EXPECT_NE(dividend.find("<BuitenlandseBelasting>300</BuitenlandseBelasting>"),
              std::string::npos)
        << body;
    EXPECT_EQ(Between(body, "<AandelenEnObligaties>", "</AandelenEnObligaties>"), "100000");
    const std::string relief =
        Between(body, "<VerminderingDubbeleBelasting>", "</VerminderingDubbeleBelasting>");
    EXPECT_EQ(Between(relief, "<VrijstellingBox1>", "</VrijstellingBox1>"), "1925") << body;
    EXPECT_EQ(Between(relief, "<VerrekeningBox3>", "</VerrekeningBox3>"), "300") << body;
    EXPECT_EQ(Between(body, "<BelastbaarInkomenBox1>", "</BelastbaarInkomenBox1>"), "50000");
    EXPECT_EQ(Between(body, "<BelastbaarInkomenBox3>", "</BelastbaarInkomenBox3>"), "3154");
    EXPECT_EQ(Between(body, "<Verzamelinkomen>", "</Verzamelinkomen>"), c.senders[0].income);
    EXPECT_EQ(Between(body, "<BedragVoorlopigeAanslag>", "</BedragVoorlopigeAanslag>"),
              ValueAt("aangever.overzicht.BedragVoorlopigeAanslag()"));
  }
}

// A telephone number the message would refuse is refused as it is typed, with its message; one
// that came in another way (a take-over of last year's file writes what that file holds) stops
// the send on either path before anything leaves, and the message names the field.
TEST_F(RoadOfOneRequest, ATelephoneTheMessageRefusesIsRefusedAtInputAndNamedByTheSend) {
  const RoadCase& c = kSingle;
  FillIn(c);
  ClearMessages();
  EXPECT_EQ(Fill({"aangever.persoon.sTelThuis", "+31 (0)70-1234"}), "the value is refused");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Een telefoonnummer kan alleen cijfers, spaties, "
                                                 "+ en - bevatten.\nControleer het nummer."});
  EXPECT_EQ(Fill({"aangever.persoon.sTelThuis", "+31 70-1234"}), "");
  EXPECT_EQ(ValueAt("aangever.persoon.sTelThuis"), "+31 70-1234");

  Resolve("aangever.persoon.sTelThuis")
      .Write(GomValue::FromText(cp1252::FromUtf8("+31 (0)70-1234")), MemberWriteMode::kUser);
  Sign(c);
  for (const bool pin : {false, true}) {
    SCOPED_TRACE(pin ? "the PIN path" : "the pre-fill path");
    if (pin) UsePinEdition();
    ClearMessages();
    EXPECT_FALSE(GetApplication()->SendReturn());
    const std::vector<std::string> messages = Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Het bericht kan niet worden verzonden. Deze gegevens voldoen niet aan de "
                        "eisen van het bericht: Telefoonnummer (thuis)"),
              messages.end())
        << ::testing::PrintToString(messages);
    EXPECT_EQ(ValueAt("aangever.verzend.bVerzendOk"), "");
  }
  EXPECT_EQ(server_.Connections(), 0) << "nothing may leave";
}

}  // namespace

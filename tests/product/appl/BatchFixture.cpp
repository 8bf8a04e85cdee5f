/*
 * Helpers and a fixture that run the wired program for tests of batch operations on saved returns.
 * Free functions make temporary folders, read and write whole files, list a folder in sorted order
 * and limit file sizes for a scope; SingleReturn and CoupleReturn build input lists that FillIn
 * writes one by one through the model's members. BatchFixture::SetUp copies the resources, gives
 * the program its own HOME, and sends message dialogs to a responder that records their texts and
 * hands out queued answers, then starts the program and its main screen. TearDown stops the
 * program and resets the model state so the next test starts empty, and the query helpers read the
 * recording factory's call log.
 */
#include "tests/product/appl/BatchFixture.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/appl/CAppl.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/iface/IfaceSeams.h"
#include "core/root/CGOM.h"
#include "core/text/Cp1252.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/views/BaseView.h"
#include "product/appl/ProgramWiring.h"
#include "tests/product/ScreensAsBefore.h"

namespace batchtest {

// --- files ----------------------------------------------------------------------------------

TempFolder::TempFolder(const std::string& purpose) {
  // mkdtemp fills in the trailing XXXXXX inside the buffer itself, so the string's own writable
  // data is passed and path_ takes the completed name afterwards.
  std::string pattern = (fs::temp_directory_path() / ("tarvalon-" + purpose + "-XXXXXX")).string();
  // ADD_FAILURE does not end the constructor; path_ then keeps the unfilled pattern.
  if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error_code overload stops removal failures, including a folder that was never made, from
  // throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string, because the stream iterator starts at its
  // end.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& content) {
  // Binary mode and truncation make the file hold exactly content, with no newline translation and
  // nothing left from before.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

bool HasUnnamedFiles(const fs::path& folder) {
  // O_TMPFILE asks for a file with no name in the folder. Where the file system or kernel lacks
  // this, open fails and the answer is false. Closing the descriptor at once discards the unnamed
  // file.
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code constructor sets ec for a missing or unreadable folder, so the loop never runs
  // and the list is empty; an error while advancing also ends the loop.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  // Sorting lets tests compare against a fixed order, whatever order the directory yields.
  std::sort(names.begin(), names.end());
  return names;
}

ScopedFileSizeLimit::ScopedFileSizeLimit(std::uintmax_t bytes)
    : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes and the hard limit is written back as read, so setrlimit fails
  // when bytes exceeds the hard limit.
  previousSoft_ = limit.rlim_cur;
  limit.rlim_cur = bytes;
  EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // The soft limit is restored before the handler, so no write in between can meet the limit while
  // SIGXFSZ has its default action again.
  limit.rlim_cur = previousSoft_;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler_);
}

// --- returns --------------------------------------------------------------------------------

std::vector<Input> SingleReturn(const std::string& name, const std::string& citizenNumber) {
  // Paths are below the root without a leading slash, because FillIn adds one. The answers come in
  // the order a user reaches the questions.
  return {
      {"aangever.sNaam", name},
      {"aangever.soFi.sNr", citizenNumber},
      {"aangever.persoon.alAanslagVraag.cAntwoord", "N"},
      {"aangever.persoon.rekVraagWijzigen.cAntwoord", "N"},
      {"aangever.burgerlijkeStaat.cAntwoord", "A"},
      {"aangever.geboorte.dGeboorte", "01-05-1970"},
  };
}

// The marital answer and its follow-up answers come before the partner's inputs, because FillIn
// expects every written value to stay.
std::vector<Input> CoupleReturn(const std::string& filerNumber, const std::string& partnerNumber) {
  return {
      {"aangever.sNaam", "Jan Bakker"},
      {"aangever.soFi.sNr", filerNumber},
      {"aangever.persoon.alAanslagVraag.cAntwoord", "N"},
      {"aangever.persoon.rekVraagWijzigen.cAntwoord", "N"},
      {"aangever.burgerlijkeStaat.cAntwoord", "G"},
      {"aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J"},
      {"aangever.verzoekPartnerXRVraag.cAntwoord", "J"},
      {"partner.sNaam", "Els Bakker"},
      {"partner.soFi.sNr", partnerNumber},
      {"aangever.geboorte.dGeboorte", "01-05-1970"},
      {"partner.geboorte.dGeboorte", "01-05-1972"},
  };
}

std::string ShownNumber(const std::string& number) {
  // The number needs at least six characters, or the second substr throws std::out_of_range. For
  // example, "123456782" gives "1234" + "." + "56" + "." + "782" = "1234.56.782".
  return number.substr(0, 4) + "." + number.substr(4, 2) + "." + number.substr(6);
}

void FillIn(const Input& input) {
  // A failed ASSERT here returns from FillIn only, so the calling test goes on, but the failure is
  // still recorded.
  const MemberRef at = ResolveMember(std::string("/") + input.path);
  ASSERT_TRUE(at.Exists()) << input.path;
  // The model holds Windows-1252 text, so the UTF-8 value is converted before it is checked and
  // written.
  const std::string text = cp1252::FromUtf8(input.value);
  ASSERT_TRUE(at.ValidateText(text, nullptr)) << input.path;
  // BeforeChange, the user-mode write and AfterChange run in the order an input control uses them,
  // so dependent members react as they would to typing.
  at.BeforeChange();
  at.Write(GomValue::FromText(text), MemberWriteMode::kUser);
  at.AfterChange();
  // A question that does not apply yet keeps nothing: the inputs come in a user's order.
  EXPECT_FALSE(at.ReadForced().IsEmpty()) << input.path;
}

// --- the program ----------------------------------------------------------------------------

void BatchFixture::SetUpTestSuite() { WireProgram(); }

void BatchFixture::SetUp() {
  // Each test works on its own copy of the built resources, so nothing the program writes there
  // reaches the next test.
  fs::copy(TARVALON_RESOURCE_DIR, resources_.Path(), fs::copy_options::recursive);
  ::setenv("HOME", home_.Path().c_str(), 1);
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_DATA_HOME"})
    ::unsetenv(name);
  // Each message dialog is recorded as UTF-8 and answered from the front of answers_; once
  // answers_ is empty, every dialog gets 1.
  factory_.SetMessageResponder([this](const MessageDialog& dialog) {
    dialogs_.push_back(cp1252::ToUtf8(dialog.text));
    if (answers_.empty()) return 1;
    const int answer = answers_.front();
    answers_.erase(answers_.begin());
    return answer;
  });
  // running_ is set before the start, so TearDown still stops a program whose start failed an
  // assertion.
  running_ = true;
  ASSERT_TRUE(StartProgram(resources_.Path().string()));
  ASSERT_TRUE(StartMainScreen());
  // The message queue is made only once the main screen exists.
  queue_.emplace();
  // This is the edition code the tests run under; UseEditionWithoutPin replaces it.
  GetApplication()->SetEditionCode("QZOL");
}

void BatchFixture::TearDown() {
  // There is nothing to stop when SetUp ended before running_ was set.
  if (!running_) return;
  StopProgram();
  // The queue is dropped only after the program has stopped.
  queue_.reset();
  // The model's registry lives to the process's end in the program: a new start begins empty.
  ResetGomState();
  running_ = false;
}

std::string BatchFixture::SaveReturn(const std::vector<Input>& inputs) {
  CAppl* appl = GetApplication();
  // Starting from an empty return means the saved one holds only the given inputs.
  EXPECT_TRUE(appl->ClearReturn());
  for (const Input& input : inputs) FillIn(input);
  EXPECT_TRUE(appl->SaveReturn());
  // The file name is read after the save, so it is the name the program saved under.
  return appl->CurrentDataFileName();
}

std::string BatchFixture::ValueAt(const std::string& path) {
  const MemberRef at = ResolveMember("/" + path);
  // A path that resolves to no member gives "", the same as an empty member.
  if (!at.Exists()) return {};
  return cp1252::ToUtf8(at.ReadForced().Text());
}

fs::path BatchFixture::DataFolder() const { return fs::path(GetApplication()->GetDataFolder()); }

// Companion() is a path inside companion_ that the fixture itself does not create on disk.
void BatchFixture::UseCompanion() { GetApplication()->SetCompanionFolder(Companion().string()); }

void BatchFixture::UseEditionWithoutPin() { GetApplication()->SetEditionCode("ABCD"); }

std::vector<std::string> BatchFixture::CallsStartingWith(const std::string& prefix) const {
  std::vector<std::string> calls;
  for (const std::string& call : factory_.Calls())
    if (call.rfind(prefix, 0) == 0) calls.push_back(call);
  return calls;
}

std::vector<std::string> BatchFixture::ProgressLines() const {
  std::vector<std::string> lines;
  for (const std::string& call : factory_.Calls()) {
    // Only logged calls that begin with '#' and contain ".AddLine(" count. Nine is the length of
    // ".AddLine(", so the substring starts at the quoted argument, which is then unquoted and
    // converted to UTF-8.
    const std::size_t at = call.find(".AddLine(");
    if (call.front() == '#' && at != std::string::npos)
      lines.push_back(cp1252::ToUtf8(Unquoted(call.substr(at + 9))));
  }
  return lines;
}

void BatchFixture::ShowQueuedMessages() { engine::ShowQueued(); }

void BatchFixture::ExpectScreensAsBefore() const { ::ExpectScreensAsBefore(factory_); }

}  // namespace batchtest

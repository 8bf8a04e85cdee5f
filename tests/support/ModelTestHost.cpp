/*
 * Implements the test host. It answers the model's questions from a fixed product identity and
 * from public fields a test sets. It records screen requests, send calls and confirmations as
 * lists the test inspects afterwards. The constructor makes one file-version object per data file
 * kind, and GetDataFile hands these out by enum value. ModelTestContext resets the object model
 * and points every program-wide seam at its host and sink. It resets the model again on
 * destruction, while the host is still alive.
 */
#include "tests/support/ModelTestHost.h"

#include "core/components/ComponentSeams.h"
#include "core/gom/GomAccess.h"
#include "core/gom/GomSeams.h"
#include "core/iface/IfaceSeams.h"
#include "core/root/CGOM.h"
#include "core/values/ValuesSeams.h"

namespace {

// The document type code is shared by the own document kind and the same-product take-over kind
// below.
constexpr std::uint16_t kTestProductType = 0x5852;  // "XR"

}  // namespace

ProgramIdentity TestProductIdentity(std::string_view edition) {
  ProgramIdentity identity;
  identity.title = "Tarvalon 2013";
  identity.productCode = "XR";
  identity.documentTypeCode = kTestProductType;
  identity.taxYear = 2013;
  identity.versionMajor = 1;
  identity.versionMinor = 10;
  identity.buildNumber = 1130;
  identity.revisionNumber = 2350;
  identity.versionText = "11";
  identity.editionCode = std::string(edition);
  identity.extraCode = "XR";
  identity.deadlineYearOffset = 2;
  // Three kinds: the current year's own document with a generated header, and two of the previous
  // year, marked take-over.
  identity.documentKinds = {
      {MakeHeaderText("Verzoek", "XR", 2013), ".XRD", "Tarvalon", kTestProductType, 2013, true,
       kDocumentOwn},
      {"Aangifte IB2012\r\n\x1a", ".IBD", "Aangifte inkomstenbelasting", 0x4942, 2012, true,
       kDocumentTakeOver},
      {"Verzoek XR2012\r\n\x1a", ".XRD", "Tarvalon", kTestProductType, 2012, true,
       kDocumentTakeOver},
  };
  return identity;
}

// identity is declared before files_, and files_ before dataFiles_, so each is ready when the next
// initialiser or the body uses it.
ModelTestHost::ModelTestHost(std::string folder)
    : identity(TestProductIdentity()), files_("XR", 2013, std::move(folder)) {
  // GetDataFile indexes this vector by the DataFile value, so its order is that of kDataFileKinds.
  for (const DataFileKind& kind : kDataFileKinds)
    dataFiles_.push_back(MakeFileVersion(files_, kind));
  dataFiles_[static_cast<std::size_t>(DataFile::kProductFile)]->Set("", "", "XRD", "Verzoek");
}

void ModelTestHost::QueueNumberedMessages(MessageKind kind, std::span<const MessageNumber> numbers,
                                          BaseController* owner) {
  QueueMessageDialog(kind, ButtonSet::kDefault, "", JoinMessageTexts(numbers), owner);
}

void ModelTestHost::QueueMessageText(MessageKind kind, std::string_view text,
                                     BaseController* owner) {
  QueueMessageDialog(kind, ButtonSet::kDefault, "", text, owner);
}

std::string ModelTestHost::GetMessageText(MessageNumber number, bool* found) {
  if (found != nullptr) *found = true;
  // Checked before the map, so a text set for 1500 in messages is never answered.
  if (number == 1500) return identity.editionCode;
  const auto text = messages.find(number);
  // found stays true even here; an unset number 42 gives "M42".
  return text != messages.end() ? text->second : "M" + std::to_string(number);
}

void ModelTestHost::ShowFileError(FileState state, std::string_view name) {
  // An empty name falls back to the root's current data file, or to an empty path when no root is
  // set.
  const std::string path =
      name.empty() && root != nullptr ? root->CurrentDataFile() : std::string(name);
  QueueMessageDialog(MessageKind::kError, ButtonSet::kDefault, "",
                     FillFirstPlaceholder(GetMessageText(FileErrorMessage(state)), path));
}

void ModelTestHost::ShowFileMessage(FileState state) {
  const std::string path = root != nullptr ? root->CurrentDataFile() : std::string();
  QueueMessageDialog(MessageKind::kError, ButtonSet::kDefault, "",
                     FillFirstPlaceholder(GetMessageText(FileWriteMessage(state)), path));
}

// at() throws std::out_of_range for a value with no created file.
CFileVersion& ModelTestHost::GetDataFile(DataFile which) const {
  return *dataFiles_.at(static_cast<std::size_t>(which));
}

bool ModelTestHost::ReadReturnFile(FileState* state) {
  // Without a root the answer is false and state is left untouched.
  return root != nullptr && root->ReadDataFile(state);
}

bool ModelTestHost::SendReturn() {
  ++sendCalls;
  return sendResult;
}

bool ModelTestHost::ConfirmChangeOfSentRequest() {
  confirmations.push_back("ConfirmChangeOfSentRequest");
  return confirmChangeAnswer;
}

const std::string& ModelTestHost::GetChosenDataFolderText() const {
  static const std::string kNone;
  // A function-local static, so the returned reference stays valid when no folder was chosen.
  return chosenDataFolder ? *chosenDataFolder : kNone;
}

bool ModelTestHost::SetChosenDataFolder(std::string_view folder) {
  chosenDataFolder = std::string(folder);
  dataFolder = std::string(folder);
  // The folder is kept even when chosenFolderUsable is false. "data" becomes "data/", and an empty
  // text becomes "/".
  if (dataFolder.empty() || dataFolder.back() != '/') dataFolder += '/';
  return chosenFolderUsable;
}

void ModelTestHost::SetCompanionFolder(std::string_view folder) {
  companionFolder = std::string(folder);
  // Uses a backslash and leaves an empty folder empty, unlike the data folder.
  if (!companionFolder.empty() && companionFolder.back() != '\\') companionFolder += '\\';
}

void ModelTestHost::MarkToolbarButton(ToolbarMark button, int value) {
  // Recorded as e.g. "MarkToolbarButton(3, 1)", the button as its enum number.
  screenCalls.push_back("MarkToolbarButton(" + std::to_string(static_cast<int>(button)) + ", " +
                        std::to_string(value) + ")");
}

bool ModelTestHost::ChooseDirectory(std::string_view folder) {
  screenCalls.push_back("ChooseDirectory(" + std::string(folder) + ")");
  return directoryDialogOpens;
}

// scope_ is declared before host and sink, so it is built first and destroyed last, after both
// members.
ModelTestContext::ModelTestContext(std::string folder) : host(std::move(folder)) {
  // The reset comes before the seams point at this host, so a leftover model from an earlier test
  // is not seen through it.
  ResetGomState();
  ValuesSeams().taxYear = host.identity.taxYear;
  GomSeams().gomHost = &host;
  ComponentSeamFields& components = ComponentSeams();
  components.modelHost = &host;
  components.folders = &host;
  IfaceSeamFields& iface = IfaceSeams();
  iface.screens = &host;
  iface.messageSink = &sink;
}

ModelTestContext::~ModelTestContext() {
  ResetGomState();  // the scope puts the seams back after this
}

std::vector<std::string> ModelTestContext::QueuedTexts() const {
  std::vector<std::string> texts;
  // Only the texts, in queue order; kinds and owners are dropped.
  for (const QueuedMessage& message : sink.queued) texts.push_back(message.text);
  return texts;
}

std::vector<std::string> ModelTestContext::ShownTexts() const {
  std::vector<std::string> texts;
  for (const QueuedMessage& message : sink.shown) texts.push_back(message.text);
  return texts;
}

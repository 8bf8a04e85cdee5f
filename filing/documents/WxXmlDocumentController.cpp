/*
 * Builds outgoing messages from a template and reads data documents back into the model. The
 * constructor loads the template of its kind through DocumentServices. GetText expands repeats,
 * writes values, prunes empty elements and serializes the tree. ValueText records facet failures
 * in failures_, which GetText clears first; when any failures remain after writing, GetText sends
 * nothing. The reading direction needs ReloadFromFile first to fill data_, after which Validate,
 * WriteToString, HasElement and GetValueByPath work on that data. Progress is counted in
 * progressDone_ against progressTotal_ and reported by AdvanceProgress, which also polls for
 * cancellation.
 */
#include "filing/documents/WxXmlDocumentController.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/appl/CAppl.h"
#include "core/components/ComponentValues.h"
#include "core/components/ModelHost.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/MessageSink.h"
#include "core/text/Cp1252.h"
#include "filing/documents/ElementValue.h"
#include "filing/documents/XmlWriter.h"

namespace {

// ORDER: by template kind.
constexpr std::string_view kTemplateFileNames[] = {"ediframe.txt", "ondertek.txt", "qmvmeta.txt",
                                                   "pinmeta.txt", "viatempl.txt"};

// A data document larger than this is not one.
constexpr std::uintmax_t kMaxDataDocumentSize = std::uintmax_t{16} << 20;

// The single element of that local name: the root itself, or the one descendant; null for none
// or more than one.
WxXmlNode* FindSingleElement(WxXmlNode& root, std::string_view name) {
  // The root is checked first, so a root of that name wins even when descendants share the name.
  if (root.LocalName() == name) return &root;
  std::vector<WxXmlNode*> found;
  root.FindByName(found, name, -1);
  // Only elements count; other nodes of that name are removed before counting.
  std::erase_if(found, [](const WxXmlNode* node) { return !node->IsElement(); });
  return found.size() == 1 ? found.front() : nullptr;
}

// The n-th (from 1) element of that local name in document order, the root included.
const WxXmlNode* NthElement(const WxXmlNode& node, std::string_view name, int& n) {
  // n counts down across the whole recursion. With n at 2, the first match leaves n at 1 and the
  // second match is returned; the caller's n is left changed.
  if (node.IsElement() && node.LocalName() == name && --n == 0) return &node;
  for (const auto& child : node.Children()) {
    if (const WxXmlNode* found = NthElement(*child, name, n)) return found;
  }
  return nullptr;
}

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r'))) {
    text.pop_back();
  }
  return text;
}

// The member a field was filled from, with the argument of a repeated function.
std::string FieldPath(const ElementSettings& settings) {
  std::string path = settings.gomPath;
  // A repeated function path "Total()" with index 2 becomes "Total(2)"; paths without "()" stay as
  // they are.
  if (settings.repetitionIndex != -1 && path.ends_with("()")) {
    path.insert(path.size() - 1, std::to_string(settings.repetitionIndex));
  }
  return path;
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
  std::error_code error;
  // A missing path or a file that is not regular, such as a directory, gives nothing; errors come
  // through error and are not thrown.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // Files larger than 16 MiB (16 << 20 bytes) are refused before reading.
  if (error || size > kMaxDataDocumentSize) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Reaching end of file is the expected end; only a failure without it discards the bytes.
  if (!in && !in.eof()) return std::nullopt;
  return bytes;
}

// Holds back the messages queued while a data document is stored, so that an error among them
// can drop them all; questions are still asked at once.
class HeldMessages : public MessageSink {
 public:
  // Installs itself as the message sink for its lifetime. It remembers the sink it replaced, and
  // it keeps the sink current at construction as the one to pass messages to.
  HeldMessages() : outer_(CurrentMessageSink()), previous_(IfaceSeams().messageSink) {
    IfaceSeams().messageSink = this;
  }
  ~HeldMessages() override { IfaceSeams().messageSink = previous_; }
  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;

  void Queue(const QueuedMessage& message) override { held_.push_back(message); }
  MessageAnswer ShowNow(const QueuedMessage& message) override { return outer_.ShowNow(message); }
  // Held messages are never shown from here; they reach the user only through PassOn.
  [[nodiscard, gnu::warn_unused_result]] bool ShowQueued() override { return false; }
  [[nodiscard, gnu::warn_unused_result]] bool HasQueued() const override { return !held_.empty(); }

  [[nodiscard]] bool HoldsError() const {
    return std::any_of(held_.begin(), held_.end(),
                       [](const QueuedMessage& m) { return m.kind == MessageKind::kError; });
  }
  // Hands the held messages on to the queue they were meant for.
  void PassOn() {
    for (const QueuedMessage& message : held_) outer_.Queue(message);
    held_.clear();
  }
  void Drop() { held_.clear(); }

 private:
  MessageSink& outer_;
  MessageSink* previous_;
  std::vector<QueuedMessage> held_;
};

}  // namespace

std::string_view TemplateFileName(int kind) {
  // An unknown kind gives an empty name, and the constructor then loads no template.
  if (kind < 0 || kind >= static_cast<int>(std::size(kTemplateFileNames))) return {};
  return kTemplateFileNames[kind];
}

DocumentServices ApplicationDocumentServices(CAppl& application) {
  DocumentServices services;
  services.templateEntry = [&application](std::string_view name) -> std::optional<std::string> {
    return application.Repositories().EntryContent(name, "EFR");
  };
  services.dataDocumentExtension = application.GetMessageTemplateFile().Extension();
  return services;
}

std::unique_ptr<XmlDocumentController> CreateXmlDocumentController(int kind, bool progress,
                                                                   bool asciiOption,
                                                                   DocumentServices services) {
  return std::make_unique<WxXmlDocumentController>(kind, progress, asciiOption,
                                                   std::move(services));
}

// --- construction --------------------------------------------------------------------------------

WxXmlDocumentController::WxXmlDocumentController(int kind, bool progress, bool asciiOption,
                                                 DocumentServices services)
    : progress_(progress), asciiOption_(asciiOption), kind_(kind), services_(std::move(services)) {
  // A missing clock falls back to the steady clock, so progress timing works without one.
  if (!services_.now) services_.now = &std::chrono::steady_clock::now;
  lastProgressCheck_ = services_.now();
  const std::string_view name = TemplateFileName(kind);
  if (!name.empty() && services_.templateEntry) {
    if (const auto bytes = services_.templateEntry(name)) template_ = ReadTemplate(*bytes);
  }
  // Only when progress is on and a template was read does the tree count into progressTotal_.
  if (progress_ && template_.root) template_.root->CountProgress(1, progressTotal_);
}

// --- building a message --------------------------------------------------------------------------

const std::string& WxXmlDocumentController::GetText() {
  output_.clear();
  failures_.clear();
  WxXmlNode* root = template_.root.get();
  if (root == nullptr) return output_;
  bool cancelled = false;
  if (progress_) {
    // Four more steps follow, each advancing once: the start, expansion, writing and pruning.
    progressTotal_ += 4;
    cancelled = AdvanceProgress();
  }
  if (!cancelled) {
    root->ExpandRepeats();
    cancelled = progress_ && AdvanceProgress();
  }
  if (!cancelled) {
    // A write that returns false ends the build just as a cancel does.
    cancelled = !root->WriteUtf8(*this) || (progress_ && AdvanceProgress());
  }
  if (!cancelled) {
    [[maybe_unused]] const bool empty = root->PruneEmpty();  // the root itself always stays
    cancelled = progress_ && AdvanceProgress();
  }
  // A cancelled build returns output_ without serializing the tree.
  if (cancelled) return output_;
  // A message that breaks its schema is not sent at all.
  if (!failures_.empty()) {
    ReportFacetFailures();
    return output_;
  }
  // Only here is output_ filled with the serialized tree, with its trailing blanks cut.
  output_ = WithoutTrailingBlanks(WriteXmlDocument(template_));
  return output_;
}

std::string WxXmlDocumentController::ValueText(const WxXmlElement& element) {
  const ElementSettings& settings = element.Settings();
  std::string text = ElementValueText(settings);
  // ASCII transliteration comes before the facet check, so the rules judge the text as it is sent;
  // outputInUTF8 exempts an element from it.
  if (asciiOption_ && !settings.outputInUtf8) text = TransliteratedToAscii(text);
  // An empty value is never checked, so an empty text breaks no rule here.
  if (!text.empty() && !MeetsFacets(settings, text)) {
    failures_.push_back({element.Name(), FieldPath(settings), cp1252::FromUtf8(settings.label)});
  }
  // The one conversion from the program's code page into the document's UTF-8.
  return cp1252::ToUtf8(text);
}

bool WxXmlDocumentController::StepCancelled() { return progress_ && AdvanceProgress(); }

bool WxXmlDocumentController::AdvanceProgress() {
  ++progressDone_;
  DocumentProgress* tracker = services_.progress;
  if (tracker == nullptr) return false;
  // For example, 3 done of 12 gives 25%. Past the total the value stays at 100, and a zero total
  // shows 100.
  const int percent =
      progressTotal_ > 0 ? std::min(100, progressDone_ * 100 / progressTotal_) : 100;
  tracker->SetStepPercent(percent);
  const auto now = services_.now();
  // Cancellation is asked for at most once per kProgressInterval; in between, a step counts as not
  // cancelled.
  if (now - lastProgressCheck_ <= kProgressInterval) return false;
  lastProgressCheck_ = now;
  return tracker->IsCancelled();
}

void WxXmlDocumentController::ReportFacetFailures() const {
  // A field the user fills in is named as its input is; a figure the program makes by the element
  // and the member it comes from. Each once, however many repeats or documents met it.
  std::vector<std::string> named;
  for (const FacetFailure& failure : failures_) {
    std::string field =
        failure.label.empty() ? failure.element + " (" + failure.path + ")" : failure.label;
    // Duplicates are dropped, so three failures of one repeated field name it once.
    if (std::find(named.begin(), named.end(), field) == named.end()) named.push_back(field);
  }
  std::string fields;
  for (const std::string& field : named) {
    if (!fields.empty()) fields += ", ";
    fields += field;
  }
  // All the names go into one error message, joined with ", ".
  QueueMessageDialog(MessageKind::kError, ButtonSet::kDefault, "",
                     FillFirstPlaceholder(ModelMessageText(5117_msg), fields));
}

bool WxXmlDocumentController::CopyNodeFrom(XmlDocumentController& source, std::string_view name) {
  auto* from = dynamic_cast<WxXmlDocumentController*>(&source);
  // Both controllers must be of this type and must hold a template.
  if (!template_.root || from == nullptr || !from->template_.root) return false;
  WxXmlNode* target = FindSingleElement(*template_.root, name);
  const WxXmlNode* copied = FindSingleElement(*from->template_.root, name);
  auto* element = dynamic_cast<WxXmlElement*>(target);
  // The target must be the single element of that name in this template, and the source the single
  // element of that name in the other.
  if (element == nullptr || copied == nullptr) return false;
  element->CopyFrom(*copied);
  if (progress_) template_.root->CountProgress(1, progressTotal_);
  return true;
}

// --- reading direction ---------------------------------------------------------------------------

bool WxXmlDocumentController::ReloadFromFile(std::string_view fileName) {
  data_.reset();
  // data_ is reset first, so any failure below leaves no data document; only the data-document
  // kind reads files.
  if (kind_ != kTemplateDataDocument || fileName.empty()) return false;
  const std::filesystem::path path{std::string(fileName)};
  // The extension is compared, ignoring ASCII case, with the configured data-document extension.
  if (AsciiLower(path.extension().string()) != AsciiLower(services_.dataDocumentExtension)) {
    return false;
  }
  const auto bytes = ReadSmallFile(path);
  if (!bytes) return false;
  auto document = std::make_unique<XmlDocumentTree>(ReadTemplate(*bytes));
  // Bytes that do not read as a document leave data_ null, and the call returns false.
  if (!document->root) return false;
  data_ = std::move(document);
  return true;
}

bool WxXmlDocumentController::Validate() {
  WxXmlNode* root = template_.root.get();
  if (root == nullptr || !data_ || !data_->root) return false;
  // From here until the return, queued messages are held rather than shown.
  HeldMessages messages;
  // The template is expanded and its bound texts cleared before the data is merged into it. Only a
  // merge that succeeds goes on to pruning and storing into the model.
  root->ExpandRepeats();
  root->ClearBoundTexts();
  bool ok = root->MergeData(*data_->root, *this);
  if (ok) {
    [[maybe_unused]] const bool empty = root->PruneEmpty();  // the root itself always stays
    ok = root->StoreIntoGom(*this);
  }
  // Any held error message rejects the document even when storing succeeded, and every held
  // message, warnings included, is discarded.
  if (messages.HoldsError()) {
    messages.Drop();
    return false;
  }
  messages.PassOn();
  return ok;
}

bool WxXmlDocumentController::Store(const WxXmlElement& element, std::string_view text) {
  // The document's UTF-8 text is turned into Windows-1252 before the model sees it.
  return StoreElementText(element.Settings(), cp1252::FromUtf8(text));
}

bool WxXmlDocumentController::MemberAccepts(const WxXmlElement& element,
                                            std::string_view /*text*/) {
  // The text is not consulted; only the member's existence and editability decide.
  return ElementMemberAccepts(element.Settings());
}

bool WxXmlDocumentController::WriteToString(std::string& text) {
  text.clear();
  if (!data_ || !data_->root || !template_.root) return false;
  // The output is the data document in Windows-1252. Structure is checked in both directions, data
  // against the template and the template against the data.
  text = cp1252::FromUtf8(WriteXmlDocument(*data_));
  return !text.empty() && data_->root->MatchStructure(*template_.root, *this) &&
         template_.root->ValidateStructure(*data_->root);
}

bool WxXmlDocumentController::HasElement(std::string_view name) const {
  int first = 1;
  return data_ && data_->root && NthElement(*data_->root, name, first) != nullptr;
}

std::string WxXmlDocumentController::GetValueByPath(std::string_view name, int n) const {
  // n counts from 1; zero or a negative n gives an empty text.
  if (!data_ || !data_->root || n < 1) return {};
  const WxXmlNode* element = NthElement(*data_->root, name, n);
  return element != nullptr ? SerializeChildren(*element) : std::string();
}

#include "product/appl/BatchReturns.h"

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/appl/CAppl.h"
#include "core/components/ModelHost.h"
#include "core/data/FileState.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/MessageSink.h"
#include "core/iface/PlatformFactory.h"
#include "core/iface/ProgressDialogImp.h"
#include "core/root/CGOM.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/parser/ScriptParse.h"
#include "formengine/print/PrintRun.h"
#include "formengine/progress/ProgressTracker.h"
#include "formengine/send/ProgressScreen.h"
#include "product/appl/ApplicationArchiveSource.h"
#include "product/appl/ReturnBackup.h"
#include "product/appl/StagedCopy.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrintScript = "aangifte.PRT";
// The print progress and the move's progress are dialogs of kind 0 (no help topic of their own).
constexpr int kProgressKind = 0;

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// A file name or folder (file-system bytes) as the program shows it.
std::string Shown(const fs::path& path) { return cp1252::FromUtf8(path.string()); }

// The program text with its "%s" markers filled in order; nothing else of it, nor of the values,
// is interpreted.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  auto value = values.begin();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && value != values.end()) {
      filled += *value++;
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

// 2402 when the open screen holds changes; only OK goes on.
[[nodiscard]] bool GoOnDespiteChanges(const CAppl& application) {
  if (!application.HasChanged(-1, -1, false)) return true;
  return engine::AskNow(MessageKind::kWarning, ButtonSet::kOkCancel, 2402_msg) ==
         MessageAnswer::kOk;
}

// The open screen's changes go; its frame is found gone afterwards, as after opening a file.
void RollBackScreen(CAppl& application) {
  if (!application.IsTransactionActive()) return;
  [[maybe_unused]] const bool rolledBack = application.RollbackTransaction();  // always succeeds
}

// --- the batch print --------------------------------------------------------------------------

// The print archive's parser, which announces whose print starts in the print's own progress
// dialog once the run has opened it.
class AnnouncingRunner final : public PrintScriptRunner {
 public:
  explicit AnnouncingRunner(CAppl& application)
      : parser_([&application](std::string_view name) {
          return ApplicationArchiveEntry(application, name, "PRT");
        }) {}

  void Announce(std::string text) { announcement_ = std::move(text); }

  std::optional<std::string> LoadScript(std::string_view name) override {
    return parser_.LoadScript(name);
  }
  bool ParseScript(PrintController& area, std::string_view script) override {
    if (PrintRunPanel* panel = area.RunPanel()) panel->ShowProgressText(announcement_);
    return parser_.ParseScript(area, script);
  }
  int ProgressPercent() override { return parser_.ProgressPercent(); }
  void AbortParse() override { parser_.AbortParse(); }

 private:
  PrintScriptParser parser_;
  std::string announcement_;
};

// The request of the person in the return that was read; false when the batch stops here: the
// print failed or queued a message, or the user cancelled it.
[[nodiscard]] bool PrintRequest(CAppl& application, CGOM& root, PrintController& area,
                                AnnouncingRunner& runner, Person person) {
  application.SelectPerson(person);
  runner.Announce(Filled(kStartPrintText, {root.CitizenNumber(person)}));
  const bool printed = area.RunPrintScript(runner, kPrintScript, false, {}, false);
  const bool cancelled = area.RunPanel() != nullptr && area.RunPanel()->IsAborted();
  return printed && !cancelled && !engine::HasQueuedMessages();
}

// Reads the file as the current data file into an emptied tree; a file that cannot be read is
// reported (queued).
[[nodiscard]] bool ReadReturn(CAppl& application, CGOM& root, const std::string& path) {
  if (!application.ReinitialiseRoot()) return false;
  root.SetDataFilePath(path);
  FileState state = FileState::kOk;
  if (application.ReadReturnFile(&state)) return true;
  application.ShowFileError(state, path);
  return false;
}

// Every file's request, and its partner's when the couple asks together, through one print
// area: its one print control asks for the printer once.
[[nodiscard]] bool PrintEach(CAppl& application, CGOM& root,
                             const std::vector<std::string>& files) {
  AnnouncingRunner runner(application);
  PrintController area;
  for (const std::string& path : files) {
    if (!ReadReturn(application, root, path)) return false;
    if (!PrintRequest(application, root, area, runner, Person::kTaxpayer)) return false;
    if (root.IsJointRequest() && !PrintRequest(application, root, area, runner, Person::kPartner))
      return false;
  }
  return true;
}

// --- the batch move ---------------------------------------------------------------------------

// The move's progress screen with its tracker (one band of 100), from the move's start to its
// end. The user may close the screen meanwhile; its dialog then goes with it, and the move
// counts as cancelled.
class MoveProgress {
 public:
  explicit MoveProgress(MessageNumber title) {
    // Without a progress screen the move goes on unseen.
    [[maybe_unused]] const bool opened = screen_.Open();
    tracker_ = OpenProgress(kProgressKind, title, {100});
    if (tracker_->HasDialog()) dialog_ = IfaceSeams().progressDialog;
  }
  ~MoveProgress() {
    [[maybe_unused]] const bool screenClosed = screen_.Close();
    // The dialog is the screen's control and usually went with it; one that outlived the
    // screen is ended here.
    if (ProgressTracker* tracker = Live()) CloseProgress(*tracker);
  }
  MoveProgress(const MoveProgress&) = delete;
  MoveProgress& operator=(const MoveProgress&) = delete;

  void Line(std::string_view text) {
    if (ProgressTracker* tracker = Live()) tracker->SetText(text);
  }
  void Bar(int percent) {
    if (ProgressTracker* tracker = Live()) tracker->SetStepPercent(percent);
  }
  // The last line of the move, which the user confirms before the dialog closes.
  void Finish(std::string_view text) {
    if (ProgressTracker* tracker = Live()) tracker->SetTextAndAdvance(text);
  }
  // Whether the user stopped the move (without a dialog nobody can).
  [[nodiscard]] bool Cancelled() {
    ProgressTracker* tracker = Live();
    if (tracker == nullptr) return closed_;
    return tracker->HasDialog() && tracker->IsCancelled();
  }

 private:
  ProgressTracker* Live() {
    if (dialog_ != nullptr && IfaceSeams().progressDialog != dialog_) {
      dialog_ = nullptr;
      tracker_.reset();
      closed_ = true;
    }
    return tracker_.get();
  }

  ProgressScreen screen_;
  std::unique_ptr<ProgressTracker> tracker_;
  ProgressDialogImp* dialog_ = nullptr;  // the tracker's dialog, compared only
  bool closed_ = false;                  // the user closed the dialog
};

// Whether two folders are one: the same folder on the disk, or the same path.
[[nodiscard]] bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  const auto plain = [](const fs::path& path) {
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
  };
  return plain(a) == plain(b);
}

// The target folder, made (one level, the user's alone) when it is not there yet.
[[nodiscard]] bool MakeFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  if (!fs::create_directory(folder, ec) || ec) return false;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  return true;
}

enum class Replace { kYes, kNo, kStop };

// A return of that name is in the target already: Yes replaces it, No keeps both where they are.
Replace AskReplace(const std::string& shownName, const std::string& shownFolder) {
  QueuedMessage question;
  question.kind = MessageKind::kWarning;
  question.buttonSet = ButtonSet::kYesNoCancel;
  question.title = ModelMessageText(2300_msg);
  question.text = Filled(kReplaceReturnText, {shownFolder, shownName});
  switch (CurrentMessageSink().ShowNow(question)) {
    case MessageAnswer::kYes:
      return Replace::kYes;
    case MessageAnswer::kNo:
      return Replace::kNo;
    default:
      return Replace::kStop;
  }
}

// A failure as the move's last, emphasised line: the message with the file's name.
std::string FailureLine(MessageNumber number, const std::string& shownName) {
  return "!" + SubstituteTextArgument(ModelMessageText(number), shownName);
}

// Moves every file into the target: the copy is staged in the target, the user may still stop,
// the copy takes the name, and only then the source goes. A file is never changed to delete it.
[[nodiscard]] bool MoveEach(const std::vector<std::string>& files, const fs::path& target,
                            MoveProgress& progress) {
  for (const std::string& file : files) {
    if (SameFolder(fs::path(file).parent_path(), target)) {
      progress.Finish(ModelMessageText(2305_msg));
      return false;
    }
  }
  if (!MakeFolder(target)) {
    progress.Finish(FailureLine(3006_msg, Shown(target)));
    return false;
  }
  bool skipped = false;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path source(files[i]);
    const std::string name = source.filename().string();
    const std::string shown = Shown(source.filename());
    progress.Line(ModelMessageText(2304_msg) + shown);
    bool replace = false;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target / name, ec))) {
      const Replace answer = AskReplace(shown, Shown(target));
      if (answer == Replace::kStop) return false;
      if (answer == Replace::kNo) {  // both stay where they are
        skipped = true;
        progress.Bar(static_cast<int>(100 * (i + 1) / files.size()));
        continue;
      }
      replace = true;
    }
    StagedCopy copy(source, target);
    if (!copy.Staged()) {
      std::string line = FailureLine(2301_msg, shown);
      if (copy.Why() == StagedCopy::Failure::kNoSpace) line += "\n" + ModelMessageText(2912_msg);
      progress.Finish(line);
      return false;
    }
    if (progress.Cancelled()) return false;  // the staged copy goes with it
    if (!copy.Commit(name, replace)) {
      progress.Finish(FailureLine(2301_msg, shown));
      return false;
    }
    if (!fs::remove(source, ec) || ec) {
      progress.Finish(FailureLine(2302_msg, shown));
      return false;
    }
    progress.Bar(static_cast<int>(100 * (i + 1) / files.size()));
  }
  progress.Bar(100);
  if (skipped) {
    progress.Finish(kNotAllMovedText);
    return false;
  }
  progress.Finish(ModelMessageText(2303_msg));
  return true;
}

}  // namespace

std::vector<std::string> SelectReturnFiles(CAppl& application, MessageNumber title) {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  if (factory == nullptr) return {};
  return factory->SelectFiles(ModelMessageText(title), ModelMessageText(2108_msg),
                              LowerAscii(application.GetProductFile().Extension()),
                              application.GetDataFolder());
}

bool BatchPrintReturns(CAppl& application) {
  if (!application.UsesPin()) return false;
  if (!GoOnDespiteChanges(application)) return false;
  const std::vector<std::string> files = SelectReturnFiles(application, 1703_msg);
  if (files.empty()) return false;
  RollBackScreen(application);
  CGOM* root = application.GetDataRoot();
  if (root == nullptr) return false;
  const std::string remembered = root->CurrentDataFile();
  const Person selected = application.CurrentPerson();

  const bool printed = PrintEach(application, *root, files);

  // The return that was open comes back (a new one that was never saved: an empty one).
  bool reloaded = true;
  if (remembered.empty()) {
    reloaded = application.ReinitialiseRoot();
  } else {
    reloaded = ReadReturn(application, *root, remembered);
  }
  application.SelectPerson(selected);
  application.RefreshAfterLoad();
  return printed && reloaded;
}

bool BatchCopyReturns(CAppl& application) {
  if (!application.UsesPin()) return false;
  if (!application.HasCompanionFolder()) return true;  // nowhere to move to: nothing to do
  if (!GoOnDespiteChanges(application)) return false;
  const std::vector<std::string> files = SelectReturnFiles(application, 2300_msg);
  if (files.empty()) return false;
  RollBackScreen(application);

  bool moved = false;
  {
    MoveProgress progress(2300_msg);
    moved = MoveEach(files, fs::path(CompanionFolder(application)), progress);
  }
  // The open return may have moved away: the program goes on from an empty one, and the
  // settings forget the last file.
  [[maybe_unused]] const bool cleared = application.ClearReturn();  // reports its own failure
  engine::ShowQueued();
  return moved;
}

#include "ui/app/ProgramStart.h"

#include <gtk/gtk.h>

#include <optional>

#include <wx/filename.h>
#include <wx/fontdlg.h>
#include <wx/gdicmn.h>

#include "core/appl/CAppl.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/KeyState.h"
#include "core/iface/MessageSink.h"
#include "core/iface/PlatformServices.h"
#include "core/root/CGOM.h"
#include "formengine/controllers/FileManagement.h"
#include "formengine/controllers/MessageControllers.h"
#include "formengine/messages/MessageDialogQueue.h"
#include "formengine/screens/MainController.h"
#include "product/appl/ProgramWiring.h"
#include "ui/controls/WxText.h"
#include "ui/desktop/ModifierKeys.h"
#include "ui/dialogs/FileManagerHost.h"
#include "ui/dialogs/LastFileCheck.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/StartFile.h"
#include "ui/rules/StartupRules.h"
#include "ui/screens/ModalSupport.h"

namespace {

void QueueError(std::string_view text, ButtonSet buttons = ButtonSet::kDefault) {
  QueueMessageDialog(MessageKind::kError, buttons, "", text);
}

// The application object's side of the start file.
class ApplicationStartFile final : public StartFileSteps {
 public:
  explicit ApplicationStartFile(CAppl& application) : application_(application) {}

  bool LastFileReadable() override {
    CGOM* root = application_.GetDataRoot();
    // One that no longer reads is kept, forgotten and named once with its reason.
    return root != nullptr && CheckLastDataFile(*root);
  }
  int OpenPrefillFile(std::string_view name) override { return application_.OpenPrefillFile(name); }
  void ShowQueuedMessages() override {
    if (MessageDialogQueue* queue = ProgramMessageQueue()) {
      // What was shown decides nothing here: the start goes on.
      [[maybe_unused]] const int last = queue->ShowQueuedMessages(true);
    }
  }
  void ClearReturn() override {
    // A return that cannot be emptied was reported; the program starts with what it has.
    [[maybe_unused]] const bool cleared = application_.ClearReturn();
  }
  void FinishPrefill() override {
    [[maybe_unused]] const bool finished = application_.FinishPrefill();  // nothing to report
  }
  bool OpenLastFile() override {
    CGOM* root = application_.GetDataRoot();
    return root != nullptr && application_.OpenReturnFile(root->DataFileName());
  }
  void ClearLastFilePath() override {
    if (CGOM* root = application_.GetDataRoot()) root->SetDataFilePath("");
  }
  bool SupportsPrefill() override { return application_.SupportsPrefill(); }
  int ListCandidates(std::string_view name, std::string& chosen) override {
    CGOM* root = application_.GetDataRoot();
    return root != nullptr ? root->ListStartFileCandidates(name, &chosen) : 0;
  }
  bool ConfirmFileManagement() override {
    MessageDialogQueue* queue = ProgramMessageQueue();
    return queue != nullptr &&
           queue->ShowNumberedNow(MessageKind::kInformation, ButtonSet::kOkCancel, 2112_msg) ==
               MessageAnswer::kOk;
  }
  void OpenFileManagement(std::string_view name) override {
    // A refusal leaves the program on its main screen.
    [[maybe_unused]] const bool opened = ::OpenFileManagement(false, name);
  }
  void RefreshAfterLoad() override { application_.RefreshAfterLoad(); }

 private:
  CAppl& application_;
};

std::string ExecutablePath(FactoryParts& parts) {
  if (!parts.desktop.programLocation) parts.desktop.programLocation = MakeProgramLocation();
  return parts.desktop.programLocation->ExecutablePath().value_or(std::string());
}

// The full path of a file named on the command line (file-system bytes).
std::string FullPath(const std::string& name) {
  if (name.empty()) return {};
  wxFileName file(FileSystemName(name));
  file.MakeAbsolute();
  return FileSystemBytes(file.GetFullPath());
}

// -L given empty: the library's font dialog over no window of the program (the start has none
// yet), run as every dialog of the library: it takes the keyboard as it opens.
std::optional<wxFont> PickStartFont() {
  wxFontDialog dialog(nullptr);
  const LibraryDialogRun run(nullptr);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  const wxFont font = dialog.GetFontData().GetChosenFont();
  return font.IsOk() ? std::optional<wxFont>(font) : std::nullopt;
}

// The queued messages of the time before the message queue, newest first, each in the plain
// box (or over the top screen); answers whether there were any.
bool ShowEarlyMessages() {
  RecordingMessageSink& early = FallbackMessageSink();
  const std::vector<QueuedMessage> queued = std::move(early.queued);
  early.Clear();
  for (auto it = queued.rbegin(); it != queued.rend(); ++it) {
    [[maybe_unused]] const int answer =
        RunMessageDialog(MessageContent{.text = it->text,
                                        .title = it->title,
                                        .kind = static_cast<int>(it->kind),
                                        .buttonSet = static_cast<int>(it->buttonSet),
                                        .helpTopic = it->helpTopic},
                         1);
  }
  return !queued.empty();
}

// Takes each queued message from the program's queue and shows it, newest first; answers
// whether there were any.
bool ShowQueueMessages() {
  MessageDialogQueue* queue = ProgramMessageQueue();
  if (queue == nullptr) return false;
  bool any = false;
  while (MessageController* message = queue->PopQueuedMessage()) {
    [[maybe_unused]] const int answer = message->Show();  // start-up messages only inform
    any = true;
  }
  return any;
}

bool& EndedFlag() {
  static bool ended = false;
  return ended;
}

}  // namespace

void EndStartFromOutside() { EndedFlag() = true; }

bool StartEndedFromOutside() { return EndedFlag(); }

bool RunStartup(StartupOptions options) {
  EndedFlag() = false;
  AllowMessageDialogs();
  const std::string programPath =
      !options.programPath.empty() ? options.programPath : ExecutablePath(options.factory);
  // The question on a screen reader may have been ended from outside.
  if (!ChoosePlatformFactory(options) || StartEndedFromOutside()) return false;
  if (!CheckInstallation(programPath)) return false;
  if (!CheckSystemFitness(options)) return false;
  // A display without colours to spare, or a screen reader, shows none.
  [[maybe_unused]] PlatformControl* splash = WxFactory::Current()->CreateSplash();
  CAppl& application = *GetApplication();  // started by CheckInstallation
  if (!application.OpenResources()) return false;
  EnvironmentOptions environment = options.environment;
  environment.fontFace = options.commandLine.fontFace;
  Look().Fonts().SetFontDialog(&PickStartFont);
  // The help book and the program's name are the data-file table's.
  if (environment.helpBook.empty()) environment.helpBook = application.GetHelpFile().FullPath();
  if (environment.programFileName.empty())
    environment.programFileName = application.GetProgramFile().FileName();
  if (!CreateMainController(environment)) return false;
  if (!LoadParametersAndSettings(application)) return false;
  // The start file ends in a restart of the tasks, which opens the first task: its screen is
  // built there, once, on the return the start file left.
  if (MainController* main = ProgramMainScreen()) main->LeaveFirstTaskToRestart();
  if (!LoadMenuScreen()) return false;
  if (!OpenStartFile(FullPath(options.commandLine.startFile))) return false;
  if (MainController* main = ProgramMainScreen()) main->OpenLeftFirstTask();
  ShowStartupMessages();
  return true;
}

bool ChoosePlatformFactory(StartupOptions& options) {
  DesktopServices& desktop = options.factory.desktop;
  if (!desktop.screenReader) desktop.screenReader = MakeAtSpiScreenReaderDetector();
  if (!desktop.highContrast) desktop.highContrast = MakeDesktopHighContrastDetector();
  const std::function<bool(int)> keys = options.modifierKeys
                                            ? options.modifierKeys
                                            : std::function<bool(int)>(DesktopModifierKeyDown);
  const FactoryInputs inputs{.screenReader = desktop.screenReader->ScreenReaderRunning(),
                             .invertDetection = options.commandLine.invertDetection,
                             .shiftAndControlHeld = keys(kShiftKey) && keys(kControlKey)};
  const bool highContrast = desktop.highContrast->HighContrastOn();
  std::function<bool()> ask = options.askAssistiveSoftware;
  if (!ask) {
    ask = [] {
      const MessageContent question{.text = std::string(kAssistiveSoftwareQuestion),
                                    .title = std::string(kAssistiveSoftwareTitle),
                                    .kind = static_cast<int>(kAssistiveSoftwareKind),
                                    .buttonSet = static_cast<int>(kAssistiveSoftwareButtons)};
      return RunMessageDialog(question, 0) == static_cast<int>(MessageAnswer::kYes);
    };
  }
  const bool accessible = UseAccessibleFactory(inputs, ask);
  options.factory.showCurrentTask = &ShowCurrentTask;
  if (!options.factory.fileManagerHost)
    options.factory.fileManagerHost = []() -> std::unique_ptr<FileManagerHost> {
      // Asked when the dialog opens, by then of the object the start made.
      CAppl* application = GetApplication();
      return application != nullptr ? MakeApplicationFileManagerHost(*application) : nullptr;
    };
  std::unique_ptr<WxFactory> made = accessible
                                        ? std::make_unique<AccFact>(std::move(options.factory))
                                        : std::make_unique<WxFactory>(std::move(options.factory));
  WxFactory& factory = WxFactory::Install(std::move(made));
  if (options.modifierKeys) IfaceSeams().modifierKeys = options.modifierKeys;
  // The desktop decides either way: the look outlives a start (read back when drawn).
  (void)factory.SetHighContrast(highContrast);
  if (accessible) {
    (void)factory.SetScreenReaderMode(true);  // no application yet to forbid it
    (void)Look().SetScreenReaderPresent(true);
  }
  return true;
}

std::string ResourceFolderOf(const std::string& executablePath) {
  wxFileName executable(FileSystemName(executablePath));
  wxString folder = executable.GetPath(wxPATH_GET_VOLUME);
  if (folder.empty()) folder = ".";
  wxFileName installed = wxFileName::DirName(folder);
  installed.AppendDir("..");
  installed.AppendDir("share");
  installed.AppendDir(executable.GetName());
  if (installed.DirExists()) {
    installed.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return FileSystemBytes(installed.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR));
  }
  return FileSystemBytes(folder + wxFileName::GetPathSeparator());
}

bool CheckInstallation(const std::string& programPath) {
  if (programPath.empty() || !wxFileName::FileExists(FileSystemName(programPath))) {
    QueueError(kStartFailedText);
    return false;
  }
  return StartApplicationObject(ResourceFolderOf(programPath));
}

bool CheckSystemFitness(const StartupOptions& options) {
  // GTK's own numbers: the library's platform information would first ask the distribution's
  // tools, which costs a quarter of a second at every start.
  const auto [major, minor] = options.toolkitVersion
                                  ? options.toolkitVersion()
                                  : std::pair{static_cast<int>(gtk_get_major_version()),
                                              static_cast<int>(gtk_get_minor_version())};
  const wxSize display = wxGetDisplaySize();
  const auto [width, height] = options.screenSize
                                   ? options.screenSize()
                                   : std::pair{display.GetWidth(), display.GetHeight()};
  const std::optional<SystemProblem> problem = CheckSystem(major, minor, width, height);
  if (!problem) return true;
  QueueError(problem->text, problem->okButton ? ButtonSet::kOk : ButtonSet::kDefault);
  return false;
}

bool CreateMainController(const EnvironmentOptions& environment) {
  WxFactory* factory = WxFactory::Current();
  if (factory == nullptr) return false;
  // The factory queued its reason (font, second instance, help) and left its code.
  if (!factory->InitEnvironment(environment)) return false;
  // Ended from outside while the font chooser of -L given empty showed: no main window.
  if (StartEndedFromOutside()) return false;
  return CreateMainScreen();
}

bool OpenStartFile(const std::string& startFile) {
  CAppl* application = GetApplication();
  if (application == nullptr) return false;
  ApplicationStartFile steps(*application);
  return ::OpenStartFile(steps, startFile);
}

void ShowStartupMessages() {
  if (!ShowQueueMessages()) {
    // Nothing of it stays behind unseen, whatever queued it before the queue.
    [[maybe_unused]] const bool early = ShowEarlyMessages();
  }
}

void ShowStartupFailure() {
  const bool fromQueue = ShowQueueMessages();
  const bool early = ShowEarlyMessages();
  if (!fromQueue && !early) {
    ShowFatalText(kStartFailedText);
  }
  ShutdownApplication();
}

void ShowFatalText(std::string_view text) {
  [[maybe_unused]] const int answer =
      RunMessageDialog(MessageContent{.text = std::string(text),
                                      .title = std::string(kErrorTitle),
                                      .kind = static_cast<int>(MessageKind::kError),
                                      .buttonSet = static_cast<int>(ButtonSet::kOk)},
                       1);  // OK alone
}

void ShutdownApplication() {
  CloseProgramScreens();
  [[maybe_unused]] const bool released = ReleaseDataModel();  // nothing is written at exit
  WxFactory::Shutdown();
  DestroyApplication();
}

void ShowCurrentTask() {
  if (MainController* main = ProgramMainScreen()) main->ShowCurrentTask();
}

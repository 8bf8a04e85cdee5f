#include "ui/factory/WxFactory.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include <wx/anybutton.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/snglinst.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/version.h>

#include "core/appl/CAppl.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/KeyState.h"
#include "core/iface/MessageSink.h"
#include "core/iface/PlatformServices.h"
#include "core/iface/ProgressDialogImp.h"
#include "product/appl/XRCAppl.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxText.h"
#include "ui/desktop/ModifierKeys.h"
#include "ui/dialogs/WxProgressDialog.h"
#include "ui/factory/FactoryRules.h"
#include "ui/factory/HelpBook.h"
#include "ui/factory/WxControlSplash.h"
#include "ui/factory/families/Printing.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"
#include "ui/screens/ModalSupport.h"
#include "ui/screens/WxControlScreen.h"

namespace {

constexpr int kPrintPageRows = 72;
// The about text's buffer for the platform line, terminator included.
constexpr int kPlatformTextCapacity = 128;

std::unique_ptr<WxFactory>& Installed() {
  static std::unique_ptr<WxFactory> factory;
  return factory;
}

// The factories alive, oldest first: the newest hears the controls that end.
std::vector<WxFactory*>& Living() {
  static std::vector<WxFactory*> factories;
  return factories;
}

DesktopServices WithDesktopDefaults(DesktopServices services) {
  if (!services.programLocation) services.programLocation = MakeProgramLocation();
  if (!services.calculator)
    services.calculator = MakeProcessCalculator(ConfiguredCalculatorCommand());
  if (!services.browser) services.browser = MakeOpenerBrowser();
  if (!services.clipboard) services.clipboard = MakeLibraryClipboard();
  return services;
}

void QueueError(std::string_view text) {
  QueueMessageDialog(MessageKind::kError, ButtonSet::kDefault, "", text);
}

// The window of the open progress dialog, the one window that takes input while a send runs:
// the dialog's own when it is a control, else its screen's, which is on top while it is open.
// Null without a progress dialog.
wxWindow* ProgressWindow() {
  ProgressDialogImp* dialog = IfaceSeams().progressDialog;
  if (dialog == nullptr) return nullptr;
  if (auto* control = dynamic_cast<WxPlatformControl*>(dialog)) return control->GetWindow();
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  return top != nullptr ? top->GetWindow() : nullptr;
}

}  // namespace

// --- life ----------------------------------------------------------------------------------------

WxFactory::WxFactory(FactoryParts parts)
    : desktop_(WithDesktopDefaults(std::move(parts.desktop))), parts_(std::move(parts)) {
  // The colour table with its built-in values, then the product's colours over it.
  Look().InitColourTable();
  for (const ProductColour& colour : kProductColours)
    SetColour(colour.index, colour.red, colour.green, colour.blue);
  ControlLook& look = CurrentControlLook();
  look.colour = [](int entry) { return Look().GetColour(entry); };
  look.standardFont = [] { return Look().Font(StandardFont::kStandard); };
  Living().push_back(this);
  WxPlatformControl::SetEndListener([](WxPlatformControl& control) {
    if (!Living().empty()) Living().back()->ForgetControl(control);
  });
  InstallModifierKeyQuery();
  BeginOperation();
}

WxFactory::~WxFactory() {
  if (splash_ != nullptr) splash_->Destroy();
  help_.reset();
  std::erase(Living(), this);
  if (Living().empty()) WxPlatformControl::SetEndListener({});
  if (IfaceSeams().platformFactory == this) IfaceSeams().platformFactory = nullptr;
}

WxFactory& WxFactory::Install(std::unique_ptr<WxFactory> factory) {
  Installed() = std::move(factory);
  IfaceSeams().platformFactory = Installed().get();
  return *Installed();
}

WxFactory* WxFactory::Current() { return dynamic_cast<WxFactory*>(GetPlatformFactory()); }

void WxFactory::Shutdown() {
  std::unique_ptr<WxFactory> factory = std::move(Installed());
  if (factory == nullptr || IfaceSeams().platformFactory == factory.get())
    IfaceSeams().platformFactory = nullptr;
  if (factory != nullptr) factory->instanceChecker_.reset();
  factory.reset();
  WxEventHandler::Release();
  if (wxTheApp != nullptr) {
    {
      wxWindowDisabler disabled;
      wxTheApp->ProcessIdle();  // pending events, and the windows ended meanwhile are deleted
    }
    wxLog::FlushActive();
    wxTheApp->ProcessIdle();
  }
  control_registry::Release();
  ReleaseControlLook();
  Look().ReleaseDrawingObjects();
}

void WxFactory::ForgetControl(const PlatformControl& control) {
  if (mainWindow_ != nullptr && static_cast<const PlatformControl*>(mainWindow_) == &control)
    mainWindow_ = nullptr;
  if (splash_ != nullptr && static_cast<const PlatformControl*>(splash_) == &control) {
    splash_ = nullptr;
    IfaceSeams().splash = nullptr;
  }
}

// --- start-up ------------------------------------------------------------------------------------

bool WxFactory::InitEnvironment(const EnvironmentOptions& options) {
  BeginOperation();
  if (options.fontFace) Look().SetFontFace(options.fontFace);
  if (!Look().ChooseFonts()) {
    QueueError(kNoFontText);
    SetStatusCode(1);
    return false;
  }
  if (IsAnotherInstanceRunning(options)) {
    QueueError(kSecondInstanceText);
    SetStatusCode(2);
    return false;
  }
  if (!InitHelpSystem(options)) {
    QueueError(kNoHelpText);
    SetStatusCode(3);
    // Shift held at start-up: the program runs without help.
    if (!IsModifierKeyDown(kShiftKey)) return false;
  }
  // Idle and interface-update events only for the windows that ask for them.
  wxUpdateUIEvent::SetUpdateInterval(-1);
  wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
  wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
  return true;
}

// The program's file name as the start names it, else the executable's.
std::string WxFactory::ProgramFileName(const EnvironmentOptions& options) const {
  if (!options.programFileName.empty()) return options.programFileName;
  if (const auto path = desktop_.programLocation->ExecutablePath())
    return FromWx(wxFileName(FileSystemName(*path)).GetFullName());
  return {};
}

// The check lives until the factory goes: while it does, a second start finds the name taken.
bool WxFactory::IsAnotherInstanceRunning(const EnvironmentOptions& options) {
  const wxString name =
      !options.instanceName.empty()
          ? FileSystemName(options.instanceName)
          : wxString::Format(".%s-%s", ToWx(ProgramFileName(options)), wxGetUserId());
  wxLogNull quiet;
  instanceChecker_.reset();
  instanceChecker_ = std::make_unique<wxSingleInstanceChecker>();
  // A lock that cannot be made cannot tell of another instance: the start goes on.
  if (!instanceChecker_->Create(name, FileSystemName(options.instanceFolder))) return false;
  return instanceChecker_->IsAnotherRunning();
}

bool WxFactory::InitHelpSystem(const EnvironmentOptions& options) {
  help_ = HelpBook::Open(options.helpBook);
  return help_ != nullptr;
}

PlatformControl* WxFactory::CreateSplash() {
  BeginOperation();
  if (wxDisplayDepth() <= 8 || Look().ScreenReaderMode()) return nullptr;
  if (splash_ != nullptr) splash_->Destroy();
  // Before the resources are open only the installation's reading of the GUI archive finds it.
  const wxBitmap picture = parts_.splashPicture ? parts_.splashPicture() : InstalledSplashPicture();
  // Without a picture there is no splash: a control without a window would take the user's
  // first key for its own end.
  if (!picture.IsOk()) return nullptr;
  splash_ = new WxControlSplash(picture);
  IfaceSeams().splash = splash_;
  return splash_;
}

void WxFactory::SetColour(int index, int red, int green, int blue) {
  BeginOperation();
  if (index < 0 || index >= kColourEntries) return;
  // A valid colour inside the table is always taken.
  (void)Look().SetColourEntry(
      index, wxColour(static_cast<unsigned char>(red), static_cast<unsigned char>(green),
                      static_cast<unsigned char>(blue)));
}

bool WxFactory::SetScreenReaderMode(bool on) {
  BeginOperation();
  if (Look().ScreenReaderMode() != on) (void)Look().SetScreenReaderMode(on);  // read back below
  return Look().ScreenReaderMode();
}

bool WxFactory::IsBusy() {
  BeginOperation();
  return wxIsBusy();
}

// --- web-service clients -----------------------------------------------------------------------

std::unique_ptr<WebserviceClient> WxFactory::MakeClient(
    const std::function<std::unique_ptr<WebserviceClient>()>& maker) {
  BeginOperation();
  std::unique_ptr<WebserviceClient> client = maker ? maker() : nullptr;
  if (client == nullptr) SetStatusCode(1);
  return client;
}

std::unique_ptr<WebserviceClient> WxFactory::CreateWebserviceClient() {
  return MakeClient(parts_.prefillClient);
}

std::unique_ptr<WebserviceClient> WxFactory::CreatePinServiceClient() {
  return MakeClient(parts_.pinClient);
}

void WxFactory::WaitForSendThread(SendWait& wait) {
  BeginOperation();
  if (wxTheApp == nullptr) {
    wait.Wait();
    return;
  }
  // Shared with the wake-up, which the sending thread hands to the event queue: it may still be
  // on its way when this wait has ended.
  struct Wake {
    bool ended = false;
    wxEventLoopBase* loop = nullptr;
  };
  const auto wake = std::make_shared<Wake>();
  wxGUIEventLoop loop;
  wake->loop = &loop;
  wait.OnFinished([wake] {
    wxTheApp->CallAfter([wake] {
      wake->ended = true;
      if (wake->loop != nullptr) wake->loop->ScheduleExit();
    });
  });
  {
    const FocusKeepingDisabler onlyProgress(ProgressWindow());
    // Annuleren stops the transfer itself; its end then ends this wait.
    const ProgressStopHook stopOnCancel([&wait] { wait.Stop(); });
    while (!wake->ended) loop.Run();
  }
  wake->loop = nullptr;
}

// --- printing ------------------------------------------------------------------------------------

void WxFactory::QueryPrintLineCount() {
  BeginOperation();
  SetStatusCode(kPrintPageRows);
}

void WxFactory::NewPrintPage() {
  BeginOperation();
  AppendPrintPage();
}

void WxFactory::EndPrintPage() { BeginOperation(); }

void WxFactory::BeginPrintJob() { BeginOperation(); }

void WxFactory::EndPrintJob() { BeginOperation(); }

// --- settings ------------------------------------------------------------------------------------

wxWindow* WxFactory::MainWindow() const {
  return mainWindow_ != nullptr ? mainWindow_->GetWindow() : nullptr;
}

bool WxFactory::GetScreenReaderMode() {
  BeginOperation();
  return Look().ScreenReaderMode();
}

bool WxFactory::GetScaleToScreen() {
  BeginOperation();
  return Look().ScaleToScreen();
}

bool WxFactory::SetScaleToScreen(bool on) {
  BeginOperation();
  if (Look().ScaleToScreen() == on) return on;
  wxWindow* main = MainWindow();
  if (auto* frame = dynamic_cast<wxTopLevelWindow*>(main))
    (void)frame->ShowFullScreen(on, wxFULLSCREEN_NOBORDER);  // a frame always switches
  (void)Look().SetScaleToScreenFlag(on, main);               // it changes: tested above
  if (parts_.showCurrentTask) parts_.showCurrentTask();
  if (main != nullptr) main->Refresh(true);
  return Look().ScaleToScreen();
}

bool WxFactory::GetHighContrast() {
  BeginOperation();
  return Look().HighContrast();
}

bool WxFactory::SetHighContrast(bool on) {
  BeginOperation();
  if (Look().SetHighContrast(on)) NotifyColoursChanged(MainWindow());
  return Look().HighContrast();
}

bool WxFactory::GetTooltipsEnabled() {
  BeginOperation();
  return Look().TooltipsEnabled();
}

bool WxFactory::SetTooltipsEnabled(bool on) {
  BeginOperation();
  if (Look().TooltipsEnabled() != on) Look().SetTooltipsEnabled(on);
  return Look().TooltipsEnabled();
}

int WxFactory::GetKeyModifierFlags() {
  BeginOperation();
  return keyModifierFlags_;
}

void WxFactory::SetKeyModifierFlags(int flags) {
  BeginOperation();
  keyModifierFlags_ = flags;
}

PlatformControl* WxFactory::GetMainScreen() {
  BeginOperation();
  return mainWindow_;
}

// --- texts ---------------------------------------------------------------------------------------

std::string WxFactory::GetCurrencySignText() {
  BeginOperation();
  if (!currencySign_) {
    const int code = Look().Fonts().CurrencySignCode();
    currencySign_ = code > 0 ? std::string(1, static_cast<char>(code)) : std::string("e");
  }
  return *currencySign_;
}

namespace {

// The widths fitted texts measured in a font (by its description), kept for the run: every
// screen fits the same captions again, and each measure lays the text out anew.
std::unordered_map<std::string, int>& FittedWidths(const wxFont& font) {
  static std::unordered_map<std::string, std::unordered_map<std::string, int>> widths;
  // Enough for the texts of the program in a few fonts.
  constexpr std::size_t kKept = 20000;
  auto& known = widths[font.IsOk() ? FontKey(font) : std::string()];
  if (known.size() >= kKept) known.clear();
  return known;
}

}  // namespace

void WxFactory::FitTextToWidth(std::string& text, int columns) {
  BeginOperation();
  if (text.size() <= 3) return;
  const wxFont& font = GetStandardFont();
  auto& known = FittedWidths(font);
  wxBitmap canvas;
  std::optional<wxMemoryDC> dc;  // made for the first text not measured before
  const auto measuring = [&]() -> wxMemoryDC& {
    if (!dc) {
      canvas.Create(1, 1);
      dc.emplace(canvas);
      if (font.IsOk()) dc->SetFont(font);
    }
    return *dc;
  };
  // The font's average character, measured once per font: the field's room in the text's font.
  static std::unordered_map<std::string, int> characters;
  const std::string fontKey = font.IsOk() ? FontKey(font) : std::string();
  auto character = characters.find(fontKey);
  if (character == characters.end())
    character = characters.emplace(fontKey, measuring().GetCharWidth()).first;
  const int limit = FieldPixels(columns, Look().Metrics().ColumnToPixels(1), character->second);
  ::FitTextToWidth(text, limit, [&](std::string_view part) {
    std::string key(part);
    if (const auto it = known.find(key); it != known.end()) return it->second;
    const int width = measuring().GetTextExtent(ToWx(part)).GetWidth();
    known.emplace(std::move(key), width);
    return width;
  });
  if (dc) dc->SelectObject(wxNullBitmap);
}

bool WxFactory::ConvertTextForPlatform(PlatformCopy way, int flag, std::string_view source,
                                       std::string& target, int size) {
  BeginOperation();
  return CopyTextForPlatform(way, flag, source, target, size);
}

std::string WxFactory::GetPlatformVersionText() {
  BeginOperation();
  return PlatformVersionText(FromWx(wxGetOsDescription()), FromWx(wxVERSION_STRING),
                             kPlatformTextCapacity);
}

// --- desktop services ----------------------------------------------------------------------------

namespace {

// Whether the toolkit keeps a pointer shape of its own in the window's native widget (the text
// cursor of a text field), which the busy cursor covered: only such a widget has to be told to
// set it again. Windows the library draws itself and the native controls below show their own
// cursor or their parent's.
bool HasToolkitCursor(const wxWindow& window) {
  return window.m_wxwindow == nullptr && dynamic_cast<const wxRadioButton*>(&window) == nullptr &&
         dynamic_cast<const wxCheckBox*>(&window) == nullptr &&
         dynamic_cast<const wxAnyButton*>(&window) == nullptr &&
         dynamic_cast<const wxStaticText*>(&window) == nullptr &&
         dynamic_cast<const wxStaticBitmap*>(&window) == nullptr;
}

// The text cursor of the text fields, made on first use by one restoring of the cursors.
class TextCursor {
 public:
  TextCursor() = default;
  ~TextCursor() {
    if (cursor_ != nullptr) g_object_unref(cursor_);
  }
  TextCursor(const TextCursor&) = delete;
  TextCursor& operator=(const TextCursor&) = delete;
  GdkCursor* For(GtkWidget* widget) {
    if (cursor_ == nullptr)
      cursor_ = gdk_cursor_new_from_name(gtk_widget_get_display(widget), "text");
    return cursor_;
  }

 private:
  GdkCursor* cursor_ = nullptr;
};

// A one-line text field's widget shows the text cursor in its text area while it is sensitive
// and none otherwise; told that its state changed, it sets that cursor again, but also lays its
// text out anew. Set here as the widget sets it. False for any other widget.
bool RestoreTextFieldCursor(wxWindow& window, TextCursor& text) {
  GtkWidget* widget = window.GetHandle();
  if (widget == nullptr || G_OBJECT_TYPE(widget) != GTK_TYPE_ENTRY) return false;
  if (!gtk_widget_get_realized(widget)) return true;
  GdkWindow* parent = gtk_widget_get_window(widget);  // the entry has no window of its own
  if (parent == nullptr) return true;
  GdkCursor* cursor = gtk_widget_is_sensitive(widget) ? text.For(widget) : nullptr;
  for (GList* child = gdk_window_peek_children(parent); child != nullptr; child = child->next) {
    GdkWindow* area = GDK_WINDOW(child->data);
    gpointer owner = nullptr;
    gdk_window_get_user_data(area, &owner);
    if (owner == widget) gdk_window_set_cursor(area, cursor);
  }
  return true;
}

void RestoreCursors(wxWindow& window, TextCursor& text) {
  // Without a cursor of its own a window shows its parent's: the busy cursor left none on it.
  if (window.GetCursor().IsOk() || !HasToolkitCursor(window))
    window.GTKUpdateCursor(false, true);
  else if (!RestoreTextFieldCursor(window, text))
    window.GTKUpdateCursor(false, false);
  for (wxWindow* child : window.GetChildren()) RestoreCursors(*child, text);
}

// The library ends its busy cursor by setting the cursor of every window of the program again
// and by telling every native widget without a cursor of its own to restyle itself so that it
// sets its toolkit cursor again: hundreds of widgets after each screen switch, and a text field
// lays its text out anew for it. Here the library only lowers its busy count (it restores
// nothing with no top-level window listed), and the cursors come back the same: the text fields'
// set as their widgets set them, the other widgets with a toolkit cursor told as before.
void EndBusyCursor() {
  std::vector<wxWindow*> topLevels(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
  wxTopLevelWindows.Clear();  // the windows stay; only the list's nodes go
  wxEndBusyCursor();
  for (wxWindow* window : topLevels) wxTopLevelWindows.Append(window);
  if (wxIsBusy()) return;  // an outer level still shows the busy cursor
  GdkDisplay* display = nullptr;
  TextCursor text;
  for (wxWindow* window : topLevels) {
    GtkWidget* widget = window->GetHandle();
    GdkWindow* native = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    if (native == nullptr) continue;
    gdk_window_set_cursor(native, nullptr);
    RestoreCursors(*window, text);
    if (display == nullptr) display = gdk_window_get_display(native);
  }
  if (display != nullptr) gdk_display_flush(display);
}

}  // namespace

void WxFactory::SetBusyCursor(bool on) {
  BeginOperation();
  if (on) {
    wxBeginBusyCursor();
  } else if (wxIsBusy()) {
    EndBusyCursor();
  }
}

namespace {

void RealizeTree(GtkWidget* widget, gpointer /*data*/) {
  gtk_widget_realize(widget);
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), RealizeTree, nullptr);
}

}  // namespace

void WxFactory::HoldContainer(PlatformControl* container, bool hold) {
  auto* control = dynamic_cast<WxPlatformControl*>(container);
  wxWindow* window = control != nullptr ? control->GetWindow() : nullptr;
  GtkWidget* widget = window != nullptr ? window->GetHandle() : nullptr;
  // Containers deleted meanwhile have left their hold.
  std::erase_if(held_, [](const wxWeakRef<wxWindow>& held) { return !held; });
  if (widget == nullptr) return;
  const auto at = std::find_if(held_.begin(), held_.end(),
                               [window](const auto& held) { return held.get() == window; });
  if (hold) {
    // Only a container whose parent is on screen: its hold ends with it mapped, so what it shows
    // is realised when the hold ends, as the focus and the sizes taken next need.
    GtkWidget* parent = gtk_widget_get_parent(widget);
    if (at != held_.end() || gtk_widget_get_mapped(widget) || parent == nullptr ||
        !gtk_widget_get_mapped(parent))
      return;
    held_.emplace_back(window);
    // Unmapped whatever wx shows meanwhile, and without a window: the toolkit realises a child
    // added to a realised container at once, styles it, and styles its siblings again.
    gtk_widget_set_child_visible(widget, FALSE);
    gtk_widget_unrealize(widget);
    return;
  }
  if (at == held_.end()) return;
  held_.erase(at);
  // Maps (and so realises) the container and its shown children when it is shown.
  gtk_widget_set_child_visible(widget, TRUE);
  // A parent that left the screen meanwhile: realised as the toolkit realises what is added to
  // a realised parent, so that the focus can be given at once.
  GtkWidget* parent = gtk_widget_get_parent(widget);
  if (!gtk_widget_get_realized(widget) && parent != nullptr && gtk_widget_get_realized(parent))
    RealizeTree(widget, nullptr);
}

int WxFactory::ShowHelpOrCalculator(int kind, std::string_view text) {
  BeginOperation();
  switch (kind) {
    case 0:
      if (desktop_.calculator->Start()) return 1;
      break;
    case 1:
      if (help_ != nullptr) return help_->Show(text) ? 1 : 0;
      break;
    default:
      return kind - 1;
  }
  SetStatusCode(1);
  return 0;
}

bool WxFactory::OpenUrl(std::string_view url, bool newWindow) {
  BeginOperation();
  const bool opened = desktop_.browser->Open(url, newWindow);
  if (!opened) SetStatusCode(1);
  return opened;
}

bool WxFactory::CopyToClipboard(std::string_view text) {
  BeginOperation();
  const bool placed = desktop_.clipboard->PutText(text);
  if (!placed) SetStatusCode(1);
  return placed;
}

void WxFactory::CloseHelp() { help_.reset(); }

void WxFactory::CloseMainWindow() {
  BeginOperation();
  wxWindow* main = MainWindow();
  if (main == nullptr) return;
  CloseHelp();
  main->Close(true);
}

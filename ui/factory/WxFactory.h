#pragma once
// The platform factory of the desktop user interface: the one door through which the form engine,
// the application object and the filing layer reach the windows and the desktop.
//   WxFactory   the ordinary factory
//     AccFact   for use with a screen reader: the families make their screen-reader variants
//               (ControlPlace::accessible), and it adds the extra label of a row's child
//
// One factory exists from the start-up's choice (Install) until Shutdown at exit. Constructing
// it readies the look-and-feel (the colour table, then the product's colours), points the
// control base at the look (ControlLook), hears every control that ends (to forget its main
// window and splash) and installs the keyboard as the program's key state. InitEnvironment
// chooses the fonts, checks that the program does not run twice and opens the help book.
//
// Status code: every operation first resets it to 0 (ForgetControl, the control base's
// bookkeeping, leaves it alone). A failure leaves a small positive code: 1 for a control no
// family makes yet, a service that failed or a client that cannot be made; InitEnvironment 1
// (no usable font), 2 (second instance) or 3 (no help); QueryPrintLineCount the rows of a page
// (72); a message dialog the user's answer.
//
// Every create operation is one call of its family's make function (ControlPlace.h): the
// families add their controls in their own files.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/bitmap.h>
#include <wx/weakref.h>

#include "core/iface/PlatformFactory.h"
#include "ui/desktop/DesktopServices.h"
#include "ui/factory/ControlPlace.h"
#include "ui/factory/WxPen.h"
#include "ui/factory/families/FileManager.h"

class HelpBook;
class WxControlScreen;
class WxControlSplash;
class wxSingleInstanceChecker;
class wxWindow;

// What the start-up hands the factory.
struct FactoryParts {
  // The desktop's services: the factory uses the calculator, the browser, the clipboard and the
  // program's location. Services left empty are the desktop's own.
  DesktopServices desktop;
  // The web-service clients of the two send paths (the filing layer's MakePrefillClient and
  // MakePinClient). Empty: no client (status 1).
  std::function<std::unique_ptr<WebserviceClient>()> prefillClient;
  std::function<std::unique_ptr<WebserviceClient>()> pinClient;
  // Reloads the current task's screen after the scaling changed (the application class's
  // ShowCurrentTask); empty: nothing.
  std::function<void()> showCurrentTask;
  // The picture of the splash; empty: the installation's (InstalledSplashPicture).
  std::function<wxBitmap()> splashPicture;
  // Makes the file manager's answers (the application object's); empty: a program without files.
  FileManagerHostMaker fileManagerHost;
};

// What InitEnvironment takes besides the factory; everything left empty is the program's own.
struct EnvironmentOptions {
  // The -L value of the command line: nothing when -L was not given, empty to ask with the font
  // dialog.
  std::optional<std::string> fontFace;
  // The single-instance name; empty: "." followed by the program's file name, "-" and the user's
  // login name.
  std::string instanceName;
  // Where the single-instance lock lives; empty: the user's home folder.
  std::string instanceFolder;
  // The help book (file-system bytes); empty: none (the program's start names the help file of
  // the application object's data-file table).
  std::string helpBook;
  // The program's file name in the single-instance name; empty: the executable's (the program's
  // start names the one of the application object's data-file table).
  std::string programFileName;
};

// The texts of a failed environment (Windows-1252).
inline constexpr std::string_view kNoFontText =
    "Het programma kan het eigen lettertype niet installeren en ook geen alternatief lettertype "
    "kiezen.\nVerminder het aantal ge\xEFnstalleerde lettertypen of installeer het lettertype "
    "'MS Sans Serif' via het configuratiescherm en start het programma opnieuw.";
inline constexpr std::string_view kSecondInstanceText = "U hebt het programma al gestart.";
inline constexpr std::string_view kNoHelpText =
    "Het programma kan het helpsysteem niet initialiseren.";

class WxFactory : public AbstractPlatformFactory {
 public:
  explicit WxFactory(FactoryParts parts = {});
  ~WxFactory() override;
  WxFactory(const WxFactory&) = delete;
  WxFactory& operator=(const WxFactory&) = delete;

  // --- the program's one factory ---------------------------------------------------------------
  // Makes the factory the program's (IfaceSeams().platformFactory) and keeps it until Shutdown.
  static WxFactory& Install(std::unique_ptr<WxFactory> factory);
  // The program's factory when it is one of these, else null.
  static WxFactory* Current();
  // At exit, while the toolkit still runs: the factory pointer is cleared, the single-instance
  // check, the factory and the dispatcher (held messages unshown) go, pending events are
  // processed with every window disabled (windows ending now are deleted), the log is flushed
  // and pending events are processed once more; then the window registry, the control base's
  // look and the look's fonts and bitmaps are released.
  static void Shutdown();

  // --- start-up ----------------------------------------------------------------------------------
  // In this order: the -L face goes to the font choice; the fonts are chosen (failure: status
  // 1); the single-instance check (another instance: status 2); the help book is opened
  // (failure: status 3, and unless Shift is held the answer is false); idle and interface-update
  // events go only to windows that ask for them. Each failure queues its error message.
  [[nodiscard]] bool InitEnvironment(const EnvironmentOptions& options = {});
  // Shows the splash when the display has more than 8 bits of colour and screen-reader mode is
  // off; answers it, or null.
  PlatformControl* CreateSplash();
  // The main window's or the splash's control forgets its pointer when it ends.
  void ForgetControl(const PlatformControl& control);
  // Sets entry 0 to 29 of the colour table (fully opaque); other indexes are ignored.
  void SetColour(int index, int red, int green, int blue);
  // When it changes: screen-reader mode is set (the form engine hears it). Answers the mode.
  bool SetScreenReaderMode(bool on);
  // Whether a busy cursor is active.
  [[nodiscard]] bool IsBusy();
  // The label a task entry puts next to itself.
  PlatformControl* CreateTaskLabel(BaseView* view, int textWidth, int rightAlign, int labelKind);
  // The help book while it is open (from InitEnvironment to CloseMainWindow), else null.
  HelpBook* Help() const { return help_.get(); }
  WxControlSplash* Splash() const { return splash_; }

  // --- AbstractPlatformFactory -------------------------------------------------------------------
  Pen& GetPen() override;
  PlatformControl* CreateMainWindow(BaseView* view, std::string_view title) override;
  PlatformControl* CreatePopupWindow(BaseView* view, std::string_view title) override;
  PlatformControl* CreateFileManagerDialog(BaseView* view, std::string_view fileName) override;
  PlatformControl* CreateProgressDialog(BaseView* view, std::string_view title) override;
  PlatformControl* CreateDirectoryDialog(BaseView* view, std::string_view folder) override;
  PlatformControl* CreateMenu(BaseView* view) override;
  PlatformControl* CreateContext(BaseView* view) override;
  PlatformControl* CreateContent(BaseView* view) override;
  PlatformControl* CreateCommitBar(BaseView* view) override;
  PlatformControl* CreateToolbar(BaseView* view) override;
  PlatformControl* CreatePanel(BaseView* view) override;
  PlatformControl* CreateNote(BaseView* view) override;
  PlatformControl* CreateTask(BaseView* view) override;
  PlatformControl* CreateSeparator(BaseView* view) override;
  PlatformControl* CreateInstruction(BaseView* view) override;
  PlatformControl* CreateBitmap(BaseView* view) override;
  PlatformControl* CreateGroup(BaseView* view) override;
  PlatformControl* CreatePeriodGroup(BaseView* view) override;
  PlatformControl* CreateBalanceGroup(BaseView* view) override;
  PlatformControl* CreateRadioGroup(BaseView* view) override;
  PlatformControl* CreateRow(BaseView* view, int rowHeight) override;
  PlatformControl* CreateListbox(BaseView* view, int listStyle, int listSize,
                                 int minimumWidth) override;
  PlatformControl* CreateListboxItem(BaseView* view, std::string_view caption) override;
  PlatformControl* CreateLabel(BaseView* view, int textWidth, int rightAlign,
                               int labelKind) override;
  PlatformControl* CreateHotspot(BaseView* view) override;
  PlatformControl* CreateButton(BaseView* view, int commandCode, std::string_view caption,
                                std::string_view toolTip) override;
  PlatformControl* CreateCheckbox(BaseView* view, int wrapWidth) override;
  PlatformControl* CreateRadio(BaseView* view, int itemNumber, int wrapWidth) override;
  PlatformControl* CreateTextInput(BaseView* view, int maxLength, int visibleWidth,
                                   CharacterClass characterClass) override;
  PlatformControl* CreateSoFiInput(BaseView* view, int minLength, int maxLength,
                                   int visibleWidth) override;
  PlatformControl* CreatePasswordInput(BaseView* view, int minLength, int maxLength,
                                       int visibleWidth) override;
  PlatformControl* CreatePincodeInput(BaseView* view, int minLength, int maxLength,
                                      int visibleWidth) override;
  PlatformControl* CreateDateInput(BaseView* view, int minLength, int maxLength,
                                   int visibleWidth) override;
  PlatformControl* CreateDayMonthInput(BaseView* view, int minLength, int maxLength,
                                       int visibleWidth) override;
  PlatformControl* CreateMultiInput(BaseView* view, int maxLength, int visibleWidth,
                                    int lineCount) override;
  PlatformControl* CreateNumberInput(BaseView* view, int maxLength, int visibleWidth) override;
  PlatformControl* CreatePercentageInput(BaseView* view, int maxLength, int visibleWidth) override;
  PlatformControl* CreateValueDisplay(BaseView* view, int maxLength, int visibleWidth) override;
  PlatformControl* CreateValueInput(BaseView* view, int maxLength, int visibleWidth,
                                    bool negativeAllowed) override;
  PlatformControl* CreateFactorInput(BaseView* view, int maxLength, int visibleWidth,
                                     bool negativeAllowed) override;
  PlatformControl* CreateBalanceInput(BaseView* view, int maxLength, int visibleWidth,
                                      int option) override;
  PlatformControl* CreateLine(BaseView* view, int length, bool horizontal,
                              int lineOperator) override;
  PlatformControl* CreateArrow(BaseView* view, int endColumn, int endRow, int mark) override;
  PlatformControl* CreateMessage(BaseView* view, std::string_view text, int kind, int buttonSet,
                                 std::string_view title, int helpTopic) override;
  // The toolkit's file dialog (open, several files, only existing ones) over the main window;
  // its one filter lists the extension in any mix of case.
  std::vector<std::string> SelectFiles(std::string_view title, std::string_view filterText,
                                       std::string_view extension,
                                       std::string_view folder) override;
  std::unique_ptr<WebserviceClient> CreateWebserviceClient() override;
  std::unique_ptr<WebserviceClient> CreatePinServiceClient() override;
  // Runs a nested event loop until the send's end wakes it, every window but the progress
  // dialog's disabled meanwhile: the windows paint and their timers run, only the progress
  // dialog takes input.
  void WaitForSendThread(SendWait& wait) override;
  PlatformControl* CreatePrint(PrintView* view, std::string_view outputName,
                               int printOption) override;
  PlatformControl* CreatePrintLine(BaseView* view, int row, int column, int style, int lineOperator,
                                   int thickness, int length, int lineStyle,
                                   bool horizontal) override;
  PlatformControl* CreatePrintArrow(BaseView* view, int row, int column, int style, int endRow,
                                    int endColumn, int extra) override;
  PlatformControl* CreatePrintString(BaseView* view, std::string_view text, int row, int column,
                                     int width) override;
  PlatformControl* CreatePrintCurrencySymbol(BaseView* view, int row, int column,
                                             std::string_view currencyCode) override;
  PlatformControl* CreatePrintFileTextLine(BaseView* view) override;
  void QueryPrintLineCount() override;
  void NewPrintPage() override;
  void EndPrintPage() override;
  void BeginPrintJob() override;
  void EndPrintJob() override;
  bool GetScreenReaderMode() override;
  bool GetScaleToScreen() override;
  // When it changes: the main window enters or leaves full-screen mode (without border, its bars
  // and caption stay), fonts and layout are rebuilt at the new scale, the current task's screen
  // is reloaded and the main window repainted.
  bool SetScaleToScreen(bool on) override;
  bool GetHighContrast() override;
  // When it changes: the colours follow, and the main window hears that they changed.
  bool SetHighContrast(bool on) override;
  bool GetTooltipsEnabled() override;
  bool SetTooltipsEnabled(bool on) override;
  // On first use the chosen font's currency sign, else "e"; the first answer stays.
  std::string GetCurrencySignText() override;
  // Measured in the standard font against the width in grid columns (FactoryRules.h).
  void FitTextToWidth(std::string& text, int columns) override;
  bool ConvertTextForPlatform(PlatformCopy way, int flag, std::string_view source,
                              std::string& target, int size) override;
  // The operating system's description and the toolkit's version: "<os>.\n<toolkit>.".
  std::string GetPlatformVersionText() override;
  int GetKeyModifierFlags() override;
  void SetKeyModifierFlags(int flags) override;
  PlatformControl* GetMainScreen() override;
  void SetBusyCursor(bool on) override;
  // A hidden container holds its new windows back: not realised (nor asked their style) as
  // each is added, but in one pass as the container shows when the hold ends; the hidden ones
  // not at all until they show. A container on screen is not held.
  void HoldContainer(PlatformControl* container, bool hold) override;
  // Kind 0: the calculator is started (not again while it runs); answers 1 when it runs. Kind
  // 1: the help at the section the text numbers, else the contents; answers 1 when shown. Other
  // kinds: kind - 1, nothing shown.
  int ShowHelpOrCalculator(int kind, std::string_view text) override;
  // Only https addresses open (the desktop's browser).
  bool OpenUrl(std::string_view url, bool newWindow) override;
  bool CopyToClipboard(std::string_view text) override;
  // With a main window: the help viewer closes and the book with it, and the main window is
  // closed (forced), which ends the main loop.
  void CloseMainWindow() override;

 protected:
  // Whether the families are asked for their screen-reader variants.
  [[nodiscard]] virtual bool Accessible() const { return false; }
  // Begins a create operation: the status code is reset, the pen read.
  ControlPlace Place(BaseView* view, bool accessible);
  ControlPlace Place(BaseView* view) { return Place(view, Accessible()); }

 private:
  [[nodiscard]] bool IsAnotherInstanceRunning(const EnvironmentOptions& options);
  [[nodiscard]] bool InitHelpSystem(const EnvironmentOptions& options);
  std::string ProgramFileName(const EnvironmentOptions& options) const;
  wxWindow* MainWindow() const;
  void CloseHelp();
  std::unique_ptr<WebserviceClient> MakeClient(
      const std::function<std::unique_ptr<WebserviceClient>()>& maker);

  WxControlScreen* mainWindow_ = nullptr;
  WxControlSplash* splash_ = nullptr;
  std::unique_ptr<HelpBook> help_;
  WxPen pen_;
  int keyModifierFlags_ = 0;
  std::vector<wxWeakRef<wxWindow>> held_;  // the held containers
  std::optional<std::string> currencySign_;
  std::unique_ptr<wxSingleInstanceChecker> instanceChecker_;
  DesktopServices desktop_;
  FactoryParts parts_;
};

class AccFact final : public WxFactory {
 public:
  using WxFactory::WxFactory;

  // The label the accessible factory puts in front of a row's child: it reads the child's label.
  PlatformControl* CreateExtraLabel(BaseView* owner, int textWidth, int rightAlign, int labelKind);

 protected:
  bool Accessible() const override { return true; }
};

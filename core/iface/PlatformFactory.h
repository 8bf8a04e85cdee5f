#pragma once
// The one door between the platform-neutral form engine and the user interface. Every view asks
// the factory for its control; the form engine and the application object also ask it for the
// platform's services (help, calculator, busy cursor, settings, clipboard, browser, printing,
// web-service clients). The user interface installs exactly one factory at start-up and removes
// it at exit; tests install the recording double of tests/support.
//
// Status code: every operation but GetStatusCode and SetStatusCode first resets the factory's
// status code to 0 (implementations begin each operation with BeginOperation()). A failure leaves
// a small positive code behind, a message dialog the user's answer (1 OK, 2 Yes, 3 No, 4 Cancel),
// QueryPrintLineCount the number of rows of a print page. Callers read it right after the call.
//
// Texts are the program's Windows-1252 bytes. Create operations answer a control that starts
// hidden (see PlatformControl for its life), or null.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/iface/WebserviceClient.h"

class BaseView;
class PlatformControl;
class PrintView;
class WebserviceClient;

// The characters a text input lets through (the numbers are the screen scripts').
enum class CharacterClass : int {
  kAny = 0,
  kAscii = 1,
  kAlpha = 2,
  kAlnum = 3,
  kDigit = 4,
  kLower = 5,
  kUpper = 6,
};

// Which way a text is copied for the platform: what the user typed becomes the stored text (tabs
// become blanks), and a stored text goes back. The values are the platform's mode numbers.
enum class PlatformCopy : int { kBack = 0, kTyped = 1 };

// The shared layout pen through which a view tells the factory where its next control goes. A
// view fills it right before each create operation.
class Pen {
 public:
  virtual ~Pen() = default;
  // The grid cell of the next control.
  virtual void SetCell(int row, int column) = 0;
  // The colour pair of the next control's controller: code 1 none, 2 to 6 colour-table codes,
  // 7 the value as an RGB colour. A row control paints its background with it.
  virtual void SetExtent(int code, int value) = 0;
  // The control that receives new controls (null for the main window).
  virtual void SetParent(PlatformControl* parent) = 0;
  virtual PlatformControl* GetParent() const = 0;
};

// The status code of the last factory operation, kept apart so every implementation resets it
// the same way.
class PlatformStatus {
 public:
  int GetStatusCode() const noexcept { return statusCode_; }
  void SetStatusCode(int code) noexcept { statusCode_ = code; }

 protected:
  // The first statement of every factory operation.
  void BeginOperation() noexcept { statusCode_ = 0; }

 private:
  int statusCode_ = 0;
};

class AbstractPlatformFactory : public PlatformStatus {
 public:
  virtual ~AbstractPlatformFactory() = default;

  virtual Pen& GetPen() = 0;

  // Screens and dialogs. Showing a popup or a dialog runs it modally; the file-manager dialog
  // then reports through PlatformControl::IsModified whether the user confirmed.
  virtual PlatformControl* CreateMainWindow(BaseView* view, std::string_view title) = 0;
  virtual PlatformControl* CreatePopupWindow(BaseView* view, std::string_view title) = 0;
  virtual PlatformControl* CreateFileManagerDialog(BaseView* view, std::string_view fileName) = 0;
  virtual PlatformControl* CreateProgressDialog(BaseView* view, std::string_view title) = 0;
  virtual PlatformControl* CreateDirectoryDialog(BaseView* view, std::string_view folder) = 0;

  // Areas, containers and decorations.
  virtual PlatformControl* CreateMenu(BaseView* view) = 0;
  virtual PlatformControl* CreateContext(BaseView* view) = 0;
  virtual PlatformControl* CreateContent(BaseView* view) = 0;
  virtual PlatformControl* CreateCommitBar(BaseView* view) = 0;
  virtual PlatformControl* CreateToolbar(BaseView* view) = 0;
  virtual PlatformControl* CreatePanel(BaseView* view) = 0;
  virtual PlatformControl* CreateNote(BaseView* view) = 0;
  virtual PlatformControl* CreateTask(BaseView* view) = 0;
  virtual PlatformControl* CreateSeparator(BaseView* view) = 0;
  virtual PlatformControl* CreateInstruction(BaseView* view) = 0;
  virtual PlatformControl* CreateBitmap(BaseView* view) = 0;
  virtual PlatformControl* CreateGroup(BaseView* view) = 0;
  virtual PlatformControl* CreatePeriodGroup(BaseView* view) = 0;
  virtual PlatformControl* CreateBalanceGroup(BaseView* view) = 0;
  virtual PlatformControl* CreateRadioGroup(BaseView* view) = 0;
  // A row at least rowHeight grid rows high (0: the default height).
  virtual PlatformControl* CreateRow(BaseView* view, int rowHeight) = 0;

  // Choices, labels and buttons. Each carries every value a control of its kind may use, so the
  // views need not know which of them a platform reads.
  // A drop-down list: the script's list style and list size, and the minimum width in columns
  // (0: as wide as its widest entry); the views give the list style as the width, since that is
  // the width the list prints at.
  virtual PlatformControl* CreateListbox(BaseView* view, int listStyle, int listSize,
                                         int minimumWidth) = 0;
  virtual PlatformControl* CreateListboxItem(BaseView* view, std::string_view caption) = 0;
  virtual PlatformControl* CreateLabel(BaseView* view, int textWidth, int rightAlign,
                                       int labelKind) = 0;
  // Always null: a hotspot lives in its label's text.
  virtual PlatformControl* CreateHotspot(BaseView* view) = 0;
  // The caption is empty when the view's text holds "@@" placeholders (it arrives through
  // SetText then). The tool tip is the button's accessible label, empty when it has none; a
  // platform falls back on the caption. The command codes 256 and 32773 give no control (null).
  virtual PlatformControl* CreateButton(BaseView* view, int commandCode, std::string_view caption,
                                        std::string_view toolTip) = 0;
  // The check box's option number is the width in columns its label wraps at (0: no wrapping).
  virtual PlatformControl* CreateCheckbox(BaseView* view, int wrapWidth) = 0;
  // A radio item: its number in its group (1 for the first) and the width in columns its label
  // wraps at (0: no wrapping).
  virtual PlatformControl* CreateRadio(BaseView* view, int itemNumber, int wrapWidth) = 0;

  // Inputs. They keep their text to the length and character class; numeric inputs ask their
  // view whether a digit fits.
  virtual PlatformControl* CreateTextInput(BaseView* view, int maxLength, int visibleWidth,
                                           CharacterClass characterClass) = 0;
  virtual PlatformControl* CreateSoFiInput(BaseView* view, int minLength, int maxLength,
                                           int visibleWidth) = 0;
  virtual PlatformControl* CreatePasswordInput(BaseView* view, int minLength, int maxLength,
                                               int visibleWidth) = 0;
  virtual PlatformControl* CreatePincodeInput(BaseView* view, int minLength, int maxLength,
                                              int visibleWidth) = 0;
  virtual PlatformControl* CreateDateInput(BaseView* view, int minLength, int maxLength,
                                           int visibleWidth) = 0;
  virtual PlatformControl* CreateDayMonthInput(BaseView* view, int minLength, int maxLength,
                                               int visibleWidth) = 0;
  virtual PlatformControl* CreateMultiInput(BaseView* view, int maxLength, int visibleWidth,
                                            int lineCount) = 0;
  virtual PlatformControl* CreateNumberInput(BaseView* view, int maxLength, int visibleWidth) = 0;
  virtual PlatformControl* CreatePercentageInput(BaseView* view, int maxLength,
                                                 int visibleWidth) = 0;
  virtual PlatformControl* CreateValueDisplay(BaseView* view, int maxLength, int visibleWidth) = 0;
  virtual PlatformControl* CreateValueInput(BaseView* view, int maxLength, int visibleWidth,
                                            bool negativeAllowed) = 0;
  virtual PlatformControl* CreateFactorInput(BaseView* view, int maxLength, int visibleWidth,
                                             bool negativeAllowed) = 0;
  virtual PlatformControl* CreateBalanceInput(BaseView* view, int maxLength, int visibleWidth,
                                              int option) = 0;

  // Lines and arrows on a screen.
  virtual PlatformControl* CreateLine(BaseView* view, int length, bool horizontal,
                                      int lineOperator) = 0;
  virtual PlatformControl* CreateArrow(BaseView* view, int endColumn, int endRow, int mark) = 0;

  // A message dialog (kind 1 information, 2 warning or question, 3 error; button sets 0 to 4).
  // Showing it runs it modally and leaves the answer (1 to 4) as the status code; while it runs,
  // its help topic is the program-wide help-topic override (PlatformServices.h).
  virtual PlatformControl* CreateMessage(BaseView* view, std::string_view text, int kind,
                                         int buttonSet, std::string_view title, int helpTopic) = 0;

  // The dialog in which the user chooses existing files, several at once, run modally over the
  // main window (when there is one): its title, the name of its one filter and the extension the
  // filter lists (".xrd": matched in either case), and the folder it opens in (file-system
  // bytes). Answers the chosen files' full paths (file-system bytes) in the dialog's order, as
  // many as were chosen; none when the user cancelled. Status 1 when no dialog could be shown.
  virtual std::vector<std::string> SelectFiles(std::string_view title, std::string_view filterText,
                                               std::string_view extension,
                                               std::string_view folder) = 0;

  // The clients of the two send paths (pre-fill and PIN); the caller owns them.
  virtual std::unique_ptr<WebserviceClient> CreateWebserviceClient() = 0;
  virtual std::unique_ptr<WebserviceClient> CreatePinServiceClient() = 0;
  // Waits on the user-interface thread until the sending thread's work ended. A user interface
  // keeps its windows responsive meanwhile: it processes their events while it waits, woken by
  // SendWait::OnFinished or between bounded waits, never by polling in a loop. Without one (the
  // base) the wait simply blocks.
  virtual void WaitForSendThread(SendWait& wait) {
    BeginOperation();
    wait.Wait();
  }

  // Printing. CreatePrint answers null and keeps the status code when its preparation fails;
  // showing the print control prints with preview, or writes the page lines to the output file
  // when an output name is given. The element controls are asked PrintDirect right after.
  virtual PlatformControl* CreatePrint(PrintView* view, std::string_view outputName,
                                       int printOption) = 0;
  virtual PlatformControl* CreatePrintLine(BaseView* view, int row, int column, int style,
                                           int lineOperator, int thickness, int length,
                                           int lineStyle, bool horizontal) = 0;
  virtual PlatformControl* CreatePrintArrow(BaseView* view, int row, int column, int style,
                                            int endRow, int endColumn, int extra) = 0;
  virtual PlatformControl* CreatePrintString(BaseView* view, std::string_view text, int row,
                                             int column, int width) = 0;
  virtual PlatformControl* CreatePrintCurrencySymbol(BaseView* view, int row, int column,
                                                     std::string_view currencyCode) = 0;
  virtual PlatformControl* CreatePrintFileTextLine(BaseView* view) = 0;
  // Leaves the number of rows of a print page (72) as the status code.
  virtual void QueryPrintLineCount() = 0;
  // The print run counts a status code of 0 afterwards as success.
  virtual void NewPrintPage() = 0;
  virtual void EndPrintPage() = 0;
  virtual void BeginPrintJob() = 0;
  virtual void EndPrintJob() = 0;

  // Environment and settings. Each setter answers the value the platform applied.
  [[nodiscard, gnu::warn_unused_result]] virtual bool GetScreenReaderMode() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool GetScaleToScreen() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool SetScaleToScreen(bool on) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool GetHighContrast() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool SetHighContrast(bool on) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool GetTooltipsEnabled() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool SetTooltipsEnabled(bool on) = 0;
  // The one-character text shown as currency sign.
  virtual std::string GetCurrencySignText() = 0;
  // Shortens a formatted value text to a width in columns (it may leave it unchanged).
  virtual void FitTextToWidth(std::string& text, int columns) = 0;
  // Copies the text into the target (see CopyTextForPlatform) and answers whether the platform
  // converted it.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ConvertTextForPlatform(
      PlatformCopy way, int flag, std::string_view source, std::string& target, int size) = 0;
  // A platform information text of at most 127 characters, for the about text.
  virtual std::string GetPlatformVersionText() = 0;
  // The modifier flags recorded for the key command being dispatched (1 Shift, 2 Control, 4 Alt).
  virtual int GetKeyModifierFlags() = 0;
  // Records the modifiers of the key command or message answer being processed (0 afterwards).
  virtual void SetKeyModifierFlags(int flags) = 0;
  // The main screen's control, or null.
  virtual PlatformControl* GetMainScreen() = 0;
  // Starts (true) or ends (false) one level of the busy cursor; calls nest.
  virtual void SetBusyCursor(bool on) = 0;
  // Starts (true) or ends (false) the making of a screen's windows in the hidden container:
  // the platform may leave what is made there to be realised in one pass when the container
  // shows at the end. Nothing by default.
  virtual void HoldContainer(PlatformControl* /*container*/, bool /*hold*/) {}
  // Kind 0 starts or raises the calculator; kind 1 opens the help at the section whose number
  // is the text (a number below 1, or no number, opens the contents).
  virtual int ShowHelpOrCalculator(int kind, std::string_view text) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool OpenUrl(std::string_view url,
                                                              bool newWindow) = 0;
  // Answers whether the text was placed on the clipboard.
  [[nodiscard, gnu::warn_unused_result]] virtual bool CopyToClipboard(std::string_view text) = 0;
  // Closes the help viewer and the main window, which ends the main loop.
  virtual void CloseMainWindow() = 0;
};

// The one factory (IfaceSeams().platformFactory), or null before start-up and after exit. Not
// owned here: the user interface owns its factory and installs it.
AbstractPlatformFactory* GetPlatformFactory() noexcept;

// The platform-neutral text copy behind ConvertTextForPlatform: at most size - 1 bytes (the
// whole text for a negative size); a typed text with the flag clear has every tab made a blank.
// Answers false: nothing was converted.
[[nodiscard]] bool CopyTextForPlatform(PlatformCopy way, int flag, std::string_view source,
                                       std::string& target, int size);

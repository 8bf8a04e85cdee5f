// The factory's create operations: each hands the view and the pen's place to its family's make
// function (ui/factory/families), and the file selection.
#include <cctype>

#include <wx/filedlg.h>
#include <wx/window.h>

#include "formengine/print/PrintViews.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxPlatformControl.h"
#include "ui/controls/WxText.h"
#include "ui/factory/WxFactory.h"
#include "ui/factory/families/Areas.h"
#include "ui/factory/families/Buttons.h"
#include "ui/factory/families/Choices.h"
#include "ui/factory/families/Drawings.h"
#include "ui/factory/families/FileManager.h"
#include "ui/factory/families/Inputs.h"
#include "ui/factory/families/Labels.h"
#include "ui/factory/families/Notes.h"
#include "ui/factory/families/Printing.h"
#include "ui/factory/families/Progress.h"
#include "ui/factory/families/Screens.h"
#include "ui/factory/families/Tasks.h"
#include "ui/screens/ModalSupport.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// The command codes for which no button is made.
constexpr int kNoButtonCodes[] = {256, 32773};

// The file dialog's one filter: "*" and the extension with every letter in either case
// (".xrd" lists "*.[xX][rR][dD]"), since the toolkit matches patterns case-sensitively.
wxString CaseFreeWildcard(std::string_view filterText, std::string_view extension) {
  // The pattern starts with "*" so any base name is accepted; with an empty extension it stays "*"
  // and the filter lists every file.
  wxString pattern = "*";
  for (const char c : extension) {
    // Casting to unsigned char keeps bytes above 0x7F out of the negative range, where
    // std::isalpha and std::tolower have undefined behaviour.
    const auto byte = static_cast<unsigned char>(c);
    // Only ASCII letters are bracketed; digits, the dot and any byte from 0x80 up go into the
    // pattern one at a time as they stand, so "x2" becomes "*[xX]2".
    if (std::isalpha(byte) != 0 && byte < 0x80) {
      pattern << '[' << static_cast<char>(std::tolower(byte))
              << static_cast<char>(std::toupper(byte)) << ']';
    } else {
      pattern << ToWx(std::string_view(&c, 1));
    }
  }
  // The toolkit reads the wildcard as description|pattern pairs, so this single pair gives the
  // dialog one filter: "Forms" and ".xrd" give "Forms|*.[xX][rR][dD]".
  return ToWx(filterText) + "|" + pattern;
}

// A control made in a content block that waited (formengine/views/BaseView.h). Answers it.
WxPlatformControl* InBlock(WxPlatformControl* made) {
  // Each step checks the one before, so no control made, a control without a window, or a window
  // without a parent all leave parent null.
  wxWindow* window = made != nullptr ? made->GetWindow() : nullptr;
  wxWindow* parent = window != nullptr ? window->GetParent() : nullptr;
  // The holder is the control wrapping the new control's parent window; only when its view heads a
  // block and the parent already has a sizer is that sizer dropped, and SetSizer's second argument
  // deletes the old sizer.
  const WxPlatformControl* holder = control_registry::ControlOf(parent);
  // A block laid out while it waited (hidden, empty) built a sizer without its children: it is
  // built again from all of them at the next layout.
  if (holder != nullptr && holder->GetView() != nullptr && holder->GetView()->HeadsBlock() &&
      parent->GetSizer() != nullptr)
    parent->SetSizer(nullptr, true);
  // The control is handed back unchanged in every case, so wrapping a Make call in InBlock never
  // changes what the caller receives.
  return made;
}

}  // namespace

// --- create operations -------------------------------------------------------------------------

ControlPlace WxFactory::Place(BaseView* view, bool accessible) {
  // Every create operation except CreateHotspot passes through here, so BeginOperation runs before
  // any family code. The pen's position and colour pair are copied now, so a family that changes
  // the pen afterwards does not change this place. A pen parent that is null or not a
  // WxPlatformControl gives a null parent.
  BeginOperation();
  return ControlPlace{.factory = *this,
                      .view = view,
                      .parent = dynamic_cast<WxPlatformControl*>(pen_.GetParent()),
                      .position = wxPoint(pen_.GetX(), pen_.GetY()),
                      .colourCode = pen_.ExtentCode(),
                      .colourValue = pen_.ExtentValue(),
                      .accessible = accessible};
}

// Like Place, it begins an operation before handing out the pen, so a family that sets the pen's
// parent directly (as the context line's title label does) is inside an operation too.
Pen& WxFactory::GetPen() {
  BeginOperation();
  return pen_;
}

PlatformControl* WxFactory::CreateMainWindow(BaseView* view, std::string_view title) {
  WxPlatformControl* made = MakeMainWindow(Place(view), title);
  // Only a made WxControlScreen is remembered; if the family made another kind or nothing, the
  // earlier main window stays, and CreateContent compares it with the top screen.
  if (auto* screen = dynamic_cast<WxControlScreen*>(made)) mainWindow_ = screen;
  return made;
}

PlatformControl* WxFactory::CreatePopupWindow(BaseView* view, std::string_view title) {
  return MakePopupWindow(Place(view), title);
}

PlatformControl* WxFactory::CreateFileManagerDialog(BaseView* view, std::string_view fileName) {
  // The file manager host from the factory's parts is handed to the dialog family along with the
  // place.
  return MakeFileManagerDialog(Place(view), fileName, parts_.fileManagerHost);
}

PlatformControl* WxFactory::CreateProgressDialog(BaseView* view, std::string_view title) {
  return MakeProgressDialog(Place(view), title);
}

PlatformControl* WxFactory::CreateDirectoryDialog(BaseView* view, std::string_view folder) {
  return MakeDirectoryDialog(Place(view), folder);
}

PlatformControl* WxFactory::CreateMenu(BaseView* view) { return MakeMenu(Place(view)); }

PlatformControl* WxFactory::CreateContext(BaseView* view) { return MakeContext(Place(view)); }

// The accessible content area belongs to the main window: a popup's is the ordinary one.
PlatformControl* WxFactory::CreateContent(BaseView* view) {
  // False while no main window has been made, or while another screen such as a popup is on top;
  // the ordinary content area is then made even when Accessible() is true.
  const bool mainOnTop = mainWindow_ != nullptr && WxControlScreen::GetTopScreen() == mainWindow_;
  return MakeContent(Place(view, Accessible() && mainOnTop));
}

PlatformControl* WxFactory::CreateCommitBar(BaseView* view) { return MakeCommitBar(Place(view)); }

PlatformControl* WxFactory::CreateToolbar(BaseView* view) { return MakeToolbar(Place(view)); }

PlatformControl* WxFactory::CreatePanel(BaseView* view) { return MakePanel(Place(view)); }

PlatformControl* WxFactory::CreateNote(BaseView* view) { return MakeNote(Place(view)); }

PlatformControl* WxFactory::CreateTask(BaseView* view) { return MakeTask(Place(view)); }

PlatformControl* WxFactory::CreateSeparator(BaseView* view) { return MakeSeparator(Place(view)); }

PlatformControl* WxFactory::CreateInstruction(BaseView* view) {
  // The result goes through InBlock, as for the groups, rows, labels, buttons, inputs and drawings
  // below; screens, menus, areas, listbox items, task labels, messages and print parts come
  // straight from their family.
  return InBlock(MakeInstruction(Place(view)));
}

PlatformControl* WxFactory::CreateBitmap(BaseView* view) {
  return InBlock(MakeBitmap(Place(view)));
}

PlatformControl* WxFactory::CreateGroup(BaseView* view) { return InBlock(MakeGroup(Place(view))); }

PlatformControl* WxFactory::CreatePeriodGroup(BaseView* view) {
  return InBlock(MakePeriodGroup(Place(view)));
}

PlatformControl* WxFactory::CreateBalanceGroup(BaseView* view) {
  return InBlock(MakeBalanceGroup(Place(view)));
}

PlatformControl* WxFactory::CreateRadioGroup(BaseView* view) {
  return InBlock(MakeRadioGroup(Place(view)));
}

PlatformControl* WxFactory::CreateRow(BaseView* view, int rowHeight) {
  return InBlock(MakeRow(Place(view), rowHeight));
}

PlatformControl* WxFactory::CreateListbox(BaseView* view, int listStyle, int listSize,
                                          int minimumWidth) {
  return InBlock(MakeListbox(Place(view), listStyle, listSize, minimumWidth));
}

PlatformControl* WxFactory::CreateListboxItem(BaseView* view, std::string_view caption) {
  return MakeListboxItem(Place(view), caption);
}

PlatformControl* WxFactory::CreateLabel(BaseView* view, int textWidth, int rightAlign,
                                        int labelKind) {
  return InBlock(MakeLabel(Place(view), textWidth, rightAlign, labelKind));
}

PlatformControl* WxFactory::CreateTaskLabel(BaseView* view, int textWidth, int rightAlign,
                                            int labelKind) {
  return MakeTaskLabel(Place(view), textWidth, rightAlign, labelKind);
}

// A hotspot lives in its label's text: there is no control to make.
PlatformControl* WxFactory::CreateHotspot(BaseView* /*view*/) {
  // The operation is begun just as Place would begin it for any other create call, but no control
  // is returned, so callers get nullptr for each hotspot.
  BeginOperation();
  return nullptr;
}

PlatformControl* WxFactory::CreateButton(BaseView* view, int commandCode, std::string_view caption,
                                         std::string_view toolTip) {
  // Place comes before the check, so an operation is begun even for a code without a button; 256
  // or 32773 then gives nullptr without calling MakeButton, and every other code is made and
  // passed through InBlock.
  const ControlPlace place = Place(view);
  for (const int none : kNoButtonCodes)
    if (commandCode == none) return nullptr;
  return InBlock(MakeButton(place, commandCode, caption, toolTip));
}

PlatformControl* WxFactory::CreateCheckbox(BaseView* view, int wrapWidth) {
  return InBlock(MakeCheckbox(Place(view), wrapWidth));
}

PlatformControl* WxFactory::CreateRadio(BaseView* view, int itemNumber, int wrapWidth) {
  return InBlock(MakeRadio(Place(view), itemNumber, wrapWidth));
}

PlatformControl* WxFactory::CreateTextInput(BaseView* view, int maxLength, int visibleWidth,
                                            CharacterClass characterClass) {
  return InBlock(MakeTextInput(Place(view), maxLength, visibleWidth, characterClass));
}

PlatformControl* WxFactory::CreateSoFiInput(BaseView* view, int minLength, int maxLength,
                                            int visibleWidth) {
  return InBlock(MakeSoFiInput(Place(view), minLength, maxLength, visibleWidth));
}

PlatformControl* WxFactory::CreatePasswordInput(BaseView* view, int minLength, int maxLength,
                                                int visibleWidth) {
  return InBlock(MakePasswordInput(Place(view), minLength, maxLength, visibleWidth));
}

PlatformControl* WxFactory::CreatePincodeInput(BaseView* view, int minLength, int maxLength,
                                               int visibleWidth) {
  return InBlock(MakePincodeInput(Place(view), minLength, maxLength, visibleWidth));
}

PlatformControl* WxFactory::CreateDateInput(BaseView* view, int minLength, int maxLength,
                                            int visibleWidth) {
  return InBlock(MakeDateInput(Place(view), minLength, maxLength, visibleWidth));
}

PlatformControl* WxFactory::CreateDayMonthInput(BaseView* view, int minLength, int maxLength,
                                                int visibleWidth) {
  return InBlock(MakeDayMonthInput(Place(view), minLength, maxLength, visibleWidth));
}

PlatformControl* WxFactory::CreateMultiInput(BaseView* view, int maxLength, int visibleWidth,
                                             int lineCount) {
  return InBlock(MakeMultiInput(Place(view), maxLength, visibleWidth, lineCount));
}

PlatformControl* WxFactory::CreateNumberInput(BaseView* view, int maxLength, int visibleWidth) {
  return InBlock(MakeNumberInput(Place(view), maxLength, visibleWidth));
}

PlatformControl* WxFactory::CreatePercentageInput(BaseView* view, int maxLength, int visibleWidth) {
  return InBlock(MakePercentageInput(Place(view), maxLength, visibleWidth));
}

PlatformControl* WxFactory::CreateValueDisplay(BaseView* view, int maxLength, int visibleWidth) {
  return InBlock(MakeValueDisplay(Place(view), maxLength, visibleWidth));
}

PlatformControl* WxFactory::CreateValueInput(BaseView* view, int maxLength, int visibleWidth,
                                             bool negativeAllowed) {
  return InBlock(MakeValueInput(Place(view), maxLength, visibleWidth, negativeAllowed));
}

PlatformControl* WxFactory::CreateFactorInput(BaseView* view, int maxLength, int visibleWidth,
                                              bool negativeAllowed) {
  return InBlock(MakeFactorInput(Place(view), maxLength, visibleWidth, negativeAllowed));
}

PlatformControl* WxFactory::CreateBalanceInput(BaseView* view, int maxLength, int visibleWidth,
                                               int option) {
  return InBlock(MakeBalanceInput(Place(view), maxLength, visibleWidth, option));
}

PlatformControl* WxFactory::CreateLine(BaseView* view, int length, bool horizontal,
                                       int lineOperator) {
  return InBlock(MakeLine(Place(view), length, horizontal, lineOperator));
}

PlatformControl* WxFactory::CreateArrow(BaseView* view, int endColumn, int endRow, int mark) {
  return InBlock(MakeArrow(Place(view), endColumn, endRow, mark));
}

PlatformControl* WxFactory::CreateMessage(BaseView* view, std::string_view text, int kind,
                                          int buttonSet, std::string_view title, int helpTopic) {
  return MakeMessage(Place(view), text, kind, buttonSet, title, helpTopic);
}

std::vector<std::string> WxFactory::SelectFiles(std::string_view title, std::string_view filterText,
                                                std::string_view extension,
                                                std::string_view folder) {
  // The dialog is no control, but the call still begins an operation like the create calls.
  BeginOperation();
  // The dialog is parented to this window, which the run object below also receives.
  wxWindow* over = WindowToStandOver();
  // The folder goes through FileSystemName before the dialog opens there; no file name is preset,
  // and the flags allow several files but only existing ones.
  wxFileDialog dialog(over, ToWx(title), FileSystemName(std::string(folder)), wxEmptyString,
                      CaseFreeWildcard(filterText, extension),
                      wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
  bool confirmed = false;
  {
    // The run object exists only while ShowModal runs: the inner block ends it before the chosen
    // paths are read.
    const LibraryDialogRun run(over);
    confirmed = dialog.ShowModal() == wxID_OK;
  }
  // A dialog that was not confirmed with OK gives an empty list, without reading any paths.
  if (!confirmed) return {};
  wxArrayString paths;
  dialog.GetPaths(paths);
  std::vector<std::string> chosen;
  chosen.reserve(paths.size());
  // fn_str converts each full path to the file system's narrow encoding.
  for (const wxString& path : paths) chosen.emplace_back(path.fn_str());
  return chosen;
}

PlatformControl* WxFactory::CreatePrint(PrintView* view, std::string_view outputName,
                                        int printOption) {
  // The view is passed twice: inside the place as a BaseView for the common fields, and typed as a
  // PrintView for the print family.
  return MakePrint(Place(view), view, outputName, printOption);
}

PlatformControl* WxFactory::CreatePrintLine(BaseView* view, int row, int column, int style,
                                            int lineOperator, int thickness, int length,
                                            int lineStyle, bool horizontal) {
  return MakePrintLine(Place(view), row, column, style, lineOperator, thickness, length, lineStyle,
                       horizontal);
}

PlatformControl* WxFactory::CreatePrintArrow(BaseView* view, int row, int column, int style,
                                             int endRow, int endColumn, int extra) {
  return MakePrintArrow(Place(view), row, column, style, endRow, endColumn, extra);
}

PlatformControl* WxFactory::CreatePrintString(BaseView* view, std::string_view text, int row,
                                              int column, int width) {
  return MakePrintString(Place(view), text, row, column, width);
}

PlatformControl* WxFactory::CreatePrintCurrencySymbol(BaseView* view, int row, int column,
                                                      std::string_view currencyCode) {
  return MakePrintCurrencySymbol(Place(view), row, column, currencyCode);
}

PlatformControl* WxFactory::CreatePrintFileTextLine(BaseView* view) {
  return MakePrintFileTextLine(Place(view));
}

PlatformControl* AccFact::CreateExtraLabel(BaseView* owner, int textWidth, int rightAlign,
                                           int labelKind) {
  // Made with the owner's place like CreateTaskLabel, not passed through InBlock as CreateLabel's
  // result is.
  return MakeExtraLabel(Place(owner), textWidth, rightAlign, labelKind);
}

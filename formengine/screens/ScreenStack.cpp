/*
 * Keeps the program's screens as a stack of entries, each owning a screen and the view that had
 * the focus when it opened. CloseScreen never closes the bottom screen, which is where
 * CreateMainScreen puts the main one. Opening disables the screen below and pushes before calling
 * Open. Closing pops first, then closes, and gives scope, pen parent and focus to the new top. The
 * remaining methods forward the engine's questions to the current screen, its content or the main
 * screen.
 */
#include "formengine/screens/ScreenStack.h"

#include <algorithm>
#include <utility>

#include "core/gom/TransLog.h"
#include "core/iface/PlatformFactory.h"
#include "core/root/CGOM.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/BarControllers.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/DialogScreens.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/NoteController.h"
#include "formengine/screens/PopupController.h"
#include "formengine/views/BaseView.h"

namespace {

// The popup "BESTAND" the toolbar's file button opens.
constexpr std::string_view kFilePopup = "BESTAND";

// A null screen or view sets a null parent rather than leaving the old one.
void SetPenParent(const ScreenController* screen) {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  if (factory == nullptr) return;
  PlatformControl* control =
      screen != nullptr && screen->View() != nullptr ? screen->View()->Control() : nullptr;
  factory->GetPen().SetParent(control);
}

// True when the data root is a foreign file, and false without a root. The file manager's open and
// close compare this flag.
bool RootStateFlag() {
  const CGOM* root = EngineDataRoot();
  return root != nullptr && root->IsForeignFile();
}

}  // namespace

// previousStack_ is read in the initializer, before the body replaces Engine().screens, so it
// holds the earlier stack.
ProgramScreenStack::ProgramScreenStack(ScriptIncludeSource& entries)
    : entries_(entries), previousStack_(Engine().screens) {
  Engine().screens = this;
}

// Engine().screens is put back only when it still points at this stack.
ProgramScreenStack::~ProgramScreenStack() {
  while (!screens_.empty()) {
    // The top screen's children go first, then the screen itself.
    Entry top = std::move(screens_.back());
    screens_.pop_back();
    top.screen->DeleteChildren();
    top.screen.reset();
  }
  main_ = nullptr;
  if (Engine().screens == this) Engine().screens = previousStack_;
}

// A second call returns the existing main screen. It is inserted at the front so that it lies
// below any screens already pushed, and its entry has no focus to restore.
MainController& ProgramScreenStack::CreateMainScreen() {
  if (main_ != nullptr) return *main_;
  auto made = std::make_unique<MainController>(entries_);
  main_ = made.get();
  screens_.insert(screens_.begin(), Entry{std::move(made), nullptr});
  main_->CreateView();
  return *main_;
}

ScreenController* ProgramScreenStack::Current() const {
  return screens_.empty() ? nullptr : screens_.back().screen.get();
}

// Starts at 1 because the bottom screen has nothing below it; the bottom screen, or one not on the
// stack, gives null.
ScreenController* ProgramScreenStack::Below(const ScreenController* screen) const {
  for (std::size_t i = 1; i < screens_.size(); ++i)
    if (screens_[i].screen.get() == screen) return screens_[i - 1].screen.get();
  return nullptr;
}

bool ProgramScreenStack::IsOnStack(const ScreenController* screen) const {
  return std::ranges::any_of(screens_,
                             [screen](const Entry& entry) { return entry.screen.get() == screen; });
}

AreaScreen* ProgramScreenStack::CurrentAreaScreen() const {
  return dynamic_cast<AreaScreen*>(Current());
}

// --- opening and closing --------------------------------------------------------------------

bool ProgramScreenStack::OpenScreen(std::unique_ptr<ScreenController> screen,
                                    std::optional<std::string_view> name,
                                    std::string_view scopePath) {
  if (screen == nullptr) return false;
  ScreenController* below = Current();
  SetPenParent(below);
  const ScopedBusyCursor busy;
  ScreenController* opened = screen.get();
  if (below != nullptr && below->View() != nullptr) below->View()->Disable();
  screens_.push_back(Entry{std::move(screen), Engine().focusedView});
  // The screen is pushed with the focused view before Open runs, so during Open it is Current()
  // and a dialog that runs can close itself through the stack.
  if (opened->Open(name, scopePath)) return true;
  // A dialog that ran closes itself; one that could not open is closed here.
  if (IsOnStack(opened) && Current() == opened) CloseScreen();
  return false;
}

void ProgramScreenStack::CloseScreen() {
  if (screens_.size() < 2) return;  // the main screen stays
  const ScopedBusyCursor busy;
  // The screen below is enabled again, undoing the Disable in OpenScreen.
  ScreenController* below = screens_[screens_.size() - 2].screen.get();
  if (BaseView* view = below->View()) {
    // One put out of sight on purpose stays so (the popup that asked for a print: its accept
    // closes it once the print ended); one in sight is brought up to date.
    if (view->IsShown()) view->Show();
    view->Enable();
  }
  // The screen leaves the stack before it closes: while its areas go, the screen below is the
  // current one.
  Entry top = std::move(screens_.back());
  screens_.pop_back();
  top.screen->Close();
  // ChangedOnAccept is read before reset destroys the popup. The refresh waits until scope and pen
  // parent follow the screen below.
  const auto* popup = dynamic_cast<const PopupController*>(top.screen.get());
  const bool changed = popup != nullptr && popup->ChangedOnAccept();
  top.screen.reset();
  AreaScreen* current = CurrentAreaScreen();
  SetCurrentScope(current != nullptr && current->Content() != nullptr ? &current->Content()->Scope()
                                                                      : nullptr);
  SetPenParent(Current());
  if (changed && current != nullptr) current->RefreshAreas(false, true);
  BaseView* focus = top.focus;
  // The view that was focused when the closed screen opened gets the focus back if it can.
  // Otherwise the focus moves forward from that view's controller's parent, or from the start when
  // no view was stored.
  if (focus != nullptr && focus->Activate()) return;
  BaseController* from = focus != nullptr ? focus->Controller()->Parent() : nullptr;
  if (ScreenController* screen = Current()) screen->FocusForward(from);
}

// The refresh runs on whatever is current after the close, even when the close did nothing.
void ProgramScreenStack::CloseScreenRefreshCurrent() {
  CloseScreen();
  if (AreaScreen* current = CurrentAreaScreen()) current->RefreshAreas(false, true);
}

// The screen below refreshes before the top one closes. With fewer than two screens nothing
// happens, not even a close.
void ProgramScreenStack::CloseScreenRefreshPrevious() {
  if (screens_.size() < 2) return;
  if (auto* below = dynamic_cast<AreaScreen*>(screens_[screens_.size() - 2].screen.get()))
    below->RefreshAreas(false, true);
  CloseScreen();
}

// Accept passes true and Cancel false. If the foreign-file flag changed since
// OpenFileManagerScreen, the transaction log is marked changed, and the root's SpareHook then gets
// 1 or 0.
void ProgramScreenStack::CloseFileManagerScreen(bool refresh) {
  CloseScreen();
  ApplicationHost* application = Engine().application;
  if (refresh && application != nullptr) application->RefreshAfterLoad();
  if (RootStateFlag() != fileManagerRootState_) TransLogSetChanged(true);
  if (CGOM* root = EngineDataRoot()) root->SpareHook(GomValue::FromInt(refresh ? 1 : 0));
}

bool ProgramScreenStack::OpenPopupScreen(std::string_view name, std::string_view scopePath) {
  return OpenScreen(std::make_unique<PopupController>(entries_), name, scopePath);
}

bool ProgramScreenStack::OpenFileScreen() { return OpenPopupScreen(kFilePopup, {}); }

bool ProgramScreenStack::OpenFileManagerScreen(std::optional<std::string_view> fileName) {
  // Opening goes on when the focused view accepts or, failing that, when
  // engine::ShowQueuedUntilRefused returns true. The flag is saved for CloseFileManagerScreen to
  // compare.
  if (!FocusedViewAccepts() && !engine::ShowQueuedUntilRefused()) return false;
  fileManagerRootState_ = RootStateFlag();
  return OpenScreen(std::make_unique<FileManagerController>(), fileName, {});
}

bool ProgramScreenStack::OpenProgressScreen() {
  return OpenScreen(std::make_unique<ProgressDialogController>(), std::nullopt, {});
}

bool ProgramScreenStack::ChooseDirectory(std::string_view folder) {
  if (!OpenScreen(std::make_unique<DirectoryDialogController>(), folder, {})) return false;
  // DirectoryDialogController::Open does not show its view, so it is shown here once the open
  // succeeded.
  if (ScreenController* dialog = Current(); dialog != nullptr && dialog->View() != nullptr)
    dialog->View()->Show();
  return true;
}

// --- the current screen ---------------------------------------------------------------------

BaseController* ProgramScreenStack::CurrentScreen() { return Current(); }

BaseController* ProgramScreenStack::MainScreen() { return main_; }

GomScope* ProgramScreenStack::ContentScope() {
  AreaScreen* current = CurrentAreaScreen();
  return current != nullptr && current->Content() != nullptr ? &current->Content()->Scope()
                                                             : nullptr;
}

void ProgramScreenStack::ReevaluateBindings() {
  if (AreaScreen* current = CurrentAreaScreen()) current->ReevaluateBindings();
}

// Every entry that stored this view loses it, so CloseScreen falls back to FocusForward instead of
// activating it.
void ProgramScreenStack::ForgetView(const BaseView* view) {
  for (Entry& entry : screens_)
    if (entry.focus == view) entry.focus = nullptr;
}

// These forwarders answer false when the stack is empty.
bool ProgramScreenStack::Accept() {
  ScreenController* current = Current();
  return current != nullptr && current->Accept();
}

bool ProgramScreenStack::DefaultAction() {
  ScreenController* current = Current();
  return current != nullptr && current->DefaultAction();
}

bool ProgramScreenStack::Cancel() {
  ScreenController* current = Current();
  return current != nullptr && current->Cancel();
}

bool ProgramScreenStack::ConfirmLeave() {
  AreaScreen* current = CurrentAreaScreen();
  return current == nullptr || current->ConfirmLeave(nullptr);  // true: no content to leave
}

bool ProgramScreenStack::HasNewerHistory() {
  ScreenController* current = Current();
  return current != nullptr && current->HistoryNextController() != nullptr;
}

bool ProgramScreenStack::HistoryForward() {
  ScreenController* current = Current();
  return current != nullptr && current->HistoryForward();
}

bool ProgramScreenStack::HasOlderHistory() {
  ScreenController* current = Current();
  return current != nullptr && current->HistoryPreviousController() != nullptr;
}

bool ProgramScreenStack::HistoryBack() {
  ScreenController* current = Current();
  return current != nullptr && current->HistoryBack();
}

BaseController* ProgramScreenStack::ContentPanel() {
  AreaScreen* current = CurrentAreaScreen();
  return current != nullptr && current->Content() != nullptr ? current->Content()->Panel()
                                                             : nullptr;
}

bool ProgramScreenStack::SwitchFocusArea(bool direction) {
  AreaScreen* current = CurrentAreaScreen();
  return current != nullptr && current->SwitchFocusArea(direction);
}

// Gives nullopt rather than an empty name when the current screen has no content or is not an area
// screen.
std::optional<std::string> ProgramScreenStack::ContentScreenName() {
  AreaScreen* current = CurrentAreaScreen();
  if (current == nullptr || current->Content() == nullptr) return std::nullopt;
  return current->Content()->ScreenName();
}

std::string ProgramScreenStack::CurrentScreenText() {
  ScreenController* current = Current();
  return current != nullptr ? current->ViewText() : std::string();
}

void ProgramScreenStack::ShowCurrentScreenView() {
  if (ScreenController* current = Current(); current != nullptr && current->View() != nullptr)
    current->View()->Show();
}

// --- the main screen ------------------------------------------------------------------------

void ProgramScreenStack::RestartTasks(bool fromFirst) {
  // Main-screen calls do nothing, and queries give null or false, before CreateMainScreen or when
  // the toolbar or note is missing.
  if (main_ != nullptr) main_->RestartTasks(fromFirst);
}

bool ProgramScreenStack::IsToolbarButtonReady(ToolbarCommand command) {
  return main_ != nullptr && main_->Toolbar() != nullptr &&
         main_->Toolbar()->IsButtonReady(command);
}

void ProgramScreenStack::MarkToolbarButton(ToolbarCommand command, int value) {
  if (main_ == nullptr || main_->Toolbar() == nullptr) return;
  main_->Toolbar()->MarkButton(command, value != 0);
}

ViewOwner* ProgramScreenStack::NoteInstruction() {
  return main_ != nullptr && main_->Note() != nullptr ? main_->Note()->ShownInstruction() : nullptr;
}

void ProgramScreenStack::HideNote() {
  if (main_ != nullptr) main_->HideNote();
}

bool ProgramScreenStack::HasNote() { return main_ != nullptr && main_->Note() != nullptr; }

void ProgramScreenStack::SetNoteText(std::string_view text) {
  if (main_ != nullptr && main_->Note() != nullptr) main_->Note()->SetText(text);
}

void ProgramScreenStack::ShowNoteInstruction(BaseController& instruction) {
  if (main_ != nullptr && main_->Note() != nullptr) main_->Note()->ShowInstruction(&instruction);
}

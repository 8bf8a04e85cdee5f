#include "formengine/views/BaseView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/gom/TransLog.h"
#include "core/iface/PlatformFactory.h"
#include "core/iface/PlatformServices.h"
#include "formengine/FormEngineContext.h"
#include "formengine/views/AreaViews.h"
#include "formengine/views/ContainerViews.h"

namespace {

// The placeholders' buffer of a pushed text, with its terminator.
constexpr int kPlaceholderCapacity = 1024;

[[nodiscard]] bool ScreenReaderMode() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  return factory != nullptr && factory->GetScreenReaderMode();
}

// Opens something only when the focused field lets the focus go; otherwise shows why not.
template <typename Open>
void OpenWhenFocusedAccepts(Open open) {
  if (!FocusedViewAccepts()) {
    engine::ShowQueued();
    return;
  }
  // A screen that does not open says so through the queue.
  [[maybe_unused]] const bool opened = open();
}

[[nodiscard]] bool ToolbarButtonReady(ToolbarCommand command) {
  ScreenStack* screens = Engine().screens;
  return screens != nullptr && screens->IsToolbarButtonReady(command);
}

// Whether the owner lies inside the screen (the screens name a screen by its controller).
[[nodiscard]] bool LiesInside(const ViewOwner& owner, const BaseController* screen) {
  for (ViewOwner* o = owner.Parent(); o != nullptr; o = o->Parent())
    if (o->Controller() == screen) return true;
  return false;
}

}  // namespace

BaseView::BaseView(ViewOwner& owner) : owner_(&owner) {}

BaseView::~BaseView() {
  if (Engine().focusedView == this) Engine().focusedView = nullptr;
  FrameView::ForgetEverywhere(this);
  if (PlatformControl* control = std::exchange(control_, nullptr)) control->Destroy();
  if (ScreenStack* screens = Engine().screens) screens->ForgetView(this);
}

AbstractPlatformFactory* BaseView::Factory() { return GetPlatformFactory(); }

BaseView* BaseView::ParentView() const {
  ViewOwner* parent = owner_->Parent();
  return parent != nullptr ? parent->OwnOrNearestView() : nullptr;
}

// --- the control ----------------------------------------------------------------------------

void BaseView::CreateControl() { PlaceAtPen(); }

void BaseView::PlaceAtPen() {
  AbstractPlatformFactory* factory = Factory();
  // A container without a view (a plain group) has no window: its children stand in the window
  // of the nearest container that has one, at their cell in the group moved by the group's own
  // cell. Left to the pen's last parent they would land inside the row made just before.
  int row = owner_->Row();
  int column = owner_->Column();
  const ViewOwner* parent = owner_->Parent();
  for (; parent != nullptr && parent->View() == nullptr; parent = parent->Parent()) {
    row += parent->Row();
    column += parent->Column();
  }
  if (factory == nullptr || parent == nullptr) return;
  Pen& pen = factory->GetPen();
  pen.SetParent(parent->View()->NearestControl());
  pen.SetCell(row, column);
  const ColourPair colour = owner_->Size();
  pen.SetExtent(colour.code, static_cast<int>(colour.value));
}

void BaseView::AdoptControl(PlatformControl* control) {
  if (control == nullptr) return;
  control_ = control;
  control_->SetView(this);
  if (!std::exchange(waiting_, false)) {
    shown_ = false;
    enabled_ = true;
    contentPending_ = true;
    return;
  }
  // What the view was told while it waited; the content follows at its next Show.
  if (std::exchange(textUnpushed_, false) && textCopy_) control_->SetText(*textCopy_);
  if (!enabled_) control_->Disable();
  if (shown_) control_->Show();
}

void BaseView::DestroyControl() {
  if (PlatformControl* control = std::exchange(control_, nullptr)) control->Destroy();
  shown_ = false;
  enabled_ = true;
  waiting_ = false;
  blockHead_ = false;
  textUnpushed_ = false;
}

// --- controls made when first shown ----------------------------------------------------------

bool BaseView::HeadsBlock() const {
  const BaseView* parent = ParentView();
  return dynamic_cast<const PanelView*>(parent) != nullptr &&
         dynamic_cast<const ContentView*>(parent->ParentView()) != nullptr;
}

void BaseView::WaitForShow(bool head) {
  blockHead_ = head;
  // A head made early, in its place, for a block below it that was shown (ViewMaking.cpp) keeps
  // its control: only what it holds waits.
  if (control_ != nullptr) return;
  waiting_ = true;
  shown_ = false;
  enabled_ = true;
  contentPending_ = true;
  textUnpushed_ = false;
}

void BaseView::MakeWaitingBlock() {
  if (!IsWaitingForShow()) return;
  for (BaseView* view = this; view != nullptr; view = view->ParentView()) {
    if (!view->blockHead_) continue;
    view->blockHead_ = false;
    // The pen stays where the screen left it (a popup made next is placed on the screen).
    AbstractPlatformFactory* factory = Factory();
    Pen* pen = factory != nullptr ? &factory->GetPen() : nullptr;
    PlatformControl* penParent = pen != nullptr ? pen->GetParent() : nullptr;
    view->owner_->MakeViewBlock();
    if (pen != nullptr) pen->SetParent(penParent);
    return;
  }
  waiting_ = false;  // no block above waits any more: nothing will make this control
}

PlatformControl* BaseView::NearestControl() const {
  if (control_ != nullptr) return control_;
  for (const ViewOwner* o = owner_->Parent(); o != nullptr; o = o->Parent())
    if (o->View() != nullptr && o->View()->control_ != nullptr) return o->View()->control_;
  return nullptr;
}

// --- showing --------------------------------------------------------------------------------

void BaseView::Show() {
  if (control_ == nullptr && waiting_) MakeWaitingBlock();
  if (contentPending_) {
    UpdateControl();
    contentPending_ = false;
  }
  if (shown_) return;
  if (control_ != nullptr) control_->Show();
  shown_ = true;
  if (const ViewOwner* instruction = owner_->Instruction())
    if (BaseView* view = instruction->View()) view->Show();
}

void BaseView::Hide() {
  if (shown_) {
    if (control_ != nullptr) control_->Hide();
    shown_ = false;
  }
  const ViewOwner* instruction = owner_->Instruction();
  ScreenStack* screens = Engine().screens;
  if (instruction != nullptr && screens != nullptr && screens->NoteInstruction() == instruction)
    screens->HideNote();
}

void BaseView::Disable() {
  if (!enabled_) return;
  if (control_ != nullptr) control_->Disable();
  enabled_ = false;
}

void BaseView::Enable() {
  if (enabled_) return;
  if (control_ != nullptr) control_->Enable();
  enabled_ = true;
}

void BaseView::Focus() {
  if (control_ == nullptr) return;
  SetFocusedView(this);
  control_->Select();
}

void BaseView::Deselect() {
  if (control_ != nullptr) control_->Deselect();
}

bool BaseView::IsFocusable() {
  return control_ != nullptr && control_->IsVisibleInView() && shown_ &&
         (enabled_ || ScreenReaderMode());
}

// --- text -----------------------------------------------------------------------------------

void BaseView::SetText(std::string_view text) {
  if (control_ != nullptr) control_->SetText(text);
  textUnpushed_ = control_ == nullptr && waiting_;
  textCopy_ = std::string(text);
}

std::string BaseView::Text() {
  if (control_ == nullptr) return textCopy_.value_or(std::string());
  std::string current = control_->GetText();
  if (!textCopy_ || *textCopy_ != current) textCopy_ = std::move(current);
  UnformatText(*textCopy_);
  return *textCopy_;
}

std::string BaseView::LabelText() { return owner_->LabelOrRowLabel(); }

void BaseView::SetLabelText(std::string_view text) { owner_->SetLabelText(text); }

// --- focus ----------------------------------------------------------------------------------

void BaseView::SetFocusedView(BaseView* view) { Engine().focusedView = view; }

BaseView* BaseView::FocusedView() { return Engine().focusedView; }

bool FocusedViewAccepts() {
  BaseView* focused = Engine().focusedView;
  return focused == nullptr || focused->Validate();
}

bool FocusedViewHoldsEdit() {
  const BaseView* focused = Engine().focusedView;
  return focused != nullptr && focused->HoldsEdit();
}

bool BaseView::Activate() {
  if (!IsFocusable() || control_ == nullptr || !control_->SetFocus()) return false;
  BaseView* old = Engine().focusedView;
  SetFocusedView(this);
  if (old != nullptr && old->owner_ != nullptr && !old->owner_->OnFocusLost()) {
    engine::ShowQueued();
    SetFocusedView(old);
    return false;
  }
  BaseView* focused = Engine().focusedView;
  if (focused == nullptr) return false;  // an action closed the screen
  if (!focused->owner_->OnFocusGained()) {
    engine::ShowQueued();
    SetFocusedView(old);
    return false;
  }
  return true;
}

bool BaseView::ConfirmQueuedMessages() { return engine::ShowQueuedUntilRefused() && Activate(); }

bool BaseView::MayTakeFocus() {
  if (Engine().focusedView == this) return true;
  if (BaseView* parent = ParentView()) return parent->MayTakeFocus();
  if (FocusedViewAccepts()) return true;
  engine::ShowQueued();
  if (BaseView* focused = Engine().focusedView) {
    // Back to the field that refused; staying there needs no answer.
    [[maybe_unused]] const bool again = focused->Activate();
  }
  return false;
}

bool BaseView::SwitchArea(bool direction) {
  BaseView* parent = ParentView();
  return parent == nullptr || parent->SwitchArea(direction);
}

bool BaseView::MoveFocus(bool backward) {
  const bool valid = FocusedViewAccepts();
  const bool noneRefused = engine::ShowQueuedUntilRefused();
  if (!valid || !noneRefused) return valid;
  if (backward) {
    owner_->FocusBackward(nullptr);
  } else {
    owner_->FocusForward(nullptr);
  }
  return true;
}

bool BaseView::HoldsEdit() const {
  return control_ != nullptr && ModifiedMeansEdited() && control_->IsModified();
}

bool BaseView::Validate() {
  if (!HoldsEdit()) return true;
  if (!owner_->ValidateInput()) return false;
  if (control_ != nullptr) {
    // The edit has been taken over; what the flag was does not matter any more.
    [[maybe_unused]] const bool wasModified = control_->SetModified(false);
  }
  return true;
}

bool BaseView::CommitInput(std::optional<std::string_view> text, bool showMessages) {
  if (control_ == nullptr || (!control_->IsModified() && !text)) return true;
  const bool accepted = owner_->AcceptInput(text);
  if (!accepted && showMessages) engine::ShowQueued();
  return accepted;
}

bool BaseView::CheckControl() {
  if (control_ == nullptr || control_->Validate()) return true;
  engine::QueueMessage(MessageKind::kError, 1016_msg, owner_->Controller());
  return false;
}

// --- keys -----------------------------------------------------------------------------------

bool BaseView::ArrowKey(int direction) {
  if (control_ == nullptr) return true;
  BaseView* parent = ParentView();
  return parent == nullptr || parent->ArrowKey(direction);
}

bool BaseView::AcceptsKey(int keyKind) {
  BaseView* parent = ParentView();
  return parent != nullptr && parent->AcceptsKey(keyKind);
}

bool BaseView::KeyDown(int key) {
  BaseView* parent = ParentView();
  return parent != nullptr && parent->KeyDown(key);
}

bool BaseView::CharTyped(char character) {
  BaseView* parent = ParentView();
  return parent != nullptr && parent->CharTyped(character);
}

bool BaseView::KeyCommand(ViewCommand command, bool modifier) {
  ScreenStack* screens = Engine().screens;
  ApplicationHost* application = Engine().application;
  switch (command) {
    case ViewCommand::kSettings:
      OpenWhenFocusedAccepts(
          [screens] { return screens != nullptr && screens->OpenPopupScreen("SETTINGS", {}); });
      break;
    case ViewCommand::kAccept:
      if (screens != nullptr) {
        // A refused accept leaves its messages shown by the screen itself.
        [[maybe_unused]] const bool accepted = screens->Accept();
      }
      break;
    case ViewCommand::kFiles:
      if (!ToolbarButtonReady(ToolbarCommand::kFile)) break;
      if (modifier) {
        // The batch copy reports its own failures.
        [[maybe_unused]] const bool copied =
            application != nullptr && application->BatchCopyReturns();
      } else {
        OpenWhenFocusedAccepts(
            [screens] { return screens != nullptr && screens->OpenFileScreen(); });
      }
      break;
    case ViewCommand::kCalculator:
      if (AbstractPlatformFactory* factory = Factory()) factory->ShowHelpOrCalculator(0, "");
      break;
    case ViewCommand::kPrint:
      if (!ToolbarButtonReady(ToolbarCommand::kPrint)) break;
      if (modifier) {
        if (application == nullptr || !application->BatchPrintReturns()) engine::ShowQueued();
      } else {
        OpenWhenFocusedAccepts(
            [screens] { return screens != nullptr && screens->OpenPopupScreen("PRINT", {}); });
      }
      break;
  }
  return true;  // function keys are always taken
}

// --- help, history and closing ----------------------------------------------------------------

void BaseView::ShowHelp() {
  if (const int override = HelpTopicOverride(); override != 0) {
    ShowHelpTopic(override);
    return;
  }
  std::optional<int> noteTopic;
  ScreenStack* screens = Engine().screens;
  if (ViewOwner* subject = screens != nullptr ? screens->NoteInstruction() : nullptr) {
    const BaseController* current = screens->CurrentScreen();
    // A popup asks for the help of its own fields, not of the note behind it.
    const bool inPopup = current != nullptr && current != screens->MainScreen();
    if (!inPopup || LiesInside(*subject, current)) {
      const int topic = subject->HelpTopic(true);
      if (topic > 0) {
        ShowHelpTopic(topic);
        return;
      }
      noteTopic = topic;
    }
  }
  if (BaseView* focused = Engine().focusedView; focused != nullptr) {
    ShowHelpTopic(focused->owner_->HelpTopic(true));
    return;
  }
  ShowHelpTopic(noteTopic.value_or(0));
}

void BaseView::ShowHelpTopic(int topic) {
  if (AbstractPlatformFactory* factory = Factory())
    factory->ShowHelpOrCalculator(1, std::to_string(topic));
}

void BaseView::ShowInstruction() { owner_->ShowInstruction(); }

bool BaseView::Navigate(HistoryStep step) {
  ScreenStack* screens = Engine().screens;
  if (screens == nullptr) return false;
  switch (step) {
    case HistoryStep::kForward:
      return screens->HasNewerHistory() && screens->HistoryForward();
    case HistoryStep::kBack:
      return screens->HasOlderHistory() && screens->HistoryBack();
  }
  return false;
}

bool AskDiscardChanges(MessageNumber question) {
  if (!TransLogHasChanged(-1, -1, true) && !FocusedViewHoldsEdit()) return true;
  // The question offers Yes, No and Cancel; as with the program's other yes/no/cancel questions
  // an OK (1) or a Yes goes on.
  const MessageAnswer answer =
      engine::AskNow(MessageKind::kWarning, ButtonSet::kOkCancel, question);
  return answer == MessageAnswer::kOk || answer == MessageAnswer::kYes;
}

bool RequestProgramClose() {
  if (!AskDiscardChanges(2402_msg)) return false;
  ApplicationHost* application = Engine().application;
  const bool consent = application != nullptr && application->ConfirmExit();
  if (consent)
    if (AbstractPlatformFactory* factory = GetPlatformFactory()) factory->CloseMainWindow();
  return consent;
}

bool BaseView::RequestClose() { return RequestProgramClose(); }

// --- BaseViewText ---------------------------------------------------------------------------

void BaseViewText::SetText(std::string_view text) {
  if (text.empty()) return;
  ownText_ = std::string(text.substr(0, std::min(text.size(), kMaxTextLength)));
}

void BaseViewText::UpdateControl() {
  PlatformControl* control = Control();
  if (control == nullptr) return;
  std::string text = ownText_.value_or(std::string());
  ApplicationHost* application = Engine().application;
  if (Owner().RecalcRef() != nullptr && application != nullptr) {
    text.resize(std::min<std::size_t>(text.size(), kPlaceholderCapacity - 1));
    // A text cut to fit its buffer is still shown.
    [[maybe_unused]] const bool fitted =
        application->ReplacePlaceholders(text, kPlaceholderCapacity, false);
  }
  control->SetText(text);
}

#include "formengine/views/AreaViews.h"

#include <string>

#include "core/components/ModelHost.h"
#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"
#include "formengine/views/LabelViews.h"

namespace {

// The key kinds a popup takes itself.
constexpr int kPopupKeyKinds[] = {1, 3, 6};

}  // namespace

// --- areas ----------------------------------------------------------------------------------

void ContextView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreateContext(this));
}

void ContentView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreateContent(this));
}

void MenuView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreateMenu(this));
}

// --- NoteView -------------------------------------------------------------------------------

void NoteView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreateNote(this));
}

void NoteView::Show() {
  if (Control() == nullptr) CreateControl();
  BaseViewText::Show();
}

bool NoteView::Click() {
  ShowHelp();
  return true;  // the help opened or said why not
}

bool NoteView::ConfirmQueuedMessages() {
  if (ScreenStack* screens = Engine().screens) screens->HideNote();
  return true;  // closing the note cannot be refused
}

BaseView* NoteView::SubjectView() {
  ScreenStack* screens = Engine().screens;
  ViewOwner* shown = screens != nullptr ? screens->NoteInstruction() : nullptr;
  auto* instruction = dynamic_cast<InstructionOwner*>(shown);
  return instruction != nullptr ? instruction->Element().OwnOrNearestView() : nullptr;
}

// --- screens --------------------------------------------------------------------------------

void MainView::CreateControl() {
  if (Control() != nullptr) return;
  AbstractPlatformFactory* factory = Factory();
  if (factory == nullptr) return;
  factory->GetPen().SetParent(nullptr);
  AdoptControl(factory->CreateMainWindow(this, ModelIdentity().title));
  if (Control() != nullptr) Show();
}

void PopupView::CreateControl() {
  if (Control() != nullptr) return;
  AbstractPlatformFactory* factory = Factory();
  if (factory == nullptr) return;
  AdoptControl(factory->CreatePopupWindow(this, Text()));
  if (Control() != nullptr) MarkShown();
}

bool PopupView::AcceptsKey(int keyKind) {
  for (const int kind : kPopupKeyKinds)
    if (keyKind == kind) return true;
  return false;
}

bool PopupView::RequestClose() {
  CancelCurrentScreen();
  return true;  // the close button was handled
}

PlatformControl* ProgressDialogView::MakeDialog(AbstractPlatformFactory& factory) {
  return factory.CreateProgressDialog(this, Text());
}

// --- task entries ---------------------------------------------------------------------------

void TaskView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreateTask(this));
}

void TaskView::UpdateControl() {
  UpdateCaption();
  if (PlatformControl* control = Control()) {
    // The flag carries the done state; what it was before does not matter.
    [[maybe_unused]] const bool wasDone = control->SetModified(IsDone());
  }
}

void TaskView::Hide() {
  RowView::Hide();
  // Folded away with its main task or never shown, the entry still stands in the accessibility
  // tree, which reads it by its caption: it keeps the caption its task has now. The done state it
  // asks of this view itself.
  UpdateCaption();
}

void TaskView::UpdateCaption() {
  PlatformControl* control = Control();
  const std::string text = Text();
  if (control != nullptr && !text.empty() && Owner().RecalcRef() != nullptr &&
      text.find("@@") == std::string::npos) {
    control->SetText(text);
  } else {
    RowView::UpdateControl();
  }
}

bool TaskView::ConfirmQueuedMessages() {
  // A task that does not open says so through the queue.
  [[maybe_unused]] const bool opened = Owner().Activate(Activation::kClicked);
  return Engine().focusedView == this;
}

TaskEntry* TaskView::Entry() const { return dynamic_cast<TaskEntry*>(&Owner()); }

bool TaskView::HasSubTasks() { return Entry() != nullptr && Entry()->HasSubTasks(); }
bool TaskView::IsCurrentTask() { return Entry() != nullptr && Entry()->IsCurrentTask(); }
bool TaskView::IsSubTask() { return Entry() != nullptr && Entry()->IsSubTask(); }
bool TaskView::IsDone() { return Entry() != nullptr && Entry()->IsDone(); }

void SeperatorView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreateSeparator(this));
}

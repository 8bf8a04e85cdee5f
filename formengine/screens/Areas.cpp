#include "formengine/screens/Areas.h"

#include <memory>

#include "core/components/ModelHost.h"
#include "core/gom/GomHost.h"
#include "core/root/CGOM.h"
#include "formengine/FormEngineContext.h"
#include "formengine/controllers/BarControllers.h"
#include "formengine/controllers/ChoiceControllers.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/screens/AreaScreen.h"
#include "formengine/views/AreaViews.h"

namespace {

// The longest title a placeholder fill may give.
constexpr int kTitleCapacity = 1024;

AreaScreen* MainAreaScreen() {
  ScreenStack* screens = Engine().screens;
  return dynamic_cast<AreaScreen*>(screens != nullptr ? screens->MainScreen() : nullptr);
}

[[nodiscard]] bool CurrentIsMainScreen() {
  ScreenStack* screens = Engine().screens;
  return screens != nullptr && screens->CurrentScreen() != nullptr &&
         screens->CurrentScreen() == screens->MainScreen();
}

// What the user fills in or chooses.
bool IsInputStop(BaseController& controller) {
  return IsFocusStop(controller) && (dynamic_cast<ITextController*>(&controller) != nullptr ||
                                     dynamic_cast<CheckboxController*>(&controller) != nullptr ||
                                     dynamic_cast<RadioController*>(&controller) != nullptr ||
                                     dynamic_cast<ListboxController*>(&controller) != nullptr);
}

// The first shown controller below `area` that passes the test, or null.
BaseController* FirstBelow(BaseController& area, ControllerTest accept) {
  BaseController* found = area.NextInTree(nullptr, accept, IsHiddenController);
  return found != nullptr && area.Contains(found) ? found : nullptr;
}

// The first stop below `area` that holds no stop of its own: the panel and the groups are stops
// of the walk too, but they only pass the focus on to what they hold, unnamed.
BaseController* FirstLeafStop(BaseController& area) {
  BaseController* stop = FirstBelow(area, IsFocusStop);
  while (stop != nullptr) {
    BaseController* inner = FirstBelow(*stop, IsFocusStop);
    if (inner == nullptr) break;
    stop = inner;
  }
  return stop;
}

}  // namespace

// --- ContentController ----------------------------------------------------------------------

ContentController::ContentController(BaseController& screen) : screen_(screen) {
  SetView(std::make_unique<ContentView>(*this));
  auto panel = std::make_unique<PanelController>();
  panel->Cursor().SetLimits(kPanelColumns, kPanelRows);
  panel_ = static_cast<PanelController*>(AddChild(std::move(panel), true));
  commitBar_ =
      static_cast<CommitController*>(AddChild(std::make_unique<CommitController>(&screen_), true));
}

ContentController::~ContentController() { ContentController::DeleteChildren(); }

void ContentController::SetScreenName(std::string_view name) {
  screenName_ = std::string(name.substr(0, kMaxScreenNameLength));
}

void ContentController::SetScope(std::string_view path) {
  scope_.SetComponent(-1);
  const ScopedCurrentScope current(scope_);
  if (panel_ != nullptr) panel_->BindDataRef(path);
  scopeValid_ = scope_.SetFromPath(path);
}

void ContentController::TargetArea(int screenFlags) {
  if (CurrentIsMainScreen()) {
    if (AreaScreen* main = MainAreaScreen(); main != nullptr && main->Context() != nullptr)
      main->Context()->SetShownFlag((screenFlags & kScreenFlagShowContext) != 0);
  }
  if (commitBar_ != nullptr) commitBar_->Build(screenFlags);
}

void ContentController::ShowContext(std::string_view text, bool shown) {
  AreaScreen* main = MainAreaScreen();
  if (main == nullptr || main->Context() == nullptr) return;
  main->Context()->SetContext(shown, scopeValid_,
                              text.empty() ? std::nullopt : std::optional(text));
}

int ContentController::ScreenFlags() const {
  return commitBar_ != nullptr ? commitBar_->ScreenFlagWord() : 0;
}

bool ContentController::ScreenReaderMode() const { return IsScreenReaderMode(); }

void ContentController::SetTitle(std::string_view title) {
  ScreenStack* screens = Engine().screens;
  BaseController* current = screens != nullptr ? screens->CurrentScreen() : nullptr;
  if (current == nullptr) return;
  std::string text;
  // Only the main screen has no screen below it. Without a title of its own it keeps the
  // program's title the main window was made with, without a dangling separator.
  if (current == screens->MainScreen()) {
    text = ModelIdentity().title;
    if (!title.empty()) text += " - ";
  }
  text += title;
  if (ApplicationHost* application = Engine().application) {
    // A text that does not fit keeps what was filled in; the title is only shown.
    [[maybe_unused]] const bool fitted =
        application->ReplacePlaceholders(text, kTitleCapacity, false);
  }
  // A name filled in as nothing (no partner) leaves the blank before it at the end.
  while (!text.empty() && text.back() == ' ') text.pop_back();
  current->SetText(text);
  if (BaseView* view = current->View()) view->MarkLayoutPending();
}

void ContentController::SetSize(ColourPair colour) {
  ParserController::SetSize(colour);
  if (BaseView* view = View(); view != nullptr && view->Control() != nullptr)
    view->Control()->SetBackground(colour.code, static_cast<int>(colour.value));
}

BaseController* ContentController::FocusForward(BaseController* start) {
  if ((ScreenFlags() & kScreenFlagVerder) != 0 && !IsScreenReaderMode()) {
    BaseController* last = LastDescendant(IsHiddenController);
    if (last != nullptr && last != this) {
      if (BaseView* view = last->OwnOrNearestView()) {
        // A refused move keeps the old focus; the walk still answers what it found.
        [[maybe_unused]] const bool moved = view->Activate();
      }
      return last;
    }
  }
  if (View() == nullptr || View()->Control() == nullptr) return nullptr;
  if (start != nullptr) return ParserController::FocusForward(start);
  // The screen opens on what the user reads or fills in first: in screen-reader mode its first
  // stop (the title), otherwise its first input, or its first stop where it asks nothing.
  BaseController* opening = IsScreenReaderMode() ? nullptr : FirstBelow(*this, IsInputStop);
  if (opening == nullptr) opening = FirstLeafStop(*this);
  if (opening == nullptr) return ParserController::FocusForward(start);
  if (BaseView* view = opening->OwnOrNearestView()) {
    // A refused move keeps the old focus; the walk still answers what it found.
    [[maybe_unused]] const bool moved = view->Activate();
  }
  return opening;
}

bool ContentController::OnChildActivated(BaseController* /*child*/) {
  auto* screen = dynamic_cast<AreaScreen*>(&screen_);
  if (screen != nullptr) screen->RequestRefresh(*this);
  // The screen's answer is always yes.
  [[maybe_unused]] const bool updated = screen_.OnChildActivated(this);
  return true;  // the area took the activation
}

void ContentController::DeleteChildren() {
  const ScopedCurrentScope current(scope_);
  ParserController::DeleteChildren();
  panel_ = nullptr;
  commitBar_ = nullptr;
}

// --- ContextController ----------------------------------------------------------------------

ContextController::ContextController() { SetView(std::make_unique<ContextView>(*this)); }

void ContextController::SetContext(bool shown, bool scopeValid,
                                   std::optional<std::string_view> text) {
  shown_ = shown;
  CGOM* root = EngineDataRoot();
  const bool joint = root != nullptr && root->IsJointRequest();
  const Person person = GomCurrentPerson();
  kind_ = ContextPersonKind::kBoth;
  if (!scopeValid && joint)
    kind_ = person == Person::kPartner ? ContextPersonKind::kPartner : ContextPersonKind::kTaxpayer;
  if (text) {
    SetText(*text);
    return;
  }
  if (root == nullptr) return;
  constexpr std::size_t kShownLength = 15;
  if (kind_ == ContextPersonKind::kBoth && joint) {
    std::string taxpayer = root->Name(Person::kTaxpayer);
    if (taxpayer.size() > kShownLength) taxpayer = taxpayer.substr(0, kShownLength) + "...";
    SetText(taxpayer + " en " + root->Name(Person::kPartner));
  } else {
    SetText(root->Name(person));
  }
}

bool ContextController::UpdateState(bool& hasData, BaseController** /*rowLabel*/) {
  hasData = false;
  BaseView* view = View();
  if (view == nullptr) return shown_;
  if (shown_) {
    view->Show();
  } else {
    view->Hide();
  }
  return shown_;
}

#include "formengine/controllers/ChoiceControllers.h"

#include <memory>
#include <string>

#include "formengine/bindings/GomRef.h"
#include "formengine/print/PrintPanel.h"
#include "formengine/views/ChoiceViews.h"

namespace {

[[nodiscard]] bool Answers(const GOMREF* ref) { return ref != nullptr && ref->Resolves(); }

// The value text of the member a choice item belongs to (empty when it has none).
std::string ChosenCode(const BaseController* group) {
  GOMREF* ref = group != nullptr ? group->NearestDataRef() : nullptr;
  return Answers(ref) ? ref->ValueText().text : std::string();
}

// Moves the print cursor down by the controller's row, as every print layout starts.
void MoveDownByRow(PrintPanelController& panel, const BaseController& controller) {
  ::Cursor& cursor = panel.Cursor();
  cursor.MoveTo(cursor.Column(), cursor.Row() + controller.Row());
}

// An item prints when it is the chosen one: the member's value text is its answer code.
[[nodiscard]] bool IsChosen(const ChoiceItemController& item, const BaseController* group) {
  return !item.AnswerCode().empty() && item.AnswerCode() == ChosenCode(group);
}

void RedrawItems(BaseController& group) {
  for (std::size_t i = 0; group.Children() != nullptr && i < group.Children()->size(); ++i) {
    BaseController& item = *(*group.Children())[i];
    item.Refresh();
    if (BaseView* view = item.View()) view->UpdateControl();
  }
}

}  // namespace

// --- ListboxController ----------------------------------------------------------------------

ListboxController::ListboxController(int listStyle, int listSize)
    : BaseGroupController(listStyle, listSize) {
  SetView(std::make_unique<ListboxView>(*this));
  LimitCursor();
}

bool ListboxController::OnChildActivated(BaseController* child) {
  if (child == nullptr || child == this || child->Parent() != this)
    return BaseGroupController::OnChildActivated(child);
  const auto* item = dynamic_cast<const ChoiceItemController*>(child);
  const bool chosen = item != nullptr && SetFromText(item->AnswerCode(), true);
  if (!chosen) {
    RedrawItems(*this);
    return false;
  }
  if (!IsFocusableController(*child)) {
    if (BaseView* view = View()) {
      // The list shows the choice whether or not it may take the focus.
      [[maybe_unused]] const bool focused = view->Activate();
    }
  }
  return true;
}

void ListboxController::Fill() {
  FillWith([]() -> std::unique_ptr<ChoiceItemController> {
    return std::make_unique<ListboxItemController>();
  });
}

void ListboxController::ClearSelection(BaseController& item) {
  if (!SetFromText(" ", true)) return;
  if (BaseView* view = item.View()) view->Deselect();
  if (BaseView* view = View()) {
    // The list keeps showing the cleared choice whether or not it may take the focus.
    [[maybe_unused]] const bool focused = view->Activate();
  }
}

// --- ListboxItemController ------------------------------------------------------------------

ListboxItemController::ListboxItemController() {
  SetView(std::make_unique<ListboxItemView>(*this));
}

ListboxController* ListboxItemController::List() const {
  return dynamic_cast<ListboxController*>(Parent());
}

void ListboxItemController::ClearChoice() {
  if (ListboxController* list = List()) list->ClearSelection(*this);
}

bool ListboxItemController::RenderPrint(PrintPanelController* panel, int& /*boundCount*/,
                                        int& /*filledCount*/) {
  ListboxController* list = List();
  if (panel == nullptr || list == nullptr || !list->IsVisible() || !IsChosen(*this, list))
    return false;
  MoveDownByRow(*panel, *this);
  panel->AddText(ViewText(), 0, Column(), 0, 0, list->ListStyle(), true);
  return true;
}

// --- RadioController ------------------------------------------------------------------------

RadioController::RadioController() { SetView(std::make_unique<RadioView>(*this)); }

BaseGroupController* RadioController::Group() const {
  return dynamic_cast<BaseGroupController*>(Parent());
}

void RadioController::SelectByMnemonic(char character) {
  if (BaseGroupController* group = Group()) group->SelectByMnemonic(*this, character);
}

int RadioController::ItemNumber() const {
  const ChildList* siblings = Parent() != nullptr ? Parent()->Children() : nullptr;
  if (siblings == nullptr) return 0;
  for (std::size_t i = 0; i < siblings->size(); ++i)
    if ((*siblings)[i].get() == this) return static_cast<int>(i) + 1;
  return 0;
}

bool RadioController::RenderPrint(PrintPanelController* panel, int& /*boundCount*/,
                                  int& /*filledCount*/) {
  if (panel == nullptr || !IsChosen(*this, Parent()) || !IsVisible()) return false;
  MoveDownByRow(*panel, *this);
  panel->AddText(ViewText(), 0, Column(), 0, 0, wrapWidth_, true);
  return true;
}

// --- CheckboxController ---------------------------------------------------------------------

CheckboxController::CheckboxController(CheckboxStyle style) : style_(style) {
  SetView(std::make_unique<CheckboxView>(*this));
}

bool CheckboxController::Activate(Activation /*how*/) {
  GOMREF* ref = DataRef();
  if (!Answers(ref)) return false;
  const int negation = ref->IsTrue() ? 0 : 1;
  // A negated truth can never equal the old one, so "set" means "changed" here. The change is
  // reported up to the screen, as a toggle button's is: what the tick shows or hides (the
  // question who had the income) shows at once, not at the next refresh.
  const bool changed = SetFromNumber(negation, true);
  BaseView* view = View();
  if (view == nullptr) return changed;
  if (changed) {
    // The box shows its new state whether or not it may take the focus.
    [[maybe_unused]] const bool focused = view->Activate();
  } else {
    Refresh();
    view->UpdateControl();
  }
  return changed;
}

bool CheckboxController::RenderPrint(PrintPanelController* panel, int& boundCount,
                                     int& filledCount) {
  if (panel == nullptr) return false;
  GOMREF* ref = DataRef();
  if (ref != nullptr) {
    ++boundCount;
    if (ref->HasValue()) ++filledCount;
  }
  if (!IsVisible()) {
    HideViews();
    return false;
  }
  if (!Answers(ref) || !ref->IsTrue()) return false;
  MoveDownByRow(*panel, *this);
  panel->AddText(ViewText(), 0, Column(), static_cast<int>(style_), 0, option_, true);
  return true;
}

/*
 * Implements the grouping controllers (radio, period, balance, row and panel groups) on
 * BaseGroupController. The base class shares visibility updating, print rendering with bound and
 * filled counting, list filling from two bound paths, and mnemonic selection. A group's choice is
 * its own data member's text, and a radio group stores a clicked item's answer code there. Period
 * and balance groups keep raw pointers to their halves, which DeleteChildren and the destructors
 * clear. Printing moves the panel's shared cursor, then restores or advances it so that siblings
 * continue from the right place.
 */
#include "formengine/controllers/GroupControllers.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/values/DecimalText.h"
#include "core/values/GomValue.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/print/PrintPanel.h"
#include "formengine/views/ContainerViews.h"

namespace {

// A fill item text is read at most this long.
constexpr std::size_t kMaxFillItemText = 255;
// A balance half's view text is read at most this long.
constexpr std::size_t kMaxBalanceText = 27;

// A ref counts only when it exists and resolves; an unresolved binding reads the same as having
// none.
[[nodiscard]] bool Answers(const GOMREF* ref) { return ref != nullptr && ref->Resolves(); }

// The amounts of a balance are whole numbers: a ',' ends them.
double WholeAmount(std::string_view text) { return ParseDecimalText(text, false); }

// Truncates to at most `length` characters; shorter text comes back unchanged.
std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

// Only A to Z are folded, so the mnemonic comparison ignores locale and leaves every other byte as
// it is.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The caption marks its mnemonic with '&' before the character.
[[nodiscard]] bool HasMnemonic(BaseController& item, char character) {
  // The loop stops one before the end, so a trailing '&' marks nothing; the letter after '&' is
  // compared without regard to ASCII case.
  const std::string caption = item.ViewText();
  for (std::size_t i = 0; i + 1 < caption.size(); ++i)
    if (caption[i] == '&' && LowerAscii(caption[i + 1]) == LowerAscii(character)) return true;
  return false;
}

// Only choice items have an answer code. Any other controller yields the empty string, which
// matches the member only when the member text is empty too.
std::string AnswerCodeOf(const BaseController& item) {
  const auto* choice = dynamic_cast<const ChoiceItemController*>(&item);
  return choice != nullptr ? choice->AnswerCode() : std::string();
}

// Compares with the engine's focused view; a controller without a view cannot have the focus.
[[nodiscard]] bool HasFocus(const BaseController* controller) {
  return controller != nullptr && controller->View() != nullptr &&
         Engine().focusedView == controller->View();
}

}  // namespace

// --- ChoiceItemController -------------------------------------------------------------------

void ChoiceItemController::SetAnswerCode(std::string_view code) {
  // Only the first call stores a code, even when that code is empty; later calls are ignored.
  if (!answerCode_) answerCode_ = std::string(code);
}

// The static empty string keeps the returned reference valid when no code was ever set.
const std::string& ChoiceItemController::AnswerCode() const {
  static const std::string kNone;
  return answerCode_ ? *answerCode_ : kNone;
}

void ChoiceItemController::ClearChoice() {
  // Clearing goes to the parent group, so an item whose parent is not a group does nothing.
  if (auto* group = dynamic_cast<BaseGroupController*>(Parent())) group->ClearChoice();
}

// --- BaseGroupController --------------------------------------------------------------------

BaseGroupController::BaseGroupController(int sizeA, int sizeB) : sizeA_(sizeA), sizeB_(sizeB) {}

// Detaches this group from both fill refs, so they no longer list it as a dependant.
BaseGroupController::~BaseGroupController() { UnbindFill(); }

void BaseGroupController::LimitCursor() {
  // The limits are at least 64 columns and 50 rows, and larger sizes widen them; e.g. sizes (80,
  // 10) give limits 80 and 50.
  Cursor().SetLimits(std::max(sizeA_, 64), std::max(sizeB_, 50));
}

std::string BaseGroupController::MemberText() const {
  // The group's value is its own member's text: empty when the group is unbound or the ref does
  // not resolve.
  return Answers(DataRef()) ? DataRef()->ValueText().text : std::string();
}

// Row and balance groups override this and call UpdateGroupState themselves.
bool BaseGroupController::UpdateState(bool& hasData, BaseController** rowLabel) {
  return UpdateGroupState(hasData, rowLabel);
}

// Returns whether the group shows, and reports through hasData whether it or any descendant is
// bound. An invisible group hides its views before any child is updated.
bool BaseGroupController::UpdateGroupState(bool& hasData, BaseController** rowLabel) {
  hasData = HasDataRef();
  if (!IsVisible()) {
    HideViews();
    return false;
  }
  // Before the first bound child every child counts; from then on only bound children do.
  bool dataSeen = hasData;
  bool anyShown = dataSeen;
  for (std::size_t i = 0; Children() != nullptr && i < Children()->size(); ++i) {
    bool childData = false;
    const bool childShown = (*Children())[i]->UpdateState(childData, rowLabel);
    // E.g. an unbound group with children [shown unbound, hidden bound, shown bound]: the first
    // sets anyShown, the second switches to bound counting and resets it to false, and the third
    // sets it again.
    if (!dataSeen && childData) {
      dataSeen = true;
      anyShown = childShown;
    } else if (childData == dataSeen && !anyShown) {
      anyShown = childShown;
    }
  }
  // Bound content with nothing shown hides the children's views; whether the group's own view
  // hides is decided below.
  if (dataSeen && !anyShown) HideViews();
  // A bound descendant makes the group count as bound for its parent.
  if (!hasData && dataSeen) hasData = true;
  BaseView* view = View();
  // Enabling follows the enabled ref only when it resolves; otherwise the view keeps its current
  // state.
  if (view != nullptr && Answers(EnabledRef())) {
    if (EnabledRef()->IsTrue()) {
      view->Enable();
    } else {
      view->Disable();
    }
  }
  // A group whose children all stay hidden hides itself too, unless it has its own visibility
  // binding. A childless group stays shown.
  if (!anyShown && VisibilityRef() == nullptr && HasChildren()) {
    if (view != nullptr) view->Hide();
    HideViews();
    return false;
  }
  if (view != nullptr) view->Show();
  return true;
}

// An unbound group is always changeable; a bound one follows the base rule.
bool BaseGroupController::IsChangeable() { return !HasDataRef() || BaseController::IsChangeable(); }

BaseController* BaseGroupController::RowLabel() {
  // The row label comes from up the parent chain; a group without a view, or without a parent, has
  // none.
  return View() != nullptr && Parent() != nullptr ? Parent()->RowLabel() : nullptr;
}

bool BaseGroupController::RenderPrint(PrintPanelController* panel, int& boundCount,
                                      int& filledCount) {
  // A null panel prints nothing and counts nothing.
  return panel != nullptr && RenderGroup(*panel, boundCount, filledCount);
}

bool BaseGroupController::RenderGroup(PrintPanelController& panel, int& boundCount,
                                      int& filledCount) {
  if (GOMREF* ref = DataRef()) {
    // Counting happens before the visibility check, so a hidden bound group still adds to the
    // totals.
    ++boundCount;
    if (ref->HasValue()) ++filledCount;
  }
  if (!IsVisible()) {
    HideViews();
    return false;
  }
  ::Cursor& cursor = panel.Cursor();
  const int startRow = cursor.Row();
  const int startColumn = cursor.Column();
  // The group's row counts from the cursor's current row, but its column is used as it stands, not
  // added to the current column.
  cursor.MoveTo(Column(), Row() + startRow);
  const int childrenRow = cursor.Row();
  // EndGroup later receives this mark with a flag that is true when the group turned out empty.
  const PrintGroupMark mark = panel.BeginGroup();
  // The children count into local totals first, so the emptiness test below looks only at this
  // group's own children.
  int bound = 0;
  int filled = 0;
  bool printed = false;
  int maxRow = -1;
  for (std::size_t i = 0; Children() != nullptr && i < Children()->size(); ++i) {
    BaseController& child = *(*Children())[i];
    if (child.RenderPrint(&panel, bound, filled)) printed = true;
    // maxRow keeps the lowest row any child reached, even after a side-by-side child sets the
    // cursor back.
    maxRow = std::max(maxRow, cursor.Row());
    // Children of a laid-out group stand side by side: the next one starts on the same row.
    if (child.LayoutFlag() != 0) cursor.SetRow(childrenRow);
  }
  if (cursor.Row() < maxRow) {
    // E.g. the children reached row 7 and the cursor is back at row 5: three empty text lines are
    // added (unless a text file is being written), and the cursor goes to row 7.
    if (!panel.WritesTextFile()) panel.AddEmptyText(maxRow + 1 - cursor.Row());
    cursor.SetRow(maxRow);
  }
  boundCount += bound;
  filledCount += filled;
  // A group is empty when no child printed, or when it has bound fields and none is filled. The
  // cursor then returns to the group's start, so the next sibling takes its place.
  if (!printed || (bound > 0 && filled == 0)) {
    panel.EndGroup(mark, true);
    cursor.MoveTo(startColumn, startRow);
    return false;
  }
  panel.EndGroup(mark, false);
  // A printed group leaves the cursor on its last row, back at the starting column.
  cursor.MoveTo(startColumn, cursor.Row());
  return true;
}

void BaseGroupController::BindFillCondition(std::string_view path) {
  if (path.empty()) return;
  // An empty path keeps the current binding. A new path first detaches the old ref from this
  // dependant.
  if (GOMREF* old = std::exchange(fillCondition_, nullptr)) old->RemoveDependant(*this);
  fillCondition_ = BindPathRef(*this, path);
}

// The same rules as for the condition: an empty path is ignored and the old ref is detached first.
void BaseGroupController::BindFillSource(std::string_view path) {
  if (path.empty()) return;
  if (GOMREF* old = std::exchange(fillSource_, nullptr)) old->RemoveDependant(*this);
  fillSource_ = BindPathRef(*this, path);
}

// exchange nulls each field before detaching it, so a second call does nothing.
void BaseGroupController::UnbindFill() {
  if (GOMREF* ref = std::exchange(fillCondition_, nullptr)) ref->RemoveDependant(*this);
  if (GOMREF* ref = std::exchange(fillSource_, nullptr)) ref->RemoveDependant(*this);
}

void BaseGroupController::UnbindRefs() {
  // Releases the base bindings and both fill refs.
  BaseController::UnbindRefs();
  UnbindFill();
}

void BaseGroupController::ForgetBinding(const GOMREF& node) {
  BaseController::ForgetBinding(node);
  // For the node that is going away, any fill ref pointing at it is nulled without calling
  // RemoveDependant on it.
  for (GOMREF** ref : {&fillCondition_, &fillSource_})
    if (*ref != nullptr && &(*ref)->Target() == &node) *ref = nullptr;
}

void BaseGroupController::FillWith(
    const std::function<std::unique_ptr<ChoiceItemController>()>& make) {
  // Filling runs only when both refs resolve and the condition is true.
  if (!Answers(fillCondition_) || !Answers(fillSource_) || !fillCondition_->IsTrue()) return;
  // The source is read repeatedly, at most kMaxFillReads times; a text of one character or less
  // ends the filling early.
  for (int read = 0; read < kMaxFillReads && fillSource_ != nullptr; ++read) {
    const std::string text = Cut(fillSource_->ValueText().text, kMaxFillItemText);
    if (text.size() <= 1) return;
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos) continue;  // not an item: the next read
    std::unique_ptr<ChoiceItemController> item = make();
    // A factory that makes nothing stops the filling.
    if (item == nullptr) return;
    // E.g. the text "X01\tYes" skips its first character, gives the answer code "01" and the
    // caption "Yes".
    item->SetAnswerCode(std::string_view(text).substr(1, tab - 1));
    item->SetText(std::string_view(text).substr(tab + 1));
    AddChild(std::move(item), true);
  }
}

void BaseGroupController::ClearChoice() {
  // Stores a single space as the member. If storing fails, the items' selection is left as it is.
  if (!SetFromText(" ", true)) return;
  for (std::size_t i = 0; Children() != nullptr && i < Children()->size(); ++i)
    if (BaseView* view = (*Children())[i]->View()) view->Deselect();
}

void BaseGroupController::SelectByMnemonic(BaseController& item, char character) {
  BaseController* match = nullptr;
  BaseController* current = &item;
  const std::size_t steps = Children() != nullptr ? Children()->size() : 0;
  // Walks the focusable, non-hidden controllers from the given item, for at most one more step
  // than the group has children.
  for (std::size_t n = 0; n <= steps && current != nullptr; ++n) {
    if (HasMnemonic(*current, character)) {
      match = current;
      break;
    }
    current = NextAfter(current, IsFocusableController, IsHiddenController);
    // The walk ends back at the first item, or where it would leave the group.
    if (current == &item || (current != nullptr && !Contains(current))) break;
  }
  if (match == nullptr) return;
  // Pressing the mnemonic of the item that is already chosen changes nothing.
  if (match == &item && AnswerCodeOf(*match) == MemberText()) return;
  // The old choice is cleared before the match is activated.
  ClearChoice();
  // The choice is made or refused (and shown); the mnemonic has done its work either way.
  [[maybe_unused]] const bool chosen = OnChildActivated(match);
  if (BaseView* view = match->View()) view->Focus();
}

// --- GroupController ------------------------------------------------------------------------

std::unique_ptr<BaseController> GroupController::PlaceInstruction(
    BaseController& child, std::unique_ptr<BaseController> instruction) {
  // At the top of the tree the instruction is handed back unplaced.
  if (Parent() == nullptr) return instruction;
  const int childRow = child.Row();
  // While the parent places the instruction, this group's row is increased by the child's row and
  // restored afterwards; e.g. a group row of 4 and a child row of 2 give 6 meanwhile.
  SetRow(Row() + childRow);
  instruction = Parent()->PlaceInstruction(child, std::move(instruction));
  SetRow(Row() - childRow);
  return instruction;
}

bool GroupController::RenderPrint(PrintPanelController* panel, int& boundCount, int& filledCount) {
  if (panel == nullptr) return false;
  // Keeping together only guides the pagination; the group prints either way.
  [[maybe_unused]] const bool begun = panel->BeginKeepTogether();
  // RenderGroup runs between the two calls, so the whole group falls inside the kept-together
  // range.
  const bool printed = RenderGroup(*panel, boundCount, filledCount);
  [[maybe_unused]] const bool ended = panel->EndKeepTogether();
  return printed;
}

// --- RadioGroupController -------------------------------------------------------------------

RadioGroupController::RadioGroupController(int sizeA, int sizeB)
    : BaseGroupController(sizeA, sizeB) {
  SetView(std::make_unique<RadioGroupView>(*this));
  // Items added later are laid out inside the limits set here.
  LimitCursor();
}

bool RadioGroupController::OnChildActivated(BaseController* child) {
  // Only direct children are handled here; anything else goes to the base rule.
  if (child == nullptr || child == this || child->Parent() != this)
    return BaseGroupController::OnChildActivated(child);
  bool answer = false;
  // The item's answer code becomes the member. The click event runs only when storing succeeds,
  // and a refused click shows the queued messages.
  if (SetFromText(AnswerCodeOf(*child), true)) {
    answer = HandleEvent(ControllerEvent::kClick);
    if (!answer) engine::ShowQueued();
  } else {
    // When storing fails, every item is refreshed and its control updated.
    for (std::size_t i = 0; Children() != nullptr && i < Children()->size(); ++i) {
      BaseController& item = *(*Children())[i];
      item.Refresh();
      if (BaseView* view = item.View()) view->UpdateControl();
    }
  }
  if (BaseView* view = child->View()) {
    // The chosen item keeps the focus whether or not the member took it.
    [[maybe_unused]] const bool focused = view->Activate();
  }
  return answer;
}

void RadioGroupController::Fill() {
  // Items come from the engine's parts factory; without a factory, FillWith stops before adding
  // anything.
  FillWith([this]() -> std::unique_ptr<ChoiceItemController> {
    ControllerParts* parts = Engine().parts;
    return parts != nullptr ? parts->MakeRadioItem(*this) : nullptr;
  });
}

// --- PeriodGroupController ------------------------------------------------------------------

PeriodGroupController::PeriodGroupController(int sizeA, int sizeB)
    : BaseGroupController(sizeA, sizeB) {
  SetView(std::make_unique<PeriodGroupView>(*this));
  LimitCursor();
}

PeriodGroupController::~PeriodGroupController() {
  // The halves are only pointers into the children, so they are cleared, not deleted.
  from_ = nullptr;
  to_ = nullptr;
}

BaseController* PeriodGroupController::AddChild(std::unique_ptr<BaseController> child,
                                                bool append) {
  BaseController* added = BaseGroupController::AddChild(std::move(child), append);
  if (added == nullptr) return nullptr;
  // The first two children added become the start and end halves; later children are not tracked.
  if (from_ == nullptr) {
    from_ = added;
  } else if (to_ == nullptr) {
    to_ = added;
  }
  return added;
}

void PeriodGroupController::DeleteChildren() {
  // The halves go with the children.
  from_ = nullptr;
  to_ = nullptr;
  BaseGroupController::DeleteChildren();
}

bool PeriodGroupController::HasValue() {
  // The period has a value only when both halves do.
  return from_ != nullptr && to_ != nullptr && from_->HasValue() && to_->HasValue();
}

bool PeriodGroupController::IsChangeable() {
  // The period is changeable when either half is.
  return (from_ != nullptr && from_->IsChangeable()) || (to_ != nullptr && to_->IsChangeable());
}

bool PeriodGroupController::AcceptInput(std::optional<std::string_view> text) {
  if (text) return true;  // one half's text: the period is judged as a whole
  if (from_ == nullptr || to_ == nullptr) return false;
  const std::string start = from_->ViewText();
  const std::string end = to_->ViewText();
  // Empty halves are accepted. Otherwise the start must not come after the end, with both read as
  // day and month, so a start later in the year than the end is refused.
  if (start.empty() || end.empty() ||
      ValueLessOrEqual(GomValue::FromTextAs(start, ValueKind::DayMonth),
                       GomValue::FromTextAs(end, ValueKind::DayMonth)))
    return true;
  // The error goes to whichever half holds the focus; when neither does, message 1002 is queued
  // without a control.
  if (HasFocus(from_)) {
    engine::QueueMessage(MessageKind::kError, 1002_msg, from_);
  } else if (HasFocus(to_)) {
    engine::QueueMessage(MessageKind::kError, 1003_msg, to_);
  } else {
    engine::QueueMessage(MessageKind::kError, 1002_msg, nullptr);
  }
  return false;
}

// --- BalanceGroupController -----------------------------------------------------------------

BalanceGroupController::BalanceGroupController(int sizeA, int sizeB)
    : BaseGroupController(sizeA, sizeB) {
  SetView(std::make_unique<BalanceGroupView>(*this));
  LimitCursor();
}

BalanceGroupController::~BalanceGroupController() {
  first_ = nullptr;
  second_ = nullptr;
}

void BalanceGroupController::DeleteChildren() {
  // The halves go with the children; they register again when they are made anew.
  first_ = nullptr;
  second_ = nullptr;
  BaseGroupController::DeleteChildren();
}

void BalanceGroupController::RegisterHalf(IBalanceController& half) {
  // A half that creates its view again is already known.
  if (first_ == &half || second_ == &half) return;
  // The first half to register becomes first; any later new half replaces the second.
  if (first_ == nullptr) {
    first_ = &half;
  } else {
    second_ = &half;
  }
}

// A controller that is neither half gets null, which makes Split refuse.
IBalanceController* BalanceGroupController::OtherHalf(const IBalanceController& half) const {
  if (&half == first_) return second_;
  if (&half == second_) return first_;
  return nullptr;
}

bool BalanceGroupController::MembersAddUp() {
  // Both halves must be registered, because first_ and second_ are dereferenced unchecked;
  // UpdateState checks HasBothHalves before calling.
  GOMREF* first = first_->NearestDataRef();
  GOMREF* second = second_->NearestDataRef();
  // Refs that do not resolve count as not adding up, so UpdateState then clears the filled halves.
  if (!Answers(first) || !Answers(second)) return false;
  const bool firstFilled = first->HasValue();
  const bool secondFilled = second->HasValue();
  // Both empty is consistent; exactly one filled is not. E.g. a member of 1000 with halves 600 and
  // 400 adds up.
  if (!firstFilled && !secondFilled) return true;
  if (!firstFilled || !secondFilled) return false;
  return EqualWithinTolerance(
      WholeAmount(first->ValueText().text) + WholeAmount(second->ValueText().text),
      WholeAmount(MemberText()));
}

bool BalanceGroupController::UpdateState(bool& hasData, BaseController** rowLabel) {
  // When the stored halves disagree with the member, each filled half is emptied before the group
  // state is worked out.
  if (HasBothHalves() && !MembersAddUp()) {
    for (IBalanceController* half : {first_, second_}) {
      if (!half->HasValue()) continue;
      // A half that cannot be cleared keeps its value; the group refuses it meanwhile.
      [[maybe_unused]] const bool cleared = half->SetFromText("", false);
    }
  }
  return UpdateGroupState(hasData, rowLabel);
}

bool BalanceGroupController::AcceptInput(std::optional<std::string_view> text) {
  if (!HasBothHalves()) return BaseGroupController::AcceptInput(text);
  const std::string first = first_->ViewText();
  const std::string second = second_->ViewText();
  // Judged on the texts shown in the views, not the stored values, so an edit is checked before it
  // is stored.
  if (first.empty() && second.empty()) return true;
  if (first.empty() || second.empty()) return false;
  return EqualWithinTolerance(WholeAmount(first) + WholeAmount(second), WholeAmount(MemberText()));
}

bool BalanceGroupController::ValidateInput() {
  if (!HasBothHalves()) return BaseGroupController::ValidateInput();
  // Both halves must validate, and a failing first half means the second is not checked.
  return first_->ValidateInput() && second_->ValidateInput();
}

bool BalanceGroupController::Split(IBalanceController& half, int step) {
  IBalanceController* other = OtherHalf(half);
  if (other == nullptr || half.View() == nullptr || other->View() == nullptr) return false;
  BaseController& own = half;
  BaseController& rest = *other;
  const std::string ownText = Cut(own.ViewText(), kMaxBalanceText);
  const std::string restText = Cut(rest.ViewText(), kMaxBalanceText);
  // An emptied own half with no step empties the other half too.
  if (ownText.empty() && step == 0) {
    rest.View()->SetText("");
  } else {
    // The own half moves by `step` and falls back to the total when it leaves 0 to total; the
    // other half gets the rest. E.g. total 1000, own 300, step 50 gives 350 and 650; step 800
    // gives 1000 and 0.
    const double total = WholeAmount(MemberText());
    double amount = WholeAmount(ownText) + step;
    if (amount < 0 || amount > total) amount = total;
    own.View()->SetText(FormatWholeNumber(amount));
    rest.View()->SetText(FormatWholeNumber(total - amount));
  }
  // If the own half refuses, the other half gets its old text back, while the own half keeps its
  // new text.
  if (!own.AcceptInput(std::nullopt)) {
    rest.View()->SetText(restText);
    return false;
  }
  // Both texts are stored; if either store fails, both controls are updated.
  if (own.SetFromText(own.ViewText(), false) && rest.SetFromText(rest.ViewText(), false)) {
    // The split is stored; the report only tells the screen.
    [[maybe_unused]] const bool reported = OnChildActivated(this);
  } else {
    own.View()->UpdateControl();
    rest.View()->UpdateControl();
  }
  // True means the split passed the input check, even when storing it failed.
  return true;
}

// --- RowController --------------------------------------------------------------------------

RowController::RowController(BaseController* linked) : BaseGroupController(0, 0), linked_(linked) {
  SetView(std::make_unique<RowView>(*this));
}

void RowController::DeleteChildren() {
  // The label points into the children, so it is cleared before they are deleted.
  rowLabel_ = nullptr;
  BaseGroupController::DeleteChildren();
}

bool RowController::UpdateState(bool& hasData, BaseController** /*rowLabel*/) {
  // The label is reset and collected from this row's own children; any label passed down by the
  // parent is ignored.
  rowLabel_ = nullptr;
  return UpdateGroupState(hasData, &rowLabel_);
}

void RowController::ShowInstruction() {
  // The first child whose instruction view is shown is activated, and the children after it are
  // not looked at.
  for (std::size_t i = 0; Children() != nullptr && i < Children()->size(); ++i) {
    BaseController* instruction = (*Children())[i]->Instruction();
    if (instruction != nullptr && instruction->View() != nullptr &&
        instruction->View()->IsShown()) {
      // The note shows or hides the explanation; there is nothing to refuse.
      [[maybe_unused]] const bool shown = instruction->Activate(Activation::kByProgram);
      return;
    }
  }
  // A row without an explanation of its own shows the one of the row it follows, if any.
  if (BaseController* linked = LinkedController()) linked->ShowInstruction();
}

bool RowController::RenderPrint(PrintPanelController* panel, int& boundCount, int& filledCount) {
  if (panel == nullptr) return false;
  ::Cursor& cursor = panel->Cursor();
  const int startRow = cursor.Row();
  const int startColumn = cursor.Column();
  const bool printed = RenderGroup(*panel, boundCount, filledCount);
  // The row view's height is the least number of rows a printed row takes; without a RowView it is
  // 0.
  const auto* rowView = dynamic_cast<const RowView*>(View());
  const int height = rowView != nullptr ? rowView->RowHeight() : 0;
  if (printed) {
    // E.g. start row 10 and height 3: content ending at row 11 moves the cursor to row 13, and
    // content ending at row 14 moves it to 15.
    if (cursor.Row() - startRow < height) {
      cursor.MoveTo(startColumn, startRow + height);
    } else {
      cursor.MoveTo(startColumn, cursor.Row() + 1);
    }
    return true;
  }
  // A row whose children printed nothing counts as printed only if it has a height, and the cursor
  // stays at the row's start.
  if (HasChildren()) return height != 0;
  // A childless row with a height prints as blank space of that height.
  if (height == 0) return false;
  cursor.MoveTo(startColumn, startRow + height);
  return true;
}

// --- PanelController ------------------------------------------------------------------------

PanelController::PanelController() : BaseGroupController(0, 0) {
  SetView(std::make_unique<PanelView>(*this));
}

std::unique_ptr<BaseController> PanelController::PlaceInstruction(
    BaseController& child, std::unique_ptr<BaseController> instruction) {
  ::Cursor& cursor = child.Cursor();
  // The child's cursor is saved and restored, so placing the instruction at column 0 of the
  // child's row leaves the child's layout position unchanged.
  const ::Cursor saved = cursor;
  cursor.SetColumnOrigin(0);
  cursor.MoveTo(0, child.Row());
  child.AddChild(std::move(instruction), false);
  cursor = saved;
  // The child now owns the instruction, so nothing is handed back.
  return nullptr;
}

bool PanelController::RenderPrint(PrintPanelController* /*panel*/, int& /*boundCount*/,
                                  int& /*filledCount*/) {
  return true;  // the panel's elements print themselves
}

/*
 * Builds and drives the screen's text controllers: labels, the hotspots inside them and the
 * filling instructions of elements. When a child is added, a label turns the word between its two
 * '~' into that child's text. In screen-reader mode a label shows its accessible text and hides
 * when it only repeats its row's labelled fields. Otherwise the first shown label with text names
 * its row, and it prints with rules around row titles. An instruction builds its explanation
 * identifier from a name and its number, and shows its explanation in the screen stack's note with
 * any help-topic mark cut off. It then hands the focus back to its element.
 */
#include "formengine/controllers/LabelControllers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <utility>

#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"
#include "formengine/print/PrintPanel.h"
#include "formengine/views/LabelViews.h"

namespace {

// The help-topic mark an explanation may end with: "[t" four digits "]".
constexpr std::string_view kTopicOpen = "[t";
constexpr std::size_t kTopicDigits = 4;
// Two opening characters, four digits and the closing bracket: 7 characters, as in "[t0042]".
constexpr std::size_t kTopicMarkLength = kTopicOpen.size() + kTopicDigits + 1;

// Without a platform factory, screen-reader mode counts as off.
[[nodiscard]] bool ScreenReaderMode() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  return factory != nullptr && factory->GetScreenReaderMode();
}

// An empty text counts as blank, so an empty label never names a row.
[[nodiscard]] bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

[[nodiscard]] bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The rules around a title inside a row span the page's 78 columns.
constexpr int kTitleRuleLength = 78;

// Moves the cursor down relative to where it stands and keeps its column.
void MoveDown(PrintPanelController& panel, int rows) {
  ::Cursor& cursor = panel.Cursor();
  cursor.MoveTo(cursor.Column(), cursor.Row() + rows);
}

}  // namespace

// Only the last '[' is looked at, so "a [t0042] [x]" yields no topic. For "Fill in [t0042]", at is
// 8, the mark is "[t0042]", the topic is 42 and the text becomes "Fill in ". Any text after the
// mark stays.
Explanation SplitHelpTopic(std::string_view text) {
  Explanation explanation{std::string(text), std::nullopt};
  const std::size_t at = text.rfind('[');
  if (at == std::string_view::npos) return explanation;
  // Near the end of the text, substr gives fewer than 7 characters, and the size check rejects
  // such a cut-off mark.
  const std::string_view mark = text.substr(at, kTopicMarkLength);
  if (mark.size() != kTopicMarkLength || !mark.starts_with(kTopicOpen) || mark.back() != ']')
    return explanation;
  const std::string_view digits = mark.substr(kTopicOpen.size(), kTopicDigits);
  if (!std::all_of(digits.begin(), digits.end(), IsDigit)) return explanation;
  int topic = 0;
  // The digits were checked first, so the value stays between 0 and 9999.
  for (const char digit : digits) topic = topic * 10 + (digit - '0');
  explanation.helpTopic = topic;
  explanation.text.erase(at, kTopicMarkLength);
  return explanation;
}

// The clamp keeps the number to two digits, so ".iNN" plus the terminator fits the 8-byte buffer.
// For example, name "scr" with 7 gives "scr.i07", and -3 gives "scr.i00".
std::string NumberedExplanationId(std::string_view name, int number) {
  char suffix[8];
  std::snprintf(suffix, sizeof suffix, ".i%02d",
                std::clamp(number, 0, InstructionController::kMaxNumber));
  return std::string(name) + suffix;
}

// --- LabelController ------------------------------------------------------------------------

LabelController::LabelController(LabelKind kind, int namedText)
    : kind_(kind), namedText_(namedText) {
  SetView(std::make_unique<LabelView>(*this, static_cast<int>(kind)));
}

// Relies on the view being the LabelView the constructor set.
LabelView& LabelController::Label() const { return static_cast<LabelView&>(*View()); }

// For "See ~help~ here", open is 4 and close is 9, so the child gets "help" and the label becomes
// "See help here". Only the first pair is used. With no '~' or just one, both texts stay as they
// are, and when the base refuses the child nothing changes.
BaseController* LabelController::AddChild(std::unique_ptr<BaseController> child, bool append) {
  BaseController* added = BaseController::AddChild(std::move(child), append);
  if (added == nullptr) return nullptr;
  const std::string text = ViewText();
  const std::size_t open = text.find('~');
  const std::size_t close = open == std::string::npos ? open : text.find('~', open + 1);
  if (close == std::string::npos) return added;
  const std::string link = text.substr(open + 1, close - open - 1);
  added->SetText(link);
  SetText(text.substr(0, open) + link + text.substr(close + 1));
  return added;
}

// An empty accessible text leaves the shown text alone.
void LabelController::SetLabelText(std::string_view text) {
  BaseController::SetLabelText(text);
  if (!text.empty() && ScreenReaderMode()) SetText(text);
}

void LabelController::SetTextWidth(int width) { Label().SetTextWidth(width); }

void LabelController::SetAlignment(int alignment) { Label().SetRightAlign(alignment); }

// A plain label with a named-text definition is redundant outright. Otherwise the siblings are
// counted: those other than this one that have an accessible text and a binding, and whether any
// sibling has an instruction.
bool LabelController::RedundantForScreenReader() {
  if (kind_ == LabelKind::kPlain && namedText_ != 0) return true;
  const ChildList* siblings = Parent() != nullptr ? Parent()->Children() : nullptr;
  if (siblings == nullptr) return false;
  int labelled = 0;  // other children whose own accessible text names a bound field
  bool instruction = false;
  for (const auto& child : *siblings) {
    if (child->Instruction() != nullptr) instruction = true;
    if (child.get() != this && child->LabelText() && child->HasDataRef()) ++labelled;
  }
  // Siblings of this label plus two labelled fields give 3 > 2, so the label is hidden. With no
  // labelled sibling, the count is 0 and the label stays.
  return labelled > 0 && static_cast<int>(siblings->size()) > labelled + (instruction ? 1 : 0);
}

bool LabelController::UpdateState(bool& hasData, BaseController** rowLabel) {
  // A hidden label still reports its own binding and answers false, so it never names the row.
  if (ScreenReaderMode() && !LabelText() && RedundantForScreenReader()) {
    hasData = HasDataRef();
    HideViews();
    return false;
  }
  const bool shown = BaseController::UpdateState(hasData, rowLabel);
  // Only the first shown, non-blank label fills an empty row-label slot; later labels leave it
  // alone.
  if (shown && rowLabel != nullptr && *rowLabel == nullptr && !IsBlank(ViewText()))
    *rowLabel = this;
  return shown;
}

bool LabelController::RenderPrint(PrintPanelController* panel, int& /*boundCount*/,
                                  int& /*filledCount*/) {
  // The bound and filled counts are left untouched, since a label holds no field.
  if (panel == nullptr || !IsVisible()) return false;
  const std::string text = ViewText();
  if (text.empty()) return false;
  // Row() is used as an offset from the cursor's current row.
  MoveDown(*panel, Row());
  // A title inside a row stands between two rules.
  if (kind_ == LabelKind::kRowTitle) {
    // The rule starts at the label's column; the text follows one row lower.
    panel->AddLine(0, Column(), 0, 1, kTitleRuleLength, 0, true);
    MoveDown(*panel, 1);
  }
  const LabelView& label = Label();
  const int rows = panel->AddText(text, 0, Column(), static_cast<int>(kind_), label.RightAlign(),
                                  label.TextWidth(), true);
  // When the set width made the text wrap to more than one row, layout flag 1 is set.
  if (label.TextWidth() > 0 && rows > 1) SetLayoutFlag(1);
  if (kind_ == LabelKind::kRowTitle) {
    MoveDown(*panel, 1);
    panel->AddLine(0, Column(), 0, 1, kTitleRuleLength, 0, true);
  }
  return true;
}

// --- HotspotController ----------------------------------------------------------------------

HotspotController::HotspotController(int target, std::string_view text) {
  SetView(std::make_unique<HotspotView>(*this, target, text));
}

// --- InstructionController ------------------------------------------------------------------

InstructionController::InstructionController(BaseController& element) : element_(element) {
  SetView(std::make_unique<InstructionView>(*this));
}

// Closes the note when it shows this instruction, and makes the element forget it, so neither
// keeps referring to it.
InstructionController::~InstructionController() {
  ScreenStack* screens = Engine().screens;
  if (screens != nullptr && screens->NoteInstruction() == this) screens->HideNote();
  element_.ForgetInstruction(this);
}

// When an identifier is already set, ".iNN" is appended to it; setting "help" and then number 3
// gives "help.i03".
void InstructionController::SetNumber(int number) {
  number_ = std::clamp(number, 0, kMaxNumber);
  if (explanationId_) explanationId_ = NumberedExplanationId(*explanationId_, number_);
}

// Once computed from the content screen's name, the identifier is cached, so it keeps the number
// that held at the first call.
std::optional<std::string> InstructionController::ExplanationId() {
  if (explanationId_) return explanationId_;
  ScreenStack* screens = Engine().screens;
  if (screens == nullptr) return std::nullopt;
  const std::optional<std::string> screen = screens->ContentScreenName();
  if (!screen) return std::nullopt;
  explanationId_ = NumberedExplanationId(*screen, number_);
  return explanationId_;
}

bool InstructionController::UpdateState(bool& hasData, BaseController** /*rowLabel*/) {
  hasData = false;
  if (BaseView* view = View()) view->Show();
  return false;
}

// The note's text is replaced only when another instruction shows it; the first split also writes
// the stripped text back to the view, so a later activation finds no mark.
bool InstructionController::Activate(Activation /*how*/) {
  ScreenStack* screens = Engine().screens;
  if (screens == nullptr || !screens->HasNote()) return true;  // nothing to open it in
  if (screens->NoteInstruction() != this) {
    BaseView* view = View();
    const Explanation explanation = SplitHelpTopic(view != nullptr ? view->Text() : "");
    if (explanation.helpTopic) {
      SetHelpTopic(*explanation.helpTopic);
      if (view != nullptr) view->SetText(explanation.text);
    }
    screens->SetNoteText(explanation.text);
  }
  screens->ShowNoteInstruction(*this);
  // The focus goes back to the element, unless the user is working outside the content.
  const BaseView* focused = Engine().focusedView;
  const BaseController* panel = screens->ContentPanel();
  // When the focus is in a view outside the content panel, it is left there.
  if (focused != nullptr && panel != nullptr && focused->Controller() != panel &&
      !panel->Contains(focused->Controller()))
    return true;
  // A focusable element gets its view activated; any other element passes the focus on to the next
  // control.
  if (IsFocusableController(element_)) {
    if (BaseView* view = element_.OwnOrNearestView()) {
      // A field that refuses the focus keeps the note open all the same.
      [[maybe_unused]] const bool focusedAgain = view->Activate();
    }
  } else {
    element_.FocusForward(nullptr);
  }
  return true;  // the note opened or closed; nothing to refuse
}

/*
 * Connects the wxWidgets validator hooks to the rule functions in inputrules. Each handler turns
 * the field's wx state (text, caret, selection, key) into plain values with the helpers in the
 * anonymous namespace and asks a rule what to do. It then passes the event on, swallows it, rings
 * the bell, or writes a new text and caret through the field's ApplyEdit. The numeric validator
 * hooks three events: key-down for editing keys, char for typed characters, and text changes for
 * live formatting. Validate judges the text that CheckedText returns, and the plain validator
 * first turns that text into its view's raw form.
 */
#include "ui/controls/inputs/InputValidators.h"

#include <string>

#include <wx/textctrl.h>
#include <wx/utils.h>

#include "core/text/MessageCodes.h"
#include "formengine/FormEngineContext.h"
#include "formengine/views/BaseView.h"
#include "formengine/views/InputViews.h"
#include "ui/controls/WxText.h"
#include "ui/controls/inputs/NumericInputs.h"

namespace {

// Widens each wxUniChar to its code point, so the rules judge characters by their Unicode value;
// one element is pushed per wxUniChar, so reserving length() is enough.
std::u32string Characters(const wxString& text) {
  std::u32string characters;
  characters.reserve(text.length());
  for (wxUniChar c : text) characters.push_back(static_cast<char32_t>(c.GetValue()));
  return characters;
}

// The key's character as the filters judge it (0 for a key without one).
char32_t UnicodeOf(const wxKeyEvent& event) {
  // A key without a character reports WXK_NONE, and it becomes 0 so the rule functions only ever
  // see a plain code point.
  const wxChar key = event.GetUnicodeKey();
  return key == WXK_NONE ? 0 : static_cast<char32_t>(key);
}

// Built afresh for each event. The lambdas capture the view pointer and forward to it, so the room
// for a digit and live formatting follow the view as it is now. Without a numeric view only the
// sign flag is set, and the rest keeps the defaults of inputrules::NumericField.
inputrules::NumericField ShapeOf(WxNumericIText& field) {
  inputrules::NumericField shape;
  shape.signAllowed = field.NegativeAllowed();
  if (INumericView* view = field.NumericView()) {
    shape.decimals = view->Decimals();
    shape.hasRoomForDigit = [view](std::string_view text, int caret) {
      return view->HasRoomForDigit(text, caret);
    };
    shape.liveFormat = [view](std::string& text) { view->LiveFormat(text); };
  }
  return shape;
}

// The field's state before the key acts. Caret and selection come from wx as long and are narrowed
// to int; with no selection, GetSelection reports from equal to to.
inputrules::NumericText TextOf(const WxNumericIText& field) {
  inputrules::NumericText text;
  text.text = FromWx(field.GetValue());
  text.caret = static_cast<int>(field.GetInsertionPoint());
  long from = 0;
  long to = 0;
  field.GetSelection(&from, &to);
  text.selectionStart = static_cast<int>(from);
  text.selectionEnd = static_cast<int>(to);
  return text;
}

// Maps key codes rather than characters, so the keypad's decimal and subtract keys reach the same
// rule as the main keys; comma and period stay distinct, and any other key is kOther.
inputrules::NumericKey NumericKeyOf(const wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    case WXK_BACK:
      return inputrules::NumericKey::kBackspace;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
      return inputrules::NumericKey::kDelete;
    case ',':
      return inputrules::NumericKey::kComma;
    case '.':
    case WXK_NUMPAD_DECIMAL:
      return inputrules::NumericKey::kPeriod;
    case '-':
    case WXK_SUBTRACT:
    case WXK_NUMPAD_SUBTRACT:
      return inputrules::NumericKey::kMinus;
    default:
      return inputrules::NumericKey::kOther;
  }
}

}  // namespace

// --- WxInputValidator ----------------------------------------------------------------------------

WxControlIText* WxInputValidator::Field() const {
  // Null when the validator's window is missing or is not a WxControlIText.
  return dynamic_cast<WxControlIText*>(GetWindow());
}

// A window that is not a wxTextCtrl is judged on an empty string.
wxString WxInputValidator::CheckedText() const {
  const auto* text = dynamic_cast<const wxTextCtrl*>(GetWindow());
  return text != nullptr ? text->GetValue() : wxString();
}

// A missing or disabled window answers true, so such a field never holds back the check of its
// parent.
bool WxInputValidator::Validate(wxWindow* /*parent*/) {
  wxWindow* window = GetWindow();
  if (window == nullptr || !window->IsEnabled()) return true;
  if (AcceptsText(CheckedText())) return true;
  // No dialog: the field takes the focus and its view reports the refusal (message 1016).
  if (WxControlIText* field = Field()) {
    // TakeFocus's answer is ignored: false is returned either way.
    [[maybe_unused]] const bool taken = field->TakeFocus();  // a refused move leaves it where it is
  } else {
    window->SetFocus();
  }
  return false;
}

// IsSilent reflects SuppressBellOnError. The callers do not skip the event, so the key is dropped
// whether or not the bell sounds.
void WxInputValidator::RefuseKey() {
  if (!wxValidator::IsSilent()) wxBell();
}

// --- WxITextValidator
// ------------------------------------------------------------------------------

WxITextValidator::WxITextValidator(CharacterClass characterClass)
    : characterClass_(characterClass) {
  Bind(wxEVT_CHAR, &WxITextValidator::OnChar, this);
}

// The copy binds again: the window keeps the copy made by Clone, and only that copy's own binding
// routes wxEVT_CHAR to its OnChar.
WxITextValidator::WxITextValidator(const WxITextValidator& other)
    : WxInputValidator(other), characterClass_(other.characterClass_) {
  Bind(wxEVT_CHAR, &WxITextValidator::OnChar, this);
}

// Judges a whole text rather than a key, so a text that was set or pasted is checked against the
// class here.
bool WxITextValidator::AcceptsText(const wxString& text) const {
  return inputrules::TextPasses(characterClass_, Characters(text));
}

// A field with a view is checked in the view's raw form rather than as displayed; an empty text,
// or a field without a view, is checked as shown.
wxString WxITextValidator::CheckedText() const {
  wxString text = WxInputValidator::CheckedText();
  WxControlIText* field = Field();
  BaseView* view = field != nullptr ? field->GetView() : nullptr;
  if (text.empty() || view == nullptr) return text;
  std::string raw = FromWx(text);
  view->UnformatText(raw);
  return ToWx(raw);
}

// Keys without a character, below 32 and Delete always pass; any other character must be one the
// program can keep and of the field's class.
void WxITextValidator::OnChar(wxKeyEvent& event) {
  const char32_t character = UnicodeOf(event);
  if (inputrules::KindOfTyped(character) == inputrules::TypedKind::kControlKey ||
      inputrules::PassesClass(characterClass_, character)) {
    // Skipping lets the native control insert the character; RefuseKey without a skip drops it.
    event.Skip();
    return;
  }
  RefuseKey();
}

// --- WxNumericValidator
// ------------------------------------------------------------------------------

WxNumericValidator::WxNumericValidator() { BindEvents(); }

WxNumericValidator::WxNumericValidator(const WxNumericValidator& other) : WxInputValidator(other) {
  BindEvents();
}

// Each hook has its own job: key-down sees editing keys before the control acts on them, char sees
// typed characters, and text sees every change however it came.
void WxNumericValidator::BindEvents() {
  Bind(wxEVT_CHAR, &WxNumericValidator::OnChar, this);
  Bind(wxEVT_KEY_DOWN, &WxNumericValidator::OnKeyDown, this);
  Bind(wxEVT_TEXT, &WxNumericValidator::OnText, this);
}

WxNumericIText* WxNumericValidator::NumericField() const {
  return dynamic_cast<WxNumericIText*>(GetWindow());
}

// The whole text is judged as shown; unlike the plain validator, nothing is unformatted first.
bool WxNumericValidator::AcceptsText(const wxString& text) const {
  return inputrules::IsNumericText(Characters(text));
}

void WxNumericValidator::OnChar(wxKeyEvent& event) {
  WxNumericIText* field = NumericField();
  // A window that is not a numeric input gets no numeric rules, and the key goes on unchanged.
  if (field == nullptr) {
    event.Skip();
    return;
  }
  const inputrules::NumericText text = TextOf(*field);
  const inputrules::TypedCharacter typed{UnicodeOf(event), event.ControlDown(), event.AltDown()};
  switch (inputrules::NumericCharacter(text, typed, ShapeOf(*field))) {
    case inputrules::CharacterAction::kPass:
      event.Skip();
      return;
    case inputrules::CharacterAction::kRefuse:
      RefuseKey();
      return;
    // The program inserts the comma itself, live-formatting the result at once when the rule
    // reports a change. ApplyEdit writes the text and caret together, so the event is not skipped.
    case inputrules::CharacterAction::kInsertComma: {
      inputrules::NumericText edited = inputrules::InsertComma(text);
      if (std::optional<inputrules::NumericText> live =
              inputrules::NumericTextChanged(edited, ShapeOf(*field)))
        edited = std::move(*live);
      field->ApplyEdit(edited.text, edited.caret);
      return;
    }
    // A warning with message 1019 is shown at once and the character is dropped; without a message
    // queue, the character is dropped silently.
    case inputrules::CharacterAction::kShowNoDecimals:
      if (MessageQueue* messages = Engine().messages) {
        // A notice with one button: its answer changes nothing.
        [[maybe_unused]] const MessageAnswer answer =
            messages->ShowNumberedNow(MessageKind::kWarning, ButtonSet::kOk, 1019_msg);
      }
      return;
  }
}

void WxNumericValidator::OnKeyDown(wxKeyEvent& event) {
  WxNumericIText* field = NumericField();
  if (field == nullptr) {
    event.Skip();
    return;
  }
  const inputrules::KeyDownOutcome outcome =
      inputrules::NumericKeyDown(TextOf(*field), NumericKeyOf(event), ShapeOf(*field));
  // kPass may come with a caret moved over a separator before the control handles the key, and it
  // is set only when it differs. kSwallow drops the key, and kSetText replaces both text and
  // caret.
  switch (outcome.action) {
    case inputrules::KeyDownOutcome::Action::kPass:
      if (outcome.caret != field->GetInsertionPoint()) field->SetInsertionPoint(outcome.caret);
      event.Skip();
      return;
    case inputrules::KeyDownOutcome::Action::kSwallow:
      return;
    case inputrules::KeyDownOutcome::Action::kSetText:
      field->ApplyEdit(outcome.text, outcome.caret);
      return;
  }
}

// A change live-formatted stops here (the field sees its own text again); any other goes on.
void WxNumericValidator::OnText(wxCommandEvent& event) {
  WxNumericIText* field = NumericField();
  // wxEVT_TEXT is a command event that climbs to parent windows, so a change from another window
  // can arrive here; only the field's own change is handled.
  if (field == nullptr || event.GetEventObject() != field) {
    event.Skip();
    return;
  }
  const std::optional<inputrules::NumericText> live =
      inputrules::NumericTextChanged(TextOf(*field), ShapeOf(*field));
  // When live formatting changes nothing, the event goes on. Otherwise the formatted text and
  // caret replace the typed ones, and this event is consumed.
  if (!live) {
    event.Skip();
    return;
  }
  field->ApplyEdit(live->text, live->caret);
}

#pragma once
// The rules of the text inputs (ui/controls/inputs) that need no window: which typed characters a
// field's character class lets through, what a key does to the text of a number field, which
// keys restart the format timer, the tool tips and screen-reader labels of each kind, and where
// a field and its frame go.
//
//   characters    PassesClass, IsStorable, TextPasses: classes 1 ascii, 2 alpha, 3 alnum, 4 digit;
//                 0 (and the script's 5 lower, 6 upper) let every storable character through.
//                 Storable means Windows-1252: a character outside it would be lost when the
//                 program keeps the text, so every field refuses it.
//   number keys   NumericKeyDown, NumericCharacter, NumericTextChanged: the three moments a key
//                 reaches a number field (key-down, the character, the changed text);
//                 TypeNumericKey runs them as one typed key does, with the native field's own
//                 insertion in between
//   format timer  RestartsFormatTimer
//   texts         InputToolTip, DateMask, ScreenReaderLabel
//   geometry      TextInputGeometry, AmountInputGeometry, FrameRect, LongestDisplayText,
//                 FieldWidthFor
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/iface/PlatformFactory.h"
#include "core/text/MessageNumber.h"
#include "ui/rules/Metrics.h"

namespace inputrules {

// --- characters -------------------------------------------------------------------------------

// Whether the program's text can hold the character (Windows-1252, its five undefined bytes
// excepted).
[[nodiscard]] bool IsStorable(char32_t character);
// Whether a printable, storable character passes the class. Letters are those of Windows-1252
// ("é", "Š", "ß" ...), digits only "0" to "9".
[[nodiscard]] bool PassesClass(CharacterClass characterClass, char32_t character);
// Whether every character of a text passes (control characters never do).
[[nodiscard]] bool TextPasses(CharacterClass characterClass, std::u32string_view text);
// Whether a whole text may stand in a number field: digits, ".", ",", "-", "+", "e" and "E".
[[nodiscard]] bool IsNumericText(std::u32string_view text);

// What a key's character is to the filters. The library reports no character (0) for keys such as
// the arrows and the function keys.
enum class TypedKind {
  kControlKey,  // no character, below 32, or 127 (Delete): always passes, never filtered
  kCharacter,   // a character the filters judge
};
[[nodiscard]] TypedKind KindOfTyped(char32_t unicodeKey);

// --- number fields ------------------------------------------------------------------------------

// A number field as its rules see it: the view's sign flag and decimals, and its two questions.
struct NumericField {
  bool signAllowed = false;
  int decimals = 0;
  // INumericView::HasRoomForDigit (text, caret).
  std::function<bool(std::string_view, int)> hasRoomForDigit;
  // INumericView::LiveFormat.
  std::function<void(std::string&)> liveFormat;
};

// The field's text with its caret and selection (character positions).
struct NumericText {
  std::string text;
  int caret = 0;
  int selectionStart = 0;
  int selectionEnd = 0;  // equal to the start: nothing selected

  [[nodiscard]] bool HasSelection() const { return selectionEnd != selectionStart; }
};

// The keys a number field looks at when they go down.
enum class NumericKey { kBackspace, kDelete, kComma, kPeriod, kMinus, kOther };

struct KeyDownOutcome {
  enum class Action {
    kPass,     // the key goes on (with the caret at `caret`)
    kSwallow,  // the key goes no further
    kSetText,  // the key goes no further; the field takes `text`, caret at `caret`, modified
  };
  Action action = Action::kPass;
  std::string text;
  int caret = 0;
};

// Key-down. With nothing selected, at least two characters and the caret strictly inside the
// text: Backspace behind a "." or "," first steps the caret before it, Delete before one steps
// it behind, and "," or "." typed in front of the same character steps over it; the key goes on.
// The minus key never reaches the field: without a sign it is swallowed; with one it toggles the
// sign ("-" becomes empty, an empty text or "0" becomes "-", another text loses or gains its
// leading "-" and is then live-formatted), caret at the end.
[[nodiscard]] KeyDownOutcome NumericKeyDown(const NumericText& field, NumericKey key,
                                            const NumericField& shape);

// A character with the modifiers held.
struct TypedCharacter {
  char32_t character = 0;
  bool control = false;
  bool alt = false;
};

enum class CharacterAction {
  kPass,           // the field inserts it
  kRefuse,         // dropped, with a bell unless validators are silent
  kInsertComma,    // the program inserts "," at the caret, caret behind it, field modified
  kShowNoDecimals  // message 1019 at once; the key is dropped
};

// The character. Control keys pass; with Control held anything else is refused. A digit passes
// over a selection, else when the view has room for it at the caret. "," and "." are never
// inserted as typed: a field with decimals gets a "," when its text is not empty and holds none
// yet; a field without decimals shows message 1019. A blank with Alt held passes. Everything
// else is refused.
[[nodiscard]] CharacterAction NumericCharacter(const NumericText& field, TypedCharacter typed,
                                               const NumericField& shape);

// The program's comma: "," inserted at the caret (whatever is selected stays), the caret behind it.
[[nodiscard]] NumericText InsertComma(const NumericText& field);

// The text after a change: unless it is exactly "-" or 30 characters or longer, the live form;
// nothing when that equals the text. The caret moves by the change in length, kept inside the
// new text.
[[nodiscard]] std::optional<NumericText> NumericTextChanged(const NumericText& field,
                                                            const NumericField& shape);

// The texts a number field never live-formats are this long or longer.
inline constexpr std::size_t kLiveFormatLimit = 30;

// What one typed key does to the field, from key-down to the changed text.
struct TypedOutcome {
  std::string text;
  int caret = 0;
  bool bell = false;
  std::optional<MessageNumber> message;  // shown at once
  bool modified = false;                 // the text changed
};
[[nodiscard]] TypedOutcome TypeNumericKey(const NumericText& field, TypedCharacter typed,
                                          const NumericField& shape);

// --- the format timer
// -----------------------------------------------------------------------------

// The keys of the program's key table that edit a text: a character that is Delete (127),
// Backspace (8), Control+V (22) or printable; and, among the keys without a character, Insert
// and the keypad's operators. Other keys stop the timer.
enum class TimerKey { kInsert, kKeypadOperator, kOther };
[[nodiscard]] bool RestartsFormatTimer(char32_t unicodeKey, TimerKey key);

// The timer's delay.
inline constexpr int kFormatDelayMilliseconds = 1000;

// --- texts
// ----------------------------------------------------------------------------------------

enum class InputKind {
  kText,
  kMultiLine,
  kPassword,
  kPincode,
  kCitizenNumber,
  kNumber,
  kDate,
  kDayMonth,
  kPercentage,
  kAmount,
  kFactor,
  kBalance,
};

// What a tool tip says of a field.
struct InputFacts {
  InputKind kind = InputKind::kText;
  int maxLength = 0;
  int integerDigits = 0;  // number fields: the view's digits before the comma
  int decimals = 0;
  bool negativeAllowed = false;
};

// The texts of the message file a tool tip takes (1301, 1302, 1303, 1305).
struct ToolTipMessages {
  std::string citizenNumber;    // 1301
  std::string wholeEuros;       // 1302
  std::string eurosAndCents;    // 1303
  std::string withoutDecimals;  // 1305
};

// The tool tip of a field; empty when tool tips are off or the kind has none.
[[nodiscard]] std::string InputToolTip(const InputFacts& facts, const ToolTipMessages& messages,
                                       bool toolTipsOn);

// The mask of a date field: "ddmm" for four characters, else "ddmmjjjj".
[[nodiscard]] std::string DateMask(int maxLength);

// The label a screen reader reads in screen-reader mode: a date or day-month field adds
// " (<mask>)", a percentage " (percentage)"; other kinds keep theirs. A label that already ends
// with its addition keeps it once (a field made again, after a scale change).
[[nodiscard]] std::string ScreenReaderLabel(InputKind kind, std::string_view label, int maxLength);

// --- geometry
// -------------------------------------------------------------------------------------

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A field at the pen: visible length + 1 columns less 3 pixels wide (screen-reader mode: less 1),
// rows high plus 1 pixel (plus 5).
[[nodiscard]] PixelRect TextInputGeometry(const LayoutMetrics& metrics, int penX, int penY,
                                          int visibleLength, int rows, bool screenReader);
// The amount family: the pen first moves right by a scaled 8 pixels plus 1, room for the
// currency sign; the width is visible length + 1 columns plus 10 (screen-reader mode: plus 12).
[[nodiscard]] PixelRect AmountInputGeometry(const LayoutMetrics& metrics, int penX, int penY,
                                            int visibleLength, bool screenReader);

// The longest text a field of the kind shows, its digits written as `digit`: the widest digit run
// the kind takes fed through the kind's display format (DisplayFormat.h). A citizen number
// "0000.00.000", a date "00-00-0000", a day and month "00-00", a count its maximum length in
// digits, the number kinds their integer digits grouped in threes by "." behind a "-" where the
// field may be negative (`negativeAllowed`), then "," and the decimals. Empty for the kinds that
// show what was typed (text, several lines, password, PIN): they scroll.
[[nodiscard]] std::string LongestDisplayText(const InputFacts& facts, char digit = '0');

// The room a field's text keeps from its frame on either side, in pixels.
inline constexpr int kFieldTextMargin = 3;

// The width a field takes: the width its geometry gives it, or more when its longest text
// (`textWidth` pixels in its font) and the margins on both sides need more; `chrome` is what the
// field's window has around its text area.
[[nodiscard]] int FieldWidthFor(int geometryWidth, int textWidth, int chrome);

// Where the sign strip of a kind lies.
enum class SignStrip { kNone, kLeft, kRight };
[[nodiscard]] SignStrip SignStripOf(InputKind kind);

// The frame rectangle in the field's client coordinates: the client area with the sign strip of
// the kind beside it (left of an amount, right of a percentage).
[[nodiscard]] PixelRect FrameRect(int clientWidth, int clientHeight, SignStrip strip,
                                  int stripWidth);

}  // namespace inputrules

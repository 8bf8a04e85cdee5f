/*
 * Implements the text-input rules that need no window: filtering characters against Windows-1252
 * and a character class, keys in number fields, format-timer keys, tool tips, screen-reader labels
 * and field geometry. For a number field, TypeNumericKey sends one key through NumericKeyDown,
 * then NumericCharacter, then InsertComma or the private NativeInsert that imitates the native
 * field, and last NumericTextChanged for live formatting. Each step works on the text and caret
 * the previous step left. The view's two questions come in through the NumericField callbacks, and
 * either may be empty. The longest display text comes from feeding runs of nines through the
 * display formats.
 */
#include "ui/rules/InputRules.h"

#include <algorithm>

#include "core/iface/DisplayFormat.h"
#include "core/text/Cp1252.h"

namespace inputrules {

namespace {

[[nodiscard]] bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The letters of Windows-1252, as a Dutch single-byte system classifies them.
[[nodiscard]] bool IsCodePageLetter(unsigned char byte) {
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) return true;
  switch (byte) {
    case 0x83:  // f with hook
    case 0x8A:  // S caron
    case 0x8C:  // OE
    case 0x8E:  // Z caron
    case 0x9A:  // s caron
    case 0x9C:  // oe
    case 0x9E:  // z caron
    case 0x9F:  // Y diaeresis
    case 0xAA:  // feminine ordinal
    case 0xB5:  // micro
    case 0xBA:  // masculine ordinal
      return true;
    default:
      // Bytes 0xC0 to 0xFF are the accented letters, except 0xD7 and 0xF7, which are the
      // multiplication and division signs.
      return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;
  }
}

[[nodiscard]] int Length(const std::string& text) { return static_cast<int>(text.size()); }

// The native field's own handling of a key that went on: the character replaces the selection or
// goes in at the caret; Backspace and Delete take the selection or the character beside the
// caret. Other control keys leave the text alone.
NumericText NativeInsert(NumericText field, char32_t character) {
  const int length = Length(field.text);
  const auto clamp = [length](int at) { return std::clamp(at, 0, length); };
  // The selection bounds are ordered and clamped, so a reversed or out-of-range selection still
  // names a valid span of the text.
  int from = clamp(std::min(field.selectionStart, field.selectionEnd));
  int to = clamp(std::max(field.selectionStart, field.selectionEnd));
  if (!field.HasSelection()) {
    // With nothing selected, Backspace widens the empty span one character left and Delete one
    // right; at the matching edge of the text nothing changes. For example, "12" with the caret at
    // 2 and Backspace gives the span 1..2, leaving "1" with the caret at 1.
    from = to = clamp(field.caret);
    if (character == U'\b') {
      if (from == 0) return field;
      --from;
    } else if (character == 127) {
      if (to == length) return field;
      ++to;
    }
  }
  std::string inserted;
  // A printable character goes in as its Windows-1252 byte, and one without a byte leaves the
  // field as it was. Backspace and Delete go on with an empty insertion, which just removes the
  // span.
  if (character >= 32 && character != 127) {
    const std::optional<unsigned char> byte = cp1252::FromUnicode(character);
    if (!byte) return field;
    inserted.assign(1, static_cast<char>(*byte));
  } else if (character != U'\b' && character != 127) {
    return field;  // Tab, Enter, Control+C ...: not the text's business
  }
  field.text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), inserted);
  field.caret = from + Length(inserted);
  // The selection collapses onto the caret, which sits behind whatever was inserted.
  field.selectionStart = field.selectionEnd = field.caret;
  return field;
}

// Maps a character onto the keys NumericKeyDown looks at: 8 is Backspace and 127 is Delete.
[[nodiscard]] NumericKey KeyOf(char32_t character) {
  switch (character) {
    case U'\b':
      return NumericKey::kBackspace;
    case 127:
      return NumericKey::kDelete;
    case U',':
      return NumericKey::kComma;
    case U'.':
      return NumericKey::kPeriod;
    case U'-':
      return NumericKey::kMinus;
    default:
      return NumericKey::kOther;
  }
}

// " cijfer" or " cijfers".
std::string Digits(int count) {
  return std::to_string(count) + (count > 1 ? " cijfers" : " cijfer");
}

// " voor de komma en 2 cijfers achter de komma" (nothing without decimals).
std::string DecimalsPart(int decimals) {
  if (decimals <= 0) return {};
  return " voor de komma en " + Digits(decimals) + " achter de komma";
}

}  // namespace

// --- characters -------------------------------------------------------------------------------

bool IsStorable(char32_t character) {
  const std::optional<unsigned char> byte = cp1252::FromUnicode(character);
  // A character needs both a Windows-1252 byte and a byte that is not one of the code page's
  // undefined ones.
  return byte.has_value() && !cp1252::IsUndefined(*byte);
}

bool PassesClass(CharacterClass characterClass, char32_t character) {
  const std::optional<unsigned char> byte = cp1252::FromUnicode(character);
  // The storability test comes first, so every class, including the pass-everything default,
  // refuses characters that cannot be kept.
  if (!byte || cp1252::IsUndefined(*byte)) return false;
  switch (characterClass) {
    case CharacterClass::kAscii:
      // The ASCII class tests the code point itself, not the mapped byte.
      return character < 128;
    case CharacterClass::kAlpha:
      return IsCodePageLetter(*byte);
    case CharacterClass::kAlnum:
      return IsCodePageLetter(*byte) || IsAsciiDigit(character);
    case CharacterClass::kDigit:
      return IsAsciiDigit(character);
    default:
      return true;
  }
}

bool TextPasses(CharacterClass characterClass, std::u32string_view text) {
  return std::ranges::all_of(text, [characterClass](char32_t c) {
    // Line breaks belong to a multi-line text; other control characters to no text.
    if (c == U'\n' || c == U'\r' || c == U'\t') return characterClass == CharacterClass::kAny;
    // Other control characters fail in every class. An empty text passes, because all_of is true
    // on an empty range.
    return c >= 32 && c != 127 && PassesClass(characterClass, c);
  });
}

bool IsNumericText(std::u32string_view text) {
  // Only the characters are checked, not their order, so "1-2e" passes and so does an empty text.
  return std::ranges::all_of(text, [](char32_t c) {
    return IsAsciiDigit(c) || c == U'.' || c == U',' || c == U'-' || c == U'+' || c == U'e' ||
           c == U'E';
  });
}

TypedKind KindOfTyped(char32_t unicodeKey) {
  // The library's 0 for keys without a character falls below 32, so those keys count as control
  // keys.
  return unicodeKey < 32 || unicodeKey == 127 ? TypedKind::kControlKey : TypedKind::kCharacter;
}

// --- number fields ------------------------------------------------------------------------------

KeyDownOutcome NumericKeyDown(const NumericText& field, NumericKey key, const NumericField& shape) {
  KeyDownOutcome outcome;
  // The caret defaults to the field's own, so a key that passes without a step leaves it where it
  // was.
  outcome.caret = field.caret;
  if (key == NumericKey::kMinus) {
    if (!shape.signAllowed) {
      outcome.action = KeyDownOutcome::Action::kSwallow;
      return outcome;
    }
    std::string text = field.text;
    // The sign toggles. For example, "12" becomes "-12" and "-12" becomes "12", each then
    // live-formatted; a lone "-" clears and "" or "0" turns into "-".
    if (text == "-") {
      text.clear();
    } else if (text.empty() || text == "0") {
      text = "-";
    } else {
      if (text.front() == '-') {
        text.erase(0, 1);
      } else {
        text.insert(0, 1, '-');
      }
      if (shape.liveFormat) shape.liveFormat(text);
    }
    outcome.action = KeyDownOutcome::Action::kSetText;
    outcome.caret = Length(text);
    outcome.text = std::move(text);
    return outcome;
  }
  const int length = Length(field.text);
  // These checks keep both caret - 1 and caret inside the text, so the indexing below is valid.
  if (field.HasSelection() || length < 2 || field.caret <= 0 || field.caret >= length)
    return outcome;
  const auto at = [&](int index) { return field.text[static_cast<std::size_t>(index)]; };
  const auto isSeparator = [](char c) { return c == '.' || c == ','; };
  switch (key) {
    case NumericKey::kBackspace:
      // For example, "1.234" with the caret at 2: the character before it is ".", so the caret
      // steps to 1 and the native Backspace then removes the "1" rather than the separator.
      if (isSeparator(at(field.caret - 1))) outcome.caret = field.caret - 1;
      break;
    case NumericKey::kDelete:
      if (isSeparator(at(field.caret))) outcome.caret = field.caret + 1;
      break;
    case NumericKey::kComma:
      if (at(field.caret) == ',') outcome.caret = field.caret + 1;
      break;
    case NumericKey::kPeriod:
      if (at(field.caret) == '.') outcome.caret = field.caret + 1;
      break;
    default:
      break;
  }
  return outcome;
}

CharacterAction NumericCharacter(const NumericText& field, TypedCharacter typed,
                                 const NumericField& shape) {
  // Control keys are judged before the Control modifier, so Backspace still passes with Control
  // held.
  if (KindOfTyped(typed.character) == TypedKind::kControlKey) return CharacterAction::kPass;
  if (typed.control) return CharacterAction::kRefuse;
  if (IsAsciiDigit(typed.character)) {
    // A digit typed over a selection replaces it and is not asked about room. Without a
    // hasRoomForDigit callback there is always room.
    if (field.HasSelection()) return CharacterAction::kPass;
    const bool room = !shape.hasRoomForDigit || shape.hasRoomForDigit(field.text, field.caret);
    return room ? CharacterAction::kPass : CharacterAction::kRefuse;
  }
  if (typed.character == U',' || typed.character == U'.') {
    // Both "," and "." stand for the decimal comma.
    if (shape.decimals <= 0) return CharacterAction::kShowNoDecimals;
    // An empty text or one that already holds a "," refuses another comma.
    if (!field.text.empty() && field.text.find(',') == std::string::npos)
      return CharacterAction::kInsertComma;
    return CharacterAction::kRefuse;
  }
  if (typed.character == U' ' && typed.alt) return CharacterAction::kPass;
  return CharacterAction::kRefuse;
}

NumericText InsertComma(const NumericText& field) {
  NumericText edited = field;
  // The caret is clamped into the text. Any selection is ignored and collapsed behind the new
  // comma.
  const int at = std::clamp(field.caret, 0, Length(field.text));
  edited.text.insert(static_cast<std::size_t>(at), 1, ',');
  edited.caret = at + 1;
  edited.selectionStart = edited.selectionEnd = edited.caret;
  return edited;
}

std::optional<NumericText> NumericTextChanged(const NumericText& field, const NumericField& shape) {
  // A lone "-" is left alone so a sign can be typed first. Texts at or beyond the limit are never
  // formatted, nor is any text without a liveFormat callback.
  if (field.text == "-" || field.text.size() >= kLiveFormatLimit || !shape.liveFormat)
    return std::nullopt;
  std::string text = field.text;
  shape.liveFormat(text);
  if (text == field.text) return std::nullopt;
  NumericText changed;
  // The caret shifts by the change in length. For example, "1234" with the caret at 4, formatted
  // to "1.234", gives 4 + 5 - 4 = 5, clamped into the new text.
  changed.caret = std::clamp(field.caret + Length(text) - Length(field.text), 0, Length(text));
  changed.selectionStart = changed.selectionEnd = changed.caret;
  changed.text = std::move(text);
  return changed;
}

TypedOutcome TypeNumericKey(const NumericText& field, TypedCharacter typed,
                            const NumericField& shape) {
  TypedOutcome outcome;
  outcome.text = field.text;
  outcome.caret = field.caret;
  // now carries the text and caret from step to step. The outcome starts as the unchanged field,
  // which is what a swallowed key returns, without a bell.
  NumericText now = field;
  const KeyDownOutcome down = NumericKeyDown(field, KeyOf(typed.character), shape);
  switch (down.action) {
    case KeyDownOutcome::Action::kSwallow:
      return outcome;
    case KeyDownOutcome::Action::kSetText:
      outcome.text = down.text;
      outcome.caret = down.caret;
      outcome.modified = true;
      return outcome;
    case KeyDownOutcome::Action::kPass:
      now.caret = down.caret;
      break;
  }
  // The caret step from key-down stays even when the character is then refused or shown message
  // 1019.
  outcome.caret = now.caret;
  switch (NumericCharacter(now, typed, shape)) {
    case CharacterAction::kRefuse:
      outcome.bell = true;
      return outcome;
    case CharacterAction::kShowNoDecimals:
      // Message 1019 leaves the text unchanged and rings no bell.
      outcome.message = 1019_msg;
      return outcome;
    case CharacterAction::kInsertComma:
      now = InsertComma(now);
      break;
    case CharacterAction::kPass:
      now = NativeInsert(now, typed.character);
      break;
  }
  // Live formatting runs only when the text changed, so a key that only moved the caret is never
  // reformatted.
  if (now.text != field.text) {
    if (std::optional<NumericText> live = NumericTextChanged(now, shape)) now = std::move(*live);
  }
  // modified compares the final text with the original, so a key whose net effect restores the
  // text does not count as a change.
  outcome.modified = now.text != field.text;
  outcome.text = now.text;
  outcome.caret = now.caret;
  return outcome;
}

// --- the format timer
// -----------------------------------------------------------------------------

bool RestartsFormatTimer(char32_t unicodeKey, TimerKey key) {
  if (unicodeKey != 0) {
    if (unicodeKey == 127 || unicodeKey == 8 || unicodeKey == 22) return true;
    // Printable: not a control character of either range.
    return unicodeKey >= 32 && !(unicodeKey >= 0x80 && unicodeKey < 0xA0);
  }
  // Among keys without a character, only Insert and the keypad operators restart the timer.
  return key == TimerKey::kInsert || key == TimerKey::kKeypadOperator;
}

// --- texts
// ----------------------------------------------------------------------------------------

std::string InputToolTip(const InputFacts& facts, const ToolTipMessages& messages,
                         bool toolTipsOn) {
  if (!toolTipsOn) return {};
  // The negative suffix is used only by the amount, balance and factor tips.
  const std::string negative = facts.negativeAllowed ? ", mag negatief zijn" : "";
  switch (facts.kind) {
    case InputKind::kPincode:
      // For example, a maxLength of 4 gives "Pincode invoerveld, 4-cijferige code".
      return "Pincode invoerveld, " + std::to_string(facts.maxLength) + "-cijferige code";
    case InputKind::kCitizenNumber:
      return messages.citizenNumber;
    case InputKind::kNumber:
      return "Numeriek invoerveld, maximaal " + std::to_string(facts.maxLength) +
             (facts.maxLength == 1 ? " cijfer" : " cijfers");
    case InputKind::kDate:
    case InputKind::kDayMonth:
      return "Datum invoerveld, " + std::to_string(facts.maxLength) + " cijfers " +
             DateMask(facts.maxLength);
    case InputKind::kPercentage:
      return "Percentage invoerveld, maximaal " + Digits(facts.integerDigits) +
             DecimalsPart(facts.decimals);
    case InputKind::kAmount:
    case InputKind::kBalance: {
      std::string tip = "Bedrag invoerveld";
      // The message texts supply the euros part. A field without decimals takes message 1305 in
      // place of the decimals part.
      tip += facts.decimals > 0 ? messages.eurosAndCents : messages.wholeEuros;
      tip += negative + ", maximaal " + Digits(facts.integerDigits);
      tip += facts.decimals > 0 ? DecimalsPart(facts.decimals) : messages.withoutDecimals;
      return tip;
    }
    case InputKind::kFactor:
      return "Factor invoerveld" + negative + ", maximaal " + Digits(facts.integerDigits) +
             DecimalsPart(facts.decimals);
    // Text, multi-line and password fields have no tool tip.
    default:
      return {};
  }
}

// Only a length of exactly 4 gives the day-month mask; every other length gets the full date mask.
std::string DateMask(int maxLength) { return maxLength == 4 ? "ddmm" : "ddmmjjjj"; }

std::string ScreenReaderLabel(InputKind kind, std::string_view label, int maxLength) {
  std::string addition;
  if (kind == InputKind::kDate || kind == InputKind::kDayMonth) {
    addition = " (" + DateMask(maxLength) + ")";
  } else if (kind == InputKind::kPercentage) {
    addition = " (percentage)";
  }
  std::string result(label);
  // The ends_with check keeps the addition from being appended twice when the label is built
  // again.
  if (!addition.empty() && !result.ends_with(addition)) result += addition;
  return result;
}

// --- geometry
// -------------------------------------------------------------------------------------

PixelRect TextInputGeometry(const LayoutMetrics& metrics, int penX, int penY, int visibleLength,
                            int rows, bool screenReader) {
  PixelRect rect;
  rect.x = penX;
  rect.y = penY;
  rect.width = metrics.ColumnToPixels(visibleLength + 1) - (screenReader ? 1 : 3);
  rect.height = metrics.RowToPixels(rows) + (screenReader ? 5 : 1);
  return rect;
}

PixelRect AmountInputGeometry(const LayoutMetrics& metrics, int penX, int penY, int visibleLength,
                              bool screenReader) {
  // TextInputGeometry supplies only x, y and height here, because the width is replaced on the
  // next line.
  PixelRect rect = TextInputGeometry(metrics, penX + metrics.ScaledSize(8) + 1, penY, visibleLength,
                                     1, screenReader);
  rect.width = metrics.ColumnToPixels(visibleLength + 1) + (screenReader ? 12 : 10);
  return rect;
}

namespace {

// A run of nines: the widest digit run a format takes. The formats drop leading zeros and the
// sign of zero, so the run goes in as nines and its digits come out written as `digit`.
std::string Nines(std::size_t count) { return std::string(count, '9'); }
// A negative count gives an empty run.
std::string Nines(int count) { return Nines(static_cast<std::size_t>(std::max(count, 0))); }

std::string WrittenWith(std::string text, char digit) {
  std::ranges::replace(text, '9', digit);
  return text;
}

}  // namespace

std::string LongestDisplayText(const InputFacts& facts, char digit) {
  switch (facts.kind) {
    case InputKind::kCitizenNumber:
      return WrittenWith(display::FormatCitizenNumber(Nines(display::kCitizenNumberLength)), digit);
    case InputKind::kDate:
      return WrittenWith(display::FormatDateText(Nines(display::kDateLength)), digit);
    case InputKind::kDayMonth:
      return WrittenWith(display::FormatDayMonthText(Nines(display::kDayMonthLength)), digit);
    case InputKind::kNumber:  // a count shows its digits as they were typed
      return WrittenWith(Nines(facts.maxLength), digit);
    case InputKind::kPercentage:
    case InputKind::kAmount:
    case InputKind::kFactor:
    case InputKind::kBalance: {
      std::string run =
          (facts.negativeAllowed ? "-" : "") + Nines(std::max(facts.integerDigits, 1));
      if (facts.decimals > 0) run += "," + Nines(facts.decimals);
      return WrittenWith(display::FormatNumberText(run, facts.negativeAllowed, facts.decimals),
                         digit);
    }
    default:
      return {};
  }
}

int FieldWidthFor(int geometryWidth, int textWidth, int chrome) {
  // For example, a geometry width of 100, a text of 90 and a chrome of 6 give max(100, 90 + 6 + 6)
  // = 102.
  return std::max(geometryWidth, textWidth + 2 * kFieldTextMargin + chrome);
}

SignStrip SignStripOf(InputKind kind) {
  switch (kind) {
    case InputKind::kPercentage:
      return SignStrip::kRight;
    case InputKind::kAmount:
    case InputKind::kBalance:
    case InputKind::kFactor:
      return SignStrip::kLeft;
    default:
      return SignStrip::kNone;
  }
}

PixelRect FrameRect(int clientWidth, int clientHeight, SignStrip strip, int stripWidth) {
  PixelRect rect{0, 0, clientWidth, clientHeight};
  if (strip == SignStrip::kNone) return rect;
  rect.width += stripWidth;
  // The strip widens the frame. A left strip starts at a negative x so the client area stays at 0;
  // for example, a 100 by 20 client area with a 12-pixel left strip gives {-12, 0, 112, 20}.
  if (strip == SignStrip::kLeft) rect.x = -stripWidth;
  return rect;
}

}  // namespace inputrules

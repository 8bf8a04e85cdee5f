#pragma once
// Display formats of value texts and the "@@" placeholders of message texts, screen titles,
// labels and print texts.
//
// Placeholders (characters after "@@"):
//   <path>               the member's value, its own format letter, width 256
//   <~Lpattern~path>     the value with format letter L and, when non-empty, the pattern
//   NN<...>              either form above with width NN
//   NN (then neither a digit nor '<')   numbered filler NN, width 256
//   WWNN                 numbered filler NN with width WW
// "@@" followed by anything else, or a '<' without '>', ends the replacement: the rest of the
// text stays as it is. Values are substituted as plain text: nothing in a value or a message is
// ever read as a format.
//
// Format letters: 'S' citizen number, 'a' whole number with thousands dots, 'd' date, 'm'
// day-month, 'f' number with a pattern, 'p' percentage, 'w' amount with currency prefix; any
// other letter leaves the text as it is.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The state of one replacement run: display mode 0 normally, 3 while ReplacePlaceholders runs
// without keep mode (the currency prefix of 'w' is then the currency text, not the sign).
struct PlaceholderState {
  int displayMode = 0;
  bool busy = false;  // a replacement is under way (a nested one gets a fresh state)
};

// The current state (created by StartApplication, released by DestroyApplication; a default one
// stands in outside that span).
PlaceholderState& CurrentPlaceholderState();
void CreatePlaceholderState();
void ReleasePlaceholderState();

// Formats a value text in place by a format letter; nothing for a width of 0 or less. The
// currency prefix of 'w' is, in display mode 0 with the currency text "EUR", the platform
// factory's currency sign, else the first three characters of the currency text.
void FormatByLetter(std::string& text, int width, char letter, std::string_view pattern,
                    std::string_view currencyText, char currencyChar);

// Where placeholder values come from: the form engine's bindings and the product's filler. The
// application object supplies the real one; tests pass their own.
class PlaceholderSource {
 public:
  virtual ~PlaceholderSource() = default;
  struct Value {
    std::string text;
    char letter = 0;
    std::string currencyText;
    char currencyChar = 'e';
  };
  // The value of a path in the current scope, or false when it does not resolve (the
  // placeholder is then replaced by an empty text).
  [[nodiscard, gnu::warn_unused_result]] virtual bool PathValue(std::string_view path,
                                                                Value& value) = 0;
  virtual std::string FillerText(int number) = 0;
  // The platform's adjustment of a formatted text to a width.
  virtual void FitToWidth(std::string& text, int width) = 0;
};

// The replacement itself (see CAppl::ReplacePlaceholders). A placeholder whose value would make
// the text longer than capacity - 1 is cut to end in "..." so that the text holds capacity - 2
// characters; the cut never goes below nothing. True when the final text is no longer than the
// capacity (always for a capacity of 0 or less: no limit).
[[nodiscard]] bool ReplacePlaceholdersWith(PlaceholderSource& source, std::string& text,
                                           int capacity, bool keepMode);

// The text forms of the display formats (also the views' formats).
namespace display {
// The lengths the three fixed formats take; a text of another length stays as it is.
inline constexpr std::size_t kCitizenNumberLength = 9;
inline constexpr std::size_t kDateLength = 8;
inline constexpr std::size_t kDayMonthLength = 4;
// Nine characters: four, '.', two, '.', three.
std::string FormatCitizenNumber(std::string_view text);
// Eight characters: two, '-', two, '-', four.
std::string FormatDateText(std::string_view text);
// Four characters: two, '-', two.
std::string FormatDayMonthText(std::string_view text);
// A number text normalised: integer part grouped by three with '.', with decimals above 0 a ','
// and exactly that many decimals; no digit gives "0"; minus zero gives no sign.
std::string FormatNumberText(std::string_view text, bool signAllowed, int decimals);
}  // namespace display

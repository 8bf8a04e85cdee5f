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
#include <memory>
#include <string>
#include <string_view>

// The state of one replacement run: display mode 0 normally, 3 while ReplacePlaceholders runs
// without keep mode (the currency prefix of 'w' is then the currency text, not the sign).
struct PlaceholderState {
  int displayMode = 0;
};

// The current state (created by StartApplication, released by DestroyApplication; a default one
// stands in outside that span).
PlaceholderState& CurrentPlaceholderState();
void CreatePlaceholderState();
void ReleasePlaceholderState();

// Formats a value text in place by a format letter; nothing for width 0.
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
  virtual bool PathValue(std::string_view path, Value& value) = 0;
  virtual std::string FillerText(int number) = 0;
  // The platform's currency sign and its adjustment of a formatted text to a width.
  virtual std::string CurrencySign() = 0;
  virtual void FitToWidth(std::string& text, int width) = 0;
};

// The replacement itself (see CAppl::ReplacePlaceholders).
bool ReplacePlaceholdersWith(PlaceholderSource& source, std::string& text, int capacity,
                             bool keepMode);

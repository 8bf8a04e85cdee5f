#pragma once
// The text forms of the input fields. The model keeps raw value texts ("1234,5", "01012013",
// "123456789"); an unfocused field shows the display form ("1.234,50", "01-01-2013",
// "1234.56.789"); a focused number field shows the edit form ("1.234,5"). Everything here is
// locale-free and works on Windows-1252 bytes.
//   display form   FormatCitizenNumber, FormatDateText, FormatDayMonthText, FormatNumberText
//                  (core/iface/DisplayFormat.h, shared with the "@@" placeholders)
//   raw form       UnformatCitizenNumber, UnformatDateText, UnformatDayMonthText,
//                  UnformatNumberText, WithoutTrailingBlanks
//   edit form      EditNumberText
//   while typed    LiveNumberText
//   number fields  NumberWidths and the width rules of the amount, percentage, balance and
//                  read-only amount fields, their print width, and whether a typed digit fits
#include <string>
#include <string_view>

namespace textformat {

// --- raw form -------------------------------------------------------------------------------
// The text without its trailing blanks.
std::string WithoutTrailingBlanks(std::string_view text);
// Without the dots of "1234.56.789" (11 characters, dots at 4 and 7) or "123.45.678" (10, dots
// at 3 and 6); any other text unchanged.
std::string UnformatCitizenNumber(std::string_view text);
// Without the hyphens of "01-01-2013" (10 characters, hyphens at 2 and 5); else unchanged.
std::string UnformatDateText(std::string_view text);
// Without the hyphen of "01-05" (5 characters, hyphen at 2); else unchanged.
std::string UnformatDayMonthText(std::string_view text);
// A display number back to the stored form: grouping dots dropped, at most `decimals` decimals
// without trailing zeros, no bare ',', no minus in front of zero. "1.234,50" with two decimals
// gives "1234,5"; "0,00" gives "0"; a text without digits, sign or comma gives "".
std::string UnformatNumberText(std::string_view text, bool signAllowed, int decimals);

// --- edit form ------------------------------------------------------------------------------
// As FormatNumberText, but at most `integerDigits` integer digits are taken, the decimals are
// not padded, and ',' with the decimals follows only when the text had a ',' (and the field has
// decimals).
std::string EditNumberText(std::string_view text, bool signAllowed, int integerDigits,
                           int decimals);

// --- while typed ---------------------------------------------------------------------------
// A number field's text rewritten after every keystroke: leading blanks go; a leading '-' stays
// when signs are allowed (also in front of a zero: "-0," is on its way to "-0,5"); leading zeros
// and blanks go, and when only zeros were typed the integer part is "0"; at most `integerDigits`
// digits stay ('.' and blanks between them skipped), then, when the field has decimals, a ','
// with at most `decimals` digits; the integer digits are grouped by three with '.'.
// "1234" gives "1.234", "0012" gives "12", "12,345" with two decimals "12,34".
std::string LiveNumberText(std::string_view text, bool signAllowed, int integerDigits,
                           int decimals);

// --- number fields --------------------------------------------------------------------------
// The attributes of a number field. Before the width rule runs, maxLength is the script's
// number of digits (0: not set); afterwards it is the field's number of characters (digits,
// decimal comma, sign and grouping dots).
struct NumberWidths {
  bool signAllowed = false;
  int minLength = 0;
  int maxLength = 0;
  int visibleWidth = 0;
  int integerDigits = 0;
  int decimals = 0;
};

// The width rule of amount and factor fields (and the base of the others).
void ComputeNumberWidths(NumberWidths& widths);
// Percentages: the visible width follows the script's width, else the field's characters.
void ComputePercentWidths(NumberWidths& widths);
// Balance halves: whole euros; without a script maximum 9 digits in 11 characters.
void ComputeBalanceWidths(NumberWidths& widths);
// Read-only amounts: two characters more, and room for a sign.
void ComputeValueDisplayWidths(NumberWidths& widths);
// The columns an amount takes in a printout (after the width rule).
int NumberPrintWidth(const NumberWidths& widths);

// Whether one more digit fits at the caret (the number of characters before it): in the integer
// part against integerDigits, behind the ',' against decimals. An empty text always has room.
[[nodiscard]] bool HasRoomForDigit(std::string_view text, int caret, int integerDigits,
                                   int decimals);

}  // namespace textformat

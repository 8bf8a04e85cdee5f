#pragma once
// The rules of the note window and the instruction button that need no window: the HTML page an
// explanation becomes, the font sizes of the note's HTML view, where the note stands beside the
// question it explains, and the instruction button's tool tip. The note controls
// (ui/controls/notes) call them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ui/rules/BitmapRules.h"
#include "ui/rules/Colours.h"
#include "ui/rules/ScreenRules.h"

// The paragraph a note adds in screen-reader mode when it holds a shown help button.
inline constexpr std::string_view kNoteHelpParagraph =
    "<p>Kies 'Help' of toets 'F1' voor meer informatie.</p>";

// The page of an explanation (Windows-1252 in, Windows-1252 out):
//  - a text without "<p>" and without "<br />" is plain: it is escaped as every text placed in
//    markup (so a plain text never turns into markup), every "\n" becomes "<br />", and the page is
//    "<html><body>" + text + paragraph + "</body></html>";
//  - any other text is HTML and keeps its markup; one without a body is put in
//    "<html><body>...</body></html>" so that it gets the note's colour; the paragraph goes in
//    front of every "</body>";
//  - every "<body>" is followed by a font element whose color is the text colour (HtmlColour),
//    closed in front of every "</body>".
// The paragraph is kNoteHelpParagraph when `helpParagraph`, else nothing.
[[nodiscard]] std::string BuildNotePage(std::string_view text, bool helpParagraph, Rgb textColour);

// The colour the note's text is drawn in: colour entry 14, unless it hardly differs from the
// note's background (entry 13; the built-in table gives both the same pale yellow, which would
// leave an explanation invisible): then black, or white on a dark background.
[[nodiscard]] Rgb NoteTextColour(Rgb text, Rgb background);

// The seven font sizes of the note's HTML view for a standard font of `points` points: points
// times 0.75, 0.83, 1, 1.2, 1.44, 1.73 and 2, each truncated.
[[nodiscard]] std::array<int, 7> NoteFontSizes(int points);

// What the note's placement reads of the screens.
struct NotePlaceFacts {
  // The subject lies on the top screen (its parent chain reaches it).
  bool subjectOnTopScreen = false;
  // The top screen's task menu area in screen coordinates, when it has one (the menu bar of
  // screen-reader mode is none).
  std::optional<ScreenRect> menuArea;
  // The subject's client origin in screen coordinates.
  int subjectX = 0;
  int subjectY = 0;
  int noteWidth = 0;
  int noteHeight = 0;
  bool screenReader = false;
  // The main screen is the top screen.
  bool mainOnTop = false;
  // The window the note stands over, in screen coordinates.
  ScreenRect parent;
  // The work area of the display the note goes on, when known.
  std::optional<ScreenRect> display;
};

struct NotePlacement {
  enum class Kind { kStay, kMove };
  Kind kind = Kind::kStay;
  int x = 0;
  int y = 0;
};

// Beside a task menu area the note's right edge stands one pixel inside the area's right edge,
// its top at the subject's top but no lower than the area's bottom minus the note's height.
// Without one it stands left of the subject (at the subject in screen-reader mode, or centred
// over its parent as the library centres a frame when the main screen is on top). The frame goes
// one pixel above that top (a centred one stays centred). Wherever that would leave the display,
// the note moves just inside it (its top left corner shows when it is larger). A subject that is
// not on the top screen leaves the note where it is.
[[nodiscard]] NotePlacement PlaceNote(const NotePlaceFacts& facts);

// The instruction button's tool tip: the message text when the messages hold it (2511 expanded,
// 2510 collapsed), else "Toelichting verbergen" or "Toelichting weergeven".
[[nodiscard]] std::string InstructionToolTip(bool expanded,
                                             const std::optional<std::string>& messageText);

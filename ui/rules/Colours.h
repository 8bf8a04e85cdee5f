#pragma once
// The program's colour table: 30 entries, each an own colour (or none) with the system colours
// that stand in for it in high-contrast mode and when a screen reader is present. Every control
// asks for its colours by entry number (GetColour of the look-and-feel); the rule that decides
// which of the three applies lives here, without a display, so it is tested in tables.
#include <array>
#include <cstdint>
#include <optional>

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// System colour numbers are those of the library's system-colour list (0 scroll bar, 4 menu,
// 5 window, 7 menu text, 8 window text, 13 highlight, 14 highlighted text, 17 grey text, 23 info
// text, 24 info background ...). "None" must differ from every one of them: the list of wx 3.2
// goes beyond 30, so 31 would name a real colour.
inline constexpr int kNoSystemColour = -1;
inline constexpr int kColourEntries = 30;

// The entries by what the windows use them for (a script's colour code picks entries by number
// too). ORDER: entry number.
namespace colour {
enum Entry : int {
  kHighlight = 0,          // the current task's rectangle, the context title's background
  kProductDark = 1,        // the product's second colour
  kHeadingBackground = 2,  // a heading label's background (the product's third colour)
  kTransparent = 3,        // pure red: the transparent colour of every picture
  kDarkBlue = 4,           // the popup picture's mask in high contrast
  kMenuBackground = 5,     // the task menu, the context panel, the file manager's folders
  kCommitText = 6,         // the commit bar's text, a note's caption text
  kCommitBackground = 7,   // the commit bar
  kSpare8 = 8,
  kContentBackground = 9,  // the content area, the file manager's dialog and even rows
  kWindowBackground = 10,  // the main window, the file manager's odd rows
  kSpare11 = 11,
  kNoColour12 = 12,      // no colour: the window's default stays
  kNoteBackground = 13,  // a note and its pages
  kNoteText = 14,
  kNoteCaptionBackground = 15,  // the note's caption band: entry 6 reads on it in every mode
  kToolbarBackground = 16,
  kToolbarText = 17,
  kSpare18 = 18,
  kText = 19,        // every label's, field's and drawing's text and strokes
  kFieldFrame = 20,  // the frame drawn around a text field
  kHeadingText = 21,
  kFieldBackground = 22,     // an editable field, a list
  kReadOnlyBackground = 23,  // a read-only field
  kNoColour24 = 24,
  kDisabledText = 25,      // a disabled task, a field's mask text
  kTaskText = 26,          // an enabled task, a pressed button's shade, the form code
  kSelectedTaskText = 27,  // the current task, the context title's text
  kMenuStrip = 28,         // the strip along the task menu's left edge
  kSpare29 = 29,
  kLibraryDefault = 30,  // no entry: the library's default colour
};
}  // namespace colour

struct ColourEntry {
  int highContrast = kNoSystemColour;  // the substitute in high-contrast mode
  int screenReader = kNoSystemColour;  // the substitute with a screen reader present
  std::optional<Rgb> colour;           // none: the window keeps its default colour
};

class ColourTable {
 public:
  // Empty entries: no colour, no substitutes. InitColourTable fills the built-in values.
  ColourTable() = default;

  // The built-in values (the product's own colours follow through SetColourEntry).
  void InitColourTable();
  // Replaces the colour of an entry (0 to 29); false for any other index.
  [[nodiscard]] bool SetColourEntry(int index, Rgb colour);
  // Sets the colour and both substitutes, but only while the entry's high-contrast substitute
  // is still none: substitutes are defined once. False when nothing changed.
  [[nodiscard]] bool SetColourEntryWithSystemColours(int index, int highContrast, int screenReader,
                                                     std::optional<Rgb> colour);
  // The entry, or null outside 0 to 29.
  const ColourEntry* Entry(int index) const;

 private:
  std::array<ColourEntry, kColourEntries> entries_{};
};

// What GetColour answers for an entry.
struct ColourPick {
  enum class Kind {
    kLibraryDefault,  // no such entry (30 or above): the library's default colour
    kSystem,          // the current system colour `system`
    kOwn,             // the entry's own colour `own`
    kNone,            // the entry has no colour: the window's default stays
  };
  Kind kind = Kind::kLibraryDefault;
  int system = kNoSystemColour;
  Rgb own;
  friend constexpr bool operator==(const ColourPick&, const ColourPick&) = default;
};

// High contrast first (when the entry has a high-contrast substitute), then the screen reader's
// substitute, else the entry's own colour.
ColourPick ChooseColour(const ColourTable& table, int index, bool highContrast,
                        bool screenReaderPresent);

// The relative luminance of a colour (sRGB), 0 black to 1 white.
[[nodiscard]] double RelativeLuminance(Rgb colour);
// The contrast ratio of two colours (sRGB relative luminance): 1 for the same colour, up to 21
// for black on white.
[[nodiscard]] double ContrastRatio(Rgb a, Rgb b);

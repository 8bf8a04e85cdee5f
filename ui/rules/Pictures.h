#pragma once
// The pictures of the GUI archive and the 27 named bitmaps the controls draw.
//
// The pictures are drawn at build time (tools/guiart), black on white, with pure red (colour
// entry 3) where they are transparent. Their natural sizes are written down here once: layout
// depends on them (a button takes its picture's size, an arrow ends in half the arrow picture's
// height, the separator repeats the menu line), and the generator draws each picture at exactly
// this size.
//
// A named bitmap is one picture with the colours it is loaded with: in high-contrast mode most
// pictures give their white to the transparent colour and their black to a system colour of the
// colour table.
#include <array>
#include <optional>
#include <string_view>

#include "ui/rules/Colours.h"

struct PictureFile {
  std::string_view name;  // the entry name in the GUI archive
  int width;
  int height;
  // Whether pure red may stand for transparency: not in pictures loaded without a mask colour
  // in some mode (red would show), nor in those whose high-contrast mask is another colour.
  bool redIsTransparent;
};

// ORDER: the pictures of the named bitmaps first, then the splash and the program icon.
inline constexpr std::array<PictureFile, 27> kPictureFiles = {{
    {"arrwleft.bmp", 8, 9, true},      // the head of an arrow from a question to its amount
    {"percsign.bmp", 8, 9, true},      // the sign in a percentage field
    {"bckgrnd.bmp", 268, 180, false},  // the foot of the task list (drawn as wide as asked)
    {"opentask.bmp", 9, 9, true},      // a task with sub-tasks
    {"done.bmp", 12, 12, true},        // a confirmed task
    {"menuline.bmp", 3, 2, true},      // one dash of the task-list separator
    {"cancel.bmp", 16, 16, false},
    {"previous.bmp", 16, 16, false},
    {"next.bmp", 16, 16, false},
    {"okay.bmp", 100, 24, true},      // the face of the confirm buttons, the caption lies over it
    {"ondertek.bmp", 100, 24, true},  // the face of the sign button
    {"quit.bmp", 24, 24, true},
    {"help.bmp", 24, 24, true},
    {"print.bmp", 24, 24, true},
    {"calculat.bmp", 24, 24, true},
    {"settings.bmp", 24, 24, true},
    {"bbeheer.bmp", 24, 24, true},  // file management
    {"popup.bmp", 16, 16, false},
    {"addfield.bmp", 16, 16, false},
    {"info_on.bmp", 15, 15, false},   // the instruction button, expanded
    {"info_off.bmp", 15, 15, false},  // the instruction button, collapsed
    {"info_x.bmp", 13, 13, false},    // closes the note window
    {"ditjaar.bmp", 16, 16, true},    // a file of this year (file manager)
    {"oudjaar.bmp", 16, 16, true},    // a file of an earlier year
    {"via.bmp", 16, 16, true},        // a request placed ready for signing on the web
    {"splash.bmp", 400, 240, false},  // shown while the program starts
    {"icon.bmp", 32, 32, true},       // the program's icon
}};

inline constexpr std::string_view kBackgroundPicture = "bckgrnd.bmp";
inline constexpr std::string_view kSplashPicture = "splash.bmp";
inline constexpr std::string_view kProgramIconPicture = "icon.bmp";

// The picture of that name, or null.
const PictureFile* FindPictureFile(std::string_view name);

// A colour of a named bitmap: none, a colour-table entry, or a fixed colour.
struct ColourRef {
  enum class Kind { kNone, kEntry, kFixed };
  Kind kind = Kind::kNone;
  int entry = 0;
  Rgb fixed;

  static constexpr ColourRef None() { return {}; }
  static constexpr ColourRef Entry(int index) { return {Kind::kEntry, index, {}}; }
  static constexpr ColourRef Fixed(Rgb colour) { return {Kind::kFixed, 0, colour}; }
  friend constexpr bool operator==(const ColourRef&, const ColourRef&) = default;
};

struct PictureColours {
  ColourRef mask;         // becomes transparent; white turns into it when recoloured
  ColourRef black;        // black turns into it
  ColourRef replacement;  // then takes the place of the mask colour
  friend constexpr bool operator==(const PictureColours&, const PictureColours&) = default;
};

// The 27 program-wide bitmaps.
enum class NamedPicture {
  kArrowLeft,
  kPercentSign,
  kBackground,
  kOpenTask,
  kOpenTaskCurrent,
  kDone,
  kMenuLine,
  kCancel,
  kPrevious,
  kNext,
  kOkay,
  kSign,
  kQuit,
  kHelp,
  kPrint,
  kCalculator,
  kSettings,
  kFileManager,
  kPopup,
  kPopupInfo,  // the popup picture of the help button (its second colours)
  kAddField,
  kInstruction,  // info_on in high contrast, else info_off
  kInfoOn,
  kInfoClose,
  kThisYear,
  kLastYear,
  kVia,
};
inline constexpr int kNamedPictures = 27;

// The file and the colours of a named bitmap in one mode.
struct NamedPictureLoad {
  std::string_view file;
  PictureColours colours;
};
NamedPictureLoad NamedPictureFor(NamedPicture picture, bool highContrast);

/*
 * Gives each NamedPicture the bitmap file and the colours it is loaded with, in ordinary and in
 * high-contrast mode, and finds entries of kPictureFiles by name. kNamedRows is indexed by the
 * enum's value, so its rows must stay in NamedPicture's order with one row per value.
 * NamedPictureFor takes the row and then the pair for the asked mode. FindPictureFile searches the
 * picture list from its start.
 */
#include "ui/rules/Pictures.h"

namespace {

// An empty colour slot (Kind::kNone), used where a picture has no mask, black or replacement
// colour.
constexpr ColourRef kNone = ColourRef::None();
constexpr ColourRef E(int entry) { return ColourRef::Entry(entry); }
// A fixed colour rather than a colour-table entry; it is the mask of the two popup rows.
constexpr Rgb kDarkBlue{0, 0, 102};

// The file field belongs to the high-contrast mode and ordinaryFile to the ordinary one; of all
// rows, only kInstruction has two different files.
struct NamedRow {
  NamedPicture picture;
  std::string_view file;  // in high contrast (the same file otherwise, but for the instruction)
  std::string_view ordinaryFile;
  PictureColours ordinary;
  PictureColours highContrast;
};

// kMaskOnly makes only the transparent entry the mask, kPlain sets no colour at all, and BlackTo
// also turns black into the given colour-table entry.
constexpr PictureColours kMaskOnly{E(colour::kTransparent), kNone, kNone};
constexpr PictureColours kPlain{kNone, kNone, kNone};
constexpr PictureColours BlackTo(int entry) { return {E(colour::kTransparent), E(entry), kNone}; }

// ORDER: NamedPicture.
constexpr std::array<NamedRow, kNamedPictures> kNamedRows = {{
    {NamedPicture::kArrowLeft, "arrwleft.bmp", "arrwleft.bmp", kMaskOnly, BlackTo(colour::kText)},
    {NamedPicture::kPercentSign, "percsign.bmp", "percsign.bmp", kMaskOnly, BlackTo(colour::kText)},
    {NamedPicture::kBackground, "bckgrnd.bmp", "bckgrnd.bmp", kPlain, kPlain},
    {NamedPicture::kOpenTask, "opentask.bmp", "opentask.bmp", kMaskOnly,
     BlackTo(colour::kTaskText)},
    {NamedPicture::kOpenTaskCurrent, "opentask.bmp", "opentask.bmp",
     BlackTo(colour::kSelectedTaskText), BlackTo(colour::kSelectedTaskText)},
    {NamedPicture::kDone, "done.bmp", "done.bmp", kMaskOnly, BlackTo(colour::kTaskText)},
    {NamedPicture::kMenuLine, "menuline.bmp", "menuline.bmp", kMaskOnly,
     BlackTo(colour::kTaskText)},
    {NamedPicture::kCancel,
     "cancel.bmp",
     "cancel.bmp",
     kMaskOnly,
     {E(colour::kDarkBlue), E(colour::kCommitBackground), E(colour::kCommitText)}},
    {NamedPicture::kPrevious,
     "previous.bmp",
     "previous.bmp",
     kMaskOnly,
     {E(colour::kDarkBlue), E(colour::kCommitBackground), E(colour::kCommitText)}},
    {NamedPicture::kNext,
     "next.bmp",
     "next.bmp",
     kMaskOnly,
     {E(colour::kDarkBlue), E(colour::kCommitBackground), E(colour::kCommitText)}},
    {NamedPicture::kOkay, "okay.bmp", "okay.bmp", kMaskOnly, BlackTo(colour::kCommitText)},
    {NamedPicture::kSign, "ondertek.bmp", "ondertek.bmp", kMaskOnly, BlackTo(colour::kCommitText)},
    {NamedPicture::kQuit, "quit.bmp", "quit.bmp", kMaskOnly, BlackTo(colour::kToolbarText)},
    {NamedPicture::kHelp, "help.bmp", "help.bmp", kMaskOnly, BlackTo(colour::kToolbarText)},
    {NamedPicture::kPrint, "print.bmp", "print.bmp", kMaskOnly, BlackTo(colour::kToolbarText)},
    {NamedPicture::kCalculator, "calculat.bmp", "calculat.bmp", kMaskOnly,
     BlackTo(colour::kToolbarText)},
    {NamedPicture::kSettings, "settings.bmp", "settings.bmp", kMaskOnly,
     BlackTo(colour::kToolbarText)},
    {NamedPicture::kFileManager, "bbeheer.bmp", "bbeheer.bmp", kMaskOnly,
     BlackTo(colour::kToolbarText)},
    {NamedPicture::kPopup,
     "popup.bmp",
     "popup.bmp",
     kMaskOnly,
     {ColourRef::Fixed(kDarkBlue), E(colour::kContentBackground), E(colour::kText)}},
    {NamedPicture::kPopupInfo,
     "popup.bmp",
     "popup.bmp",
     kMaskOnly,
     {ColourRef::Fixed(kDarkBlue), E(colour::kNoteBackground), E(colour::kNoteText)}},
    {NamedPicture::kAddField, "addfield.bmp", "addfield.bmp", kPlain, BlackTo(colour::kText)},
    {NamedPicture::kInstruction, "info_on.bmp", "info_off.bmp", kPlain, kPlain},
    {NamedPicture::kInfoOn, "info_on.bmp", "info_on.bmp", kPlain, kPlain},
    {NamedPicture::kInfoClose, "info_x.bmp", "info_x.bmp", kPlain, kPlain},
    {NamedPicture::kThisYear, "ditjaar.bmp", "ditjaar.bmp", kMaskOnly, kMaskOnly},
    {NamedPicture::kLastYear, "oudjaar.bmp", "oudjaar.bmp", kMaskOnly, kMaskOnly},
    {NamedPicture::kVia, "via.bmp", "via.bmp", kMaskOnly, kMaskOnly},
}};

}  // namespace

// A linear search over every entry. The pointer refers into the static table, so it stays valid
// for the whole run; an unknown name gives null.
const PictureFile* FindPictureFile(std::string_view name) {
  for (const auto& file : kPictureFiles)
    if (file.name == name) return &file;
  return nullptr;
}

NamedPictureLoad NamedPictureFor(NamedPicture picture, bool highContrast) {
  // The enum value is the row index, so picture must be one of the declared values. For example,
  // kInstruction is row 21 and gives info_on.bmp in high contrast and info_off.bmp otherwise, both
  // with kPlain colours.
  const NamedRow& row = kNamedRows[static_cast<std::size_t>(picture)];
  return highContrast ? NamedPictureLoad{row.file, row.highContrast}
                      : NamedPictureLoad{row.ordinaryFile, row.ordinary};
}

/*
 * Command-button rules: a table of button kinds, sorted by code, gives each code its picture, tool
 * tip, caption colour and layout. FindCommandButton is the single lookup the other functions
 * share. CommandToolTip prefers a loaded message over the built-in text, and LayOutButtonImage
 * turns a kind's layout and a button state into the image size, part positions, focus rectangle
 * and frame. TwoLineCaption and CaptionToolTip work on caption text alone.
 */
#include "ui/rules/ButtonRules.h"

#include <algorithm>
#include <array>

namespace {

using enum ButtonLayout;

// ORDER: by code.
constexpr std::array<CommandButtonKind, 19> kCommandButtons = {{
    {1, NamedPicture::kCalculator, "Rekenmachine gebruiken", 2503, 17, kToolbar},
    {2, NamedPicture::kHelp, "Aanvullende informatie (F1)", 2504, 17, kToolbar},
    {4, NamedPicture::kQuit, "Programma stoppen", 2506, 17, kToolbar},
    {8, NamedPicture::kPrint, "Afdruk maken voor eigen gebruik", 2502, 17, kToolbar},
    {16, NamedPicture::kOkay, "Uw gegevens bevestigen", 2501, 8, kCentred},
    {32, NamedPicture::kOkay, "Programma stoppen", 2506, 8, kCentred},
    {64, NamedPicture::kOkay, "Naar het eerstvolgende, nog niet bevestigde, scherm (F3)", 0, 8,
     kCentred},
    {65, NamedPicture::kOkay, "Ga verder (F3)", 0, 8, kCentred},
    {128, NamedPicture::kOkay, "", 0, 8, kCentred},
    {512, NamedPicture::kFileManager, "Nieuwe of bestaande aangifte openen (F5)", 2505, 17,
     kToolbar},
    {1024, NamedPicture::kPopup, "", 0, 19, kPictureLeft, true},
    {2048, NamedPicture::kCancel, "", 0, 6, kPictureLeft},
    {16384, NamedPicture::kNext, "Volgend scherm", 0, 6, kPictureRight},
    {16385, NamedPicture::kPrevious, "Vorig scherm", 0, 6, kPictureLeft},
    {16386, NamedPicture::kSettings, "Instellingen en (versie-)informatie (F2)", 2509, 17,
     kToolbar},
    {32768, NamedPicture::kSign, "Uw gegevens ondertekenen", 2508, 8, kCentred},
    {32769, NamedPicture::kAddField, "", 0, 19, kPictureLeft, true},
    {32774, NamedPicture::kPopupInfo, "Aanvullende informatie (F1)", 2504, 14, kPictureLeft},
    {32775, NamedPicture::kInstruction, "", 0, 19, kPictureLeft},
}};

}  // namespace

// A linear scan, so the table's order serves only reading; an unknown code gives null.
const CommandButtonKind* FindCommandButton(int code) {
  const auto* found =
      std::find_if(kCommandButtons.begin(), kCommandButtons.end(),
                   [code](const CommandButtonKind& kind) { return kind.code == code; });
  return found != kCommandButtons.end() ? &*found : nullptr;
}

std::string CommandToolTip(int code, const MessageLookup& message) {
  const CommandButtonKind* kind = FindCommandButton(code);
  if (kind == nullptr) return {};
  // Message 0 or an empty lookup skips the lookup; a lookup answering nothing falls back to the
  // built-in text, which may itself be empty.
  if (kind->message != 0 && message) {
    if (std::optional<std::string> text = message(kind->message)) return *std::move(text);
  }
  return std::string(kind->toolTip);
}

std::string CaptionToolTip(int code, std::string_view caption) {
  // A caption Menu gives Open "Menu", quotation marks included.
  if (code == kPopupButtonCode) return "Open \"" + std::string(caption) + "\"";
  return std::string(caption);
}

std::string TwoLineCaption(std::string_view caption) {
  std::string result(caption);
  const std::size_t middle = caption.size() / 2;
  std::size_t best = std::string::npos;
  for (std::size_t at = caption.find(' '); at != std::string_view::npos;
       at = caption.find(' ', at + 1)) {
    const auto distance = [middle](std::size_t i) { return i > middle ? i - middle : middle - i; };
    // Strict less-than keeps the earlier blank on a tie; "Uw eigen gegevens" (17 characters,
    // middle 8) breaks at 8 into "Uw eigen" over "gegevens".
    if (best == std::string::npos || distance(at) < distance(best)) best = at;
  }
  // A caption that already holds a newline, or has no blank, comes back unchanged.
  if (best != std::string::npos && caption.find('\n') == std::string_view::npos)
    result[best] = '\n';
  return result;
}

// Codes 16, 32, 64, 65, 128 and 32768 lay the caption over the centred picture; 16384 puts the
// picture right of the caption; the toolbar's codes put it at the very left; every other code
// the picture left of it. Vertical positions are
// centred, rounded toward zero.
ButtonImageLayout LayOutButtonImage(int code, ButtonState state, PixelSize picture,
                                    PixelSize caption) {
  const CommandButtonKind* kind = FindCommandButton(code);
  // Codes missing from the table are laid out picture-left.
  const ButtonLayout layout = kind != nullptr ? kind->layout : kPictureLeft;
  ButtonImageLayout result;
  const int height = std::max(picture.height, caption.height) + 4;
  if (layout == kCentred) {
    // A picture of 32 by 32 and a caption of 40 by 14 give a 44 by 36 image, with the picture at x
    // 6 and the caption at x 2.
    result.image = {std::max(picture.width, caption.width) + 4, height};
    result.picture.x = (result.image.width - picture.width) / 2;
    result.caption.x = (result.image.width - caption.width) / 2;
  } else if (layout == kToolbar) {
    // The focus rectangle begins 3 pixels before the caption and, pressed, ends one after it.
    result.image = {picture.width + 6 + caption.width, height};
    result.picture.x = 0;
    result.caption.x = picture.width + 4;
  } else {
    // The 8 spare pixels split differently by side: picture-left leaves 2, 4 and 2 around and
    // between the parts, picture-right 4, 2 and 2.
    result.image = {picture.width + 8 + caption.width, height};
    if (layout == kPictureRight) {
      result.caption.x = 4;
      result.picture.x = caption.width + 6;
    } else {
      result.picture.x = 2;
      result.caption.x = picture.width + 6;
    }
  }
  // Integer division rounds toward zero, so an odd spare height puts the extra pixel below.
  result.picture.y = (height - picture.height) / 2;
  result.caption.y = (height - caption.height) / 2;

  const bool hasCaption = caption.width > 0;
  if (state == ButtonState::kFocused || state == ButtonState::kPressed ||
      state == ButtonState::kHoveredFocused) {
    const PixelPoint at = hasCaption ? result.caption : result.picture;
    const PixelSize size = hasCaption ? caption : picture;
    // With a picture of 16 by 16 and a caption of 50 by 14, laid out picture-left, the caption
    // sits at (22, 3), the focus at (19, 4) sized 54 by 14, and the pressed focus at (20, 5).
    PixelRect focus{at.x - 3, at.y + 1, size.width + 4, size.height};
    if (state == ButtonState::kPressed) {
      ++focus.x;
      ++focus.y;
    }
    result.focus = focus;
  }
  if (state == ButtonState::kPressed) result.frame = ButtonImageLayout::Frame::kPressed;
  // The hovered-focused state gets both the focus rectangle and the hovered frame.
  if (state == ButtonState::kHovered || state == ButtonState::kHoveredFocused)
    result.frame = ButtonImageLayout::Frame::kHovered;
  return result;
}

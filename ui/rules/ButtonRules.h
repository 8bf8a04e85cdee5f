#pragma once
// The command buttons' rules that need no window: which picture, tool tip and caption colour a
// command code has, and how the button's images are laid out (where the picture, the caption, the
// focus rectangle and the pressed or hovered frame go). The button control (ui/controls/buttons)
// draws what these rules place.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/rules/BitmapRules.h"
#include "ui/rules/Pictures.h"

// How picture and caption share a button's image.
enum class ButtonLayout {
  kPictureLeft,   // the picture at the left, the caption right of it
  kCentred,       // both centred, the caption over the picture
  kPictureRight,  // the caption first, the picture right of it
  // The toolbar's: the picture at the very left, the caption right of it, no margin beyond what
  // the focus rectangle needs (six of them fit the program's window side by side).
  kToolbar,
};

struct CommandButtonKind {
  int code = 0;
  NamedPicture picture = NamedPicture::kOkay;
  std::string_view toolTip;  // the built-in tool tip; empty: none
  int message = 0;           // the message whose text replaces it when loaded; 0: none
  int captionColour = 19;    // colour entry of the caption, the focus rectangle and the frame
  ButtonLayout layout = ButtonLayout::kPictureLeft;
  bool takesImageSize = false;  // the button is resized to its image
};

// Colour entries of the images.

// The codes whose button shows a menu of a popup; its tool tip follows the caption.
inline constexpr int kPopupButtonCode = 1024;
// The add-field button, invisible until it has a tool tip or a caption.
inline constexpr int kAddFieldButtonCode = 32769;

// The kind of a command code, or null for a code without picture and tool tip.
const CommandButtonKind* FindCommandButton(int code);

// The text of a numbered message when the message texts hold it, else nothing.
using MessageLookup = std::function<std::optional<std::string>(int number)>;

// The tool tip of a code: its message's text when the messages hold it, else the built-in text;
// empty for a code without one.
std::string CommandToolTip(int code, const MessageLookup& message);

// The tool tip a caption gives a button without one of its own: the caption, for the popup
// button "Open" and the caption in double quotation marks.
std::string CaptionToolTip(int code, std::string_view caption);

// A caption on two lines, broken at the blank nearest its middle; a caption of one word stays as
// it is. The toolbar's buttons show their captions so: side by side on one line they do not fit
// the program's window.
std::string TwoLineCaption(std::string_view caption);

// The five images of a button, in the order the control composes them.
enum class ButtonState {
  kNormal = 0,
  kFocused = 1,
  kPressed = 2,
  kHovered = 3,
  kHoveredFocused = 4
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where the parts of one image go.
struct ButtonImageLayout {
  PixelSize image;
  PixelPoint picture;
  PixelPoint caption;  // meaningful only with a caption
  // The dotted focus rectangle (states 1, 2 and 4), around the caption, or around the picture
  // when there is no caption; a pressed image moves it one pixel right and down.
  std::optional<PixelRect> focus;
  // The one-pixel frame on the image's edge. Pressed: top and left edges in the caption colour,
  // bottom and right in the shade; hovered: the other way round.
  enum class Frame { kNone, kPressed, kHovered };
  Frame frame = Frame::kNone;
};

// The layout of an image of a code in a state, for a picture and a caption of these sizes (an
// empty caption measures 0 by 0).
ButtonImageLayout LayOutButtonImage(int code, ButtonState state, PixelSize picture,
                                    PixelSize caption);

// The pixels of a dotted rectangle's outline: every other pixel, starting at its top left
// corner, going round clockwise.
template <class Plot>
void ForEachDottedPixel(const PixelRect& rect, Plot plot) {
  if (rect.width <= 0 || rect.height <= 0) return;
  const int right = rect.x + rect.width - 1;
  const int bottom = rect.y + rect.height - 1;
  int step = 0;
  auto dot = [&](int x, int y) {
    if (step++ % 2 == 0) plot(x, y);
  };
  for (int x = rect.x; x <= right; ++x) dot(x, rect.y);
  for (int y = rect.y + 1; y <= bottom; ++y) dot(right, y);
  for (int x = right - 1; x >= rect.x && bottom > rect.y; --x) dot(x, bottom);
  for (int y = bottom - 1; y > rect.y && right > rect.x; --y) dot(rect.x, y);
}

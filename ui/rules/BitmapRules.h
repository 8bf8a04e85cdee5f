#pragma once
// The rules of the bitmap loader that need no display: the size a picture is loaded at, how its
// pixels are recoloured, the currency sign drawn from a 3-by-5 letter font when the archive has
// no picture for a currency, and where the test edition's watermark goes.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/rules/Colours.h"

struct PixelSize {
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The size a picture of `source` size is loaded at: neither width nor height given (both not
// positive): its own size scaled; one given: the other follows the aspect ratio; both given:
// both. A picture without width or height gives 0 by 0.
PixelSize ComputeImageSize(PixelSize source, int width, int height, int scaleFactor);

// Recolours packed RGB pixels: when mask and black are both given, white becomes the mask
// colour and black the black colour, and then, when a replacement is given, every pixel of the
// mask colour becomes the replacement.
void RecolourPixels(std::span<std::uint8_t> rgb, std::optional<Rgb> mask, std::optional<Rgb> black,
                    std::optional<Rgb> replacement);

// --- the currency sign ---------------------------------------------------------------------------
// The archive's name of a currency's own picture: "munt_" + the code in lower case + ".bmp".
std::string CurrencyBitmapFileName(std::string_view code);

inline constexpr int kCurrencyWidth = 7;
inline constexpr int kCurrencyHeight = 11;

// The 3-by-5 glyph of an upper-case letter A to Z, read row by row ('1' draws); empty for any
// other character.
std::string_view CurrencyGlyph(char letter);

// The 7-by-11 pattern of a three-character code ('1' draws, '0' is background): the first
// letter at columns 0-2, rows 0-4, the second at columns 4-6, rows 0-4, the third centred below
// at columns 2-4, rows 6-10. Only A to Z are drawn. Nothing unless the code has three
// characters.
std::optional<std::array<std::string, kCurrencyHeight>> CurrencyPattern(std::string_view code);

// The XPM lines of that pattern: "7 11 2 1", "0 c <mask>", "1 c <letter>", then the rows. The
// colours are given as XPM colour texts (an HTML colour, or "None").
std::optional<std::vector<std::string>> CurrencyXpm(std::string_view code, std::string_view mask,
                                                    std::string_view letter);

// The HTML text of a colour ("#RRGGBB"), as XPM takes it.
std::string HtmlColour(Rgb colour);

// --- the test edition's watermark --------------------------------------------------------------
inline constexpr std::string_view kWatermarkText = "TEST";
inline constexpr int kWatermarkPoints = 90;
inline constexpr double kWatermarkAngle = 45.0;  // degrees, counter-clockwise

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The watermark starts at the left edge, half a text height above the bottom.
PixelPoint WatermarkOrigin(int pictureHeight, int textHeight);
// The form code stands 6 pixels from the left, its foot 12 pixels above the bottom.
PixelPoint FormCodeOrigin(int pictureHeight, int textHeight);

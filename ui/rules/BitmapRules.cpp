/*
 * Loader rules that need no display: load sizes, recolouring of packed RGB buffers, the fallback
 * currency sign and text origins on a picture. The currency sign is built in layers: CurrencyGlyph
 * gives one letter's 3-by-5 cells, CurrencyPattern stamps three glyphs into 7-by-11 rows, and
 * CurrencyXpm puts an XPM header and two colour lines in front of those rows.
 */
#include "ui/rules/BitmapRules.h"

#include <cstdio>

#include "ui/rules/Metrics.h"

PixelSize ComputeImageSize(PixelSize source, int width, int height, int scaleFactor) {
  // A source without positive width and height gives 0 by 0, which also keeps the divisions below
  // from dividing by zero.
  if (source.width <= 0 || source.height <= 0) return {};
  if (width <= 0 && height <= 0)
    return {source.width * scaleFactor / 100, source.height * scaleFactor / 100};
  // With only a width given, 50 wide from a 200 by 100 source gives 50 by 25.
  if (height <= 0) return {width, source.height * width / source.width};
  if (width <= 0) return {source.width * height / source.height, height};
  return {width, height};
}

namespace {

bool Is(const std::uint8_t* pixel, Rgb colour) {
  return pixel[0] == colour.red && pixel[1] == colour.green && pixel[2] == colour.blue;
}

void Paint(std::uint8_t* pixel, Rgb colour) {
  pixel[0] = colour.red;
  pixel[1] = colour.green;
  pixel[2] = colour.blue;
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

}  // namespace

void RecolourPixels(std::span<std::uint8_t> rgb, std::optional<Rgb> mask, std::optional<Rgb> black,
                    std::optional<Rgb> replacement) {
  // Without both colours the buffer is left untouched, even when a replacement is given.
  if (!mask || !black) return;
  // Bytes beyond the last whole pixel are ignored.
  const std::size_t pixels = rgb.size() / 3;
  for (std::size_t i = 0; i < pixels; ++i) {
    std::uint8_t* pixel = rgb.data() + 3 * i;
    if (Is(pixel, kWhite))
      Paint(pixel, *mask);
    else if (Is(pixel, kBlack))
      Paint(pixel, *black);
    // Checked after the first step, so a white pixel just painted the mask colour also takes the
    // replacement in the same pass.
    if (replacement && Is(pixel, *mask)) Paint(pixel, *replacement);
  }
}

std::string CurrencyBitmapFileName(std::string_view code) {
  std::string name = "munt_";
  // Only ASCII A to Z are lowered, so "EUR" gives "munt_eur.bmp".
  for (char c : code) name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return name + ".bmp";
}

namespace {

// ORDER: A to Z. Row by row, three pixels a row.
constexpr std::array<std::string_view, 26> kLetterFont = {
    "010101111101101", "110101110101110", "011100100100011", "110101101101110", "111100110100111",
    "111100110100100", "011100101101011", "101101111101101", "111010010010111", "001001001101010",
    "101101110101101", "100100100100111", "101111111101101", "101111101101101", "010101101101010",
    "110101110100100", "010101101111011", "110101110101101", "011100111001110", "111010010010010",
    "101101101101111", "101101101101010", "101101111111101", "101101010101101", "101101010010010",
    "111001010100111"};

struct LetterPlace {
  int column;
  int row;
};
constexpr std::array<LetterPlace, 3> kLetterPlaces = {{{0, 0}, {4, 0}, {2, 6}}};

}  // namespace

std::string_view CurrencyGlyph(char letter) {
  if (letter < 'A' || letter > 'Z') return {};
  return kLetterFont[static_cast<std::size_t>(letter - 'A')];
}

std::optional<std::array<std::string, kCurrencyHeight>> CurrencyPattern(std::string_view code) {
  if (code.size() != 3) return std::nullopt;
  std::array<std::string, kCurrencyHeight> rows;
  rows.fill(std::string(kCurrencyWidth, '0'));
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view glyph = CurrencyGlyph(code[i]);
    // A character outside A to Z leaves its place blank instead of rejecting the code.
    if (glyph.empty()) continue;
    // Glyph cells are row-major, cell r*3+c; the third letter's last cell lands at row 10, column
    // 4, the pattern's bottom corner.
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c)
        if (glyph[static_cast<std::size_t>(r * 3 + c)] == '1')
          rows[static_cast<std::size_t>(kLetterPlaces[i].row + r)]
              [static_cast<std::size_t>(kLetterPlaces[i].column + c)] = '1';
  }
  return rows;
}

std::optional<std::vector<std::string>> CurrencyXpm(std::string_view code, std::string_view mask,
                                                    std::string_view letter) {
  const auto pattern = CurrencyPattern(code);
  if (!pattern) return std::nullopt;
  char header[32];
  std::snprintf(header, sizeof header, "%d %d %d %d", kCurrencyWidth, kCurrencyHeight, 2, 1);
  std::vector<std::string> lines = {header, "0 c " + std::string(mask),
                                    "1 c " + std::string(letter)};
  lines.insert(lines.end(), pattern->begin(), pattern->end());
  return lines;
}

std::string HtmlColour(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
  return text;
}

PixelPoint WatermarkOrigin(int pictureHeight, int textHeight) {
  // A picture height of 100 with a text height of 20 gives y 90.
  return {0, pictureHeight - textHeight / 2};
}

PixelPoint FormCodeOrigin(int pictureHeight, int textHeight) {
  return {LayoutMetrics::kTextIndent, pictureHeight - LayoutMetrics::kTextLift - textHeight};
}

#pragma once
// How the five standard fonts are chosen and sized. The look-and-feel tries the encodings in
// their order; for each it takes the face given on the command line (-L, a Pango font
// description), or the font the user picks when -L was given empty, or else the first usable
// face of the fallbacks. No usable face at all is the start-up's font failure.
#include <array>
#include <string>
#include <string_view>

enum class StandardFont { kStandard, kBold, kBoldUnderlined, kLargeBold, kSmall };
inline constexpr std::array<StandardFont, 5> kStandardFonts = {
    StandardFont::kStandard, StandardFont::kBold, StandardFont::kBoldUnderlined,
    StandardFont::kLargeBold, StandardFont::kSmall};

enum class FontEncoding { kWindows1252, kWindows1250, kIso8859_15, kIso8859_1 };
// ORDER: tried first to last.
inline constexpr std::array<FontEncoding, 4> kEncodingOrder = {
    FontEncoding::kWindows1252, FontEncoding::kWindows1250, FontEncoding::kIso8859_15,
    FontEncoding::kIso8859_1};

// Faces tried, in this order, when no face was given on the command line. Each must be a face
// the system really has: fontconfig answers any name with some font, so a name alone proves
// nothing.
inline constexpr std::array<std::string_view, 3> kFallbackFaces = {"Arial", "Liberation Sans",
                                                                   "DejaVu Sans"};

struct FontSpec {
  int points = 0;
  bool bold = false;
  bool underlined = false;
  friend constexpr bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A standard font built from the chosen face: its design size enlarged by the scale factor.
FontSpec StandardFontSpec(StandardFont font, int scaleFactor);
// A standard font made from a font chosen on the command line or in the font dialog: every one
// takes the chosen size, scaled; the bold ones are bold, one of them underlined. A chosen font
// without a size keeps the design sizes.
FontSpec ChosenFontSpec(StandardFont font, int chosenPoints, int scaleFactor);

// The program's byte for the currency sign in the chosen encoding (0x80, the euro of
// Windows-1252), 0 when the encoding has none there or the face came from the command line.
int CurrencySignCode(FontEncoding encoding, bool faceFromCommandLine);

// The information shown after the user picked a font in the font dialog (-L given empty): how
// to give that font on the command line. The description is the font's native (Pango) one.
std::string ChosenFontMessage(std::string_view nativeDescription);

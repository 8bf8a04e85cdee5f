/*
 * Turns a standard font and a percentage scale factor into a point size with bold and underline
 * flags, from either the design sizes or a size the user chose. It also gives the currency sign
 * byte and the Dutch message that shows how to pass the chosen font with -L.
 */
#include "ui/rules/FontRules.h"

namespace {

// scaleFactor is a percentage and integer division truncates, so 9 points at 125 become 11.
int Scaled(int points, int scaleFactor) { return points * scaleFactor / 100; }

}  // namespace

FontSpec StandardFontSpec(StandardFont font, int scaleFactor) {
  switch (font) {
    case StandardFont::kStandard:
    case StandardFont::kSmall:
      return {Scaled(8, scaleFactor), false, false};
    case StandardFont::kBold:
      return {Scaled(9, scaleFactor), true, false};
    case StandardFont::kBoldUnderlined:
      return {Scaled(9, scaleFactor), true, true};
    case StandardFont::kLargeBold:
      return {Scaled(15, scaleFactor), true, false};
  }
  // Reached only for a value outside the enumerators; it gives a zero-point, plain spec.
  return {};
}

FontSpec ChosenFontSpec(StandardFont font, int chosenPoints, int scaleFactor) {
  // A description without a size ("DejaVu Sans") keeps the design sizes.
  if (chosenPoints <= 0) return StandardFontSpec(font, scaleFactor);
  const bool bold = font == StandardFont::kBold || font == StandardFont::kBoldUnderlined ||
                    font == StandardFont::kLargeBold;
  return {Scaled(chosenPoints, scaleFactor), bold, font == StandardFont::kBoldUnderlined};
}

int CurrencySignCode(FontEncoding encoding, bool faceFromCommandLine) {
  if (faceFromCommandLine || encoding == FontEncoding::kIso8859_1) return 0;
  return 0x80;
}

std::string ChosenFontMessage(std::string_view nativeDescription) {
  std::string text =
      "Het gekozen font kan als argument aan het programma worden meegegegeven als:\n -L \"";
  text += nativeDescription;
  text += '"';
  return text;
}

/*
 * Holds the 30-entry colour table and the choice between an entry's own colour and its system
 * substitutes. InitColourTable clears the entries and loads the built-in list through
 * SetColourEntryWithSystemColours; SetColourEntry later replaces own colours only. ChooseColour
 * reads one entry under the current mode flags, and RelativeLuminance feeds ContrastRatio.
 */
#include "ui/rules/Colours.h"

#include <algorithm>
#include <cmath>

namespace {

// One entry's built-in values: both system substitutes and the own colour, which is none for
// entries 12 and 24.
struct BuiltInColour {
  int highContrast;
  int screenReader;
  std::optional<Rgb> colour;
};

constexpr int kNone = kNoSystemColour;

// ORDER: entry number.
const std::array<BuiltInColour, kColourEntries> kBuiltInColours = {{
    {13, 5, Rgb{222, 42, 141}},         // 0
    {13, 5, Rgb{148, 0, 122}},          // 1
    {13, 5, Rgb{229, 145, 197}},        // 2
    {kNone, kNone, Rgb{255, 0, 0}},     // 3: pure red, the transparent colour of every picture
    {kNone, kNone, Rgb{0, 0, 102}},     // 4
    {4, 4, Rgb{229, 145, 197}},         // 5
    {14, 5, Rgb{229, 145, 197}},        // 6
    {13, 5, Rgb{155, 155, 205}},        // 7
    {13, 5, Rgb{229, 145, 197}},        // 8
    {5, 5, Rgb{213, 214, 234}},         // 9
    {5, 5, Rgb{238, 238, 247}},         // 10
    {5, 5, Rgb{238, 238, 247}},         // 11
    {kNone, kNone, std::nullopt},       // 12
    {24, 24, Rgb{255, 255, 175}},       // 13
    {23, 23, Rgb{255, 255, 175}},       // 14
    {24, 8, Rgb{155, 155, 205}},        // 15: the note's caption band, behind entry 6
    {4, 4, Rgb{155, 155, 205}},         // 16
    {7, 7, Rgb{76, 76, 148}},           // 17
    {kNone, kNone, Rgb{76, 76, 148}},   // 18
    {8, 8, Rgb{155, 155, 205}},         // 19
    {8, 8, Rgb{5, 127, 191}},           // 20
    {14, 8, Rgb{5, 127, 191}},          // 21
    {5, 5, Rgb{255, 255, 255}},         // 22
    {5, 5, Rgb{184, 184, 220}},         // 23
    {kNone, kNone, std::nullopt},       // 24
    {17, 17, Rgb{5, 5, 179}},           // 25
    {7, 7, Rgb{5, 5, 179}},             // 26
    {14, 7, Rgb{5, 5, 179}},            // 27
    {kNone, kNone, Rgb{255, 254, 48}},  // 28
    {kNone, kNone, Rgb{76, 76, 148}},   // 29
}};

// The shared bounds check of every indexed access, 0 to 29.
bool InRange(int index) { return index >= 0 && index < kColourEntries; }

}  // namespace

void ColourTable::InitColourTable() {
  // Clearing first matters: the setter refuses entries whose high-contrast substitute is already
  // set, so without it a second init would leave those entries as they were.
  entries_ = {};
  for (int i = 0; i < kColourEntries; ++i) {
    const auto& builtIn = kBuiltInColours[static_cast<std::size_t>(i)];
    // A fresh table accepts every entry once; the result says nothing more.
    (void)SetColourEntryWithSystemColours(i, builtIn.highContrast, builtIn.screenReader,
                                          builtIn.colour);
  }
}

bool ColourTable::SetColourEntry(int index, Rgb colour) {
  if (!InRange(index)) return false;
  // Only the own colour changes; the substitutes stay.
  entries_[static_cast<std::size_t>(index)].colour = colour;
  return true;
}

bool ColourTable::SetColourEntryWithSystemColours(int index, int highContrast, int screenReader,
                                                  std::optional<Rgb> colour) {
  if (!InRange(index)) return false;
  ColourEntry& entry = entries_[static_cast<std::size_t>(index)];
  // Entries whose built-in high-contrast substitute is none, such as 3, stay open to a later call.
  if (entry.highContrast != kNoSystemColour) return false;
  entry.highContrast = highContrast;
  entry.screenReader = screenReader;
  entry.colour = colour;
  return true;
}

const ColourEntry* ColourTable::Entry(int index) const {
  return InRange(index) ? &entries_[static_cast<std::size_t>(index)] : nullptr;
}

ColourPick ChooseColour(const ColourTable& table, int index, bool highContrast,
                        bool screenReaderPresent) {
  const ColourEntry* entry = table.Entry(index);
  // An index outside 0 to 29, such as 30, gets the default pick, which means the library's default
  // colour.
  if (!entry) return {};
  // Entry 9 in high contrast gives system 5; entry 15 with only a screen reader gives system 8;
  // entry 3 has no substitutes and falls through to its own colour.
  if (highContrast && entry->highContrast != kNoSystemColour)
    return {ColourPick::Kind::kSystem, entry->highContrast, {}};
  if (screenReaderPresent && entry->screenReader != kNoSystemColour)
    return {ColourPick::Kind::kSystem, entry->screenReader, {}};
  // With the built-in values, entries 12 and 24 land here in every mode.
  if (!entry->colour) return {ColourPick::Kind::kNone, kNoSystemColour, {}};
  return {ColourPick::Kind::kOwn, kNoSystemColour, *entry->colour};
}

double RelativeLuminance(Rgb colour) {
  const auto channel = [](std::uint8_t value) {
    const double c = value / 255.0;
    // Each channel is linearised from sRGB: low values scale linearly, the rest follow the 2.4
    // power curve.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.red) + 0.7152 * channel(colour.green) +
         0.0722 * channel(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double first = RelativeLuminance(a);
  const double second = RelativeLuminance(b);
  // Adding 0.05 keeps the divisor positive; white against black gives 1.05 / 0.05 = 21.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

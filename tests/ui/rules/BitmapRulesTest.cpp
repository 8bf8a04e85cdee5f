/*
 * Checks the pure bitmap rules without any window. It covers how a picture's size follows from a
 * requested width, height and percentage scale, and how RGB byte buffers are recoloured to mask,
 * ink and replacement colours. It also covers how a three-letter currency code becomes a 7 by 11
 * pattern of '0'/'1' rows from a 3 by 5 letter font, and how that pattern becomes XPM lines. The
 * picture table is checked for unique names, and each named picture is checked for the file and
 * colours it loads in plain and contrast mode. The table-driven cases take their test names from
 * each case's name field.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/rules/BitmapRules.h"
#include "ui/rules/Pictures.h"

namespace {

// Width and height of 0 or below ask for the natural size. Scale is a percentage: 24 by 16 at 150
// gives 36 by 24.
struct SizeCase {
  const char* name;
  PixelSize source;
  int width;
  int height;
  int scale;
  PixelSize expected;
};

class ImageSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(ImageSizes, Computed) {
  const auto& c = GetParam();
  EXPECT_EQ(ComputeImageSize(c.source, c.width, c.height, c.scale), c.expected);
}

// The cases show that a given dimension is used as is and ignores scale. For example, 268 by 180
// at width 134 gives height 180 * 134 / 268 = 90. At width 263 it gives 176.6, truncated to 176. A
// zero source dimension yields 0 by 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageSizes,
    testing::Values(SizeCase{"Natural", {24, 24}, 0, 0, 100, {24, 24}},
                    SizeCase{"NaturalScaled", {24, 16}, 0, 0, 150, {36, 24}},
                    SizeCase{"NaturalNegative", {24, 16}, -1, -1, 200, {48, 32}},
                    SizeCase{"WidthKeepsAspect", {268, 180}, 134, 0, 200, {134, 90}},
                    SizeCase{"WidthTruncates", {268, 180}, 263, 0, 100, {263, 176}},
                    SizeCase{"HeightKeepsAspect", {100, 24}, 0, 48, 100, {200, 48}},
                    SizeCase{"BothGiven", {100, 24}, 7, 11, 300, {7, 11}},
                    SizeCase{"EmptySource", {0, 10}, 20, 0, 100, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lays the colours out as consecutive red, green and blue bytes, three per pixel, which is the
// buffer layout RecolourPixels works on.
std::vector<std::uint8_t> Pixels(std::initializer_list<Rgb> colours) {
  std::vector<std::uint8_t> bytes;
  for (const Rgb& c : colours) bytes.insert(bytes.end(), {c.red, c.green, c.blue});
  return bytes;
}

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{255, 0, 0}, kGrey{128, 128, 128};
// kMask has the same value as the fixed mask colour expected for the popup pictures below.
constexpr Rgb kMask{0, 0, 102}, kInk{1, 2, 3}, kBack{9, 8, 7};

// With no replacement colour, only exact white and exact black change. Red and grey keep their
// bytes.
TEST(Recolouring, WhiteToMaskBlackToInkOthersStay) {
  auto pixels = Pixels({kWhite, kBlack, kRed, kGrey});
  RecolourPixels(pixels, kMask, kInk, std::nullopt);
  EXPECT_EQ(pixels, Pixels({kMask, kInk, kRed, kGrey}));
}

TEST(Recolouring, ReplacementTakesEveryPixelOfTheMaskColour) {
  // A pixel drawn in the mask colour itself is replaced as well as the former white.
  auto pixels = Pixels({kWhite, kBlack, kMask, kRed});
  // With a replacement, the former white becomes kBack instead of staying kMask, just as the pixel
  // already in kMask does. Black still becomes ink.
  RecolourPixels(pixels, kMask, kInk, kBack);
  EXPECT_EQ(pixels, Pixels({kBack, kInk, kBack, kRed}));
}

// When either the mask or the ink colour is absent, the buffer is left untouched, even though a
// replacement is given.
TEST(Recolouring, NothingWithoutMaskAndBlack) {
  const auto original = Pixels({kWhite, kBlack, kMask});
  auto pixels = original;
  RecolourPixels(pixels, kMask, std::nullopt, kBack);
  EXPECT_EQ(pixels, original);
  RecolourPixels(pixels, std::nullopt, kInk, kBack);
  EXPECT_EQ(pixels, original);
}

// The code is lower-cased into "munt_<code>.bmp", whatever its case.
TEST(CurrencySign, FileName) {
  EXPECT_EQ(CurrencyBitmapFileName("EUR"), "munt_eur.bmp");
  EXPECT_EQ(CurrencyBitmapFileName("Usd"), "munt_usd.bmp");
}

// The first two letters fill rows 0-4 at columns 0-2 and 4-6. Row 5 is blank, and the third letter
// fills rows 6-10 at columns 2-4.
TEST(CurrencySign, ThreeLettersTwoAboveOneCentredBelow) {
  const auto pattern = CurrencyPattern("EUR");
  ASSERT_TRUE(pattern);
  const std::array<std::string, kCurrencyHeight> expected = {
      "1110101", "1000101", "1100101", "1000101", "1110111", "0000000",
      "0011000", "0010100", "0011000", "0010100", "0010100"};
  EXPECT_EQ(*pattern, expected);
}

// Each glyph is 15 characters, read row by row in rows of three. Every letter A to Z is checked in
// all three positions of a code made of that letter three times.
TEST(CurrencySign, EveryLetterOfTheFont) {
  for (char c = 'A'; c <= 'Z'; ++c) {
    const std::string_view glyph = CurrencyGlyph(c);
    ASSERT_EQ(glyph.size(), 15u) << c;
    const auto pattern = CurrencyPattern(std::string(3, c));
    ASSERT_TRUE(pattern);
    for (int r = 0; r < 5; ++r)
      for (int col = 0; col < 3; ++col) {
        const char pixel = glyph[static_cast<std::size_t>(r * 3 + col)];
        EXPECT_EQ((*pattern)[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)], pixel);
        EXPECT_EQ((*pattern)[static_cast<std::size_t>(r)][static_cast<std::size_t>(4 + col)],
                  pixel);
        EXPECT_EQ((*pattern)[static_cast<std::size_t>(6 + r)][static_cast<std::size_t>(2 + col)],
                  pixel);
      }
  }
  EXPECT_EQ(CurrencyGlyph('Q'), "010101101111011");
  EXPECT_EQ(CurrencyGlyph('a'), "");
  EXPECT_EQ(CurrencyGlyph('1'), "");
}

// A character that is not an upper-case letter still yields a pattern, but its cells stay '0'.
TEST(CurrencySign, OnlyUpperCaseLettersDraw) {
  const auto lower = CurrencyPattern("eur");
  ASSERT_TRUE(lower);
  for (const auto& row : *lower) EXPECT_EQ(row, "0000000");
  const auto mixed = CurrencyPattern("E1R");
  ASSERT_TRUE(mixed);
  EXPECT_EQ((*mixed)[0], "1110000");  // no second letter
}

// Only codes of exactly three characters give a pattern or XPM. Longer, shorter and empty codes
// give none.
TEST(CurrencySign, NotThreeCharactersNoPattern) {
  EXPECT_FALSE(CurrencyPattern("EURO"));
  EXPECT_FALSE(CurrencyPattern("EU"));
  EXPECT_FALSE(CurrencyPattern(""));
  EXPECT_FALSE(CurrencyXpm("EURO", "#FF0000", "#000000"));
}

// The lines are a header ("width height colours characters-per-pixel"), one colour line for '0'
// and one for '1', then the 11 pattern rows: 3 + 11 = 14. HtmlColour writes upper-case hex, so
// 155, 155, 205 becomes #9B9BCD.
TEST(CurrencySign, XpmLines) {
  const auto xpm = CurrencyXpm("NLG", HtmlColour({255, 0, 0}), HtmlColour({155, 155, 205}));
  ASSERT_TRUE(xpm);
  ASSERT_EQ(xpm->size(), 14u);
  EXPECT_EQ((*xpm)[0], "7 11 2 1");
  EXPECT_EQ((*xpm)[1], "0 c #FF0000");
  EXPECT_EQ((*xpm)[2], "1 c #9B9BCD");
  EXPECT_EQ((*xpm)[3], "1010100");   // N and L side by side
  EXPECT_EQ((*xpm)[13], "0001100");  // the foot of G
}

TEST(Watermark, Placement) {
  EXPECT_EQ(kWatermarkText, "TEST");
  // A second argument of 100 or 101 gives the same origin.
  EXPECT_EQ(WatermarkOrigin(180, 100), (PixelPoint{0, 130}));
  EXPECT_EQ(WatermarkOrigin(180, 101), (PixelPoint{0, 130}));
  EXPECT_EQ(FormCodeOrigin(180, 13), (PixelPoint{6, 155}));
}

// Names are matched case-sensitively, so "OKAY.BMP" is not found. The splash and program icon
// pictures must be in the table too.
TEST(Pictures, TableHasUniqueNamesAndPositiveSizes) {
  std::set<std::string_view> names;
  for (const auto& file : kPictureFiles) {
    EXPECT_TRUE(names.insert(file.name).second) << file.name;
    EXPECT_GT(file.width, 0) << file.name;
    EXPECT_GT(file.height, 0) << file.name;
  }
  EXPECT_EQ(FindPictureFile("okay.bmp")->width, 100);
  EXPECT_EQ(FindPictureFile("OKAY.BMP"), nullptr);
  EXPECT_NE(FindPictureFile(kSplashPicture), nullptr);
  EXPECT_NE(FindPictureFile(kProgramIconPicture), nullptr);
}

// Red stands for transparency only in pictures that are loaded with red as their mask in both
// modes; anywhere else red would show.
TEST(Pictures, RedOnlyWhereEveryModeMasksIt) {
  std::set<std::string_view> namedFiles;
  // Each named picture is loaded in both modes. A file may have redIsTransparent only if every
  // load of it uses entry 3 as the mask, so popup.bmp, with its fixed contrast mask, must not.
  for (int i = 0; i < kNamedPictures; ++i)
    for (bool contrast : {false, true}) {
      const auto load = NamedPictureFor(static_cast<NamedPicture>(i), contrast);
      const PictureFile* file = FindPictureFile(load.file);
      ASSERT_NE(file, nullptr) << load.file;
      namedFiles.insert(load.file);
      if (load.colours.mask != ColourRef::Entry(3)) {
        EXPECT_FALSE(file->redIsTransparent) << load.file << (contrast ? " contrast" : "");
      }
    }
  // Every picture but the splash and the icon belongs to a named bitmap.
  EXPECT_EQ(namedFiles.size(), kPictureFiles.size() - 2);
}

// The name becomes the test's name. The colours are compared whole against what NamedPictureFor
// returns.
struct NamedCase {
  const char* name;
  NamedPicture picture;
  bool contrast;
  std::string_view file;
  PictureColours colours;
};

class NamedPictures : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedPictures, FileAndColours) {
  const auto& c = GetParam();
  const auto load = NamedPictureFor(c.picture, c.contrast);
  EXPECT_EQ(load.file, c.file);
  EXPECT_EQ(load.colours, c.colours);
}

// Shorthands that keep the table rows short: N is ColourRef::None(), and E(n) is
// ColourRef::Entry(n).
constexpr ColourRef N = ColourRef::None();
constexpr ColourRef E(int entry) { return ColourRef::Entry(entry); }

INSTANTIATE_TEST_SUITE_P(
    Table, NamedPictures,
    testing::Values(
        NamedCase{"ArrowPlain", NamedPicture::kArrowLeft, false, "arrwleft.bmp", {E(3), N, N}},
        NamedCase{
            "ArrowContrast", NamedPicture::kArrowLeft, true, "arrwleft.bmp", {E(3), E(19), N}},
        NamedCase{"BackgroundContrast", NamedPicture::kBackground, true, "bckgrnd.bmp", {N, N, N}},
        NamedCase{
            "OpenTaskContrast", NamedPicture::kOpenTask, true, "opentask.bmp", {E(3), E(26), N}},
        NamedCase{"CurrentTaskPlain",
                  NamedPicture::kOpenTaskCurrent,
                  false,
                  "opentask.bmp",
                  {E(3), E(27), N}},
        NamedCase{"CancelPlain", NamedPicture::kCancel, false, "cancel.bmp", {E(3), N, N}},
        NamedCase{"CancelContrast", NamedPicture::kCancel, true, "cancel.bmp", {E(4), E(7), E(6)}},
        NamedCase{"NextContrast", NamedPicture::kNext, true, "next.bmp", {E(4), E(7), E(6)}},
        NamedCase{"SignContrast", NamedPicture::kSign, true, "ondertek.bmp", {E(3), E(6), N}},
        NamedCase{"FileManagerContrast",
                  NamedPicture::kFileManager,
                  true,
                  "bbeheer.bmp",
                  {E(3), E(17), N}},
        NamedCase{"PopupContrast",
                  NamedPicture::kPopup,
                  true,
                  "popup.bmp",
                  {ColourRef::Fixed({0, 0, 102}), E(9), E(19)}},
        NamedCase{"PopupInfoContrast",
                  NamedPicture::kPopupInfo,
                  true,
                  "popup.bmp",
                  {ColourRef::Fixed({0, 0, 102}), E(13), E(14)}},
        NamedCase{"PopupInfoPlain", NamedPicture::kPopupInfo, false, "popup.bmp", {E(3), N, N}},
        NamedCase{"AddFieldPlain", NamedPicture::kAddField, false, "addfield.bmp", {N, N, N}},
        NamedCase{
            "AddFieldContrast", NamedPicture::kAddField, true, "addfield.bmp", {E(3), E(19), N}},
        NamedCase{"InstructionPlain", NamedPicture::kInstruction, false, "info_off.bmp", {N, N, N}},
        NamedCase{
            "InstructionContrast", NamedPicture::kInstruction, true, "info_on.bmp", {N, N, N}},
        NamedCase{"InfoClose", NamedPicture::kInfoClose, true, "info_x.bmp", {N, N, N}},
        NamedCase{"ViaContrast", NamedPicture::kVia, true, "via.bmp", {E(3), N, N}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

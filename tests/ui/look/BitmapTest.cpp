/*
 * Checks the look-and-feel's bitmaps: every picture file loads at its listed size, pictures are
 * recoloured from the colours the caller passes, and a per-name cache avoids decoding the same
 * picture twice. It also covers sizes scaled to the screen or asked for explicitly, currency signs
 * taken from a picture or drawn from a letter pattern, the background with its test-edition
 * watermark, and the program icon. MakeTestLook gives a look over the real picture folder, while
 * MakeMemoryLook lets a test supply a picture's bytes itself. Many tests read Cache().Decodes() to
 * tell a cache hit from a fresh decode.
 */
#include <gtest/gtest.h>

#include "core/data/Repository.h"
#include "tests/ui/look/LookTestSupport.h"
#include "ui/rules/BitmapRules.h"

namespace {

// kRed is passed as the mask colour in most calls below, so pure red in a picture becomes
// transparent. It is also the colour HasPureRed looks for in the watermark test.
const wxColour kRed(255, 0, 0), kWhite(255, 255, 255), kBlack(0, 0, 0), kGrey(128, 128, 128);

// A look-and-feel whose only pictures are the given ones.
struct MemoryLook {
  // Taken before the unique_ptr is moved into the sources, so a test can still add files to the
  // picture store after the look has been built.
  MemoryPictures* pictures = nullptr;
  std::unique_ptr<LookAndFeel> look;
};

// Builds a look with numbered system colours, default edition marks, no frame border and an empty
// in-memory picture store, then fills its colour table before returning.
MemoryLook MakeMemoryLook() {
  auto pictures = std::make_unique<MemoryPictures>();
  MemoryLook result{pictures.get(), nullptr};
  LookSources sources;
  sources.systemColours = std::make_unique<NumberedSystemColours>();
  sources.pictures = std::move(pictures);
  sources.edition = std::make_unique<FixedEdition>(EditionMarks{});
  sources.frameBorder = 0;
  result.look = std::make_unique<LookAndFeel>(std::move(sources));
  result.look->InitColourTable();
  return result;
}

// White, black, red and grey side by side.
std::string FourPixels() {
  wxImage image(4, 1);
  const wxColour colours[] = {kWhite, kBlack, kRed, kGrey};
  for (int x = 0; x < 4; ++x)
    image.SetRGB(x, 0, colours[x].Red(), colours[x].Green(), colours[x].Blue());
  return BmpBytes(image);
}

// Null colours ask for no recolouring, so every file in kPictureFiles must decode at exactly the
// width and height listed for it.
TEST(Pictures, EveryPictureLoadsAtItsSize) {
  auto look = MakeTestLook();
  for (const PictureFile& file : kPictureFiles) {
    const wxBitmap bitmap = look->GetBitmap(file.name, wxNullColour, wxNullColour, wxNullColour);
    ASSERT_TRUE(bitmap.IsOk()) << file.name;
    EXPECT_EQ(bitmap.GetWidth(), file.width) << file.name;
    EXPECT_EQ(bitmap.GetHeight(), file.height) << file.name;
  }
}

// The program reads its pictures from the GUI archive of the resource folder: every drawn
// picture is there, byte for byte.
TEST(Pictures, TheGuiArchiveHoldsEveryPicture) {
  // Each picture's bytes in the archive must equal the bytes of the same file read from the
  // picture folder.
  const auto archive = CArchiveRepos::Construct(TARVALON_RESOURCE_DIR "/xr2013.gui", "");
  ASSERT_TRUE(archive);
  FolderPictures drawn(PictureFolder());
  for (const PictureFile& file : kPictureFiles) {
    const auto stored = archive->EntryContent(file.name);
    ASSERT_TRUE(stored) << file.name;
    EXPECT_EQ(*stored, drawn.Read(file.name)) << file.name;
  }
}

// Each named picture is checked in both contrast modes. A mask must be present exactly when that
// picture's mask colour reference is not kNone.
TEST(Pictures, EveryNamedBitmapInBothModes) {
  for (bool contrast : {false, true}) {
    auto look = MakeTestLook();
    (void)look->SetHighContrast(contrast);
    for (int i = 0; i < kNamedPictures; ++i) {
      const auto picture = static_cast<NamedPicture>(i);
      const wxBitmap& bitmap = look->Named(picture);
      ASSERT_TRUE(bitmap.IsOk()) << i;
      const PictureFile* file = FindPictureFile(NamedPictureFor(picture, contrast).file);
      EXPECT_EQ(bitmap.GetWidth(), file->width) << file->name;
      EXPECT_EQ(bitmap.GetHeight(), file->height) << file->name;
      EXPECT_EQ(bitmap.GetMask() != nullptr,
                NamedPictureFor(picture, contrast).colours.mask.kind != ColourRef::Kind::kNone)
          << file->name;
    }
  }
}

// Traced: white becomes transparent, black takes the ink (40,80,120), which is #285078, and grey
// is untouched. Red becomes transparent too, because it equals the mask colour passed in.
TEST(Recolouring, WhiteToMaskBlackToInk) {
  auto memory = MakeMemoryLook();
  memory.pictures->files["t.bmp"] = FourPixels();
  const wxBitmap bitmap =
      memory.look->GetBitmap("t.bmp", kRed, wxColour(40, 80, 120), wxNullColour);
  ASSERT_TRUE(bitmap.IsOk());
  EXPECT_NE(bitmap.GetMask(), nullptr);
  const auto pixels = PixelsOf(bitmap);
  EXPECT_EQ(pixels[0], (std::vector<std::string>{kClearPixel, "#285078", kClearPixel, "#808080"}));
}

// With a replacement of (9,8,7), both the white pixel and the red pixel turn #090807. Black still
// takes the ink.
TEST(Recolouring, ReplacementTakesTheMaskColour) {
  auto memory = MakeMemoryLook();
  memory.pictures->files["t.bmp"] = FourPixels();
  const wxBitmap bitmap =
      memory.look->GetBitmap("t.bmp", kRed, wxColour(40, 80, 120), wxColour(9, 8, 7));
  const auto pixels = PixelsOf(bitmap);
  // The replacement is no longer the mask colour: nothing is transparent.
  EXPECT_EQ(pixels[0], (std::vector<std::string>{"#090807", "#285078", "#090807", "#808080"}));
}

// With every colour null, no mask is made and the file's own pixels come through unchanged.
TEST(Recolouring, WithoutColoursTheFilePixelsStay) {
  auto memory = MakeMemoryLook();
  memory.pictures->files["t.bmp"] = FourPixels();
  const wxBitmap bitmap = memory.look->GetBitmap("t.bmp", wxNullColour, wxNullColour, wxNullColour);
  EXPECT_EQ(bitmap.GetMask(), nullptr);
  EXPECT_EQ(PixelsOf(bitmap)[0],
            (std::vector<std::string>{"#FFFFFF", "#000000", "#FF0000", "#808080"}));
}

// In high contrast the commit bar's pictures take the system's highlight colours: black the
// highlight (entry 7: system 13), the white face the highlighted text (entry 6: system 14).
TEST(Recolouring, CancelButtonInHighContrast) {
  auto look = MakeTestLook();
  (void)look->SetHighContrast(true);
  // The check assumes the cancel picture is at least five pixels square. Every pixel must be one
  // of the two system colours, so nothing in it is left transparent.
  const auto pixels = PixelsOf(look->Named(NamedPicture::kCancel));
  // A separately built NumberedSystemColours is expected to give the same colours the look was
  // built with.
  const std::string highlight = Hex(NumberedSystemColours().Get(13));
  const std::string highlightText = Hex(NumberedSystemColours().Get(14));
  EXPECT_EQ(pixels[0][0], highlight);      // the solid face
  EXPECT_EQ(pixels[4][4], highlightText);  // on the cross
  for (const auto& row : pixels)
    for (const auto& pixel : row) EXPECT_TRUE(pixel == highlight || pixel == highlightText);
}

// The same name and colours return the same bitmap with no new decode. A different ink, and then a
// different size, each decode again (counts 2 and 3), yet Size stays 1 because the picture has one
// entry that is replaced. After ReleaseStaticBitmaps the next request decodes a fourth time.
TEST(BitmapCache, HitDecodesNothing) {
  auto look = MakeTestLook();
  const wxBitmap first = look->GetBitmap("help.bmp", kRed, wxNullColour, wxNullColour);
  EXPECT_EQ(look->Cache().Decodes(), 1);
  const wxBitmap second = look->GetBitmap("help.bmp", kRed, wxNullColour, wxNullColour);
  EXPECT_EQ(look->Cache().Decodes(), 1);
  EXPECT_TRUE(first.IsSameAs(second));
  // Other colours or another size: decoded again, the entry replaced.
  (void)look->GetBitmap("help.bmp", kRed, wxColour(1, 1, 1), wxNullColour);
  (void)look->GetBitmap("help.bmp", kRed, wxColour(1, 1, 1), wxNullColour, 48, 0);
  EXPECT_EQ(look->Cache().Decodes(), 3);
  EXPECT_EQ(look->Cache().Size(), 1u);
  look->ReleaseStaticBitmaps();
  EXPECT_EQ(look->Cache().Size(), 0u);
  (void)look->GetBitmap("help.bmp", kRed, wxNullColour, wxNullColour);
  EXPECT_EQ(look->Cache().Decodes(), 4);
}

// A missing picture gives an invalid bitmap and leaves nothing in the cache.
TEST(BitmapCache, MissingPictureIsInvalid) {
  auto look = MakeTestLook();
  EXPECT_FALSE(look->GetBitmap("nothere.bmp", kRed, wxNullColour, wxNullColour).IsOk());
  EXPECT_EQ(look->Cache().Size(), 0u);
}

TEST(BitmapSizes, ScaledAndAskedFor) {
  auto look = MakeTestLook();
  // The factor of 150 computed here is what the GetBitmap calls below use.
  ASSERT_TRUE(look->SetScaleToScreenFlag(true));
  EXPECT_EQ(look->ScaleFactor(1200, 900), 150);
  const wxBitmap scaled = look->GetBitmap("quit.bmp", kRed, wxNullColour, wxNullColour);
  EXPECT_EQ(scaled.GetSize(), wxSize(36, 36));
  // A zero in one dimension keeps the picture's proportions: a width of 50 gives a height of 12,
  // and a height of 48 gives a width of 200, since 50/12 = 200/48.
  const wxBitmap wide = look->GetBitmap("okay.bmp", kRed, wxNullColour, wxNullColour, 50, 0);
  EXPECT_EQ(wide.GetSize(), wxSize(50, 12));
  const wxBitmap tall = look->GetBitmap("okay.bmp", kRed, wxNullColour, wxNullColour, 0, 48);
  EXPECT_EQ(tall.GetSize(), wxSize(200, 48));
  // Nearest-neighbour scaling: the enlarged picture holds only its own colours.
  for (const auto& row : PixelsOf(scaled))
    for (const auto& pixel : row)
      EXPECT_TRUE(pixel == kClearPixel || pixel == "#000000" || pixel == "#FFFFFF") << pixel;
}

// Setting the flag to its current value returns false and keeps the bitmaps. A real change returns
// true, and the next request decodes once more.
TEST(BitmapSizes, SameScalingTwiceKeepsTheBitmaps) {
  auto look = MakeTestLook();
  const wxBitmap done = look->Named(NamedPicture::kDone);
  const int decodes = look->Cache().Decodes();
  EXPECT_FALSE(look->SetScaleToScreenFlag(false));
  EXPECT_TRUE(look->Named(NamedPicture::kDone).IsSameAs(done));
  EXPECT_EQ(look->Cache().Decodes(), decodes);
  EXPECT_TRUE(look->SetScaleToScreenFlag(true));  // a change releases them
  (void)look->Named(NamedPicture::kDone);
  EXPECT_EQ(look->Cache().Decodes(), decodes + 1);
}

// For a code with no picture of its own, the sign is drawn at 7×11. Each '1' in the code's pattern
// gets the letter colour and every other pixel is transparent through the mask.
TEST(CurrencyBitmap, DrawnFromTheLetterFontWithoutAPictureOfItsOwn) {
  auto look = MakeTestLook();
  const wxColour letter(155, 155, 205);
  const wxBitmap sign = look->MakeCurrencyBitmap("NLG", kRed, letter, wxNullColour);
  ASSERT_TRUE(sign.IsOk());
  EXPECT_EQ(sign.GetSize(), wxSize(7, 11));
  EXPECT_NE(sign.GetMask(), nullptr);
  const auto pattern = CurrencyPattern("NLG");
  const auto pixels = PixelsOf(sign);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 7; ++x)
      EXPECT_EQ(pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)],
                (*pattern)[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '1'
                    ? Hex(letter)
                    : kClearPixel)
          << x << "," << y;
}

// Lower case still gives a valid bitmap, but an empty one. A four-letter code or an empty code
// gives an invalid bitmap.
TEST(CurrencyBitmap, LowerCaseIsEmptyAndFourLettersNothing) {
  auto look = MakeTestLook();
  const wxBitmap lower = look->MakeCurrencyBitmap("nlg", kRed, kBlack, wxNullColour);
  ASSERT_TRUE(lower.IsOk());
  for (const auto& row : PixelsOf(lower))
    for (const auto& pixel : row) EXPECT_EQ(pixel, kClearPixel);
  EXPECT_FALSE(look->MakeCurrencyBitmap("NLGX", kRed, kBlack, wxNullColour).IsOk());
  EXPECT_FALSE(look->MakeCurrencyBitmap("", kRed, kBlack, wxNullColour).IsOk());
}

// The sign in every amount field: the euro of the GUI archive, as the field asks for it (pure red
// transparent, the letters in colour entry 19), in place of the letters "EU" over "R".
TEST(CurrencyBitmap, TheAmountFieldsEuroIsTheArchivesPicture) {
  const auto archive = CArchiveRepos::Construct(TARVALON_RESOURCE_DIR "/xr2013.gui", "");
  ASSERT_TRUE(archive);
  const auto stored = archive->EntryContent("munt_eur.bmp");
  ASSERT_TRUE(stored) << "the archive has no euro";
  EXPECT_EQ(*stored, FolderPictures(PictureFolder()).Read("munt_eur.bmp"));

  auto look = MakeTestLook();
  // Colour entry 3 is pure red (see RedPlain in the colour tests), so red in the euro picture
  // becomes transparent and the letters take entry 19.
  const wxColour letter = look->GetColour(19);
  const wxBitmap sign = look->MakeCurrencyBitmap("EUR", look->GetColour(3), letter, wxNullColour);
  ASSERT_TRUE(sign.IsOk());
  // As wide and high as the letters were: the sign strip of the fields keeps its width.
  EXPECT_EQ(sign.GetSize(), wxSize(kCurrencyWidth, kCurrencyHeight));
  const std::string euro[] = {
      ".......",  //
      "...####",  //
      "..#....",  //
      ".#.....",  //
      "#####..",  //
      ".#.....",  //
      "#####..",  //
      ".#.....",  //
      "..#....",  //
      "...####",  //
      ".......",  //
  };
  const auto pixels = PixelsOf(sign);
  // The comparison loop assumes that kCurrencyWidth and kCurrencyHeight are 7 and 11.
  for (std::size_t y = 0; y < 11; ++y)
    for (std::size_t x = 0; x < 7; ++x)
      EXPECT_EQ(pixels[y][x], euro[y][x] == '#' ? Hex(letter) : kClearPixel) << x << "," << y;
  // Also in lower case: the file name is the code's in lower case.
  EXPECT_EQ(PixelsOf(look->MakeCurrencyBitmap("eur", look->GetColour(3), letter, wxNullColour)),
            pixels);
}

// A munt_<code>.bmp picture is used when one exists, at its own 4×1 size rather than the drawn
// 7×11. The second request is served from the cache.
TEST(CurrencyBitmap, TheArchivesOwnPictureFirst) {
  auto memory = MakeMemoryLook();
  memory.pictures->files["munt_abc.bmp"] = FourPixels();
  const wxBitmap sign = memory.look->MakeCurrencyBitmap("ABC", kRed, wxNullColour, wxNullColour);
  EXPECT_EQ(sign.GetSize(), wxSize(4, 1));
  EXPECT_EQ(memory.look->Cache().Decodes(), 1);
  (void)memory.look->MakeCurrencyBitmap("ABC", kRed, wxNullColour, wxNullColour);
  EXPECT_EQ(memory.look->Cache().Decodes(), 1);
}

// Stops at the first pure red pixel it finds.
bool HasPureRed(const wxBitmap& bitmap) {
  for (const auto& row : PixelsOf(bitmap))
    for (const auto& pixel : row)
      if (pixel == "#FF0000") return true;
  return false;
}

TEST(Background, TestEditionCarriesTheWatermark) {
  auto plain = MakeTestLook();
  EXPECT_FALSE(HasPureRed(plain->Background(0)));
  auto test = MakeTestLook({true, "QF 418K - 6W47RAP9W"});
  // The fonts are chosen before the background is requested.
  ASSERT_TRUE(test->ChooseFonts());
  const wxBitmap& marked = test->Background(0);
  EXPECT_TRUE(HasPureRed(marked));
  // The form code is written in entry 26 near the bottom-left corner.
  const auto pixels = PixelsOf(marked);
  bool codeSeen = false;
  // Scans only the bottom 30 rows and the left 60 columns, so the background must be at least that
  // large.
  for (std::size_t y = pixels.size() - 30; y < pixels.size(); ++y)
    for (std::size_t x = 0; x < 60; ++x) codeSeen |= pixels[y][x] == "#0505B3";
  EXPECT_TRUE(codeSeen);
}

// The height follows the width in a fixed ratio: 134 gives 90 and 268 gives 180. A width of 0
// returns the bitmap already there, and asking again for 134 does not decode.
TEST(Background, AsWideAsAskedAndReloadedOnlyForAnotherWidth) {
  auto look = MakeTestLook();
  EXPECT_EQ(look->Background(134).GetSize(), wxSize(134, 90));
  const int decodes = look->Cache().Decodes();
  EXPECT_EQ(look->Background(134).GetSize(), wxSize(134, 90));
  EXPECT_EQ(look->Background(0).GetSize(), wxSize(134, 90));  // no width: the one there
  EXPECT_EQ(look->Cache().Decodes(), decodes);
  EXPECT_EQ(look->Background(268).GetSize(), wxSize(268, 180));
}

// The icon is decoded once, and later calls reuse it. The splash bitmap is expected at 400×240.
TEST(ProgramIcon, LoadedOnce) {
  auto look = MakeTestLook();
  ASSERT_TRUE(look->ProgramIcon().IsOk());
  EXPECT_EQ(look->ProgramIcon().GetWidth(), 32);
  const int decodes = look->Cache().Decodes();
  (void)look->ProgramIcon();
  EXPECT_EQ(look->Cache().Decodes(), decodes);
  EXPECT_EQ(look->SplashBitmap().GetSize(), wxSize(400, 240));
}

}  // namespace

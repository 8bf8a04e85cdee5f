/*
 * Test-side sources and helpers for the look-and-feel: pictures are read from a folder or a
 * name-to-bytes map, and MakeTestLook bundles numbered system colours, folder pictures and a fixed
 * edition into a LookAndFeel. The remaining helpers turn images and colours into text that tests
 * can compare or print.
 */
#include "tests/ui/look/LookTestSupport.h"

#include <wx/mstream.h>

#include <ostream>

#include <fstream>
#include <iterator>

#include "ui/rules/BitmapRules.h"

// The name is appended to the folder after a "/"; a file that cannot be opened gives nullopt,
// otherwise all its bytes come back unaltered.
std::optional<std::string> FolderPictures::Read(std::string_view name) {
  std::ifstream in(folder_ + "/" + std::string(name), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The transparent comparator lets find take the string_view directly; an unknown name gives
// nullopt.
std::optional<std::string> MemoryPictures::Read(std::string_view name) {
  const auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

std::string PictureFolder() { return TARVALON_PICTURE_DIR; }

std::unique_ptr<LookAndFeel> MakeTestLook(EditionMarks edition) {
  LookSources sources;
  sources.systemColours = std::make_unique<NumberedSystemColours>();
  sources.pictures = std::make_unique<FolderPictures>(PictureFolder());
  sources.edition = std::make_unique<FixedEdition>(std::move(edition));
  sources.frameBorder = 0;
  auto look = std::make_unique<LookAndFeel>(std::move(sources));
  // The table is initialised here, so callers get a look whose colours are ready to read.
  look->InitColourTable();
  return look;
}

std::string BmpBytes(const wxImage& image) {
  wxMemoryOutputStream out;
  image.SaveFile(out, wxBITMAP_TYPE_BMP);
  // The buffer is sized from the stream first, then filled with exactly that many bytes.
  std::string bytes(out.GetSize(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

std::string Hex(const wxColour& colour) {
  return HtmlColour({colour.Red(), colour.Green(), colour.Blue()});
}

// wx gives masked pixels a colour of its own choice when it converts back: the mask tells.
PixelRows PixelsOf(const wxBitmap& bitmap) {
  const wxImage image = bitmap.ConvertToImage();
  // One row per image row, each filled left to right, so rows[y][x] is the pixel at (x, y).
  PixelRows rows(static_cast<std::size_t>(image.GetHeight()));
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      rows[static_cast<std::size_t>(y)].push_back(
          image.HasMask() && image.IsTransparent(x, y)
              ? kClearPixel
              : Hex(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))));
  return rows;
}

void PrintTo(const wxColour& colour, std::ostream* out) {
  // An invalid colour prints a marker instead of its channels; the int casts below print each
  // channel as a number, not a character.
  if (!colour.IsOk()) {
    *out << "(no colour)";
    return;
  }
  *out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue())
       << ")";
}

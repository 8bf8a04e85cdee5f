#pragma once
// Sources of the look-and-feel for its tests: system colours that name their number, pictures
// from a folder (the ones drawn at build time) or from memory, a chosen edition.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/image.h>

#include "ui/look/LookAndFeel.h"

// System colour n is (n, 100 + n, 200): a test sees which number was asked.
class NumberedSystemColours : public SystemColours {
 public:
  wxColour Get(int number) const override {
    return wxColour(static_cast<unsigned char>(number), static_cast<unsigned char>(100 + number),
                    200);
  }
};

class FolderPictures : public PictureSource {
 public:
  explicit FolderPictures(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> Read(std::string_view name) override;

 private:
  std::string folder_;
};

class MemoryPictures : public PictureSource {
 public:
  std::optional<std::string> Read(std::string_view name) override;
  std::map<std::string, std::string, std::less<>> files;
};

class FixedEdition : public EditionSource {
 public:
  explicit FixedEdition(EditionMarks marks) : marks_(std::move(marks)) {}
  EditionMarks Marks() const override { return marks_; }

 private:
  EditionMarks marks_;
};

// The built pictures' folder.
std::string PictureFolder();

// A look-and-feel over the built pictures, numbered system colours, no frame border and the
// given edition, its colour table initialised.
std::unique_ptr<LookAndFeel> MakeTestLook(EditionMarks edition = {});

// A 24-bit BMP file of the image.
std::string BmpBytes(const wxImage& image);

// The pixels of a bitmap, row by row, as "#RRGGBB", or "clear" where its mask makes it
// transparent.
using PixelRows = std::vector<std::vector<std::string>>;
PixelRows PixelsOf(const wxBitmap& bitmap);
// "#RRGGBB" of a colour.
std::string Hex(const wxColour& colour);
inline const std::string kClearPixel = "clear";

// Colours print as "(r, g, b)" in failures.
void PrintTo(const wxColour& colour, std::ostream* out);

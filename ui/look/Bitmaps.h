#pragma once
// BitmapCache: the pictures of the GUI archive, decoded, sized and recoloured once per name,
// colours, size and type (one entry per name, replaced when the same name is asked with other
// colours or another size).
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/image.h>

#include "ui/look/Sources.h"

// How a picture is asked for.
struct BitmapRequest {
  wxColour mask;         // becomes transparent (invalid: nothing is)
  wxColour black;        // black is drawn in it (with a valid mask; invalid: black stays)
  wxColour replacement;  // then takes the mask colour's pixels (invalid: none)
  int width = 0;         // 0: the natural size scaled; one given: the other keeps the aspect
  int height = 0;
  wxBitmapType type = wxBITMAP_TYPE_BMP;
};

class BitmapCache {
 public:
  explicit BitmapCache(PictureSource& pictures) : pictures_(pictures) { entries_.reserve(100); }

  // The picture of that name at the scale factor; an invalid bitmap when the archive has none.
  wxBitmap GetBitmap(std::string_view name, const BitmapRequest& request, int scaleFactor);
  // The currency sign of a code: its own picture "munt_<code>.bmp", else drawn from the letter
  // font when the code has three characters, else an invalid bitmap.
  wxBitmap MakeCurrencyBitmap(std::string_view code, const BitmapRequest& request, int scaleFactor);

  void Clear() { entries_.clear(); }
  std::size_t Size() const { return entries_.size(); }
  // How many pictures were decoded: a cache hit decodes none.
  int Decodes() const { return decodes_; }

 private:
  struct Entry {
    wxBitmap bitmap;
    BitmapRequest request;
    int scaleFactor = 100;
  };

  const wxBitmap* Lookup(const std::string& name, const BitmapRequest& request,
                         int scaleFactor) const;
  // Sizes, recolours, makes the bitmap with its mask and caches it.
  wxBitmap Finish(const std::string& name, wxImage image, const BitmapRequest& request,
                  int scaleFactor);
  wxImage Decode(std::string_view name, wxBitmapType type);

  PictureSource& pictures_;
  std::unordered_map<std::string, Entry> entries_;
  int decodes_ = 0;
};

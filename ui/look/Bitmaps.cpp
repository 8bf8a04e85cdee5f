/*
 * Turns named pictures of the archive into ready bitmaps and keeps one of each name. GetBitmap and
 * MakeCurrencyBitmap both ask Lookup first; on a miss Decode reads and decodes the archive bytes,
 * and Finish sizes, recolours and masks the image, then stores it under the name, overwriting what
 * that name held before. A currency code with no picture of its own is drawn from an XPM built out
 * of the code and the request's colours instead.
 */
#include "ui/look/Bitmaps.h"

#include <optional>
#include <span>
#include <vector>

#include <wx/mstream.h>

#include "ui/rules/BitmapRules.h"

namespace {

// An unset colour in the request reaches the recolouring as absent rather than as some colour.
std::optional<Rgb> ToRgb(const wxColour& colour) {
  if (!colour.IsOk()) return std::nullopt;
  return Rgb{colour.Red(), colour.Green(), colour.Blue()};
}

// All six fields must match, so the same name asked with other colours, size or type is a miss.
bool SameRequest(const BitmapRequest& a, const BitmapRequest& b) {
  return a.mask == b.mask && a.black == b.black && a.replacement == b.replacement &&
         a.width == b.width && a.height == b.height && a.type == b.type;
}

}  // namespace

const wxBitmap* BitmapCache::Lookup(const std::string& name, const BitmapRequest& request,
                                    int scaleFactor) const {
  const auto it = entries_.find(name);
  // A name cached at another scale factor is a miss too, e.g. stored at 100 and asked at 200.
  if (it == entries_.end() || it->second.scaleFactor != scaleFactor ||
      !SameRequest(it->second.request, request))
    return nullptr;
  return &it->second.bitmap;
}

wxImage BitmapCache::Decode(std::string_view name, wxBitmapType type) {
  const auto bytes = pictures_.Read(name);
  if (!bytes) return {};
  // Counted once the archive had the bytes, before decoding, so a file that fails to decode still
  // counts.
  ++decodes_;
  wxMemoryInputStream stream(bytes->data(), bytes->size());
  wxImage image;
  if (!image.LoadFile(stream, type)) return {};
  return image;
}

wxBitmap BitmapCache::Finish(const std::string& name, wxImage image, const BitmapRequest& request,
                             int scaleFactor) {
  const PixelSize size = ComputeImageSize({image.GetWidth(), image.GetHeight()}, request.width,
                                          request.height, scaleFactor);
  // A computed size of zero gives an invalid bitmap and caches nothing.
  if (size.width <= 0 || size.height <= 0) return wxNullBitmap;
  // Nearest-neighbour scaling keeps the pure colours the recolouring and the mask look for.
  if (size.width != image.GetWidth() || size.height != image.GetHeight())
    image.Rescale(size.width, size.height, wxIMAGE_QUALITY_NORMAL);
  // The image holds three RGB bytes per pixel, so the span must use the size after rescaling: a 16
  // by 16 result covers 768 bytes.
  RecolourPixels(std::span<std::uint8_t>(image.GetData(),
                                         static_cast<std::size_t>(size.width) * size.height * 3),
                 ToRgb(request.mask), ToRgb(request.black), ToRgb(request.replacement));
  // Drops any mask the decoded file brought, so only the request's mask colour makes pixels
  // transparent.
  image.SetMask(false);
  if (request.mask.IsOk())
    image.SetMaskColour(request.mask.Red(), request.mask.Green(), request.mask.Blue());
  const wxBitmap bitmap(image);
  // Assigning by name keeps only the latest request of each name.
  entries_[name] = Entry{bitmap, request, scaleFactor};
  return bitmap;
}

wxBitmap BitmapCache::GetBitmap(std::string_view name, const BitmapRequest& request,
                                int scaleFactor) {
  const std::string key(name);
  if (const wxBitmap* cached = Lookup(key, request, scaleFactor)) return *cached;
  wxImage image = Decode(name, request.type);
  if (!image.IsOk()) return wxNullBitmap;
  return Finish(key, std::move(image), request, scaleFactor);
}

wxBitmap BitmapCache::MakeCurrencyBitmap(std::string_view code, const BitmapRequest& request,
                                         int scaleFactor) {
  // The entry is keyed by the file name, so the archive picture and the drawn one share a cache
  // entry.
  const std::string name = CurrencyBitmapFileName(code);
  if (const wxBitmap* cached = Lookup(name, request, scaleFactor)) return *cached;
  wxImage image = Decode(name, request.type);
  if (!image.IsOk()) {
    // "None" is the XPM word for a transparent colour, used when the request leaves a colour
    // unset.
    const auto colourText = [](const wxColour& c) {
      return c.IsOk() ? HtmlColour({c.Red(), c.Green(), c.Blue()}) : std::string("None");
    };
    const auto lines = CurrencyXpm(code, colourText(request.mask), colourText(request.black));
    if (!lines) return wxNullBitmap;
    // The pointers point into lines, which lives until the end of this block and so outlasts the
    // image's construction.
    std::vector<const char*> xpm;
    for (const auto& line : *lines) xpm.push_back(line.c_str());
    image = wxImage(xpm.data());
    if (!image.IsOk()) return wxNullBitmap;
  }
  return Finish(name, std::move(image), request, scaleFactor);
}

#include "ui/factory/WxControlSplash.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/splash.h>

#include "core/appl/CAppl.h"
#include "core/data/Repository.h"
#include "core/util/ByteOrder.h"
#include "ui/look/LookAndFeel.h"

wxBitmap InstalledSplashPicture() {
  wxBitmap picture = Look().SplashBitmap();
  if (picture.IsOk()) return picture;
  // The factory, and its splash maker, are made before the application object the picture is in.
  const CAppl* application = GetApplication();
  if (application == nullptr || !application->GetResourceFile().Exists()) return picture;
  return SplashPictureInArchive(application->GetResourceFile().FullPath());
}

namespace {

// The BMP headers (little-endian): the file header, then the information header.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kPixelOffsetAt = 10;  // uint32: where the rows start
constexpr std::size_t kInfoSizeAt = 14;     // uint32: at least 40
constexpr std::size_t kWidthAt = 18;        // int32
constexpr std::size_t kHeightAt = 22;       // int32: negative for rows top-down
constexpr std::size_t kPlanesAt = 26;       // uint16: 1
constexpr std::size_t kBitsAt = 28;         // uint16: 24 here
constexpr std::size_t kCompressionAt = 30;  // uint32: 0, no compression
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr int kMaxSide = 1 << 14;  // far beyond any picture of the program

// An image holding the pixels (it takes a copy in its own allocation).
wxImage ImageOf(const RgbPixels& pixels) {
  auto* data = static_cast<unsigned char*>(std::malloc(pixels.rgb.size()));
  if (data == nullptr) return wxImage();
  std::memcpy(data, pixels.rgb.data(), pixels.rgb.size());
  return wxImage(pixels.width, pixels.height, data, false);  // the image frees the data
}

}  // namespace

std::optional<RgbPixels> DecodeTrueColourBmp(std::string_view file) {
  const auto* at = reinterpret_cast<const std::uint8_t*>(file.data());
  if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
    return std::nullopt;
  const std::uint32_t offset = bytes::U32At(at + kPixelOffsetAt);
  const auto width = static_cast<std::int32_t>(bytes::U32At(at + kWidthAt));
  const auto height = static_cast<std::int32_t>(bytes::U32At(at + kHeightAt));
  if (bytes::U32At(at + kInfoSizeAt) < kInfoHeaderSize || bytes::U16At(at + kPlanesAt) != 1 ||
      bytes::U16At(at + kBitsAt) != 24 || bytes::U32At(at + kCompressionAt) != 0)
    return std::nullopt;
  const bool topDown = height < 0;
  const std::int64_t rows = topDown ? -static_cast<std::int64_t>(height) : height;
  if (width <= 0 || width > kMaxSide || rows == 0 || rows > kMaxSide) return std::nullopt;
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (offset < kFileHeaderSize + kInfoHeaderSize ||
      file.size() < offset + stride * static_cast<std::size_t>(rows))
    return std::nullopt;
  RgbPixels pixels{width, static_cast<int>(rows), {}};
  pixels.rgb.resize(static_cast<std::size_t>(width) * 3 * static_cast<std::size_t>(rows));
  std::uint8_t* out = pixels.rgb.data();
  for (std::int64_t y = 0; y < rows; ++y) {
    const std::int64_t stored = topDown ? y : rows - 1 - y;
    const std::uint8_t* in = at + offset + stride * static_cast<std::size_t>(stored);
    for (std::int32_t x = 0; x < width; ++x, in += 3, out += 3) {
      out[0] = in[2];  // stored blue, green, red
      out[1] = in[1];
      out[2] = in[0];
    }
  }
  return pixels;
}

wxBitmap SplashPictureInArchive(const std::string& archivePath) {
  const auto archive = CArchiveRepos::Construct(archivePath, "");
  if (archive == nullptr) return wxNullBitmap;
  const std::optional<std::string> bytes = archive->EntryContent(kSplashPicture);
  if (!bytes) return wxNullBitmap;
  if (const std::optional<RgbPixels> pixels = DecodeTrueColourBmp(*bytes)) {
    const wxImage image = ImageOf(*pixels);
    return image.IsOk() ? wxBitmap(image) : wxNullBitmap;
  }
  wxMemoryInputStream stream(bytes->data(), bytes->size());
  wxImage image;
  if (!image.LoadFile(stream, wxBITMAP_TYPE_BMP)) return wxNullBitmap;
  return wxBitmap(image);
}

WxControlSplash::WxControlSplash(const wxBitmap& picture) : WxPlatformControl(nullptr, false) {
  if (!picture.IsOk()) return;
  splash_ = new wxSplashScreen(picture, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT,
                               kShowMilliseconds, nullptr, wxID_ANY, wxDefaultPosition,
                               wxDefaultSize, wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR);
  if (const wxIcon& icon = Look().ProgramIcon(); icon.IsOk()) splash_->SetIcon(icon);
  splash_->Bind(wxEVT_CLOSE_WINDOW, &WxControlSplash::OnSplashClose, this);
  // Painted at once, before the start-up goes on with its work.
  splash_->Update();
  if (wxTheApp != nullptr) (void)wxTheApp->Yield(true);  // nothing to do is no failure
}

// The window closes on its own: it goes (the library's close destroys it), and so does the
// control.
void WxControlSplash::OnSplashClose(wxCloseEvent& event) {
  splash_->Unbind(wxEVT_CLOSE_WINDOW, &WxControlSplash::OnSplashClose, this);
  splash_ = nullptr;
  event.Skip();
  Destroy();  // deletes this object: nothing of it is used after
}

void WxControlSplash::EndControl() {
  if (wxSplashScreen* splash = std::exchange(splash_, nullptr)) {
    splash->Unbind(wxEVT_CLOSE_WINDOW, &WxControlSplash::OnSplashClose, this);
    splash->Hide();
    splash->Destroy();
  }
  WxPlatformControl::EndControl();
}

#pragma once
// WxControlSplash: the picture shown while the program starts. A control without a window of its
// own: it holds the library's splash screen, shown centred on the screen for six seconds,
// borderless, on top and without a task-bar button. When the splash window closes (its time ran
// out, or a click or key), the control ends; ending the control (a key in the program, the first
// message dialog, a failed start) takes the splash window down. Either way the factory forgets
// its splash (the end listener of the control base).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/bitmap.h>

#include "ui/controls/WxPlatformControl.h"

class wxCloseEvent;
class wxSplashScreen;

// The installation's splash picture: from the GUI archive once the resources are open, else
// read from the GUI archive file the application's data-file table names (the splash shows
// before the resources are opened). Invalid without either.
wxBitmap InstalledSplashPicture();
// The splash picture of a GUI archive file (a damaged archive is reported and ends the program,
// as when the resources are opened); invalid when the archive has none.
wxBitmap SplashPictureInArchive(const std::string& archivePath);

// A picture's pixels, top row first, three bytes (red, green, blue) each: the form the toolkit's
// image takes over without converting.
struct RgbPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};
// The pixels of an uncompressed 24-bit BMP file (bottom-up or top-down rows); none for any other
// kind or a short file. The library's general reader takes several times as long for the splash
// picture, which every start reads.
std::optional<RgbPixels> DecodeTrueColourBmp(std::string_view file);

class WxControlSplash final : public WxPlatformControl {
 public:
  static constexpr int kShowMilliseconds = 6000;

  // Shows the picture at once; an invalid picture shows nothing (the control still exists).
  explicit WxControlSplash(const wxBitmap& picture);

  // The splash window while it is up, else null.
  wxSplashScreen* SplashWindow() const { return splash_; }

  void EndControl() override;

 private:
  ~WxControlSplash() override = default;
  void OnSplashClose(wxCloseEvent& event);

  wxSplashScreen* splash_ = nullptr;
};

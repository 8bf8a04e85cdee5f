#pragma once
// Pictures of the screen for the window tests whose picture is the behaviour: a part of the
// display captured with ImageMagick's "import" once it stopped changing, and compared with a
// committed reference with "compare -metric AE -fuzz 3%". A difference fails the test and writes
// the captured picture and the difference into the build folder (the failure names them).
// TARVALON_UPDATE_SCREENSHOTS=1 writes the captured pictures as the new references instead.
//
// The pictures depend on the font and the theme: the tests pin them (kScreenshotFont, and
// GTK_THEME=Adwaita in the test's environment).
#include <string>
#include <string_view>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

class wxWindow;

inline constexpr std::string_view kScreenshotFont = "DejaVu Sans 8";

// The screen area (screen coordinates) once two captures in a row agree, events dispatched in
// between; an invalid image when the capture fails or the area never settles.
wxImage CaptureStable(wxWindow& window, const wxRect& screenArea);

wxColour PixelAt(const wxImage& image, const wxPoint& point);

// Compares with the reference of that name (adds a failure when it differs or is missing).
void ExpectLooksLike(const wxImage& picture, const std::string& name);

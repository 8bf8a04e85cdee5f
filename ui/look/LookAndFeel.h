#pragma once
// LookAndFeel: the program-wide drawing resources every control shares -- the display flags,
// the colour table, the five standard fonts, the screen scale and layout grid, the named
// bitmaps and the bitmap cache, the currency signs, the program icon -- and the rebuild of the
// layout when the scale changes.
//
// The program has one (Look()); the factory exposes its flags and colour setter to the rest of
// the program, and the controls ask it for colours (always by entry, never literals), fonts,
// metrics and pictures. Tests make their own with fake sources.
//
// Order at start-up: the factory initialises the colour table, the product's colours follow
// (SetColourEntry of entries 0 to 2), the environment chooses the fonts (ChooseFonts). At exit
// ReleaseDrawingObjects lets go of fonts and bitmaps while the toolkit still runs.
//
// The 8-bit palette of old has no meaning on this platform: its calls are no-ops.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/event.h>
#include <wx/font.h>
#include <wx/icon.h>
#include <wx/palette.h>

#include "ui/look/ApplicationStyle.h"
#include "ui/look/Bitmaps.h"
#include "ui/look/Fonts.h"
#include "ui/look/Sources.h"
#include "ui/rules/Colours.h"
#include "ui/rules/Metrics.h"
#include "ui/rules/Pictures.h"
#include "ui/rules/StyleSheet.h"

class wxDC;
class wxWindow;

// The layout-changed event: every control applies its font again. Command event, id 0.
wxDECLARE_EVENT(EVT_LAYOUT_CHANGED, wxCommandEvent);

struct LookSources {
  std::unique_ptr<SystemColours> systemColours;
  std::unique_ptr<PictureSource> pictures;
  std::unique_ptr<EditionSource> edition;
  FontHooks fontHooks;
  // The system's frame border width (nothing: ask the library once).
  std::optional<int> frameBorder;
};

class LookAndFeel {
 public:
  // The desktop's own sources.
  LookAndFeel();
  // Sources left empty are the desktop's own.
  explicit LookAndFeel(LookSources sources);
  ~LookAndFeel();
  LookAndFeel(const LookAndFeel&) = delete;
  LookAndFeel& operator=(const LookAndFeel&) = delete;

  // --- display flags -----------------------------------------------------------------------------
  bool HighContrast() const { return highContrast_; }
  // Both answer whether the flag changed.
  [[nodiscard]] bool SetHighContrast(bool on);
  bool ScreenReaderPresent() const { return screenReaderPresent_; }
  [[nodiscard]] bool SetScreenReaderPresent(bool on);
  // Screen-reader mode is forced off while the application object does not allow it; the form
  // engine hears every setting. Answers the mode set.
  bool ScreenReaderMode() const;
  bool SetScreenReaderMode(bool on);
  bool TooltipsEnabled() const { return tooltips_; }
  void SetTooltipsEnabled(bool on);
  bool ScaleToScreen() const { return scale_.ScaleToScreen(); }
  // When the switch changes: the named bitmaps and the cache go, and the layout is rebuilt.
  // Answers whether it changed.
  bool SetScaleToScreenFlag(bool on, wxWindow* mainWindow = nullptr);

  // --- colours -----------------------------------------------------------------------------------
  void InitColourTable() { colours_.InitColourTable(); }
  [[nodiscard]] bool SetColourEntry(int index, const wxColour& colour);
  [[nodiscard]] bool SetColourEntryWithSystemColours(int index, int highContrast, int screenReader,
                                                     const wxColour& colour);
  // The colour of an entry in the current mode; 30 and above: the library's default colour; an
  // entry without colour: an invalid colour, which leaves a window's default in place.
  wxColour GetColour(int index) const;
  wxColour Resolve(const ColourRef& colour) const;
  const ColourTable& Colours() const { return colours_; }

  // --- fonts -----------------------------------------------------------------------------------
  FontChoice& Fonts() { return fonts_; }
  void SetFontFace(std::optional<std::string> face) { fonts_.SetFontFace(std::move(face)); }
  // The stylesheet follows the fonts chosen.
  [[nodiscard]] bool ChooseFonts();
  void ResetFonts() { fonts_.ResetFonts(); }
  const wxFont& Font(StandardFont font) const { return fonts_.Get(font); }

  // --- scale and grid ----------------------------------------------------------------------------
  // See ScaleSetting::ScaleFactor: a window size above 0 updates the stored factor.
  int ScaleFactor(int width = 0, int height = 0) { return scale_.ScaleFactor(width, height); }
  int ScaledSize(int n) const { return Metrics().ScaledSize(n); }
  LayoutMetrics Metrics() const { return LayoutMetrics(scale_.Current(), FrameBorder()); }

  // --- bitmaps
  // -------------------------------------------------------------------------------------
  wxBitmap GetBitmap(std::string_view name, const wxColour& mask, const wxColour& black,
                     const wxColour& replacement, int width = 0, int height = 0,
                     wxBitmapType type = wxBITMAP_TYPE_BMP);
  wxBitmap MakeCurrencyBitmap(std::string_view code, const wxColour& mask, const wxColour& letter,
                              const wxColour& replacement, int width = 0, int height = 0,
                              wxBitmapType type = wxBITMAP_TYPE_BMP);
  // A program-wide bitmap, loaded with its colours of the current mode on first use.
  const wxBitmap& Named(NamedPicture picture);
  // The background picture as wide as asked (0: its natural width), reloaded when another
  // positive width is asked; in the test edition it carries the watermark and the form code.
  const wxBitmap& Background(int width);
  // The program icon, loaded once.
  const wxIcon& ProgramIcon();
  // The picture shown while the program starts (invalid when the archive has none).
  wxBitmap SplashBitmap();
  // Releases the named bitmaps and empties the cache (display changes, scale changes, exit).
  void ReleaseStaticBitmaps();
  const BitmapCache& Cache() const { return cache_; }

  // --- the application stylesheet ------------------------------------------------------------
  // What the stylesheet is written from: the colours of the current mode and the fonts.
  StyleSheetLook StyleLook() const;
  // Writes the stylesheet and loads it into the application's provider when it changed. Done by
  // the look itself once the fonts exist, and again on every colour, contrast, font or scale
  // change; by the main window when the system's colours change (the desktop's theme); before
  // the fonts exist nothing is loaded.
  void RefreshStyleSheet();
  const ApplicationStyle& Style() const { return style_; }

  // --- palette (8-bit displays only: none here) --------------------------------------------------
  const wxPalette& GetProgramPalette() const { return wxNullPalette; }
  [[nodiscard]] bool SelectProgramPalette(wxDC& /*dc*/) const { return false; }

  // --- layout ----------------------------------------------------------------------------------
  // Fonts are chosen again, then every window hears the layout-changed event (see
  // SendLayoutChanged). The main window defaults to the application's top window. Answers
  // whether the fonts could be chosen.
  bool RebuildLayout(wxWindow* mainWindow = nullptr);

  // At exit: fonts, bitmaps and the icon are released while the toolkit still runs.
  void ReleaseDrawingObjects();

 private:
  // Sources with every empty one filled by the desktop's own.
  struct CompleteSources {
    LookSources sources;
  };
  explicit LookAndFeel(CompleteSources complete);

  int FrameBorder() const;
  void MarkBackground(wxBitmap& bitmap);

  std::unique_ptr<SystemColours> systemColours_;
  std::unique_ptr<PictureSource> pictures_;
  std::unique_ptr<EditionSource> edition_;
  mutable std::optional<int> frameBorder_;
  bool highContrast_ = false;
  bool screenReaderPresent_ = false;
  bool tooltips_ = true;
  ScaleSetting scale_;
  ColourTable colours_;
  FontChoice fonts_;
  BitmapCache cache_;
  ApplicationStyle style_;
  std::array<wxBitmap, kNamedPictures> named_;
  int backgroundWidth_ = 0;
  wxIcon icon_;
};

// The program's look-and-feel.
LookAndFeel& Look();

// Every window hears the layout-changed event once, processed at once and not passed to its
// parents: each top-level window other than the main window and then its children depth
// first; then the main window's children depth first, and last the main window itself, which
// lays its screen out again after its controls took their fonts.
void SendLayoutChanged(wxWindow* mainWindow);

// Tells the main window that the colours changed (a system-colour-changed event), as when
// high contrast is switched.
void NotifyColoursChanged(wxWindow* mainWindow);

// The toolkit's theme, as forced by GTK_THEME or else as the settings name it.
std::string ToolkitThemeName();

// Short forms for the controls.
inline wxColour GetColour(int index) { return Look().GetColour(index); }
inline int ScaledSize(int n) { return Look().ScaledSize(n); }
inline int ColumnToPixels(int columns) { return Look().Metrics().ColumnToPixels(columns); }
inline int RowToPixels(int rows) { return Look().Metrics().RowToPixels(rows); }
inline const wxFont& GetStandardFont() { return Look().Font(StandardFont::kStandard); }
inline const wxFont& GetBoldFont() { return Look().Font(StandardFont::kBold); }
inline const wxFont& GetBoldUnderlinedFont() { return Look().Font(StandardFont::kBoldUnderlined); }
inline const wxFont& GetLargeBoldFont() { return Look().Font(StandardFont::kLargeBold); }
inline const wxFont& GetSmallFont() { return Look().Font(StandardFont::kSmall); }
inline const wxBitmap& GetNamedBitmap(NamedPicture picture) { return Look().Named(picture); }

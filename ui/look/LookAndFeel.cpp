/*
 * Implements the one program-wide look: the display flags, colour lookup by entry, the font choice
 * and the stylesheet written from it, the cached bitmaps, and the layout rebuild. Sources left
 * empty at construction are filled with the desktop's own before any member is built, and the
 * bitmap cache reads every picture through the picture source. Each accepted change of a flag,
 * colour entry or font reloads the stylesheet through RefreshStyleSheet, which does nothing until
 * fonts exist. A scale change releases the bitmaps, resets and chooses the fonts again, then sends
 * EVT_LAYOUT_CHANGED to every window, the main window last.
 */
#include "ui/look/LookAndFeel.h"

#include <gtk/gtk.h>

#include <cstdlib>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/tooltip.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "core/appl/CAppl.h"
#include "core/iface/PlatformServices.h"
#include "ui/controls/WxText.h"
#include "ui/rules/BitmapRules.h"

wxDEFINE_EVENT(EVT_LAYOUT_CHANGED, wxCommandEvent);

namespace {

// Only the three pointer sources get defaults; the font hooks and the frame border pass through as
// given.
LookSources WithDesktopDefaults(LookSources sources) {
  if (!sources.systemColours) sources.systemColours = MakeLibrarySystemColours();
  if (!sources.pictures) sources.pictures = MakeArchivePictureSource();
  if (!sources.edition) sources.edition = MakeApplicationEditionSource();
  return sources;
}

wxColour FromRgb(Rgb rgb) { return wxColour(rgb.red, rgb.green, rgb.blue); }

Rgb ToRgb(const wxColour& colour) { return {colour.Red(), colour.Green(), colour.Blue()}; }

// The background picture's natural size, and the program icon's (never scaled).
const PictureFile& PictureOf(std::string_view name) { return *FindPictureFile(name); }

}  // namespace

// A GTK_THEME that is set but empty counts as not set; with no default GTK settings the answer is
// empty.
std::string ToolkitThemeName() {
  if (const char* forced = std::getenv("GTK_THEME"); forced != nullptr && *forced != '\0')
    return forced;
  GtkSettings* settings = gtk_settings_get_default();
  if (settings == nullptr) return {};
  gchar* name = nullptr;
  g_object_get(settings, "gtk-theme-name", &name, nullptr);
  // The name is copied into the string before g_free releases the copy that g_object_get
  // allocated.
  std::string theme = name != nullptr ? name : "";
  g_free(name);
  return theme;
}

LookAndFeel::LookAndFeel() : LookAndFeel(LookSources{}) {}

LookAndFeel::LookAndFeel(LookSources sources)
    : LookAndFeel(CompleteSources{WithDesktopDefaults(std::move(sources))}) {}

// Members are built in declaration order, so pictures_ already holds its source when cache_ takes
// a reference to it.
LookAndFeel::LookAndFeel(CompleteSources complete)
    : systemColours_(std::move(complete.sources.systemColours)),
      pictures_(std::move(complete.sources.pictures)),
      edition_(std::move(complete.sources.edition)),
      frameBorder_(complete.sources.frameBorder),
      fonts_(std::move(complete.sources.fontHooks)),
      cache_(*pictures_) {}

LookAndFeel::~LookAndFeel() = default;

// --- display flags -----------------------------------------------------------------------------

bool LookAndFeel::SetHighContrast(bool on) {
  // An unchanged flag answers false and leaves the stylesheet alone.
  if (highContrast_ == on) return false;
  highContrast_ = on;
  RefreshStyleSheet();
  return true;
}

bool LookAndFeel::SetScreenReaderPresent(bool on) {
  if (screenReaderPresent_ == on) return false;
  screenReaderPresent_ = on;
  RefreshStyleSheet();
  return true;
}

bool LookAndFeel::ScreenReaderMode() const { return ScreenReaderModeFlag(); }

bool LookAndFeel::SetScreenReaderMode(bool on) {
  // The one look outlives every application object and is switched before the first exists (the
  // start's -A); the running object, when there is one, says whether its edition allows it.
  const CAppl* application = GetApplication();
  // Before the first application object exists the mode is set as asked; a running object that
  // refuses option A forces it off.
  if (application && !application->QueryOptionA()) on = false;
  SetScreenReaderModeFlag(on);
  return on;
}

void LookAndFeel::SetTooltipsEnabled(bool on) {
  tooltips_ = on;
  // wxToolTip::Enable switches tooltips for the whole program, not for one window.
  wxToolTip::Enable(on);
}

bool LookAndFeel::SetScaleToScreenFlag(bool on, wxWindow* mainWindow) {
  // An unchanged switch answers false with nothing released; the bitmaps go before the rebuild so
  // they load again at the new scale.
  if (!scale_.SetScaleToScreen(on)) return false;
  ReleaseStaticBitmaps();
  // A failed font choice leaves the fonts empty; the start-up already proved a face usable.
  (void)RebuildLayout(mainWindow);
  return true;
}

// --- colours -----------------------------------------------------------------------------------

bool LookAndFeel::SetColourEntry(int index, const wxColour& colour) {
  // An invalid colour is refused before the table is touched, and the stylesheet is only rewritten
  // for an accepted entry.
  if (!colour.IsOk() || !colours_.SetColourEntry(index, ToRgb(colour))) return false;
  RefreshStyleSheet();
  return true;
}

bool LookAndFeel::SetColourEntryWithSystemColours(int index, int highContrast, int screenReader,
                                                  const wxColour& colour) {
  // An invalid colour is handed to the table as no colour at all rather than refused.
  if (!colours_.SetColourEntryWithSystemColours(
          index, highContrast, screenReader,
          colour.IsOk() ? std::optional<Rgb>(ToRgb(colour)) : std::nullopt))
    return false;
  RefreshStyleSheet();
  return true;
}

wxColour LookAndFeel::GetColour(int index) const {
  // ChooseColour decides for the current contrast and screen-reader flags; both "none" and
  // "library default" end in an invalid colour, which leaves a window's own default in place.
  const ColourPick pick = ChooseColour(colours_, index, highContrast_, screenReaderPresent_);
  switch (pick.kind) {
    case ColourPick::Kind::kSystem:
      return systemColours_->Get(pick.system);
    case ColourPick::Kind::kOwn:
      return FromRgb(pick.own);
    case ColourPick::Kind::kNone:
    case ColourPick::Kind::kLibraryDefault:
      break;
  }
  return wxColour();
}

wxColour LookAndFeel::Resolve(const ColourRef& colour) const {
  switch (colour.kind) {
    case ColourRef::Kind::kEntry:
      return GetColour(colour.entry);
    case ColourRef::Kind::kFixed:
      return FromRgb(colour.fixed);
    case ColourRef::Kind::kNone:
      break;
  }
  return wxNullColour;
}

// --- fonts and the stylesheet -------------------------------------------------------------------

bool LookAndFeel::ChooseFonts() {
  // The stylesheet is refreshed even when the choice fails; RefreshStyleSheet then finds no fonts
  // and loads nothing.
  const bool chosen = fonts_.ChooseFonts(scale_.Current());
  RefreshStyleSheet();
  return chosen;
}

StyleSheetLook LookAndFeel::StyleLook() const {
  StyleSheetLook look;
  // Entries with no colour in the current mode leave their slot in the look as StyleSheetLook
  // starts it.
  for (int entry = 0; entry < kColourEntries; ++entry) {
    if (const wxColour colour = GetColour(entry); colour.IsOk())
      look.colours[static_cast<std::size_t>(entry)] = ToRgb(colour);
  }
  for (const StandardFont which : kStandardFonts) {
    const wxFont& font = fonts_.Get(which);
    if (!font.IsOk()) continue;
    StyleFont& style = look.fonts[static_cast<std::size_t>(which)];
    style.family = font.GetFaceName().utf8_string();
    style.points = font.GetPointSize();
    // Any weight from bold upward counts as bold, so heavier weights are written as bold too.
    style.bold = font.GetWeight() >= wxFONTWEIGHT_BOLD;
    style.underlined = font.GetUnderlined();
  }
  // The selection colours come straight from wxSystemSettings, not through the systemColours_
  // source a test may replace.
  if (const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT); text.IsOk())
    look.selectionText = ToRgb(text);
  if (const wxColour back = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT); back.IsOk())
    look.selectionBackground = ToRgb(back);
  look.theme = ToolkitThemeName();
  return look;
}

void LookAndFeel::RefreshStyleSheet() {
  // Before ChooseFonts succeeds nothing is written; the answer of Load is not used.
  if (!fonts_.HasFonts()) return;
  (void)style_.Load(WriteStyleSheet(StyleLook()));
}

// --- scale ---------------------------------------------------------------------------------------

// GTK leaves the frame to the window manager and reports no border width (-1): then none counts.
int LookAndFeel::FrameBorder() const {
  // Asked once and cached in the mutable member; a border handed in with the sources is never
  // replaced.
  if (!frameBorder_) frameBorder_ = wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_X);
  return *frameBorder_;
}

// --- bitmaps -------------------------------------------------------------------------------------

wxBitmap LookAndFeel::GetBitmap(std::string_view name, const wxColour& mask, const wxColour& black,
                                const wxColour& replacement, int width, int height,
                                wxBitmapType type) {
  return cache_.GetBitmap(name, {mask, black, replacement, width, height, type}, scale_.Current());
}

wxBitmap LookAndFeel::MakeCurrencyBitmap(std::string_view code, const wxColour& mask,
                                         const wxColour& letter, const wxColour& replacement,
                                         int width, int height, wxBitmapType type) {
  return cache_.MakeCurrencyBitmap(code, {mask, letter, replacement, width, height, type},
                                   scale_.Current());
}

const wxBitmap& LookAndFeel::Named(NamedPicture picture) {
  // Background(0) keeps whatever width was loaded last: after Background(800), Named(kBackground)
  // returns the 800-pixel bitmap, not the natural one.
  if (picture == NamedPicture::kBackground) return Background(0);
  wxBitmap& bitmap = named_[static_cast<std::size_t>(picture)];
  if (!bitmap.IsOk()) {
    // The colours follow the high-contrast flag at first load only; a later switch shows only
    // after ReleaseStaticBitmaps empties the slot.
    const NamedPictureLoad load = NamedPictureFor(picture, highContrast_);
    bitmap = GetBitmap(load.file, Resolve(load.colours.mask), Resolve(load.colours.black),
                       Resolve(load.colours.replacement));
  }
  return bitmap;
}

const wxBitmap& LookAndFeel::Background(int width) {
  wxBitmap& bitmap = named_[static_cast<std::size_t>(NamedPicture::kBackground)];
  // Reloaded when empty or when another positive width is asked; a width of 0 loads the natural
  // width and records 0.
  if (!bitmap.IsOk() || (width > 0 && width != backgroundWidth_)) {
    bitmap = GetBitmap(kBackgroundPicture, wxNullColour, wxNullColour, wxNullColour, width, 0);
    backgroundWidth_ = width;
    // Only a loaded bitmap is marked, once per load, since the marked result stays in the slot.
    if (bitmap.IsOk()) MarkBackground(bitmap);
  }
  return bitmap;
}

// The test edition's marks: "TEST" in red, large and slanted, and the form code at the foot.
void LookAndFeel::MarkBackground(wxBitmap& bitmap) {
  const EditionMarks marks = edition_->Marks();
  if (!marks.testEdition) return;
  // GetSubBitmap of the whole rectangle makes a new bitmap, so drawing on it does not reach other
  // holders of the loaded one.
  wxBitmap marked = bitmap.GetSubBitmap(wxRect(0, 0, bitmap.GetWidth(), bitmap.GetHeight()));
  {
    wxMemoryDC dc(marked);
    dc.SetFont(wxFont(wxFontInfo(kWatermarkPoints).Family(wxFONTFAMILY_SWISS)));
    dc.SetTextForeground(wxColour(255, 0, 0));
    const wxString text = ToWx(kWatermarkText);
    const PixelPoint at = WatermarkOrigin(marked.GetHeight(), dc.GetTextExtent(text).GetHeight());
    dc.DrawRotatedText(text, at.x, at.y, kWatermarkAngle);
    if (!marks.formCode.empty()) {
      const wxString code = ToWx(marks.formCode);
      // Without a standard font the form code is drawn in the watermark's font.
      if (Font(StandardFont::kStandard).IsOk()) dc.SetFont(Font(StandardFont::kStandard));
      dc.SetTextForeground(GetColour(colour::kTaskText));
      const PixelPoint codeAt =
          FormCodeOrigin(marked.GetHeight(), dc.GetTextExtent(code).GetHeight());
      dc.DrawText(code, codeAt.x, codeAt.y);
    }
    // The bitmap is taken out of the DC before it is handed on, as a wxMemoryDC requires.
    dc.SelectObject(wxNullBitmap);
  }
  bitmap = marked;
}

const wxIcon& LookAndFeel::ProgramIcon() {
  if (!icon_.IsOk()) {
    const PictureFile& file = PictureOf(kProgramIconPicture);
    // The transparent entry's colour is the mask; a failed load leaves the icon invalid, so the
    // next call tries again.
    const wxBitmap bitmap = GetBitmap(file.name, GetColour(colour::kTransparent), wxNullColour,
                                      wxNullColour, file.width, file.height);
    if (bitmap.IsOk()) icon_.CopyFromBitmap(bitmap);
  }
  return icon_;
}

wxBitmap LookAndFeel::SplashBitmap() {
  const PictureFile& file = PictureOf(kSplashPicture);
  // Not kept: each call loads the picture again.
  return GetBitmap(file.name, wxNullColour, wxNullColour, wxNullColour, file.width, file.height);
}

void LookAndFeel::ReleaseStaticBitmaps() {
  // Resetting the recorded width lets the next Background call load afresh whatever width it asks.
  for (auto& bitmap : named_) bitmap = wxNullBitmap;
  backgroundWidth_ = 0;
  cache_.Clear();
}

// --- layout ----------------------------------------------------------------------------------

bool LookAndFeel::RebuildLayout(wxWindow* mainWindow) {
  // Resetting first makes ChooseFonts build new fonts at the current scale; the windows are told
  // even when no face could be chosen.
  ResetFonts();
  const bool chosen = ChooseFonts();
  if (!mainWindow && wxTheApp) mainWindow = wxTheApp->GetTopWindow();
  SendLayoutChanged(mainWindow);
  return chosen;
}

void LookAndFeel::ReleaseDrawingObjects() {
  ReleaseStaticBitmaps();
  ResetFonts();
  icon_ = wxNullIcon;
}

LookAndFeel& Look() {
  // Built on the first call and kept until the program exits.
  static LookAndFeel look;
  return look;
}

namespace {

void Tell(wxWindow* window) {
  wxCommandEvent event(EVT_LAYOUT_CHANGED, 0);
  event.SetEventObject(window);
  // Without this the command event would climb to each parent, which is told on its own as well.
  event.StopPropagation();  // each window hears it once, not again from its children
  window->GetEventHandler()->ProcessEvent(event);
}

void TellChildren(wxWindow* window) {
  for (wxWindow* child : window->GetChildren()) {
    // Owned top-level windows such as dialogs are reached by the outer loop over
    // wxTopLevelWindows.
    if (child->IsTopLevel()) continue;  // told as a top-level window of its own
    Tell(child);
    TellChildren(child);
  }
}

}  // namespace

void SendLayoutChanged(wxWindow* mainWindow) {
  for (wxWindow* top : wxTopLevelWindows) {
    // A window already closing (destroyed, waiting for its deletion) is not told.
    if (top == mainWindow || top->IsBeingDeleted() || wxPendingDelete.Member(top)) continue;
    Tell(top);
    TellChildren(top);
  }
  if (!mainWindow) return;
  // Its children take their fonts before the main window itself lays its screen out again.
  TellChildren(mainWindow);
  Tell(mainWindow);
}

void NotifyColoursChanged(wxWindow* mainWindow) {
  // Without a main window nothing is sent.
  if (!mainWindow) return;
  wxSysColourChangedEvent event;
  event.SetEventObject(mainWindow);
  mainWindow->GetEventHandler()->ProcessEvent(event);
}

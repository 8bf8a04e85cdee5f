/*
 * Picks the program's font face and encoding and builds the standard fonts from them. ChooseFonts
 * tries the encodings in kEncodingOrder, and TryEncoding looks for a face for each one. That face
 * comes from the command-line text, or from the font dialog (opened once) when that text is empty,
 * or else from the fallback faces. AcceptFace keeps the first face that exists and supports the
 * encoding, and BuildFonts then makes every standard font from the chosen font or from that face.
 * Hooks can replace the face check, the dialog and the information message; WithDefaults fills in
 * any that are missing.
 */
#include "ui/look/Fonts.h"

#include <wx/fontdlg.h>
#include <wx/fontenum.h>
#include <wx/fontmap.h>

#include <pango/pango.h>

#include "core/iface/MessageSink.h"
#include "core/iface/PlatformControl.h"
#include "core/iface/PlatformFactory.h"
#include "core/text/Cp1252.h"
#include "ui/controls/WxText.h"

namespace {

// Any value not listed falls back to the library's default encoding.
wxFontEncoding LibraryEncoding(FontEncoding encoding) {
  switch (encoding) {
    case FontEncoding::kWindows1252:
      return wxFONTENCODING_CP1252;
    case FontEncoding::kWindows1250:
      return wxFONTENCODING_CP1250;
    case FontEncoding::kIso8859_15:
      return wxFONTENCODING_ISO8859_15;
    case FontEncoding::kIso8859_1:
      return wxFONTENCODING_ISO8859_1;
  }
  return wxFONTENCODING_DEFAULT;
}

struct PangoDescription {
  std::string family;  // UTF-8
  int points = 0;      // 0: the description gives no size
};

// The text is turned from CP1252 into UTF-8 before Pango parses it. The size arrives in Pango
// units: "Sans 12" gives 12288, and dividing by PANGO_SCALE gives 12. An absolute (pixel) size
// leaves points at 0.
PangoDescription ParsePango(const std::string& text) {
  PangoDescription result;
  const std::string utf8 = cp1252::ToUtf8(text);
  PangoFontDescription* description = pango_font_description_from_string(utf8.c_str());
  if (!description) return result;
  if (const char* family = pango_font_description_get_family(description)) result.family = family;
  if ((pango_font_description_get_set_fields(description) & PANGO_FONT_MASK_SIZE) &&
      !pango_font_description_get_size_is_absolute(description))
    result.points = pango_font_description_get_size(description) / PANGO_SCALE;
  pango_font_description_free(description);
  return result;
}

FontHooks WithDefaults(FontHooks hooks) {
  if (!hooks.isValidFace)
    hooks.isValidFace = [](const wxString& face) {
      return wxFontEnumerator::IsValidFacename(face);
    };
  if (!hooks.pickFont)
    hooks.pickFont = []() -> std::optional<wxFont> {
      const wxFont font = wxGetFontFromUser(nullptr, wxNullFont);
      return font.IsOk() ? std::optional<wxFont>(font) : std::nullopt;
    };
  if (!hooks.inform)
    hooks.inform = [](const std::string& text) {
      if (AbstractPlatformFactory* factory = GetPlatformFactory()) {
        // The answer is no operation of the start's: its status is left as it was.
        const int status = factory->GetStatusCode();
        if (PlatformControl* box =
                factory->CreateMessage(nullptr, text, static_cast<int>(MessageKind::kInformation),
                                       static_cast<int>(ButtonSet::kOk), "", 0)) {
          box->Show();
          box->Destroy();
        }
        factory->SetStatusCode(status);
        return;
      }
      // With no factory, the text goes to the current message sink instead.
      QueuedMessage message;
      message.kind = MessageKind::kInformation;
      message.buttonSet = ButtonSet::kOk;
      message.text = text;
      // An information message has only OK: the answer says nothing.
      (void)CurrentMessageSink().ShowNow(message);
    };
  return hooks;
}

}  // namespace

FontChoice::FontChoice(FontHooks hooks) : hooks_(WithDefaults(std::move(hooks))) {}

// Clearing dialogAsked_ and chosen_ makes the next ChooseFonts ask or parse anew.
void FontChoice::SetFontFace(std::optional<std::string> face) {
  commandLine_ = std::move(face);
  dialogAsked_ = false;
  chosen_ = wxNullFont;
}

bool FontChoice::ChooseFonts(int scaleFactor) {
  // Clearing first means a run that finds no encoding leaves every font invalid and returns false.
  ResetFonts();
  for (FontEncoding encoding : kEncodingOrder)
    if (TryEncoding(encoding)) {
      BuildFonts(scaleFactor);
      currencySign_ = ::CurrencySignCode(encoding, commandLine_.has_value());
      return true;
    }
  return false;
}

void FontChoice::ResetFonts() {
  for (auto& font : fonts_) font = wxNullFont;
}

void FontChoice::SetFontDialog(std::function<std::optional<wxFont>()> pickFont) {
  hooks_.pickFont = std::move(pickFont);
  // Passing through WithDefaults again puts the default dialog back when an empty function is
  // given.
  hooks_ = WithDefaults(std::move(hooks_));
}

void FontChoice::AskForFont() {
  // Set before asking, so a cancelled dialog is not opened again for the following encodings.
  dialogAsked_ = true;
  const auto picked = hooks_.pickFont();
  if (!picked || !picked->IsOk()) {
    commandLine_.reset();  // cancelled: as without -L
    return;
  }
  chosen_ = *picked;
  chosenPoints_ = picked->GetPointSize();
  // The picked font's native description replaces the empty text. If the first encoding then
  // refuses the face, the branch below parses that description in the same call, and so do later
  // rebuilds.
  commandLine_ = FromWx(picked->GetNativeFontInfoDesc());
  hooks_.inform(ChosenFontMessage(*commandLine_));
}

bool FontChoice::TryEncoding(FontEncoding encoding) {
  if (commandLine_ && commandLine_->empty() && !dialogAsked_) {
    AskForFont();
    // The picked font stands as it is for the first encoding.
    if (chosen_.IsOk()) return AcceptFace(encoding, chosen_.GetFaceName());
  }
  if (commandLine_ && !commandLine_->empty()) {
    // The Pango description keeps its size for later rebuilds; the family it names decides,
    // as written (the font made from it may already stand in another face).
    const PangoDescription description = ParsePango(*commandLine_);
    wxFont font;
    if (!description.family.empty() && font.SetNativeFontInfo(ToWx(*commandLine_)) && font.IsOk()) {
      chosen_ = font;
      chosenPoints_ = description.points;
      return AcceptFace(encoding, wxString::FromUTF8(description.family.c_str()));
    }
    // A face that was given but cannot be read refuses this encoding, and the fallback faces are
    // not tried for it.
    chosen_ = wxNullFont;
    return false;
  }
  // Only without a given face are the fallbacks tried, in their listed order.
  for (std::string_view face : kFallbackFaces)
    if (AcceptFace(encoding, ToWx(face))) return true;
  return false;
}

bool FontChoice::AcceptFace(FontEncoding encoding, const wxString& face) {
  if (face.empty() || !hooks_.isValidFace(face)) return false;
  // The face must also offer the encoding; otherwise the next face or encoding is tried.
  if (!wxFontMapper::Get()->IsEncodingAvailable(LibraryEncoding(encoding), face)) return false;
  face_ = face;
  encoding_ = encoding;
  return true;
}

void FontChoice::BuildFonts(int scaleFactor) {
  for (StandardFont which : kStandardFonts) {
    wxFont& font = fonts_[static_cast<std::size_t>(which)];
    // A chosen font is copied and only its size, bold and underline are set from ChosenFontSpec.
    // Without one, the font is made from face_ and encoding_, which AcceptFace set before
    // ChooseFonts calls this.
    if (chosen_.IsOk()) {
      const FontSpec spec = ChosenFontSpec(which, chosenPoints_, scaleFactor);
      font = chosen_;
      font.SetPointSize(spec.points);
      if (spec.bold) font.SetWeight(wxFONTWEIGHT_BOLD);
      font.SetUnderlined(spec.underlined);
      continue;
    }
    const FontSpec spec = StandardFontSpec(which, scaleFactor);
    font = wxFont(wxFontInfo(spec.points)
                      .Family(wxFONTFAMILY_SWISS)
                      .FaceName(face_)
                      .Bold(spec.bold)
                      .Underlined(spec.underlined)
                      .Encoding(LibraryEncoding(*encoding_)));
  }
}

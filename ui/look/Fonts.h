#pragma once
// FontChoice: the face and encoding the program writes in, and the five standard fonts built
// from them (standard, bold, bold underlined, large bold, small).
//
// The face comes from the command line (-L, a Pango font description such as "DejaVu Sans 10"),
// from the font dialog when -L was given empty (cancelled, the fonts are chosen as without -L), or
// else from the first fallback face the system really has. A face counts only when the font
// enumerator knows it: fontconfig would answer any name with some other font, and the program's
// font failure ("no usable face") would never be reached.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include <wx/font.h>

#include "ui/rules/FontRules.h"

// What the choice asks of the desktop; tests give their own.
struct FontHooks {
  // Whether the system has the face (default: wxFontEnumerator::IsValidFacename).
  std::function<bool(const wxString& face)> isValidFace;
  // The font dialog (default: the library's, as it stands); nothing when the user cancels.
  std::function<std::optional<wxFont>()> pickFont;
  // Shows an information message at once (default: the platform's message box, else the current
  // message sink: the fonts are chosen before the program's message queue stands).
  std::function<void(const std::string& text)> inform;
};

class FontChoice {
 public:
  explicit FontChoice(FontHooks hooks = {});

  // The -L value: nothing when -L was not given, empty to ask with the font dialog.
  void SetFontFace(std::optional<std::string> face);
  // The font dialog the program shows for -L given empty (the start hands in the library's dialog
  // as the program runs every dialog of the library: it takes the keyboard as it opens).
  void SetFontDialog(std::function<std::optional<wxFont>()> pickFont);
  const std::optional<std::string>& CommandLineFace() const { return commandLine_; }

  // Chooses face and encoding and builds the five fonts at the scale factor; false when no face
  // can be used (the fonts are then empty).
  [[nodiscard]] bool ChooseFonts(int scaleFactor);
  // Releases the five fonts (ChooseFonts builds them again).
  void ResetFonts();

  [[nodiscard]] bool HasFonts() const { return fonts_[0].IsOk(); }
  // A standard font (wxNullFont before ChooseFonts).
  const wxFont& Get(StandardFont font) const { return fonts_[static_cast<std::size_t>(font)]; }
  const wxString& Face() const { return face_; }
  std::optional<FontEncoding> Encoding() const { return encoding_; }
  // The program's byte of the currency sign in the chosen font, 0 when it has none.
  int CurrencySignCode() const { return currencySign_; }

 private:
  bool TryEncoding(FontEncoding encoding);
  // -L given empty: the font dialog, once; the font picked is taken as given with -L.
  void AskForFont();
  bool AcceptFace(FontEncoding encoding, const wxString& face);
  void BuildFonts(int scaleFactor);

  FontHooks hooks_;
  std::optional<std::string> commandLine_;
  bool dialogAsked_ = false;
  wxFont chosen_;         // from -L or the dialog
  int chosenPoints_ = 0;  // its size; 0 when the description gave none
  wxString face_;
  std::optional<FontEncoding> encoding_;
  int currencySign_ = 0;
  std::array<wxFont, kStandardFonts.size()> fonts_;
};

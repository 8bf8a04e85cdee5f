#include "ui/app/Translations.h"

#include <clocale>
#include <cstdlib>
#include <memory>

#include <wx/translation.h>

#include "ui/desktop/ProgramLanguage.h"

namespace {

constexpr const char* kProgramLanguage = "nl";

// Messages locales that exist on most systems first: the C library's own UTF-8 one, then Dutch
// ones (which need not be generated).
constexpr const char* kMessagesLocales[] = {"C.UTF-8",    "C.utf8",      "nl_NL.UTF-8",
                                            "nl_NL.utf8", "nl_BE.UTF-8", "nl_BE.utf8"};

}  // namespace

bool UseDutchToolkitTexts() {
  // The desktop's LANGUAGE (a list of its own languages) would win over the program's.
  SetProgramLanguage(kProgramLanguage);
  // What formats numbers and dates stays as a program starts: "C".
  std::setlocale(LC_NUMERIC, "C");
  std::setlocale(LC_TIME, "C");
  for (const char* locale : kMessagesLocales)
    if (std::setlocale(LC_MESSAGES, locale) != nullptr) return true;
  return false;
}

bool LoadToolkitTranslations() {
  auto translations = std::make_unique<wxTranslations>();
  translations->SetLanguage(kProgramLanguage);
  const bool found = translations->AddStdCatalog();
  wxTranslations::Set(translations.release());  // the library owns it from here
  return found;
}

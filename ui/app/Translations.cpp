#include "ui/app/Translations.h"

#include <memory>

#include <wx/translation.h>

namespace {

constexpr const char* kProgramLanguage = "nl";

}  // namespace

bool LoadToolkitTranslations() {
  auto translations = std::make_unique<wxTranslations>();
  translations->SetLanguage(kProgramLanguage);
  const bool found = translations->AddStdCatalog();
  wxTranslations::Set(translations.release());  // the library owns it from here
  return found;
}

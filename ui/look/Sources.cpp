#include "ui/look/Sources.h"

#include <wx/settings.h>

#include "core/appl/CAppl.h"

namespace {

class LibrarySystemColours final : public SystemColours {
 public:
  wxColour Get(int number) const override {
    if (number < 0 || number >= wxSYS_COLOUR_MAX) return wxNullColour;
    return wxSystemSettings::GetColour(static_cast<wxSystemColour>(number));
  }
};

// The program's one look is made with these before the first application object and outlives the
// last, and nothing hands it one: both read the running object when asked.
class ArchivePictures final : public PictureSource {
 public:
  std::optional<std::string> Read(std::string_view name) override {
    CAppl* application = GetApplication();
    if (!application) return std::nullopt;
    return application->Repositories().EntryContent(name, "GUI");
  }
};

class ApplicationEdition final : public EditionSource {
 public:
  EditionMarks Marks() const override {
    CAppl* application = GetApplication();  // the running one, as above
    if (!application) return {};
    return {IsTestEdition(), application->FormCode()};
  }
};

}  // namespace

std::unique_ptr<SystemColours> MakeLibrarySystemColours() {
  return std::make_unique<LibrarySystemColours>();
}

std::unique_ptr<PictureSource> MakeArchivePictureSource() {
  return std::make_unique<ArchivePictures>();
}

std::unique_ptr<EditionSource> MakeApplicationEditionSource() {
  return std::make_unique<ApplicationEdition>();
}

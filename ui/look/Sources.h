#pragma once
// Where the look-and-feel takes what it does not decide itself, each behind a small interface so
// that tests give their own: the platform's current system colours, the pictures of the GUI
// archive, and what the edition marks on the background picture.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <wx/colour.h>

class SystemColours {
 public:
  virtual ~SystemColours() = default;
  // The current colour of a system colour number (0 to 30).
  virtual wxColour Get(int number) const = 0;
};

// The library's system colours (wxSystemSettings).
std::unique_ptr<SystemColours> MakeLibrarySystemColours();

class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The bytes of a picture file, or nothing when there is no such picture.
  virtual std::optional<std::string> Read(std::string_view name) = 0;
};

// The GUI archive of the running application object (nothing while it has none).
std::unique_ptr<PictureSource> MakeArchivePictureSource();

// What the background picture carries in the test edition.
struct EditionMarks {
  bool testEdition = false;
  std::string formCode;  // Windows-1252; empty: none
};

class EditionSource {
 public:
  virtual ~EditionSource() = default;
  virtual EditionMarks Marks() const = 0;
};

// The running application object's edition and form code.
std::unique_ptr<EditionSource> MakeApplicationEditionSource();

#include "ui/desktop/DesktopServices.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/stdpaths.h>

#include "ui/controls/WxText.h"

namespace {

class StandardProgramLocation final : public ProgramLocation {
 public:
  std::optional<std::string> ExecutablePath() override {
    const wxString path = wxStandardPaths::Get().GetExecutablePath();
    if (path.empty()) return std::nullopt;
    return std::string(path.ToStdString(wxConvFile));
  }
};

class LibraryClipboard final : public Clipboard {
 public:
  bool PutText(std::string_view text) override {
    if (!wxTheClipboard->Open()) return false;
    const bool placed = wxTheClipboard->SetData(new wxTextDataObject(ToWx(text)));
    // Hands the text to the desktop's clipboard keeper, so that pasting still works after the
    // program ended (without a keeper the text lives as long as the program).
    if (placed) (void)wxTheClipboard->Flush();
    wxTheClipboard->Close();
    return placed;
  }
};

}  // namespace

std::unique_ptr<ProgramLocation> MakeProgramLocation() {
  return std::make_unique<StandardProgramLocation>();
}

std::unique_ptr<Clipboard> MakeLibraryClipboard() { return std::make_unique<LibraryClipboard>(); }

DesktopServices MakeDesktopServices() {
  DesktopServices services;
  services.screenReader = MakeAtSpiScreenReaderDetector();
  services.highContrast = MakeDesktopHighContrastDetector();
  services.programLocation = MakeProgramLocation();
  services.calculator = MakeProcessCalculator(ConfiguredCalculatorCommand());
  services.browser = MakeOpenerBrowser();
  services.clipboard = MakeLibraryClipboard();
  return services;
}

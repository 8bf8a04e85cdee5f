#include "ui/factory/HelpBook.h"

#include <cstdlib>
#include <string>

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sysopt.h>

#include "ui/controls/WxText.h"

namespace {

// Once for the program: the pictures a help page may hold and the archive the book is.
void RegisterViewerHandlers() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  if (wxImage::FindHandler(wxBITMAP_TYPE_XPM) == nullptr) wxImage::AddHandler(new wxXPMHandler);
  if (wxImage::FindHandler(wxBITMAP_TYPE_JPEG) == nullptr) wxImage::AddHandler(new wxJPEGHandler);
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxFileSystem::AddHandler(new wxArchiveFSHandler);
  // The desktop's MIME table maps ".htm" to XHTML, which the viewer shows as source text.
  wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
}

// The library's controller, whose viewer lays its hidden pages out before GTK first places them:
// the index and search pages' lists would otherwise be placed once at their smallest size, too
// small for their scroll bars, and GTK complains of a negative size.
class LaidOutHelpController final : public wxHtmlHelpController {
 protected:
  wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    if (frame == nullptr) return frame;
    LayOut(*frame);
    return frame;
  }

 private:
  static void LayOut(wxWindow& window) {
    if (window.GetSizer() != nullptr) window.Layout();
    for (wxWindow* child : window.GetChildren()) LayOut(*child);
  }
};

// Whether the book added anything to the contents beyond its own title entry.
bool HasContents(wxHtmlHelpController& controller) {
  const wxHtmlHelpDataItems& contents = controller.GetHelpData()->GetContentsArray();
  for (std::size_t i = 0; i < contents.size(); ++i)
    if (contents[i].level > 0) return true;
  return false;
}

// The leading decimal number of the text (as C reads one), 0 when it has none.
long SectionNumber(std::string_view text) {
  const std::string copy(text);
  return std::strtol(copy.c_str(), nullptr, 10);
}

}  // namespace

HelpBook::HelpBook() : controller_(std::make_unique<LaidOutHelpController>()) {}

// Deleting the controller takes the viewer window down with it.
HelpBook::~HelpBook() = default;

std::unique_ptr<HelpBook> HelpBook::Open(const std::string& path) {
  RegisterViewerHandlers();
  const wxString file(path.c_str(), wxConvFile);
  if (file.empty() || !wxFileName::FileExists(file)) return nullptr;
  // The book is read as a zip archive whatever its extension says: each project file in it is
  // a book.
  wxLogNull quiet;
  auto book = std::unique_ptr<HelpBook>(new HelpBook());
  wxFileSystem system;
  const wxString archive = wxFileSystem::FileNameToURL(wxFileName(file)) + "#zip:";
  bool added = false;
  for (wxString project = system.FindFirst(archive + "*.hhp", wxFILE); !project.empty();
       project = system.FindNext())
    added = book->controller_->AddBook(project) || added;
  if (!added || !HasContents(*book->controller_)) return nullptr;
  return book;
}

bool HelpBook::Show(std::string_view section) {
  wxLogNull quiet;  // a missing section is answered with the contents, not a message
  const long number = SectionNumber(section);
  if (number > 0 && number <= INT32_MAX && controller_->Display(static_cast<int>(number)))
    return true;
  return controller_->DisplayContents();
}

std::string HelpBook::ShownPage() const {
  wxHtmlHelpWindow* window = controller_->GetHelpWindow();
  if (window == nullptr || window->GetHtmlWindow() == nullptr) return {};
  return FromWx(window->GetHtmlWindow()->GetOpenedPage());
}

bool HelpBook::IsShown() const {
  wxFrame* frame = controller_->GetFrame();
  return frame != nullptr && frame->IsShown();
}

#include "ui/factory/WxControlSplash.h"

#include <utility>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/splash.h>

#include "core/appl/CAppl.h"
#include "core/data/Repository.h"
#include "ui/look/LookAndFeel.h"

wxBitmap InstalledSplashPicture() {
  wxBitmap picture = Look().SplashBitmap();
  if (picture.IsOk()) return picture;
  // The factory, and its splash maker, are made before the application object the picture is in.
  const CAppl* application = GetApplication();
  if (application == nullptr || !application->GetResourceFile().Exists()) return picture;
  return SplashPictureInArchive(application->GetResourceFile().FullPath());
}

wxBitmap SplashPictureInArchive(const std::string& archivePath) {
  const auto archive = CArchiveRepos::Construct(archivePath, "");
  if (archive == nullptr) return wxNullBitmap;
  const std::optional<std::string> bytes = archive->EntryContent(kSplashPicture);
  if (!bytes) return wxNullBitmap;
  wxMemoryInputStream stream(bytes->data(), bytes->size());
  wxImage image;
  if (!image.LoadFile(stream, wxBITMAP_TYPE_BMP)) return wxNullBitmap;
  return wxBitmap(image);
}

WxControlSplash::WxControlSplash(const wxBitmap& picture) : WxPlatformControl(nullptr, false) {
  if (!picture.IsOk()) return;
  splash_ = new wxSplashScreen(picture, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT,
                               kShowMilliseconds, nullptr, wxID_ANY, wxDefaultPosition,
                               wxDefaultSize, wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR);
  if (const wxIcon& icon = Look().ProgramIcon(); icon.IsOk()) splash_->SetIcon(icon);
  splash_->Bind(wxEVT_CLOSE_WINDOW, &WxControlSplash::OnSplashClose, this);
  // Painted at once, before the start-up goes on with its work.
  splash_->Update();
  if (wxTheApp != nullptr) (void)wxTheApp->Yield(true);  // nothing to do is no failure
}

// The window closes on its own: it goes (the library's close destroys it), and so does the
// control.
void WxControlSplash::OnSplashClose(wxCloseEvent& event) {
  splash_->Unbind(wxEVT_CLOSE_WINDOW, &WxControlSplash::OnSplashClose, this);
  splash_ = nullptr;
  event.Skip();
  Destroy();  // deletes this object: nothing of it is used after
}

void WxControlSplash::EndControl() {
  if (wxSplashScreen* splash = std::exchange(splash_, nullptr)) {
    splash->Unbind(wxEVT_CLOSE_WINDOW, &WxControlSplash::OnSplashClose, this);
    splash->Hide();
    splash->Destroy();
  }
  WxPlatformControl::EndControl();
}

// The program's entry: the desktop program of wxAppController (ui/app/App.h). The exit code is
// 1 after a failed start (its reasons were shown) and 0 after the help switch.
#include <sys/stat.h>

#include <cstdlib>

#include <wx/app.h>

#include "ui/app/App.h"
#include "ui/app/Translations.h"

wxIMPLEMENT_APP_NO_MAIN(wxAppController);

int main(int argc, char** argv) {
  // Everything the program writes holds the user's citizen numbers and incomes: the user's alone.
  ::umask(077);
  // Nothing here draws with OpenGL, yet GTK loads and probes the GL driver as it opens the display:
  // a fifth of the start. A setting of the user's own stays.
  ::setenv("GDK_GL", "disable", 0);
  // The toolkit's own dialogs speak Dutch, whatever the desktop's language (before it starts).
  [[maybe_unused]] const bool dutch = UseDutchToolkitTexts();  // else they stay English
  return wxAppController::ProcessExitCode(wxEntry(argc, argv));
}

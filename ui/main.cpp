// The program's entry: the desktop program of wxAppController (ui/app/App.h). The exit code is
// 1 after a failed start (its reasons were shown) and 0 after the help switch.
#include <sys/stat.h>

#include <wx/app.h>

#include "ui/app/App.h"

wxIMPLEMENT_APP_NO_MAIN(wxAppController);

int main(int argc, char** argv) {
  // Everything the program writes holds the user's citizen numbers and incomes: the user's alone.
  ::umask(077);
  return wxAppController::ProcessExitCode(wxEntry(argc, argv));
}

#include "tests/ui/support/BenchToolkit.h"

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

namespace {

class BenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

int RunUnderToolkit(int argc, char** argv, const char* name, const std::function<void()>& body) {
  wxApp::SetInstance(new BenchApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "%s needs a display (DISPLAY, GDK_BACKEND=x11)\n", name);
    return 1;
  }
  body();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}

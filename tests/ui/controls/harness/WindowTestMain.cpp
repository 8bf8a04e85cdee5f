// The window tests' main: a wx application without a main loop of its own, one event loop made
// active for the whole run, the toolkit set up as the program's start-up sets it up
// (ui/desktop/ToolkitSetup.h) and the gate every window passes opened (ui/screens/WindowGate.h),
// logs to standard error and every library assertion a test failure
// (a modal assertion box would hang an unattended run); the toolkit's own warnings collected
// (ToolkitWarnings.h) for the tests that check there are none.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include "tests/ui/controls/harness/ToolkitWarnings.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/desktop/ToolkitSetup.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/screens/WindowGate.h"

namespace {

class WindowTestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& cond,
                  const wxString& message) {
  ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion in " << function.utf8_str() << ": "
                                        << cond.utf8_str() << " " << message.utf8_str();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  InstallToolkitWarningCollector();
  wxApp::SetInstance(new WindowTestApp());
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 2;
  SetUpToolkit();
  WindowGate::Open();
  delete wxLog::SetActiveTarget(new wxLogStderr());
  wxSetAssertHandler(&FailOnAssert);
  int result = 0;
  {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    result = RUN_ALL_TESTS();
    // What the program's shutdown does: the dispatcher goes (held messages unshown), then the
    // windows, then the registry.
    WxEventHandler::Release();
    for (wxWindow* window : wxTopLevelWindows) window->Destroy();
    wxTheApp->ProcessIdle();
    control_registry::Release();
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}

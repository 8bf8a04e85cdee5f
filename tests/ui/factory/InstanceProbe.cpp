// A program started twice by the single-instance test: it makes the factory, runs its
// environment with the lock name, lock folder and help book of its arguments, and prints
// "<result> <status>" and the queued messages (UTF-8), one per line. Started successfully, it
// holds the lock until its standard input closes.
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "core/iface/MessageSink.h"
#include "core/text/Cp1252.h"
#include "ui/factory/WxFactory.h"

namespace {

class ProbeApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: factory_instance_probe LOCKFOLDER LOCKNAME HELPBOOK\n", stderr);
    return 2;
  }
  wxApp::SetInstance(new ProbeApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 2;
  delete wxLog::SetActiveTarget(new wxLogStderr);
  bool started = false;
  {
    WxFactory factory;
    EnvironmentOptions options;
    options.instanceFolder = argv[1];
    options.instanceName = argv[2];
    options.helpBook = argv[3];
    started = factory.InitEnvironment(options);
    std::printf("%d %d\n", started ? 1 : 0, factory.GetStatusCode());
    for (const QueuedMessage& message : FallbackMessageSink().queued)
      std::printf("%s\n", cp1252::ToUtf8(message.text).c_str());
    std::fflush(stdout);
    if (started) {
      std::string line;
      while (std::getline(std::cin, line)) {
      }
    }
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return started ? 0 : 1;
}

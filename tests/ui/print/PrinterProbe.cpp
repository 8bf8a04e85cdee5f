// printer_probe RESOURCES: the program as its entry wires it (on that resource folder, in the
// HOME it is given), with the couple's request filled in, prints the shipped request through the
// desktop's print system to the printer "Tarvalon" without asking, and answers 0 when the print
// was handed over. The printer test runs it in a process of its own, so that a print system that
// does not answer ends the probe, never the test run.
#include <cstdio>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "core/appl/CAppl.h"
#include "core/gom/GomAccess.h"
#include "core/iface/IfaceSeams.h"
#include "product/appl/ProgramWiring.h"
#include "tests/product/road/RoadCases.h"
#include "tests/ui/progress/DialogTestSupport.h"
#include "ui/controls/print/WxControlPrint.h"
#include "ui/factory/WxFactory.h"

namespace {

class ProbeApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

int Print(const std::string& resources) {
  auto factory = std::make_unique<WxFactory>();
  IfaceSeams().platformFactory = factory.get();
  WireProgram();
  if (!StartProgram(resources)) return 2;
  for (const road::Input& input : road::kCouple.inputs)
    if (!FillInput(input.path, input.value)) return 3;
  WxControlPrint::SetPrintRunner(
      [](wxWindow* parent, wxPrintout& printout, wxPrintDialogData& data, bool /*prompt*/) {
        data.GetPrintData().SetPrinterName("Tarvalon");
        return WxControlPrint::LibraryPrint(parent, printout, data, false);
      });
  const bool printed = GetApplication()->PrintWithScript("aangifte.PRT", 0, nullptr, 0);
  WxControlPrint::SetPrintRunner({});
  StopProgram();
  IfaceSeams().platformFactory = nullptr;
  factory.reset();
  return printed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: printer_probe RESOURCES\n", stderr);
    return 64;
  }
  const std::string resources = argv[1];
  wxApp::SetInstance(new ProbeApp);
  int one = 1;
  char* name = argv[0];
  if (!wxEntryStart(one, &name) || !wxTheApp->CallOnInit()) return 4;
  int result = 0;
  {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    result = Print(resources);
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}

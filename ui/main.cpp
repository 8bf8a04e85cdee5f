// The program's entry. Until the windows exist the program runs its start-up operations without
// a display, on the resource files beside the executable, and reports on standard output whether
// it started; a failed start shows the queued messages (the most recent first) and ends with exit
// code 1, as the desktop program will.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "core/appl/CAppl.h"
#include "core/root/CGOM.h"
#include "core/savefile/SavedReturnFile.h"
#include "core/text/Cp1252.h"
#include "core/util/ProgramContext.h"
#include "formengine/FormEngineContext.h"
#include "formengine/controllers/StandardParts.h"
#include "platform/UserFolders.h"
#include "product/appl/ProductApplicationHost.h"
#include "product/appl/XRProductHooks.h"
#include "product/root/XRCGOM.h"

namespace {

void Print(std::string_view title, std::string_view text) {
  if (!title.empty()) std::printf("%s\n", cp1252::ToUtf8(title).c_str());
  std::printf("%s\n", cp1252::ToUtf8(text).c_str());
}

// Shows the queued messages, the most recently queued first; false when there were none.
bool ShowQueued() {
  RecordingMessageSink& queue = FallbackMessageSink();
  if (queue.queued.empty()) return false;
  for (auto it = queue.queued.rbegin(); it != queue.queued.rend(); ++it) Print(it->title, it->text);
  queue.Clear();
  return true;
}

// The start-up messages, or the generic text when none was queued.
void ShowStartFailure() {
  if (!ShowQueued()) Print(kErrorTitle, kStartFailedText);
}

// The composition root: which product, which saved-return file.
void WireProgram() {
  ProductParts parts;
  parts.makeRoot = [] { return std::make_unique<XRCGOM>(); };
  static XRProductHooks hooks(std::move(parts));
  ProgramContext& program = Program();
  program.productHooks = &hooks;
  program.makeReturnStore = [](CGOM& root) { return std::make_unique<SavedReturnFile>(root); };
  // The form engine's parts for the program's life: the standard controller parts and the
  // application host. Its message queue (MessageDialogQueue) shows dialogs through the platform
  // factory and comes with the main window; until then the start-up messages stay in the fallback
  // queue, which Start's caller prints.
  static StandardControllerParts controllerParts;
  static ProductApplicationHost application;
  Engine().application = &application;
}

bool Start(const std::string& programFolder) {
  if (!StartApplication(programFolder)) return false;
  CAppl* appl = GetApplication();
  return appl->OpenResources() && appl->LoadParametersAndRoot();
}

void Stop() {
  static_cast<void>(ReleaseDataModel());  // always succeeds: nothing is written at exit
  DestroyApplication();
}

}  // namespace

int main() {
  // Everything the program writes holds the user's citizen numbers and incomes: the user's alone.
  ::umask(077);
  WireProgram();

  const auto programFolder = ExecutableFolder();
  if (!programFolder || !Start(*programFolder)) {
    ShowStartFailure();
    Stop();
    return 1;
  }
  CAppl* appl = GetApplication();
  std::printf("%s: gestart (editie %s)\n", cp1252::ToUtf8(appl->GetTitle()).c_str(),
              cp1252::ToUtf8(appl->GetEditionCode()).c_str());
  std::printf("Programmamap: %s\n", cp1252::ToUtf8(appl->GetProgramFolder()).c_str());
  std::printf("Gegevensmap: %s\n", cp1252::ToUtf8(appl->GetDataFolder()).c_str());
  // Messages queued while starting (none are expected) are reported too.
  ShowQueued();
  Stop();
  return 0;
}

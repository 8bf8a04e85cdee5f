// The program's entry. Until the windows exist the program runs its start-up operations without
// a display, on the resource files beside the executable, and reports on standard output whether
// it started; a failed start shows the queued messages (the most recent first) and ends with exit
// code 1, as the desktop program will.
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "core/appl/CAppl.h"
#include "core/text/Cp1252.h"
#include "filing/send/FilingSendDocuments.h"
#include "formengine/FormEngineContext.h"
#include "platform/UserFolders.h"
#include "product/appl/ProgramWiring.h"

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

// The sends' message documents follow the application's XML option, known once it started.
void WireSendDocuments() {
  static std::unique_ptr<SendDocuments> documents;
  documents = ApplicationSendDocuments();
  Engine().sendDocuments = documents.get();
}

void Stop() {
  Engine().sendDocuments = nullptr;
  StopProgram();
}

}  // namespace

int main() {
  // Everything the program writes holds the user's citizen numbers and incomes: the user's alone.
  ::umask(077);
  WireProgram();

  const auto programFolder = ExecutableFolder();
  if (!programFolder || !StartProgram(*programFolder) || !StartMainScreen()) {
    ShowStartFailure();
    Stop();
    return 1;
  }
  WireSendDocuments();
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

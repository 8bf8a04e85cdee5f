#include "product/appl/ProgramWiring.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/appl/CAppl.h"
#include "core/root/CGOM.h"
#include "core/savefile/SavedReturnFile.h"
#include "core/util/ProgramContext.h"
#include "formengine/FormEngineContext.h"
#include "formengine/ProgramFormEngineHost.h"
#include "formengine/controllers/StandardParts.h"
#include "formengine/parser/ScriptParse.h"
#include "product/appl/ApplicationArchiveSource.h"
#include "product/appl/ProductApplicationHost.h"
#include "product/appl/XRProductHooks.h"
#include "product/root/XRCGOM.h"

void WireProgram() {
  ProductParts parts;
  parts.makeRoot = [] { return std::make_unique<XRCGOM>(); };
  static XRProductHooks hooks(std::move(parts));
  ProgramContext& program = Program();
  program.productHooks = &hooks;
  program.makeReturnStore = [](CGOM& root) { return std::make_unique<SavedReturnFile>(root); };
  // The form engine's message queue (MessageDialogQueue) shows dialogs through the platform
  // factory and comes with the main window; until then messages stay in the fallback queue, which
  // the caller prints.
  static StandardControllerParts controllerParts;
  static ProductApplicationHost application;
  Engine().application = &application;
  // The application object's door to the form engine: prints read the print archive, inclusions
  // in the scripts the screens archive.
  static ProgramFormEngineHost formEngine(
      [](std::string_view name) { return ApplicationArchiveEntry(name, "PRT"); });
  program.formEngine = &formEngine;
  static ApplicationArchiveSource screenEntries("SCR");
  SetScriptIncludeSource(&screenEntries);
}

bool StartProgram(std::string resourceFolder) {
  if (resourceFolder.empty() || resourceFolder.back() != '/') resourceFolder += '/';
  if (!StartApplication(resourceFolder)) return false;
  CAppl* appl = GetApplication();
  return appl->OpenResources() && appl->LoadParametersAndRoot();
}

void StopProgram() {
  static_cast<void>(ReleaseDataModel());  // always succeeds: nothing is written at exit
  DestroyApplication();
}

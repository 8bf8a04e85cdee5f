#pragma once
// The program-wide seams in one place: the collaborators a layer reaches without owning them (the
// application object above it, the platform factory, the message queue ...) and the replaceable
// sources of outside facts (the clock, free disk space, the session key byte).
//
// The program entry, the composition root, fills them at start-up; the application object
// registers itself as the hosts of the layers below it. A test changes what it needs for its
// own span inside a ScopedProgramContext, which puts every seam back when it ends.
//
// Each layer reads only its own fields, through the accessors its headers declare
// (CurrentGomHost(), GetPlatformFactory() ...); the types named here are only declared, so this
// header adds no dependency on the layers it serves. Everything here belongs to the user-interface
// thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/util/Clock.h"
#include "core/util/FatalError.h"

class AbstractPlatformFactory;
class BaseController;
class CGOM;
class DataFolders;
class FormEngineHost;
class GomHost;
class MessageSink;
class ModelHost;
class PlatformControl;
class ProductHooks;
class ProgressDialogImp;
class SavedReturnStore;
class ScreenRefresh;
class TaxParameters;

struct ProgramContext {
  // --- core/util -------------------------------------------------------------------------------
  ClockSource clock;             // empty: the system clock
  FatalErrorHandler fatalError;  // empty: DefaultFatalErrorHandler
  // Free bytes of the file system holding a path; empty: the file system is asked.
  std::function<std::optional<std::uintmax_t>(const std::filesystem::path&)> freeSpace;

  // --- core/values -----------------------------------------------------------------------------
  int taxYear = 2013;  // the year the value checks use

  // --- core/gom --------------------------------------------------------------------------------
  GomHost* gomHost = nullptr;

  // --- core/data -------------------------------------------------------------------------------
  const TaxParameters* taxParameters = nullptr;  // the loaded amounts record

  // --- core/iface ------------------------------------------------------------------------------
  AbstractPlatformFactory* platformFactory = nullptr;
  MessageSink* messageSink = nullptr;  // null: the fallback queue
  FormEngineHost* formEngine = nullptr;
  ScreenRefresh* screens = nullptr;
  std::function<bool(int key)> modifierKeys;  // empty: no key held
  bool screenReaderMode = false;
  std::function<void(bool on)> screenReaderListener;
  PlatformControl* splash = nullptr;
  int helpTopicOverride = 0;
  ProgressDialogImp* progressDialog = nullptr;

  // --- core/components and core/root ----------------------------------------------------------
  ModelHost* modelHost = nullptr;
  DataFolders* folders = nullptr;
  // Whether a controller is enabled (the citizen-number check skips disabled fields); empty: yes.
  bool (*controllerEnabled)(const BaseController* controller) = nullptr;
  // Makes the saved-return file the root reads and writes through; empty: the root has none.
  std::function<std::unique_ptr<SavedReturnStore>(CGOM& root)> makeReturnStore;

  // --- core/savefile ---------------------------------------------------------------------------
  std::uint8_t (*keyByteSource)() = nullptr;  // null: a random key byte per save

  // --- core/appl -------------------------------------------------------------------------------
  ProductHooks* productHooks = nullptr;
  void (*missingHookListener)(std::string_view hook, std::string_view missing) = nullptr;
};

// The one context of the program.
ProgramContext& Program();

// Keeps a copy of the whole context and puts it back at the end of the scope (tests).
class ScopedProgramContext {
 public:
  ScopedProgramContext();
  ~ScopedProgramContext();
  ScopedProgramContext(const ScopedProgramContext&) = delete;
  ScopedProgramContext& operator=(const ScopedProgramContext&) = delete;

 private:
  ProgramContext saved_;
};

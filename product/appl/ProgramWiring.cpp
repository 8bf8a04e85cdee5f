#include "product/appl/ProgramWiring.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/appl/ApplSeams.h"
#include "core/appl/CAppl.h"
#include "core/iface/IfaceSeams.h"
#include "core/iface/PlatformFactory.h"
#include "core/root/CGOM.h"
#include "core/root/RootSeams.h"
#include "core/savefile/SavedReturnFile.h"
#include "formengine/FormEngineContext.h"
#include "formengine/ProgramFormEngineHost.h"
#include "formengine/controllers/StandardParts.h"
#include "formengine/messages/MessageDialogQueue.h"
#include "formengine/parser/ScriptParse.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/MenuController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/views/BaseView.h"
#include "product/appl/ApplicationArchiveSource.h"
#include "product/appl/ApplicationTakeOver.h"
#include "product/appl/ProductApplicationHost.h"
#include "product/appl/ReturnBackup.h"
#include "product/appl/SendService.h"
#include "product/appl/XRProductHooks.h"
#include "product/root/XRCGOM.h"

namespace {

// The product hooks: they make the application object and know it while it lives.
XRProductHooks& Hooks() {
  static XRProductHooks hooks([] {
    ProductParts parts;
    parts.makeRoot = [] { return std::make_unique<XRCGOM>(); };
    parts.makeApplicationHost = [](XRCAppl& application) {
      return std::make_unique<ProductApplicationHost>(application);
    };
    parts.makeTakeOverPlatform = [](XRCAppl& application) {
      return std::make_unique<ApplicationTakeOverPlatform>(application);
    };
    return parts;
  }());
  return hooks;
}

// The application object the hooks made, while it lives.
CAppl* HooksApplication() { return Hooks().Application(); }

// The screens archive: the scripts' inclusions and the screens' own scripts.
ApplicationArchiveSource& ScreenEntries() {
  static ApplicationArchiveSource entries("SCR", HooksApplication);
  return entries;
}

// The open screens, from the main screen's start to the program's stop.
std::unique_ptr<ProgramScreenStack>& Screens() {
  static std::unique_ptr<ProgramScreenStack> screens;
  return screens;
}

// The message dialog queue, made with the main screen and closed after it.
std::unique_ptr<MessageDialogQueue>& Messages() {
  static std::unique_ptr<MessageDialogQueue> messages;
  return messages;
}

// The task list the program starts with.
constexpr std::string_view kMenuScreen = "menu";

}  // namespace

void WireProgram() {
  ApplSeams().productHooks = &Hooks();
  RootSeams().makeReturnStore = [](CGOM& root) { return std::make_unique<SavedReturnFile>(root); };
  // The form engine's message queue (MessageDialogQueue) shows dialogs through the platform
  // factory and comes with the main window (CreateMainScreen); until then messages stay in the
  // fallback queue, which the caller shows.
  static StandardControllerParts controllerParts;
  // The application object's door to the form engine: prints read the print archive, inclusions
  // in the scripts the screens archive.
  static ProgramFormEngineHost formEngine([](std::string_view name) -> std::optional<std::string> {
    CAppl* application = HooksApplication();
    if (application == nullptr) return std::nullopt;
    return ApplicationArchiveEntry(*application, name, "PRT");
  });
  IfaceSeams().formEngine = &formEngine;
  SetScriptIncludeSource(&ScreenEntries());
}

namespace {

// The started application object, wired; null when it did not start.
CAppl* StartWiredApplication(std::string programFolder) {
  if (programFolder.empty() || programFolder.back() != '/') programFolder += '/';
  // The product hooks made the object inside the start; this is where it is first handed on.
  CAppl* appl = StartApplication(programFolder);
  if (appl == nullptr) return nullptr;
  // The form engine asks the object's own host, for as long as the object lives.
  if (const auto* product = dynamic_cast<const XRCAppl*>(appl))
    Engine().application = product->FormEngineApplication();
  return appl;
}

}  // namespace

bool WireSendService(CAppl& appl, SendDocuments* documents) {
  auto* product = dynamic_cast<XRCAppl*>(&appl);
  if (product == nullptr) return false;
  SendServiceParts parts;
  parts.documents = documents;
  // The clients are made at each send by the factory of that moment.
  parts.prefillClient = []() -> std::unique_ptr<WebserviceClient> {
    AbstractPlatformFactory* factory = GetPlatformFactory();
    return factory != nullptr ? factory->CreateWebserviceClient() : nullptr;
  };
  parts.pinClient = []() -> std::unique_ptr<WebserviceClient> {
    AbstractPlatformFactory* factory = GetPlatformFactory();
    return factory != nullptr ? factory->CreatePinServiceClient() : nullptr;
  };
  parts.openSigningPage = [](const std::string& address) {
    AbstractPlatformFactory* factory = GetPlatformFactory();
    return factory != nullptr && factory->OpenUrl(address, true);
  };
  // After a PIN send the saved return is backed up into the companion folder.
  parts.backup = [product] { return BackupReturn(*product); };
  product->SetSendService(std::make_unique<SendService>(*product, std::move(parts)));
  return true;
}

CAppl* StartApplicationObject(std::string programFolder) {
  return StartWiredApplication(std::move(programFolder));
}

CAppl* StartProgram(std::string resourceFolder) {
  CAppl* appl = StartWiredApplication(std::move(resourceFolder));
  if (appl == nullptr) return nullptr;
  if (!appl->OpenResources() || !appl->LoadParametersAndRoot()) return nullptr;
  // No leftover of a save the last run did not finish keeps a readable return about.
  RemoveStaleReturnTemporaries();
  return appl;
}

bool CreateMainScreen() {
  std::unique_ptr<ProgramScreenStack>& screens = Screens();
  if (screens != nullptr) return screens->Main() != nullptr;
  // The queue first: what the main window's making queues is shown as the rest is.
  if (Messages() == nullptr) Messages() = std::make_unique<MessageDialogQueue>();
  screens = std::make_unique<ProgramScreenStack>(ScreenEntries());
  MainController& main = screens->CreateMainScreen();
  // With a platform the main window must exist now; without one the screens run bare. The
  // factory's last status belongs to the last area made after the window, which the screens
  // survive without: the window itself decides.
  if (GetPlatformFactory() == nullptr) return true;
  const BaseView* view = main.OwnOrNearestView();
  return view != nullptr && view->Control() != nullptr;
}

bool LoadParametersAndSettings(CAppl& appl) {
  const bool loaded = appl.LoadParametersAndRoot();
  // Without a recorded last file the program starts with an empty return: no failure.
  [[maybe_unused]] const bool lastFile = appl.LoadProgramSettings();
  if (!loaded) return false;
  // No leftover of a save, a batch move or a backup the last run did not finish keeps a
  // readable return about.
  RemoveStaleReturnTemporaries();
  [[maybe_unused]] const int copies = RemoveStaleCompanionCopies(appl);  // how many: no matter
  return true;
}

bool LoadMenuScreen() {
  MainController* main = ProgramMainScreen();
  if (main == nullptr) return false;
  const bool loaded = main->LoadTaskList(kMenuScreen);
  if (loaded) {
    if (main->Menu() != nullptr) main->RequestRefresh(*main->Menu());
    main->UpdateScreenState();
    main->RefreshScreenLayout();
    if (main->Content() != nullptr) main->Content()->FocusForward(nullptr);
  }
  return loaded;
}

bool StartMainScreen() { return CreateMainScreen() && LoadMenuScreen(); }

MainController* ProgramMainScreen() {
  const std::unique_ptr<ProgramScreenStack>& screens = Screens();
  return screens != nullptr ? screens->Main() : nullptr;
}

MessageDialogQueue* ProgramMessageQueue() { return Messages().get(); }

void CloseProgramScreens() {
  if (std::unique_ptr<ProgramScreenStack>& screens = Screens()) {
    // Nothing of an open screen is kept at exit.
    if (MainController* main = screens->Main()) main->DiscardAndClear();
    screens.reset();
  }
  Messages().reset();
}

void StopProgram() {
  CloseProgramScreens();
  static_cast<void>(ReleaseDataModel());  // always succeeds: nothing is written at exit
  DestroyApplication();
}

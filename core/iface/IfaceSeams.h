#pragma once
// The seams of what the layers see of the user interface. Each is read through the accessor of
// its own header (GetPlatformFactory(), CurrentMessageSink(), CurrentFormEngineHost(),
// CurrentScreens(), IsModifierKeyDown(), ScreenReaderModeFlag(), CurrentSplashControl(),
// HelpTopicOverride(), CurrentProgressDialog()). The program entry and the user interface set
// them; tests set them inside a ScopedProgramContext.
#include <functional>

class AbstractPlatformFactory;
class FormEngineHost;
class MessageSink;
class PlatformControl;
class ProgressDialogImp;
class ScreenRefresh;

struct IfaceSeamFields {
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
};

IfaceSeamFields& IfaceSeams();

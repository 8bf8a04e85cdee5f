#include "core/iface/PlatformServices.h"

#include "core/util/ProgramContext.h"

void SetScreenReaderModeFlag(bool on) {
  Program().screenReaderMode = on;
  if (Program().screenReaderListener) Program().screenReaderListener(on);
}

bool ScreenReaderModeFlag() { return Program().screenReaderMode; }

PlatformControl* CurrentSplashControl() { return Program().splash; }

int HelpTopicOverride() { return Program().helpTopicOverride; }

ScopedHelpTopicOverride::ScopedHelpTopicOverride(int topic) : previous_(HelpTopicOverride()) {
  Program().helpTopicOverride = topic;
}

ScopedHelpTopicOverride::~ScopedHelpTopicOverride() { Program().helpTopicOverride = previous_; }

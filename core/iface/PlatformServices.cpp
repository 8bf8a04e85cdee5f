/*
 * Reads and writes program-wide platform state in IfaceSeams, including a help-topic override that
 * is restored when its scope ends.
 */
#include "core/iface/PlatformServices.h"

#include "core/iface/IfaceSeams.h"

void SetScreenReaderModeFlag(bool on) {
  IfaceSeams().screenReaderMode = on;
  // The flag is stored before the listener runs, so the listener reads the new value.
  if (IfaceSeams().screenReaderListener) IfaceSeams().screenReaderListener(on);
}

bool ScreenReaderModeFlag() { return IfaceSeams().screenReaderMode; }

PlatformControl* CurrentSplashControl() { return IfaceSeams().splash; }

int HelpTopicOverride() { return IfaceSeams().helpTopicOverride; }

ScopedHelpTopicOverride::ScopedHelpTopicOverride(int topic) : previous_(HelpTopicOverride()) {
  IfaceSeams().helpTopicOverride = topic;
}

ScopedHelpTopicOverride::~ScopedHelpTopicOverride() { IfaceSeams().helpTopicOverride = previous_; }

#include "core/iface/PlatformServices.h"

#include <utility>

namespace {

struct PlatformState {
  bool screenReaderMode = false;
  ScreenReaderModeListener screenReaderListener;
  PlatformControl* splash = nullptr;
  int helpTopicOverride = 0;
};

PlatformState& State() {
  static PlatformState state;
  return state;
}

}  // namespace

void SetScreenReaderModeFlag(bool on) {
  State().screenReaderMode = on;
  if (State().screenReaderListener) State().screenReaderListener(on);
}

bool ScreenReaderModeFlag() { return State().screenReaderMode; }

void SetScreenReaderModeListener(ScreenReaderModeListener listener) {
  State().screenReaderListener = std::move(listener);
}

PlatformControl* CurrentSplashControl() { return State().splash; }

void SetCurrentSplashControl(PlatformControl* splash) { State().splash = splash; }

int HelpTopicOverride() { return State().helpTopicOverride; }

void SetHelpTopicOverride(int topic) { State().helpTopicOverride = topic; }

ScopedHelpTopicOverride::ScopedHelpTopicOverride(int topic) : previous_(HelpTopicOverride()) {
  SetHelpTopicOverride(topic);
}

ScopedHelpTopicOverride::~ScopedHelpTopicOverride() { SetHelpTopicOverride(previous_); }

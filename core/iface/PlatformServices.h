#pragma once
// Program-wide platform state that the user interface sets (IfaceSeams()) and the layers below
// read. Everything here runs on the user-interface thread.
class PlatformControl;

// Screen-reader mode as the user interface last set it. The form engine registers a listener
// (IfaceSeams().screenReaderListener; its value views become focusable in screen-reader mode)
// that hears every setting.
void SetScreenReaderModeFlag(bool on);
[[nodiscard]] bool ScreenReaderModeFlag();

// The splash control while the splash is shown (IfaceSeams().splash), else null.
PlatformControl* CurrentSplashControl();

// While a message dialog with a help topic of its own runs, that topic overrides the help of the
// focused field (0: no override).
int HelpTopicOverride();

// Sets the override for a scope and restores the previous value afterwards.
class ScopedHelpTopicOverride {
 public:
  explicit ScopedHelpTopicOverride(int topic);
  ~ScopedHelpTopicOverride();
  ScopedHelpTopicOverride(const ScopedHelpTopicOverride&) = delete;
  ScopedHelpTopicOverride& operator=(const ScopedHelpTopicOverride&) = delete;

 private:
  int previous_;
};

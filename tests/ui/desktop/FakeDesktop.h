#pragma once
// Fakes of the desktop services (ui/desktop/DesktopServices.h) for the tests of what uses them:
// each answers what the test set and records what it was asked.
#include <memory>
#include <string>
#include <vector>

#include "ui/desktop/DesktopServices.h"
#include "ui/rules/DesktopRules.h"

struct FakeScreenReader : ScreenReaderDetector {
  bool running = false;
  bool ScreenReaderRunning() override { return running; }
};

struct FakeHighContrast : HighContrastDetector {
  bool on = false;
  bool HighContrastOn() override { return on; }
};

struct FakeProgramLocation : ProgramLocation {
  std::optional<std::string> path = "/opt/tarvalon/tarvalon";
  std::optional<std::string> ExecutablePath() override { return path; }
};

// Starts once; Stop() is the user closing it.
struct FakeCalculator : Calculator {
  int starts = 0;
  bool running = false;
  bool startable = true;
  bool Start() override {
    if (running) return true;
    if (!startable) return false;
    ++starts;
    running = true;
    return true;
  }
  bool IsRunning() const override { return running; }
  void Stop() { running = false; }
};

// Keeps the rule of the real browser: only https addresses open.
struct FakeBrowser : Browser {
  std::vector<std::string> opened;
  bool Open(std::string_view url, bool /*newWindow*/) override {
    if (!IsOpenableUrl(url)) return false;
    opened.emplace_back(url);
    return true;
  }
};

struct FakeClipboard : Clipboard {
  bool openable = true;
  std::vector<std::string> texts;
  bool PutText(std::string_view text) override {
    if (!openable) return false;
    texts.emplace_back(text);
    return true;
  }
};

// Fakes for every service; the pointers stay valid while the services live.
struct FakeDesktop {
  FakeScreenReader* screenReader = nullptr;
  FakeHighContrast* highContrast = nullptr;
  FakeProgramLocation* programLocation = nullptr;
  FakeCalculator* calculator = nullptr;
  FakeBrowser* browser = nullptr;
  FakeClipboard* clipboard = nullptr;
  DesktopServices services;

  FakeDesktop() {
    services.screenReader = Own(screenReader);
    services.highContrast = Own(highContrast);
    services.programLocation = Own(programLocation);
    services.calculator = Own(calculator);
    services.browser = Own(browser);
    services.clipboard = Own(clipboard);
  }

 private:
  template <typename T>
  static std::unique_ptr<T> Own(T*& raw) {
    auto owned = std::make_unique<T>();
    raw = owned.get();
    return owned;
  }
};

#pragma once
// The desktop services the user interface uses, each behind a small interface so that the
// factory's tests give fakes (tests/ui/desktop/FakeDesktop.h):
//
//   ScreenReaderDetector   is a screen reader running (AT-SPI's ScreenReaderEnabled)
//   HighContrastDetector   does the desktop ask for high contrast (its setting or GTK theme)
//   ProgramLocation        the running executable's path
//   Calculator             the desktop's calculator, started once
//   Browser                the default browser, for https addresses only
//   Clipboard              text placed on the clipboard so that it outlives the program
//
// The two detectors take an override from the environment first (TARVALON_SCREEN_READER,
// TARVALON_HIGH_CONTRAST: 1 or 0), so that a test of the whole program decides what it sees.
// The modifier-key query is installed as the program's key state (ModifierKeys.h).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScreenReaderDetector {
 public:
  virtual ~ScreenReaderDetector() = default;
  [[nodiscard]] virtual bool ScreenReaderRunning() = 0;
};

class HighContrastDetector {
 public:
  virtual ~HighContrastDetector() = default;
  [[nodiscard]] virtual bool HighContrastOn() = 0;
};

class ProgramLocation {
 public:
  virtual ~ProgramLocation() = default;
  // The full path of the running executable (file-system bytes), or nothing.
  virtual std::optional<std::string> ExecutablePath() = 0;
};

class Calculator {
 public:
  virtual ~Calculator() = default;
  // Starts the calculator unless the one started before still runs. Answers whether a
  // calculator runs now.
  [[nodiscard]] virtual bool Start() = 0;
  [[nodiscard]] virtual bool IsRunning() const = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens an https address (IsOpenableUrl); anything else is refused. Answers whether the
  // browser was started.
  [[nodiscard]] virtual bool Open(std::string_view url, bool newWindow) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Places the program's (Windows-1252) text on the clipboard; false when the clipboard
  // cannot be opened.
  [[nodiscard]] virtual bool PutText(std::string_view text) = 0;
};

struct DesktopServices {
  std::unique_ptr<ScreenReaderDetector> screenReader;
  std::unique_ptr<HighContrastDetector> highContrast;
  std::unique_ptr<ProgramLocation> programLocation;
  std::unique_ptr<Calculator> calculator;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<Clipboard> clipboard;
};

// The desktop's own services. Nothing here touches the toolkit until it is asked.
DesktopServices MakeDesktopServices();

// --- the real services, for their own tests ------------------------------------------------------
// AT-SPI on the session bus; the environment override first.
std::unique_ptr<ScreenReaderDetector> MakeAtSpiScreenReaderDetector();
// What the accessibility bus says, without the override: nothing when there is no session bus
// or no accessibility bus on it.
std::optional<bool> QueryAtSpiScreenReaderEnabled();
// The desktop setting (org.gnome.desktop.a11y.interface high-contrast, when installed), else
// the GTK theme's name; the environment override first.
std::unique_ptr<HighContrastDetector> MakeDesktopHighContrastDetector();
// wxStandardPaths' executable path.
std::unique_ptr<ProgramLocation> MakeProgramLocation();
// The command (program and arguments, no shell) started without waiting.
std::unique_ptr<Calculator> MakeProcessCalculator(std::vector<std::string> command);
// The configured calculator: TARVALON_CALCULATOR (a program), else the first of
// kCalculatorCandidates on the PATH; empty when there is none.
std::vector<std::string> ConfiguredCalculatorCommand();
// Opens addresses with the given opener program (default "xdg-open") and the address as its one
// argument.
std::unique_ptr<Browser> MakeOpenerBrowser(std::string opener = "xdg-open");
// The library's clipboard, flushed after every text.
std::unique_ptr<Clipboard> MakeLibraryClipboard();

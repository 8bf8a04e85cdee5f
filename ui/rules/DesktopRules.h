#pragma once
// The decisions of the desktop services that need no desktop: reading an environment switch,
// recognising a high-contrast theme, which addresses the browser may open and which calculators
// the program looks for.
#include <array>
#include <optional>
#include <string_view>

// An override switch from the environment: "1", "yes", "true", "on" give true; "0", "no",
// "false", "off" give false (any case); anything else, or no value, gives no override.
std::optional<bool> ParseSwitchOverride(const char* value);

// Whether a GTK theme name is a high-contrast theme ("HighContrast", "HighContrastInverse",
// "high-contrast" ...).
[[nodiscard]] bool IsHighContrastThemeName(std::string_view theme);

// Whether the browser may be asked to open the address: an https address with a host, of
// printable ASCII without blanks, quotes or angle brackets, at most 2048 characters. Addresses
// come from the web service's replies; anything else (another scheme, a local file, an option
// for the opener) is refused.
[[nodiscard]] bool IsOpenableUrl(std::string_view url);

// The calculators looked for on the PATH, in this order, when none is configured.
inline constexpr std::array<std::string_view, 6> kCalculatorCandidates = {
    "gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"};

// The environment variables the desktop services read.
inline constexpr const char* kScreenReaderVariable = "TARVALON_SCREEN_READER";
inline constexpr const char* kHighContrastVariable = "TARVALON_HIGH_CONTRAST";
inline constexpr const char* kCalculatorVariable = "TARVALON_CALCULATOR";

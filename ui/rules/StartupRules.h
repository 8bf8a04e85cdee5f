#pragma once
// The start-up's decisions that need no window: which platform factory the program runs with,
// whether the system is fit to run it, and the texts of a start that cannot go on. The
// application class (ui/app) reads the desktop and the display and asks these.
#include <functional>
#include <optional>
#include <string_view>

#include "core/text/MessageCodes.h"

// --- the platform factory ----------------------------------------------------------------------

// The question asked when the desktop reports a screen reader.
inline constexpr std::string_view kAssistiveSoftwareTitle = "Toegankelijkheidssoftware";
inline constexpr std::string_view kAssistiveSoftwareQuestion =
    "Uw computer meldt dat er toegankelijkheidssoftware in gebruik is. Het programma heeft "
    "speciale instellingen voor schermuitleessoftware.\n\nWilt u het programma starten met deze "
    "instellingen? Kies dan 'Ja'.\nMaakt u gebruik van vergrotingssoftware, dan werkt u "
    "waarschijnlijk beter zonder deze instellingen. Kies dan 'Nee'.";

// The question is a Yes/No box with Ja preselected: the settings it recommends to a user of a
// screen reader are one key away. Ja (MessageAnswer::kYes) keeps them, Nee starts without.
inline constexpr MessageKind kAssistiveSoftwareKind = MessageKind::kInformation;
inline constexpr ButtonSet kAssistiveSoftwareButtons = ButtonSet::kYesNo;

// What the choice reads: the desktop's screen reader, the -A switch (which inverts the
// detection) and Shift with Control held at start-up.
struct FactoryInputs {
  bool screenReader = false;
  bool invertDetection = false;
  bool shiftAndControlHeld = false;
};

// Whether the accessible factory is used. With a screen reader, no -A and not both Shift and
// Control held, the user is asked (askUseSettings: true for Yes); No counts as -A. Then the
// accessible factory is used exactly when -A and the screen reader differ. High contrast plays
// no part: it only changes the colours.
[[nodiscard]] bool UseAccessibleFactory(const FactoryInputs& inputs,
                                        const std::function<bool()>& askUseSettings);

// --- the system check -------------------------------------------------------------------------

inline constexpr std::string_view kToolkitTooOldText =
    "Dit programma vereist GTK versie 1.2 of hoger.";
inline constexpr std::string_view kScreenTooSmallText =
    "Om dit programma te kunnen gebruiken moet\nde computer zo zijn ingesteld dat minimaal de "
    "beeldscherm-resolutie 800x600x256 (Super-VGA) ondersteund wordt.";

inline constexpr int kMinimumScreenWidth = 800;
inline constexpr int kMinimumScreenHeight = 600;

// What the system check found wrong: the text of the error it queues and whether the message
// offers an OK button alone (the screen's) or the kind's own buttons (the toolkit's).
struct SystemProblem {
  std::string_view text;
  bool okButton = false;
};

// The toolkit must be GTK 1.2 or newer, and then the screen at least 800 by 600 pixels; only the
// first problem is reported. Nothing when the system is fit. The colour depth is not tested.
[[nodiscard]] std::optional<SystemProblem> CheckSystem(int toolkitMajor, int toolkitMinor,
                                                       int screenWidth, int screenHeight);

// --- a start that cannot go on ----------------------------------------------------------------

// The exit code of a failed start.
inline constexpr int kStartFailedExitCode = 1;
// An exception that reached the event loop.
inline constexpr std::string_view kUnexpectedErrorText = "Er is een fout opgetreden";

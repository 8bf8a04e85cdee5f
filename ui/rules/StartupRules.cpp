/*
 * Decides the platform factory and whether the toolkit and screen are fit to run the program.
 */
#include "ui/rules/StartupRules.h"

bool UseAccessibleFactory(const FactoryInputs& inputs,
                          const std::function<bool()>& askUseSettings) {
  bool invert = inputs.invertDetection;
  if (inputs.screenReader && !invert && !inputs.shiftAndControlHeld) {
    // No answer (nobody to ask) keeps the screen reader's settings.
    if (askUseSettings && !askUseSettings()) invert = true;
  }
  // A screen reader with no -A and the answer No sets invert, so true != true chooses the plain
  // factory.
  return invert != inputs.screenReader;
}

std::optional<SystemProblem> CheckSystem(int toolkitMajor, int toolkitMinor, int screenWidth,
                                         int screenHeight) {
  if (toolkitMajor < 1 || (toolkitMajor == 1 && toolkitMinor < 2))
    return SystemProblem{kToolkitTooOldText, false};
  if (screenWidth < kMinimumScreenWidth || screenHeight < kMinimumScreenHeight)
    return SystemProblem{kScreenTooSmallText, true};
  return std::nullopt;
}

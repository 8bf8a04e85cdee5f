/*
 * Opens the host's progress screen and later closes it, remembering which engine screen the
 * opening put on top so that Close can check it is still current.
 */
#include "formengine/send/ProgressScreen.h"

#include <utility>

#include "core/iface/FormEngineHost.h"
#include "formengine/FormEngineContext.h"

namespace {

const BaseController* CurrentScreen() {
  ScreenStack* screens = Engine().screens;
  return screens != nullptr ? screens->CurrentScreen() : nullptr;
}

}  // namespace

bool ProgressScreen::Open() {
  FormEngineHost* host = CurrentFormEngineHost();
  const BaseController* below = CurrentScreen();
  if (open_ || host == nullptr || !host->OpenProgressScreen()) return false;
  const BaseController* opened = CurrentScreen();
  open_ = true;
  // An unchanged current screen means the host keeps its screen outside the engine's, so screen_
  // stays null and Close skips the comparison.
  screen_ = opened != below ? opened : nullptr;
  return true;
}

bool ProgressScreen::Close() {
  if (!std::exchange(open_, false)) return false;
  const BaseController* screen = std::exchange(screen_, nullptr);
  if (screen != nullptr && screen != CurrentScreen()) return false;
  FormEngineHost* host = CurrentFormEngineHost();
  if (host == nullptr) return false;
  host->CloseCurrentScreen();
  return true;
}

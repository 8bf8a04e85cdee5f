#include "ui/desktop/ProgramLanguage.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* kLanguageVariable = "LANGUAGE";

struct LanguageState {
  bool changed = false;
  std::string program;                 // what this process's LANGUAGE was set to
  std::optional<std::string> desktop;  // what it was before; none: unset
};

LanguageState& State() {
  static LanguageState state;
  return state;
}

}  // namespace

void SetProgramLanguage(const char* language) {
  LanguageState& state = State();
  const char* now = std::getenv(kLanguageVariable);
  // Set again over the program's own value, the desktop's stays the one remembered.
  if (!state.changed || now == nullptr || state.program != now)
    state.desktop = now != nullptr ? std::optional<std::string>(now) : std::nullopt;
  state.changed = true;
  state.program = language;
  ::setenv(kLanguageVariable, language, 1);
}

std::unique_ptr<wxExecuteEnv> DesktopEnvironment() {
  const LanguageState& state = State();
  if (!state.changed) return nullptr;
  auto environment = std::make_unique<wxExecuteEnv>();
  wxGetEnvMap(&environment->env);
  if (state.desktop)
    environment->env[kLanguageVariable] = wxString::FromUTF8(state.desktop->c_str());
  else
    environment->env.erase(kLanguageVariable);
  return environment;
}

#pragma once
// The toolkit around a benchmark binary of windows: one application object, started before the
// benchmarks and ended after them, as the program itself starts and ends it.
#include <functional>

// Starts the toolkit (a display is needed: DISPLAY, GDK_BACKEND=x11), runs `body` (which runs the
// benchmarks), ends the toolkit. 1 with a line on standard error when there is no display.
int RunUnderToolkit(int argc, char** argv, const char* name, const std::function<void()>& body);

// --- profiling under callgrind (tools/profile-ui.sh)
// The scenario a benchmark binary is asked to profile instead of running its benchmarks
// (TARVALON_PROFILE_SCENARIO), or empty.
const char* ProfiledScenario();
// Counts instructions while it lives (callgrind started with --instr-atstart=no); nothing when
// the program does not run under callgrind.
class ProfiledSpan {
 public:
  ProfiledSpan();
  ~ProfiledSpan();
  ProfiledSpan(const ProfiledSpan&) = delete;
  ProfiledSpan& operator=(const ProfiledSpan&) = delete;
};
// How often a profiled scenario repeats its step (the profile's figure is per step).
inline constexpr int kProfiledRepeats = 5;

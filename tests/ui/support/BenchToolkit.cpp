/*
 * Starts the toolkit around a benchmark body and gives ProfiledSpan its counting: construction
 * switches callgrind's instrumentation on and destruction switches it off, and both expand to
 * nothing when the callgrind header is absent at build time.
 */
#include "tests/ui/support/BenchToolkit.h"

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TARVALON_START_COUNTING() CALLGRIND_START_INSTRUMENTATION
#define TARVALON_STOP_COUNTING() CALLGRIND_STOP_INSTRUMENTATION
#else
#define TARVALON_START_COUNTING()
#define TARVALON_STOP_COUNTING()
#endif

namespace {

class BenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

int RunUnderToolkit(int argc, char** argv, const char* name, const std::function<void()>& body) {
  wxApp::SetInstance(new BenchApp);
  // BenchApp is registered before wxEntryStart so the entry uses it; if the start or OnInit fails,
  // body never runs.
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "%s needs a display (DISPLAY, GDK_BACKEND=x11)\n", name);
    return 1;
  }
  body();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}

const char* ProfiledScenario() {
  const char* scenario = std::getenv("TARVALON_PROFILE_SCENARIO");
  // An unset variable gives an empty scenario, never null.
  return scenario != nullptr ? scenario : "";
}

ProfiledSpan::ProfiledSpan() { TARVALON_START_COUNTING(); }

ProfiledSpan::~ProfiledSpan() { TARVALON_STOP_COUNTING(); }

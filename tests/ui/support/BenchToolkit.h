#pragma once
// The toolkit around a benchmark binary of windows: one application object, started before the
// benchmarks and ended after them, as the program itself starts and ends it.
#include <functional>

// Starts the toolkit (a display is needed: DISPLAY, GDK_BACKEND=x11), runs `body` (which runs the
// benchmarks), ends the toolkit. 1 with a line on standard error when there is no display.
int RunUnderToolkit(int argc, char** argv, const char* name, const std::function<void()>& body);

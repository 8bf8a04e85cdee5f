#pragma once
// The toolkit's own complaints during a window test: every critical or warning message of the
// GTK domains (a window laid out with a negative size, a widget used wrongly) is kept here, and
// still written to standard error as the toolkit would. The harness's main installs the
// collector before the toolkit starts, so a test can read what its windows made the toolkit say.
#include <string>
#include <vector>

// Installs the collector as the process's log writer (once; the harness's main does it).
void InstallToolkitWarningCollector();

// The messages collected since the last call ("Gtk-CRITICAL: ..."), and forgets them.
std::vector<std::string> TakeToolkitWarnings();

#pragma once
// Window tests that read this process over the accessibility bus, as a screen reader does: a
// reader script (python3, pyatspi) is run on this process while the windows keep answering.
#include <string>
#include <vector>

// Runs `/usr/bin/python3 script <this process's id> argument` and dispatches events until it
// ends (at most 30 s; a reader that does not end fails the test). Answers its output, a line
// each, the empty lines left out.
std::vector<std::string> RunBusReader(const char* script, const std::string& argument);

/*
 * Runs a reader script as a python3 child process, passing it this process's id. The child's
 * standard output is collected while the event loop keeps turning, so this process can answer the
 * reader over the accessibility bus meanwhile. The output is split into lines, and empty lines are
 * left out.
 */
#include "tests/ui/controls/harness/BusReader.h"

#include <unistd.h>

#include <chrono>

#include <gtest/gtest.h>
#include <wx/process.h>
#include <wx/stream.h>
#include <wx/utils.h>

#include "tests/ui/controls/harness/WindowTest.h"

std::vector<std::string> RunBusReader(const char* script, const std::string& argument) {
  bool ended = false;
  wxProcess process;
  // Redirect gives a pipe on the child's output for drain to read.
  process.Redirect();
  // Set while events are pumped, when the child ends.
  process.Bind(wxEVT_END_PROCESS, [&](wxProcessEvent&) { ended = true; });
  const std::string pid = std::to_string(::getpid());
  const char* argv[] = {"/usr/bin/python3", script, pid.c_str(), argument.c_str(), nullptr};
  std::vector<std::string> lines;
  // wxExecute answers the child's id; zero or less means no child was started, and then no lines
  // are answered.
  if (wxExecute(argv, wxEXEC_ASYNC, &process) <= 0) return lines;
  wxString output;
  const auto drain = [&] {
    wxInputStream* stream = process.GetInputStream();
    while (stream != nullptr && stream->CanRead()) {
      char buffer[4096];
      stream->Read(buffer, sizeof buffer);
      output += wxString::FromUTF8(buffer, stream->LastRead());
    }
  };
  const bool finished = PumpUntil(
      [&] {
        drain();  // a full pipe would stall the reader
        return ended;
      },
      std::chrono::seconds(30));
  EXPECT_TRUE(finished) << "the accessibility reader did not end";
  // Collects what the child wrote between the last pump and its end.
  drain();
  for (const wxString& line : wxSplit(output, '\n', '\0'))
    if (!line.empty()) lines.push_back(line.utf8_string());
  return lines;
}

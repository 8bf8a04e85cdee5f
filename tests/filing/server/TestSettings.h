#pragma once
// Connection-settings files for tests against the test server.
#include <string>

#include "tests/filing/server/TempFolder.h"

namespace filing_test {

struct TestSettings {
  std::string endpoint;
  std::string user = "tester";
  std::string password = "geheim";
  std::string connectTimeout = "5";
  std::string sendTimeout = "5";
  std::string receiveTimeout = "5";
  std::string caFile = "ca.pem";  // relative to the settings file's folder
  std::string signingHost;        // empty: the program's own
};

// Writes "verbinding.cfg" into the folder, with a copy of caSource under settings.caFile (when
// caSource is not empty), and returns the settings file's path.
std::string WriteTestSettings(const TempFolder& folder, const TestSettings& settings,
                              const std::string& caSource);

}  // namespace filing_test

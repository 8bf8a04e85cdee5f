// cfgwriter: writes the connection-settings file ("CFG") of an installation or a test set-up.
//
//   cfgwriter INPUT OUTPUT     reads the settings from INPUT ("-": standard input), writes OUTPUT
//   cfgwriter --check FILE     reads FILE as the program does and reports what it holds
//
// The credentials come from the input, never from the command line (where every user of the
// machine could see them), and are never printed. OUTPUT is always made anew, for its owner only
// (0600): an existing file or symbolic link there is replaced, not written through.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "filing/ConnectionSettings.h"
#include "tools/cfgwriter/SettingsInput.h"

namespace {

int Usage() {
  std::cerr << "usage: cfgwriter INPUT OUTPUT   (INPUT '-' reads standard input)\n"
               "       cfgwriter --check FILE\n";
  return 2;
}

int Check(const std::string& path) {
  SenderConfig settings;
  std::string error;
  if (!ReadSenderConfig(settings, path, error)) {
    std::cerr << "cfgwriter: " << error << "\n";
    return 1;
  }
  auto secret = [](const std::string& text) { return text.empty() ? "(empty)" : "(set)"; };
  std::cout << "endpoint:        " << settings.Endpoint() << "\n"
            << "user:            " << secret(settings.User()) << "\n"
            << "password:        " << secret(settings.Password()) << "\n"
            << "connect-timeout: " << settings.ConnectTimeout() << "\n"
            << "send-timeout:    " << settings.SendTimeout() << "\n"
            << "receive-timeout: " << settings.ReceiveTimeout() << "\n"
            << "ca-file:         " << settings.CaFile() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string first = argv[1];
  if (first == "--check") return Check(argv[2]);

  std::string input;
  if (first == "-") {
    input.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream file(first, std::ios::binary);
    if (!file) {
      std::cerr << "cfgwriter: cannot read " << first << "\n";
      return 1;
    }
    input.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }

  connection_settings::Texts texts;
  std::string error;
  if (!cfgwriter::ParseSettingsInput(input, texts, error)) {
    std::cerr << "cfgwriter: " << first << ": " << error << "\n";
    return 1;
  }
  if (!WriteSenderConfig(argv[2], texts, error)) {
    std::cerr << "cfgwriter: " << error << "\n";
    return 1;
  }
  return 0;
}

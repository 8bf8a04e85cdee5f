/*
 * Writes a connection-settings file for a test. It copies the CA file next to it when a source is
 * given, fills the settings texts from the TestSettings fields and passes them to
 * WriteSenderConfig. Any write failure becomes a std::runtime_error.
 */
#include "tests/filing/server/TestSettings.h"

#include <stdexcept>

#include "filing/ConnectionSettings.h"

namespace filing_test {

std::string WriteTestSettings(const TempFolder& folder, const TestSettings& settings,
                              const std::string& caSource) {
  // The copy takes the name in settings.caFile, the same text written as kCaFile, so the settings
  // find it relative to their own folder; an empty caSource writes no CA file.
  if (!caSource.empty()) {
    TempFolder::Write(folder.File(settings.caFile), TempFolder::Read(caSource));
  }
  connection_settings::Texts texts;
  texts[connection_settings::kEndpoint] = settings.endpoint;
  texts[connection_settings::kUser] = settings.user;
  texts[connection_settings::kPassword] = settings.password;
  texts[connection_settings::kConnectTimeout] = settings.connectTimeout;
  texts[connection_settings::kSendTimeout] = settings.sendTimeout;
  texts[connection_settings::kReceiveTimeout] = settings.receiveTimeout;
  texts[connection_settings::kCaFile] = settings.caFile;
  texts[connection_settings::kSigningHost] = settings.signingHost;
  const std::string path = folder.File("verbinding.cfg");
  std::string error;
  // WriteSenderConfig reports its failure through error, which becomes the exception message.
  if (!WriteSenderConfig(path, texts, error)) throw std::runtime_error(error);
  return path;
}

}  // namespace filing_test

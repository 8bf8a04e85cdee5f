#include "tests/filing/prefill/PrefillTestSupport.h"

#include "tests/filing/server/TempFolder.h"

namespace filing_test {

std::string GoldenDocument(const std::string& name) {
  return TempFolder::Read(std::string(TARVALON_SOURCE_DIR) + "/tests/filing/documents/golden/" +
                          name);
}

const std::string& SingleMessage() {
  static const std::string text = GoldenDocument("single_ediframe.xml");
  return text;
}

const std::string& SingleMetadata() {
  static const std::string text = GoldenDocument("single_qmvmeta.xml");
  return text;
}

SigningCredentialsSource CredentialsOf(const SigningPair& pair) {
  return [pair] {
    return std::optional<SigningCredentials>(std::in_place, pair.keyPem, pair.certificatePem);
  };
}

void PrefillTest::StartServer(Identity identity) {
  server_ = std::make_unique<TlsTestServer>(StandardPki::Get().Server(identity));
  ASSERT_TRUE(server_->Started()) << server_->StartError();
  endpoint_ = server_->Url("127.0.0.1", "/QMVBA/Klaarzetten");
}

PrefillCall PrefillTest::Call() {
  PrefillCall call;
  call.message = message_;
  call.metadata = metadata_;
  call.endpoint = endpoint_;
  call.caFile = caFile_;
  call.timeout = 5;
  call.credentials = CredentialsOf(StandardSigningPair());
  return call;
}

bool PrefillTest::Send(const PrefillCall& call, PrefillAnswer& answer,
                       const PrefillCapacities& capacities) {
  answer.messageNumber = -1;
  return SendKlaarzettenBericht(call, answer, capacities);
}

std::vector<HttpRequest> PrefillTest::Received() {
  server_->Stop();
  return server_->Requests();
}

}  // namespace filing_test

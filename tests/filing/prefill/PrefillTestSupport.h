#pragma once
// Shared by the pre-fill client's tests: the loopback server, the documents of one filer as the
// message documents build them (the reviewed golden files), a key pair made at run time, and the
// call put together from them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "filing/prefill/QmvSoap.h"
#include "tests/filing/server/PrefillReplies.h"
#include "tests/filing/server/SigningPair.h"
#include "tests/filing/server/TestPki.h"
#include "tests/filing/server/TlsTestServer.h"

namespace filing_test {

// The golden documents of one filer (message, metadata) from the source tree.
std::string GoldenDocument(const std::string& name);
const std::string& SingleMessage();
const std::string& SingleMetadata();

// The credentials source over a pair.
SigningCredentialsSource CredentialsOf(const SigningPair& pair);

class PrefillTest : public testing::Test {
 protected:
  void StartServer(Identity identity = Identity::kLocalhost);
  // The call to the server with the filer's documents, the test CA, 5 seconds and the standard
  // pair.
  PrefillCall Call();
  // Runs the call; the answer's message number is preset to -1 as the client does.
  bool Send(const PrefillCall& call, PrefillAnswer& answer,
            const PrefillCapacities& capacities = {});
  // The requests the server received, after it stopped.
  std::vector<HttpRequest> Received();

  std::unique_ptr<TlsTestServer> server_;
  std::string endpoint_;
  std::string message_ = SingleMessage();
  std::string metadata_ = SingleMetadata();
  std::string caFile_ = StandardPki::Get().CaFile();
};

}  // namespace filing_test

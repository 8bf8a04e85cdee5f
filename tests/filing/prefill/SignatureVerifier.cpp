#include "tests/filing/prefill/SignatureVerifier.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <memory>
#include <mutex>

namespace filing_test {

namespace {

bool InitialiseOnce() {
  static bool ready = false;
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    ready = xmlSecInit() >= 0 && xmlSecCryptoAppInit(nullptr) >= 0 && xmlSecCryptoInit() >= 0;
  });
  return ready;
}

}  // namespace

SignatureCheck VerifyWsSecuritySignature(const std::string& envelope,
                                         const std::string& certificatePem) {
  SignatureCheck check;
  if (!InitialiseOnce()) {
    check.error = "xmlsec cannot start";
    return check;
  }
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(envelope.data(), static_cast<int>(envelope.size()), "request.xml", nullptr,
                    XML_PARSE_NONET),
      xmlFreeDoc);
  if (document == nullptr) {
    check.error = "the request is not well-formed XML";
    return check;
  }
  xmlNodePtr root = xmlDocGetRootElement(document.get());
  // The references name their elements by wsu:Id.
  const xmlChar* ids[] = {BAD_CAST "Id", nullptr};
  xmlSecAddIDs(document.get(), root, ids);
  xmlNodePtr signature = xmlSecFindNode(root, xmlSecNodeSignature, xmlSecDSigNs);
  if (signature == nullptr) {
    check.error = "no ds:Signature";
    return check;
  }
  const std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> context(
      xmlSecDSigCtxCreate(nullptr), xmlSecDSigCtxDestroy);
  context->signKey =
      xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(certificatePem.data()),
                                   static_cast<xmlSecSize>(certificatePem.size()),
                                   xmlSecKeyDataFormatCertPem, nullptr, nullptr, nullptr);
  if (context->signKey == nullptr) {
    check.error = "the certificate cannot be read";
    return check;
  }
  if (xmlSecDSigCtxVerify(context.get(), signature) < 0) {
    check.error = "xmlsec could not process the signature";
    return check;
  }
  bool referencesValid = true;
  const xmlSecSize count = xmlSecPtrListGetSize(&context->signedInfoReferences);
  for (xmlSecSize i = 0; i < count; ++i) {
    auto* reference = static_cast<xmlSecDSigReferenceCtxPtr>(
        xmlSecPtrListGetItem(&context->signedInfoReferences, i));
    check.references.emplace_back(
        reference->uri != nullptr ? reinterpret_cast<const char*>(reference->uri) : "");
    const bool valid = reference->status == xmlSecDSigStatusSucceeded;
    check.referencesValid.push_back(valid);
    referencesValid = referencesValid && valid;
  }
  check.valid = context->status == xmlSecDSigStatusSucceeded && referencesValid;
  if (!check.valid) check.error = "the signature does not verify";
  return check;
}

}  // namespace filing_test

#include "filing/SoapInterface.h"

#include <sys/socket.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/text/Cp1252.h"
#include "filing/ServerCertificateRule.h"
#include "filing/TransferStop.h"
#include "filing/TransportGuard.h"
#include "filing/soap/Namespaces.h"
#include "soapH.h"

namespace {

constexpr char kXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The envelope of the PIN path: the encodingStyle attribute, a header with the user and the
// password (in that order, as element text, so they are escaped on output), and the body with the
// message element. The envelope's prefix is declared here because the context writes the DOM
// as built.
soap_dom_element BuildEnvelope(soap* context, const std::string& user, const std::string& password,
                               soap_dom_element& message) {
  soap_dom_element envelope(context, soap_ns::kSoapEnvelope, "SOAP-ENV:Envelope");
  envelope.att("xmlns:SOAP-ENV") = soap_ns::kSoapEnvelope;
  envelope.att("encodingStyle") = soap_ns::kSoapEncoding;
  soap_dom_element& header = envelope.elt(soap_ns::kSoapEnvelope, "SOAP-ENV:Header");
  header.elt(nullptr, "UserId") = user;
  header.elt(nullptr, "Wachtwoord") = password;
  envelope.elt(soap_ns::kSoapEnvelope, "SOAP-ENV:Body").add(message);
  return envelope;
}

bool IsHttpError(int status) { return status >= 400 && status <= 599; }

}  // namespace

CSoapInterface::CSoapInterface() = default;

CSoapInterface::~CSoapInterface() { static_cast<void>(closeSoapMessage()); }

void CSoapInterface::SetResult(ResultSlot slot, std::string_view text) {
  results_[slot].assign(text.substr(0, kSlotCapacity));
}

bool CSoapInterface::openSoapMessage() {
  // The DOM is written as built (SOAP_DOM_ASIS): a message that declares its own namespaces
  // keeps exactly those declarations inside the envelope.
  context_ = NewSoapContext(SOAP_C_UTFSTRING | SOAP_DOM_NODE,
                            SOAP_C_UTFSTRING | SOAP_XML_TREE | SOAP_XML_NIL | SOAP_DOM_ASIS);
  if (!context_) return false;
  context_->socket_flags = MSG_NOSIGNAL;
  setNamespaces();
  return isReady();
}

bool CSoapInterface::closeSoapMessage() {
  context_.reset();
  return true;
}

bool CSoapInterface::WriteDom(const soap_dom_element& dom, std::string& text) {
  soap* context = context_.get();
  std::ostringstream out;
  context->os = &out;
  const int result = soap_write_xsd__anyType(context, &dom);
  context->os = nullptr;
  if (result != SOAP_OK || !out) return false;
  text = out.str();
  return true;
}

bool CSoapInterface::createSoapEnvelope(SoapRequest& request) {
  soap* context = context_.get();
  if (context == nullptr || request.message.empty()) return false;

  soap_dom_element message(context);
  std::istringstream in(request.message);
  context->is = &in;
  const int parsed = soap_read_xsd__anyType(context, &message);
  context->is = nullptr;
  if (parsed != SOAP_OK) return false;

  if (testMode_ && !request.dumpFileName.empty()) {
    writeResponseFile(BuildEnvelope(context, kSecretMask, kSecretMask, message),
                      request.dumpFileName);
  }

  std::string envelopeText;
  if (!WriteDom(BuildEnvelope(context, cp1252::ToUtf8(request.user),
                              cp1252::ToUtf8(request.password), message),
                envelopeText)) {
    return false;
  }
  request.message = kXmlDeclaration + envelopeText;
  return true;
}

bool CSoapInterface::sendSoapMessage(SoapRequest& request) {
  soap* context = context_.get();
  if (context == nullptr || request.message.empty()) return false;

  if (const char* refusal = EndpointRefusal(request.endpoint)) {
    soap_set_sender_error(context, tls_check::kTlsFaultString, refusal, SOAP_SSL_ERROR);
    handleConnectionError();
    return false;
  }
  if (SetupServerAuthenticatedTls(context, request.caFile.c_str(),
                                  ExchangeLimits{request.deadline, kMaxReplyBytes}) != SOAP_OK) {
    handleConnectionError();
    return false;
  }
  context->connect_timeout = request.connectTimeout;
  context->send_timeout = request.sendTimeout;
  context->recv_timeout = request.receiveTimeout;

  soap_dom_element reply(context);
  const TransferStopScope stoppable(request.stop, context);
  const bool transported = soap_connect(context, request.endpoint.c_str(), "") == SOAP_OK &&
                           soap_send(context, request.message.c_str()) == SOAP_OK &&
                           soap_end_send(context) == SOAP_OK &&
                           soap_begin_recv(context) == SOAP_OK &&
                           soap_in_xsd__anyType(context, nullptr, &reply, nullptr) != nullptr &&
                           soap_end_recv(context) == SOAP_OK && soap_closesock(context) == SOAP_OK;
  // An HTTP error status is the answer's error number when gSOAP went on to read the body (it does
  // for 500) and failed on it.
  const int httpError = IsHttpError(context->status) ? context->status : 0;
  if (!transported) {
    // A limit of the guard is the reason, whatever gSOAP made of the refused read.
    if (RestoreGuardedError(context) == SOAP_OK && httpError != 0) context->error = httpError;
    handleConnectionError();
    soap_closesock(context);
    return false;
  }

  bool result = handleSoapResponse(reply);
  // Only a success status files: an acknowledgement under any other is none, while an error
  // reply keeps its own code.
  const int unsuccessful = RefuseUnsuccessfulStatus(context);
  if (result && unsuccessful != SOAP_OK) {
    result = false;
    for (ResultSlot slot : {kMessageId, kRefersToMessageId, kReceiptTime}) SetResult(slot, "");
  }
  if (!result && unsuccessful != SOAP_OK && Result(kResultCode).empty()) {
    SetResult(kResultCode, std::to_string(unsuccessful));
  }
  if (testMode_) {
    const std::filesystem::path folder = std::filesystem::path(request.dumpFileName).parent_path();
    writeResponseFile(reply, (folder / kResponseFileName).string());
  }
  return result;
}

void CSoapInterface::handleConnectionError() {
  if (context_) SetResult(kResultCode, std::to_string(context_->error));
}

void CSoapInterface::writeResponseFile(const soap_dom_element& dom, const std::string& fileName) {
  if (!testMode_ || !context_) return;
  std::string text;
  if (!WriteDom(dom, text)) return;
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  if (!file) return;
  file << FormatDumpText(text);
}

std::string FormatDumpText(std::string_view xml) {
  std::string text;
  text.reserve(xml.size() + xml.size() / 8 + 64);
  if (xml.substr(0, 2) != "<?") {
    text += kXmlDeclaration;
    text += '\n';
  }
  for (std::size_t i = 0; i < xml.size(); ++i) {
    text += xml[i];
    if (xml[i] == '>' && i + 1 < xml.size() && xml[i + 1] == '<') text += '\n';
  }
  return text;
}

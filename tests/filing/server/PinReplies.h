#pragma once
// Replies of the PIN receiving service as the test server sends them: SOAP 1.1 envelopes whose
// body carries the reply fields the program reads (by local name, in any namespace).
#include <optional>
#include <string>
#include <string_view>

namespace filing_test {

// The namespace of the test service's reply elements.
inline constexpr char kReplyNamespace[] =
    "http://schemas.cijnshuis.example/schemas/ontvangst/2013/01";

// A SOAP 1.1 envelope around the body's XML (UTF-8).
std::string SoapEnvelope(std::string_view bodyXml);

// An acknowledgement: ResponseType "acknowledgement", MessageId, RefersToMessageId and
// DatumTijdOntvangst.
std::string PinAcknowledgement(std::string_view messageId, std::string_view refersTo,
                               std::string_view receiptTime);

// An error reply: ResponseType "error", MessageId, and Code / Description when given. Texts are
// UTF-8 and escaped here.
std::string PinErrorReply(std::string_view messageId, std::optional<std::string> code,
                          std::optional<std::string> description);

// XML text escaping of &, <, > and ".
std::string EscapeXml(std::string_view text);

}  // namespace filing_test

#include "tests/filing/server/PinReplies.h"

#include "core/text/Markup.h"

namespace filing_test {

std::string EscapeXml(std::string_view text) { return markup::Escaped(text); }

std::string SoapEnvelope(std::string_view bodyXml) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<soap:Body>" +
         std::string(bodyXml) + "</soap:Body></soap:Envelope>";
}

namespace {

std::string Field(std::string_view name, std::string_view text) {
  return "<r:" + std::string(name) + ">" + EscapeXml(text) + "</r:" + std::string(name) + ">";
}

std::string Reply(std::string_view fields) {
  return SoapEnvelope("<r:Antwoord xmlns:r=\"" + std::string(kReplyNamespace) + "\">" +
                      std::string(fields) + "</r:Antwoord>");
}

}  // namespace

std::string PinAcknowledgement(std::string_view messageId, std::string_view refersTo,
                               std::string_view receiptTime) {
  return Reply(Field("ResponseType", "acknowledgement") + Field("MessageId", messageId) +
               Field("RefersToMessageId", refersTo) + Field("DatumTijdOntvangst", receiptTime));
}

std::string PinErrorReply(std::string_view messageId, std::optional<std::string> code,
                          std::optional<std::string> description) {
  std::string fields = Field("ResponseType", "error") + Field("MessageId", messageId);
  if (code) fields += "<r:Fout>" + Field("Code", *code);
  if (description) fields += (code ? "" : "<r:Fout>") + Field("Description", *description);
  if (code || description) fields += "</r:Fout>";
  return Reply(fields);
}

}  // namespace filing_test

#include "tests/filing/server/PrefillReplies.h"

#include "tests/filing/server/PinReplies.h"

namespace filing_test {

namespace {

constexpr char kKzb[] = "http://schemas.cijnshuis.example/schemas/qmvba/klaarzettenbericht/2009/11";
constexpr char kMeld[] = "http://schemas.cijnshuis.example/schemas/poort/melding/2009/07";

std::string Element(std::string_view name, const std::optional<std::string>& text) {
  if (!text) return {};
  return "<" + std::string(name) + ">" + EscapeXml(*text) + "</" + std::string(name) + ">";
}

}  // namespace

std::string PrefillReply(const PrefillReplyParts& parts) {
  std::string body = std::string("<kzb:KlaarzettenBerichtResponse xmlns:kzb=\"") + kKzb +
                     "\" xmlns:meld=\"" + kMeld + "\">";
  body += Element("kzb:DatumTijdKlaargezet", parts.placedTime);
  body += Element("kzb:BerichtID", parts.messageId);
  body += Element("kzb:OndertekenURL", parts.signingUrl);
  if (parts.withNotice) {
    body += "<kzb:Melding>";
    body += Element("meld:Classificatie", parts.classification);
    body += Element("meld:Code", parts.code);
    body += Element("meld:Tekst", parts.text);
    body += "</kzb:Melding>";
  }
  body += parts.extraBodyXml;
  body += "</kzb:KlaarzettenBerichtResponse>";
  return SoapEnvelope(body);
}

std::string SoapFault(std::string_view faultString, std::string_view detail) {
  return SoapEnvelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" +
                      EscapeXml(faultString) + "</faultstring><detail>" + EscapeXml(detail) +
                      "</detail></soap:Fault>");
}

}  // namespace filing_test

#pragma once
// Answers of the pre-fill service as the test server sends them: a SOAP 1.1 envelope with
// "kzb:KlaarzettenBerichtResponse", each part optional so that a test can leave any of them out.
#include <optional>
#include <string>
#include <string_view>

namespace filing_test {

struct PrefillReplyParts {
  std::optional<std::string> placedTime = "2013-05-06T10:20:30Z";  // kzb:DatumTijdKlaargezet
  std::optional<std::string> messageId = "KZB-0001";               // kzb:BerichtID
  std::optional<std::string> signingUrl = "https://ondertekenen.cijnshuis.example/teken";
  bool withNotice = true;                                         // kzb:Melding
  std::optional<std::string> classification = "informatief";      // meld:Classificatie
  std::optional<std::string> code = "0";                          // meld:Code
  std::optional<std::string> text = "Uw bericht is klaargezet.";  // meld:Tekst (UTF-8)
  std::string extraBodyXml;  // inside the response element, after the parts
};

// The envelope (UTF-8); texts are escaped here.
std::string PrefillReply(const PrefillReplyParts& parts = {});

// A SOAP 1.1 fault with the fault string and detail.
std::string SoapFault(std::string_view faultString, std::string_view detail);

}  // namespace filing_test

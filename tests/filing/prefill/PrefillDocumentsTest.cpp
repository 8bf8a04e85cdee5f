// The two documents read into the request by the schemas of the pre-fill service: required
// parts, repeated signatures, enumerations, the carrier's id and its one element, and what is
// written back.
#include <gtest/gtest.h>

#include <string>

#include "tests/filing/prefill/PrefillTestSupport.h"

namespace {

using namespace filing_test;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

const std::string kSignature =
    "<ond:Ondertekening><ond:Belanghebbende><pg:Identificatie><idp:Soort>BSN</idp:Soort>"
    "<idp:ID>123456782</idp:ID></pg:Identificatie></ond:Belanghebbende></ond:Ondertekening>";

class PrefillDocuments : public PrefillTest {
 protected:
  // Sends and answers the body the server received ("" when nothing was sent).
  std::string SentBody(PrefillAnswer& answer) {
    StartServer();
    server_->SetDefault(ServerAction::Reply(PrefillReply()));
    [[maybe_unused]] const bool sent = Send(Call(), answer);
    const auto requests = Received();
    return requests.empty() ? std::string() : requests[0].body;
  }
  void ExpectRefused() {
    PrefillAnswer answer;
    EXPECT_EQ(SentBody(answer), "");
    EXPECT_EQ(answer.messageNumber, 3638);
    EXPECT_EQ(answer.errorText.rfind("\nFoutdetails:\n", 0), 0u) << answer.errorText;
  }
};

TEST_F(PrefillDocuments, MetadataWithoutItsRequiredPartsIsRefused) {
  const std::string original = metadata_;
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"<lg:Herkomst>WWW</lg:Herkomst>", ""},
           {"<lg:BerichtStroom>IBPV</lg:BerichtStroom>", ""},
           {"<idp:Soort>BSN</idp:Soort>", ""},
           {"<lg:Herkomst>WWW</lg:Herkomst>", "<lg:Herkomst>www</lg:Herkomst>"},
           {"<idp:Soort>BSN</idp:Soort>", "<idp:Soort>PASPOORT</idp:Soort>"},
           {"<lg:Platform>W</lg:Platform>", "<lg:Platform>X</lg:Platform>"}}) {
    metadata_ = Replace(original, from, to);
    ASSERT_NE(metadata_, original) << from;
    SCOPED_TRACE(from + " -> " + to);
    ExpectRefused();
  }
}

TEST_F(PrefillDocuments, SignaturesAreOneOrMore) {
  const std::size_t start = metadata_.find("<ond:Ondertekeningen>");
  const std::size_t end = metadata_.find("</ond:Ondertekeningen>");
  ASSERT_NE(start, std::string::npos);
  const std::string head = metadata_.substr(0, start) + "<ond:Ondertekeningen>";
  const std::string tail = metadata_.substr(end);

  metadata_ = head + tail;
  ExpectRefused();

  metadata_ = head + kSignature + kSignature + kSignature + tail;
  PrefillAnswer answer;
  const std::string body = SentBody(answer);
  std::size_t count = 0;
  for (std::size_t at = body.find("<ond:Ondertekening>"); at != std::string::npos;
       at = body.find("<ond:Ondertekening>", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 3u);
}

TEST_F(PrefillDocuments, OptionalPartsMayBeMissingAndOrderIsTheSchemas) {
  // Without the optional parts, and the classification before the origin.
  for (const char* part : {"<lg:Tijdvak>", "<lg:InzendApplicatie>", "<lg:Klant>"}) {
    const std::size_t start = metadata_.find(part);
    const std::string close = std::string("</") + (part + 1);
    const std::size_t end = metadata_.find(close);
    ASSERT_NE(start, std::string::npos);
    metadata_.erase(start, end + close.size() - start);
  }
  metadata_ = Replace(metadata_, "<lg:Herkomst>WWW</lg:Herkomst>", "");
  metadata_ = Replace(metadata_, "</lg:Classificatie>",
                      "</lg:Classificatie><lg:Herkomst>WWW</lg:Herkomst>");
  PrefillAnswer answer;
  const std::string body = SentBody(answer);
  ASSERT_NE(body, "") << answer.errorText;
  EXPECT_LT(body.find("<lg:Herkomst>"), body.find("<lg:Classificatie>"));
  for (const char* absent : {"lg:Tijdvak", "lg:InzendApplicatie", "lg:Klant"}) {
    EXPECT_EQ(body.find(absent), std::string::npos) << absent;
  }
}

TEST_F(PrefillDocuments, CarrierKeepsItsOwnIdAndOnlyItsFirstElement) {
  message_ = Replace(message_, "<Bericht>",
                     "<Bericht xmlns:wsu=\"http://docs.oasis-open.org/wss/"
                     "2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\" "
                     "wsu:Id=\"Eigen\">");
  message_ = Replace(message_, "</Bericht>", "<Tweede>weg</Tweede></Bericht>");
  PrefillAnswer answer;
  const std::string body = SentBody(answer);
  ASSERT_NE(body, "") << answer.errorText;
  EXPECT_NE(body.find("wsu:Id=\"Eigen\""), std::string::npos);
  EXPECT_EQ(body.find("Tweede"), std::string::npos);
  // The digest is only taken from the reference to the carrier named "Bericht".
  EXPECT_EQ(answer.messageNumber, 3644);
}

TEST_F(PrefillDocuments, DocumentsThatAreNoXmlAreRefused) {
  for (const char* text : {"niets", "<Bericht>", "<?xml version=\"1.0\"?>"}) {
    message_ = text;
    SCOPED_TRACE(text);
    ExpectRefused();
  }
}

}  // namespace

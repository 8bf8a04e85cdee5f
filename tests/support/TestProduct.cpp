/*
 * Builds the test product's application object with fixed identity values and document kinds, and
 * renders a message map as the text of a MELDING.H header.
 */
#include "tests/support/TestProduct.h"

#include "tests/support/ModelTestHost.h"

TestProductAppl::TestProductAppl() {
  SetTitle("Tarvalon 2013");
  SetTaxYear(2013);
  SetVersionMajor(1);
  SetVersionMinor(10);
  SetBuildNumber(1130);
  SetRevisionNumber(2350);
  SetVersionText("11");
  SetProductCode("XR");
  SetExtraCode("XR");
  SetDocumentTypeCode(0x5852);
  GetProductFile().Set("", "", "XRD", "Verzoek");
  SetDeadlineYearOffset(2);
  DocumentKinds() = TestProductIdentity().documentKinds;
}

std::string MessageSource(const std::map<int, std::string>& messages) {
  std::string text = "#ifndef MELDING_H\n#define MELDING_H\n";
  for (const auto& [number, message] : messages) {
    std::string escaped;
    for (char c : message) {
      if (c == '\n') {
        escaped += "\\n";
      } else if (c == '"' || c == '\\') {
        escaped += '\\';
        escaped += c;
      } else {
        escaped += c;
      }
    }
    // Each message becomes one define whose name and value both carry the number: {5, a newline b}
    // yields MSG_5 with value 5 and the quoted text a\nb.
    text += "#define MSG_" + std::to_string(number) + " " + std::to_string(number) + " \"" +
            escaped + "\"\n";
  }
  return text + "#endif\n";
}

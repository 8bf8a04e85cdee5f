/*
 * Test helpers for the document tests. ServicesWith serves templates from an in-memory map,
 * BuiltTemplates reads them from the built "EFR" archive, and TestProgress hands documents its own
 * clock. DocumentTest fixes the edition and the clock and fills the product tree for a single or a
 * joint filing.
 */
#include "tests/filing/documents/DocumentTestSupport.h"

#include "core/data/FileVersion.h"

DocumentServices ServicesWith(std::map<std::string, std::string> templates) {
  DocumentServices services;
  // The map is moved into the lambda. A name not in it gives nullopt, so a missing template
  // differs from an empty one.
  services.templateEntry =
      [templates = std::move(templates)](std::string_view name) -> std::optional<std::string> {
    const auto found = templates.find(std::string(name));
    if (found == templates.end()) return std::nullopt;
    return found->second;
  };
  services.dataDocumentExtension = ".xml";
  return services;
}

BuiltTemplates::BuiltTemplates() {
  const FixedDataFileContext context("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/");
  // open_ records whether the archive table opened, for IsOpen.
  open_ = archives_.OpenFromTable("EFR", context);
}

DocumentServices BuiltTemplates::Services() {
  DocumentServices services;
  // Captures this, so the returned services must not outlive the BuiltTemplates.
  services.templateEntry = [this](std::string_view name) {
    return archives_.EntryContent(name, "EFR");
  };
  return services;
}

DocumentServices TestProgress::With(DocumentServices services) {
  services.progress = this;
  // Reads the field at each call, so moving now later also affects documents made earlier.
  services.now = [this] { return now; };
  return services;
}

void DocumentTest::SetUp() {
  ProductTreeTest::SetUp();
  host->identity.editionCode = "PUBL";
  // Held by the fixture so the fixed time lasts for the whole test.
  clock = std::make_unique<ScopedClock>(LocalDateTime{2014, 3, 14, 9, 5, 7});
}

void DocumentTest::SingleFiler() {
  Write("/aangever.sNaam", Text("Jan de Vries"));
  Write("/aangever.soFi.sNr", Text("123456782"));
  Write("/aangever.geboorte.dGeboorte", Text("12-05-1960"));
  Write("/aangever.bDone", GomValue::FromBool(true));
}

void DocumentTest::JointRequest() {
  Model().SetFiscalPartner(true);
  // Windows-1252: e acute, o circumflex, the ligature oe (0x9C), u diaeresis, S caron (0x8A),
  // sharp s and the euro sign (0x80).
  Write("/aangever.sNaam", Text("J\xe9r\xf4me \x9cuvre-M\xfcller"));
  Write("/aangever.soFi.sNr", Text("123456782"));
  Write("/aangever.geboorte.dGeboorte", Text("12-05-1960"));
  Write("/partner.sNaam", Text("Zo\xeb \x8apa\xe8"
                               "ek-Stra\xdf"
                               "e \x80"));
  Write("/partner.soFi.sNr", Text("111222333"));
  Write("/partner.geboorte.dGeboorte", Text("00-00-1962"));
  Write("/aangever.verzoekPartnerXRVraag.cAntwoord", GomValue::FromChar('J'));
  Write("/aangever.bDone", GomValue::FromBool(true));
  Write("/partner.bDone", GomValue::FromBool(true));
}

#pragma once
// Who the running program is: its title, product code and tax year, its version, its edition
// (the text of message 1500), its filing deadline and the table of document kinds it accepts.
// The application object keeps one and fills it as it starts; the layers below read it through
// their host (ModelHost::Identity) as a plain value.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Kind masks of the document kinds.
enum DocumentKindMask : int {
  kDocumentOwn = 1,       // the product's own files
  kDocumentTakeOver = 2,  // earlier files that can be taken over
  kDocumentPrefill = 4,   // pre-fill files
};

// A row of the table of data-file kinds the product accepts; row 0 is the product itself.
struct DocumentKind {
  std::string headerText;   // the exact first line of such a file, CR LF and 0x1A included
  std::string extension;    // with its dot: ".XRD"
  std::string description;  // "Tarvalon"
  int typeCode = 0;         // two ASCII letters, first in the high byte
  int year = 0;
  bool enabled = false;
  int kindMask = 0;
};

// The edition that cannot send ("RZEM") and the eleven editions that send with a PIN.
[[nodiscard]] bool IsNoSendEditionCode(std::string_view code);
[[nodiscard]] bool IsPinEditionCode(std::string_view code);

struct ProgramIdentity {
  std::string title;
  std::string productCode;  // two letters: "XR"
  std::uint16_t documentTypeCode = 0;
  int taxYear = 2013;
  std::uint8_t versionMajor = 0;
  std::uint8_t versionMinor = 0;
  std::uint16_t buildNumber = 0;
  std::uint16_t revisionNumber = 0;
  std::string versionText;
  std::string editionCode;  // the text of message 1500 once the messages are open; empty before
  std::string extraCode;
  std::string deadlineDateText;  // a fixed deadline date, or empty: the deadline year rule
  int deadlineYearOffset = 0;
  std::vector<DocumentKind> documentKinds;

  int DeadlineYear() const { return taxYear + deadlineYearOffset; }
  [[nodiscard]] bool IsNoSendEdition() const { return IsNoSendEditionCode(editionCode); }
  [[nodiscard]] bool IsPinEdition() const { return IsPinEditionCode(editionCode); }
  [[nodiscard]] bool IsTestEdition() const { return editionCode == "TEST"; }
  [[nodiscard]] bool IsNonFinalEdition() const { return editionCode == "XXXX"; }
  // The document type code is one of three codes of other products of the maker.
  [[nodiscard]] bool IsKnownProductType() const;
};

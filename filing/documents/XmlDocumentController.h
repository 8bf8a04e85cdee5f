#pragma once
// XML message documents: a message is not assembled by code but filled into a template of the
// "EFR" archive, whose elements name the member their value comes from, its format and the
// facets it must meet (TemplateReader.h, Facets.h). A document controller loads one template,
// expands its repeated elements, fills the bound ones from the model of the current person,
// drops what stayed empty and hands back the message text, or nothing when a value breaks its
// element's facets (the field is reported, and nothing may be sent).
//
//   kind 0 "ediframe.txt"  the message itself        kind 3 "pinmeta.txt"  the PIN message
//   kind 1 "ondertek.txt"                             kind 4 "viatempl.txt" data documents
//   kind 2 "qmvmeta.txt"   the pre-fill metadata      other kinds           no template
//
// The filing message carries every figure of the request the assessment rests on: each person's
// income (foreign wages and benefits included), the couple's pages in the filer's message only,
// the other situations with the foreign rows, and the taxable incomes and the foreign relief as
// computed. A value that breaks its element's rules stops the send, which names the field by the
// element's `label` (the input's label as the user knows it; a template setting, never written
// out). Whatever an input accepts, its element accepts: an input whose value goes into a message
// takes the element's rule at input (the telephone: CPersoon::AcceptValue), and
// tests/filing/documents/InputRulesTest.cpp probes every bound element through its input.
//
// The caller owns the controller (a std::unique_ptr: resetting it releases the document).
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kTemplateMessage = 0;
inline constexpr int kTemplatePrefillMeta = 2;
inline constexpr int kTemplatePinMeta = 3;
inline constexpr int kTemplateDataDocument = 4;

// The file name of a template kind in the "EFR" archive; empty for a kind without one.
std::string_view TemplateFileName(int kind);

// The open progress tracker of a send, as a document moves it.
class DocumentProgress {
 public:
  virtual ~DocumentProgress() = default;
  // Moves the bar within the current step's band.
  virtual void SetStepPercent(int percent) = 0;
  // The user cancelled or the dialog is gone.
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsCancelled() = 0;
};

// What a document needs of the program around it.
struct DocumentServices {
  // The bytes of an entry of the "EFR" archive; nothing when it is missing.
  std::function<std::optional<std::string>(std::string_view name)> templateEntry;
  // The send's progress tracker; null: none (the progress flag then only counts).
  DocumentProgress* progress = nullptr;
  // Monotonic time for the cancel poll.
  std::function<std::chrono::steady_clock::time_point()> now = &std::chrono::steady_clock::now;
  // The extension (with its dot) of data documents a kind-4 document reads.
  std::string dataDocumentExtension;
};

class CAppl;

// The application object's "EFR" archive and its data-document kind; the object outlives the
// documents made with them.
DocumentServices ApplicationDocumentServices(CAppl& application);

// A value that broke its element's facets: the element, the member it was filled from and the
// field as the user knows it (Windows-1252; empty when the template names none).
struct FacetFailure {
  std::string element;
  std::string path;
  std::string label;
};

class XmlDocumentController {
 public:
  virtual ~XmlDocumentController() = default;

  // --- reading direction (data documents of kind 4) ------------------------------------------
  // Reads a data document from a file with the data documents' extension; whether it was read.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ReloadFromFile(std::string_view fileName) = 0;
  // The data document as Windows-1252 text; true when it is not empty and fits the template.
  [[nodiscard, gnu::warn_unused_result]] virtual bool WriteToString(std::string& text) = 0;
  // Merges the data document into the template and stores its values into the model; false when
  // a value is refused or an error was reported meanwhile.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Validate() = 0;

  // --- building a message --------------------------------------------------------------------
  // The message text (UTF-8), valid until the next call; empty when the document is empty, the
  // user cancelled or a value broke its facets (FacetFailures).
  virtual const std::string& GetText() = 0;
  // The fields of the last GetText whose values broke their facets.
  virtual const std::vector<FacetFailure>& FacetFailures() const = 0;

  // --- reading direction ---------------------------------------------------------------------
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasElement(std::string_view name) const = 0;
  // The children of the n-th (from 1) element of that local name of the data document, as text.
  virtual std::string GetValueByPath(std::string_view name, int n) const = 0;

  // Copies the source's element of that local name into this document's element of the same
  // name (used to put the message into the PIN message); true when both hold exactly one.
  [[nodiscard, gnu::warn_unused_result]] virtual bool CopyNodeFrom(XmlDocumentController& source,
                                                                   std::string_view name) = 0;
};

// A document on the template of the kind. A missing or unreadable template gives an empty
// document (its text is empty). `progress`: count and report progress and poll for a cancel;
// `asciiOption`: values are written as plain ASCII unless their element says UTF-8.
std::unique_ptr<XmlDocumentController> CreateXmlDocumentController(int kind, bool progress,
                                                                   bool asciiOption,
                                                                   DocumentServices services);

#pragma once
// The document controller of XmlDocumentController.h on the program's XML tree: it owns the
// template document (and, for kind 4, a data document), builds the message text from the
// template and reports the fields whose values break their facets.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filing/documents/TemplateReader.h"
#include "filing/documents/XmlDocumentController.h"
#include "filing/documents/XmlNodes.h"

class WxXmlDocumentController final : public XmlDocumentController, private ElementFill {
 public:
  // The cancel check of the progress dialog runs at most this often, however many elements.
  static constexpr std::chrono::milliseconds kProgressInterval{100};

  WxXmlDocumentController(int kind, bool progress, bool asciiOption, DocumentServices services);

  [[nodiscard, gnu::warn_unused_result]] bool ReloadFromFile(std::string_view fileName) override;
  [[nodiscard, gnu::warn_unused_result]] bool WriteToString(std::string& text) override;
  [[nodiscard, gnu::warn_unused_result]] bool Validate() override;
  const std::string& GetText() override;
  const std::vector<FacetFailure>& FacetFailures() const override { return failures_; }
  [[nodiscard, gnu::warn_unused_result]] bool HasElement(std::string_view name) const override;
  std::string GetValueByPath(std::string_view name, int n) const override;
  [[nodiscard, gnu::warn_unused_result]] bool CopyNodeFrom(XmlDocumentController& source,
                                                           std::string_view name) override;

  // The template tree as read (tests look at the template language through it).
  const XmlDocumentTree& TemplateDocument() const { return template_; }
  int ProgressTotal() const { return progressTotal_; }
  int ProgressDone() const { return progressDone_; }

 private:
  // ElementFill
  std::string ValueText(const WxXmlElement& element) override;
  [[nodiscard]] bool StepCancelled() override;
  [[nodiscard]] bool Store(const WxXmlElement& element, std::string_view text) override;
  [[nodiscard]] bool MemberAccepts(const WxXmlElement& element, std::string_view text) override;

  // One progress step; true when the user cancelled (polled at most once per interval).
  [[nodiscard]] bool AdvanceProgress();
  // Queues the error naming the fields whose values broke their facets.
  void ReportFacetFailures() const;

  bool progress_;
  int progressTotal_ = 0;
  int progressDone_ = 0;
  bool asciiOption_;
  XmlDocumentTree template_;
  std::unique_ptr<XmlDocumentTree> data_;
  std::string output_;
  int kind_;
  std::chrono::steady_clock::time_point lastProgressCheck_;
  DocumentServices services_;
  std::vector<FacetFailure> failures_;
};

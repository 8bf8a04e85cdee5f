/*
 * Adapts the filing work's XML document controllers to the form engine's send documents. Create
 * copies the stored services for each document. When a progress sink is given, it wraps the sink
 * in a ProgressBridge and points that copy's progress at the bridge. FilingSendDocument then keeps
 * the bridge and the controller together, so the bridge lives as long as the document that reports
 * through it. Embed works only between documents made here.
 */
#include "filing/send/FilingSendDocuments.h"

#include <string>
#include <utility>

#include "core/appl/CAppl.h"

namespace {

// The send's progress as the documents move it.
class ProgressBridge final : public DocumentProgress {
 public:
  explicit ProgressBridge(SendProgressSink& sink) : sink_(sink) {}
  void SetStepPercent(int percent) override { sink_.SetStepPercent(percent); }
  bool IsCancelled() override { return sink_.IsCancelled(); }

 private:
  SendProgressSink& sink_;
};

class FilingSendDocument final : public SendDocument {
 public:
  FilingSendDocument(std::unique_ptr<ProgressBridge> progress,
                     std::unique_ptr<XmlDocumentController> document)
      : progress_(std::move(progress)), document_(std::move(document)) {}

  std::string Text() override { return document_->GetText(); }

  bool Embed(SendDocument& inner, std::string_view element) override {
    // Any other kind of SendDocument has no controller to copy from, so Embed answers false for
    // it.
    auto* other = dynamic_cast<FilingSendDocument*>(&inner);
    return other != nullptr && document_->CopyNodeFrom(*other->document_, element);
  }

 private:
  // Members are destroyed in reverse order of declaration, so declaring the bridge before the
  // controller is what keeps it alive until the controller is gone.
  std::unique_ptr<ProgressBridge> progress_;  // outlives the document, which points at it
  std::unique_ptr<XmlDocumentController> document_;
};

}  // namespace

FilingSendDocuments::FilingSendDocuments(bool asciiOption, DocumentServices services)
    : asciiOption_(asciiOption), services_(std::move(services)) {}

std::unique_ptr<SendDocument> FilingSendDocuments::Create(SendTemplate kind, bool reportProgress,
                                                          SendProgressSink* progress) {
  // A copy per call keeps services_ free of a pointer to one send's bridge.
  DocumentServices services = services_;
  std::unique_ptr<ProgressBridge> bridge;
  // Without a sink, no bridge is made and the copy's progress stays as services_ holds it.
  if (progress != nullptr) {
    bridge = std::make_unique<ProgressBridge>(*progress);
    services.progress = bridge.get();
  }
  std::unique_ptr<XmlDocumentController> document = CreateXmlDocumentController(
      static_cast<int>(kind), reportProgress, asciiOption_, std::move(services));
  // The bridge made above is freed here with the failed call.
  if (!document) return nullptr;
  return std::make_unique<FilingSendDocument>(std::move(bridge), std::move(document));
}

std::unique_ptr<SendDocuments> ApplicationSendDocuments(CAppl& application) {
  return std::make_unique<FilingSendDocuments>(application.QueryXmlOption(),
                                               ApplicationDocumentServices(application));
}

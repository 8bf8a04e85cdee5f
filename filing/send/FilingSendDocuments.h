#pragma once
// The send controllers' message documents (formengine/send/SendServices.h) on the filing work's
// XML message documents (filing/documents/XmlDocumentController.h): the form engine asks for a
// document of a template, the filing work builds it from the "EFR" archive and the model.
#include <memory>

#include "filing/documents/XmlDocumentController.h"
#include "formengine/send/SendServices.h"

class FilingSendDocuments final : public SendDocuments {
 public:
  // asciiOption: the application's XML option (values as plain ASCII unless their element says
  // UTF-8); services: where the templates come from (ApplicationDocumentServices).
  FilingSendDocuments(bool asciiOption, DocumentServices services);

  std::unique_ptr<SendDocument> Create(SendTemplate kind, bool reportProgress,
                                       SendProgressSink* progress) override;

 private:
  bool asciiOption_;
  DocumentServices services_;
};

// The application object's: its XML option and its archive.
std::unique_ptr<SendDocuments> ApplicationSendDocuments(CAppl& application);

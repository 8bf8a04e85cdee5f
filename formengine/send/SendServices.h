#pragma once
// What the send runs need of the filing work besides the web-service clients (which the
// platform factory makes): the XML message documents, filled from the model of the current
// person. The form engine owns these interfaces; the filing work implements them
// (filing/send/FilingSendDocuments.h) and the program's composition root hands that to whoever
// runs the sends (the product's send service). Tests hand in their own.
#include <memory>
#include <string>
#include <string_view>

// The templates of the send paths (their numbers are the message templates' kinds).
enum class SendTemplate : int {
  kMessage = 0,      // "ediframe.txt": the filing message
  kPrefillMeta = 2,  // "qmvmeta.txt": the pre-fill path's logistic metadata
  kPinMeta = 3,      // "pinmeta.txt": the PIN message around the filing message
};

// The send's progress as a document moves it within the current band.
class SendProgressSink {
 public:
  virtual ~SendProgressSink() = default;
  virtual void SetStepPercent(int percent) = 0;
  // The user stopped the send.
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsCancelled() = 0;
};

class SendDocument {
 public:
  virtual ~SendDocument() = default;
  // The message text (UTF-8), built now from the model of the current person; empty when it
  // cannot be (a value that breaks its element's rules was reported to the user, or the user
  // stopped).
  virtual std::string Text() = 0;
  // Puts the inner document's element of that name into this document's element of that name.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Embed(SendDocument& inner,
                                                            std::string_view element) = 0;
};

class SendDocuments {
 public:
  virtual ~SendDocuments() = default;
  // A document on the template, or null when none can be made. With `reportProgress` the
  // document moves the progress while it is filled (and stops when the user cancels).
  virtual std::unique_ptr<SendDocument> Create(SendTemplate kind, bool reportProgress,
                                               SendProgressSink* progress) = 0;
};

#pragma once
// Shared by the document tests: templates handed in as texts or read from the built "EFR"
// archive, a progress tracker with its own clock, and the product tree with a request filled in.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/RepositorySet.h"
#include "core/util/Clock.h"
#include "filing/documents/XmlDocumentController.h"
#include "tests/product/root/ProductTreeFixture.h"

// Templates by file name; a name not given is missing.
DocumentServices ServicesWith(std::map<std::string, std::string> templates);

// The "EFR" archive of the built resource folder.
class BuiltTemplates {
 public:
  BuiltTemplates();
  [[nodiscard]] bool IsOpen() const { return open_; }
  DocumentServices Services();

 private:
  RepositorySet archives_;
  bool open_ = false;
};

// A progress tracker whose clock the test moves.
class TestProgress : public DocumentProgress {
 public:
  void SetStepPercent(int percent) override { percents.push_back(percent); }
  bool IsCancelled() override {
    ++cancelChecks;
    return cancelled;
  }
  // Services whose clock is this tracker's.
  DocumentServices With(DocumentServices services);

  std::vector<int> percents;
  int cancelChecks = 0;
  bool cancelled = false;
  std::chrono::steady_clock::time_point now{};
};

// The product tree with the program's XML option and a fixed clock (14 March 2014, 09:05:07).
class DocumentTest : public ProductTreeTest {
 protected:
  void SetUp() override;

  // A document of the kind on these services, with the product's ASCII option.
  static std::unique_ptr<XmlDocumentController> Make(int kind, DocumentServices services,
                                                     bool progress = false, bool ascii = true) {
    return CreateXmlDocumentController(kind, progress, ascii, std::move(services));
  }
  static GomValue Text(std::string_view text) { return GomValue::FromText(text); }

  // The filer alone, done, with a name, citizen number and birth date.
  void SingleFiler();
  // Fiscal partners filing jointly, both done; names with bytes 0x80-0xFF.
  void JointRequest();

  std::unique_ptr<ScopedClock> clock;
};

#pragma once
// What tests of the generic layer share about this product without linking the product layer:
// an application object with the product's identity and document kinds, and the MELDING.H source
// of a message archive.
#include <map>
#include <string>

#include "core/appl/CAppl.h"
#include "core/root/CGOM.h"

// The generic application object with the product's identity (title, year, versions, code, the
// saved-return kind) and its document kinds. A derived test object registers the singleton at the
// end of its own constructor.
class TestProductAppl : public CAppl {
 protected:
  TestProductAppl();
};

// The product hooks a root answers, answered from plain fields a test sets.
class TestRootBase : public CGOM {
 public:
  GomValue HeeftFiscalePartner() override { return GomValue::FromBool(fiscalPartner); }
  GomValue VDone() override { return GomValue::FromBool(done); }
  bool IsJointRequest() override { return joint; }
  bool SelectPersonBySofiNr(std::string_view key) override {
    selectedKey = std::string(key);
    return true;
  }
  bool OverneemWaarde(std::string_view, std::string_view) override { return true; }
  bool EindeOvernemen() override { return true; }

  bool fiscalPartner = false;
  bool done = false;
  bool joint = false;
  std::string selectedKey;
};

// The MELDING.H text defining the given messages ("\n", '"' and '\\' escaped).
std::string MessageSource(const std::map<int, std::string>& messages);

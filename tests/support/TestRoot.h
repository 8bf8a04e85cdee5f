#pragma once
// A root for tests of the generic layer: the product's pure operations of CGOM answered from plain
// fields a test sets. A test root derives from it and creates its children.
#include <string>
#include <string_view>

#include "core/root/CGOM.h"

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

#pragma once
// The product's application in a test: an XRCAppl made by the product's hooks over the product's
// root, whose tax-model answers are faked (FakeTaxModel, set through model_), with a stub form
// engine. Link tests/product/root/ProductTreeFixture.cpp and tests/core/appl/ApplTestSupport.cpp.
#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "core/appl/ApplSeams.h"
#include "core/iface/IfaceSeams.h"
#include "product/appl/XRProductHooks.h"
#include "product/root/XRCGOM.h"
#include "tests/core/appl/ApplTestSupport.h"
#include "tests/product/StoredMembers.h"
#include "tests/product/root/ProductTreeFixture.h"
#include "tests/support/StubFormEngineHost.h"

namespace producttest {

// The hooks are in place before a test starts the application (StartAll), as the program entry
// puts them; the form engine is the stub unless a fixture puts its own after SetUp.
class ProductFixture : public appltest::ApplFixture {
 protected:
  void SetUp() override {
    ApplFixture::SetUp();
    ProductParts parts;
    parts.makeRoot = [this] {
      auto fake = std::make_unique<FakeTaxModel>();
      model_ = fake.get();
      return std::make_unique<XRCGOM>(std::move(fake));
    };
    productHooks_.emplace(std::move(parts));
    ApplSeams().productHooks = &*productHooks_;
    IfaceSeams().formEngine = &engine_;
  }
  void TearDown() override {
    IfaceSeams().formEngine = nullptr;
    ApplFixture::TearDown();
  }

  std::optional<XRProductHooks> productHooks_;
  StubFormEngineHost engine_;
  FakeTaxModel* model_ = nullptr;  // the root's, once the application made it
};

}  // namespace producttest

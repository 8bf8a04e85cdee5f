#pragma once
// The product's tree with the real tax-model pages and the amounts of 2013 read from the built
// amounts file (the binary defines TARVALON_RESOURCE_DIR), the calculation memo switched on as the
// first read of a screen does.
#include <string>

#include <gtest/gtest.h>

#include "core/data/DataSeams.h"
#include "core/data/FileVersion.h"
#include "core/data/TaxParameters.h"
#include "core/gom/CalcCache.h"
#include "tests/product/root/ProductTreeFixture.h"

class RealRequestTest : public ProductTreeTest {
 protected:
  void SetUp() override {
    realTaxModel = true;
    ProductTreeTest::SetUp();
    ASSERT_TRUE(ControleerResourceVersie(
        FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/"), amounts));
    DataSeams().taxParameters = &amounts;  // put back by the context
    CalcCache::Instance().EnableIfNeeded();
  }

  TaxParameters amounts;
};

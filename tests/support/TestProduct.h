#pragma once
// What tests of the generic layer share about this product without linking the product layer:
// an application object with the product's identity and document kinds, and the MELDING.H source
// of a message archive.
#include <map>
#include <string>

#include "core/appl/CAppl.h"
#include "tests/support/TestRoot.h"

// The generic application object with the product's identity (title, year, versions, code, the
// saved-return kind) and its document kinds. A derived test object registers the singleton at the
// end of its own constructor.
class TestProductAppl : public CAppl {
 protected:
  TestProductAppl();
};

// The MELDING.H text defining the given messages ("\n", '"' and '\\' escaped).
std::string MessageSource(const std::map<int, std::string>& messages);

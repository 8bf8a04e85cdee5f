#pragma once
// The seams of the data files: the loaded tax-year amounts (CurrentTaxParameters(),
// core/data/TaxParameters.h). The application object sets them when it loads the amounts file;
// tests set their own inside a ScopedProgramContext.
class TaxParameters;

struct DataSeamFields {
  const TaxParameters* taxParameters = nullptr;  // the loaded amounts record
};

DataSeamFields& DataSeams();

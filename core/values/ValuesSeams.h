#pragma once
// The seams of the value types: the tax year the date checks use (CurrentTaxYear(),
// core/values/TaxYear.h). Tests set it inside a ScopedProgramContext or through ScopedTaxYear.
struct ValuesSeamFields {
  int taxYear = 2013;  // the year the value checks use
};

ValuesSeamFields& ValuesSeams();

#include "core/values/TaxYear.h"

namespace {

int& TaxYear() {
  static int year = 2013;
  return year;
}

}  // namespace

int CurrentTaxYear() { return TaxYear(); }

void SetCurrentTaxYear(int year) { TaxYear() = year; }

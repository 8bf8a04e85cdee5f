/*
 * The tax year is stored in ValuesSeams().taxYear; ScopedTaxYear saves it when built and writes it
 * back when destroyed.
 */
#include "core/values/TaxYear.h"

#include "core/values/ValuesSeams.h"

int CurrentTaxYear() { return ValuesSeams().taxYear; }

ScopedTaxYear::ScopedTaxYear(int year) : previous_(CurrentTaxYear()) {
  ValuesSeams().taxYear = year;
}

ScopedTaxYear::~ScopedTaxYear() { ValuesSeams().taxYear = previous_; }

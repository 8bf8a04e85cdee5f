#pragma once
// The tax year against which dates and day-months are checked (ProgramContext::taxYear). The
// application object sets it when it starts, tests when they need another year; until then it is
// 2013.
#include "core/util/ProgramContext.h"

inline int CurrentTaxYear() { return Program().taxYear; }

// Sets the tax year for the life of a scope and restores the previous one (tests).
class ScopedTaxYear {
 public:
  explicit ScopedTaxYear(int year) : previous_(CurrentTaxYear()) { Program().taxYear = year; }
  ~ScopedTaxYear() { Program().taxYear = previous_; }
  ScopedTaxYear(const ScopedTaxYear&) = delete;
  ScopedTaxYear& operator=(const ScopedTaxYear&) = delete;

 private:
  int previous_;
};

#pragma once
// The tax year against which dates and day-months are checked (ValuesSeams().taxYear). The
// application object sets it when it starts, tests when they need another year; until then it is
// 2013.
int CurrentTaxYear();

// Sets the tax year for the life of a scope and restores the previous one (tests).
class ScopedTaxYear {
 public:
  explicit ScopedTaxYear(int year);
  ~ScopedTaxYear();
  ScopedTaxYear(const ScopedTaxYear&) = delete;
  ScopedTaxYear& operator=(const ScopedTaxYear&) = delete;

 private:
  int previous_;
};

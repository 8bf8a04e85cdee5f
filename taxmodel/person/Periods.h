#pragma once
// Periods of the marital-status questions: a first and a last day-month of the tax year. Each kind
// is one child of the component that asks for it and decides its own relevance from the answers of
// its siblings; being under the shared "burgerlijkeStaat", each exists once for both persons.
//   burgerlijkeStaat.samenwonend
//     verzorgingPeriode (CVerzorgingPeriode)  in care; starts where living together ended
//     samenwoonPeriode (CSamenwoonPeriode)    living together; the whole year after a reset
//   burgerlijkeStaat.getrouwd
//     getrouwdPeriode (CGetrouwdPeriode)      married, when not married all year
//     adresPeriode (CAdresPeriode)            at a joint address; the whole year once, on request
// The fiscal-partner rules (MaritalStatus.h) combine the tests of CPeriode.
#include <cstdint>

#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CPeriode : public Component {
 public:
  static const MemberTable kMemberTable;  // dmVan, dmTot: the order is a file format
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute dmVan_{*this, GomValue::WithKind(ValueKind::DayMonth)};  // the first day
  Attribute dmTot_{*this, GomValue::WithKind(ValueKind::DayMonth)};  // the last day

  // Relevant and both days filled.
  [[nodiscard, gnu::warn_unused_result]] bool HasInput() override;

  // Each false while the period is not relevant; an empty day starts or ends nowhere, so an
  // unfilled period neither covers the year nor ends early.
  [[nodiscard]] bool StartsOnJan1();
  [[nodiscard]] bool EndsOnDec31();
  [[nodiscard]] bool IsWholeYear();
  [[nodiscard]] bool StartsAfterJan1();
  [[nodiscard]] bool EndsBeforeYearEnd();
};

// Living together: relevant when "zelfdeAdres" is answered J. A reset makes it the whole year.
class CSamenwoonPeriode : public CPeriode {
 public:
  void AfterReset() override;
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // A changed period moves the start of the care period along.
  void AfterMemberChange(const MemberEntry& row) override;
};

// In a care institution: relevant when "opgenomenVerzorgingVraag" is answered J and
// "elkaarsFiscPartnerVraag" is not asked or answered J.
class CVerzorgingPeriode : public CPeriode {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // The care period starts on 1 January when the couple is asked to be each other's fiscal
  // partner, else the day after living together ended; its last day is never set here.
  void SetStartFromCohabitation();
};

// Married: relevant when "heleJaarVraag" is answered N.
class CGetrouwdPeriode : public CPeriode {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// At a joint address: relevant when "gezamenlijkAdres" is answered J.
class CAdresPeriode : public CPeriode {
 public:
  void AfterReset() override { prefilled_ = 0; }
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // Married all year: an empty period becomes the whole year, once between resets, so that a
  // period the user cleared afterwards stays empty.
  void PrefillWholeYearOnce();

 private:
  std::uint8_t prefilled_ = 0;  // in memory only: a loaded file starts from 0
};

#pragma once
// Married ("getrouwd", under the shared "burgerlijkeStaat"): married all year or for a period, the
// joint address and its period, and a divorce request with its date.
//   getrouwd (CGetrouwd: ERRHuwelijksConflict)                children in creation order:
//     heleJaarVraag (CVraag)                                  HJ  married all year
//     getrouwdPeriode (CGetrouwdPeriode)                      GP  the period of marriage
//     gezamenlijkAdres (CGezamenlijkAdresVraag)               GA  a joint address
//     adresPeriode (CAdresPeriode)                            AP  the period at the joint address
//     scheidingsVerzoek (CScheidingsVerzoek)                  SV  a divorce request
//     scheidingsVerzoekDatum (CScheidingsVerzoekDatum)        SD  its date D
// The marital status (MaritalStatus.h) combines the tests of CGetrouwd.
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/person/Periods.h"

class CGetrouwd;

// A question of "getrouwd": reaches its siblings through its parent.
class CGetrouwdVraag : public CVraag {
 protected:
  // The asking component; null for a question hung anywhere else.
  CGetrouwd* Getrouwd() const;
};

// GA (memoised): HJ answered, and GP not asked or filled.
class CGezamenlijkAdresVraag : public CGetrouwdVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  void AfterMemberChange(const MemberEntry& row) override;  // on J: prefills the address period
};

// SV (memoised): GA answered, AP not asked or filled, and the marriage or the joint address did
// not last until 31 December (or there was no joint address).
class CScheidingsVerzoek : public CGetrouwdVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// SD (memoised): SV answered J.
class CScheidingsVerzoekDatum : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // Relevant and the date filled.
  [[nodiscard, gnu::warn_unused_result]] bool HasInput() override;

  Attribute dVerzoekDatum_{*this, GomValue::WithKind(ValueKind::Date)};
  // Bool: the date lies before 1 January five years before the tax year or after its end.
  GomValue ERRNietInRange();
};

class CGetrouwd : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: "burgerlijkeStaat" applies and its answer is 'G'.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // HJ has input, and each of GP, GA, AP, SV, SD that applies has input.
  [[nodiscard, gnu::warn_unused_result]] bool HasInput() override;

  // Bool: "not married all year" contradicts a period of marriage covering the year.
  GomValue ERRHuwelijksConflict();

  // Memoised: married for part of the year only (a late start, or a divorce request in the year).
  [[nodiscard]] bool IsPartYearMarriage();
  // Memoised DayMonths of the marriage within the year; empty when not relevant. The end is empty
  // while a divorce request has no date.
  GomValue PeriodStart();
  GomValue PeriodEnd();

  CVraag& HeleJaar() const { return heleJaar_.At(0); }
  CGetrouwdPeriode& GetrouwdPeriode() const { return getrouwdPeriode_.At(0); }
  CGezamenlijkAdresVraag& GezamenlijkAdres() const { return gezamenlijkAdres_.At(0); }
  CAdresPeriode& AdresPeriode() const { return adresPeriode_.At(0); }
  CScheidingsVerzoek& ScheidingsVerzoek() const { return scheidingsVerzoek_.At(0); }
  CScheidingsVerzoekDatum& ScheidingsVerzoekDatum() const { return scheidingsVerzoekDatum_.At(0); }

 private:
  // D, the date of the divorce request (empty when not asked).
  GomValue RequestDate() const;

  ComponentArrayOf<CVraag> heleJaar_;
  ComponentArrayOf<CGetrouwdPeriode> getrouwdPeriode_;
  ComponentArrayOf<CGezamenlijkAdresVraag> gezamenlijkAdres_;
  ComponentArrayOf<CAdresPeriode> adresPeriode_;
  ComponentArrayOf<CScheidingsVerzoek> scheidingsVerzoek_;
  ComponentArrayOf<CScheidingsVerzoekDatum> scheidingsVerzoekDatum_;
};

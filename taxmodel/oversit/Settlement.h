#pragma once
// The amounts to settle and the deviating payroll tax ("teVerBedragenAfwijkendeLH" of the
// other-situations page): taxes already paid or due that the provisional assessment takes into
// account, and the payroll tax a person computes himself when it is likely to deviate.
//   teVerBedragenAfwijkendeLH (CTeVerBedragenAfwijkendeLH)
//     teVerrekenBedragen (CTeVerrekenBedragen)
//       voorheffing (CVoorheffing)  dividend (CDividend)  bronHeffing (CBronHeffing)
//                                   land (CLandCode)
//       bijdrageZVW (CBijdrageZVW)
//       voorlopigeIBPV (CVoorlopigeIBPV)  teBetalenIBPV  teKrijgenIBPV
//       artiestOfSporterVraag (CArtiestOfSporterVraag)  artiestOfSporterLH (CArtiestOfSporterLH)
//       verrekenVerlies (CVerrekenVerlies)  revisieRente (CRevisieRente)
//     afwijkendeLoonheffing (CAfwijkendeLoonheffing)
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/foreign/CountryTable.h"

class COverSit;

// The amounts without a rule of their own: the base rule.
class CDividend : public CBedrag {};
class CBronHeffing : public CBedrag {};
class CBijdrageZVW : public CBedrag {};
class CTeBetalenIBPV : public CBedrag {};
class CTeKrijgenIBPV : public CBedrag {};
class CVerrekenVerlies : public CBedrag {};

// The country of the foreign tax withheld: the countries flagged B; asked once that tax is
// entered.
class CLandCode : public CLand {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsOffered(const CodeTableRow& row) override;
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;  // memoised
};

class CVoorheffing : public Component {
 public:
  void CreateChildren() override;
  CDividend& Dividend() const { return dividend_.At(0); }
  CBronHeffing& BronHeffing() const { return bronHeffing_.At(0); }
  CLandCode& Land() const { return land_.At(0); }

 private:
  ComponentArrayOf<CDividend> dividend_;
  ComponentArrayOf<CBronHeffing> bronHeffing_;
  ComponentArrayOf<CLandCode> land_;
};

class CVoorlopigeIBPV : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (1 row)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Bool: both amounts of the earlier assessment are above 0.
  GomValue ERRBetalenEnTerugkrijgen();

  CTeBetalenIBPV& TeBetalen() const { return teBetalen_.At(0); }
  CTeKrijgenIBPV& TeKrijgen() const { return teKrijgen_.At(0); }

 private:
  ComponentArrayOf<CTeBetalenIBPV> teBetalen_;
  ComponentArrayOf<CTeKrijgenIBPV> teKrijgen_;
};

// Asked when the person has taxable profit or income from other work (memoised).
class CArtiestOfSporterVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// Asked when the artist question is answered J (memoised).
class CArtiestOfSporterLH : public CBedrag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// The revision interest on bought-off annuities.
class CRevisieRente : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (2 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: its parent applies and the person has an annuity buy-off, benefits, foreign
  // benefits or bought-off annuities.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute wBedrag_{*this, GomValue::WithKind(ValueKind::Number)};
  // Bool: applies, empty, and the domestic wages hold an annuity buy-off.
  GomValue ERRVerplichtVeld();
};

class CTeVerrekenBedragen : public Component {
 public:
  void CreateChildren() override;
  // Memoised: the base rule and the settle selection.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  CVoorheffing& Voorheffing() const { return voorheffing_.At(0); }
  CVoorlopigeIBPV& VoorlopigeIBPV() const { return voorlopigeIBPV_.At(0); }
  CArtiestOfSporterVraag& ArtiestOfSporterVraag() const { return artiestVraag_.At(0); }
  CRevisieRente& RevisieRente() const { return revisieRente_.At(0); }

 private:
  ComponentArrayOf<CVoorheffing> voorheffing_;
  ComponentArrayOf<CBijdrageZVW> bijdrageZVW_;
  ComponentArrayOf<CVoorlopigeIBPV> voorlopigeIBPV_;
  ComponentArrayOf<CArtiestOfSporterVraag> artiestVraag_;
  ComponentArrayOf<CArtiestOfSporterLH> artiestLH_;
  ComponentArrayOf<CVerrekenVerlies> verrekenVerlies_;
  ComponentArrayOf<CRevisieRente> revisieRente_;
};

// The self-computed payroll tax: its parent applies and the deviating selection holds (memoised).
class CAfwijkendeLoonheffing : public CBedrag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CTeVerBedragenAfwijkendeLH : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (2 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the base rule, and the settle or the deviating selection.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  // Text: the title by the section that is open.
  GomValue TXTTeVerBedragenAfwijkendeLH();

  // The selections of the page above (false without one).
  [[nodiscard]] bool SettleSelected() const;
  [[nodiscard]] bool DeviatingSelected() const;

  CTeVerrekenBedragen& TeVerrekenBedragen() const { return teVerrekenBedragen_.At(0); }
  CAfwijkendeLoonheffing& AfwijkendeLoonheffing() const { return afwijkendeLoonheffing_.At(0); }

 private:
  ComponentArrayOf<CTeVerrekenBedragen> teVerrekenBedragen_;
  ComponentArrayOf<CAfwijkendeLoonheffing> afwijkendeLoonheffing_;
};

#pragma once
// The rows of income from abroad (blocks in ForeignBlocks.h): a description, an amount and the
// country; the withholding kinds also hold the foreign tax withheld and, for some countries, a
// question that decides whether that tax may be entered. A row class makes its own children
// first, then its base's, so "bronbelasting" and the questions come before "land".
//   CRegelSpecBuitenland        land (CDubbelBelastLand)
//     CRegelBronBuitenland      bronbelasting (CBronbelasting), land
//       CRegelLoonBronBuitenland   bronbelasting (CLoonBronbelasting),
//                                  pensioenOfUitkeringUitLandVraag,
//                                  werknemerOpSchipOfVliegtuigVraag
//       CRegelSportBronBuitenland  bronbelasting (CSportBronbelasting),
//                                  houdtBuitenlandBelastingInVraag
#include <string>

#include "core/components/CBlok.h"
#include "core/components/ComponentValues.h"
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/foreign/CountryTable.h"

class CBronbelasting;

// A foreign row's country: the countries flagged D.
class CDubbelBelastLand : public CLand {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsOffered(const CodeTableRow& row) override;
  // The flags of the chosen country; empty while the choice does not apply, is not answered or
  // names no offered country.
  std::string ChosenFlags();
  [[nodiscard]] bool HasFlag(char letter);
  [[nodiscard]] bool LacksFlag(char letter) { return !HasFlag(letter); }
};

class CRegelSpecBuitenland : public CRegel {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (shared by the four row classes)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;

  Attribute sOmschrijving_{*this, TextWithMaximum(35)};
  Attribute wBedrag_{*this, GomValue::WithKind(ValueKind::Number)};
  // Text: while the row applies, the chosen country's name.
  GomValue TXTGekozenLand();

  // Applies with description, amount and country all empty / all filled.
  [[nodiscard, gnu::warn_unused_result]] bool IsEmpty() override;
  [[nodiscard, gnu::warn_unused_result]] bool IsComplete() override;

  // The row amount is above 0 (false while the row does not apply).
  [[nodiscard]] bool HasPositiveAmount();
  CDubbelBelastLand& Land() const { return land_.At(0); }
  // The row's withholding; null for a row without one.
  virtual CBronbelasting* Bronbelasting() const { return nullptr; }

 private:
  ComponentArrayOf<CDubbelBelastLand> land_;
};

class CRegelBronBuitenland : public CRegelSpecBuitenland {
 public:
  void CreateChildren() override;
  [[nodiscard, gnu::warn_unused_result]] bool IsEmpty() override;
  [[nodiscard, gnu::warn_unused_result]] bool IsComplete() override;
  // A new row amount writes the withholding back (empty, then its value again), so that what
  // depends on it is asked again; both writes are logged.
  void AfterMemberChange(const MemberEntry& row) override;

  CBronbelasting* Bronbelasting() const override;

 protected:
  ComponentArray bronbelasting_;
};

class CPensioenOfUitkeringUitLandVraag;
class CWerknemerOpSchipOfVliegtuigVraag;
class CHoudtBuitenlandBelastingInVraag;

class CRegelLoonBronBuitenland : public CRegelBronBuitenland {
 public:
  void CreateChildren() override;
  CPensioenOfUitkeringUitLandVraag& PensioenVraag() const { return pensioenVraag_.At(0); }
  CWerknemerOpSchipOfVliegtuigVraag& SchipVraag() const { return schipVraag_.At(0); }

 private:
  ComponentArrayOf<CPensioenOfUitkeringUitLandVraag> pensioenVraag_;
  ComponentArrayOf<CWerknemerOpSchipOfVliegtuigVraag> schipVraag_;
};

class CRegelSportBronBuitenland : public CRegelBronBuitenland {
 public:
  void CreateChildren() override;
  CHoudtBuitenlandBelastingInVraag& HoudtInVraag() const { return houdtInVraag_.At(0); }

 private:
  ComponentArrayOf<CHoudtBuitenlandBelastingInVraag> houdtInVraag_;
};

// The foreign tax withheld on a row's income.
class CBronbelasting : public CBedrag {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (shared by the three classes)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // The row applies and its amount is above 0 (not memoised).
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Bool: the withholding exceeds that share of the row amount (IsTooHigh).
  GomValue WRNBronbelastingTeHoog() { return GomValue::FromBool(IsTooHigh(0.5)); }
  GomValue WRNBronbelasting03TeHoog() { return GomValue::FromBool(IsTooHigh(0.3)); }
  GomValue WRNBronbelasting025TeHoog() { return GomValue::FromBool(IsTooHigh(0.25)); }
  // Bool: applies and the row is empty or complete.
  GomValue ERRRegelOK();

  // Applies, filled and above the row amount times the fraction, rounded up to whole euros.
  [[nodiscard]] bool IsTooHigh(double fraction);

 protected:
  CRegelSpecBuitenland* Row() const;
};

// Asked only when the row's country asks the pension or the ship question and it is answered J.
class CLoonBronbelasting : public CBronbelasting {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;  // memoised
};

// Asked when the sports question is answered J, or, for a country without that question, as soon
// as the row amount is above 0.
class CSportBronbelasting : public CBronbelasting {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;  // memoised
};

// A question of a row for the countries with its flag letter: asked while the row applies, its
// country has the letter and its amount is above 0 (memoised).
class CForeignRowQuestion : public CVraag {
 public:
  explicit CForeignRowQuestion(char flag) : flag_(flag) {}
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

 private:
  char flag_;
};

class CPensioenOfUitkeringUitLandVraag : public CForeignRowQuestion {
 public:
  CPensioenOfUitkeringUitLandVraag() : CForeignRowQuestion(kAsksPension) {}
};

class CWerknemerOpSchipOfVliegtuigVraag : public CForeignRowQuestion {
 public:
  CWerknemerOpSchipOfVliegtuigVraag() : CForeignRowQuestion(kAsksShipOrAircraft) {}
};

class CHoudtBuitenlandBelastingInVraag : public CForeignRowQuestion {
 public:
  CHoudtBuitenlandBelastingInVraag() : CForeignRowQuestion(kAsksSportsWithholding) {}
};

#pragma once
// The assets part of box 3 ("sparenEnBeleggen" under the shared "box3"): nine kinds of assets and
// the debts, the debt threshold, the tax-free capital and the elderly supplement taken off the
// base, and the notional yield.
//   sparenEnBeleggen (CSparenEnBeleggen)        children in creation order:
//     bankGiroSpaarTegoeden bankSpaarBuitenland aandelenObligatiesEd contanten tweedeWoning
//     overigeOnroerendeZaken nietVrijeKaptaalVerzekeringen rechtenUitkeringen overigeBezittingen
//                                               (CBedrag: the nine assets)
//     schulden (CBedrag)                        the debts
//     ouderenToeslag (COuderenToeslag)          the elderly supplement
#include <array>
#include <cstdint>

#include "core/components/GenericValues.h"
#include "core/data/TaxParameters.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CBox3;
class CSparenEnBeleggen;

// The elderly supplement of one qualifying person by the income tested: the first amount within
// the first limit (an empty or Unset income counts as within), the second within the second,
// else nothing.
[[nodiscard]] std::int32_t ElderlySupplementFor(const TaxParameters& amounts,
                                                const GomValue& income);

// The elderly supplement: computed for a single person and for a joint request without an own-home
// balance, entered otherwise.
class COuderenToeslag : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (8 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: its parent applies.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute wBedrag_{*this, GomValue::WithKind(ValueKind::Number)};  // as entered

  // Memoised amount: the supplement the program computes for the filer and, in a joint request
  // without an own-home balance, the partner.
  GomValue FixedBedrag();
  // Memoised Bool: the filer or the partner qualifies for the elderly allowance.
  GomValue VISBlok1();
  // Bool: the program computes the supplement (no fiscal partner, or a joint request without an
  // own-home balance).
  GomValue VISFixedBedrag();
  // Bool: the supplement is entered (a fiscal partner with an own-home balance or without a joint
  // request).
  GomValue VISInvulBedrag();
  // The supplement that counts: FixedBedrag when computed, else the entered amount.
  GomValue Totaal();
  // Bool: the entered amount is below 0 or above twice the first amount.
  GomValue ERRTeVeelOfTeWeinig();
  // Message field: the supplement of a qualifying couple or person.
  GomValue BERBedrag();

 private:
  // The assets part it belongs to; null when hung anywhere else.
  CSparenEnBeleggen* Assets() const;
};

class CSparenEnBeleggen : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (9 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the page applies and "bezittingenVraag" is answered J.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // --- amounts (empty while not applicable) ----------------------------------------------------
  GomValue SchuldenDrempel();     // the debt threshold (the couple's with a fiscal partner)
  GomValue WaardeBezittingen();   // the nine assets; empty when none is filled
  GomValue SchuldenNaDrempel();   // the debts above the threshold, at least 0
  GomValue RendementGrondslag();  // the assets less those debts, at least 0
  GomValue SaldoGrondslag();      // less the tax-free capital, at least 0
  GomValue GrondslagVoordeelSparenEnBeleggen();  // less the elderly supplement, at least 0
  GomValue Totaal();                  // the notional yield in whole euros (0 on a base of 0)
  GomValue Bedrag();                  // Totaal
  GomValue BERHeffingvrijVermogen();  // message field: the tax-free capital

  CBedrag& Asset(int i) const { return assets_.at(static_cast<std::size_t>(i))->At(0); }
  CBedrag& Schulden() const { return schulden_.At(0); }
  COuderenToeslag& OuderenToeslag() const { return ouderenToeslag_.At(0); }
  CBox3* Box3() const;

  static constexpr int kAssetCount = 9;

 private:
  ComponentArrayOf<CBedrag> bankGiroSpaarTegoeden_;
  ComponentArrayOf<CBedrag> bankSpaarBuitenland_;
  ComponentArrayOf<CBedrag> aandelenObligatiesEd_;
  ComponentArrayOf<CBedrag> contanten_;
  ComponentArrayOf<CBedrag> tweedeWoning_;
  ComponentArrayOf<CBedrag> overigeOnroerendeZaken_;
  ComponentArrayOf<CBedrag> nietVrijeKaptaalVerzekeringen_;
  ComponentArrayOf<CBedrag> rechtenUitkeringen_;
  ComponentArrayOf<CBedrag> overigeBezittingen_;
  // ORDER: the nine assets in child order.
  const std::array<ComponentArrayOf<CBedrag>*, kAssetCount> assets_ = {
      &bankGiroSpaarTegoeden_,
      &bankSpaarBuitenland_,
      &aandelenObligatiesEd_,
      &contanten_,
      &tweedeWoning_,
      &overigeOnroerendeZaken_,
      &nietVrijeKaptaalVerzekeringen_,
      &rechtenUitkeringen_,
      &overigeBezittingen_,
  };
  ComponentArrayOf<CBedrag> schulden_;
  ComponentArrayOf<COuderenToeslag> ouderenToeslag_;
};

#pragma once
// Payments for income provisions that reduce box-1 income, of one person, under the box-1 page.
//   reisAftrekLijfrente (CReisAftrekLijfrente: bDone)   applies when this kind was chosen
//     premiesLijfrenten                     annuity premiums
//     lijfrenteReserveringsruimte           annuity under the reservation room
//     lijfrenteOudedagOfStaking             annuity for old age or ending a business
//     lijfrenteInvalideOfKleinKind          annuity for a disabled person or a child
//     premiesInvaliditeitZiekteOngeval      disability, sickness and accident insurance
//     premiesVrijwilligANW                  voluntary survivors' insurance
//     afkoopLijfrenten                      bought-off annuities: income, not a payment
// The amounts (CBedrag) apply exactly when the area does.
#include <array>
#include <cstddef>

#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

// An amount of the area: the table of CBedrag.
class CLijfrenteBedrag : public CBedrag {
 public:
  // Not memoised: its area applies.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};
using CPremiesLijfrenten = CLijfrenteBedrag;
using CLijfrenteReserveringsruimte = CLijfrenteBedrag;
using CLijfrenteOudedagOfStaking = CLijfrenteBedrag;
using CLijfrenteInvalideOfKleinKind = CLijfrenteBedrag;
using CPremiesInvaliditeitZiekteOngeval = CLijfrenteBedrag;
using CPremiesVrijwilligANW = CLijfrenteBedrag;
using CAfkoopLijfrenten = CLijfrenteBedrag;

class CReisAftrekLijfrente : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (3 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the base rule, and the person chose this kind of item.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  // Amounts (not memoised; empty while the box-1 page does not apply or nothing is filled in):
  // the six payments added up; the same without the annuity premiums.
  GomValue BetalingenVoorLijfrentenPerUitkAnderInk();
  GomValue Totaal();

  // The payment amounts in their order, then the bought-off annuities.
  CBedrag& Payment(int i) const { return payments_.at(static_cast<std::size_t>(i))->At(0); }
  static constexpr int kPaymentCount = 6;
  CPremiesLijfrenten& PremiesLijfrenten() const { return premiesLijfrenten_.At(0); }
  CAfkoopLijfrenten& AfkoopLijfrenten() const { return afkoopLijfrenten_.At(0); }

 private:
  ComponentArrayOf<CPremiesLijfrenten> premiesLijfrenten_;
  ComponentArrayOf<CLijfrenteReserveringsruimte> lijfrenteReserveringsruimte_;
  ComponentArrayOf<CLijfrenteOudedagOfStaking> lijfrenteOudedagOfStaking_;
  ComponentArrayOf<CLijfrenteInvalideOfKleinKind> lijfrenteInvalideOfKleinKind_;
  ComponentArrayOf<CPremiesInvaliditeitZiekteOngeval> premiesInvaliditeitZiekteOngeval_;
  ComponentArrayOf<CPremiesVrijwilligANW> premiesVrijwilligANW_;
  ComponentArrayOf<CAfkoopLijfrenten> afkoopLijfrenten_;
  // ORDER: the payments as added up.
  const std::array<const ComponentArrayOf<CLijfrenteBedrag>*, kPaymentCount> payments_ = {
      &premiesLijfrenten_,
      &lijfrenteReserveringsruimte_,
      &lijfrenteOudedagOfStaking_,
      &lijfrenteInvalideOfKleinKind_,
      &premiesInvaliditeitZiekteOngeval_,
      &premiesVrijwilligANW_,
  };
};

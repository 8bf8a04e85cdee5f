#pragma once
// Other box-1 income of one person, under the box-1 page.
//   inkomenOverig (CInkomenOverig: bDone)         applies when other income was chosen
//     ontvangenAlimentOfAfkoop  aftrekbareKostenAliment          alimony received, its costs
//     periodiekeUitkWoning  periodiekeUitkOverig  aftrekbareKostenPeriodiek
//                                                  periodic benefits (home, other), their costs
//     terugontvangen                               deductible items received back
//     overigInkomen                                other income
// The seven amounts (CBedrag) apply exactly when the area does; while it does not they read as
// empty and every total is empty, while the stored amounts stay.
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

// An amount of the area (the table of CBedrag); memoised: applies exactly when its area does.
class COverigBedrag : public CBedrag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};
using COntvangenAlimentOfAfkoop = COverigBedrag;
using CAftrekbareKostenAliment = COverigBedrag;
using CPeriodiekeUitkWoning = COverigBedrag;
using CPeriodiekeUitkOverig = COverigBedrag;
using CAftrekbareKostenPeriodiek = COverigBedrag;
using COverigInkomen = COverigBedrag;

// The items received back: the same rule, asked of the area each time.
class CTerugontvangen : public CBedrag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CInkomenOverig : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (5 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the base rule, and the person chose other income.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  // Amounts (not memoised; empty while nothing is filled in or the area does not apply):
  // alimony less its costs; the periodic benefits; the benefits less their costs.
  GomValue TotaalAliment();
  GomValue TussenTotaalPeriodiek();
  GomValue TotaalPeriodiek();
  // Text: how the screens name the home: the partner's in a joint request, else "uw eigen
  // woning".
  GomValue UwEigenWoningDeWoningvanNaanFipa();

  // Not memoised: the three totals with the items received back and the other income.
  GomValue TotalOtherIncome();

  COntvangenAlimentOfAfkoop& OntvangenAlimentOfAfkoop() const { return ontvangen_.At(0); }
  CAftrekbareKostenAliment& AftrekbareKostenAliment() const { return kostenAliment_.At(0); }
  CPeriodiekeUitkWoning& PeriodiekeUitkWoning() const { return uitkWoning_.At(0); }
  CPeriodiekeUitkOverig& PeriodiekeUitkOverig() const { return uitkOverig_.At(0); }
  CAftrekbareKostenPeriodiek& AftrekbareKostenPeriodiek() const { return kostenPeriodiek_.At(0); }
  CTerugontvangen& Terugontvangen() const { return terugontvangen_.At(0); }
  COverigInkomen& OverigInkomen() const { return overigInkomen_.At(0); }

 private:
  ComponentArrayOf<COntvangenAlimentOfAfkoop> ontvangen_;
  ComponentArrayOf<CAftrekbareKostenAliment> kostenAliment_;
  ComponentArrayOf<CPeriodiekeUitkWoning> uitkWoning_;
  ComponentArrayOf<CPeriodiekeUitkOverig> uitkOverig_;
  ComponentArrayOf<CAftrekbareKostenPeriodiek> kostenPeriodiek_;
  ComponentArrayOf<CTerugontvangen> terugontvangen_;
  ComponentArrayOf<COverigInkomen> overigInkomen_;
};

#pragma once
// The deductions page, one for the couple: the product's request keeps "aftrek" in a shared child
// array; the deductions are joint items, divided between the partners by the calculation.
//   aftrek (CAftrek)                         children in creation order:
//     giften (CBedrag)                       gifts
//     specZorgKosten (CSpecZorgKosten)       specific health-care costs (HealthCare.h)
//     levensOnderhoud (CBedrag)              maintenance of children
//     weekendBezoek (CBedrag)                weekend costs of disabled persons
//     scholing (CBedrag)                     study costs
//     monumentenPand (CBedrag)               costs of a listed building
//     alimentatie (CBedrag)                  alimony and other maintenance obligations
//     durfKapitaal (CBedrag)                 venture capital
//     restantPGA (CBedrag)                   remaining personal deductions of earlier years
// The calculation reads the total, whether there are deductions and whether there is more than one.
#include <array>

#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/RequestFacts.h"
#include "taxmodel/deductions/HealthCare.h"

class CAftrek : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (1 row)

  // The request (handed over by the product when it creates the page) tells whether every
  // person's part of it is done.
  explicit CAftrek(const RequestFacts& request) : request_(request) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the request applies and every person's part of it is done.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};

  // The deductible health-care costs and the eight other items; empty when none is filled or
  // while the page does not apply.
  GomValue TotalDeductions();
  // Applies with a total above 0.
  [[nodiscard]] bool HasDeductions();
  // Applies with a total above 0 made of more than one item: some filled item (0 included) is
  // smaller than the total.
  [[nodiscard]] bool HasMoreThanOneItem();

  CBedrag& Giften() const { return giften_.At(0); }
  CSpecZorgKosten& SpecZorgKosten() const { return specZorgKosten_.At(0); }

 private:
  const RequestFacts& request_;
  // The items in the order the total and the item test take them.
  std::array<GomValue, 9> Items();

  ComponentArrayOf<CBedrag> giften_;
  ComponentArrayOf<CSpecZorgKosten> specZorgKosten_;
  ComponentArrayOf<CBedrag> levensOnderhoud_;
  ComponentArrayOf<CBedrag> weekendBezoek_;
  ComponentArrayOf<CBedrag> scholing_;
  ComponentArrayOf<CBedrag> monumentenPand_;
  ComponentArrayOf<CBedrag> alimentatie_;
  ComponentArrayOf<CBedrag> durfKapitaal_;
  ComponentArrayOf<CBedrag> restantPGA_;
};

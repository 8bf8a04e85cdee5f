#pragma once
// Box 2: the income from a substantial interest in a company, one amount that may be a loss. One
// page for the couple: the product's request keeps "box2" in a shared child array.
//   box2 (CBox2: TeVerdelenBedrag, the remembered amount)
//     aanmBelang (CBedrag)   the income from substantial interest
// The calculation reads the amount; the division between partners asks IsToBeDivided and
// TeVerdelenBedrag, and is asked again (its item emptied) when the amount changed on the screen.
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/RequestFacts.h"

class CBox2 : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (6 rows)

  // The request (handed over by the product when it creates the page) tells whether every
  // person's part of it is done.
  explicit CBox2(const RequestFacts& request) : request_(request) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the request applies and every person's part of it is done.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};

  // The amount made positive (a loss of 5000 gives 5000); empty with an empty amount or while the
  // page does not apply.
  GomValue TeVerdelenBedrag();
  // Bool: not applicable, or no amount other than 0.
  GomValue VISGeenAanmerkelijkBelang();
  // Bool: applies with an amount other than 0.
  GomValue VISWelAanmerkelijkBelang();
  // Remembers the amount (in memory only) when the screen opens; true.
  GomValue ACTSaveValues();
  // When the screen closes with another amount than remembered: empties the division of box 2 in
  // both returns; true.
  GomValue ACTCheckGewijzigd();

  // Applies, something to divide, and a fiscal partner.
  [[nodiscard]] bool IsToBeDivided();

  CBedrag& AanmBelang() const { return aanmBelang_.At(0); }

 private:
  const RequestFacts& request_;
  // The amount ACTSaveValues took; never stored, empty after construction.
  GomValue savedAmount_ = GomValue::WithKind(ValueKind::Number);

  ComponentArrayOf<CBedrag> aanmBelang_;
};

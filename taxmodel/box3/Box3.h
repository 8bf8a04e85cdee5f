#pragma once
// Box 3: savings and investments. One page for the couple: the product's request keeps "box3" in a
// shared child array.
//   box3 (CBox3: the tax-free capital, the page's switches)
//     sparenEnBeleggen (CSparenEnBeleggen, Savings.h)   the assets, debts and notional yield
//     bezittingenVraag (CVraag)                          there are assets
//     beleggingenVraag (CBeleggingenVraag)               there are green investments
//     beleggingen (CBeleggingen)                         the green investments and their maximum
// The calculation takes the yield and the green investments; the division between partners asks
// IsToBeDivided and takes the base; the product's elderly-allowance test reads SaldoGrondslag.
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/RequestFacts.h"
#include "taxmodel/box3/Savings.h"

// Asked once "bezittingenVraag" is answered (memoised).
class CBeleggingenVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// The green investments, exempt up to a maximum (doubled for a couple).
class CBeleggingen : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (3 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: the page applies and "beleggingenVraag" is answered J.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute wGroeneBeleggingen_{*this, GomValue::WithKind(ValueKind::Number)};

  // Bool: the green investments exceed the exempt maximum (the maximum itself is accepted).
  GomValue ERRGroeneBeleggingenTeHoog();
  // Amount: the exempt maximum.
  GomValue TXTMaxVrijGroeneBeleggingen();
};

class CBox3 : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (5 rows)

  // The request (handed over by the product when it creates the page) tells whether every
  // person's part of it is done.
  explicit CBox3(const RequestFacts& request) : request_(request) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the request applies and every person's part of it is done.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};

  // Amount: the tax-free capital without the children's part (the couple's with a fiscal partner).
  GomValue HeffingvrijVermogenExclKinderen();
  // Text: whose minor children the screen asks about.
  GomValue TXTUwMinJrgKndrn_DeMinJrgKndrnUenFipa();
  // Bool: not applicable, or no yield other than 0.
  GomValue VISGeenSparenBeleggen();
  // Bool: a yield other than 0.
  GomValue VISWelSparenBeleggen();

  // Applies, a fiscal partner, and a yield or green investments above 0.
  [[nodiscard]] bool IsToBeDivided();

  CSparenEnBeleggen& SparenEnBeleggen() const { return sparenEnBeleggen_.At(0); }
  CVraag& BezittingenVraag() const { return bezittingenVraag_.At(0); }
  CBeleggingenVraag& BeleggingenVraag() const { return beleggingenVraag_.At(0); }
  CBeleggingen& Beleggingen() const { return beleggingen_.At(0); }

 private:
  const RequestFacts& request_;
  ComponentArrayOf<CSparenEnBeleggen> sparenEnBeleggen_;
  ComponentArrayOf<CVraag> bezittingenVraag_;
  ComponentArrayOf<CBeleggingenVraag> beleggingenVraag_;
  ComponentArrayOf<CBeleggingen> beleggingen_;
};

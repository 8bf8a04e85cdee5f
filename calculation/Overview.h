#pragma once
// The overview of one person's calculation and the outcome of the whole request: the amount of the
// provisional assessment asked for (positive to pay, negative to be refunded), corrected for an
// assessment already imposed, with what the overview screens and the printed request show of it.
//   aangever / partner (the person's return)
//     overzicht (COverzicht: bDone, 34 computed members and the action of its screen)
//       overzichtZvw (COverzichtZvw)   the health-insurance contribution (zvw/ZvwOverview.h)
//       overzZvw (COverzZvw)           its balance against the contribution already assessed
// Every member but the screen's action is a pure function of the tree and empty (false) while
// the overview does not apply: until the whole request is done, and for a partner who does not
// join the request.
#include "core/gom/Attribute.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/RequestFacts.h"

class CBerekenen;
class COverzichtZvw;
class COverzZvw;

class COverzicht : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (36 rows)

  // The request (handed over by the product) tells whether every person's part of it is done.
  explicit COverzicht(const RequestFacts& request) : request_(request) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // "overzichtZvw", "overzZvw".
  void CreateChildren() override;
  // Memoised: the person's return applies, every return of the request is done, and for the
  // partner the request is a joint one.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // The done mark of the overview screen (the untick rules clear it).
  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};

  // --- the outcome (amounts) ------------------------------------------------------------------
  // Tax after credits less the wage tax and the dividend tax; 0 rather than empty.
  GomValue IBPVMinLHPVMinVoorheffing();
  // The provisional assessment: positive to pay, negative to be refunded (not rounded).
  GomValue BedragVoorlopigeAanslag();
  // Whole euros of that, truncated toward zero, without the sign.
  GomValue AbsBedragVoorlopigeAanslag();
  // Wage tax and dividend tax less the tax after credits, plus the credits refunded; 0 rather
  // than empty.
  GomValue BedragTeruggaaf();
  // The aggregate income of boxes 1 to 3.
  GomValue VerzamelInkomen();

  // --- rates (fractions) and the tax per bracket ----------------------------------------------
  GomValue PercSchijf1();
  GomValue PercSchijf2();
  GomValue PercSchijf3();
  GomValue PercSchijf4();
  GomValue PercBelastingAB();
  GomValue PercBelastingVermogen();
  GomValue TariefIB1() { return BracketTax(0); }
  GomValue TariefIB2() { return BracketTax(1); }
  GomValue TariefIB3() { return BracketTax(2); }
  GomValue TariefIB4() { return BracketTax(3); }

  // --- lines of the overview (Bool) -----------------------------------------------------------
  GomValue VisLHVoorheffing();
  GomValue VisTotaalLoonheffing();
  GomValue VISvoorheffingTotaal();
  GomValue VisVoorlopigeIBPV();
  GomValue VisVoorlopigeIBPVBetalen();
  GomValue VisVoorlopigeIBPVKrijgen();
  // The new figure lies between zero and the assessment already imposed.
  GomValue VisBedragVoorlopigeAanslagTekst();
  GomValue VISLetOpBerekendeLoonHeffing();
  GomValue VISHefkortNietGemaximeerd();
  // The credits were cut to the tax.
  GomValue VISHefkortGemaximeerd();
  GomValue VISMogelijkBetalen();
  GomValue VISSchijfLB2();
  GomValue VISSchijfLB3();
  GomValue VISSchijfLB4();
  // The calculation may be inaccurate: a couple, 65 during the year, no deductions of any kind.
  GomValue VISFoutInBerekening();

  // --- warnings and thresholds ----------------------------------------------------------------
  // The assessment is less than one euro either way.
  GomValue WRNNulAanslag();
  // No provisional assessment will be imposed: the figure lies within the no-assessment band and
  // nothing was imposed or assessed before.
  GomValue WRNGeenVoorlopigeAanslag();
  // Whole euros: the assessment threshold and the refund threshold (without its sign).
  GomValue TXTGrens_Aanslag();
  GomValue TXTGrens_Teruggaaf();

  // --- the screen -----------------------------------------------------------------------------
  // The outcome shown: the overview screen's task is done once the user has seen the outcome
  // (its untick rules open it again when the outcome changes), so a request read to its end is
  // complete, also when the program is closed right after. Nothing while the overview does not
  // apply. Always true.
  GomValue ACTUitkomstGezien();

  COverzichtZvw& OverzichtZvw() const;
  COverzZvw& OverzZvw() const;

 private:
  // The income-tax bracket tax of the person's calculation (memoised per bracket).
  GomValue BracketTax(int bracket);
  // The person's calculation; null while the return has none.
  CBerekenen* Calculation() const;
  // A figure of the person's calculation; empty without one.
  GomValue Figure(GomValue (CBerekenen::*member)()) const;
  // The assessment already imposed, to pay and to receive, as entered.
  GomValue ImposedToPay() const;
  GomValue ImposedToReceive() const;
  GomValue DividendTax() const;

  const RequestFacts& request_;
  ComponentArray overzichtZvw_;
  ComponentArray overzZvw_;
};

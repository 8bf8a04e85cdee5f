#pragma once
// The bracket table of one person and the split of an amount over the four brackets of box 1.
//   berekenen (CBerekenen)
//     belastingTabel (CBelastingTabel)   this person's bracket limits (bracket 2 ends later for
//                                        a person born before 1946); no members of its own
// Bracket 1 runs from 0 to the first limit, bracket 2 to the person's second limit, bracket 3 to
// the third limit, bracket 4 above it. Brackets are numbered 0 to 3 here.
#include "core/data/TaxParameters.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

struct BracketLimits {
  GomValue limit1;  // the upper limit of bracket 1
  GomValue width2;  // bracket 2's width for this person
  GomValue width3;  // bracket 3's width for this person
};

// The part of x in the bracket: empty for an empty x, 0 in every bracket for an x of 0 or below.
GomValue BracketPart(const GomValue& x, int bracket, const BracketLimits& limits);
// The tax rate of the bracket (a fraction; premiums apart).
double BracketRate(const TaxParameters& amounts, int bracket);
// The upper limit of bracket 2 for a person born before 1946 or after.
long Bracket2Limit(const TaxParameters& amounts, bool bornBefore1946);

class CBelastingTabel : public Component {
 public:
  void CreateChildren() override {}
  // Applies exactly when its calculation does.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Each is empty (false) while the table does not apply.
  [[nodiscard]] bool BornBefore1946();
  GomValue Bracket2Limit();
  GomValue Bracket2Width();
  GomValue Bracket3Width();
  BracketLimits Limits();
};

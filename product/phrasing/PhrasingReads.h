#pragma once
// What the wordings of "txt" read of the pages and the calculation, behind one seam: the outcome
// and the contribution balance of a person's overview, the own home's balance, the substantial
// interest, the revision interest and the marital status. The pages are read by the member names
// the screens use, so a page the tree does not hold yet reads as empty; tests derive and answer
// from plain fields.
#include "core/values/GomValue.h"

class XRCAangifte;

// The marital status as the wordings tell it (CBurgerlijkeStaat::IsMarried, IsCohabiting,
// IsSingle, asked in that order).
enum class MaritalState { kNone, kMarried, kCohabiting, kSingle };

class PhrasingReads {
 public:
  virtual ~PhrasingReads() = default;

  // COverzicht::BedragVoorlopigeAanslag of the person's "overzicht" (positive: to pay).
  virtual GomValue ProvisionalAssessment(XRCAangifte& person);
  // COverzZvw::ContributionBalance of the person's "overzicht.overzZvw": the contribution due less
  // the contribution already paid (positive: to pay); empty while it does not apply.
  virtual GomValue ContributionBalance(XRCAangifte& person);
  // CEigenWoning::SaldoInkomstenAftrekposten of the shared "box1.eigenWoning" (negative:
  // deductible).
  virtual GomValue OwnHomeBalance(XRCAangifte& filer);
  // The amount of the shared "box2.aanmBelang" (may be negative).
  virtual GomValue SubstantialInterest(XRCAangifte& filer);
  // The amount of the person's "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen.
  // revisieRente".
  virtual GomValue RevisionInterest(XRCAangifte& person);
  // The shared "burgerlijkeStaat".
  virtual MaritalState Marital(XRCAangifte& filer);
};

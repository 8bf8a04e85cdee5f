/*
 * Builds a person's division page: fourteen single-child items, one per joint item, each holding
 * this person's share, plus the page members and the PersonDivision reads the calculation makes.
 * Every accessor takes element 0 of a child array, so CreateChildren must run before any member is
 * asked. IsApplicable is memoised and gates each page member and total: while the return does not
 * apply or DivisionFacts reports no need to divide, flags read false and amounts empty. Deductions
 * are reached through Deduction(), walked in one order for the completeness test and another for
 * the total, and the joint overview amounts are summed over the filer's and the partner's returns.
 */
#include "calculation/division/Verdeling.h"

#include <array>
#include <iterator>

#include "calculation/InputPaths.h"
#include "calculation/division/DeductionShares.h"
#include "calculation/division/JointItemShares.h"
#include "core/components/CAangifte.h"
#include "core/components/ChildArrays.h"
#include "core/root/CGOM.h"
#include "taxmodel/box3/Box3.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/deductions/Deductions.h"
#include "taxmodel/oversit/OverSit.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
// A number-kind value with nothing in it: the result of every amount member while the division
// does not apply, and the start of each sum.
GomValue EmptyAmount() { return GomValue::WithKind(ValueKind::Number); }

// The nine deduction items in the order the total adds them.
constexpr std::array kDeductionsInTotalOrder = {
    JointDeduction::kSpecZorgKosten, JointDeduction::kGiften,      JointDeduction::kLevensOnderhoud,
    JointDeduction::kWeekendBezoek,  JointDeduction::kScholing,    JointDeduction::kMonumentenPand,
    JointDeduction::kRestantPGA,     JointDeduction::kAlimentatie, JointDeduction::kDurfKapitaal,
};

// ORDER: the deductions as the completeness test asks them (VISAlleVeldenGevuld).
constexpr std::array kDeductionsInPageOrder = {
    JointDeduction::kSpecZorgKosten,  JointDeduction::kAlimentatie,
    JointDeduction::kLevensOnderhoud, JointDeduction::kWeekendBezoek,
    JointDeduction::kScholing,        JointDeduction::kGiften,
    JointDeduction::kMonumentenPand,  JointDeduction::kDurfKapitaal,
    JointDeduction::kRestantPGA,
};

// An item that applies must have a value; one that does not apply asks nothing.
bool FilledWhereApplicable(Component& item, const GomValue& value) {
  // Example: an item that does not apply passes whatever its value is; an applicable item with an
  // empty share fails, so a single gap makes VISAlleVeldenGevuld false.
  return !item.IsApplicable() || !value.IsEmpty();
}

}  // namespace

// --- member table ------------------------------------------------------------------------------

// ORDER: the member index is how screens address a member.
constexpr MemberEntry kVerdelingRows[] = {
    AttributeRow<&CVerdeling::bDone_>("bDone"),
    FunctionRow<&CVerdeling::VISAftrekPosten>("VISAftrekPosten"),
    FunctionRow<&CVerdeling::VISBox3>("VISBox3"),
    FunctionRow<&CVerdeling::VISAlleVeldenGevuld>("VISAlleVeldenGevuld"),
    FunctionRow<&CVerdeling::VISMinimaal1Invulrij>("VISMinimaal1Invulrij"),
    FunctionRow<&CVerdeling::TXTMoetEnEwFiscalePartnerMoeten>("TXTMoetEnEwFiscalePartnerMoeten"),
    FunctionRow<&CVerdeling::GezamenlijkeIBPVMinLHPVMinVoorheffing>(
        "GezamenlijkeIBPVMinLHPVMinVoorheffing"),
    FunctionRow<&CVerdeling::GezamenlijkBedrag>("GezamenlijkBedrag"),
};
// Pins the row count to the eight rows the saved format expects; adding or removing a row stops
// the build until this number and the format agree.
static_assert(std::size(kVerdelingRows) == 8);
constinit const MemberTable CVerdeling::kMemberTable{kVerdelingRows, &Component::kMemberTable};

// A function-local static, built on the first call and then the same object for every CVerdeling,
// which is what lets the filer's and the partner's bDone_ hold one value.
ClassValue& CVerdeling::DoneValue() {
  static ClassValue value(ValueKind::Bool);
  return value;
}

// --- tree --------------------------------------------------------------------------------------

void CVerdeling::CreateChildren() {
  // ORDER: creation order, so the saved return's indices.
  CreateSingleChild<CEigenWoningVerdeel>(eigenWoning_, "eigenWoning", this);
  CreateSingleChild<CSpecZorgKostenVerdeel>(specZorgKosten_, "specZorgKosten", this);
  CreateSingleChild<CGiftenVerdeel>(giften_, "giften", this);
  CreateSingleChild<CLevensOnderhoudVerdeel>(levensOnderhoud_, "levensOnderhoud", this);
  CreateSingleChild<CWeekendBezoekVerdeel>(weekendBezoek_, "weekendBezoek", this);
  CreateSingleChild<CScholingVerdeel>(scholing_, "scholing", this);
  CreateSingleChild<CMonumentenPandVerdeel>(monumentenPand_, "monumentenPand", this);
  CreateSingleChild<CAlimentatieVerdeel>(alimentatie_, "alimentatie", this);
  CreateSingleChild<CDurfKapitaalVerdeel>(durfKapitaal_, "durfKapitaal", this);
  CreateSingleChild<CRestantPGAVerdeel>(restantPGA_, "restantPGA", this);
  CreateSingleChild<CAanmBelangVerdeel>(aanmBelang_, "aanmBelang", this);
  CreateSingleChild<CSparenEnBeleggenVerdeel>(sparenEnBeleggen_, "sparenEnBeleggen", this);
  CreateSingleChild<CGroeneBeleggingen>(groeneBeleggingen_, "groeneBeleggingen", this);
  CreateSingleChild<CDividendVerdeel>(dividend_, "dividend", this);
}

bool CVerdeling::IsApplicable() {
  // The cache head is a function-local static shared by every CVerdeling, and MemoisedTruth is
  // also given *this. The base test comes first, so NeedsDistribution is asked only when the
  // return itself applies.
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return Component::IsApplicable() && facts_.NeedsDistribution(); });
}

// The static_cast relies on the division hanging directly under a CAangifte; Parent() must not be
// null.
CAangifte& CVerdeling::PersonReturn() const { return static_cast<CAangifte&>(*Parent()); }

CVerdeling* CVerdeling::FilersDivision() {
  // The filer gets this object; for the partner, the counterpart in the other return is cast,
  // which gives null when that counterpart is missing or is not a CVerdeling.
  if (PersonReturn().IsDeclarant()) return this;
  return dynamic_cast<CVerdeling*>(OtherPersonCounterpart());
}

CEigenWoningVerdeel& CVerdeling::EigenWoning() const {
  // Each accessor takes element 0 of its array, so CreateChildren must have run; the cast relies
  // on the type created there.
  return static_cast<CEigenWoningVerdeel&>(eigenWoning_.At(0));
}
CAanmBelangVerdeel& CVerdeling::AanmBelang() const {
  return static_cast<CAanmBelangVerdeel&>(aanmBelang_.At(0));
}
CSparenEnBeleggenVerdeel& CVerdeling::SparenEnBeleggen() const {
  return static_cast<CSparenEnBeleggenVerdeel&>(sparenEnBeleggen_.At(0));
}
CGroeneBeleggingen& CVerdeling::GroeneBeleggingen() const {
  return static_cast<CGroeneBeleggingen&>(groeneBeleggingen_.At(0));
}
CDividendVerdeel& CVerdeling::Dividend() const {
  return static_cast<CDividendVerdeel&>(dividend_.At(0));
}

CVerdeelBedrag& CVerdeling::Deduction(JointDeduction deduction) const {
  // Starts at specZorgKosten_, so a value outside the listed cases falls back to that item rather
  // than leaving the pointer unset.
  const ComponentArray* array = &specZorgKosten_;
  switch (deduction) {
    case JointDeduction::kSpecZorgKosten:
      array = &specZorgKosten_;
      break;
    case JointDeduction::kGiften:
      array = &giften_;
      break;
    case JointDeduction::kLevensOnderhoud:
      array = &levensOnderhoud_;
      break;
    case JointDeduction::kWeekendBezoek:
      array = &weekendBezoek_;
      break;
    case JointDeduction::kScholing:
      array = &scholing_;
      break;
    case JointDeduction::kMonumentenPand:
      array = &monumentenPand_;
      break;
    case JointDeduction::kRestantPGA:
      array = &restantPGA_;
      break;
    case JointDeduction::kAlimentatie:
      array = &alimentatie_;
      break;
    case JointDeduction::kDurfKapitaal:
      array = &durfKapitaal_;
      break;
  }
  return static_cast<CVerdeelBedrag&>(array->At(0));
}

// --- page members ------------------------------------------------------------------------------

GomValue CVerdeling::VISAftrekPosten() {
  if (!IsApplicable()) return Bool(false);
  // The person's deductions page is found by path; a missing page, or one of another type, counts
  // as nothing to divide.
  auto* deductions = dynamic_cast<CAftrek*>(ChildAtPath(PersonReturn(), calc::path::kDeductions));
  return Bool(deductions != nullptr && deductions->HasDeductions());
}

GomValue CVerdeling::VISBox3() {
  if (!IsApplicable()) return Bool(false);
  auto* box3 = dynamic_cast<CBox3*>(ChildAtPath(PersonReturn(), calc::path::kBox3));
  // Box 3 marked for division decides on its own; otherwise the OverSit page's IsVerdelenMogelijk
  // decides, and a missing page gives false.
  if (box3 != nullptr && box3->IsToBeDivided()) return Bool(true);
  auto* page = dynamic_cast<COverSit*>(ChildAtPath(PersonReturn(), calc::path::kOverSit));
  return Bool(page != nullptr && page->IsVerdelenMogelijk().IsTrue());
}

GomValue CVerdeling::VISMinimaal1Invulrij() {
  if (!IsApplicable()) return Bool(false);
  // True when at least one row of the page applies: the own home, the shared deductions (through
  // VISAftrekPosten), box 2, box 3 or the dividend. GroeneBeleggingen takes no part in this test.
  return Bool(EigenWoning().IsApplicable() || VISAftrekPosten().IsTrue() ||
              AanmBelang().IsApplicable() || SparenEnBeleggen().IsApplicable() ||
              Dividend().IsApplicable());
}

GomValue CVerdeling::VISAlleVeldenGevuld() {
  if (!IsApplicable()) return Bool(false);
  // The own home comes first, then the deductions in page order, then box 2, box 3 and the
  // dividend; the first applicable item without a value returns false at once. Box 2 is tested on
  // SignedShare rather than on a raw wBedrag_.
  if (!FilledWhereApplicable(EigenWoning(), ::Read(EigenWoning().wBedrag_))) return Bool(false);
  for (JointDeduction deduction : kDeductionsInPageOrder) {
    CVerdeelBedrag& item = Deduction(deduction);
    if (!FilledWhereApplicable(item, item.Bedrag())) return Bool(false);
  }
  return Bool(FilledWhereApplicable(AanmBelang(), AanmBelang().SignedShare()) &&
              FilledWhereApplicable(SparenEnBeleggen(), ::Read(SparenEnBeleggen().wBedrag_)) &&
              FilledWhereApplicable(Dividend(), ::Read(Dividend().wBedrag_)));
}

GomValue CVerdeling::TXTMoetEnEwFiscalePartnerMoeten() {
  if (!IsApplicable()) return GomValue::WithKind(ValueKind::Text);
  return GomValue::FromText(RequestIsJoint(*this) ? "en uw fiscale partner moeten" : "moet");
}

GomValue CVerdeling::JointOverviewFigure(const ReadPath& figure) {
  GomValue total = EmptyAmount();
  // The filer and the partner each add the figure read at the given path under their own return,
  // and a missing return is skipped. Example: filer 1200 and partner -300 give 900; filer 1200
  // with the partner's figure unset gives 1200.
  for (CAangifte* person : {FilerReturn(*this), PartnerReturn(*this)}) {
    if (person == nullptr) continue;
    const GomValue value = ReadBelow(*person, figure);
    if (!value.IsUnset()) total = ValueAdd(total, value);  // an absent overview adds nothing
  }
  return total;
}

GomValue CVerdeling::GezamenlijkeIBPVMinLHPVMinVoorheffing() {
  if (!IsApplicable()) return EmptyAmount();
  // This member and GezamenlijkBedrag both go through JointOverviewFigure and differ only in the
  // path they read.
  return JointOverviewFigure(calc::path::kOverviewBalance);
}

GomValue CVerdeling::GezamenlijkBedrag() {
  if (!IsApplicable()) return EmptyAmount();
  return JointOverviewFigure(calc::path::kOverviewAssessment);
}

// --- what the calculation reads ----------------------------------------------------------------

bool CVerdeling::ItemApplies(calc::DivisionItem item) {
  // Maps each item of the calculation to the child whose applicability decides it. The deductions
  // have no single child, so the division's own IsApplicable stands for them. A value outside the
  // enum reaches the final false.
  switch (item) {
    case calc::DivisionItem::kOwnHome:
      return EigenWoning().IsApplicable();
    case calc::DivisionItem::kBox2:
      return AanmBelang().IsApplicable();
    case calc::DivisionItem::kBox3:
      return SparenEnBeleggen().IsApplicable();
    case calc::DivisionItem::kDeductions:
      return IsApplicable();  // the deductions are divided item by item within the total
  }
  return false;
}

// These five forward to the children with no applicability check of their own.
GomValue CVerdeling::HomeBalanceShare() { return EigenWoning().SaldoInkomstenAftrekposten(); }
GomValue CVerdeling::HomeSmallDebtShare() { return EigenWoning().GeringeSchuld(); }
GomValue CVerdeling::NetHomeShare() { return EigenWoning().NetHomeShare(); }
GomValue CVerdeling::Box2Share() { return AanmBelang().SignedShare(); }
GomValue CVerdeling::Box3Share() { return ::Read(SparenEnBeleggen().wBedrag_); }

GomValue CVerdeling::DividedDeductionsTotal() {
  // Returns empty, not zero, while the division does not apply.
  if (!IsApplicable()) return EmptyAmount();
  GomValue total = EmptyAmount();
  for (JointDeduction deduction : kDeductionsInTotalOrder) {
    // An item that does not apply reads empty, so only the applicable shares count.
    total = ValueAdd(total, ::Read(Deduction(deduction).wBedrag_));
  }
  return total;
}

bool CVerdeling::MoreThanOneDividedDeduction() {
  if (!IsApplicable()) return false;
  const GomValue total = DividedDeductionsTotal();
  // A total that is not above 0 returns false before any share is looked at.
  if (!ValueGreater(total, GomValue::FromInt(0))) return false;
  for (JointDeduction deduction : kDeductionsInTotalOrder) {
    const GomValue share = ::Read(Deduction(deduction).wBedrag_);
    // Example: shares of 300 and 200 give a total of 500, and 300 < 500 returns true; a single
    // share of 500 equals the total, no share is smaller, and the result is false. Empty shares
    // are skipped.
    if (!share.IsEmpty() && ValueLess(share, total)) return true;
  }
  return false;
}

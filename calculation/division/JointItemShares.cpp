/*
 * Computes each person's part of the jointly held own home, box-2 interest, box-3 savings, green
 * investments and dividend tax. Every item hangs under a CVerdeling and reaches the person's
 * return through it. Each item memoises its IsApplicable, which always needs the division to apply
 * plus its own condition: a joint amount above 0, or box 2 marked for division. The BER members
 * report the entered share, signed or scaled where the figure needs it, while the item applies,
 * and otherwise the undivided joint amount. The savings base and the green investments also read
 * the other person's or the current person's items, so the two persons' parts fit together.
 */
#include "calculation/division/JointItemShares.h"

#include "calculation/CalcInputs.h"
#include "calculation/division/DivisionRules.h"
#include "calculation/division/Verdeling.h"
#include "core/components/CAangifte.h"
#include "core/gom/CalcCache.h"
#include "core/root/CGOM.h"
#include "taxmodel/box2/Box2.h"
#include "taxmodel/box3/Box3.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/ownhome/OwnHome.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
GomValue EmptyAmount() { return GomValue::WithKind(ValueKind::Number); }
GomValue Zero() { return GomValue::FromInt(0); }

// A memoised amount of an item.
template <class Compute>
GomValue MemoAmount(CalcCache::Head& head, const Component& item, Compute&& compute) {
  return CalcCache::Instance().Memoise(head, item, compute);
}

// A member of a person's overview; empty while there is none.
GomValue OverviewFigure(CAangifte* person, const ReadPath& figure) {
  // Callers pass FilerReturn or PartnerReturn, which may be null. The empty figure then reaches
  // calc::PartnerTakesWhole as an empty side.
  return person != nullptr ? calc::AmountAt(*person, figure) : EmptyAmount();
}

}  // namespace

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kEigenWoningVerdeelRows[] = {
    FunctionRow<&CEigenWoningVerdeel::SaldoInkomstenAftrekposten>("SaldoInkomstenAftrekposten"),
    FunctionRow<&CEigenWoningVerdeel::GeringeSchuld>("GeringeSchuld"),
    FunctionRow<&CEigenWoningVerdeel::BERBedrag>("BERBedrag"),
    FunctionRow<&CEigenWoningVerdeel::BERBedragGeringeSchuld>("BERBedragGeringeSchuld"),
};
// Each table chains to CBedrag's, so the item's own rows come after the inherited ones. The row
// order belongs to a file format, so reordering the rows changes what is written.
constinit const MemberTable CEigenWoningVerdeel::kMemberTable{kEigenWoningVerdeelRows,
                                                              &CBedrag::kMemberTable};

constexpr MemberEntry kAanmBelangVerdeelRows[] = {
    FunctionRow<&CAanmBelangVerdeel::BERBedrag>("BERBedrag"),
};
constinit const MemberTable CAanmBelangVerdeel::kMemberTable{kAanmBelangVerdeelRows,
                                                             &CBedrag::kMemberTable};

constexpr MemberEntry kSparenEnBeleggenVerdeelRows[] = {
    FunctionRow<&CSparenEnBeleggenVerdeel::BERBedrag>("BERBedrag"),
    FunctionRow<&CSparenEnBeleggenVerdeel::BERGrondslag>("BERGrondslag"),
};
constinit const MemberTable CSparenEnBeleggenVerdeel::kMemberTable{kSparenEnBeleggenVerdeelRows,
                                                                   &CBedrag::kMemberTable};

constexpr MemberEntry kGroeneBeleggingenRows[] = {
    FunctionRow<&CGroeneBeleggingen::IsErVoordeelUitSparenEnBeleggen>(
        "IsErVoordeelUitSparenEnBeleggen"),
    FunctionRow<&CGroeneBeleggingen::EvenRedig>("EvenRedig"),
    FunctionRow<&CGroeneBeleggingen::BERBedrag>("BERBedrag"),
};
constinit const MemberTable CGroeneBeleggingen::kMemberTable{kGroeneBeleggingenRows,
                                                             &CBedrag::kMemberTable};

constexpr MemberEntry kDividendVerdeelRows[] = {
    FunctionRow<&CDividendVerdeel::BERBedrag>("BERBedrag"),
};
constinit const MemberTable CDividendVerdeel::kMemberTable{kDividendVerdeelRows,
                                                           &CBedrag::kMemberTable};

// --- what the items share ----------------------------------------------------------------------

CVerdeling* CJointItemShare::Division() const { return dynamic_cast<CVerdeling*>(Parent()); }

// Every IsApplicable override below starts from this and adds its own condition, instead of
// calling Component::IsApplicable itself.
bool CJointItemShare::DivisionApplies() {
  return Division() != nullptr && Component::IsApplicable();  // the parent's applicability
}

// Null when the item is not under a division. BERBedrag of the green investments dereferences it
// only after IsApplicable has held, and IsApplicable requires a division.
CAangifte* CJointItemShare::PersonReturn() const {
  const CVerdeling* division = Division();
  return division != nullptr ? &division->PersonReturn() : nullptr;
}

// --- own home ----------------------------------------------------------------------------------

CEigenWoning* CEigenWoningVerdeel::Home() const { return SharedOwnHome(*this); }

// SaldoAbsoluut is used instead of the signed balance. A balance of -8000 therefore still makes
// the item apply, and the share gets the minus sign in SaldoInkomstenAftrekposten.
bool CEigenWoningVerdeel::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CEigenWoning* home = Home();
    // The balance may be negative: its size decides.
    return DivisionApplies() && home != nullptr && ValueGreater(home->SaldoAbsoluut(), Zero());
  });
}

GomValue CEigenWoningVerdeel::SaldoInkomstenAftrekposten() {
  static CalcCache::Head head;
  return MemoAmount(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // Home() cannot be null here because IsApplicable required it. For example, a share of 3000
    // with a joint balance of -8000 gives -3000.
    return calc::SignedShare(Read(wBedrag_), Home()->SaldoInkomstenAftrekposten());
  });
}

GomValue CEigenWoningVerdeel::GeringeSchuld() {
  static CalcCache::Head head;
  return MemoAmount(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    CEigenWoning* home = Home();
    CGeringeSchuld& lowDebt = home->GeringeSchuld();
    const GomValue share = Read(wBedrag_);
    // The low-debt part is empty, not 0, when that deduction does not apply or no share has been
    // entered.
    if (!lowDebt.IsApplicable() || share.IsEmpty()) return EmptyAmount();
    // Example: a share of 3000 of an absolute balance of 10000 and a low-debt deduction of 500
    // gives 3000 / 10000 x 500 = 150, rounded to whole euros.
    return calc::ProportionalPart(share, home->SaldoAbsoluut(), lowDebt.Bedrag());
  });
}

GomValue CEigenWoningVerdeel::NetHomeShare() {
  static CalcCache::Head head;
  return MemoAmount(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    return ValueSubtract(SaldoInkomstenAftrekposten(), GeringeSchuld());
  });
}

// Not memoised itself, but it relies on the memoised share. An undivided home reports its whole
// balance for this person.
GomValue CEigenWoningVerdeel::BERBedrag() {
  if (IsApplicable()) return SaldoInkomstenAftrekposten();
  CEigenWoning* home = Home();
  return home != nullptr ? home->SaldoInkomstenAftrekposten() : EmptyAmount();
}

GomValue CEigenWoningVerdeel::BERBedragGeringeSchuld() {
  if (IsApplicable()) return GeringeSchuld();
  CEigenWoning* home = Home();
  return home != nullptr ? home->GeringeSchuld().Bedrag() : EmptyAmount();
}

// --- box 2 -------------------------------------------------------------------------------------

GomValue CAanmBelangVerdeel::JointAmount() const {
  // Read from this item's own person return, so each person's item sees the amount in its own box
  // 2.
  CAangifte* person = PersonReturn();
  return person != nullptr ? calc::AmountAt(*person, calc::path::kSubstantialInterest)
                           : EmptyAmount();
}

bool CAanmBelangVerdeel::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CAangifte* person = PersonReturn();
    auto* box2 =
        person != nullptr ? dynamic_cast<CBox2*>(ChildAtPath(*person, calc::path::kBox2)) : nullptr;
    // Applicability depends on box 2 being marked for division, not on the size of the amount, so
    // the item can apply even when the joint amount is 0.
    return DivisionApplies() && box2 != nullptr && box2->IsToBeDivided();
  });
}

GomValue CAanmBelangVerdeel::SignedShare() {
  static CalcCache::Head head;
  return MemoAmount(head, *this, [this] {
    if (!IsApplicable()) return EmptyAmount();
    // With a joint loss the entered share is negated: a share of 2000 of -5000 gives -2000.
    return calc::SignedShare(Read(wBedrag_), JointAmount());
  });
}

GomValue CAanmBelangVerdeel::BERBedrag() { return IsApplicable() ? SignedShare() : JointAmount(); }

// --- box 3 -------------------------------------------------------------------------------------

CSparenEnBeleggen* CSparenEnBeleggenVerdeel::Savings() const {
  CAangifte* person = PersonReturn();
  auto* box3 =
      person != nullptr ? dynamic_cast<CBox3*>(ChildAtPath(*person, calc::path::kBox3)) : nullptr;
  // Null when there is no return or no box 3, and every caller below checks for that.
  return box3 != nullptr ? &box3->SparenEnBeleggen() : nullptr;
}

bool CSparenEnBeleggenVerdeel::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CSparenEnBeleggen* savings = Savings();
    return DivisionApplies() && savings != nullptr && ValueGreater(savings->Bedrag(), Zero());
  });
}

GomValue CSparenEnBeleggenVerdeel::BERBedrag() {
  // While the item applies, the entered share is reported as it stands, without a sign; otherwise
  // the whole savings amount is reported.
  if (IsApplicable()) return Read(wBedrag_);
  CSparenEnBeleggen* savings = Savings();
  return savings != nullptr ? savings->Bedrag() : EmptyAmount();
}

GomValue CSparenEnBeleggenVerdeel::BERGrondslag() {
  CSparenEnBeleggen* savings = Savings();
  if (savings == nullptr) return EmptyAmount();
  const GomValue base = savings->GrondslagVoordeelSparenEnBeleggen();
  // Whether the base is split is decided by the current person's item.
  const ModelRoot* root = RootOf(*this);
  CAangifte* current = root != nullptr ? root->CurrentReturn() : nullptr;
  auto* currentItem = dynamic_cast<CSparenEnBeleggenVerdeel*>(
      current != nullptr ? ChildAtPath(*current, calc::path::kSavingsShare) : nullptr);
  // When the current person's item does not apply, both persons report the whole base unsplit.
  if (currentItem == nullptr || !currentItem->IsApplicable()) return base;
  // Example: a base of 40000, savings of 100000 and a declarant's share of 30000 give the
  // declarant 12000.
  if (PersonReturn()->IsDeclarant()) {
    return calc::ProportionalPart(Read(wBedrag_), savings->Bedrag(), base);
  }
  // The partner has the rest, so the two parts add up to the base exactly.
  auto* filers = dynamic_cast<CSparenEnBeleggenVerdeel*>(OtherPersonCounterpart());
  // The partner gets the base less the counterpart's part, 40000 - 12000 = 28000, so rounding
  // cannot make the two parts miss the base.
  return ValueSubtract(base, filers != nullptr ? filers->BERGrondslag() : EmptyAmount());
}

// --- green investments -------------------------------------------------------------------------

GomValue CGroeneBeleggingen::JointAmount() const {
  CAangifte* person = PersonReturn();
  return person != nullptr ? calc::AmountAt(*person, calc::path::kGreenInvestments) : EmptyAmount();
}

bool CGroeneBeleggingen::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return DivisionApplies() && ValueGreater(JointAmount(), Zero()); });
}

GomValue CGroeneBeleggingen::IsErVoordeelUitSparenEnBeleggen() {
  const CVerdeling* division = Division();
  // True only when this item and the savings item of the same division both apply. BERBedrag then
  // lets the green investments follow the savings share.
  return Bool(IsApplicable() && division != nullptr && division->SparenEnBeleggen().IsApplicable());
}

GomValue CGroeneBeleggingen::EvenRedig() {
  if (!IsApplicable()) return EmptyAmount();
  CSparenEnBeleggenVerdeel& savingsShare = Division()->SparenEnBeleggen();
  CSparenEnBeleggen* savings = savingsShare.Savings();
  if (savings == nullptr) return EmptyAmount();
  // Uses the savings item's wBedrag, not this item's own. Example: a savings share of 60000 of
  // 100000 and green investments of 20000 give 12000.
  return calc::ProportionalPart(Read(savingsShare.wBedrag_), savings->Bedrag(), JointAmount());
}

bool CGroeneBeleggingen::PartnerTakesAll() {
  // Every path that cannot decide returns false, which leaves the whole amount with the declarant
  // in BERBedrag.
  if (!DivisionApplies() || IsErVoordeelUitSparenEnBeleggen().IsTrue()) return false;
  if (JointAmount().IsEmpty()) return false;
  CAangifte* filer = FilerReturn(*this);
  CAangifte* person = PersonReturn();
  const GomValue filerIncome = OverviewFigure(filer, calc::path::kOverviewAggregateIncome);
  GomValue partnerIncome = EmptyAmount();
  // In a joint request the partner's overview gives the income. Otherwise only an entered partner
  // income counts, and only when the question about it was answered yes; in every other case it
  // stays empty.
  if (RequestIsJoint(*this)) {
    partnerIncome = OverviewFigure(PartnerReturn(*this), calc::path::kOverviewAggregateIncome);
  } else if (person != nullptr && AnsweredYesAt(*person, calc::path::kPartnerIncomeQuestion)) {
    partnerIncome = calc::AmountAt(*person, calc::path::kPartnerIncomeEntered);
  }
  ModelRoot* root = RootOf(*this);
  if (root == nullptr) return false;
  // The birth dates come from the root for the taxpayer and the partner, so both persons' items
  // compare the same pair.
  return calc::PartnerTakesWhole(filerIncome, partnerIncome, root->BirthDate(Person::kTaxpayer),
                                 root->BirthDate(Person::kPartner));
}

GomValue CGroeneBeleggingen::BERBedrag() {
  if (!IsApplicable()) return JointAmount();
  if (IsErVoordeelUitSparenEnBeleggen().IsTrue()) {
    CVerdeling* filers = Division()->FilersDivision();
    const bool filerShareFilled =
        filers != nullptr && !Read(filers->SparenEnBeleggen().wBedrag_).IsEmpty();
    // In the divided case the part is reported only once the savings share in the division
    // returned by FilersDivision is filled in. Until then it is empty, not 0.
    return filerShareFilled ? EvenRedig() : EmptyAmount();
  }
  // Not divided with the savings: the whole amount goes to one person.
  const bool declarant = PersonReturn()->IsDeclarant();
  // An exclusive or: the declarant takes the whole amount unless the partner takes all, the
  // partner takes it only when PartnerTakesAll holds, and the other person gets 0.
  return declarant != PartnerTakesAll() ? JointAmount() : Zero();
}

// --- dividend tax ------------------------------------------------------------------------------

GomValue CDividendVerdeel::JointAmount() const {
  const ModelRoot* root = RootOf(*this);
  CAangifte* current = root != nullptr ? root->CurrentReturn() : nullptr;
  // The current person's return comes first, so both persons' items read the same amount. The
  // item's own return is used only when there is no current one.
  if (current == nullptr) current = PersonReturn();
  return current != nullptr ? calc::AmountAt(*current, calc::path::kDividendToDivide)
                            : EmptyAmount();
}

bool CDividendVerdeel::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return DivisionApplies() && ValueGreater(JointAmount(), Zero()); });
}

// Unlike the box-2 share, this share is reported without a sign. IsApplicable has already required
// the joint amount to be above 0.
GomValue CDividendVerdeel::BERBedrag() { return IsApplicable() ? Read(wBedrag_) : JointAmount(); }

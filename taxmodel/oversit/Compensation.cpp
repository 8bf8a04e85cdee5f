/*
 * Models two sections of the page: the compensation scheme and the special situations.
 * CCompRegeling opens only when its parent page's box-1 double-taxation area reports Belgium as
 * filled in. Its general question then gates the special question and the amount, and the VIS
 * functions read that amount to pick which notes show. MayPhrase builds the "mag u" wording, or
 * the partner's name when the partner is the current person. CBijzondereSituaties opens when its
 * own section is selected on the page.
 */
#include "taxmodel/oversit/Compensation.h"

#include <string>

#include "core/gom/CalcCache.h"
#include "core/gom/GomHost.h"
#include "core/root/CGOM.h"
#include "core/values/ValueOps.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/oversit/OverSit.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }

// Null when the parent is not a compensation section, and every child then reports itself not
// applicable.
CCompRegeling* Section(const Component& part) {
  return dynamic_cast<CCompRegeling*>(part.Parent());
}

}  // namespace

constexpr MemberEntry kCompRegelingRows[] = {
    AttributeRow<&CCompRegeling::bDone_>("bDone"),
    FunctionRow<&CCompRegeling::VISNietVanToepassing>("VISNietVanToepassing"),
    FunctionRow<&CCompRegeling::VISSaldoPositief>("VISSaldoPositief"),
    FunctionRow<&CCompRegeling::VISMeldingCompBijzonderVraag>("VISMeldingCompBijzonderVraag"),
    FunctionRow<&CCompRegeling::TXTMagUMagNaamFiPa>("TXTMagUMagNaamFiPa"),
    FunctionRow<&CCompRegeling::TXTMagUMagNaamFiPaCaps>("TXTMagUMagNaamFiPaCaps"),
};
constinit const MemberTable CCompRegeling::kMemberTable{kCompRegelingRows,
                                                        &Component::kMemberTable};

constexpr MemberEntry kBijzondereSituatiesRows[] = {
    AttributeRow<&CBijzondereSituaties::bDone_>("bDone"),
};
constinit const MemberTable CBijzondereSituaties::kMemberTable{kBijzondereSituatiesRows,
                                                               &Component::kMemberTable};

// --- compensation scheme -------------------------------------------------------------------------

void CCompRegeling::CreateChildren() {
  compAlgemeenVraag_.Create("compAlgemeenVraag", this, 1);
  compBijzonderVraag_.Create("compBijzonderVraag", this, 1);
  compRegelingBedrag_.Create("compRegelingBedrag", this, 1);
}

bool CCompRegeling::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // A parent that is not a COverSit page keeps the section closed, and the memo caches that
    // false.
    auto* page = dynamic_cast<COverSit*>(Parent());
    return page != nullptr && Component::IsApplicable() &&
           page->DubbelBel().Box1().BelgieIngevuld().IsTrue();
  });
}

// Reads the one general question directly. Its callers check the section's IsApplicable first.
bool CCompRegeling::GeneralAnsweredYes() { return compAlgemeenVraag_.At(0).AnswerIsYes(); }

bool CCompAlgemeenVraag::IsApplicable() {
  CCompRegeling* section = Section(*this);
  return section != nullptr && section->IsApplicable();
}

bool CCompBijzonderVraag::IsApplicable() {
  CCompRegeling* section = Section(*this);
  // The special question and the amount share this rule: they are only asked after a yes to the
  // general question.
  return section != nullptr && section->IsApplicable() && section->GeneralAnsweredYes();
}

bool CCompRegelingBedrag::IsApplicable() {
  CCompRegeling* section = Section(*this);
  return section != nullptr && section->IsApplicable() && section->GeneralAnsweredYes();
}

GomValue CCompRegeling::VISNietVanToepassing() {
  // An amount of exactly 0 selects this note, and an amount above 0 selects VISSaldoPositief
  // instead.
  return Bool(IsApplicable() && ValueEqualsInt(Read(compRegelingBedrag_.At(0).wBedrag_), 0));
}

GomValue CCompRegeling::VISSaldoPositief() {
  return Bool(IsApplicable() && ValueGreaterThanInt(Read(compRegelingBedrag_.At(0).wBedrag_), 0));
}

GomValue CCompRegeling::VISMeldingCompBijzonderVraag() {
  const GomValue amount = Read(compRegelingBedrag_.At(0).wBedrag_);
  // Same result as VISSaldoPositief, but an empty amount is ruled out before the comparison.
  return Bool(IsApplicable() && !amount.IsEmpty() && ValueGreaterThanInt(amount, 0));
}

GomValue CCompRegeling::MayPhrase(const char* mag) {
  if (!IsApplicable()) return EmptyText();
  ModelRoot* root = RootOf(*this);
  // The partner's name is used only when the current person is the partner and a root is found.
  // Example: "Mag" becomes "Mag", a space and the partner's name; otherwise it is "Mag u".
  if (GomCurrentPerson() == Person::kPartner && root != nullptr) {
    return GomValue::FromText(std::string(mag) + " " + root->Name(Person::kPartner));
  }
  return GomValue::FromText(std::string(mag) + " u");
}

GomValue CCompRegeling::TXTMagUMagNaamFiPa() { return MayPhrase("mag"); }
GomValue CCompRegeling::TXTMagUMagNaamFiPaCaps() { return MayPhrase("Mag"); }

// --- special situations --------------------------------------------------------------------------

void CBijzondereSituaties::CreateChildren() {
  alleenPVVraag_.Create("alleenPVVraag", this, 1);
  prmVolk_.Create("prmVolk", this, 1);
}

bool CBijzondereSituaties::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* page = dynamic_cast<COverSit*>(Parent());
    // Opens on the page's kBijzondereSituaties selection rather than on the Belgium check used by
    // the compensation section.
    return page != nullptr && Component::IsApplicable() &&
           page->Selected(OverSitSection::kBijzondereSituaties);
  });
}

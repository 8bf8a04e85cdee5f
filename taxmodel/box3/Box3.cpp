/*
 * Computes the box 3 page's own values and the applicability of its green-investments question and
 * part. The page applies when its parent applies and every return of the request is done. The
 * green-investments question applies once the assets question has input, and the green-investments
 * part applies once that question is answered yes; each finds the page through a dynamic_cast of
 * its parent. The tax-free capital and the green maximum come from the current tax parameters,
 * using the partner variant or twice the maximum when the filer has a fiscal partner. The yield
 * itself is read from the sparenEnBeleggen child.
 */
#include "taxmodel/box3/Box3.h"

#include <string>

#include "core/components/CTxtRepl.h"
#include "core/data/TaxParameters.h"
#include "core/gom/CalcCache.h"
#include "core/root/CGOM.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/common/ValueHelpers.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
GomValue EmptyAmount() { return GomValue::WithKind(ValueKind::Number); }

}  // namespace

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kBox3Rows[] = {
    AttributeRow<&CBox3::bDone_>("bDone"),
    FunctionRow<&CBox3::HeffingvrijVermogenExclKinderen>("HeffingvrijVermogenExclKinderen"),
    FunctionRow<&CBox3::TXTUwMinJrgKndrn_DeMinJrgKndrnUenFipa>(
        "TXTUwMinJrgKndrn_DeMinJrgKndrnUenFipa"),
    FunctionRow<&CBox3::VISGeenSparenBeleggen>("VISGeenSparenBeleggen"),
    FunctionRow<&CBox3::VISWelSparenBeleggen>("VISWelSparenBeleggen"),
};
constinit const MemberTable CBox3::kMemberTable{kBox3Rows, &Component::kMemberTable};

constexpr MemberEntry kBeleggingenRows[] = {
    AttributeRow<&CBeleggingen::wGroeneBeleggingen_>("wGroeneBeleggingen"),
    FunctionRow<&CBeleggingen::ERRGroeneBeleggingenTeHoog>("ERRGroeneBeleggingenTeHoog"),
    FunctionRow<&CBeleggingen::TXTMaxVrijGroeneBeleggingen>("TXTMaxVrijGroeneBeleggingen"),
};
constinit const MemberTable CBeleggingen::kMemberTable{kBeleggingenRows, &Component::kMemberTable};

// --- CBox3 -------------------------------------------------------------------------------------

void CBox3::CreateChildren() {
  // ORDER: creation order, so the saved return's indices.
  sparenEnBeleggen_.Create("sparenEnBeleggen", this, 1);
  // Each array gets exactly one element, which the header's At(0) accessors depend on.
  bezittingenVraag_.Create("bezittingenVraag", this, 1);
  beleggingenVraag_.Create("beleggingenVraag", this, 1);
  beleggingen_.Create("beleggingen", this, 1);
}

bool CBox3::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    return Parent() != nullptr && Parent()->IsApplicable() && request_.AllReturnsDone();
  });
}

// The result is empty while the page does not apply or no current parameters exist; otherwise it
// is a whole amount, taken from the partner parameter when there is a fiscal partner.
GomValue CBox3::HeffingvrijVermogenExclKinderen() {
  const TaxParameters* amounts = CurrentTaxParameters();
  if (!IsApplicable() || amounts == nullptr) return EmptyAmount();
  return GomValue::FromInt(amounts->Get(FilerHasFiscalPartner(*this) ? tpTaxFreeCapitalPartner
                                                                     : tpTaxFreeCapitalSingle));
}

// An empty Text is returned while not applicable; with a partner, the wording's partner name is
// appended, and that name is empty when the root has no wording.
GomValue CBox3::TXTUwMinJrgKndrn_DeMinJrgKndrnUenFipa() {
  if (!IsApplicable()) return GomValue::WithKind(ValueKind::Text);
  if (!FilerHasFiscalPartner(*this)) return GomValue::FromText("uw minderjarige kinderen");
  return GomValue::FromText("de minderjarige kinderen van u of " + PartnerWordingName(*this));
}

// Bedrag is the notional yield, so a filled yield of 0 gives false, just as an empty one does.
GomValue CBox3::VISWelSparenBeleggen() {
  const GomValue yield = SparenEnBeleggen().Bedrag();
  return Bool(IsApplicable() && !yield.IsEmpty() && ValueNotEqualsInt(yield, 0));
}

// VISWelSparenBeleggen already includes IsApplicable, so exactly one of the two switches is true.
GomValue CBox3::VISGeenSparenBeleggen() {
  return Bool(!IsApplicable() || !VISWelSparenBeleggen().IsTrue());
}

// Either a positive yield or positive green investments is enough, so green investments with no
// yield still lead to a division.
bool CBox3::IsToBeDivided() {
  return IsApplicable() && FilerHasFiscalPartner(*this) &&
         (ValueGreaterThanNumber(SparenEnBeleggen().Bedrag(), 0) ||
          ValueGreaterThanNumber(Read(Beleggingen().wGroeneBeleggingen_), 0));
}

// --- the green investments ---------------------------------------------------------------------

bool CBeleggingenVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // The parent must be a CBox3; anywhere else the cast gives null and the question does not
    // apply.
    auto* page = dynamic_cast<CBox3*>(Parent());
    return page != nullptr && page->IsApplicable() && page->BezittingenVraag().HasInput();
  });
}

bool CBeleggingen::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* page = dynamic_cast<CBox3*>(Parent());
    return page != nullptr && page->IsApplicable() && page->BeleggingenVraag().AnswerIsYes();
  });
}

// With a fiscal partner the parameter is doubled, so a maximum of 1000 gives 2000.
GomValue CBeleggingen::TXTMaxVrijGroeneBeleggingen() {
  const TaxParameters* amounts = CurrentTaxParameters();
  if (!IsApplicable() || amounts == nullptr) return EmptyAmount();
  const long maximum = amounts->Get(tpGreenInvestmentExemptionMax);
  return GomValue::FromInt(FilerHasFiscalPartner(*this) ? 2 * maximum : maximum);
}

// The comparison is strictly greater, and the error stays false while the part does not apply,
// whatever was entered.
GomValue CBeleggingen::ERRGroeneBeleggingenTeHoog() {
  return Bool(IsApplicable() &&
              ValueGreater(Read(wGroeneBeleggingen_), TXTMaxVrijGroeneBeleggingen()));
}

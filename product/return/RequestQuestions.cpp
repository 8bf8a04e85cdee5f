/*
 * Decides when the request's small question components apply, and whether the request text reports
 * a joint request. Each test climbs to the product root for the filer's request and the partner's
 * request. A missing root, filer or applicable partner makes the test false. CVerzoekTekst and
 * CAfsluiting memoise their answer in the calculation cache, which every ChildReads write clears,
 * so the answer follows the latest input.
 */
#include "product/return/RequestQuestions.h"

#include "core/components/CVerzend.h"
#include "core/gom/CalcCache.h"
#include "product/return/ChildReads.h"
#include "product/return/XRCAangifte.h"
#include "product/root/XRCGOM.h"

namespace {

namespace path = product_path;

// The partner's request when it applies; null otherwise.
XRCPartner* ApplicablePartner(const Component& question) {
  XRCGOM* root = ProductRootOf(question);
  XRCPartner* partner = root != nullptr ? root->PartnerRequest() : nullptr;
  // A partner request that exists but does not apply counts as none.
  return partner != nullptr && partner->IsApplicable() ? partner : nullptr;
}

bool HasName(XRCAangifte& request) { return !Read(request.sNaam_).IsEmpty(); }

// Answered, or not asked.
bool AnsweredOrNotAsked(const Component& from, const ReadPath& question) {
  // A question that does not apply counts as done, so it never holds back the request text.
  return !AppliesAt(from, question) || HasInputAt(from, question);
}

}  // namespace

bool CVerzoekPartnerXRVraag::IsApplicable() {
  XRCGOM* root = ProductRootOf(*this);
  return ApplicablePartner(*this) != nullptr && root != nullptr &&
         root->HeeftFiscalePartner().IsTrue();
}

bool CHeeftPartnerInkomenVraag::IsApplicable() {
  XRCGOM* root = ProductRootOf(*this);
  XRCPartner* partner = ApplicablePartner(*this);
  if (partner == nullptr || root == nullptr || !HasName(*partner)) return false;
  XRCAangifte* filer = root->Filer();
  return filer != nullptr && (AnsweredNoAt(*filer, path::kFiscalPartnerQuestion) ||
                              filer->VerzoekPartner().AnswerIsNo());
}

// The single row exposes VISGezamenlijkVerzoek by name, after the rows of Component's table.
constexpr MemberEntry kVerzoekTekstRows[] = {
    FunctionRow<&CVerzoekTekst::VISGezamenlijkVerzoek>("VISGezamenlijkVerzoek"),
};
constinit const MemberTable CVerzoekTekst::kMemberTable{kVerzoekTekstRows,
                                                        &Component::kMemberTable};

bool CVerzoekTekst::IsApplicable() {
  static CalcCache::Head head;
  return CalcCache::Instance()
      .Memoise(head, *this,
               [this] {
                 XRCGOM* root = ProductRootOf(*this);
                 XRCPartner* partner = ApplicablePartner(*this);
                 // A parent that is not a request makes the text not apply.
                 auto* request = dynamic_cast<XRCAangifte*>(Parent());
                 XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
                 // The partner-income question holds the text back only while it applies and is
                 // still unanswered.
                 return GomValue::FromBool(
                     Component::IsApplicable() && partner != nullptr && request != nullptr &&
                     filer != nullptr && HasName(*partner) && filer->VerzoekPartner().HasInput() &&
                     (!filer->HeeftPartnerInkomen().IsApplicable() ||
                      filer->HeeftPartnerInkomen().HasInput()) &&
                     AnsweredOrNotAsked(*request, path::kAssessedAlready) &&
                     AnsweredOrNotAsked(*request, path::kChangeAccountQuestion));
               })
      .IsTrue();
}

GomValue CVerzoekTekst::VISGezamenlijkVerzoek() {
  XRCGOM* root = ProductRootOf(*this);
  XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
  // Goes through the memoised IsApplicable, so a joint request is reported only once every opening
  // question is settled.
  return GomValue::FromBool(IsApplicable() && filer != nullptr &&
                            filer->VerzoekPartner().AnswerIsYes());
}

bool CAfsluiting::IsApplicable() {
  static CalcCache::Head head;
  return CalcCache::Instance()
      .Memoise(head, *this,
               [this] {
                 XRCGOM* root = ProductRootOf(*this);
                 XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
                 // Without a filer or a send component, the closing page does not apply.
                 CVerzend* send = filer != nullptr ? filer->SendComponent() : nullptr;
                 return GomValue::FromBool(Component::IsApplicable() && send != nullptr &&
                                           send->VISVerzendenDone().IsTrue());
               })
      .IsTrue();
}

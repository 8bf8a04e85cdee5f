/*
 * Implements one person's request in the product. It builds the request's children in a fixed
 * order and gives typed accessors to them, and it answers the pages' checks, the other person's
 * header fields and the person's age. Shared children sit in namespace-scope arrays filled through
 * CreateIfEmpty, so both persons' accessors return the same component. Facts about the whole
 * request come from the tree's root, XRCGOM, and each root lookup answers false or an empty value
 * when there is no root. The in-memory wasDone flag feeds CountsAsDone, and changing it empties
 * the whole CalcCache, which also holds the memoised elderly-allowance result.
 */
#include "product/return/XRCAangifte.h"

#include "calculation/Berekenen.h"
#include "calculation/Credits.h"
#include "calculation/Overview.h"
#include "calculation/division/Verdeling.h"
#include "calculation/zvw/Zvw.h"
#include "core/components/CSoFiNp.h"
#include "core/components/CVerzend.h"
#include "core/components/ChildArrays.h"
#include "core/components/ComponentValues.h"
#include "core/components/ModelHost.h"
#include "core/data/TaxParameters.h"
#include "core/gom/CalcCache.h"
#include "core/iface/MessageSink.h"
#include "core/values/Calendar.h"
#include "core/values/TaxYear.h"
#include "core/values/ValueOps.h"
#include "product/return/ChildReads.h"
#include "product/return/RequestQuestions.h"
#include "product/root/XRCGOM.h"
#include "product/send/XRCVerzend.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box2/Box2.h"
#include "taxmodel/box3/Box3.h"
#include "taxmodel/credits/Credits.h"
#include "taxmodel/deductions/Deductions.h"
#include "taxmodel/oversit/OverSit.h"
#include "taxmodel/person/MaritalStatus.h"
#include "taxmodel/person/Person.h"

namespace {

// Wraps a C++ bool as a GomValue, so each check can return a model value in one short call.
GomValue Bool(bool b) { return GomValue::FromBool(b); }

// The children shared by both persons, made by the filer's request.
const SharedComponentArray<CBurgerlijkeStaat> sharedBurgerlijkeStaat;
const SharedComponentArray<CVerzoekPartnerXRVraag> sharedVerzoekPartner;
const SharedComponentArray<CHeeftPartnerInkomenVraag> sharedHeeftPartnerInkomen;
const SharedComponentArray<CBox2> sharedBox2;
const SharedComponentArray<CBox3> sharedBox3;
const SharedComponentArray<CAftrek> sharedAftrek;
const SharedComponentArray<CAfsluiting> sharedAfsluiting;

// Born after 31 December of the tax year minus the given years.
bool BornAfterYearEnd(XRCAangifte& request, int yearsBack) {
  // Without a birth component the answer is false, so the age checks stay quiet until a birth date
  // exists. The comparison is strict: with yearsBack 16, someone born on 31 December of the tax
  // year minus 16 is not too young, but someone born on 1 January of the next year is.
  CGeboorte* birth = request.Geboorte();
  return birth != nullptr &&
         ValueGreater(birth->Geboorte(), GomValue::FromDate(31, 12, CurrentTaxYear() - yearsBack));
}

namespace path = product_path;

}  // namespace

// --- what the pages ask of the request as a whole ------------------------------------------------

bool XRCAangifte::RootFacts::AllReturnsDone() const {
  // The root is found from the request this object was built with; without a root the returns
  // count as not done.
  XRCGOM* root = ProductRootOf(request_);
  return root != nullptr && root->AllReturnsDone();
}

// Whether joint items must be divided.
bool XRCAangifte::RootFacts::NeedsDistribution() const {
  // Without a root, no division is asked for.
  XRCGOM* root = ProductRootOf(request_);
  return root != nullptr && root->NeedsDistribution();
}

// --- member table ------------------------------------------------------------------------------

constexpr MemberEntry kProductRequestRows[] = {
    AttributeRow<&XRCAangifte::bInvulMeldingGeweest_>("bInvulMeldingGeweest"),
    AttributeRow<&XRCAangifte::bInfoPartnerInvullen_>("bInfoPartnerInvullen"),
    FunctionRow<&XRCAangifte::ACTSaveValues>("ACTSaveValues"),
    FunctionRow<&XRCAangifte::ACTResetWasDoneFlag>("ACTResetWasDoneFlag"),
    FunctionRow<&XRCAangifte::ACTPersoonCheck>("ACTPersoonCheck"),
    FunctionRow<&XRCAangifte::ACTCheckTermijnOngewenst>("ACTCheckTermijnOngewenst"),
    FunctionRow<&XRCAangifte::WRNZeerJong>("WRNZeerJong"),
    FunctionRow<&XRCAangifte::WRNTeJongVoorNotarieel>("WRNTeJongVoorNotarieel"),
    FunctionRow<&XRCAangifte::ERRPartnerTeJongContract>("ERRPartnerTeJongContract"),
    FunctionRow<&XRCAangifte::INFVulHeleVerzoekIn>("INFVulHeleVerzoekIn"),
    FunctionRow<&XRCAangifte::ACTCheckPartnerOpnieuw>("ACTCheckPartnerOpnieuw"),
    FunctionRow<&XRCAangifte::WRNResetPartner>("WRNResetPartner"),
    FunctionRow<&XRCAangifte::BERNaamAnder>("BERNaamAnder"),
    FunctionRow<&XRCAangifte::EDIPRTSofiNrAnder>("EDIPRTSofiNrAnder"),
    FunctionRow<&XRCAangifte::EDIPRTNaamAnder>("EDIPRTNaamAnder"),
    FunctionRow<&XRCAangifte::EDIPRTGebDatumAnder>("EDIPRTGebDatumAnder"),
    FunctionRow<&XRCAangifte::VISAlleenstaand>("VISAlleenstaand"),
    FunctionRow<&XRCAangifte::VISPelmoVersion>("VISPelmoVersion"),
    FunctionRow<&XRCAangifte::DividendVoorVerdeel>("DividendVoorVerdeel"),
    FunctionRow<&XRCAangifte::VISAltijdFalse>("VISAltijdFalse"),
    FunctionRow<&XRCAangifte::VISAltijdWaar>("VISAltijdWaar"),
    FunctionRow<&XRCAangifte::BERIdentificatieSubject>("BERIdentificatieSubject"),
};
// The rows bind each model-visible name to an attribute or method of this class; the second
// argument links CAangifte's table, the base class's members.
constinit const MemberTable XRCAangifte::kMemberTable{kProductRequestRows,
                                                      &CAangifte::kMemberTable};

ClassValue& XRCAangifte::InvulMeldingGeweestValue() {
  // A function-local static is built on first call, so it exists before any request's attribute
  // binds to it, whatever the static initialisation order. Every request's attribute binds to this
  // one object.
  static ClassValue value(ValueKind::Bool);
  return value;
}

ClassValue& XRCAangifte::InfoPartnerInvullenValue() {
  // Same pattern as above, for the message on the partner's part.
  static ClassValue value(ValueKind::Bool);
  return value;
}

// --- children ----------------------------------------------------------------------------------

void XRCAangifte::CreateChildren() {
  // ORDER: kRequestChildren. The rest of the tax model's and the calculation's children take their
  // places (after the two questions, "box1" up to "zvw") as soon as their classes exist.
  CreateSingleChild<CPersoon>(persoon_, "persoon", this);
  // Count 1: the shared array gets one child, made by the first request that gets here; a later
  // request finds it filled and makes none.
  sharedBurgerlijkeStaat.CreateIfEmpty("burgerlijkeStaat", this, 1);
  sharedVerzoekPartner.CreateIfEmpty("verzoekPartnerXRVraag", this, 1);
  sharedHeeftPartnerInkomen.CreateIfEmpty("heeftPartnerInkomenVraag", this, 1);
  // Children given rootFacts_ ask their whole-request questions through this request's RootFacts,
  // which forwards them to the tree's root.
  CreateSingleChild<CBox1>(box1_, "box1", this, rootFacts_);
  // A shared child keeps the rootFacts_ of the request that created it.
  sharedBox2.CreateIfEmpty("box2", this, 1, rootFacts_);
  sharedBox3.CreateIfEmpty("box3", this, 1, rootFacts_);
  sharedAftrek.CreateIfEmpty("aftrek", this, 1, rootFacts_);
  CreateSingleChild<COverSit>(oversit_, "oversit", this, rootFacts_);
  CreateSingleChild<CKorting>(korting_, "korting", this, rootFacts_);
  CreateSingleChild<CVerdeling>(verdeling_, "verdeling", this, rootFacts_);
  CreateSingleChild<CBerekenen>(berekenen_, "berekenen", this, rootFacts_);
  CreateSingleChild<COverzicht>(overzicht_, "overzicht", this, rootFacts_);
  CreateSingleChild<CZvw>(zvw_, "zvw", this);
  CreateSingleChild<XRCVerzend>(verzend_, "verzend", this);
  CreateSingleChild<CVerzoekTekst>(verzoekTekst_, "verzoekTekst", this);
  sharedAfsluiting.CreateIfEmpty("afsluiting", this, 1);
  // The base class's children are made last, so they follow every product child in the child
  // order.
  CAangifte::CreateChildren();
}

// Each accessor takes element 0 and casts it to its concrete type. CreateChildren must have run
// first, because an empty array has no element 0.
CPersoon& XRCAangifte::Persoon() const { return static_cast<CPersoon&>(persoon_.At(0)); }
// The shared accessors read file-level arrays, so they return the same component for both persons.
CBurgerlijkeStaat& XRCAangifte::BurgerlijkeStaat() const { return sharedBurgerlijkeStaat.At(0); }
CVerzoekPartnerXRVraag& XRCAangifte::VerzoekPartner() const { return sharedVerzoekPartner.At(0); }
CHeeftPartnerInkomenVraag& XRCAangifte::HeeftPartnerInkomen() const {
  return sharedHeeftPartnerInkomen.At(0);
}
CBox1& XRCAangifte::Box1() const { return static_cast<CBox1&>(box1_.At(0)); }
CVerdeling& XRCAangifte::Verdeling() const { return static_cast<CVerdeling&>(verdeling_.At(0)); }
CKorting& XRCAangifte::Korting() const { return static_cast<CKorting&>(korting_.At(0)); }
CBerekenen& XRCAangifte::Berekenen() const { return static_cast<CBerekenen&>(berekenen_.At(0)); }
COverzicht& XRCAangifte::Overzicht() const { return static_cast<COverzicht&>(overzicht_.At(0)); }
CZvw& XRCAangifte::Zvw() const { return static_cast<CZvw&>(zvw_.At(0)); }
CVerzoekTekst& XRCAangifte::VerzoekTekst() const {
  return static_cast<CVerzoekTekst&>(verzoekTekst_.At(0));
}
CAfsluiting& XRCAangifte::Afsluiting() const { return sharedAfsluiting.At(0); }

// dynamic_cast gives null when there is no counterpart or it is not an XRCAangifte; the callers
// below test for that null.
XRCAangifte* XRCAangifte::Other() { return dynamic_cast<XRCAangifte*>(OtherPersonCounterpart()); }

bool XRCPartner::IsApplicable() {
  XRCGOM* root = ProductRootOf(*this);
  // The base class must agree, and the root must report a fiscal partner at some time in the year.
  // Without a root, the partner's request never applies.
  return CAangifte::IsApplicable() && root != nullptr && root->HasFiscalPartnerAnyTime().IsTrue();
}

// --- state remembered in memory ----------------------------------------------------------------

void XRCAangifte::BeforeReset() {
  savedAlAanslagAnswer_ = false;
  savedJointRequest_ = false;
  // SetWasDone empties the cache only if the flag really changes, so resetting a request that was
  // not done leaves cached results alone.
  SetWasDone(false);
}

void XRCAangifte::SetWasDone(bool done) {
  // Returning early on an unchanged flag avoids emptying the whole cache on every call.
  if (wasDone_ == done) return;
  wasDone_ = done;
  // Whether all requests are done is memoised and hangs on this flag.
  CalcCache::Instance().InvalidateAll();
}

// Only a true bDone counts; an empty or false bDone still counts as done while the in-memory flag
// is set.
bool XRCAangifte::CountsAsDone() { return Read(bDone_).IsTrue() || wasDone_; }

bool XRCAangifte::IsPartOfRequest() {
  XRCGOM* root = ProductRootOf(*this);
  // A joint request includes the person without asking; otherwise a yes to the fiscal-partner
  // question is needed. Without a root the person is never included.
  return IsApplicable() && root != nullptr &&
         (root->IsGezamenlijkVerzoek().IsTrue() ||
          AnsweredYesAt(*this, path::kFiscalPartnerQuestion));
}

bool XRCAangifte::IsVerzoekVoorPersoon() {
  XRCGOM* root = ProductRootOf(*this);
  // Same shape as IsPartOfRequest, with the send component's request taking the place of the
  // fiscal-partner answer.
  return IsApplicable() && root != nullptr &&
         (root->IsGezamenlijkVerzoek().IsTrue() || AppliesAt(*this, path::kSendRequest));
}

// --- checks ------------------------------------------------------------------------------------

GomValue XRCAangifte::ACTCheckTermijnOngewenst() {
  const GomValue today = GetToday();
  // With tax year Y, today being 31 March of Y+1 shows nothing, while 1 April of Y+1 or any later
  // day queues the message.
  if (ValueGreaterOrEqual(today, GomValue::FromDate(1, 4, CurrentTaxYear() + 1))) {
    // The dialog is only queued here, so the check returns at once and does not block.
    QueueMessageDialog(MessageKind::kInformation, ButtonSet::kOk, ModelMessageText(1810_msg),
                       ModelMessageText(15239_msg));
  }
  return Bool(true);  // a warning only: the user goes on
}

// True only while the request applies; a missing birth date never warns.
GomValue XRCAangifte::WRNZeerJong() { return Bool(IsApplicable() && BornAfterYearEnd(*this, 16)); }

GomValue XRCAangifte::WRNTeJongVoorNotarieel() {
  // Both the yes to the notarial contract, read on this person's own path, and the 18-year bound
  // are needed.
  return Bool(IsApplicable() && AnsweredYesAt(*this, path::kNotarialContract) &&
              BornAfterYearEnd(*this, 18));
}

GomValue XRCAangifte::ERRPartnerTeJongContract() {
  XRCGOM* root = ProductRootOf(*this);
  XRCPartner* partner = root != nullptr ? root->PartnerRequest() : nullptr;
  // The partner's age is tested only after the partner's bDone is true, while the contract answer
  // still comes from this person. Without a root or a partner request the result is false.
  return Bool(IsApplicable() && partner != nullptr &&
              AnsweredYesAt(*this, path::kNotarialContract) && Read(partner->bDone_).IsTrue() &&
              BornAfterYearEnd(*partner, 18));
}

GomValue XRCAangifte::INFVulHeleVerzoekIn() {
  if (!IsApplicable()) return Bool(false);
  // bInvulMeldingGeweest_ remembers that the message was shown. A yes shows it once and sets the
  // flag, a later no clears the flag, and a new yes then shows it again.
  if (AnsweredYesAt(*this, path::kAssessedAlready)) {
    if (!Read(bInvulMeldingGeweest_).IsEmptyOrFalse()) return Bool(false);  // shown before
    WriteForUser(bInvulMeldingGeweest_, Bool(true));
    return Bool(true);
  }
  // Only an explicit no clears the flag; an unanswered question leaves it as it was.
  if (AnsweredNoAt(*this, path::kAssessedAlready)) WriteForUser(bInvulMeldingGeweest_, Bool(false));
  return Bool(false);
}

// --- the other person and this one -------------------------------------------------------------

GomValue XRCAangifte::BERNaamAnder() {
  // Unlike the EDIPRT fields below, this ignores whether the request applies; it gives empty text
  // only when there is no other person.
  XRCAangifte* other = Other();
  return GomValue::FromText(other != nullptr ? Read(other->sNaam_).Text() : std::string());
}

GomValue XRCAangifte::EDIPRTSofiNrAnder() {
  XRCAangifte* other = Other();
  // Each header field falls back to an empty value of its own kind: empty text here, an empty Date
  // for the birth date.
  if (!IsApplicable() || other == nullptr || other->SoFi() == nullptr) return EmptyText();
  return GomValue::FromText(Read(other->SoFi()->sNr_).Text());
}

GomValue XRCAangifte::EDIPRTNaamAnder() {
  XRCAangifte* other = Other();
  if (!IsApplicable() || other == nullptr) return EmptyText();
  return GomValue::FromText(Read(other->sNaam_).Text());
}

GomValue XRCAangifte::EDIPRTGebDatumAnder() {
  XRCAangifte* other = Other();
  if (!IsApplicable() || other == nullptr || other->Geboorte() == nullptr) {
    // An empty Date rather than empty text keeps the kind the same as in the filled case.
    return GomValue::WithKind(ValueKind::Date);
  }
  return Read(other->Geboorte()->dGeboorte_);
}

GomValue XRCAangifte::BERIdentificatieSubject() {
  // This person's own SoFi number, or empty text without a SoFi component; whether the request
  // applies is not checked.
  return GomValue::FromText(SoFi() != nullptr ? Read(SoFi()->sNr_).Text() : std::string());
}

GomValue XRCAangifte::VISAlleenstaand() {
  XRCGOM* root = ProductRootOf(*this);
  // Always asks about root->Filer(), so the partner's request reports the filer's single status
  // too.
  return Bool(IsApplicable() && root != nullptr && root->Filer() != nullptr &&
              root->Reads().IsSingle(*root->Filer()));
}

GomValue XRCAangifte::VISPelmoVersion() {
  return Bool(IsApplicable() && ModelIdentity().IsPinEdition());
}

GomValue XRCAangifte::VISAltijdFalse() { return Bool(false); }

// True only while the request applies, despite the name.
GomValue XRCAangifte::VISAltijdWaar() { return Bool(IsApplicable()); }

GomValue XRCAangifte::DividendVoorVerdeel() {
  // Starting from an empty Number means that, without a root or filer, the caller gets an empty
  // value rather than 0. The same empty Number is passed to MemberAt as the default for a missing
  // amount.
  const GomValue empty = GomValue::WithKind(ValueKind::Number);
  GomValue total = empty;
  XRCGOM* root = ProductRootOf(*this);
  if (root == nullptr || root->Filer() == nullptr) return total;
  total.AddAssign(MemberAt(*root->Filer(), path::kDividendWithheld, empty));
  // In a joint request, filer 300 and partner 200 give 500; in any other request only the filer's
  // 300 counts.
  if (root->IsGezamenlijkVerzoek().IsTrue() && root->PartnerRequest() != nullptr) {
    total.AddAssign(MemberAt(*root->PartnerRequest(), path::kDividendWithheld, empty));
  }
  return total;
}

// --- age ---------------------------------------------------------------------------------------

GomValue XRCAangifte::AgeOn(int day, int month) {
  CGeboorte* birth = Geboorte();
  const GomValue born = birth != nullptr ? birth->Geboorte() : GomValue();
  // Without a birth date there is no age (not the tax year itself).
  if (!IsApplicable() || born.IsEmpty()) return GomValue::WithKind(ValueKind::Number);
  // The year difference, less one when the birthday falls after the given day and month. For
  // someone born on 15 June, forty years before the tax year: AgeOn(31, 12) gives 40, and AgeOn(1,
  // 6) gives 39, because 15 June is after 1 June.
  int age = CurrentTaxYear() - born.Year();
  if (born.Month() > month || (born.Month() == month && born.Day() > day)) --age;
  return GomValue::FromInt(age);
}

int XRCAangifte::MonthsAged65() {
  // One count for the request and the credits (the calculation's).
  if (!IsApplicable() || Geboorte() == nullptr) return 0;
  // The leading :: selects the free function of the same name, not this member, which would call
  // itself.
  return ::MonthsAged65(Geboorte()->Geboorte(), CurrentTaxYear());
}

bool XRCAangifte::QualifiesForElderlyAllowance() {
  // The static Head is this memo's key in CalcCache, shared by all requests, and Memoise is also
  // given *this. Because SetWasDone calls InvalidateAll, the result is recomputed after any change
  // to the done flag.
  static CalcCache::Head head;
  return CalcCache::Instance()
      .Memoise(head, *this,
               [this] {
                 XRCGOM* root = ProductRootOf(*this);
                 const TaxParameters* amounts = CurrentTaxParameters();
                 // False when the age at 31 December is under 65, or when there is no root, filer
                 // or tax parameters.
                 if (root == nullptr || root->Filer() == nullptr || amounts == nullptr ||
                     !ValueAtLeastInt(AgeOn(31, 12), 65)) {
                   return Bool(false);
                 }
                 // The limit depends on whether the root reports a fiscal partner, not on which
                 // person's request asks.
                 const long limit = root->HeeftFiscalePartner().IsTrue()
                                        ? amounts->Get(tpElderlyAllowanceLimitPartner)
                                        : amounts->Get(tpElderlyAllowanceLimitSingle);
                 const GomValue base = root->Reads().SaldoGrondslag(*root->Filer());
                 // The filer's base must not exceed the limit: a base exactly at the limit still
                 // qualifies, and the base is the filer's even for the partner's request.
                 return Bool(ValueLessOrEqual(base, GomValue::FromInt(limit)));
               })
      .IsTrue();
}

/*
 * Drives the other-situations page of each return: which of its three sections is chosen, the
 * checks on amounts to settle and on revision interest, and the texts and dividend total its
 * screens show. A section is chosen through a shared question, made once under the first page
 * created. In a joint request a per-page tick box can apply, and when it does it replaces that
 * question. Pages reach one another through the filer's and partner's returns, so each page's
 * state feeds the other's errors, warnings and wording. Most relevance tests are memoised with
 * function-level CalcCache heads, while selections and texts are recomputed on each call.
 */
#include "taxmodel/oversit/OverSit.h"

#include <array>
#include <cstddef>
#include <string>

#include "core/components/CAangifte.h"
#include "core/components/CTxtRepl.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/root/CGOM.h"
#include "core/values/ValueOps.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/box2/Box2.h"
#include "taxmodel/box3/Box3.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/common/TaxModelPaths.h"
#include "taxmodel/person/Person.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

// The enum value is the index into sharedQuestions and kQuestionNames, so both arrays must keep
// OverSitSection order.
std::size_t Slot(OverSitSection section) { return static_cast<std::size_t>(section); }

// The shared questions, one per section in OverSitSection order, and the deviating payroll tax's;
// made by the filer's page, which is created first.
const std::array<SharedComponentArray<CBool>, 3> sharedQuestions;
constexpr std::array<const char*, 3> kQuestionNames = {"dubbelBelVraag", "bijzondereSituatiesVraag",
                                                       "teVerrekenBedragenVraag"};
const SharedComponentArray<CAfwijkendeLoonheffingVraag> sharedAfwijkendeLoonheffingVraag;

// The person answered J to "alAanslagVraag" of the return's "persoon".
bool HadEarlierAssessment(const CAangifte* personReturn) {
  // The "persoon" child is looked up under the return's index; a missing return or person counts
  // as no earlier assessment.
  auto* person =
      personReturn != nullptr
          ? dynamic_cast<CPersoon*>(ComponentAt(FindChild("persoon", personReturn->Index())))
          : nullptr;
  return person != nullptr && person->AlAanslagVraag().AnswerIsYes();
}

// Ticked: the box applies and is ticked (a box that does not apply reads as not ticked).
bool Ticked(const COverSit* page, OverSitSection section) {
  // A null page counts as not ticked.
  return page != nullptr && page->Check(section).IsSelected();
}

bool RevisionMissing(COverSit* page) { return page != nullptr && page->RevisionInterestMissing(); }

GomValue Text(const std::string& text) { return GomValue::FromText(text); }

}  // namespace

// --- member table ------------------------------------------------------------------------------

constexpr MemberEntry kOverSitRows[] = {
    TransientRow<&COverSit::bTaskDone_>("bTaskDone"),
    AttributeRow<&COverSit::bDone_>("bDone"),
    FunctionRow<&COverSit::IsVerdelenMogelijk>("IsVerdelenMogelijk"),
    FunctionRow<&COverSit::ERRDubbelBel>("ERRDubbelBel"),
    FunctionRow<&COverSit::ERRBijzondereSituaties>("ERRBijzondereSituaties"),
    FunctionRow<&COverSit::ERRTeVerrekenBedragen>("ERRTeVerrekenBedragen"),
    FunctionRow<&COverSit::ERRGeenVerrekenWelLijfrenten>("ERRGeenVerrekenWelLijfrenten"),
    FunctionRow<&COverSit::WRNGeenVerrekenBedragen>("WRNGeenVerrekenBedragen"),
    FunctionRow<&COverSit::TXTUNaamFiPaCaps>("TXTUNaamFiPaCaps"),
    FunctionRow<&COverSit::TXTMoet_U_NaamFi_Samen>("TXTMoet_U_NaamFi_Samen"),
    FunctionRow<&COverSit::TXTUhebtNaamFiPaHeeftCaps>("TXTUhebtNaamFiPaHeeftCaps"),
    FunctionRow<&COverSit::TXTInkomstenAlsArtiestOfBeroepssporter>(
        "TXTInkomstenAlsArtiestOfBeroepssporter"),
    FunctionRow<&COverSit::DividendTotaal>("DividendTotaal"),
};
constinit const MemberTable COverSit::kMemberTable{kOverSitRows, &Component::kMemberTable};

// --- children ----------------------------------------------------------------------------------

void COverSit::CreateChildren() {
  dubbelBel_.Create("dubbelBel", this, 1);
  dubbelBelCheck_.Create("dubbelBelCheck", this, 1);
  compRegeling_.Create("compRegeling", this, 1);
  bijzondereSituaties_.Create("bijzondereSituaties", this, 1);
  bijzondereSituatiesCheck_.Create("bijzondereSituatiesCheck", this, 1);
  teVerBedragenAfwijkendeLH_.Create("teVerBedragenAfwijkendeLH", this, 1);
  teVerrekenBedragenCheck_.Create("teVerrekenBedragenCheck", this, 1);
  afwijkendeLoonheffingCheck_.Create("afwijkendeLoonheffingCheck", this, 1);
  // Relies on sharedQuestions and kQuestionNames having the same size of 3.
  for (std::size_t i = 0; i < sharedQuestions.size(); ++i) {
    sharedQuestions[i].CreateIfEmpty(kQuestionNames[i], this, 1);
  }
  sharedAfwijkendeLoonheffingVraag.CreateIfEmpty("afwijkendeLoonheffingVraag", this, 1);
}

CBool& COverSit::Question(OverSitSection section) const {
  // at() throws std::out_of_range for a section value past the three slots.
  return sharedQuestions.at(Slot(section)).At(0);
}

CBool& COverSit::Check(OverSitSection section) const {
  // kTeVerrekenBedragen breaks out of the switch to the final return, so any section not listed
  // also gets teVerrekenBedragenCheck.
  switch (section) {
    case OverSitSection::kDubbelBel:
      return dubbelBelCheck_.At(0);
    case OverSitSection::kBijzondereSituaties:
      return bijzondereSituatiesCheck_.At(0);
    case OverSitSection::kTeVerrekenBedragen:
      break;
  }
  return teVerrekenBedragenCheck_.At(0);
}

CAfwijkendeLoonheffingVraag& COverSit::AfwijkendeLoonheffingVraag() const {
  return sharedAfwijkendeLoonheffingVraag.At(0);
}

COverSit* OverSitOf(const Component* personReturn) {
  if (personReturn == nullptr) return nullptr;
  // The page is the return's child named "oversit"; a null return gives null.
  return dynamic_cast<COverSit*>(ComponentAt(FindChild("oversit", personReturn->Index())));
}

COverSit* EnclosingOverSit(const Component& component) {
  // Walks up the parents and stops before the root, returning the nearest COverSit, or null if
  // there is none.
  for (Component* c = component.Parent(); c != nullptr && !c->IsRoot(); c = c->Parent()) {
    if (auto* page = dynamic_cast<COverSit*>(c)) return page;
  }
  return nullptr;
}

COverSit* FilerOverSit(const Component& from) { return OverSitOf(FilerReturn(from)); }
COverSit* PartnerOverSit(const Component& from) { return OverSitOf(PartnerReturn(from)); }

// --- relevance ---------------------------------------------------------------------------------

bool COverSit::IsPartnersPage() const {
  const CAangifte* partner = PartnerReturn(*this);
  // The page is the partner's when its direct parent is the partner's return; with no partner it
  // is always the filer's.
  return partner != nullptr && Parent() == partner;
}

bool COverSit::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // A partner's page applies only in a joint request, and a page never applies before request_
    // reports every return done.
    return Component::IsApplicable() && request_.AllReturnsDone() &&
           (!IsPartnersPage() || RequestIsJoint(*this));
  });
}

bool CSectionCheck::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* page = dynamic_cast<COverSit*>(Parent());
    // A tick box applies only after the shared question is answered yes and only in a joint
    // request, so in a single request the question alone decides.
    return page != nullptr && Component::IsApplicable() && page->Question(section_).IsSelected() &&
           RequestIsJoint(*this);
  });
}

bool CAfwijkendeLoonheffingCheck::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* page = dynamic_cast<COverSit*>(Parent());
    // Needs this page applicable, a joint request, the shared deviation question answered yes, and
    // this page's own elderly test.
    return page != nullptr && page->IsApplicable() && RequestIsJoint(*this) &&
           page->AfwijkendeLoonheffingVraag().IsSelected() && page->NeedsDeviatingPayrollTax();
  });
}

bool CAfwijkendeLoonheffingVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    Component* page = Parent();
    if (page == nullptr || !page->IsApplicable()) return false;
    COverSit* filers = FilerOverSit(*this);
    COverSit* partners = PartnerOverSit(*this);
    // The partner's page counts only in a joint request, and the filer's page counts in any
    // request.
    return (filers != nullptr && filers->NeedsDeviatingPayrollTax()) ||
           (RequestIsJoint(*this) && partners != nullptr && partners->NeedsDeviatingPayrollTax());
  });
}

// --- selections --------------------------------------------------------------------------------

bool COverSit::Selected(OverSitSection section) {
  // Trace: in a joint request with the question answered yes, the check applies, so an unticked
  // check gives false. In a single request the check does not apply, so the yes answer alone gives
  // true.
  if (!IsApplicable()) return false;
  CBool& check = Check(section);
  if (check.IsApplicable()) return check.IsSelected();
  return Question(section).IsSelected();
}

bool COverSit::DeviatingPayrollTaxSelected() {
  CAfwijkendeLoonheffingCheck& check = AfwijkendeLoonheffingCheck();
  if (check.IsApplicable()) return check.IsSelected();
  // When the check does not apply in a joint request, this gives false even if the question is
  // answered yes.
  return AfwijkendeLoonheffingVraag().IsSelected() && !RequestIsJoint(*this);
}

GomValue COverSit::SelectionMissing(OverSitSection section) {
  // A page that does not apply, or a question not answered yes, never reports a missing selection.
  if (!IsApplicable() || !Question(section).IsSelected()) return Bool(false);
  COverSit* filers = FilerOverSit(*this);
  COverSit* partners = PartnerOverSit(*this);
  const bool anyCheckApplies = (filers != nullptr && filers->Check(section).IsApplicable()) ||
                               (partners != nullptr && partners->Check(section).IsApplicable());
  // When neither page's check applies, the yes answer alone already counts as missing.
  if (!anyCheckApplies) return Bool(true);
  // Trace: in a joint request with both checks applying, the filer unticked and the partner
  // ticked, the result is false, because one tick on either page is enough.
  return Bool(!Ticked(filers, section) && !Ticked(partners, section));
}

// --- revision interest and the elderly test ------------------------------------------------------

bool COverSit::RevisionInterestMissing() {
  if (!IsApplicable()) return false;
  CBox1* box1 = Box1Of(Parent());
  // Revision interest can only be missing when this page's box 1 has a domestic-wage annuity
  // buy-off.
  if (box1 == nullptr || !box1->Loon().LoonBinnenland().HasAnnuityBuyOff()) return false;
  // In a joint request this page's own tick box decides; otherwise the shared question does.
  if (RequestIsJoint(*this)) return !Check(OverSitSection::kTeVerrekenBedragen).IsSelected();
  return !Question(OverSitSection::kTeVerrekenBedragen).IsSelected();
}

GomValue COverSit::IncomeForElderlyTest() {
  if (!IsApplicable()) return EmptyNumber();
  // Starts at 0 and not empty, so an applicable page always gives a number, even without box data.
  // Box 1 comes from this page's parent, while box 2 and box 3 come from the filer's return.
  GomValue income = GomValue::FromInt(0);
  if (CBox1* box1 = Box1Of(Parent())) {
    income.AddAssign(box1->NetNonDivisibleIncome());
    income.AddAssign(box1->OwnHomeTotal());
  }
  const CAangifte* filer = FilerReturn(*this);
  if (auto* box2 = filer != nullptr
                       ? dynamic_cast<CBox2*>(ChildAtPath(*filer, taxmodel_path::kBox2))
                       : nullptr) {
    income.AddAssign(Read(box2->AanmBelang().wBedrag_));
  }
  if (auto* box3 = filer != nullptr
                       ? dynamic_cast<CBox3*>(ChildAtPath(*filer, taxmodel_path::kBox3))
                       : nullptr) {
    income.AddAssign(box3->SparenEnBeleggen().Bedrag());
  }
  return income;
}

bool COverSit::NeedsDeviatingPayrollTax() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    if (!IsApplicable()) return false;
    CPersoon* person = PersonOf(*this);
    CBox1* box1 = Box1Of(Parent());
    // ValueGreater is strict, so income equal to the year's limit does not count; all of the
    // turned-65 flag, the income test and the several-rows benefits test must hold.
    return person != nullptr && box1 != nullptr && person->Is65Geworden().IsTrue() &&
           ValueGreater(IncomeForElderlyTest(), YearFigure(tpElderlyCreditIncomeLimit)) &&
           box1->Loon().LoonBinnenland().Uitkeringen().TotalFromSeveralRows();
  });
}

// --- members -----------------------------------------------------------------------------------

GomValue COverSit::IsVerdelenMogelijk() {
  if (!IsApplicable()) return Bool(false);
  const ModelRoot* root = RootOf(*this);
  // Without a root or a current return the division is not possible.
  const CAangifte* current = root != nullptr ? root->CurrentReturn() : nullptr;
  if (current == nullptr) return Bool(false);
  return Bool(ValueGreaterThanInt(MemberAtPath(*current, taxmodel_path::kDividendToDivide), 0));
}

GomValue COverSit::ERRGeenVerrekenWelLijfrenten() {
  // True when either the filer's or the partner's page misses the revision interest.
  return Bool(IsApplicable() &&
              (RevisionMissing(FilerOverSit(*this)) || RevisionMissing(PartnerOverSit(*this))));
}

GomValue COverSit::WRNGeenVerrekenBedragen() {
  if (!IsApplicable()) return Bool(false);
  COverSit* filers = FilerOverSit(*this);
  constexpr OverSitSection kSettle = OverSitSection::kTeVerrekenBedragen;
  if (RequestIsJoint(*this)) {
    COverSit* partners = PartnerOverSit(*this);
    // The filer's page is tested first; the partner's condition decides only when the filer's does
    // not give a warning.
    if (HadEarlierAssessment(FilerReturn(*this)) && !Ticked(filers, kSettle)) return Bool(true);
    return Bool(HadEarlierAssessment(PartnerReturn(*this)) && !Ticked(partners, kSettle));
  }
  // Outside a joint request only the filer's earlier assessment and this page's shared question
  // count.
  return Bool(HadEarlierAssessment(FilerReturn(*this)) && !Question(kSettle).IsSelected());
}

COverSit::RevisionCase COverSit::WhoMissesRevisionInterest() {
  // kOther covers both "no error" and "only the partner misses it". Trace: the filer misses it and
  // the partner does not, giving kFilerAlone; both miss it, giving kBoth.
  if (!ERRGeenVerrekenWelLijfrenten().IsTrue() || !RevisionMissing(FilerOverSit(*this))) {
    return RevisionCase::kOther;
  }
  return RevisionMissing(PartnerOverSit(*this)) ? RevisionCase::kBoth : RevisionCase::kFilerAlone;
}

GomValue COverSit::TXTUNaamFiPaCaps() {
  if (!IsApplicable()) return EmptyText();
  switch (WhoMissesRevisionInterest()) {
    case RevisionCase::kBoth:
      return Text("U en " + PartnerWordingName(*this) + " hebben");
    case RevisionCase::kFilerAlone:
      return Text("U hebt");
    case RevisionCase::kOther:
      break;
  }
  // Reached for kOther, so the partner's wording is also returned when no one misses the revision
  // interest.
  return Text(PartnerWordingName(*this) + " heeft");
}

GomValue COverSit::TXTMoet_U_NaamFi_Samen() {
  if (!IsApplicable()) return EmptyText();
  switch (WhoMissesRevisionInterest()) {
    case RevisionCase::kBoth:
      return Text("moeten u en " + PartnerWordingName(*this));
    case RevisionCase::kFilerAlone:
      return Text("moet u");
    case RevisionCase::kOther:
      break;
  }
  return Text("moet " + PartnerWordingName(*this));
}

GomValue COverSit::TXTUhebtNaamFiPaHeeftCaps() {
  if (!IsApplicable()) return EmptyText();
  // A single request always gets the filer's own wording.
  if (!RequestIsJoint(*this)) return Text("U hebt");
  constexpr OverSitSection kSettle = OverSitSection::kTeVerrekenBedragen;
  const bool filerHad = HadEarlierAssessment(FilerReturn(*this));
  const bool filerTicked = Ticked(FilerOverSit(*this), kSettle);
  // Both had an earlier assessment and neither ticked, which gives the joint wording. If only the
  // filer qualifies the result is "U hebt"; in every other case, including when neither qualifies,
  // it is the partner's wording.
  if (filerHad && HadEarlierAssessment(PartnerReturn(*this)) && !filerTicked &&
      !Ticked(PartnerOverSit(*this), kSettle)) {
    return Text("U en " + PartnerWordingName(*this) + " hebben");
  }
  if (filerHad && !filerTicked) return Text("U hebt");
  return Text(PartnerWordingName(*this) + " heeft");
}

GomValue COverSit::TXTInkomstenAlsArtiestOfBeroepssporter() {
  if (!IsApplicable()) return EmptyText();
  CBox1* box1 = Box1Of(Parent());
  // The text begins with a space so it can be appended directly to a sentence.
  if (box1 == nullptr || box1->InkomenZakelijk().OverigWerk().Inkomsten().IsEmpty()) {
    return EmptyText();
  }
  return Text(" of inkomsten als artiest of beroepssporter");
}

GomValue COverSit::DividendTotaal() {
  if (!IsApplicable()) return EmptyNumber();
  const ModelRoot* root = RootOf(*this);
  const CAangifte* current = root != nullptr ? root->CurrentReturn() : nullptr;
  // Looked up before the branch because both branches add its withholding-tax amount.
  CVoorheffing& prepaid = TeVerBedragenAfwijkendeLH().TeVerrekenBedragen().Voorheffing();
  GomValue total = EmptyNumber();
  // With a fiscal partner and a dividend to divide above 0, this return's share of the division is
  // used; otherwise the entered dividend amount is used. Trace: no partner, dividend 200 and
  // withholding tax 50 give 250.
  if (FilerHasFiscalPartner(*this) && current != nullptr &&
      ValueGreaterThanInt(MemberAtPath(*current, taxmodel_path::kDividendToDivide), 0)) {
    // The division comes with the calculation; while it is not there its part reads as empty.
    const GomValue divided = MemberAtPath(*Parent(), taxmodel_path::kDividendShare);
    // An unset share adds nothing, so the total may then hold only the withholding tax.
    if (!divided.IsUnset()) total.AddAssign(divided);
  } else {
    total.AddAssign(Read(prepaid.Dividend().wBedrag_));
  }
  total.AddAssign(Read(prepaid.BronHeffing().wBedrag_));
  return total;
}

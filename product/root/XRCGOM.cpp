/*
 * Implements the product root. It builds the two persons' requests and the printer, phrasing,
 * untick, settings, management and take-over children ahead of the generic ones, and answers
 * whole-request questions that the member table exposes by name. Most answers start from Filer()
 * or Request(person) and read the tax model through reads_; several are memoised, each under its
 * own function-local cache head. VDone combines the stored done marks, the page states listed in
 * kCompletionSteps and NeedsDistribution into one completeness verdict. A take-over runs
 * StartOvernemen, then OverneemWaarde once per record, then EindeOvernemen, which writes the
 * collected tree into the request and drops every remembered answer.
 */
#include "product/root/XRCGOM.h"

#include <array>

#include "core/appl/CAppl.h"
#include "core/components/CAangifte.h"
#include "core/components/COntvink.h"
#include "core/components/CSettings.h"
#include "core/components/CSoFiNp.h"
#include "core/components/CTxtRepl.h"
#include "core/components/CVerzend.h"
#include "core/components/ChildArrays.h"
#include "core/components/ComponentValues.h"
#include "core/components/GenericValues.h"
#include "core/components/ModelHost.h"
#include "core/gom/CalcCache.h"
#include "core/gom/GomHost.h"
#include "core/iface/FormEngineHost.h"
#include "product/phrasing/XRCTxtRepl.h"
#include "product/return/ChildReads.h"
#include "product/return/RequestQuestions.h"
#include "product/return/XRCAangifte.h"
#include "product/return/XRCOntvink.h"
#include "product/takeover/COvernemen.h"
#include "product/takeover/TakeOverCheck.h"
#include "product/takeover/XRCOvernm.h"

namespace {

// Wraps a C++ bool in the model's Bool value for the answers below.
GomValue Bool(bool b) { return GomValue::FromBool(b); }

// The pages whose done marks complete the request after the persons' own, in the order VDone asks
// them; a shared page is the filer's.
struct CompletionStep {
  Person person;
  RequestPage page;
};
// VDone walks these rows in order and returns false at the first page that applies but is not
// done. A row whose request is missing yields a default PageState from PageOf and is judged by
// that state's flags.
constexpr std::array<CompletionStep, 11> kCompletionSteps = {{
    {Person::kTaxpayer, RequestPage::kBox1},
    {Person::kTaxpayer, RequestPage::kBox2},
    {Person::kTaxpayer, RequestPage::kBox3},
    {Person::kTaxpayer, RequestPage::kAftrek},
    {Person::kTaxpayer, RequestPage::kOverSit},
    {Person::kTaxpayer, RequestPage::kKorting},
    {Person::kPartner, RequestPage::kKorting},
    {Person::kTaxpayer, RequestPage::kZvw},
    {Person::kPartner, RequestPage::kZvw},
    {Person::kTaxpayer, RequestPage::kOverzicht},
    {Person::kPartner, RequestPage::kOverzicht},
}};

// ORDER: the order NeedsDistribution asks them.
constexpr std::array<JointItem, 5> kJointItems = {
    JointItem::kOwnHome,  JointItem::kBox2,       JointItem::kBox3,
    JointItem::kDividend, JointItem::kDeductions,
};

// The supplier code of messages: the edition code.
std::string SupplierCode() { return ModelIdentity().editionCode; }

}  // namespace

// --- member table ------------------------------------------------------------------------------

constexpr MemberEntry kProductRootRows[] = {
    AttributeRow<&XRCGOM::bHeeftOvergenomen_>("bHeeftOvergenomen"),
    FunctionRow<&XRCGOM::IsGezamenlijkVerzoek>("IsGezamenlijkVerzoek"),
    FunctionRow<&XRCGOM::IsNietGezamenlijkVerzoek>("IsNietGezamenlijkVerzoek"),
    FunctionRow<&XRCGOM::HeeftFiscalePartner>("HeeftFiscalePartner"),
    FunctionRow<&XRCGOM::BeidenOuder65>("BeidenOuder65"),
    FunctionRow<&XRCGOM::BeidenJonger65>("BeidenJonger65"),
    FunctionRow<&XRCGOM::Aangever65ParterNiet>("Aangever65ParterNiet"),
    FunctionRow<&XRCGOM::Partner65AangeverNiet>("Partner65AangeverNiet"),
    FunctionRow<&XRCGOM::EDILevCode>("EDILevCode"),
    FunctionRow<&XRCGOM::BERVersieNummer>("BERVersieNummer"),
    FunctionRow<&XRCGOM::VDone>("VDone"),
    FunctionRow<&XRCGOM::ACTDoAfdrukken>("ACTDoAfdrukken"),
    FunctionRow<&XRCGOM::VISPrintFipaZonderIsGezamenlijk>("VISPrintFipaZonderIsGezamenlijk"),
    FunctionRow<&XRCGOM::VISGebruiktPIN>("VISGebruiktPIN"),
    FunctionRow<&XRCGOM::VISGebruiktDigiD>("VISGebruiktDigiD"),
    FunctionRow<&XRCGOM::PRTGetLeveranciersCode>("PRTGetLeveranciersCode"),
    FunctionRow<&XRCGOM::PRTGetVersieNummer>("PRTGetVersieNummer"),
    FunctionRow<&XRCGOM::IsTestOfNoFinal>("IsTestOfNoFinal"),
};
// constinit makes the table constant-initialised, so it exists before any dynamic initialiser
// could look a member up. It is linked to CGOM's table so that the generic rows stay reachable
// from this root.
constinit const MemberTable XRCGOM::kMemberTable{kProductRootRows, &CGOM::kMemberTable};

// --- construction ------------------------------------------------------------------------------

XRCGOM::XRCGOM(std::unique_ptr<TaxModelReads> reads) : reads_(std::move(reads)) {
  // A null reads object from the caller is replaced with the default one, so reads_ is never null
  // afterwards and every answer dereferences it without checking.
  if (!reads_) reads_ = std::make_unique<TaxModelReads>();
}

XRCGOM::~XRCGOM() = default;

// Null whenever the component's GOM root is not an XRCGOM, since dynamic_cast yields null for a
// mismatched or null pointer.
XRCGOM* ProductRootOf(const Component& component) {
  return dynamic_cast<XRCGOM*>(GomRootOf(component));
}

void XRCGOM::CreateChildren() {
  CreateChild<XRCAangifte>(aangever_, "aangever");
  CreateChild<XRCPartner>(partner_, "partner");
  CreateChild<XRCGomPrinter>(printerInst_, "printerInst");
  CreateChild<XRCTxtRepl>(txt_, "txt");
  CreateChild<XRCOntvink>(ontvink_, "ontvink");
  // ORDER: "overnemenGeg" comes after the generic step's "settings" and "beheer"; those are made
  // here first so that the product's take-over component keeps its place.
  CreateChild<CSettings>(settings_, "settings");
  CreateChild<CBeheer>(beheer_, "beheer");
  CreateChild<COvernemen>(overnemenGeg_, "overnemenGeg");
  // The generic step runs last, so the product's children made above precede whatever it adds in
  // the child order.
  CGOM::CreateChildren();
}

XRCAangifte* XRCGOM::Filer() const { return SingleChild<XRCAangifte>(aangever_); }
XRCPartner* XRCGOM::PartnerRequest() const { return SingleChild<XRCPartner>(partner_); }
XRCAangifte* XRCGOM::Request(Person person) const {
  // Every Person other than kPartner, kTaxpayer included, resolves to the filer's request.
  return person == Person::kPartner ? PartnerRequest() : Filer();
}

// --- fiscal partner ----------------------------------------------------------------------------

GomValue XRCGOM::HeeftFiscalePartner() {
  // The cache head is a function-local static, so this answer is remembered apart from
  // HasFiscalPartnerAnyTime's, even though both read the same filer.
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    XRCAangifte* filer = Filer();
    // Gives false, not empty, when the root does not apply or there is no filer; the && chain
    // ensures reads_ is never asked without a filer.
    return Bool(IsApplicable() && filer != nullptr && reads_->HeeftFiscalePartner(*filer));
  });
}

GomValue XRCGOM::HasFiscalPartnerAnyTime() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    XRCAangifte* filer = Filer();
    return Bool(IsApplicable() && filer != nullptr && reads_->HasFiscalPartnerAnyTime(*filer));
  });
}

// --- joint request -----------------------------------------------------------------------------

GomValue XRCGOM::IsGezamenlijkVerzoek() {
  // Computed afresh on every call. It is true only on a yes to the filer's VerzoekPartner
  // question, so an unanswered question counts as not joint.
  XRCAangifte* filer = Filer();
  return Bool(IsApplicable() && filer != nullptr && filer->VerzoekPartner().AnswerIsYes());
}

bool XRCGOM::IsJointRequest() { return IsGezamenlijkVerzoek().IsTrue(); }

GomValue XRCGOM::IsNietGezamenlijkVerzoek() {
  // This is not the negation of IsGezamenlijkVerzoek: without a fiscal partner both return false.
  XRCAangifte* filer = Filer();
  return Bool(IsApplicable() && filer != nullptr && reads_->HeeftFiscalePartner(*filer) &&
              !filer->VerzoekPartner().AnswerIsYes());
}

GomValue XRCGOM::VISPrintFipaZonderIsGezamenlijk() {
  // Under its first three conditions this gives the same answer as IsNietGezamenlijkVerzoek, here
  // by way of the public joint test, which never returns empty.
  XRCAangifte* filer = Filer();
  return Bool(IsApplicable() && filer != nullptr && reads_->HeeftFiscalePartner(*filer) &&
              IsGezamenlijkVerzoek().IsEmptyOrFalse());
}

bool XRCGOM::JointPartnerSendApplies() {
  // A missing partner request or a missing send component makes the result false.
  XRCPartner* partner = PartnerRequest();
  CVerzend* send = partner != nullptr ? partner->SendComponent() : nullptr;
  return IsGezamenlijkVerzoek().IsTrue() && send != nullptr && send->IsApplicable();
}

// --- ages --------------------------------------------------------------------------------------

bool XRCGOM::Is65(Person person) {
  // Is65 and Under65 are not each other's negation: both are false when that person has no
  // request. So BeidenOuder65 is false for a filer without a partner request.
  XRCAangifte* request = Request(person);
  return request != nullptr && reads_->Is65Geworden(*request);
}

bool XRCGOM::Under65(Person person) {
  XRCAangifte* request = Request(person);
  return request != nullptr && reads_->IsUnder65(*request);
}

GomValue XRCGOM::BeidenOuder65() {
  return Bool(IsApplicable() && Is65(Person::kTaxpayer) && Is65(Person::kPartner));
}

GomValue XRCGOM::BeidenJonger65() {
  // A filer under 65 without a fiscal partner counts as both under 65. For example, if
  // HeeftFiscalePartner is false, the result is true and the partner's request is never asked.
  return Bool(IsApplicable() && Under65(Person::kTaxpayer) &&
              (HeeftFiscalePartner().IsEmptyOrFalse() || Under65(Person::kPartner)));
}

GomValue XRCGOM::Aangever65ParterNiet() {
  // With a fiscal partner whose request is missing, Under65(kPartner) is false, so the whole
  // result is false.
  return Bool(IsApplicable() && Is65(Person::kTaxpayer) &&
              (HeeftFiscalePartner().IsEmptyOrFalse() || Under65(Person::kPartner)));
}

GomValue XRCGOM::Partner65AangeverNiet() {
  // This needs the partner's request to say 65; without that request the result is false.
  return Bool(IsApplicable() && Under65(Person::kTaxpayer) && Is65(Person::kPartner));
}

// --- edition and version -----------------------------------------------------------------------

GomValue XRCGOM::EDILevCode() { return GomValue::FromText(SupplierCode()); }

GomValue XRCGOM::BERVersieNummer() { return GomValue::FromText(ModelIdentity().versionText); }

GomValue XRCGOM::VISGebruiktPIN() {
  // The lambda captures nothing: the answer depends only on the model identity, not on the
  // request. VISGebruiktDigiD always returns the opposite value.
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this,
                                       [] { return Bool(ModelIdentity().IsPinEdition()); });
}

GomValue XRCGOM::VISGebruiktDigiD() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this,
                                       [] { return Bool(!ModelIdentity().IsPinEdition()); });
}

GomValue XRCGOM::PRTGetLeveranciersCode() {
  // When the root does not apply, this returns empty text rather than the stored value.
  return IsApplicable() ? GomValue::FromText(Read(leveranciersCode_).Text()) : EmptyText();
}

GomValue XRCGOM::PRTGetVersieNummer() {
  return IsApplicable() ? GomValue::FromText(Read(versieNummer_).Text()) : EmptyText();
}

GomValue XRCGOM::IsTestOfNoFinal() {
  // Unlike its neighbours, this answer is not gated by IsApplicable.
  const ProgramIdentity& identity = ModelIdentity();
  return Bool(identity.IsTestEdition() || identity.IsNonFinalEdition());
}

// --- completeness ------------------------------------------------------------------------------

PageState XRCGOM::PageOf(Person person, RequestPage page) {
  // A missing request gives a default-constructed PageState.
  XRCAangifte* request = Request(person);
  return request != nullptr ? reads_->Page(*request, page) : PageState{};
}

// A partner request that does not apply does not hold up the result. A missing filer, or one that
// does not count as done, makes it false.
bool XRCGOM::AllReturnsDone() {
  static CalcCache::Head head;
  return CalcCache::Instance()
      .Memoise(
          head, *this,
          [this] {
            XRCAangifte* filer = Filer();
            XRCPartner* partner = PartnerRequest();
            if (filer == nullptr || !filer->CountsAsDone()) return Bool(false);
            return Bool(partner == nullptr || !partner->IsApplicable() || partner->CountsAsDone());
          })
      .IsTrue();
}

bool XRCGOM::NeedsDistribution() {
  XRCAangifte* filer = Filer();
  // AllReturnsDone is checked first, then the fiscal partner. The loop stops at the first joint
  // item that needs dividing: if own home has nothing to divide but box 2 does, the result is true
  // and box 3 onward are not asked.
  if (filer == nullptr || !AllReturnsDone() || !HeeftFiscalePartner().IsTrue()) return false;
  for (JointItem item : kJointItems) {
    if (reads_->ToBeDivided(*filer, item)) return true;
  }
  return false;
}

// Unlike AllReturnsDone, this reads the stored bDone_ marks directly rather than CountsAsDone, and
// only then checks the pages.
GomValue XRCGOM::VDone() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    XRCAangifte* filer = Filer();
    XRCPartner* partner = PartnerRequest();
    if (filer == nullptr || !Read(filer->bDone_).IsTrue()) return Bool(false);
    // From here every step that applies must be done; one that does not apply is passed over.
    if (partner != nullptr && partner->IsApplicable() && !Read(partner->bDone_).IsTrue()) {
      return Bool(false);
    }
    for (const CompletionStep& step : kCompletionSteps) {
      const PageState state = PageOf(step.person, step.page);
      if (state.applicable && !state.done) return Bool(false);
    }
    // The distribution page is the filer's. It is required only when NeedsDistribution holds, and
    // then its applicable flag is not consulted.
    if (NeedsDistribution() && !PageOf(Person::kTaxpayer, RequestPage::kVerdeling).done) {
      return Bool(false);
    }
    return Bool(true);
  });
}

// --- persons -----------------------------------------------------------------------------------

bool XRCGOM::SelectPersonBySofiNr(std::string_view key) {
  // The filer's number is compared first, so a key equal to both numbers selects the filer.
  if (key.empty() || key == CitizenNumberDeclarant()) return SelectTaxpayer();
  if (key == CitizenNumberPartner()) return SelectPartner();
  return false;
}

void XRCGOM::SetCurrentSofiNr(const GomValue& value) {
  CAangifte* current = CurrentReturn();
  // Without a current return or its citizen-number component, nothing is written.
  if (current != nullptr && current->SoFi() != nullptr) WriteForUser(current->SoFi()->sNr_, value);
}

// --- printing ----------------------------------------------------------------------------------

GomValue XRCGOM::ACTDoAfdrukken() {
  CGomPrinter* printer = Printer();
  if (printer == nullptr || !ApplicationExists()) return Bool(false);  // nothing can print
  // This one character chooses both what and whose: A and Y mean the filer, P and Z the partner; A
  // and P print the request script, Y and Z the calculation script. For example, 'Z' prints
  // bereken.PRT for the partner.
  const char choice = ValueAsChar(Read(printer->aangifte_));
  std::string_view script;
  switch (choice) {
    case 'A':  // the filer's request
    case 'P':  // the partner's request
      script = "aangifte.PRT";
      break;
    case 'Y':  // the filer's calculation
    case 'Z':  // the partner's calculation
      script = "bereken.PRT";
      break;
    default:
      return Bool(false);
  }
  std::string fileName;
  // The file name is read only when printing to a file; otherwise null is passed in its place.
  const bool toFile = printer->VISBestand().IsTrue();
  if (toFile) fileName = Read(printer->filename_).Text();
  const bool preview = Read(printer->preview_).IsTrue();

  // The current person is saved here and restored after printing, whatever the print's outcome.
  const Person before = GomCurrentPerson();
  // With the application object there, selecting a person cannot fail.
  [[maybe_unused]] const bool chosen =
      ::SelectPerson(choice == 'A' || choice == 'Y' ? Person::kTaxpayer : Person::kPartner);
  // A print that fails shows its own messages; the action has done its part either way.
  FormEngineHost* engine = CurrentFormEngineHost();
  [[maybe_unused]] const bool printed =
      engine != nullptr &&
      engine->PrintWithScript(script, 0, toFile ? &fileName : nullptr, preview ? 1 : 0);
  [[maybe_unused]] const bool back = ::SelectPerson(before);
  // Once a valid choice has passed the switch, the result is true, even when no engine was found
  // or the print failed.
  return Bool(true);
}

// --- take-over ---------------------------------------------------------------------------------

bool XRCGOM::OpenDataFile(const std::string& path, bool* changed, bool ask) {
  // This is cleared first, so the caller also sees no change on the damaged-file path.
  if (changed != nullptr) *changed = false;
  if (TakeOverFileIsDamaged(path)) {
    // Without a model host the refusal gives no message, only false.
    if (ModelHost* host = CurrentModelHost()) host->ShowFileError(FileState::kBadRecord, path);
    return false;
  }
  return CGOM::OpenDataFile(path, changed, ask);
}

bool XRCGOM::StartOvernemen(int year, int typeCode) {
  overnemen_.reset();  // a take-over that was never finished is forgotten
  const std::vector<DocumentKind>& kinds = ModelIdentity().documentKinds;
  // Row 0 is this year's own kind: only the rows after it are earlier files.
  for (std::size_t row = 1; row < kinds.size() && !kinds[row].extension.empty(); ++row) {
    // Only rows before the first empty extension are scanned. For example, with rows [own, (Y, 5),
    // (empty extension), (Y, 7)], the call (Y, 7) is refused.
    if (kinds[row].typeCode == typeCode && kinds[row].year == year) {
      // Only the type code is kept; the mapper tree is built from it on the first record.
      takeOverTypeCode_ = typeCode;
      return true;
    }
  }
  return false;
}

bool XRCGOM::OverneemWaarde(std::string_view path, std::string_view value) {
  // The tree is built on the first record with the type code StartOvernemen stored. MaakOnderdelen
  // must run before any NeemWaardeOver.
  if (!overnemen_) {
    overnemen_ = std::make_unique<XRCOvernm>(takeOverTypeCode_);
    overnemen_->MaakOnderdelen();
  }
  return overnemen_->NeemWaardeOver(path, value);
}

bool XRCGOM::EindeOvernemen() {
  // Freed on every way out, written or not.
  const std::unique_ptr<XRCOvernm> tree = std::move(overnemen_);
  // A record that could not be read makes the whole file unusable: nothing is written.
  if (!tree || tree->IsDamaged()) return false;
  // The mappers write into this root's request.
  tree->Schrijf(*this);
  // Not a change of the user's: kept without the change log.
  bHeeftOvergenomen_.Stored() = GomValue::FromBool(true);
  // Every remembered answer is dropped, since the written values and the flag can change any of
  // them.
  CalcCache::Instance().InvalidateAll();
  return true;
}

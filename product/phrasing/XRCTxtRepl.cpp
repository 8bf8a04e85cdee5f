/*
 * Answers the product's text placeholders, each one a member function listed by name in a table
 * that is linked to CTxtRepl's. Most wordings go through Pick, which gives empty text when the
 * wording does not apply and otherwise picks one of two texts by a Test on the product root.
 * Amounts come from the current tax parameters through Amount. Wordings that depend on the pages
 * read them through reads_, a PhrasingReads that UseReads can replace. Names come from the model
 * root, and an empty partner name is replaced by a fixed phrase.
 */
#include "product/phrasing/XRCTxtRepl.h"

#include <cmath>

#include "core/components/CAangifte.h"
#include "core/components/CSoFiNp.h"
#include "core/components/ComponentValues.h"
#include "core/components/ModelHost.h"
#include "core/gom/GomHost.h"
#include "core/values/Calendar.h"
#include "core/values/TaxYear.h"
#include "core/values/ValueOps.h"
#include "product/return/XRCAangifte.h"
#include "product/root/XRCGOM.h"
#include "taxmodel/credits/CreditFigures.h"

namespace {

// Empty, but of kind Number, for a number wording that does not apply.
GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

// A year or a count: a Number that is no amount.
GomValue Count(long n) { return CountValue(n); }

}  // namespace

// ORDER: the product's 60 wordings after CTxtRepl's 33; a file format.
constexpr MemberEntry kProductTxtRows[] = {
    FunctionRow<&XRCTxtRepl::UNaamFiPa>("UNaamFiPa"),
    FunctionRow<&XRCTxtRepl::UKleinNaamFiPa>("UKleinNaamFiPa"),
    FunctionRow<&XRCTxtRepl::VanNaamFiPa>("VanNaamFiPa"),
    FunctionRow<&XRCTxtRepl::EnNaamFiPa>("EnNaamFiPa"),
    FunctionRow<&XRCTxtRepl::VanUEnNaamFipa>("VanUEnNaamFipa"),
    FunctionRow<&XRCTxtRepl::KanKunt>("KanKunt"),
    FunctionRow<&XRCTxtRepl::UkuntNaamFiPaKanCaps>("UkuntNaamFiPaKanCaps"),
    FunctionRow<&XRCTxtRepl::KuntKan>("KuntKan"),
    FunctionRow<&XRCTxtRepl::HeeftHebt>("HeeftHebt"),
    FunctionRow<&XRCTxtRepl::WilWilt>("WilWilt"),
    FunctionRow<&XRCTxtRepl::WiltUWilNaamFipa>("WiltUWilNaamFipa"),
    FunctionRow<&XRCTxtRepl::UwZijn>("UwZijn"),
    FunctionRow<&XRCTxtRepl::UwDe>("UwDe"),
    FunctionRow<&XRCTxtRepl::BelastbaarAftrekbaar>("BelastbaarAftrekbaar"),
    FunctionRow<&XRCTxtRepl::belastbaarOfaftrekbaar>("belastbaarOfaftrekbaar"),
    FunctionRow<&XRCTxtRepl::TeBetalenTeOntvangen>("TeBetalenTeOntvangen"),
    FunctionRow<&XRCTxtRepl::TeBetalenZvwTeOntvangenZVW>("TeBetalenZvwTeOntvangenZVW"),
    FunctionRow<&XRCTxtRepl::VraagUitbetalingAHK>("VraagUitbetalingAHK"),
    FunctionRow<&XRCTxtRepl::Heffingsvrijevermogen>("Heffingsvrijevermogen"),
    FunctionRow<&XRCTxtRepl::PercRendementsHeffing>("PercRendementsHeffing"),
    FunctionRow<&XRCTxtRepl::AfkoopLijfrentenMax>("AfkoopLijfrentenMax"),
    FunctionRow<&XRCTxtRepl::VanUEnNaamFipaSamen>("VanUEnNaamFipaSamen"),
    FunctionRow<&XRCTxtRepl::UwDeHeeftFipa>("UwDeHeeftFipa"),
    FunctionRow<&XRCTxtRepl::MaxUrenPerJaarOuderschapsverlofk>("MaxUrenPerJaarOuderschapsverlofk"),
    FunctionRow<&XRCTxtRepl::ReisaftrekMaxBedrag>("ReisaftrekMaxBedrag"),
    FunctionRow<&XRCTxtRepl::HeeftHebben>("HeeftHebben"),
    FunctionRow<&XRCTxtRepl::HeeftHebbenCaps>("HeeftHebbenCaps"),
    FunctionRow<&XRCTxtRepl::HebtUOfNaamFipa>("HebtUOfNaamFipa"),
    FunctionRow<&XRCTxtRepl::BentIsCaps>("BentIsCaps"),
    FunctionRow<&XRCTxtRepl::BentIs>("BentIs"),
    FunctionRow<&XRCTxtRepl::VanNaamAangEnNaamFiPaHeleJaarFiPa>(
        "VanNaamAangEnNaamFiPaHeleJaarFiPa"),
    FunctionRow<&XRCTxtRepl::NaamAangNaamFiPa>("NaamAangNaamFiPa"),
    FunctionRow<&XRCTxtRepl::HetGezamenlijkeuw>("HetGezamenlijkeuw"),
    FunctionRow<&XRCTxtRepl::UwteTe>("UwteTe"),
    FunctionRow<&XRCTxtRepl::NulBedrag>("NulBedrag"),
    FunctionRow<&XRCTxtRepl::TXTNulEuro>("TXTNulEuro"),
    FunctionRow<&XRCTxtRepl::VoordeelUitSparenEnBeleggen>("VoordeelUitSparenEnBeleggen"),
    FunctionRow<&XRCTxtRepl::BedragOuderenToeslagMax>("BedragOuderenToeslagMax"),
    FunctionRow<&XRCTxtRepl::VanNaamAangVanNaamFiPa>("VanNaamAangVanNaamFiPa"),
    FunctionRow<&XRCTxtRepl::VanNaamAangVanNaamFiPaS>("VanNaamAangVanNaamFiPaS"),
    FunctionRow<&XRCTxtRepl::HeffingsEnRevisierente>("HeffingsEnRevisierente"),
    FunctionRow<&XRCTxtRepl::ZijnUenNaamFipaBentU>("ZijnUenNaamFipaBentU"),
    FunctionRow<&XRCTxtRepl::Samen>("Samen"),
    FunctionRow<&XRCTxtRepl::HuisOfEchtgenoot>("HuisOfEchtgenoot"),
    FunctionRow<&XRCTxtRepl::UwLoonHetLoonVanNaamFipa>("UwLoonHetLoonVanNaamFipa"),
    FunctionRow<&XRCTxtRepl::UBentNaamFiPaIs>("UBentNaamFiPaIs"),
    FunctionRow<&XRCTxtRepl::BentUIsNaamFiPa>("BentUIsNaamFiPa"),
    FunctionRow<&XRCTxtRepl::UhebtNaamFiPaHeeft>("UhebtNaamFiPaHeeft"),
    FunctionRow<&XRCTxtRepl::UhebtNaamFiPaHeeftCaps>("UhebtNaamFiPaHeeftCaps"),
    FunctionRow<&XRCTxtRepl::HebtUHeeftNaamFiPaCaps>("HebtUHeeftNaamFiPaCaps"),
    FunctionRow<&XRCTxtRepl::UwAanslagAanslagNaamFiPa>("UwAanslagAanslagNaamFiPa"),
    FunctionRow<&XRCTxtRepl::Box2IsNegatief>("Box2IsNegatief"),
    FunctionRow<&XRCTxtRepl::HelpInfo>("HelpInfo"),
    FunctionRow<&XRCTxtRepl::uwVerzoekenFipa>("uwVerzoekenFipa"),
    FunctionRow<&XRCTxtRepl::DigiDS>("DigiDS"),
    FunctionRow<&XRCTxtRepl::PrintVerzoek>("PrintVerzoek"),
    FunctionRow<&XRCTxtRepl::PersoonlijkeSituatie>("PersoonlijkeSituatie"),
    FunctionRow<&XRCTxtRepl::HebbenUenNaamFipa_HebtU>("HebbenUenNaamFipa_HebtU"),
    FunctionRow<&XRCTxtRepl::ElektronischeHandtekening>("ElektronischeHandtekening"),
    FunctionRow<&XRCTxtRepl::HebHebbenPELMO>("HebHebbenPELMO"),
};
// The product's rows are given together with CTxtRepl's table, so both sets of wordings belong to
// this class.
constinit const MemberTable XRCTxtRepl::kMemberTable{kProductTxtRows, &CTxtRepl::kMemberTable};

// Starts with the default reader, so every wording that reads pages always has one.
XRCTxtRepl::XRCTxtRepl() : reads_(std::make_unique<PhrasingReads>()) {}
XRCTxtRepl::~XRCTxtRepl() = default;

// A null reader is ignored and the current one stays.
void XRCTxtRepl::UseReads(std::unique_ptr<PhrasingReads> reads) {
  if (reads) reads_ = std::move(reads);
}

// --- tests and reads ---------------------------------------------------------------------------

bool XRCTxtRepl::PartnerIsCurrent() { return GomCurrentPerson() == Person::kPartner; }

// The request of whichever person is current; null without a product root.
XRCAangifte* XRCTxtRepl::CurrentRequest() const {
  XRCGOM* root = ProductRootOf(*this);
  return root != nullptr ? root->Request(GomCurrentPerson()) : nullptr;
}

// Without a product root every test is false.
bool XRCTxtRepl::Holds(Test test) {
  XRCGOM* root = ProductRootOf(*this);
  if (root == nullptr) return false;
  switch (test) {
    case Test::kPartner:
      return PartnerIsCurrent();
    // Asks the root whether there is a fiscal partner at any time; kFiscalPartnerB below asks the
    // root's reads about the filer instead, so the two tests can differ.
    case Test::kFiscalPartner:
      return root->HasFiscalPartnerAnyTime().IsTrue();
    case Test::kFiscalPartnerB: {
      XRCAangifte* filer = root->Filer();
      return filer != nullptr && root->Reads().HeeftFiscalePartner(*filer);
    }
    case Test::kJoint:
      return root->IsGezamenlijkVerzoek().IsTrue();
    case Test::kRequestForPerson: {
      XRCAangifte* current = CurrentRequest();
      return current != nullptr && current->IsVerzoekVoorPersoon();
    }
  }
  // Reached only by a value outside the listed tests.
  return false;
}

// The applicability check comes before the test, so a wording that does not apply is empty
// whatever the test would give. The texts are built by the caller before this call, even when they
// are not used.
GomValue XRCTxtRepl::Pick(Test test, const std::string& yes, const std::string& no) {
  if (!IsApplicable()) return EmptyText();
  return Wording(Holds(test) ? yes : no);
}

// The parameter times the factor: a cap of 1000 with factor 2 gives 2000. It is an empty number
// when the wording does not apply or there are no parameters for the year.
GomValue XRCTxtRepl::Amount(TaxIntField field, long factor) {
  const TaxParameters* amounts = CurrentTaxParameters();
  if (!IsApplicable() || amounts == nullptr) return EmptyNumber();
  return GomValue::FromInt(static_cast<long>(amounts->Get(field)) * factor);
}

// With no root, or an empty partner name, the fixed phrase is used instead.
std::string XRCTxtRepl::PartnerName() {
  ModelRoot* root = RootOf(*this);
  const std::string name = root != nullptr ? root->Name(Person::kPartner) : std::string();
  return name.empty() ? "uw fiscale partner" : name;
}

// No fallback: with no root or no name, the result is an empty string.
std::string XRCTxtRepl::FilerName() {
  ModelRoot* root = RootOf(*this);
  return root != nullptr ? root->Name(Person::kTaxpayer) : std::string();
}

// The name of whoever is current, after "van ".
std::string XRCTxtRepl::OfCurrentPerson() {
  return "van " + (PartnerIsCurrent() ? PartnerName() : FilerName());
}

// --- CTxtRepl's wordings -----------------------------------------------------------------------

GomValue XRCTxtRepl::NaamAangIndienFiPa() {
  // With a fiscal partner, ": " and the filer's name; without one, an empty wording.
  return Pick(Test::kFiscalPartner, ": " + FilerName(), {});
}

GomValue XRCTxtRepl::NaamFiPaIndienFiPa() {
  return Pick(Test::kFiscalPartner, ": " + PartnerName(), {});
}

GomValue XRCTxtRepl::NaamFiPa() { return Wording(PartnerName()); }

// The filer's citizen number as text, whoever is current.
GomValue XRCTxtRepl::SofiNr() {
  ModelRoot* root = RootOf(*this);
  if (!IsApplicable() || root == nullptr) return EmptyText();
  return PlainText(GomValue::FromText(root->CitizenNumber(Person::kTaxpayer)));
}

// The year is given as a count, so it is not shown as an amount; an empty birth date gives an
// empty number.
GomValue XRCTxtRepl::GebJaarAangever() {
  ModelRoot* root = RootOf(*this);
  if (!IsApplicable() || root == nullptr) return EmptyNumber();
  const GomValue born = root->BirthDate(Person::kTaxpayer);
  return born.IsEmpty() ? EmptyNumber() : Count(born.Year());
}

GomValue XRCTxtRepl::GebJaarPartner() {
  ModelRoot* root = RootOf(*this);
  if (!IsApplicable() || root == nullptr) return EmptyNumber();
  const GomValue born = root->BirthDate(Person::kPartner);
  return born.IsEmpty() ? EmptyNumber() : Count(born.Year());
}

// Decided by whether the request is joint, not by whether there is a fiscal partner.
GomValue XRCTxtRepl::NaamAangGezamenlijk() { return Pick(Test::kJoint, ": " + FilerName(), {}); }

GomValue XRCTxtRepl::NaamFiPaGezamenlijk() { return Pick(Test::kJoint, ": " + PartnerName(), {}); }

// --- the person shown --------------------------------------------------------------------------

GomValue XRCTxtRepl::UNaamFiPa() { return Pick(Test::kPartner, PartnerName(), "U"); }
// Like UNaamFiPa above, every wording down to UwAanslagAanslagNaamFiPa gives its first text when
// the partner is the current person and its second when the filer is.
GomValue XRCTxtRepl::UKleinNaamFiPa() { return Pick(Test::kPartner, PartnerName(), "u"); }
GomValue XRCTxtRepl::VanNaamFiPa() { return Pick(Test::kPartner, "van " + PartnerName(), {}); }
GomValue XRCTxtRepl::KanKunt() { return Pick(Test::kPartner, "kunt", "kan"); }
GomValue XRCTxtRepl::UkuntNaamFiPaKanCaps() {
  return Pick(Test::kPartner, PartnerName() + " kan", "U kunt");
}
GomValue XRCTxtRepl::KuntKan() { return Pick(Test::kPartner, "kan", "kunt"); }
GomValue XRCTxtRepl::HeeftHebt() { return Pick(Test::kPartner, "heeft", "hebt"); }
GomValue XRCTxtRepl::WilWilt() { return Pick(Test::kPartner, "wil", "wilt"); }
GomValue XRCTxtRepl::WiltUWilNaamFipa() {
  return Pick(Test::kPartner, "Wil " + PartnerName(), "Wilt u");
}
GomValue XRCTxtRepl::UwZijn() { return Pick(Test::kPartner, "zijn", "uw"); }
GomValue XRCTxtRepl::UwDe() { return Pick(Test::kPartner, "de", "uw"); }
GomValue XRCTxtRepl::BentIsCaps() { return Pick(Test::kPartner, "Is", "Bent"); }
GomValue XRCTxtRepl::BentIs() { return Pick(Test::kPartner, "is", "bent"); }
GomValue XRCTxtRepl::UwteTe() { return Pick(Test::kPartner, "Te", "Uw te"); }
GomValue XRCTxtRepl::UwLoonHetLoonVanNaamFipa() {
  return Pick(Test::kPartner, "het loon van " + PartnerName(), "uw loon");
}
GomValue XRCTxtRepl::UBentNaamFiPaIs() {
  return Pick(Test::kPartner, PartnerName() + " is", "U bent");
}
GomValue XRCTxtRepl::BentUIsNaamFiPa() {
  return Pick(Test::kPartner, "Is " + PartnerName(), "Bent u");
}
GomValue XRCTxtRepl::UhebtNaamFiPaHeeft() {
  return Pick(Test::kPartner, PartnerName() + " heeft", "u hebt");
}
GomValue XRCTxtRepl::UhebtNaamFiPaHeeftCaps() {
  return Pick(Test::kPartner, PartnerName() + " heeft", "U hebt");
}
GomValue XRCTxtRepl::HebtUHeeftNaamFiPaCaps() {
  return Pick(Test::kPartner, "Heeft " + PartnerName(), "Hebt u");
}
GomValue XRCTxtRepl::UwAanslagAanslagNaamFiPa() {
  return Pick(Test::kPartner, "De voorlopige aanslag van " + PartnerName(),
              "Uw voorlopige aanslag");
}

// This takes the names straight from the root, so an empty partner name stays empty here rather
// than being replaced by PartnerName's fixed phrase.
GomValue XRCTxtRepl::NaamAangNaamFiPa() {
  ModelRoot* root = RootOf(*this);
  if (!IsApplicable() || root == nullptr) return EmptyText();
  return Wording(PartnerIsCurrent() ? root->Name(Person::kPartner) : root->Name(Person::kTaxpayer));
}

// --- the fiscal partner ------------------------------------------------------------------------

GomValue XRCTxtRepl::EnNaamFiPa() { return Pick(Test::kFiscalPartner, "en " + PartnerName(), {}); }
// The leading space lets the text follow the word before it directly; without a fiscal partner the
// result is an empty wording.
GomValue XRCTxtRepl::VanUEnNaamFipa() {
  return Pick(Test::kFiscalPartner, " van u en " + PartnerName(), {});
}
GomValue XRCTxtRepl::VanUEnNaamFipaSamen() {
  return Pick(Test::kFiscalPartner, " van u en " + PartnerName() + " samen", {});
}
GomValue XRCTxtRepl::UwDeHeeftFipa() { return Pick(Test::kFiscalPartner, "de", "uw"); }
GomValue XRCTxtRepl::HeeftHebben() { return Pick(Test::kFiscalPartner, "hebben", "hebt"); }
GomValue XRCTxtRepl::HeeftHebbenCaps() { return Pick(Test::kFiscalPartner, "Hebben", "Hebt"); }
GomValue XRCTxtRepl::HebtUOfNaamFipa() {
  return Pick(Test::kFiscalPartner, "Hebt u of " + PartnerName(), "Hebt u");
}
GomValue XRCTxtRepl::VanNaamAangEnNaamFiPaHeleJaarFiPa() {
  return Pick(Test::kFiscalPartner, "van " + FilerName() + " en " + PartnerName(), {});
}
GomValue XRCTxtRepl::VoordeelUitSparenEnBeleggen() {
  return Pick(Test::kFiscalPartner,
              "Het voordeel uit sparen en beleggen van u en " + PartnerName() + " samen",
              "Uw voordeel uit sparen en beleggen");
}
// The wordings from here to Samen use the filer-based fiscal-partner test, not the any-time one
// used above.
GomValue XRCTxtRepl::HetGezamenlijkeuw() {
  return Pick(Test::kFiscalPartnerB, "het gezamenlijke", "uw");
}
GomValue XRCTxtRepl::ZijnUenNaamFipaBentU() {
  return Pick(Test::kFiscalPartnerB, "Zijn u en " + PartnerName(), "Bent u");
}
GomValue XRCTxtRepl::Samen() { return Pick(Test::kFiscalPartnerB, " samen", {}); }

// --- the joint request and the request of the person shown -------------------------------------

GomValue XRCTxtRepl::VanNaamAangVanNaamFiPa() { return Pick(Test::kJoint, OfCurrentPerson(), {}); }
// The same text as VanNaamAangVanNaamFiPa, with a space in front.
GomValue XRCTxtRepl::VanNaamAangVanNaamFiPaS() {
  return Pick(Test::kJoint, " " + OfCurrentPerson(), {});
}
// From here on, the choice is made by whether the current request is a request for the person.
GomValue XRCTxtRepl::uwVerzoekenFipa() {
  return Pick(Test::kRequestForPerson, "de verzoeken van u en " + PartnerName(), "uw verzoek");
}
GomValue XRCTxtRepl::DigiDS() { return Pick(Test::kRequestForPerson, "s", {}); }
GomValue XRCTxtRepl::HebbenUenNaamFipa_HebtU() {
  return Pick(Test::kRequestForPerson, "Hebben u en " + PartnerName(), "Hebt u");
}
GomValue XRCTxtRepl::ElektronischeHandtekening() {
  return Pick(Test::kRequestForPerson,
              "onze elektronische handtekeningen (pincodes) verklaren " + FilerName() + " en " +
                  PartnerName() + " dat wij deze verzoeken",
              "mijn elektronische handtekening (pincode) verklaar ik dat ik dit verzoek");
}
GomValue XRCTxtRepl::HebHebbenPELMO() { return Pick(Test::kRequestForPerson, "hebben", "heb"); }

// --- the pages and the calculation -------------------------------------------------------------

GomValue XRCTxtRepl::BelastbaarAftrekbaar() {
  // A negative own-home balance gives the deductible wording. No filer, or a balance that is not
  // below zero, gives the taxable one.
  if (!IsApplicable()) return EmptyText();
  XRCGOM* root = ProductRootOf(*this);
  XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
  const bool deductible = filer != nullptr && ValueLessThanInt(reads_->OwnHomeBalance(*filer), 0);
  return Wording(deductible ? "Aftrekbaar" : "Belastbaar");
}

// The same test as BelastbaarAftrekbaar, giving the lower-case wordings in parentheses.
GomValue XRCTxtRepl::belastbaarOfaftrekbaar() {
  if (!IsApplicable()) return EmptyText();
  XRCGOM* root = ProductRootOf(*this);
  XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
  const bool deductible = filer != nullptr && ValueLessThanInt(reads_->OwnHomeBalance(*filer), 0);
  return Wording(deductible ? "(aftrekbaar)" : "(belastbaar)");
}

GomValue XRCTxtRepl::TeBetalenTeOntvangen() {
  if (!IsApplicable()) return EmptyText();
  XRCAangifte* current = CurrentRequest();
  // Zero counts as to pay: a balance of 0 gives "Te betalen", and -150 gives "Terug te krijgen".
  // Without a current request the result is "Terug te krijgen".
  const bool toPay =
      current != nullptr && ValueAtLeastInt(reads_->ProvisionalAssessment(*current), 0);
  return Wording(toPay ? "Te betalen" : "Terug te krijgen");
}

GomValue XRCTxtRepl::TeBetalenZvwTeOntvangenZVW() {
  if (!IsApplicable()) return EmptyText();
  XRCAangifte* current = CurrentRequest();
  // The same rule as TeBetalenTeOntvangen, applied to the contribution balance.
  const bool toPay =
      current != nullptr && ValueAtLeastInt(reads_->ContributionBalance(*current), 0);
  return Wording(toPay ? "Te betalen" : "Terug te krijgen");
}

GomValue XRCTxtRepl::HeffingsEnRevisierente() {
  if (!IsApplicable()) return EmptyText();
  XRCAangifte* current = CurrentRequest();
  // No current request, or an empty revision interest, gives the shorter wording.
  const bool none = current == nullptr || reads_->RevisionInterest(*current).IsEmpty();
  return Wording(none ? "heffingsrente" : "heffings- en revisierente");
}

GomValue XRCTxtRepl::Box2IsNegatief() {
  if (!IsApplicable()) return EmptyText();
  XRCGOM* root = ProductRootOf(*this);
  XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
  // Only a negative substantial interest adds the suffix, which starts with a space; otherwise the
  // wording is empty.
  const bool negative =
      filer != nullptr && ValueLessThanInt(reads_->SubstantialInterest(*filer), 0);
  return Wording(negative ? " (negatief)" : "");
}

GomValue XRCTxtRepl::HuisOfEchtgenoot() {
  if (!IsApplicable()) return EmptyText();
  XRCGOM* root = ProductRootOf(*this);
  XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
  // Without a filer the status is kNone; single and kNone both give an empty wording.
  const MaritalState state = filer != nullptr ? reads_->Marital(*filer) : MaritalState::kNone;
  if (state == MaritalState::kCohabiting) return Wording("huisgenoot");
  return Wording(state == MaritalState::kMarried ? "echtgenoot" : "");
}

GomValue XRCTxtRepl::PersoonlijkeSituatie() {
  if (!IsApplicable()) return EmptyText();
  XRCGOM* root = ProductRootOf(*this);
  XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
  // Each known status has its own wording; kNone and a missing filer fall through to the empty
  // wording below.
  switch (filer != nullptr ? reads_->Marital(*filer) : MaritalState::kNone) {
    case MaritalState::kMarried:
      return Wording("Getrouwd");
    case MaritalState::kCohabiting:
      return Wording("Samenwonend");
    case MaritalState::kSingle:
      return Wording("Alleenstaand");
    case MaritalState::kNone:
      break;
  }
  return Wording("");
}

// --- amounts -----------------------------------------------------------------------------------

GomValue XRCTxtRepl::VraagUitbetalingAHK() { return Amount(tpGeneralCreditPayoutCap); }
GomValue XRCTxtRepl::AfkoopLijfrentenMax() { return Amount(tpAnnuityBuyOffMax); }
GomValue XRCTxtRepl::ReisaftrekMaxBedrag() { return Amount(tpTravelDeductionMax); }

// The box-3 model's tax-free capital: the couple's with a fiscal partner by the root's own test,
// as the box-3 calculation counts it.
GomValue XRCTxtRepl::Heffingsvrijevermogen() {
  ModelRoot* root = RootOf(*this);
  // Reads the model root, not the product root; the applicability check is left to Amount.
  const bool partner = root != nullptr && root->HeeftFiscalePartner().IsTrue();
  return Amount(partner ? tpTaxFreeCapitalPartner : tpTaxFreeCapitalSingle);
}

GomValue XRCTxtRepl::BedragOuderenToeslagMax() {
  if (!IsApplicable()) return EmptyNumber();
  // Doubled with a fiscal partner: a cap of 500 gives 1000. The check above avoids running the
  // test when the wording does not apply.
  return Amount(tpElderlyAllowanceMax, Holds(Test::kFiscalPartner) ? 2 : 1);
}

// Shown with a percent sign: the fraction of the record times 100, with the decimals it needs.
GomValue XRCTxtRepl::PercRendementsHeffing() {
  const TaxParameters* amounts = CurrentTaxParameters();
  if (!IsApplicable() || amounts == nullptr) return EmptyNumber();
  // The record holds a fraction: 0.012 becomes 1.2 percent.
  const double percent = amounts->Get(tpBox3YieldRate) * 100.0;
  GomValue percentage = GomValue::FromDouble(percent);
  // Marked as no amount; its decimals are set below.
  percentage.SetAmountFlag(false);
  // Rounded to whole hundredths, so a product such as 119.9999 still counts as 120.
  const long hundredths = std::lround(percent * 100.0);
  // 400 hundredths (4 percent) gives 0 decimals; 120 (1.2) gives 1; 125 (1.25) gives 2.
  percentage.SetDecimals(hundredths % 100 == 0 ? 0 : hundredths % 10 == 0 ? 1 : 2);
  return percentage;
}

GomValue XRCTxtRepl::MaxUrenPerJaarOuderschapsverlofk() {
  if (!IsApplicable()) return EmptyNumber();
  // The limit for the current tax year, given as a count.
  return Count(MaxHoursPerYear(CurrentTaxYear()));  // the credits page's limit
}

// Zero as an amount, not as a count.
GomValue XRCTxtRepl::NulBedrag() { return IsApplicable() ? GomValue::FromInt(0) : EmptyNumber(); }

// --- fixed texts -------------------------------------------------------------------------------

GomValue XRCTxtRepl::TXTNulEuro() { return GomValue::FromText("'0'"); }  // applies always
// A fixed wording, with no test.
GomValue XRCTxtRepl::PrintVerzoek() { return Wording("verzoek of wijziging"); }

GomValue XRCTxtRepl::HelpInfo() {
  if (!IsApplicable()) return EmptyText();
  ModelHost* host = CurrentModelHost();
  bool found = false;
  // Without a model host, or when message 2407 is not found, the result is an empty wording.
  const std::string text = host != nullptr ? host->GetMessageText(2407_msg, &found) : std::string();
  return Wording(found ? text : std::string());
}

/*
 * Produces the text pieces that other texts insert by member name. Most wordings go through
 * Wording, which answers an empty Text when the component does not apply. Otherwise it copies at
 * most 511 characters into buffer_ and returns them, so buffer_ holds the latest wording and each
 * call overwrites it. Years are the current tax year plus a fixed offset. Person and program data
 * come from the model root and the model host, and most lookups that find no root or host give an
 * empty wording.
 */
#include "core/components/CTxtRepl.h"

#include "core/components/CGomPrinter.h"
#include "core/components/ComponentValues.h"
#include "core/components/DisplayText.h"
#include "core/components/ModelHost.h"
#include "core/components/ModelRoot.h"
#include "core/gom/GomHost.h"
#include "core/values/TaxYear.h"

namespace {

// Wording keeps kBufferSize - 1 characters, so a 600-character name is cut to 511.
constexpr std::size_t kBufferSize = 512;

int TaxYearNow() { return CurrentTaxYear(); }

// False when the component has no root, so the partner-dependent wordings stay empty outside a
// full tree.
bool HasFiscalPartnerNow(const Component& wording) {
  ModelRoot* root = RootOf(wording);
  return root != nullptr && root->HeeftFiscalePartner().IsTrue();
}

}  // namespace

constexpr MemberEntry kTxtReplRows[] = {
    FunctionRow<&CTxtRepl::NaamAang>("NaamAang"),
    FunctionRow<&CTxtRepl::NaamAangIndienFiPa>("NaamAangIndienFiPa"),
    FunctionRow<&CTxtRepl::NaamFiPa>("NaamFiPa"),
    FunctionRow<&CTxtRepl::NaamFiPaIndienFiPa>("NaamFiPaIndienFiPa"),
    FunctionRow<&CTxtRepl::GebJaarAangever>("GebJaarAangever"),
    FunctionRow<&CTxtRepl::GebJaarPartner>("GebJaarPartner"),
    FunctionRow<&CTxtRepl::BelJaar>("BelJaar"),
    FunctionRow<&CTxtRepl::BelJaarPlus1>("BelJaarPlus1"),
    FunctionRow<&CTxtRepl::BelJaarPlus2>("BelJaarPlus2"),
    FunctionRow<&CTxtRepl::BelJaarMin1>("BelJaarMin1"),
    FunctionRow<&CTxtRepl::BelJaarMin2>("BelJaarMin2"),
    FunctionRow<&CTxtRepl::BelJaarMin3>("BelJaarMin3"),
    FunctionRow<&CTxtRepl::BelJaarMin4>("BelJaarMin4"),
    FunctionRow<&CTxtRepl::BelJaarPlus121>("BelJaarPlus121"),
    FunctionRow<&CTxtRepl::BelJaarMin121>("BelJaarMin121"),
    FunctionRow<&CTxtRepl::UitersteVerzendJaar>("UitersteVerzendJaar"),
    FunctionRow<&CTxtRepl::UitersteVerzendDatum>("UitersteVerzendDatum"),
    FunctionRow<&CTxtRepl::KorteProduktNaam>("KorteProduktNaam"),
    FunctionRow<&CTxtRepl::DocumentCode>("DocumentCode"),
    FunctionRow<&CTxtRepl::Programmanaam>("Programmanaam"),
    FunctionRow<&CTxtRepl::DatumJonger27Jonger12>("DatumJonger27Jonger12"),
    FunctionRow<&CTxtRepl::DatumJonger27Jonger18>("DatumJonger27Jonger18"),
    FunctionRow<&CTxtRepl::InBelJaar12>("InBelJaar12"),
    FunctionRow<&CTxtRepl::InBelJaar18>("InBelJaar18"),
    FunctionRow<&CTxtRepl::InBelJaar27>("InBelJaar27"),
    FunctionRow<&CTxtRepl::Geboortedatum>("Geboortedatum"),
    FunctionRow<&CTxtRepl::VerzendTijdAangever>("VerzendTijdAangever"),
    FunctionRow<&CTxtRepl::VerzendTijdPartner>("VerzendTijdPartner"),
    FunctionRow<&CTxtRepl::SofiNr>("SofiNr"),
    FunctionRow<&CTxtRepl::NaamAangGezamenlijk>("NaamAangGezamenlijk"),
    FunctionRow<&CTxtRepl::NaamFiPaGezamenlijk>("NaamFiPaGezamenlijk"),
    FunctionRow<&CTxtRepl::EuroTeken>("EuroTeken"),
    FunctionRow<&CTxtRepl::PrintBestand>("PrintBestand"),
};
constinit const MemberTable CTxtRepl::kMemberTable{kTxtReplRows, &Component::kMemberTable};

GomValue CTxtRepl::Wording(const std::string& text) {
  if (!IsApplicable()) return EmptyText();
  buffer_ = text.substr(0, kBufferSize - 1);
  return GomValue::FromText(buffer_);
}

// Going through Wording makes every year wording empty when the component does not apply.
GomValue CTxtRepl::YearText(int offset) { return Wording(std::to_string(TaxYearNow() + offset)); }

// --- person wordings ---------------------------------------------------------------------------

GomValue CTxtRepl::NaamAang() {
  ModelRoot* root = RootOf(*this);
  return Wording(root != nullptr ? root->Name(Person::kTaxpayer) : std::string());
}

GomValue CTxtRepl::NaamAangIndienFiPa() {
  // Calls the virtual NaamAang, so a product's override of the name is what follows the ": "
  // separator. Without a fiscal partner the result is empty.
  if (!IsApplicable() || !HasFiscalPartnerNow(*this)) return EmptyText();
  return Wording(": " + NaamAang().Text());
}

GomValue CTxtRepl::NaamFiPaIndienFiPa() {
  if (!IsApplicable() || !HasFiscalPartnerNow(*this)) return EmptyText();
  // In the base, NaamFiPa answers the Number 0, so the text after the separator is that number's
  // own text unless a product overrides NaamFiPa.
  return Wording(": " + NaamFiPa().Text());
}

// These answer the Number 0 instead of a text, and a product's wording component replaces them.
GomValue CTxtRepl::NaamFiPa() { return GomValue::FromInt(0); }
GomValue CTxtRepl::SofiNr() { return GomValue::FromInt(0); }
GomValue CTxtRepl::GebJaarAangever() { return GomValue::FromInt(0); }
GomValue CTxtRepl::GebJaarPartner() { return GomValue::FromInt(0); }
GomValue CTxtRepl::NaamAangGezamenlijk() { return GomValue::FromInt(0); }
GomValue CTxtRepl::NaamFiPaGezamenlijk() { return GomValue::FromInt(0); }

GomValue CTxtRepl::Geboortedatum() {
  ModelRoot* root = RootOf(*this);
  if (root == nullptr) return Wording({});
  // The birth date of whichever person GomCurrentPerson reports, not a fixed person, so one
  // wording serves both persons.
  const GomValue date = root->BirthDate(GomCurrentPerson());
  return Wording(date.Format("DD-MM-JJJJ"));
}

GomValue CTxtRepl::VerzendTijdAangever() {
  ModelRoot* root = RootOf(*this);
  return Wording(root != nullptr ? root->SendTime(Person::kTaxpayer) : std::string());
}

GomValue CTxtRepl::VerzendTijdPartner() {
  ModelRoot* root = RootOf(*this);
  return Wording(root != nullptr ? root->SendTime(Person::kPartner) : std::string());
}

GomValue CTxtRepl::PrintBestand() {
  ModelRoot* root = RootOf(*this);
  CGomPrinter* printer = root != nullptr ? root->Printer() : nullptr;
  return Wording(printer != nullptr ? printer->PrintFileName() : std::string());
}

// --- years -------------------------------------------------------------------------------------

GomValue CTxtRepl::BelJaar() { return YearText(0); }
GomValue CTxtRepl::BelJaarPlus1() { return YearText(1); }
GomValue CTxtRepl::BelJaarPlus2() { return YearText(2); }
GomValue CTxtRepl::BelJaarMin1() { return YearText(-1); }
GomValue CTxtRepl::BelJaarMin2() { return YearText(-2); }
GomValue CTxtRepl::BelJaarMin3() { return YearText(-3); }
GomValue CTxtRepl::BelJaarMin4() { return YearText(-4); }
GomValue CTxtRepl::BelJaarPlus121() { return YearText(121); }
GomValue CTxtRepl::BelJaarMin121() { return YearText(-121); }
GomValue CTxtRepl::InBelJaar12() { return YearText(-13); }
GomValue CTxtRepl::InBelJaar18() { return YearText(-19); }
GomValue CTxtRepl::InBelJaar27() { return YearText(-28); }

GomValue CTxtRepl::DatumJonger27Jonger12() {
  ModelRoot* root = RootOf(*this);
  // UsesAge27Rule on the root picks the T - 28 year in place of T - 13. Without a root the T - 13
  // year is used.
  return root != nullptr && root->UsesAge27Rule() ? InBelJaar27() : InBelJaar12();
}

GomValue CTxtRepl::DatumJonger27Jonger18() {
  ModelRoot* root = RootOf(*this);
  return root != nullptr && root->UsesAge27Rule() ? InBelJaar27() : InBelJaar18();
}

GomValue CTxtRepl::UitersteVerzendJaar() {
  if (CurrentModelHost() == nullptr) return Wording({});
  return Wording(std::to_string(ModelIdentity().DeadlineYear()));
}

GomValue CTxtRepl::UitersteVerzendDatum() {
  if (CurrentModelHost() == nullptr) return Wording({});
  GomValue date = GomValue::WithKind(ValueKind::Date);
  // The deadline may lie after the tax year, so that is allowed before parsing. The result is
  // written in the DD MMMM JJJJ format.
  date.SetAllowAfterTaxYear(true);
  date.Parse(ModelIdentity().deadlineDateText);
  return Wording(date.Format("DD MMMM JJJJ"));
}

// --- the program -------------------------------------------------------------------------------

GomValue CTxtRepl::KorteProduktNaam() {
  if (CurrentModelHost() == nullptr) return Wording({});
  const ProgramIdentity& identity = ModelIdentity();
  // The product code directly followed by the tax year's digits, with no separator.
  return Wording(identity.productCode + std::to_string(identity.taxYear));
}

GomValue CTxtRepl::DocumentCode() {
  ModelHost* host = CurrentModelHost();
  return Wording(host != nullptr ? host->FormCode() : std::string());
}

GomValue CTxtRepl::Programmanaam() { return Wording(ModelIdentity().title); }

GomValue CTxtRepl::EuroTeken() {
  // Formats an empty text with the amount format 'w' and bypasses Wording. It answers even when
  // the component does not apply.
  buffer_ = FormatForDisplay({}, 'w');
  return GomValue::FromText(buffer_);
}

// --- formatting --------------------------------------------------------------------------------

GomValue CTxtRepl::AmountText(const GomValue& value) {
  // Writes the number with the N pattern first, then passes it to the amount display format. Like
  // the other two helpers, it skips the applicability check and the length cap.
  buffer_ = FormatForDisplay(value.Format("N"), 'w');
  return GomValue::FromText(buffer_);
}

GomValue CTxtRepl::PlainText(const GomValue& value) {
  buffer_ = FormatForDisplay(value.Text(), 'S');
  return GomValue::FromText(buffer_);
}

GomValue CTxtRepl::DateText(const GomValue& value) {
  buffer_ = value.Format("DD-MM-JJJJ");
  return GomValue::FromText(buffer_);
}

/*
 * Implements a person under a return: its address and telephone fields, with telephone text
 * limited to a few characters, and when its two opening questions are asked. Age-65 tests come
 * from the return's birth date, and the shared marital status yields the flags for the four
 * fiscal-partner cases. The marital status is found as the "burgerlijkeStaat" child beside the
 * person under its return. The adviser number is one shared array, made once for both persons.
 */
#include "taxmodel/person/Person.h"

#include <algorithm>

#include "core/components/CAangifte.h"
#include "core/components/ComponentValues.h"
#include "core/gom/ComponentRegistry.h"
#include "core/root/CGOM.h"
#include "core/values/TaxYear.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/person/MaritalStatus.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }

// One tax adviser's number for both persons, made under the filer's "persoon".
const SharedComponentArray<CBecon> sharedBecon;

}  // namespace

// --- member table ------------------------------------------------------------------------------

constexpr MemberEntry kPersoonRows[] = {
    AttributeRow<&CPersoon::sAdres_>("sAdres"),
    AttributeRow<&CPersoon::sPostcode_>("sPostcode"),
    AttributeRow<&CPersoon::sPlaats_>("sPlaats"),
    AttributeRow<&CPersoon::sTelThuis_>("sTelThuis"),
    FunctionRow<&CPersoon::Is65Geworden>("Is65Geworden"),
    FunctionRow<&CPersoon::PRTHeleJaarFipa>("PRTHeleJaarFipa"),
    FunctionRow<&CPersoon::PRTKiestFipa>("PRTKiestFipa"),
    FunctionRow<&CPersoon::PRTDeelsFipa>("PRTDeelsFipa"),
    FunctionRow<&CPersoon::PRTGeenFipa>("PRTGeenFipa"),
    FunctionRow<&CPersoon::VISLetopReknrWijzigen>("VISLetopReknrWijzigen"),
};
constinit const MemberTable CPersoon::kMemberTable{kPersoonRows, &Component::kMemberTable};

ClassValue& CPersoon::AdresValue() {
  // Function-local statics: one ClassValue per field, shared by all persons and made on first use.
  // The maximum lengths are 35, 9, 24 and 14 characters.
  static ClassValue value(TextWithMaximum(35));
  return value;
}

ClassValue& CPersoon::PostcodeValue() {
  static ClassValue value(TextWithMaximum(9));
  return value;
}

ClassValue& CPersoon::PlaatsValue() {
  static ClassValue value(TextWithMaximum(24));
  return value;
}

ClassValue& CPersoon::TelThuisValue() {
  static ClassValue value(TextWithMaximum(14));
  return value;
}

bool IsTelephoneText(std::string_view text) {
  // Empty text fails. Otherwise every character must be a digit, a space, '+' or '-', so a letter
  // or a parenthesis rejects the whole text.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-';
  });
}

bool CPersoon::AcceptValue(const MemberEntry& row, const GomValue& value,
                           BaseController* controller) {
  // Only the telephone row is checked, and an empty value passes so the field can be cleared.
  if (!sTelThuis_.IsRow(row) || value.IsEmpty() || IsTelephoneText(value.Text())) return true;
  // Queues an error message for the controller and rejects the value by returning false.
  GomQueueMessageText(MessageKind::kError,
                      "Een telefoonnummer kan alleen cijfers, spaties, + en - bevatten.\n"
                      "Controleer het nummer.",
                      controller);
  return false;
}

// --- the questions -----------------------------------------------------------------------------

bool CAlAanslagVraag::IsApplicable() {
  auto* person = dynamic_cast<CPersoon*>(Parent());
  CAangifte* personReturn = person != nullptr ? person->PersonReturn() : nullptr;
  // Needs the parent to be a CPersoon whose own parent is a CAangifte; otherwise the question is
  // never asked.
  if (personReturn == nullptr || !Component::IsApplicable()) return false;
  // The partner is asked only in a joint request.
  return personReturn->IsDeclarant() || RequestIsJoint(*this);
}

bool CRekVraagWijzigen::IsApplicable() {
  auto* person = dynamic_cast<CPersoon*>(Parent());
  // Asked once alAanslagVraag has input, and CBurgerlijkeStaat in turn waits for this question.
  return person != nullptr && Component::IsApplicable() && person->AlAanslagVraag().HasInput();
}

// --- CPersoon ----------------------------------------------------------------------------------

void CPersoon::CreateChildren() {
  alAanslagVraag_.Create("alAanslagVraag", this, 1);
  rekVraagWijzigen_.Create("rekVraagWijzigen", this, 1);
  sharedBecon.CreateIfEmpty("becon", this, 1);
}

bool CPersoon::IsApplicable() {
  static CalcCache::Head head;
  // The memo holds only the base test.
  return MemoisedTruth(head, *this, [this] { return Component::IsApplicable(); });
}

CBecon& CPersoon::Becon() const { return sharedBecon.At(0); }

CAangifte* CPersoon::PersonReturn() const { return dynamic_cast<CAangifte*>(Parent()); }

CBurgerlijkeStaat* CPersoon::BurgerlijkeStaat() const {
  const Component* personReturn = Parent();
  if (personReturn == nullptr) return nullptr;
  // Looks up the child named "burgerlijkeStaat" using the return's index. The result is null when
  // there is no parent or when the found component is not a CBurgerlijkeStaat.
  return dynamic_cast<CBurgerlijkeStaat*>(
      ComponentAt(FindChild("burgerlijkeStaat", personReturn->Index())));
}

std::optional<int> CPersoon::BirthYear() {
  CAangifte* personReturn = PersonReturn();
  CGeboorte* birth = personReturn != nullptr ? personReturn->Geboorte() : nullptr;
  // Nothing while the person is not relevant, when the return has no birth component, or (below)
  // when the birth date is empty.
  if (!IsApplicable() || birth == nullptr) return std::nullopt;
  const GomValue born = birth->Geboorte();  // a year alone counts as 1 July
  if (born.IsEmpty()) return std::nullopt;
  return born.Year();
}

bool CPersoon::IsUnder65() {
  const std::optional<int> born = BirthYear();
  // For tax year Y: born Y-64 or later is under 65, born Y-65 turns 65 in the year, and born Y-66
  // or earlier was 65 before it. Given a birth year, exactly one of the three holds.
  return born.has_value() && *born > CurrentTaxYear() - 65;
}

bool CPersoon::Turns65InYear() {
  const std::optional<int> born = BirthYear();
  return born.has_value() && *born + 65 == CurrentTaxYear();
}

bool CPersoon::Was65BeforeYear() {
  const std::optional<int> born = BirthYear();
  return born.has_value() && *born < CurrentTaxYear() - 65;
}

GomValue CPersoon::Is65Geworden() {
  // So this is true for anyone born in Y-65 or earlier, and false while the birth year is unknown.
  return Bool(IsApplicable() && (Turns65InYear() || Was65BeforeYear()));
}

GomValue CPersoon::PRTHeleJaarFipa() {
  CBurgerlijkeStaat* status = BurgerlijkeStaat();
  // Fiscal partners all year by the rules only: a J on FP marks the chosen case, which
  // PRTKiestFipa reports.
  return Bool(IsApplicable() && status != nullptr && status->IsFiscalPartner() &&
              !status->FiscalePartnerVraag().AnswerIsYes());
}

GomValue CPersoon::PRTKiestFipa() {
  CBurgerlijkeStaat* status = BurgerlijkeStaat();
  return Bool(IsApplicable() && status != nullptr && status->FiscalePartnerVraag().AnswerIsYes());
}

GomValue CPersoon::PRTDeelsFipa() {
  CBurgerlijkeStaat* status = BurgerlijkeStaat();
  // Partners for part of the year who answered N to FP.
  return Bool(IsApplicable() && status != nullptr && status->FiscalePartnerVraag().AnswerIsNo());
}

GomValue CPersoon::PRTGeenFipa() {
  CBurgerlijkeStaat* status = BurgerlijkeStaat();
  // Not single, yet no partner at any time of the year.
  return Bool(IsApplicable() && status != nullptr && status->HasNoFiscalPartner());
}

GomValue CPersoon::VISLetopReknrWijzigen() {
  // The note shows only when the person wants to change the account number.
  return Bool(IsApplicable() && RekVraagWijzigen().AnswerIsYes());
}

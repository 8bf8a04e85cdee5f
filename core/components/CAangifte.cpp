/*
 * Implements the generic person's return and its birth-date child. Member tables expose their
 * attributes and script functions by name, and CreateChildren builds the three single children.
 * The functions read the root for the fiscal-partner state, the two returns and the persons' names
 * and numbers. Where an input is missing, the person functions answer false or an empty value
 * rather than failing.
 */
#include "core/components/CAangifte.h"

#include "core/components/CSoFiNp.h"
#include "core/components/CVerzend.h"
#include "core/components/ChildArrays.h"
#include "core/components/ComponentValues.h"
#include "core/components/ModelHost.h"
#include "core/components/ModelRoot.h"
#include "core/gom/GomHost.h"
#include "core/iface/MessageSink.h"

// --- CAangifte ---------------------------------------------------------------------------------

constexpr MemberEntry kAangifteRows[] = {
    AttributeRow<&CAangifte::bDone_>("bDone"),
    AttributeRow<&CAangifte::sNaam_>("sNaam"),
    FunctionRow<&CAangifte::SofinrsZelfde>("SofinrsZelfde"),
    FunctionRow<&CAangifte::VISIsWindowsVersie>("VISIsWindowsVersie"),
    FunctionRow<&CAangifte::ACTAangifteBestaat>("ACTAangifteBestaat"),
    FunctionRow<&CAangifte::ACTCheckVerzendtermijn>("ACTCheckVerzendtermijn"),
    FunctionRow<&CAangifte::BERBelanghebbendeSoort>("BERBelanghebbendeSoort"),
    FunctionRow<&CAangifte::BERBelanghebbendeID>("BERBelanghebbendeID"),
    FunctionRow<&CAangifte::BERBelanghebbendeNaam>("BERBelanghebbendeNaam"),
};
// The rows above come first, and Component's table is linked as the base.
constinit const MemberTable CAangifte::kMemberTable{kAangifteRows, &Component::kMemberTable};

void CAangifte::CreateChildren() {
  CreateSingleChild<CSoFiNp>(soFi_, "soFi", this);
  CreateSingleChild<CGeboorte>(geboorte_, "geboorte", this);
  CreateSingleChild<CVerzend>(verzend_, "verzend", this);
}

CSoFiNp* CAangifte::SoFi() const { return SingleChild<CSoFiNp>(soFi_); }
CGeboorte* CAangifte::Geboorte() const { return SingleChild<CGeboorte>(geboorte_); }
CVerzend* CAangifte::SendComponent() const { return SingleChild<CVerzend>(verzend_); }

// Answers false unless the return applies, the root exists and reports a fiscal partner, and both
// returns and their soFi children are present; only then are the two stored numbers compared.
GomValue CAangifte::SofinrsZelfde() {
  ModelRoot* root = RootOf(*this);
  if (!IsApplicable() || root == nullptr || !root->HeeftFiscalePartner().IsTrue()) {
    return GomValue::FromBool(false);
  }
  CAangifte* declarant = root->Declarant();
  CAangifte* partner = root->Partner();
  if (declarant == nullptr || partner == nullptr || declarant->SoFi() == nullptr ||
      partner->SoFi() == nullptr) {
    return GomValue::FromBool(false);
  }
  // Two empty numbers count as the same.
  return GomValue::FromBool(
      ValueEquals(Read(partner->SoFi()->sNr_), Read(declarant->SoFi()->sNr_)));
}

GomValue CAangifte::VISIsWindowsVersie() { return GomValue::FromBool(true); }

// The check's outcome is not returned: the function answers true in every case, with or without a
// root.
GomValue CAangifte::ACTAangifteBestaat() {
  if (ModelRoot* root = RootOf(*this)) root->CheckReturnFileExists();
  return GomValue::FromBool(true);
}

// Without a model host nothing is queued. After the deadline it queues an information dialog and
// picks the body by whether the identity carries a deadline date text; it answers true either way.
GomValue CAangifte::ACTCheckVerzendtermijn() {
  const ModelHost* host = CurrentModelHost();
  if (host != nullptr && host->AfterDeadline()) {
    const MessageNumber body = ModelIdentity().deadlineDateText.empty() ? 15238_msg : 15239_msg;
    QueueMessageDialog(MessageKind::kInformation, ButtonSet::kOk, ModelMessageText(1810_msg),
                       ModelMessageText(body));
  }
  return GomValue::FromBool(true);
}

// Reads from the root, not from this return's own children, so every return gives the same person
// for the same argument. Argument 0 gives the taxpayer. Argument 1 gives the partner only when
// this return IsPartOfRequest, which the base class never is. An empty argument, a missing root or
// any other number gives empty text.
GomValue CAangifte::PersonField(const GomValue& argument, bool name) {
  ModelRoot* root = RootOf(*this);
  if (argument.IsEmpty() || root == nullptr) return EmptyText();
  switch (ValueAsInt(argument)) {
    case 0:
      return GomValue::FromText(name ? root->Name(Person::kTaxpayer)
                                     : root->CitizenNumber(Person::kTaxpayer));
    case 1:
      if (!IsPartOfRequest()) return EmptyText();
      return GomValue::FromText(name ? root->Name(Person::kPartner)
                                     : root->CitizenNumber(Person::kPartner));
    default:
      return EmptyText();
  }
}

GomValue CAangifte::BERBelanghebbendeID(const GomValue& argument) {
  return PersonField(argument, false);
}

GomValue CAangifte::BERBelanghebbendeNaam(const GomValue& argument) {
  return PersonField(argument, true);
}

// Derived from the ID. For argument 1 on a return outside the request the ID is empty, so the kind
// is empty too; a non-empty ID yields "BSN".
GomValue CAangifte::BERBelanghebbendeSoort(const GomValue& argument) {
  return BERBelanghebbendeID(argument).IsEmpty() ? EmptyText() : GomValue::FromText("BSN");
}

// --- CGeboorte ---------------------------------------------------------------------------------

constexpr MemberEntry kGeboorteRows[] = {
    AttributeRow<&CGeboorte::dGeboorte_>("dGeboorte"),
    FunctionRow<&CGeboorte::Geboorte>("Geboorte"),
    FunctionRow<&CGeboorte::WRNGeboortedatum0000>("WRNGeboortedatum0000"),
};
constinit const MemberTable CGeboorte::kMemberTable{kGeboorteRows, &Component::kMemberTable};

// Example: a stored 00-00-1975 becomes 1 July 1975. A date with only the day or only the month
// zero, or with year zero, is returned as stored.
GomValue CGeboorte::Geboorte() {
  const GomValue date = Read(dGeboorte_);
  if (!IsApplicable() || date.IsEmpty()) return GomValue::WithKind(ValueKind::Date);
  if (date.Day() == 0 && date.Month() == 0 && date.Year() != 0) {
    return GomValue::FromDate(1, 7, date.Year());
  }
  return date;
}

// True in exactly the case where Geboorte substitutes 1 July, so the warning and the substitution
// stay in step.
GomValue CGeboorte::WRNGeboortedatum0000() {
  const GomValue date = Read(dGeboorte_);
  return GomValue::FromBool(IsApplicable() && !date.IsEmpty() && date.Day() == 0 &&
                            date.Month() == 0 && date.Year() != 0);
}

// Goes through Geboorte, so a year-only date counts as input.
bool CGeboorte::HasInput() { return IsApplicable() && !Geboorte().IsEmpty(); }

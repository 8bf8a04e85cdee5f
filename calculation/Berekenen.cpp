/*
 * Registers the per-person calculation component with the component model and gives its members
 * the links they read through. A static table binds each of 87 computed members to its name at a
 * fixed index. CreateChildren builds one premium child each for AOW, ANW and AWBZ and one
 * bracket-table child. A memoised IsApplicable gates every amount member. The accessors reach the
 * children by slot 0, and the person's return, person page and box-1 page by parent and path. No
 * figure is stored, so the members pull their inputs through these links on each evaluation.
 */
#include "calculation/Berekenen.h"

#include <iterator>

#include "calculation/Brackets.h"
#include "calculation/CalcValues.h"
#include "calculation/InputPaths.h"
#include "calculation/Premiums.h"
#include "core/components/CAangifte.h"
#include "core/components/ChildArrays.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/person/Person.h"

// --- member table ------------------------------------------------------------------------------

// ORDER: the member index is how screens and print layouts address a member.
constexpr MemberEntry kBerekenenRows[] = {
    FunctionRow<&CBerekenen::EDIVerschuldigdeBelastingPartner>("EDIVerschuldigdeBelastingPartner"),
    FunctionRow<&CBerekenen::TotaalLHBerekend>("TotaalLHBerekend"),
    FunctionRow<&CBerekenen::TotaalLoonheffing>("TotaalLoonheffing"),
    FunctionRow<&CBerekenen::BelastingPremie>("BelastingPremie"),
    FunctionRow<&CBerekenen::BelastingPremieLH>("BelastingPremieLH"),
    FunctionRow<&CBerekenen::TariefLB1>("TariefLB1"),
    FunctionRow<&CBerekenen::TariefLB2>("TariefLB2"),
    FunctionRow<&CBerekenen::TariefLB3>("TariefLB3"),
    FunctionRow<&CBerekenen::TariefLB4>("TariefLB4"),
    FunctionRow<&CBerekenen::SchijfLB1>("SchijfLB1"),
    FunctionRow<&CBerekenen::SchijfLB2>("SchijfLB2"),
    FunctionRow<&CBerekenen::SchijfLB3>("SchijfLB3"),
    FunctionRow<&CBerekenen::SchijfLB4>("SchijfLB4"),
    FunctionRow<&CBerekenen::SchijfLB1en2>("SchijfLB1en2"),
    FunctionRow<&CBerekenen::PremieLB1en2>("PremieLB1en2"),
    FunctionRow<&CBerekenen::TotaalLB>("TotaalLB"),
    FunctionRow<&CBerekenen::AlgemeneHeffingsKorting>("AlgemeneHeffingsKorting"),
    FunctionRow<&CBerekenen::Inkomstenbelasting>("Inkomstenbelasting"),
    FunctionRow<&CBerekenen::AftrekBox1>("AftrekBox1"),
    FunctionRow<&CBerekenen::BelastbaarInkomenBox1>("BelastbaarInkomenBox1"),
    FunctionRow<&CBerekenen::TotaalTariefIB>("TotaalTariefIB"),
    FunctionRow<&CBerekenen::TotaalIB>("TotaalIB"),
    FunctionRow<&CBerekenen::TotaalDubbelBox1>("TotaalDubbelBox1"),
    FunctionRow<&CBerekenen::TotaalIBPV>("TotaalIBPV"),
    FunctionRow<&CBerekenen::SchijfIB1>("SchijfIB1"),
    FunctionRow<&CBerekenen::SchijfIB2>("SchijfIB2"),
    FunctionRow<&CBerekenen::SchijfIB3>("SchijfIB3"),
    FunctionRow<&CBerekenen::SchijfIB4>("SchijfIB4"),
    FunctionRow<&CBerekenen::SchijfIB1en2>("SchijfIB1en2"),
    FunctionRow<&CBerekenen::PremieIB1en2>("PremieIB1en2"),
    FunctionRow<&CBerekenen::VerrekenenBuitBronLoon>("VerrekenenBuitBronLoon"),
    FunctionRow<&CBerekenen::VerrekenenBuitBronSport>("VerrekenenBuitBronSport"),
    FunctionRow<&CBerekenen::VerrekenenBuitBronDividend>("VerrekenenBuitBronDividend"),
    FunctionRow<&CBerekenen::VrijstellingBuitBronOverig>("VrijstellingBuitBronOverig"),
    FunctionRow<&CBerekenen::PVBelasting>("PVBelasting"),
    FunctionRow<&CBerekenen::GemaximaliseerdPremieInkomen>("GemaximaliseerdPremieInkomen"),
    FunctionRow<&CBerekenen::VISPremieVolksverzekeringen>("VISPremieVolksverzekeringen"),
    FunctionRow<&CBerekenen::VISGegevenLoonheffingen>("VISGegevenLoonheffingen"),
    FunctionRow<&CBerekenen::VISLetOpLH>("VISLetOpLH"),
    FunctionRow<&CBerekenen::VISGedeeltelijkPremieplichtig>("VISGedeeltelijkPremieplichtig"),
    FunctionRow<&CBerekenen::VISPremieBedragLHIsAfgerond>("VISPremieBedragLHIsAfgerond"),
    FunctionRow<&CBerekenen::VISPremieTotaalIsAfgerond>("VISPremieTotaalIsAfgerond"),
    FunctionRow<&CBerekenen::VISAfwijkendeLoonheffing>("VISAfwijkendeLoonheffing"),
    FunctionRow<&CBerekenen::BelastbaarInkomenBox2>("BelastbaarInkomenBox2"),
    FunctionRow<&CBerekenen::BelastbaarInkomenBox2MinimaalNul>("BelastbaarInkomenBox2MinimaalNul"),
    FunctionRow<&CBerekenen::InkomenBox2>("InkomenBox2"),
    FunctionRow<&CBerekenen::BelastingBox2>("BelastingBox2"),
    FunctionRow<&CBerekenen::AftrekBox2>("AftrekBox2"),
    FunctionRow<&CBerekenen::InkomstenBelastingBox2>("InkomstenBelastingBox2"),
    FunctionRow<&CBerekenen::VerrekenenBuitBronBox2>("VerrekenenBuitBronBox2"),
    FunctionRow<&CBerekenen::BelastbaarInkomenBox3>("BelastbaarInkomenBox3"),
    FunctionRow<&CBerekenen::InkomenBox3>("InkomenBox3"),
    FunctionRow<&CBerekenen::TotaalDubbelBox3>("TotaalDubbelBox3"),
    FunctionRow<&CBerekenen::BelastingBox3>("BelastingBox3"),
    FunctionRow<&CBerekenen::AftrekBox3>("AftrekBox3"),
    FunctionRow<&CBerekenen::InkomstenBelastingBox3>("InkomstenBelastingBox3"),
    FunctionRow<&CBerekenen::VrijstellingBuitInkomstenBox3>("VrijstellingBuitInkomstenBox3"),
    FunctionRow<&CBerekenen::VerrekenenBuitBronBox3>("VerrekenenBuitBronBox3"),
    FunctionRow<&CBerekenen::CorrBelInkSparenBeleggenBox3>("CorrBelInkSparenBeleggenBox3"),
    FunctionRow<&CBerekenen::RendementGrondslagBinBox3>("RendementGrondslagBinBox3"),
    FunctionRow<&CBerekenen::RendementGrondslagBuitBox3>("RendementGrondslagBuitBox3"),
    FunctionRow<&CBerekenen::BijdrageZVW>("BijdrageZVW"),
    FunctionRow<&CBerekenen::TeruggaafHeffingskorting>("TeruggaafHeffingskorting"),
    FunctionRow<&CBerekenen::TotaalBelasting>("TotaalBelasting"),
    FunctionRow<&CBerekenen::OuderenKorting>("OuderenKorting"),
    FunctionRow<&CBerekenen::OuderenKortingLH>("OuderenKortingLH"),
    FunctionRow<&CBerekenen::AlleenStaandeOuderenKortingLH>("AlleenStaandeOuderenKortingLH"),
    FunctionRow<&CBerekenen::VISMeerDan1Post>("VISMeerDan1Post"),
    FunctionRow<&CBerekenen::TotaalAftrek>("TotaalAftrek"),
    FunctionRow<&CBerekenen::SaldoWoning>("SaldoWoning"),
    FunctionRow<&CBerekenen::SaldoWoningAbs>("SaldoWoningAbs"),
    FunctionRow<&CBerekenen::AftrekGeringeSchuld>("AftrekGeringeSchuld"),
    FunctionRow<&CBerekenen::VISAftrekGeringeSchuld>("VISAftrekGeringeSchuld"),
    FunctionRow<&CBerekenen::InkomenBox1>("InkomenBox1"),
    FunctionRow<&CBerekenen::InkomenBox1SubTotaal>("InkomenBox1SubTotaal"),
    FunctionRow<&CBerekenen::NietVerdeelPostenBijtellingLeegToNul>(
        "NietVerdeelPostenBijtellingLeegToNul"),
    FunctionRow<&CBerekenen::VISSubTotaalInkomen>("VISSubTotaalInkomen"),
    FunctionRow<&CBerekenen::VISAftrekPosten>("VISAftrekPosten"),
    FunctionRow<&CBerekenen::InkomstenWerkWoning>("InkomstenWerkWoning"),
    FunctionRow<&CBerekenen::ArbeidsKortingLH>("ArbeidsKortingLH"),
    FunctionRow<&CBerekenen::ArbeidsKortingIB>("ArbeidsKortingIB"),
    FunctionRow<&CBerekenen::LevensloopKorting>("LevensloopKorting"),
    FunctionRow<&CBerekenen::JongGehandicaptenkorting>("JongGehandicaptenkorting"),
    FunctionRow<&CBerekenen::GroeneBeleggingen>("GroeneBeleggingen"),
    FunctionRow<&CBerekenen::StandaardHeffingsKortingen>("StandaardHeffingsKortingen"),
    FunctionRow<&CBerekenen::TotaalHefKortLH>("TotaalHefKortLH"),
    FunctionRow<&CBerekenen::VISTotaalHefkortGemaximeerd>("VISTotaalHefkortGemaximeerd"),
};
// Adding or removing a row without changing this count stops the build. A row inserted in the
// middle would shift the index of every later member, and screens and print layouts address
// members by index, so new rows belong at the end.
static_assert(std::size(kBerekenenRows) == 87);
// The second argument links this table to Component's own table. Constinit forces the table to be
// initialised at compile time, so it already exists before any dynamic static initialiser could
// look a member up.
constinit const MemberTable CBerekenen::kMemberTable{kBerekenenRows, &Component::kMemberTable};

// --- tree --------------------------------------------------------------------------------------

void CBerekenen::CreateChildren() {
  // ORDER: premieAOW, premieANW, premieAWBZ, belastingTabel.
  CreateSingleChild<CPremieAOW>(premieAOW_, "premieAOW", this);
  CreateSingleChild<CPremieANW>(premieANW_, "premieANW", this);
  CreateSingleChild<CPremieAWBZ>(premieAWBZ_, "premieAWBZ", this);
  // Each array receives exactly one child, which is why the accessors below read slot 0. The three
  // premium children are created as their concrete classes but are read back through the shared
  // CPremieVerz base.
  CreateSingleChild<CBelastingTabel>(belastingTabel_, "belastingTabel", this);
}

// The static head is one per member, shared by every CBerekenen; the object itself is passed to
// Memoise beside it. The result stays false until every return in the request is done. Every
// MemoAmount member therefore yields an empty Number and every MemoTruth member false until then,
// even when this person's own return is complete.
bool CBerekenen::IsApplicable() {
  static CalcCache::Head head;
  return Memo(head,
              [this] { return calc::Flag(Component::IsApplicable() && request_.AllReturnsDone()); })
      .IsTrue();
}

// The static_cast is unchecked and At(0) assumes CreateChildren has already run; calling these
// accessors earlier has no child to return.
CPremieVerz& CBerekenen::PremieAOW() const { return static_cast<CPremieVerz&>(premieAOW_.At(0)); }
CPremieVerz& CBerekenen::PremieANW() const { return static_cast<CPremieVerz&>(premieANW_.At(0)); }
CPremieVerz& CBerekenen::PremieAWBZ() const { return static_cast<CPremieVerz&>(premieAWBZ_.At(0)); }
CBelastingTabel& CBerekenen::BelastingTabel() const {
  return static_cast<CBelastingTabel&>(belastingTabel_.At(0));
}

// The parent is taken to be the person's return without a check, since this component is only
// created as a child of one.
CAangifte& CBerekenen::PersonReturn() const { return static_cast<CAangifte&>(*Parent()); }

// The dynamic_cast yields null when no node exists at the person path or it has another type, so
// every caller must test the pointer.
CPersoon* CBerekenen::Persoon() const {
  return dynamic_cast<CPersoon*>(ChildAtPath(PersonReturn(), calc::path::kPerson));
}

// Null when the return has no box-1 page; the helper functions in the box-1 code turn that into an
// empty amount.
CBox1* CBerekenen::Box1() const { return Box1Of(&PersonReturn()); }

// Without a birth page the result is an empty value that still carries the Date kind, so date
// comparisons and arithmetic downstream keep their type.
GomValue CBerekenen::BirthDate() const {
  CGeboorte* birth = PersonReturn().Geboorte();
  return birth != nullptr ? birth->Geboorte() : GomValue::WithKind(ValueKind::Date);
}

// The fallback is a default-constructed parameter set built once at first call. Callers can always
// keep the returned reference, whether or not tax-year parameters have been loaded.
const TaxParameters& CBerekenen::Amounts() {
  static const TaxParameters none;
  const TaxParameters* amounts = CurrentTaxParameters();
  return amounts != nullptr ? *amounts : none;
}

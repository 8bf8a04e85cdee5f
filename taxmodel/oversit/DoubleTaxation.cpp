/*
 * Works out the relevance, warnings and totals of the double-taxation relief area and its three
 * per-box parts. The area opens when the page selects its section, and each box part opens when
 * the area's matching selection attribute is true. The two questions on income from abroad follow
 * from entries in those boxes, the second from a N answer to the first. Each box part's warning
 * compares its entries with income held elsewhere in the return, and the untick members turn that
 * warning into 1 or empty. Relevance tests and the Belgian check are memoised through CalcCache
 * heads, while HasEntries and the two question tests are recomputed on every call.
 */
#include "taxmodel/oversit/DoubleTaxation.h"

#include "core/components/CAangifte.h"
#include "core/gom/CalcCache.h"
#include "core/root/CGOM.h"
#include "taxmodel/box1/Box1Page.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/box2/Box2.h"
#include "taxmodel/box3/Box3.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/common/TaxModelPaths.h"
#include "taxmodel/oversit/OverSit.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

// The warning as a number for the untick rules: 1, or empty.
GomValue OneWhen(const GomValue& warning) {
  // The false case gives an empty Number value rather than 0, so a rule reading it sees no amount
  // at all; a true warning gives 1.
  return warning.IsTrue() ? GomValue::FromInt(1) : EmptyNumber();
}

// The base rule and the area's selection of the box.
bool OpenedByArea(Component& box, Attribute CDubbelBel::*selection) {
  // A box that is not directly under a CDubbelBel gets a null area and so never applies.
  auto* area = dynamic_cast<CDubbelBel*>(box.Parent());
  // Component::IsApplicable is called by qualified name, so the box's own memoised override is
  // skipped here and cannot call back into itself. The selection comes in as a pointer to member,
  // so all three box parts share this test, for example with &CDubbelBel::bDubbelBelBox2_ for box
  // 2.
  return area != nullptr && box.Component::IsApplicable() && Read(area->*selection).IsTrue();
}

// A block holds an entry: its complete-test (free of entries) fails.
bool HoldsEntry(CBlok& block) { return !block.IsEmpty(); }

}  // namespace

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kDubbelBelRows[] = {
    AttributeRow<&CDubbelBel::bDone_>("bDone"),
    AttributeRow<&CDubbelBel::bDubbelBelBox1_>("bDubbelBelBox1"),
    AttributeRow<&CDubbelBel::bDubbelBelBox2_>("bDubbelBelBox2"),
    AttributeRow<&CDubbelBel::bDubbelBelBox3_>("bDubbelBelBox3"),
    AttributeRow<&CDubbelBel::bInfoBox1Belgie_>("bInfoBox1Belgie"),
    FunctionRow<&CDubbelBel::ACTBOX1BelgieIngevuld>("ACTBOX1BelgieIngevuld"),
    FunctionRow<&CDubbelBel::VISAftrekBox>("VISAftrekBox"),
};
// Chained to Component::kMemberTable as its base table; the row list above is what this class
// adds.
constinit const MemberTable CDubbelBel::kMemberTable{kDubbelBelRows, &Component::kMemberTable};

constexpr MemberEntry kDubbelBelBox1Rows[] = {
    AttributeRow<&CDubbelBelBox1::bLoonGeselecteerd_>("bLoonGeselecteerd"),
    AttributeRow<&CDubbelBelBox1::bSportGeselecteerd_>("bSportGeselecteerd"),
    AttributeRow<&CDubbelBelBox1::bDividendGeselecteerd_>("bDividendGeselecteerd"),
    AttributeRow<&CDubbelBelBox1::bOverigGeselecteerd_>("bOverigGeselecteerd"),
    FunctionRow<&CDubbelBelBox1::BelgieIngevuld>("BelgieIngevuld"),
    FunctionRow<&CDubbelBelBox1::WRNGeenVrijstVerm>("WRNGeenVrijstVerm"),
    FunctionRow<&CDubbelBelBox1::OntvinkGeenVrijstelling>("OntvinkGeenVrijstelling"),
};
constinit const MemberTable CDubbelBelBox1::kMemberTable{kDubbelBelBox1Rows,
                                                         &Component::kMemberTable};

constexpr MemberEntry kDubbelBelBox2Rows[] = {
    FunctionRow<&CDubbelBelBox2::WRNGeenVrijstVerm>("WRNGeenVrijstVerm"),
    FunctionRow<&CDubbelBelBox2::OntvinkGeenVrijstelling>("OntvinkGeenVrijstelling"),
};
constinit const MemberTable CDubbelBelBox2::kMemberTable{kDubbelBelBox2Rows,
                                                         &Component::kMemberTable};

constexpr MemberEntry kDubbelBelBox3Rows[] = {
    AttributeRow<&CDubbelBelBox3::bOnroerendGeselecteerd_>("bOnroerendGeselecteerd"),
    AttributeRow<&CDubbelBelBox3::bAandelenGeselecteerd_>("bAandelenGeselecteerd"),
    FunctionRow<&CDubbelBelBox3::WRNGeenVrijstVerm>("WRNGeenVrijstVerm"),
    FunctionRow<&CDubbelBelBox3::OntvinkGeenVrijstelling>("OntvinkGeenVrijstelling"),
};
constinit const MemberTable CDubbelBelBox3::kMemberTable{kDubbelBelBox3Rows,
                                                         &Component::kMemberTable};

// --- children ----------------------------------------------------------------------------------

void CDubbelBel::CreateChildren() {
  // Each array gets exactly one element, which the accessors in the header reach with At(0); the
  // strings are the children's names.
  box1_.Create("dubbelBelBox1", this, 1);
  box2_.Create("dubbelBelBox2", this, 1);
  box3_.Create("dubbelBelBox3", this, 1);
  inkomenVraag_.Create("inkomenUitBuitenlandVraag", this, 1);
  pgaVraag_.Create("inkVoorzPGABuitenlandVraag", this, 1);
}

void CDubbelBelBox1::CreateChildren() {
  vrijstelling_.Create("vrijstelling", this, 1);
  verrekening_.Create("verrekening", this, 1);
  verrekeningLoon_.Create("verrekeningLoon", this, 1);
  verrekeningSport_.Create("verrekeningSport", this, 1);
}

void CDubbelBelBox2::CreateChildren() { verrekening_.Create("verrekening", this, 1); }

void CDubbelBelBox3::CreateChildren() {
  vrijstelling_.Create("vrijstelling", this, 1);
  verrekening_.Create("verrekening", this, 1);
}

// --- relevance ---------------------------------------------------------------------------------

bool CDubbelBel::IsApplicable() {
  // The static head is one per function, shared by every CDubbelBel; the instance is passed along
  // with it, so each area is memoised on its own.
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // Selected uses the page's tick box when that applies and the shared question otherwise, so
    // this follows whichever of the two is in force.
    auto* page = dynamic_cast<COverSit*>(Parent());
    return page != nullptr && Component::IsApplicable() &&
           page->Selected(OverSitSection::kDubbelBel);
  });
}

bool CDubbelBelBox1::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return OpenedByArea(*this, &CDubbelBel::bDubbelBelBox1_); });
}

bool CDubbelBelBox2::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return OpenedByArea(*this, &CDubbelBel::bDubbelBelBox2_); });
}

bool CDubbelBelBox3::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this,
                       [this] { return OpenedByArea(*this, &CDubbelBel::bDubbelBelBox3_); });
}

bool CInkomenUitBuitenlandVraag::IsApplicable() {
  auto* area = dynamic_cast<CDubbelBel*>(Parent());
  // A box's HasEntries includes the box's own IsApplicable, so blocks that still hold rows under
  // an unselected box do not raise the question.
  return area != nullptr && Component::IsApplicable() &&
         (area->Box1().HasEntries() || area->Box2().HasEntries() || area->Box3().HasEntries());
}

bool CInkVoorzPGABuitenlandVraag::IsApplicable() {
  auto* area = dynamic_cast<CDubbelBel*>(Parent());
  if (area == nullptr || !Component::IsApplicable()) return false;
  CInkomenUitBuitenlandVraag& first = area->InkomenUitBuitenlandVraag();
  // Testing first.IsApplicable before its answer keeps a N answer left over from earlier entries
  // from opening this question once every box is empty.
  return first.IsApplicable() && first.AnswerIsNo();
}

// --- the area ----------------------------------------------------------------------------------

GomValue CDubbelBel::VISAftrekBox() {
  // Reads the three selection attributes directly and not the boxes' own relevance, which also
  // requires the base rule.
  return Bool(IsApplicable() && (Read(bDubbelBelBox1_).IsTrue() || Read(bDubbelBelBox2_).IsTrue() ||
                                 Read(bDubbelBelBox3_).IsTrue()));
}

GomValue CDubbelBel::ACTBOX1BelgieIngevuld() {
  // The flag makes the notice due once per appearance of Belgian rows. With a Belgian row and the
  // flag false, it sets the flag and returns true; the next call finds the flag set and returns
  // false. Removing every Belgian row clears the flag, so a later Belgian row gives the notice
  // again.
  if (!IsApplicable()) return Bool(false);
  // Logged but not reported: the notice is the screen's own doing.
  if (Box1().BelgieIngevuld().IsTrue()) {
    if (Read(bInfoBox1Belgie_).IsTrue()) return Bool(false);
    Write(bInfoBox1Belgie_, Bool(true), kIfApplicable);
    return Bool(true);
  }
  Write(bInfoBox1Belgie_, Bool(false), kIfApplicable);
  return Bool(false);
}

// --- box 1 -------------------------------------------------------------------------------------

GomValue CDubbelBelBox1::BelgieIngevuld() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    // Only ContainsBelgium of the four blocks counts; the selection attributes of box 1 play no
    // part here.
    return Bool(Vrijstelling().ContainsBelgium() || Verrekening().ContainsBelgium() ||
                VerrekeningLoon().ContainsBelgium() || VerrekeningSport().ContainsBelgium());
  });
}

bool CDubbelBelBox1::HasEntries() {
  // A block counts when its IsEmpty test fails; the box must also apply.
  return IsApplicable() && (HoldsEntry(Vrijstelling()) || HoldsEntry(Verrekening()) ||
                            HoldsEntry(VerrekeningLoon()) || HoldsEntry(VerrekeningSport()));
}

GomValue CDubbelBelBox1::WRNGeenVrijstVerm() {
  if (!IsApplicable()) return Bool(false);
  CBox1* box1 = Box1Of(PersonReturnOf(*this));
  // A missing box-1 component counts the same as an empty income total, so the warning can still
  // fire.
  const bool noIncome = box1 == nullptr || box1->HulpTotaaIinkomenBox1().IsEmpty();
  return Bool(noIncome && HasEntries());
}

GomValue CDubbelBelBox1::OntvinkGeenVrijstelling() { return OneWhen(WRNGeenVrijstVerm()); }

GomValue CDubbelBelBox1::ForeignIncomeTotal() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    // The total starts as an empty Number, so the result stays empty when the box does not apply.
    GomValue total = EmptyNumber();
    if (!IsApplicable()) return total;
    // Only the exempt block and the wage and sport rows without withholding are summed; the
    // general Verrekening block is left out.
    total.AddAssign(Vrijstelling().TotalAmount());
    total.AddAssign(VerrekeningLoon().TotalIncomeWithoutWithholding());
    total.AddAssign(VerrekeningSport().TotalIncomeWithoutWithholding());
    return total;
  });
}

// --- box 2 -------------------------------------------------------------------------------------

bool CDubbelBelBox2::HasEntries() { return IsApplicable() && HoldsEntry(Verrekening()); }

GomValue CDubbelBelBox2::WRNGeenVrijstVerm() {
  if (!IsApplicable()) return Bool(false);
  // Box 2 is taken from the filer's return at kBox2, whereas box 1 goes through the return that
  // this component belongs to.
  const CAangifte* filer = FilerReturn(*this);
  auto* box2 =
      filer != nullptr ? dynamic_cast<CBox2*>(ChildAtPath(*filer, taxmodel_path::kBox2)) : nullptr;
  // With no box-2 component, or an empty substantial-interest amount, any entry in the Verrekening
  // block raises the warning.
  const bool noIncome = box2 == nullptr || Read(box2->AanmBelang().wBedrag_).IsEmpty();
  return Bool(noIncome && HasEntries());
}

GomValue CDubbelBelBox2::OntvinkGeenVrijstelling() { return OneWhen(WRNGeenVrijstVerm()); }

// --- box 3 -------------------------------------------------------------------------------------

bool CDubbelBelBox3::HasEntries() {
  return IsApplicable() && (HoldsEntry(Verrekening()) || HoldsEntry(Vrijstelling()));
}

GomValue CDubbelBelBox3::WRNGeenVrijstVerm() {
  if (!IsApplicable()) return Bool(false);
  const CAangifte* filer = FilerReturn(*this);
  auto* box3 =
      filer != nullptr ? dynamic_cast<CBox3*>(ChildAtPath(*filer, taxmodel_path::kBox3)) : nullptr;
  // The same pattern as box 2: the savings value is read from the filer's box 3, and a missing box
  // 3 counts as having no value.
  const bool noValue = box3 == nullptr || box3->SparenEnBeleggen().WaardeBezittingen().IsEmpty();
  return Bool(noValue && HasEntries());
}

GomValue CDubbelBelBox3::OntvinkGeenVrijstelling() { return OneWhen(WRNGeenVrijstVerm()); }

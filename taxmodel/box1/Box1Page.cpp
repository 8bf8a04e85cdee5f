/*
 * Implements the box-1 page of one person's return. It sets up the member table and the children:
 * per-person income areas and tick-boxes, plus an own home, one question per kind and an own-home
 * question shared by both persons' pages. It decides when the page, its tick-boxes and the
 * own-home question apply, and computes the memoised totals. A kind of income counts as chosen
 * through the person's own tick-box when that applies, as in a joint request, and otherwise
 * through the shared question. The totals all build on the same work and business items.
 */
#include "taxmodel/box1/Box1Page.h"

#include <cstddef>

#include "core/components/CAangifte.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/root/CGOM.h"
#include "taxmodel/box1/Box1Support.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/ownhome/OwnHome.h"
#include "taxmodel/person/MaritalStatus.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
GomValue EmptyNumber() { return GomValue::WithKind(ValueKind::Number); }

// Box1Kind is used as a direct index, so kArrays and sharedQuestions must stay in the order of
// kBox1Kinds.
std::size_t Slot(Box1Kind kind) { return static_cast<std::size_t>(kind); }

// The shared own home, the questions, one per kind in kBox1Kinds order, and the own-home
// question; made by the filer's page, which is created first.
const SharedComponentArray<CEigenWoning> sharedEigenWoning;
const std::array<SharedComponentArray<CBool>, kBox1KindCount> sharedQuestions;
const SharedComponentArray<CEigenWoningCheck> sharedEigenWoningVraag;

}  // namespace

// --- member table ------------------------------------------------------------------------------

constexpr MemberEntry kBox1Rows[] = {
    TransientRow<&CBox1::bTaskDone_>("bTaskDone"),
    AttributeRow<&CBox1::bDone_>("bDone"),
    FunctionRow<&CBox1::NietVerdeelPostenBijtelling>("NietVerdeelPostenBijtelling"),
    FunctionRow<&CBox1::HulpTotaaIinkomenBox1>("HulpTotaaIinkomenBox1"),
    FunctionRow<&CBox1::ERRLoon>("ERRLoon"),
    FunctionRow<&CBox1::ERRLevensloop>("ERRLevensloop"),
    FunctionRow<&CBox1::ERRAfkoopsommen>("ERRAfkoopsommen"),
    FunctionRow<&CBox1::ERRVrijgesteldeInkomsten>("ERRVrijgesteldeInkomsten"),
    FunctionRow<&CBox1::ERRLoonBuitenland>("ERRLoonBuitenland"),
    FunctionRow<&CBox1::ERRWinstOnderneming>("ERRWinstOnderneming"),
    FunctionRow<&CBox1::ERRInkomenOverigWerk>("ERRInkomenOverigWerk"),
    FunctionRow<&CBox1::ERRInkomenBeschikbaar>("ERRInkomenBeschikbaar"),
    FunctionRow<&CBox1::ERRInkomenOverig>("ERRInkomenOverig"),
    FunctionRow<&CBox1::ERRReisAftrekLijfrente>("ERRReisAftrekLijfrente"),
    FunctionRow<&CBox1::VISNietVerdeelPostenBijtelling>("VISNietVerdeelPostenBijtelling"),
};
// The rows sit on top of Component's own table, which is the base of this one.
constinit const MemberTable CBox1::kMemberTable{kBox1Rows, &Component::kMemberTable};

ClassValue& CBox1::TaskDoneValue() {
  // One value shared by every box-1 page.
  static ClassValue value(ValueKind::Bool);
  return value;
}

// --- children ----------------------------------------------------------------------------------

void CBox1::CreateChildren() {
  // Each array is made with one element, and the accessors reach it with At(0).
  loon_.Create("loon", this, 1);
  loonCheck_.Create("loonCheck", this, 1, Box1Kind::kLoon);
  levensloopCheck_.Create("levensloopCheck", this, 1, Box1Kind::kLevensloop);
  afkoopsommenCheck_.Create("afkoopsommenCheck", this, 1, Box1Kind::kAfkoopsommen);
  vrijgesteldeInkomstenCheck_.Create("vrijgesteldeInkomstenCheck", this, 1,
                                     Box1Kind::kVrijgesteldeInkomsten);
  loonBuitenlandCheck_.Create("loonBuitenlandCheck", this, 1, Box1Kind::kLoonBuitenland);
  inkomenZakelijk_.Create("inkomenZakelijk", this, 1);
  winstOndernemingCheck_.Create("winstOndernemingCheck", this, 1, Box1Kind::kWinstOnderneming);
  inkomenOverigWerkCheck_.Create("inkomenOverigWerkCheck", this, 1, Box1Kind::kInkomenOverigWerk);
  inkomenBeschikbaarCheck_.Create("inkomenBeschikbaarCheck", this, 1,
                                  Box1Kind::kInkomenBeschikbaar);
  inkomenOverig_.Create("inkomenOverig", this, 1);
  inkomenOverigCheck_.Create("inkomenOverigCheck", this, 1, Box1Kind::kInkomenOverig);
  reisAftrekLijfrente_.Create("reisAftrekLijfrente", this, 1);
  reisAftrekLijfrenteCheck_.Create("reisAftrekLijfrenteCheck", this, 1,
                                   Box1Kind::kReisAftrekLijfrente);
  // CreateIfEmpty adds only when the array is still empty, so the second page adds nothing.
  sharedEigenWoning.CreateIfEmpty("eigenWoning", this, 1);
  for (std::size_t i = 0; i < kBox1Kinds.size(); ++i) {
    sharedQuestions[i].CreateIfEmpty(kBox1Kinds[i].question, this, 1);
  }
  sharedEigenWoningVraag.CreateIfEmpty("eigenWoningVraag", this, 1);
}

CBox1Check& CBox1::Check(Box1Kind kind) const {
  // ORDER: kBox1Kinds.
  static constexpr std::array<ComponentArrayOf<CBox1Check> CBox1::*, kBox1KindCount> kArrays = {
      &CBox1::loonCheck_,
      &CBox1::levensloopCheck_,
      &CBox1::afkoopsommenCheck_,
      &CBox1::vrijgesteldeInkomstenCheck_,
      &CBox1::loonBuitenlandCheck_,
      &CBox1::winstOndernemingCheck_,
      &CBox1::inkomenOverigWerkCheck_,
      &CBox1::inkomenBeschikbaarCheck_,
      &CBox1::inkomenOverigCheck_,
      &CBox1::reisAftrekLijfrenteCheck_,
  };
  // at() throws for a kind outside the array instead of reading past it.
  return (this->*kArrays.at(Slot(kind))).At(0);
}

CBool& CBox1::Question(Box1Kind kind) const { return sharedQuestions.at(Slot(kind)).At(0); }

CEigenWoningCheck& CBox1::EigenWoningVraag() const { return sharedEigenWoningVraag.At(0); }

CEigenWoning& CBox1::EigenWoning() const { return sharedEigenWoning.At(0); }

CBox1* Box1Of(const Component* personReturn) {
  if (personReturn == nullptr) return nullptr;
  // Finds the child "box1" of the person's return; gives null when there is no return or the child
  // is not a CBox1.
  return dynamic_cast<CBox1*>(ComponentAt(FindChild("box1", personReturn->Index())));
}

// --- relevance ---------------------------------------------------------------------------------

bool CBox1::IsPartnersPage() const {
  const ModelRoot* root = RootOf(*this);
  // Only the page whose parent is the root's partner counts as the partner's; without a root or a
  // partner, a page is never the partner's.
  return root != nullptr && root->Partner() != nullptr && Parent() == root->Partner();
}

bool CBox1::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // The partner's page also needs a joint request, so in a single request it never applies and
    // all its memoised totals read empty.
    return Component::IsApplicable() && request_.AllReturnsDone() &&
           (!IsPartnersPage() || RequestIsJoint(*this));
  });
}

bool CBox1Check::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CBox1* page = dynamic_cast<CBox1*>(Parent());
    // A person's tick-box matters only in a joint request in which the shared question for its
    // kind was answered yes.
    return page != nullptr && Component::IsApplicable() && page->Question(kind_).IsSelected() &&
           RequestIsJoint(*this);
  });
}

bool CEigenWoningCheck::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    Component* page = Parent();
    // Follows the page's relevance first, and then asks only when the filer's cohabitation answer
    // about the own home is not yes.
    if (page == nullptr || !page->IsApplicable()) return false;
    CAangifte* filer = PersonReturnOf(*page);
    auto* status = filer != nullptr ? dynamic_cast<CBurgerlijkeStaat*>(ComponentAt(
                                          FindChild("burgerlijkeStaat", filer->Index())))
                                    : nullptr;
    // Without the marital status there is no answer J: the question is asked.
    return status == nullptr || !status->Samenwonend().EigenWoning().AnswerIsYes();
  });
}

// --- the kinds of income -----------------------------------------------------------------------

bool CBox1::Selected(Box1Kind kind) {
  if (!IsApplicable()) return false;
  CBox1Check& check = Check(kind);
  // In a joint request the person's own tick-box decides; otherwise, for example in a single
  // request, the shared question does.
  if (check.IsApplicable()) return check.IsSelected();
  return Question(kind).IsSelected();
}

// True when the shared question is yes but no tick-box of either person is ticked. For example, a
// joint request with the question yes and both boxes empty gives true.
GomValue CBox1::SelectionMissing(Box1Kind kind) {
  if (!IsApplicable() || !Question(kind).IsSelected()) return Bool(false);
  CBox1* filers = Box1Of(FilerReturn(*this));
  CBox1* partners = Box1Of(PartnerReturn(*this));
  CBox1Check* filerFlag = filers != nullptr ? &filers->Check(kind) : nullptr;
  CBox1Check* partnerFlag = partners != nullptr ? &partners->Check(kind) : nullptr;
  const bool anyFlagApplies = (filerFlag != nullptr && filerFlag->IsApplicable()) ||
                              (partnerFlag != nullptr && partnerFlag->IsApplicable());
  // In a request that is not joint no tick-box applies, so a yes to the question alone gives true
  // here.
  if (!anyFlagApplies) return Bool(true);
  // A flag that does not apply reads as empty: not ticked.
  const bool anyTicked = (filerFlag != nullptr && filerFlag->IsSelected()) ||
                         (partnerFlag != nullptr && partnerFlag->IsSelected());
  return Bool(!anyTicked);
}

// --- totals ------------------------------------------------------------------------------------

GomValue CBox1::WorkAndBusinessItems() {
  // Wages, benefits, bought-off annuities, foreign wages and business income, shared by the totals
  // below.
  CLoonBinnenland& domestic = Loon().LoonBinnenland();
  GomValue total = domestic.LoonTegenwoordig().InkomenTgwDienstbetrekking();
  total.AddAssign(domestic.Uitkeringen().Totaal());
  total.AddAssign(domestic.AfkoopLijfrente().Totaal());
  total.AddAssign(Loon().LoonBuitenland().TotaalLoonBuitenland());
  total.AddAssign(InkomenZakelijk().Totaal());
  return total;
}

GomValue CBox1::NietVerdeelPostenBijtelling() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    // All these totals read as empty while the page does not apply, for instance on the partner's
    // page of a single request.
    if (!IsApplicable()) return EmptyNumber();
    GomValue total = WorkAndBusinessItems();
    total.AddAssign(InkomenOverig().TotalOtherIncome());
    // Unlike HulpTotaaIinkomenBox1, this total takes all other income and the bought-off
    // annuities, where that one takes only alimony and periodic payments.
    total.AddAssign(Read(ReisAftrekLijfrente().AfkoopLijfrenten().wBedrag_));
    return total;
  });
}

GomValue CBox1::HulpTotaaIinkomenBox1() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    GomValue total = WorkAndBusinessItems();
    total.AddAssign(InkomenOverig().TotaalAliment());
    total.AddAssign(InkomenOverig().TotaalPeriodiek());
    return total;
  });
}

GomValue CBox1::VISNietVerdeelPostenBijtelling() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return Bool(false);
    const GomValue total = NietVerdeelPostenBijtelling();
    // An empty total cannot be exceeded by any item, so the answer is false.
    if (total.IsEmpty()) return Bool(false);
    // ORDER: the items as the total adds them, each asked only until one is below the total.
    using Item = GomValue (*)(CBox1&);
    static constexpr Item kItems[] = {
        [](CBox1& p) {
          return p.Loon().LoonBinnenland().LoonTegenwoordig().InkomenTgwDienstbetrekking();
        },
        [](CBox1& p) { return p.Loon().LoonBinnenland().Uitkeringen().Totaal(); },
        [](CBox1& p) { return p.Loon().LoonBinnenland().AfkoopLijfrente().Totaal(); },
        [](CBox1& p) { return Read(p.Loon().LoonBuitenland().wBedragWerk_); },
        [](CBox1& p) { return Read(p.Loon().LoonBuitenland().wBedragUitkering_); },
        [](CBox1& p) { return p.InkomenZakelijk().Winst().Belastbaar(); },
        [](CBox1& p) { return p.InkomenZakelijk().OverigWerk().Inkomsten(); },
        [](CBox1& p) { return p.InkomenZakelijk().BeschikbaarGesteldBezit().Inkomsten(); },
        [](CBox1& p) { return p.InkomenOverig().TotaalAliment(); },
        [](CBox1& p) { return p.InkomenOverig().TotaalPeriodiek(); },
        [](CBox1& p) { return Read(p.InkomenOverig().Terugontvangen().wBedrag_); },
        [](CBox1& p) { return Read(p.InkomenOverig().OverigInkomen().wBedrag_); },
        [](CBox1& p) { return Read(p.ReisAftrekLijfrente().AfkoopLijfrenten().wBedrag_); },
    };
    for (Item item : kItems) {
      // The first item found below the total gives true. With wage 3000 and benefits 2000 the
      // total is 5000, and the wage, 3000 < 5000, already gives true.
      if (ValueLess(item(*this), total)) return Bool(true);
    }
    return Bool(false);
  });
}

GomValue CBox1::NetNonDivisibleIncome() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    // With a total of 10000, annuity payments of 1500 and a public-transport deduction of 400, the
    // net is 10000 - 1500 - 400 = 8100.
    GomValue net = NietVerdeelPostenBijtelling();
    net.SubtractAssign(ReisAftrekLijfrente().BetalingenVoorLijfrentenPerUitkAnderInk());
    net.SubtractAssign(Read(Loon().ReisAftrekOV().wBedrag_));
    return net;
  });
}

GomValue CBox1::OwnHomeTotal() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyNumber();
    // The home is shared, so both persons' pages that apply give the same total.
    return EigenWoning().Totaal();
  });
}

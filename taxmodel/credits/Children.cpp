/*
 * Child-related parts of the credits page get their script member tables, child instances and
 * applicability rules here. Each rule reads its parent, found by ParentAs, or the enclosing
 * credits page, so a question applies only when the component above it applies and the earlier
 * question has the right answer. Most IsApplicable methods cache their answer through a
 * function-local static CalcCache::Head passed to MemoisedTruth with *this. Age limits are birth
 * dates compared with dates counted back from CurrentTaxYear(), so they move with the tax year.
 */
#include "taxmodel/credits/Children.h"

#include <cstdio>

#include "core/components/CAangifte.h"
#include "core/gom/CalcCache.h"
#include "core/values/TaxYear.h"
#include "core/values/ValueOps.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/credits/CreditFigures.h"
#include "taxmodel/credits/Credits.h"
#include "taxmodel/person/MaritalStatus.h"

namespace {

// The ERR checks return their condition as a Bool value, not as a C++ bool.
GomValue Bool(bool b) { return GomValue::FromBool(b); }

// A date of the tax year Y counted back: FromDate(day, month, Y - yearsBack).
GomValue YearDate(int day, int month, int yearsBack) {
  // With Y the tax year, YearDate(1, 1, 16) is 1 January of Y - 16.
  return GomValue::FromDate(day, month, CurrentTaxYear() - yearsBack);
}

// The parent as a T (the base relevance of these components is their parent's).
template <class T>
T* ParentAs(const Component& component) {
  // Gives nullptr both when there is no parent and when the parent has another type, so every
  // caller checks for null.
  return dynamic_cast<T*>(component.Parent());
}

}  // namespace

// --- member tables -----------------------------------------------------------------------------

constexpr MemberEntry kAlleenstaandRows[] = {
    FunctionRow<&CAlleenstaand::TXTEnVoor1JanBelJaarMin12>("TXTEnVoor1JanBelJaarMin12"),
};
// Rows are looked up by the names the scripts use, and Component's table is chained behind them.
constinit const MemberTable CAlleenstaand::kMemberTable{kAlleenstaandRows,
                                                        &Component::kMemberTable};

constexpr MemberEntry kKindRows[] = {
    AttributeRow<&CKind::dGeboortedatum_>("dGeboortedatum"),
    FunctionRow<&CKind::ERRteJong>("ERRteJong"),
    FunctionRow<&CKind::ERRwelNiet6Maanden>("ERRwelNiet6Maanden"),
    FunctionRow<&CKind::ERRnogGeen12Op1Jan>("ERRnogGeen12Op1Jan"),
    FunctionRow<&CKind::ERRal18Op1Jan>("ERRal18Op1Jan"),
};
constinit const MemberTable CKind::kMemberTable{kKindRows, &Component::kMemberTable};

constexpr MemberEntry kKindAHKRows[] = {
    AttributeRow<&CKindAHK::dGeboortedatum_>("dGeboortedatum"),
    FunctionRow<&CKindAHK::ERRteJong>("ERRteJong"),
    FunctionRow<&CKindAHK::ERROuderDan6>("ERROuderDan6"),
};
constinit const MemberTable CKindAHK::kMemberTable{kKindAHKRows, &Component::kMemberTable};

constexpr MemberEntry kOuderschapsVerlofKortingRows[] = {
    FunctionRow<&COuderschapsVerlofKorting::OuderschapsVerlofKorting>("OuderschapsVerlofKorting"),
};
constinit const MemberTable COuderschapsVerlofKorting::kMemberTable{kOuderschapsVerlofKortingRows,
                                                                    &Component::kMemberTable};

constexpr MemberEntry kAantalUrenOVRows[] = {
    AttributeRow<&CAantalUrenOV::aAantalUren_>("aAantalUren"),
};
constinit const MemberTable CAantalUrenOV::kMemberTable{kAantalUrenOVRows,
                                                        &Component::kMemberTable};

// --- single parent -----------------------------------------------------------------------------

void CAlleenstaand::CreateChildren() {
  // The names passed here are the ones the scripts use to find the children, and the accessors in
  // the header read the first element of each array.
  kindGeborenTussenNaVraag_.Create("kindGeborenTussenNaVraag", this, 1);
  onderhoudsVraag_.Create("onderhoudsVraag", this, 1);
  adresVraag_.Create("adresVraag", this, 1);
  kind_.Create("kind", this, 1);
}

CKorting* CAlleenstaand::Page() const { return ParentAs<CKorting>(*this); }

bool CAlleenstaand::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CKorting* page = Page();
    CBurgerlijkeStaat* status = page != nullptr ? page->Status() : nullptr;
    // The base relevance is checked first, and a page without a marital status makes the whole
    // single-parent block inapplicable.
    if (!Component::IsApplicable() || status == nullptr) return false;
    if (status->IsSingle()) return true;
    // If the cohabitation-period question is not asked, a cohabiting person counts as single.
    // Otherwise they count as single only when the partner period was under six months.
    if (status->IsCohabiting()) {
      return !status->Samenwonend().SamenwoonPeriode().IsApplicable() ||
             status->PartnerPeriodUnderSixMonths();
    }
    return status->PartnerPeriodUnderSixMonths();
  });
}

GomValue CAlleenstaand::TXTEnVoor1JanBelJaarMin12() {
  // An inapplicable block answers a Text value with no content. That differs from the text built
  // from "" below, which applies but says nothing.
  if (!IsApplicable()) return GomValue::WithKind(ValueKind::Text);
  const CKorting* page = Page();
  // The clause is added only when either child question on the page was answered No.
  if (page == nullptr ||
      !(page->KindGeborenNaVraag().AnswerIsNo() || page->Minstens6MaandenVraag().AnswerIsNo())) {
    return GomValue::FromText("");
  }
  char text[512];
  // %4d prints the year Y - 12 after the fixed words, well within the buffer.
  std::snprintf(text, sizeof text, " en voor 1 januari %4d", CurrentTaxYear() - 12);
  return GomValue::FromText(text);
}

bool CAlleenstaand::QualifiesAsSingleParent() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    if (!IsApplicable()) return false;
    // An address answered Yes suffices. Otherwise, neither the address nor the support question
    // may be asked, and a child born between the dates must be confirmed.
    if (AdresVraag().AnswerIsYes()) return true;
    return !AdresVraag().IsApplicable() && !OnderhoudsVraag().IsApplicable() &&
           KindGeborenTussenNaVraag().AnswerIsYes();
  });
}

bool CKindGeborenTussenNaVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* single = ParentAs<CAlleenstaand>(*this);
    CKorting* page = single != nullptr ? single->Page() : nullptr;
    CBurgerlijkeStaat* status = page != nullptr ? page->Status() : nullptr;
    if (single == nullptr || !single->IsApplicable() || status == nullptr) return false;
    // A partner for under six months, or a housemate for under six months answered Yes, also opens
    // the question.
    return status->IsSingle() || status->PartnerPeriodUnderSixMonths() ||
           page->Minder6MndHuisgenootVraag().AnswerIsYes();
  });
}

bool COnderhoudsVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* single = ParentAs<CAlleenstaand>(*this);
    return single != nullptr && single->IsApplicable() &&
           single->KindGeborenTussenNaVraag().AnswerIsYes() &&
           ValueLess(Read(single->Kind().dGeboortedatum_), YearDate(1, 1, 16));
  });
}

bool CAdresVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* single = ParentAs<CAlleenstaand>(*this);
    // This rule checks Component's base relevance rather than the single-parent block's own. It
    // relies on the support answer Yes, which can only follow an applicable block.
    return single != nullptr && Component::IsApplicable() &&
           single->OnderhoudsVraag().AnswerIsYes();
  });
}

// --- the child's birth date --------------------------------------------------------------------

bool CKind::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* single = ParentAs<CAlleenstaand>(*this);
    // The birth date is asked only once a child born between the dates is confirmed.
    return single != nullptr && Component::IsApplicable() &&
           single->KindGeborenTussenNaVraag().AnswerIsYes();
  });
}

bool CKind::HasInput() { return IsApplicable() && !Read(dGeboortedatum_).IsEmpty(); }

GomValue CKind::ERRteJong() {
  // A birth after 30 June of Y itself is flagged.
  return Bool(IsApplicable() && ValueGreater(Read(dGeboortedatum_), YearDate(30, 6, 0)));
}

GomValue CKind::ERRwelNiet6Maanden() {
  const CKorting* page = EnclosingKorting(*this);
  // The flag is raised only with Yes to the born-after question, No to six months, and a birth
  // after 31 December of Y - 13.
  return Bool(IsApplicable() && page != nullptr && page->KindGeborenNaVraag().AnswerIsYes() &&
              page->Minstens6MaandenVraag().AnswerIsNo() &&
              ValueGreater(Read(dGeboortedatum_), YearDate(31, 12, 13)));
}

GomValue CKind::ERRnogGeen12Op1Jan() {
  const CKorting* page = EnclosingKorting(*this);
  // The same date limit as above is used, but here the born-after question was answered No.
  return Bool(IsApplicable() && page != nullptr && page->KindGeborenNaVraag().AnswerIsNo() &&
              ValueGreater(Read(dGeboortedatum_), YearDate(31, 12, 13)));
}

GomValue CKind::ERRal18Op1Jan() {
  // A birth before 1 January of Y - 18 is flagged.
  return Bool(IsApplicable() && ValueLess(Read(dGeboortedatum_), YearDate(1, 1, 18)));
}

// --- the payout of the general credit ----------------------------------------------------------

void CAftoppingAHK::CreateChildren() {
  kindJonger6Vraag_.Create("kindJonger6Vraag", this, 1);
  woont6maandenVraag_.Create("woont6maandenVraag", this, 1);
  kindAHK_.Create("kindAHK", this, 1);
}

bool CAftoppingAHK::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CKorting* page = ParentAs<CKorting>(*this);
    if (page == nullptr || !Component::IsApplicable()) return false;
    // A fixed date: the limit does not move with the tax year.
    if (!ValueGreater(page->BirthDate(), GomValue::FromDate(31, 12, 1971))) return false;
    // Each payout question counts only where it is asked.
    CVraag& payout = page->AHKUitbetalenVraag();
    CVraag& sixMonths = page->Minstens6MaandenVraag();
    // An unasked question does not block the payout; an asked one must be answered Yes.
    if (payout.IsApplicable() && !payout.AnswerIsYes()) return false;
    if (sixMonths.IsApplicable() && !sixMonths.AnswerIsYes()) return false;
    // A joint request depends on both persons' figures. Otherwise only the partner-income answer
    // decides.
    if (RequestIsJoint(*this)) {
      return page->TaxBelowPayableCredits() && page->OtherPersonAbovePayoutLimit();
    }
    return page->InkomenPartnerVraag().AnswerIsYes();
  });
}

bool CKindJonger6Vraag::IsApplicable() {
  static CalcCache::Head head;
  // Only the parent's relevance counts, with no question of its own in front.
  return MemoisedTruth(head, *this, [this] { return Component::IsApplicable(); });
}

bool CWoont6maandenVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* payout = ParentAs<CAftoppingAHK>(*this);
    // The six-month question follows a Yes to the child-under-six question.
    return payout != nullptr && Component::IsApplicable() &&
           payout->KindJonger6Vraag().AnswerIsYes();
  });
}

bool CKindAHK::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* payout = ParentAs<CAftoppingAHK>(*this);
    // The child's birth date is asked only after Yes to the six-month question.
    return payout != nullptr && Component::IsApplicable() &&
           payout->Woont6maandenVraag().AnswerIsYes();
  });
}

bool CKindAHK::HasInput() { return IsApplicable() && !Read(dGeboortedatum_).IsEmpty(); }

bool CKindAHK::IsUnderSix() {
  // A birth after 31 December of Y - 7 counts as under six. An empty date gives false, and so does
  // an inapplicable component.
  return IsApplicable() && ValueGreater(Read(dGeboortedatum_), YearDate(31, 12, 7));
}

GomValue CKindAHK::ERRteJong() {
  return Bool(IsApplicable() && ValueGreater(Read(dGeboortedatum_), YearDate(30, 6, 0)));
}

// An unknown birth date raises this flag whenever the component applies.
GomValue CKindAHK::ERROuderDan6() { return Bool(IsApplicable() && !IsUnderSix()); }

// --- parental leave ----------------------------------------------------------------------------

void COuderschapsVerlofKorting::CreateChildren() {
  aantalUrenOV_.Create("aantalUrenOV", this, 1);
  loonTerugvalOV_.Create("loonTerugvalOV", this, 1);
}

bool COuderschapsVerlofKorting::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    CKorting* page = ParentAs<CKorting>(*this);
    return page != nullptr && page->IsApplicable() &&
           page->OuderschapsVerlofKortingVraag().AnswerIsYes();
  });
}

GomValue COuderschapsVerlofKorting::OuderschapsVerlofKorting() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    const TaxParameters* amounts = CreditAmounts();
    CKorting* page = ParentAs<CKorting>(*this);
    // A Number with no content is the answer for every case without a credit, so no 0 appears as a
    // result.
    const GomValue none = GomValue::WithKind(ValueKind::Number);
    if (!IsApplicable() || amounts == nullptr || page == nullptr) return none;
    // ParentalLeaveCreditFull combines the hours count and the wage drop with the year's credit
    // amounts. An empty result also ends in none.
    const GomValue full = ParentalLeaveCreditFull(*amounts, Read(AantalUrenOV().aAantalUren_),
                                                  Read(LoonTerugvalOV().wBedrag_));
    if (full.IsEmpty()) return none;
    // The full credit is scaled to the page's liable parts before FinishCredit is applied.
    return FinishCredit(page->ScaleToLiableParts(full));
  });
}

bool CAantalUrenOV::IsApplicable() {
  static CalcCache::Head head;
  // Only the parent's relevance counts here.
  return MemoisedTruth(head, *this, [this] { return Component::IsApplicable(); });
}

bool CLoonTerugvalOV::IsApplicable() {
  static CalcCache::Head head;
  // Like the hours, the wage drop depends only on the parent's relevance.
  return MemoisedTruth(head, *this, [this] { return Component::IsApplicable(); });
}

/*
 * Implements the shared marital status "burgerlijkeStaat": the answer cAntwoord ('G', 'S' or 'A'),
 * its children samenwonend, getrouwd and fiscalePartnerVraag, and the partner tests and message
 * fields built on them. The member table exposes the answer and the function members by name.
 * Every test first requires IsApplicable. IsFiscalPartner and IsPartYearPartner combine getrouwd's
 * answers with CSamenwonend's condition and period tests, and the partner period is taken from
 * cohabitation before marriage. BERHuisEchtgenoot, BERGehuwd and BERDeelJaarGehuwd decide whether
 * the later BER fields stay empty.
 */
#include "taxmodel/person/MaritalStatus.h"

#include <string>

#include "core/gom/ComponentRegistry.h"
#include "core/values/Calendar.h"
#include "core/values/TaxYear.h"
#include "core/values/TaxYearDates.h"
#include "core/values/ValueOps.h"
#include "taxmodel/common/Memo.h"
#include "taxmodel/person/Person.h"

namespace {

GomValue Bool(bool b) { return GomValue::FromBool(b); }
GomValue Char(char c) { return GomValue::FromChar(c); }
GomValue EmptyDayMonth() { return GomValue::WithKind(ValueKind::DayMonth); }

// A Char member is 'J' or 'N': an empty Char is neither.
[[nodiscard]] bool Is(const GomValue& answer, char c) { return ValueEqualsChar(answer, c); }

}  // namespace

// --- member table ------------------------------------------------------------------------------

constexpr MemberEntry kBurgerlijkeStaatRows[] = {
    AttributeRow<&CBurgerlijkeStaat::cAntwoord_>("cAntwoord"),
    FunctionRow<&CBurgerlijkeStaat::HeeftFiscalePartner>("HeeftFiscalePartner"),
    FunctionRow<&CBurgerlijkeStaat::VISHeleJaarFipa>("VISHeleJaarFipa"),
    FunctionRow<&CBurgerlijkeStaat::VISDeelsFipa>("VISDeelsFipa"),
    FunctionRow<&CBurgerlijkeStaat::VISKiestFipa>("VISKiestFipa"),
    FunctionRow<&CBurgerlijkeStaat::VISGeenFipa>("VISGeenFipa"),
    FunctionRow<&CBurgerlijkeStaat::VISAllesBeantwoord>("VISAllesBeantwoord"),
    FunctionRow<&CBurgerlijkeStaat::TXTGBAPlus1Of1Jan>("TXTGBAPlus1Of1Jan"),
    FunctionRow<&CBurgerlijkeStaat::BERGehuwd>("BERGehuwd"),
    FunctionRow<&CBurgerlijkeStaat::BERDeelJaarGehuwd>("BERDeelJaarGehuwd"),
    FunctionRow<&CBurgerlijkeStaat::BERDeelGehuwdZelfdeAdres>("BERDeelGehuwdZelfdeAdres"),
    FunctionRow<&CBurgerlijkeStaat::BEROngehuwdVoorwaardeFP>("BEROngehuwdVoorwaardeFP"),
    FunctionRow<&CBurgerlijkeStaat::BEROnGehuwdZelfdeAdres>("BEROnGehuwdZelfdeAdres"),
    FunctionRow<&CBurgerlijkeStaat::BEROnGehuwdDeelZelfdeAdres>("BEROnGehuwdDeelZelfdeAdres"),
    FunctionRow<&CBurgerlijkeStaat::EDIAlleenstaandJ>("EDIAlleenstaandJ"),
    FunctionRow<&CBurgerlijkeStaat::EDIOngehuwdSamenWonendJ>("EDIOngehuwdSamenWonendJ"),
    FunctionRow<&CBurgerlijkeStaat::EDIOngehuwdSamenWonendEnFiPa>("EDIOngehuwdSamenWonendEnFiPa"),
    FunctionRow<&CBurgerlijkeStaat::BERHuisEchtgenoot>("BERHuisEchtgenoot"),
};
constinit const MemberTable CBurgerlijkeStaat::kMemberTable{kBurgerlijkeStaatRows,
                                                            &Component::kMemberTable};

// --- tree and relevance ------------------------------------------------------------------------

bool CFiscalePartnerVraag::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    auto* status = dynamic_cast<CBurgerlijkeStaat*>(Parent());
    // Only partners for part of the year are asked to choose fiscal partnership for the whole
    // year. A parent that is not a CBurgerlijkeStaat keeps the question unasked.
    return status != nullptr && Component::IsApplicable() && status->IsPartYearPartner();
  });
}

void CBurgerlijkeStaat::CreateChildren() {
  samenwonend_.Create("samenwonend", this, 1);
  getrouwd_.Create("getrouwd", this, 1);
  fiscalePartnerVraag_.Create("fiscalePartnerVraag", this, 1);
}

bool CBurgerlijkeStaat::IsApplicable() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // The parent is the filer's return, which made this shared component.
    Component* filer = Parent();
    // A missing parent, or a filer's return that does not apply, makes the whole status
    // irrelevant.
    if (filer == nullptr || !Component::IsApplicable() || !filer->IsApplicable()) return false;
    // The person is looked up by name at the filer's index. When the component found is not a
    // CPersoon, dynamic_cast gives null and the result is false.
    auto* person = dynamic_cast<CPersoon*>(ComponentAt(FindChild("persoon", filer->Index())));
    return person != nullptr && person->RekVraagWijzigen().HasInput();
  });
}

// --- the partner status ------------------------------------------------------------------------

bool CBurgerlijkeStaat::AnswerIs(char code) { return Is(Read(cAntwoord_), code); }

// An empty answer matches none of 'G', 'S' and 'A', so IsMarried, IsCohabiting and IsSingle are
// then all false.
bool CBurgerlijkeStaat::IsMarried() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] { return IsApplicable() && AnswerIs('G'); });
}

bool CBurgerlijkeStaat::IsCohabiting() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] { return IsApplicable() && AnswerIs('S'); });
}

bool CBurgerlijkeStaat::IsSingle() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] { return IsApplicable() && AnswerIs('A'); });
}

bool CBurgerlijkeStaat::MeetsCondition() { return Samenwonend().MeetsPartnerCondition(); }
bool CBurgerlijkeStaat::TogetherWholeYear() { return Samenwonend().LivesTogetherWholeYear(); }

// Needs a met condition as well as SP or VP input. The partner period below uses this to choose
// between the cohabitation and the marriage.
bool CBurgerlijkeStaat::CohabitationPeriodGiven() {
  return MeetsCondition() && (Samenwonend().SamenwoonPeriode().HasInput() ||
                              Samenwonend().VerzorgingPeriode().HasInput());
}

bool CBurgerlijkeStaat::IsFiscalPartner() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    if (!IsApplicable()) return false;
    // The five routes are tried in order, and the first that holds wins. Example for route 5:
    // married part of the year, with a divorce request and one address from 1 January to 31
    // December, counts as a fiscal partner.
    CGetrouwd& married = Getrouwd();
    CVraag& wholeYear = married.HeleJaar();
    CVraag& divorce = married.ScheidingsVerzoek();
    // 1. Married all year without a divorce request.
    if (wholeYear.AnswerIsYes() && !divorce.AnswerIsYes()) return true;
    // 2. Partners for part of the year who chose to be fiscal partners all year.
    if (FiscalePartnerVraag().AnswerIsYes()) return true;
    // 3. Living together all year and meeting a condition.
    if (MeetsCondition() && TogetherWholeYear()) return true;
    // 4. Married part of the year without a divorce request, together from 1 January.
    if (wholeYear.AnswerIsNo() && divorce.AnswerIsNo() &&
        (married.AdresPeriode().StartsOnJan1() || married.GetrouwdPeriode().StartsOnJan1())) {
      return true;
    }
    // 5. Married part of the year, divorcing or married to the end, at one address all year.
    return wholeYear.AnswerIsNo() &&
           (divorce.AnswerIsYes() || married.GetrouwdPeriode().EndsOnDec31()) &&
           married.AdresPeriode().IsWholeYear();
  });
}

bool CBurgerlijkeStaat::IsPartYearPartner() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    if (!IsApplicable()) return false;
    CSamenwoonPeriode& together = Samenwonend().SamenwoonPeriode();
    CVerzorgingPeriode& care = Samenwonend().VerzorgingPeriode();
    // SP counts only while the care period is not asked; once VP is asked, VP itself needs input.
    // Example: a condition met, SP from 1 January to 30 June and VP not asked gives true, since
    // the couple was not together the whole year.
    const bool periodGiven =
        (together.HasInput() && !care.IsApplicable()) || (care.IsApplicable() && care.HasInput());
    if (MeetsCondition() && periodGiven && !TogetherWholeYear()) return true;
    // Otherwise, a marriage for part of the year decides.
    return Getrouwd().IsPartYearMarriage();
  });
}

bool CBurgerlijkeStaat::HasNoFiscalPartner() {
  // An unanswered status is not single either: the no-partner wording is only for couples.
  return IsApplicable() && !IsSingle() && !IsPartYearPartner() && !IsFiscalPartner();
}

GomValue CBurgerlijkeStaat::HasFiscalPartnerAnyTime() {
  return Bool(IsApplicable() && (IsFiscalPartner() || IsPartYearPartner()));
}

GomValue CBurgerlijkeStaat::PartnerPeriodStart() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyDayMonth();
    // A cohabitation with a met condition and a period takes precedence. Only a married status
    // ('G') falls back to getrouwd's periods.
    if (CohabitationPeriodGiven()) return Samenwonend().PeriodStart();
    if (IsMarried()) return Getrouwd().PeriodStart();
    return EmptyDayMonth();
  });
}

GomValue CBurgerlijkeStaat::PartnerPeriodEnd() {
  static CalcCache::Head head;
  return CalcCache::Instance().Memoise(head, *this, [this] {
    if (!IsApplicable()) return EmptyDayMonth();
    if (CohabitationPeriodGiven()) return Samenwonend().PeriodEnd();
    if (IsMarried()) return Getrouwd().PeriodEnd();
    return EmptyDayMonth();
  });
}

GomValue CBurgerlijkeStaat::PartnerPeriodLength() {
  return PeriodMonthsDays(PartnerPeriodStart(), PartnerPeriodEnd());
}

bool CBurgerlijkeStaat::PartnerPeriodOverSixMonths() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // Strictly greater than 6. With a length of exactly 6, only PartnerPeriodAtLeastSixMonths
    // holds of the three tests.
    return IsApplicable() && ValueGreaterThanInt(PartnerPeriodLength(), 6);
  });
}

bool CBurgerlijkeStaat::PartnerPeriodAtLeastSixMonths() {
  static CalcCache::Head head;
  return MemoisedTruth(
      head, *this, [this] { return IsApplicable() && ValueAtLeastInt(PartnerPeriodLength(), 6); });
}

bool CBurgerlijkeStaat::PartnerPeriodUnderSixMonths() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // Both bounds must be filled, so a missing start or end is never reported as under six months.
    return IsApplicable() && !PartnerPeriodEnd().IsEmpty() && !PartnerPeriodStart().IsEmpty() &&
           ValueLessThanInt(PartnerPeriodLength(), 6);
  });
}

bool CBurgerlijkeStaat::HasPartnerOverSixMonths() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    // A single filer never passes, whatever the periods hold.
    return IsApplicable() && !IsSingle() && PartnerPeriodOverSixMonths();
  });
}

bool CBurgerlijkeStaat::HasPartnerAtLeastSixMonths() {
  static CalcCache::Head head;
  return MemoisedTruth(head, *this, [this] {
    return IsApplicable() && !IsSingle() && PartnerPeriodAtLeastSixMonths();
  });
}

// --- members -----------------------------------------------------------------------------------

GomValue CBurgerlijkeStaat::HeeftFiscalePartner() {
  return Bool(IsApplicable() && IsFiscalPartner());
}

GomValue CBurgerlijkeStaat::VISHeleJaarFipa() {
  // True only while the choice question is not answered J, so this field and VISKiestFipa are
  // never both true.
  return Bool(IsApplicable() && IsFiscalPartner() && !FiscalePartnerVraag().AnswerIsYes());
}

GomValue CBurgerlijkeStaat::VISKiestFipa() {
  return Bool(IsApplicable() && FiscalePartnerVraag().AnswerIsYes());
}

GomValue CBurgerlijkeStaat::VISDeelsFipa() {
  return Bool(IsApplicable() && FiscalePartnerVraag().AnswerIsNo());
}

GomValue CBurgerlijkeStaat::VISGeenFipa() { return Bool(IsApplicable() && HasNoFiscalPartner()); }

GomValue CBurgerlijkeStaat::VISAllesBeantwoord() {
  // Nothing counts as answered until getrouwd or samenwonend is complete, and a marriage conflict
  // also blocks it.
  if (!IsApplicable() || !(Getrouwd().HasInput() || Samenwonend().HasInput())) return Bool(false);
  if (Getrouwd().ERRHuwelijksConflict().IsTrue()) return Bool(false);
  // The return's check that the partner is too young for a contract (a product member).
  Component* filer = Parent();
  // The check is found by name on the filer's return. When the return has no such member (index
  // below 0), the partner counts as not too young.
  const int check = filer != nullptr ? filer->MemberIndex("ERRPartnerTeJongContract") : -1;
  const bool tooYoung =
      check >= 0 && filer->AccessMember(check, UnsetValue(), false, nullptr, false).IsTrue();
  return Bool(!tooYoung);
}

GomValue CBurgerlijkeStaat::TXTGBAPlus1Of1Jan() {
  if (!IsApplicable()) return GomValue::WithKind(ValueKind::Text);
  CSamenwoonPeriode& together = Samenwonend().SamenwoonPeriode();
  GomValue day = GomValue::FromDayMonth(1, 1);
  if (together.IsApplicable() && together.HasInput()) {
    // The day after SP's end, or 1 January without one. Example: an SP ending 15 March gives "16"
    // followed by March's name from MonthName.
    day = ValueAddToDate(CurrentTaxYear(), Read(together.dmTot_), 0, 1);
  }
  const std::string text = std::to_string(day.Day()) + " " + std::string(MonthName(day.Month()));
  return GomValue::FromText(text);
}

GomValue CBurgerlijkeStaat::BERHuisEchtgenoot() {
  if (!IsApplicable()) return EmptyChar();
  CSamenwonend& s = Samenwonend();
  // 'N' for a single filer, or for a cohabiting couple at different addresses where OV or EF is
  // answered N. Everything else, a married or empty answer included, gives 'J'.
  const bool apart =
      AnswerIs('A') ||
      (AnswerIs('S') && s.ZelfdeAdres().AnswerIsNo() &&
       (s.OpgenomenVerzorging().AnswerIsNo() || s.ElkaarsFiscPartner().AnswerIsNo()));
  return Char(apart ? 'N' : 'J');
}

GomValue CBurgerlijkeStaat::BERGehuwd() {
  // Empty when the partners live apart. Cohabitation gives 'N'; otherwise getrouwd's whole-year
  // answer is copied as it stands.
  if (!IsApplicable() || Is(BERHuisEchtgenoot(), 'N')) return EmptyChar();
  if (AnswerIs('S')) return Char('N');
  return Read(Getrouwd().HeleJaar().cAntwoord_);  // empty while not asked
}

GomValue CBurgerlijkeStaat::BERDeelJaarGehuwd() {
  if (!IsApplicable()) return EmptyChar();
  // The part-year 'J' is checked first. 'N' comes only from ZA or EF answered J, and with neither
  // the field stays empty.
  if (Getrouwd().HeleJaar().AnswerIsNo() && Getrouwd().GetrouwdPeriode().HasInput()) {
    return Char('J');
  }
  if (Samenwonend().ZelfdeAdres().AnswerIsYes() || Samenwonend().ElkaarsFiscPartner().AnswerIsYes())
    return Char('N');
  return EmptyChar();
}

GomValue CBurgerlijkeStaat::BERDeelGehuwdZelfdeAdres() {
  if (!IsApplicable() || !Is(BERDeelJaarGehuwd(), 'J')) return EmptyChar();
  // Reached only after a 'J' above; gives 'J' when the couple shared an address all year.
  return Char(Getrouwd().AdresPeriode().IsWholeYear() ? 'J' : 'N');
}

GomValue CBurgerlijkeStaat::BEROngehuwdVoorwaardeFP() {
  // Left empty when the partners live apart or one of the married fields holds 'J'.
  if (!IsApplicable() || Is(BERHuisEchtgenoot(), 'N') || Is(BERGehuwd(), 'J') ||
      Is(BERDeelJaarGehuwd(), 'J')) {
    return EmptyChar();
  }
  return Char(MeetsCondition() ? 'J' : 'N');
}

GomValue CBurgerlijkeStaat::BEROnGehuwdZelfdeAdres() {
  if (!IsApplicable() || !MeetsCondition()) return EmptyChar();
  // A met condition without SP or VP input gives 'N' rather than empty.
  if (!Samenwonend().SamenwoonPeriode().HasInput() && !Samenwonend().VerzorgingPeriode().HasInput())
    return Char('N');
  return Char(TogetherWholeYear() ? 'J' : 'N');
}

GomValue CBurgerlijkeStaat::BEROnGehuwdDeelZelfdeAdres() {
  // Never 'N': 'J' for a part-year cohabitation with a period given, otherwise empty.
  const bool partYear = IsApplicable() && CohabitationPeriodGiven() && !TogetherWholeYear();
  return partYear ? Char('J') : EmptyChar();
}

GomValue CBurgerlijkeStaat::EDIAlleenstaandJ() {
  return IsApplicable() && IsSingle() ? Char('J') : EmptyChar();
}

GomValue CBurgerlijkeStaat::EDIOngehuwdSamenWonendJ() {
  return IsApplicable() && IsCohabiting() ? Char('J') : EmptyChar();
}

GomValue CBurgerlijkeStaat::EDIOngehuwdSamenWonendEnFiPa() {
  if (!IsApplicable() || !IsCohabiting()) return EmptyChar();
  // Only a cohabiting filer gets 'J' or 'N' from the choice question; every other filer gets
  // empty.
  return Char(FiscalePartnerVraag().AnswerIsYes() ? 'J' : 'N');
}

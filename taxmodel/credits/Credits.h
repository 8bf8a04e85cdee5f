#pragma once
// The credits page of one person's return ("korting", one per person): the questions that decide
// the personal tax credits, four of those credits, the credits' fields of the filing message and
// the switches of the screen. The calculation adds the credits computed here to the person's other
// credits and reads the questions on paying out the general credit.
//   korting (CKorting: bDone)                  children in creation order:
//     hogerLagerVraag                          which partner earns more (CreditQuestions.h)
//     kindGeborenNaVraag                       a child born after ...
//     minstens6maandenVraag                    ... that lived with the person six months
//     minder6MndHuisgenootVraag                a housemate for less than six months
//     alleenstaand (CAlleenstaand)             single parent (Children.h)
//     aftoppingAHK (CAftoppingAHK)             the payout of the general credit (Children.h)
//     inkomenPartnerVraag                      the partner's own income
//     AHKUitbetalenVraag                       pay the general credit out
//     verzamelInkomenPartner (shared)          the partner's combined income
//     ouderschapsVerlofKortingVraag            parental leave
//     ouderschapsVerlofKorting                 its hours and wage drop (Children.h)
//     jongGehandicaptenkortingVraag            the young-disabled credit
//     alleenStaandeOuderenKortingVraag         the single-elderly credit
// "verzamelInkomenPartner" exists once, made under the filer's page. What the page reads of the
// calculation ("berekenen") it reads through the calculation's seam (PersonCalculation) or by
// member name; until the calculation answers, those figures are empty.
#include "core/components/CAangifte.h"
#include "core/components/GenericValues.h"
#include "core/data/TaxParameters.h"
#include "core/gom/Component.h"
#include "core/gom/GomHost.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/RequestFacts.h"
#include "taxmodel/common/RequestReads.h"
#include "taxmodel/credits/Children.h"
#include "taxmodel/credits/CreditQuestions.h"

class CBurgerlijkeStaat;
class CPersoon;

class CKorting : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (14 rows)

  // The request (handed over by the product) tells whether every person's part of it is done.
  explicit CKorting(const RequestFacts& request) : request_(request) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the return applies, all returns are done and, on the partner's page, the request is
  // joint.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};

  // --- members (empty, or false, while the page does not apply) ------------------------------
  // Amount: in a joint request the other person's combined income (0 for none), else the income
  // the filer entered; only when the general credit is to be paid out.
  GomValue EDIVerzamelinkomenPartnerHuisgenoot();
  // Memoised amounts: the credits computed here.
  GomValue IACKorting();
  GomValue AlleenstaandeOuderKorting();
  GomValue JongGehandicaptenkorting();
  GomValue AlleenStaandeOuderenKorting();
  // Char 'J' or empty: the right to the combination credit; to the single-parent credit.
  GomValue BERRechtOpIACKorting();
  GomValue BERRechtOpAlleenstaandeOudereKorting();
  // Date: the birth date of the youngest child asked about.
  GomValue BERGeboorteDatumJongsteKind();
  // Text: "hoger" when the filer is at least as old as the partner, else "lager".
  GomValue TXTHogerLager();
  // Bool: the current person is the filer; is not the filer; the page has questions to answer.
  GomValue VISAangever() { return VISCurrentPersonIs(Person::kTaxpayer); }
  GomValue VISPartner() { return VISCurrentPersonIs(Person::kPartner); }
  GomValue VISVragenBeantwoorden();
  // The page can ask its questions: it applies and every page before it in the request that
  // applies is done (the persons' incomes, the shared pages, the other situations), since the
  // questions read the incomes those pages give. The task list offers the page only then.
  GomValue VISVoorgaandeKlaar();

  // --- for the questions and the children --------------------------------------------------
  // Memoised: the calculation's income from work while the page applies, else empty.
  GomValue WorkIncome();
  // The filer's birth date is not after the partner's (false when either is unknown); the same
  // whichever page asks.
  [[nodiscard]] static bool FilerIsOlderOrSameAge(const Component& from);
  // The page applies and "hogerLagerVraag" is answered N for an older (or same-age) filer, J
  // otherwise: the same meaning under either wording of the question.
  [[nodiscard]] bool HogerLagerAnswerMatches();
  // The income from work is above the combination credit's threshold, or the person is
  // self-employed (the hours criterion of the entrepreneur deductions is met).
  [[nodiscard]] bool EarnsEnough();
  // The person's total tax is below the credits that may be paid out (share 1): the tax is too
  // low to take them up.
  [[nodiscard]] bool TaxBelowPayableCredits();
  // The other person's income for the payout is above the payout limit of the general credit.
  [[nodiscard]] bool OtherPersonAbovePayoutLimit();
  // "heeftPartnerInkomenVraag" of the request is answered J.
  [[nodiscard]] bool PartnerHasOwnIncome() const;
  // A credit scaled by the person's calculation (Unset while there is none).
  GomValue ScaleToLiableParts(const GomValue& credit) const;
  GomValue ScaleToLiablePartsNoAow(const GomValue& credit) const;

  // This is the filer's page.
  [[nodiscard]] bool IsFilersPage() const;
  // The person's return (the parent) and the other person's; null when there is none.
  CAangifte* PersonReturn() const;
  CAangifte* OtherPersonReturn();
  // The person's birth date (a Date; empty when unknown).
  GomValue BirthDate() const;
  // The shared marital status and the person's "persoon"; null while there is none.
  CBurgerlijkeStaat* Status() const;
  CPersoon* Persoon() const;
  // The person's calculation; null while there is none.
  PersonCalculation* Calculation() const;

  CHogerLagerVraag& HogerLagerVraag() const { return hogerLagerVraag_.At(0); }
  CKindGeborenNaVraag& KindGeborenNaVraag() const { return kindGeborenNaVraag_.At(0); }
  CMinstens6MaandenVraag& Minstens6MaandenVraag() const { return minstens6maandenVraag_.At(0); }
  CMinder6MndHuisgenootVraag& Minder6MndHuisgenootVraag() const {
    return minder6MndHuisgenootVraag_.At(0);
  }
  CAlleenstaand& Alleenstaand() const { return alleenstaand_.At(0); }
  CAftoppingAHK& AftoppingAHK() const { return aftoppingAHK_.At(0); }
  CInkomenPartnerVraag& InkomenPartnerVraag() const { return inkomenPartnerVraag_.At(0); }
  CAHKUitbetalenVraag& AHKUitbetalenVraag() const { return ahkUitbetalenVraag_.At(0); }
  CVerzamelInkomenPartner& VerzamelInkomenPartner() const;
  COuderschapsVerlofKortingVraag& OuderschapsVerlofKortingVraag() const {
    return ouderschapsVerlofKortingVraag_.At(0);
  }
  COuderschapsVerlofKorting& OuderschapsVerlofKorting() const {
    return ouderschapsVerlofKorting_.At(0);
  }
  CJongGehandicaptenkortingVraag& JongGehandicaptenkortingVraag() const {
    return jongGehandicaptenkortingVraag_.At(0);
  }
  CAlleenStaandeOuderenKortingVraag& AlleenStaandeOuderenKortingVraag() const {
    return alleenStaandeOuderenKortingVraag_.At(0);
  }

 private:
  // Bool: the page applies and the current return is the person's.
  GomValue VISCurrentPersonIs(Person person);

  const RequestFacts& request_;
  // ORDER: the page's own arrays, in creation order ("verzamelInkomenPartner" is shared).
  ComponentArrayOf<CHogerLagerVraag> hogerLagerVraag_;
  ComponentArrayOf<CKindGeborenNaVraag> kindGeborenNaVraag_;
  ComponentArrayOf<CMinstens6MaandenVraag> minstens6maandenVraag_;
  ComponentArrayOf<CMinder6MndHuisgenootVraag> minder6MndHuisgenootVraag_;
  ComponentArrayOf<CAlleenstaand> alleenstaand_;
  ComponentArrayOf<CAftoppingAHK> aftoppingAHK_;
  ComponentArrayOf<CInkomenPartnerVraag> inkomenPartnerVraag_;
  ComponentArrayOf<CAHKUitbetalenVraag> ahkUitbetalenVraag_;
  ComponentArrayOf<COuderschapsVerlofKortingVraag> ouderschapsVerlofKortingVraag_;
  ComponentArrayOf<COuderschapsVerlofKorting> ouderschapsVerlofKorting_;
  ComponentArrayOf<CJongGehandicaptenkortingVraag> jongGehandicaptenkortingVraag_;
  ComponentArrayOf<CAlleenStaandeOuderenKortingVraag> alleenStaandeOuderenKortingVraag_;
};

// The credits page of a person's return, and the one above a component; null when there is none.
CKorting* KortingOf(const Component* personReturn);
CKorting* EnclosingKorting(const Component& component);
// The filer's and the partner's pages in the root of the component's tree; null when there is none.
CKorting* FilerKorting(const Component& from);
CKorting* PartnerKorting(const Component& from);
// The tax year's amounts; null before they were loaded.
const TaxParameters* CreditAmounts();

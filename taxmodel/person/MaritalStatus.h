#pragma once
// The marital status and the fiscal partner. One CBurgerlijkeStaat serves both persons: the
// product's return keeps it in a shared child array, made under the filer's return (its parent).
//   burgerlijkeStaat (CBurgerlijkeStaat: cAntwoord 'A' single, 'S' living together, 'G' married)
//     samenwonend (CSamenwonend, Cohabitation.h)          asked when living together
//     getrouwd (CGetrouwd, Marriage.h)                    asked when married
//     fiscalePartnerVraag (CFiscalePartnerVraag)          FP: partners for part of the year may
//                                                         choose to be fiscal partners all year
// From all answers it derives the partner status the rest of the program relies on: fiscal
// partners for the whole year (by the rules or by choice), partners for part of the year, or no
// fiscal partner; the partner period and whether it lasts six months; the marital-status fields of
// the filing message and the wording switches of the screens. The root's fiscal-partner test is
// HeeftFiscalePartner of this component.
#include "core/components/ComponentValues.h"
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/person/Cohabitation.h"
#include "taxmodel/person/Marriage.h"

// FP (memoised): asked of partners for part of the year.
class CFiscalePartnerVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CBurgerlijkeStaat : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (18 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the filer's return applies and its persoon.rekVraagWijzigen is answered, so the
  // marital status is asked after the person's opening questions.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute cAntwoord_{*this, EmptyChar()};

  // --- members (Bool) -------------------------------------------------------------------------
  GomValue HeeftFiscalePartner();
  // Fiscal partners by the rules (not by choice); by choice; partners for part of the year who
  // chose not to be; a couple that is no fiscal partner at all.
  GomValue VISHeleJaarFipa();
  GomValue VISDeelsFipa();
  GomValue VISKiestFipa();
  GomValue VISGeenFipa();
  // The details asked are answered and consistent, the partner not too young for a contract.
  GomValue VISAllesBeantwoord();
  // Text: the day after living together ended, else 1 January ("1 januari").
  GomValue TXTGBAPlus1Of1Jan();

  // --- message fields (Char 'J', 'N' or empty) -------------------------------------------------
  GomValue BERGehuwd();
  GomValue BERDeelJaarGehuwd();
  GomValue BERDeelGehuwdZelfdeAdres();
  GomValue BEROngehuwdVoorwaardeFP();
  GomValue BEROnGehuwdZelfdeAdres();
  GomValue BEROnGehuwdDeelZelfdeAdres();
  GomValue EDIAlleenstaandJ();
  GomValue EDIOngehuwdSamenWonendJ();
  GomValue EDIOngehuwdSamenWonendEnFiPa();
  GomValue BERHuisEchtgenoot();

  // --- the partner status (false, or an empty DayMonth, while not relevant) ------------------
  // Memoised: the answer is 'G', 'S', 'A'.
  [[nodiscard]] bool IsMarried();
  [[nodiscard]] bool IsCohabiting();
  [[nodiscard]] bool IsSingle();
  // Memoised: fiscal partners for the whole year; partners for part of it.
  [[nodiscard]] bool IsFiscalPartner();
  [[nodiscard]] bool IsPartYearPartner();
  // Not single (an unanswered status included) and no partner at any time of the year.
  [[nodiscard]] bool HasNoFiscalPartner();
  // Bool: fiscal partners for the whole year, or partners for part of it (the partner's return
  // applies exactly then).
  GomValue HasFiscalPartnerAnyTime();
  // Memoised DayMonths: the partner period, of living together (when a condition is met and a
  // period is filled) or else of the marriage.
  GomValue PartnerPeriodStart();
  GomValue PartnerPeriodEnd();
  // Memoised: the partner period lasts more than / at least / less than six months (months plus
  // days / 100; 15-03 to 14-09 is exactly 6). Under six needs both ends filled.
  [[nodiscard]] bool PartnerPeriodOverSixMonths();
  [[nodiscard]] bool PartnerPeriodAtLeastSixMonths();
  [[nodiscard]] bool PartnerPeriodUnderSixMonths();
  // Memoised: not single and a partner for more than / at least six months.
  [[nodiscard]] bool HasPartnerOverSixMonths();
  [[nodiscard]] bool HasPartnerAtLeastSixMonths();

  CSamenwonend& Samenwonend() const { return samenwonend_.At(0); }
  CGetrouwd& Getrouwd() const { return getrouwd_.At(0); }
  CFiscalePartnerVraag& FiscalePartnerVraag() const { return fiscalePartnerVraag_.At(0); }

 private:
  // The answer is the code (read without force: nothing while not relevant).
  [[nodiscard]] bool AnswerIs(char code);
  // The length of the partner period as a Number (0 when an end is empty).
  GomValue PartnerPeriodLength();
  // M (a condition of living together met) and W (together the whole year).
  [[nodiscard]] bool MeetsCondition();
  [[nodiscard]] bool TogetherWholeYear();
  // M and SP or VP filled in.
  [[nodiscard]] bool CohabitationPeriodGiven();

  ComponentArrayOf<CSamenwonend> samenwonend_;
  ComponentArrayOf<CGetrouwd> getrouwd_;
  ComponentArrayOf<CFiscalePartnerVraag> fiscalePartnerVraag_;
};

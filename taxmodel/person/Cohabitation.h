#pragma once
// Living together ("samenwonend", under the shared "burgerlijkeStaat"): the shared address and its
// period, a stay in a care institution, and the chain of conditions under which unmarried people
// living together are fiscal partners. Each condition is asked only when the one before it was
// answered N, so the couple meets a condition as soon as one is answered J.
//   samenwonend (CSamenwonend)                                  children in creation order:
//     opgenomenVerzorgingVraag (COpgenomenVerzorgingVraag)     OV  one of them went into care
//     elkaarsFiscPartnerVraag (CElkaarsFiscPartnerVraag)       EF  each other's fiscal partner
//     verzorgingPeriode (CVerzorgingPeriode)                   VP  the period in care
//     notarielContract (CNotarieelContractVraag)               NC  notarial cohabitation contract
//     samenKind (CSamenKindVraag)                              SK  a child together
//     erkendKind (CErkendKindVraag)                            EK  a recognised child
//     partnerPensioen (CPartnerPensioenVraag)                  PP  partner in a pension scheme
//     eigenWoning (CEigenWoningVraag)                          EW  a jointly owned home
//     dezelfdePersoonFipa (CZelfdePersoonFipaVraag)            DP  the same fiscal partner before
//     zelfdeAdres (CZelfdeAdresVraag)                          ZA  the same address
//     samenwoonPeriode (CSamenwoonPeriode)                     SP  the period of living together
//     minderjarigKindVraag (CMinderjarigKindVraag)             MK  a minor child
// The marital status (MaritalStatus.h) combines the tests of CSamenwonend.
#include <array>

#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/values/GomValue.h"
#include "taxmodel/person/Periods.h"

class CSamenwonend;

// A question of "samenwonend": reaches its siblings through its parent.
class CSamenwonendVraag : public CVraag {
 protected:
  // The asking component; null for a question hung anywhere else.
  CSamenwonend* Samenwonend() const;
};

// ZA: relevant with its parent (memoised).
class CZelfdeAdresVraag : public CSamenwonendVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  void AfterMemberChange(const MemberEntry& row) override;  // moves the care period's start
};

// OV: ZA answered N, or living together ended before 31 December.
class COpgenomenVerzorgingVraag : public CSamenwonendVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  void AfterMemberChange(const MemberEntry& row) override;  // on J: moves the care period's start
};

// EF: ZA answered N and OV answered J.
class CElkaarsFiscPartnerVraag : public CSamenwonendVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  void AfterMemberChange(const MemberEntry& row) override;  // moves the care period's start
};

// NC (memoised): living together for the rest of the year (or on into care), and the filer was 18
// at some time in the tax year.
class CNotarieelContractVraag : public CSamenwonendVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// SK (memoised): NC answered N; or, when NC is not asked, NC's period conditions alone.
class CSamenKindVraag : public CSamenwonendVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// A condition of the chain SK, EK, PP, EW, MK, DP (CSamenwonend::ConditionChain): asked, with its
// parent, only when the condition before it was answered N.
class CVolgendeVoorwaardeVraag : public CSamenwonendVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// EK, PP, EW and MK (memoised): the condition before answered N.
class CErkendKindVraag : public CVolgendeVoorwaardeVraag {};
class CPartnerPensioenVraag : public CVolgendeVoorwaardeVraag {};
class CEigenWoningVraag : public CVolgendeVoorwaardeVraag {};
class CMinderjarigKindVraag : public CVolgendeVoorwaardeVraag {};

// DP (memoised): MK answered N and EF not asked.
class CZelfdePersoonFipaVraag : public CVolgendeVoorwaardeVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CSamenwonend : public Component {
 public:
  void CreateChildren() override;
  // Memoised: "burgerlijkeStaat" applies and its answer is 'S'.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // Relevant, and every child that applies has input (NC, SK, EK, PP, EW, DP, ZA, SP, MK, OV, VP,
  // EF).
  [[nodiscard, gnu::warn_unused_result]] bool HasInput() override;

  // Memoised: relevant and one of the conditions (NC, SK, EK, PP, EW, DP, MK, EF) answered J.
  [[nodiscard]] bool MeetsPartnerCondition();
  // Together the whole year: living together all year, or until one of them went into care the
  // next day and stayed there until 31 December, or in care all year.
  [[nodiscard]] bool LivesTogetherWholeYear();
  // Memoised DayMonths: the earlier start and the later end of the periods with input (SP, VP);
  // empty when neither has input or the component is not relevant.
  GomValue PeriodStart();
  GomValue PeriodEnd();

  COpgenomenVerzorgingVraag& OpgenomenVerzorging() const { return opgenomenVerzorging_.At(0); }
  CElkaarsFiscPartnerVraag& ElkaarsFiscPartner() const { return elkaarsFiscPartner_.At(0); }
  CVerzorgingPeriode& VerzorgingPeriode() const { return verzorgingPeriode_.At(0); }
  CNotarieelContractVraag& NotarielContract() const { return notarielContract_.At(0); }
  CSamenKindVraag& SamenKind() const { return samenKind_.At(0); }
  CErkendKindVraag& ErkendKind() const { return erkendKind_.At(0); }
  CPartnerPensioenVraag& PartnerPensioen() const { return partnerPensioen_.At(0); }
  CEigenWoningVraag& EigenWoning() const { return eigenWoning_.At(0); }
  CZelfdePersoonFipaVraag& DezelfdePersoonFipa() const { return dezelfdePersoonFipa_.At(0); }
  CZelfdeAdresVraag& ZelfdeAdres() const { return zelfdeAdres_.At(0); }
  CSamenwoonPeriode& SamenwoonPeriode() const { return samenwoonPeriode_.At(0); }
  CMinderjarigKindVraag& MinderjarigKind() const { return minderjarigKind_.At(0); }

  // SP has input and the couple lived together until 31 December, or one of them went into care
  // (OV answered N, or the care period filled): what NC and SK ask first.
  [[nodiscard]] bool LivedTogetherToYearEndOrCare();

  // The partner conditions asked one after another, each only when the one before was answered N
  // (ORDER: the order the screen asks them in).
  std::array<CVraag*, 6> ConditionChain() const {
    return {&SamenKind(),   &ErkendKind(),      &PartnerPensioen(),
            &EigenWoning(), &MinderjarigKind(), &DezelfdePersoonFipa()};
  }
  // The condition before the question in that chain; null for the first and for any other.
  CVraag* ConditionBefore(const CVraag& question) const;

 private:
  ComponentArrayOf<COpgenomenVerzorgingVraag> opgenomenVerzorging_;
  ComponentArrayOf<CElkaarsFiscPartnerVraag> elkaarsFiscPartner_;
  ComponentArrayOf<CVerzorgingPeriode> verzorgingPeriode_;
  ComponentArrayOf<CNotarieelContractVraag> notarielContract_;
  ComponentArrayOf<CSamenKindVraag> samenKind_;
  ComponentArrayOf<CErkendKindVraag> erkendKind_;
  ComponentArrayOf<CPartnerPensioenVraag> partnerPensioen_;
  ComponentArrayOf<CEigenWoningVraag> eigenWoning_;
  ComponentArrayOf<CZelfdePersoonFipaVraag> dezelfdePersoonFipa_;
  ComponentArrayOf<CZelfdeAdresVraag> zelfdeAdres_;
  ComponentArrayOf<CSamenwoonPeriode> samenwoonPeriode_;
  ComponentArrayOf<CMinderjarigKindVraag> minderjarigKind_;
};

#pragma once
// The questions, amounts and the military period of the contribution page (Zvw.h). The questions
// and amounts add nothing to their generic bases but when they apply, which the page decides; the
// military period has its own two day-months and checks.
#include "calculation/zvw/Zvw.h"
#include "core/components/GenericValues.h"
#include "core/gom/Attribute.h"
#include "core/gom/CalcCache.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/common/Memo.h"

// A question or amount of the page that applies by the page's rule (memoised per class).
template <class Base, bool (CZvw::*AppliesRule)()>
class CZvwChild : public Base {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override {
    static CalcCache::Head head;
    return MemoisedTruth(head, *this, [this] {
      auto* page = dynamic_cast<CZvw*>(this->Parent());
      return page != nullptr && (page->*AppliesRule)();
    });
  }
};

class CMilitairZvwVraag : public CZvwChild<CVraag, &CZvw::MilitaryQuestionApplies> {};
class CAlimentatieZvwVraag : public CZvwChild<CVraag, &CZvw::AlimonyQuestionApplies> {};
class CWinstZvwVraag : public CZvwChild<CVraag, &CZvw::ProfitQuestionApplies> {};
class CWinstZvw : public CZvwChild<CBedrag, &CZvw::ProfitApplies> {};
class CWinstAlsDeelvisserVraag : public CZvwChild<CVraag, &CZvw::FishermanQuestionApplies> {};
class CWinstAlsDeelvisser : public CZvwChild<CBedrag, &CZvw::FishermanProfitApplies> {};
class CInkomenNietSocialeStelselVraag
    : public CZvwChild<CVraag, &CZvw::OutsideSchemesQuestionApplies> {};
class CInkomenCorrectie : public CZvwChild<CBedrag, &CZvw::CorrectionApplies> {};
class CInkomenVermindering : public CZvwChild<CBedrag, &CZvw::ReductionApplies> {};
class CBuitenlandLoonGeenZvwIngehoudenVraag
    : public CZvwChild<CVraag, &CZvw::ForeignQuestionApplies> {};
class CBuitenlandLoonGeenZvwInhouding : public CZvwChild<CBedrag, &CZvw::ForeignAmountApplies> {};

// The period of military service within the tax year, asked when the military question is
// answered J.
class CMilitairPeriodeZvw : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (5 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // Memoised: the page's rule.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute dmVan_{*this, GomValue::WithKind(ValueKind::DayMonth)};
  Attribute dmTot_{*this, GomValue::WithKind(ValueKind::DayMonth)};
  // The day-months while the period applies; empty otherwise.
  virtual GomValue Van();
  virtual GomValue Tot();

  // Bool: CoversWholeYear.
  GomValue VISHeleJaarMilitair();
  // Bool, on the stored day-months while the page applies (also when the question is answered N):
  // the service starts before the birth date; it ends on or after the 65th birthday.
  GomValue ERRVanDatumVoorGeboortedatum();
  GomValue ERRTotDatumOpOfNa65eVerjaardag();

  // Memoised: applies, both ends filled, and the service spans 360 days of a 360-day year.
  [[nodiscard]] bool CoversWholeYear();
};

#pragma once
// Two small sections of the other-situations page: the compensation scheme for income from
// Belgium, which opens by itself once a Belgian row is entered for double-taxation relief, and the
// special situations with the national-insurance premium periods (PremiumPeriods.h).
//   compRegeling (CCompRegeling)
//     compAlgemeenVraag (CCompAlgemeenVraag)  compBijzonderVraag (CCompBijzonderVraag)
//     compRegelingBedrag (CCompRegelingBedrag)
//   bijzondereSituaties (CBijzondereSituaties)
//     alleenPVVraag (CVraag)  prmVolk (CPrmVolk)
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/oversit/PremiumPeriods.h"

class CCompAlgemeenVraag : public CVraag {
 public:
  // Its section applies (the section's own test, not memoised).
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

// The second question and the amount: the section applies and the first question is answered J
// (not memoised).
class CCompBijzonderVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CCompRegelingBedrag : public CBedrag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CCompRegeling : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (6 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the base rule and a Belgian row in the box-1 double-taxation blocks.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  // Bool: the compensation amount is 0 / above 0 / filled and above 0 (false while the section or
  // the amount does not apply).
  GomValue VISNietVanToepassing();
  GomValue VISSaldoPositief();
  GomValue VISMeldingCompBijzonderVraag();
  // Text: "mag u", or "mag " and the partner's name while the partner is the current person.
  GomValue TXTMagUMagNaamFiPa();
  GomValue TXTMagUMagNaamFiPaCaps();

  // The first question is answered J (memoised by the question).
  [[nodiscard]] bool GeneralAnsweredYes();

 private:
  GomValue MayPhrase(const char* mag);

  ComponentArrayOf<CCompAlgemeenVraag> compAlgemeenVraag_;
  ComponentArrayOf<CCompBijzonderVraag> compBijzonderVraag_;
  ComponentArrayOf<CCompRegelingBedrag> compRegelingBedrag_;
};

class CBijzondereSituaties : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (1 row)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: the base rule and the page's selection rule of the section.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};

  CVraag& AlleenPVVraag() const { return alleenPVVraag_.At(0); }
  CPrmVolk& PrmVolk() const { return prmVolk_.At(0); }

 private:
  ComponentArrayOf<CVraag> alleenPVVraag_;
  ComponentArrayOf<CPrmVolk> prmVolk_;
};

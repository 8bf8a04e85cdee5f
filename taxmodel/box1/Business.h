#pragma once
// Business income of one person (box 1), under the box-1 page.
//   inkomenZakelijk (CInkomenZakelijk: bDone)
//     winst (CWinst)                                  profit from a business
//       winstAlsOndernemer  winstMedegerechtigheid    (CBedrag) as an entrepreneur, as co-entitled
//       ondernemersAftrek (COndernemersAftrek, EntrepreneurDeductions.h)
//     overigWerk (COverigWerk)                        other work: opbrengsten, kosten (CBedrag)
//     beschikbaarGesteldBezit (CBeschikbaarGesteldBezit)  assets made available: the same two
// Each kind applies only when the person chose it on the box-1 page; a kind not chosen drops out
// of the total without its amounts being erased.
#include "core/components/GenericValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/box1/EntrepreneurDeductions.h"

class CInkomenZakelijk;

class CWinst : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: its parent applies and a profit was chosen.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  // Memoised amount: both profits less the entrepreneur deductions and the MKB exemption.
  GomValue Belastbaar();
  // Bool: applies and nothing is filled in.
  GomValue WRNNietsIngevuld();

  CBedrag& WinstAlsOndernemer() const { return winstAlsOndernemer_.At(0); }
  CBedrag& WinstMedegerechtigheid() const { return winstMedegerechtigheid_.At(0); }
  COndernemersAftrek& OndernemersAftrek() const { return ondernemersAftrek_.At(0); }

 private:
  ComponentArrayOf<CBedrag> winstAlsOndernemer_;
  ComponentArrayOf<CBedrag> winstMedegerechtigheid_;
  ComponentArrayOf<COndernemersAftrek> ondernemersAftrek_;
};

// Proceeds and their costs: other work, and (with an exemption) assets made available.
class CProceedsAndCosts : public Component {
 public:
  void CreateChildren() override;

  // Bool: applies and neither amount is filled in; applies and costs without proceeds.
  GomValue WRNGeenOpgave();
  GomValue WRNkostenNietOK();

  CBedrag& Opbrengsten() const { return opbrengsten_.At(0); }
  CBedrag& Kosten() const { return kosten_.At(0); }

 protected:
  // The proceeds less the costs (an empty side changes nothing).
  GomValue ProceedsLessCosts();

 private:
  ComponentArrayOf<CBedrag> opbrengsten_;
  ComponentArrayOf<CBedrag> kosten_;
};

class COverigWerk : public CProceedsAndCosts {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Memoised: its parent applies and other work was chosen.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // Memoised amount: proceeds less costs; empty while this does not apply.
  GomValue Inkomsten();
};

class CBeschikbaarGesteldBezit : public CProceedsAndCosts {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Memoised: its parent applies and assets made available were chosen.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  // Memoised amounts: the exemption (the result times the year's rate, rounded up to whole
  // euros), and the result less the exemption; empty while this does not apply.
  GomValue Vrijstelling();
  GomValue Inkomsten();
};

class CInkomenZakelijk : public Component {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format (3 rows)
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;
  // Memoised: any of the three kinds was chosen.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  // Text: the title of the task, after the kinds chosen.
  GomValue TXTWinst_Overig_Bezittingen();
  // Memoised amount: the three kinds' results added up.
  GomValue Totaal();

  // The kinds chosen on the box-1 page (memoised; false while the page does not apply).
  [[nodiscard]] bool ProfitSelected();
  [[nodiscard]] bool OtherWorkSelected();
  [[nodiscard]] bool AssetsSelected();

  CWinst& Winst() const { return winst_.At(0); }
  COverigWerk& OverigWerk() const { return overigWerk_.At(0); }
  CBeschikbaarGesteldBezit& BeschikbaarGesteldBezit() const {
    return beschikbaarGesteldBezit_.At(0);
  }

 private:
  ComponentArrayOf<CWinst> winst_;
  ComponentArrayOf<COverigWerk> overigWerk_;
  ComponentArrayOf<CBeschikbaarGesteldBezit> beschikbaarGesteldBezit_;
};

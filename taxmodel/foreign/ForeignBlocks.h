#pragma once
// The blocks of foreign rows (ForeignRows.h), made by the double-taxation areas of boxes 1, 2 and 3
// (oversit/DoubleTaxation.h), whose selections open them. Each sums its rows for the calculation
// and warns when its total exceeds the matching income entered elsewhere in the return.
//   CBlokSpecBuitenland              rows CRegelSpecBuitenland (never made itself)
//     CBlokSpecBuitenlandBox1        box 1 "vrijstelling" (bOverigGeselecteerd)
//     CBlokSpecBuitenlandBox3        box 3 "vrijstelling" (bOnroerendGeselecteerd)
//     CBlokBronBuitenland            rows CRegelBronBuitenland; box 2 "verrekening"
//       CBlokBronBuitenlandBox1      box 1 "verrekening" (bDividendGeselecteerd)
//       CBlokBronBuitenlandBox3      box 3 "verrekening" (bAandelenGeselecteerd)
//       CBlokLoonBronBuitenland      rows CRegelLoonBronBuitenland; "verrekeningLoon"
//       CBlokSportBronBuitenland     rows CRegelSportBronBuitenland; "verrekeningSport"
#include <cstdint>

#include "core/components/CBlok.h"
#include "core/gom/Attribute.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"
#include "taxmodel/foreign/ForeignRows.h"

class CBlokSpecBuitenland : public CBlok {
 public:
  static const MemberTable kMemberTable;  // ORDER: a file format

  CBlokSpecBuitenland(std::int16_t minimumVisibleRows, std::int16_t rowCount)
      : CBlok(minimumVisibleRows, rowCount) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override { CreateRows<CRegelSpecBuitenland>(); }

  // Bool (not memoised): applies, the total is filled and the comparison amount of the block is
  // filled and less than it.
  virtual GomValue WRNBedragNietOK();
  // Amount: with the warning, the person's box-1 help total; else empty.
  GomValue OntvinkBedrag();

  // Memoised; an empty Number while the block does not apply or nothing is filled: the row
  // amounts (rows beyond the visible ones read as empty).
  GomValue TotalAmount();
  // Applies and a visible row's country is Belgium (not memoised).
  [[nodiscard]] bool ContainsBelgium();

  CRegelSpecBuitenland& ForeignRow(int i) const {
    return static_cast<CRegelSpecBuitenland&>(Row(i));
  }
  // The rows counted as visible: below iAantalZichtbareRegels and within the block.
  int VisibleRowCount();

 protected:
  // The income elsewhere in the return that the total may not exceed; empty when the block has
  // none (then the warning stays false).
  virtual GomValue ComparisonAmount();
};

class CBlokSpecBuitenlandBox1 : public CBlokSpecBuitenland {
 public:
  CBlokSpecBuitenlandBox1() : CBlokSpecBuitenland(1, 6) {}
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;  // memoised

 protected:
  GomValue ComparisonAmount() override;  // HulpTotaaIinkomenBox1
};

class CBlokSpecBuitenlandBox3 : public CBlokSpecBuitenland {
 public:
  CBlokSpecBuitenlandBox3() : CBlokSpecBuitenland(1, 3) {}
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;  // memoised
};

class CBlokBronBuitenland : public CBlokSpecBuitenland {
 public:
  static const MemberTable kMemberTable;  // ORDER: VISBronbelasting, then the base's

  CBlokBronBuitenland() : CBlokSpecBuitenland(1, 4) {}
  CBlokBronBuitenland(std::int16_t minimumVisibleRows, std::int16_t rowCount)
      : CBlokSpecBuitenland(minimumVisibleRows, rowCount) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override { CreateRows<CRegelBronBuitenland>(); }

  // Bool (memoised): applies and a visible row asks for its withholding.
  GomValue VISBronbelasting();

  // Memoised, over the visible rows; empty Numbers while the block does not apply: the withheld
  // tax, and the row amounts with and without a withholding asked.
  GomValue TotalWithholdingTax();
  GomValue TotalIncomeWithWithholding();
  GomValue TotalIncomeWithoutWithholding();

 private:
  enum class RowSum { kWithholding, kIncomeWith, kIncomeWithout };
  GomValue SumVisibleRows(RowSum sum);
};

class CBlokBronBuitenlandBox1 : public CBlokBronBuitenland {
 public:
  CBlokBronBuitenlandBox1() : CBlokBronBuitenland(1, 6) {}
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;  // memoised

 protected:
  GomValue ComparisonAmount() override;  // other work plus assets made available
};

class CBlokBronBuitenlandBox3 : public CBlokBronBuitenland {
 public:
  CBlokBronBuitenlandBox3() : CBlokBronBuitenland(1, 3) {}
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;  // memoised
};

class CBlokLoonBronBuitenland : public CBlokBronBuitenland {
 public:
  CBlokLoonBronBuitenland() : CBlokBronBuitenland(1, 6) {}
  void CreateChildren() override { CreateRows<CRegelLoonBronBuitenland>(); }
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;  // memoised

 protected:
  GomValue ComparisonAmount() override;  // foreign benefits and wages
};

class CBlokSportBronBuitenland : public CBlokBronBuitenland {
 public:
  CBlokSportBronBuitenland() : CBlokBronBuitenland(1, 6) {}
  void CreateChildren() override { CreateRows<CRegelSportBronBuitenland>(); }
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;  // memoised

 protected:
  GomValue ComparisonAmount() override;  // present wages, foreign wages and other work
};

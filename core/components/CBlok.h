#pragma once
// Blocks of like rows (wage rows, benefit rows, foreign income rows, homes). A CBlok owns a fixed
// number of CRegel rows, created up front as its child array "regels"; only the first rows, as
// many as iAantalZichtbareRegels says, apply. The screens add a row by raising that count and
// RGLSchonen removes trailing empty rows again. Row classes decide what "empty" and "complete"
// mean; block classes create their rows:
//
//   class CLoonBlok : public CBlok {
//    public:
//     CLoonBlok() : CBlok(1, 10) {}
//     void CreateChildren() override { CreateRows<CLoonRegel>(); }
//   };
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/components/ComponentValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CBlok;

class CRegel : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  // Every field of the row is filled in as it must be (base: false).
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsComplete() { return false; }
  // Applies and is not empty.
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsInUse();
  // Nothing of the row is filled in (base: false).
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsEmpty() { return false; }
  // The row's position in its block when it applies, else 0.
  virtual int RowNumber();
  // Text: the position plus one ("1" for the first row); empty when the row does not apply.
  virtual GomValue TXTIndexPlus1();
  // Bool: applies and is either untouched or complete.
  virtual GomValue ERRRegelOK();
  // Bool: applies and is the first row.
  virtual GomValue VISEersteRegel();

  // The base rule, and the row lies within the block's visible rows.
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;

  void SetRowNumber(std::int32_t number) { rowNumber_ = number; }
  std::int32_t StoredRowNumber() const { return rowNumber_; }

 private:
  std::int32_t rowNumber_ = 0;
};

class CBlok : public Component {
 public:
  static const MemberTable kMemberTable;

  CBlok(std::int16_t minimumVisibleRows, std::int16_t rowCount);
  const MemberTable& GetMemberTable() const override { return kMemberTable; }

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute iAantalZichtbareRegels_{*this, CountValue()};
  // True when the block does not apply or no row is in use.
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsEmpty();
  // Applies and not empty.
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsInUse();
  // Removes trailing empty rows beyond the minimum from the visible count; true.
  virtual GomValue RGLSchonen();
  // Bool: the block applies.
  virtual GomValue ERRBlokOK();
  // Bool: applies and no row is in use.
  virtual GomValue ERRIsLeeg();

  // After a reset the visible count is the minimum (stored directly: not logged, not reported).
  void AfterReset() override;
  // Gives every row its position; block classes create their rows first (CreateRows).
  void CreateChildren() override;

  // The number of rows, over the whole row count, that are complete.
  int CountCompleteRows();

  int MinimumVisibleRows() const { return minimumVisibleRows_; }
  int RowCount() const { return rowCount_; }
  // Row i; the rows exist from creation to the end of the run.
  CRegel& Row(int i) const { return static_cast<CRegel&>(regels_.At(i)); }
  // The visible count as a whole number (0 when empty), read without force.
  int VisibleRows();

 protected:
  // Creates the rows of class Row under the name "regels", then gives them their positions.
  template <class Row, class... Args>
  void CreateRows(const Args&... args) {
    if (regels_.IsEmpty() && rowCount_ > 0) {
      std::vector<std::unique_ptr<Component>> rows;
      for (int i = 0; i < rowCount_; ++i) rows.push_back(std::make_unique<Row>(args...));
      regels_.Create(std::move(rows), "regels", this);
    }
    CBlok::CreateChildren();
  }

 private:
  std::int16_t minimumVisibleRows_;
  std::int16_t rowCount_;
  ComponentArray regels_;
};

#pragma once
// The identification numbers of the model: a person's citizen service number (CSoFiNp, the
// "soFi" child of each return) and a tax adviser's number (CBecon). Both carry the eleven-test
// of their kind.
#include <string_view>

#include "core/components/ComponentValues.h"
#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CSoFiNp : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute sNr_{*this, TextWithMaximum(9)};
  // Whether n lies in a range handed out as citizen numbers (see CSoFiNp.cpp).
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsInRange(long n, BaseController* controller);
  // Text: the number written as the screens show it (1234.56.789); empty when not applicable.
  virtual GomValue TXTNr();
  // Bool: applies, filled in and not changed in the current transaction.
  virtual GomValue VISIsOpgeslagen();

  [[nodiscard, gnu::warn_unused_result]] bool HasInput() override;
  // Refuses a filled number that is not nine digits in range passing the eleven-test
  // (message 1000).
  [[nodiscard, gnu::warn_unused_result]] bool AcceptValue(const MemberEntry& row,
                                                          const GomValue& value,
                                                          BaseController* controller) override;
};

// Whether a nine-character text passes the citizen-number eleven-test: the last digit equals
// the first eight weighted 9, 8, ..., 2, summed, modulo 11 (a remainder of 10 never matches).
[[nodiscard]] bool PassesCitizenNumberTest(std::string_view text);

// A tax adviser's number: six digits, the sixth the eleven-test of the first five.
class CBecon : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute sBeconNr_{*this, TextWithMaximum(6)};
  // Bool error: filled in and not six digits, zero, or failing the eleven-test.
  virtual GomValue ERRBeconNrNietOK();

  [[nodiscard, gnu::warn_unused_result]] bool HasInput() override { return IsApplicable(); }
};

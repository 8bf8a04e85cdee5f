#pragma once
// The identification numbers of the model: a person's citizen service number (CSoFiNp, the
// "soFi" child of each return) and a tax adviser's number (CBecon). Both carry the eleven-test
// of their kind.
#include <string_view>

#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CSoFiNp : public Component {
 public:
  static const MemberTable kMemberTable;

  CSoFiNp();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  virtual GomValue sNr(const GomValue& a, bool force, bool notify);
  // Whether n lies in a range handed out as citizen numbers (see CSoFiNp.cpp).
  virtual bool IsInRange(long n, BaseController* controller);
  // Text: the number written as the screens show it (1234.56.789); empty when not applicable.
  virtual GomValue TXTNr();
  // Bool: applies, filled in and not changed in the current transaction.
  virtual GomValue VISIsOpgeslagen();

  bool HasInput() override;
  // Refuses a filled number that is not nine digits in range passing the eleven-test
  // (message 1000).
  bool AcceptValue(MemberOperation operation, const GomValue& value,
                   BaseController* controller) override;

 private:
  GomValue sNr_;
};

// Whether a controller is enabled; the form engine registers the test at start-up (without one,
// every controller counts as enabled).
using ControllerEnabledTest = bool (*)(const BaseController* controller);
void SetControllerEnabledTest(ControllerEnabledTest test);

// Whether a nine-character text passes the citizen-number eleven-test: the last digit equals
// the first eight weighted 9, 8, ..., 2, summed, modulo 11 (a remainder of 10 never matches).
bool PassesCitizenNumberTest(std::string_view text);

// A tax adviser's number: six digits, the sixth the eleven-test of the first five.
class CBecon : public Component {
 public:
  static const MemberTable kMemberTable;

  CBecon();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  virtual GomValue sBeconNr(const GomValue& a, bool force, bool notify);
  // Bool error: filled in and not six digits, zero, or failing the eleven-test.
  virtual GomValue ERRBeconNrNietOK();

  bool HasInput() override { return IsApplicable(); }

 private:
  GomValue sBeconNr_;
};

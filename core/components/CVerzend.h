#pragma once
// The send components of a person's return: "verzend" (CVerzend) holds whether, how and when the
// request of this person was sent; its child "handtekening" (CHandtekening) holds the PIN typed
// for the signature. The product derives its own send and signature classes from these.
//
// bDone of the send component and cHandtekeningType of the signature are single values shared by
// both persons' components.
#include <cstdint>

#include "core/gom/Component.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class CHandtekening : public Component {
 public:
  static const MemberTable kMemberTable;

  CHandtekening();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  // The generic signature never applies; the product's narrows its own rule.
  bool IsApplicable() override { return false; }
  // Shows message 5510 when the signature type became 'P' while the signature applies.
  void AfterMemberChange(MemberOperation operation) override;

  virtual GomValue sPin1(const GomValue& a, bool force, bool notify);
  virtual GomValue sPin2(const GomValue& a, bool force, bool notify);
  virtual GomValue cHandtekeningType(const GomValue& a, bool force, bool notify);

  // Empties both PIN entries (logged, not reported); true.
  GomValue ResetPin();
  // Bool: applies, the repeated PIN has 5 characters and differs from the first.
  GomValue ERRPinOngelijk();
  // Bool: applies and the PIN is not 5 characters long.
  GomValue ERRPinTeKort();
  // Bool: applies and the repeated PIN is not 5 characters long.
  GomValue ERRPinTeKortPin2();

 private:
  GomValue sPin1_;
  GomValue sPin2_;
};

class CVerzend : public Component {
 public:
  static const MemberTable kMemberTable;

  CVerzend();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  // Creates "handtekening" unless the product created its own.
  void CreateChildren() override;
  // The parent return applies and the whole request is complete (the root's VDone).
  bool IsApplicable() override;

  virtual GomValue bDone(const GomValue& a, bool force, bool notify);
  virtual GomValue bVerzendOk(const GomValue& a, bool force, bool notify);
  virtual GomValue cVerzendType(const GomValue& a, bool force, bool notify);
  virtual GomValue sVerzendTijdstip(const GomValue& a, bool force, bool notify);
  virtual GomValue ACTInitVerzenden();
  // Records bDone as the application's sent flag (when applicable); true.
  virtual GomValue ACTAangifteVerzonden();
  // Empties the PIN entries of both persons' signatures; true.
  virtual GomValue ACTResetVerzendScherm();
  virtual GomValue VISVerzendenIsOK();
  virtual GomValue VISIsVerzonden();
  virtual GomValue VISViaInternet();
  virtual GomValue VISVerzendenDone();
  // Whether this person's request was sent and then changed: the Number 0 in the base.
  virtual GomValue CanSend();

  // When applicable, the application's send action; false otherwise.
  GomValue ACTVerzend();

  CHandtekening* Signature() const;

 private:
  bool IsSentOk();

  GomValue bVerzendOk_;
  GomValue cVerzendType_;
  GomValue sVerzendTijdstip_;
  ComponentArray handtekening_;
};

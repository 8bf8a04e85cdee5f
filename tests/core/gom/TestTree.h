#pragma once
// A small two-person component tree for tests of the object model and of everything built on
// it. Link tests/core/gom/TestTree.cpp into the test binary and derive the fixture:
//
//   class MyTest : public GomTreeTest {};
//   TEST_F(MyTest, X) { int c = ComponentIndex("aangever.loon(1)"); ... }
//
// The tree, with the indices after set-up (the shared array is numbered first):
//
//   GOM (4)                   TestRoot: versieNummer (2), bOvernemenDone (4), VISAltijd()
//     aangever (5)            TestReturn: bDone, sNaam (2), sPin (4), Totaal() (memoised,
//                               counts its evaluations), Groot(), ERRNaamLeeg()
//       soFi (6)              TestSoFi: sNr (2), TXTNr(); AcceptValue wants 9 characters
//       loon(0..2) (7-9)      TestAmount: wBedrag (2), VISGevuld()
//       extra (10)            TestNotedAmount: sToelichting (2), TXTToelichting(), then
//                               TestAmount's rows (so wBedrag is member 2 here)
//       gezamenlijk(0) (0)    TestShared, the class-static array of TestReturn: bGeselecteerd
//         vraag (1)           TestFunctionQuestion: VISJa(), then TestQuestion: cAntwoord
//       gezamenlijk(1) (2)
//         vraag (3)
//     partner (11)            TestPartnerReturn: like aangever (12-16), shares gezamenlijk;
//                               its `applicable` field decides its applicability
//     settings (17)           TestSettings: keuze (4), dDatum (2), sDataPad (2);
//                               LookupIndex("alias") answers aangever.soFi
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/gom/CalcCache.h"
#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/GomHost.h"
#include "core/gom/TransLog.h"
#include "core/values/GomValue.h"

class TestAmount : public Component {
 public:
  static const MemberTable kMemberTable;
  TestAmount() : wBedrag_(GomValue::WithKind(ValueKind::Number)) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  GomValue wBedrag(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(wBedrag_, "wBedrag", a, force, notify);
  }
  GomValue VISGevuld();

 private:
  GomValue wBedrag_;
};

class TestNotedAmount : public TestAmount {
 public:
  static const MemberTable kMemberTable;
  TestNotedAmount() : sToelichting_(GomValue::WithKind(ValueKind::Text)) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }

  GomValue sToelichting(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(sToelichting_, "sToelichting", a, force, notify);
  }
  GomValue TXTToelichting() { return sToelichting(GomValue(), false, false); }

 private:
  GomValue sToelichting_;
};

class TestSoFi : public Component {
 public:
  static const MemberTable kMemberTable;
  TestSoFi();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  GomValue sNr(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(sNr_, "sNr", a, force, notify);
  }
  GomValue TXTNr() { return sNr(GomValue(), false, false); }

  // Refuses a number that is not 9 characters long; records which member changed.
  bool AcceptValue(MemberOperation operation, const GomValue& value,
                   BaseController* controller) override;
  void BeforeMemberChange(MemberOperation operation) override;
  void AfterMemberChange(MemberOperation operation) override;
  bool IsMemberEditable(int a, int b) override { return a != b; }

  std::vector<std::string> hookCalls;

 private:
  GomValue sNr_;
};

class TestQuestion : public Component {
 public:
  static const MemberTable kMemberTable;
  TestQuestion() : cAntwoord_(GomValue::WithKind(ValueKind::Char)) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  GomValue cAntwoord(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(cAntwoord_, "cAntwoord", a, force, notify);
  }

 private:
  GomValue cAntwoord_;
};

// A class whose own table holds only a function.
class TestFunctionQuestion : public TestQuestion {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  GomValue VISJa() {
    return GomValue::FromBool(ValueEqualsChar(cAntwoord(GomValue(), false, false), 'J'));
  }
};

class TestShared : public Component {
 public:
  static const MemberTable kMemberTable;
  TestShared() : bGeselecteerd_(GomValue::WithKind(ValueKind::Bool)) {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override { vraag_.Create("vraag", this, 1); }

  GomValue bGeselecteerd(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(bGeselecteerd_, "bGeselecteerd", a, force, notify);
  }
  TestFunctionQuestion& Vraag() { return vraag_.At(0); }

 private:
  GomValue bGeselecteerd_;
  ComponentArrayOf<TestFunctionQuestion> vraag_;
};

class TestReturn : public Component {
 public:
  static const MemberTable kMemberTable;
  static const SharedComponentArray<TestShared> gezamenlijk;

  TestReturn();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;

  GomValue bDone(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(bDone_, "bDone", a, force, notify);
  }
  GomValue sNaam(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(sNaam_, "sNaam", a, force, notify);
  }
  GomValue sPin(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(sPin_, "sPin", a, force, notify);
  }
  // The sum of the loon rows, memoised; counts its evaluations.
  GomValue Totaal();
  GomValue Groot() { return GomValue::FromDouble(1e14); }  // beyond what a field can show
  GomValue ERRNaamLeeg() { return GomValue::FromBool(sNaam(GomValue(), false, false).IsEmpty()); }

  TestSoFi& SoFi() { return soFi_.At(0); }
  TestAmount& Loon(int n) { return loon_.At(n); }
  TestNotedAmount& Extra() { return extra_.At(0); }

  int totaalEvaluations = 0;

 private:
  GomValue bDone_;
  GomValue sNaam_;
  GomValue sPin_;
  ComponentArrayOf<TestSoFi> soFi_;
  ComponentArrayOf<TestAmount> loon_;
  ComponentArrayOf<TestNotedAmount> extra_;
};

class TestPartnerReturn : public TestReturn {
 public:
  bool IsApplicable() override { return applicable; }
  bool applicable = true;
};

class TestSettings : public Component {
 public:
  static const MemberTable kMemberTable;
  TestSettings();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  int LookupIndex(std::string_view name) const override;

  GomValue keuze(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(keuze_, "keuze", a, force, notify);
  }
  GomValue dDatum(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(dDatum_, "dDatum", a, force, notify);
  }
  GomValue sDataPad(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(sDataPad_, "sDataPad", a, force, notify);
  }

 private:
  GomValue keuze_;
  GomValue dDatum_;
  GomValue sDataPad_;
};

class TestRoot : public Component {
 public:
  static const MemberTable kMemberTable;
  TestRoot();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;

  GomValue versieNummer(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(versieNummer_, "versieNummer", a, force, notify);
  }
  GomValue bOvernemenDone(const GomValue& a, bool force, bool notify) {
    return AccessAttribute(bOvernemenDone_, "bOvernemenDone", a, force, notify);
  }
  GomValue VISAltijd() { return GomValue::FromBool(true); }

  TestReturn& Aangever() { return aangever_.At(0); }
  TestPartnerReturn& Partner() { return partner_.At(0); }
  TestSettings& Settings() { return settings_.At(0); }

 private:
  GomValue versieNummer_;
  GomValue bOvernemenDone_;
  ComponentArrayOf<TestReturn> aangever_;
  ComponentArrayOf<TestPartnerReturn> partner_;
  ComponentArrayOf<TestSettings> settings_;
};

// Records what the object model asks of the application.
class RecordingGomHost : public GomHost {
 public:
  struct Message {
    int kind;
    std::vector<MessageNumber> numbers;
    std::string text;
    BaseController* owner;
  };

  int CurrentPerson() const override { return person; }
  void NotifyValueChanged(int component, int member) override {
    notifications.emplace_back(component, member);
  }
  void QueueNumberedMessages(int kind, std::span<const MessageNumber> numbers,
                             BaseController* owner) override {
    messages.push_back({kind, {numbers.begin(), numbers.end()}, {}, owner});
  }
  void QueueMessageText(int kind, std::string_view text, BaseController* owner) override {
    messages.push_back({kind, {}, std::string(text), owner});
  }

  int person = 0;
  std::vector<std::pair<int, int>> notifications;
  std::vector<Message> messages;
};

// Builds the tree on a clean object model and takes everything down again afterwards.
class GomTreeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Resolves a path from the root (component output; -1 when it does not resolve).
  static int ComponentIndex(std::string_view path);
  // Resolves a member path from the root: {component, member}; {-1, -1} when it does not resolve.
  static std::pair<int, int> MemberOf(std::string_view path);
  // Reads and writes through the access layer.
  static GomValue Read(std::string_view path, bool force = false);
  static GomValue Write(std::string_view path, const GomValue& value, bool force = false,
                        bool* changed = nullptr);

  RecordingGomHost host;
  std::unique_ptr<TestRoot> root;
};

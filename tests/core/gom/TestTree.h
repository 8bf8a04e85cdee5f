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
#include "core/util/ProgramContext.h"
#include "core/values/GomValue.h"

class TestAmount : public Component {
 public:
  static const MemberTable kMemberTable;
  TestAmount() {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute wBedrag_{*this, GomValue::WithKind(ValueKind::Number)};
  GomValue VISGevuld();
};

class TestNotedAmount : public TestAmount {
 public:
  static const MemberTable kMemberTable;
  TestNotedAmount() {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }

  Attribute sToelichting_{*this, GomValue::WithKind(ValueKind::Text)};
  GomValue TXTToelichting() { return Read(sToelichting_); }
};

class TestSoFi : public Component {
 public:
  static const MemberTable kMemberTable;
  TestSoFi();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute sNr_{*this, GomValue::WithKind(ValueKind::Text)};
  GomValue TXTNr() { return Read(sNr_); }

  // Refuses a number that is not 9 characters long; records which member changed.
  bool AcceptValue(const MemberEntry& row, const GomValue& value,
                   BaseController* controller) override;
  void BeforeMemberChange(const MemberEntry& row) override;
  void AfterMemberChange(const MemberEntry& row) override;
  bool IsMemberEditable(int a, int b) override { return a != b; }

  std::vector<std::string> hookCalls;
};

class TestQuestion : public Component {
 public:
  static const MemberTable kMemberTable;
  TestQuestion() {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}

  Attribute cAntwoord_{*this, GomValue::WithKind(ValueKind::Char)};
};

// A class whose own table holds only a function.
class TestFunctionQuestion : public TestQuestion {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  GomValue VISJa() { return GomValue::FromBool(ValueEqualsChar(Read(cAntwoord_), 'J')); }
};

class TestShared : public Component {
 public:
  static const MemberTable kMemberTable;
  TestShared() {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override { vraag_.Create("vraag", this, 1); }

  Attribute bGeselecteerd_{*this, GomValue::WithKind(ValueKind::Bool)};
  TestFunctionQuestion& Vraag() { return vraag_.At(0); }

 private:
  ComponentArrayOf<TestFunctionQuestion> vraag_;
};

class TestReturn : public Component {
 public:
  static const MemberTable kMemberTable;
  static const SharedComponentArray<TestShared> gezamenlijk;

  TestReturn();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;

  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  Attribute sNaam_{*this, GomValue::WithKind(ValueKind::Text)};
  Attribute sPin_{*this, GomValue::WithKind(ValueKind::Text)};
  // The sum of the loon rows, memoised; counts its evaluations.
  GomValue Totaal();
  GomValue Groot() { return GomValue::FromDouble(1e14); }  // beyond what a field can show
  GomValue ERRNaamLeeg() { return GomValue::FromBool(Read(sNaam_).IsEmpty()); }

  TestSoFi& SoFi() { return soFi_.At(0); }
  TestAmount& Loon(int n) { return loon_.At(n); }
  TestNotedAmount& Extra() { return extra_.At(0); }

  int totaalEvaluations = 0;

 private:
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
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {}
  int LookupIndex(std::string_view name) const override;

  Attribute keuze_{*this, GomValue::WithKind(ValueKind::Char)};
  Attribute dDatum_{*this, GomValue::WithKind(ValueKind::Date)};
  Attribute sDataPad_{*this, GomValue::WithKind(ValueKind::Text)};
};

class TestRoot : public Component {
 public:
  static const MemberTable kMemberTable;
  TestRoot();
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override;

  Attribute versieNummer_{*this, GomValue::WithKind(ValueKind::Text)};
  Attribute bOvernemenDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  GomValue VISAltijd() { return GomValue::FromBool(true); }

  TestReturn& Aangever() { return aangever_.At(0); }
  TestPartnerReturn& Partner() { return partner_.At(0); }
  TestSettings& Settings() { return settings_.At(0); }

 private:
  ComponentArrayOf<TestReturn> aangever_;
  ComponentArrayOf<TestPartnerReturn> partner_;
  ComponentArrayOf<TestSettings> settings_;
};

// Records what the object model asks of the application.
class RecordingGomHost : public GomHost {
 public:
  struct Message {
    MessageKind kind;
    std::vector<MessageNumber> numbers;
    std::string text;
    BaseController* owner;
  };

  Person CurrentPerson() const override { return person; }
  void NotifyValueChanged(int component, int member) override {
    notifications.emplace_back(component, member);
  }
  void QueueNumberedMessages(MessageKind kind, std::span<const MessageNumber> numbers,
                             BaseController* owner) override {
    messages.push_back({kind, {numbers.begin(), numbers.end()}, {}, owner});
  }
  void QueueMessageText(MessageKind kind, std::string_view text, BaseController* owner) override {
    messages.push_back({kind, {}, std::string(text), owner});
  }

  Person person = Person::kTaxpayer;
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
  // The attribute helpers, which the path helpers above would hide.
  static GomValue Read(const Attribute& attribute) { return ::Read(attribute); }
  static GomValue Write(Attribute& attribute, const GomValue& value, WriteMode mode) {
    return ::Write(attribute, value, mode);
  }

  ScopedProgramContext context;
  RecordingGomHost host;
  std::unique_ptr<TestRoot> root;
};

#pragma once
// A small two-person tree built from the generic components, for the tests of the components
// and of the root. Link tests/core/components/PersonTree.cpp into the test binary and derive the
// fixture from PersonTreeTest.
//
//   GOM                              TwoPersonRoot (fiscal partner, done, joint: flags)
//     aangever                       TestAangifte
//       vraag                        TestVraag: AnswerChanged empties "bedrag"
//       vinkje  bedrag  percentage   CBool, CBedrag, CPercentage0_100
//       land                         TestLandKeuze: NL, BE, XX (hidden), DE, LG (a long name)
//       pagina                       TestPagina: bDone; applies while its flag is set
//         loon                       TestBlok: CBlok(1, 10) of TestRegel (wBedrag, sOmschrijving:
//                                    the longest text a member may hold)
//       soFi  geboorte  verzend(handtekening)        the return's own children
//       gezamenlijk                  TestGezamenlijk (class-static, created under "aangever"):
//         becon  vraag                 bDone; CBecon, CVraag
//     partner                        TestPartner: like aangever; applies while its flag is set
//     settings beheer txt ontvink overnemenGeg printerInst      the root's own children
//
// The program around it is a ModelTestHost (tests/support/ModelTestHost.h: product XR, 2013,
// version 1.10 "11", title "Tarvalon 2013", the text "M<n>" for every message, the edition code
// for 1500); nothing is read from or written to disk. The root reads and writes through a
// FakeReturnStore.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/components/CAangifte.h"
#include "core/components/CBlok.h"
#include "core/components/CSoFiNp.h"
#include "core/components/GenericValues.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/root/CGOM.h"
#include "core/root/SavedReturnStore.h"
#include "tests/support/ModelTestHost.h"
#include "tests/support/TestRoot.h"

class TestVraag : public CVraag {
 public:
  void AnswerChanged() override;
  int answerChanges = 0;
};

class TestLandKeuze : public CKeuzelijst {
 public:
  std::span<const CodeTableRow> CodeTable() const override;
  bool IsOffered(const CodeTableRow& row) override;
};

class TestRegel : public CRegel {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  Attribute sOmschrijving_{*this, TextWithMaximum(kMaxStorableTextLength)};
  Attribute wBedrag_{*this, GomValue::WithKind(ValueKind::Number)};
  bool IsEmpty() override;
  bool IsComplete() override;

 private:
};

class TestBlok : public CBlok {
 public:
  TestBlok() : CBlok(1, 10) {}
  void CreateChildren() override { CreateRows<TestRegel>(); }
};

class TestPagina : public Component {
 public:
  static const MemberTable kMemberTable;
  TestPagina() {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override { loon_.Create("loon", this, 1); }
  bool IsApplicable() override { return applicable && Component::IsApplicable(); }
  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  TestBlok& Loon() { return loon_.At(0); }
  bool applicable = true;

 private:
  ComponentArrayOf<TestBlok> loon_;
};

class TestGezamenlijk : public Component {
 public:
  static const MemberTable kMemberTable;
  TestGezamenlijk() {}
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override {
    becon_.Create("becon", this, 1);
    vraag_.Create("vraag", this, 1);
  }
  Attribute bDone_{*this, GomValue::WithKind(ValueKind::Bool)};
  CBecon& Becon() { return becon_.At(0); }
  CVraag& Vraag() { return vraag_.At(0); }

 private:
  ComponentArrayOf<CBecon> becon_;
  ComponentArrayOf<CVraag> vraag_;
};

class TestAangifte : public CAangifte {
 public:
  static const SharedComponentArray<TestGezamenlijk> gezamenlijk;

  void CreateChildren() override;
  bool IsPartOfRequest() override { return partOfRequest; }

  TestVraag& Vraag() { return vraag_.At(0); }
  CBool& Vinkje() { return vinkje_.At(0); }
  CBedrag& Bedrag() { return bedrag_.At(0); }
  CPercentage0_100& Percentage() { return percentage_.At(0); }
  TestLandKeuze& Land() { return land_.At(0); }
  TestPagina& Pagina() { return pagina_.At(0); }
  TestBlok& Loon() { return Pagina().Loon(); }
  TestGezamenlijk& Gezamenlijk() { return gezamenlijk.At(0); }

  bool partOfRequest = false;

 private:
  ComponentArrayOf<TestVraag> vraag_;
  ComponentArrayOf<CBool> vinkje_;
  ComponentArrayOf<CBedrag> bedrag_;
  ComponentArrayOf<CPercentage0_100> percentage_;
  ComponentArrayOf<TestLandKeuze> land_;
  ComponentArrayOf<TestPagina> pagina_;
};

class TestPartner : public TestAangifte {
 public:
  bool IsDeclarant() override { return false; }
  bool IsApplicable() override { return applicable; }
  bool applicable = true;
};

class TwoPersonRoot : public TestRootBase {
 public:
  void CreateChildren() override;
  bool UsesAge27Rule() override { return age27; }

  TestAangifte& Aangever() { return static_cast<TestAangifte&>(aangever_.At(0)); }
  TestPartner& PartnerReturn() { return static_cast<TestPartner&>(partner_.At(0)); }

  bool age27 = false;
};

// A saved-return file that keeps its records in memory and answers scripted states.
class FakeReturnStore : public SavedReturnStore {
 public:
  FileState Read(const std::string& path, bool checkOnly) override;
  FileState Write(const std::string& path) override;
  FileState ReadSummary(const std::string& path, ReturnFileSummary& summary) override;
  std::optional<std::string> ReadRecord(int key, std::size_t maxLength) override;
  bool WriteRecord(int key, std::string_view value) override;

  std::vector<std::string> calls;  // "Read(path, check)", "Write(path)", "Summary(path)"
  std::map<std::string, FileState> readStates;      // by path; absent: kOk
  std::map<std::string, FileState> fullReadStates;  // full reads only, by path; absent: readStates
  FileState writeState = FileState::kOk;
  ReturnFileSummary summary;
  std::map<int, std::string> records;
  bool recordWritesFail = false;
  std::set<int> failingRecordKeys;  // only the writes of these records fail
  // Run on a successful full read (the tree as the file would fill it).
  std::function<void()> onRead;
};

class PersonTreeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the tree again for a program of that edition (SetUp uses "QZOL").
  void BuildTree(std::string_view edition);
  // The saved-return file behind the root (a FakeReturnStore, kept in `store`, unless a fixture
  // brings the real one).
  virtual std::unique_ptr<SavedReturnStore> MakeStore(TwoPersonRoot& tree);

  TwoPersonRoot& Root() { return *root; }
  TestAangifte& Aangever() { return root->Aangever(); }
  TestPartner& Partner() { return root->PartnerReturn(); }

  static int ComponentIndex(std::string_view path);
  static std::pair<int, int> MemberOf(std::string_view path);
  static GomValue Read(std::string_view path, bool force = false);
  static GomValue Write(std::string_view path, const GomValue& value, bool force = true);
  static GomValue Text(std::string_view text) { return GomValue::FromText(text); }
  // The attribute helpers, which the path helpers above would hide.
  static GomValue Read(const Attribute& attribute) { return ::Read(attribute); }
  static GomValue Write(Attribute& attribute, const GomValue& value, WriteMode mode) {
    return ::Write(attribute, value, mode);
  }

  // Checks a typed text against the member: accepted without a message, or refused with one
  // error message of that text.
  void ExpectValidation(std::string_view path, std::string_view text, bool accepted,
                        std::string_view refusal);

  // The texts of the queued and the at-once shown messages.
  std::vector<std::string> QueuedTexts() const { return context->QueuedTexts(); }
  std::vector<std::string> ShownTexts() const { return context->ShownTexts(); }

  std::filesystem::path temp;
  std::string dataFolder;     // ends in '/'
  std::string programFolder;  // the program's own files (settings); empty: the current folder
  std::unique_ptr<ModelTestContext> context;
  ModelTestHost* host = nullptr;
  RecordingMessageSink* sink = nullptr;
  std::unique_ptr<TwoPersonRoot> root;
  FakeReturnStore* store = nullptr;
};

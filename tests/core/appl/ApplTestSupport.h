#pragma once
// Shared by the application object's tests: a private home folder, a resource folder built with
// the program's own archive and amounts writers, a small root, a recording message sink and
// product hooks that create a test application object.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/appl/CAppl.h"
#include "core/appl/ProductHooks.h"
#include "core/root/CGOM.h"
#include "core/util/ProgramContext.h"
#include "tests/support/TestProduct.h"

namespace appltest {

// The message texts of the test archive.
std::map<int, std::string> DefaultMessages(std::string_view edition = "QZOL");

// Writes a complete resource folder for product XR, year 2013: every archive of the data-file
// table, the amounts file, the help file, the certificate and the connection settings.
void BuildResourceFolder(const std::filesystem::path& folder,
                         const std::map<int, std::string>& messages);
// Writes the messages archive alone (another edition, other texts).
void WriteMessagesArchive(const std::filesystem::path& folder,
                          const std::map<int, std::string>& messages);
// The path of a file of the data-file table in the folder.
std::filesystem::path DataFilePath(const std::filesystem::path& folder, DataFile which);

// A root with the two persons' returns and the generic children. It records the key asked for a
// person and knows it unless a test says otherwise.
class TestRoot : public TestRootBase {
 public:
  void CreateChildren() override;
  bool SelectPersonBySofiNr(std::string_view key) override {
    return TestRootBase::SelectPersonBySofiNr(key) && knowsKey;
  }

  bool knowsKey = true;
};

// The generic application object with the product's identity and document kinds.
class TestAppl : public TestProductAppl {
 public:
  TestAppl();
  bool Send() override {
    ++sendCalls;
    return sendResult;
  }
  bool CreateRoot() override;

  int sendCalls = 0;
  bool sendResult = true;
};

class TestHooks : public ProductHooks {
 public:
  std::unique_ptr<CAppl> CreateAppl() override { return std::make_unique<TestAppl>(); }
  bool ConfirmExit() override { return true; }
  bool ConfirmChangeAfterSend(int flag) override {
    confirmFlags.push_back(flag);
    return confirmAnswer;
  }
  bool HasFiscalPartner() override { return false; }
  void SetLeveranciersCode(const GomValue&) override {}
  void SetVersieNummer(const GomValue&) override {}
  char GetBeheerKeuze() override { return ' '; }
  bool ExecuteProductCommand(ProductCommand) override { return true; }

  std::vector<int> confirmFlags;
  bool confirmAnswer = true;
};

// A private HOME (with XDG folders unset) for the life of the fixture, a recording message sink,
// the test hooks, the real saved-return file, and the program-wide state of the object model reset
// before and after. Every seam a test changes in the program context is put back when the fixture
// ends.
class ApplFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // First member: it outlives everything the fixture registers in the context.
  ScopedProgramContext context_;

  // Builds the resource folder in <temp>/program and answers it with a trailing '/'.
  std::string MakeProgramFolder(const std::map<int, std::string>& messages = DefaultMessages());
  // The three start-up operations; false at the first failure.
  bool StartAll(const std::string& programFolder);
  // The queued message texts, newest first.
  std::vector<std::string> QueuedTexts() const { return sink_.QueuedTextsNewestFirst(); }
  // The texts of the messages shown at once, in their order.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& message : sink_.shown) texts.push_back(message.text);
    return texts;
  }

  std::filesystem::path temp_;
  std::filesystem::path home_;
  RecordingMessageSink sink_;
  TestHooks hooks_;
};

// The default data folder of the fixture's home.
std::string DefaultDataFolder(const std::filesystem::path& home);

}  // namespace appltest

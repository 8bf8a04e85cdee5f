// A print run through the one parser: the print script's sections are built into the print
// area's panel, bound into the model and written out.
#include <gtest/gtest.h>

#include <string>

#include "core/gom/TransLog.h"
#include "formengine/parser/ScriptParse.h"
#include "formengine/print/PrintRun.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/formengine/print/PrintTestSupport.h"

namespace {

class PrintScriptParseTest : public GomTreeTest {
 protected:
  // Resets the shared transaction log before the tree fixture's own teardown, so no test sees what
  // an earlier one logged.
  void TearDown() override {
    TransactionLog::Instance().Reset();
    GomTreeTest::TearDown();
  }

  bool Run(std::string script) {
    // The loader answers only "aangifte.PRT", with the script captured by value; any other name
    // gets no text.
    PrintScriptParser runner([script](std::string_view name) -> std::optional<std::string> {
      if (name != "aangifte.PRT") return std::nullopt;
      return script;
    });
    PrintController area;
    return area.RunPrintScript(runner, "aangifte.PRT", false, "aangifte.txt", false);
  }

  EngineTestContext engine;
  // Built from engine.factory and then installed, so these three members must stay in this order,
  // since members are constructed in declaration order.
  ProgressScreenHost progressHost{engine.factory};
  ScopedFormEngineHost installed{progressHost};
};

TEST_F(PrintScriptParseTest, SectionsAreBoundInTheirScopeAndWritten) {
  Write("aangever.sNaam", GomValue::FromText("Jansen"));
  Write("partner.sNaam", GomValue::FromText("de Vries"));
  // Only the aangever section is named, so its sNaam "Jansen" is written, while partner's "de
  // Vries", though in the model, is not.
  EXPECT_TRUE(Run("<aangever>\nok { itekst 20 <sNaam> }\n"));
  const std::string written = WrittenText(engine.factory);
  EXPECT_NE(written.find("Jansen"), std::string::npos) << written;
  EXPECT_EQ(written.find("de Vries"), std::string::npos) << written;
}

TEST_F(PrintScriptParseTest, AScriptThatDoesNotParseFailsTheRun) {
  EXPECT_FALSE(Run("ok { itekst }"));
}

}  // namespace

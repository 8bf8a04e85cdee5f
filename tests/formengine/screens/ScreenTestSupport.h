#pragma once
// A program's screens over the small test tree (tests/core/gom/TestTree.h): the real screen
// stack, main screen and popups, the real script parser and controller parts, with the scripts
// read from an in-memory screens archive and the views made by the recording factory.
//
//   menu      EEN (taxpayer, done member aangever.bDone), TWEE (partner, partner.bDone)
//   EEN/TWEE  one text input on the person's sNaam
//   POP       a popup on /aangever.sNaam;   SETTINGS   the same with "nosave" (flag 0x1000)
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formengine/controllers/StandardParts.h"
#include "formengine/screens/AreaScreen.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/MenuController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/script/ScriptIncludeSource.h"
#include "formengine/tasks/TaskControllers.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"

// The screens archive of a test: entries by name with their extension ("EEN.SCR").
class TestScreenArchive final : public ScriptIncludeSource {
 public:
  std::optional<std::string> LoadEntry(std::string_view entryName) override {
    asked.emplace_back(entryName);
    const auto found = entries.find(std::string(entryName));
    if (found == entries.end()) return std::nullopt;
    return found->second;
  }
  std::map<std::string, std::string> entries;
  std::vector<std::string> asked;
};

// The recording application with the keep-out-of-history mark of the product; the product's
// commands and the save run what the test gives them.
class ScreenTestApplication : public RecordingApplication {
 public:
  bool TakeKeepOutOfTaskHistory() override { return std::exchange(keepOut, false); }
  bool ExecuteProductCommand(int command) override {
    if (onCommand) onCommand(command);
    return RecordingApplication::ExecuteProductCommand(command);
  }
  bool SaveReturn() override {
    if (onSave) onSave();
    return RecordingApplication::SaveReturn();
  }
  bool keepOut = false;
  std::function<void(int)> onCommand;
  std::function<void()> onSave;
};

inline constexpr std::string_view kTestMenu = R"scr(afsluiten
{
  taak EEN <aangever> "Een" <aangever.bDone>
  taak 1 TWEE <partner> "Twee" <partner.bDone>
}
)scr";

inline constexpr std::string_view kTestPersonScreen = R"scr(ok
{
  "Naam" itekst <sNaam> 20
}
)scr";

inline constexpr std::string_view kTestPopup = R"scr(ok annuleren "Venster"
{
  "Naam" itekst </aangever.sNaam> 20
}
)scr";

inline constexpr std::string_view kTestNoSavePopup = R"scr(ok annuleren nosave "Instellingen"
{
  "Naam" itekst </aangever.sNaam> 20
}
)scr";

class ScreenTest : public GomTreeTest {
 protected:
  void SetUp() override {
    GomTreeTest::SetUp();
    Engine().parts = &standardParts;
    Engine().application = &application;
    application.undoLog = true;
    archive.entries["menu.SCR"] = std::string(kTestMenu);
    archive.entries["EEN.SCR"] = std::string(kTestPersonScreen);
    archive.entries["TWEE.SCR"] = std::string(kTestPersonScreen);
    archive.entries["POP.SCR"] = std::string(kTestPopup);
    archive.entries["SETTINGS.SCR"] = std::string(kTestNoSavePopup);
    archive.entries["PRINT.SCR"] = std::string(kTestNoSavePopup);
    archive.entries["NOSAVE.SCR"] = std::string(kTestNoSavePopup);
  }
  void TearDown() override {
    if (stack != nullptr && stack->Main() != nullptr) stack->Main()->DiscardAndClear();
    stack.reset();
    while (TransLogIsActive()) TransLogEnd(false);
    GomTreeTest::TearDown();
  }

  // The stack with its main screen and the task list loaded.
  MainController& StartMain() {
    stack = std::make_unique<ProgramScreenStack>(archive);
    MainController& made = stack->CreateMainScreen();
    EXPECT_TRUE(made.LoadTaskList("menu"));
    made.RefreshAreas(true, true);
    return made;
  }
  TaskController* Task(std::size_t index) {
    const std::vector<TaskController*>& tasks = stack->Main()->Tasks()->Tasks();
    return index < tasks.size() ? tasks[index] : nullptr;
  }
  // The first input of the current screen's content.
  BaseController* ContentInput() {
    auto* screen = dynamic_cast<AreaScreen*>(stack->Current());
    if (screen == nullptr || screen->Content() == nullptr) return nullptr;
    return screen->Content()->Panel()->NextInTree(nullptr, IsFocusableController,
                                                  IsHiddenController);
  }
  std::vector<std::string> TransactionCalls() const {
    std::vector<std::string> calls;
    for (const std::string& call : application.calls)
      if (call.find("Transaction") != std::string::npos || call == "SaveReturn")
        calls.push_back(call);
    return calls;
  }

  EngineTestContext engine;
  StandardControllerParts standardParts;
  ScreenTestApplication application;
  TestScreenArchive archive;
  std::unique_ptr<ProgramScreenStack> stack;
};

#pragma once
// The shipped screens in the running program, as its entry wires it (WireProgram, StartProgram,
// StartMainScreen) on the built resource folder with the recording platform factory: the fixture
// that fills a request in through the screens' own fields, as a user does, and its helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/appl/CAppl.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/iface/IfaceSeams.h"
#include "core/root/CGOM.h"
#include "core/text/Cp1252.h"
#include "core/util/ProgramContext.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/controllers/ButtonController.h"
#include "formengine/controllers/ChoiceControllers.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/controllers/LabelControllers.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/views/BaseView.h"
#include "product/appl/ProgramWiring.h"
#include "tests/support/RecordingPlatformFactory.h"
#include "tools/calccase/CaseFile.h"

namespace screens_in_program {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The member a path from the root names, as the tree writes its own path; empty when none.
inline std::string MemberPath(std::string_view path) {
  const MemberRef member = ResolveMember("/" + std::string(path));
  if (!member.Exists()) return {};
  return member.PathText();
}

inline std::string BoundPath(const BaseController& controller) {
  const GOMREF* ref = controller.DataRef();
  return ref != nullptr && ref->Member() >= 0 ? MemberPathText(ref->Component(), ref->Member())
                                              : std::string();
}

// A member's value as the case runner prints it.
inline std::string ValueAt(std::string_view path) {
  const MemberRef member = ResolveMember("/" + std::string(path));
  if (!member.Exists()) return "<none>";
  return CaseValueText(member.ReadForced());
}

inline std::vector<CaseLine> CaseLines(const std::string& file) {
  const CaseParse parsed = ParseCaseText(
      ReadFile(fs::path(TARVALON_SOURCE_DIR) / "tools" / "calccase" / "cases" / file), true);
  EXPECT_EQ(parsed.errors, std::vector<std::string>{}) << file;
  return parsed.lines;
}

inline void Collect(BaseController& node, std::vector<BaseController*>& out) {
  out.push_back(&node);
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) Collect(*child, out);
}

class ScreensInProgramTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { WireProgram(); }

  void SetUp() override {
    factory_.SetMessageResponder([this](const MessageDialog& dialog) {
      dialogs_.push_back(std::to_string(dialog.kind) + ": " + cp1252::ToUtf8(dialog.text));
      shown_.push_back(dialogs_.back());
      return 1;
    });
    running_ = true;
    ASSERT_TRUE(StartProgram(TARVALON_RESOURCE_DIR)) << Dialogs();
    ASSERT_TRUE(StartMainScreen()) << Dialogs();
  }

  void TearDown() override {
    if (!running_) return;
    StopProgram();
    ResetGomState();
  }

  static MainController& Main() {
    return *dynamic_cast<MainController*>(Engine().screens->MainScreen());
  }
  static std::vector<TaskController*> Tasks() { return Main().Tasks()->Tasks(); }
  static TaskController* Task(std::string_view identifier) {
    for (TaskController* task : Tasks())
      if (task->Identifier() == identifier) return task;
    ADD_FAILURE() << identifier << " is not in the task list";
    return nullptr;
  }
  static std::string ContentScreen() {
    return Engine().screens->ContentScreenName().value_or(std::string());
  }

  // Every controller of the open screen's content.
  static std::vector<BaseController*> ContentControllers() {
    std::vector<BaseController*> all;
    if (Main().Content() != nullptr) Collect(*Main().Content(), all);
    return all;
  }
  // The field of the open screen bound to the member, shown or not; buttons and figures the
  // screen only shows are no fields.
  static BaseController* FieldOf(std::string_view member) {
    for (BaseController* controller : ContentControllers()) {
      if (dynamic_cast<ButtonController*>(controller) != nullptr ||
          dynamic_cast<ValueController*>(controller) != nullptr)
        continue;
      if (BoundPath(*controller) == member) return controller;
    }
    return nullptr;
  }
  static BaseController* PlusButtonOf(std::string_view member) {
    for (BaseController* controller : ContentControllers())
      if (dynamic_cast<ButtonController*>(controller) != nullptr &&
          BoundPath(*controller) == member)
        return controller;
    return nullptr;
  }
  static bool Shown(const BaseController& controller) {
    return controller.View() != nullptr && controller.View()->IsShown();
  }

  // Enters the value into the shown field as a user does; answers why it could not.
  std::string Enter(BaseController& field, const std::string& value) {
    if (!Shown(field)) return "the field is not shown";
    const std::string text = cp1252::FromUtf8(value);
    // A radio group or a list: the item of that code is chosen.
    if (dynamic_cast<RadioGroupController*>(&field) != nullptr ||
        dynamic_cast<ListboxController*>(&field) != nullptr) {
      for (const auto& child : *field.Children()) {
        auto* item = dynamic_cast<ChoiceItemController*>(child.get());
        if (item != nullptr && item->AnswerCode() == text) {
          [[maybe_unused]] const bool chosen =
              item->Activate(Activation::kClicked);  // read back below
          return {};
        }
      }
      return "no choice " + value;
    }
    if (auto* box = dynamic_cast<CheckboxController*>(&field)) {
      const bool wanted = value == "J" || value == "true";
      if (box->DataRef()->IsTrue() != wanted) {
        [[maybe_unused]] const bool flipped =
            box->Activate(Activation::kClicked);  // read back below
      }
      return {};
    }
    auto* control = dynamic_cast<RecordingPlatformControl*>(field.View()->Control());
    if (control == nullptr) return "the field has no control";
    control->SimulateUserEdit(text);
    if (!field.View()->Validate()) return "the field refused it: " + Dialogs();
    return {};
  }

  // The screen drawn again after an event, with what the new value shows or hides (a ticked box
  // reports no activation of its own, so the platform's redraw after the click does this).
  static void Redraw() { Main().RefreshAreas(false, true); }

  // Adds rows with the block's "plus" button until the count is shown.
  std::string ShowRows(const std::string& member, const std::string& count) {
    BaseController* plus = PlusButtonOf(member);
    for (int guard = 0; plus != nullptr && ValueAt(member) != count && guard < 10; ++guard) {
      if (!Shown(*plus)) return "the button is not shown";
      [[maybe_unused]] const bool pressed =
          plus->Activate(Activation::kClicked);  // read back in the loop
      Redraw();
    }
    return ValueAt(member) == count ? std::string() : "the rows are not shown";
  }

  // Fills the case in through the screens: each pass opens every task that can be opened, enters
  // the case's values its screen holds (in the case's order) and accepts the screen with OK, until
  // every value is entered and every task accepted on the way is done. A screen whose OK opens
  // subtasks is accepted also without values, and an accepted task that lost its mark to a value
  // another screen changed is accepted again, as a user does. A task's done mark is the OK's,
  // never typed; a value on no shipped screen is set through its member path, as the case runner
  // does, and listed in `offScreen`.
  void FillThroughScreens(std::vector<CaseLine> lines, std::vector<std::string>& offScreen) {
    std::vector<std::string> doneMarks;
    for (TaskController* task : Tasks())
      if (task->DataRef() != nullptr) doneMarks.push_back(BoundPath(*task));
    std::erase_if(lines, [&](const CaseLine& line) {
      return std::ranges::find(doneMarks, MemberPath(line.path)) != doneMarks.end();
    });
    const auto done = [](TaskController& task) {
      return task.DataRef() != nullptr && task.DataRef()->IsTrue();
    };
    std::vector<TaskController*> accepted;
    std::vector<TaskController*> passedOver;
    for (bool working = true; working;) {
      working = false;
      for (TaskController* task : Tasks()) {
        if (!task->IsOpenable()) continue;
        ASSERT_TRUE(Main().GotoTask(task)) << task->Identifier() << Dialogs();
        std::vector<CaseLine> here;
        for (const CaseLine& line : lines) {
          const std::string member = MemberPath(line.path);
          if (FieldOf(member) != nullptr || PlusButtonOf(member) != nullptr) here.push_back(line);
        }
        const bool reopened = std::ranges::find(accepted, task) != accepted.end() && !done(*task);
        const bool opensSubtasks = task->HasChildren() && !done(*task);
        if (here.empty() && !reopened && !opensSubtasks) continue;
        for (const CaseLine& line : here) {
          const std::string member = MemberPath(line.path);
          const std::string failure = FieldOf(member) != nullptr
                                          ? Enter(*FieldOf(member), line.value)
                                          : ShowRows(member, line.value);
          ASSERT_EQ(failure, "") << ContentScreen() << ": " << line.path;
          Redraw();
          std::erase_if(lines, [&](const CaseLine& l) { return l.path == line.path; });
        }
        dialogs_.clear();
        ASSERT_TRUE(Main().Accept()) << ContentScreen() << " is not accepted: " << Dialogs();
        EXPECT_TRUE(ErrorDialogs().empty()) << ContentScreen() << ": " << Dialogs();
        ASSERT_LT(accepted.size(), 40u) << "the screens keep reopening each other";
        accepted.push_back(task);
        working = true;
      }
      // Values left for a task not offered yet: go on with "Verder" on a page still open that
      // holds none of them (a task is offered once the pages before it are done).
      for (TaskController* task : Tasks()) {
        if (working || lines.empty()) break;
        const std::string& screen = task->ScreenName();
        if (!task->IsOpenable() || done(*task) || task->DataRef() == nullptr || screen == "OVERZ" ||
            screen == "VERZEND" || screen == "VERZEPIN" ||
            std::ranges::find(passedOver, task) != passedOver.end())
          continue;
        passedOver.push_back(task);
        ASSERT_TRUE(Main().GotoTask(task)) << task->Identifier() << Dialogs();
        dialogs_.clear();
        working = Main().Accept() && done(*task);
      }
    }
    for (const CaseLine& line : lines) {
      offScreen.push_back(line.path);
      const MemberRef member = ResolveMember("/" + line.path);
      ASSERT_TRUE(member.Exists()) << line.path;
      member.BeforeChange();
      member.Write(GomValue::FromText(cp1252::FromUtf8(line.value)), MemberWriteMode::kForced);
      member.AfterChange();
    }
  }

  std::string Dialogs() const {
    std::string texts;
    for (const std::string& dialog : dialogs_) texts += "\n  " + dialog;
    return texts;
  }
  std::vector<std::string> ErrorDialogs() const {
    std::vector<std::string> errors;
    for (const std::string& dialog : dialogs_)
      if (dialog.starts_with("3:")) errors.push_back(dialog);
    return errors;
  }

  ScopedProgramContext context_;
  ScopedFormEngineContext engineContext_;
  RecordingPlatformFactory factory_;
  ScopedPlatformFactory scopedFactory_{factory_};
  std::vector<std::string> dialogs_;  // since the last screen's OK
  std::vector<std::string> shown_;    // every dialog since the start, as "kind: text"
  bool running_ = false;
};

// The texts of the open screen's shown labels, as their controls hold them (UTF-8).
inline std::vector<std::string> ShownLabels() {
  std::vector<std::string> texts;
  std::vector<BaseController*> all;
  if (auto* main = dynamic_cast<MainController*>(Engine().screens->MainScreen());
      main != nullptr && main->Content() != nullptr)
    Collect(*main->Content(), all);
  for (BaseController* controller : all) {
    if (dynamic_cast<LabelController*>(controller) == nullptr || controller->View() == nullptr ||
        !controller->View()->IsShown())
      continue;
    if (auto* control = dynamic_cast<RecordingPlatformControl*>(controller->View()->Control()))
      texts.push_back(cp1252::ToUtf8(control->Text()));
  }
  return texts;
}

// What the persons' screens require besides a worked case's own inputs.
inline const std::vector<CaseLine> kFilersName = {{0, "aangever.sNaam", "Jan de Vries"},
                                                  {0, "aangever.soFi.sNr", "123456782"}};
// A couple's answers to the questions of the savings screen that their worked cases leave alone.
inline const std::vector<CaseLine> kCouplesNoSavings = {
    {0, "aangever.box3.bezittingenVraag.cAntwoord", "N"},
    {0, "aangever.box3.beleggingenVraag.cAntwoord", "N"}};
inline const std::vector<CaseLine> kCouplesNames = {{0, "aangever.sNaam", "Jan de Vries"},
                                                    {0, "aangever.soFi.sNr", "123456782"},
                                                    {0, "partner.sNaam", "Els de Vries"},
                                                    {0, "partner.soFi.sNr", "111222333"}};

}  // namespace screens_in_program

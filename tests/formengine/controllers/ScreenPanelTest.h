#pragma once
// The fixture of the controllers' tests: the small test tree (tests/core/gom/TestTree.h), the
// engine's recording doubles and a shown screen panel to put controllers on. A test adds the
// controllers it needs with Put and shows them with ShowTree(screen); what a test prints goes to a
// PrintRun.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/gom/TransLog.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"
#include "tests/formengine/controllers/RecordingPrintPanel.h"

class ScreenPanelTest : public GomTreeTest {
 protected:
  using Kind = TestController::ViewKind;
  using Lines = std::vector<std::string>;

  // What a test wrote in a frame it left open is forgotten with the tree.
  void TearDown() override {
    TransactionLog::Instance().Reset();
    GomTreeTest::TearDown();
  }

  // The controller added under the parent, as the script's builder adds it.
  template <typename Controller>
  static Controller& Put(BaseController& parent, std::unique_ptr<Controller> made) {
    return static_cast<Controller&>(*parent.AddChild(std::move(made), true));
  }
  // A stand-in element under the parent.
  static TestController& Child(BaseController& parent, std::string name, Kind kind = Kind::kField) {
    return Put(parent, std::make_unique<TestController>(std::move(name), kind));
  }
  // One state update, as the screen's refresh runs it: whether the controller shows.
  static bool Update(BaseController& controller) {
    bool hasData = false;
    BaseController* rowLabel = nullptr;
    return controller.UpdateState(hasData, &rowLabel);
  }

  // Whether the recording factory was asked the call, written as it records it.
  [[nodiscard]] bool Called(const std::string& call) const {
    const auto& calls = engine.factory.Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  // The call the control of a shown controller records for a redraw of its text.
  static std::string SetTextCall(const BaseController& controller, const std::string& text) {
    return "#" + std::to_string(ControlOf(controller)->Id()) + ".SetText(\"" + text + "\")";
  }
  static std::string DeselectCall(const BaseController& controller) {
    return "#" + std::to_string(ControlOf(controller)->Id()) + ".Deselect()";
  }

  EngineTestContext engine;
  TestController screen{"screen", Kind::kPanel};
};

// A print run of one page on a recording panel: what the controllers print and the counts of
// bound and filled fields they report.
template <typename Panel = RecordingPrintPanel>
struct PrintRun {
  // Whether the controller printed something.
  bool Print(BaseController& controller) { return controller.RenderPrint(&panel, bound, filled); }

  Panel panel;
  int bound = 0;
  int filled = 0;
};

#pragma once
// The parts every controller makes on first use (ControllerParts): its check controller and its
// action list. One exists while the form engine runs and registers itself (Engine().parts). The
// filling instructions come with the instruction controllers; until then an element has none.
#include <memory>

#include "formengine/FormEngineContext.h"

class StandardControllerParts : public ControllerParts {
 public:
  StandardControllerParts();
  ~StandardControllerParts() override;
  StandardControllerParts(const StandardControllerParts&) = delete;
  StandardControllerParts& operator=(const StandardControllerParts&) = delete;

  std::unique_ptr<BaseController> MakeCheckController(BaseController& owner) override;
  std::unique_ptr<ActionListBase> MakeActionList(BaseController& owner) override;
  std::unique_ptr<BaseController> MakeInstruction(BaseController& element) override;

 private:
  ControllerParts* previous_;
};

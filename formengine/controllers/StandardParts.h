#pragma once
// The parts every controller makes on first use (ControllerParts): its check controller, its
// action list and its filling instruction (InstructionController), and the radio items a choice
// group fills itself with (RadioController). One exists while the form engine runs and registers
// itself (Engine().parts).
// While it exists, read-only amounts follow the screen-reader mode: they take the focus only
// when the mode is on (IfaceSeams().screenReaderListener).
#include <functional>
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
  std::unique_ptr<ChoiceItemController> MakeRadioItem(BaseController& group) override;

 private:
  ControllerParts* previous_;
  std::function<void(bool on)> previousListener_;
};

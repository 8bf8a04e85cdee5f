/*
 * Installs itself as the engine's controller-parts factory and swaps in a screen-reader listener.
 * The previous factory and listener are put back when it is destroyed. The factory methods create
 * the standard check, action-list, instruction and radio-item controllers, ignoring the owner or
 * group they are passed.
 */
#include "formengine/controllers/StandardParts.h"

#include <utility>

#include "core/iface/IfaceSeams.h"
#include "formengine/controllers/ActionControllers.h"
#include "formengine/controllers/ChoiceControllers.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/LabelControllers.h"
#include "formengine/controllers/MessageControllers.h"
#include "formengine/views/InputViews.h"

// std::exchange keeps the previous factory and listener so that the destructor can restore them;
// nested instances should be destroyed in reverse order.
StandardControllerParts::StandardControllerParts()
    : previous_(std::exchange(Engine().parts, this)),
      previousListener_(std::exchange(IfaceSeams().screenReaderListener, SetValueViewsFocusable)) {}

StandardControllerParts::~StandardControllerParts() {
  // The factory is restored only while this instance is still the installed one, so a
  // later-installed factory is not replaced. The listener is restored in every case.
  if (Engine().parts == this) Engine().parts = previous_;
  IfaceSeams().screenReaderListener = std::move(previousListener_);
}

std::unique_ptr<BaseController> StandardControllerParts::MakeCheckController(
    BaseController& /*owner*/) {
  return std::make_unique<CheckController>();
}

std::unique_ptr<ActionListBase> StandardControllerParts::MakeActionList(BaseController& /*owner*/) {
  return std::make_unique<ActionListController>();
}

std::unique_ptr<BaseController> StandardControllerParts::MakeInstruction(BaseController& element) {
  return std::make_unique<InstructionController>(element);
}

std::unique_ptr<ChoiceItemController> StandardControllerParts::MakeRadioItem(
    BaseController& /*group*/) {
  return std::make_unique<RadioController>();
}

#include "formengine/controllers/StandardParts.h"

#include <utility>

#include "formengine/controllers/ActionControllers.h"
#include "formengine/controllers/MessageControllers.h"

StandardControllerParts::StandardControllerParts()
    : previous_(std::exchange(Engine().parts, this)) {}

StandardControllerParts::~StandardControllerParts() {
  if (Engine().parts == this) Engine().parts = previous_;
}

std::unique_ptr<BaseController> StandardControllerParts::MakeCheckController(
    BaseController& /*owner*/) {
  return std::make_unique<CheckController>();
}

std::unique_ptr<ActionListBase> StandardControllerParts::MakeActionList(BaseController& /*owner*/) {
  return std::make_unique<ActionListController>();
}

std::unique_ptr<BaseController> StandardControllerParts::MakeInstruction(
    BaseController& /*element*/) {
  return nullptr;
}

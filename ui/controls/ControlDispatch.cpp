#include "ui/controls/ControlDispatch.h"

namespace {

// Constant-initialised: the installing layer may run before or after any other initialiser.
constinit ControlDispatch* installed = nullptr;

}  // namespace

ControlDispatch* ControlDispatch::Installed() { return installed; }

void ControlDispatch::Install(ControlDispatch* dispatch) { installed = dispatch; }

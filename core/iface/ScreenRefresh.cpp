#include "core/iface/ScreenRefresh.h"

#include "core/util/ProgramContext.h"

ScreenRefresh* CurrentScreens() { return Program().screens; }

/*
 * Answers the screens object registered in IfaceSeams, or null.
 */
#include "core/iface/ScreenRefresh.h"

#include "core/iface/IfaceSeams.h"

ScreenRefresh* CurrentScreens() { return IfaceSeams().screens; }

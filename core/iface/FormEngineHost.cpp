#include "core/iface/FormEngineHost.h"

#include "core/util/ProgramContext.h"

FormEngineHost* CurrentFormEngineHost() { return Program().formEngine; }

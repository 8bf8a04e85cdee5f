/*
 * Reads the form engine host from the interface seams; it is null until one is registered.
 */
#include "core/iface/FormEngineHost.h"

#include "core/iface/IfaceSeams.h"

FormEngineHost* CurrentFormEngineHost() { return IfaceSeams().formEngine; }

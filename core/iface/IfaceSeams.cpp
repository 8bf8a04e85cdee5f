/*
 * Returns the interface seam fields that ProgramSeams keeps for this type, which accessors such as
 * CurrentFormEngineHost read.
 */
#include "core/iface/IfaceSeams.h"

#include "core/util/ProgramContext.h"

IfaceSeamFields& IfaceSeams() { return ProgramSeams<IfaceSeamFields>(); }

/*
 * Gives this layer's seam record, which is made and registered on first use.
 */
#include "core/util/UtilSeams.h"

#include "core/util/ProgramContext.h"

UtilSeamFields& UtilSeams() { return ProgramSeams<UtilSeamFields>(); }

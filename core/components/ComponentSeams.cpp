/*
 * Reaches the component seam fields through the program context's ProgramSeams store.
 */
#include "core/components/ComponentSeams.h"

#include "core/util/ProgramContext.h"

ComponentSeamFields& ComponentSeams() { return ProgramSeams<ComponentSeamFields>(); }

/*
 * Answers the seam fields kept by the current program context.
 */
#include "core/gom/GomSeams.h"

#include "core/util/ProgramContext.h"

GomSeamFields& GomSeams() { return ProgramSeams<GomSeamFields>(); }

/*
 * Answers the root's seam fields as ProgramSeams holds them for RootSeamFields.
 */
#include "core/root/RootSeams.h"

#include "core/util/ProgramContext.h"

RootSeamFields& RootSeams() { return ProgramSeams<RootSeamFields>(); }

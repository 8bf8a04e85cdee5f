/*
 * Gives the single ApplSeamFields object that ProgramSeams keeps for the program.
 */
#include "core/appl/ApplSeams.h"

#include "core/util/ProgramContext.h"

ApplSeamFields& ApplSeams() { return ProgramSeams<ApplSeamFields>(); }

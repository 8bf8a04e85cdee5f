/*
 * Answers the value seam fields through ProgramSeams for ValuesSeamFields.
 */
#include "core/values/ValuesSeams.h"

#include "core/util/ProgramContext.h"

ValuesSeamFields& ValuesSeams() { return ProgramSeams<ValuesSeamFields>(); }

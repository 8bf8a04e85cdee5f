/*
 * Answers the saved-return seam fields as ProgramSeams holds them.
 */
#include "core/savefile/SavefileSeams.h"

#include "core/util/ProgramContext.h"

SavefileSeamFields& SavefileSeams() { return ProgramSeams<SavefileSeamFields>(); }

/*
 * Returns the DataSeamFields record that ProgramSeams yields.
 */
#include "core/data/DataSeams.h"

#include "core/util/ProgramContext.h"

DataSeamFields& DataSeams() { return ProgramSeams<DataSeamFields>(); }

#include "core/util/ProgramContext.h"

ProgramContext& Program() {
  static ProgramContext context;
  return context;
}

ScopedProgramContext::ScopedProgramContext() : saved_(Program()) {}

ScopedProgramContext::~ScopedProgramContext() { Program() = saved_; }

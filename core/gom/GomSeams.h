#pragma once
// The seams of the component tree: the host the tree reports to (CurrentGomHost(),
// core/gom/GomHost.h). The application object registers itself; tests register a recording host
// inside a ScopedProgramContext.
class GomHost;

struct GomSeamFields {
  GomHost* gomHost = nullptr;
};

GomSeamFields& GomSeams();

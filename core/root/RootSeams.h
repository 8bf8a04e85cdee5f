#pragma once
// The seams of the GOM root: what makes the saved-return file a new root reads and writes
// through. The program entry chooses it; the application object hands it to the root it starts
// with.
#include <functional>
#include <memory>

class CGOM;
class SavedReturnStore;

struct RootSeamFields {
  // Makes the saved-return file the root reads and writes through; empty: the root has none.
  std::function<std::unique_ptr<SavedReturnStore>(CGOM& root)> makeReturnStore;
};

RootSeamFields& RootSeams();

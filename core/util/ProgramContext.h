#pragma once
// The program-wide seams: the collaborators a layer reaches without owning them (the application
// object above it, the platform factory, the message queue ...) and the replaceable sources of
// outside facts (the clock, free disk space, the session key byte).
//
// Each layer keeps its own seams in a small record of its own (UtilSeams(), GomSeams(),
// IfaceSeams() ...), so a seam added to one layer recompiles only the code of that layer that
// reads it. The program entry, the composition root, fills them at start-up; the application
// object registers itself as the hosts of the layers below it. A test changes what it needs for
// its own span inside a ScopedProgramContext, which puts every layer's seams back when it ends:
// each record registers with this layer when it is first used, so this layer never names the
// layers above it. Everything here belongs to the user-interface thread.
#include <cstddef>
#include <functional>
#include <vector>

namespace program_seams {

// Puts a saved copy of a record back.
using Restore = std::function<void()>;

// Registers a layer's record: `save` copies it and answers what puts the copy back, `reset`
// gives it the state it was made with. Answers true, so that a static can hold the registration.
bool Register(std::function<Restore()> save, std::function<void()> reset);

}  // namespace program_seams

// The seam record of one layer, made and registered on its first use. A layer defines its
// accessor with it in its own .cpp: GomSeamFields& GomSeams() { return ProgramSeams<...>(); }.
// Registering on first use, not from a static initialiser, needs no order among the libraries'
// statics and no object kept in a link that would otherwise drop it.
template <typename Fields>
Fields& ProgramSeams() {
  static Fields fields;
  [[maybe_unused]] static const bool registered = program_seams::Register(
      [] { return program_seams::Restore([saved = fields] { fields = saved; }); },
      [] { fields = Fields{}; });
  return fields;
}

// Keeps a copy of every layer's seams and puts them back at the end of the scope (tests). A
// record first used inside the scope goes back to the state it was made with.
class ScopedProgramContext {
 public:
  ScopedProgramContext();
  ~ScopedProgramContext();
  ScopedProgramContext(const ScopedProgramContext&) = delete;
  ScopedProgramContext& operator=(const ScopedProgramContext&) = delete;

 private:
  std::size_t known_;                            // records registered when the scope began
  std::vector<program_seams::Restore> restore_;  // one per record known then
};

#pragma once
// The undo log: every change of an attribute is recorded so that a screen can be accepted or
// cancelled as a whole. The log is a stack of nested frames (transactions): opening a screen
// begins one, accepting merges its stored changes into the enclosing frame and undoes its
// transient (kind 4) ones, cancelling undoes everything. With no frame open nothing is logged
// and changes are permanent at once. A frame may also only watch (whether a stored member
// changed) and end keeping everything, transient changes too.
#include <vector>

#include "core/values/GomValue.h"

// One logged change: the value before the first change in its frame and after the latest one.
// A (component, member) pair occurs at most once per frame.
struct CTransLog {
  int component = -1;
  int member = -1;
  GomValue oldValue;
  GomValue newValue;
};

class TransactionLog {
 public:
  static TransactionLog& Instance();

  void Begin();
  void LogChange(int component, int member, const GomValue& current, const GomValue& value);
  void End(bool keep);
  void EndKeepingAll();
  [[nodiscard]] bool HasChanged(int component, int member, bool storedOnly) const;
  [[nodiscard]] bool IsEmpty() const;
  [[nodiscard]] bool IsActive() const { return !frames_.empty(); }
  int Depth() const { return static_cast<int>(frames_.size()); }
  const GomValue& OldValue(int component, int member) const;
  void SetChanged(bool changed) { changed_ = changed; }
  [[nodiscard]] bool UpdateEntry(int component, int member, const GomValue& value);
  // The current frame's entries, oldest first (empty without a frame).
  const std::vector<CTransLog>& CurrentEntries() const;

  // Drops every frame and flag (tests, between trees).
  void Reset();

 private:
  using Frame = std::vector<CTransLog>;  // oldest first; restored newest first
  static CTransLog* FindEntry(Frame& frame, int component, int member);
  void Restore(const CTransLog& entry);
  // Takes the current frame off the stack, clearing the changed flag.
  Frame PopFrame();
  // A kept change: permanent without a frame, else the current frame's.
  void Keep(CTransLog&& entry);

  std::vector<Frame> frames_;  // innermost last
  bool suppress_ = false;
  bool changed_ = false;
};

// --- the undo log's free functions --------------------------------------------------------------
void TransLogBegin();
// Records a change before an attribute stores it: nothing without a frame, while restoring, or
// when the two values are equal (ValueEquals: an Unset value or two empty values are equal).
void LogChange(int component, int member, const GomValue& current, const GomValue& value);
// Ends the current frame, keeping (commit) or undoing (rollback) its changes; nothing without one.
void TransLogEnd(bool keep);
// Ends the current frame keeping every change, transient ones too: the values stand as if the
// frame had never begun (inside another frame its entries go to that one); nothing without one.
void TransLogEndKeepingAll();
// Whether anything counting was changed: component and member -1 ask for any change (with
// storedOnly: any change of a stored, kind-2, attribute); a component alone asks for its
// subtree (shared children count under both persons); both ask for that one member.
[[nodiscard]] bool TransLogHasChanged(int component, int member, bool storedOnly);
[[nodiscard]] bool TransLogIsEmpty();
[[nodiscard]] bool TransLogIsActive();
// The old value logged for the pair in the current frame; the shared Unset value otherwise.
const GomValue& TransLogOldValue(int component, int member);
void TransLogSetChanged(bool changed);
// Replaces the new value of the current frame's entry for the pair; false when there is none.
[[nodiscard]] bool TransLogUpdateEntry(int component, int member, const GomValue& value);

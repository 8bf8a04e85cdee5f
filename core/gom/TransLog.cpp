/*
 * Keeps the undo log as a stack of frames, each a list of entries with at most one entry per
 * (component, member) pair. LogChange records into the innermost frame and merges repeat changes.
 * End pops that frame and walks it newest first: it writes old values back through MemberRef for
 * undone entries and moves kept ones into the enclosing frame. While restoring, suppress_ keeps
 * those writes out of the log. changed_ is set from outside and makes HasChanged answer true until
 * the next frame ends.
 */
#include "core/gom/TransLog.h"

#include <utility>

#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/MemberRef.h"

namespace {

// None for a component no longer in the tree, so its entries count neither as transient nor as
// stored.
MemberKind KindOf(int component, int member) {
  const Component* c = ComponentAt(component);
  return c != nullptr ? c->MemberKindOf(member) : MemberKind::None;
}

}  // namespace

TransactionLog& TransactionLog::Instance() {
  static TransactionLog log;
  return log;
}

void TransactionLog::Begin() { frames_.emplace_back(); }

CTransLog* TransactionLog::FindEntry(Frame& frame, int component, int member) {
  for (CTransLog& entry : frame) {
    if (entry.component == component && entry.member == member) return &entry;
  }
  return nullptr;
}

void TransactionLog::LogChange(int component, int member, const GomValue& current,
                               const GomValue& value) {
  // Equal values are not logged. A repeat change of a logged pair moves only its new value: 1→2
  // then 2→3 leaves one entry, old 1 and new 3.
  if (frames_.empty() || suppress_ || ValueEquals(current, value)) return;
  Frame& frame = frames_.back();
  if (CTransLog* entry = FindEntry(frame, component, member)) {
    entry->newValue = value;
    return;
  }
  frame.push_back(CTransLog{component, member, current, value});
}

// Only the innermost frame is searched, and no entry is created.
bool TransactionLog::UpdateEntry(int component, int member, const GomValue& value) {
  if (frames_.empty()) return false;
  CTransLog* entry = FindEntry(frames_.back(), component, member);
  if (entry == nullptr) return false;
  entry->newValue = value;
  return true;
}

// Writes the old value back through the access layer (which also clears the calculation cache),
// with logging suppressed. A pair that no longer resolves is left alone.
void TransactionLog::Restore(const CTransLog& entry) {
  // The earlier flag is put back rather than cleared, so a restore made during another restore
  // keeps logging off.
  const bool wasSuppressed = suppress_;
  suppress_ = true;
  // Forced, so the old value is stored even while the component does not apply.
  MemberRef(entry.component, entry.member).Write(entry.oldValue, MemberWriteMode::kForced);
  suppress_ = wasSuppressed;
}

TransactionLog::Frame TransactionLog::PopFrame() {
  // Clears the flag even when it was set while an enclosing frame was current.
  changed_ = false;
  Frame frame = std::move(frames_.back());
  frames_.pop_back();  // the enclosing frame, if any, is now the current one
  return frame;
}

void TransactionLog::Keep(CTransLog&& entry) {
  if (frames_.empty()) return;  // the change becomes permanent
  Frame& outer = frames_.back();
  if (CTransLog* older = FindEntry(outer, entry.component, entry.member)) {
    // For example, an outer entry 1→2 followed by a kept inner entry 2→5 leaves the outer entry
    // 1→5.
    older->newValue = std::move(entry.newValue);  // the outer entry keeps the older old value
  } else {
    outer.push_back(std::move(entry));
  }
}

void TransactionLog::End(bool keep) {
  if (frames_.empty()) return;
  Frame frame = PopFrame();
  // Because of this reverse walk, pairs new to the enclosing frame are appended there newest
  // first.
  for (auto it = frame.rbegin(); it != frame.rend(); ++it) {
    // With keep, only transient entries are undone; without it, every entry is.
    if (!keep || KindOf(it->component, it->member) == MemberKind::TransientAttribute) {
      Restore(*it);
    } else {
      Keep(std::move(*it));
    }
  }
}

void TransactionLog::EndKeepingAll() {
  if (frames_.empty()) return;
  Frame frame = PopFrame();
  // Unlike End(true), transient entries are kept as well.
  for (auto it = frame.rbegin(); it != frame.rend(); ++it) Keep(std::move(*it));
}

bool TransactionLog::IsEmpty() const { return frames_.empty() || frames_.back().empty(); }

bool TransactionLog::HasChanged(int component, int member, bool storedOnly) const {
  if (changed_) return true;
  if (IsEmpty()) return false;
  // Any entry answers the plain any-change question; with storedOnly the loop below counts only
  // kind-2 entries, not transient ones.
  if (component == -1 && member == -1 && !storedOnly) return true;
  // Only the innermost frame is examined, not the enclosing ones.
  for (const CTransLog& entry : frames_.back()) {
    bool counts = false;
    if (component == -1 && member == -1) {
      counts = KindOf(entry.component, entry.member) == MemberKind::Attribute;
    } else if (member == -1) {
      // A component alone counts entries for itself or for any component IsDescendant places under
      // it.
      counts = entry.component == component || IsDescendant(component, entry.component);
    } else {
      counts = entry.component == component && entry.member == member;
    }
    if (counts) return true;
  }
  return false;
}

const GomValue& TransactionLog::OldValue(int component, int member) const {
  if (frames_.empty()) return UnsetValue();
  for (const CTransLog& entry : frames_.back()) {
    if (entry.component == component && entry.member == member) return entry.oldValue;
  }
  return UnsetValue();
}

const std::vector<CTransLog>& TransactionLog::CurrentEntries() const {
  // A static empty list, so that a reference can be returned when there is no frame.
  static const std::vector<CTransLog> kNone;
  return frames_.empty() ? kNone : frames_.back();
}

void TransactionLog::Reset() {
  // Frames are dropped without restoring, so values written inside open frames stay as they are.
  frames_.clear();
  suppress_ = false;
  changed_ = false;
}

void TransLogBegin() { TransactionLog::Instance().Begin(); }

void LogChange(int component, int member, const GomValue& current, const GomValue& value) {
  TransactionLog::Instance().LogChange(component, member, current, value);
}

void TransLogEnd(bool keep) { TransactionLog::Instance().End(keep); }

void TransLogEndKeepingAll() { TransactionLog::Instance().EndKeepingAll(); }

bool TransLogHasChanged(int component, int member, bool storedOnly) {
  return TransactionLog::Instance().HasChanged(component, member, storedOnly);
}

bool TransLogIsEmpty() { return TransactionLog::Instance().IsEmpty(); }

bool TransLogIsActive() { return TransactionLog::Instance().IsActive(); }

const GomValue& TransLogOldValue(int component, int member) {
  return TransactionLog::Instance().OldValue(component, member);
}

void TransLogSetChanged(bool changed) { TransactionLog::Instance().SetChanged(changed); }

bool TransLogUpdateEntry(int component, int member, const GomValue& value) {
  return TransactionLog::Instance().UpdateEntry(component, member, value);
}

/*
 * Keeps the bookkeeping of the one component tree. Register and RegisterArray append components
 * and child arrays to construction-order chains, and the unregister calls blank their slots.
 * SetupRoot then has the root create its children and numbers the shared-array subtrees first, the
 * root next and the rest in chain order, filling the index table and a name index. FindChild,
 * IsDescendant and Counterpart work purely on those indices, treating indices below the root index
 * R as shared. Shared arrays are owned here, keyed by an address, and released with the root or by
 * Reset.
 */
#include "core/gom/ComponentRegistry.h"

#include <algorithm>
#include <utility>

#include "core/gom/Component.h"

// Built on first use; its destructor releases the shared arrays at program exit.
ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

ComponentRegistry::~ComponentRegistry() { ReleaseSharedArrays(); }

// --- bookkeeping -------------------------------------------------------------------------------

void ComponentRegistry::Register(Component& component) {
  component.generation_ = generation_;
  component.chainSlot_ = chain_.size();
  // Overwritten by Number during set-up. Before that, the third live component, for example, holds
  // 2.
  component.index_ = liveCount_;  // provisional until the tree is numbered
  chain_.push_back(&component);
  ++liveCount_;
}

void ComponentRegistry::Unregister(Component& component) {
  // Reset has already dropped this component from every list, so touching the counts would corrupt
  // them.
  if (component.generation_ != generation_) return;  // registered before a reset
  // The slot is checked against the chain because the chain may have been cleared since
  // registration.
  if (component.chainSlot_ < chain_.size() && chain_[component.chainSlot_] == &component) {
    chain_[component.chainSlot_] = nullptr;
  }
  const int index = component.index_;
  if (component.numbered_ && index >= 0 && index < static_cast<int>(table_.size()) &&
      table_[static_cast<std::size_t>(index)] == &component) {
    table_[static_cast<std::size_t>(index)] = nullptr;
  }
  --liveCount_;
  if (component.numbered_ && index == rootIndex_) rootIndex_ = -1;
  // The shared children live as long as the root whose tree created them.
  if (component.parent_ == &component) ReleaseSharedArrays();
  // With no component left, the chain, table and name index are dropped and lookups answer -1
  // again.
  if (liveCount_ == 0) {
    chain_.clear();
    table_.clear();
    table_.shrink_to_fit();
    byName_.clear();
    numbered_ = false;
    personsKnown_ = false;
  }
}

void ComponentRegistry::RegisterArray(ComponentArray& array) {
  array.generation_ = generation_;
  array.chainSlot_ = arrays_.size();
  arrays_.push_back(&array);
  ++liveArrays_;
}

void ComponentRegistry::UnregisterArray(ComponentArray& array) {
  if (array.generation_ != generation_) return;
  if (array.chainSlot_ < arrays_.size() && arrays_[array.chainSlot_] == &array) {
    arrays_[array.chainSlot_] = nullptr;
  }
  // The array chain is cleared only when no array remains, so live arrays keep valid slots.
  if (--liveArrays_ == 0) arrays_.clear();
}

// Linear search keyed by address; SharedArrayStorage passes the SharedComponentArray object
// itself. `make` runs only on the first request for a key.
ComponentArray& ComponentRegistry::SharedArray(const void* key,
                                               std::unique_ptr<ComponentArray> (*make)()) {
  for (auto& [k, array] : sharedArrays_) {
    if (k == key) return *array;
  }
  sharedArrays_.emplace_back(key, make());
  return *sharedArrays_.back().second;
}

void ComponentRegistry::ReleaseSharedArrays() {
  // Moved out first: destroying the elements calls back into Unregister.
  auto arrays = std::move(sharedArrays_);
  sharedArrays_.clear();
  // Bumping the epoch makes every SharedComponentArray's cached pointer stale, so its next Array()
  // call fetches fresh storage.
  ++sharedEpoch_;
  while (!arrays.empty()) arrays.pop_back();
}

void ComponentRegistry::Reset() {
  ReleaseSharedArrays();
  // Components and arrays that outlive the reset still carry the old generation, so their later
  // unregister calls return early.
  ++generation_;  // components and arrays still alive are forgotten
  chain_.clear();
  liveCount_ = 0;
  arrays_.clear();
  liveArrays_ = 0;
  table_.clear();
  table_.shrink_to_fit();
  // Reset to zero so that SetupRoot accepts a new tree.
  nextIndex_ = 0;
  rootIndex_ = -1;
  numbered_ = false;
  byName_.clear();
  personsKnown_ = false;
}

ComponentArray& SharedArrayStorage(const void* key, std::unique_ptr<ComponentArray> (*make)()) {
  return ComponentRegistry::Instance().SharedArray(key, make);
}

std::uint64_t SharedArrayEpoch() { return ComponentRegistry::Instance().SharedEpoch(); }

// --- numbering ---------------------------------------------------------------------------------

void ComponentRegistry::Number(Component& component) {
  component.numbered_ = true;
  component.index_ = nextIndex_;
  table_[static_cast<std::size_t>(nextIndex_)] = &component;
  ++nextIndex_;
}

// Preorder: a component is numbered before its children, and children in the order of the map's
// lists. Components already numbered are skipped.
void ComponentRegistry::NumberSubtree(
    Component& component,
    const std::unordered_map<const Component*, std::vector<Component*>>& children) {
  if (component.numbered_) return;
  Number(component);
  const auto found = children.find(&component);
  if (found == children.end()) return;
  for (Component* child : found->second) NumberSubtree(*child, children);
}

int ComponentRegistry::SetupRoot(Component& root) {
  // A nonzero nextIndex_ means something was already numbered in this generation; a root from an
  // older generation is refused.
  if (nextIndex_ != 0 || root.generation_ != generation_) return -1;
  root.parent_ = &root;
  root.name_ = "GOM";
  // Provisional while CreateChildren runs; replaced once the shared subtrees are numbered.
  rootIndex_ = root.index_;

  // Every descendant registers while being created, so liveCount_ now counts the whole tree.
  root.CreateChildren();
  if (liveCount_ > kMaxComponents) return -1;

  // Shared arrays first, each element's subtree in preorder, siblings in creation order.
  std::unordered_map<const Component*, std::vector<Component*>> children;
  // Built from the chain, so siblings keep creation order; the root is left out because its parent
  // is itself.
  for (Component* c : chain_) {
    if (c != nullptr && c->parent_ != nullptr && c->parent_ != c) children[c->parent_].push_back(c);
  }
  table_.assign(static_cast<std::size_t>(liveCount_), nullptr);
  int emptyArrays = 0;
  // Only shared arrays are numbered here; ordinary arrays are only checked for emptiness.
  for (ComponentArray* array : arrays_) {
    if (array == nullptr) continue;
    if (array->IsEmpty()) {
      ++emptyArrays;
      continue;
    }
    if (!array->IsShared()) continue;
    for (const auto& element : array->elements_) NumberSubtree(*element, children);
  }
  // On this return numbered_ stays false, so lookups keep answering -1.
  if (emptyArrays > 0) return emptyArrays;

  // Example: if the shared elements and their subtrees take 0 to 4, the root gets 5 and the
  // remaining components 6 onward in chain order.
  rootIndex_ = nextIndex_;
  Number(root);
  for (Component* c : chain_) {
    if (c != nullptr && !c->numbered_) Number(*c);
  }
  numbered_ = true;
  BuildNameIndex();
  return 0;
}

void ComponentRegistry::BuildNameIndex() {
  byName_.clear();
  for (std::size_t i = 0; i < table_.size(); ++i) {
    // Indices are visited in ascending order, so each name's list comes out sorted, as FindChild's
    // binary search needs.
    if (table_[i] != nullptr) byName_[table_[i]->name_].push_back(static_cast<int>(i));
  }
}

Component* ComponentRegistry::At(int index) const {
  if (index < 0 || index >= static_cast<int>(table_.size())) return nullptr;
  return table_[static_cast<std::size_t>(index)];
}

// --- lookups -----------------------------------------------------------------------------------

// The search visits the ordinary components after the parent and then, wrapping round, the shared
// ones (for a shared parent only the shared components after it). A shared element whose parent
// is an ordinary component counts as a child of whatever component is searched. The name index
// gives the candidates of the name in ascending order, so the first one met in that order wins.
int ComponentRegistry::FindChild(std::string_view name, int parent) const {
  Component* p = At(parent);
  if (!numbered_ || p == nullptr) return -1;
  const int r = rootIndex_;
  const int end = static_cast<int>(table_.size());
  auto matches = [&](int i) {
    const Component* c = table_[static_cast<std::size_t>(i)];
    if (c == nullptr || c->parent_ == nullptr) return false;
    const int parentIndex = c->parent_->index_;
    // For a shared candidate whose parent is ordinary, `expected` becomes its own parent index, so
    // it matches whatever parent is searched.
    const int expected = (i < r && parentIndex > r) ? parentIndex : parent;
    return parentIndex == expected;
  };
  const auto found = byName_.find(name);
  if (found != byName_.end()) {
    const std::vector<int>& candidates = found->second;
    auto scan = [&](int from, int to) {  // [from, to)
      // The first candidate at or above `from`. Example, with R = 5, parent 8 and candidates [2,
      // 7, 12]: 12 is tried first, then 2 on the wrap-around.
      for (auto it = std::upper_bound(candidates.begin(), candidates.end(), from - 1);
           it != candidates.end() && *it < to; ++it) {
        if (matches(*it)) return *it;
      }
      return -1;
    };
    int hit = -1;
    if (parent < r) {
      hit = scan(parent + 1, r);
    } else {
      hit = scan(parent + 1, end);
      if (hit < 0) hit = scan(0, r);
    }
    if (hit >= 0) return hit;
  }
  // The fallback is accepted only when it is below the live count.
  const int fallback = p->LookupIndex(name);
  return fallback >= 0 && fallback < liveCount_ ? fallback : -1;
}

bool ComponentRegistry::IsDescendant(int ancestor, int index) const {
  Component* a = At(ancestor);
  Component* d = At(index);
  if (a == nullptr || d == nullptr || ancestor == index) return false;
  const int r = rootIndex_;
  const bool sharedAncestor = ancestor < r;
  const bool sharedDescendant = index < r;
  if (sharedAncestor && !sharedDescendant) return false;
  if (!sharedAncestor && sharedDescendant) {
    // Up to the first ordinary ancestor, then whichever of it and its counterpart under the
    // other person does not lie below the ancestor (the nearer one when neither does).
    Component* n = d;
    while (n->index_ < r && n->parent_ != nullptr && n->parent_ != n) n = n->parent_;
    if (n->index_ < r) return false;
    const int first = n->index_;
    // The cast is needed because Counterpart caches the person indices.
    const int second = const_cast<ComponentRegistry*>(this)->Counterpart(first);
    // Example with ancestor 100: n = 60 and counterpart 120. 60 lies below the ancestor and 120
    // does not, so the climb starts from 120.
    const bool firstBelow = first < ancestor;
    const bool secondBelow = second < ancestor;
    if (firstBelow && secondBelow) return false;
    int chosen = first;
    if (firstBelow) {
      chosen = second;
    } else if (!secondBelow) {
      chosen = std::min(first, second);
    }
    d = At(chosen);
    if (d == nullptr) return false;
    if (chosen == ancestor) return true;
  }
  // The climb stops at the first index not above the ancestor; the result is true only when it
  // lands exactly on it.
  if ((d->index_ < r) != (ancestor < r)) return false;
  while (d->index_ > ancestor && d->parent_ != nullptr && d->parent_ != d) d = d->parent_;
  return d->index_ == ancestor;
}

void ComponentRegistry::LookUpPersons() {
  if (personsKnown_ || !numbered_) return;
  // Looked up once the tree is numbered and cached until the registry is emptied or reset.
  persons_[0] = FindChild("aangever", rootIndex_);
  persons_[1] = FindChild("partner", rootIndex_);
  personsKnown_ = true;
}

int ComponentRegistry::PersonIndex(int person) {
  LookUpPersons();
  if (!personsKnown_ || person < 0 || person > 1) return -1;
  return persons_[person];
}

// The ordinary subtrees of the two persons are contiguous ranges of equal length, so a component
// of one maps to the one at the same distance from the other person's return.
int ComponentRegistry::Counterpart(int index) {
  LookUpPersons();
  const int a = persons_[0];
  const int b = persons_[1];
  if (!personsKnown_ || a < 0 || b < 0 || index < 0) return index;
  // d is the distance between the two persons. Example with a = 10 and b = 50: index 23 maps to
  // 63, 55 maps to 15, and 70 stays 70.
  const int d = a < b ? b - a : a - b;
  int mapped = index;
  if (index >= a && index < a + d) {
    mapped = index + (b - a);
  } else if (index >= b && index < b + d) {
    mapped = index + (a - b);
  }
  // A mapped index outside the table gives back the input unchanged.
  return mapped >= 0 && mapped < static_cast<int>(table_.size()) ? mapped : index;
}

// --- free functions ----------------------------------------------------------------------------

int SetupRoot(Component& root) { return ComponentRegistry::Instance().SetupRoot(root); }

Component* ComponentAt(int index) { return ComponentRegistry::Instance().At(index); }

int ComponentCount() { return ComponentRegistry::Instance().Count(); }

bool IsNumbered() { return ComponentRegistry::Instance().IsNumbered(); }

int RootIndex() { return ComponentRegistry::Instance().RootIndex(); }

bool IsSharedComponent(int index) { return ComponentRegistry::Instance().IsShared(index); }

int FindChild(std::string_view name, int parent) {
  return ComponentRegistry::Instance().FindChild(name, parent);
}

bool IsDescendant(int ancestor, int index) {
  return ComponentRegistry::Instance().IsDescendant(ancestor, index);
}

std::string MemberPathText(int component, int member) {
  const Component* c = ComponentAt(component);
  if (c == nullptr) return {};
  std::string text;
  if (member >= 0) {
    MemberKind kind = MemberKind::None;
    std::string_view name;
    if (!c->MemberInfo(member, &kind, &name)) return {};
    text = name;
    if (kind == MemberKind::Function) text += "()";
  }
  // The loop stops at the root, so the root's own name never appears; a chain that ends in a null
  // parent stops there instead.
  for (; c != nullptr && !c->IsRoot(); c = c->Parent()) {
    text.insert(0, text.empty() ? c->Name() : c->Name() + ".");
  }
  return text;
}

#pragma once
// The registry of the one component tree of the program: every live component in construction
// order, every child array, and after set-up the index table.
//
// Numbering (SetupRoot): the elements of shared child arrays and everything below them come
// first, in preorder ([0, R)); then the root (R); then every other component in creation order.
// Because each person's return is created completely before the next, the ordinary subtrees of
// "aangever" and "partner" are contiguous index ranges of equal length, which lets a component
// find its counterpart under the other person. Indices are 16-bit: at most 32767 components.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Component;
class ComponentArray;

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  static constexpr int kMaxComponents = 32767;

  // Builds and numbers the tree under the root. Answers 0, the number of child arrays left
  // without elements, or -1 when a tree was numbered before without a reset in between or the
  // tree holds more components than 16-bit indices can number.
  int SetupRoot(Component& root);

  Component* At(int index) const;  // null for an index outside the table
  int Count() const { return liveCount_; }
  [[nodiscard]] bool IsNumbered() const { return numbered_; }
  int RootIndex() const { return rootIndex_; }
  [[nodiscard]] bool IsShared(int index) const {
    return numbered_ && index >= 0 && index < rootIndex_;
  }

  int FindChild(std::string_view name, int parent) const;
  [[nodiscard]] bool IsDescendant(int ancestor, int index) const;
  int Counterpart(int index);
  // Index of the root's child "aangever" (person 0) or "partner" (person 1), -1 when absent.
  int PersonIndex(int person);

  std::uint64_t Generation() const { return generation_; }
  std::uint64_t SharedEpoch() const { return sharedEpoch_; }

  // Destroys the shared child arrays and forgets every component, array and index, so that a new
  // tree can be built (tests; the program builds one tree per run).
  void Reset();

  // --- bookkeeping called by Component and ComponentArray ----------------------------------
  void Register(Component& component);
  void Unregister(Component& component);
  void RegisterArray(ComponentArray& array);
  void UnregisterArray(ComponentArray& array);
  ComponentArray& SharedArray(const void* key, std::unique_ptr<ComponentArray> (*make)());

 private:
  ComponentRegistry() = default;
  ~ComponentRegistry();

  void NumberSubtree(Component& component,
                     const std::unordered_map<const Component*, std::vector<Component*>>& children);
  void Number(Component& component);
  void BuildNameIndex();
  void ReleaseSharedArrays();
  void LookUpPersons();

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  std::uint64_t generation_ = 1;
  std::vector<Component*> chain_;  // construction order; null where a component was destroyed
  int liveCount_ = 0;
  std::vector<ComponentArray*> arrays_;  // construction order; null where one was destroyed
  int liveArrays_ = 0;
  std::vector<std::pair<const void*, std::unique_ptr<ComponentArray>>> sharedArrays_;
  std::uint64_t sharedEpoch_ = 1;

  std::vector<Component*> table_;  // the index table
  int nextIndex_ = 0;              // never handed out twice in one generation
  int rootIndex_ = -1;
  bool numbered_ = false;
  // Indices of the components of each name, ascending (for FindChild).
  std::unordered_map<std::string, std::vector<int>, NameHash, std::equal_to<>> byName_;
  bool personsKnown_ = false;
  int persons_[2] = {-1, -1};
};

// --- the tree's free functions -----------------------------------------------------------------
int SetupRoot(Component& root);
Component* ComponentAt(int index);  // null for an index outside the tree
int ComponentCount();
[[nodiscard]] bool IsNumbered();
int RootIndex();
// Whether the index belongs to a shared component (an element of a shared child array or below).
[[nodiscard]] bool IsSharedComponent(int index);
// Global index of the child of that name (exact, case-sensitive) under the parent, or -1. The
// elements of shared arrays count as children of any component searched.
int FindChild(std::string_view name, int parent);
// Whether `index` lies in the subtree of `ancestor`; shared children count under both persons.
[[nodiscard]] bool IsDescendant(int ancestor, int index);
// The path text of a member: component names from below the root down, joined by ".", then the
// member name ("()" after a function). Member -1 gives the component's path; component -1 (or
// an index or member outside the tree) the empty text. Example: aangever.box1.loon(0).wBedrag.
std::string MemberPathText(int component, int member);

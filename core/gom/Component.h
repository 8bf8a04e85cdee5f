#pragma once
// Component: the node of the object model (the GOM). Every domain object derives from it. A
// component has a global index (numbered once the tree is set up, see ComponentRegistry.h), a
// name, a parent and child arrays, and publishes its members through its MemberTable.
//
// A derived class
//   - declares each stored value once, as an Attribute field named in its table row
//     (Attribute.h, MemberTable.h; see the classes of tests/core/gom/TestTree.h);
//   - keeps its children in ComponentArrayOf<T> fields (or a static SharedComponentArray<T>
//     shared by all its instances) and fills them in CreateChildren;
//   - overrides GetMemberTable to answer its own table (MemberTable.h).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/gom/Attribute.h"
#include "core/gom/ClassValue.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class BaseController;  // the form engine's controller; passed through, never used here
class ComponentArray;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The table of a component without members: no rows, no base; it ends every chain.
  static const MemberTable kMemberTable;

  // --- identity ---------------------------------------------------------------------------
  int Index() const { return index_; }
  const std::string& Name() const { return name_; }
  Component* Parent() const { return parent_; }
  [[nodiscard]] bool IsRoot() const { return parent_ == this; }
  // The top of this component's tree: the root once the tree is set up (the root is its own
  // parent), else the highest ancestor there is. A component finds its root here, never through
  // a global, so a tree works whichever root is current.
  Component& Top();
  const Component& Top() const;
  [[nodiscard]] bool IsNumbered() const { return numbered_; }

  // --- virtual operations, in slot order ---------------------------------------------------
  // Fallback of FindChild for a name not found among the children; -1 for none.
  virtual int LookupIndex(std::string_view name) const;
  virtual const MemberTable& GetMemberTable() const;
  virtual void AfterReset() {}
  virtual void BeforeReset() {}
  virtual void CreateChildren() = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasInput() { return false; }
  // The root applies; a shared component under an ordinary parent applies; anything else applies
  // when its parent does.
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsApplicable();
  // The form engine changes a member between these two; `row` is the member's row, to compare
  // with an attribute (Attribute::IsRow) or a function (IsFunctionRow).
  virtual void BeforeMemberChange(const MemberEntry& /*row*/) {}
  virtual void AfterMemberChange(const MemberEntry& /*row*/) {}
  virtual void AfterCreate() {}
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsMemberEditable(int /*a*/, int /*b*/) {
    return true;
  }
  // Last check of a value typed for a member before it is stored.
  [[nodiscard, gnu::warn_unused_result]] virtual bool AcceptValue(const MemberEntry& /*row*/,
                                                                  const GomValue& /*value*/,
                                                                  BaseController* /*controller*/) {
    return true;
  }

  // --- members ----------------------------------------------------------------------------
  // Index of the member of that name and kind (2 also finds 4 and the reverse), or -1.
  int FindMember(std::string_view name, MemberKind kind) const;
  // Index of the first row of that name along the chain (any kind), or -1.
  int MemberIndex(std::string_view name) const;
  // The row of a member index; null outside the chain.
  const MemberEntry* MemberRow(int member) const;
  // The kind of a member; None outside the chain.
  MemberKind MemberKindOf(int member) const;
  // Kind and name of a member; false (and kind None, name "") outside the chain.
  [[nodiscard]] bool MemberInfo(int member, MemberKind* kind, std::string_view* name) const;
  // The member index of one of this component's attributes; -1 for an attribute of another.
  int MemberIndexOf(const Attribute& attribute) const;
  // Calls the member's operation; with `changed`, an attribute first reports whether the argument
  // differs from its current value. Unset outside the chain.
  GomValue AccessMember(int member, const GomValue& argument, bool force, bool* changed,
                        bool notify);
  void CallChangeHook(bool before, int member);
  // Whether a typed text may be stored in the member; refusals queue their message.
  [[nodiscard]] bool ValidateText(int member, std::string_view text, BaseController* controller);

  // Empties every leading attribute of every table of the chain (logged and reported); answers
  // the number of attributes reset.
  int ResetMembers(bool callAfterHook);
  // Resets the descendants (highest index first) and then this component; answers 1 plus the
  // number of descendants reset.
  int ResetSubtree();

  // The component at the same place in the other person's subtree (itself outside both).
  Component* OtherPersonCounterpart();

 private:
  friend GomValue Write(Attribute& attribute, const GomValue& value, WriteMode mode);

  // The attribute protocol (Attribute.h) for the member `member` of this component: without
  // force, a component that does not apply answers an empty value of the attribute's kind and
  // ignores the argument; otherwise a non-Unset argument is logged in the undo log, assigned
  // (converted to the attribute's kind) and, with notify, reported to the application. Answers
  // a copy.
  GomValue AccessAttribute(Attribute& attribute, int member, const GomValue& argument, bool force,
                           bool notify);
  // Calls a row: an attribute through the protocol, a function through its operation.
  GomValue CallRow(const MemberEntry& row, int member, const GomValue& argument, bool force,
                   bool notify);

  friend class ComponentArray;
  friend class ComponentRegistry;

  // Sets the name only when there is none yet, the parent when one is given.
  void SetNameAndParent(std::string_view name, Component* parent);

  std::uint64_t generation_ = 0;  // the registry generation this component was registered in
  std::size_t chainSlot_ = 0;     // position in the creation chain
  bool numbered_ = false;
  Component* parent_ = nullptr;
  std::string name_;
  int index_ = -1;
};

// An owned, ordered array of child components of one class.
class ComponentArray {
 public:
  explicit ComponentArray(bool shared = false);
  virtual ~ComponentArray();
  ComponentArray(const ComponentArray&) = delete;
  ComponentArray& operator=(const ComponentArray&) = delete;

  // Takes the elements (constructed in order by the owner), then for each element from the last
  // down to the first: its CreateChildren, its name (ElementName) and parent, its AfterCreate.
  // Does nothing when the array already holds elements or none are given (SetupRoot reports an
  // array that stays empty).
  void Create(std::vector<std::unique_ptr<Component>> elements, std::string_view name,
              Component* parent);

  // "%s(%d)" with the array name and n when the array has more than one element; the array name
  // itself for a single one.
  static std::string ElementName(std::string_view name, int n, int count);

  // Element n; an n at or beyond the count (as unsigned 16-bit) gives the last element. The
  // array must not be empty (it never is once the tree is set up).
  Component& At(int n) const;
  int Count() const { return static_cast<int>(elements_.size()); }
  [[nodiscard]] bool IsEmpty() const { return elements_.empty(); }
  [[nodiscard]] bool IsShared() const { return shared_; }

 private:
  friend class ComponentRegistry;
  std::uint64_t generation_ = 0;
  std::size_t chainSlot_ = 0;
  bool shared_;
  std::vector<std::unique_ptr<Component>> elements_;
};

// A ComponentArray whose elements are all of class T.
template <class T>
class ComponentArrayOf : public ComponentArray {
 public:
  using ComponentArray::ComponentArray;

  // Constructs count elements T(args...) in order and creates them under the name and parent.
  template <class... Args>
  void Create(std::string_view name, Component* parent, int count, const Args&... args) {
    if (!IsEmpty() || count <= 0) return;
    std::vector<std::unique_ptr<Component>> elements;
    elements.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) elements.push_back(std::make_unique<T>(args...));
    ComponentArray::Create(std::move(elements), name, parent);
  }

  T& At(int n) const { return static_cast<T&>(ComponentArray::At(n)); }
};

// The registry's storage of a shared child array (ComponentRegistry.cpp).
ComponentArray& SharedArrayStorage(const void* key, std::unique_ptr<ComponentArray> (*make)());
// Changes whenever the shared arrays are released (with the root, or by a reset).
std::uint64_t SharedArrayEpoch();

// A child array shared by every instance of the class that declares it as a static member. The
// first instance whose CreateChildren fills it becomes the elements' parent; lookups treat the
// elements as children of every instance. The elements belong to the registry and are destroyed
// with the root (or by ResetGomState).
template <class T>
class SharedComponentArray {
 public:
  ComponentArrayOf<T>& Array() const {
    if (cached_ == nullptr || epoch_ != SharedArrayEpoch()) {
      cached_ = &SharedArrayStorage(this, &Make);
      epoch_ = SharedArrayEpoch();
    }
    return static_cast<ComponentArrayOf<T>&>(*cached_);
  }

  // Fills the array only while it is still empty.
  template <class... Args>
  void CreateIfEmpty(std::string_view name, Component* parent, int count,
                     const Args&... args) const {
    Array().Create(name, parent, count, args...);
  }

  T& At(int n) const { return Array().At(n); }
  int Count() const { return Array().Count(); }

 private:
  static std::unique_ptr<ComponentArray> Make() {
    return std::make_unique<ComponentArrayOf<T>>(true);
  }
  mutable ComponentArray* cached_ = nullptr;
  mutable std::uint64_t epoch_ = 0;
};

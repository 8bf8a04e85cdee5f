#pragma once
// The scopes of the bindings and their trees.
//   GomScope        one per script-filled area (and the program's own): the component its
//                   relative paths start from, and three trees
//     BindingTree   data, visibility and enabled bindings of the area: one ordered map of nodes
//                   by key (GomRef.h); each node knows its tree, so a node that loses its last
//                   dependant leaves its own tree whatever scope is current, and no other node is
//                   disturbed by it
//
// Binding a path (BindControllerPath):
//   "!path"   the inverse twin of the binding of path
//   "/path"   from the root
//   ".path"   from the component of the nearest ancestor (from the parent up) with a data
//             binding; without one from the scope's component
//   "path"    from the scope's component (-1: the root)
//   "RECALC"  (after "!" and "/") the tree's RECALC node, refreshed on every recalculation
// A path that does not resolve binds nothing.
//
// A change of a member refreshes the dependants of its node in the data tree of the current
// content scope (NotifyBoundControllers); visibility and enabled bindings follow at the next state
// update, function and RECALC bindings when the screen re-evaluates them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/gom/MemberTable.h"
#include "formengine/bindings/GomRef.h"

inline constexpr std::string_view kRecalcPath = "RECALC";

enum class BindingKind : int { kData = 0, kVisibility = 1, kEnabled = 2 };

class BindingTree {
 public:
  explicit BindingTree(BindingKind kind) : kind_(kind) {}
  // Controllers still bound to a node forget it: the node goes with the tree.
  ~BindingTree();
  BindingTree(const BindingTree&) = delete;
  BindingTree& operator=(const BindingTree&) = delete;

  BindingKind Kind() const { return kind_; }
  // Adds the controller to the node of the member, making the node when missing.
  GOMREF& Bind(BindingDependant& controller, int component, int member, MemberKind kind);
  // Adds the controller to the RECALC node (kind 8, indexes -1), making it when missing.
  GOMREF& BindRecalc(BindingDependant& controller);
  GOMREF* Find(int component, int member) const;

  // Refreshes the dependants of the member's node (nothing without one).
  void RefreshMember(int component, int member);
  // Refreshes the dependants of every function and RECALC node, in key order.
  void RefreshFunctions();

  std::size_t Size() const { return nodes_.size(); }
  [[nodiscard]] bool IsEmpty() const { return nodes_.empty(); }
  // The nodes in key order (smallest first).
  const std::map<std::uint32_t, std::unique_ptr<GOMREF>>& Nodes() const { return nodes_; }

  // While a walk refreshes dependants, nodes that lose their last dependant stay until the walk
  // is over, so that no walk loses the node it stands on.
  class WalkGuard {
   public:
    explicit WalkGuard(BindingTree& tree) : tree_(tree) { ++tree_.walking_; }
    ~WalkGuard();
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

   private:
    BindingTree& tree_;
  };

 private:
  friend class GOMREF;
  // A node lost its last dependant: it goes now, or when the walk under way is over.
  void Release(GOMREF& node);
  std::unique_ptr<GOMREF> MakeNode(int component, int member, MemberKind kind);

  BindingKind kind_;
  std::map<std::uint32_t, std::unique_ptr<GOMREF>> nodes_;
  int walking_ = 0;
  bool released_ = false;
};

class GomScope {
 public:
  GomScope() = default;
  GomScope(const GomScope&) = delete;
  GomScope& operator=(const GomScope&) = delete;

  BindingTree& Tree(BindingKind kind);
  BindingTree& Data() { return data_; }
  BindingTree& Visibility() { return visibility_; }
  BindingTree& Enabled() { return enabled_; }

  // The component relative paths start from; -1: the root.
  int Component() const { return component_; }
  void SetComponent(int component) { component_ = component; }
  // Resolves a component path from the root and starts from it (-1 when the path is empty or
  // does not name a component); whether it names one.
  [[nodiscard]] bool SetFromPath(std::string_view path);
  // True without a component; otherwise whether the component applies.
  [[nodiscard]] bool IsApplicable() const;
  // The component's path; empty without one.
  std::string Path() const;

 private:
  int component_ = -1;
  BindingTree data_{BindingKind::kData};
  BindingTree visibility_{BindingKind::kVisibility};
  BindingTree enabled_{BindingKind::kEnabled};
};

// --- the current scope ----------------------------------------------------------------------
// The scope of the program itself, current when no area's scope is.
GomScope& ProgramScope();
GomScope& CurrentScope();
// Makes a scope current (null: the program's) and answers the previous one.
GomScope* SetCurrentScope(GomScope* scope);

// Makes a scope current for the span of an area's filling, refresh or clearing.
class ScopedCurrentScope {
 public:
  explicit ScopedCurrentScope(GomScope& scope) : previous_(SetCurrentScope(&scope)) {}
  ~ScopedCurrentScope() { SetCurrentScope(previous_); }
  ScopedCurrentScope(const ScopedCurrentScope&) = delete;
  ScopedCurrentScope& operator=(const ScopedCurrentScope&) = delete;

 private:
  GomScope* previous_;
};

// The current scope's SetFromPath, IsApplicable and Path.
[[nodiscard]] bool SetScopeFromPath(std::string_view path);
[[nodiscard]] bool IsScopeApplicable();
std::string ScopePath();
// Makes the taxpayer (or the partner) the current person; false without an application.
[[nodiscard]] bool SelectPerson(bool taxpayer);

// --- binding --------------------------------------------------------------------------------
// What a path names, resolved for a controller (may be null) in a scope.
struct BindingTarget {
  int component = -1;
  int member = -1;
  MemberKind kind = MemberKind::None;  // None: a component, no member
  bool recalc = false;
  bool inverse = false;
};
std::optional<BindingTarget> ResolveBindingPath(const BindingDependant* controller,
                                                std::string_view path, const GomScope& scope);

// Binds the path, resolved in the current scope, in the tree and adds the controller to the
// node's dependants; the twin for "!". Null when the path is empty or does not resolve.
GOMREF* BindControllerPath(BindingDependant& controller, std::string_view path, BindingTree& tree);
// The same in the current scope's data, visibility or enabled tree.
GOMREF* BindPathRef(BindingDependant& controller, std::string_view path);
GOMREF* BindVisibility(BindingDependant& controller, std::string_view path);
GOMREF* BindEnabled(BindingDependant& controller, std::string_view path);

// --- notification ---------------------------------------------------------------------------
// Refreshes the dependants of the member in the scope's data tree (null: the current scope).
void NotifyBoundControllers(int component, int member, GomScope* scope = nullptr);
// Refreshes the dependants of every function and RECALC binding of the scope's data tree:
// computed values and texts with placeholders are redrawn after a change.
void RefreshFunctionBindings(GomScope& scope);

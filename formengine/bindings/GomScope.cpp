/*
 * Keeps three trees of binding nodes for each scope and turns binding paths into nodes in them.
 * ResolveBindingPath strips "!" and "/" and recognises the RECALC path. It then picks a start
 * component (the root, the nearest ancestor's data binding, or the scope's own) and resolves the
 * rest. BindControllerPath finds or makes the node in the chosen tree and adds the controller as a
 * dependant. The current scope is a pointer in the engine context, with the program's static scope
 * as the fallback. RefreshFunctions walks under a WalkGuard, so nodes released during the walk are
 * erased only once the outermost walk ends.
 */
#include "formengine/bindings/GomScope.h"

#include <array>
#include <iterator>
#include <utility>

#include "core/gom/ComponentRegistry.h"
#include "core/gom/MemberRef.h"
#include "formengine/FormEngineContext.h"

namespace {

// Each instantiation builds one node class, so the tree's kind picks its class through
// kNodeMakers.
template <class Node>
std::unique_ptr<GOMREF> Make(int component, int member, MemberKind kind, BindingTree* tree) {
  return std::make_unique<Node>(component, member, kind, tree);
}

using NodeMaker = std::unique_ptr<GOMREF> (*)(int, int, MemberKind, BindingTree*);

// The node class of each tree (ORDER BindingKind).
constexpr std::array<NodeMaker, 3> kNodeMakers = {
    &Make<GOMDataREF>,
    &Make<GOMVisibilityREF>,
    &Make<GOMEnabledREF>,
};

// The component a "." path starts from: that of the nearest ancestor with a data binding.
std::optional<int> RelativeStart(const BindingDependant* controller) {
  // A null controller, or one with no ancestor data binding, gives no start; the caller then falls
  // back to the scope's component.
  const GOMREF* ref = controller != nullptr ? controller->AncestorDataRef() : nullptr;
  if (ref == nullptr) return std::nullopt;
  return ref->Component();
}

}  // namespace

// --- BindingTree ----------------------------------------------------------------------------

BindingTree::~BindingTree() {
  // Each node's dependants are told before the map frees the node, so no controller keeps pointing
  // at a destroyed node.
  for (const auto& [key, node] : nodes_)
    for (BindingDependant* controller : node->Dependants()) controller->ForgetBinding(*node);
}

BindingTree::WalkGuard::~WalkGuard() {
  // Only the outermost guard cleans up, and only when a Release was deferred during the walk.
  // Nested guards just count down.
  if (--tree_.walking_ > 0 || !tree_.released_) return;
  tree_.released_ = false;
  // Release during a walk records no key, so the sweep removes every node left without dependants,
  // not just the released one.
  std::erase_if(tree_.nodes_,
                [](const auto& entry) { return entry.second->DependantCount() == 0; });
}

std::unique_ptr<GOMREF> BindingTree::MakeNode(int component, int member, MemberKind kind) {
  // kind_ indexes kNodeMakers, so the enum values 0, 1 and 2 must match the array order; for
  // example kVisibility (1) makes a GOMVisibilityREF.
  return kNodeMakers[static_cast<std::size_t>(kind_)](component, member, kind, this);
}

GOMREF& BindingTree::Bind(BindingDependant& controller, int component, int member,
                          MemberKind kind) {
  // try_emplace inserts an empty pointer only for a new key, so binding the same member twice
  // reuses its node and adds a second dependant. The pointer is filled at once, so a key never
  // stays null.
  auto [at, made] = nodes_.try_emplace(GOMREF::KeyOf(component, member));
  if (made) at->second = MakeNode(component, member, kind);
  at->second->AddDependant(controller);
  return *at->second;
}

GOMREF& BindingTree::BindRecalc(BindingDependant& controller) {
  // The kind Function puts the RECALC node among those that RefreshFunctions refreshes.
  return Bind(controller, -1, -1, MemberKind::Function);
}

GOMREF* BindingTree::Find(int component, int member) const {
  const auto at = nodes_.find(GOMREF::KeyOf(component, member));
  return at != nodes_.end() ? at->second.get() : nullptr;
}

void BindingTree::Release(GOMREF& node) {
  // Erasing during a walk could destroy the node the walk stands on, so the release is only
  // flagged and the WalkGuard sweeps afterwards.
  if (walking_ > 0) {
    released_ = true;
    return;
  }
  nodes_.erase(node.Key());
}

void BindingTree::RefreshMember(int component, int member) {
  // A member without a node has nothing bound to it, so nothing happens.
  if (GOMREF* node = Find(component, member)) node->RefreshDependants(nullptr);
}

void BindingTree::RefreshFunctions() {
  // Dependants may unbind while they refresh; the guard keeps the map from being erased under this
  // loop's iterator.
  const WalkGuard guard(*this);
  for (const auto& [key, node] : nodes_)
    if (node->Kind() == MemberKind::Function) node->RefreshDependants(nullptr);
}

// --- GomScope -------------------------------------------------------------------------------

BindingTree& GomScope::Tree(BindingKind kind) {
  switch (kind) {
    case BindingKind::kVisibility:
      return visibility_;
    case BindingKind::kEnabled:
      return enabled_;
    case BindingKind::kData:
      break;
  }
  // kData breaks out to this shared return, so any kind not handled above also gets the data tree.
  return data_;
}

bool GomScope::SetFromPath(std::string_view path) {
  // The component is cleared first, so a path that fails leaves the scope at the root rather than
  // at its earlier component.
  component_ = -1;
  if (path.empty()) return false;
  const PathResolution found = ResolvePath(path);
  // A bare "aangifte" or "ander" names the person's return.
  const bool namesComponent = found.IsComponent() || found.target == PathTarget::kPersonReturn;
  // Resolving is not enough: the component must also exist, or component_ stays -1 and the answer
  // is false.
  if (namesComponent && ComponentAt(found.component) != nullptr) component_ = found.component;
  return component_ >= 0;
}

bool GomScope::IsApplicable() const {
  // Without a component the scope is the root and applies; member -1 asks about the component
  // itself.
  return component_ < 0 || MemberRef(component_, -1).IsApplicable();
}

std::string GomScope::Path() const { return MemberPathText(component_, -1); }

GomScope& ProgramScope() {
  static GomScope scope;
  return scope;
}

GomScope& CurrentScope() {
  GomScope* scope = Engine().currentScope;
  // With no area scope set in the engine, the program's static scope serves.
  return scope != nullptr ? *scope : ProgramScope();
}

// The previous pointer is returned so that ScopedCurrentScope can restore it.
GomScope* SetCurrentScope(GomScope* scope) { return std::exchange(Engine().currentScope, scope); }

bool SetScopeFromPath(std::string_view path) { return CurrentScope().SetFromPath(path); }

bool IsScopeApplicable() { return CurrentScope().IsApplicable(); }

std::string ScopePath() { return CurrentScope().Path(); }

bool SelectPerson(bool taxpayer) {
  ApplicationHost* application = Engine().application;
  return application != nullptr &&
         application->SelectPerson(taxpayer ? Person::kTaxpayer : Person::kPartner);
}

// --- binding --------------------------------------------------------------------------------

std::optional<BindingTarget> ResolveBindingPath(const BindingDependant* controller,
                                                std::string_view path, const GomScope& scope) {
  BindingTarget target;
  // "!" is removed before anything else, so "!/RECALC" is an inverse RECALC binding.
  if (path.starts_with('!')) {
    target.inverse = true;
    path.remove_prefix(1);
  }
  if (path.empty()) return std::nullopt;
  const bool fromRoot = path.starts_with('/');
  // For example, "RECALC" and "/RECALC" both end here with component and member -1, skipping
  // resolution and the component check.
  if ((fromRoot ? path.substr(1) : path) == kRecalcPath) {
    target.recalc = true;
    target.kind = MemberKind::Function;
    return target;
  }
  int start = scope.Component();
  if (fromRoot) {
    start = -1;
  } else if (path.starts_with('.')) {
    // A "." path whose controller has no ancestor data binding starts from the scope's component,
    // as a plain path does.
    start = RelativeStart(controller).value_or(scope.Component());
  }
  // The path keeps its leading "/" or "." when it goes to ResolvePath with the chosen start.
  const PathResolution found = ResolvePath(path, start);
  if (found.target == PathTarget::kNothing) return std::nullopt;
  // A component (a bare "aangifte" or "ander" names the person's return), or a member.
  target.component = found.component;
  target.member = found.member;
  target.kind = found.kind;
  // A resolved path is still refused when its component is not there.
  if (ComponentAt(target.component) == nullptr) return std::nullopt;
  return target;
}

GOMREF* BindControllerPath(BindingDependant& controller, std::string_view path, BindingTree& tree) {
  const std::optional<BindingTarget> target = ResolveBindingPath(&controller, path, CurrentScope());
  if (!target) return nullptr;
  // Both branches reuse an existing node, so each call adds one dependant to it.
  GOMREF& node = target->recalc
                     ? tree.BindRecalc(controller)
                     : tree.Bind(controller, target->component, target->member, target->kind);
  // The controller is registered on the node itself; "!" only changes which object is returned,
  // the node's inverse twin.
  return target->inverse ? &node.Inverse() : &node;
}

GOMREF* BindPathRef(BindingDependant& controller, std::string_view path) {
  return BindControllerPath(controller, path, CurrentScope().Data());
}

GOMREF* BindVisibility(BindingDependant& controller, std::string_view path) {
  return BindControllerPath(controller, path, CurrentScope().Visibility());
}

GOMREF* BindEnabled(BindingDependant& controller, std::string_view path) {
  return BindControllerPath(controller, path, CurrentScope().Enabled());
}

// --- notification ---------------------------------------------------------------------------

void NotifyBoundControllers(int component, int member, GomScope* scope) {
  (scope != nullptr ? *scope : CurrentScope()).Data().RefreshMember(component, member);
}

// Only the data tree is refreshed here; the visibility and enabled trees are left alone.
void RefreshFunctionBindings(GomScope& scope) { scope.Data().RefreshFunctions(); }

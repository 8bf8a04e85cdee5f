/*
 * Refreshes the controllers bound to a changed member within the current content scope, and reads
 * a path's value text through a node built for one read.
 */
#include "formengine/bindings/BindingsHost.h"

#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomScope.h"

void RefreshContentBindings(int component, int member) {
  ScreenStack* screens = Engine().screens;
  if (GomScope* content = screens != nullptr ? screens->ContentScope() : nullptr)
    NotifyBoundControllers(component, member, content);
}

std::optional<BoundValueText> ValueOfPath(std::string_view path) {
  const std::optional<BindingTarget> target = ResolveBindingPath(nullptr, path, CurrentScope());
  if (!target || target->recalc) return std::nullopt;
  // With no owner, the node joins no tree and goes on return; a "!" path reads through the inverse
  // twin, whose text is always empty.
  GOMDataREF node(target->component, target->member, target->kind, nullptr);
  return target->inverse ? node.Inverse().ValueText() : node.ValueText();
}

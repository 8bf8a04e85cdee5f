#pragma once
// The bindings' share of what the application object asks of the form engine (FormEngineHost):
// the refresh of the controllers bound to a changed member, and the value of a path for the "@@"
// placeholders and the signing address. The screens complete it into the program's host.
#include <optional>
#include <string_view>

#include "core/iface/FormEngineHost.h"

// The dependants of the member in the current screen's content scope; nothing without a current
// screen with a content area.
void RefreshContentBindings(int component, int member);
// The value text of a path in the current scope, read through a binding outside every tree;
// nothing when it does not resolve or names RECALC.
std::optional<BoundValueText> ValueOfPath(std::string_view path);

class BindingsHost : public FormEngineHost {
 public:
  void RefreshBoundControllers(int component, int member) override {
    RefreshContentBindings(component, member);
  }
  std::optional<BoundValueText> BindPathValue(std::string_view path) override {
    return ValueOfPath(path);
  }
};

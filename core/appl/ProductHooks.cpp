#include "core/appl/ProductHooks.h"

#include <cstdio>

namespace {
ProductHooks* g_hooks = nullptr;
MissingHookListener g_listener = nullptr;

ProductHooks* HooksFor(std::string_view hook) {
  if (!g_hooks) ReportMissingHook(hook, "no product hooks registered");
  return g_hooks;
}
}  // namespace

void SetProductHooks(ProductHooks* hooks) { g_hooks = hooks; }
ProductHooks* CurrentProductHooks() { return g_hooks; }

void SetMissingHookListener(MissingHookListener listener) { g_listener = listener; }

void ReportMissingHook(std::string_view hook, std::string_view missing) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(hook.size()), hook.data(),
               static_cast<int>(missing.size()), missing.data());
  if (g_listener) g_listener(hook, missing);
}

bool ConfirmExit() {
  auto* hooks = HooksFor("ConfirmExit");
  return hooks && hooks->ConfirmExit();
}

bool ConfirmChangeAfterSend(int flag) {
  auto* hooks = HooksFor("ConfirmChangeAfterSend");
  return hooks && hooks->ConfirmChangeAfterSend(flag);
}

bool HasFiscalPartner() {
  auto* hooks = HooksFor("HasFiscalPartner");
  return hooks && hooks->HasFiscalPartner();
}

void SetLeveranciersCode(const GomValue& value) {
  if (auto* hooks = HooksFor("SetLeveranciersCode")) hooks->SetLeveranciersCode(value);
}

void SetVersieNummer(const GomValue& value) {
  if (auto* hooks = HooksFor("SetVersieNummer")) hooks->SetVersieNummer(value);
}

int ResolveAangeverSofiPath(int* component, int* member) {
  auto* hooks = HooksFor("ResolveAangeverSofiPath");
  return hooks ? hooks->ResolveAangeverSofiPath(component, member) : -1;
}

char GetBeheerKeuze() {
  auto* hooks = HooksFor("GetBeheerKeuze");
  return hooks ? hooks->GetBeheerKeuze() : ' ';
}

bool ExecuteProductCommand(int command) {
  auto* hooks = HooksFor("ExecuteProductCommand");
  return hooks && hooks->ExecuteProductCommand(command);
}

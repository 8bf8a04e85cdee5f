/*
 * Forwards the generic layer's hook calls to the product hooks held in ApplSeams. Each forwarder
 * looks the hooks up through HooksFor, which reports a missing registration under the forwarder's
 * own name. With no hooks the forwarder refuses: false, no action, or a blank character.
 */
#include "core/appl/ProductHooks.h"

#include <cstdio>

#include "core/appl/ApplSeams.h"

namespace {

// Reports the gap but still returns null, so each caller supplies its own refusing answer.
ProductHooks* HooksFor(std::string_view hook) {
  ProductHooks* hooks = CurrentProductHooks();
  if (!hooks) ReportMissingHook(hook, "no product hooks registered");
  return hooks;
}

}  // namespace

ProductHooks* CurrentProductHooks() { return ApplSeams().productHooks; }

void ReportMissingHook(std::string_view hook, std::string_view missing) {
  // Uses %.*s because the string_view texts need not end in a null character.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(hook.size()), hook.data(),
               static_cast<int>(missing.size()), missing.data());
  if (const auto listener = ApplSeams().missingHookListener) listener(hook, missing);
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

char GetBeheerKeuze() {
  auto* hooks = HooksFor("GetBeheerKeuze");
  return hooks ? hooks->GetBeheerKeuze() : ' ';
}

bool ExecuteProductCommand(ProductCommand command) {
  auto* hooks = HooksFor("ExecuteProductCommand");
  return hooks && hooks->ExecuteProductCommand(command);
}

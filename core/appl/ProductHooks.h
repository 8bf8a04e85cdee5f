#pragma once
// The few calls the generic layer makes into the product layer besides the virtual operations of
// the application object and the root. The product implements ProductHooks; the program's entry
// registers them (ApplSeams().productHooks) before StartApplication; the generic layer calls
// the free functions below, which forward to them.
//
// Without registered hooks, or when a hook's collaborator is not there yet, the hook reports
// that through ReportMissingHook (the answer refuses: null, false, a blank) -- it never pretends
// to have done its work.
#include <memory>
#include <string>
#include <string_view>

#include "core/values/GomValue.h"

class CAppl;

// The numbered script actions the product carries out itself.
enum class ProductCommand : int {
  kConfirmChange = 10,        // asks whether a sent request may change
  kBrowserNotStarted = 802,   // the browser was not started after a send
  kCopySigningAddress = 803,  // the signing address to the clipboard
};

class ProductHooks {
 public:
  virtual ~ProductHooks() = default;

  // Creates the product's application object (its constructor registers it as the singleton);
  // null when it cannot.
  virtual std::unique_ptr<CAppl> CreateAppl() = 0;
  // The closing questions; true when the program may close.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ConfirmExit() = 0;
  // Whether the data of a request that was already sent may change; with flag 0 a yes also
  // resets the send state.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ConfirmChangeAfterSend(int flag) = 0;
  // The root's fiscal-partner test.
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasFiscalPartner() = 0;
  // Store the value into the root attribute `leveranciersCode` / `versieNummer` (no notify).
  virtual void SetLeveranciersCode(const GomValue& value) = 0;
  virtual void SetVersieNummer(const GomValue& value) = 0;
  // The character of the root's "beheer" `keuze`, a blank when empty.
  virtual char GetBeheerKeuze() = 0;
  // A script action with a numbered kind the form engine does not handle itself.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ExecuteProductCommand(
      ProductCommand command) = 0;
};

// The registered hooks (ApplSeams().productHooks, not owned), or null.
ProductHooks* CurrentProductHooks();

// A hook that cannot do its work says so on standard error ("hook: what is missing") and to the
// listener (ApplSeams().missingHookListener, tests); the caller then gets the refusing answer.
void ReportMissingHook(std::string_view hook, std::string_view missing);

// --- the hooks as the generic layer calls them ---------------------------------------------------
// CreateAppl hands the object to the application's ownership (see StartApplication); it answers
// the singleton afterwards (null on failure).
CAppl* CreateAppl();
[[nodiscard]] bool ConfirmExit();
[[nodiscard]] bool ConfirmChangeAfterSend(int flag);
[[nodiscard]] bool HasFiscalPartner();
void SetLeveranciersCode(const GomValue& value);
void SetVersieNummer(const GomValue& value);
char GetBeheerKeuze();
[[nodiscard]] bool ExecuteProductCommand(ProductCommand command);

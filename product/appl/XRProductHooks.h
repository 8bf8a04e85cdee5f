#pragma once
// The product hooks of this product (see core/appl/ProductHooks.h). The program's entry registers
// them (ApplSeams().productHooks) before it starts the application object.
#include <memory>

#include "core/appl/ProductHooks.h"
#include "product/appl/XRCAppl.h"

class XRProductHooks : public ProductHooks {
 public:
  explicit XRProductHooks(ProductParts parts = {}) : parts_(std::move(parts)) {}

  // The product's application object, made with the parts. The hooks answer about the object
  // they made, for as long as it lives; before it and after it they have no data root.
  std::unique_ptr<CAppl> CreateAppl() override;
  // The object these hooks made while it lives, else null.
  XRCAppl* Application() const { return made_->object; }
  // Asks 15343 for a sent request; else 25514/25515 (complete, joint or not) or 25516/25517
  // (incomplete), then 15343.
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmExit() override;
  // Nothing is asked on the send screens. Elsewhere the rule of product/send/ChangeAfterSend.h
  // decides from what was filed and whose request the edit under way reaches: a request sent as
  // a whole asks the edition's question, and a yes with flag 0 clears both persons' send state;
  // of a joint request filed for one person only a change reaching that person asks, and a yes
  // with flag 0 clears only that person's.
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmChangeAfterSend(int flag) override;
  [[nodiscard, gnu::warn_unused_result]] bool HasFiscalPartner() override;
  void SetLeveranciersCode(const GomValue& value) override;
  void SetVersieNummer(const GomValue& value) override;
  char GetBeheerKeuze() override;
  // kConfirmChange: ConfirmChangeAfterSend(1); kBrowserNotStarted: the browser is not started
  // after a send; kCopySigningAddress: the signing address to the clipboard; any other number:
  // true.
  [[nodiscard, gnu::warn_unused_result]] bool ExecuteProductCommand(
      ProductCommand command) override;

  // Shared by the hooks and the object they made, which empties it as it goes: whichever of the
  // two goes first, the other never reaches a gone one.
  struct MadeApplication {
    XRCAppl* object = nullptr;
  };

 private:
  CGOM* Root() const;

  ProductParts parts_;
  std::shared_ptr<MadeApplication> made_ = std::make_shared<MadeApplication>();
};

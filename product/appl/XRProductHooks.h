#pragma once
// The product hooks of this product (see core/appl/ProductHooks.h). The program's entry registers
// them with RegisterProductHooks before it starts the application object.
#include "core/appl/ProductHooks.h"

class XRProductHooks : public ProductHooks {
 public:
  std::unique_ptr<CAppl> CreateAppl() override;
  // Asks 15343 for a sent request; else 25514/25515 (complete, joint or not) or 25516/25517
  // (incomplete), then 15343.
  bool ConfirmExit() override;
  // Nothing is asked on the send screens or when the request was not sent; otherwise the
  // question of the edition; a yes with flag 0 clears both persons' send state.
  bool ConfirmChangeAfterSend(int flag) override;
  bool HasFiscalPartner() override;
  void SetLeveranciersCode(const GomValue& value) override;
  void SetVersieNummer(const GomValue& value) override;
  int ResolveAangeverSofiPath(int* component, int* member) override;
  char GetBeheerKeuze() override;
  // 10: ConfirmChangeAfterSend(1); 802: the browser is not started after a send; 803: the
  // signing address to the clipboard; any other number: true.
  bool ExecuteProductCommand(int command) override;
};

// Registers the product's hooks (one instance for the program's life).
void RegisterProductHooks();

#include "core/iface/ProgressDialogImp.h"

namespace {

ProgressDialogImp* currentDialog = nullptr;

}  // namespace

ProgressDialogImp* CurrentProgressDialog(int dialogKind) {
  if (currentDialog != nullptr) currentDialog->SetHelpTopic(dialogKind);
  return currentDialog;
}

void SetCurrentProgressDialog(ProgressDialogImp* dialog) { currentDialog = dialog; }

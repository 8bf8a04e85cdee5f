#include "core/iface/ProgressDialogImp.h"

#include "core/util/ProgramContext.h"

ProgressDialogImp* CurrentProgressDialog(int dialogKind) {
  ProgressDialogImp* dialog = Program().progressDialog;
  if (dialog != nullptr) dialog->SetHelpTopic(dialogKind);
  return dialog;
}

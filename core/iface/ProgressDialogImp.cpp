/*
 * Hands out the current progress dialog, giving it the dialog kind as its help topic.
 */
#include "core/iface/ProgressDialogImp.h"

#include "core/iface/IfaceSeams.h"

ProgressDialogImp* CurrentProgressDialog(int dialogKind) {
  ProgressDialogImp* dialog = IfaceSeams().progressDialog;
  if (dialog != nullptr) dialog->SetHelpTopic(dialogKind);
  return dialog;
}

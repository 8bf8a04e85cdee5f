#pragma once
// The free functions of the application facade: the entry points through which the form engine,
// the product layer and the user interface reach the undo log, the GOM access layer, the person
// selection, the sent state and the file manager's choice. (Included by CAppl.h.)
#include <string>
#include <string_view>

#include "core/gom/GomHost.h"
#include "core/values/GomValue.h"

class BaseController;

// --- undo log ------------------------------------------------------------------------------------
// The old value logged for the pair in the innermost frame; Unset when none or no frame is open.
GomValue GetValueBeforeChange(int component, int member);
// With an open frame, asks the current screen whether it may be left; true without a frame.
[[nodiscard]] bool ConfirmLeaveTransaction();

// --- GOM access ----------------------------------------------------------------------------------
std::string GetMemberPath(int component, int member);
// The maximum length of the member's value read with force when it is a Text; else 0.
[[nodiscard]] bool IsComponentApplicable(int component);

// --- person selection ----------------------------------------------------------------------------
// False without an application object.
[[nodiscard]] bool SelectPerson(Person person);
[[nodiscard]] bool SelectTaxpayer();
[[nodiscard]] bool SelectPartner();
// False when no person has that key.
[[nodiscard]] bool SelectPersonByKey(std::string_view key);
[[nodiscard]] bool IsPersonSelected(Person person);
[[nodiscard]] bool IsTaxpayerSelected();
[[nodiscard]] bool IsPartnerSelected();
// The current person's name; nothing when out is null.
void GetSelectedPersonName(std::string* out);
// The taxpayer's name (cut to 15 characters and "..." when longer), " en ", the partner's name.
std::string GetBothPersonNames();
// The names as the root answers them (empty without a root).
std::string PersonName(Person person);
std::string TaxpayerName();
std::string PartnerName();

// --- sent state ----------------------------------------------------------------------------------
// set true: stores value in the sent flag, true. set false: guards a change of a stored member;
// value 0 answers the flag; a clear flag or no open transaction answers true; otherwise asks the
// product (ConfirmChangeAfterSend(0)): no gives false, yes clears the flag and gives true.
[[nodiscard]] bool GuardSentState(bool set, int value);
[[nodiscard]] bool IsSentFlagSet();

// --- files ---------------------------------------------------------------------------------------
// The file manager's choice. result: 0 unchanged, 1 an existing file opened, 2 a new return.
[[nodiscard]] bool OpenSelectedFile(std::string_view name, int* result);
// At exit: frees the calculation cache and deletes the root; true.
[[nodiscard]] bool ReleaseDataModel();

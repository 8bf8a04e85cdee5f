#pragma once
// What a change of a request that was filed, wholly or in part, asks and clears. The product's
// sent-state hook (XRProductHooks::ConfirmChangeAfterSend) reads the record from the tree and
// whose data the change reaches, asks the question this gives and clears what it names; the rule
// itself is a plain function.
//
//   nothing filed                        nothing is asked, nothing cleared
//   the whole request filed              any change asks; a yes clears the request's done mark
//                                        and both persons' accepted sends
//   one person of a joint request filed  (a send that failed at the second person) only a change
//                                        that reaches that person asks, and a yes clears only
//                                        that person's accepted send; a change of the other asks
//                                        nothing: the other is filed at the next send in any
//                                        case, and the filed one is not filed again with the
//                                        same content
#include <array>

#include "core/gom/GomHost.h"
#include "core/text/MessageNumber.h"

// What is recorded of the request's filing.
struct SendRecord {
  bool done = false;           // the request was sent as a whole (the filer's bDone)
  bool joint = false;          // the partner files too
  bool filerAccepted = false;  // each person's bVerzendOk
  bool partnerAccepted = false;
};

// Whose request a change reaches: a member below one person's request that person's, a member of
// a part both persons share (or one outside both requests) both.
struct ChangedPersons {
  bool filer = true;
  bool partner = true;
};

enum class SendClearing {
  kNothing,
  kFiledPerson,   // the one person filed: that person's accepted send (and the done mark)
  kWholeRequest,  // the done mark and both persons' accepted sends
};

struct ChangeAfterSendRule {
  bool ask = false;
  // The numbered texts of the question, joined in order; 0 stands for none.
  std::array<MessageNumber, 4> question{};
  SendClearing clearing = SendClearing::kNothing;
  Person filed = Person::kTaxpayer;  // with kFiledPerson: whose send is cleared
};

// The whole request counts as filed when it is done, or when every person of it is accepted (the
// filer, and the partner on a joint request). Its question is the edition's (25511/25512, PIN
// 25520/25521 with 3110 and 15235, then 15346). The question about one person's part names which
// part was filed (25522 the filer's, 25523 the partner's) in place of the first line; in a PIN
// edition it goes on with whose PIN that part went with (3110 the filer's, 25524 the partner's)
// and a print of that part (25525), then 15346.
ChangeAfterSendRule RuleForChange(const SendRecord& record, ChangedPersons changed,
                                  bool pinEdition);

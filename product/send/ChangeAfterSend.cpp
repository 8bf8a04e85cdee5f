#include "product/send/ChangeAfterSend.h"

namespace {

// The question with its first line: the lines after it are the edition's.
std::array<MessageNumber, 4> QuestionAfter(MessageNumber first, bool pinEdition) {
  if (pinEdition) return {first, 3110_msg, 15235_msg, 15346_msg};
  return {first, 15346_msg, 0, 0};
}

// The question about one person's part: in a PIN edition it says whose PIN that part went with
// (the partner's part went with the partner's) and keeps a print of that part, not of the whole
// request, of which the rest was never sent.
std::array<MessageNumber, 4> QuestionAfterPart(Person filed, bool pinEdition) {
  const MessageNumber first = filed == Person::kTaxpayer ? 25522_msg : 25523_msg;
  if (!pinEdition) return QuestionAfter(first, false);
  const MessageNumber pin = filed == Person::kTaxpayer ? 3110_msg : 25524_msg;
  return {first, pin, 25525_msg, 15346_msg};
}

}  // namespace

ChangeAfterSendRule RuleForChange(const SendRecord& record, ChangedPersons changed,
                                  bool pinEdition) {
  const bool wholeRequest =
      record.done || (record.filerAccepted && (!record.joint || record.partnerAccepted));
  if (wholeRequest) {
    const MessageNumber first = pinEdition ? (record.joint ? 25521_msg : 25520_msg)
                                           : (record.joint ? 25512_msg : 25511_msg);
    return {true, QuestionAfter(first, pinEdition), SendClearing::kWholeRequest};
  }
  // One person of a joint request is filed (never both: that is the whole request). Only a
  // change of what was filed is at stake.
  if (!record.joint) return {};
  const bool filerFiled = record.filerAccepted;
  if (!(filerFiled ? changed.filer : record.partnerAccepted && changed.partner)) return {};
  const Person filed = filerFiled ? Person::kTaxpayer : Person::kPartner;
  return {true, QuestionAfterPart(filed, pinEdition), SendClearing::kFiledPerson, filed};
}

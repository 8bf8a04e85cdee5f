#include "product/send/ChangeAfterSend.h"

namespace {

// The question with its first line: the lines after it are the edition's.
std::array<MessageNumber, 4> QuestionAfter(MessageNumber first, bool pinEdition) {
  if (pinEdition) return {first, 3110_msg, 15235_msg, 15346_msg};
  return {first, 15346_msg, 0, 0};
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
  const MessageNumber first = filerFiled ? 25522_msg : 25523_msg;
  return {true, QuestionAfter(first, pinEdition), SendClearing::kFiledPerson,
          filerFiled ? Person::kTaxpayer : Person::kPartner};
}

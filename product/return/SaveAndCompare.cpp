// The save-and-compare actions of a request (XRCAangifte.h): the screens run ACTSaveValues when a
// person's questions are entered, and the checks when they are left, so that a change of the
// partner situation resets what hangs on it, with the user's consent.
#include "core/appl/ApplFacade.h"
#include "core/components/CSoFiNp.h"
#include "core/components/ComponentValues.h"
#include "core/components/GenericValues.h"
#include "core/components/ModelHost.h"
#include "core/iface/MessageSink.h"
#include "product/return/ChildReads.h"
#include "product/return/XRCAangifte.h"
#include "product/root/XRCGOM.h"

namespace {

namespace path = product_path;

GomValue Bool(bool b) { return GomValue::FromBool(b); }

// A yes/no question shown at once; the user's answer.
MessageAnswer Ask(MessageNumber number) {
  QueuedMessage question;
  question.kind = MessageKind::kWarning;
  question.buttonSet = ButtonSet::kYesNo;
  question.text = ModelMessageText(number);
  return CurrentMessageSink().ShowNow(question);
}

}  // namespace

GomValue XRCAangifte::AlAanslagAnswer() {
  return MemberAt(*this, path::kAssessedAlready, EmptyChar());
}

void XRCAangifte::SnapshotAnswers() {
  XRCGOM* root = ProductRootOf(*this);
  XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
  if (filer == nullptr) return;
  AnswerSnapshot& snapshot = root->Snapshot();
  for (std::size_t i = 0; i < path::kCohabitationQuestions.size(); ++i) {
    snapshot.cohabitation[i] = AnsweredYesAt(*filer, path::kCohabitationQuestions[i]);
  }
  for (std::size_t i = 0; i < path::kQuestionCheckPairs.size(); ++i) {
    const path::QuestionCheckPair& pair = path::kQuestionCheckPairs[i];
    snapshot.pairs[i] = {SelectedAt(*filer, pair.question), SelectedAt(*filer, pair.check)};
  }
}

GomValue XRCAangifte::ACTSaveValues() {
  XRCGOM* root = ProductRootOf(*this);
  if (root == nullptr) return Bool(true);
  SetWasDone(Read(bDone_).IsTrue());
  AnswerSnapshot& snapshot = root->Snapshot();
  if (!snapshot.taken) {
    snapshot.fiscalPartner = root->HeeftFiscalePartner().IsTrue();
    snapshot.taken = true;
  }
  savedJointRequest_ = root->IsGezamenlijkVerzoek().IsTrue();
  savedAlAanslagAnswer_ = AlAanslagAnswer().IsTrue();
  SnapshotAnswers();
  return Bool(true);
}

GomValue XRCAangifte::ACTResetWasDoneFlag() {
  SetWasDone(false);
  return Bool(true);
}

GomValue XRCAangifte::ACTCheckPartnerOpnieuw() {
  XRCGOM* root = ProductRootOf(*this);
  XRCPartner* partner = root != nullptr ? root->PartnerRequest() : nullptr;
  if (!IsDeclarant() || partner == nullptr || !Read(partner->bDone_).IsTrue() ||
      !AppliesAt(*this, path::kCohabitation)) {
    return Bool(true);
  }
  const AnswerSnapshot& snapshot = root->Snapshot();
  bool same = true;
  for (std::size_t i = 0; i < path::kCohabitationQuestions.size(); ++i) {
    same =
        same && AnsweredYesAt(*this, path::kCohabitationQuestions[i]) == snapshot.cohabitation[i];
  }
  if (same) return Bool(true);
  switch (Ask(5401_msg)) {
    case MessageAnswer::kYes:
      WriteForUser(partner->bDone_, Bool(false));  // the partner's answers are to be checked again
      return Bool(true);
    case MessageAnswer::kNo:
      return Bool(true);
    default:
      return Bool(false);
  }
}

GomValue XRCAangifte::WRNResetPartner() {
  CSoFiNp* soFi = SoFi();
  if (soFi == nullptr) return Bool(true);
  const GomValue current = Read(soFi->sNr_);
  const GomValue old = GetValueBeforeChange(soFi->Index(), soFi->MemberIndexOf(soFi->sNr_));
  if (old.IsEmpty() || ValueEquals(old, current)) return Bool(true);  // a first entry, or no change
  if (Ask(5405_msg) != MessageAnswer::kYes) return Bool(false);
  ResetPartnerData();
  return Bool(true);
}

void XRCAangifte::ResetPartnerData() {
  XRCGOM* root = ProductRootOf(*this);
  XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
  XRCPartner* partner = root != nullptr ? root->PartnerRequest() : nullptr;
  if (filer == nullptr || partner == nullptr) return;
  for (const ReadPath& page : path::kPartnerBox1Resets) ResetAt(*partner, page);
  for (const ReadPath& page : path::kSharedResets) ResetAt(*filer, page);
  for (const ReadPath& page : path::kPartnerOtherResets) ResetAt(*partner, page);
  if (!root->IsGezamenlijkVerzoek().IsTrue()) return;
  // A shared question only the partner had ticked goes with the partner.
  for (const path::QuestionCheckPair& pair : path::kQuestionCheckPairs) {
    if (!SelectedAt(*filer, pair.check)) ResetAt(*filer, pair.question);
  }
}

GomValue XRCAangifte::ACTPersoonCheck() {
  XRCGOM* root = ProductRootOf(*this);
  XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
  if (filer == nullptr) return Bool(true);

  // 1. The person said only now that an assessment came already: the other situations again.
  if (!savedAlAanslagAnswer_ && ValueEquals(AlAanslagAnswer(), Bool(true))) {
    // Without the page (not there yet) there is no done mark to clear.
    [[maybe_unused]] const bool cleared = WriteMemberAt(*filer, path::kOverSitDone, Bool(false));
  }

  // 2. The fiscal partner changed: the joint pages are emptied, with consent when one was done.
  if (IsDeclarant()) {
    AnswerSnapshot& snapshot = root->Snapshot();
    snapshot.taken = false;
    if (snapshot.fiscalPartner != root->HeeftFiscalePartner().IsTrue()) {
      bool anyDone = false;
      for (const ReadPath& done : path::kJointPageDoneMarks) {
        anyDone = anyDone || MemberAt(*filer, done, GomValue()).IsTrue();
      }
      if (anyDone && !AskWarningMessages({5402_msg, 2404_msg})) return Bool(false);
      for (const ReadPath& done : path::kJointPageDoneMarks) ResetAt(*filer, done);
    }
  }

  // 3. A partner too young for a notarial contract makes the filer's answers incomplete.
  if (!IsDeclarant() && WRNTeJongVoorNotarieel().IsTrue()) WriteForUser(filer->bDone_, Bool(false));

  // 4. The request is no longer joint.
  if (savedJointRequest_ && root->IsGezamenlijkVerzoek().IsEmptyOrFalse()) ClearDroppedQuestions();
  return Bool(true);
}

void XRCAangifte::ClearDroppedQuestions() {
  XRCGOM* root = ProductRootOf(*this);
  XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
  if (filer == nullptr) return;
  const AnswerSnapshot& snapshot = root->Snapshot();
  bool box1Cleared = false;
  bool otherCleared = false;
  for (std::size_t i = 0; i < path::kQuestionCheckPairs.size(); ++i) {
    const path::QuestionCheckPair& pair = path::kQuestionCheckPairs[i];
    if (!snapshot.pairs[i].questionSelected || snapshot.pairs[i].checkSelected) continue;
    if (!WriteMemberAt(*filer, pair.question, Bool(false))) continue;  // not there yet
    (pair.onBox1 ? box1Cleared : otherCleared) = true;
  }
  // The pages of a cleared question are to be checked again (a page not there yet has no mark).
  if (box1Cleared) {
    [[maybe_unused]] const bool unticked = WriteMemberAt(*filer, path::kWagesDone, Bool(false));
  }
  if (otherCleared) {
    [[maybe_unused]] const bool unticked =
        WriteMemberAt(*filer, path::kSpecialSituationsDone, Bool(false));
  }
}

// The save-and-compare actions of a request (XRCAangifte.h): the screens run ACTSaveValues when a
// person's questions are entered, and the checks when they are left, so that a change of the
// partner situation resets what hangs on it, with the user's consent.
#include <array>
#include <string>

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

GomValue Bool(bool b) { return GomValue::FromBool(b); }

std::string Join(std::string_view a, std::string_view b) {
  return std::string(a) + "." + std::string(b);
}

std::string CohabitationPath(std::string_view question) {
  return Join("burgerlijkeStaat.samenwonend", question);
}

// A yes/no question shown at once; the user's answer.
MessageAnswer Ask(MessageNumber number) {
  QueuedMessage question;
  question.kind = MessageKind::kWarning;
  question.buttonSet = ButtonSet::kYesNo;
  question.text = ModelMessageText(number);
  return CurrentMessageSink().ShowNow(question);
}

// The joint components whose done marks hang on the fiscal partner, under the filer.
constexpr std::array<std::string_view, 4> kJointPages = {"box1.eigenWoning", "box2", "box3",
                                                         "aftrek"};

// What of the partner's request is emptied when the partner changed, in this order: paths below
// the partner's request, then the shared ones (below the filer's), then the partner's again.
constexpr std::array<std::string_view, 13> kPartnerBox1Resets = {
    "box1.loon",
    "box1.loonCheck",
    "box1.levensloopCheck",
    "box1.afkoopsommenCheck",
    "box1.loonBuitenlandCheck",
    "box1.inkomenOverig",
    "box1.inkomenOverigCheck",
    "box1.inkomenZakelijk",
    "box1.winstOndernemingCheck",
    "box1.inkomenOverigWerkCheck",
    "box1.inkomenBeschikbaarCheck",
    "box1.reisAftrekLijfrente",
    "box1.reisAftrekLijfrenteCheck",
};
constexpr std::array<std::string_view, 5> kSharedResets = {
    "box1.eigenWoning", "box1.eigenWoningVraag", "box2", "box3", "aftrek",
};
constexpr std::array<std::string_view, 9> kPartnerOtherResets = {
    "oversit.dubbelBel",
    "oversit.dubbelBelCheck",
    "oversit.compRegeling",
    "oversit.bijzondereSituaties",
    "oversit.bijzondereSituatiesCheck",
    "oversit.teVerBedragenAfwijkendeLH.teVerrekenBedragen",
    "oversit.teVerrekenBedragenCheck",
    "korting",
    "zvw",
};

}  // namespace

GomValue XRCAangifte::AlAanslagAnswer() {
  return MemberAt(*this, "persoon.alAanslagVraag", "cAntwoord", EmptyChar());
}

void XRCAangifte::SnapshotAnswers() {
  XRCGOM* root = ProductRootOf(*this);
  XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
  if (filer == nullptr) return;
  AnswerSnapshot& snapshot = root->Snapshot();
  for (std::size_t i = 0; i < kCohabitationQuestions.size(); ++i) {
    snapshot.cohabitation[i] = AnsweredYesAt(*filer, CohabitationPath(kCohabitationQuestions[i]));
  }
  for (std::size_t i = 0; i < kQuestionCheckPairs.size(); ++i) {
    const QuestionCheckPair& pair = kQuestionCheckPairs[i];
    snapshot.pairs[i] = {SelectedAt(*filer, Join(pair.page, pair.question)),
                         SelectedAt(*filer, Join(pair.page, pair.check))};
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
      !AppliesAt(*this, "burgerlijkeStaat.samenwonend")) {
    return Bool(true);
  }
  const AnswerSnapshot& snapshot = root->Snapshot();
  bool same = true;
  for (std::size_t i = 0; i < kCohabitationQuestions.size(); ++i) {
    same = same && AnsweredYesAt(*this, CohabitationPath(kCohabitationQuestions[i])) ==
                       snapshot.cohabitation[i];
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
  for (std::string_view path : kPartnerBox1Resets) ResetAt(*partner, path);
  for (std::string_view path : kSharedResets) ResetAt(*filer, path);
  for (std::string_view path : kPartnerOtherResets) ResetAt(*partner, path);
  if (!root->IsGezamenlijkVerzoek().IsTrue()) return;
  // A shared question only the partner had ticked goes with the partner.
  for (const QuestionCheckPair& pair : kQuestionCheckPairs) {
    if (!SelectedAt(*filer, Join(pair.page, pair.check))) {
      ResetAt(*filer, Join(pair.page, pair.question));
    }
  }
}

GomValue XRCAangifte::ACTPersoonCheck() {
  XRCGOM* root = ProductRootOf(*this);
  XRCAangifte* filer = root != nullptr ? root->Filer() : nullptr;
  if (filer == nullptr) return Bool(true);

  // 1. The person said only now that an assessment came already: the other situations again.
  if (!savedAlAanslagAnswer_ && ValueEquals(AlAanslagAnswer(), Bool(true))) {
    // Without the page (not there yet) there is no done mark to clear.
    [[maybe_unused]] const bool cleared = WriteMemberAt(*filer, "oversit", "bDone", Bool(false));
  }

  // 2. The fiscal partner changed: the joint pages are emptied, with consent when one was done.
  if (IsDeclarant()) {
    AnswerSnapshot& snapshot = root->Snapshot();
    snapshot.taken = false;
    if (snapshot.fiscalPartner != root->HeeftFiscalePartner().IsTrue()) {
      bool anyDone = false;
      for (std::string_view page : kJointPages) {
        anyDone = anyDone || MemberAt(*filer, page, "bDone", GomValue()).IsTrue();
      }
      if (anyDone && !AskWarningMessages({5402_msg, 2404_msg})) return Bool(false);
      for (std::string_view page : kJointPages) ResetAt(*filer, page);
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
  for (std::size_t i = 0; i < kQuestionCheckPairs.size(); ++i) {
    const QuestionCheckPair& pair = kQuestionCheckPairs[i];
    if (!snapshot.pairs[i].questionSelected || snapshot.pairs[i].checkSelected) continue;
    if (!WriteMemberAt(*filer, Join(pair.page, pair.question), "bGeselecteerd", Bool(false))) {
      continue;  // not there yet
    }
    (pair.page == "box1" ? box1Cleared : otherCleared) = true;
  }
  // The pages of a cleared question are to be checked again (a page not there yet has no mark).
  if (box1Cleared) {
    [[maybe_unused]] const bool unticked = WriteMemberAt(*filer, "box1.loon", "bDone", Bool(false));
  }
  if (otherCleared) {
    [[maybe_unused]] const bool unticked =
        WriteMemberAt(*filer, "oversit.bijzondereSituaties", "bDone", Bool(false));
  }
}

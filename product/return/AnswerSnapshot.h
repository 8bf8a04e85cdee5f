#pragma once
// The answers a request remembers when a person's questions are entered (ACTSaveValues), so that
// leaving them can tell what changed (ACTPersoonCheck, ACTCheckPartnerOpnieuw, WRNResetPartner):
// whether there was a fiscal partner, the nine cohabitation answers, and for twelve questions
// shared by both persons whether the question and the filer's own check were selected (the
// questions are product_path::kCohabitationQuestions and kQuestionCheckPairs). One per program,
// held by the root; memory only.
#include <array>

#include "product/root/ProductPaths.h"

struct AnswerSnapshot {
  struct PairState {
    bool questionSelected = false;
    bool checkSelected = false;
  };

  // The root's fiscal-partner test; written only while `taken` is clear, which it then sets.
  bool fiscalPartner = false;
  bool taken = false;
  std::array<bool, product_path::kCohabitationQuestions.size()> cohabitation{};
  std::array<PairState, product_path::kQuestionCheckPairs.size()> pairs{};
};

#pragma once
// The answers a request remembers when a person's questions are entered (ACTSaveValues), so that
// leaving them can tell what changed (ACTPersoonCheck, ACTCheckPartnerOpnieuw, WRNResetPartner):
// whether there was a fiscal partner, the nine cohabitation answers, and for twelve questions
// shared by both persons whether the question and the filer's own check were selected. One per
// program, held by the root; memory only.
#include <array>
#include <string_view>

// The cohabitation questions under burgerlijkeStaat.samenwonend.
// ORDER: the snapshot's order.
inline constexpr std::array<std::string_view, 9> kCohabitationQuestions = {
    "notarielContract",
    "samenKind",
    "erkendKind",
    "partnerPensioen",
    "eigenWoning",
    "minderjarigKindVraag",
    "dezelfdePersoonFipa",
    "elkaarsFiscPartnerVraag",
    "opgenomenVerzorgingVraag",
};

// A question shared by both persons and the filer's own check of it, both under one page.
struct QuestionCheckPair {
  std::string_view page;  // "box1" or "oversit"
  std::string_view question;
  std::string_view check;
};

// ORDER: the snapshot's order.
inline constexpr std::array<QuestionCheckPair, 12> kQuestionCheckPairs = {{
    {"box1", "loonVraag", "loonCheck"},
    {"box1", "levensloopVraag", "levensloopCheck"},
    {"box1", "afkoopsommenVraag", "afkoopsommenCheck"},
    {"box1", "loonBuitenlandVraag", "loonBuitenlandCheck"},
    {"box1", "winstOndernemingVraag", "winstOndernemingCheck"},
    {"box1", "inkomenOverigWerkVraag", "inkomenOverigWerkCheck"},
    {"box1", "inkomenBeschikbaarVraag", "inkomenBeschikbaarCheck"},
    {"box1", "inkomenOverigVraag", "inkomenOverigCheck"},
    {"box1", "reisAftrekLijfrenteVraag", "reisAftrekLijfrenteCheck"},
    {"oversit", "dubbelBelVraag", "dubbelBelCheck"},
    {"oversit", "bijzondereSituatiesVraag", "bijzondereSituatiesCheck"},
    {"oversit", "teVerrekenBedragenVraag", "teVerrekenBedragenCheck"},
}};

struct AnswerSnapshot {
  struct PairState {
    bool questionSelected = false;
    bool checkSelected = false;
  };

  // The root's fiscal-partner test; written only while `taken` is clear, which it then sets.
  bool fiscalPartner = false;
  bool taken = false;
  std::array<bool, kCohabitationQuestions.size()> cohabitation{};
  std::array<PairState, kQuestionCheckPairs.size()> pairs{};
};

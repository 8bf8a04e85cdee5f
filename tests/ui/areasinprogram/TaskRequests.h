#pragma once
// The small requests that open the task screens a request of every income does not: each the
// smallest request in which its task applies, the pages before it accepted where the task waits
// for them, the send recorded where it waits for that; and the helpers that bring the running
// program there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/appl/CAppl.h"
#include "core/gom/CalcCache.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/screens/MainController.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/views/BaseView.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/areasinprogram/WorkedCase.h"

namespace task_requests {

enum class Then {
  kNothing,
  kPagesAccepted,  // every page before the task accepted
  kEveryTaskDone,  // every task accepted, the outcome read
  kSent,           // and the request sent
};

struct TaskRequest {
  const char* name;
  const char* task;  // its identifier
  const char* file;  // the worked case the request starts from
  std::vector<std::pair<std::string, std::string>> extra = {};
  Then then = Then::kNothing;
  const char* edition = nullptr;  // the installation's edition; null: the shipped one
};

inline void PrintTo(const TaskRequest& request, std::ostream* out) { *out << request.name; }

// The answers the single filer's pages ask besides the worked case's own.
inline std::vector<std::pair<std::string, std::string>> RestOfTheSingleRequest() {
  return {{"aangever.box3.bezittingenVraag.cAntwoord", "N"},
          {"aangever.box3.beleggingenVraag.cAntwoord", "N"},
          {"aangever.korting.kindGeborenNaVraag.cAntwoord", "N"},
          {"aangever.korting.alleenstaand.kindGeborenTussenNaVraag.cAntwoord", "N"},
          {"aangever.korting.jongGehandicaptenkortingVraag.cAntwoord", "N"}};
}

// The credits' questions the couple's worked case leaves open, answered for both.
inline std::vector<std::pair<std::string, std::string>> RestOfTheCouplesRequest() {
  return {{"aangever.korting.kindGeborenNaVraag.cAntwoord", "N"},
          {"aangever.korting.ouderschapsVerlofKortingVraag.cAntwoord", "N"},
          {"aangever.korting.jongGehandicaptenkortingVraag.cAntwoord", "N"},
          {"partner.korting.kindGeborenNaVraag.cAntwoord", "N"},
          {"partner.korting.ouderschapsVerlofKortingVraag.cAntwoord", "N"},
          {"partner.korting.jongGehandicaptenkortingVraag.cAntwoord", "N"}};
}

// A row of income from Belgium in the double taxation's box 1 of the person.
inline std::vector<std::pair<std::string, std::string>> WithBelgianIncome(
    const std::string& person, std::vector<std::pair<std::string, std::string>> lines) {
  const std::string box1 = person + ".oversit.dubbelBel.dubbelBelBox1.";
  const std::string row = box1 + "vrijstelling.regels(0).";
  lines.insert(lines.begin(), {"aangever.oversit.dubbelBelVraag.bGeselecteerd", "J"});
  for (auto& line : std::vector<std::pair<std::string, std::string>>{
           {person + ".oversit.dubbelBel.bDubbelBelBox1", "J"},
           {box1 + "bOverigGeselecteerd", "J"},
           {row + "sOmschrijving", "Huur appartement Gent"},
           {row + "wBedrag", "1000"},
           {row + "land.sAntwoord", "BEL"},
           {person + ".oversit.dubbelBel.inkomenUitBuitenlandVraag.cAntwoord", "J"}})
    lines.push_back(std::move(line));
  return lines;
}

constexpr char kSingle[] = "single_employee.case";
constexpr char kCouple[] = "couple_division.case";
constexpr char kPinEdition[] = "QZOL";

// Alimony received: income without wage tax withheld for the contribution.
inline std::vector<std::pair<std::string, std::string>> WithAlimony(const std::string& person) {
  return {{"aangever.box1.inkomenOverigVraag.bGeselecteerd", "J"},
          {person + ".box1.inkomenOverigCheck.bGeselecteerd", "J"},
          {person + ".box1.inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag", "50"}};
}

inline std::vector<std::pair<std::string, std::string>> WithSection(const std::string& person,
                                                                    const std::string& section) {
  return {{"aangever.oversit." + section + "Vraag.bGeselecteerd", "J"},
          {person + ".oversit." + section + "Check.bGeselecteerd", "J"}};
}

inline std::vector<TaskRequest> TaskRequests() {
  std::vector<std::pair<std::string, std::string>> rest = RestOfTheSingleRequest();
  return {
      {"Credits", "aangever.korting:0:KORTING", kSingle, rest, Then::kPagesAccepted},
      {"PartnersCredits",
       "partner.korting:1:KORTING",
       kCouple,
       {{"partner.korting.kindGeborenNaVraag.cAntwoord", "N"},
        {"partner.korting.jongGehandicaptenkortingVraag.cAntwoord", "N"}},
       Then::kPagesAccepted},
      {"DoubleTaxation", "aangever.oversit.dubbelBel:0:DUBBEL", kSingle,
       WithSection("aangever", "dubbelBel")},
      {"SpecialSituations", "aangever.oversit.bijzondereSituaties:0:BIJZSIT", kSingle,
       WithSection("aangever", "bijzondereSituaties")},
      {"AmountsToSettle", "aangever.oversit.teVerBedragenAfwijkendeLH:0:VERBDRG", kSingle,
       WithSection("aangever", "teVerrekenBedragen")},
      {"PartnersDoubleTaxation", "partner.oversit.dubbelBel:1:DUBBEL", kCouple,
       WithSection("partner", "dubbelBel")},
      {"PartnersSpecialSituations", "partner.oversit.bijzondereSituaties:1:BIJZSIT", kCouple,
       WithSection("partner", "bijzondereSituaties")},
      {"PartnersAmountsToSettle", "partner.oversit.teVerBedragenAfwijkendeLH:1:VERBDRG", kCouple,
       WithSection("partner", "teVerrekenBedragen")},
      {"Compensation", "aangever.oversit.compRegeling:0:COMPREG", kSingle,
       WithBelgianIncome("aangever", {})},
      {"PartnersCompensation", "partner.oversit.compRegeling:1:COMPREG", kCouple,
       WithBelgianIncome("partner", {{"partner.oversit.dubbelBelCheck.bGeselecteerd", "J"}})},
      {"Contribution", "aangever.zvw:0:ZVW", kSingle, WithAlimony("aangever")},
      {"PartnersContribution", "partner.zvw:1:ZVW", kCouple, WithAlimony("partner")},
      {"Send", "aangever.verzend:0:VERZEND", kSingle, rest, Then::kEveryTaskDone},
      {"SendWithThePin", "aangever.verzend:0:VERZEPIN", kSingle, rest, Then::kEveryTaskDone,
       kPinEdition},
      {"Closing", "aangever.afsluiting:0:AFSLUIT", kSingle, rest, Then::kSent},
  };
}

inline TaskController* TaskOf(const std::string& identifier) {
  for (TaskController* task : ProgramMainScreen()->Tasks()->Tasks())
    if (task->Identifier() == identifier) return task;
  return nullptr;
}

// Accepts every open page not done yet, as a user going on with "Verder" does, until none is
// left; the outcome and the sending stay open, and a page that keeps refusing is passed over.
inline void AcceptOpenTasks() {
  MainController& main = *ProgramMainScreen();
  std::vector<TaskController*> refused;
  for (int pass = 0; pass < 5; ++pass) {
    bool accepted = false;
    for (TaskController* task : main.Tasks()->Tasks()) {
      const std::string& screen = task->ScreenName();
      if (!task->IsOpenable() || task->DataRef() == nullptr || task->DataRef()->IsTrue() ||
          screen == "OVERZ" || screen == "VERZEND" || screen == "VERZEPIN" ||
          std::ranges::find(refused, task) != refused.end())
        continue;
      ASSERT_TRUE(main.GotoTask(task)) << task->Identifier();
      if (main.Accept())
        accepted = true;
      else
        refused.push_back(task);
    }
    if (!accepted) return;
  }
}

// Fills the request in and brings it to where its task opens; the program runs already.
inline void PrepareRequest(const TaskRequest& request) {
  if (request.edition != nullptr) {
    GetApplication()->SetEditionCode(request.edition);
    CalcCache::Instance().InvalidateAll();  // the edition is asked again
  }
  const auto fill = [&request] {
    FillWorkedCase(request.file);
    for (const auto& [path, value] : request.extra) SetMember(path, value);
    KeepFilledRequest();
  };
  fill();
  if (request.then == Then::kNothing) return;
  // The filer's page accepted clears the partner's name: the values once more, as the user
  // types them on the partner's page after the filer's.
  AcceptOpenTasks();
  fill();
  AcceptOpenTasks();
  if (request.then == Then::kPagesAccepted) return;
  MainController& main = *ProgramMainScreen();
  TaskController* outcome = TaskOf("aangever.overzicht:0:OVERZ");
  ASSERT_NE(outcome, nullptr);
  ASSERT_TRUE(main.GotoTask(outcome));
  if (request.then != Then::kSent) return;
  // The send as the sending screen records it.
  SetMember("aangever.verzend.bDone", "J");
  SetMember("aangever.verzend.bVerzendOk", "J");
  ASSERT_TRUE(main.Accept());
  main.Tasks()->UpdateTaskStates(false);
}

}  // namespace task_requests

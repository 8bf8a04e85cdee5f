/*
 * Fills a worked case into the running program and finds tasks in its list. Every value goes
 * through SetMember, which resolves the member from the root, converts the UTF-8 text to
 * Windows-1252 and writes it between the member's change hooks as user input. FillWorkedCase,
 * FillDividingCouple and FillEveryScreen build on it; KeepFilledRequest then commits the main
 * screen's transaction and begins a new one.
 */
#include "tests/ui/areasinprogram/WorkedCase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string_view>

#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tools/calccase/CaseFile.h"

void SetMember(const std::string& path, const std::string& value) {
  // Paths come without the leading slash, so one is put in front; an unknown path fails the
  // assertion and returns before any hook or write runs.
  const MemberRef member = ResolveMember("/" + path);
  ASSERT_TRUE(member.Exists()) << path;
  member.BeforeChange();
  member.Write(GomValue::FromText(cp1252::FromUtf8(value)), MemberWriteMode::kUser);
  member.AfterChange();
}

void FillWorkedCase(const std::string& name) {
  SetMember("aangever.sNaam", "Jan de Vries");
  SetMember("aangever.soFi.sNr", "123456782");
  // Any case name without "single" also gets the partner's name and number.
  if (name.find("single") == std::string::npos) {
    SetMember("partner.sNaam", "Els de Vries");
    SetMember("partner.soFi.sNr", "111222333");
  }
  // A file that does not open reads as empty text.
  std::ifstream in(std::string(TARVALON_SOURCE_DIR) + "/tools/calccase/cases/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  const CaseParse parsed = ParseCaseText(text.str(), true);
  ASSERT_FALSE(parsed.lines.empty()) << name;
  for (const CaseLine& line : parsed.lines) SetMember(line.path, line.value);
}

void FillDividingCouple() {
  FillWorkedCase("both_earning_savings_divided.case");
  SetMember("aangever.burgerlijkeStaat.samenwonend.zelfdeAdres.cAntwoord", "J");
  SetMember("aangever.box1.bDone", "J");
}

// The first task in list order whose screen name matches and whose person is the partner exactly
// when `partner` is set.
TaskController* TaskOpening(std::string_view screen, bool partner) {
  for (TaskController* task : ProgramMainScreen()->Tasks()->Tasks())
    if (task->ScreenName() == screen && (task->GetPerson() == Person::kPartner) == partner)
      return task;
  return nullptr;
}

void KeepFilledRequest() {
  MainController& main = *ProgramMainScreen();
  main.CommitTransaction();
  // Without a content screen the new transaction begins with an empty name.
  main.BeginTransaction(Engine().screens->ContentScreenName().value_or(""));
  main.RefreshAreas(true, true);
}

namespace {

constexpr std::string_view kIncomes[] = {
    "loon",           "levensloop",         "afkoopsommen",      "vrijgesteldeInkomsten",
    "loonBuitenland", "winstOnderneming",   "inkomenOverigWerk", "inkomenBeschikbaar",
    "inkomenOverig",  "reisAftrekLijfrente"};

}  // namespace

void FillEveryScreen() {
  FillWorkedCase("both_earning_savings_divided.case");
  for (std::string_view income : kIncomes) {
    const std::string name(income);
    // The filer gets both the Vraag and Check flags ticked; the partner gets only Check.
    SetMember("aangever.box1." + name + "Vraag.bGeselecteerd", "J");
    SetMember("aangever.box1." + name + "Check.bGeselecteerd", "J");
    SetMember("partner.box1." + name + "Check.bGeselecteerd", "J");
  }
  SetMember("aangever.box1.eigenWoningVraag.bGeselecteerd", "J");
  SetMember("aangever.box1.bDone", "J");
  SetMember("partner.box1.bDone", "J");
  SetMember("aangever.box2.aanmBelang.wBedrag", "45000");
  for (std::string_view section :
       {"dubbelBel", "bijzondereSituaties", "teVerrekenBedragen", "afwijkendeLoonheffing"}) {
    // These four sections are asked for both persons alike.
    SetMember("aangever.oversit." + std::string(section) + "Vraag.bGeselecteerd", "J");
    SetMember("partner.oversit." + std::string(section) + "Vraag.bGeselecteerd", "J");
  }
}

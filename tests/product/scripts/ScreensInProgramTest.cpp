// The shipped screens in the running program, as its entry wires it (WireProgram, StartProgram,
// StartMainScreen) on the built resource folder with the recording platform factory, in a home
// of its own: a request is filled in through the screens' own fields (text typed into a field's
// control and left, a choice clicked, a box ticked, a row added with the "plus" button) and each
// screen is accepted with its OK, task after task, as a user does.
//   the worked cases of the case runner (tools/calccase/cases) filled in this way give the
//   runner's figures (their .expected files), and box 1 as a whole is done; every screen takes its
//   OK through the program's message queue, and no message shows that the case does not expect
//   a worked case set member by member, as the case runner sets it, is refused by the filer's
//   screen only on a question of that screen that applies and is open: the married couple's
//   joint address
//   the labels show the year's limits of the amounts file
//   the printed request shows what the screens took, section by section (a reviewed dump)
//   a value changed on one task's screen takes the done mark of another task that watches it;
//   the partner's details entered after the filer's leave the filer's task done
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/appl/CAppl.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/iface/IfaceSeams.h"
#include "core/root/CGOM.h"
#include "core/text/Cp1252.h"
#include "core/util/ProgramContext.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/controllers/ButtonController.h"
#include "formengine/controllers/ChoiceControllers.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/controllers/LabelControllers.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/views/BaseView.h"
#include "product/appl/ProgramWiring.h"
#include "tests/support/RecordingPlatformFactory.h"
#include "tools/calccase/CaseFile.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The member a path from the root names, as the tree writes its own path; empty when none.
std::string MemberPath(std::string_view path) {
  int component = -1;
  int member = -1;
  if (ResolveGomPath("/" + std::string(path), &component, &member, -1, nullptr) < 0 || member < 0)
    return {};
  return MemberPathText(component, member);
}

std::string BoundPath(const BaseController& controller) {
  const GOMREF* ref = controller.DataRef();
  return ref != nullptr && ref->Member() >= 0 ? MemberPathText(ref->Component(), ref->Member())
                                              : std::string();
}

// A member's value as the case runner prints it.
std::string ValueAt(std::string_view path) {
  int component = -1;
  int member = -1;
  if (ResolveGomPath("/" + std::string(path), &component, &member, -1, nullptr) < 0 || member < 0)
    return "<none>";
  return CaseValueText(GomValueAccess(component, member, GomValue(), true, nullptr));
}

std::vector<CaseLine> CaseLines(const std::string& file) {
  const CaseParse parsed = ParseCaseText(
      ReadFile(fs::path(TARVALON_SOURCE_DIR) / "tools" / "calccase" / "cases" / file), true);
  EXPECT_EQ(parsed.errors, std::vector<std::string>{}) << file;
  return parsed.lines;
}

void Collect(BaseController& node, std::vector<BaseController*>& out) {
  out.push_back(&node);
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) Collect(*child, out);
}

class ScreensInProgramTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { WireProgram(); }

  void SetUp() override {
    factory_.SetMessageResponder([this](const MessageDialog& dialog) {
      dialogs_.push_back(std::to_string(dialog.kind) + ": " + cp1252::ToUtf8(dialog.text));
      shown_.push_back(dialogs_.back());
      return 1;
    });
    running_ = true;
    ASSERT_TRUE(StartProgram(TARVALON_RESOURCE_DIR)) << Dialogs();
    ASSERT_TRUE(StartMainScreen()) << Dialogs();
  }

  void TearDown() override {
    if (!running_) return;
    StopProgram();
    ResetGomState();
  }

  static MainController& Main() {
    return *dynamic_cast<MainController*>(Engine().screens->MainScreen());
  }
  static std::vector<TaskController*> Tasks() { return Main().Tasks()->Tasks(); }
  static TaskController* Task(std::string_view identifier) {
    for (TaskController* task : Tasks())
      if (task->Identifier() == identifier) return task;
    ADD_FAILURE() << identifier << " is not in the task list";
    return nullptr;
  }
  static std::string ContentScreen() {
    return Engine().screens->ContentScreenName().value_or(std::string());
  }

  // Every controller of the open screen's content.
  static std::vector<BaseController*> ContentControllers() {
    std::vector<BaseController*> all;
    if (Main().Content() != nullptr) Collect(*Main().Content(), all);
    return all;
  }
  // The field of the open screen bound to the member, shown or not; buttons and figures the
  // screen only shows are no fields.
  static BaseController* FieldOf(std::string_view member) {
    for (BaseController* controller : ContentControllers()) {
      if (dynamic_cast<ButtonController*>(controller) != nullptr ||
          dynamic_cast<ValueController*>(controller) != nullptr)
        continue;
      if (BoundPath(*controller) == member) return controller;
    }
    return nullptr;
  }
  static BaseController* PlusButtonOf(std::string_view member) {
    for (BaseController* controller : ContentControllers())
      if (dynamic_cast<ButtonController*>(controller) != nullptr &&
          BoundPath(*controller) == member)
        return controller;
    return nullptr;
  }
  static bool Shown(const BaseController& controller) {
    return controller.View() != nullptr && controller.View()->IsShown();
  }

  // Enters the value into the shown field as a user does; answers why it could not.
  std::string Enter(BaseController& field, const std::string& value) {
    if (!Shown(field)) return "the field is not shown";
    const std::string text = cp1252::FromUtf8(value);
    if (auto* group = dynamic_cast<RadioGroupController*>(&field)) {
      for (const auto& child : *group->Children()) {
        auto* item = dynamic_cast<RadioController*>(child.get());
        if (item != nullptr && item->AnswerCode() == text) {
          [[maybe_unused]] const bool chosen = item->Activate("Clicked");  // read back below
          return {};
        }
      }
      return "no choice " + value;
    }
    if (auto* box = dynamic_cast<CheckboxController*>(&field)) {
      const bool wanted = value == "J" || value == "true";
      if (box->DataRef()->IsTrue() != wanted) {
        [[maybe_unused]] const bool flipped = box->Activate("Clicked");  // read back below
      }
      return {};
    }
    auto* control = dynamic_cast<RecordingPlatformControl*>(field.View()->Control());
    if (control == nullptr) return "the field has no control";
    control->SimulateUserEdit(text);
    if (!field.View()->Validate()) return "the field refused it: " + Dialogs();
    return {};
  }

  // The screen drawn again after an event, with what the new value shows or hides (a ticked box
  // reports no activation of its own, so the platform's redraw after the click does this).
  static void Redraw() { Main().RefreshAreas(false, true); }

  // Adds rows with the block's "plus" button until the count is shown.
  std::string ShowRows(const std::string& member, const std::string& count) {
    BaseController* plus = PlusButtonOf(member);
    for (int guard = 0; plus != nullptr && ValueAt(member) != count && guard < 10; ++guard) {
      if (!Shown(*plus)) return "the button is not shown";
      [[maybe_unused]] const bool pressed = plus->Activate("Clicked");  // read back in the loop
      Redraw();
    }
    return ValueAt(member) == count ? std::string() : "the rows are not shown";
  }

  // Fills the case in through the screens: each pass opens every task that can be opened, enters
  // the case's values its screen holds (in the case's order) and accepts the screen with OK, until
  // every value is entered and every task accepted on the way is done. A screen whose OK opens
  // subtasks is accepted also without values, and an accepted task that lost its mark to a value
  // another screen changed is accepted again, as a user does. A task's done mark is the OK's,
  // never typed; a value on no shipped screen is set through its member path, as the case runner
  // does, and listed in `offScreen`.
  void FillThroughScreens(std::vector<CaseLine> lines, std::vector<std::string>& offScreen) {
    std::vector<std::string> doneMarks;
    for (TaskController* task : Tasks())
      if (task->DataRef() != nullptr) doneMarks.push_back(BoundPath(*task));
    std::erase_if(lines, [&](const CaseLine& line) {
      return std::ranges::find(doneMarks, MemberPath(line.path)) != doneMarks.end();
    });
    const auto done = [](TaskController& task) {
      return task.DataRef() != nullptr && task.DataRef()->IsTrue();
    };
    std::vector<TaskController*> accepted;
    for (bool working = true; working;) {
      working = false;
      for (TaskController* task : Tasks()) {
        if (!task->IsOpenable()) continue;
        ASSERT_TRUE(Main().GotoTask(task)) << task->Identifier() << Dialogs();
        std::vector<CaseLine> here;
        for (const CaseLine& line : lines) {
          const std::string member = MemberPath(line.path);
          if (FieldOf(member) != nullptr || PlusButtonOf(member) != nullptr) here.push_back(line);
        }
        const bool reopened = std::ranges::find(accepted, task) != accepted.end() && !done(*task);
        const bool opensSubtasks = task->HasChildren() && !done(*task);
        if (here.empty() && !reopened && !opensSubtasks) continue;
        for (const CaseLine& line : here) {
          const std::string member = MemberPath(line.path);
          const std::string failure = FieldOf(member) != nullptr
                                          ? Enter(*FieldOf(member), line.value)
                                          : ShowRows(member, line.value);
          ASSERT_EQ(failure, "") << ContentScreen() << ": " << line.path;
          Redraw();
          std::erase_if(lines, [&](const CaseLine& l) { return l.path == line.path; });
        }
        dialogs_.clear();
        ASSERT_TRUE(Main().Accept()) << ContentScreen() << " is not accepted: " << Dialogs();
        EXPECT_TRUE(ErrorDialogs().empty()) << ContentScreen() << ": " << Dialogs();
        ASSERT_LT(accepted.size(), 40u) << "the screens keep reopening each other";
        accepted.push_back(task);
        working = true;
      }
    }
    for (const CaseLine& line : lines) {
      offScreen.push_back(line.path);
      int component = -1;
      int member = -1;
      ASSERT_GE(ResolveGomPath("/" + line.path, &component, &member, -1, nullptr), 0) << line.path;
      GomCallChangeHook(true, component, member);
      GomValueAccess(component, member, GomValue::FromText(cp1252::FromUtf8(line.value)), true,
                     nullptr);
      GomCallChangeHook(false, component, member);
    }
  }

  std::string Dialogs() const {
    std::string texts;
    for (const std::string& dialog : dialogs_) texts += "\n  " + dialog;
    return texts;
  }
  std::vector<std::string> ErrorDialogs() const {
    std::vector<std::string> errors;
    for (const std::string& dialog : dialogs_)
      if (dialog.starts_with("3:")) errors.push_back(dialog);
    return errors;
  }

  ScopedProgramContext context_;
  ScopedFormEngineContext engineContext_;
  RecordingPlatformFactory factory_;
  ScopedPlatformFactory scopedFactory_{factory_};
  std::vector<std::string> dialogs_;  // since the last screen's OK
  std::vector<std::string> shown_;    // every dialog since the start, as "kind: text"
  bool running_ = false;
};

// --- the worked cases ---------------------------------------------------------------------------

const std::vector<CaseLine> kFilersName = {{0, "aangever.sNaam", "Jan de Vries"},
                                           {0, "aangever.soFi.sNr", "123456782"}};

struct ScreenCase {
  const char* name;  // of tools/calccase/cases/NAME.case and NAME.expected
  // What the person's screens require besides the case's own inputs (which leave out what the
  // calculation does not read).
  std::vector<CaseLine> required;
  // The case's inputs that no screen of this program shows yet.
  std::vector<std::string> offScreen = {};
  // The dialogs the screens show on the way, in order, as "kind: text" (1 information,
  // 2 warning); an error would refuse an OK.
  std::vector<std::string> messages = {};
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class WorkedCaseTest : public ScreensInProgramTest,
                       public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(WorkedCaseTest, FilledThroughTheScreensGivesTheCaseRunnersFigures) {
  const ScreenCase& c = GetParam();
  std::vector<CaseLine> lines = c.required;
  for (const CaseLine& line : CaseLines(std::string(c.name) + ".case")) lines.push_back(line);
  std::vector<std::string> offScreen;
  FillThroughScreens(lines, offScreen);
  EXPECT_EQ(offScreen, c.offScreen);
  EXPECT_EQ(shown_, c.messages);
  // The box-1 task with all its subtasks done tells the request so.
  EXPECT_EQ(ValueAt("aangever.box1.bTaskDone"), "true");
  for (const CaseLine& figure : CaseLines(std::string(c.name) + ".expected"))
    EXPECT_EQ(ValueAt(figure.path + "()"), figure.value) << figure.path;
}

const std::vector<CaseLine> kCouplesNames = {{0, "aangever.sNaam", "Jan de Vries"},
                                             {0, "aangever.soFi.sNr", "123456782"},
                                             {0, "partner.sNaam", "Els de Vries"},
                                             {0, "partner.soFi.sNr", "111222333"}};

// A change of an assessment already imposed asks for the whole request.
constexpr char kWholeRequestInfo[] =
    "1: U vraagt een wijziging van een voorlopige aanslag aan.\nVul in dit verzoek al uw inkomsten "
    "en aftrekposten in, niet alleen wat verandert.";

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkedCaseTest,
    ::testing::Values(
        ScreenCase{"single_employee", kFilersName}, ScreenCase{"benefits_only", kFilersName},
        ScreenCase{"box3_saver", kFilersName}, ScreenCase{"two_jobs", kFilersName},
        // The buy-off of 3,000 lies below the small annuities' limit.
        ScreenCase{"labour_credit_phase_out",
                   kFilersName,
                   {},
                   {"2: De afkoopsom is niet hoger dan \xe2\x82\xac 4.242.\nControleer "
                    "of het bedrag klopt.\n\nWilt u doorgaan?"}},
        ScreenCase{"single_retiree", kFilersName},
        ScreenCase{"self_employed_contribution", kFilersName},
        ScreenCase{"director_box2", kFilersName},
        ScreenCase{"both_earning_savings_divided", kCouplesNames},
        ScreenCase{"couple_division", kCouplesNames},
        ScreenCase{"couple_one_earner_payout", kCouplesNames},
        ScreenCase{"employee_freelance_contribution", kFilersName, {}, {kWholeRequestInfo}},
        ScreenCase{"home_owner_refund_granted", kFilersName, {}, {kWholeRequestInfo}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the figures of the year on the screens ------------------------------------------------------

// The texts of the open screen's shown labels, as their controls hold them (UTF-8).
std::vector<std::string> ShownLabels() {
  std::vector<std::string> texts;
  std::vector<BaseController*> all;
  if (auto* main = dynamic_cast<MainController*>(Engine().screens->MainScreen());
      main != nullptr && main->Content() != nullptr)
    Collect(*main->Content(), all);
  for (BaseController* controller : all) {
    if (dynamic_cast<LabelController*>(controller) == nullptr || controller->View() == nullptr ||
        !controller->View()->IsShown())
      continue;
    if (auto* control = dynamic_cast<RecordingPlatformControl*>(controller->View()->Control()))
      texts.push_back(cp1252::ToUtf8(control->Text()));
  }
  return texts;
}

// The limits of the year come from the amounts file through the labels' placeholders, in the
// forms the texts around them expect: an amount after the euro sign, a share as a percentage.
TEST_F(ScreensInProgramTest, TheLimitsOnTheScreensAreTheAmountsFilesFigures) {
  std::vector<CaseLine> lines = kFilersName;
  for (const CaseLine& line : CaseLines("single_employee.case")) lines.push_back(line);
  lines.push_back({0, "aangever.box1.winstOndernemingVraag.bGeselecteerd", "J"});
  lines.push_back({0, "aangever.box1.inkomenZakelijk.winst.winstAlsOndernemer.wBedrag", "30000"});
  lines.push_back({0,
                   "aangever.box1.inkomenZakelijk.winst.ondernemersAftrek.aftrekZelf."
                   "zelfstandigenVraag.cAntwoord",
                   "J"});
  lines.push_back({0,
                   "aangever.box1.inkomenZakelijk.winst.ondernemersAftrek.aftrekSpec.startersVraag."
                   "cAntwoord",
                   "N"});
  std::vector<std::string> offScreen;
  FillThroughScreens(lines, offScreen);
  ASSERT_EQ(offScreen, std::vector<std::string>{});
  EXPECT_EQ(shown_, std::vector<std::string>{});

  ASSERT_TRUE(Main().GotoTask(Task("aangever.box1.loon:0:LOON")));
  std::vector<std::string> labels = ShownLabels();
  EXPECT_NE(std::ranges::find(labels, "Ten hoogste € 2.036."), labels.end())
      << ::testing::PrintToString(labels);
  ASSERT_TRUE(Main().GotoTask(Task("aangever.box1.inkomenZakelijk:0:INKONDNM")));
  labels = ShownLabels();
  EXPECT_NE(std::ranges::find(labels, "Ten hoogste 4% van de winst als ondernemer."), labels.end())
      << ::testing::PrintToString(labels);
}

// --- the printed request -------------------------------------------------------------------------

// A couple asking together, with a little of everything the income screens ask, filled in through
// the screens and printed to a text file: every section of each person, as the reviewed dump
// (aangifte_printed.golden, in Windows-1252 as the print writes it) shows it.
TEST_F(ScreensInProgramTest, ThePrintedRequestShowsWhatTheScreensTook) {
  std::vector<CaseLine> lines = {
      {0, "aangever.sNaam", "Jan de Vries"},
      {0, "aangever.soFi.sNr", "123456782"},
      {0, "aangever.persoon.sAdres", "Dorpsstraat 1"},
      {0, "aangever.persoon.sPostcode", "1234 AB"},
      {0, "aangever.persoon.sPlaats", "Ergens"},
      {0, "partner.sNaam", "Els de Vries"},
      {0, "partner.soFi.sNr", "111222333"},
      {0, "aangever.box1.inkomenOverigVraag.bGeselecteerd", "J"},
      {0, "partner.box1.inkomenOverigCheck.bGeselecteerd", "J"},
      {0, "aangever.box1.winstOndernemingVraag.bGeselecteerd", "J"},
      {0, "aangever.box1.winstOndernemingCheck.bGeselecteerd", "J"},
      {0, "aangever.box1.eigenWoningVraag.bGeselecteerd", "J"},
      {0, "aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).sOmschrijving",
       "Ziekenhuis"},
      {0, "aangever.box1.loon.loonBinnenland.loonTegenwoordig.regels(0).wBedrag", "36000"},
      {0, "aangever.box1.loon.reisAftrekOV.wBedrag", "800"},
      {0, "aangever.box1.inkomenZakelijk.winst.winstAlsOndernemer.wBedrag", "12000"},
      {0,
       "aangever.box1.inkomenZakelijk.winst.ondernemersAftrek.aftrekZelf.zelfstandigenVraag."
       "cAntwoord",
       "N"},
      {0, "partner.box1.inkomenOverig.ontvangenAlimentOfAfkoop.wBedrag", "2400"},
      {0, "aangever.box1.eigenWoning.volEigendomsVraag.cAntwoord", "J"},
      {0, "aangever.box1.eigenWoning.woningHoofd.regels(0).wWoz", "250000"},
      {0, "aangever.box1.eigenWoning.wHypotheekLeningen", "9000"},
      {0, "aangever.box2.aanmBelang.wBedrag", "-1500"},
  };
  for (const CaseLine& line : CaseLines("both_earning_savings_divided.case"))
    if (!line.path.starts_with("aangever.verdeling") && !line.path.starts_with("partner.verdeling"))
      lines.push_back(line);
  std::vector<std::string> offScreen;
  FillThroughScreens(lines, offScreen);
  ASSERT_EQ(offScreen, std::vector<std::string>{});
  EXPECT_EQ(shown_, std::vector<std::string>{});

  factory_.ClearCalls();
  const auto set = [](const char* path, const char* text) {
    int component = -1;
    int member = -1;
    ASSERT_GE(ResolveGomPath(std::string("/") + path, &component, &member, -1, nullptr), 0);
    GomValueAccess(component, member, GomValue::FromText(text), true, nullptr);
  };
  set("printerInst.aangifte", "A");
  set("printerInst.destination", "B");
  set("printerInst.filename", "verzoek.txt");
  ASSERT_EQ(ValueAt("ACTDoAfdrukken()"), "true") << Dialogs();
  const std::string printed = PrintedText(factory_.Calls());
  const fs::path golden =
      fs::path(TARVALON_SOURCE_DIR) / "tests" / "product" / "scripts" / "aangifte_printed.golden";
  if (const char* update = std::getenv("TARVALON_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(golden, std::ios::binary) << printed;
    return;  // written anew: review the difference
  }
  EXPECT_EQ(printed, ReadFile(golden));
}

// --- a case set member by member -----------------------------------------------------------------

// The married couple's joint-address question belongs to the marriage, not to the partner's
// details: it is asked as soon as the whole-year question is answered, and the cohabitation's
// question of the same wording never applies to a married couple. A worked case set member by
// member, as the case runner sets it (each value with its change reactions), and then taken to
// the filer's screen, is refused there exactly while a question of that screen applies and is
// open; the refusal moves the focus to that question.
struct DirectFill {
  const char* name;
  const char* file;               // the worked case, tools/calccase/cases/FILE
  std::vector<CaseLine> names;    // what the screens require besides the case's inputs
  const char* without = nullptr;  // a path of the case left unanswered
  std::vector<CaseLine> extra = {};
  bool changeReactions = true;
  const char* refusal = "";   // the error the filer's OK shows; empty: the OK is taken
  const char* concerns = "";  // the member the focus moves to after the refusal
};

void PrintTo(const DirectFill& c, std::ostream* out) { *out << c.name; }

class DirectFillTest : public ScreensInProgramTest,
                       public ::testing::WithParamInterface<DirectFill> {
 protected:
  // The member of the field that has the focus; empty when none.
  static std::string FocusedMember() {
    const BaseView* view = BaseView::FocusedView();
    const GOMREF* ref = view != nullptr && view->Controller() != nullptr
                            ? view->Controller()->NearestDataRef()
                            : nullptr;
    return ref != nullptr && ref->Member() >= 0 ? MemberPathText(ref->Component(), ref->Member())
                                                : std::string();
  }
};

constexpr char kJointAddress[] = "aangever.burgerlijkeStaat.getrouwd.gezamenlijkAdres.cAntwoord";

TEST_P(DirectFillTest, TheFilersScreenRefusesOnlyAnOpenQuestionThatApplies) {
  const DirectFill& c = GetParam();
  std::vector<CaseLine> lines = c.names;
  for (const CaseLine& line : CaseLines(c.file))
    if (c.without == nullptr || line.path != c.without) lines.push_back(line);
  for (const CaseLine& line : c.extra) lines.push_back(line);
  for (const CaseLine& line : lines) {
    int component = -1;
    int member = -1;
    ASSERT_GE(ResolveGomPath("/" + line.path, &component, &member, -1, nullptr), 0) << line.path;
    if (c.changeReactions) GomCallChangeHook(true, component, member);
    GomValueAccess(component, member, GomValue::FromText(cp1252::FromUtf8(line.value)), false,
                   nullptr);
    if (c.changeReactions) GomCallChangeHook(false, component, member);
  }
  // The filer's screen, opened afresh on what was set.
  ASSERT_TRUE(Main().GotoTask(Task("aangever:0:AANGEVER"))) << Dialogs();
  ASSERT_EQ(ContentScreen(), "AANGEVER");
  BaseController* cohabitation =
      FieldOf("aangever.burgerlijkeStaat.samenwonend.zelfdeAdres.cAntwoord");
  ASSERT_NE(cohabitation, nullptr);
  EXPECT_FALSE(Shown(*cohabitation)) << "a married couple is not asked the cohabitation's address";
  BaseController* jointAddress = FieldOf(kJointAddress);
  ASSERT_NE(jointAddress, nullptr);
  EXPECT_EQ(Shown(*jointAddress), ValueAt("aangever.burgerlijkeStaat.cAntwoord") == "G");

  dialogs_.clear();
  const bool accepted = Main().Accept();
  const std::string refusal = c.refusal;
  EXPECT_EQ(accepted, refusal.empty()) << Dialogs();
  EXPECT_EQ(dialogs_,
            refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{refusal});
  if (!refusal.empty()) {
    EXPECT_EQ(ContentScreen(), "AANGEVER");
    EXPECT_EQ(FocusedMember(), c.concerns);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectFillTest,
    ::testing::Values(
        DirectFill{"TheCouplesCaseIsTaken", "both_earning_savings_divided.case", kCouplesNames},
        DirectFill{"TheJointAddressLeftOpenIsAsked",
                   "both_earning_savings_divided.case",
                   kCouplesNames,
                   kJointAddress,
                   {},
                   true,
                   "3: U hebt niet aangegeven of u op hetzelfde adres stond ingeschreven.",
                   kJointAddress},
        // No joint address: a divorce request is asked next.
        DirectFill{"NoJointAddressAsksForADivorceRequest",
                   "both_earning_savings_divided.case",
                   kCouplesNames,
                   kJointAddress,
                   {{0, kJointAddress, "N"}},
                   true,
                   "3: U hebt niet aangegeven of er een verzoek tot echtscheiding is ingediend.",
                   "aangever.burgerlijkeStaat.getrouwd.scheidingsVerzoek.cAntwoord"},
        // The joint address's change reaction fills its period with the whole year; a value
        // set without it leaves the period open, and the screen asks for it.
        DirectFill{"WithoutTheChangeReactionsTheAddressPeriodIsAsked",
                   "both_earning_savings_divided.case",
                   kCouplesNames,
                   nullptr,
                   {},
                   false,
                   "3: U hebt niet ingevuld vanaf welke datum u op hetzelfde adres stond.",
                   "aangever.burgerlijkeStaat.getrouwd.adresPeriode.dmVan"},
        DirectFill{"ASingleFilerIsNotAskedAboutAnAddress", "single_employee.case", kFilersName}),
    [](const auto& info) { return std::string(info.param.name); });

// --- watched values ------------------------------------------------------------------------------

// The partner's details, entered for the first time after the filer's own, leave the filer's task
// done: the income tasks, which wait for both persons' tasks, can be opened next.
TEST_F(ScreensInProgramTest, ThePartnersDetailsLeaveTheFilersTaskDone) {
  std::vector<CaseLine> lines = {
      {0, "aangever.sNaam", "Jan de Vries"},
      {0, "aangever.soFi.sNr", "123456782"},
      {0, "aangever.persoon.alAanslagVraag.cAntwoord", "N"},
      {0, "aangever.persoon.rekVraagWijzigen.cAntwoord", "N"},
      {0, "aangever.burgerlijkeStaat.cAntwoord", "G"},
      {0, "aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J"},
      {0, "aangever.burgerlijkeStaat.getrouwd.gezamenlijkAdres.cAntwoord", "J"},
      {0, "aangever.verzoekPartnerXRVraag.cAntwoord", "J"},
      {0, "aangever.geboorte.dGeboorte", "08-08-1972"}};
  ASSERT_EQ(ContentScreen(), "AANGEVER");
  for (const CaseLine& line : lines) {
    BaseController* field = FieldOf(MemberPath(line.path));
    ASSERT_NE(field, nullptr) << line.path;
    ASSERT_EQ(Enter(*field, line.value), "") << line.path;
    Redraw();
  }
  ASSERT_TRUE(Main().Accept()) << Dialogs();
  ASSERT_EQ(ContentScreen(), "PARTNER");
  for (const CaseLine& line :
       std::vector<CaseLine>{{0, "partner.sNaam", "Els de Vries"},
                             {0, "partner.soFi.sNr", "111222333"},
                             {0, "partner.geboorte.dGeboorte", "30-01-1974"},
                             {0, "partner.persoon.alAanslagVraag.cAntwoord", "N"},
                             {0, "partner.persoon.rekVraagWijzigen.cAntwoord", "N"}}) {
    BaseController* field = FieldOf(MemberPath(line.path));
    ASSERT_NE(field, nullptr) << line.path;
    ASSERT_EQ(Enter(*field, line.value), "") << line.path;
    Redraw();
  }
  ASSERT_TRUE(Main().Accept()) << Dialogs();
  EXPECT_EQ(ValueAt("aangever.bDone"), "true");
  EXPECT_EQ(ValueAt("partner.bDone"), "true");
  EXPECT_EQ(ContentScreen(), "VBOX11");
}

// The wages task watches the choices of the box-1 screen: after a new choice there, the wages
// screen is to be checked again, also when the choice is accepted on its own screen.
TEST_F(ScreensInProgramTest, ANewChoiceOfIncomesTakesTheMarkOfTheWagesTask) {
  std::vector<std::string> offScreen;
  std::vector<CaseLine> lines = kFilersName;
  for (const CaseLine& line : CaseLines("single_employee.case")) lines.push_back(line);
  FillThroughScreens(lines, offScreen);
  ASSERT_EQ(ValueAt("aangever.box1.loon.bDone"), "true");

  ASSERT_TRUE(Main().GotoTask(Task("aangever.box1:0:VBOX11")));
  BaseController* lifeCourse = FieldOf("aangever.box1.levensloopVraag.bGeselecteerd");
  ASSERT_NE(lifeCourse, nullptr);
  ASSERT_EQ(Enter(*lifeCourse, "J"), "");
  ASSERT_TRUE(Main().Accept()) << Dialogs();
  EXPECT_EQ(ValueAt("aangever.box1.bDone"), "true");
  EXPECT_EQ(ValueAt("aangever.box1.loon.bDone"), "");
  EXPECT_FALSE(Task("aangever.box1.loon:0:LOON")->IsComplete());
  EXPECT_EQ(ValueAt("aangever.box1.bTaskDone"), "") << "box 1 is not complete";
  EXPECT_EQ(ContentScreen(), "LOON") << "the wages screen is the next to do";
}

}  // namespace

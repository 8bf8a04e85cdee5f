// The time to switch screens as the user meets it: from opening the next task (its entry clicked)
// to the first idle after its screen is laid out, on the largest shipped screen, median of 20. The
// goal is under 50 ms. Beside it, an everyday switch: between the two persons' personal data.
//
// The program starts as its entry starts it (the start-up's steps, the real factory and form
// engine, the built resource folder), in a home of its own, on a couple's joint request (the
// worked case both_earning_savings_divided with the names the personal screens ask) in which the
// filer asks relief from double taxation. The largest shipped screen is the one with the most
// controls among the screens of the task list; the request opens it (the benchmark fails when it
// does not), and the switch goes there from the task whose entry the user clicks it in: the task
// above it for a sub-task, else the first other task that opens.
// With TARVALON_PROFILE_SCENARIO=personal or largest it runs that switch a few times, counted for
// callgrind (tools/profile-ui.sh), instead of the benchmarks.
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/evtloop.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <unistd.h>

#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/iface/PlatformServices.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/desktop/FakeDesktop.h"
#include "tests/ui/support/BenchToolkit.h"
#include "tools/calccase/CaseFile.h"
#include "ui/app/ProgramStart.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/tasks/TaskControls.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "bench_ui_screen_switch: %s\n", why.c_str());
  std::_Exit(1);  // the windows are still up: nothing is ended on the way out
}

MainController& Main() { return *ProgramMainScreen(); }

void Set(const std::string& path, const std::string& value) {
  const MemberRef member = ResolveMember("/" + path);
  if (!member.Exists()) Fail(path);
  member.BeforeChange();
  member.Write(GomValue::FromText(cp1252::FromUtf8(value)), MemberWriteMode::kUser);
  member.AfterChange();
}

// The couple's request, kept as a request read from its file is. The filer asks relief from
// double taxation: the other situations' sub-task for it opens.
void FillCouplesRequest() {
  Set("aangever.sNaam", "Jan de Vries");
  Set("aangever.soFi.sNr", "123456782");
  Set("partner.sNaam", "Els de Vries");
  Set("partner.soFi.sNr", "111222333");
  std::ifstream in(fs::path(TARVALON_SOURCE_DIR) / "tools" / "calccase" / "cases" /
                   "both_earning_savings_divided.case");
  std::ostringstream text;
  text << in.rdbuf();
  for (const CaseLine& line : ParseCaseText(text.str(), true).lines) Set(line.path, line.value);
  Set("aangever.oversit.dubbelBelVraag.bGeselecteerd", "J");
  Set("aangever.oversit.dubbelBelCheck.bGeselecteerd", "J");
  Main().CommitTransaction();
  Main().BeginTransaction(Engine().screens->ContentScreenName().value_or(""));
  Main().ShowCurrentTask();
  Main().RefreshAreas(true, true);
}

// Until the first idle: what is pending is dispatched, then the idle handlers run.
void Settle() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  while (loop != nullptr && loop->Pending()) loop->Dispatch();
  wxTheApp->ProcessPendingEvents();
  wxTheApp->ProcessIdle();
}

// Opens the task as the program does on the user's click on its entry, and settles.
void Open(TaskController* task) {
  auto* entry = task != nullptr && task->View() != nullptr
                    ? dynamic_cast<WxControlTask*>(task->View()->Control())
                    : nullptr;
  if (entry == nullptr) Fail("a task has no entry");
  // The answer says where the focus went (into the screen), not whether the task opened.
  [[maybe_unused]] const bool focused = entry->OpenByUser();
  if (Main().CurrentTask() != task) Fail(task->Identifier() + " does not open on a click");
  Settle();
}

int CountViews(BaseController& node) {
  int count = node.View() != nullptr ? 1 : 0;
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) count += CountViews(*child);
  return count;
}

int ContentViews() { return Main().Content() != nullptr ? CountViews(*Main().Content()) : 0; }

TaskController* first = nullptr;
TaskController* largest = nullptr;
int largestControls = 0;

// The largest screen of the task list, every task's screen loaded into the content whether the
// task opens or not, in a frame that is rolled back; the open task is shown again afterwards.
std::pair<std::string, int> LargestShippedScreen() {
  std::pair<std::string, int> found;
  for (TaskController* task : Main().Tasks()->Tasks()) {
    if (!Main().LoadContent(task->ScreenName(), task->GetPerson() == Person::kTaxpayer,
                            task->TaskPath()))
      Fail("the screen " + task->ScreenName() + " does not load");
    Main().RefreshAreas(false, true);
    Settle();
    if (const int controls = ContentViews(); controls > found.second)
      found = {task->ScreenName(), controls};
  }
  Main().RollbackTransaction();
  Main().BeginTransaction(Engine().screens->ContentScreenName().value_or(""));
  Main().ShowCurrentTask();
  Main().RefreshAreas(true, true);
  Settle();
  return found;
}

// The task with the most controls among those that open, and the one to switch from.
void FindLargestScreen() {
  for (TaskController* task : Main().Tasks()->Tasks()) {
    if (!task->IsOpenable() || !Main().GotoTask(task)) continue;
    Settle();
    if (const int controls = ContentViews(); controls > largestControls) {
      largestControls = controls;
      largest = task;
    }
  }
  if (largest == nullptr) Fail("no task opens");
  first = largest->IsSubTask() ? largest->ParentTask() : nullptr;
  for (TaskController* task : Main().Tasks()->Tasks())
    if (first == nullptr && task != largest && task->IsOpenable()) first = task;
  if (first == nullptr) Fail("no two tasks open");
}

void BM_SwitchToTheLargestScreen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Open(first);
    state.ResumeTiming();
    Open(largest);
  }
  state.SetLabel(first->ScreenName() + " to " + largest->ScreenName());
  state.counters["controls"] = largestControls;
}
BENCHMARK(BM_SwitchToTheLargestScreen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// An everyday switch beside it: from the partner's personal data to the filer's.
TaskController* TaskOfScreen(const std::string& screen) {
  for (TaskController* task : Main().Tasks()->Tasks())
    if (task->ScreenName() == screen && task->IsOpenable()) return task;
  Fail("no task opens the screen " + screen);
}

void BM_SwitchToThePersonalData(benchmark::State& state) {
  TaskController* from = TaskOfScreen("PARTNER");
  TaskController* to = TaskOfScreen("AANGEVER");
  for (auto _ : state) {
    state.PauseTiming();
    Open(from);
    state.ResumeTiming();
    Open(to);
  }
  state.SetLabel("PARTNER to AANGEVER");
  state.counters["controls"] = ContentViews();
}
BENCHMARK(BM_SwitchToThePersonalData)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The profile's scenarios (tools/profile-ui.sh): the benchmarks' switches, their steps counted.
void ProfileSwitch(const std::string& scenario) {
  const bool personal = scenario == "personal";
  if (!personal && scenario != "largest") Fail("no scenario " + scenario);
  TaskController* from = personal ? TaskOfScreen("PARTNER") : first;
  TaskController* to = personal ? TaskOfScreen("AANGEVER") : largest;
  for (int i = 0; i < kProfiledRepeats; ++i) {
    Open(from);
    const ProfiledSpan counted;
    Open(to);
  }
}

// The start-up's options: the built resource folder, a lock of its own, fake detectors, no key
// held, a fit system.
StartupOptions Options(const fs::path& home) {
  StartupOptions options;
  FakeDesktop desktop;
  desktop.programLocation->path = std::string(TARVALON_RESOURCE_DIR) + "/xr2013.mld";
  options.factory.desktop = std::move(desktop.services);
  options.environment.instanceName = ".bench-screen-switch-" + std::to_string(::getpid());
  options.environment.instanceFolder = home.string();
  options.modifierKeys = [](int) { return false; };
  options.askAssistiveSoftware = [] { return false; };
  options.toolkitVersion = [] { return std::pair{3, 24}; };
  options.screenSize = [] { return std::pair{1024, 768}; };
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  ::benchmark::Initialize(&argc, argv);
  // A private home: the program's settings and saved returns stay out of the user's.
  const fs::path home =
      fs::temp_directory_path() / ("bench_ui_screen_switch-" + std::to_string(::getpid()));
  fs::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("XDG_DOCUMENTS_DIR");
  ::unsetenv("XDG_DATA_HOME");

  const int status = RunUnderToolkit(argc, argv, "bench_ui_screen_switch", [&home] {
    wxTheApp->SetExitOnFrameDelete(false);
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    WireProgram();
    if (!RunStartup(Options(home))) Fail("the program does not start");
    if (PlatformControl* splash = CurrentSplashControl()) splash->Destroy();
    Settle();
    const auto [shipped, shippedControls] = LargestShippedScreen();
    FillCouplesRequest();
    Settle();
    FindLargestScreen();
    if (largestControls < shippedControls)
      Fail("the largest shipped screen " + shipped + " does not open in the benchmark's request");
    if (const std::string scenario = ProfiledScenario(); !scenario.empty()) {
      ProfileSwitch(scenario);
    } else {
      ::benchmark::RunSpecifiedBenchmarks();
    }
    ::benchmark::Shutdown();
    ShutdownApplication();
    Settle();
    control_registry::Release();
  });
  fs::remove_all(home);
  return status;
}

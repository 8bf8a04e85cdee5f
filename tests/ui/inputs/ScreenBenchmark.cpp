// The cost of a screen with real windows: the largest shipped screen (AANGEVER, with the person's
// questions and the marital status it includes) built and laid out in the program's own main
// window, and the refresh after one edit on it, for a couple's joint request filled in (the worked
// case both_earning_savings_divided). The goal of the refresh is one frame, 16 ms.
//
// The program runs as its entry wires it, on the built resources, with the wx factory. Families
// of controls the factory does not make yet stand in as plain windows of their kind (a frame for
// the screens, a scrolled frame for the content area, panels with a sizer for containers, static
// texts for labels and the like, buttons): the inputs and everything of the form engine are the
// program's own.
// With TARVALON_PROFILE_SCENARIO=refresh it runs the edit a few times, counted for callgrind
// (tools/profile-ui.sh), instead of the benchmarks.
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/controllers/InputControllers.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/support/BenchToolkit.h"
#include "tools/calccase/CaseFile.h"
#include "ui/controls/WxText.h"
#include "ui/controls/inputs/TextInputs.h"
#include "ui/factory/WxFactory.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/WxControlFrame.h"
#include "ui/screens/WxControlScreen.h"

namespace {

namespace fs = std::filesystem;

// --- stand-ins for the families not made yet
// ---------------------------------------------------------

class StandInScreen : public wxFrame, public WxControlScreen {
 public:
  StandInScreen()
      : wxFrame(nullptr, wxID_ANY, "Tarvalon 2013", wxPoint(0, 0), wxSize(800, 600)),
        WxControlScreen(this, true),
        sizer_(new wxBoxSizer(wxVERTICAL)) {
    SetSizer(sizer_);
  }
  wxSizer* GetLayoutSizer() override { return sizer_; }
  void ArrangeChild(WxPlatformControl& child) override {
    if (wxWindow* window = child.GetWindow()) sizer_->Add(window, 1, wxEXPAND);
  }

 private:
  wxBoxSizer* sizer_;
};

// A container: its children one below the other (a row: beside each other).
class StandInPanel : public wxPanel, public WxPlatformControl {
 public:
  StandInPanel(const ControlPlace& place, int orientation)
      : wxPanel(place.ParentWindow(), wxID_ANY, place.position),
        WxPlatformControl(this, true),
        sizer_(new wxBoxSizer(orientation)) {
    SetSizer(sizer_);
  }
  wxSizer* GetLayoutSizer() override { return sizer_; }
  void ArrangeChild(WxPlatformControl& child) override {
    if (wxWindow* window = child.GetWindow()) sizer_->Add(window, 0, wxALL, 1);
  }

 private:
  wxBoxSizer* sizer_;
};

class StandInContent : public WxControlScrolledFrame, public CommitBarHolder {
 public:
  explicit StandInContent(const ControlPlace& place)
      : WxControlScrolledFrame(place.ParentWindow(), place.position, wxSize(560, 500),
                               wxVSCROLL | wxBORDER_NONE | wxWANTS_CHARS, "Content"),
        sizer_(new wxBoxSizer(wxVERTICAL)) {
    SetSizer(sizer_);
  }
  WxPlatformControl* CommitBar() const override { return nullptr; }
  wxSizer* GetLayoutSizer() override { return sizer_; }
  void ArrangeChild(WxPlatformControl& child) override {
    if (wxWindow* window = child.GetWindow()) sizer_->Add(window, 0, wxEXPAND);
  }

 private:
  wxBoxSizer* sizer_;
};

// Labels, task entries, check boxes and the like: a text, with room for children (a task's
// subtasks, a check box's questions).
class StandInText : public wxPanel, public WxPlatformControl {
 public:
  explicit StandInText(const ControlPlace& place)
      : wxPanel(place.ParentWindow(), wxID_ANY, place.position),
        WxPlatformControl(this, true),
        text_(new wxStaticText(this, wxID_ANY, wxEmptyString)),
        sizer_(new wxBoxSizer(wxHORIZONTAL)) {
    sizer_->Add(text_);
    SetSizer(sizer_);
  }
  void SetText(std::string_view text) override { text_->SetLabel(ToWx(text)); }
  std::string GetText() const override { return FromWx(text_->GetLabel()); }
  wxSizer* GetLayoutSizer() override { return sizer_; }
  void ArrangeChild(WxPlatformControl& child) override {
    if (wxWindow* window = child.GetWindow()) sizer_->Add(window);
  }

 private:
  wxStaticText* text_;
  wxBoxSizer* sizer_;
};

class StandInButton : public wxButton, public WxPlatformControl {
 public:
  explicit StandInButton(const ControlPlace& place)
      : wxButton(place.ParentWindow(), wxID_ANY, "OK", place.position),
        WxPlatformControl(this, true) {}
};

enum class StandIn { kContainer, kRow, kText, kButton, kContent };

// The wx factory, with a stand-in wherever a family answers no control yet.
class BenchFactory : public WxFactory {
 public:
  PlatformControl* CreateMainWindow(BaseView* view, std::string_view title) override {
    PlatformControl* made = WxFactory::CreateMainWindow(view, title);
    if (made != nullptr || GetStatusCode() != 1) return made;
    SetStatusCode(0);
    return new StandInScreen();
  }
  PlatformControl* CreateMenu(BaseView* view) override {
    return Area(WxFactory::CreateMenu(view), view, &WxControlScreen::SetMenu);
  }
  PlatformControl* CreateContext(BaseView* view) override {
    return Area(WxFactory::CreateContext(view), view, &WxControlScreen::SetContextArea);
  }
  PlatformControl* CreateToolbar(BaseView* view) override {
    return Area(WxFactory::CreateToolbar(view), view, &WxControlScreen::SetToolbar);
  }
  PlatformControl* CreateContent(BaseView* view) override {
    return Area(WxFactory::CreateContent(view), view, &WxControlScreen::SetContentArea,
                StandIn::kContent);
  }
  PlatformControl* CreateCommitBar(BaseView* view) override {
    return Or(WxFactory::CreateCommitBar(view), view, StandIn::kRow);
  }
  PlatformControl* CreateNote(BaseView* view) override {
    return Or(WxFactory::CreateNote(view), view, StandIn::kContainer);
  }
  PlatformControl* CreateTask(BaseView* view) override {
    return Or(WxFactory::CreateTask(view), view, StandIn::kText);
  }
  PlatformControl* CreateSeparator(BaseView* view) override {
    return Or(WxFactory::CreateSeparator(view), view, StandIn::kText);
  }
  PlatformControl* CreateInstruction(BaseView* view) override {
    return Or(WxFactory::CreateInstruction(view), view, StandIn::kText);
  }
  PlatformControl* CreateBitmap(BaseView* view) override {
    return Or(WxFactory::CreateBitmap(view), view, StandIn::kText);
  }
  PlatformControl* CreateGroup(BaseView* view) override {
    return Or(WxFactory::CreateGroup(view), view, StandIn::kContainer);
  }
  PlatformControl* CreatePeriodGroup(BaseView* view) override {
    return Or(WxFactory::CreatePeriodGroup(view), view, StandIn::kContainer);
  }
  PlatformControl* CreateBalanceGroup(BaseView* view) override {
    return Or(WxFactory::CreateBalanceGroup(view), view, StandIn::kContainer);
  }
  PlatformControl* CreateRadioGroup(BaseView* view) override {
    return Or(WxFactory::CreateRadioGroup(view), view, StandIn::kRow);
  }
  PlatformControl* CreateRow(BaseView* view, int rowHeight) override {
    return Or(WxFactory::CreateRow(view, rowHeight), view, StandIn::kRow);
  }
  PlatformControl* CreateListbox(BaseView* view, int style, int size, int width) override {
    return Or(WxFactory::CreateListbox(view, style, size, width), view, StandIn::kContainer);
  }
  PlatformControl* CreateListboxItem(BaseView* view, std::string_view caption) override {
    return Or(WxFactory::CreateListboxItem(view, caption), view, StandIn::kText);
  }
  PlatformControl* CreateLabel(BaseView* view, int width, int right, int kind) override {
    return Or(WxFactory::CreateLabel(view, width, right, kind), view, StandIn::kText);
  }
  PlatformControl* CreateButton(BaseView* view, int command, std::string_view caption,
                                std::string_view tip) override {
    return Or(WxFactory::CreateButton(view, command, caption, tip), view, StandIn::kButton);
  }
  PlatformControl* CreateCheckbox(BaseView* view, int wrapWidth) override {
    return Or(WxFactory::CreateCheckbox(view, wrapWidth), view, StandIn::kText);
  }
  PlatformControl* CreateRadio(BaseView* view, int item, int wrapWidth) override {
    return Or(WxFactory::CreateRadio(view, item, wrapWidth), view, StandIn::kText);
  }
  PlatformControl* CreateLine(BaseView* view, int length, bool horizontal, int op) override {
    return Or(WxFactory::CreateLine(view, length, horizontal, op), view, StandIn::kText);
  }
  PlatformControl* CreateArrow(BaseView* view, int column, int row, int mark) override {
    return Or(WxFactory::CreateArrow(view, column, row, mark), view, StandIn::kText);
  }
  PlatformControl* CreateValueDisplay(BaseView* view, int maxLength, int width) override {
    return Or(WxFactory::CreateValueDisplay(view, maxLength, width), view, StandIn::kText);
  }

 private:
  PlatformControl* Or(PlatformControl* made, BaseView* view, StandIn kind) {
    if (made != nullptr || GetStatusCode() != 1) return made;
    const ControlPlace place = Place(view);
    if (place.ParentWindow() == nullptr) return place.NotMade();
    WxPlatformControl* control = nullptr;
    switch (kind) {
      case StandIn::kContainer:
        control = new StandInPanel(place, wxVERTICAL);
        break;
      case StandIn::kRow:
        control = new StandInPanel(place, wxHORIZONTAL);
        break;
      case StandIn::kText:
        control = new StandInText(place);
        break;
      case StandIn::kButton:
        control = new StandInButton(place);
        break;
      case StandIn::kContent:
        control = new StandInContent(place);
        break;
    }
    place.parent->ArrangeChild(*control);
    return control;
  }
  using Slot = WxPlatformControl* (WxControlScreen::*)(WxPlatformControl*);
  PlatformControl* Area(PlatformControl* made, BaseView* view, Slot slot,
                        StandIn kind = StandIn::kContainer) {
    const bool standIn = made == nullptr && GetStatusCode() == 1;
    made = Or(made, view, kind);
    auto* screen = dynamic_cast<WxControlScreen*>(GetPen().GetParent());
    if (standIn && made != nullptr && screen != nullptr)
      (screen->*slot)(dynamic_cast<WxPlatformControl*>(made));
    return made;
  }
};

// --- the program
// ---------------------------------------------------------------------------------------

MainController& Main() { return *dynamic_cast<MainController*>(Engine().screens->MainScreen()); }

TaskController* TaskOfScreen(std::string_view screen) {
  for (TaskController* task : Main().Tasks()->Tasks())
    if (task->Identifier().ends_with(":" + std::string(screen))) return task;
  return nullptr;
}

void Fail(const std::string& why) {
  std::fprintf(stderr, "bench_ui_screen: %s\n", why.c_str());
  std::_Exit(1);  // the windows are still up: nothing is ended on the way out
}

// The couple's joint request of the worked case, every value set through its member.
void FillCouplesRequest() {
  std::ifstream in(fs::path(TARVALON_SOURCE_DIR) / "tools" / "calccase" / "cases" /
                   "both_earning_savings_divided.case");
  std::ostringstream text;
  text << in.rdbuf();
  for (const CaseLine& line : ParseCaseText(text.str(), true).lines) {
    const MemberRef member = ResolveMember("/" + line.path);
    if (!member.Exists()) Fail(line.path);
    member.BeforeChange();
    member.Write(GomValue::FromText(cp1252::FromUtf8(line.value)), MemberWriteMode::kForced);
    member.AfterChange();
  }
}

void ShowScreen(std::string_view screen) {
  if (Engine().screens->ContentScreenName() == screen) return;
  TaskController* task = TaskOfScreen(screen);
  if (task == nullptr || !Main().GotoTask(task)) Fail("cannot open " + std::string(screen));
}

void LayOut() {
  if (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->RelayoutScreen();
  wxTheApp->ProcessIdle();
}

// The text input of the content bound to the member, or null.
WxControlIText* InputOf(BaseController& node, int component, int member) {
  if (auto* input = dynamic_cast<ITextController*>(&node)) {
    const GOMREF* ref = input->DataRef();
    if (ref != nullptr && ref->Component() == component && ref->Member() == member &&
        input->View() != nullptr)
      return dynamic_cast<WxControlIText*>(input->View()->Control());
  }
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr)
        if (WxControlIText* found = InputOf(*child, component, member)) return found;
  return nullptr;
}

int CountInputs(BaseController& node) {
  int count = 0;
  if (node.View() != nullptr && dynamic_cast<WxControlIText*>(node.View()->Control()) != nullptr)
    ++count;
  if (const BaseController::ChildList* children = node.Children())
    for (const auto& child : *children)
      if (child != nullptr) count += CountInputs(*child);
  return count;
}

// Building the screen: its controllers' views and controls, the layout, the first idle.
void BM_BuildAangeverScreen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ShowScreen("PARTNER");
    LayOut();
    state.ResumeTiming();
    ShowScreen("AANGEVER");
    LayOut();
  }
  state.counters["inputs"] = static_cast<double>(CountInputs(*Main().Content()));
}
BENCHMARK(BM_BuildAangeverScreen)->Unit(benchmark::kMillisecond);

// One edit: the filer's name typed anew and taken over as leaving the field does (the binding's
// update, the dependants' texts), the screen laid out again, the first idle.
void BM_RefreshAfterEdit(benchmark::State& state) {
  ShowScreen("AANGEVER");
  LayOut();
  const MemberRef nameMember = ResolveMember("/aangever.sNaam");
  if (!nameMember.Exists()) Fail("no name member");
  WxControlIText* name =
      InputOf(*Main().Content(), nameMember.ComponentIndex(), nameMember.MemberIndex());
  if (name == nullptr) Fail("no name field on the screen");
  bool other = false;
  for (auto _ : state) {
    {
      // One edit as the dispatcher handles a key: its layouts come to one at the end.
      const ScreenLayoutBatch edit;
      name->ApplyEdit(other ? "de Vries" : "Jansen", 6);
      other = !other;
      if (!name->GetView()->Validate()) Fail("the name was refused");
      if (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->RelayoutScreen();
    }
    wxTheApp->ProcessIdle();
  }
}
BENCHMARK(BM_RefreshAfterEdit)->Unit(benchmark::kMillisecond);

// The profile's scenario (tools/profile-ui.sh): the benchmark's edits, each counted.
void ProfileRefresh(const std::string& scenario) {
  if (scenario != "refresh") Fail("no scenario " + scenario);
  ShowScreen("AANGEVER");
  LayOut();
  const MemberRef nameMember = ResolveMember("/aangever.sNaam");
  WxControlIText* name =
      nameMember.Exists()
          ? InputOf(*Main().Content(), nameMember.ComponentIndex(), nameMember.MemberIndex())
          : nullptr;
  if (name == nullptr) Fail("no name field on the screen");
  for (int i = 0; i < kProfiledRepeats; ++i) {
    const ProfiledSpan counted;
    {
      const ScreenLayoutBatch edit;
      name->ApplyEdit(i % 2 == 0 ? "Jansen" : "de Vries", 6);
      if (!name->GetView()->Validate()) Fail("the name was refused");
      if (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->RelayoutScreen();
    }
    wxTheApp->ProcessIdle();
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::benchmark::Initialize(&argc, argv);
  // A private home: the program's settings and saved returns stay out of the user's.
  const fs::path home =
      fs::temp_directory_path() / ("bench_ui_screen-" + std::to_string(::getpid()));
  fs::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("XDG_DOCUMENTS_DIR");
  ::unsetenv("XDG_DATA_HOME");

  const int status = RunUnderToolkit(argc, argv, "bench_ui_screen", [] {
    WireProgram();
    WxFactory::Install(std::make_unique<BenchFactory>());
    if (!StartProgram(TARVALON_RESOURCE_DIR)) Fail("the program does not start");
    if (!StartMainScreen()) Fail("the main screen does not start");
    FillCouplesRequest();
    if (PlatformControl* main = GetPlatformFactory()->GetMainScreen()) main->Show();
    if (WxControlScreen* top = WxControlScreen::GetTopScreen()) top->Show();
    if (const std::string scenario = ProfiledScenario(); !scenario.empty()) {
      ProfileRefresh(scenario);
    } else {
      ::benchmark::RunSpecifiedBenchmarks();
    }
    ::benchmark::Shutdown();
    StopProgram();
    WxFactory::Shutdown();
  });
  fs::remove_all(home);
  return status;
}

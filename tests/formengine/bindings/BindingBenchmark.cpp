// What one edit and a whole refresh of a bound screen cost the form engine: a content area of 20
// groups of 10 amount fields (200 bound fields, each group shown while its first row is filled)
// and 10 fields showing a memoised total over all rows. The controls are inert stand-ins, so
// the figures are the engine's and the model's, not a platform's.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/gom/CalcCache.h"
#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/bindings/GomScope.h"
#include "tests/core/gom/TestTree.h"
#include "tests/formengine/EngineDoubles.h"

namespace {

constexpr int kRows = 200;
constexpr int kGroups = 20;
constexpr int kTotals = 10;

class BenchRoot : public Component {
 public:
  static const MemberTable kMemberTable;
  const MemberTable& GetMemberTable() const override { return kMemberTable; }
  void CreateChildren() override { rij_.Create("rij", this, kRows); }

  GomValue Totaal() {
    static CalcCache::Head head;
    return CalcCache::Instance().Memoise(head, *this, [this] {
      GomValue sum = GomValue::WithKind(ValueKind::Number);
      for (int i = 0; i < kRows; ++i) sum = ValueAdd(sum, Read(rij_.At(i).wBedrag_));
      return sum;
    });
  }

 private:
  ComponentArrayOf<TestAmount> rij_;
};

constexpr MemberEntry kBenchRootRows[] = {FunctionRow<&BenchRoot::Totaal>("Totaal")};
constinit const MemberTable BenchRoot::kMemberTable{kBenchRootRows, &Component::kMemberTable};

// A control that does nothing but keep its text.
class InertControl : public PlatformControl {
 public:
  void Destroy() override {}
  void SetView(BaseView*) override {}
  void Show() override {}
  void Hide() override {}
  void Enable() override {}
  void Disable() override {}
  void SetText(std::string_view text) override { text_.assign(text); }
  std::string GetText() const override { return text_; }
  bool IsModified() const override { return false; }
  bool SetModified(bool) override { return false; }
  bool Validate() override { return true; }
  void Select() override {}
  bool SetFocus() override { return true; }
  bool IsVisibleInView() const override { return true; }
  void Deselect() override {}
  void SetBackground(int, int) override {}
  bool PrintDirect() override { return false; }
  void RelayoutScreen() override {}
  bool GetValueDisplayFlag() const override { return false; }

 private:
  std::string text_;
};

class InertFieldView : public BaseView {
 public:
  using BaseView::BaseView;
  ~InertFieldView() override { DetachControl(); }
  void CreateControl() override {
    if (Control() == nullptr) AdoptControl(&control_);
  }
  void UpdateControl() override {
    if (GOMREF* ref = Controller()->DataRef()) control_.SetText(ref->ValueText().text);
  }

 private:
  InertControl control_;
};

class BenchController : public BaseController {
 public:
  BenchController() { SetView(std::make_unique<InertFieldView>(*this)); }
};

// The screen's re-evaluation after an edit: the function and RECALC bindings of the content.
class BenchScreens : public RecordingScreens {
 public:
  void ReevaluateBindings() override {
    if (content != nullptr) RefreshFunctionBindings(*content);
  }
};

class BoundScreen {
 public:
  BoundScreen() {
    ResetGomState();
    root_ = std::make_unique<BenchRoot>();
    if (SetupRoot(*root_) != 0) throw std::runtime_error("bench tree");
    CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
    for (int i = 0; i < kRows; ++i) {
      ResolveMember("rij(" + std::to_string(i) + ").wBedrag")
          .Write(GomValue::FromInt(1), MemberWriteMode::kForced);
    }
    Engine().screens = &screens_;
    screens_.content = &area_;
    const ScopedCurrentScope current(area_);
    for (int g = 0; g < kGroups; ++g) {
      BaseController* group = screen_.AddChild(std::make_unique<BenchController>(), true);
      group->BindVisibilityRef("rij(" + std::to_string(g * (kRows / kGroups)) + ").VISGevuld()");
      for (int f = 0; f < kRows / kGroups; ++f) {
        BaseController* field = group->AddChild(std::make_unique<BenchController>(), true);
        field->BindDataRef("rij(" + std::to_string(g * (kRows / kGroups) + f) + ").wBedrag");
        fields_.push_back(field);
      }
    }
    for (int t = 0; t < kTotals; ++t)
      screen_.AddChild(std::make_unique<BenchController>(), true)->BindDataRef("Totaal()");
    screen_.CreateView();
    UpdateState();
  }

  ~BoundScreen() {
    screen_.DeleteChildren();
    root_.reset();
    ResetGomState();
  }

  void UpdateState() {
    bool hasData = false;
    BaseController* rowLabel = nullptr;
    benchmark::DoNotOptimize(screen_.UpdateState(hasData, &rowLabel));
  }

  BaseController& Field(std::size_t n) { return *fields_[n % fields_.size()]; }
  BaseController& Screen() { return screen_; }
  GomScope& Area() { return area_; }

 private:
  EngineTestContext engine_;
  BenchScreens screens_;
  GomScope area_;
  std::unique_ptr<BenchRoot> root_;
  BenchController screen_;
  std::vector<BaseController*> fields_;
};

// The typed text of the n-th edit: every round over the fields changes each value again.
const char* EditText(std::size_t n) { return (n / kRows) % 2 == 0 ? "5" : "7"; }

// One field takes a typed amount: its binding sets the member between the change hooks, refreshes
// the other controllers of that member and re-evaluates the function bindings of the content.
void BM_MemberChange(benchmark::State& state) {
  BoundScreen screen;
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen.Field(n).SetFromText(EditText(n), false));
    ++n;
  }
}
BENCHMARK(BM_MemberChange);

// The same edit followed by the screen's state update, which pushes what was refreshed.
void BM_MemberChangeAndStateUpdate(benchmark::State& state) {
  BoundScreen screen;
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen.Field(n).SetFromText(EditText(n), false));
    screen.UpdateState();
    ++n;
  }
}
BENCHMARK(BM_MemberChangeAndStateUpdate);

// A change reported by the model: the key search in the content's data tree and the refresh of
// the member's controllers.
void BM_Notification(benchmark::State& state) {
  BoundScreen screen;
  std::size_t n = 0;
  for (auto _ : state) {
    const GOMREF* ref = screen.Field(n++).DataRef();
    NotifyBoundControllers(ref->Component(), ref->Member(), &screen.Area());
  }
}
BENCHMARK(BM_Notification);

// Every controller refreshed and the whole screen's state updated: all 230 views push their
// content again.
void BM_FullRefresh(benchmark::State& state) {
  BoundScreen screen;
  for (auto _ : state) {
    screen.Screen().Refresh();
    screen.UpdateState();
  }
}
BENCHMARK(BM_FullRefresh);

}  // namespace

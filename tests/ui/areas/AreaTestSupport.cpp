/*
 * Fixtures for the area tests. The views and the task owner answer the controls with preset values
 * and add "name: action" lines to one shared log. The fixture installs the factory as the
 * program's, makes and shows a screen, and runs PumpPending before the test. Controls are made by
 * putting the factory's pen at a parent's cell and calling a factory method with the view.
 * Teardown clears tasks before views, then runs PumpPending again.
 */
#include "tests/ui/areas/AreaTestSupport.h"

#include "core/iface/IfaceSeams.h"
#include "ui/controls/notes/NoteControls.h"
#include "ui/factory/WxFactory.h"
#include "ui/screens/WxControlScreen.h"

// The log is held by reference; it is the fixture's own log.
AreaView::AreaView(std::string name, std::vector<std::string>& log)
    : RecordingView(name, log), name_(std::move(name)), log_(log) {}

bool AreaView::ConfirmQueuedMessages() {
  log_.push_back(name_ + ": ConfirmQueuedMessages");
  return confirms;
}

// The step is logged as its integer value.
bool AreaView::Navigate(HistoryStep step) {
  log_.push_back(name_ + ": Navigate " + std::to_string(static_cast<int>(step)));
  return navigates;
}

// Logs how the task was activated and always accepts.
bool TestTask::Activate(Activation how) {
  log_.push_back(name_ + ": Activate " + std::string(ActivationText(how)));
  return true;
}

AreaTest::AreaTest() {
  // Installed before the screen is made, so what is made through IfaceSeams goes through this
  // factory.
  IfaceSeams().platformFactory = factory_.get();
  screen = new TestScreen("Gebieden");
  screen->ShowScreen();
  PumpPending();
}

AreaTest::~AreaTest() {
  tasks_.clear();
  views_.clear();
  PumpPending();
}

void AreaTest::PenAt(PlatformControl* parent, int row, int column) {
  Pen& pen = factory_->GetPen();
  pen.SetParent(parent);
  pen.SetCell(row, column);
}

// The pen is placed before make runs, so the control is created at that cell. The view then adopts
// it.
PlatformControl* AreaTest::MakeFor(
    RecordingView& view, PlatformControl* parent,
    const std::function<PlatformControl*(WxFactory&, BaseView*)>& make, int row, int column) {
  PenAt(parent, row, column);
  PlatformControl* control = make(*factory_, &view);
  view.Adopt(control);
  return control;
}

// Always column 0. The task's own view creates its control, and the fixture returns it.
PlatformControl* AreaTest::MakeTask(TaskUnderTest& task, PlatformControl* parent, int row) {
  PenAt(parent, row, 0);
  task.view.CreateControl();
  return task.view.Control();
}

// Each view lives in its own heap block, so the returned reference stays valid as more views are
// added.
AreaView& AreaTest::NewView(const std::string& name) {
  views_.push_back(std::make_unique<AreaView>(name, log));
  return *views_.back();
}

TaskUnderTest& AreaTest::NewTask(const std::string& name) {
  tasks_.push_back(std::make_unique<TaskUnderTest>(name, log));
  return *tasks_.back();
}

// The panel and field are made, adopted and shown before the note is made on the screen.
// dynamic_cast yields null if the factory's note is of another type.
void NoteOverFieldTest::SetUp() {
  panel = new TestPanel(screen, "vragen");
  panelView = &NewView("panel");
  panelView->Adopt(panel);
  field = new TestField(panel);
  panel->Place(*field);
  fieldView = &NewView("field");
  fieldView->Adopt(field);
  panelView->Show();
  fieldView->Show();
  noteView = &NewView("note");
  note = dynamic_cast<WxControlNote*>(
      MakeFor(*noteView, screen, [](WxFactory& f, BaseView* v) { return f.CreateNote(v); }));
}

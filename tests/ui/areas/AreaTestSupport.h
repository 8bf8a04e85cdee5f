#pragma once
// What the area tests share: the real factory over fake desktop services, installed as the
// program's, a shown test screen to make the areas in, and views that log what the controls ask
// of them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formengine/views/AreaViews.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/factory/FactoryTestSupport.h"

// A view that logs the click notification and the history moves, and answers them as told.
class AreaView : public RecordingView {
 public:
  AreaView(std::string name, std::vector<std::string>& log);

  bool ConfirmQueuedMessages() override;
  bool Navigate(HistoryStep step) override;

  bool confirms = true;
  bool navigates = true;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// The owner of a task entry: its place in the list as the task list answers it.
class TestTask : public TestOwner, public TaskEntry {
 public:
  TestTask(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

  bool HasSubTasks() override { return hasSubTasks; }
  bool IsCurrentTask() override { return current; }
  bool IsSubTask() override { return subTask; }
  bool IsDone() override { return done; }
  // The task's "Clicked" opens it.
  bool Activate(Activation how) override;
  // A bound task's member: its name then says whether it is done.
  GOMREF* NearestDataRef() const override { return dataRef; }

  bool hasSubTasks = false;
  bool current = false;
  bool subTask = false;
  bool done = false;
  GOMREF* dataRef = nullptr;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// A task entry's view over its owner.
struct TaskUnderTest {
  TaskUnderTest(std::string name, std::vector<std::string>& log) : owner(name, log), view(owner) {
    owner.view = &view;
  }
  TestTask owner;
  TaskView view;
};

class AreaTest : public FactoryTest {
 protected:
  AreaTest();
  ~AreaTest() override;

  // Puts the pen at the parent control's cell (row, column).
  void PenAt(PlatformControl* parent, int row = 0, int column = 0);
  // Makes a control for the view at the pen, which the view takes.
  PlatformControl* MakeFor(RecordingView& view, PlatformControl* parent,
                           const std::function<PlatformControl*(WxFactory&, BaseView*)>& make,
                           int row = 0, int column = 0);
  // A task entry (or a separator) made by its own view in the parent.
  PlatformControl* MakeTask(TaskUnderTest& task, PlatformControl* parent, int row = 0);
  // A logging view, kept for the test.
  AreaView& NewView(const std::string& name);
  TaskUnderTest& NewTask(const std::string& name);

  TestScreen* screen = nullptr;
  std::vector<std::string> log;

 private:
  std::vector<std::unique_ptr<AreaView>> views_;
  std::vector<std::unique_ptr<TaskUnderTest>> tasks_;
};

class WxControlNote;

// A panel on the screen with one field in it, both shown, and the screen's note made (not yet
// shown).
class NoteOverFieldTest : public AreaTest {
 protected:
  void SetUp() override;

  TestPanel* panel = nullptr;
  TestField* field = nullptr;
  AreaView* panelView = nullptr;
  AreaView* fieldView = nullptr;
  AreaView* noteView = nullptr;
  WxControlNote* note = nullptr;
};

/*
 * Builds the task family's controls: task entries, separators and the labels inside entries. In
 * accessible mode, MakeTask and MakeSeparator need a view, build their accessible classes over the
 * main window's frame and set the factory's status code to 0. Otherwise they need a parent window.
 * MakeTask then builds its caption label through MakeTaskLabel, giving it a copy of the place
 * whose parent is the new entry.
 */
#include "ui/factory/families/Tasks.h"

#include <wx/frame.h>

#include "formengine/views/AreaViews.h"
#include "ui/controls/tasks/TaskControls.h"
#include "ui/factory/WxFactory.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// Label kinds for MakeTaskLabel: a sub-task gets 2, and any other view, including one that is no
// TaskView, gets 3.
constexpr int kSubTaskLabel = 2;   // plain
constexpr int kMainTaskLabel = 3;  // bold

// The main window's frame: the factory's main screen, else the bottom of the screen stack.
wxFrame* MainFrame(const ControlPlace& place) {
  auto* main = dynamic_cast<WxPlatformControl*>(place.factory.GetMainScreen());
  if (main == nullptr) {
    // The loop keeps the last screen reached through PreviousScreen. An empty stack leaves main
    // null, so the frame is null.
    for (WxControlScreen* screen = WxControlScreen::GetTopScreen(); screen != nullptr;
         screen = screen->PreviousScreen())
      main = screen;
  }
  return main != nullptr ? dynamic_cast<wxFrame*>(main->GetWindow()) : nullptr;
}

}  // namespace

// An accessible task is an item of the main window's menu: it needs its view for its caption.
WxPlatformControl* MakeTask(const ControlPlace& place) {
  if (place.accessible) {
    if (place.view == nullptr) return place.NotMade();
    auto* task = new WxAcc_ControlTask(MainFrame(place));
    place.factory.SetStatusCode(0);
    return task;
  }
  if (place.ParentWindow() == nullptr) return place.NotMade();
  auto* task =
      new WxControlTask(place.ParentWindow(), place.position, place.colourCode, place.colourValue);
  auto* view = dynamic_cast<TaskView*>(place.view);
  const int kind = view != nullptr && view->IsSubTask() ? kSubTaskLabel : kMainTaskLabel;
  // The new entry becomes the parent so that MakeTaskLabel's cast to WxControlTask succeeds, and
  // the label sits at the entry's origin.
  ControlPlace inside = place;
  inside.parent = task;
  inside.position = wxPoint(0, 0);
  // If no label is made, the entry is kept without a caption.
  if (auto* label = dynamic_cast<WxControlTaskLabel*>(MakeTaskLabel(inside, 0, 0, kind)))
    task->SetCaptionLabel(label);
  task->SetText("");
  return task;
}

WxPlatformControl* MakeSeparator(const ControlPlace& place) {
  if (place.accessible) {
    if (place.view == nullptr) return place.NotMade();
    auto* separator = new WxAcc_ControlSeparator(MainFrame(place));
    place.factory.SetStatusCode(0);
    return separator;
  }
  if (place.ParentWindow() == nullptr) return place.NotMade();
  return new WxControlSeparator(place.ParentWindow(), place.position, place.colourCode,
                                place.colourValue);
}

WxPlatformControl* MakeTaskLabel(const ControlPlace& place, int /*textWidth*/, int /*rightAlign*/,
                                 int labelKind) {
  auto* task = dynamic_cast<WxControlTask*>(place.parent);
  // A parent that is no task entry gets no label; the width and alignment arguments are ignored.
  if (task == nullptr) return place.NotMade();
  auto* label = new WxControlTaskLabel(*task, labelKind);
  label->SetView(place.view);
  return label;
}

// What the program changes in the toolkit for the whole process holds from its start on, in a
// process whose first windows are none of the program's: a plain frame with the library's own
// menu bar, a plain list of the library's. (The window tests' harness sets the toolkit up as the
// program's start does; the ctest entries test_ui_desktop_toolkit_* run each case alone, so that
// nothing the program makes has come before.)
//   an item of a closed menu of a menu bar pressed through its accessible action is chosen, as
//   from the open menu, and the toolkit writes no critical message
//   a list reads as focused while the keyboard focus is inside it, and no longer once it left
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include "tests/ui/controls/harness/ToolkitWarnings.h"
#include "tests/ui/controls/harness/WindowTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kOpen = 100;
constexpr int kTask = 101;

// A frame of the library's own, shown and taking the keyboard itself (no window manager runs).
class PlainFrame {
 public:
  PlainFrame() : frame_(new wxFrame(nullptr, wxID_ANY, "Proef")) {}
  ~PlainFrame() {
    frame_->Destroy();
    PumpPending();
  }
  wxFrame& operator*() const { return *frame_; }
  wxFrame* operator->() const { return frame_; }
  [[nodiscard]] bool Show() {
    frame_->Show();
    frame_->Raise();
    return PumpUntil([this] { return frame_->IsShownOnScreen() && frame_->IsActive(); });
  }

 private:
  wxFrame* frame_;
};

AtkAction* ActionOf(wxMenuItem* item) {
  if (item == nullptr) return nullptr;
  AtkObject* accessible = gtk_widget_get_accessible(item->GetMenuItem());
  return ATK_IS_ACTION(accessible) ? ATK_ACTION(accessible) : nullptr;
}

bool HasState(wxWindow& window, AtkStateType state) {
  AtkObject* accessible = gtk_widget_get_accessible(static_cast<GtkWidget*>(window.GetHandle()));
  AtkStateSet* states = accessible != nullptr ? atk_object_ref_state_set(accessible) : nullptr;
  const bool has = states != nullptr && atk_state_set_contains_state(states, state);
  if (states != nullptr) g_object_unref(states);
  return has;
}

TEST(ToolkitSetupTest, AnItemOfAClosedMenuPressedThroughItsActionIsChosen) {
  ParkPointer();
  PlainFrame frame;
  auto* menu = new wxMenu();
  menu->Append(kOpen, "Openen");
  menu->AppendCheckItem(kTask, "Taak");
  auto* bar = new wxMenuBar();
  bar->Append(menu, "Bestand");
  frame->SetMenuBar(bar);
  std::vector<int> chosen;
  frame->Bind(wxEVT_MENU, [&chosen](wxCommandEvent& event) { chosen.push_back(event.GetId()); });
  ASSERT_TRUE(frame.Show());
  // The desktop's root lists the window: the accessible parents of an item lead up to it.
  AtkObject* root = atk_get_root();
  for (int i = 0; i < atk_object_get_n_accessible_children(root); ++i)
    g_object_unref(atk_object_ref_accessible_child(root, i));
  PumpPending();
  TakeToolkitWarnings();

  for (const int id : {kOpen, kTask}) {
    AtkAction* action = ActionOf(bar->FindItem(id));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(atk_action_do_action(action, 0));
    PumpPending();
  }
  EXPECT_THAT(chosen, ElementsAre(kOpen, kTask));
  EXPECT_TRUE(bar->IsChecked(kTask));
  EXPECT_THAT(TakeToolkitWarnings(), IsEmpty());
}

TEST(ToolkitSetupTest, AListReadsFocusedWhileTheFocusIsInsideIt) {
  ParkPointer();
  PlainFrame frame;
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* button = new wxButton(&*frame, wxID_ANY, "Verder");
  const wxString entries[] = {"Ja", "Nee"};
  auto* list = new wxChoice(&*frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, entries);
  sizer->Add(button);
  sizer->Add(list);
  frame->SetSizerAndFit(sizer);
  ASSERT_TRUE(frame.Show());

  list->SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == list; }));
  EXPECT_TRUE(HasState(*list, ATK_STATE_FOCUSABLE));
  EXPECT_TRUE(PumpUntil([&] { return HasState(*list, ATK_STATE_FOCUSED); }))
      << "the list does not read as focused with the focus inside it";
  button->SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == button; }));
  EXPECT_FALSE(HasState(*list, ATK_STATE_FOCUSED));
}

}  // namespace

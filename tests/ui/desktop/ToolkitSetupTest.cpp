// What the program changes in the toolkit for the whole process holds from its start on, in a
// process whose first windows are none of the program's: a plain frame with the library's own
// menu bar, a plain list of the library's. (The window tests' harness sets the toolkit up as the
// program's start does; the ctest entries test_ui_desktop_toolkit_* run each case alone, so that
// nothing the program makes has come before.)
//   an item of a closed menu of a menu bar pressed through its accessible action is chosen, as
//   from the open menu, and the toolkit writes no critical message
//   a list reads as focused while the keyboard focus is inside it, and no longer once it left
//   every accessible object of a window reads as gone once the window is destroyed, the
//   library's controls and the toolkit's own font chooser alike, and the toolkit writes nothing
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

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

// Every accessible object below `object` (itself included), each with a reference of its own;
// the items of a list the toolkit manages itself (its rows and cells) are left out.
void CollectAccessibles(AtkObject* object, std::vector<AtkObject*>& found) {
  found.push_back(ATK_OBJECT(g_object_ref(object)));
  AtkStateSet* states = atk_object_ref_state_set(object);
  const bool managesItems =
      states != nullptr && atk_state_set_contains_state(states, ATK_STATE_MANAGES_DESCENDANTS);
  if (states != nullptr) g_object_unref(states);
  if (managesItems) return;
  for (int i = 0; i < atk_object_get_n_accessible_children(object); ++i) {
    if (AtkObject* child = atk_object_ref_accessible_child(object, i)) {
      CollectAccessibles(child, found);
      g_object_unref(child);
    }
  }
}

// A window shown, as a GTK top level, and how it goes.
struct ShownWindow {
  GtkWidget* top = nullptr;
  std::function<void()> destroy;
};

ShownWindow LibraryControls() {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Proef");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(frame, wxID_ANY, "Naam"));
  sizer->Add(new wxTextCtrl(frame, wxID_ANY, "tekst"));
  sizer->Add(new wxSpinCtrl(frame, wxID_ANY, "9"));
  sizer->Add(new wxButton(frame, wxID_ANY, "Verder"));
  sizer->Add(new wxToggleButton(frame, wxID_ANY, "Vast"));
  sizer->Add(new wxCheckBox(frame, wxID_ANY, "Gehuwd"));
  sizer->Add(
      new wxRadioButton(frame, wxID_ANY, "Ja", wxDefaultPosition, wxDefaultSize, wxRB_GROUP));
  sizer->Add(new wxRadioButton(frame, wxID_ANY, "Nee"));
  sizer->Add(new wxHyperlinkCtrl(frame, wxID_ANY, "Cijnshuis", "https://example.org/"));
  frame->SetSizerAndFit(sizer);
  frame->Show();
  return {static_cast<GtkWidget*>(frame->GetHandle()), [frame] { frame->Destroy(); }};
}

ShownWindow ToolkitFontChooser() {
  GtkWidget* chooser = gtk_font_chooser_dialog_new("Kies lettertype", nullptr);
  gtk_widget_show_all(chooser);
  return {chooser, [chooser] { gtk_widget_destroy(chooser); }};
}

TEST(ToolkitSetupTest, EveryAccessibleOfADestroyedWindowReadsAsGone) {
  ParkPointer();
  const struct {
    const char* what;
    ShownWindow (*show)();
  } cases[] = {{"the library's controls", &LibraryControls},
               {"the toolkit's font chooser", &ToolkitFontChooser}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const ShownWindow window = each.show();
    ASSERT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(window.top); }));
    std::vector<AtkObject*> accessibles;
    CollectAccessibles(gtk_widget_get_accessible(window.top), accessibles);
    TakeToolkitWarnings();

    window.destroy();
    PumpPending();
    // A screen reader's bridge asks the states of objects it still knows: each must answer as
    // gone, never with no states at all.
    std::vector<std::string> notGone;
    for (AtkObject* accessible : accessibles) {
      AtkStateSet* states = atk_object_ref_state_set(accessible);
      if (states == nullptr)
        notGone.push_back(std::string(G_OBJECT_TYPE_NAME(accessible)) + " (no states)");
      else if (!atk_state_set_contains_state(states, ATK_STATE_DEFUNCT))
        notGone.emplace_back(G_OBJECT_TYPE_NAME(accessible));
      if (states != nullptr) g_object_unref(states);
      g_object_unref(accessible);
    }
    EXPECT_GT(accessibles.size(), 3U);
    EXPECT_THAT(notGone, IsEmpty());
    EXPECT_THAT(TakeToolkitWarnings(), IsEmpty());
  }
}

}  // namespace

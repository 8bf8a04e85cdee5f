// Screen-reader mode's menu bar pressed as a screen reader presses it: through the accessible
// action of an item whose menu is closed. The item's command arrives as when it is chosen from
// the open menu, a check item changes its mark, an item that cannot be chosen refuses the press,
// and the toolkit says nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atk/atk.h>
#include <gtk/gtk.h>
#include <wx/menu.h>

#include "core/components/ComponentSeams.h"
#include "tests/support/ModelTestHost.h"
#include "tests/ui/controls/harness/ToolkitWarnings.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/screens/MenuAreas.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kTaskItem = wxID_HIGHEST + 100;
constexpr int kClosedTask = wxID_HIGHEST + 101;

struct Command {
  int id;
  int checked;  // -1 for an item without a mark
  bool operator==(const Command&) const = default;
};

void PrintTo(const Command& command, std::ostream* out) {
  *out << "{" << command.id << ", " << command.checked << "}";
}

class AccessibleMenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentSeams().modelHost = &host;
    screen = new TestScreen("Hoofdscherm");
    bar = new WxAcc_ControlMenu();
    auto* navigation = new wxMenu();
    navigation->AppendCheckItem(kTaskItem, "Uw persoonlijke gegevens (Hoofdonderwerp)");
    navigation->AppendCheckItem(kClosedTask, "Verzenden (Hoofdonderwerp)");
    navigation->Enable(kClosedTask, false);
    bar->AppendTaskMenus(navigation);
    screen->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
      commands.push_back({event.GetId(), IsCheckItem(event) ? int{event.IsChecked()} : -1});
    });
    screen->ShowScreen();
    // The desktop's root lists the window: the accessible parents of an item lead up to it.
    AtkObject* root = atk_get_root();
    for (int i = 0; i < atk_object_get_n_accessible_children(root); ++i)
      g_object_unref(atk_object_ref_accessible_child(root, i));
    ASSERT_TRUE(PumpUntil([this] { return screen->IsShownOnScreen(); }));
    PumpPending();
    TakeToolkitWarnings();
  }
  void TearDown() override {
    static_cast<PlatformControl*>(screen)->Destroy();
    PumpPending();
    ComponentSeams().modelHost = nullptr;
    EXPECT_EQ(control_registry::Count(), 0u);
  }

  bool IsCheckItem(const wxCommandEvent& event) const {
    const wxMenuItem* item = bar->FindItem(event.GetId());
    return item != nullptr && item->IsCheckable();
  }
  AtkAction* ActionOf(int id) const {
    wxMenuItem* item = bar->FindItem(id);
    if (item == nullptr) return nullptr;
    AtkObject* accessible = gtk_widget_get_accessible(item->GetMenuItem());
    return ATK_IS_ACTION(accessible) ? ATK_ACTION(accessible) : nullptr;
  }
  // Presses the item as the accessibility bus does, and lets the events it queued run.
  bool Press(int id) {
    AtkAction* action = ActionOf(id);
    if (action == nullptr || atk_action_get_n_actions(action) < 1) return false;
    const bool pressed = atk_action_do_action(action, 0) != FALSE;
    PumpPending();
    return pressed;
  }

  ModelTestHost host;
  TestScreen* screen = nullptr;
  WxAcc_ControlMenu* bar = nullptr;
  std::vector<Command> commands;
};

TEST_F(AccessibleMenuBarTest, ACheckItemOfTheClosedMenuIsChosenAndChangesItsMark) {
  ASSERT_NE(ActionOf(kTaskItem), nullptr);
  EXPECT_STREQ(atk_action_get_name(ActionOf(kTaskItem), 0), "click");
  EXPECT_TRUE(Press(kTaskItem));
  EXPECT_TRUE(bar->IsChecked(kTaskItem));
  EXPECT_TRUE(Press(kTaskItem));
  EXPECT_FALSE(bar->IsChecked(kTaskItem));
  EXPECT_THAT(commands, ElementsAre(Command{kTaskItem, 1}, Command{kTaskItem, 0}));
  EXPECT_THAT(TakeToolkitWarnings(), IsEmpty());
}

TEST_F(AccessibleMenuBarTest, ThePlainItemsOfBestandAndHelpAreChosen) {
  EXPECT_TRUE(Press(kMenuFiles));
  EXPECT_TRUE(Press(kMenuPrint));
  EXPECT_TRUE(Press(kMenuVersion));
  EXPECT_THAT(commands, ElementsAre(Command{kMenuFiles, -1}, Command{kMenuPrint, -1},
                                    Command{kMenuVersion, -1}));
  EXPECT_THAT(TakeToolkitWarnings(), IsEmpty());
}

TEST_F(AccessibleMenuBarTest, AnItemThatCannotBeChosenRefusesThePress) {
  EXPECT_FALSE(Press(kClosedTask));
  EXPECT_FALSE(bar->IsChecked(kClosedTask));
  bar->wxMenuBar::Enable(kMenuPrint, false);
  EXPECT_FALSE(Press(kMenuPrint));
  EXPECT_THAT(commands, IsEmpty());
  EXPECT_THAT(TakeToolkitWarnings(), IsEmpty());
}

}  // namespace

// The task list's entries as the factory makes them: a row with its caption (bold for a main
// task), the caption's colours, the name a screen reader reads, opening by click, Enter and space
// but never by the focus passing over an entry, the entry's size rule, what a new current task
// repaints, the separator, and the "Navigatie" menu of screen-reader mode; an entry reads its
// task's state, whatever its flag says.
#include <algorithm>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "formengine/bindings/GomRef.h"
#include "tests/ui/areas/AreaTestSupport.h"
#include "tests/ui/controls/harness/ProvidersMade.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WxText.h"
#include "ui/controls/tasks/TaskControls.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TaskTest : public AreaTest {
 protected:
  void SetUp() override {
    // Beside the windows of the other window tests on the shared display.
    list = new TestPanel(screen, "tasks");
    list->SetSize(273, 300);
    listView = &NewView("list");
    listView->Adopt(list);
    listView->Show();
  }

  // A task entry in the list with its caption, shown.
  WxControlTask* Entry(TaskUnderTest& task, const std::string& caption) {
    task.view.SetText(caption);
    auto* entry = dynamic_cast<WxControlTask*>(MakeTask(task, list));
    if (entry == nullptr) return nullptr;
    list->Place(*entry);
    task.view.Show();
    return entry;
  }
  void LayOut() {
    list->RelayoutScreen();
    list->Layout();
    PumpPending();
  }

  TestPanel* list = nullptr;
  AreaView* listView = nullptr;
};

TEST_F(TaskTest, AnEntryIsARowWithItsCaptionBoldForAMainTask) {
  TaskUnderTest& main = NewTask("box1");
  main.owner.hasSubTasks = true;
  TaskUnderTest& sub = NewTask("loon");
  sub.owner.subTask = true;
  WxControlTask* mainEntry = Entry(main, "Uw inkomsten");
  WxControlTask* subEntry = Entry(sub, "Loon");
  ASSERT_NE(mainEntry, nullptr);
  ASSERT_NE(subEntry, nullptr);
  EXPECT_EQ(factory_->GetStatusCode(), 0);
  EXPECT_EQ(mainEntry->GetParent(), list);
  EXPECT_GE(mainEntry->GetMinSize().y, ScaledSize(15));
  EXPECT_TRUE(mainEntry->GetCursor().IsOk());

  WxControlTaskLabel* caption = mainEntry->TaskLabel();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->GetParent(), mainEntry);
  EXPECT_EQ(mainEntry->GetNextControl(), caption);
  EXPECT_EQ(caption->LabelKind(), 3);
  EXPECT_EQ(subEntry->TaskLabel()->LabelKind(), 2);
  if (GetBoldFont().IsOk()) {
    EXPECT_EQ(caption->GetFont().GetWeight(), GetBoldFont().GetWeight());
    EXPECT_EQ(subEntry->TaskLabel()->GetFont(), GetStandardFont());
  }
  EXPECT_EQ(caption->GetText(), "Uw inkomsten");
  EXPECT_EQ(mainEntry->GetText(), "Uw inkomsten");
  EXPECT_EQ(caption->TextColourIndex(), 26);

  // The caption stands 10 pixels in, taking the rest of the width.
  wxSizer* sizer = mainEntry->GetLayoutSizer();
  ASSERT_NE(sizer, nullptr);
  wxSizerItem* line = sizer->GetItem(static_cast<size_t>(0));
  ASSERT_TRUE(line->IsSizer());
  ASSERT_EQ(line->GetSizer()->GetItemCount(), 2u);
  EXPECT_EQ(line->GetSizer()->GetItem(static_cast<size_t>(0))->GetSize(), wxSize(10, 10));
  EXPECT_EQ(line->GetSizer()->GetItem(static_cast<size_t>(1))->GetWindow(), caption);
  EXPECT_EQ(line->GetSizer()->GetItem(static_cast<size_t>(1))->GetProportion(), 1);
  LayOut();
  EXPECT_EQ(caption->GetPosition().x, 10);
  EXPECT_TRUE(caption->IsShown());
}

TEST_F(TaskTest, CaptionColoursFollowTheEntrysState) {
  TaskUnderTest& task = NewTask("box3");
  WxControlTask* entry = Entry(task, "Sparen en beleggen");
  ASSERT_NE(entry, nullptr);
  WxControlTaskLabel* caption = entry->TaskLabel();
  task.view.Disable();
  EXPECT_EQ(caption->TextColourIndex(), 25);
  EXPECT_EQ(caption->GetForegroundColour(), LookColour(25));
  task.view.Enable();
  EXPECT_EQ(caption->TextColourIndex(), 26);
  entry->Select();
  EXPECT_EQ(caption->TextColourIndex(), 27);
  EXPECT_EQ(caption->GetForegroundColour(), LookColour(27));
  entry->Deselect();
  EXPECT_EQ(caption->TextColourIndex(), 26);
  task.view.Disable();
  entry->Deselect();
  EXPECT_EQ(caption->TextColourIndex(), 25);
}

// The caption is measured and drawn by the program alone: its font and colours stay wx's, and
// neither new entries nor their changes of state give a window a style provider of its own.
TEST_F(TaskTest, CaptionsTakeNoStyleProviderOfTheirOwn) {
  const int before = ProvidersMade();
  TaskUnderTest& main = NewTask("box3");
  TaskUnderTest& sub = NewTask("loon");
  sub.owner.subTask = true;
  WxControlTask* entry = Entry(main, "Sparen en beleggen");
  WxControlTask* subEntry = Entry(sub, "Loon");
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(subEntry, nullptr);
  entry->Select();
  main.view.Disable();
  entry->Deselect();
  main.view.Enable();
  LayOut();
  EXPECT_EQ(ProvidersMade(), before);
  WxControlTaskLabel* caption = entry->TaskLabel();
  if (GetBoldFont().IsOk()) {
    EXPECT_EQ(caption->GetFont(), GetBoldFont());
    EXPECT_EQ(subEntry->TaskLabel()->GetFont(), GetStandardFont());
  }
  EXPECT_EQ(caption->GetForegroundColour(), LookColour(26));
}

// A bound task's name says whether it is done and follows its mark as a screen reader finds it,
// also when the entry was painted before the idle time that notices the mark.
TEST_F(TaskTest, TheNameOfABoundTaskFollowsItsDoneMark) {
  GOMREF bound(1, 1, MemberKind::Attribute, nullptr);
  TaskUnderTest& task = NewTask("verzend");
  task.owner.dataRef = &bound;
  WxControlTask* entry = Entry(task, "Verzenden");
  ASSERT_NE(entry, nullptr);
  LayOut();
  EXPECT_EQ(AccessibleName(*entry), "Rubriek 'Verzenden' is niet gevinkt");
  task.owner.done = true;
  task.view.UpdateControl();
  EXPECT_TRUE(entry->IsModified());
  entry->Refresh();
  entry->Update();
  PumpPending();
  EXPECT_EQ(AccessibleName(*entry), "Rubriek 'Verzenden' is gevinkt");
  EXPECT_EQ(AccessibleName(*entry->TaskLabel()), "Rubriek 'Verzenden' is gevinkt");
}

// The flag follows the task only as its view updates a shown entry; cleared here while the task
// is still done as its view answers, the entry and caption read as ticked all the same, in every
// state the entry is read in, also once the flag is set again.
TEST_F(TaskTest, ADoneTaskReadsAsTickedWhenTheFocusLeavingItClearsItsFlag) {
  struct Case {
    bool current;
    bool focused;
    const char* name;
  };
  const Case cases[] = {
      {false, false, "Rubriek 'Uw berekening' is gevinkt"},
      {false, true, "Rubriek 'Uw berekening' is gevinkt, druk op de spatiebalk om te selecteren"},
      {true, false, "Rubriek 'Uw berekening' is gevinkt en is geselecteerd"},
      {true, true,
       "Rubriek 'Uw berekening' is gevinkt en is geselecteerd, druk op F6 of Control-TAB om "
       "gegevens te bewerken"},
  };
  GOMREF bound(1, 1, MemberKind::Attribute, nullptr);
  TaskUnderTest& other = NewTask("other");
  WxControlTask* otherEntry = Entry(other, "Verzenden");
  ASSERT_NE(otherEntry, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TaskUnderTest& task = NewTask("overzicht");
    task.owner.dataRef = &bound;
    task.owner.done = true;
    task.owner.current = c.current;
    WxControlTask* entry = Entry(task, "Uw berekening");
    ASSERT_NE(entry, nullptr);
    LayOut();
    [[maybe_unused]] const bool before = entry->SetModified(true);
    ASSERT_TRUE(static_cast<PlatformControl*>(c.focused ? entry : otherEntry)->SetFocus());
    PumpPending();
    // As the validation of the entry being left does.
    [[maybe_unused]] const bool cleared = entry->SetModified(false);
    PumpPending();
    EXPECT_EQ(entry->GetAccessibleName(), c.name);
    EXPECT_EQ(AccessibleName(*entry), c.name);
    EXPECT_EQ(AccessibleName(*entry->TaskLabel()), c.name);
    EXPECT_TRUE(entry->IsTaskDone());
    [[maybe_unused]] const bool again = entry->SetModified(true);
    PumpPending();
    EXPECT_EQ(AccessibleName(*entry->TaskLabel()), c.name);
    task.view.Hide();
    LayOut();
  }
}

// The other way round: a sub-task folded away with its main task keeps the flag of its last
// update while a value on another screen unticks it. Its entry and caption read what the task
// is now, hidden and shown again, and the mark shows it.
TEST_F(TaskTest, AFoldedSubTaskUntickedMeanwhileReadsAsNotTicked) {
  GOMREF bound(1, 1, MemberKind::Attribute, nullptr);
  TaskUnderTest& task = NewTask("loon");
  task.owner.dataRef = &bound;
  task.owner.subTask = true;
  task.owner.done = true;
  WxControlTask* entry = Entry(task, "Loon");
  ASSERT_NE(entry, nullptr);
  task.view.UpdateControl();
  LayOut();
  ASSERT_EQ(AccessibleName(*entry), "Subrubriek 'Loon' is gevinkt");
  task.view.Hide();
  task.owner.done = false;
  LayOut();
  ASSERT_TRUE(entry->IsModified()) << "the hidden entry's flag was updated: nothing is stale";
  EXPECT_FALSE(entry->IsTaskDone());
  EXPECT_EQ(AccessibleName(*entry), "Subrubriek 'Loon' is niet gevinkt");
  EXPECT_EQ(AccessibleName(*entry->TaskLabel()), "Subrubriek 'Loon' is niet gevinkt");
  task.view.Show();
  LayOut();
  EXPECT_FALSE(entry->IsTaskDone());
  EXPECT_EQ(AccessibleName(*entry), "Subrubriek 'Loon' is niet gevinkt");
}

TEST_F(TaskTest, AccessibleNameSaysWhatTheEntryIsAndWhatToPress) {
  TaskUnderTest& main = NewTask("box1");
  main.owner.hasSubTasks = true;
  main.owner.current = true;
  TaskUnderTest& other = NewTask("box2");
  WxControlTask* mainEntry = Entry(main, "Uw inkomsten");
  WxControlTask* otherEntry = Entry(other, "Aanmerkelijk belang");
  ASSERT_NE(mainEntry, nullptr);
  ASSERT_NE(otherEntry, nullptr);
  LayOut();
  EXPECT_EQ(mainEntry->GetAccessibleName(), "Hoofdrubriek 'Uw inkomsten' is geselecteerd");
  // The focus goes to the caption, which reads as its entry.
  ASSERT_TRUE(static_cast<PlatformControl*>(mainEntry)->SetFocus());
  EXPECT_EQ(WxEventHandler::Get().Focus().Current(), mainEntry->TaskLabel());
  EXPECT_EQ(mainEntry->TaskLabel()->GetAccessibleName(),
            "Hoofdrubriek 'Uw inkomsten' is geselecteerd, druk op F6 of Control-TAB om "
            "gegevens te bewerken");
  ASSERT_TRUE(static_cast<PlatformControl*>(otherEntry)->SetFocus());
  EXPECT_EQ(otherEntry->GetAccessibleName(),
            "Rubriek 'Aanmerkelijk belang', druk op de spatiebalk om te selecteren");
  EXPECT_EQ(mainEntry->GetAccessibleName(), "Hoofdrubriek 'Uw inkomsten' is geselecteerd");
  // Nothing opened on the way.
  EXPECT_THAT(log, IsEmpty());
}

class TaskKeysTest : public TaskTest {
 protected:
  void SetUp() override {
    TaskTest::SetUp();
    for (const char* name : {"box1", "box2", "box3"}) {
      TaskUnderTest& task = NewTask(name);
      entries.push_back(Entry(task, std::string("Taak ") + name));
      ASSERT_NE(entries.back(), nullptr);
    }
    screen->ShowScreenWithKeyboard();
    LayOut();
  }
  void Focus(WxControlTask* entry) {
    ASSERT_TRUE(static_cast<PlatformControl*>(entry)->SetFocus());
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == entry->TaskLabel(); }));
  }

  std::vector<WxControlTask*> entries;
  wxUIActionSimulator simulator;
};

TEST_F(TaskKeysTest, TheFocusPassingOverEntriesOpensNothingSpaceAndEnterOpen) {
  // The focus moves over every entry (as Tab and the arrow keys move it): nothing opens.
  for (WxControlTask* entry : entries) Focus(entry);
  simulator.Char(WXK_TAB);
  PumpPending();
  EXPECT_THAT(log, IsEmpty());
  Focus(entries[1]);
  simulator.Char(' ');
  EXPECT_TRUE(PumpUntil([&] { return !log.empty(); }));
  EXPECT_THAT(log, ElementsAre("box2: Activate Clicked"));
  log.clear();
  Focus(entries[2]);
  simulator.Char(WXK_RETURN);
  EXPECT_TRUE(PumpUntil([&] { return !log.empty(); }));
  EXPECT_THAT(log, ElementsAre("box3: Activate Clicked"));
}

TEST_F(TaskKeysTest, AClickOpensTheTaskAHiddenOrDisabledOneDoesNot) {
  const auto click = [&](WxControlTask* entry) {
    log.clear();
    simulator.MouseMove(entry->TaskLabel()->GetScreenRect().GetLeftTop() + wxPoint(15, 5));
    PumpPending();
    simulator.MouseClick();
    PumpUntil([&] { return !log.empty(); }, std::chrono::milliseconds(500));
    return log;
  };
  EXPECT_THAT(click(entries[0]), ElementsAre("box1: Activate Clicked"));
  entries[2]->GetView()->Disable();
  EXPECT_THAT(click(entries[2]), IsEmpty());
}

TEST_F(TaskTest, AnEntryDoesNotNarrowUntilItIsWiderThanTheList) {
  TaskUnderTest& task = NewTask("box1");
  WxControlTask* entry = Entry(task, "Uw inkomsten");
  ASSERT_NE(entry, nullptr);
  entry->SetSize(0, 0, 200, 20);
  entry->SetSize(0, 0, 120, 20);
  EXPECT_EQ(entry->GetSize(), wxSize(200, 20));
  entry->SetSize(0, 30, 120, 20);
  EXPECT_EQ(entry->GetRect(), wxRect(0, 30, 200, 20));
  // Wider than the task list allows: the entry takes what it is given.
  entry->SetSize(0, 30, 400, 20);
  entry->SetSize(0, 30, 150, 20);
  EXPECT_EQ(entry->GetSize(), wxSize(150, 20));
}

// Another task becoming the current one repaints the entry that was current and the new one;
// the rest of the list stays as it is painted.
TEST_F(TaskTest, SelectingATaskRepaintsTheEntriesWhoseHighlightChanged) {
  TaskUnderTest& first = NewTask("aangever");
  TaskUnderTest& second = NewTask("partner");
  TaskUnderTest& third = NewTask("box1");
  first.owner.current = true;
  WxControlTask* entries[] = {Entry(first, "Uw persoonlijke gegevens"),
                              Entry(second, "Gegevens van uw fiscale partner"),
                              Entry(third, "Uw inkomsten")};
  int painted[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(entries[i], nullptr);
    entries[i]->Bind(wxEVT_PAINT, [&painted, i](wxPaintEvent& event) {
      ++painted[i];
      event.Skip();
    });
  }
  LayOut();
  ASSERT_TRUE(PumpUntil([&] { return painted[0] > 0 && painted[1] > 0 && painted[2] > 0; }));
  PumpPending();
  std::fill(std::begin(painted), std::end(painted), 0);

  first.owner.current = false;
  second.owner.current = true;
  entries[1]->Select();
  ASSERT_TRUE(PumpUntil([&] { return painted[0] > 0 && painted[1] > 0; }));
  PumpPending();
  EXPECT_EQ(painted[2], 0);
}

// A sub-task stands in its main task's entry: opening it repaints the main task's entry, which
// was the current one.
TEST_F(TaskTest, SelectingASubTaskRepaintsItsMainTaskThatWasCurrent) {
  TaskUnderTest& main = NewTask("box1");
  main.owner.hasSubTasks = true;
  main.owner.current = true;
  TaskUnderTest& sub = NewTask("loon");
  sub.owner.subTask = true;
  WxControlTask* mainEntry = Entry(main, "Uw inkomsten");
  ASSERT_NE(mainEntry, nullptr);
  sub.view.SetText("Loon en uitkeringen");
  auto* subEntry = dynamic_cast<WxControlTask*>(MakeTask(sub, mainEntry));
  ASSERT_NE(subEntry, nullptr);
  sub.view.Show();
  int mainPainted = 0;
  mainEntry->Bind(wxEVT_PAINT, [&mainPainted](wxPaintEvent& event) {
    ++mainPainted;
    event.Skip();
  });
  LayOut();
  ASSERT_TRUE(PumpUntil([&] { return mainPainted > 0; }));
  PumpPending();
  mainPainted = 0;

  main.owner.current = false;
  sub.owner.current = true;
  subEntry->Select();
  EXPECT_TRUE(PumpUntil([&] { return mainPainted > 0; }));
}

TEST_F(TaskTest, SeparatorIsTheMenuLineWithoutAName) {
  struct SeparatorUnderTest {
    explicit SeparatorUnderTest(std::vector<std::string>& log) : owner("lijn", log), view(owner) {
      owner.view = &view;
    }
    TestTask owner;
    SeperatorView view;
  } separator(log);
  PenAt(list);
  separator.view.CreateControl();
  auto* line = dynamic_cast<WxControlSeparator*>(separator.view.Control());
  ASSERT_NE(line, nullptr);
  const wxBitmap& picture = GetNamedBitmap(NamedPicture::kMenuLine);
  const wxSize size = picture.IsOk() ? picture.GetSize() : wxSize(3, 2);
  EXPECT_EQ(line->GetSize(), size);
  EXPECT_EQ(line->GetLayoutSizer(), nullptr);
  EXPECT_EQ(line->GetAccessibleName(), "");
  // The focus passes over a line.
  EXPECT_FALSE(line->IsVisibleInView());
  EXPECT_FALSE(static_cast<PlatformControl*>(line)->SetFocus());
  EXPECT_EQ(line->TaskLabel(), nullptr);
}

// --- screen-reader mode -----------------------------------------------------------------------

class NavigationMenuTest : public TaskTest {
 protected:
  void SetUp() override {
    TaskTest::SetUp();
    IfaceSeams().platformFactory = &accessible;
  }
  void TearDown() override { IfaceSeams().platformFactory = factory_.get(); }

  WxAcc_ControlTask* Item(TaskUnderTest& task, const std::string& caption) {
    task.view.SetText(caption);
    accessible.GetPen().SetParent(list);
    task.view.CreateControl();
    return dynamic_cast<WxAcc_ControlTask*>(task.view.Control());
  }
  wxMenu* Navigation() {
    wxMenuBar* bar = screen->GetMenuBar();
    if (bar == nullptr) return nullptr;
    const int index = bar->FindMenu("Navigatie");
    return index == wxNOT_FOUND ? nullptr : bar->GetMenu(static_cast<size_t>(index));
  }
  std::vector<std::string> MenuLabels() {
    std::vector<std::string> labels;
    for (const wxMenuItem* item : Navigation()->GetMenuItems())
      labels.push_back(item->IsSeparator() ? "----" : FromWx(item->GetItemLabel()));
    return labels;
  }

  AccFact accessible;
};

TEST_F(NavigationMenuTest, TasksAreCheckItemsInIdOrderWithTheirIndentation) {
  TaskUnderTest& main = NewTask("box1");
  main.owner.hasSubTasks = true;
  TaskUnderTest& sub = NewTask("partnerbox1");
  sub.owner.subTask = true;
  sub.owner.parent = &main.owner;
  TaskUnderTest& subsub = NewTask("partnerloon");
  subsub.owner.subTask = true;
  subsub.owner.parent = &sub.owner;
  subsub.owner.done = true;
  WxAcc_ControlTask* mainItem = Item(main, "Uw inkomsten");
  WxAcc_ControlTask* subItem = Item(sub, "Inkomsten van uw fiscale partner");
  WxAcc_ControlTask* subsubItem = Item(subsub, "Loon");
  ASSERT_NE(mainItem, nullptr);
  ASSERT_NE(subItem, nullptr);
  ASSERT_NE(subsubItem, nullptr);
  EXPECT_EQ(accessible.GetStatusCode(), 0);
  // The menu bar gains "Navigatie" and, after it, "Help".
  wxMenuBar* bar = screen->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(Navigation(), nullptr);
  EXPECT_EQ(bar->FindMenu("Help"), bar->FindMenu("Navigatie") + 1);
  EXPECT_EQ(subItem->ItemId(), mainItem->ItemId() + 1);
  EXPECT_GE(mainItem->ItemId(), WxAcc_ControlTask::FirstItemId());
  EXPECT_GT(mainItem->ItemId(), wxID_HIGHEST);

  // Shown out of order, they stand in the order of their ids.
  subsub.view.Show();
  main.view.Show();
  sub.view.Show();
  EXPECT_THAT(MenuLabels(), ElementsAre("Uw inkomsten (Hoofdonderwerp)",
                                        "   Inkomsten van uw fiscale partner", "      Loon"));
  for (const wxMenuItem* item : Navigation()->GetMenuItems()) EXPECT_TRUE(item->IsCheckable());
  EXPECT_TRUE(Navigation()->IsChecked(subsubItem->ItemId()));
  EXPECT_FALSE(Navigation()->IsChecked(mainItem->ItemId()));
  // The check mark follows the task's state when the menu opens, before its view updates it.
  main.owner.done = true;
  wxMenuEvent open(wxEVT_MENU_OPEN, 0, Navigation());
  Navigation()->ProcessEvent(open);
  EXPECT_TRUE(Navigation()->IsChecked(mainItem->ItemId()));

  sub.view.Disable();
  EXPECT_FALSE(Navigation()->IsEnabled(subItem->ItemId()));
  sub.view.Enable();
  EXPECT_TRUE(Navigation()->IsEnabled(subItem->ItemId()));
  sub.view.Hide();
  EXPECT_THAT(MenuLabels(), ElementsAre("Uw inkomsten (Hoofdonderwerp)", "      Loon"));

  // A menu command opens the task with its id.
  wxCommandEvent command(wxEVT_MENU, subsubItem->ItemId());
  command.SetEventObject(Navigation());
  Navigation()->ProcessEvent(command);
  EXPECT_THAT(log, ElementsAre("partnerloon: Activate Clicked"));
  EXPECT_FALSE(WxAcc_ControlTask::ActivateItem(5006));
}

TEST_F(NavigationMenuTest, SeparatorsAndIdsUsedAgainByTheNextList) {
  int firstId = 0;
  {
    TaskUnderTest& a = NewTask("a");
    WxAcc_ControlTask* item = Item(a, "Eerste");
    ASSERT_NE(item, nullptr);
    firstId = item->ItemId();
    struct SeparatorUnderTest {
      explicit SeparatorUnderTest(std::vector<std::string>& log) : owner("lijn", log), view(owner) {
        owner.view = &view;
      }
      TestTask owner;
      SeperatorView view;
    } separator(log);
    accessible.GetPen().SetParent(list);
    separator.view.CreateControl();
    ASSERT_NE(dynamic_cast<WxAcc_ControlSeparator*>(separator.view.Control()), nullptr);
    a.view.Show();
    separator.view.Show();
    EXPECT_THAT(MenuLabels(), ElementsAre("Eerste (Hoofdonderwerp)", "----"));
    a.view.DestroyControl();
    separator.view.DestroyControl();
    EXPECT_THAT(MenuLabels(), IsEmpty());
  }
  // Every task of the list went: the next list counts from the start of the range again.
  TaskUnderTest& b = NewTask("b");
  WxAcc_ControlTask* again = Item(b, "Tweede");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->ItemId(), firstId);
}

}  // namespace

// Check boxes, radio items and drop-down lists as a user meets them: clicks leave the choice to
// the view, a radio clicked while another's click is handled changes nothing, Delete clears a
// radio, keys reach the view, a list is as wide as its widest entry, and the wheel turned over a
// list scrolls the screen instead of changing the list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/dcclient.h>
#include <wx/uiaction.h>

#include "tests/ui/buttons/ControlsTestSupport.h"
#include "tests/ui/controls/harness/ProvidersMade.h"
#include "tests/ui/controls/harness/StyleClasses.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/WxText.h"
#include "ui/controls/choices/WxControlChoices.h"
#include "ui/controls/choices/WxControlListbox.h"
#include "ui/controls/choices/WxControlRow.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"

namespace {

using ::testing::ElementsAre;

class ChoiceTest : public ControlsTest {
 protected:
  // Clicks the middle of the window's left part (where a box or circle is) and waits until the
  // click was handled: the view heard it, or the library delivered the button's release.
  void ClickOn(wxWindow& window) {
    bool released = false;
    window.Bind(wxEVT_LEFT_UP, [&released](wxMouseEvent& event) {
      event.Skip();
      released = true;
    });
    simulator.MouseMove(window.GetScreenRect().GetPosition() + wxPoint(8, window.GetSize().y / 2));
    PumpPending();
    simulator.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return released; })) << "the click did not arrive";
    PumpPending();
  }

  // Three radio items in a radio group.
  void MakeRadioGroup() {
    PenAt(panel_, 1, 2);
    group = dynamic_cast<WxControlRadioGroup*>(Factory().CreateRadioGroup(nullptr));
    ASSERT_NE(group, nullptr);
    Adopt("group", group);
    group->SetSize(wxSize(400, 100));
    const char* names[] = {"Ja", "Nee", "Weet niet"};
    for (int i = 0; i < 3; ++i) {
      PenAt(group, i * 2, 1);
      auto* radio = dynamic_cast<WxControlRadio*>(Factory().CreateRadio(nullptr, i + 1, 0));
      ASSERT_NE(radio, nullptr);
      radio->SetText(names[i]);
      radios.push_back(radio);
      radioViews.push_back(&Adopt(names[i], radio));
    }
    ShowScreen();
  }

  wxUIActionSimulator simulator;
  WxControlRadioGroup* group = nullptr;
  std::vector<WxControlRadio*> radios;
  std::vector<ClickView*> radioViews;
};

// Check boxes, radios and drop-down lists take the standard font and their colours from the
// stylesheet's classes, without a style provider of their own; wx keeps the same font and colours
// for measuring and drawing. The hidden radio leading a group is no part of the screen at all.
TEST_F(ChoiceTest, BoxesAndRadiosAreStyledByClassWithoutAProviderOfTheirOwn) {
  ASSERT_TRUE(Look().Style().Made());
  const int before = ProvidersMade();
  PenAt(panel_, 2, 2);
  auto* box = dynamic_cast<WxControlCheckbox*>(Factory().CreateCheckbox(nullptr, 0));
  ASSERT_NE(box, nullptr);
  box->SetText("Ik heb een fiscale partner");
  MakeRadioGroup();
  PenAt(panel_, 6, 2);
  auto* list = dynamic_cast<WxControlListbox*>(Factory().CreateListbox(nullptr, 0, 3, 0));
  ASSERT_NE(list, nullptr);
  PenAt(list, 0, 0);
  auto* entry = dynamic_cast<WxControlListboxItem*>(Factory().CreateListboxItem(nullptr, "Ja"));
  Adopt("lijst", list);
  Adopt("ja", entry);
  entry->Select();
  ShowScreen();
  EXPECT_EQ(ProvidersMade(), before);
  // A list's own node takes the box classes; the cell showing the chosen entry the leaf ones.
  EXPECT_EQ(StyleClassesOf(*list),
            (std::vector<std::string>{"tv-box-back-22", "tv-box-font-standard", "tv-box-text-19"}));
  EXPECT_EQ(StyleClassesOf(gtk_bin_get_child(GTK_BIN(list->GetHandle()))),
            (std::vector<std::string>{"tv-back-22", "tv-font-standard", "tv-text-19"}));
  EXPECT_EQ(list->GetFont(), GetStandardFont());
  EXPECT_EQ(list->GetForegroundColour(), GetColour(19));
  EXPECT_EQ(list->GetBackgroundColour(), GetColour(22));
  const std::vector<std::string> expected{"tv-choice-text-19", "tv-font-standard"};
  EXPECT_EQ(StyleClassesOf(*box), expected);
  ASSERT_EQ(radios.size(), 3U);
  EXPECT_EQ(StyleClassesOf(*radios[0]), expected);
  ASSERT_NE(radios[0]->NoneRadio(), nullptr);
  EXPECT_EQ(gtk_widget_get_parent(radios[0]->NoneRadio()), nullptr);
  EXPECT_FALSE(gtk_widget_get_realized(radios[0]->NoneRadio()));
  for (const wxWindow* window :
       {static_cast<const wxWindow*>(box), static_cast<const wxWindow*>(radios[1])}) {
    EXPECT_EQ(window->GetFont(), GetStandardFont());
    EXPECT_EQ(window->GetForegroundColour(), GetColour(19));
    EXPECT_EQ(window->GetBackgroundColour(), window->GetParent()->GetBackgroundColour());
  }
}

// A box or radio takes the size the toolkit gave the same text before, and that is the size the
// toolkit gives it once it shows: set while hidden or shown, for texts of one and of two lines,
// with an "&" and a euro sign.
TEST_F(ChoiceTest, BoxesAndRadiosTakeTheSizeTheToolkitGivesTheirText) {
  const char* const texts[] = {"Ja", "Weet niet", "Huur & hypotheek van de eigen woning",
                               "\x80 100", "Eerste regel\ntweede, langere regel"};
  const auto make = [this](bool radio) -> wxWindow* {
    PenAt(panel_, 2, 2);
    PlatformControl* control =
        radio ? Factory().CreateRadio(nullptr, 0, 0) : Factory().CreateCheckbox(nullptr, 0);
    return dynamic_cast<wxWindow*>(control);
  };
  const auto asked = [](wxWindow& window) {
    window.InvalidateBestSize();
    return window.GetBestSize();
  };
  int made = 0;
  for (const bool radio : {false, true}) {
    for (const char* text : texts) {
      const std::string name = std::string(radio ? "radio " : "box ") + text;
      wxWindow* first = make(radio);
      ASSERT_NE(first, nullptr);
      dynamic_cast<PlatformControl*>(first)->SetText(text);
      Adopt(std::to_string(++made), dynamic_cast<PlatformControl*>(first));
      ShowScreen();
      const wxSize shown = first->GetSize();
      EXPECT_EQ(asked(*first), shown) << name;

      wxWindow* second = make(radio);
      dynamic_cast<PlatformControl*>(second)->SetText(text);
      EXPECT_EQ(second->GetSize(), shown) << "set hidden: " << name;
      EXPECT_EQ(second->GetMinSize(), shown) << name;
      Adopt(std::to_string(++made), dynamic_cast<PlatformControl*>(second));
      ShowScreen();
      EXPECT_EQ(second->GetSize(), shown) << "shown: " << name;
      EXPECT_EQ(asked(*second), shown) << name;
    }
  }
}

// The program makes its radios' native widgets itself, without the toolkit's labelled making:
// they are made as the toolkit's labelled radio is (its classes, its label's alignment), so that
// they look and measure the same.
TEST_F(ChoiceTest, RadioIsMadeAsTheToolkitsLabelledRadio) {
  const auto made = [](GtkWidget* radio) {
    std::string description;
    GList* classes = gtk_style_context_list_classes(gtk_widget_get_style_context(radio));
    std::vector<std::string> names;
    for (GList* item = classes; item != nullptr; item = item->next) {
      const std::string name(static_cast<const char*>(item->data));
      if (!name.starts_with("tv-")) names.push_back(name);
    }
    g_list_free(classes);
    std::ranges::sort(names);
    for (const std::string& name : names) description += name + " ";
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(radio));
    if (label == nullptr || !GTK_IS_LABEL(label)) return description + "no label";
    GtkAlign valign = GTK_ALIGN_FILL;
    GtkAlign halign = GTK_ALIGN_FILL;
    float xalign = 0;
    float yalign = 0;
    g_object_get(label, "valign", &valign, "halign", &halign, "xalign", &xalign, "yalign", &yalign,
                 nullptr);
    return description + "valign " + std::to_string(valign) + " halign " + std::to_string(halign) +
           " xalign " + std::to_string(xalign) + " yalign " + std::to_string(yalign) +
           (gtk_widget_get_visible(label) ? " shown" : " hidden");
  };
  PenAt(panel_, 2, 2);
  auto* ours = dynamic_cast<WxControlRadio*>(Factory().CreateRadio(nullptr, 0, 0));
  ASSERT_NE(ours, nullptr);
  GtkWidget* toolkit = g_object_ref_sink(gtk_radio_button_new_with_label(nullptr, ""));
  EXPECT_EQ(made(ours->GetHandle()), made(toolkit));
  g_object_unref(toolkit);
}

// --- check boxes ---------------------------------------------------------------------------------

TEST_F(ChoiceTest, CheckBoxClickLeavesTheStateToTheView) {
  PenAt(panel_, 2, 2);
  auto* box = dynamic_cast<WxControlCheckbox*>(Factory().CreateCheckbox(nullptr, 0));
  ASSERT_NE(box, nullptr);
  box->SetText("Ik heb een fiscale partner");
  ClickView& view = Adopt("partner", box);
  ShowScreen();
  ClickOn(*box);
  EXPECT_EQ(view.clicks, 1);
  EXPECT_FALSE(box->GetValue()) << "the click alone does not check the box";
  EXPECT_EQ(WxEventHandler::Get().Focus().Current(), box);
  // The view decides: now it is checked, and a click leaves it checked until the view says so.
  box->Select();
  ClickOn(*box);
  EXPECT_EQ(view.clicks, 2);
  EXPECT_TRUE(box->GetValue());
  box->Deselect();
  EXPECT_FALSE(box->GetValue());
}

// Without a label text of its view a check box is named by its own label, never by the name the
// library gives every check box ("check").
TEST_F(ChoiceTest, CheckBoxIsNamedByItsLabel) {
  PenAt(panel_, 2, 2);
  auto* box = dynamic_cast<WxControlCheckbox*>(Factory().CreateCheckbox(nullptr, 0));
  ASSERT_NE(box, nullptr);
  box->SetText("Ik wil een pincode aanvragen");
  Adopt("pincode", box);
  ShowScreen();
  box->UpdateAccessible();
  EXPECT_EQ(AccessibleName(*box), "Ik wil een pincode aanvragen");
  EXPECT_EQ(box->GetAccessibleName(), "Ik wil een pincode aanvragen");
}

TEST_F(ChoiceTest, CheckBoxShowsTheAmpersandAndWrapsItsLabel) {
  PenAt(panel_, 2, 2);
  auto* box = dynamic_cast<WxControlCheckbox*>(Factory().CreateCheckbox(nullptr, 12));
  ASSERT_NE(box, nullptr);
  box->SetText("Huur & hypotheek van de eigen woning");
  wxString shown = box->GetLabelText();
  EXPECT_TRUE(shown.Contains("\n")) << "wrapped at 12 columns";
  shown.Replace("\n", " ");
  EXPECT_EQ(shown, "Huur & hypotheek van de eigen woning") << "the ampersand shows";
  EXPECT_TRUE(box->GetLabel().Contains("&&")) << "no accelerator formed";
  // The same label again changes nothing.
  box->SetLabel("anders");
  box->SetText("Huur & hypotheek van de eigen woning");
  EXPECT_EQ(box->GetLabel(), "anders");
}

// --- radio items ---------------------------------------------------------------------------------

TEST_F(ChoiceTest, RadioItemsStartWithoutAChoice) {
  MakeRadioGroup();
  for (WxControlRadio* radio : radios) {
    EXPECT_FALSE(radio->GetValue());
    EXPECT_FALSE(radio->IsSelectedItem());
    ASSERT_NE(radio->NoneRadio(), nullptr);
    EXPECT_EQ(radio->NoneRadio(), radios[0]->NoneRadio()) << "one native group";
    EXPECT_FALSE(gtk_widget_get_visible(radio->NoneRadio()));
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(radio->NoneRadio())));
  }
  EXPECT_EQ(group->SelectedRadio(), nullptr);
}

TEST_F(ChoiceTest, ClickChoosesTheRadioAndTellsItsView) {
  MakeRadioGroup();
  ClickOn(*radios[1]);
  EXPECT_EQ(radioViews[1]->clicks, 1);
  EXPECT_TRUE(radios[1]->IsSelectedItem());
  EXPECT_TRUE(radios[1]->GetValue());
  EXPECT_EQ(group->SelectedRadio(), radios[1]);
  ClickOn(*radios[2]);
  EXPECT_FALSE(radios[1]->IsSelectedItem());
  EXPECT_FALSE(radios[1]->GetValue());
  EXPECT_TRUE(radios[2]->IsSelectedItem());
}

// While the first radio's click is handled, a click on another radio is undone.
TEST_F(ChoiceTest, RadioClickedWhileAnothersClickIsHandledChangesNothing) {
  MakeRadioGroup();
  bool nestedArrived = false;
  radios[2]->Bind(wxEVT_RADIOBUTTON, [&](wxCommandEvent& event) {
    nestedArrived = true;
    event.Skip();
  });
  radioViews[0]->onClick = [&] {
    if (radioViews[0]->clicks > 1) return;
    EXPECT_EQ(WxControlRadio::Busy(), radios[0]);
    ClickOn(*radios[2]);
  };
  ClickOn(*radios[0]);
  EXPECT_TRUE(nestedArrived) << "the second click reached the radio";
  EXPECT_EQ(radioViews[0]->clicks, 1);
  EXPECT_EQ(radioViews[2]->clicks, 0);
  EXPECT_TRUE(radios[0]->IsSelectedItem());
  EXPECT_TRUE(radios[0]->GetValue());
  EXPECT_FALSE(radios[2]->IsSelectedItem());
  EXPECT_FALSE(radios[2]->GetValue());
  EXPECT_EQ(WxControlRadio::Busy(), nullptr);
}

TEST_F(ChoiceTest, DeleteClearsTheRadio) {
  MakeRadioGroup();
  screen_->ShowScreenWithKeyboard();
  radios[1]->Select();
  ASSERT_TRUE(Focus(radios[1]));
  simulator.Char(WXK_DELETE);
  ASSERT_TRUE(PumpUntil([&] { return radioViews[1]->deleteClicks > 0; }));
  EXPECT_FALSE(radios[1]->GetValue());
  EXPECT_FALSE(radios[1]->IsSelectedItem());
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(radios[1]->NoneRadio())))
      << "the hidden radio holds the group's check";
}

// Arrow keys and letters go to the view; the library's own arrow keys would choose a neighbour.
TEST_F(ChoiceTest, KeysOnARadioGoToItsView) {
  MakeRadioGroup();
  screen_->ShowScreenWithKeyboard();
  radios[0]->Select();
  ASSERT_TRUE(Focus(radios[0]));
  simulator.Char(WXK_DOWN);
  simulator.Char(WXK_LEFT);
  simulator.Char('n');
  ASSERT_TRUE(PumpUntil([&] { return !radioViews[0]->typed.empty(); }));
  EXPECT_THAT(radioViews[0]->arrows, ElementsAre(3, 0));
  EXPECT_EQ(radioViews[0]->typed, "n");
  EXPECT_TRUE(radios[0]->GetValue());
  EXPECT_FALSE(radios[1]->GetValue());
  EXPECT_EQ(radioViews[1]->clicks, 0);
}

TEST_F(ChoiceTest, RadioTakesTheFocusRingWhenItAcceptsTheFocus) {
  MakeRadioGroup();
  EXPECT_TRUE(radios[2]->AcceptsControlFocus());
  EXPECT_EQ(WxEventHandler::Get().Focus().Current(), radios[2]);
}

// A radio outside a group, or a first item, leads a native group of its own.
TEST_F(ChoiceTest, EachGroupHasItsOwnHiddenLeader) {
  PenAt(panel_, 1, 1);
  auto* first = dynamic_cast<WxControlRadio*>(Factory().CreateRadio(nullptr, 1, 0));
  auto* second = dynamic_cast<WxControlRadio*>(Factory().CreateRadio(nullptr, 2, 0));
  auto* alone = dynamic_cast<WxControlRadio*>(Factory().CreateRadio(nullptr, 0, 0));
  ASSERT_TRUE(first && second && alone);
  EXPECT_EQ(first->NoneRadio(), second->NoneRadio());
  EXPECT_NE(alone->NoneRadio(), first->NoneRadio());
  first->Select();
  alone->Select();
  EXPECT_TRUE(first->GetValue()) << "another group's choice leaves this one";
  alone->Deselect();
  EXPECT_FALSE(alone->GetValue());
  EXPECT_TRUE(first->GetValue());
}

// --- drop-down lists -----------------------------------------------------------------------------

TEST_F(ChoiceTest, DropDownIsItsMinimumOrItsWidestEntryWideAndShowsItsEntriesWhole) {
  PenAt(panel_, 1, 1);
  auto* list = dynamic_cast<WxControlListbox*>(Factory().CreateListbox(nullptr, 0, 3, 0));
  ASSERT_NE(list, nullptr);
  std::vector<WxControlListboxItem*> items;
  for (const char* text : {"Ja", "Nee, ik had geen fiscale partner", "Misschien"}) {
    PenAt(list, 0, 0);
    items.push_back(
        dynamic_cast<WxControlListboxItem*>(Factory().CreateListboxItem(nullptr, text)));
    ASSERT_NE(items.back(), nullptr);
    EXPECT_EQ(items.back()->Index(), -1) << "not added before it is shown";
  }
  for (WxControlListboxItem* item : items) item->Show();
  EXPECT_EQ(list->GetCount(), 3u);
  wxClientDC dc(list);
  dc.SetFont(list->GetFont());
  const int widest = dc.GetTextExtent("Nee, ik had geen fiscale partner").GetWidth();
  EXPECT_EQ(list->WidestEntry(), widest);
  // The entry and the toolkit's parts around it (more than the 25 pixels of a button).
  EXPECT_EQ(list->GetMinSize().GetWidth(), list->GetSizeFromTextSize(widest).GetWidth());
  EXPECT_GE(list->GetMinSize().GetWidth(), widest + 25);
  // A list with a minimum width keeps it.
  PenAt(panel_, 3, 1);
  auto* wide = dynamic_cast<WxControlListbox*>(Factory().CreateListbox(nullptr, 0, 3, 40));
  PenAt(wide, 0, 0);
  items.push_back(dynamic_cast<WxControlListboxItem*>(Factory().CreateListboxItem(nullptr, "Ja")));
  items.back()->Show();
  EXPECT_EQ(wide->GetMinSize().GetWidth(), ColumnToPixels(40) + 25);
  // A minimum narrower than an entry with its parts ("Nee" in a question's list of -A) still
  // shows the entry whole.
  PenAt(panel_, 5, 1);
  auto* narrow = dynamic_cast<WxControlListbox*>(Factory().CreateListbox(nullptr, 0, 3, 3));
  PenAt(narrow, 0, 0);
  items.push_back(dynamic_cast<WxControlListboxItem*>(Factory().CreateListboxItem(nullptr, "Nee")));
  items.back()->Show();
  const int nee = dc.GetTextExtent("Nee").GetWidth();
  EXPECT_EQ(narrow->GetMinSize().GetWidth(), narrow->GetSizeFromTextSize(nee).GetWidth());
  EXPECT_GT(narrow->GetMinSize().GetWidth(), ColumnToPixels(3) + 25);
  // Entries have no window: their views end them.
  for (WxControlListboxItem* item : items) item->Destroy();
}

TEST_F(ChoiceTest, ChoosingAnEntryTellsItsView) {
  PenAt(panel_, 1, 1);
  auto* list = dynamic_cast<WxControlListbox*>(Factory().CreateListbox(nullptr, 0, 3, 0));
  ASSERT_NE(list, nullptr);
  PenAt(list, 0, 0);
  auto* ja = dynamic_cast<WxControlListboxItem*>(Factory().CreateListboxItem(nullptr, "Ja"));
  auto* nee = dynamic_cast<WxControlListboxItem*>(Factory().CreateListboxItem(nullptr, "Nee"));
  ClickView& jaView = Adopt("ja", ja);
  ClickView& neeView = Adopt("nee", nee);
  nee->Select();
  EXPECT_EQ(list->GetSelection(), nee->Index());
  nee->SetText("Nee, nooit");
  EXPECT_EQ(list->GetString(static_cast<unsigned>(nee->Index())), "Nee, nooit");
  list->SetSelection(ja->Index());
  wxCommandEvent chosen(wxEVT_CHOICE, list->GetId());
  chosen.SetEventObject(list);
  chosen.SetInt(ja->Index());
  list->ProcessWindowEvent(chosen);
  EXPECT_EQ(jaView.clicks, 1);
  EXPECT_EQ(neeView.clicks, 0);
  nee->Deselect();
  EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
}

// The wheel over a list scrolls the screen the list stands on and leaves the list's choice: the
// toolkit's list would take the wheel and move its choice unseen.
TEST_F(ChoiceTest, TheWheelOverAListScrollsTheScreenAndLeavesItsChoice) {
  auto* tall = new TestPanel(content_, "tall");
  tall->SetMinSize(wxSize(500, 1000));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(tall, 0, wxEXPAND);
  content_->wxScrolledWindow::SetSizer(sizer);
  tall->wxPanel::Show();
  content_->SetScrollRates(0, 15);
  PenAt(tall, 5, 1);
  auto* list = dynamic_cast<WxControlListbox*>(Factory().CreateListbox(nullptr, 0, 3, 0));
  ASSERT_NE(list, nullptr);
  const ClickView& listView = Adopt("lijst", list);
  std::vector<WxControlListboxItem*> entries;
  std::vector<const ClickView*> entryViews;
  for (const char* text : {"Ja", "Nee", "Misschien"}) {
    PenAt(list, 0, 0);
    entries.push_back(
        dynamic_cast<WxControlListboxItem*>(Factory().CreateListboxItem(nullptr, text)));
    ASSERT_NE(entries.back(), nullptr);
    entryViews.push_back(&Adopt(text, entries.back()));
  }
  entries[1]->Select();
  ShowScreen();
  content_->FinishLayout();
  ASSERT_TRUE(PumpUntil([&] { return list->IsShownOnScreen(); }));
  const auto expectChoiceKept = [&](const char* when) {
    EXPECT_EQ(list->GetSelection(), entries[1]->Index()) << when;
    EXPECT_EQ(listView.clicks, 0) << when;
    for (const ClickView* view : entryViews) EXPECT_EQ(view->clicks, 0) << when;
  };
  // A notch is the toolkit's three lines of the frame's line step.
  ASSERT_TRUE(TurnWheel(*list, kWheelDown, 1));
  EXPECT_TRUE(PumpUntil([&] { return content_->GetViewStart().y == 45; }))
      << content_->GetViewStart().y;
  PumpPending();
  expectChoiceKept("a notch down");
  ASSERT_TRUE(TurnWheel(*list, kWheelUp, 1));
  EXPECT_TRUE(PumpUntil([&] { return content_->GetViewStart().y == 0; }))
      << content_->GetViewStart().y;
  PumpPending();
  expectChoiceKept("a notch up");
  for (WxControlListboxItem* entry : entries) entry->Destroy();
}

// An entry whose list cannot be found is never added; an entry that ended chooses nothing.
TEST_F(ChoiceTest, EntriesWithoutListOrItemAreHarmless) {
  PenAt(panel_, 1, 1);
  PlatformControl* orphan = Factory().CreateListboxItem(nullptr, "Wees");
  ASSERT_NE(orphan, nullptr);
  orphan->Show();
  orphan->Select();
  EXPECT_EQ(dynamic_cast<WxControlListboxItem*>(orphan)->Index(), -1);
  orphan->Destroy();

  auto* list = dynamic_cast<WxControlListbox*>(Factory().CreateListbox(nullptr, 0, 3, 0));
  PenAt(list, 0, 0);
  PlatformControl* item = Factory().CreateListboxItem(nullptr, "Weg");
  item->Show();
  item->Destroy();
  EXPECT_EQ(list->GetClientData(0), nullptr);
  list->SetSelection(0);
  wxCommandEvent chosen(wxEVT_CHOICE, list->GetId());
  chosen.SetEventObject(list);
  list->ProcessWindowEvent(chosen);  // nothing to tell, nothing read
}

}  // namespace

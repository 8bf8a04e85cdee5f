// The control base on real windows (under Xvfb): starting hidden, the chain rules of show, hide,
// text and destroy, the registry, colours, the relayout of the top screen and the accessible
// name and description handed to ATK.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/tooltip.h>
#include <wx/weakref.h>

#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/keys/WxEventHandler.h"

namespace {

// Fixture: each test gets a fresh TestScreen with one TestPanel inside it, and every RecordingView
// it makes writes into the shared log. TearDown checks that no control is left in the registry
// once the screen is gone.
class ControlBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = new TestScreen();
    panel = new TestPanel(screen);
  }
  // The views are dropped first, before the windows go. The screen is destroyed only while it is
  // still the top screen, since a test may already have destroyed it. Pending events are pumped so
  // that deferred deletions finish before the registry must be empty.
  void TearDown() override {
    views.clear();
    if (WxControlScreen::GetTopScreen() == screen) static_cast<PlatformControl*>(screen)->Destroy();
    PumpPending();
    EXPECT_EQ(control_registry::Count(), 0u);
  }
  // Each view sits behind a unique_ptr, so its address never moves when later views are pushed,
  // and the returned reference stays valid for the whole test.
  RecordingView& View(const std::string& name) {
    views.push_back(std::make_unique<RecordingView>(name, log));
    return *views.back();
  }

  // Shared by all views; each entry is what one view recorded.
  std::vector<std::string> log;
  std::vector<std::unique_ptr<RecordingView>> views;
  // Raw pointers into the window tree: destroying the screen deletes the panel and every control
  // made under it.
  TestScreen* screen = nullptr;
  TestPanel* panel = nullptr;
};

// Both the field and its panel map to themselves in the registry from the moment they are built.
TEST_F(ControlBaseTest, NewControlStartsHiddenThoughItsClassWouldShowIt) {
  auto* field = new TestField(panel);
  EXPECT_FALSE(field->IsShown());
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(control_registry::ControlOf(field), field);
  EXPECT_EQ(control_registry::ControlOf(panel), panel);
}

// Show on the head of a chain shows the chained control as well. A second Show on a head that is
// already shown returns before reaching the chain, so a chained control hidden directly stays
// hidden.
TEST_F(ControlBaseTest, ShowShowsTheChainedControlFirstAndOnlyOnce) {
  auto* first = new TestField(panel);
  auto* second = new TestField(panel);
  first->SetNextControl(second);
  first->WxPlatformControl::Show();
  EXPECT_TRUE(first->IsShown());
  EXPECT_TRUE(second->IsShown());
  // Already shown: the chained control is not touched.
  second->wxTextCtrl::Hide();
  first->WxPlatformControl::Show();
  EXPECT_FALSE(second->IsShown());
}

// Hide walks the chain and stops at the first control already hidden: second was never shown, so
// third, behind it, keeps showing.
TEST_F(ControlBaseTest, HideStopsAtTheFirstHiddenControlOfTheChain) {
  auto* first = new TestField(panel);
  auto* second = new TestField(panel);
  auto* third = new TestField(panel);
  first->SetNextControl(second);
  second->SetNextControl(third);
  first->SetNextControl(third);  // a second chaining is ignored
  EXPECT_EQ(first->GetNextControl(), second);
  first->wxTextCtrl::Show();
  third->wxTextCtrl::Show();
  first->WxPlatformControl::Hide();
  EXPECT_FALSE(first->IsShown());
  EXPECT_TRUE(third->IsShown());  // behind the hidden second one
}

// The text lands in the chained control alone, converted from Windows-1252 to UTF-8. The head's
// own label stays empty, while GetText answers the Windows-1252 bytes as given.
TEST_F(ControlBaseTest, TextGoesToTheChainedControlAlone) {
  auto* label = new TestPanel(screen, "label");
  auto* extra = new TestPanel(screen, "extra");
  label->SetNextControl(extra);
  label->WxPlatformControl::SetText("Bedrag in \x80");
  EXPECT_EQ(label->wxPanel::GetLabel(), "");
  EXPECT_EQ(extra->wxPanel::GetLabel(), wxString::FromUTF8("Bedrag in \xE2\x82\xAC"));
  EXPECT_EQ(label->WxPlatformControl::GetText(), "Bedrag in \x80");
}

// Unlike Hide, nothing stops these walks here: both controls change state each time.
TEST_F(ControlBaseTest, EnableAndDisableReachTheWholeChain) {
  auto* first = new TestField(panel);
  auto* second = new TestField(panel);
  first->SetNextControl(second);
  first->WxPlatformControl::Disable();
  EXPECT_FALSE(first->IsEnabled());
  EXPECT_FALSE(second->IsEnabled());
  first->WxPlatformControl::Enable();
  EXPECT_TRUE(second->IsEnabled());
}

// Destroy forgets the field and its chained control at once, so the count drops by 2. It detaches
// the view and clears the focus record. The windows themselves go only later, while events are
// pumped.
TEST_F(ControlBaseTest, DestroyForgetsAtOnceAndDeletesTheWindowLater) {
  auto* field = new TestField(panel);
  auto* chained = new TestField(panel);
  field->SetNextControl(chained);
  RecordingView& view = View("field");
  view.Adopt(field);
  // The field takes the focus first, so the later focus check shows that Destroy cleared it.
  ASSERT_TRUE(static_cast<PlatformControl*>(field)->SetFocus());
  wxWeakRef<wxWindow> window(field);
  wxWeakRef<wxWindow> chainedWindow(chained);
  const std::size_t before = control_registry::Count();

  static_cast<PlatformControl*>(field)->Destroy();
  EXPECT_EQ(control_registry::ControlOf(window.get()), nullptr);
  EXPECT_EQ(control_registry::Count(), before - 2);  // the chained control ended with it
  EXPECT_EQ(view.Control(), nullptr);
  EXPECT_EQ(WxEventHandler::Get().Focus().Current(), nullptr);
  // A wxWeakRef turns null when its window is deleted; both the field and its chained control must
  // be deleted before the pump gives up.
  ASSERT_TRUE(PumpUntil([&] { return !window && !chainedWindow; }));
}

// Deleting the panel directly, without Destroy, still detaches the child's view and drops its
// remembered focus. The screen, which is not deleted, stays registered.
TEST_F(ControlBaseTest, ControlDyingWithItsParentTellsItsView) {
  auto* field = new TestField(panel);
  RecordingView& view = View("field");
  view.Adopt(field);
  WxEventHandler::Get().Focus().Remember(field, true);
  delete panel;
  EXPECT_EQ(view.Control(), nullptr);
  EXPECT_FALSE(WxEventHandler::Get().Focus().IsRemembered(field));
  EXPECT_EQ(control_registry::ControlOf(screen), screen);
}

// The child's deletion is deferred and its parent is then destroyed before idle. The field must go
// once, with its parent, and not again through its own pending deletion.
TEST_F(ControlBaseTest, DestroyedChildGoingWithItsParentBeforeIdleIsDeletedOnce) {
  auto* field = new TestField(panel);
  static_cast<PlatformControl*>(field)->Destroy();
  static_cast<PlatformControl*>(panel)->Destroy();
  // Taken after Destroy: the panel is still alive here because its deletion is deferred.
  wxWeakRef<wxWindow> window(panel);
  ASSERT_TRUE(PumpUntil([&] { return !window; }));
}

// A control made with no window. Destroy must free the control object itself and tell its view.
TEST_F(ControlBaseTest, WindowlessControlDeletesItself) {
  auto* control = new WxPlatformControl(nullptr, false);
  RecordingView& view = View("message");
  view.Adopt(control);
  // A windowless control never counts as both visible in its view and having a window.
  EXPECT_FALSE(control->IsVisibleInView() && control->GetWindow() != nullptr);
  control->Destroy();  // ASan reports a leak or a double deletion
  EXPECT_EQ(view.Control(), nullptr);
}

// The look maps an entry n to the colour (n*8, 0, 255). Text index 19 gives (152, 0, 255) and
// background index 3 gives (24, 0, 255). Index 30 leaves the foreground as it was, and
// TextColourIndex still remembers 19.
TEST_F(ControlBaseTest, ColourIndex30LeavesTheDefaultAndEntriesComeFromTheLook) {
  // Replaces the current look's colour function; ReleaseControlLook at the end drops it, after
  // which LookColour answers a colour that is not ok.
  CurrentControlLook().colour = [](int entry) { return wxColour(entry * 8, 0, 255); };
  auto* field = new TestField(panel);
  const wxColour standard = field->GetForegroundColour();
  field->SetTextColourIndex(30);
  EXPECT_EQ(field->GetForegroundColour(), standard);
  field->SetTextColourIndex(19);
  EXPECT_EQ(field->GetForegroundColour(), wxColour(152, 0, 255));
  field->SetBackgroundColourIndex(3);
  EXPECT_EQ(field->GetBackgroundColour(), wxColour(24, 0, 255));
  EXPECT_EQ(field->TextColourIndex(), 19);
  ReleaseControlLook();
  EXPECT_FALSE(LookColour(19).IsOk());
}

// Accepts the window's text when it holds digits only (and says nothing: no message box).
class DigitsValidator : public wxValidator {
 public:
  // SetValidator stores a copy made through Clone, so the temporary passed in the test may go
  // away.
  wxObject* Clone() const override { return new DigitsValidator(); }
  // Casts the window to wxTextCtrl, so it is attached only to text fields. For example, "12"
  // passes and "12a" fails.
  bool Validate(wxWindow*) override {
    return static_cast<wxTextCtrl*>(GetWindow())->GetValue().IsNumber();
  }
};

TEST_F(ControlBaseTest, ValidateRunsTheWindowsValidator) {
  auto* field = new TestField(panel);
  // With no validator set, Validate answers true.
  EXPECT_TRUE(field->WxPlatformControl::Validate());  // none
  field->SetValidator(DigitsValidator());
  field->ChangeValue("12a");
  EXPECT_FALSE(field->WxPlatformControl::Validate());
  field->ChangeValue("12");
  EXPECT_TRUE(field->WxPlatformControl::Validate());
}

TEST_F(ControlBaseTest, ModifiedAnswersThePreviousValue) {
  auto* field = new TestField(panel);
  // SetModified answers the flag's previous value: false at first, and true once it has been set.
  EXPECT_FALSE(field->WxPlatformControl::SetModified(true));
  EXPECT_TRUE(field->WxPlatformControl::IsModified());
  EXPECT_TRUE(field->WxPlatformControl::SetModified(false));
}

// RelayoutScreen makes each control's sizer entry and window follow its view. It shows a field
// hidden behind its view's back and hides the sizer and window of a hidden view. It also hides an
// inner sizer whose only item is hidden, and it finishes exactly one layout.
TEST_F(ControlBaseTest, RelayoutScreenMatchesSizersAndWindowsToTheViews) {
  auto* shown = new TestField(panel);
  auto* hidden = new TestField(panel);
  auto* nested = new TestField(panel);
  panel->Place(*shown);
  panel->Place(*hidden);
  // With true, the field goes into an inner sizer of its own, which the later check that its
  // containing sizer differs confirms.
  panel->Place(*nested, true);
  RecordingView& panelView = View("panel");
  RecordingView& shownView = View("shown");
  RecordingView& hiddenView = View("hidden");
  RecordingView& nestedView = View("nested");
  panelView.Adopt(panel);
  shownView.Adopt(shown);
  hiddenView.Adopt(hidden);
  nestedView.Adopt(nested);
  panelView.Show();
  shownView.Show();
  hiddenView.Show();
  nestedView.Show();
  hiddenView.Hide();
  nestedView.Hide();
  shown->wxTextCtrl::Hide();  // out of step with its view

  panel->RelayoutScreen();
  wxSizer* sizer = panel->GetLayoutSizer();
  EXPECT_TRUE(sizer->IsShown(shown));
  EXPECT_TRUE(shown->IsShown());
  EXPECT_FALSE(sizer->IsShown(hidden));
  EXPECT_FALSE(hidden->IsShown());
  wxSizer* inner = nested->GetContainingSizer();
  ASSERT_NE(inner, sizer);
  EXPECT_FALSE(inner->IsShown(nested));
  EXPECT_FALSE(sizer->IsShown(inner));  // it held nothing else
  EXPECT_EQ(panel->finishedLayouts, 1);
  EXPECT_TRUE(panel->IsShown());

  // Showing only the view is enough: the next relayout brings back both the inner sizer and the
  // window.
  nestedView.Show();
  panel->RelayoutScreen();
  EXPECT_TRUE(sizer->IsShown(inner));
  EXPECT_TRUE(nested->IsShown());
}

// The name comes from the view's label, with its & mnemonic marker removed, ahead of the window's
// own name, trimmed of trailing spaces, ahead of the text. Each step shows the higher source
// winning over the lower.
TEST_F(ControlBaseTest, AccessibleNameTakesTheFirstTextOfTheChain) {
  auto* field = new TestField(panel, false, "text");
  RecordingView& view = View("field");
  view.Adopt(field);
  field->WxPlatformControl::SetText("Jansen");
  // Without a label, a name of the library's own or a label: the text.
  EXPECT_EQ(field->GetAccessibleName(), "Jansen");
  field->wxTextCtrl::SetName("Achternaam  ");
  EXPECT_EQ(field->GetAccessibleName(), "Achternaam");
  view.SetLabel("&Naam van de belastingplichtige");
  EXPECT_EQ(field->GetAccessibleName(), "Naam van de belastingplichtige");
}

// For a password field, the text never becomes the name: the name stays empty until the view gives
// a label.
TEST_F(ControlBaseTest, PasswordAndPinNeverGiveTheirTextAsName) {
  auto* pin = new TestField(panel, true);
  RecordingView& view = View("pin");
  view.Adopt(pin);
  pin->WxPlatformControl::SetText("12345");
  EXPECT_EQ(pin->GetAccessibleName(), "");
  view.SetLabel("Pincode");
  EXPECT_EQ(pin->GetAccessibleName(), "Pincode");
}

// The description comes from the window's tool tip, turned back from UTF-8 into Windows-1252. A
// toolTip set on the control takes precedence and loses its & marker.
TEST_F(ControlBaseTest, AccessibleDescriptionIsTheToolTip) {
  auto* field = new TestField(panel);
  EXPECT_EQ(field->GetAccessibleDescription(), "");
  field->wxTextCtrl::SetToolTip(wxString::FromUTF8("Vul het bedrag in \xE2\x82\xAC in"));
  EXPECT_EQ(field->GetAccessibleDescription(), "Vul het bedrag in \x80 in");
  field->toolTip = "Eigen &uitleg";
  EXPECT_EQ(field->GetAccessibleDescription(), "Eigen uitleg");
}

// Read back from ATK: the label arrives converted from Windows-1252 to UTF-8, and the description
// is the control's toolTip.
TEST_F(ControlBaseTest, NameAndDescriptionReachAtkWithTheRowLabel) {
  auto* label = new TestPanel(panel, "Rijlabel");
  auto* field = new TestField(panel);
  RecordingView& view = View("field");
  view.Adopt(field);
  view.SetLabel("Geboortedatum \xE9\xE9n");
  view.SetRowLabel(label);
  field->toolTip = "dd-mm-jjjj";
  view.Show();
  EXPECT_EQ(AccessibleName(*field), "Geboortedatum \xC3\xA9\xC3\xA9n");
  EXPECT_EQ(AccessibleDescription(*field), "dd-mm-jjjj");
}

// An input and the label before it on a screen: the name the input reads and whether that label
// labels it.
struct LabelledInput {
  // Shown by SCOPED_TRACE, so a failure names its case.
  const char* name;
  bool labelIsBox;       // the label before it: a tick box, else a static text
  const char* label;     // its text
  bool inputIsBox;       // the input: a tick box, else a text field
  const char* text;      // the input's own label text (a tick box's: its caption)
  const char* question;  // the question a tick box answers
  const char* readName;  // the name the input reads
  bool labelled;         // labelled by the label before it
};

// For a tick box under a tick box with a question, the name joins question and caption with ", ",
// as in "Loon of een uitkering" and "u". With an empty question, the box reads its own caption and
// is not labelled. A field reads its own label; "Naam" labels "Naam, regel 12", while "Bedrag"
// does not label "Omschrijving, regel 1".
const LabelledInput kLabelledInputs[] = {
    // Who had the income the tick box above asks about: the income, then the person.
    {"WhoHadItSaysTheIncome", true, "Loon of een uitkering", true, "u", "Loon of een uitkering",
     "Loon of een uitkering, u", true},
    {"ThePartnerToo", true, "Winst uit een onderneming", true, "uw fiscale partner",
     "Winst uit een onderneming", "Winst uit een onderneming, uw fiscale partner", true},
    // A kind of income under a question in words keeps its own name.
    {"AKindUnderAQuestionReadsItself", false, "Welke inkomsten had u?", true,
     "Loon uit het buitenland", "Welke inkomsten had u?", "Loon uit het buitenland", true},
    {"ABoxWithoutAQuestionReadsItself", true, "Box 1", true, "Box 3", "", "Box 3", false},
    // The dates of a period under the period's heading or question.
    {"PeriodStartUnderItsHeading", false, "Periode (van - tot en met)", false,
     "Periode van, regel 2", "", "Periode van, regel 2", true},
    {"PeriodEndUnderItsQuestion", false, "In welke periode was u getrouwd?", false,
     "In welke periode was u getrouwd? einddatum", "", "In welke periode was u getrouwd? einddatum",
     true},
    {"PeriodEndUnderItsText", false, "Huur", false, "Huur, einddatum, regel 3", "",
     "Huur, einddatum, regel 3", true},
    {"AFieldUnderItsColumn", false, "Naam", false, "Naam, regel 12", "", "Naam, regel 12", true},
    {"AFieldUnderAnotherColumn", false, "Bedrag", false, "Omschrijving, regel 1", "",
     "Omschrijving, regel 1", false},
    // A field of one of the blocks that share the column says its block too.
    {"ABlocksFieldUnderItsColumn", false, "Loon voor de loonheffing", false,
     "Loon voor de loonheffing, regel 1, Loon uit dienstbetrekking", "",
     "Loon voor de loonheffing, regel 1, Loon uit dienstbetrekking", true},
    {"NotAPeriodOfTheHeading", false, "Periode (van - tot en met)", false, "Periode, regel 1", "",
     "Periode, regel 1", false},
};

// Each case gets its own TestPanel, and its label is made before its input, so the label just
// before the input is that case's own. The check covers the name read and whether exactly that
// label labels the input.
TEST_F(ControlBaseTest, AnInputReadsWhatLabelsIt) {
  for (const LabelledInput& input : kLabelledInputs) {
    SCOPED_TRACE(input.name);
    auto* part = new TestPanel(screen);  // a part of its own: no label of another case before it
    WxPlatformControl* label = nullptr;
    if (input.labelIsBox) {
      label = new TestCheckBox(part, input.label);
    } else {
      label = new TestLabel(part, input.label);
    }
    RecordingView& labelView = View("label");
    labelView.Adopt(label);
    labelView.SetLabel(input.label);
    labelView.Show();
    WxPlatformControl* control = nullptr;
    if (input.inputIsBox) {
      control = new TestCheckBox(part, input.text);
    } else {
      control = new TestField(part);
    }
    RecordingView& view = View("input");
    view.Adopt(control);
    view.SetLabel(input.text);
    view.question = input.question;
    view.Show();
    EXPECT_EQ(AccessibleName(*control->GetWindow()), input.readName);
    const std::vector<AccessibleTarget> labels = AccessibleLabels(*control->GetWindow());
    EXPECT_EQ(labels.size(), input.labelled ? 1u : 0u);
    // Indexed only when the size is right, so a wrong count fails its own check without reading
    // past the end.
    if (input.labelled && labels.size() == 1) {
      EXPECT_EQ(labels[0].name, input.label);
    }
  }
}

// A windowed field counts as visible in its view once the dispatcher exists; a windowless control
// on the stack does not.
TEST_F(ControlBaseTest, VisibleInViewNeedsTheDispatcherAndALiveWindow) {
  auto* field = new TestField(panel);
  // Called for its effect alone: it makes sure the event dispatcher exists before the check.
  WxEventHandler::Get();
  EXPECT_TRUE(field->IsVisibleInView());
  WxPlatformControl windowless(nullptr, false);
  EXPECT_FALSE(windowless.IsVisibleInView());
}

}  // namespace

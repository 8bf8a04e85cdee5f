// The radios of the filer's screen (the civil status among them) as a screen reader hears them, in
// the running program at its 800x600 window (started as its entry starts it, the real factory and
// form engine on the built resource folder), at the font the program picks itself and at a larger
// one a user may choose (with -A a choice of a group is a drop-down list, without radios):
//   a radio or tick box is named by its text as written, whatever lines its label wraps into
//   a radio's group holds the radios a user meets: the hidden radio that clears the group is
//   none of its members
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/utils.h>

#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/areas/AreaControls.h"
#include "ui/factory/WxFactory.h"
#include "ui/screens/WxControlScreen.h"

namespace {

constexpr const char* kMarried = "Ik was getrouwd of had een geregistreerd partnerschap";

struct NameCase {
  const char* name;
  const char* font;  // -L; null: the program's own choice
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

wxWindow* MainFrame() {
  WxFactory* factory = WxFactory::Current();
  auto* main =
      factory != nullptr ? dynamic_cast<WxControlScreen*>(factory->GetMainScreen()) : nullptr;
  return main != nullptr ? main->GetWindow() : nullptr;
}

TaskController* FilersTask(const std::string& screen) {
  for (TaskController* task : ProgramMainScreen()->Tasks()->Tasks())
    if (task->ScreenName() == screen && task->GetPerson() == Person::kTaxpayer) return task;
  return nullptr;
}

// The shown radios and tick boxes of the program's below `window`, in window order.
void CollectChoices(wxWindow& window, std::vector<wxWindow*>& choices) {
  for (wxWindow* child : window.GetChildren()) {
    if (!child->IsShown()) continue;
    const bool choice = dynamic_cast<wxRadioButton*>(child) != nullptr ||
                        dynamic_cast<wxCheckBox*>(child) != nullptr;
    if (choice && control_registry::ControlOf(child) != nullptr) choices.push_back(child);
    CollectChoices(*child, choices);
  }
}

AtkObject* AccessibleOf(wxWindow& window) { return gtk_widget_get_accessible(window.GetHandle()); }

std::string NameOf(AtkObject* accessible) {
  const char* name = accessible != nullptr ? atk_object_get_name(accessible) : nullptr;
  return name != nullptr ? name : "";
}

// The label as it reads with its wrapped lines joined again (the wrap breaks only at blanks).
std::string LabelJoined(const wxWindow& window) {
  std::string label = wxStripMenuCodes(window.GetLabel()).utf8_string();
  std::ranges::replace(label, '\n', ' ');
  return label;
}

// The members the radio's group reports: the targets of its "member of" relation.
std::vector<AtkObject*> GroupMembers(AtkObject* radio) {
  std::vector<AtkObject*> members;
  AtkRelationSet* relations = atk_object_ref_relation_set(radio);
  if (relations == nullptr) return members;
  if (AtkRelation* group =
          atk_relation_set_get_relation_by_type(relations, ATK_RELATION_MEMBER_OF)) {
    GPtrArray* targets = atk_relation_get_target(group);
    for (guint i = 0; targets != nullptr && i < targets->len; ++i)
      members.push_back(ATK_OBJECT(g_ptr_array_index(targets, i)));
  }
  g_object_unref(relations);
  return members;
}

class ChoiceNamesTest : public ProgramTest, public ::testing::WithParamInterface<NameCase> {
 protected:
  // The program started at the case's font on the filer's screen.
  void OpenCivilStatus() {
    const NameCase& c = GetParam();
    StartupOptions options = Options();
    if (c.font != nullptr) options.commandLine.fontFace = std::string(c.font);
    ASSERT_TRUE(Start(std::move(options)));
    FillWorkedCase("couple_division.case");
    KeepFilledRequest();
    ASSERT_TRUE(ProgramMainScreen()->GotoTask(FilersTask("AANGEVER")));
    PumpPending();
    ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "AANGEVER");
    ASSERT_NE(MainFrame(), nullptr);
    CollectChoices(*MainFrame(), choices_);
    ASSERT_FALSE(choices_.empty());
  }

  std::vector<wxWindow*> choices_;
};

TEST_P(ChoiceNamesTest, AChoiceIsNamedByItsTextAsWrittenHoweverItWraps) {
  DialogHand hand(DialogHand::kDecline);
  ASSERT_NO_FATAL_FAILURE(OpenCivilStatus());
  int wrapped = 0;
  bool married = false;
  for (wxWindow* choice : choices_) {
    const std::string name = NameOf(AccessibleOf(*choice));
    EXPECT_EQ(name.find('\n'), std::string::npos) << "the name \"" << name << "\" breaks a line";
    if (choice->GetLabel().Contains("\n")) {
      ++wrapped;
      EXPECT_EQ(name, LabelJoined(*choice)) << "a wrapped choice reads as written";
    }
    married = married || name == kMarried;
  }
  EXPECT_TRUE(married) << "no choice named \"" << kMarried << "\"";
  // The long radio wraps in the window's column: the name is read where the wrap breaks it.
  EXPECT_GT(wrapped, 0) << "no choice wrapped";
}

TEST_P(ChoiceNamesTest, ARadiosGroupHoldsOnlyTheRadiosShown) {
  DialogHand hand(DialogHand::kDecline);
  ASSERT_NO_FATAL_FAILURE(OpenCivilStatus());
  std::set<AtkObject*> radios;
  for (wxWindow* choice : choices_)
    if (dynamic_cast<wxRadioButton*>(choice) != nullptr) radios.insert(AccessibleOf(*choice));
  ASSERT_FALSE(radios.empty());
  for (AtkObject* radio : radios) {
    const std::vector<AtkObject*> members = GroupMembers(radio);
    EXPECT_FALSE(members.empty()) << NameOf(radio) << " reports no group";
    std::vector<std::string> names;
    for (AtkObject* member : members) {
      names.push_back(NameOf(member));
      EXPECT_TRUE(radios.contains(member)) << NameOf(radio) << " reports a member not shown";
    }
    EXPECT_THAT(names, ::testing::Not(::testing::Contains(""))) << NameOf(radio);
  }
  // The civil status's group: its three radios, none more.
  AtkObject* married = nullptr;
  for (AtkObject* radio : radios)
    if (NameOf(radio) == kMarried) married = radio;
  ASSERT_NE(married, nullptr);
  EXPECT_THAT(GroupMembers(married), ::testing::SizeIs(3));
}

const NameCase kCases[] = {
    {"OwnFont", nullptr},
    {"LargerFont", "DejaVu Sans 9"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ChoiceNamesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

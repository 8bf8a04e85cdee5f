// Leaving a field of a shipped screen with the keyboard, in the running program (started as its
// entry starts it, the real factory and form engine on the built resource folder), keys typed
// through XTest as the user types them:
//   Tab and Shift+Tab store what was typed in the field's member and move the focus on
//   Tab stops on the questions one by one, never on the rows, groups and bars that hold them
//   a date the model refuses keeps the focus in the field, with the refusal's message
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/text/Cp1252.h"
#include "formengine/FormEngineContext.h"
#include "formengine/screens/ScreenStack.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/areas/AreaControls.h"
#include "ui/factory/WxFactory.h"
#include "ui/keys/WxEventHandler.h"

namespace {

WxControlScreen* MainWindow() {
  WxFactory* factory = WxFactory::Current();
  return factory != nullptr ? dynamic_cast<WxControlScreen*>(factory->GetMainScreen()) : nullptr;
}
PlatformControl* Focused() { return WxEventHandler::Get().Focus().Current(); }
// What holds the focus as a listener hears it: "field" or "button" and the accessible name.
std::string Describe(wxWindow* window) {
  WxPlatformControl* control = window != nullptr ? control_registry::ControlOf(window) : nullptr;
  if (control == nullptr) return "nothing";
  const std::string kind = control->IsTextInput()                       ? "field "
                           : dynamic_cast<wxButton*>(window) != nullptr ? "button "
                                                                        : "other ";
  return kind + cp1252::ToUtf8(control->GetAccessibleName());
}
wxWindow* WindowOf(PlatformControl* control) {
  auto* wx = dynamic_cast<WxPlatformControl*>(control);
  return wx != nullptr ? wx->GetWindow() : nullptr;
}

// The member's value as the model holds it (UTF-8).
std::string Member(const std::string& path) {
  const MemberRef member = ResolveMember("/" + path);
  if (!member.Exists()) return "<no member>";
  return cp1252::ToUtf8(member.Read().Text());
}

// The shown text inputs below `window`, in window order (the screen's order).
void CollectFields(wxWindow& window, std::vector<WxPlatformControl*>& out) {
  for (wxWindow* child : window.GetChildren()) {
    WxPlatformControl* control = control_registry::ControlOf(child);
    if (control != nullptr && control->IsTextInput() && child->IsShown()) out.push_back(control);
    CollectFields(*child, out);
  }
}

class FieldLeaveTest : public ProgramTest {
 protected:
  // The program on its first screen (the filer's personal data), the main window taking the
  // keyboard, its text fields in order.
  void StartOnFirstScreen() {
    ASSERT_TRUE(Start());
    PumpPending();
    ASSERT_EQ(Engine().screens->ContentScreenName().value_or(""), "AANGEVER");
    auto* frame = dynamic_cast<wxFrame*>(MainWindow()->GetWindow());
    frame->Raise();
    ASSERT_TRUE(PumpUntil([] { return wxWindow::FindFocus() != nullptr; }));
    CollectFields(*MainWindow()->ContentArea()->GetWindow(), fields_);
    ASSERT_GE(fields_.size(), 3U);
  }
  // The field by its label ("Naam", "Geboortedatum" ...).
  WxPlatformControl* Field(std::string_view label) {
    for (WxPlatformControl* field : fields_)
      if (field->GetView() != nullptr && field->GetView()->LabelText() == label) return field;
    ADD_FAILURE() << "no field " << label;
    return nullptr;
  }
  // The field takes the focus as a click on it gives it.
  void Enter(WxPlatformControl* field) {
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->GetView()->Activate());
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field->GetWindow(); }));
    ASSERT_EQ(Focused(), field);
  }
  // Types the text, then the key with its modifiers, and waits until the events are handled.
  void TypeThen(const std::string& text, int key, int modifiers = wxMOD_NONE) {
    simulator_.Text(text.c_str());
    PumpPending();
    simulator_.Char(key, modifiers);
    PumpUntil([] { return false; }, std::chrono::milliseconds(300));
  }

  wxUIActionSimulator simulator_;
  std::vector<WxPlatformControl*> fields_;
};

TEST_F(FieldLeaveTest, TabAndShiftTabStoreTheTypedValueAndMoveOn) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(StartOnFirstScreen());
  ASSERT_NO_FATAL_FAILURE(Enter(Field("Naam")));

  // Tab goes on to the next question, its instruction button first.
  TypeThen("Jansen", WXK_TAB);
  EXPECT_EQ(Member("aangever.sNaam"), "Jansen");
  EXPECT_TRUE(PumpUntil([] {
    return Describe(WindowOf(Focused())) == "button Invulinstructie bij Burgerservicenummer";
  })) << Describe(WindowOf(Focused()));
  EXPECT_EQ(wxWindow::FindFocus(), WindowOf(Focused()));

  // Shift+Tab out of its field stores that value too and goes back to the button.
  simulator_.Char(WXK_TAB);
  ASSERT_TRUE(PumpUntil([] {
    return Describe(WindowOf(Focused())) == "field Burgerservicenummer";
  })) << Describe(WindowOf(Focused()));
  TypeThen("123456782", WXK_TAB, wxMOD_SHIFT);
  EXPECT_EQ(Member("aangever.soFi.sNr"), "123456782");
  EXPECT_TRUE(PumpUntil([] {
    return Describe(WindowOf(Focused())) == "button Invulinstructie bij Burgerservicenummer";
  })) << Describe(WindowOf(Focused()));
  EXPECT_EQ(wxWindow::FindFocus(), WindowOf(Focused()));
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

// Rows, groups, the panel and the commit bar hold the questions: Tab stops on the questions
// only, one stop each, in the screen's order, both ways.
TEST_F(FieldLeaveTest, TabStopsOnTheQuestionsOnlyNeverOnWhatHoldsThem) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(StartOnFirstScreen());
  ASSERT_NO_FATAL_FAILURE(Enter(Field("Telefoonnummer (thuis)")));
  const std::vector<std::string> forward = {
      "field Nummer van uw belastingconsulent (als u die hebt)",
      "button Invulinstructie bij Hebt u voor 2013 al een voorlopige aanslag inkomstenbelasting "
      "ontvangen?",
      "other Ja", "other Nee", "button Verder knop"};
  std::vector<std::string> walked;
  for (std::size_t i = 0; i < forward.size(); ++i) {
    PlatformControl* before = Focused();
    simulator_.Char(WXK_TAB);
    PumpUntil([&] { return Focused() != before; }, std::chrono::seconds(2));
    walked.push_back(Describe(WindowOf(Focused())));
    EXPECT_EQ(wxWindow::FindFocus(), WindowOf(Focused())) << walked.back();
  }
  EXPECT_EQ(walked, forward);
  walked.clear();
  for (int i = 0; i < 4; ++i) {
    PlatformControl* before = Focused();
    simulator_.Char(WXK_TAB, wxMOD_SHIFT);
    PumpUntil([&] { return Focused() != before; }, std::chrono::seconds(2));
    walked.push_back(Describe(WindowOf(Focused())));
  }
  EXPECT_EQ(walked, std::vector<std::string>(forward.rbegin() + 1, forward.rend()));
  EXPECT_THAT(hand.Texts(), ::testing::IsEmpty());
}

TEST_F(FieldLeaveTest, ARefusedDateKeepsTheFocusWithItsMessage) {
  DialogHand hand(wxID_OK);
  ASSERT_NO_FATAL_FAILURE(StartOnFirstScreen());
  WxPlatformControl* date = Field("Geboortedatum");
  ASSERT_NO_FATAL_FAILURE(Enter(date));

  TypeThen("31022013", WXK_TAB);
  ASSERT_TRUE(PumpUntil([&] { return !hand.Seen().empty(); })) << "no message for the date";
  PumpUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(hand.Seen().size(), 1U) << testing::PrintToString(hand.Texts());
  EXPECT_EQ(hand.Seen().front().title, "Fout!") << hand.Seen().front().text;
  EXPECT_EQ(Member("aangever.geboorte.dGeboorte"), "");
  EXPECT_EQ(Focused(), date);
  // The main window active again (the window manager's part, there is none here): the keys go
  // to the date still.
  MainWindow()->GetWindow()->Raise();
  EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == date->GetWindow(); }));
  EXPECT_EQ(Focused(), date);
}

}  // namespace

/*
 * Tests the recording platform factory, a test double that logs each factory and control call as
 * one text line, and the helper that copies text for the platform. The tests drive the factory as
 * the form engine would, then compare its call log, the recorded controls it hands back by number,
 * and its status code. Scripted answers, such as message dialog results, per-operation failures,
 * forced setter answers and webservice results, are set before the calls they affect. The
 * installed factory, the current progress dialog and the help topic override are program-wide, so
 * the tests check that each is cleared again afterwards.
 */
#include "tests/support/RecordingPlatformFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>

#include "core/iface/IfaceSeams.h"
#include "core/iface/PlatformServices.h"
#include "core/iface/ProgressDialogImp.h"
#include "core/iface/WebserviceClient.h"
#include "core/util/ProgramContext.h"

namespace {

using ::testing::ElementsAre;

// The form engine's views are not linked into this test. The factory only tells views apart by
// their address and never looks inside one, so each view here is the address of its own
// suitably aligned slot; nothing ever reaches through these pointers.
class ViewSlots {
 public:
  // Each index gives its own distinct address, and at() throws std::out_of_range past the last
  // slot, so a test can hand the factory at most four views.
  BaseView* View(std::size_t n) { return reinterpret_cast<BaseView*>(&slots_.at(n)); }
  PrintView* Print(std::size_t n) { return reinterpret_cast<PrintView*>(&slots_.at(n)); }

 private:
  // std::max_align_t keeps every slot aligned for any scalar type, and value-initialising the
  // array leaves the slots zeroed rather than indeterminate.
  std::array<std::max_align_t, 4> slots_{};
};

// Views appear in the log by the name given to NameView, or else by a number: labelView, the first
// unnamed view, shows as view#1. Controls are numbered by creation order, so the main window is #1
// and the label #2.
TEST(RecordingPlatformFactory, RecordsEveryCallInOrder) {
  RecordingPlatformFactory factory;
  ViewSlots views;
  BaseView* mainView = views.View(0);
  BaseView* labelView = views.View(1);
  factory.NameView(mainView, "main");

  Pen& pen = factory.GetPen();
  pen.SetParent(nullptr);
  PlatformControl* window = factory.CreateMainWindow(mainView, "Tarvalon 2013");
  pen.SetParent(window);
  pen.SetCell(2, 5);
  // The log writes the extent in decimal, so 0xFF00 shows as 65280.
  pen.SetExtent(7, 0xFF00);
  PlatformControl* label = factory.CreateLabel(labelView, 40, 0, 1);
  label->SetView(labelView);
  // The text holds a tab, quotes, a newline and a byte above 0x7F. The log escapes each of them as
  // \t, \", \n and \xE9, while Text() below keeps the raw bytes.
  label->SetText("Naam:\t\"caf\xE9\"\n");
  label->Show();
  // A fresh factory answers null for hotspots and buttons, and the log records that answer as "->
  // null".
  EXPECT_EQ(factory.CreateHotspot(labelView), nullptr);
  EXPECT_EQ(factory.CreateButton(labelView, 32773, "OK", ""), nullptr);
  label->Destroy();
  // A call on a destroyed control is still logged, tagged [destroyed], and counted by
  // UseAfterDestroy, so a test can tell how often the engine touched a dead control.
  label->Hide();

  EXPECT_THAT(factory.Calls(),
              ElementsAre("GetPen() -> Pen", "Pen.SetParent(null)",
                          "CreateMainWindow(main, \"Tarvalon 2013\") -> #1", "Pen.SetParent(#1)",
                          "Pen.SetCell(2, 5)", "Pen.SetExtent(7, 65280)",
                          "CreateLabel(view#1, 40, 0, 1) -> #2", "#2.SetView(view#1)",
                          "#2.SetText(\"Naam:\\t\\\"caf\\xE9\\\"\\n\")", "#2.Show()",
                          "CreateHotspot(view#1) -> null",
                          "CreateButton(view#1, 32773, \"OK\", \"\") -> null", "#2.Destroy()",
                          "#2.Hide() [destroyed]"));
  EXPECT_EQ(factory.UseAfterDestroy(), 1);

  // The control remembers where the pen placed it.
  const RecordingPlatformControl& made = *factory.Control(2);
  // Control(2) looks the control up by the number shown in the log. Place holds the parent, cell
  // and extent that were set on the pen before CreateLabel ran.
  EXPECT_EQ(made.Kind(), "Label");
  EXPECT_EQ(made.Place().parent, window);
  EXPECT_EQ(made.Place().row, 2);
  EXPECT_EQ(made.Place().column, 5);
  EXPECT_EQ(made.Place().extentValue, 0xFF00);
  EXPECT_EQ(made.Text(), "Naam:\t\"caf\xE9\"\n");
  EXPECT_TRUE(made.Destroyed());
}

// Every operation but GetStatusCode and SetStatusCode starts from status 0.
TEST(RecordingPlatformFactory, EveryOperationResetsTheStatusCode) {
  RecordingPlatformFactory factory;
  ViewSlots views;
  BaseView* v = views.View(0);
  PrintView* p = views.Print(1);
  std::string text = "abc";
  // Each lambda captures f by reference, so all of them act on this one factory.
  auto* f = &factory;
  // Operations that answer something answer as a fresh factory does.
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"GetPen", [&] { f->GetPen(); }},
      {"CreateMainWindow", [&] { f->CreateMainWindow(v, "t"); }},
      {"CreatePopupWindow", [&] { f->CreatePopupWindow(v, "t"); }},
      {"CreateFileManagerDialog", [&] { f->CreateFileManagerDialog(v, "t"); }},
      {"CreateProgressDialog", [&] { f->CreateProgressDialog(v, "t"); }},
      {"CreateDirectoryDialog", [&] { f->CreateDirectoryDialog(v, "t"); }},
      {"CreateMenu", [&] { f->CreateMenu(v); }},
      {"CreateContext", [&] { f->CreateContext(v); }},
      {"CreateContent", [&] { f->CreateContent(v); }},
      {"CreateCommitBar", [&] { f->CreateCommitBar(v); }},
      {"CreateToolbar", [&] { f->CreateToolbar(v); }},
      {"CreatePanel", [&] { f->CreatePanel(v); }},
      {"CreateNote", [&] { f->CreateNote(v); }},
      {"CreateTask", [&] { f->CreateTask(v); }},
      {"CreateSeparator", [&] { f->CreateSeparator(v); }},
      {"CreateInstruction", [&] { f->CreateInstruction(v); }},
      {"CreateBitmap", [&] { f->CreateBitmap(v); }},
      {"CreateGroup", [&] { f->CreateGroup(v); }},
      {"CreatePeriodGroup", [&] { f->CreatePeriodGroup(v); }},
      {"CreateBalanceGroup", [&] { f->CreateBalanceGroup(v); }},
      {"CreateRadioGroup", [&] { f->CreateRadioGroup(v); }},
      {"CreateRow", [&] { f->CreateRow(v, 2); }},
      {"CreateListbox", [&] { f->CreateListbox(v, 1, 4, 1); }},
      {"CreateListboxItem", [&] { f->CreateListboxItem(v, "c"); }},
      {"CreateLabel", [&] { f->CreateLabel(v, 1, 0, 0); }},
      {"CreateHotspot", [&] { f->CreateHotspot(v); }},
      {"CreateButton", [&] { f->CreateButton(v, 8, "c", ""); }},
      {"CreateCheckbox", [&] { f->CreateCheckbox(v, 1); }},
      {"CreateRadio", [&] { f->CreateRadio(v, 1, 0); }},
      {"CreateTextInput", [&] { f->CreateTextInput(v, 1, 1, CharacterClass::kAny); }},
      {"CreateSoFiInput", [&] { f->CreateSoFiInput(v, 8, 9, 11); }},
      {"CreatePasswordInput", [&] { f->CreatePasswordInput(v, 5, 8, 8); }},
      {"CreatePincodeInput", [&] { f->CreatePincodeInput(v, 5, 5, 5); }},
      {"CreateDateInput", [&] { f->CreateDateInput(v, 8, 8, 10); }},
      {"CreateDayMonthInput", [&] { f->CreateDayMonthInput(v, 4, 4, 5); }},
      {"CreateMultiInput", [&] { f->CreateMultiInput(v, 1, 1, 1); }},
      {"CreateNumberInput", [&] { f->CreateNumberInput(v, 1, 1); }},
      {"CreatePercentageInput", [&] { f->CreatePercentageInput(v, 1, 1); }},
      {"CreateValueDisplay", [&] { f->CreateValueDisplay(v, 1, 1); }},
      {"CreateValueInput", [&] { f->CreateValueInput(v, 1, 1, true); }},
      {"CreateFactorInput", [&] { f->CreateFactorInput(v, 1, 1, false); }},
      {"CreateBalanceInput", [&] { f->CreateBalanceInput(v, 1, 1, 1); }},
      {"CreateLine", [&] { f->CreateLine(v, 13, true, 2); }},
      {"CreateArrow", [&] { f->CreateArrow(v, 1, 1, 0); }},
      {"CreateMessage", [&] { f->CreateMessage(v, "m", 1, 0, "", 0); }},
      {"CreateWebserviceClient", [&] { f->CreateWebserviceClient(); }},
      {"CreatePinServiceClient", [&] { f->CreatePinServiceClient(); }},
      {"CreatePrint", [&] { f->CreatePrint(p, "", 1); }},
      {"CreatePrintLine", [&] { f->CreatePrintLine(v, 1, 2, 0, 0, 1, 13, 0, true); }},
      {"CreatePrintArrow", [&] { f->CreatePrintArrow(v, 1, 2, 0, 4, 9, 0); }},
      {"CreatePrintString", [&] { f->CreatePrintString(v, "s", 1, 2, 3); }},
      {"CreatePrintCurrencySymbol", [&] { f->CreatePrintCurrencySymbol(v, 1, 2, "EUR"); }},
      {"CreatePrintFileTextLine", [&] { f->CreatePrintFileTextLine(v); }},
      {"NewPrintPage", [&] { f->NewPrintPage(); }},
      {"EndPrintPage", [&] { f->EndPrintPage(); }},
      {"BeginPrintJob", [&] { f->BeginPrintJob(); }},
      {"EndPrintJob", [&] { f->EndPrintJob(); }},
      {"GetScreenReaderMode", [&] { EXPECT_FALSE(f->GetScreenReaderMode()); }},
      {"GetScaleToScreen", [&] { EXPECT_FALSE(f->GetScaleToScreen()); }},
      {"SetScaleToScreen", [&] { EXPECT_TRUE(f->SetScaleToScreen(true)); }},
      {"GetHighContrast", [&] { EXPECT_FALSE(f->GetHighContrast()); }},
      {"SetHighContrast", [&] { EXPECT_TRUE(f->SetHighContrast(true)); }},
      {"GetTooltipsEnabled", [&] { EXPECT_FALSE(f->GetTooltipsEnabled()); }},
      {"SetTooltipsEnabled", [&] { EXPECT_TRUE(f->SetTooltipsEnabled(true)); }},
      {"GetCurrencySignText", [&] { f->GetCurrencySignText(); }},
      {"FitTextToWidth", [&] { f->FitTextToWidth(text, 2); }},
      {"ConvertTextForPlatform",
       [&] { EXPECT_FALSE(f->ConvertTextForPlatform(PlatformCopy::kTyped, 0, "a", text, 5)); }},
      {"GetPlatformVersionText", [&] { f->GetPlatformVersionText(); }},
      {"GetKeyModifierFlags", [&] { f->GetKeyModifierFlags(); }},
      {"SetKeyModifierFlags", [&] { f->SetKeyModifierFlags(3); }},
      {"GetMainScreen", [&] { f->GetMainScreen(); }},
      {"SetBusyCursor", [&] { f->SetBusyCursor(true); }},
      {"ShowHelpOrCalculator", [&] { f->ShowHelpOrCalculator(1, "12"); }},
      {"OpenUrl", [&] { EXPECT_TRUE(f->OpenUrl("https://example.org/", true)); }},
      {"CopyToClipboard", [&] { EXPECT_TRUE(f->CopyToClipboard("t")); }},
      {"CloseMainWindow", [&] { f->CloseMainWindow(); }},
  };
  // For each entry, the loop sets a nonzero status, runs the call, and then requires three things:
  // status 0, at least one new log line, and a first new line that starts with the operation's
  // name followed by "(". A table name therefore has to match the logged name exactly.
  for (const auto& [name, call] : operations) {
    // 9 is just a nonzero value, so a reset to 0 shows up.
    factory.SetStatusCode(9);
    const std::size_t before = factory.Calls().size();
    call();
    EXPECT_EQ(factory.GetStatusCode(), 0) << name;
    // ASSERT ends the test when nothing was logged, so the index on the next line never reads past
    // the end of the log.
    ASSERT_GT(factory.Calls().size(), before) << name;
    EXPECT_THAT(factory.Calls()[before], ::testing::StartsWith(std::string(name) + "(")) << name;
  }
  // QueryPrintLineCount is the one operation that leaves status 72 instead of 0, which is why it
  // is kept out of the table.
  factory.SetStatusCode(9);
  factory.QueryPrintLineCount();
  EXPECT_EQ(factory.GetStatusCode(), 72);
}

TEST(RecordingPlatformFactory, MessageDialogsAnswerAsScripted) {
  RecordingPlatformFactory factory;
  ViewSlots views;
  BaseView* view = views.View(0);
  // Scripted answers are used first, one for each Show, in order.
  factory.ScriptMessageAnswers({2, 4});
  std::vector<int> topicsWhileShown;
  // Once the script is used up, the responder answers instead. Here it returns 3 for kind 3 and 1
  // for any other kind, and records the help topic override in effect while the dialog is shown.
  factory.SetMessageResponder([&](const MessageDialog& dialog) {
    topicsWhileShown.push_back(HelpTopicOverride());
    return dialog.kind == 3 ? 3 : 1;
  });

  std::vector<int> answers;
  // Trace: the two kind-2 dialogs take the scripted 2 and 4; kinds 3 and 1 reach the responder,
  // which returns 3 and 1.
  for (const int kind : {2, 2, 3, 1}) {
    PlatformControl* message = factory.CreateMessage(view, "Doorgaan?", kind, 2, "Let op!", 77);
    EXPECT_EQ(message->GetText(), "Doorgaan?");
    message->Show();
    // After Show, the dialog's answer is left as the factory's status code.
    answers.push_back(factory.GetStatusCode());
    message->Destroy();
  }
  EXPECT_THAT(answers, ElementsAre(2, 4, 3, 1));
  // Only the two responder calls are seen here, and both saw the dialog's help topic 77 as the
  // override. The next check shows the override is back at 0 once the dialogs are done.
  EXPECT_THAT(topicsWhileShown, ElementsAre(77, 77));
  EXPECT_EQ(HelpTopicOverride(), 0);
  EXPECT_EQ(factory.Calls()[0],
            "CreateMessage(view#1, \"Doorgaan?\", 2, 2, \"Let op!\", 77) -> #1");
}

TEST(RecordingPlatformFactory, FailuresAndSettersAnswerAsScripted) {
  RecordingPlatformFactory factory;
  ViewSlots views;
  PrintView* print = views.Print(0);
  factory.ScriptFailure("CreatePrint", 1);
  // ScriptFailure makes the named operation fail with the given status. A failing CreatePrint
  // answers null with status 1, and a failing NewPrintPage leaves status 3.
  factory.ScriptFailure("NewPrintPage", 3);
  EXPECT_EQ(factory.CreatePrint(print, "verzoek", 1), nullptr);
  EXPECT_EQ(factory.GetStatusCode(), 1);
  factory.NewPrintPage();
  EXPECT_EQ(factory.GetStatusCode(), 3);
  // Passing std::nullopt clears the scripted failure, after which CreatePrint succeeds and resets
  // the status to 0.
  factory.ScriptFailure("CreatePrint", std::nullopt);
  EXPECT_NE(factory.CreatePrint(print, "verzoek", 1), nullptr);
  EXPECT_EQ(factory.GetStatusCode(), 0);

  EXPECT_TRUE(factory.SetScaleToScreen(true));
  EXPECT_TRUE(factory.GetScaleToScreen());
  // With a forced answer, the setter reports false and the getter still shows the old value, so
  // the setting did not change.
  factory.ForceSetterAnswer(PlatformSetting::kHighContrast, false);
  EXPECT_FALSE(factory.SetHighContrast(true));
  EXPECT_FALSE(factory.GetHighContrast());
  // SetSetting changes a setting behind the engine's back. Like the scripting calls, it is absent
  // from the call log checked below.
  factory.SetSetting(PlatformSetting::kScreenReader, true);
  EXPECT_TRUE(factory.GetScreenReaderMode());

  EXPECT_THAT(
      factory.Calls(),
      ElementsAre("CreatePrint(view#1, \"verzoek\", 1) -> null", "NewPrintPage()",
                  "CreatePrint(view#1, \"verzoek\", 1) -> #1", "SetScaleToScreen(true) -> true",
                  "GetScaleToScreen() -> true", "SetHighContrast(true) -> false",
                  "GetHighContrast() -> false", "GetScreenReaderMode() -> true"));
}

// The progress dialog is reached both through the control handed out as #1 and through
// CurrentProgressDialog, and the two views must agree.
TEST(RecordingPlatformFactory, ProgressDialogIsCurrentUntilDestroyed) {
  RecordingPlatformFactory factory;
  ViewSlots views;
  // Before any dialog exists there is no current one.
  EXPECT_EQ(CurrentProgressDialog(0), nullptr);
  PlatformControl* screen = factory.CreateProgressDialog(views.View(0), "Verzenden");
  // The argument passed to CurrentProgressDialog is kept as the recorded dialog's help topic,
  // which is why 12 is read back just below.
  ProgressDialogImp* dialog = CurrentProgressDialog(12);
  ASSERT_NE(dialog, nullptr);
  const auto& recorded = static_cast<const RecordingProgressDialog&>(*factory.Control(1));
  EXPECT_EQ(recorded.HelpTopic(), 12);

  dialog->SetTitle("Bezig");
  dialog->AddLine("!Let op");
  dialog->SetPosition(40);
  // SetFocusAnswer scripts what the control's SetFocus returns.
  factory.Control(1)->SetFocusAnswer(false);
  EXPECT_FALSE(screen->SetFocus());
  // After a simulated stop, Poll reports true and the dialog stops taking lines and positions.
  // Lines and Position therefore keep the values they had before the stop.
  static_cast<RecordingProgressDialog&>(*factory.Control(1)).SimulateStop();
  EXPECT_TRUE(dialog->Poll());
  dialog->AddLine("genegeerd");
  dialog->SetPosition(90);
  EXPECT_EQ(recorded.Title(), "Bezig");
  EXPECT_THAT(recorded.Lines(), ElementsAre("!Let op"));
  EXPECT_EQ(recorded.Position(), 40);

  // Destroying the dialog clears the current one and marks the recorded control destroyed.
  dialog->Destroy();
  EXPECT_EQ(CurrentProgressDialog(0), nullptr);
  EXPECT_TRUE(recorded.Destroyed());
}

TEST(RecordingPlatformFactory, InstallsItselfAndHandsOutScriptedClients) {
  ScopedProgramContext context;
  std::unique_ptr<WebserviceClient> client;
  {
    RecordingPlatformFactory factory;
    {
      // ScopedPlatformFactory installs the factory only for its own scope.
      ScopedPlatformFactory installed(factory);
      EXPECT_EQ(GetPlatformFactory(), &factory);
    }
    EXPECT_EQ(GetPlatformFactory(), nullptr);
    // Installing through IfaceSeams bypasses the scope guard, so the check after this block shows
    // that the factory's destructor clears the installed pointer by itself.
    IfaceSeams().platformFactory = &factory;
    factory.ScriptWebservice({false, "digest", "id-1", "https://sign.example/", "2013-05-01"});
    client = factory.CreateWebserviceClient();
    ASSERT_NE(client, nullptr);
    EXPECT_FALSE(client->Send("<bericht/>", ""));
    // ResultText2 and ResultText3 return the third and fourth scripted values, and Send returns
    // the first.
    EXPECT_EQ(client->ResultText3(), "https://sign.example/");
    EXPECT_THAT(factory.Calls(),
                ElementsAre("CreateWebserviceClient() -> client#1",
                            "client#1.Send(\"<bericht/>\", \"\") -> false",
                            "client#1.ResultText3() -> \"https://sign.example/\""));
  }
  EXPECT_EQ(GetPlatformFactory(), nullptr);  // a dying factory uninstalls itself
  EXPECT_EQ(client->ResultText2(), "id-1");  // and its clients outlive it
}

TEST(CopyTextForPlatform, CopiesAtMostSizeMinusOneAndBlanksTabs) {
  std::string target = "old";
  // A size of 4 keeps 4 - 1 = 3 characters (a, tab, b), and a typed copy with 0 turns the tab into
  // a blank.
  EXPECT_FALSE(CopyTextForPlatform(PlatformCopy::kTyped, 0, "a\tb\tc", target, 4));
  EXPECT_EQ(target, "a b");
  // With kBack and a size of -1, the whole text was copied and the tab kept.
  EXPECT_FALSE(CopyTextForPlatform(PlatformCopy::kBack, 0, "a\tb", target, -1));
  EXPECT_EQ(target, "a\tb");
  // With 1 as the second argument, the typed copy keeps its tab.
  EXPECT_FALSE(CopyTextForPlatform(PlatformCopy::kTyped, 1, "a\tb", target, 10));
  EXPECT_EQ(target, "a\tb");
  // A size of 0 leaves the target empty, replacing its old contents.
  EXPECT_FALSE(CopyTextForPlatform(PlatformCopy::kTyped, 0, "abc", target, 0));
  EXPECT_EQ(target, "");
}

}  // namespace

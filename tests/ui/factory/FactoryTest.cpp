// The factory under Xvfb: the status code of every operation, the create operations whose
// families do not exist yet, a plain panel made and ended, the splash, the busy cursor, the
// environment (fonts, help book), the desktop services, the settings, the texts and the shutdown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/radiobut.h>
#include <wx/splash.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/version.h>
#include <wx/weakref.h>

#include "core/data/Repository.h"
#include "core/iface/KeyState.h"
#include "core/iface/PlatformServices.h"
#include "core/iface/WebserviceClient.h"
#include "core/text/Cp1252.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/factory/FactoryTestSupport.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxText.h"
#include "ui/desktop/ModifierKeys.h"
#include "ui/factory/HelpBook.h"
#include "ui/factory/WxControlSplash.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"

namespace {

using testing::ElementsAre;

// A wait whose work has already ended.
class EndedWait : public SendWait {
 public:
  // WaitFor answers true at once, so a caller checking whether the send has finished never waits
  // and never sees a timeout.
  bool WaitFor(std::chrono::milliseconds) override { return true; }
  void Wait() override {}
  // The wake callback runs at once on the caller's thread, inside OnFinished, because the work
  // counts as already ended; nothing waits for a later signal.
  void OnFinished(std::function<void()> wake) override { wake(); }
};

// A webservice client whose Send always answers false and whose four result texts are all empty;
// the client-maker test uses it only as a non-null object to return.
class NoClient : public WebserviceClient {
 public:
  bool Send(std::string_view, std::string_view) override { return false; }
  std::string ResultText1() const override { return {}; }
  std::string ResultText2() const override { return {}; }
  std::string ResultText3() const override { return {}; }
  std::string ResultText4() const override { return {}; }
};

// One row of the status-code table: a name for the trace, the call to make on the factory, and the
// status code that call must leave behind.
struct StatusCase {
  const char* name;
  std::function<void(WxFactory&)> operation;
  int status;
};

// --- the status code -----------------------------------------------------------------------------

TEST_F(FactoryTest, EveryOperationResetsTheStatusCodeAndFailuresLeaveTheirs) {
  // Both fakes are set to succeed, so the Calculator and Clipboard rows expect 0; the failing side
  // of the same calls is checked in FailedServicesLeaveStatusOne.
  calculator_->startable = true;
  clipboard_->openable = true;
  // Rows share one factory, so order matters: SetBusyCursorOn comes before IsBusy and
  // SetBusyCursorOff, which brings the busy level back to zero by the end. QueryPrintLineCount
  // leaves 72 rather than 0. Rows expecting 1 are the ones that fail: a panel with no pen parent,
  // help before any book was opened, a plain http address, and the two clients for which no maker
  // was given.
  const std::vector<StatusCase> cases = {
      {"GetPen", [](WxFactory& f) { (void)f.GetPen(); }, 0},
      {"Hotspot", [](WxFactory& f) { (void)f.CreateHotspot(nullptr); }, 0},
      {"ButtonWithoutControl", [](WxFactory& f) { (void)f.CreateButton(nullptr, 256, "", ""); }, 0},
      {"PanelWithoutParent", [](WxFactory& f) { (void)f.CreatePanel(nullptr); }, 1},
      {"QueryPrintLineCount", [](WxFactory& f) { f.QueryPrintLineCount(); }, 72},
      {"NewPrintPage", [](WxFactory& f) { f.NewPrintPage(); }, 0},
      {"EndPrintPage", [](WxFactory& f) { f.EndPrintPage(); }, 0},
      {"BeginPrintJob", [](WxFactory& f) { f.BeginPrintJob(); }, 0},
      {"EndPrintJob", [](WxFactory& f) { f.EndPrintJob(); }, 0},
      {"GetScreenReaderMode", [](WxFactory& f) { (void)f.GetScreenReaderMode(); }, 0},
      {"GetScaleToScreen", [](WxFactory& f) { (void)f.GetScaleToScreen(); }, 0},
      {"GetHighContrast", [](WxFactory& f) { (void)f.GetHighContrast(); }, 0},
      {"GetTooltipsEnabled", [](WxFactory& f) { (void)f.GetTooltipsEnabled(); }, 0},
      {"SetTooltipsEnabled", [](WxFactory& f) { (void)f.SetTooltipsEnabled(true); }, 0},
      {"GetCurrencySignText", [](WxFactory& f) { (void)f.GetCurrencySignText(); }, 0},
      {"FitTextToWidth",
       [](WxFactory& f) {
         // Thirteen characters in a field of 2 columns must be cut, and the cut still has to leave
         // the status code at 0.
         std::string text = "1.234.567.890";
         f.FitTextToWidth(text, 2);
       },
       0},
      {"ConvertTextForPlatform",
       [](WxFactory& f) {
         // Only the status code is looked at here; the converted text itself is checked in
         // TextsFittedConvertedAndThePlatformLine.
         std::string target;
         (void)f.ConvertTextForPlatform(PlatformCopy::kTyped, 0, "a\tb", target, 10);
       },
       0},
      {"GetPlatformVersionText", [](WxFactory& f) { (void)f.GetPlatformVersionText(); }, 0},
      {"GetKeyModifierFlags", [](WxFactory& f) { (void)f.GetKeyModifierFlags(); }, 0},
      {"SetKeyModifierFlags", [](WxFactory& f) { f.SetKeyModifierFlags(0); }, 0},
      {"GetMainScreen", [](WxFactory& f) { (void)f.GetMainScreen(); }, 0},
      {"SetBusyCursorOn", [](WxFactory& f) { f.SetBusyCursor(true); }, 0},
      {"IsBusy", [](WxFactory& f) { (void)f.IsBusy(); }, 0},
      {"SetBusyCursorOff", [](WxFactory& f) { f.SetBusyCursor(false); }, 0},
      {"Calculator", [](WxFactory& f) { (void)f.ShowHelpOrCalculator(0, ""); }, 0},
      {"HelpWithoutBook", [](WxFactory& f) { (void)f.ShowHelpOrCalculator(1, "1500"); }, 1},
      {"OtherKind", [](WxFactory& f) { (void)f.ShowHelpOrCalculator(7, ""); }, 0},
      {"OpenHttps", [](WxFactory& f) { (void)f.OpenUrl("https://cijnshuis.example/t", true); }, 0},
      {"OpenHttpRefused", [](WxFactory& f) { (void)f.OpenUrl("http://cijnshuis.example", 0); }, 1},
      {"Clipboard", [](WxFactory& f) { (void)f.CopyToClipboard("tekst"); }, 0},
      {"NoPrefillClient", [](WxFactory& f) { (void)f.CreateWebserviceClient(); }, 1},
      {"NoPinClient", [](WxFactory& f) { (void)f.CreatePinServiceClient(); }, 1},
      {"WaitForEndedSend",
       [](WxFactory& f) {
         // EndedWait makes WaitForSendThread return without blocking, so this row cannot hang the
         // loop.
         EndedWait wait;
         f.WaitForSendThread(wait);
       },
       0},
      {"CloseWithoutMainWindow", [](WxFactory& f) { f.CloseMainWindow(); }, 0},
      {"SetColour", [](WxFactory& f) { f.SetColour(40, 1, 2, 3); }, 0},
  };
  // Every row starts from 99, so a 0 or 1 afterwards can only have been written by that row's
  // operation and not carried over from the row before.
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    factory_->SetStatusCode(99);
    c.operation(*factory_);
    EXPECT_EQ(factory_->GetStatusCode(), c.status);
  }
}

// The fakes now refuse: the calculator does not start and the clipboard cannot be opened.
TEST_F(FactoryTest, FailedServicesLeaveStatusOne) {
  calculator_->startable = false;
  clipboard_->openable = false;
  // Kind 0 asks for the calculator; a failed start answers 0 where a working one answers 1, and
  // leaves status 1.
  EXPECT_EQ(factory_->ShowHelpOrCalculator(0, ""), 0);
  EXPECT_EQ(factory_->GetStatusCode(), 1);
  EXPECT_FALSE(factory_->CopyToClipboard("tekst"));
  EXPECT_EQ(factory_->GetStatusCode(), 1);
  // Reading the code does not reset it.
  EXPECT_EQ(factory_->GetStatusCode(), 1);
}

// Until their families exist, the create operations answer no control with status 1.
TEST_F(FactoryTest, FamiliesNotMadeYetAnswerNullWithStatusOne) {
  using Create = std::function<PlatformControl*(WxFactory&)>;
  // Every create gets a null view; the factory answers null before it would need a view, the pen
  // or a parent, so none of these calls touch a window.
  const std::vector<std::pair<const char*, Create>> creates = {
      {"Context", [](WxFactory& f) { return f.CreateContext(nullptr); }},
      {"Content", [](WxFactory& f) { return f.CreateContent(nullptr); }},
      {"CommitBar", [](WxFactory& f) { return f.CreateCommitBar(nullptr); }},
      {"Note", [](WxFactory& f) { return f.CreateNote(nullptr); }},
      {"Task", [](WxFactory& f) { return f.CreateTask(nullptr); }},
      {"TaskLabel", [](WxFactory& f) { return f.CreateTaskLabel(nullptr, 40, 0, 1); }},
      {"Separator", [](WxFactory& f) { return f.CreateSeparator(nullptr); }},
      {"Instruction", [](WxFactory& f) { return f.CreateInstruction(nullptr); }},
      {"Bitmap", [](WxFactory& f) { return f.CreateBitmap(nullptr); }},
      {"Group", [](WxFactory& f) { return f.CreateGroup(nullptr); }},
      {"PeriodGroup", [](WxFactory& f) { return f.CreatePeriodGroup(nullptr); }},
      {"BalanceGroup", [](WxFactory& f) { return f.CreateBalanceGroup(nullptr); }},
      {"RadioGroup", [](WxFactory& f) { return f.CreateRadioGroup(nullptr); }},
      {"Row", [](WxFactory& f) { return f.CreateRow(nullptr, 0); }},
      {"Listbox", [](WxFactory& f) { return f.CreateListbox(nullptr, 20, 5, 0); }},
      {"ListboxItem", [](WxFactory& f) { return f.CreateListboxItem(nullptr, "Ja"); }},
      {"Label", [](WxFactory& f) { return f.CreateLabel(nullptr, 40, 0, 1); }},
      {"Button", [](WxFactory& f) { return f.CreateButton(nullptr, 8, "Printen", ""); }},
      {"Checkbox", [](WxFactory& f) { return f.CreateCheckbox(nullptr, 0); }},
      {"Radio", [](WxFactory& f) { return f.CreateRadio(nullptr, 1, 0); }},
      {"TextInput",
       [](WxFactory& f) { return f.CreateTextInput(nullptr, 30, 30, CharacterClass::kAny); }},
      {"SoFi", [](WxFactory& f) { return f.CreateSoFiInput(nullptr, 0, 9, 9); }},
      {"Password", [](WxFactory& f) { return f.CreatePasswordInput(nullptr, 0, 20, 20); }},
      {"Pincode", [](WxFactory& f) { return f.CreatePincodeInput(nullptr, 0, 5, 5); }},
      {"Date", [](WxFactory& f) { return f.CreateDateInput(nullptr, 0, 10, 10); }},
      {"DayMonth", [](WxFactory& f) { return f.CreateDayMonthInput(nullptr, 0, 5, 5); }},
      {"Multi", [](WxFactory& f) { return f.CreateMultiInput(nullptr, 200, 40, 4); }},
      {"Number", [](WxFactory& f) { return f.CreateNumberInput(nullptr, 4, 0); }},
      {"Percentage", [](WxFactory& f) { return f.CreatePercentageInput(nullptr, 3, 0); }},
      {"ValueDisplay", [](WxFactory& f) { return f.CreateValueDisplay(nullptr, 11, 11); }},
      {"Value", [](WxFactory& f) { return f.CreateValueInput(nullptr, 11, 11, true); }},
      {"Factor", [](WxFactory& f) { return f.CreateFactorInput(nullptr, 6, 6, false); }},
      {"Balance", [](WxFactory& f) { return f.CreateBalanceInput(nullptr, 11, 11, 0); }},
      {"Line", [](WxFactory& f) { return f.CreateLine(nullptr, 20, true, 0); }},
      {"Arrow", [](WxFactory& f) { return f.CreateArrow(nullptr, 20, 4, 0); }},
  };
  // The same table runs against a second factory object of type AccFact as well as the fixture's
  // factory, each seen only through a WxFactory pointer.
  AccFact accessible;
  // Both pointers are cast to WxFactory so the loop body makes exactly the same calls on each
  // object.
  for (WxFactory* factory :
       {static_cast<WxFactory*>(factory_.get()), static_cast<WxFactory*>(&accessible)}) {
    for (const auto& [name, create] : creates) {
      SCOPED_TRACE(name);
      // Reset to 0 before each create, so the 1 checked afterwards is that create's own answer.
      factory->SetStatusCode(0);
      EXPECT_EQ(create(*factory), nullptr);
      EXPECT_EQ(factory->GetStatusCode(), 1);
    }
  }
  // CreateExtraLabel is called on AccFact directly, outside the loop that goes through WxFactory,
  // and answers the same way: null with status 1.
  EXPECT_EQ(accessible.CreateExtraLabel(nullptr, 60, 0, 2), nullptr);
  EXPECT_EQ(accessible.GetStatusCode(), 1);
}

TEST_F(FactoryTest, CodesWithoutButtonAndTheHotspotGiveNoControlAndNoFailure) {
  // For these two codes the factory makes no button, and the status code set to 5 reads 0
  // afterwards: here a null control is not a failure, unlike the create table above, where null
  // comes with 1.
  for (const int code : {256, 32773}) {
    factory_->SetStatusCode(5);
    EXPECT_EQ(factory_->CreateButton(nullptr, code, "Knop", "Knop"), nullptr);
    EXPECT_EQ(factory_->GetStatusCode(), 0);
  }
  // The hotspot is the other create that answers null without failing.
  EXPECT_EQ(factory_->CreateHotspot(nullptr), nullptr);
  EXPECT_EQ(factory_->GetStatusCode(), 0);
}

// --- what the factory connects -------------------------------------------------------------------

TEST_F(FactoryTest, ConstructionReadiesTheColoursTheControlBaseAndTheKeyState) {
  (void)factory_->SetHighContrast(false);
  // The product's colours over the colour table, seen by the control base.
  EXPECT_EQ(LookColour(0), wxColour(229, 145, 255));
  // Slots 0 and 1 both hold the product's first colour and slot 2 another; slot 9 comes straight
  // from the look's own table, and slot 30 gives a colour that is not valid.
  EXPECT_EQ(LookColour(1), wxColour(229, 145, 255));
  EXPECT_EQ(LookColour(2), wxColour(204, 176, 214));
  EXPECT_EQ(LookColour(9), Look().GetColour(9));
  EXPECT_FALSE(LookColour(30).IsOk());
  // The standard font exists only once InitEnvironment has run; the control base must then see the
  // very font the look hands out.
  ASSERT_TRUE(factory_->InitEnvironment(Options(Book("book.htb", SmallHelpBook()))));
  EXPECT_TRUE(LookStandardFont().IsOk());
  EXPECT_EQ(LookStandardFont(), Look().Font(StandardFont::kStandard));
  // The keyboard answers as the program's key state.
  WxFactory another;
  // Making a second WxFactory must leave the modifier-key seam holding a plain function pointer to
  // DesktopModifierKeyDown; target<bool (*)(int)> answers null when the std::function holds
  // anything else, such as a lambda.
  ASSERT_NE(IfaceSeams().modifierKeys.target<bool (*)(int)>(), nullptr);
  EXPECT_EQ(*IfaceSeams().modifierKeys.target<bool (*)(int)>(), &DesktopModifierKeyDown);
  // SetColour rewrites one slot of the table, and LookColour sees the change at once.
  factory_->SetColour(3, 1, 2, 3);
  EXPECT_EQ(LookColour(3), wxColour(1, 2, 3));
  // The look is shared by every test in the program, so the table is rebuilt here to keep the
  // changed slot 3 from reaching later tests.
  Look().InitColourTable();
}

TEST_F(FactoryTest, PanelIsMadeHiddenAtThePenInItsParentAndEnds) {
  auto* screen = new TestScreen();
  screen->ShowScreen();
  // Counts are compared with the count before the panel, not with zero.
  const std::size_t before = control_registry::Count();
  std::vector<std::string> log;
  RecordingView view("paneel", log);
  Pen& pen = factory_->GetPen();
  // The pen's parent and cell decide where CreatePanel puts the panel: inside the screen at row 2,
  // column 10, the position checked below.
  pen.SetParent(screen);
  pen.SetCell(2, 10);
  // The panel starts hidden; only after the view adopts it and shows it does the window appear.
  PlatformControl* control = factory_->CreatePanel(&view);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(factory_->GetStatusCode(), 0);
  auto* panel = dynamic_cast<WxPlatformControl*>(control);
  ASSERT_NE(panel, nullptr);
  // A weak reference, because the toolkit destroys the window later while events are handled; it
  // turns null then, which PumpUntil waits for.
  wxWeakRef<wxWindow> window = panel->GetWindow();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->GetParent(), screen);
  EXPECT_FALSE(window->IsShown());
  // The position goes through the same grid conversion the pen uses, so the panel's corner lies
  // exactly at the pen's cell.
  EXPECT_EQ(window->GetPosition(), wxPoint(ColumnToPixels(10), RowToPixels(2)));
  // The registry maps the native window back to its platform control, and making the panel adds
  // exactly one entry.
  EXPECT_EQ(control_registry::ControlOf(window), panel);
  EXPECT_EQ(control_registry::Count(), before + 1);
  view.Adopt(control);
  view.Show();
  EXPECT_TRUE(window->IsShown());
  // DestroyControl removes the registry entry at once, while the wx window goes only after pending
  // events are handled.
  view.DestroyControl();
  EXPECT_EQ(control_registry::Count(), before);
  EXPECT_TRUE(PumpUntil([&] { return !window; }));
}

TEST_F(FactoryTest, ManyPanelsMadeAndEndedLeaveNothing) {
  auto* screen = new TestScreen();
  const std::size_t before = control_registry::Count();
  std::vector<wxWeakRef<wxWindow>> windows;
  // Fifty panels, each on its own row, with the pen's parent set again every time.
  for (int i = 0; i < 50; ++i) {
    factory_->GetPen().SetParent(screen);
    factory_->GetPen().SetCell(i, 0);
    auto* panel = dynamic_cast<WxPlatformControl*>(factory_->CreatePanel(nullptr));
    ASSERT_NE(panel, nullptr);
    windows.emplace_back(panel->GetWindow());
    // Each panel ends before the next is made, so nothing is left over between rounds.
    panel->Destroy();
  }
  EXPECT_EQ(control_registry::Count(), before);
  // After pumping, every weak reference must be null and the screen left with no children: no
  // window outlives its control.
  EXPECT_TRUE(PumpUntil([&] {
    for (const auto& window : windows)
      if (window) return false;
    return true;
  }));
  EXPECT_EQ(screen->GetChildren().size(), 0u);
}

// --- windows held back in a hidden container -------------------------------------------------

// The native child widgets of a container, in the toolkit's order.
std::vector<GtkWidget*> NativeChildren(wxWindow& window) {
  // gtk_container_get_children returns a newly made list the caller must free; the widgets in it
  // are not owned by the caller, so only the list is freed once they are copied.
  std::vector<GtkWidget*> widgets;
  GList* children = gtk_container_get_children(GTK_CONTAINER(window.GetHandle()));
  for (GList* child = children; child != nullptr; child = child->next)
    widgets.push_back(GTK_WIDGET(child->data));
  g_list_free(children);
  return widgets;
}

// Each test here starts with a shown screen holding one hidden panel, adopted by panelView_;
// MakeRow adds rows as children of that panel.
class HeldPanelTest : public FactoryTest {
 protected:
  HeldPanelTest() {
    screen_ = new TestScreen();
    screen_->ShowScreen();
    factory_->GetPen().SetParent(screen_);
    panel_ = dynamic_cast<WxPlatformControl*>(factory_->CreatePanel(&panelView_));
    panelView_.Adopt(panel_);
  }
  // The rows end before the panel that holds them, each through its own view.
  ~HeldPanelTest() override {
    for (auto& view : rowViews_) view->DestroyControl();
    panelView_.DestroyControl();
  }

  // A row made in the panel, shown or left hidden.
  wxWindow* MakeRow(bool shown) {
    // Each row gets its own RecordingView, named by its index and writing to the shared log_;
    // unique_ptr keeps every view at a fixed address while the vector grows.
    auto& view = rowViews_.emplace_back(
        std::make_unique<RecordingView>("regel" + std::to_string(rowViews_.size()), log_));
    factory_->GetPen().SetParent(panel_);
    // The size is read after emplace_back, so the first row lands on grid row 1, the second on row
    // 2, and so on.
    factory_->GetPen().SetCell(static_cast<int>(rowViews_.size()), 0);
    PlatformControl* row = factory_->CreateRow(view.get(), 20);
    view->Adopt(row);
    if (shown) view->Show();
    auto* control = dynamic_cast<WxPlatformControl*>(row);
    // Null when CreateRow gave no platform control; the tests catch that with ASSERT_NE.
    return control != nullptr ? control->GetWindow() : nullptr;
  }

  TestScreen* screen_ = nullptr;
  std::vector<std::string> log_;
  RecordingView panelView_{"paneel", log_};
  WxPlatformControl* panel_ = nullptr;
  std::vector<std::unique_ptr<RecordingView>> rowViews_;
};

// The hold is taken while the panel is still hidden and unrealised; rows made during the hold stay
// unrealised whether shown or not, and even showing the panel does not map it.
TEST_F(HeldPanelTest, WhatAHiddenPanelMakesWhileHeldIsRealisedWhenItShowsTheHiddenNot) {
  ASSERT_NE(panel_, nullptr);
  GtkWidget* panel = panel_->GetWindow()->GetHandle();
  factory_->HoldContainer(panel_, true);
  EXPECT_FALSE(gtk_widget_get_realized(panel));
  const std::vector<wxWindow*> rows = {MakeRow(true), MakeRow(false), MakeRow(true)};
  panelView_.Show();
  for (wxWindow* row : rows) {
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(gtk_widget_get_realized(row->GetHandle()));
  }
  EXPECT_FALSE(gtk_widget_get_mapped(panel)) << "shown by wx, still held";

  // Letting go maps the panel and the two rows that were shown, while the row left hidden stays
  // unrealised.
  factory_->HoldContainer(panel_, false);
  EXPECT_TRUE(gtk_widget_get_mapped(panel));
  EXPECT_TRUE(gtk_widget_get_mapped(rows[0]->GetHandle()));
  EXPECT_FALSE(gtk_widget_get_realized(rows[1]->GetHandle()));
  EXPECT_TRUE(gtk_widget_get_mapped(rows[2]->GetHandle()));
  // The toolkit keeps the windows in the order they were made.
  EXPECT_THAT(NativeChildren(*panel_->GetWindow()),
              ElementsAre(rows[0]->GetHandle(), rows[1]->GetHandle(), rows[2]->GetHandle()));
  // The hidden row is realised once it shows.
  rowViews_[1]->Show();
  EXPECT_TRUE(gtk_widget_get_mapped(rows[1]->GetHandle()));
}

TEST_F(HeldPanelTest, AShownPanelIsNotHeldAndAnEndWithoutAHoldChangesNothing) {
  ASSERT_NE(panel_, nullptr);
  GtkWidget* panel = panel_->GetWindow()->GetHandle();
  // Ending a hold that was never taken, and holding a null container, must both change nothing.
  factory_->HoldContainer(panel_, false);
  factory_->HoldContainer(nullptr, true);
  panelView_.Show();
  ASSERT_TRUE(gtk_widget_get_mapped(panel));
  // A hold on a panel that is already mapped has no effect: a row made now maps at once.
  factory_->HoldContainer(panel_, true);
  wxWindow* row = MakeRow(true);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(gtk_widget_get_mapped(row->GetHandle()));
  factory_->HoldContainer(panel_, false);
  EXPECT_TRUE(gtk_widget_get_mapped(panel));
  // Hidden and held twice, it is let go at the first end.
  panelView_.Hide();
  // Two holds followed by one end: the first end lets the panel go, so holds are not counted.
  factory_->HoldContainer(panel_, true);
  factory_->HoldContainer(panel_, true);
  panelView_.Show();
  EXPECT_FALSE(gtk_widget_get_mapped(panel));
  factory_->HoldContainer(panel_, false);
  EXPECT_TRUE(gtk_widget_get_mapped(panel));
  EXPECT_TRUE(gtk_widget_get_mapped(row->GetHandle()));
}

// The main window's content left the screen while a screen was made into its held panel (a
// dialog replaced it, the program hid it): the panel let go is realised with what it shows, so
// the focus can be given to it at once.
TEST_F(HeldPanelTest, APanelLetGoAfterItsWindowLeftTheScreenIsRealised) {
  ASSERT_NE(panel_, nullptr);
  GtkWidget* panel = panel_->GetWindow()->GetHandle();
  factory_->HoldContainer(panel_, true);
  ASSERT_FALSE(gtk_widget_get_realized(panel));
  wxWindow* row = MakeRow(true);
  ASSERT_NE(row, nullptr);
  panelView_.Show();
  // Hiding the frame unmaps the panel's parent but leaves it realised, which is the case where
  // letting go must realise the panel without mapping it.
  static_cast<wxFrame*>(screen_)->Hide();
  ASSERT_FALSE(gtk_widget_get_mapped(gtk_widget_get_parent(panel)));
  ASSERT_TRUE(gtk_widget_get_realized(gtk_widget_get_parent(panel)));

  // After the end, panel and row are realised but not mapped until the screen shows again.
  factory_->HoldContainer(panel_, false);
  EXPECT_TRUE(gtk_widget_get_realized(panel));
  EXPECT_TRUE(gtk_widget_get_realized(row->GetHandle()));
  EXPECT_FALSE(gtk_widget_get_mapped(panel)) << "off screen with its window";
  // Back on screen, it shows what it holds.
  screen_->ShowScreen();
  EXPECT_TRUE(gtk_widget_get_mapped(panel));
  EXPECT_TRUE(gtk_widget_get_mapped(row->GetHandle()));
}

// --- the splash ----------------------------------------------------------------------------------

wxBitmap SplashPicture() {
  // A plain 120 by 80 picture of one colour, so these splash tests need no resource archive.
  wxImage image(120, 80);
  image.SetRGB(wxRect(0, 0, 120, 80), 20, 60, 120);
  return wxBitmap(image);
}

class SplashTest : public FactoryTest {
 protected:
  // The fixture's factory is made again with a splash-picture maker, so CreateSplash gets its
  // picture from SplashPicture.
  SplashTest() {
    FactoryParts parts;
    parts.splashPicture = SplashPicture;
    MakeFactory(std::move(parts));
  }
};

TEST_F(SplashTest, ShownUntilItsControlEnds) {
  // CreateSplash answers the control and also makes it CurrentSplashControl, while the factory's
  // Splash gives the object that holds the window.
  PlatformControl* splash = factory_->CreateSplash();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(CurrentSplashControl(), splash);
  ASSERT_NE(factory_->Splash(), nullptr);
  wxWeakRef<wxWindow> window = factory_->Splash()->SplashWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->IsShown());
  // The splash window stays above others and out of the task bar.
  EXPECT_TRUE(window->HasFlag(wxSTAY_ON_TOP));
  EXPECT_TRUE(window->HasFlag(wxFRAME_NO_TASKBAR));
  // A key in the program ends it as the dispatcher does.
  CurrentSplashControl()->Destroy();
  EXPECT_EQ(CurrentSplashControl(), nullptr);
  EXPECT_EQ(factory_->Splash(), nullptr);
  EXPECT_TRUE(PumpUntil([&] { return !window; }));
}

// Its time running out (or a click) closes the window: the control ends with it.
TEST_F(SplashTest, ClosingTheWindowEndsTheControl) {
  ASSERT_NE(factory_->CreateSplash(), nullptr);
  wxWeakRef<wxWindow> window = factory_->Splash()->SplashWindow();
  ASSERT_TRUE(window);
  // Closing from the toolkit's side ends the control too, so both pointers are null without any
  // call to Destroy.
  window->Close(true);
  EXPECT_EQ(factory_->Splash(), nullptr);
  EXPECT_EQ(CurrentSplashControl(), nullptr);
  EXPECT_TRUE(PumpUntil([&] { return !window; }));
}

TEST_F(SplashTest, ASecondSplashReplacesTheFirst) {
  ASSERT_NE(factory_->CreateSplash(), nullptr);
  wxWeakRef<wxWindow> first = factory_->Splash()->SplashWindow();
  // The second control becomes current, the first window is destroyed while events are pumped, and
  // the new window is shown.
  PlatformControl* second = factory_->CreateSplash();
  EXPECT_EQ(CurrentSplashControl(), second);
  EXPECT_TRUE(PumpUntil([&] { return !first; }));
  EXPECT_TRUE(factory_->Splash()->SplashWindow()->IsShown());
}

// Before the resources are opened, the splash is read from the GUI archive the build made.
TEST(InstalledSplash, ThePictureOfTheBuiltArchive) {
  // SplashPictureInArchive reads the picture straight from the archive file; its size must match
  // the width and height the picture table records for kSplashPicture.
  const wxBitmap picture = SplashPictureInArchive(TARVALON_RESOURCE_DIR "/xr2013.gui");
  ASSERT_TRUE(picture.IsOk());
  const PictureFile* file = FindPictureFile(kSplashPicture);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(picture.GetSize(), wxSize(file->width, file->height));
  // Without an application object and open resources there is none.
  EXPECT_FALSE(InstalledSplashPicture().IsOk());
}

// A BMP file of the pixels (red, green, blue from the top row), written field by field.
std::string BmpFile(int width, int height, const std::vector<std::uint8_t>& rgb,
                    std::uint16_t bits = 24, std::uint32_t compression = 0, bool topDown = false) {
  // Each 24-bit row takes width times 3 bytes, rounded up to a multiple of 4: width 3 gives 9,
  // rounded to 12; width 4 gives 12 exactly.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  std::string file;
  // Writes a value in size bytes, lowest byte first, the little-endian order of the BMP header
  // fields.
  const auto put = [&file](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) file.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  // A 14-byte file header, then a 40-byte information header, so the pixels begin at offset 54.
  file += "BM";
  // The file size is 54 plus the pixel bytes: for 3 by 2 pixels that is 54 + 12 * 2 = 78.
  put(static_cast<std::uint32_t>(54 + stride * height), 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<std::uint32_t>(width), 4);
  // A negative height marks rows stored top down; a positive one puts the bottom row first.
  put(static_cast<std::uint32_t>(topDown ? -height : height), 4);
  put(1, 2);
  put(bits, 2);
  // Bits per pixel and the compression field are parameters, so the palette and compressed cases
  // use the same header with one field changed.
  put(compression, 4);
  put(static_cast<std::uint32_t>(stride * height), 4);
  // The two resolution fields, then the palette count and the count of important colours, both 0.
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int row = 0; row < height; ++row) {
    // For bottom-up files the first row written is the last row of rgb.
    const int y = topDown ? row : height - 1 - row;
    std::size_t written = 0;
    for (int x = 0; x < width; ++x, written += 3) {
      const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
      // BMP keeps each pixel as blue, green, red, so the input's red, green, blue bytes are
      // written in reverse.
      file.push_back(static_cast<char>(rgb[at + 2]));
      file.push_back(static_cast<char>(rgb[at + 1]));
      file.push_back(static_cast<char>(rgb[at]));
    }
    // 127 is in no test pixel, so padding read as a colour would show up in the comparison.
    for (; written < stride; ++written) file.push_back('\x7F');  // padding, never a pixel
  }
  return file;
}

// The library's own reading of a BMP file.
wxImage LibraryImage(const std::string& file) {
  // On a failed load an empty image is returned, which the callers test with IsOk.
  wxMemoryInputStream stream(file.data(), file.size());
  wxImage image;
  if (!image.LoadFile(stream, wxBITMAP_TYPE_BMP)) return wxImage();
  return image;
}

// Three by two pixels, each of its own colour: a row of nine bytes needs padding.
const std::vector<std::uint8_t> kSixPixels = {10,  20,  30,  40,  50,  60,  70,  80,  90,
                                              100, 110, 120, 130, 140, 150, 160, 170, 180};

struct BmpCase {
  const char* name;
  std::string file;
  bool decoded;
};

class BmpDecodeTest : public ::testing::TestWithParam<BmpCase> {};

// What is decoded is what the library reads, pixel for pixel; the rest is left to the library.
TEST_P(BmpDecodeTest, DecodesAsTheLibraryReadsOrLeavesIt) {
  const BmpCase& c = GetParam();
  // For files the decoder accepts, every byte must equal the library's reading; for rejected files
  // only the rejection is checked.
  const std::optional<RgbPixels> pixels = DecodeTrueColourBmp(c.file);
  ASSERT_EQ(pixels.has_value(), c.decoded);
  if (!pixels) return;
  const wxImage library = LibraryImage(c.file);
  ASSERT_TRUE(library.IsOk());
  ASSERT_EQ(pixels->width, library.GetWidth());
  ASSERT_EQ(pixels->height, library.GetHeight());
  // The library's data is width times height times 3 bytes of red, green, blue from the top row,
  // the layout RgbPixels is compared in.
  const std::vector<std::uint8_t> expected(
      library.GetData(), library.GetData() + static_cast<std::size_t>(pixels->width) *
                                                 static_cast<std::size_t>(pixels->height) * 3);
  EXPECT_EQ(pixels->rgb, expected);
}

// Drops the file's final byte, so the data ends one byte short of its last row.
std::string Truncated(std::string file) {
  file.pop_back();
  return file;
}

// 3 by 2 rows need padding (9 bytes to 12) and 4 by 1 rows none (12 bytes); 8 bits per pixel,
// compression 1, a short file, a bare signature and a GIF header are all refused.
INSTANTIATE_TEST_SUITE_P(
    Files, BmpDecodeTest,
    ::testing::Values(BmpCase{"BottomUpRowsWithPadding", BmpFile(3, 2, kSixPixels), true},
                      BmpCase{"TopDownRows", BmpFile(3, 2, kSixPixels, 24, 0, true), true},
                      BmpCase{"RowsWithoutPadding", BmpFile(4, 1, std::vector<std::uint8_t>(12, 7)),
                              true},
                      BmpCase{"PalettePicture", BmpFile(3, 2, kSixPixels, 8), false},
                      BmpCase{"Compressed", BmpFile(3, 2, kSixPixels, 24, 1), false},
                      BmpCase{"ShortOfItsLastRow", Truncated(BmpFile(3, 2, kSixPixels)), false},
                      BmpCase{"NoPicture", std::string("BM"), false},
                      BmpCase{"AnotherFormat", "GIF89a" + std::string(60, '\0'), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BmpDecode, TheTopRowComesFirstInRedGreenBlue) {
  // The decoded bytes equal the input table exactly, top row first: the bottom-up storage is
  // undone.
  const std::optional<RgbPixels> pixels = DecodeTrueColourBmp(BmpFile(3, 2, kSixPixels));
  ASSERT_TRUE(pixels.has_value());
  EXPECT_EQ(pixels->rgb, kSixPixels);
}

// The splash every start shows is the picture the library would read from the archive.
TEST(InstalledSplash, ThePictureIsTheOneTheLibraryReads) {
  const auto archive = CArchiveRepos::Construct(TARVALON_RESOURCE_DIR "/xr2013.gui", "");
  ASSERT_NE(archive, nullptr);
  // The raw bytes of the splash entry, as stored in the archive.
  const std::optional<std::string> file = archive->EntryContent(kSplashPicture);
  ASSERT_TRUE(file.has_value());
  // The built picture must be one the decoder accepts, so the comparison below covers a picture it
  // has read.
  ASSERT_TRUE(DecodeTrueColourBmp(*file).has_value()) << "the built splash takes the fast way";
  const wxImage library = LibraryImage(*file);
  const wxImage shown =
      SplashPictureInArchive(TARVALON_RESOURCE_DIR "/xr2013.gui").ConvertToImage();
  ASSERT_TRUE(library.IsOk());
  ASSERT_TRUE(shown.IsOk());
  ASSERT_EQ(shown.GetSize(), library.GetSize());
  // All width times height times 3 bytes are compared, not a sample.
  const std::size_t size = static_cast<std::size_t>(shown.GetWidth()) * shown.GetHeight() * 3;
  EXPECT_EQ(std::vector<unsigned char>(shown.GetData(), shown.GetData() + size),
            std::vector<unsigned char>(library.GetData(), library.GetData() + size));
}

TEST_F(SplashTest, NoneInScreenReaderMode) {
  // The setting answers the mode now applied; while it is on, CreateSplash makes no control and
  // registers none, and switching it off answers false.
  EXPECT_TRUE(factory_->SetScreenReaderMode(true));
  EXPECT_EQ(factory_->CreateSplash(), nullptr);
  EXPECT_EQ(CurrentSplashControl(), nullptr);
  EXPECT_FALSE(factory_->SetScreenReaderMode(false));
}

TEST_F(SplashTest, EndsWithTheFactory) {
  ASSERT_NE(factory_->CreateSplash(), nullptr);
  wxWeakRef<wxWindow> window = factory_->Splash()->SplashWindow();
  // Resetting the fixture's pointer ends the factory: the current splash control is cleared and
  // the window goes once events are pumped.
  factory_.reset();
  EXPECT_EQ(CurrentSplashControl(), nullptr);
  EXPECT_TRUE(PumpUntil([&] { return !window; }));
}

// --- busy cursor ---------------------------------------------------------------------------------

TEST_F(FactoryTest, BusyCursorLevelsNest) {
  // Busy levels nest: two ons need two offs, and an off with no level left keeps the cursor normal
  // and still leaves status 0.
  ASSERT_FALSE(factory_->IsBusy());
  factory_->SetBusyCursor(true);
  factory_->SetBusyCursor(true);
  EXPECT_TRUE(factory_->IsBusy());
  factory_->SetBusyCursor(false);
  EXPECT_TRUE(factory_->IsBusy());
  factory_->SetBusyCursor(false);
  EXPECT_FALSE(factory_->IsBusy());
  // One level too many ends nothing.
  factory_->SetBusyCursor(false);
  EXPECT_FALSE(factory_->IsBusy());
  EXPECT_EQ(factory_->GetStatusCode(), 0);
}

// The pointer shape of each toolkit window of a widget (those whose owner is the widget), in
// the order the toolkit keeps them; null where the window shows its parent's.
std::vector<GdkCursor*> CursorsOf(GtkWidget* widget) {
  // First the widget's own GDK window, if it has one, then each child of its parent window whose
  // user data points back to the widget, which is how GTK marks the windows a widget owns.
  std::vector<GdkCursor*> cursors;
  GdkWindow* own = gtk_widget_get_has_window(widget) ? gtk_widget_get_window(widget) : nullptr;
  if (own != nullptr) cursors.push_back(gdk_window_get_cursor(own));
  GdkWindow* parent = gtk_widget_get_parent_window(widget);
  if (parent == nullptr) return cursors;
  // gdk_window_peek_children hands out the window's own list without a copy, so it is not freed
  // here, unlike the list in NativeChildren.
  for (GList* child = gdk_window_peek_children(parent); child != nullptr; child = child->next) {
    gpointer owner = nullptr;
    gdk_window_get_user_data(GDK_WINDOW(child->data), &owner);
    if (owner == widget) cursors.push_back(gdk_window_get_cursor(GDK_WINDOW(child->data)));
  }
  return cursors;
}

TEST_F(FactoryTest, BusyCursorEndsWithEveryWindowsPointerBack) {
  // A field, a button with its own hand cursor and a radio button: three ways a window can hold a
  // pointer shape.
  TestScreen* screen = new TestScreen();
  auto* field = new wxTextCtrl(screen, wxID_ANY, "tekst", wxPoint(10, 10), wxSize(120, -1));
  auto* button = new wxButton(screen, wxID_ANY, "Verder", wxPoint(10, 50));
  button->SetCursor(wxCursor(wxCURSOR_HAND));
  auto* radio = new wxRadioButton(screen, wxID_ANY, "Ja", wxPoint(10, 90));
  screen->ShowScreen();
  // Pending events are handled so the widgets are realised and their GDK windows exist before
  // their cursors are read.
  PumpPending();
  GtkWidget* frame = screen->GetHandle();
  const std::vector<GdkCursor*> fieldBefore = CursorsOf(field->GetHandle());
  const std::vector<GdkCursor*> buttonBefore = CursorsOf(button->GetHandle());
  ASSERT_FALSE(fieldBefore.empty());
  ASSERT_NE(fieldBefore.back(), nullptr);  // the text cursor of the field's text area
  ASSERT_FALSE(buttonBefore.empty());
  // Top-level windows are counted so the check afterwards can show the busy cursor added none and
  // removed none.
  const std::size_t topLevels = wxTopLevelWindows.GetCount();

  // While busy, the frame's window carries a cursor and the field's windows show none of their
  // own, so the frame's is seen over the field.
  factory_->SetBusyCursor(true);
  EXPECT_NE(gdk_window_get_cursor(gtk_widget_get_window(frame)), nullptr);
  for (GdkCursor* cursor : CursorsOf(field->GetHandle())) EXPECT_EQ(cursor, nullptr);
  factory_->SetBusyCursor(false);

  // Once off, wx is no longer busy, the screen is still a top-level window, and the frame's window
  // has no cursor again.
  EXPECT_FALSE(wxIsBusy());
  EXPECT_EQ(wxTopLevelWindows.GetCount(), topLevels);
  EXPECT_NE(wxTopLevelWindows.Find(screen), nullptr);
  EXPECT_EQ(gdk_window_get_cursor(gtk_widget_get_window(frame)), nullptr);
  const std::vector<GdkCursor*> fieldAfter = CursorsOf(field->GetHandle());
  ASSERT_EQ(fieldAfter.size(), fieldBefore.size());
  ASSERT_NE(fieldAfter.back(), nullptr);
  // The field's text cursor is compared by type, since it may be a new object; the button's hand
  // must be the very same object.
  EXPECT_EQ(gdk_cursor_get_cursor_type(fieldAfter.back()),
            gdk_cursor_get_cursor_type(fieldBefore.back()));
  EXPECT_EQ(CursorsOf(button->GetHandle()), buttonBefore);  // the hand, the same object
  for (GdkCursor* cursor : CursorsOf(radio->GetHandle())) EXPECT_EQ(cursor, nullptr);
  // The qualified call runs wxFrame's Destroy and skips any override on TestScreen, which is also
  // a PlatformControl.
  screen->wxFrame::Destroy();
  PumpPending();
}

// --- the environment -----------------------------------------------------------------------------

TEST_F(FactoryTest, EnvironmentWithFontsAndHelp) {
  // Book writes a small help book into the test folder; success means status 0, a valid standard
  // font, a help object and no queued message.
  EXPECT_TRUE(factory_->InitEnvironment(Options(Book("xr2013.htb", SmallHelpBook()))));
  EXPECT_EQ(factory_->GetStatusCode(), 0);
  EXPECT_TRUE(Look().Font(StandardFont::kStandard).IsOk());
  EXPECT_NE(factory_->Help(), nullptr);
  EXPECT_TRUE(sink_.queued.empty());
}

TEST_F(FactoryTest, NoUsableFontFailsWithStatusOne) {
  EnvironmentOptions options = Options(Book("xr2013.htb", SmallHelpBook()));
  // A face no font matches: InitEnvironment fails with status 1, queues exactly one error holding
  // kNoFontText, and opens no help.
  options.fontFace = "Geen Bestaand Lettertype 10";
  EXPECT_FALSE(factory_->InitEnvironment(options));
  EXPECT_EQ(factory_->GetStatusCode(), 1);
  EXPECT_THAT(QueuedTexts(sink_), ElementsAre(std::string(kNoFontText)));
  ASSERT_EQ(sink_.queued.size(), 1u);
  EXPECT_EQ(sink_.queued[0].kind, MessageKind::kError);
  EXPECT_EQ(factory_->Help(), nullptr);
}

struct BookCase {
  const char* name;
  bool write;
  BookFiles files;
};

TEST_F(FactoryTest, ABookThatCannotBeOpenedOrListsNothingFailsWithStatusThree) {
  // Each book fails its own way: no file, an empty archive, a project naming no contents file,
  // contents with no entries, and a plain text file. All answer false, status 3 and the
  // kNoHelpText message.
  const std::vector<BookCase> cases = {
      {"Missing", false, {}},
      {"EmptyArchive", true, {}},
      {"NoContents", true, {{"leeg.hhp", "[OPTIONS]\nTitle=Leeg\n"}}},
      {"EmptyContents",
       true,
       {{"leeg.hhp", "[OPTIONS]\nContents file=leeg.hhc\n"},
        {"leeg.hhc", "<html><body><ul></ul></body></html>"}}},
      {"NotAnArchive", true, {}},
  };
  int n = 0;
  for (const BookCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new file name for each case, so one case's file cannot stand in for the next.
    const std::string path = folder_.File("boek" + std::to_string(++n) + ".htb");
    if (c.write) WriteZip(path, c.files);
    // This case first writes an empty archive, then the stream opened on the same path truncates
    // it and writes plain text in its place.
    if (std::string(c.name) == "NotAnArchive") std::ofstream(path) << "[OPTIONS]\nTitle=X\n";
    // The sink is cleared every round, so ElementsAre sees only this case's message.
    sink_.Clear();
    EXPECT_FALSE(factory_->InitEnvironment(Options(path)));
    EXPECT_EQ(factory_->GetStatusCode(), 3);
    EXPECT_THAT(QueuedTexts(sink_), ElementsAre(std::string(kNoHelpText)));
    EXPECT_EQ(factory_->Help(), nullptr);
  }
}

// With Shift held the program starts without help; the message and the status stay.
TEST_F(FactoryTest, ShiftHeldStartsWithoutHelp) {
  // The seam now reports Shift as the only key held.
  IfaceSeams().modifierKeys = [](int key) { return key == kShiftKey; };
  // With Shift held a missing book does not stop the start: InitEnvironment answers true, yet
  // status 3 and the message stay.
  EXPECT_TRUE(factory_->InitEnvironment(Options(folder_.File("ontbreekt.htb"))));
  EXPECT_EQ(factory_->GetStatusCode(), 3);
  EXPECT_THAT(QueuedTexts(sink_), ElementsAre(std::string(kNoHelpText)));
  // Kind 1 asks for help; with no book it answers 0 and leaves status 1.
  EXPECT_EQ(factory_->ShowHelpOrCalculator(1, "1500"), 0);
  EXPECT_EQ(factory_->GetStatusCode(), 1);
}

TEST_F(FactoryTest, HelpShowsTheNumberedSectionElseTheContents) {
  ASSERT_TRUE(factory_->InitEnvironment(Options(Book("xr2013.htb", SmallHelpBook()))));
  HelpBook* help = factory_->Help();
  ASSERT_NE(help, nullptr);
  // In the small book section 1500 opens GIFTEN.html; 0, text, an unknown number and a negative
  // number all fall back to index.html. Alternating with 1500 shows each request replaces the page
  // shown.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1500", "GIFTEN.html"}, {"0", "index.html"},     {"1500", "GIFTEN.html"},
      {"abc", "index.html"},   {"1500", "GIFTEN.html"}, {"999", "index.html"},
      {"-3", "index.html"}};
  for (const auto& [section, page] : cases) {
    SCOPED_TRACE(section);
    EXPECT_EQ(factory_->ShowHelpOrCalculator(1, section), 1);
    EXPECT_EQ(factory_->GetStatusCode(), 0);
    EXPECT_TRUE(help->IsShown());
    EXPECT_THAT(help->ShownPage(), testing::EndsWith(":" + page));
  }
  // Other kinds show nothing and answer kind - 1.
  EXPECT_EQ(factory_->ShowHelpOrCalculator(2, "1500"), 1);
  EXPECT_EQ(factory_->ShowHelpOrCalculator(-4, ""), -5);
}

// The help book the resources build today opens.
TEST_F(FactoryTest, TheBuiltHelpBookOpens) {
  // The book built from the resources must open, and section 0 shows its contents page.
  EXPECT_TRUE(factory_->InitEnvironment(Options(TARVALON_RESOURCE_DIR "/xr2013.htb")));
  ASSERT_NE(factory_->Help(), nullptr);
  EXPECT_EQ(factory_->ShowHelpOrCalculator(1, "0"), 1);
  EXPECT_THAT(factory_->Help()->ShownPage(), testing::EndsWith(":index.html"));
}

// The overview's rates in their fields of 10 columns ("@@10<~p~PercSchijf2()>"): whole at the
// program's own font and at a larger one (-L), where each character is wider than a column of
// the grid; a value that needs more than its field still ends in "...".
TEST_F(FactoryTest, ARateIsWholeInItsFieldAtEveryFont) {
  struct Start {
    const char* face;  // empty: the program's own font
    const char* book;
  };
  for (const Start start : {Start{"", "xr2013.htb"}, Start{"DejaVu Sans 9", "xr2013b.htb"},
                            Start{"DejaVu Sans 14", "xr2013c.htb"}}) {
    SCOPED_TRACE(start.face);
    EnvironmentOptions options = Options(Book(start.book, SmallHelpBook()));
    // An empty face leaves the font face Options chose.
    if (*start.face != '\0') options.fontFace = start.face;
    // The same factory runs InitEnvironment again each round, each time with its own book file.
    ASSERT_TRUE(factory_->InitEnvironment(options));
    for (const char* rate : {"10,85%", "42%", "52%"}) {
      std::string fitted = rate;
      // In 10 columns the three rates stay whole at every font, while a 24-character amount is cut
      // and ends in dots.
      factory_->FitTextToWidth(fitted, 10);
      EXPECT_EQ(fitted, rate);
    }
    std::string amount = "1.234.567.890.123.456,78";
    factory_->FitTextToWidth(amount, 10);
    EXPECT_THAT(amount, testing::EndsWith("..."));
  }
}

TEST_F(FactoryTest, CurrencySignOfTheChosenFontAndTheFirstAnswerStays) {
  ASSERT_TRUE(factory_->InitEnvironment(Options(Book("xr2013.htb", SmallHelpBook()))));
  // A fallback face in Windows-1252: the euro sign's byte.
  EXPECT_EQ(factory_->GetCurrencySignText(), "\x80");
  // A second environment with another face keeps the first answer.
  EnvironmentOptions options = Options(Book("xr2013b.htb", SmallHelpBook()));
  options.fontFace = "DejaVu Sans 10";
  ASSERT_TRUE(factory_->InitEnvironment(options));
  EXPECT_EQ(factory_->GetCurrencySignText(), "\x80");
  // A face from the command line has no sign the program can rely on.
  WxFactory later;
  EXPECT_EQ(later.GetCurrencySignText(), "e");
}

// --- desktop services ----------------------------------------------------------------------------

TEST_F(FactoryTest, CalculatorStartsOnceBrowserOpensOnlyHttps) {
  // Two calculator requests both answer 1, but the calculator starts only once.
  EXPECT_EQ(factory_->ShowHelpOrCalculator(0, ""), 1);
  EXPECT_EQ(factory_->ShowHelpOrCalculator(0, ""), 1);
  EXPECT_EQ(calculator_->starts, 1);
  EXPECT_TRUE(factory_->OpenUrl("https://cijnshuis.example/ondertekenen?id=7", true));
  // A file address and a text beginning with dashes are refused; only the https address reaches
  // the browser fake.
  EXPECT_FALSE(factory_->OpenUrl("file:///etc/passwd", true));
  EXPECT_FALSE(factory_->OpenUrl("--help", false));
  EXPECT_THAT(browser_->opened, ElementsAre("https://cijnshuis.example/ondertekenen?id=7"));
  // The clipboard fake receives the bytes as given, unchanged.
  EXPECT_TRUE(factory_->CopyToClipboard("Bedrag \x80 12"));
  EXPECT_THAT(clipboard_->texts, ElementsAre("Bedrag \x80 12"));
}

TEST_F(FactoryTest, WebserviceClientsComeFromTheFilingLayersMakers) {
  FactoryParts parts;
  int made = 0;
  // The pin maker adds 10 and the prefill maker 1, so a total of 11 shows that each ran exactly
  // once.
  parts.prefillClient = [&made] {
    ++made;
    return std::make_unique<NoClient>();
  };
  parts.pinClient = [&made] {
    made += 10;
    return std::make_unique<NoClient>();
  };
  WxFactory factory(std::move(parts));
  EXPECT_NE(factory.CreateWebserviceClient(), nullptr);
  EXPECT_EQ(factory.GetStatusCode(), 0);
  EXPECT_NE(factory.CreatePinServiceClient(), nullptr);
  EXPECT_EQ(made, 11);
}

// The library's clipboard on the display: the text arrives as Unicode.
TEST_F(FactoryTest, TheDesktopsClipboardHoldsTheText) {
  WxFactory factory;  // the desktop's own services
  // The text is split in two literals so the hex escape ends before "ef"; written as one, \xEFef
  // would be read as a single longer hex escape.
  ASSERT_TRUE(
      factory.CopyToClipboard("Bedrag \x80 12, na\xEF"
                              "ef"));
  // The clipboard is opened again to read back what the factory put there.
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTextDataObject data;
  EXPECT_TRUE(wxTheClipboard->GetData(data));
  // Given up at once: the window tests beside this one share the display's clipboard, and data
  // still held when another program took the clipboard is never freed by the library.
  wxTheClipboard->Clear();
  wxTheClipboard->Close();
  // The comparison uses the copy held in data, made before the clipboard was cleared.
  EXPECT_EQ(data.GetText().utf8_string(), "Bedrag \u20AC 12, na\u00EFef");
}

// --- settings ------------------------------------------------------------------------------------

TEST_F(FactoryTest, SettingsAnswerWhatWasApplied) {
  std::vector<bool> heard;
  // The listener records every change of mode it is told about.
  IfaceSeams().screenReaderListener = [&heard](bool on) { heard.push_back(on); };
  EXPECT_TRUE(factory_->SetScreenReaderMode(true));
  EXPECT_TRUE(ScreenReaderModeFlag());
  EXPECT_TRUE(factory_->GetScreenReaderMode());
  // Setting the same mode again answers true without calling the listener, so heard ends with two
  // entries.
  EXPECT_TRUE(factory_->SetScreenReaderMode(true));  // unchanged: not told again
  EXPECT_FALSE(factory_->SetScreenReaderMode(false));
  EXPECT_THAT(heard, ElementsAre(true, false));

  // High contrast replaces slot 0 of the colours, and switching it off restores the product
  // colour.
  EXPECT_TRUE(factory_->SetHighContrast(true));
  EXPECT_TRUE(factory_->GetHighContrast());
  EXPECT_NE(LookColour(0), wxColour(229, 145, 255));
  EXPECT_FALSE(factory_->SetHighContrast(false));
  EXPECT_EQ(LookColour(0), wxColour(229, 145, 255));

  // The setting answers the value now in force.
  EXPECT_FALSE(factory_->SetTooltipsEnabled(false));
  EXPECT_FALSE(factory_->GetTooltipsEnabled());
  EXPECT_TRUE(factory_->SetTooltipsEnabled(true));
}

TEST_F(FactoryTest, ScalingRebuildsTheLayoutAndReloadsTheTaskOnlyWhenItChanges) {
  int reloads = 0;
  FactoryParts parts;
  // showCurrentTask counts how often the current task is shown again.
  parts.showCurrentTask = [&reloads] { ++reloads; };
  WxFactory factory(std::move(parts));
  ASSERT_TRUE(factory.InitEnvironment(Options(Book("xr2013.htb", SmallHelpBook()))));
  // Scaling on reloads once; asking for it again answers true with no reload; off reloads a second
  // time. The standard font survives each rebuild.
  EXPECT_TRUE(factory.SetScaleToScreen(true));
  EXPECT_TRUE(factory.GetScaleToScreen());
  EXPECT_TRUE(factory.SetScaleToScreen(true));
  EXPECT_EQ(reloads, 1);
  EXPECT_FALSE(factory.SetScaleToScreen(false));
  EXPECT_EQ(reloads, 2);
  EXPECT_TRUE(Look().Font(StandardFont::kStandard).IsOk());
}

TEST_F(FactoryTest, KeyModifierFlagsAreKept) {
  // The flags are kept as given: 1 | 4 reads back as 5, and 0 clears them.
  factory_->SetKeyModifierFlags(1 | 4);
  EXPECT_EQ(factory_->GetKeyModifierFlags(), 5);
  factory_->SetKeyModifierFlags(0);
  EXPECT_EQ(factory_->GetKeyModifierFlags(), 0);
}

// --- texts ---------------------------------------------------------------------------------------

TEST_F(FactoryTest, TextsFittedConvertedAndThePlatformLine) {
  ASSERT_TRUE(factory_->InitEnvironment(Options(Book("xr2013.htb", SmallHelpBook()))));
  std::string shortText = "abc";
  // Three characters never change, even at width 0.
  factory_->FitTextToWidth(shortText, 0);
  EXPECT_EQ(shortText, "abc");
  const std::string amount = "1.234.567.890.123";
  std::string fitted = amount;
  // At 8 columns the 17-character amount is cut, and what stands before the dots is the amount's
  // own beginning.
  factory_->FitTextToWidth(fitted, 8);
  EXPECT_THAT(fitted, testing::EndsWith("..."));
  EXPECT_LT(fitted.size(), amount.size());
  // Compares the first size minus 3 characters of both: 0 means the kept part is unchanged.
  EXPECT_EQ(amount.compare(0, fitted.size() - 3, fitted, 0, fitted.size() - 3), 0);
  std::string wide = amount;
  // At 80 columns the whole amount fits and stays.
  factory_->FitTextToWidth(wide, 80);
  EXPECT_EQ(wide, amount);

  std::string target;
  // Tabs become blanks; with capacity 4 only "a b" is kept, three characters, one less than the
  // capacity, and the call answers false.
  EXPECT_FALSE(factory_->ConvertTextForPlatform(PlatformCopy::kTyped, 0, "a\tb\tc", target, 4));
  EXPECT_EQ(target, "a b");

  // The platform line starts with the system's description and ends with the wx version, each
  // closed by a full stop.
  const std::string platform = factory_->GetPlatformVersionText();
  EXPECT_THAT(platform, testing::EndsWith(".\n" + FromWx(wxVERSION_STRING) + "."));
  EXPECT_THAT(platform, testing::StartsWith(FromWx(wxGetOsDescription())));
}

// --- exit ----------------------------------------------------------------------------------------

TEST_F(FactoryTest, ShutdownReleasesTheFactoryAndWhatItConnected) {
  // Install keeps the factory in one global place, which GetPlatformFactory and Current both
  // answer.
  WxFactory& installed = WxFactory::Install(std::make_unique<WxFactory>());
  EXPECT_EQ(GetPlatformFactory(), &installed);
  EXPECT_EQ(WxFactory::Current(), &installed);
  ASSERT_TRUE(installed.InitEnvironment(Options(Book("xr2013.htb", SmallHelpBook()))));
  auto* screen = new TestScreen();
  installed.GetPen().SetParent(screen);
  auto* panel = dynamic_cast<WxPlatformControl*>(installed.CreatePanel(nullptr));
  ASSERT_NE(panel, nullptr);
  wxWeakRef<wxWindow> panelWindow = panel->GetWindow();
  wxWeakRef<wxWindow> screenWindow = screen;
  // An event handler exists while the installed factory is set up.
  ASSERT_NE(WxEventHandler::Existing(), nullptr);
  // The program's windows closed before the factory goes.
  static_cast<PlatformControl*>(screen)->Destroy();
  // Shutdown clears the factory and the event handler, and ends the windows, the registry's
  // entries, the colours and the fonts.
  WxFactory::Shutdown();
  EXPECT_EQ(GetPlatformFactory(), nullptr);
  EXPECT_EQ(WxEventHandler::Existing(), nullptr);
  EXPECT_FALSE(panelWindow);
  EXPECT_FALSE(screenWindow);
  EXPECT_EQ(control_registry::Count(), 0u);
  EXPECT_FALSE(LookColour(0).IsOk());
  EXPECT_FALSE(Look().Font(StandardFont::kStandard).IsOk());
}

}  // namespace

// The help viewer as F1 opens it in the program: on the built book, a screen's section and then
// the contents; the toolkit lays out none of its windows (the hidden index and search pages too)
// with a negative size. With the keyboard and a screen reader: every object of it that can take
// the focus has its Dutch name on the accessibility bus; Tab and Shift+Tab go round its parts
// (the toolbar's buttons, the notebook, the shown notebook page's parts, the page) on each of
// the notebook's pages; Escape and Control+W close it wherever the focus is, and it gives the
// keyboard back to the window help was asked from, on the control that had it. Its options
// ("Opties") take the keyboard, Tab stops once on each of their parts, each named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "core/iface/PlatformServices.h"
#include "tests/ui/controls/harness/BusReader.h"
#include "tests/ui/controls/harness/ToolkitWarnings.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/controls/AccessibleText.h"
#include "ui/factory/HelpBook.h"

namespace {

const std::string kBook = std::string(TARVALON_RESOURCE_DIR) + "/xr2013.htb";

TEST(HelpViewerTest, ShowsASectionAndTheContentsWithoutToolkitComplaints) {
  TakeToolkitWarnings();
  std::unique_ptr<HelpBook> book = HelpBook::Open(kBook);
  ASSERT_NE(book, nullptr);
  ASSERT_TRUE(book->Show("1"));
  PumpPending();
  EXPECT_TRUE(book->IsShown());
  const std::string section = book->ShownPage();
  EXPECT_FALSE(section.empty());
  EXPECT_EQ(TakeToolkitWarnings(), std::vector<std::string>()) << "opening a section";

  ASSERT_TRUE(book->Show("nothing"));  // no number: the contents
  PumpPending();
  EXPECT_TRUE(book->IsShown());
  EXPECT_EQ(TakeToolkitWarnings(), std::vector<std::string>()) << "the contents";
  book.reset();
  PumpPending();
  EXPECT_EQ(TakeToolkitWarnings(), std::vector<std::string>()) << "closing";
}

// --- with the keyboard and a screen reader --------------------------------------------------

// The viewer's window, while it is up.
wxFrame* ViewerFrame() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<wxHtmlHelpFrame*>(window); frame != nullptr && frame->IsShown())
      return frame;
  return nullptr;
}

// The name a screen reader hears for the widget that has the viewer's focus.
std::string FocusedName() {
  wxFrame* frame = ViewerFrame();
  if (frame == nullptr) return "(closed)";
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(frame->GetHandle()));
  if (focus == nullptr) return "(none)";
  // A drop-down list takes the focus on a button inside it, which the bus does not show: the
  // bus gives the list.
  if (GtkWidget* list = gtk_widget_get_ancestor(focus, GTK_TYPE_COMBO_BOX); list != nullptr)
    focus = list;
  const char* name = atk_object_get_name(gtk_widget_get_accessible(focus));
  return name != nullptr ? name : "";
}

// The "name" of a line of the reader.
std::string NameOf(const std::string& line) {
  const std::string key = "\"name\": \"";
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return "?";
  return line.substr(at + key.size(), line.find('"', at + key.size()) - at - key.size());
}

class HelpViewerKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    book_ = HelpBook::Open(kBook);
    ASSERT_NE(book_, nullptr);
    ASSERT_TRUE(book_->Show("1"));
    ASSERT_TRUE(PumpUntil([] { return ViewerFrame() != nullptr; }));
    ViewerFrame()->Raise();
    ASSERT_TRUE(PumpUntil([] { return wxWindow::FindFocus() != nullptr; }));
  }
  void TearDown() override {
    book_.reset();
    PumpPending();
  }

  // Presses the key and waits until the focus has moved: the name heard then.
  std::string Press(int key, int modifiers = wxMOD_NONE) {
    const std::string from = FocusedName();
    simulator_.Char(key, modifiers);
    PumpUntil([&] { return FocusedName() != from; }, std::chrono::seconds(2));
    return FocusedName();
  }

  // The names heard going round with Tab (backward: Shift+Tab) from where the focus is, until it
  // comes back there (at most 40 keys), the start last.
  std::vector<std::string> GoRound(bool backward) {
    const std::string start = FocusedName();
    std::vector<std::string> heard;
    for (int i = 0; i < 40; ++i) {
      heard.push_back(Press(WXK_TAB, backward ? wxMOD_SHIFT : wxMOD_NONE));
      if (heard.back() == start) break;
    }
    return heard;
  }

  std::unique_ptr<HelpBook> book_;
  wxUIActionSimulator simulator_;
};

TEST_F(HelpViewerKeysTest, EveryFocusableObjectHasItsDutchName) {
  std::set<std::string> names;
  // One JSON object a line: each object of the viewer that can take the focus.
  const std::vector<std::string> objects =
      RunBusReader(VIEWER_READER, ViewerFrame()->GetTitle().utf8_string());
  ASSERT_GE(objects.size(), 17u);
  for (const std::string& line : objects) {
    EXPECT_NE(NameOf(line), "") << line;
    names.insert(NameOf(line));
  }
  const std::set<std::string> expected = {
      // the toolbar
      "Inhoud tonen of verbergen", "Terug", "Vooruit", "Een niveau hoger", "Vorige pagina",
      "Volgende pagina", "Afdrukken", "Opties",
      // the notebook and its contents page
      "Inhoud, index en zoeken", "Bladwijzers", "Bladwijzer toevoegen", "Bladwijzer verwijderen",
      "Inhoud",
      // the index page
      "Trefwoord", "Trefwoord zoeken", "Alle trefwoorden tonen", "Index",
      // the search page
      "Zoektekst", "Zoeken in", "Hoofdlettergevoelig", "Alleen hele woorden", "Zoeken",
      "Zoekresultaten",
      // the page
      "Pagina"};
  EXPECT_EQ(names, expected);
}

// On each of the notebook's pages: Tab goes round the shown parts and comes back, Shift+Tab goes
// the same way back.
TEST_F(HelpViewerKeysTest, TabGoesRoundTheShownPartsOnEveryNotebookPage) {
  const std::vector<std::string> toolbarAndPage = {
      "Pagina", "Inhoud tonen of verbergen", "Afdrukken", "Opties", "Inhoud, index en zoeken"};
  const struct {
    int page;
    std::vector<std::string> parts;  // the notebook page's parts, in order
  } cases[] = {
      {0, {"Bladwijzers", "Bladwijzer toevoegen", "Bladwijzer verwijderen", "Inhoud"}},
      {1, {"Trefwoord", "Trefwoord zoeken", "Alle trefwoorden tonen", "Index"}},
      {2,
       {"Zoektekst", "Zoeken in", "Hoofdlettergevoelig", "Alleen hele woorden", "Zoeken",
        "Zoekresultaten"}},
  };
  // It opens on the contents.
  EXPECT_TRUE(PumpUntil([] { return FocusedName() == "Inhoud"; })) << FocusedName();
  auto* notebook = dynamic_cast<wxNotebook*>(ViewerFrame()->FindWindow(wxID_HTML_NOTEBOOK));
  ASSERT_NE(notebook, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    notebook->SetSelection(static_cast<std::size_t>(c.page));
    PumpPending();
    notebook->GetPage(static_cast<std::size_t>(c.page))->GetChildren().back()->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return FocusedName() == c.parts.back(); })) << FocusedName();

    const std::vector<std::string> forward = GoRound(false);
    ASSERT_FALSE(forward.empty());
    EXPECT_EQ(forward.back(), c.parts.back()) << "comes round";
    // The page comes first, the toolbar (its usable buttons), the notebook, its page's parts.
    using ::testing::IsSubsetOf;
    EXPECT_EQ(forward.front(), "Pagina");
    EXPECT_THAT(std::vector<std::string>(
                    forward.end() - static_cast<std::ptrdiff_t>(c.parts.size()), forward.end()),
                testing::ElementsAreArray(c.parts));
    for (const std::string& part : toolbarAndPage) EXPECT_THAT(forward, testing::Contains(part));
    for (const std::string& name : forward) EXPECT_NE(name, "") << "an unnamed stop";

    std::vector<std::string> backward = GoRound(true);
    ASSERT_EQ(backward.size(), forward.size());
    // Back: the same stops the other way round.
    std::vector<std::string> expected(forward.rbegin() + 1, forward.rend());
    expected.push_back(forward.back());
    EXPECT_EQ(backward, expected);
  }
}

// The viewer's options dialog, while it shows.
wxDialog* OptionsDialog() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window);
        dialog != nullptr && dialog->IsShown() &&
        dynamic_cast<wxHtmlHelpWindow*>(dialog->GetParent()) != nullptr)
      return dialog;
  return nullptr;
}

// The widget focused in the window, the name a screen reader hears for it and the part that
// stands for it (a drop-down list for whatever inside it has the focus).
struct Focused {
  GtkWidget* widget = nullptr;
  std::string name;
  GtkWidget* part = nullptr;
};

Focused FocusedIn(wxWindow& window) {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window.GetHandle()));
  if (focus == nullptr) return {nullptr, "(none)", nullptr};
  GtkWidget* part = focus;
  if (GtkWidget* list = gtk_widget_get_ancestor(focus, GTK_TYPE_COMBO_BOX); list != nullptr)
    part = list;
  const char* name = atk_object_get_name(gtk_widget_get_accessible(part));
  return {focus, name != nullptr ? name : "", part};
}

// "Opties" opens the viewer's options over it with the keyboard; Tab goes round its parts once
// each (a font list is one stop, not its field and its button apart), each named, the size field
// "Lettergrootte"; the sample page is called "Voorbeeld".
TEST_F(HelpViewerKeysTest, TheOptionsTakeOneStopForEachPartEachNamed) {
  wxHtmlHelpWindow* viewer = dynamic_cast<wxHtmlHelpFrame&>(*ViewerFrame()).GetHelpWindow();
  ASSERT_NE(viewer, nullptr);
  std::vector<std::string> heard;
  std::vector<GtkWidget*> stops;    // the parts, as a screen reader meets them
  std::vector<GtkWidget*> widgets;  // what had the focus in each
  std::string sample = "(no sample page)";
  bool tookKeyboard = false;
  GtkWidget* waitingFrom = nullptr;
  int waited = 0;
  const auto started = std::chrono::steady_clock::now();
  wxTimer user;
  // Each tick: once the focus moved, the stop is heard and Tab typed, until the first comes back.
  user.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxDialog* dialog = OptionsDialog();
    if (dialog == nullptr) return;
    if (std::chrono::steady_clock::now() - started > std::chrono::seconds(15)) {
      dialog->EndModal(wxID_CANCEL);
      return;
    }
    if (!dialog->IsActive()) return;
    tookKeyboard = true;
    const Focused focused = FocusedIn(*dialog);
    if (focused.widget == waitingFrom && ++waited < 20) return;
    waited = 0;
    if (!widgets.empty() && (focused.widget == widgets.front() || widgets.size() >= 20)) {
      for (wxWindow* child : dialog->GetChildren())
        if (dynamic_cast<wxHtmlWindow*>(child) != nullptr)
          sample = std::string(AccessibleName(*child));
      dialog->EndModal(wxID_CANCEL);
      return;
    }
    heard.push_back(focused.name);
    stops.push_back(focused.part);
    widgets.push_back(focused.widget);
    waitingFrom = focused.widget;
    simulator_.Char(WXK_TAB);
  });
  user.Start(50);
  wxCommandEvent press(wxEVT_TOOL, wxID_HTML_OPTIONS);
  press.SetEventObject(viewer);
  viewer->GetEventHandler()->ProcessEvent(press);
  user.Stop();

  EXPECT_TRUE(tookKeyboard) << "the options never had the keyboard";
  EXPECT_EQ(std::set<GtkWidget*>(stops.begin(), stops.end()).size(), stops.size())
      << "Tab stopped twice on a part: " << testing::PrintToString(heard);
  for (const std::string& name : heard) EXPECT_NE(name, "") << testing::PrintToString(heard);
  EXPECT_THAT(heard, testing::Contains("Lettergrootte"));
  EXPECT_EQ(sample, "Voorbeeld");
}

// GTK's button of the toolbar's first tool (the library keeps the toolbar in a box).
GtkWidget* FirstToolButton(wxFrame& frame) {
  auto* viewer = dynamic_cast<wxHtmlHelpFrame&>(frame).GetHelpWindow();
  auto* widget = static_cast<GtkWidget*>(viewer->GetToolBar()->GetHandle());
  if (GTK_IS_BIN(widget)) widget = gtk_bin_get_child(GTK_BIN(widget));
  if (!GTK_IS_TOOLBAR(widget)) return nullptr;
  GtkToolItem* item = gtk_toolbar_get_nth_item(GTK_TOOLBAR(widget), 0);
  return item != nullptr ? gtk_bin_get_child(GTK_BIN(item)) : nullptr;
}

// Escape and Control+W close the viewer, from the contents, the page, the search field and a
// toolbar button.
TEST_F(HelpViewerKeysTest, EscapeAndControlWCloseIt) {
  const struct {
    const char* name;
    int key;
    int modifiers;
  } keys[] = {{"Escape", WXK_ESCAPE, wxMOD_NONE}, {"Control+W", 'W', wxMOD_CONTROL}};
  const struct {
    const char* name;
    std::function<void(wxHtmlHelpWindow&)> focus;
  } places[] = {
      {"contents", [](wxHtmlHelpWindow& viewer) { viewer.GetTreeCtrl()->SetFocus(); }},
      {"page", [](wxHtmlHelpWindow& viewer) { viewer.GetHtmlWindow()->SetFocus(); }},
      {"search field",
       [](wxHtmlHelpWindow& viewer) {
         dynamic_cast<wxNotebook*>(viewer.FindWindow(wxID_HTML_NOTEBOOK))->SetSelection(2);
         viewer.FindWindow(wxID_HTML_SEARCHTEXT)->SetFocus();
       }},
      {"toolbar",
       [](wxHtmlHelpWindow& viewer) {
         gtk_widget_grab_focus(
             FirstToolButton(*wxStaticCast(wxGetTopLevelParent(&viewer), wxFrame)));
       }},
  };
  for (const auto& key : keys) {
    for (const auto& place : places) {
      SCOPED_TRACE(std::string(key.name) + " on the " + place.name);
      if (ViewerFrame() == nullptr) {
        ASSERT_TRUE(book_->Show("1"));
        ASSERT_TRUE(PumpUntil([] { return ViewerFrame() != nullptr; }));
        ViewerFrame()->Raise();
      }
      wxFrame* frame = ViewerFrame();
      GtkWidget* before = gtk_window_get_focus(GTK_WINDOW(frame->GetHandle()));
      place.focus(*dynamic_cast<wxHtmlHelpFrame*>(frame)->GetHelpWindow());
      PumpUntil([&] { return gtk_window_get_focus(GTK_WINDOW(frame->GetHandle())) != before; },
                std::chrono::seconds(2));
      simulator_.Char(key.key, key.modifiers);
      EXPECT_TRUE(PumpUntil([] { return ViewerFrame() == nullptr; }));
      EXPECT_FALSE(book_->IsShown());
    }
  }
}

// The list of what the search looks in keeps the focus on an inner button: over the bus the list
// itself reads as focused.
TEST_F(HelpViewerKeysTest, TheListTheSearchLooksInReadsAsFocused) {
  wxFrame* frame = ViewerFrame();
  dynamic_cast<wxNotebook*>(frame->FindWindow(wxID_HTML_NOTEBOOK))->SetSelection(2);
  PumpPending();
  auto* searchIn = dynamic_cast<wxChoice*>(frame->FindWindow(wxID_HTML_SEARCHCHOICE));
  ASSERT_NE(searchIn, nullptr);
  searchIn->SetFocus();
  ASSERT_TRUE(PumpUntil([] { return FocusedName() == "Zoeken in"; })) << FocusedName();
  std::vector<std::string> focused;
  for (const std::string& line : RunBusReader(VIEWER_READER, frame->GetTitle().utf8_string()))
    if (line.find("\"focused\": true") != std::string::npos) focused.push_back(NameOf(line));
  EXPECT_EQ(focused, std::vector<std::string>{"Zoeken in"});
}

// The wheel over that list scrolls the shown page the way it turns and leaves what the search
// looks in: a user who scrolls the page with the pointer resting there changes nothing unseen.
TEST_F(HelpViewerKeysTest, TheWheelOverTheListTheSearchLooksInLeavesItsChoice) {
  wxFrame* frame = ViewerFrame();
  dynamic_cast<wxNotebook*>(frame->FindWindow(wxID_HTML_NOTEBOOK))->SetSelection(2);
  PumpPending();
  auto* searchIn = dynamic_cast<wxChoice*>(frame->FindWindow(wxID_HTML_SEARCHCHOICE));
  ASSERT_NE(searchIn, nullptr);
  ASSERT_GE(searchIn->GetCount(), 2u) << "a choice to step to";
  ASSERT_TRUE(PumpUntil([&] { return searchIn->IsShownOnScreen(); }));
  wxHtmlWindow* page = dynamic_cast<wxHtmlHelpFrame*>(frame)->GetHelpWindow()->GetHtmlWindow();
  ASSERT_NE(page, nullptr);
  // The book's pages fit the viewer: one taller than the window, for the wheel to scroll.
  wxString tall;
  for (int paragraph = 1; paragraph <= 60; ++paragraph) tall << "<p>Alinea " << paragraph << "</p>";
  ASSERT_TRUE(page->SetPage(tall));
  ASSERT_TRUE(PumpUntil([&] { return page->GetVirtualSize().y > 2 * page->GetClientSize().y; }))
      << page->GetVirtualSize().y << " in " << page->GetClientSize().y;
  page->Scroll(-1, 0);
  PumpPending();
  // From the first entry at the page's top the wheel down would step on and the page goes down;
  // from the last entry the wheel up would step on and the page goes back up to its top.
  const struct {
    int chosen;
    int button;
  } turns[] = {{0, kWheelDown}, {static_cast<int>(searchIn->GetCount()) - 1, kWheelUp}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.button == kWheelDown ? "down" : "up");
    searchIn->SetSelection(turn.chosen);
    const int before = page->GetViewStart().y;
    ASSERT_TRUE(TurnWheel(*searchIn, turn.button, 2));
    EXPECT_TRUE(PumpUntil([&] {
      return turn.button == kWheelDown ? page->GetViewStart().y > before
                                       : page->GetViewStart().y < before;
    })) << "the page stays at "
        << page->GetViewStart().y;
    PumpPending();
    EXPECT_EQ(searchIn->GetSelection(), turn.chosen);
  }
  EXPECT_EQ(page->GetViewStart().y, 0) << "as many notches up as down";
}

// A window help is asked from, with the keyboard on its second field.
class HelpViewerHandsBackTest : public testing::Test {
 protected:
  void SetUp() override {
    main_ = new wxFrame(nullptr, wxID_ANY, "Tarvalon 2013", wxPoint(20, 30), wxSize(800, 600));
    new wxTextCtrl(main_, wxID_ANY, "", wxPoint(10, 10));
    field_ = new wxTextCtrl(main_, wxID_ANY, "", wxPoint(10, 50));
    main_->Show();
    main_->Raise();
    field_->SetFocus();
    ASSERT_TRUE(PumpUntil([this] { return main_->IsActive() && wxWindow::FindFocus() == field_; }));
    book_ = HelpBook::Open(kBook);
    ASSERT_NE(book_, nullptr);
  }
  void TearDown() override {
    SetScreenReaderModeFlag(false);
    book_.reset();
    main_->Destroy();
    PumpPending();
  }

  wxFrame* main_ = nullptr;
  wxTextCtrl* field_ = nullptr;
  std::unique_ptr<HelpBook> book_;
  wxUIActionSimulator simulator_;
};

// The section of the filer's name: the viewer opens at it without showing the contents first.
constexpr std::string_view kNameSection = "2040";

// Asked for help, the viewer takes the keyboard itself, on its contents: the test display runs
// no window manager to give it. Asked again while the main window has the keyboard, it takes it
// again, the focus where the user left it; closed by its key, it gives it back.
TEST_F(HelpViewerHandsBackTest, ItTakesTheKeyboardWhenHelpIsAsked) {
  for (const bool screenReader : {false, true}) {
    SetScreenReaderModeFlag(screenReader);
    SCOPED_TRACE(screenReader ? "with -A" : "plain");
    ASSERT_TRUE(book_->Show(kNameSection));
    ASSERT_TRUE(PumpUntil([] { return ViewerFrame() != nullptr; }));
    wxFrame* viewer = ViewerFrame();
    EXPECT_TRUE(PumpUntil([viewer] { return viewer->IsActive(); })) << "the main window kept it";
    EXPECT_EQ(FocusedName(), "Inhoud");

    // The user turns to the main window (a window manager would give it the keyboard on a click)
    // and asks for the help's contents.
    main_->Raise();
    ASSERT_TRUE(PumpUntil([this] { return main_->IsActive() && wxWindow::FindFocus() == field_; }));
    ASSERT_TRUE(book_->Show("0"));
    EXPECT_TRUE(PumpUntil([viewer] { return viewer->IsActive(); })) << "asked again";
    EXPECT_EQ(FocusedName(), "Inhoud") << "where the user left it";

    ASSERT_TRUE(ParkPointer());
    simulator_.Char(WXK_ESCAPE);
    ASSERT_TRUE(PumpUntil([] { return ViewerFrame() == nullptr; }));
    EXPECT_TRUE(PumpUntil([this] { return main_->IsActive(); })) << "no window has the keyboard";
    EXPECT_TRUE(PumpUntil([this] { return wxWindow::FindFocus() == field_; }));
  }
}

// Escape and Control+W, plain and in screen-reader mode: the viewer (given the keyboard as a
// window manager gives it) closes and the main window has the keyboard again, on its field.
TEST_F(HelpViewerHandsBackTest, ClosedByItsKeysItGivesTheKeyboardBack) {
  const struct {
    const char* name;
    int key;
    int modifiers;
  } keys[] = {{"Escape", WXK_ESCAPE, wxMOD_NONE}, {"Control+W", 'W', wxMOD_CONTROL}};
  for (const bool screenReader : {false, true}) {
    SetScreenReaderModeFlag(screenReader);
    for (const auto& key : keys) {
      SCOPED_TRACE(std::string(key.name) + (screenReader ? " with -A" : " plain"));
      ASSERT_TRUE(book_->Show("1"));
      ASSERT_TRUE(PumpUntil([] { return ViewerFrame() != nullptr; }));
      wxFrame* viewer = ViewerFrame();
      ASSERT_TRUE(PumpUntil([viewer] { return viewer->IsActive(); }));
      ASSERT_TRUE(ParkPointer());
      simulator_.Char(key.key, key.modifiers);
      ASSERT_TRUE(PumpUntil([] { return ViewerFrame() == nullptr; }));
      EXPECT_TRUE(PumpUntil([this] { return main_->IsActive(); })) << "no window has the keyboard";
      EXPECT_TRUE(PumpUntil([this] { return wxWindow::FindFocus() == field_; }));
      EXPECT_EQ(wxWindow::FindFocus(), field_);
    }
  }
}

}  // namespace

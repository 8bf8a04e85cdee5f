// Every task screen fits the program's 800x600 window in the running program (started as its
// entry starts it, the real factory and form engine on the built resource folder), plain and in
// screen-reader mode (-A), for the filer and the partner, at the font the program picks by itself
// and at a larger one a user may choose with -L ("DejaVu Sans 9"): a couple's request with every
// kind of income, both boxes and the other situations ticked, and for the screens that wait for
// earlier pages, answers or the send, the smallest request that opens each. On each screen:
//   no window of the content area ends right of the content's visible width
//   no two controls overlap, and no field's frame (with its sign strip) touches another control:
//   two fields side by side read as two
//   every text is shown whole: a label, check box or radio is as wide as its text asks, and no
//   line of it was cut with "..."
//   a check box or radio is named by its text as written, on one line however it wraps, and a
//   radio's group holds only named radios (never the hidden one that leads it)
//   every field is wide enough for its longest text (as its view formats the longest value) with
//   room beside it, and stands in its column; every list shows each of its entries whole
//   what the content shows ends where the toolbar begins, and the commit bar's buttons lie whole
//   in view, clear of the toolbar, once the content is scrolled to them
//   the wheel alone, turned a notch at a time with the pointer resting in the middle of the
//   content's view (over whatever lies there, a list too), brings every control whole into view
//   by the screen's end and changes no list's answer
// and on the main window: every toolbar button shows whole, side by side; every task caption
// fits its entry, and the shown entries follow each other without an empty line; and the
// toolkit wrote no critical message or warning from the start to the end. The toolkit sizes and
// places the windows at its next frame, which on a loaded machine may come after the events
// pending when the screen opened: what it shows is read once it sized them.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "formengine/FormEngineContext.h"
#include "formengine/screens/MainController.h"
#include "formengine/screens/ScreenStack.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/views/InputViews.h"
#include "product/appl/ProgramWiring.h"
#include "tests/ui/app/ProgramTestSupport.h"
#include "tests/ui/areas/ShownWhole.h"
#include "tests/ui/areasinprogram/TaskRequests.h"
#include "tests/ui/areasinprogram/WorkedCase.h"
#include "tests/ui/controls/harness/ProvidersMade.h"
#include "tests/ui/controls/harness/ToolkitWarnings.h"
#include "tests/ui/controls/harness/WindowTest.h"
#include "tests/ui/inputs/Screenshots.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/areas/AreaControls.h"
#include "ui/controls/choices/WxControlRow.h"
#include "ui/controls/drawings/WxControlDrawings.h"
#include "ui/controls/inputs/TextInputs.h"
#include "ui/controls/tasks/TaskControls.h"
#include "ui/factory/WxFactory.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/LabelRules.h"
#include "ui/screens/WindowRects.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// What the toolkit wrote since the last look.
std::vector<std::string> NewToolkitWarnings() { return TakeToolkitWarnings(); }

// The fonts the screens are measured at: the one the program picks by itself, and a larger one
// as a user gives it with -L. (The pictures of other tests pin a font of their own.)
struct FontCase {
  const char* name;
  const char* face;  // null: no -L
};
constexpr FontCase kFonts[] = {{"own_font", nullptr}, {"larger_font", "DejaVu Sans 9"}};
void PrintTo(const FontCase& font, std::ostream* out) { *out << font.name; }

WxControlScreen* MainWindow() {
  WxFactory* factory = WxFactory::Current();
  return factory != nullptr ? dynamic_cast<WxControlScreen*>(factory->GetMainScreen()) : nullptr;
}
wxWindow* MainFrame() { return MainWindow() != nullptr ? MainWindow()->GetWindow() : nullptr; }
WxControlContent* Content() {
  return MainWindow() != nullptr ? dynamic_cast<WxControlContent*>(MainWindow()->ContentArea())
                                 : nullptr;
}
MainController& Main() { return *ProgramMainScreen(); }

// A window of the content area: its control's window, what it says (UTF-8) and its place in the
// area's client coordinates at the scroll position it was read at.
struct Placed {
  wxWindow* window = nullptr;
  std::string text;
  wxRect rect;
};

bool IsLeafControl(wxWindow& window) {
  return control_registry::ControlOf(&window) != nullptr &&
         (window.GetChildren().empty() || dynamic_cast<wxBitmapButton*>(&window) != nullptr);
}

void Collect(const wxWindow& area, wxWindow& window, bool leaves, std::vector<Placed>& out) {
  for (wxWindow* child : window.GetChildren()) {
    if (!child->IsShown()) continue;
    if (!leaves || IsLeafControl(*child)) {
      const wxPoint place = child->GetScreenPosition() - area.GetScreenPosition();
      out.push_back({child, child->GetLabel().utf8_string(), wxRect(place, child->GetSize())});
    }
    Collect(area, *child, leaves, out);
  }
}

// The shown windows below `area`: every one, or only the controls that hold no others.
std::vector<Placed> WindowsOf(const wxWindow& area, bool leaves) {
  std::vector<Placed> windows;
  Collect(area, const_cast<wxWindow&>(area), leaves, windows);
  return windows;
}

// The width the window's text asks in its own font, its widest line.
int TextWidth(const wxWindow& window, const wxString& text) {
  int widest = 0;
  for (const wxString& line : wxSplit(text, '\n', '\0'))
    widest = std::max(widest, window.GetTextExtent(line).GetWidth());
  return widest;
}

bool HasCutLine(const wxString& text) {
  for (const wxString& line : wxSplit(text, '\n', '\0'))
    if (line.EndsWith("...") && !line.EndsWith(" ...")) return true;
  return false;
}

std::string Describe(const Placed& placed) {
  return "\"" + placed.text + "\" (" + typeid(*placed.window).name() + " at " +
         std::to_string(placed.rect.x) + "," + std::to_string(placed.rect.y) + " " +
         std::to_string(placed.rect.width) + "x" + std::to_string(placed.rect.height) + ")";
}

// Where the library put the window, in the main window's client area (from the positions up the
// parent chain).
wxRect LibraryRect(const wxWindow& window) {
  return RectInAncestor(window, window.GetRect(), *MainFrame()).value_or(wxRect());
}

struct Placing {
  const char* who;
  RectOf rectOf;
};
// The places as the library gives them and as the toolkit takes them over.
constexpr Placing kPlacings[] = {{"the library", &LibraryRect}, {"the toolkit", &ToolkitRect}};

// Whether the toolkit realised the window and gave it the size and, measured from `reference`, the
// place the library gave it: what it shows (a field's text area, a list's shown entry) and what the
// display server answers for its place follow then. The toolkit sizes and places windows at its
// next frame.
bool PlacedAlike(const wxWindow& window, const wxWindow& reference) {
  GtkWidget* widget = window.GetHandle();
  return widget != nullptr && gtk_widget_get_realized(widget) &&
         ToolkitRect(window).GetSize() == window.GetSize() &&
         ToolkitRect(window).GetPosition() - ToolkitRect(reference).GetPosition() ==
             LibraryRect(window).GetPosition() - LibraryRect(reference).GetPosition();
}

// Waits until the toolkit sized and placed the windows as the library did (with a deadline: on a
// loaded machine its frame comes after the events pending now); answers those it did not.
std::vector<std::string> LeftUnplaced(const std::vector<const wxWindow*>& windows,
                                      const wxWindow& reference) {
  const auto unplaced = [&] {
    std::vector<std::string> left;
    for (const wxWindow* window : windows) {
      // A window that takes no room (an empty row) shows nothing: the toolkit may leave it be.
      if (window->GetSize().x <= 1 || window->GetSize().y <= 1) continue;
      if (PlacedAlike(*window, reference)) continue;
      left.push_back("\"" + window->GetLabel().utf8_string() + "\" (" + typeid(*window).name() +
                     " at " + Text(LibraryRect(*window)) + ", the toolkit's " +
                     Text(ToolkitRect(*window)) + ")");
    }
    return left;
  };
  [[maybe_unused]] const bool placed =
      PumpUntil([&unplaced] { return unplaced().empty(); }, std::chrono::seconds(30));
  return unplaced();
}

// Arrows are drawn over the rows they lead from: they may overlap what they point past.
bool MayOverlap(const Placed& placed) {
  return control_registry::ControlOf(placed.window) == nullptr ||
         dynamic_cast<WxControlArrow*>(placed.window) != nullptr;
}

// The room a field's longest text keeps on either side inside the toolkit's text area.
constexpr int kTextRoom = 2;

// A window that takes no room (an empty row of one pixel).
bool IsSpeck(const Placed& placed) { return placed.rect.width <= 1 || placed.rect.height <= 1; }

// The fields of a row stand where the pen put them: a label before them wider than its room
// does not push them out of their column.
void ExpectFieldsInTheirColumns(const std::string& screen, const std::vector<Placed>& leaves) {
  for (const Placed& placed : leaves) {
    WxPlatformControl* control = control_registry::ControlOf(placed.window);
    auto* row = dynamic_cast<WxControlRow*>(placed.window->GetParent());
    if (control == nullptr || !control->IsTextInput() || row == nullptr) continue;
    if (dynamic_cast<WxAcc_ControlRow*>(row) != nullptr) continue;  // one input a line
    const int pen = row->PenX(placed.window);
    if (pen < 0) continue;
    EXPECT_EQ(placed.window->GetPosition().x, pen)
        << screen << ": " << Describe(placed) << " stands out of its column";
  }
}

// Where a field's frame lies in the content area, grown by the pixel it is drawn outside it.
wxRect FrameInArea(const wxWindow& area, WxControlIText& field) {
  wxRect frame = field.FrameRectInParent(1);
  frame.Offset(field.GetParent()->GetScreenPosition() - area.GetScreenPosition());
  return frame;
}

// The fields: each wide enough for its longest text with two pixels beside it in the toolkit's
// text area, and its frame clear of every other control.
void ExpectFieldsWholeAndApart(const std::string& screen, const wxWindow& area,
                               const std::vector<Placed>& leaves) {
  for (const Placed& placed : leaves) {
    auto* field = dynamic_cast<WxControlIText*>(placed.window);
    if (field == nullptr || IsSpeck(placed)) continue;
    if (const std::string longest = LongestShownText(*field); !longest.empty()) {
      GdkRectangle text{};
      gtk_entry_get_text_area(GTK_ENTRY(field->GetHandle()), &text);
      const int needed =
          field->GetTextExtent(wxString::FromUTF8(longest)).GetWidth() + 2 * kTextRoom;
      EXPECT_GE(text.width, needed) << screen << ": " << Describe(placed) << " shows \"" << longest
                                    << "\" in " << text.width << " pixels";
    }
    const wxRect frame = FrameInArea(area, *field);
    for (const Placed& other : leaves) {
      if (other.window == placed.window || IsSpeck(other) || MayOverlap(other) ||
          dynamic_cast<WxControlLine*>(other.window) != nullptr)
        continue;
      // Another field's frame keeps a pixel of room; any other control stays off the frame.
      wxRect reach = other.rect;
      if (auto* otherField = dynamic_cast<WxControlIText*>(other.window))
        reach = FrameInArea(area, *otherField).Union(other.rect).Inflate(1);
      EXPECT_FALSE(frame.Intersects(reach))
          << screen << ": the frame of " << Describe(placed) << " touches " << Describe(other);
    }
  }
}

// Every list shows each of its entries whole: the part that shows the chosen entry (less the
// padding of its cell) is as wide as the widest entry's text.
void ExpectListEntriesWhole(const std::string& screen, const std::vector<Placed>& leaves) {
  for (const Placed& placed : leaves) {
    auto* list = dynamic_cast<wxChoice*>(placed.window);
    if (list == nullptr || list->IsEmpty()) continue;
    GtkWidget* shown = gtk_bin_get_child(GTK_BIN(list->GetHandle()));
    if (shown == nullptr) continue;
    int padding = 0;
    if (GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(list->GetHandle()))) {
      g_object_get(cells->data, "xpad", &padding, nullptr);
      g_list_free(cells);
    }
    const int room = gtk_widget_get_allocated_width(shown) - 2 * padding;
    wxString widest;
    for (const wxString& entry : list->GetStrings())
      if (list->GetTextExtent(entry).x > list->GetTextExtent(widest).x) widest = entry;
    EXPECT_GE(room, list->GetTextExtent(widest).x)
        << screen << ": " << Describe(placed) << " shows \"" << widest.utf8_string() << "\" in "
        << room << " pixels";
  }
}

// A radio or tick box is named by its text as written: on one line, however its label wraps.
void ExpectNamedAsWritten(const std::string& screen, const Placed& placed) {
  const char* read = atk_object_get_name(gtk_widget_get_accessible(placed.window->GetHandle()));
  const std::string name = read != nullptr ? read : "";
  EXPECT_EQ(name.find('\n'), std::string::npos)
      << screen << ": " << Describe(placed) << " is named \"" << name << "\"";
}

// A radio's group (the members it reports) holds the radios a user meets, each with its name:
// never the hidden radio that leads the group.
void ExpectGroupOfNamedRadios(const std::string& screen, const Placed& placed) {
  AtkRelationSet* relations =
      atk_object_ref_relation_set(gtk_widget_get_accessible(placed.window->GetHandle()));
  AtkRelation* group = relations != nullptr ? atk_relation_set_get_relation_by_type(
                                                  relations, ATK_RELATION_MEMBER_OF)
                                            : nullptr;
  GPtrArray* members = group != nullptr ? atk_relation_get_target(group) : nullptr;
  EXPECT_TRUE(members != nullptr && members->len > 0)
      << screen << ": " << Describe(placed) << " reports no group";
  for (guint i = 0; members != nullptr && i < members->len; ++i) {
    const char* name = atk_object_get_name(ATK_OBJECT(g_ptr_array_index(members, i)));
    EXPECT_TRUE(name != nullptr && *name != '\0')
        << screen << ": " << Describe(placed) << " reports a member without a name";
  }
  if (relations != nullptr) g_object_unref(relations);
}

// Every read-only text (in screen-reader mode every label is one) shows whole, on as many lines
// as it needs.
void ExpectReadOnlyTextsWhole(const std::string& screen, const std::vector<Placed>& leaves) {
  for (const Placed& placed : leaves) {
    auto* field = dynamic_cast<wxTextCtrl*>(placed.window);
    if (field == nullptr || field->IsEditable() || IsSpeck(placed)) continue;
    EXPECT_EQ(ReadOnlyTextCut(*field), "") << screen << ": " << Describe(placed);
  }
}

// What one screen shows in the content area: everything inside the visible width, nothing on
// top of anything else, every text whole.
void ExpectScreenFits(const std::string& screen, WxControlContent& content) {
  const int visible = content.GetClientSize().x;
  const std::vector<Placed> all = WindowsOf(content, false);
  for (const Placed& placed : all)
    EXPECT_LE(placed.rect.GetRight() + 1, visible)
        << screen << ": " << Describe(placed) << " ends right of the visible width " << visible;

  const std::vector<Placed> leaves = WindowsOf(content, true);
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    const Placed& one = leaves[i];
    if (IsSpeck(one) || MayOverlap(one)) continue;
    for (std::size_t j = i + 1; j < leaves.size(); ++j) {
      const Placed& other = leaves[j];
      if (IsSpeck(other) || MayOverlap(other)) continue;
      EXPECT_FALSE(one.rect.Intersects(other.rect))
          << screen << ": " << Describe(one) << " overlaps " << Describe(other);
    }
  }

  ExpectFieldsInTheirColumns(screen, leaves);
  ExpectFieldsWholeAndApart(screen, content, leaves);
  ExpectListEntriesWhole(screen, leaves);
  ExpectReadOnlyTextsWhole(screen, leaves);
  for (const Placed& placed : leaves) {
    wxWindow& window = *placed.window;
    const bool label = dynamic_cast<wxStaticText*>(&window) != nullptr;
    const bool choice = dynamic_cast<wxCheckBox*>(&window) != nullptr ||
                        dynamic_cast<wxRadioButton*>(&window) != nullptr;
    if (!label && !choice) continue;
    const wxString text = window.GetLabel();
    if (text.empty()) continue;
    EXPECT_FALSE(HasCutLine(text)) << screen << ": " << Describe(placed) << " was cut";
    if (choice) ExpectNamedAsWritten(screen, placed);
    if (dynamic_cast<wxRadioButton*>(&window) != nullptr) ExpectGroupOfNamedRadios(screen, placed);
    if (label) {
      EXPECT_GE(placed.rect.width, TextWidth(window, text))
          << screen << ": " << Describe(placed) << " is narrower than its text";
    } else {
      EXPECT_GE(placed.rect.width, window.GetBestSize().x)
          << screen << ": " << Describe(placed) << " is narrower than its text asks";
    }
  }
}

// What the content area shows ends where the toolbar begins: it shows nothing under the toolbar,
// as the library placed them and as the toolkit took the places over.
void ExpectContentClearOfToolbar(const std::string& screen, const WxControlContent& content) {
  const wxWindow& toolbar = *MainWindow()->Toolbar()->GetWindow();
  for (const Placing& placing : kPlacings) {
    const wxRect shown = ShownPart(content, placing.rectOf);
    const wxRect bar = placing.rectOf(toolbar);
    EXPECT_FALSE(shown.Intersects(bar))
        << screen << ": as " << placing.who << " placed them, the content shows " << Text(shown)
        << " and the toolbar lies at " << Text(bar);
  }
}

// The scrolled windows the content's view lies in, innermost first: the content itself, and in
// screen-reader mode the main panel around it.
std::vector<wxScrolledWindow*> ScrolledAround(wxWindow& content) {
  std::vector<wxScrolledWindow*> scrolled;
  for (wxWindow* window = &content; window != nullptr; window = window->GetParent())
    if (auto* frame = dynamic_cast<wxScrolledWindow*>(window)) scrolled.push_back(frame);
  return scrolled;
}

// The commit bar's buttons lie whole in what the content shows, clear of the toolbar, once the
// content is scrolled to its end.
void ExpectCommitBarReachable(const std::string& screen, WxControlContent& content) {
  WxPlatformControl* bar = content.CommitBar();
  if (bar == nullptr || bar->GetWindow() == nullptr || !bar->GetWindow()->IsShown()) return;
  const std::vector<wxScrolledWindow*> scrolled = ScrolledAround(content);
  for (wxScrolledWindow* frame : scrolled) frame->Scroll(-1, frame->GetVirtualSize().y);
  PumpPending();
  const wxWindow& toolbar = *MainWindow()->Toolbar()->GetWindow();
  std::vector<const wxWindow*> buttons;
  for (const wxWindow* button : bar->GetWindow()->GetChildren())
    if (button->IsShown() && control_registry::ControlOf(button) != nullptr)
      buttons.push_back(button);
  EXPECT_GT(buttons.size(), 0U) << screen;
  // The toolkit moves what scrolled at its next frame.
  EXPECT_EQ(LeftUnplaced(buttons, toolbar), std::vector<std::string>())
      << screen << ": the toolkit did not place the commit bar's buttons once scrolled";
  for (const Placing& placing : kPlacings) {
    const wxRect shown = ShownPart(content, placing.rectOf);
    const wxRect toolbarPlace = placing.rectOf(toolbar);
    for (const wxWindow* button : buttons) {
      const wxRect place = placing.rectOf(*button);
      EXPECT_TRUE(shown.Contains(place) && !place.Intersects(toolbarPlace))
          << screen << ": as " << placing.who << " placed it, the button \""
          << button->GetLabel().utf8_string() << "\" at " << Text(place)
          << " lies outside the content's view " << Text(shown) << " or under the toolbar at "
          << Text(toolbarPlace);
    }
  }
  for (wxScrolledWindow* frame : scrolled) frame->Scroll(-1, 0);
}

// Whether the window shows the end of what it scrolls.
bool AtItsEnd(const wxScrolledWindow& frame) {
  int rateY = 0;
  frame.GetScrollPixelsPerUnit(nullptr, &rateY);
  return rateY <= 0 ||
         frame.GetViewStart().y * rateY + frame.GetClientSize().y >= frame.GetVirtualSize().y;
}

// Turned a notch at a time from the screen's top with the pointer resting in the middle of the
// view, the wheel alone brings every control whole into view and leaves every list's answer.
void ExpectEveryControlReachedByTheWheel(const std::string& screen, WxControlContent& content) {
  const std::vector<wxScrolledWindow*> scrolled = ScrolledAround(content);
  for (wxScrolledWindow* frame : scrolled) frame->Scroll(-1, 0);
  PumpPending();
  std::vector<Placed> unseen;
  std::vector<std::pair<Placed, int>> answers;
  for (const Placed& placed : WindowsOf(content, true)) {
    if (IsSpeck(placed)) continue;
    unseen.push_back(placed);
    if (auto* list = dynamic_cast<wxChoice*>(placed.window))
      answers.emplace_back(placed, list->GetSelection());
  }
  const auto seeWhatShows = [&] {
    const wxRect shown = ShownPart(content, &LibraryRect);
    std::erase_if(
        unseen, [&](const Placed& placed) { return shown.Contains(LibraryRect(*placed.window)); });
  };
  const wxRect view = ShownPart(content, &LibraryRect);
  const wxPoint middle =
      MainFrame()->ClientToScreen(wxPoint(view.x + view.width / 2, view.y + view.height / 2));
  seeWhatShows();
  const auto position = [&] {
    std::vector<int> starts;
    for (const wxScrolledWindow* frame : scrolled) starts.push_back(frame->GetViewStart().y);
    return starts;
  };
  const auto atTheEnd = [&] {
    return std::ranges::all_of(scrolled,
                               [](const wxScrolledWindow* frame) { return AtItsEnd(*frame); });
  };
  while (!unseen.empty() && !atTheEnd()) {
    const std::vector<int> before = position();
    ASSERT_TRUE(TurnWheelAt(middle, kWheelDown, 1)) << screen;
    if (!PumpUntil([&] { return position() != before; })) {
      ADD_FAILURE() << screen << ": the wheel did not move the screen";
      break;
    }
    PumpPending();
    seeWhatShows();
  }
  for (const Placed& placed : unseen)
    ADD_FAILURE() << screen << ": the wheel never brought " << Describe(placed)
                  << " whole into view";
  for (const auto& [placed, answer] : answers)
    EXPECT_EQ(static_cast<wxChoice*>(placed.window)->GetSelection(), answer)
        << screen << ": the wheel changed the answer of " << Describe(placed);
  for (wxScrolledWindow* frame : scrolled) frame->Scroll(-1, 0);
  PumpPending();
}

// The toolbar's buttons side by side inside the bar, each as wide as its picture and caption;
// answers how many it shows.
std::size_t ExpectToolbarWhole(const std::string& screen) {
  WxPlatformControl* toolbar = MainWindow()->Toolbar();
  if (toolbar == nullptr) {
    ADD_FAILURE() << screen << ": no toolbar";
    return 0;
  }
  wxWindow& bar = *toolbar->GetWindow();
  const wxRect inside(wxPoint(0, 0), bar.GetClientSize());
  std::vector<wxRect> seen;
  for (wxWindow* button : bar.GetChildren()) {
    if (!button->IsShown()) continue;
    const wxRect place = button->GetRect();
    const std::string name = button->GetLabel().utf8_string();
    EXPECT_TRUE(inside.Contains(place))
        << "the toolbar button \"" << name << "\" at " << place.x << " " << place.width
        << " wide leaves the bar of " << inside.width;
    EXPECT_GE(place.width, button->GetBestSize().x)
        << screen << ": the toolbar button \"" << name << "\"";
    for (const wxRect& other : seen)
      EXPECT_FALSE(place.Intersects(other))
          << screen << ": the toolbar button \"" << name << "\" overlaps";
    seen.push_back(place);
  }
  return seen.size();
}

// Every shown task caption fits its entry, on more lines when it needs them: no word is cut.
void ExpectTaskCaptionsWhole() {
  for (TaskController* task : Main().Tasks()->Tasks()) {
    if (task->View() == nullptr) continue;
    auto* entry = dynamic_cast<WxControlTask*>(task->View()->Control());
    if (entry == nullptr || entry->TaskLabel() == nullptr || !entry->IsShown()) continue;
    wxWindow& label = *entry->TaskLabel()->GetWindow();
    const std::string caption = label.GetLabel().utf8_string();
    const int room = label.GetSize().x - 2;
    const WrappedText wrapped = WrapLabelText(caption, room, [&label](std::string_view line) {
      return label.GetTextExtent(wxString::FromUTF8(line.data(), line.size())).GetWidth();
    });
    EXPECT_FALSE(wrapped.shortened) << "the task caption \"" << caption << "\" is cut";
    const auto lines = std::count(wrapped.text.begin(), wrapped.text.end(), '\n') + 1;
    EXPECT_GE(label.GetSize().y, lines * label.GetCharHeight())
        << "the task caption \"" << caption << "\" has " << lines << " lines in "
        << label.GetSize().y << " pixels";
    EXPECT_LT(label.GetSize().y, (lines + 1) * label.GetCharHeight())
        << "the task caption \"" << caption << "\" of " << lines
        << " lines leaves an empty line in " << label.GetSize().y << " pixels";
  }
}

// The shown entries of the task list follow each other: none leaves an empty line where a
// hidden one stood.
void ExpectTaskEntriesClose() {
  std::vector<wxRect> entries;
  for (TaskController* task : Main().Tasks()->Tasks()) {
    if (task->View() == nullptr) continue;
    auto* entry = dynamic_cast<WxControlTask*>(task->View()->Control());
    if (entry == nullptr || !entry->IsShown()) continue;
    entries.emplace_back(entry->GetScreenPosition(), entry->GetSize());
  }
  std::ranges::sort(entries, {}, [](const wxRect& rect) { return rect.y; });
  for (std::size_t i = 1; i < entries.size(); ++i) {
    // A separator's line lies between two entries; an entry takes at least its caption's height.
    const int gap = entries[i].y - entries[i - 1].GetBottom() - 1;
    EXPECT_LT(gap, entries[i - 1].height)
        << "an empty line above the task entry at y " << entries[i].y << " (" << gap << " pixels)";
  }
}

// With TARVALON_FIT_PICTURES naming a folder, each screen checked is pictured there as it opens
// (font, mode and screen in the name), for a person to look at.
void PictureScreen(const std::string& name) {
  const char* folder = std::getenv("TARVALON_FIT_PICTURES");
  if (folder == nullptr || *folder == '\0' || MainFrame() == nullptr) return;
  const wxImage picture = CaptureStable(
      *MainFrame(), wxRect(MainFrame()->GetScreenPosition(), MainFrame()->GetClientSize()));
  std::string file = name;
  std::ranges::replace_if(
      file, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  if (picture.IsOk())
    picture.SaveFile(std::string(folder) + "/" + file + ".png", wxBITMAP_TYPE_PNG);
}

struct FitCase {
  const char* name;
  bool screenReader;
};

constexpr FitCase kModes[] = {{"plain", false}, {"screen_reader", true}};
void PrintTo(const FitCase& mode, std::ostream* out) { *out << mode.name; }

// The program started at its window in the mode, with the font.
class FitFixture : public ProgramTest {
 protected:
  [[nodiscard]] bool StartIn(const FitCase& mode, const FontCase& font) {
    pictureName_ = std::string(font.name) + "_" + mode.name + "_";
    TakeToolkitWarnings();
    StartupOptions options = Options();
    if (font.face != nullptr) options.commandLine.fontFace = std::string(font.face);
    options.commandLine.invertDetection = mode.screenReader;
    return Start(std::move(options));
  }

  // Opens the task and checks its screen as the user meets it; answers the screen's name, empty
  // when the task did not open.
  std::string CheckTaskScreen(TaskController& task, const FitCase& mode) {
    if (!Main().GotoTask(&task)) return {};
    PumpPending();
    const std::string screen = Engine().screens->ContentScreenName().value_or("") +
                               (task.GetPerson() == Person::kPartner ? " (partner)" : "");
    WxControlContent* content = Content();
    if (content == nullptr) {
      ADD_FAILURE() << screen << ": no content area";
      return screen;
    }
    // What the sweep reads of the screen is what the toolkit made of it.
    std::vector<const wxWindow*> read{MainWindow()->Toolbar()->GetWindow()};
    for (const Placed& placed : WindowsOf(*content, true)) read.push_back(placed.window);
    for (wxWindow* window = content; window != nullptr && !window->IsTopLevel();
         window = window->GetParent())
      read.push_back(window);
    EXPECT_EQ(LeftUnplaced(read, *content), std::vector<std::string>())
        << screen << ": the toolkit did not size and place these as the library did";
    PictureScreen(pictureName_ + screen);
    ExpectScreenFits(screen, *content);
    ExpectContentClearOfToolbar(screen, *content);
    ExpectCommitBarReachable(screen, *content);
    ExpectEveryControlReachedByTheWheel(screen, *content);
    if (!mode.screenReader)
      mostToolbarButtons_ = std::max(mostToolbarButtons_, ExpectToolbarWhole(screen));
    EXPECT_EQ(NewToolkitWarnings(), std::vector<std::string>()) << screen;
    return screen;
  }

  std::size_t mostToolbarButtons_ = 0;
  std::string pictureName_;
};

class FitInProgramTest : public FitFixture,
                         public testing::WithParamInterface<std::tuple<FitCase, FontCase>> {};

TEST_P(FitInProgramTest, EveryTaskScreenFitsTheWindow) {
  const auto& [mode, font] = GetParam();
  DialogHand hand(wxID_YES);
  ASSERT_TRUE(StartIn(mode, font));
  FillEveryScreen();
  KeepFilledRequest();
  // A request read from its file shows the print button too: six buttons.
  Engine().screens->MarkToolbarButton(ToolbarCommand::kPrint, 1);
  PumpPending();
  // The program's window (in screen-reader mode its menu bar takes part of the height).
  ASSERT_EQ(MainFrame()->GetClientSize().x, 800);
  ASSERT_LE(MainFrame()->GetClientSize().y, 600);

  EXPECT_EQ(NewToolkitWarnings(), std::vector<std::string>()) << "the start";
  if (!mode.screenReader) ExpectTaskCaptionsWhole();
  std::vector<std::string> opened;
  bool partnerOpened = false;
  for (TaskController* task : Main().Tasks()->Tasks()) {
    const std::string screen = CheckTaskScreen(*task, mode);
    if (screen.empty()) continue;
    partnerOpened = partnerOpened || task->GetPerson() == Person::kPartner;
    opened.push_back(screen);
  }
  if (!mode.screenReader) {
    ExpectTaskCaptionsWhole();
    ExpectTaskEntriesClose();
    EXPECT_GE(mostToolbarButtons_, 6U) << "the toolbar showed too few buttons";
  }
  // The sweep reached the screens of the request, the partner's too. The credits, the other
  // situations' pages, the contribution, the sending and the closing wait for earlier pages,
  // answers or the send: the small requests below open them.
  EXPECT_GE(opened.size(), 22U) << testing::PrintToString(opened);
  EXPECT_TRUE(partnerOpened);
  EXPECT_EQ(NewToolkitWarnings(), std::vector<std::string>());
  RecordProperty("style_providers_made", ProvidersMade());
  std::cout << "style providers made over the sweep: " << ProvidersMade() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Modes, FitInProgramTest,
                         testing::Combine(testing::ValuesIn(kModes), testing::ValuesIn(kFonts)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// The task screens a request of every income does not open, each in the smallest request that
// opens it, in both modes.
class FitOfTaskTest : public FitFixture,
                      public testing::WithParamInterface<
                          std::tuple<task_requests::TaskRequest, FitCase, FontCase>> {};

TEST_P(FitOfTaskTest, TheTaskScreenFitsTheWindow) {
  const auto& [request, mode, font] = GetParam();
  DialogHand hand(wxID_YES);
  ASSERT_TRUE(StartIn(mode, font));
  ASSERT_NO_FATAL_FAILURE(task_requests::PrepareRequest(request));
  PumpPending();
  TaskController* task = task_requests::TaskOf(request.task);
  ASSERT_NE(task, nullptr) << request.task << " is not in the task list";
  EXPECT_TRUE(task->IsOpenable()) << testing::PrintToString(hand.Texts());
  EXPECT_EQ(CheckTaskScreen(*task, mode).substr(0, task->ScreenName().size()), task->ScreenName())
      << request.task << " did not open";
  EXPECT_EQ(NewToolkitWarnings(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Tasks, FitOfTaskTest,
                         testing::Combine(testing::ValuesIn(task_requests::TaskRequests()),
                                          testing::ValuesIn(kModes), testing::ValuesIn(kFonts)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name + "_" + std::get<2>(info.param).name;
                         });

}  // namespace

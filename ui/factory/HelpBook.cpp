#include "ui/factory/HelpBook.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include <wx/checkbox.h>
#include <wx/clntdata.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/sysopt.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "core/helpbook/BookCheck.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/WxText.h"
#include "ui/controls/choices/WxControlListbox.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/factory/HelpFiles.h"
#include "ui/screens/ModalSupport.h"

namespace {

// Once for the program: the pictures the library may show (the viewer's own). The book's files
// reach the viewer through their own handler (HelpFiles.h); no handler of the library's archives
// is registered, so no archive is read, the book's or another.
void RegisterViewerHandlers() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  if (wxImage::FindHandler(wxBITMAP_TYPE_XPM) == nullptr) wxImage::AddHandler(new wxXPMHandler);
  if (wxImage::FindHandler(wxBITMAP_TYPE_JPEG) == nullptr) wxImage::AddHandler(new wxJPEGHandler);
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  // The desktop's MIME table maps ".htm" to XHTML, which the viewer shows as source text.
  wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
}

// The viewer's notebook (contents, index, search) without its tabs, for the moment it goes: the
// accessible of a page it lets go reads the page's state once more, and with the tabs shown asks
// the notebook for a tab it no longer has (GTK complains once for every page). Without tabs
// it asks for none.
void DropTabs(wxWindow& window) {
  if (auto* notebook = dynamic_cast<wxNotebook*>(&window); notebook != nullptr)
    gtk_notebook_set_show_tabs(GTK_NOTEBOOK(notebook->GetHandle()), FALSE);
  for (wxWindow* child : window.GetChildren()) DropTabs(*child);
}

// --- the viewer's parts for the keyboard and a screen reader ----------------------------------

// The Dutch names of the viewer's parts, by the library's numbers for them.
struct PartName {
  int id;
  std::string_view name;
};
constexpr std::array kPartNames = {
    PartName{wxID_HTML_NOTEBOOK, "Inhoud, index en zoeken"},
    PartName{wxID_HTML_BOOKMARKSLIST, "Bladwijzers"},
    PartName{wxID_HTML_BOOKMARKSADD, "Bladwijzer toevoegen"},
    PartName{wxID_HTML_BOOKMARKSREMOVE, "Bladwijzer verwijderen"},
    PartName{wxID_HTML_TREECTRL, "Inhoud"},
    PartName{wxID_HTML_INDEXTEXT, "Trefwoord"},
    PartName{wxID_HTML_INDEXBUTTON, "Trefwoord zoeken"},
    PartName{wxID_HTML_INDEXBUTTONALL, "Alle trefwoorden tonen"},
    PartName{wxID_HTML_INDEXLIST, "Index"},
    PartName{wxID_HTML_SEARCHTEXT, "Zoektekst"},
    PartName{wxID_HTML_SEARCHCHOICE, "Zoeken in"},
    PartName{wxID_HTML_SEARCHBUTTON, "Zoeken"},
    PartName{wxID_HTML_SEARCHLIST, "Zoekresultaten"},
};
// The toolbar's buttons.
constexpr std::array kToolNames = {
    PartName{wxID_HTML_PANEL, "Inhoud tonen of verbergen"},
    PartName{wxID_HTML_BACK, "Terug"},
    PartName{wxID_HTML_FORWARD, "Vooruit"},
    PartName{wxID_HTML_UPNODE, "Een niveau hoger"},
    PartName{wxID_HTML_UP, "Vorige pagina"},
    PartName{wxID_HTML_DOWN, "Volgende pagina"},
    PartName{wxID_HTML_OPENFILE, "Bestand openen"},
    PartName{wxID_HTML_PRINT, "Afdrukken"},
    PartName{wxID_HTML_OPTIONS, "Opties"},
};
// The notebook's pages, in the library's order, and the search page's two tick boxes.
constexpr std::array<std::string_view, 3> kPageNames = {"Inhoud", "Index", "Zoeken"};
constexpr std::array<std::string_view, 2> kSearchOptionNames = {"Hoofdlettergevoelig",
                                                                "Alleen hele woorden"};
constexpr std::string_view kPageName = "Pagina";
constexpr std::string_view kViewerName = "Help";

std::string_view NameOf(std::span<const PartName> names, int id) {
  for (const PartName& part : names)
    if (part.id == id) return part.name;
  return {};
}

void NameParts(wxWindow& window) {
  if (const std::string_view name = NameOf(kPartNames, window.GetId()); !name.empty())
    SetAccessibleText(window, name, "");
  for (wxWindow* child : window.GetChildren()) NameParts(*child);
}

// The button GTK shows for each tool of the library's toolbar, in the toolbar's order (a
// separator has none).
std::vector<std::pair<int, GtkWidget*>> ToolButtons(wxToolBar& toolbar) {
  std::vector<std::pair<int, GtkWidget*>> buttons;
  // The library keeps GTK's toolbar in a box of its own.
  auto* widget = static_cast<GtkWidget*>(toolbar.GetHandle());
  if (widget != nullptr && GTK_IS_BIN(widget)) widget = gtk_bin_get_child(GTK_BIN(widget));
  if (widget == nullptr || !GTK_IS_TOOLBAR(widget)) return buttons;
  auto* bar = GTK_TOOLBAR(widget);
  if (gtk_toolbar_get_n_items(bar) != static_cast<int>(toolbar.GetToolsCount())) return buttons;
  for (int i = 0; i < gtk_toolbar_get_n_items(bar); ++i) {
    GtkToolItem* item = gtk_toolbar_get_nth_item(bar, i);
    GtkWidget* button = GTK_IS_BIN(item) ? gtk_bin_get_child(GTK_BIN(item)) : nullptr;
    if (button != nullptr && GTK_IS_BUTTON(button))
      buttons.emplace_back(toolbar.GetToolByPos(i)->GetId(), button);
  }
  return buttons;
}

// Gives every part of the viewer its Dutch name (the toolkit's texts may be English, and most
// parts have none): the lists, fields and buttons of the notebook's pages, the pages and their
// tabs, the shown page, the toolbar's buttons. The window that only holds them takes no focus.
void NameViewer(wxHtmlHelpWindow& viewer) {
  SetAccessibleText(viewer, kViewerName, "");
  if (GtkWidget* holder = viewer.GetConnectWidget(); holder != nullptr)
    gtk_widget_set_can_focus(holder, FALSE);
  NameParts(viewer);
  // The list of what the search looks in keeps the focus on an inner button the bus does not
  // show: it reads as focused itself.
  if (auto* searchIn = dynamic_cast<wxChoice*>(viewer.FindWindow(wxID_HTML_SEARCHCHOICE));
      searchIn != nullptr) {
    ReadFocusInsideAsOwn(*searchIn);
    WheelScrollsPast(*searchIn, viewer.GetHtmlWindow());
  }
  if (viewer.GetHtmlWindow() != nullptr) SetAccessibleText(*viewer.GetHtmlWindow(), kPageName, "");
  if (auto* notebook = dynamic_cast<wxNotebook*>(viewer.FindWindow(wxID_HTML_NOTEBOOK));
      notebook != nullptr) {
    AtkObject* tabs = gtk_widget_get_accessible(static_cast<GtkWidget*>(notebook->GetHandle()));
    for (std::size_t i = 0; i < notebook->GetPageCount() && i < kPageNames.size(); ++i) {
      SetAccessibleText(*notebook->GetPage(i), kPageNames[i], "");
      if (AtkObject* tab = tabs != nullptr
                               ? atk_object_ref_accessible_child(tabs, static_cast<gint>(i))
                               : nullptr) {
        SetAccessibleName(tab, kPageNames[i]);
        g_object_unref(tab);
      }
    }
    std::size_t option = 0;
    for (wxWindow* page : notebook->GetChildren())
      for (wxWindow* child : page->GetChildren())
        if (dynamic_cast<wxCheckBox*>(child) != nullptr && option < kSearchOptionNames.size())
          SetAccessibleText(*child, kSearchOptionNames[option++], "");
  }
  if (viewer.GetToolBar() != nullptr)
    for (const auto& [id, button] : ToolButtons(*viewer.GetToolBar()))
      if (const std::string_view name = NameOf(kToolNames, id); !name.empty())
        SetAccessibleName(gtk_widget_get_accessible(button), name);
}

// Tab and Shift+Tab go round the viewer's parts in the order they show: the toolbar's buttons,
// the notebook's tabs, the fields, buttons and lists of its shown page, the shown page. The
// toolbar's buttons are no windows of the library, so its own Tab walk never reaches them and
// stops on the window that holds the parts; here each part shown and usable is a stop. Escape
// and Control+W close the viewer, as they close a desktop help viewer.
class ViewerKeys {
 public:
  explicit ViewerKeys(wxHtmlHelpWindow& viewer) : viewer_(viewer) {}

  void OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    if ((key == WXK_ESCAPE && modifiers == wxMOD_NONE) ||
        ((key == 'W' || key == 'w') && modifiers == wxMOD_CONTROL)) {
      if (wxWindow* frame = wxGetTopLevelParent(&viewer_); frame != nullptr) frame->Close();
      return;
    }
    if (key == WXK_TAB && (modifiers == wxMOD_NONE || modifiers == wxMOD_SHIFT)) {
      Move(modifiers == wxMOD_SHIFT);
      return;
    }
    event.Skip();
  }

 private:
  // A stop: a window of the library, or a toolbar button of GTK's.
  struct Stop {
    wxWindow* window = nullptr;
    GtkWidget* widget = nullptr;
  };

  std::vector<Stop> Stops() const {
    std::vector<Stop> stops;
    if (viewer_.GetToolBar() != nullptr && viewer_.GetToolBar()->IsShown())
      for (const auto& [id, button] : ToolButtons(*viewer_.GetToolBar()))
        if (gtk_widget_is_visible(button) && gtk_widget_is_sensitive(button))
          stops.push_back({nullptr, button});
    auto* notebook = dynamic_cast<wxNotebook*>(viewer_.FindWindow(wxID_HTML_NOTEBOOK));
    if (notebook != nullptr && notebook->IsShownOnScreen()) {
      stops.push_back({notebook, static_cast<GtkWidget*>(notebook->GetHandle())});
      if (wxWindow* page = notebook->GetCurrentPage(); page != nullptr)
        for (wxWindow* child : page->GetChildren())
          if (child->IsShownOnScreen() && child->IsEnabled() && child->AcceptsFocusFromKeyboard())
            stops.push_back({child, static_cast<GtkWidget*>(child->GetHandle())});
    }
    if (wxWindow* page = viewer_.GetHtmlWindow(); page != nullptr && page->IsShownOnScreen())
      stops.push_back({page, static_cast<GtkWidget*>(page->GetHandle())});
    return stops;
  }

  // The stop that holds the focus: the innermost one the focused widget is or lies in.
  static std::optional<std::size_t> Current(const std::vector<Stop>& stops, GtkWidget* focus) {
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < stops.size() && focus != nullptr; ++i) {
      GtkWidget* widget = stops[i].widget;
      if (widget == nullptr || (widget != focus && !gtk_widget_is_ancestor(focus, widget)))
        continue;
      if (!current || gtk_widget_is_ancestor(widget, stops[*current].widget)) current = i;
    }
    return current;
  }

  void Move(bool backward) {
    const std::vector<Stop> stops = Stops();
    if (stops.empty()) return;
    wxWindow* frame = wxGetTopLevelParent(&viewer_);
    GtkWidget* focus =
        frame != nullptr ? gtk_window_get_focus(GTK_WINDOW(frame->GetHandle())) : nullptr;
    const std::optional<std::size_t> current = Current(stops, focus);
    const std::size_t count = stops.size();
    std::size_t next = 0;
    if (!current)
      next = backward ? count - 1 : 0;
    else
      next = backward ? (*current + count - 1) % count : (*current + 1) % count;
    if (stops[next].window != nullptr)
      stops[next].window->SetFocus();
    else
      gtk_widget_grab_focus(stops[next].widget);
  }

  wxHtmlHelpWindow& viewer_;
};

// --- the viewer's options ("Opties") -------------------------------------------------------------

// The Dutch names of the options dialog's parts, in the order the library makes them: the two
// font lists, the size field and the sample page.
constexpr std::array<std::string_view, 2> kFontListNames = {"Normaal lettertype",
                                                            "Vast lettertype"};
constexpr std::string_view kFontSizeName = "Lettergrootte";
constexpr std::string_view kSampleName = "Voorbeeld";

// A drop-down list with a text field is one stop: the button beside the field takes no focus
// (Alt+Down on the field opens the list).
void NoButtonStops(GtkWidget* widget, gpointer /*data*/) {
  if (GTK_IS_BUTTON(widget)) gtk_widget_set_can_focus(widget, FALSE);
  if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(GTK_CONTAINER(widget), &NoButtonStops, nullptr);
}

void OneStop(wxComboBox& list) {
  auto* widget = static_cast<GtkWidget*>(list.GetHandle());
  if (widget != nullptr) NoButtonStops(widget, nullptr);
}

void NameOptions(wxWindow& window, std::size_t& lists) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* list = dynamic_cast<wxComboBox*>(child)) {
      OneStop(*list);
      if (lists < kFontListNames.size()) SetAccessibleText(*list, kFontListNames[lists++], "");
    } else if (dynamic_cast<wxSpinCtrl*>(child) != nullptr) {
      SetAccessibleText(*child, kFontSizeName, "");
    } else if (dynamic_cast<wxHtmlWindow*>(child) != nullptr) {
      SetAccessibleText(*child, kSampleName, "");
    } else {
      NameOptions(*child, lists);
    }
  }
}

// The viewer runs its options dialog itself: as a dialog of a viewer starts, its parts are made
// one stop each and named.
class ViewerDialogs final : public wxEventFilter {
 public:
  static void Watch() { static const ViewerDialogs dialogs; }

  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_INIT_DIALOG) return Event_Skip;
    auto* dialog = dynamic_cast<wxDialog*>(event.GetEventObject());
    if (dialog != nullptr && dynamic_cast<wxHtmlHelpWindow*>(dialog->GetParent()) != nullptr) {
      std::size_t lists = 0;
      NameOptions(*dialog, lists);
    }
    return Event_Skip;
  }

 private:
  ViewerDialogs() { wxEvtHandler::AddFilter(this); }
  ~ViewerDialogs() override { wxEvtHandler::RemoveFilter(this); }
};

// Names the viewer's parts, starts it on the contents and lets the keys go round it.
void MakeViewerReachable(wxHtmlHelpFrame& frame) {
  wxHtmlHelpWindow* viewer = frame.GetHelpWindow();
  if (viewer == nullptr) return;
  NameViewer(*viewer);
  ViewerDialogs::Watch();
  auto keys = std::make_shared<ViewerKeys>(*viewer);
  frame.Bind(wxEVT_CHAR_HOOK, [keys](wxKeyEvent& event) { keys->OnCharHook(event); });
  if (viewer->GetTreeCtrl() != nullptr) viewer->GetTreeCtrl()->SetFocus();
}

// The library's controller, whose viewer lays its hidden pages out before GTK first places them:
// the index and search pages' lists would otherwise be placed once at their smallest size, too
// small for their scroll bars, and GTK complains of a negative size. Closed while it has the
// keyboard, the viewer gives it back to the window help was asked from: else no window would
// have it.
class LaidOutHelpController final : public wxHtmlHelpController,
                                    public std::enable_shared_from_this<LaidOutHelpController> {
 public:
  // The controller keeps the book's files served for its windows, which read pages as they show
  // them.
  explicit LaidOutHelpController(std::shared_ptr<const HelpFiles> files)
      : files_(std::move(files)) {}

  // Notes the window that has the keyboard as help is asked (the viewer itself excepted).
  void NoteKeyboardOwner() {
    if (wxFrame* frame = GetFrame()) keeper_->Note(*frame);
  }

 protected:
  wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    if (frame == nullptr) return frame;
    LayOut(*frame);
    MakeViewerReachable(*frame);
    frame->SetClientObject(new ViewerHold(shared_from_this()));
    // Closed by the user: the frame is destroyed after this.
    frame->Bind(wxEVT_CLOSE_WINDOW, [frame, keeper = keeper_](wxCloseEvent& event) {
      const KeyboardKeeper back = keeper->Closing(*frame);
      DropTabs(*frame);
      event.Skip();
      back.GiveBack();
    });
    return frame;
  }

 private:
  // The library deletes an ended viewer window only at its next idle time, and until then the
  // window reads the book's data from its controller and, as it goes, tells the controller so:
  // each window the controller made holds it, so that it goes after the last of them.
  class ViewerHold final : public wxClientData {
   public:
    explicit ViewerHold(std::shared_ptr<const wxHtmlHelpController> controller)
        : controller_(std::move(controller)) {}

   private:
    std::shared_ptr<const wxHtmlHelpController> controller_;
  };

  std::shared_ptr<const HelpFiles> files_;
  // Shared with the frame's close handler, which may run as the controller goes.
  std::shared_ptr<KeyboardKeeper> keeper_ = std::make_shared<KeyboardKeeper>();

  static void LayOut(wxWindow& window) {
    if (window.GetSizer() != nullptr) window.Layout();
    for (wxWindow* child : window.GetChildren()) LayOut(*child);
  }
};

// Whether the book added anything to the contents beyond its own title entry.
bool HasContents(wxHtmlHelpController& controller) {
  const wxHtmlHelpDataItems& contents = controller.GetHelpData()->GetContentsArray();
  for (std::size_t i = 0; i < contents.size(); ++i)
    if (contents[i].level > 0) return true;
  return false;
}

// The leading decimal number of the text (as C reads one), 0 when it has none.
long SectionNumber(std::string_view text) {
  const std::string copy(text);
  return std::strtol(copy.c_str(), nullptr, 10);
}

// Every book the library's reader has been given.
int& BooksReadCount() {
  static int count = 0;
  return count;
}

}  // namespace

HelpBook::HelpBook(std::string path, std::shared_ptr<const HelpFiles> files)
    : path_(std::move(path)), files_(std::move(files)) {}

// An open viewer goes with the book; the controller goes with the last window it made.
HelpBook::~HelpBook() {
  if (controller_ == nullptr || controller_->GetFrame() == nullptr) return;
  DropTabs(*controller_->GetFrame());
  [[maybe_unused]] const bool ended = controller_->Quit();  // the library's end of its window
}

int HelpBook::BooksRead() { return BooksReadCount(); }

std::unique_ptr<HelpBook> HelpBook::Open(const std::string& path) {
  RegisterViewerHandlers();
  std::string bytes;
  if (!helpbook::ReadBookFile(path, bytes)) return nullptr;
  helpbook::BookVerdict verdict = helpbook::CheckBook(bytes);
  if (verdict.state != helpbook::BookState::kAccepted) return nullptr;
  return std::unique_ptr<HelpBook>(new HelpBook(path, HelpFiles::Serve(std::move(verdict.files))));
}

bool HelpBook::Read() {
  if (read_) return true;
  {
    wxLogNull quiet;  // a refusal is answered with the message below
    auto controller = std::make_shared<LaidOutHelpController>(files_);
    ++BooksReadCount();
    // The project from memory: the controller reads the contents and the index beside it, and
    // each page as it shows it, all from the checked files.
    if (controller->AddBook(
            wxString::FromUTF8(files_->Address(std::string(helpbook::kProjectFile)))) &&
        HasContents(*controller)) {
      controller_ = std::move(controller);
      read_ = true;
      return true;
    }
  }
  MessageContent message;
  message.text = std::string(kDamagedBookText);
  message.title = FromWx(wxString(path_.c_str(), wxConvFile));
  message.kind = 3;
  message.buttonSet = 1;
  [[maybe_unused]] const int answer = RunMessageDialog(message, 1);
  return false;
}

bool HelpBook::Show(std::string_view section) {
  if (!Read()) return false;
  // Asked again, the viewer keeps the focus where the user left it: showing a page moves it.
  const KeptFocus kept(controller_->GetFrame());
  bool shown = false;
  {
    wxLogNull quiet;  // a missing section is answered with the contents, not a message
    const long number = SectionNumber(section);
    shown = (number > 0 && number <= INT32_MAX && controller_->Display(static_cast<int>(number))) ||
            controller_->DisplayContents();
  }
  kept.Restore();
  if (!shown) return false;
  // The viewer takes the keyboard, opened or asked again: else it would stay with the window help
  // was asked from (the viewer, made by the first page it shows, is not active yet).
  if (auto* controller = dynamic_cast<LaidOutHelpController*>(controller_.get()))
    controller->NoteKeyboardOwner();
  TakeKeyboard(controller_->GetFrame());
  return shown;
}

std::string HelpBook::ShownPage() const {
  if (controller_ == nullptr) return {};
  wxHtmlHelpWindow* window = controller_->GetHelpWindow();
  if (window == nullptr || window->GetHtmlWindow() == nullptr) return {};
  return FromWx(window->GetHtmlWindow()->GetOpenedPage());
}

bool HelpBook::IsShown() const {
  if (controller_ == nullptr) return false;
  wxFrame* frame = controller_->GetFrame();
  return frame != nullptr && frame->IsShown();
}

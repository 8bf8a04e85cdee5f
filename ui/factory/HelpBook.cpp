#include "ui/factory/HelpBook.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/notebook.h>
#include <wx/sysopt.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>
#include <wx/zstream.h>

#include "ui/controls/AccessibleText.h"
#include "ui/controls/KeyboardOwner.h"
#include "ui/controls/WxText.h"
#include "ui/controls/choices/WxControlListbox.h"
#include "ui/dialogs/MessageDialog.h"

namespace {

// Once for the program: the pictures a help page may hold and the archive the book is.
void RegisterViewerHandlers() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  if (wxImage::FindHandler(wxBITMAP_TYPE_XPM) == nullptr) wxImage::AddHandler(new wxXPMHandler);
  if (wxImage::FindHandler(wxBITMAP_TYPE_JPEG) == nullptr) wxImage::AddHandler(new wxJPEGHandler);
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxFileSystem::AddHandler(new wxArchiveFSHandler);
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

// Names the viewer's parts, starts it on the contents and lets the keys go round it.
void MakeViewerReachable(wxHtmlHelpFrame& frame) {
  wxHtmlHelpWindow* viewer = frame.GetHelpWindow();
  if (viewer == nullptr) return;
  NameViewer(*viewer);
  auto keys = std::make_shared<ViewerKeys>(*viewer);
  frame.Bind(wxEVT_CHAR_HOOK, [keys](wxKeyEvent& event) { keys->OnCharHook(event); });
  if (viewer->GetTreeCtrl() != nullptr) viewer->GetTreeCtrl()->SetFocus();
}

// The library's controller, whose viewer lays its hidden pages out before GTK first places them:
// the index and search pages' lists would otherwise be placed once at their smallest size, too
// small for their scroll bars, and GTK complains of a negative size. Closed while it has the
// keyboard, the viewer gives it back to the window help was asked from, whose own activation
// puts the focus back where it was: else no window would have it.
class LaidOutHelpController final : public wxHtmlHelpController {
 public:
  // Notes the window that has the keyboard as help is asked (the viewer itself excepted).
  void NoteKeyboardOwner() {
    wxWindow* focused = wxWindow::FindFocus();
    wxWindow* top = focused != nullptr ? wxGetTopLevelParent(focused) : nullptr;
    if (top != nullptr && top != GetFrame()) *owner_ = top;
  }

 protected:
  wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    if (frame == nullptr) return frame;
    LayOut(*frame);
    MakeViewerReachable(*frame);
    // Closed by the user: the frame is destroyed after this.
    frame->Bind(wxEVT_CLOSE_WINDOW, [frame, owner = owner_](wxCloseEvent& event) {
      const bool heldKeyboard = HoldsKeyboard(*frame);
      DropTabs(*frame);
      event.Skip();
      if (heldKeyboard) GiveKeyboardBack(owner->get());
    });
    return frame;
  }

 private:
  std::shared_ptr<wxWeakRef<wxWindow>> owner_ = std::make_shared<wxWeakRef<wxWindow>>();

  static void LayOut(wxWindow& window) {
    if (window.GetSizer() != nullptr) window.Layout();
    for (wxWindow* child : window.GetChildren()) LayOut(*child);
  }
};

// The widget that has the focus inside a window (whether the window has the keyboard or not),
// put back there later while it can still take it.
class KeptFocus {
 public:
  explicit KeptFocus(wxWindow* window)
      : window_(window != nullptr ? GTK_WINDOW(window->GetHandle()) : nullptr) {
    if (window_ != nullptr) widget_ = gtk_window_get_focus(window_);
    if (widget_ != nullptr) g_object_ref(widget_);
  }
  ~KeptFocus() {
    if (widget_ != nullptr) g_object_unref(widget_);
  }
  KeptFocus(const KeptFocus&) = delete;
  KeptFocus& operator=(const KeptFocus&) = delete;

  void Restore() const {
    if (widget_ == nullptr || gtk_widget_get_toplevel(widget_) != GTK_WIDGET(window_) ||
        !gtk_widget_is_visible(widget_) || !gtk_widget_is_sensitive(widget_))
      return;
    if (gtk_window_get_focus(window_) != widget_) gtk_widget_grab_focus(widget_);
  }

 private:
  GtkWindow* window_ = nullptr;
  GtkWidget* widget_ = nullptr;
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

// --- the archive's bytes ---------------------------------------------------------------------

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kDirectoryHeader = 0x02014b50;
constexpr std::uint32_t kDirectoryEnd = 0x06054b50;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kDirectoryHeaderSize = 46;
constexpr std::size_t kDirectoryEndSize = 22;
constexpr std::size_t kLongestComment = 0xffff;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kEncrypted = 1;
constexpr std::uint16_t kSumsFollow = 8;
constexpr std::uint32_t kDescriptor = 0x08074b50;
constexpr std::size_t kDescriptorSize = 12;

std::uint16_t Le16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t Le32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(Le16(bytes, at)) |
         static_cast<std::uint32_t>(Le16(bytes, at + 2)) << 16;
}

// Whether the checksum and sizes the entry's local header gives agree with its directory's: the
// library's reader follows the local header. Where the header says they follow the data, the
// reader keeps the directory's for each it leaves zero (a stored entry's sizes excepted) and reads
// them again after the data, with or without the descriptor's signature: those agree as well.
bool LocalSumsAgree(std::string_view archive, std::size_t local, std::size_t directory,
                    const BookEntry& entry) {
  const std::uint16_t flags = Le16(archive, local + 6);
  const std::uint32_t checksum = Le32(archive, local + 14);
  const std::uint32_t packedSize = Le32(archive, local + 18);
  const std::uint32_t size = Le32(archive, local + 22);
  if ((flags & kSumsFollow) == 0)
    return checksum == entry.checksum && packedSize == entry.packedSize && size == entry.size;
  const bool sizesLeft = entry.method != kStored;
  const auto agrees = [](std::uint32_t given, std::uint32_t listed, bool left) {
    return given == listed || (left && given == 0);
  };
  if (!agrees(checksum, entry.checksum, true) || !agrees(packedSize, entry.packedSize, sizesLeft) ||
      !agrees(size, entry.size, sizesLeft))
    return false;
  std::size_t at = entry.data + entry.packedSize;
  if (directory - at >= 4 && Le32(archive, at) == kDescriptor) at += 4;
  return directory - at >= kDescriptorSize && Le32(archive, at) == entry.checksum &&
         Le32(archive, at + 4) == entry.packedSize && Le32(archive, at + 8) == entry.size;
}

// Where the directory's end record starts: the last one whose comment runs to the file's end.
std::optional<std::size_t> FindDirectoryEnd(std::string_view archive) {
  if (archive.size() < kDirectoryEndSize) return std::nullopt;
  const std::size_t last = archive.size() - kDirectoryEndSize;
  const std::size_t first = last > kLongestComment ? last - kLongestComment : 0;
  for (std::size_t at = last + 1; at-- > first;) {
    if (Le32(archive, at) == kDirectoryEnd &&
        at + kDirectoryEndSize + Le16(archive, at + 20) == archive.size())
      return at;
  }
  return std::nullopt;
}

std::uint32_t Checksum(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> made{};
    for (std::uint32_t n = 0; n < made.size(); ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      made[n] = c;
    }
    return made;
  }();
  std::uint32_t c = 0xffffffffu;
  for (const char byte : bytes)
    c = table[(c ^ static_cast<unsigned char>(byte)) & 0xffu] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0)
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0)
    text.remove_suffix(1);
  return text;
}

// The values of the project file's lines with that key ("contents file="), trimmed, in order.
std::vector<std::string> ProjectValues(std::string_view project, std::string_view key) {
  std::vector<std::string> values;
  std::size_t at = 0;
  while (at < project.size()) {
    std::size_t end = project.find('\n', at);
    if (end == std::string_view::npos) end = project.size();
    const std::string_view line = Trimmed(project.substr(at, end - at));
    at = end + 1;
    if (line.size() > key.size() && Lower(line.substr(0, key.size())) == key)
      values.emplace_back(Trimmed(line.substr(key.size())));
  }
  return values;
}

// The value of the project file's (first) "Contents file=" line; empty without one.
std::string ContentsFileOf(std::string_view project) {
  std::vector<std::string> values = ProjectValues(project, "contents file=");
  return values.empty() ? std::string() : std::move(values.front());
}

// The project's names of files: its contents, index and default topic.
std::vector<std::string> ProjectNames(std::string_view project) {
  std::vector<std::string> names;
  for (const std::string_view key : {"contents file=", "index file=", "default topic="}) {
    std::vector<std::string> values = ProjectValues(project, key);
    names.insert(names.end(), values.begin(), values.end());
  }
  return names;
}

// The value of the tag's attribute (quoted either way, or bare), as written; empty without it.
std::string AttributeOf(std::string_view tag, std::string_view attribute) {
  const std::string lower = Lower(tag);
  for (std::size_t at = lower.find(attribute); at != std::string::npos;
       at = lower.find(attribute, at + 1)) {
    // A whole attribute name: after a blank, followed by "=".
    if (at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1])) == 0) continue;
    std::size_t value = at + attribute.size();
    while (value < tag.size() && std::isspace(static_cast<unsigned char>(tag[value])) != 0) ++value;
    if (value >= tag.size() || tag[value] != '=') continue;
    ++value;
    while (value < tag.size() && std::isspace(static_cast<unsigned char>(tag[value])) != 0) ++value;
    if (value >= tag.size()) return {};
    if (tag[value] == '"' || tag[value] == '\'') {
      const std::size_t end = tag.find(tag[value], value + 1);
      return std::string(tag.substr(
          value + 1, end == std::string_view::npos ? std::string_view::npos : end - value - 1));
    }
    std::size_t end = value;
    while (end < tag.size() && std::isspace(static_cast<unsigned char>(tag[end])) == 0) ++end;
    return std::string(tag.substr(value, end - value));
  }
  return {};
}

// The pages a contents or index file lists: the value of every "Local" parameter.
std::vector<std::string> ListedPages(std::string_view list) {
  std::vector<std::string> pages;
  const std::string lower = Lower(list);
  for (std::size_t at = lower.find("<param"); at != std::string::npos;
       at = lower.find("<param", at + 1)) {
    const std::size_t end = list.find('>', at);
    const std::string_view tag =
        list.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (Lower(AttributeOf(tag, "name")) == "local") pages.push_back(AttributeOf(tag, "value"));
  }
  return pages;
}

const BookEntry* EntryNamed(const std::vector<BookEntry>& entries, std::string_view name) {
  for (const BookEntry& entry : entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

// Whether the name leads to a file of the book itself: the name of one of its entries, with an
// anchor at most. The library reads "#" and ":" in a name as the way into another archive or
// file system, "%" and "&" may hide them, and ".." or "/" lead up and out.
bool LeadsIntoBook(std::string_view name, const std::vector<BookEntry>& entries) {
  name = Trimmed(name);
  if (name.empty()) return true;  // names no file
  const std::size_t hash = name.find('#');
  const std::string_view path = name.substr(0, hash);
  const std::string_view anchor =
      hash == std::string_view::npos ? std::string_view() : name.substr(hash + 1);
  constexpr std::string_view kAnchorStops = ":/\\#%&";
  constexpr std::string_view kPathStops = ":\\#%&?";
  if (anchor.find_first_of(kAnchorStops) != std::string_view::npos) return false;
  if (path.empty() || path.front() == '/' ||
      path.find_first_of(kPathStops) != std::string_view::npos)
    return false;
  for (std::size_t at = 0; at <= path.size();) {
    std::size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(at, end - at) == "..") return false;
    at = end + 1;
  }
  return EntryNamed(entries, path) != nullptr;
}

// The file's bytes, when it can be read and is no larger than a book of ours.
bool ReadBookFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::array<char, 1 << 16> block{};
  while (file.read(block.data(), block.size()) || file.gcount() > 0) {
    bytes.append(block.data(), static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > kLargestBook) return false;
  }
  return !file.bad();
}

// Every book the library's reader has been given.
int& BooksReadCount() {
  static int count = 0;
  return count;
}

}  // namespace

bool ReadBookDirectory(std::string_view archive, std::vector<BookEntry>& entries) {
  entries.clear();
  if (archive.size() > kLargestBook) return false;
  const std::optional<std::size_t> end = FindDirectoryEnd(archive);
  if (!end) return false;
  const std::uint16_t disk = Le16(archive, *end + 4);
  const std::uint16_t directoryDisk = Le16(archive, *end + 6);
  const std::uint16_t onDisk = Le16(archive, *end + 8);
  const std::uint16_t count = Le16(archive, *end + 10);
  const std::uint32_t directorySize = Le32(archive, *end + 12);
  const std::uint32_t directory = Le32(archive, *end + 16);
  if (disk != 0 || directoryDisk != 0 || onDisk != count) return false;
  if (directory > *end || directorySize != *end - directory) return false;
  std::vector<BookEntry> found;
  std::uint64_t unpacked = 0;
  std::size_t at = directory;
  for (std::uint16_t i = 0; i < count; ++i) {
    if (*end - at < kDirectoryHeaderSize || Le32(archive, at) != kDirectoryHeader) return false;
    BookEntry entry;
    const std::uint16_t flags = Le16(archive, at + 8);
    entry.method = Le16(archive, at + 10);
    entry.checksum = Le32(archive, at + 16);
    entry.packedSize = Le32(archive, at + 20);
    entry.size = Le32(archive, at + 24);
    const std::size_t nameSize = Le16(archive, at + 28);
    const std::size_t extraSize = Le16(archive, at + 30);
    const std::size_t commentSize = Le16(archive, at + 32);
    const std::uint16_t entryDisk = Le16(archive, at + 34);
    const std::uint32_t local = Le32(archive, at + 42);
    const std::size_t headerSize = kDirectoryHeaderSize + nameSize + extraSize + commentSize;
    if (*end - at < headerSize) return false;
    entry.name = std::string(archive.substr(at + kDirectoryHeaderSize, nameSize));
    at += headerSize;
    if ((flags & kEncrypted) != 0 || entryDisk != 0) return false;
    if (entry.method != kStored && entry.method != kDeflated) return false;
    if (entry.method == kStored && entry.packedSize != entry.size) return false;
    unpacked += entry.size;
    if (unpacked > kLargestBook) return false;
    // The local header: the same name and method, its data whole before the directory.
    if (local > directory || directory - local < kLocalHeaderSize ||
        Le32(archive, local) != kLocalHeader || Le16(archive, local + 8) != entry.method)
      return false;
    const std::size_t localName = Le16(archive, local + 26);
    const std::size_t localExtra = Le16(archive, local + 28);
    if (directory - local - kLocalHeaderSize < localName + localExtra) return false;
    if (archive.substr(local + kLocalHeaderSize, localName) != entry.name) return false;
    entry.data = local + kLocalHeaderSize + localName + localExtra;
    if (directory - entry.data < entry.packedSize) return false;
    if (!LocalSumsAgree(archive, local, directory, entry)) return false;
    found.push_back(std::move(entry));
  }
  if (at != *end) return false;
  entries = std::move(found);
  return true;
}

bool ReadBookEntry(std::string_view archive, const BookEntry& entry, std::string& content) {
  content.clear();
  if (entry.data > archive.size() || archive.size() - entry.data < entry.packedSize) return false;
  const std::string_view packed = archive.substr(entry.data, entry.packedSize);
  std::string unpacked;
  if (entry.method == kStored) {
    unpacked = std::string(packed);
  } else {
    wxLogNull quiet;  // a damaged entry is answered with false, not a message
    wxMemoryInputStream bytes(packed.data(), packed.size());
    wxZlibInputStream inflater(bytes, wxZLIB_NO_HEADER);
    // One byte more than the entry says it holds shows a longer entry.
    unpacked.resize(static_cast<std::size_t>(entry.size) + 1);
    std::size_t got = 0;
    while (got < unpacked.size()) {
      inflater.Read(unpacked.data() + got, unpacked.size() - got);
      const std::size_t last = inflater.LastRead();
      if (last == 0) break;
      got += last;
    }
    if (inflater.GetLastError() != wxSTREAM_NO_ERROR && inflater.GetLastError() != wxSTREAM_EOF)
      return false;
    unpacked.resize(got);
  }
  if (unpacked.size() != entry.size || Checksum(unpacked) != entry.checksum) return false;
  content = std::move(unpacked);
  return true;
}

BookState CheckBook(std::string_view archive, bool everyEntry) {
  std::vector<BookEntry> entries;
  if (!ReadBookDirectory(archive, entries)) return BookState::kDamaged;
  std::string content;
  if (everyEntry) {
    for (const BookEntry& entry : entries)
      if (!ReadBookEntry(archive, entry, content)) return BookState::kDamaged;
  }
  bool contents = false;
  bool leadsOutside = false;
  const auto leadsIn = [&](const std::string& name) {
    if (!LeadsIntoBook(name, entries)) leadsOutside = true;
  };
  // The projects the viewer reads: those at the archive's top.
  for (const BookEntry& entry : entries) {
    if (entry.name.find('/') != std::string::npos || !EndsWithNoCase(entry.name, ".hhp")) continue;
    if (!ReadBookEntry(archive, entry, content)) return BookState::kDamaged;
    const std::vector<std::string> names = ProjectNames(content);
    std::for_each(names.begin(), names.end(), leadsIn);
    const std::string contentsFile = ContentsFileOf(content);
    // The project's contents and index list the pages the viewer offers.
    for (const std::vector<std::string>& files :
         {ProjectValues(content, "contents file="), ProjectValues(content, "index file=")}) {
      for (const std::string& file : files) {
        if (!LeadsIntoBook(file, entries)) continue;  // noted with the project's names
        const BookEntry* list = EntryNamed(entries, Trimmed(file));
        std::string listed;
        if (!ReadBookEntry(archive, *list, listed)) return BookState::kDamaged;
        const std::vector<std::string> pages = ListedPages(listed);
        std::for_each(pages.begin(), pages.end(), leadsIn);
        // An entry of the contents is a site-map object.
        if (file == contentsFile && Lower(listed).find("text/sitemap") != std::string::npos)
          contents = true;
      }
    }
  }
  if (!contents) return BookState::kNoContents;
  return leadsOutside ? BookState::kLeadsOutside : BookState::kUsable;
}

HelpBook::HelpBook(std::string path) : path_(std::move(path)) {}

// Deleting the controller takes the viewer window down with it.
HelpBook::~HelpBook() {
  if (controller_ != nullptr && controller_->GetFrame() != nullptr)
    DropTabs(*controller_->GetFrame());
}

int HelpBook::BooksRead() { return BooksReadCount(); }

std::unique_ptr<HelpBook> HelpBook::Open(const std::string& path) {
  RegisterViewerHandlers();
  std::string bytes;
  if (!ReadBookFile(path, bytes)) return nullptr;
  if (CheckBook(bytes, false) != BookState::kUsable) return nullptr;
  return std::unique_ptr<HelpBook>(new HelpBook(path));
}

bool HelpBook::Read() {
  if (read_) return true;
  std::string bytes;
  const bool whole = ReadBookFile(path_, bytes) && CheckBook(bytes, true) == BookState::kUsable;
  if (whole) {
    // The book is read as a zip archive whatever its extension says: each project file in it
    // is a book.
    wxLogNull quiet;
    auto controller = std::make_unique<LaidOutHelpController>();
    ++BooksReadCount();
    wxFileSystem system;
    const wxString archive =
        wxFileSystem::FileNameToURL(wxFileName(wxString(path_.c_str(), wxConvFile))) + "#zip:";
    bool added = false;
    for (wxString project = system.FindFirst(archive + "*.hhp", wxFILE); !project.empty();
         project = system.FindNext())
      added = controller->AddBook(project) || added;
    if (added && HasContents(*controller)) {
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
  if (auto* controller = dynamic_cast<LaidOutHelpController*>(controller_.get()))
    controller->NoteKeyboardOwner();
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
  // The viewer takes the keyboard, opened or asked again: else it would stay with the window help
  // was asked from.
  if (shown) TakeKeyboard(controller_->GetFrame());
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
